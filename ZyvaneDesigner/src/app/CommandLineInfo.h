#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of a start: show the splash or not, and a file
// to open.
class CommandLineInfo
{
public:
    enum class ShellCommand { FileNew, FileOpen };

    // `arguments` starts with the program's own name. "--nologo" (or the
    // older "/nologo") turns the splash off; one further argument is a file.
    // False, with a message in Error(), on anything else.
    bool Parse(const QStringList& arguments);

    bool m_bShowSplash = true;
    ShellCommand m_nShellCommand = ShellCommand::FileNew;
    QString m_strFileName;
    // For the start check of the build: quit once the main window is up.
    bool m_bQuitAfterStart = false;

    const QString& Error() const { return m_strError; }

private:
    QString m_strError;
};
