#include "PageProtocol.h"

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

void PageProtocol::CancelPending()
{
    if (!m_bPending)
        return;
    m_bPending = false;
    for (CPropertyPageBase* page : m_pages)
        page->OnPageCancel();
}

CPropertyPageBase* PageProtocol::TabChanged(int index)
{
    if (m_bSwitchingBack)
        return nullptr;
    auto* next = qobject_cast<CPropertyPageBase*>(m_pTabs->widget(index));
    if (m_pCurrentPage && m_pCurrentPage != next && m_pTabs->indexOf(m_pCurrentPage) >= 0 &&
        !m_pCurrentPage->OnKillActive()) {
        m_bSwitchingBack = true;
        m_pTabs->setCurrentWidget(m_pCurrentPage);
        m_bSwitchingBack = false;
        return nullptr;
    }
    m_pCurrentPage = next;
    return next;
}
