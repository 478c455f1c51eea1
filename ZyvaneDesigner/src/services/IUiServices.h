#pragma once

#include <functional>

#include <QString>
#include <QStringList>

class QDialog;
class QPrinter;
class QUrl;

// Every modal interaction of the program goes through one object of this
// kind, so that each command can run under a test with scripted answers.
// Texts are named by string id and looked up in the active language.
class IUiServices
{
public:
    enum class Answer { Ok, Cancel, Save, Discard };
    enum class Icon { Information, Warning, Error };
    // What to do with a file that changed on disk since it was read or saved.
    enum class ChangedFileAnswer { Overwrite, SaveAs, Cancel };
    // What to do with a file that another file names and that could not be read.
    enum class MissingFileAnswer { Find, Keep, Remove };

    virtual ~IUiServices() = default;

    virtual void ShowMessage(int stringId, Icon icon = Icon::Information) = 0;
    // A text that does not come from the string table (the core library's
    // own reports).
    virtual void ShowText(const QString& text, const QString& caption) = 0;
    // The same with the warning icon: something the user asked for did not
    // happen.
    virtual void ShowWarningText(const QString& text, const QString& caption) = 0;
    virtual Answer AskOkCancel(int stringId) = 0;
    // The question with what it is about listed below it (what a command
    // will not keep, say).
    virtual Answer AskOkCancelWithDetails(int stringId, const QString& details) = 0;
    // The same question before a step nothing can undo: Cancel is the
    // default button, so an Enter held down does not confirm one deletion
    // after another. What else the step changes is listed below it.
    virtual Answer AskIrreversible(int stringId, const QString& details = QString())
    {
        return AskOkCancelWithDetails(stringId, details);
    }
    // The caption tells apart the documents that share one question; the
    // document's name stands in the question's %1.
    virtual Answer AskSaveDiscardCancel(int stringId, const QString& caption, const QString& documentName) = 0;
    // Apply (Ok) / Don't Apply (Discard) / Cancel about changes typed into a
    // sheet and not applied; `name` stands in the question's %1.
    virtual Answer AskApplyDiscardCancel(int stringId, const QString& caption, const QString& name) = 0;
    // Overwrite / Save As / Cancel about a file changed on disk.
    virtual ChangedFileAnswer AskOverwriteSaveAsCancel(const QString& text, const QString& caption) = 0;
    // Find the File... / Keep / Remove; Keep is the default and Escape's.
    virtual MissingFileAnswer AskFindKeepRemove(const QString& text, const QString& caption) = 0;
    // Overwrite / Cancel before a file is replaced; true for Overwrite.
    virtual bool AskOverwriteCancel(const QString& text, const QString& caption) = 0;
    // Empty when the user cancels. The filter uses Qt's form
    // ("Models (*.zvo);;All Files (*)").
    virtual QString ChooseOpenFile(const QString& startFolder, const QString& filter) = 0;
    // Who asks before an existing file is replaced: the save dialog, or the
    // caller, once it knows that no open document owns the file (a refusal
    // must come before any question whether to replace).
    enum class ReplaceQuestion { InDialog, ByCaller };
    virtual QString ChooseSaveFile(const QString& startFolder, const QString& filter, const QString& suffix,
                                   ReplaceQuestion replace = ReplaceQuestion::InDialog) = 0;
    // Whether to replace the existing file `path`, asked as the save dialog
    // would ask it, with No as the default; true for Yes.
    virtual bool AskReplaceFile(const QString& path) = 0;
    virtual QString ChooseFolder(int titleStringId, const QString& startFolder) = 0;
    // Runs the dialog modally and returns its result code.
    virtual int RunDialog(QDialog& dialog) = 0;
    virtual bool OpenUrl(const QUrl& url) = 0;
    // Starts a program with an argument list, never through a shell.
    virtual bool StartProgram(const QString& program, const QStringList& arguments) = 0;
    // The print dialog on a printer set up by the caller (one page); false
    // when the user cancels. Services that cannot print refuse.
    virtual bool ChoosePrinter(QPrinter&) { return false; }
    // The print preview of a printer; paint draws the page each time the
    // preview needs it. A paperNote tells that the paper, its size and its
    // orientation are not the preview's to change, and where they are set.
    virtual void ShowPrintPreview(QPrinter&, const std::function<void(QPrinter*)>&, const QString& /*paperNote*/) {}
};
