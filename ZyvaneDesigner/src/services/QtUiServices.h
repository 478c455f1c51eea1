#pragma once

#include "IUiServices.h"

class QWidget;

// The real services: Qt's own (non-native) dialogs, which also run on the
// offscreen platform.
class QtUiServices : public IUiServices
{
public:
    // The parent of every box; may change when the main window exists.
    void SetParentWindow(QWidget* parent) { m_pParent = parent; }

    void ShowMessage(int stringId, Icon icon) override;
    void ShowText(const QString& text, const QString& caption) override;
    void ShowWarningText(const QString& text, const QString& caption) override;
    Answer AskOkCancel(int stringId) override;
    Answer AskOkCancelWithDetails(int stringId, const QString& details) override;
    Answer AskIrreversible(int stringId, const QString& details = QString()) override;
    Answer AskSaveDiscardCancel(int stringId, const QString& caption, const QString& documentName) override;
    Answer AskApplyDiscardCancel(int stringId, const QString& caption, const QString& name) override;
    ChangedFileAnswer AskOverwriteSaveAsCancel(const QString& text, const QString& caption) override;
    MissingFileAnswer AskFindKeepRemove(const QString& text, const QString& caption) override;
    bool AskOverwriteCancel(const QString& text, const QString& caption) override;
    QString ChooseOpenFile(const QString& startFolder, const QString& filter) override;
    QString ChooseSaveFile(const QString& startFolder, const QString& filter, const QString& suffix,
                           ReplaceQuestion replace = ReplaceQuestion::InDialog) override;
    bool AskReplaceFile(const QString& path) override;
    QString ChooseFolder(int titleStringId, const QString& startFolder) override;
    int RunDialog(QDialog& dialog) override;
    bool OpenUrl(const QUrl& url) override;
    bool StartProgram(const QString& program, const QStringList& arguments) override;
    bool ChoosePrinter(QPrinter& printer) override;
    void ShowPrintPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint,
                          const QString& paperNote) override;

private:
    // The window every box and dialog is placed over: the one set, else the
    // program's main window, so that no dialog opens in a corner of the
    // screen where no window manager places it.
    QWidget* Parent() const;

    QWidget* m_pParent = nullptr;
};
