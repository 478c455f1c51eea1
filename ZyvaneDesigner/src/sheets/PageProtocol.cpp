/*
 * Carries a sheet's OK, Apply, Cancel and tab changes to its pages. Writing starts only after
 * every page has accepted its check, so a refusal leaves all pages unwritten. A pending flag
 * records whether the pages are still owed a cancel, and a second flag guards the tab switch that
 * puts the user back on a refusing page.
 */
#include "PageProtocol.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>

#include "CPropertyPageBase.h"

bool PageProtocol::Validate() const
{
    for (CPropertyPageBase* page : m_pages)
        if (!page->OnKillActive())
            return false;
    return true;
}

void PageProtocol::Apply() const
{
    for (CPropertyPageBase* page : m_pages)
        page->OnPageApply();
}

void PageProtocol::Save()
{
    for (CPropertyPageBase* page : m_pages)
        page->OnPageSave();
    m_bPending = false;
}

void PageProtocol::PageModified(bool modified, bool readOnly) const
{
    if (modified && !readOnly && m_pApply)
        m_pApply->setEnabled(true);
}

bool PageProtocol::Ok(bool readOnly)
{
    if (readOnly || !Validate())
        return false;
    Save();
    if (m_afterWrite)
        m_afterWrite();
    return true;
}

bool PageProtocol::ApplyNow(bool readOnly)
{
    if (readOnly || !Validate())
        return false;
    Apply();
    if (m_afterWrite)
        m_afterWrite();
    // Unlike Save, this path leaves m_bPending set, so closing the sheet later still sends each
    // page its cancel.
    if (m_pApply)
        m_pApply->setEnabled(false);
    return true;
}

void PageProtocol::CancelPending()
{
    if (!m_bPending)
        return;
    // Cleared before the loop, so a second call made while the pages are cancelling does nothing.
    m_bPending = false;
    for (CPropertyPageBase* page : m_pages)
        page->OnPageCancel();
}

CPropertyPageBase* PageProtocol::TabChanged(int index)
{
    if (m_bSwitchingBack)
        return nullptr;
    auto* next = qobject_cast<CPropertyPageBase*>(m_pTabs->widget(index));
    // A page no longer among the tabs is not asked, as there would be no tab to return to.
    if (m_pCurrentPage && m_pCurrentPage != next && m_pTabs->indexOf(m_pCurrentPage) >= 0 &&
        !m_pCurrentPage->OnKillActive()) {
        // setCurrentWidget makes the tab widget signal another change; the flag stops that nested
        // call from checking the page again.
        m_bSwitchingBack = true;
        m_pTabs->setCurrentWidget(m_pCurrentPage);
        m_bSwitchingBack = false;
        return nullptr;
    }
    m_pCurrentPage = next;
    return next;
}

PageProtocol::Buttons PageProtocol::MakeButtons(QWidget* sheet)
{
    const auto make = [sheet](const QString& text, const char* name) {
        auto* button = new QPushButton(text, sheet);
        button->setObjectName(QString::fromLatin1(name));
        // Push buttons in a dialog are auto-default unless told otherwise, and would take over
        // Enter when focused.
        button->setAutoDefault(false);
        return button;
    };
    const Buttons buttons{make(QPushButton::tr("OK"), "OK"), make(QPushButton::tr("Cancel"), "Cancel"),
                          make(QPushButton::tr("&Apply"), "Apply"), new QHBoxLayout};
    // Enter in a field is OK; without a default the dialog would give Enter
    // to the first button of the page (Set GUID...).
    buttons.ok->setDefault(true);
    buttons.row->addStretch();
    for (QPushButton* button : {buttons.ok, buttons.cancel, buttons.apply})
        buttons.row->addWidget(button);
    SetApplyButton(buttons.apply);
    return buttons;
}
