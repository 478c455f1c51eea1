/*
 * Shows and edits a package's general properties. OnInitPage copies the package into the fields
 * and only then starts watching them; OnKillActive checks the identifier and the names against the
 * sibling packages; OnPageSave writes the fields back. The model, parent package and library
 * fields only inform, and saving does not read them.
 */
#include "CPackageGeneralPropertyPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "FrameSwitchboard.h"
#include "GeneralPageSupport.h"
#include "IUiServices.h"
#include "PropertySheetContext.h"
#include "StringTable.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

CPackageGeneralPropertyPage::CPackageGeneralPropertyPage(ZyPackage* package, PropertySheetContext& context,
                                                         QWidget* parent)
    : CPropertyPageBase(tr("General"), context, parent), m_pPackage(package),
      m_named(GeneralPageRows::MakeNamespaceRows(this))
{
    setObjectName(QStringLiteral("CPackageGeneralPropertyPage"));
    m_pStereotype = NamedPageControl<QComboBox>("StereotypeCombo", this);
    m_pStereotype->setEditable(true);
    m_pStereotype->setInsertPolicy(QComboBox::InsertAlphabetically);
    m_pModelLabel = new QLabel(tr("Model:"), this);
    m_pModelLabel->setObjectName(QStringLiteral("ModelLabel"));
    m_pModel = NamedPageControl<QLineEdit>("ModelEdit", this);
    m_pParentPackage = NamedPageControl<QLineEdit>("ParentPackageEdit", this);
    m_pIsInLibrary = new QCheckBox(tr("Is it in a Library?"), this);
    m_pIsInLibrary->setObjectName(QStringLiteral("IsInLibrary"));
    m_guid = GeneralPageRows::MakeGuid(this);
    m_pComment = GeneralPageRows::MakeComment(this);

    auto* layout = new QGridLayout(this);
    GeneralPageRows::NamespaceGridRows(*layout, tr("Name:"), m_named, this);
    layout->addWidget(new QLabel(tr("Stereotype:"), this), 2, 0);
    layout->addWidget(m_pStereotype, 2, 1, 1, 4);
    layout->addWidget(m_pModelLabel, 3, 0);
    layout->addWidget(m_pModel, 3, 1);
    layout->addWidget(new QLabel(tr("Parent Package:"), this), 3, 2);
    layout->addWidget(m_pParentPackage, 3, 3, 1, 2);
    layout->addWidget(m_pIsInLibrary, 4, 0, 1, 3);
    GeneralPageRows::NamespaceGuidAndCommentGridRows(*layout, 5, m_guid, m_pComment, this);

    new SameAsNameLink(m_named.name, m_named.code.code, m_named.code.sameAsName);
}

void CPackageGeneralPropertyPage::OnInitPage()
{
    GeneralPageRows::LoadSharedRows(*m_pPackage, QString::fromStdString(m_pPackage->GetName()), m_named.name,
                                    m_named.code, m_guid, m_pComment);
    m_pStereotype->setEditText(QString::fromStdString(m_pPackage->GetStereoType()));

    // Kept in a member because the click handler below puts the check box back to this value.
    m_bInLibrary = m_pPackage->IsInPackageLibrary();
    m_pIsInLibrary->setChecked(m_bInLibrary);
    ZyPackage* parentPackage = m_pPackage->GetParentPkg();
    m_pParentPackage->setText(parentPackage ? QString::fromStdString(parentPackage->GetPackagePath()) : QString());
    // For a package in a library the row changes its label and names the topmost package instead
    // of a model. A package with neither a library nor a model leaves the field as it was built.
    if (m_pPackage->IsInLibrary()) {
        m_pModelLabel->setText(StringTable::Text(StringTable::kLibraryLabel));
        m_pModel->setText(QString::fromStdString(m_pPackage->GetTopPackage()->GetName()));
    } else if (ZyvaneModel* model = m_pPackage->GetModel()) {
        m_pModel->setText(QString::fromStdString(model->GetModelName()));
    }
    // Any value but 0 counts as set here; OnPageSave writes back 1 or 0.
    m_named.useNamespace->setChecked(m_pPackage->GetUseNamespace() != 0);
    m_pModel->setReadOnly(true);
    m_pParentPackage->setReadOnly(true);

    GeneralPageRows::WatchNamespaceRows(*this, m_named, m_pComment);
    // Connected after the text was filled in above, so that loading the stereotype does not mark
    // the page as modified.
    connect(m_pStereotype, &QComboBox::editTextChanged, this, [this] { SetModified(true); });
    // The box only shows where the package lies; a click cannot change it.
    connect(m_pIsInLibrary, &QCheckBox::clicked, this, [this]() { m_pIsInLibrary->setChecked(m_bInLibrary); });
    GeneralPageRows::WatchGuid(*this, *m_pPackage, m_guid);
}

// Looks among the parent's children if there is a parent, otherwise in the model. With neither,
// there is nothing to compare with and the name counts as free. The search can also find this
// package itself, so OnKillActive first rules out an unchanged name.
bool CPackageGeneralPropertyPage::SiblingHas(const std::string& name, bool byCodeName) const
{
    if (ZyPackage* parentPackage = m_pPackage->GetParentPkg())
        return byCodeName ? parentPackage->SearchChildPackageByCodeName(name) != nullptr
                          : parentPackage->SearchChildPackage(name) != nullptr;
    if (ZyvaneModel* model = m_pPackage->GetModel())
        return byCodeName ? model->SearchPackageByCodeName(name) != nullptr : model->SearchPackage(name) != nullptr;
    return false;
}

// Lets the page go only if the identifier and both names pass. A name is looked up only when it
// differs from the stored one: a package "Core" left as "Core" would otherwise clash with itself.
// The code name is compared with the effective one for the same reason, and an empty code name is
// not looked up at all.
bool CPackageGeneralPropertyPage::OnKillActive()
{
    const std::string name = m_named.name->text().toStdString();
    const std::string code = m_named.code.code->text().toStdString();
    return CheckGuidAndNames(
        *Context().services, m_pPackage, m_guid, name, false, [&] { return name != m_pPackage->GetName() && SiblingHas(name, false); },
        [&] { return !code.empty() && code != EffectiveCodeName(*m_pPackage) && SiblingHas(code, true); });
}

// Writes every editable field without asking again whether it is valid, so OnKillActive has to
// have passed first. The name comes last and only if it changed, since a new name also means new
// diagram titles.
void CPackageGeneralPropertyPage::OnPageSave()
{
    GeneralPageRows::SaveGuid(Context().services, m_guid, *m_pPackage);
    m_pPackage->SetCodeName(m_named.code.code->text().toStdString());
    m_pPackage->SetComment(m_pComment->toPlainText().toStdString());
    m_pPackage->SetUseNamespace(m_named.useNamespace->isChecked() ? 1 : 0);
    m_pPackage->SetStereoType(m_pStereotype->currentText().toStdString());
    const std::string name = m_named.name->text().toStdString();
    if (name != m_pPackage->GetName()) {
        // The package is renamed before its diagrams are retitled, so that the titles can take the
        // new name. Without a switchboard the rename still happens and the retitling is left out.
        m_pPackage->SetName(name);
        if (Context().switchboard)
            Context().switchboard->RetitleDiagramsOfPackage(m_pPackage);
    }
}
