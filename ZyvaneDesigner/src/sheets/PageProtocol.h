#pragma once

#include <functional>
#include <utility>
#include <vector>

class CPropertyPageBase;
class QHBoxLayout;
class QPushButton;
class QTabWidget;
class QWidget;

// The page protocol a sheet runs over its pages, in tab order: every check
// before a write, the write of each page, and the cancel each page hears
// exactly once unless the sheet was saved. Leaving a page whose check
// refuses keeps the user on it.
class PageProtocol
{
public:
    PageProtocol(std::vector<CPropertyPageBase*>& pages, QTabWidget*& tabs) : m_pages(pages), m_pTabs(tabs) {}

    // Every page's check in tab order, up to the first refusal.
    bool Validate() const;
    void Apply() const;
    // OK: each page writes, and no cancel is owed any more.
    void Save();

    // The sheet's Apply button, when it has one.
    void SetApplyButton(QPushButton* apply) { m_pApply = apply; }
    // OK, Cancel and Apply as a sheet over pages shows them (named "OK",
    // "Cancel" and "Apply", none a default button that Return would press),
    // in a row of their own at the right for the sheet's layout; the Apply
    // button becomes the protocol's.
    struct Buttons
    {
        QPushButton* ok;
        QPushButton* cancel;
        QPushButton* apply;
        QHBoxLayout* row;
    };
    Buttons MakeButtons(QWidget* sheet);
    // What the sheet does after its pages wrote (refresh what shows the
    // object, mark a document modified).
    void SetAfterWrite(std::function<void()> afterWrite) { m_afterWrite = std::move(afterWrite); }
    // A page's edit state changed: a change offers Apply, except on a sheet
    // whose object must not change.
    void PageModified(bool modified, bool readOnly) const;
    // The sheet's OK and Apply: nothing on a sheet whose object must not
    // change, nothing when a page refuses; otherwise every page writes, and
    // Apply is no longer offered. True when the pages wrote, for the sheet
    // after the sheet's own after-write step (and, for OK, for the sheet
    // to close).
    bool Ok(bool readOnly);
    bool ApplyNow(bool readOnly);
    // Cancel, or a close without OK: each page hears it once.
    void CancelPending();

    // The page the tabs show from now on, or null when the page left
    // refused and stays in front.
    CPropertyPageBase* TabChanged(int index);
    void SetCurrentPage(CPropertyPageBase* page) { m_pCurrentPage = page; }

private:
    std::vector<CPropertyPageBase*>& m_pages;
    QTabWidget*& m_pTabs;
    QPushButton* m_pApply = nullptr;
    std::function<void()> m_afterWrite;
    CPropertyPageBase* m_pCurrentPage = nullptr;
    bool m_bPending = true;
    bool m_bSwitchingBack = false;
};
