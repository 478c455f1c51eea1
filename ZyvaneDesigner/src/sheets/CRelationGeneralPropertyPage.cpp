#include "CRelationGeneralPropertyPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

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

    m_rows = GeneralPageRows::AddElementRows(*m_pForm, this);

    m_pSourceEdit = new QLineEdit(this);
    m_pSourceEdit->setObjectName(QStringLiteral("SourceEdit"));
    m_pForm->addRow(sourceLabel, m_pSourceEdit);
    m_pDestEdit = new QLineEdit(this);
    m_pDestEdit->setObjectName(QStringLiteral("DestinationEdit"));
    m_pForm->addRow(destLabel, m_pDestEdit);

    const GeneralPageRows::GuidRow guidRow = GeneralPageRows::AddGuid(*m_pForm, this);
    m_pGuidEdit = guidRow.guid;
    m_pSetGuid = guidRow.setGuid;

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
    m_rows.name->setText(name);
    m_rows.code.code->setText(code);
    m_rows.code.sameAsName->setChecked(sameAsName);

    ShowPlaceOfElement(m_pRelation, m_rows.place.label, m_rows.place.owner, m_rows.place.package);
    m_rows.stereotype->setEditText(QString::fromStdString(m_pRelation->GetStereoType()));
    m_pSourceEdit->setText(RelationPageEndName(m_pRelation->GetSource()));
    m_pDestEdit->setText(RelationPageEndName(m_pRelation->GetDest()));
    m_pGuidEdit->setText(QString::fromStdString(m_pRelation->GetGuid().ToString()));
    if (m_pDescriptionEdit)
        m_pDescriptionEdit->setText(QString::fromStdString(static_cast<ZyTransition*>(m_pRelation)->GetDesc()));
    m_pCommentEdit->setPlainText(QString::fromStdString(m_pRelation->GetComment()));
    for (QLineEdit* edit : {m_pGuidEdit, m_rows.place.owner, m_rows.place.package, m_pSourceEdit, m_pDestEdit})
        edit->setReadOnly(true);

    WatchSharedEdits(*this, m_rows.name, m_rows.code.code, m_rows.code.sameAsName, m_pCommentEdit);
    auto markModified = [this] { SetModified(true); };
    connect(m_rows.stereotype, &QComboBox::editTextChanged, this, markModified);
    if (m_pDescriptionEdit)
        connect(m_pDescriptionEdit, &QLineEdit::textEdited, this, markModified);
    connect(m_pSetGuid, &QPushButton::clicked, this, &CRelationGeneralPropertyPage::OnSetGuid);
}

bool CRelationGeneralPropertyPage::OnKillActive()
{
    if (!m_pRelation)
        return true;
    IUiServices& services = *Context().services;
    if (!CheckGuidText(services, m_pRelation, m_pGuidEdit->text()))
        return false;
    const std::string name = m_rows.name->text().toStdString();
    ZyPackage* package = m_pRelation->GetParentPkg();
    return CheckNames(services, name, false, [&] {
        if (!package || name == m_pRelation->GetName())
            return false;
        ZyRelation* found = package->SearchRelation(name, m_pRelation->GetType());
        return found && found != m_pRelation;
    });
}

void CRelationGeneralPropertyPage::OnPageSave()
{
    if (!m_pRelation)
        return;
    ZyGuid guid;
    if (ReadGuidText(*Context().services, m_pGuidEdit->text(), m_pRelation->GetGuid(), guid))
        m_pRelation->SetGuid(guid);
    m_pRelation->SetName(m_rows.name->text().toStdString());
    m_pRelation->SetCodeName(m_rows.code.code->text().toStdString());
    m_pRelation->SetComment(m_pCommentEdit->toPlainText().toStdString());
    m_pRelation->SetStereoType(m_rows.stereotype->currentText().toStdString());
    if (m_pDescriptionEdit)
        static_cast<ZyTransition*>(m_pRelation)->SetDesc(m_pDescriptionEdit->text().toStdString());
}

void CRelationGeneralPropertyPage::OnSetGuid()
{
    if (m_pRelation && AskGuidInto(*Context().services, m_pRelation->GetGuid(), *m_pGuidEdit))
        SetModified(true);
}
