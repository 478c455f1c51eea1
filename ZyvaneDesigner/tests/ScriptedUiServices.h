#pragma once

#include <deque>

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "IUiServices.h"

// UI services for tests: every interaction is logged ("message:51553",
// "dialog:CNewModelPropertySheet", "url:...") and answered from a script.
class ScriptedUiServices : public IUiServices
{
public:
    void ShowMessage(int stringId, Icon) override
    {
        log.append(QStringLiteral("message:%1").arg(stringId));
        if (onMessage)
            onMessage(stringId);
    }
    void ShowText(const QString& text, const QString&) override
    {
        log.append(QStringLiteral("text:") + text);
        if (onMessage)
            onMessage(0);
    }
    void ShowWarningText(const QString& text, const QString&) override
    {
        log.append(QStringLiteral("warning:") + text);
        if (onMessage)
            onMessage(0);
    }
    Answer AskOkCancel(int stringId) override
    {
        log.append(QStringLiteral("ask:%1").arg(stringId));
        if (whileAsked)
            whileAsked();
        if (onAsk)
            onAsk(stringId);
        return NextAnswer(Answer::Cancel);
    }
    // Logged as the question alone; what it lists is kept in askDetails.
    Answer AskOkCancelWithDetails(int stringId, const QString& details) override
    {
        askDetails.append(details);
        return AskOkCancel(stringId);
    }
    // Logged as every question is, and noted apart: these have Cancel as
    // their default button.
    Answer AskIrreversible(int stringId, const QString& details = QString()) override
    {
        irreversible.append(stringId);
        irreversibleDetails.append(details);
        return AskOkCancel(stringId);
    }
    Answer AskSaveDiscardCancel(int stringId, const QString& caption, const QString& documentName) override
    {
        log.append(QStringLiteral("ask:%1").arg(stringId));
        questionCaptions.append(caption);
        questionNames.append(documentName);
        if (whileAsked)
            whileAsked();
        return NextAnswer(Answer::Cancel);
    }
    // Logged and answered as the save questions are: Ok stands for Apply.
    Answer AskApplyDiscardCancel(int stringId, const QString& caption, const QString& name) override
    {
        return AskSaveDiscardCancel(stringId, caption, name);
    }
    ChangedFileAnswer AskOverwriteSaveAsCancel(const QString& text, const QString&) override
    {
        log.append(QStringLiteral("ask-changed:") + text);
        if (changedFileAnswers.empty())
            return ChangedFileAnswer::Cancel;
        const ChangedFileAnswer answer = changedFileAnswers.front();
        changedFileAnswers.pop_front();
        return answer;
    }
    MissingFileAnswer AskFindKeepRemove(const QString& text, const QString&) override
    {
        log.append(QStringLiteral("ask-missing:") + text);
        if (missingFileAnswers.empty())
            return MissingFileAnswer::Keep;
        const MissingFileAnswer answer = missingFileAnswers.front();
        missingFileAnswers.pop_front();
        return answer;
    }
    bool AskOverwriteCancel(const QString& text, const QString&) override
    {
        log.append(QStringLiteral("ask-overwrite:") + text);
        if (overwriteAnswers.empty())
            return false;
        const bool overwrite = overwriteAnswers.front();
        overwriteAnswers.pop_front();
        return overwrite;
    }
    QString ChooseOpenFile(const QString& startFolder, const QString& filter) override
    {
        log.append(QStringLiteral("open-file:") + startFolder);
        filters.append(filter);
        return NextPath();
    }
    // Like the real dialog, one that asks itself before an existing file is
    // replaced asks while it is open, and the user then chooses again.
    QString ChooseSaveFile(const QString& startFolder, const QString& filter, const QString&,
                           ReplaceQuestion replace = ReplaceQuestion::InDialog) override
    {
        log.append(QStringLiteral("save-file:") + startFolder);
        filters.append(filter);
        QString path = NextPath();
        while (replace == ReplaceQuestion::InDialog && !path.isEmpty() && QFileInfo::exists(path) &&
               !AskReplaceFile(path))
            path = NextPath();
        return path;
    }
    bool AskReplaceFile(const QString& path) override
    {
        log.append(QStringLiteral("ask-replace:") + path);
        if (replaceAnswers.empty())
            return true;
        const bool replace = replaceAnswers.front();
        replaceAnswers.pop_front();
        return replace;
    }
    QString ChooseFolder(int titleStringId, const QString&) override
    {
        log.append(QStringLiteral("folder:%1").arg(titleStringId));
        return NextPath();
    }
    int RunDialog(QDialog& dialog) override
    {
        log.append(QStringLiteral("dialog:") + dialog.objectName());
        // A test that works the dialog (presses its buttons, fills it in)
        // answers for it; the dialog is shown meanwhile, as modal ones are.
        if (onDialog)
            return onDialog(dialog);
        return dialogResult;
    }
    bool OpenUrl(const QUrl& url) override
    {
        log.append(QStringLiteral("url:") + url.toString());
        return urlOpens;
    }
    bool StartProgram(const QString& program, const QStringList& arguments) override
    {
        log.append(QStringLiteral("start:") + program + u' ' + arguments.join(u' '));
        return true;
    }

