#pragma once

#include <utility>
#include <vector>

#include "CAttributeSettingPropertyPage.h"
#include "CZyComboGridCtrl.h"
#include "ZyAttribute.h"
#include "ZyClassifier.h"
#include "ZyFactory.h"
#include "ZyMethod.h"

// The working list of a member grid whose entries are `Member`s
// (attributes or operations). The page works on its own list of the owner's
// members and on members it made; the owner sees nothing before Apply or
// OK, and Cancel frees what the page made.
template <class Member> class CMemberListPage : public CAttributeSettingPropertyPage
{
public:
    using CAttributeSettingPropertyPage::CAttributeSettingPropertyPage;
    ~CMemberListPage() override { Destroy(std::exchange(m_pClip, nullptr)); }

    void OnPageSave() override;
    void OnPageCancel() override;

    const std::vector<Member*>& Shown() const { return m_vecShown; }

protected:
    // The owner's members in its order, and the shown list handed back.
    virtual std::vector<Member*> OwnerMembers() const = 0;
    virtual void GiveToOwner(const std::vector<Member*>& members) = 0;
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

inline void DestroyPageMember(ZyAttribute* attribute)
{
    ZyFactory().DestoryAttribute(&attribute);
}

inline void DestroyPageMember(ZyMethod* method)
{
    ZyFactory().DestoryMethod(&method);
}

template <class Member> void CMemberListPage<Member>::Destroy(Member* member)
{
    if (member)
        DestroyPageMember(member);
}

template <class Member> void CMemberListPage<Member>::LoadMembers()
{
    m_vecShown = OwnerMembers();
    LoadRows();
    FinishLoading();
}

template <class Member> Member* CMemberListPage<Member>::CopyOfRow(int row) const
{
    Member* copy = m_vecShown[static_cast<size_t>(row - 1)]->Duplicate();
    StoreRow(row, *copy);
    return copy;
}

template <class Member> void CMemberListPage<Member>::MarkTempCounter(bool beforeMaking)
{
    if (beforeMaking && !m_bTempCounterMarked) {
        m_bTempCounterMarked = true;
        m_ulTempCounterBefore = Member::GetTempNumber();
    }
    if (!beforeMaking)
        m_ulTempCounterAfter = Member::GetTempNumber();
}

template <class Member> bool CMemberListPage<Member>::NameShown(const Member& member) const
{
    const QString name = QString::fromStdString(member.GetName());
    for (size_t index = 0; index < m_vecShown.size(); ++index)
        if (m_vecShown[index] != &member && Grid()->GetItemText(static_cast<int>(index) + 1, 1) == name)
            return true;
    return false;
}

template <class Member> void CMemberListPage<Member>::Adopt(int index, Member* member)
{
    MarkTempCounter(true);
    while (NameShown(*member))
        member->SetName(Member::GetTempName(0));
    MarkTempCounter(false);
    m_vecShown.insert(m_vecShown.begin() + index, member);
    m_vecNew.push_back(member);
}

// Producing draws from the counter too, so it is marked first.
template <class Member> void CMemberListPage<Member>::MakeEntry(int index, bool appended)
{
    MarkTempCounter(true);
    Adopt(index, Produce(appended));
}

template <class Member> void CMemberListPage<Member>::AppendMade(Member* member)
{
    m_vecShown.push_back(member);
    m_vecNew.push_back(member);
    ShowAppendedEntry();
}

template <class Member> void CMemberListPage<Member>::CopyToClipboard(int, int row)
{
    Destroy(m_pClip);
    m_pClip = CopyOfRow(row);
}

// A removed member is freed on Apply (or, if the page made it, on Cancel
// with the other new ones).
template <class Member> void CMemberListPage<Member>::TakeOut(int index)
{
    m_vecRemoved.push_back(m_vecShown[static_cast<size_t>(index)]);
    m_vecShown.erase(m_vecShown.begin() + index);
}

template <class Member> void CMemberListPage<Member>::SwapEntries(int first, int second)
{
    std::swap(m_vecShown[static_cast<size_t>(first)], m_vecShown[static_cast<size_t>(second)]);
}

template <class Member> void CMemberListPage<Member>::OnPageSave()
{
    if (!IsLoaded())
        return;
    // Removed members and the clip are the page's to free now; new members
    // pass to the owner with the shown list.
    for (Member* member : m_vecRemoved)
        Destroy(member);
    m_vecRemoved.clear();
    Destroy(std::exchange(m_pClip, nullptr));
    for (int row = 1; row <= EntryCount(); ++row)
        StoreRow(row, *m_vecShown[static_cast<size_t>(row - 1)]);
    GiveToOwner(m_vecShown);
    m_vecNew.clear();
    m_bTempCounterMarked = false;
    if (Classifier())
        Classifier()->SetModifyFlag(true);
}

template <class Member> void CMemberListPage<Member>::OnPageCancel()
{
    // Removed members that the owner had are still the owner's; those the
    // page made go with the other new ones.
    for (Member* member : m_vecNew)
        Destroy(member);
    m_vecNew.clear();
    m_vecRemoved.clear();
    Destroy(std::exchange(m_pClip, nullptr));
    if (m_bTempCounterMarked && Member::GetTempNumber() == m_ulTempCounterAfter)
        Member::SetTempNumber(m_ulTempCounterBefore);
    m_bTempCounterMarked = false;
    // The page no longer shows what it freed.
    m_vecShown.clear();
}
