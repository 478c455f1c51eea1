#pragma once

#include <string>

#include <QString>
#include <QStringList>

// The program and argument list that open one file in the external editor,
// started without a shell. An editor that draws in a terminal gets one of its
// own, since the program has none to lend it.
class ExternalEditorCommand
{
public:
    // The command for the editor setting (empty: the session's editor) and an
    // absolute file path; no program when the editor cannot be started here.
    static ExternalEditorCommand For(const std::string& editorSetting, const std::string& file);

    // An editor's words name a terminal program when the program's file name
    // is one of the well-known terminal editors (vi, vim, nvim, nano, ...),
    // or is emacs or emacsclient asked for no window (-nw, -t, --tty,
    // --no-window-system).
    static bool IsTerminalEditor(const QStringList& words);

    bool CanStart() const { return !program.isEmpty(); }

    QString program;
    QStringList arguments;
};
