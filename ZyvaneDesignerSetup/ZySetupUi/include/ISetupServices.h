#pragma once

#include <QString>
#include <QUrl>

class QDialog;
class QWidget;

// Every modal interaction and outside effect of the setup programs, so that
// a test answers them from a script.
class ISetupServices
{
public:
    enum class Icon
    {
        None,
        Information,
        Question,
        Warning,
    };

    virtual ~ISetupServices() = default;
    // The text of the id, followed by `detail` when it is given.
    virtual void ShowMessage(int textId, Icon icon, const QString& detail = {}) = 0;
    // True for OK; `detail` follows the text when it is given.
    virtual bool AskOkCancel(int textId, const QString& detail = {}) = 0;
    // Runs the dialog modally; its result.
    virtual int RunDialog(QDialog& dialog) = 0;
    // An existing folder, or empty when the user cancels.
    virtual QString ChooseFolder(int titleTextId, const QString& startFolder) = 0;
    virtual bool StartProgram(const QString& program) = 0;
    virtual bool OpenUrl(const QUrl& url) = 0;
};

// The real thing: message boxes, the folder dialog, detached processes.
class QtSetupServices : public ISetupServices
{
public:
    explicit QtSetupServices(QWidget* parent = nullptr) : m_parent(parent) {}
    void ShowMessage(int textId, Icon icon, const QString& detail = {}) override;
    bool AskOkCancel(int textId, const QString& detail = {}) override;
    int RunDialog(QDialog& dialog) override;
    QString ChooseFolder(int titleTextId, const QString& startFolder) override;
    bool StartProgram(const QString& program) override;
    bool OpenUrl(const QUrl& url) override;

private:
    QWidget* m_parent;
};
