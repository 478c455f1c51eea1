/*
 * Edits the role and multiplicity texts at both ends of a relation. The constructor builds empty
 * controls, OnInitPage fills them from the relation and then starts watching for edits, and
 * OnPageSave writes the four texts back. The page adds no check of its own, so the base class's
 * OnKillActive accepts whatever was typed. Without a relation the controls stay empty and saving
 * does nothing.
 */
#include "CRelationDetailPropertyPage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>

#include "StoredComboText.h"
#include "ZyRelation.h"
#include "ZyStaticObject.h"

CRelationDetailPropertyPage::CRelationDetailPropertyPage(ZyRelation* relation, PropertySheetContext& context,
                                                         QWidget* parent)
    : CPropertyPageBase(tr("Detail"), context, parent), m_pRelation(relation)
{
    setObjectName(QStringLiteral("RelationDetailPage"));
    auto* row = new QHBoxLayout(this);

    m_pSourceGroup = new QGroupBox(this);
    m_pSourceGroup->setObjectName(QStringLiteral("SourceGroup"));
    auto* sourceForm = new QFormLayout(m_pSourceGroup);
    m_pSourceRoleEdit = new QLineEdit(m_pSourceGroup);
    m_pSourceRoleEdit->setObjectName(QStringLiteral("SourceRoleEdit"));
    sourceForm->addRow(tr("Role name:"), m_pSourceRoleEdit);
    m_pSourceMultiplicity = MakeMultiplicityCombo("SourceMultiplicityCombo");
    sourceForm->addRow(tr("Multiplicity:"), m_pSourceMultiplicity);
    row->addWidget(m_pSourceGroup);

    m_pDestGroup = new QGroupBox(this);
    m_pDestGroup->setObjectName(QStringLiteral("DestinationGroup"));
    auto* destForm = new QFormLayout(m_pDestGroup);
    m_pDestRoleEdit = new QLineEdit(m_pDestGroup);
    m_pDestRoleEdit->setObjectName(QStringLiteral("DestinationRoleEdit"));
    destForm->addRow(tr("Role name:"), m_pDestRoleEdit);
    m_pDestMultiplicity = MakeMultiplicityCombo("DestinationMultiplicityCombo");
    destForm->addRow(tr("Multiplicity:"), m_pDestMultiplicity);
    row->addWidget(m_pDestGroup);
}

// The combo starts as a child of the page; adding it to a form row moves it under that form's
// group box.
QComboBox* CRelationDetailPropertyPage::MakeMultiplicityCombo(const char* objectName)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(QString::fromLatin1(objectName));
    combo->setEditable(true);
    // Without this, pressing Enter on a typed text such as 2...5 would add it to the presets.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems({QStringLiteral("0...1"), QStringLiteral("0...*"), QStringLiteral("1...1"),
                     QStringLiteral("1...*"), QStringLiteral("*")});
    return combo;
}

void CRelationDetailPropertyPage::OnInitPage()
{
    if (!m_pRelation)
        return;
    // An end that is null leaves its group box without a title; the fields below are still filled,
    // as they come from the relation itself.
    if (ZyStaticObject* source = m_pRelation->GetSource())
        m_pSourceGroup->setTitle(QString::fromStdString(source->GetName()));
    if (ZyStaticObject* dest = m_pRelation->GetDest())
        m_pDestGroup->setTitle(QString::fromStdString(dest->GetName()));
    StoredComboText::Show(m_pSourceMultiplicity, QString::fromStdString(m_pRelation->GetSourceMultiplicity()));
    StoredComboText::Show(m_pDestMultiplicity, QString::fromStdString(m_pRelation->GetDestMultiplicity()));
    m_pSourceRoleEdit->setText(QString::fromStdString(m_pRelation->GetSourceRole()));
    m_pDestRoleEdit->setText(QString::fromStdString(m_pRelation->GetDestRole()));

    // Connected only after loading, because editTextChanged also fires when code changes the text,
    // and an untouched page would then count as modified. The role edits use textEdited, which
    // setText does not emit.
    auto markModified = [this] { SetModified(true); };
    // A choice picked from the list changes the text as typing does.
    connect(m_pSourceMultiplicity, &QComboBox::editTextChanged, this, markModified);
    connect(m_pDestMultiplicity, &QComboBox::editTextChanged, this, markModified);
    connect(m_pSourceRoleEdit, &QLineEdit::textEdited, this, markModified);
    connect(m_pDestRoleEdit, &QLineEdit::textEdited, this, markModified);
}

void CRelationDetailPropertyPage::OnPageSave()
{
    if (!m_pRelation)
        return;
    // currentText is what the edit field holds, not the last preset chosen: picking 0...1 and
    // changing it to 0...3 stores 0...3.
    m_pRelation->SetSourceMultiplicity(m_pSourceMultiplicity->currentText().toStdString());
    m_pRelation->SetDestMultiplicity(m_pDestMultiplicity->currentText().toStdString());
    m_pRelation->SetSourceRole(m_pSourceRoleEdit->text().toStdString());
    m_pRelation->SetDestRole(m_pDestRoleEdit->text().toStdString());
}
