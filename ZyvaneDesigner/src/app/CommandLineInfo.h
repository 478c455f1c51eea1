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
    // older "/nologo") turns the splash off; one further argument is a file;
    // "--help" and "--version" ask for the usage or the version instead of a
    // start. False, with a message in Error(), on anything else.
    bool Parse(const QStringList& arguments);

    // What "--help" and "--version" print; a terminal shows them before any
    // interface language is loaded.
    static QString UsageText();
    static QString VersionText();

    bool m_bShowSplash = true;
    ShellCommand m_nShellCommand = ShellCommand::FileNew;
    QString m_strFileName;
    // For the start check of the build: quit once the main window is up.
    bool m_bQuitAfterStart = false;
    bool m_bShowHelp = false;
    bool m_bShowVersion = false;

    const QString& Error() const { return m_strError; }

private:
    QString m_strError;
};
