/*
 * Stands in for the windows and outside effects with lists in memory, so a wizard under test does
 * not wait for a user. A test sets the answers, drives the wizard and compares the lists. Nothing
 * here empties them, so a test that loops over cases clears them itself.
 */
#pragma once

#include <deque>
#include <functional>

#include <QDialog>
#include <QStringList>

#include "ISetupServices.h"

// Setup services for tests: every interaction is logged ("message:183",
// "ask:104", "dialog:CExitSetupDialog", "folder:173", "start:...",
// "url:...") and answered from the script.
class ScriptedSetupServices : public ISetupServices
{
public:
    void ShowMessage(int textId, Icon, const QString& detail = {}) override
    {
        log.append(QStringLiteral("message:%1").arg(textId));
        details.append(detail);
    }
    bool AskOkCancel(int textId, const QString& detail = {}) override
    {
        log.append(QStringLiteral("ask:%1").arg(textId));
        details.append(detail);
        return askAnswer;
    }
    int RunDialog(QDialog& dialog) override
    {
        log.append(QStringLiteral("dialog:") + dialog.objectName());
        // With no handler set the dialog is not run, and the answer is that of a user who closed
        // it.
        return onDialog ? onDialog(dialog) : QDialog::Rejected;
    }
    QString ChooseFolder(int titleTextId, const QString& startFolder) override
    {
        log.append(QStringLiteral("folder:%1").arg(titleTextId));
        startFolders.append(startFolder);
        return folderAnswer;
    }
    bool StartProgram(const QString& program) override
    {
        log.append(QStringLiteral("start:") + program);
        return true;
    }
    bool OpenUrl(const QUrl& url) override
    {
        log.append(QStringLiteral("url:") + url.toString());
        return true;
    }

    QStringList log;
    // One entry for each message or question, empty when no detail was given.
    QStringList details;
    // Where each folder dialog was asked to start.
    QStringList startFolders;
    bool askAnswer = true;
    // Left empty, it answers as a cancelled folder dialog.
    QString folderAnswer;
    std::function<int(QDialog&)> onDialog;
};
