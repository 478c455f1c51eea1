#pragma once

#include <string>
#include <vector>

#include "CMemberGridPage.h"
#include "ZyActionOfState.h"

class ZyState;

// "Actions": a state's actions (trigger, name, code name) edited in a grid
// under a toolbar. The page works on copies of the records; the state gets
// the whole list at Apply or OK, never before.
class CActionOfStatePropertyPage : public CMemberGridPage
{
    Q_OBJECT

public:
    CActionOfStatePropertyPage(ZyState* state, PropertySheetContext& context, QWidget* parent = nullptr);

    void OnInitPage() override;
    // Refuses two actions of one name, which the state would not take.
    bool OnKillActive() override;
    void OnPageSave() override;
    void OnPageApply() override;

    int NameCounter() const { return m_iNameCounter; }
    const ZyActionOfState& Clipboard() const { return m_clipboard; }
    // The records with the grid's texts taken in.
    const std::vector<ZyActionOfState>& WorkingList();

    // "action_%d" with the counter, stepping past the names in use.
    std::string DefaultName();
    bool IsActionNameUsed(const std::string& name) const;

protected:
    int EntryCount() const override { return static_cast<int>(m_working.size()); }
    void FillRow(int row, int index) override;
    void MakeEntry(int index, bool appended) override;
    void CopyToClipboard(int index, int row) override;
    // Its name is empty until the first Cut or Copy.
    bool ClipboardHoldsEntry() const override { return !m_clipboard.m_strName.empty(); }
    void PasteEntry(int index) override;
    void TakeOut(int index) override;
    void SwapEntries(int first, int second) override;

private:
    void ReadRow(int row, ZyActionOfState& action) const;
    // Typed cell texts reach the records before a command moves them.
    void ReadAllRows();
    bool HasRepeatedName() const;
    // Hands the list to the state; false, after telling the user, when the
    // state refuses it.
    bool Store();
    ZyActionOfState NewAction();

    ZyState* m_pState;
    std::vector<ZyActionOfState> m_working;
    ZyActionOfState m_clipboard;
    int m_iNameCounter = 1;
};
