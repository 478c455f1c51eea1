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
    : CPropertyPageBase(tr("General"), context, parent), m_pPackage(package)
{
    setObjectName(QStringLiteral("CPackageGeneralPropertyPage"));
    const GeneralPageRows::NamespaceRows named = GeneralPageRows::MakeNamespaceRows(this);
    m_pName = named.name;
    m_pUseNamespace = named.useNamespace;
    m_pCode = named.code.code;
    m_pSameAsName = named.code.sameAsName;
    m_pStereotype = NamedPageControl<QComboBox>("StereotypeCombo", this);
    m_pStereotype->setEditable(true);
    m_pStereotype->setInsertPolicy(QComboBox::InsertAlphabetically);
    m_pModelLabel = new QLabel(tr("Model:"), this);
    m_pModelLabel->setObjectName(QStringLiteral("ModelLabel"));
    m_pModel = NamedPageControl<QLineEdit>("ModelEdit", this);
    m_pParentPackage = NamedPageControl<QLineEdit>("ParentPackageEdit", this);
    m_pIsInLibrary = new QCheckBox(tr("Is it in a Library?"), this);
    m_pIsInLibrary->setObjectName(QStringLiteral("IsInLibrary"));
    const GeneralPageRows::GuidRow guid = GeneralPageRows::MakeGuid(this);
    m_pGuid = guid.guid;
    m_pSetGuid = guid.setGuid;
    m_pComment = GeneralPageRows::MakeComment(this);

    auto* layout = new QGridLayout(this);
    GeneralPageRows::NamespaceGridRows(*layout, tr("Name:"), named, this);
    layout->addWidget(new QLabel(tr("Stereotype:"), this), 2, 0);
    layout->addWidget(m_pStereotype, 2, 1, 1, 4);
    layout->addWidget(m_pModelLabel, 3, 0);
    layout->addWidget(m_pModel, 3, 1);
    layout->addWidget(new QLabel(tr("Parent Package:"), this), 3, 2);
    layout->addWidget(m_pParentPackage, 3, 3, 1, 2);
    layout->addWidget(m_pIsInLibrary, 4, 0, 1, 3);
    layout->addWidget(new QLabel(tr("Guid:"), this), 5, 0);
    layout->addWidget(m_pGuid, 5, 1, 1, 3);
    layout->addWidget(m_pSetGuid, 5, 4);
    layout->addWidget(new QLabel(tr("Comment:"), this), 6, 0, Qt::AlignTop);
    layout->addWidget(m_pComment, 6, 1, 1, 4);
    layout->setRowStretch(6, 1);

    new SameAsNameLink(m_pName, m_pCode, m_pSameAsName);
}

void CPackageGeneralPropertyPage::OnInitPage()
{
    const QString name = QString::fromStdString(m_pPackage->GetName());
    QString code = QString::fromStdString(m_pPackage->GetStoredCodeName());
    m_pSameAsName->setChecked(SameAsNameLink::LoadCodeText(name, code));
    m_pName->setText(name);
    m_pCode->setText(code);
    m_pStereotype->setEditText(QString::fromStdString(m_pPackage->GetStereoType()));
    m_pComment->setPlainText(QString::fromStdString(m_pPackage->GetComment()));

    m_bInLibrary = m_pPackage->IsInPackageLibrary();
    m_pIsInLibrary->setChecked(m_bInLibrary);
    ZyPackage* parentPackage = m_pPackage->GetParentPkg();
    m_pParentPackage->setText(parentPackage ? QString::fromStdString(parentPackage->GetPackagePath()) : QString());
    if (m_pPackage->IsInLibrary()) {
        m_pModelLabel->setText(StringTable::Text(StringTable::kLibraryLabel));
        m_pModel->setText(QString::fromStdString(m_pPackage->GetTopPackage()->GetName()));
    } else if (ZyvaneModel* model = m_pPackage->GetModel()) {
        m_pModel->setText(QString::fromStdString(model->GetModelName()));
    }
    m_pUseNamespace->setChecked(m_pPackage->GetUseNamespace() != 0);
    m_pGuid->setText(QString::fromStdString(m_pPackage->GetGuid().ToString()));
    m_pGuid->setReadOnly(true);
    m_pModel->setReadOnly(true);
    m_pParentPackage->setReadOnly(true);

    const auto modified = [this]() { SetModified(true); };
    for (QLineEdit* edit : {m_pName, m_pCode})
        connect(edit, &QLineEdit::textChanged, this, modified);
    connect(m_pStereotype, &QComboBox::editTextChanged, this, modified);
    connect(m_pComment, &QPlainTextEdit::textChanged, this, modified);
    connect(m_pUseNamespace, &QCheckBox::clicked, this, modified);
    connect(m_pSameAsName, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked)
            SetModified(true);
    });
    // The box only shows where the package lies; a click cannot change it.
    connect(m_pIsInLibrary, &QCheckBox::clicked, this, [this]() { m_pIsInLibrary->setChecked(m_bInLibrary); });
    connect(m_pSetGuid, &QPushButton::clicked, this, &CPackageGeneralPropertyPage::OnSetGuid);
}

bool CPackageGeneralPropertyPage::SiblingHas(const std::string& name, bool byCodeName) const
{
    if (ZyPackage* parentPackage = m_pPackage->GetParentPkg())
        return byCodeName ? parentPackage->SearchChildPackageByCodeName(name) != nullptr
                          : parentPackage->SearchChildPackage(name) != nullptr;
    if (ZyvaneModel* model = m_pPackage->GetModel())
        return byCodeName ? model->SearchPackageByCodeName(name) != nullptr : model->SearchPackage(name) != nullptr;
    return false;
}

bool CPackageGeneralPropertyPage::OnKillActive()
{
    IUiServices& services = *Context().services;
    if (!CheckGuidText(services, m_pPackage, m_pGuid->text()))
        return false;
    const std::string name = m_pName->text().toStdString();
    const std::string code = m_pCode->text().toStdString();
    return CheckNames(
        services, name, false, [&] { return name != m_pPackage->GetName() && SiblingHas(name, false); },
        [&] { return !code.empty() && code != EffectiveCodeName(*m_pPackage) && SiblingHas(code, true); });
}

void CPackageGeneralPropertyPage::OnPageSave()
{
    ZyGuid guid;
    if (ReadGuidText(*Context().services, m_pGuid->text(), m_pPackage->GetGuid(), guid))
        m_pPackage->SetGuid(guid);
    m_pPackage->SetCodeName(m_pCode->text().toStdString());
    m_pPackage->SetComment(m_pComment->toPlainText().toStdString());
    m_pPackage->SetUseNamespace(m_pUseNamespace->isChecked() ? 1 : 0);
    m_pPackage->SetStereoType(m_pStereotype->currentText().toStdString());
    const std::string name = m_pName->text().toStdString();
    if (name != m_pPackage->GetName()) {
        m_pPackage->SetName(name);
        if (Context().switchboard)
            Context().switchboard->RetitleDiagramsOfPackage(m_pPackage);
    }
}

void CPackageGeneralPropertyPage::OnSetGuid()
{
    if (AskGuidInto(*Context().services, m_pPackage->GetGuid(), *m_pGuid))
        SetModified(true);
}
