/*
 * Shows a set of format pages for one graph, or for a default-format row when there is no graph,
 * and passes the user's decision on to them. ChoosePages picks the tabs, and InitPage loads a page
 * when it first comes to the front and records it in m_shownPages. OK, Apply and Cancel then
 * address just the recorded pages. OK and Apply check all of those before any is written, and
 * changing tabs checks the page being left. m_bSwitchingBack keeps the sheet's own tab changes
 * from starting that check again.
 */
#include "CFormatSettingPropertySheet.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "CZyFillPropertyPage.h"
#include "CZyFontPropertyPage.h"
#include "CZyLineStylePropertyPage.h"
#include "CZySizePropertyPage.h"
#include "CZyTextPropertyPage.h"
#include "FirstFieldFocus.h"
#include "SheetKeyboard.h"
#include "StringTable.h"
#include "ZyBoxGraph.h"
#include "ZyDiagram.h"
#include "ZyDrawRoot.h"
#include "ZyGraphRoot.h"
#include "ZyRelationGraph.h"
#include "ZyTextGraph.h"

namespace {

// Free shapes drawn as lines only: line, arc, polyline, destruction mark, object link.
bool FormatSheetShowsLineOnly(int graphType)
{
    return graphType == 2 || graphType == 3 || graphType == 7 || graphType == 11 || graphType == 12;
}

} // namespace

CFormatSettingPropertySheet::CFormatSettingPropertySheet(const QString& caption, ZyDrawRoot* graph,
                                                         FormatKindRow formatKind, PropertySheetContext context,
                                                         QWidget* parent, int firstPage)
    : QDialog(parent), m_context(std::move(context)), m_pGraph(graph)
{
    setObjectName(QStringLiteral("CFormatSettingPropertySheet"));
    setWindowTitle(caption);
    setModal(true);

    // Every page is made, in this order, whichever of them the sheet shows.
    m_pFontPage = new CZyFontPropertyPage(m_context, this);
    m_pFillPage = new CZyFillPropertyPage(m_context, this);
    m_pSizePage = new CZySizePropertyPage(m_context, this);
    m_pLineStylePage = new CZyLineStylePropertyPage(m_context, this);
    m_pTextPage = new CZyTextPropertyPage(m_context, this);
    // A child widget that is not in the tabs would otherwise appear on top of the sheet when it
    // opens.
    for (CZyFormatPageBase* page : AllPages())
        page->setVisible(false);

    auto* layout = new QVBoxLayout(this);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("FormatTabs"));
    layout->addWidget(m_pTabs);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_pOk = new QPushButton(tr("OK"), this);
    m_pOk->setObjectName(QStringLiteral("OK"));
    m_pOk->setDefault(true);
    m_pCancel = new QPushButton(tr("Cancel"), this);
    m_pCancel->setObjectName(QStringLiteral("Cancel"));
    m_pApply = new QPushButton(tr("&Apply"), this);
    m_pApply->setObjectName(QStringLiteral("Apply"));
    buttons->addWidget(m_pOk);
    buttons->addWidget(m_pCancel);
    buttons->addWidget(m_pApply);
    layout->addLayout(buttons);
    connect(m_pOk, &QPushButton::clicked, this, &CFormatSettingPropertySheet::OnOK);
    connect(m_pCancel, &QPushButton::clicked, this, &CFormatSettingPropertySheet::reject);
    connect(m_pApply, &QPushButton::clicked, this, &CFormatSettingPropertySheet::OnApplyNow);

    ChoosePages(graph, formatKind);
    for (CZyFormatPageBase* page : m_listPages) {
        page->SetSheet(this);
        m_pTabs->addTab(page, page->Caption());
    }
    if (!m_listPages.empty()) {
        // An index outside the list falls back to the first tab: with two pages, 1 opens the
        // second, while 2 or -1 opens the first.
        const int first = firstPage >= 0 && firstPage < static_cast<int>(m_listPages.size()) ? firstPage : 0;
        m_pTabs->setCurrentIndex(first);
        m_pCurrentPage = m_listPages[static_cast<std::size_t>(first)];
        // The first page is loaded by hand because currentChanged is connected only below.
        // ChoosePages has to come earlier, since it gives the page its graph or row, and so does
        // m_pApply, which PageModified uses.
        InitPage(m_pCurrentPage);
    }
    connect(m_pTabs, &QTabWidget::currentChanged, this, &CFormatSettingPropertySheet::OnTabChanged);
    SheetKeyboard::InstallPageKeys(*this, *m_pTabs);

    // The pages enable Apply when the user changes something; the title is
    // the same whoever opened the sheet.
    m_pApply->setEnabled(false);
    setWindowTitle(StringTable::Text(StringTable::kSymbolFormat));
    // The user types into the first field at once.
    if (QWidget* front = m_pTabs->currentWidget())
        FirstFieldFocus::Give(*front);
}

CFormatSettingPropertySheet::~CFormatSettingPropertySheet() = default;

// Reaches all five pages, with or without a tab. The constructor has already loaded the first page
// by the time this can be called.
void CFormatSettingPropertySheet::SetOptionsFormatPage(IDefaultFormatTarget* page)
{
    m_pOptionsFormatPage = page;
    for (CZyFormatPageBase* each : AllPages())
        each->SetDefaultFormatTarget(page);
}

std::array<CZyFormatPageBase*, 5> CFormatSettingPropertySheet::AllPages() const
{
    return {m_pFontPage, m_pFillPage, m_pSizePage, m_pLineStylePage, m_pTextPage};
}

