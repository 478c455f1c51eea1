#pragma once

#include <array>
#include <set>
#include <vector>

#include <QDialog>

#include "CPropertyPageBase.h"
#include "FormatKindRow.h"
#include "PropertySheetContext.h"

class CZyFillPropertyPage;
class CZyFontPropertyPage;
class CZyFormatPageBase;
class CZyLineStylePropertyPage;
class CZySizePropertyPage;
class CZyTextPropertyPage;
class IDefaultFormatTarget;
class QPushButton;
class QTabWidget;
class ZyDrawRoot;

// The modal "Symbol Format" sheet: how one graph looks (size, line, fill,
// font, or the text of a text shape), or how new graphs of one element kind
// look by default. It chooses the pages for the graph or the row, and marks
// the graph's diagram modified on every OK and Apply.
class CFormatSettingPropertySheet : public QDialog, public IPropertyPageSheet
{
    Q_OBJECT

public:
    // graph null: the default format of the row formatKind.
    CFormatSettingPropertySheet(const QString& caption, ZyDrawRoot* graph, FormatKindRow formatKind,
                                PropertySheetContext context, QWidget* parent = nullptr, int firstPage = 0);
    ~CFormatSettingPropertySheet() override;

    void SetOptionsFormatPage(IDefaultFormatTarget* page);
    IDefaultFormatTarget* GetOptionsFormatPage() const { return m_pOptionsFormatPage; }

    // The pages shown, in tab order.
    const std::vector<CZyFormatPageBase*>& Pages() const { return m_listPages; }
    QTabWidget* Tabs() const { return m_pTabs; }

    // The buttons' work, also for tests.
    void OnOK();
    void OnApplyNow();

    // IPropertyPageSheet
    void PageModified(bool modified) override;

public slots:
    void reject() override;

private:
    // Every page the sheet makes, shown or not.
    std::array<CZyFormatPageBase*, 5> AllPages() const;
    void ChoosePages(ZyDrawRoot* graph, FormatKindRow formatKind);
    void AddPage(CZyFormatPageBase* page);
    // A page is loaded the first time it is shown; a page never shown writes nothing.
    void InitPage(CZyFormatPageBase* page);
    bool ValidateShownPages();
    void MarkDiagramModified();
    void OnTabChanged(int index);

    PropertySheetContext m_context;
    ZyDrawRoot* m_pGraph;
    IDefaultFormatTarget* m_pOptionsFormatPage = nullptr;
    CZyFontPropertyPage* m_pFontPage;
    CZyFillPropertyPage* m_pFillPage;
    CZySizePropertyPage* m_pSizePage;
    CZyLineStylePropertyPage* m_pLineStylePage;
    CZyTextPropertyPage* m_pTextPage;
    std::vector<CZyFormatPageBase*> m_listPages;
    std::set<CZyFormatPageBase*> m_shownPages;
    QTabWidget* m_pTabs;
    QPushButton* m_pOk;
    QPushButton* m_pCancel;
    QPushButton* m_pApply;
    CZyFormatPageBase* m_pCurrentPage = nullptr;
    bool m_bSwitchingBack = false;
};
