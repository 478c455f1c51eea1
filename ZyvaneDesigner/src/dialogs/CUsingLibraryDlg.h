#pragma once

#include <string>

#include <QDialog>

class IModelTree;
class IUiServices;
class QLabel;
class QLineEdit;
class QRadioButton;
class ZyApplicationConfig;
class ZyPackage;
class ZyvaneModel;

// Takes a package library file into a model, a package or a library, as a
// link to the file or imported as an ordinary package. The dialog does the
// work itself on OK; a refusal is told and leaves the dialog open, so the
// user can choose another file or the other way of using it.
class CUsingLibraryDlg : public QDialog
{
    Q_OBJECT

public:
    enum UsingLibraryTargetKind { kNoTarget = 0, kTargetModel = 1, kTargetPackage = 2 };

    // The tree may be null; the new package then has no item to show it.
    CUsingLibraryDlg(IUiServices& services, IModelTree* tree, ZyApplicationConfig& config, QWidget* parent = nullptr);

    // Each names the target and fills the fields from it. A library is a
    // package here.
    CUsingLibraryDlg& SetTargetModel(ZyvaneModel* model);
    CUsingLibraryDlg& SetTargetPackage(ZyPackage* package);

    // Uses the library file with the chosen way; closes on success and on
    // results it has nothing to say about.
    void accept() override;
    void OnBrowse();

private:
    void ShowTarget(int labelId, const std::string& name, const std::string& package, const std::string& language);
    // A refusal that names the library file's library and what it clashes
    // with: a language (%1 library, %2 its language, %3 the target's) or the
    // target the library is already in (%1 library, %2 target).
    void TellRefusal(int stringId, const std::wstring& path);

    IUiServices& m_services;
    IModelTree* m_pTree;
    ZyApplicationConfig& m_config;
    int m_iTargetKind = kNoTarget;
    ZyvaneModel* m_pTargetModel = nullptr;
    ZyPackage* m_pTargetPackage = nullptr;

    QLineEdit* m_pLibraryFile;
    QRadioButton* m_pUseAsLink;
    QRadioButton* m_pImport;
    QLabel* m_pTargetLabel;
    QLineEdit* m_pTargetName;
    QLineEdit* m_pTargetPackageName;
    QLineEdit* m_pLanguage;
};