void CFormatSettingPropertySheet::ChoosePages(ZyDrawRoot* graph, FormatKindRow formatKind)
{
    // The row formatKind counts only in this branch; with a graph, the graph's class and type
    // decide. The early return also keeps the null pointer away from GetType below.
    if (!graph) {
        m_listPages = {m_pLineStylePage, m_pFillPage};
        // The start, end, synchronization and activation marks show no text.
        if (formatKind != 9 && formatKind != 10 && formatKind != 13 && formatKind != 15)
            m_listPages.push_back(m_pFontPage);
        for (CZyFormatPageBase* page : m_listPages) {
            page->SetGraph(nullptr);
            page->SetFormatKind(formatKind);
        }
        return;
    }
    // The first test that matches wins, so the order matters for a graph that passes several. The
    // line-only types, for instance, are tested before ZyBoxGraph, so such a graph gets no size or
    // fill page. The order within each list is the tab order, and its first entry is the default
    // tab.
    if (dynamic_cast<ZyTextGraph*>(graph)) {
        m_listPages = {m_pTextPage, m_pFontPage};
        m_pFontPage->SetFormatKind(0);
    } else if (dynamic_cast<ZyRelationGraph*>(graph)) {
        m_listPages = {m_pLineStylePage, m_pFontPage};
        m_pFontPage->SetFormatKind(1);
    } else if (dynamic_cast<ZyGraphRoot*>(graph)) {
        m_listPages = {m_pSizePage, m_pLineStylePage, m_pFillPage, m_pFontPage};
        m_pFontPage->SetFormatKind(1);
    } else if (FormatSheetShowsLineOnly(graph->GetType())) {
        m_listPages = {m_pLineStylePage};
    } else if (dynamic_cast<ZyBoxGraph*>(graph)) {
        m_listPages = {m_pSizePage, m_pLineStylePage, m_pFillPage};
    } else {
        // A polygon's size is set by its points, an activation's by its lifeline.
        m_listPages = {m_pLineStylePage, m_pFillPage};
    }
    for (CZyFormatPageBase* page : m_listPages)
        page->SetGraph(graph);
}

void CFormatSettingPropertySheet::InitPage(CZyFormatPageBase* page)
{
    // Null arrives from OnTabChanged when the tab holds no format page. A page already loaded is
    // skipped, since loading it again could overwrite what the user has entered.
    if (!page || m_shownPages.count(page))
        return;
    m_shownPages.insert(page);
    page->OnInitPage();
}

bool CFormatSettingPropertySheet::ValidateShownPages()
{
    // Goes through the loaded pages in tab order and stops at the first refusal, bringing that
    // page to the front. If the first and third of three pages are loaded and the third refuses,
    // the third tab is shown and the caller writes nothing.
    for (CZyFormatPageBase* page : m_listPages) {
        if (!m_shownPages.count(page) || page->OnKillActive())
            continue;
        // Without the flag, OnTabChanged would check the page being left, and a refusal there
        // would move the tab away from the page at fault.
        m_bSwitchingBack = true;
        m_pTabs->setCurrentWidget(page);
        m_bSwitchingBack = false;
        // OnTabChanged returns early while the flag is set, so the current page has to be updated
        // here.
        m_pCurrentPage = page;
        return false;
    }
    return true;
}

void CFormatSettingPropertySheet::MarkDiagramModified()
{
    // Every OK and Apply on a graph marks its diagram, changed or not.
    if (ZyDiagram* diagram = CZyFormatPageBase::DiagramOfGraph(m_pGraph))
        diagram->SetModifyFlag(true);
}

void CFormatSettingPropertySheet::OnOK()
{
    // Marking comes before the check, so an OK that a page refuses marks the diagram too.
    MarkDiagramModified();
    if (!ValidateShownPages())
        return;
    // Saving is a separate pass after the check, so a refusal on the last page leaves the earlier
    // ones unsaved as well.
    for (CZyFormatPageBase* page : m_listPages)
        if (m_shownPages.count(page))
            page->OnPageSave();
    accept();
}

void CFormatSettingPropertySheet::OnApplyNow()
{
    MarkDiagramModified();
    if (!ValidateShownPages())
        return;
    for (CZyFormatPageBase* page : m_listPages)
        if (m_shownPages.count(page))
            page->OnPageApply();
    // Stays disabled until a page reports a change through PageModified.
    m_pApply->setEnabled(false);
}

void CFormatSettingPropertySheet::reject()
{
    // Escape and the window's close button also end here, through QDialog, so the pages hear of
    // every way of cancelling. No page is checked first.
    for (CZyFormatPageBase* page : m_listPages)
        if (m_shownPages.count(page))
            page->OnPageCancel();
    QDialog::reject();
}

void CFormatSettingPropertySheet::PageModified(bool modified)
{
    // A false is ignored, because another page may still have unapplied changes.
    if (modified)
        m_pApply->setEnabled(true);
}

void CFormatSettingPropertySheet::OnTabChanged(int index)
{
    if (m_bSwitchingBack)
        return;
    // The signal arrives after the tabs have switched, so m_pCurrentPage still names the page
    // being left, and a refusal has to be undone by switching back.
    auto* next = qobject_cast<CZyFormatPageBase*>(m_pTabs->widget(index));
    // Leaving a page runs its check; a refusal keeps the user on it.
    if (m_pCurrentPage && m_pCurrentPage != next && !m_pCurrentPage->OnKillActive()) {
        m_bSwitchingBack = true;
        m_pTabs->setCurrentWidget(m_pCurrentPage);
        m_bSwitchingBack = false;
        return;
    }
    m_pCurrentPage = next;
    InitPage(next);
}
