#pragma once

#include <string>
#include <vector>

#include "CPropertyPageBase.h"
#include "ZyActionOfState.h"

class CGridPageToolBar;
class CZyComboGridCtrl;
class ZyState;

// "Actions": a state's actions (trigger, name, code name) edited in a grid
// under a toolbar. The page works on copies of the records; the state gets
// the whole list at Apply or OK, never before.
class CActionOfStatePropertyPage : public CPropertyPageBase
{
    Q_OBJECT

public:
    CActionOfStatePropertyPage(ZyState* state, PropertySheetContext& context, QWidget* parent = nullptr);

    void OnInitPage() override;
    // Refuses two actions of one name, which the state would not take.
    bool OnKillActive() override;
    void OnPageSave() override;
    void OnPageApply() override;

    CZyComboGridCtrl* Grid() const { return m_pGrid; }
    CGridPageToolBar* ToolBar() const { return m_pToolBar; }
    int NameCounter() const { return m_iNameCounter; }
    const ZyActionOfState& Clipboard() const { return m_clipboard; }
    // The records with the grid's texts taken in.
    const std::vector<ZyActionOfState>& WorkingList();

    // "action_%d" with the counter, stepping past the names in use.
    std::string DefaultName();
    bool IsActionNameUsed(const std::string& name) const;

    void OnAdd();
    void OnInsert();
    void OnCut();
    void OnCopy();
    void OnPaste();
    void OnDelete();
    void OnMoveUp();
    void OnMoveDown();

private:
    void OnGridNewRow(int row);
    void OnGridCellClick(int row, int col);
    void FillRow(const ZyActionOfState& action, int row);
    void ReadRow(int row, ZyActionOfState& action) const;
    // Typed cell texts reach the records before a command moves them.
    void ReadAllRows();
    bool HasRepeatedName() const;
    // Hands the list to the state; false, after telling the user, when the
    // state refuses it.
    bool Store();
    ZyActionOfState NewAction();
    int FocusedDataRow() const;
    void InsertAt(int row, const ZyActionOfState& action);
    void RemoveAt(int row);
    void Renumber(int fromRow);
    void Acted(int row, int col);

    ZyState* m_pState;
    CGridPageToolBar* m_pToolBar = nullptr;
    CZyComboGridCtrl* m_pGrid = nullptr;
    std::vector<ZyActionOfState> m_working;
    // Its name is empty until the first Cut or Copy.
    ZyActionOfState m_clipboard;
    int m_iNameCounter = 1;
    bool m_bInitialised = false;
};
