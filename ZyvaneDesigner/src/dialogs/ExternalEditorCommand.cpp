/*
 * Turns an editor setting and a file path into a program and its arguments. For() splits the
 * setting into words and asks IsTerminalEditor() about them. Other editors are started directly,
 * while terminal editors are wrapped in a terminal emulator. If there is no terminal, a blank
 * setting falls back to xdg-open. A program left empty is the failure result that CanStart()
 * reports.
 */
#include "ExternalEditorCommand.h"

#include <QFileInfo>
#include <QStandardPaths>

#include "ZyApplicationConfig.h"

namespace {

// A name with a slash is checked as a path, so /usr/bin/vim must be an executable file; a bare vim
// is searched for in PATH.
bool IsStartableProgram(const QString& program)
{
    if (program.contains(u'/')) {
        const QFileInfo file(program);
        return file.isFile() && file.isExecutable();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

} // namespace

bool ExternalEditorCommand::IsTerminalEditor(const QStringList& words)
{
    static const QStringList terminalEditors{
        QStringLiteral("vi"),     QStringLiteral("vim"),    QStringLiteral("vim.basic"), QStringLiteral("vim.tiny"),
        QStringLiteral("vim.nox"), QStringLiteral("nvim"),  QStringLiteral("view"),      QStringLiteral("nvi"),
        QStringLiteral("elvis"),  QStringLiteral("ex"),     QStringLiteral("ed"),        QStringLiteral("nano"),
        QStringLiteral("rnano"),  QStringLiteral("pico"),   QStringLiteral("joe"),       QStringLiteral("jed"),
        QStringLiteral("jove"),   QStringLiteral("mcedit"), QStringLiteral("micro"),     QStringLiteral("ne"),
        QStringLiteral("mg"),     QStringLiteral("zile"),   QStringLiteral("kak"),       QStringLiteral("hx"),
        QStringLiteral("helix"),  QStringLiteral("vis"),    QStringLiteral("tilde"),     QStringLiteral("dte")};
    static const QStringList noWindowOptions{QStringLiteral("-nw"), QStringLiteral("-t"), QStringLiteral("--tty"),
                                             QStringLiteral("--no-window-system")};
    if (words.isEmpty())
        return false;
    // The folder is dropped and the rest compared whole: /usr/bin/vim matches as vim, but gvim
    // does not.
    const QString name = QFileInfo(words.front()).fileName();
    if (terminalEditors.contains(name))
        return true;
    if (name != QStringLiteral("emacs") && name != QStringLiteral("emacsclient"))
        return false;
    // Starts after the program name. An option must match exactly: emacs -nw counts as a terminal
    // editor, plain emacs does not.
    for (qsizetype k = 1; k < words.size(); ++k)
        if (noWindowOptions.contains(words[k]))
            return true;
    return false;
}

ExternalEditorCommand ExternalEditorCommand::For(const std::string& editorSetting, const std::string& file)
{
    QStringList words;
    for (const std::string& word : ZyApplicationConfig::GetEditorArguments(editorSetting, file))
        words.append(QString::fromStdString(word));
    ExternalEditorCommand command;
    if (!IsTerminalEditor(words)) {
        command.program = words.takeFirst();
        command.arguments = words;
        return command;
    }
    // A terminal would start and close again around a missing editor, with
    // nothing for the user to read.
    if (!IsStartableProgram(words.front()))
        return command;
    // Debian's terminal alternative runs the words after -e as they are,
    // without a shell.
    if (IsStartableProgram(QStringLiteral("x-terminal-emulator"))) {
        command.program = QStringLiteral("x-terminal-emulator");
        // For example, nano /tmp/a.txt becomes x-terminal-emulator -e nano /tmp/a.txt.
        command.arguments = QStringList{QStringLiteral("-e")} + words;
        return command;
    }
    // Without a terminal the session's editor gives way to the desktop's
    // choice for the file; an editor the user chose does not.
    if (QString::fromStdString(editorSetting).trimmed().isEmpty()) {
        command.program = QStringLiteral("xdg-open");
        command.arguments = QStringList{QString::fromStdString(file)};
    }
    // The program is still empty here when the setting names a terminal editor but no terminal was
    // found.
    return command;
}
