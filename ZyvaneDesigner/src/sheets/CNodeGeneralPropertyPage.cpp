/*
 * Adds an editable cardinality list and a network address box to the form built by the base
 * General page, and carries both texts between the widgets and the node. OnInitPage loads the
 * texts first and connects the change signals last, so that loading does not mark the page as
 * modified. OnPageSave lets the base page store its fields and then writes the two texts without
 * checking their form.
 */
#include "CNodeGeneralPropertyPage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "ZyNode.h"

CNodeGeneralPropertyPage::CNodeGeneralPropertyPage(ZyNode* node, PropertySheetContext& context, QWidget* parent)
    : CTheObjectGeneralPropertyPage(node, context, parent), m_pNode(node)
{
    m_pCardinalityCombo = new QComboBox(this);
    m_pCardinalityCombo->setObjectName(QStringLiteral("CardinalityCombo"));
    m_pCardinalityCombo->setEditable(true);
    // Typed text stays in the edit line; with the default policy, Enter would add it to the
    // offered entries.
    m_pCardinalityCombo->setInsertPolicy(QComboBox::NoInsert);
    m_pCardinalityCombo->addItems({QStringLiteral("0...1"), QStringLiteral("0...*"), QStringLiteral("1...1"),
                                   QStringLiteral("1...*"), QStringLiteral("*")});
    Form()->addRow(tr("Cardinality:"), m_pCardinalityCombo);

    m_pNetworkAddressEdit = new QLineEdit(this);
    m_pNetworkAddressEdit->setObjectName(QStringLiteral("NetworkAddressEdit"));
    Form()->addRow(tr("Network address:"), m_pNetworkAddressEdit);
}

void CNodeGeneralPropertyPage::OnInitPage()
{
    CTheObjectGeneralPropertyPage::OnInitPage();
    if (!m_pNode)
        return;
    // A stored cardinality outside the list, say "2...5", is shown as it stands because this sets
    // the text, not an index.
    m_pCardinalityCombo->setEditText(QString::fromStdString(m_pNode->GetCardinality()));
    m_pNetworkAddressEdit->setText(QString::fromStdString(m_pNode->GetNetworkAddress()));
    // A cardinality picked from the list is as much an edit as a typed one.
    connect(m_pCardinalityCombo, &QComboBox::editTextChanged, this, [this] { SetModified(true); });
    connect(m_pNetworkAddressEdit, &QLineEdit::textEdited, this, [this] { SetModified(true); });
}

void CNodeGeneralPropertyPage::OnPageSave()
{
    CTheObjectGeneralPropertyPage::OnPageSave();
    if (!m_pNode)
        return;
    m_pNode->SetNetworkAddress(m_pNetworkAddressEdit->text().toStdString());
    m_pNode->SetCardinality(m_pCardinalityCombo->currentText().toStdString());
}
