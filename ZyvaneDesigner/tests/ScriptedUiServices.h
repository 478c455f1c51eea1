#pragma once

#include <deque>

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "IUiServices.h"

// UI services for tests: every interaction is logged ("message:51553",
// "dialog:CNewModelPropertySheet", "url:...") and answered from a script.
class ScriptedUiServices : public IUiServices
{
public:
    void ShowMessage(int stringId, Icon) override { log.append(QStringLiteral("message:%1").arg(stringId)); }
    void ShowText(const QString& text, const QString&) override { log.append(QStringLiteral("text:") + text); }
    Answer AskOkCancel(int stringId) override
    {
        log.append(QStringLiteral("ask:%1").arg(stringId));
        return NextAnswer(Answer::Cancel);
    }
    Answer AskSaveDiscardCancel(int stringId) override
    {
        log.append(QStringLiteral("ask:%1").arg(stringId));
        return NextAnswer(Answer::Cancel);
    }
    QString ChooseOpenFile(const QString& startFolder, const QString&) override
    {
        log.append(QStringLiteral("open-file:") + startFolder);
        return NextPath();
    }
    QString ChooseSaveFile(const QString& startFolder, const QString&, const QString&) override
    {
        log.append(QStringLiteral("save-file:") + startFolder);
        return NextPath();
    }
    QString ChooseFolder(int titleStringId, const QString&) override
    {
        log.append(QStringLiteral("folder:%1").arg(titleStringId));
        return NextPath();
    }
    int RunDialog(QDialog& dialog) override
    {
        log.append(QStringLiteral("dialog:") + dialog.objectName());
        return dialogResult;
    }
    bool OpenUrl(const QUrl& url) override
    {
        log.append(QStringLiteral("url:") + url.toString());
        return true;
    }
    bool StartProgram(const QString& program, const QStringList& arguments) override
    {
        log.append(QStringLiteral("start:") + program + u' ' + arguments.join(u' '));
        return true;
    }

    bool ChoosePrinter(QPrinter&) override
    {
        log.append(QStringLiteral("print-dialog"));
        return printAccepted;
    }
    void ShowPrintPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) override
    {
        log.append(QStringLiteral("print-preview"));
        paint(&printer);
    }

    int Count(const QString& entry) const { return static_cast<int>(log.count(entry)); }

    QStringList log;
    std::deque<Answer> answers;
    std::deque<QString> paths;
    int dialogResult = QDialog::Rejected;
    bool printAccepted = false;

private:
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
