#pragma once

#include <memory>
#include <vector>

#include "CPropertyPageBase.h"
#include "ZyFactory.h"

class CGridPageToolBar;
class CZyComboGridCtrl;
class ZyClass;
class ZyPara;

// "Template ": a class's template parameters, a name and a data type each,
// edited in a grid under a toolbar.
//
// Ownership: the working list holds the class's own parameters and those the
// page made since the last apply (also listed as created). Delete and Cut
// move a parameter to the removed list; Apply destroys the removed ones and
// hands the working list to the class; Cancel destroys only what the page
// made. The clipboard is always the page's own copy.
class CTemplateParaPropertyPage : public CPropertyPageBase
{
    Q_OBJECT

public:
    CTemplateParaPropertyPage(ZyClass* cls, PropertySheetContext& context, QWidget* parent = nullptr);
    ~CTemplateParaPropertyPage() override;

    void OnInitPage() override;
    void OnPageSave() override;
    void OnPageCancel() override;

    CZyComboGridCtrl* Grid() const { return m_pGrid; }
    CGridPageToolBar* ToolBar() const { return m_pToolBar; }
    // The page's working order, for tests.
    const std::vector<ZyPara*>& WorkingList() const { return m_working; }
    const ZyPara* Clipboard() const { return m_pClipboard.get(); }

    void OnAdd();
    void OnInsert();
    void OnCut();
    void OnCopy();
    void OnPaste();
    void OnDelete();
    void OnMoveUp();
    void OnMoveDown();

private:
    void OnNewRow(int row);
    void OnCellClicked(int row, int col);
    void LoadRows();
    void FillRow(const ZyPara* para, int row);
    // The row's texts into the parameter.
    void ReadRow(int row, ZyPara* para) const;
    // A name the grid already shows in a data row.
    bool NameTaken(const std::string& name) const;
    void GiveFreeName(ZyPara* para) const;
    // The focus cell's data row, or 0 with the focus elsewhere.
    int FocusedDataRow() const;
    void InsertBefore(int row, ZyPara* para);
    void TakeOut(int row);
    void SwapRows(int first, int second);
    void Renumber(int fromRow);
    // The row's parameter as it stands in the grid, as a page-owned copy.
    std::unique_ptr<ZyPara> CopyOfRow(int row) const;
    void Acted(int row, int col);
    // Destroys what the page made; the class keeps its own.
    void DiscardPageCopies();

    ZyClass* m_pClass;
    ZyFactory m_factory;
    CGridPageToolBar* m_pToolBar = nullptr;
    CZyComboGridCtrl* m_pGrid = nullptr;
    std::vector<ZyPara*> m_working;
    std::vector<ZyPara*> m_created;
    std::vector<ZyPara*> m_removed;
    std::unique_ptr<ZyPara> m_pClipboard;
    bool m_bInitialised = false;
};
