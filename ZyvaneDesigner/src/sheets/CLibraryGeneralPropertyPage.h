#pragma once

#include "CPropertyPageBase.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class ZyPackage;

// The "General" page of a loaded package library: name, code, identifier
// and comment of its root package, the library file, and the document's
// author, version, code language and use-namespace flag. A linked library
// is shown read-only and nothing of it is written.
class CLibraryGeneralPropertyPage : public CPropertyPageBase
{
    Q_OBJECT

public:
    CLibraryGeneralPropertyPage(ZyPackage* library, PropertySheetContext& context, QWidget* parent = nullptr);

    void OnInitPage() override;
    bool OnKillActive() override;
    void OnPageSave() override;

    void OnBrowseLanguage();
    void OnSetGuid();

private:
    ZyPackage* m_pLibrary;
    QLineEdit* m_pName;
    QCheckBox* m_pUseNamespace;
    QLineEdit* m_pCode;
    QCheckBox* m_pSameAsName;
    QLineEdit* m_pFile;
    QLineEdit* m_pAuthor;
    QLineEdit* m_pVersion;
    QLineEdit* m_pLanguage;
    QPushButton* m_pBrowse;
    QLineEdit* m_pGuid;
    QPushButton* m_pSetGuid;
    QPlainTextEdit* m_pComment;
};
