#pragma once

#include <functional>

#include <QDialog>
#include <QString>

#include "ISetupServices.h"
#include "ZySetupEngine.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;

// What every page of the installer reads and writes.
struct ZySetupInfo
{
    // Install folder, desktop and menu folders, store, group name, about
    // address and publisher.
    ZySetup::SetupEnv env;
    bool runProgram = true;
    bool viewHelp = false;
    bool installationComplete = false;
    // What the copy did, shown on the completion page.
    ZySetup::SetupResult result;
};

// The defaults for the effective user, installing the payload in `payloadDir`.
ZySetupInfo InitSetupDefaults(const std::string& payloadDir);

// After the wizard has closed: starts the program and then the help, as the
// completion page asked, only when the install reached that page.
void ExitInstance(const ZySetupInfo& info, ISetupServices& services);

using InstallFunction = std::function<ZySetup::SetupResult(const ZySetup::SetupEnv&, const ZySetup::Progress&)>;

class CWelcomeDialog : public QWidget
{
public:
    explicit CWelcomeDialog(QWidget* parent = nullptr);
};

class CLicenseAgreementDlg : public QWidget
{
public:
    CLicenseAgreementDlg(const QString& licenceText, QWidget* parent = nullptr);
    bool Accepted() const;
    QRadioButton* AcceptButton() const { return m_accept; }
    QRadioButton* DeclineButton() const { return m_decline; }

private:
    QRadioButton* m_accept;
    QRadioButton* m_decline;
};

class CChooseDestLocationDialog : public QWidget
{
public:
    explicit CChooseDestLocationDialog(QWidget* parent = nullptr);
    QLineEdit* Edit() const { return m_edit; }
    QPushButton* Browse() const { return m_browse; }

private:
    QLineEdit* m_edit;
    QPushButton* m_browse;
};

class CSelectProgramFolderDialog : public QWidget
{
public:
    explicit CSelectProgramFolderDialog(QWidget* parent = nullptr);
    QLineEdit* Edit() const { return m_edit; }

private:
    QLineEdit* m_edit;
};

class CCopyFilesDialog : public QWidget
{
public:
    explicit CCopyFilesDialog(QWidget* parent = nullptr);
    void ShowStep(const ZySetup::StepResult& step, int position);

private:
    QProgressBar* m_progress;
    QLabel* m_status;
};

class CSetupComplete : public QWidget
{
public:
    explicit CSetupComplete(QWidget* parent = nullptr);
    // Shows the outcome and sets the boxes from the flags; a missing program
    // or help file clears and disables its box.
    void Load(ZySetupInfo& info);

private:
    QLabel* m_text;
    QPlainTextEdit* m_failures;
    QCheckBox* m_runProgram;
    QCheckBox* m_viewHelp;
};

// "Exit Setup": Resume or Exit.
class CExitSetupDialog : public QDialog
{
public:
    explicit CExitSetupDialog(QWidget* parent = nullptr);
    bool ExitChosen() const { return m_exitChoice; }

private:
    bool m_exitChoice = false;
};

// The installer wizard: welcome, licence, destination, program group, copy,
// completion.
class CZyvaneDesignerSetupDlg : public QDialog
{
public:
    enum class ButtonKind
    {
        First,
        Middle,
        Last,
    };
    static constexpr int kPageCount = 6;

    CZyvaneDesignerSetupDlg(ZySetupInfo& info, ISetupServices& services, InstallFunction install = {},
                            QWidget* parent = nullptr);

    int CurrentPage() const { return m_current; }
    void ShowPage(int page);
    void SetLicenseAccepted(bool accepted);
    // The folder to install into, a leading "~" read as a shell reads it;
    // empty after a message that says why the folder is refused.
    QString ValidateDestination(const QString& typed);
    void ShowCompletionPage();

    void Back();
    void Next();
    void Finish();
    // Cancel, Esc and the close box: nothing while copying, close on the
    // last page, otherwise ask.
    void reject() override;

private:
    void UpdateButtons(ButtonKind kind);
    void StartCopy();

    ZySetupInfo& m_info;
    ISetupServices& m_services;
    InstallFunction m_install;
    QStackedWidget* m_stack;
    CLicenseAgreementDlg* m_licence;
    CChooseDestLocationDialog* m_destination;
    CSelectProgramFolderDialog* m_group;
    CCopyFilesDialog* m_copy;
    CSetupComplete* m_complete;
    QPushButton* m_cancel;
    QPushButton* m_back;
    QPushButton* m_next;
    QPushButton* m_finish;
    int m_current = 1;
    bool m_licenseAccepted = false;
};