    // With printPdfFile set, the dialog and the preview print to that PDF
    // file at 600 dpi, as a user choosing "Print to File" would.
    bool ChoosePrinter(QPrinter& printer) override
    {
        log.append(QStringLiteral("print-dialog"));
        printProposal = printer.outputFileName();
        if (printPdfFile.isEmpty())
            return false;
        ToPdf(printer);
        if (onPrinterChosen)
            onPrinterChosen(printer);
        return true;
    }
    void ShowPrintPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint,
                          const QString& paperNote) override
    {
        log.append(QStringLiteral("print-preview"));
        printProposal = printer.outputFileName();
        if (onPreview)
        {
            onPreview(printer, paint, paperNote);
            return;
        }
        if (printPdfFile.isEmpty())
            return;
        ToPdf(printer);
        paint(&printer);
    }

    int Count(const QString& entry) const { return static_cast<int>(log.count(entry)); }

    QStringList log;
    // The title of each save question, in the order asked.
    QStringList questionCaptions;
    // What each question asked with details listed, in the order asked.
    QStringList askDetails;
    QStringList questionNames;
    // The string ids of the questions asked with Cancel as the default.
    QList<int> irreversible;
    // What each of those listed below it (empty: nothing).
    QStringList irreversibleDetails;
    std::deque<Answer> answers;
    std::deque<ChangedFileAnswer> changedFileAnswers;
    // Keep when none is left.
    std::deque<MissingFileAnswer> missingFileAnswers;
    // Overwrite (true) or Cancel, in the order asked; Cancel when none is left.
    std::deque<bool> overwriteAnswers;
    // Yes (true) or No to replacing an existing file, in the order asked;
    // Yes when none is left: a scripted path stands for one the user chose
    // knowing that it exists.
    std::deque<bool> replaceAnswers;
    std::deque<QString> paths;
    int dialogResult = QDialog::Rejected;
    // The filter each file dialog was asked to offer, in order.
    QStringList filters;
    // When set, works every dialog given to RunDialog and gives its result.
    std::function<int(QDialog&)> onDialog;
    // When set, sees each message and text while it would be up (0 for a
    // text without a string id).
    std::function<void(int)> onMessage;
    // When set, runs while each question would be up: a test can put a
    // window of its own in front, as the question's box would come.
    std::function<void()> whileAsked;
    // When set, runs while an OK/Cancel question would be up.
    std::function<void(int)> onAsk;
    // False stands for a desktop with no program to open the address.
    bool urlOpens = true;
    QString printPdfFile;
    // What the user changes in the print dialog before OK (its paper, say).
    std::function<void(QPrinter&)> onPrinterChosen;
    // When set, shows the preview instead (the real preview dialog, say).
    std::function<void(QPrinter&, const std::function<void(QPrinter*)>&, const QString&)> onPreview;
    // The file the last print dialog or preview offered to print to.
    QString printProposal;

private:
    void ToPdf(QPrinter& printer) const
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printPdfFile);
        printer.setResolution(600);
    }
    Answer NextAnswer(Answer fallback)
    {
        if (answers.empty())
            return fallback;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString NextPath()
    {
        if (paths.empty())
            return QString();
        const QString path = paths.front();
        paths.pop_front();
        return path;
    }
};
