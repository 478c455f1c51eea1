#pragma once

#include <vector>

#include "CAttributeSettingPropertyPage.h"
#include "CMemberGridPage.h"
#include "ZyAttribute.h"
#include "ZyMethod.h"
#include "ZyPara.h"

// The working list of a member grid whose entries are `Member`s: attributes
// and operations (on the page base of a class's members) and parameters.
// The page works on its own list of the owner's members and on members it
// made; the owner sees nothing before Apply or OK, and Cancel frees what the
// page made.
template <class Member, class Base = CAttributeSettingPropertyPage> class CMemberListPage : public Base
{
public:
    using Base::Base;
    ~CMemberListPage() override;

    void OnPageSave() override;
    void OnPageCancel() override;

    const std::vector<Member*>& Shown() const { return m_vecShown; }

protected:
    // The owner's members in its order, and the shown list handed back (an
    // owner that keeps a modified flag is marked there).
    virtual std::vector<Member*> OwnerMembers() const = 0;
    virtual void GiveToOwner(const std::vector<Member*>& members) = 0;
    // Whether a new or pasted member keeps its name even when a row shows it
    // already; otherwise it is renamed to a free temporary name.
    virtual bool KeepsNames() const { return false; }
    // A new member for a new row; `appended` as for MakeEntry.
    virtual Member* Produce(bool appended) = 0;
    // The row's cells into the member.
    virtual void StoreRow(int row, Member& member) const = 0;

    // The owner's members, their rows, then the blank new-entry row.
    void LoadMembers();
    // A page-owned copy of the member of row `row` with the row's texts.
    Member* CopyOfRow(int row) const;
    // A member the page made appears in the blank row.
    void AppendMade(Member* member);
    static void Destroy(Member* member);

    int EntryCount() const override { return static_cast<int>(m_vecShown.size()); }
    void MakeEntry(int index, bool appended) override;
    void CopyToClipboard(int index, int row) override;
    bool ClipboardHoldsEntry() const override { return m_pClip != nullptr; }
    void PasteEntry(int index) override { Adopt(index, m_pClip->Duplicate()); }
    void TakeOut(int index) override;
    void SwapEntries(int first, int second) override;

private:
    // Renames the member away from the names the rows show, typed edits
    // included, and takes it into the list at `index`.
    void Adopt(int index, Member* member);
    bool NameShown(const Member& member) const;
    // The process-wide counter of temporary names (saved with each model)
    // before the page's first new member and after its last one: Cancel
    // puts it back unless something else has drawn from it since.
    void MarkTempCounter(bool beforeMaking);

    std::vector<Member*> m_vecShown;
    // Taken out of the shown list; freed on Apply.
    std::vector<Member*> m_vecRemoved;
    // Made by the page; freed on Cancel.
    std::vector<Member*> m_vecNew;
    // Always a page-owned copy of the row that Cut or Copy took, so that
    // Paste gives what the row showed and Cancel cannot reach an owner's
    // member through it.
    Member* m_pClip = nullptr;
    bool m_bTempCounterMarked = false;
    unsigned long m_ulTempCounterBefore = 0;
    unsigned long m_ulTempCounterAfter = 0;
};

extern template class CMemberListPage<ZyAttribute>;
extern template class CMemberListPage<ZyMethod>;
extern template class CMemberListPage<ZyPara, CMemberGridPage>;
