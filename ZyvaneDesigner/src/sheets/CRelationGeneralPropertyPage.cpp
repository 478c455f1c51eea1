#include "CRelationGeneralPropertyPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "CGetGuidDlg.h"
#include "ElementTypeCode.h"
#include "GeneralPageSupport.h"
#include "IUiServices.h"
#include "PropertySheetContext.h"
#include "StringTable.h"
#include "ZyPackage.h"
#include "ZyRelation.h"
#include "ZyStaticObject.h"
#include "ZyTransition.h"

namespace {

QString RelationPageEndName(const ZyStaticObject* end)
{
    return end ? QString::fromStdString(end->GetName()) : QString();
}

} // namespace

CRelationGeneralPropertyPage::CRelationGeneralPropertyPage(ZyRelation* relation, PropertySheetContext& context,
                                                           QWidget* parent)
    : CPropertyPageBase(tr("General"), context, parent), m_pRelation(relation)
{
    Build(tr("Source:"), tr("Destination:"));
}

CRelationGeneralPropertyPage::CRelationGeneralPropertyPage(ZyRelation* relation, const QString& sourceLabel,
                                                           const QString& destLabel, PropertySheetContext& context,
                                                           QWidget* parent)
    : CPropertyPageBase(tr("General"), context, parent), m_pRelation(relation)
{
    Build(sourceLabel, destLabel);
}

void CRelationGeneralPropertyPage::Build(const QString& sourceLabel, const QString& destLabel)
{
    setObjectName(QStringLiteral("RelationGeneralPage"));
    m_pForm = new QFormLayout(this);

    m_pNameEdit = new QLineEdit(this);
    m_pNameEdit->setObjectName(QStringLiteral("NameEdit"));
    m_pForm->addRow(tr("Name:"), m_pNameEdit);

    m_pCodeEdit = new QLineEdit(this);
    m_pCodeEdit->setObjectName(QStringLiteral("CodeEdit"));
    m_pSameAsName = new QCheckBox(tr("Same as name"), this);
    m_pSameAsName->setObjectName(QStringLiteral("SameAsName"));
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(m_pCodeEdit, 1);
    codeRow->addWidget(m_pSameAsName);
    m_pForm->addRow(tr("Code:"), codeRow);

    m_pModelLabel = new QLabel(tr("Model:"), this);
    m_pModelLabel->setObjectName(QStringLiteral("ModelLabel"));
    m_pModelEdit = new QLineEdit(this);
    m_pModelEdit->setObjectName(QStringLiteral("ModelEdit"));
    m_pPackageEdit = new QLineEdit(this);
    m_pPackageEdit->setObjectName(QStringLiteral("PackageEdit"));
    auto* placeRow = new QHBoxLayout;
    placeRow->addWidget(m_pModelEdit, 1);
    placeRow->addWidget(new QLabel(tr("Package:"), this));
    placeRow->addWidget(m_pPackageEdit, 1);
    m_pForm->addRow(m_pModelLabel, placeRow);

    m_pStereotypeCombo = new QComboBox(this);
    m_pStereotypeCombo->setObjectName(QStringLiteral("StereotypeCombo"));
    m_pStereotypeCombo->setEditable(true);
    m_pStereotypeCombo->setInsertPolicy(QComboBox::NoInsert);
    m_pForm->addRow(tr("Stereotype:"), m_pStereotypeCombo);

    m_pSourceEdit = new QLineEdit(this);
    m_pSourceEdit->setObjectName(QStringLiteral("SourceEdit"));
    m_pForm->addRow(sourceLabel, m_pSourceEdit);
    m_pDestEdit = new QLineEdit(this);
    m_pDestEdit->setObjectName(QStringLiteral("DestinationEdit"));
    m_pForm->addRow(destLabel, m_pDestEdit);

    m_pGuidEdit = new QLineEdit(this);
    m_pGuidEdit->setObjectName(QStringLiteral("GuidEdit"));
    m_pSetGuid = new QPushButton(tr("Set GUID..."), this);
    m_pSetGuid->setObjectName(QStringLiteral("SetGuid"));
    auto* guidRow = new QHBoxLayout;
    guidRow->addWidget(m_pGuidEdit, 1);
    guidRow->addWidget(m_pSetGuid);
    m_pForm->addRow(tr("Guid:"), guidRow);

    // Only a transition has a description; it sits above the comment.
    if (m_pRelation && m_pRelation->GetType() == TypeTransition) {
        m_pDescriptionEdit = new QLineEdit(this);
        m_pDescriptionEdit->setObjectName(QStringLiteral("DescriptionEdit"));
        m_pForm->addRow(tr("description:"), m_pDescriptionEdit);
    }

    m_pCommentEdit = new QPlainTextEdit(this);
    m_pCommentEdit->setObjectName(QStringLiteral("CommentEdit"));
    m_pForm->addRow(tr("Comment:"), m_pCommentEdit);
}

