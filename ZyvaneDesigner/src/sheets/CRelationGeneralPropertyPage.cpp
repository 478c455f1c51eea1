/*
 * Shows and edits the general data of a relation: the shared element rows, guid and comment, the
 * names of its two ends, and a description for transitions. Both constructors hand their end
 * labels to Build, which lays out the form; OnInitPage then loads it and watches for edits.
 * OnKillActive checks guid and name before OnPageSave writes. The shared rows are loaded, watched,
 * checked and saved by common helpers, so the code here mainly adds what is special to relations.
 */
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

// Needs m_pRelation to be set already, since the relation's type decides whether the description
// row is made.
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

    m_guid = GeneralPageRows::AddGuid(*m_pForm, this);

    // Only a transition has a description; it sits above the comment.
    if (m_pRelation && m_pRelation->GetType() == TypeTransition) {
        m_pDescriptionEdit = new QLineEdit(this);
        m_pDescriptionEdit->setObjectName(QStringLiteral("DescriptionEdit"));
        m_pForm->addRow(tr("Description:"), m_pDescriptionEdit);
    }

    m_pCommentEdit = GeneralPageRows::AddComment(*m_pForm, this);
}

// Finds the guid's row by looking for the field layout that contains the guid control; rows whose
// field is a plain widget are passed over. Rows count from 0, so a guid in the fifth row gives 4.
// If none matches, the result is the row count, one past the last row.
int CRelationGeneralPropertyPage::GuidRow() const
{
    for (int i = 0; i < m_pForm->rowCount(); ++i) {
        QLayoutItem* field = m_pForm->itemAt(i, QFormLayout::FieldRole);
        if (field && field->layout() && field->layout()->indexOf(m_guid.guid) >= 0)
            return i;
    }
    return m_pForm->rowCount();
}

void CRelationGeneralPropertyPage::OnInitPage()
{
    if (!m_pRelation)
        return;
    GeneralPageRows::LoadElementRows(*m_pRelation, QString::fromStdString(m_pRelation->GetName()), m_rows, m_guid,
                                     m_pCommentEdit);
    m_pSourceEdit->setText(RelationPageEndName(m_pRelation->GetSource()));
    m_pDestEdit->setText(RelationPageEndName(m_pRelation->GetDest()));
    // The edit exists only when Build saw the type TypeTransition, so testing it also guards the
    // cast.
    if (m_pDescriptionEdit)
        m_pDescriptionEdit->setText(QString::fromStdString(static_cast<ZyTransition*>(m_pRelation)->GetDesc()));
    // The ends are for display: OnPageSave never writes these two fields.
    for (QLineEdit* edit : {m_pSourceEdit, m_pDestEdit})
        edit->setReadOnly(true);

    WatchElementRows(*this, *m_pRelation, m_rows, m_guid, m_pCommentEdit);
    if (m_pDescriptionEdit)
        connect(m_pDescriptionEdit, &QLineEdit::textEdited, this, [this] { SetModified(true); });
}

bool CRelationGeneralPropertyPage::OnKillActive()
{
    // With nothing to check, the page must agree, as a refusal would stop Apply and OK for the
    // whole sheet.
    if (!m_pRelation)
        return true;
    const std::string name = m_rows.name->text().toStdString();
    ZyPackage* package = m_pRelation->GetParentPkg();
    return CheckGuidAndNames(*Context().services, m_pRelation, m_guid, name, false, [&] {
        // True means the name is taken. An unchanged name is not searched for, so a relation can
        // keep the name it has. After a change from "uses" to "owns", only a different relation of
        // the same type found under "owns" in the parent package counts as a clash.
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
    GeneralPageRows::SaveElementRows(Context().services, m_rows, m_guid, m_pCommentEdit, *m_pRelation);
    if (m_pDescriptionEdit)
        static_cast<ZyTransition*>(m_pRelation)->SetDesc(m_pDescriptionEdit->text().toStdString());
}
