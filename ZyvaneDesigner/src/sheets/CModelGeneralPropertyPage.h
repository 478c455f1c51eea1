#pragma once

#include "CPropertyPageBase.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class ZyvaneModel;

// The "General" page of a model: name, code, identifier and comment, the
// model file, and the document's author, version, code language and
// use-namespace flag.
class CModelGeneralPropertyPage : public CPropertyPageBase
{
    Q_OBJECT

public:
    CModelGeneralPropertyPage(ZyvaneModel* model, PropertySheetContext& context, QWidget* parent = nullptr);

    void OnInitPage() override;
    bool OnKillActive() override;
    void OnPageSave() override;

    void OnBrowseLanguage();
    void OnSetGuid();

private:
    ZyvaneModel* m_pModel;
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