int CRelationGeneralPropertyPage::GuidRow() const
{
    for (int i = 0; i < m_pForm->rowCount(); ++i) {
        QLayoutItem* field = m_pForm->itemAt(i, QFormLayout::FieldRole);
        if (field && field->layout() && field->layout()->indexOf(m_pGuidEdit) >= 0)
            return i;
    }
    return m_pForm->rowCount();
}

void CRelationGeneralPropertyPage::OnInitPage()
{
    if (!m_pRelation)
        return;
    const QString name = QString::fromStdString(m_pRelation->GetName());
    QString code = QString::fromStdString(m_pRelation->GetStoredCodeName());
    const bool sameAsName = SameAsNameLink::LoadCodeText(name, code);
    m_pNameEdit->setText(name);
    m_pCodeEdit->setText(code);
    m_pSameAsName->setChecked(sameAsName);

    const ElementPlace place = PlaceOfElement(m_pRelation);
    if (place.inLibrary)
        m_pModelLabel->setText(StringTable::Text(StringTable::kLibraryLabel));
    m_pModelEdit->setText(place.owner);
    m_pPackageEdit->setText(place.packagePath);
    m_pStereotypeCombo->setEditText(QString::fromStdString(m_pRelation->GetStereoType()));
    m_pSourceEdit->setText(RelationPageEndName(m_pRelation->GetSource()));
    m_pDestEdit->setText(RelationPageEndName(m_pRelation->GetDest()));
    m_pGuidEdit->setText(QString::fromStdString(m_pRelation->GetGuid().ToString()));
    if (m_pDescriptionEdit)
        m_pDescriptionEdit->setText(QString::fromStdString(static_cast<ZyTransition*>(m_pRelation)->GetDesc()));
    m_pCommentEdit->setPlainText(QString::fromStdString(m_pRelation->GetComment()));
    for (QLineEdit* edit : {m_pGuidEdit, m_pModelEdit, m_pPackageEdit, m_pSourceEdit, m_pDestEdit})
        edit->setReadOnly(true);

    new SameAsNameLink(m_pNameEdit, m_pCodeEdit, m_pSameAsName);
    auto markModified = [this] { SetModified(true); };
    connect(m_pNameEdit, &QLineEdit::textEdited, this, markModified);
    connect(m_pCodeEdit, &QLineEdit::textEdited, this, markModified);
    connect(m_pStereotypeCombo, &QComboBox::editTextChanged, this, markModified);
    connect(m_pCommentEdit, &QPlainTextEdit::textChanged, this, markModified);
    if (m_pDescriptionEdit)
        connect(m_pDescriptionEdit, &QLineEdit::textEdited, this, markModified);
    connect(m_pSameAsName, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked)
            SetModified(true);
    });
    connect(m_pSetGuid, &QPushButton::clicked, this, &CRelationGeneralPropertyPage::OnSetGuid);
}

bool CRelationGeneralPropertyPage::OnKillActive()
{
    if (!m_pRelation)
        return true;
    IUiServices& services = *Context().services;
    if (!CheckGuidText(services, m_pRelation, m_pGuidEdit->text()))
        return false;
    const std::string name = m_pNameEdit->text().toStdString();
    if (name.empty()) {
        services.ShowMessage(StringTable::kNameEmpty, IUiServices::Icon::Information);
        return false;
    }
    ZyPackage* package = m_pRelation->GetParentPkg();
    if (package && name != m_pRelation->GetName()) {
        ZyRelation* found = package->SearchRelation(name, m_pRelation->GetType());
        if (found && found != m_pRelation) {
            services.ShowMessage(StringTable::kNameExists, IUiServices::Icon::Information);
            return false;
        }
    }
    return true;
}

void CRelationGeneralPropertyPage::OnPageSave()
{
    if (!m_pRelation)
        return;
    ZyGuid guid;
    if (ReadGuidText(*Context().services, m_pGuidEdit->text(), m_pRelation->GetGuid(), guid))
        m_pRelation->SetGuid(guid);
    m_pRelation->SetName(m_pNameEdit->text().toStdString());
    m_pRelation->SetCodeName(m_pCodeEdit->text().toStdString());
    m_pRelation->SetComment(m_pCommentEdit->toPlainText().toStdString());
    m_pRelation->SetStereoType(m_pStereotypeCombo->currentText().toStdString());
    if (m_pDescriptionEdit)
        static_cast<ZyTransition*>(m_pRelation)->SetDesc(m_pDescriptionEdit->text().toStdString());
}

void CRelationGeneralPropertyPage::OnSetGuid()
{
    if (!m_pRelation)
        return;
    QString text = m_pGuidEdit->text();
    if (!AskForNewGuid(*Context().services, m_pRelation->GetGuid(), text))
        return;
    m_pGuidEdit->setText(text);
    SetModified(true);
}
