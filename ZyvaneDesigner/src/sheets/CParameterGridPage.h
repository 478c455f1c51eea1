#pragma once

#include <vector>

#include "CMemberGridPage.h"
#include "ZyPara.h"

class ZyMethod;

// "Parameters": an operation's parameters (name, data type, initial value)
// in the member grid. The page works on its own list and on parameters it
// made; the operation sees nothing before Apply or OK, and Cancel frees what
// the page made.
class CParameterGridPage : public CMemberGridPage
{
    Q_OBJECT

public:
    CParameterGridPage(ZyMethod* owner, PropertySheetContext& context, QWidget* parent = nullptr);
    ~CParameterGridPage() override;

    void OnInitPage() override;
    void OnPageSave() override;
    void OnPageCancel() override;
    // A macro's parameters have a name only.
    void OnPageSetKind(int subKind) override;

    const std::vector<ZyPara*>& ShownParas() const { return m_vecParas; }
    int SubKind() const { return m_iSubKind; }
    // The parameters as their rows show them, typed edits included.
    std::vector<ZyPara> RowParas() const;

protected:
    int EntryCount() const override { return static_cast<int>(m_vecParas.size()); }
    void FillRow(int row, int index) override;
    void MakeEntry(int index, bool appended) override;
    void CopyToClipboard(int index, int row) override;
    bool ClipboardHoldsEntry() const override { return m_pClip != nullptr; }
    void PasteEntry(int index) override;
    void TakeOut(int index) override;
    void SwapEntries(int first, int second) override;

private:
    void StoreRow(int row, ZyPara& para) const;
    void Destroy(ZyPara* para) const;

    ZyMethod* m_pMethod;
    int m_iSubKind = 0;
    std::vector<ZyPara*> m_vecParas;
    std::vector<ZyPara*> m_vecRemovedParas;
    std::vector<ZyPara*> m_vecNewParas;
    // A page-owned copy of the row that Cut or Copy took.
    ZyPara* m_pClip = nullptr;
    // The parameter counter (saved with each model) before the page's first
    // new parameter and after its last: Cancel puts it back unless something
    // else has drawn from it since.
    bool m_bCounterMarked = false;
    unsigned long m_ulCounterBefore = 0;
    unsigned long m_ulCounterAfter = 0;
};
