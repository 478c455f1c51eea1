/*
 * Loads, checks and stores a message's sequence number and control flow. Each page fills its field
 * in OnInitPage and reports edits through SetModified; the message itself changes in OnPageSave.
 * The General page refuses a text that is not an integer in OnKillActive and leaves its other
 * fields to the relation page it extends, while the Detail page uses the combo index itself as the
 * stored value. With a null message neither page loads or stores its own field.
 */
#include "CMessagePropertyPages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "IUiServices.h"
#include "PropertySheetContext.h"
#include "StringTable.h"
#include "ZyMessage.h"

CMessageGeneralPropertyPage::CMessageGeneralPropertyPage(ZyMessage* message, PropertySheetContext& context,
                                                         QWidget* parent)
    : CRelationGeneralPropertyPage(message, tr("Sender:"), tr("Receiver:"), context, parent), m_pMessage(message)
{
    setObjectName(QStringLiteral("MessageGeneralPage"));
    m_pSequenceEdit = new QLineEdit(this);
    m_pSequenceEdit->setObjectName(QStringLiteral("SequenceEdit"));
    // Inserting at the identifier's row pushes that row down, so the sequence number stands
    // directly above it.
    Form()->insertRow(GuidRow(), tr("Sequence number:"), m_pSequenceEdit);
}

void CMessageGeneralPropertyPage::OnInitPage()
{
    CRelationGeneralPropertyPage::OnInitPage();
    if (!m_pMessage)
        return;
    m_pSequenceEdit->setText(QString::number(m_pMessage->GetSequenceNumber()));
    connect(m_pSequenceEdit, &QLineEdit::textEdited, this, [this] { SetModified(true); });
}

bool CMessageGeneralPropertyPage::OnKillActive()
{
    if (!m_pMessage)
        return true;
    bool isNumber = false;
    m_pSequenceEdit->text().trimmed().toInt(&isNumber);
    // toInt fails on an empty text, on "1.5" and on a number too large for an int; " 12 " passes
    // because of the trim, and "-3" is accepted.
    if (!isNumber) {
        Context().services->ShowMessage(StringTable::kEnterInteger, IUiServices::Icon::Information);
        return false;
    }
    return CRelationGeneralPropertyPage::OnKillActive();
}

void CMessageGeneralPropertyPage::OnPageSave()
{
    CRelationGeneralPropertyPage::OnPageSave();
    if (!m_pMessage)
        return;
    bool isNumber = false;
    const int number = m_pSequenceEdit->text().trimmed().toInt(&isNumber);
    // The text is parsed again here, and one that is not a number leaves the stored number as it
    // was.
    if (isNumber)
        m_pMessage->SetSequenceNumber(number);
}

CMessageDetailPropertyPage::CMessageDetailPropertyPage(ZyMessage* message, PropertySheetContext& context,
                                                       QWidget* parent)
    : CPropertyPageBase(tr("Detail"), context, parent), m_pMessage(message)
{
    setObjectName(QStringLiteral("MessageDetailPage"));
    auto* form = new QFormLayout(this);
    m_pControlFlowCombo = new QComboBox(this);
    m_pControlFlowCombo->setObjectName(QStringLiteral("ControlFlowCombo"));
    // In the order of the control-flow values 0 to 6.
    m_pControlFlowCombo->addItems({tr("Simple"), tr("Synchronous"), tr("Balking"), tr("Timeout"),
                                   tr("Procedure Call"), tr("Asynchronous"), tr("Return")});
    form->addRow(tr("Control flow:"), m_pControlFlowCombo);
}

void CMessageDetailPropertyPage::OnInitPage()
{
    if (!m_pMessage)
        return;
    const int flow = m_pMessage->GetControlFlowType();
    // With seven entries, 6 selects the last one, while 7 or -2 gives -1, which shows no choice.
    m_pControlFlowCombo->setCurrentIndex(flow >= 0 && flow < m_pControlFlowCombo->count() ? flow : -1);
    // Connected after the index is set, because currentIndexChanged also fires for changes made by
    // code and loading would mark the page as modified.
    connect(m_pControlFlowCombo, &QComboBox::currentIndexChanged, this, [this] { SetModified(true); });
}

void CMessageDetailPropertyPage::OnPageSave()
{
    // Without a choice the stored value, even one no choice stands for, stays.
    if (m_pMessage && m_pControlFlowCombo->currentIndex() >= 0)
        m_pMessage->SetControlFlowType(m_pControlFlowCombo->currentIndex());
}
