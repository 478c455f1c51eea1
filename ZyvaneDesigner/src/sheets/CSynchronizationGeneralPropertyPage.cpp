/*
 * Adds a time-out field to the element General page and carries its value between the
 * synchronization and the edit. m_iTimeOut holds the last number accepted, starting with the one
 * loaded, and is what gets saved.
 */
#include "CSynchronizationGeneralPropertyPage.h"

#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>

#include "IUiServices.h"
#include "PropertySheetContext.h"
#include "StringTable.h"
#include "ZySynchronization.h"

CSynchronizationGeneralPropertyPage::CSynchronizationGeneralPropertyPage(ZySynchronization* element,
                                                                         PropertySheetContext& context,
                                                                         QWidget* parent)
    : CTheObjectGeneralPropertyPage(element, context, parent), m_pSynchronization(element)
{
    m_pTimeOutEdit = new QLineEdit(this);
    m_pTimeOutEdit->setObjectName(QStringLiteral("TimeOutEdit"));
    // The validator still lets unfinished texts such as "-" or an empty field stand while typing,
    // so ReadTimeOut has to check again.
    m_pTimeOutEdit->setValidator(new QIntValidator(m_pTimeOutEdit));
    Form()->addRow(tr("Timeout:"), m_pTimeOutEdit);
}

void CSynchronizationGeneralPropertyPage::OnInitPage()
{
    CTheObjectGeneralPropertyPage::OnInitPage();
    if (!m_pSynchronization)
        return;
    m_iTimeOut = m_pSynchronization->GetTimeOut();
    m_pTimeOutEdit->setText(QString::number(m_iTimeOut));
    // textEdited reports typing only, so a setText that restores the number does not mark the page
    // modified.
    connect(m_pTimeOutEdit, &QLineEdit::textEdited, this, [this] { SetModified(true); });
}

void CSynchronizationGeneralPropertyPage::ReadTimeOut(bool tellUser)
{
    bool ok = false;
    const int value = m_pTimeOutEdit->text().toInt(&ok);
    if (ok) {
        m_iTimeOut = value;
        return;
    }
    if (tellUser)
        Context().services->ShowMessage(StringTable::kEnterInteger, IUiServices::Icon::Information);
    m_pTimeOutEdit->setText(QString::number(m_iTimeOut));
}

bool CSynchronizationGeneralPropertyPage::OnKillActive()
{
    if (!m_pSynchronization)
        return true;
    // A bad time-out is reported and put back but does not hold the user on the page; only the
    // base checks decide that.
    ReadTimeOut(true);
    return CTheObjectGeneralPropertyPage::OnKillActive();
}

void CSynchronizationGeneralPropertyPage::OnPageSave()
{
    CTheObjectGeneralPropertyPage::OnPageSave();
    if (!m_pSynchronization)
        return;
    // Saving restores a bad text silently.
    ReadTimeOut(false);
    m_pSynchronization->SetTimeOut(m_iTimeOut);
}
