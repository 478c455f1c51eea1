#pragma once

#include "CPropertyPageBase.h"
#include "GeneralPageSupport.h"

class ZyPackage;

// The "General" page of a package: name and code (unique among sibling
// packages), stereotype, use-namespace flag, identifier and comment, and
// where the package lies: its model or library, its parent package and
// whether it belongs to a package library.
class CPackageGeneralPropertyPage : public CPropertyPageBase
{
    Q_OBJECT

public:
    CPackageGeneralPropertyPage(ZyPackage* package, PropertySheetContext& context, QWidget* parent = nullptr);

    void OnInitPage() override;
    bool OnKillActive() override;
    void OnPageSave() override;

private:
    // A package with this name (or code name) among the package's siblings.
    bool SiblingHas(const std::string& name, bool byCodeName) const;

    ZyPackage* m_pPackage;
    bool m_bInLibrary = false;
    GeneralPageRows::NamespaceRows m_named;
    QComboBox* m_pStereotype;
    QLabel* m_pModelLabel;
    QLineEdit* m_pModel;
    QLineEdit* m_pParentPackage;
    QCheckBox* m_pIsInLibrary;
    GeneralPageRows::GuidRow m_guid;
    QPlainTextEdit* m_pComment;
};
