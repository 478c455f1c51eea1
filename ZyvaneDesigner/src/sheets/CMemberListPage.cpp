/*
 * Holds the working list of member pointers behind a grid page and settles who frees which member.
 * LoadMembers takes the owner's list; adding, pasting and removing then change only m_vecShown,
 * while m_vecNew and m_vecRemoved record what was made and taken out. A member the page made and
 * then removed is in both of these. OnPageSave frees the removed ones and passes the shown list to
 * the owner; OnPageCancel frees the new ones and leaves the owner's alone.
 */
#include "CMemberListPage.h"

#include <utility>

#include "CZyComboGridCtrl.h"
#include "ZyFactory.h"

namespace {

// One overload per member type, so that Destroy can stay generic. The factory gets the address of
// the local parameter, so the caller's own pointer is not reset.
void DestroyPageMember(ZyAttribute* attribute)
{
    ZyFactory().DestoryAttribute(&attribute);
}

void DestroyPageMember(ZyMethod* method)
{
    ZyFactory().DestoryMethod(&method);
}

void DestroyPageMember(ZyPara* para)
{
    ZyFactory().DestoryPara(&para);
}

} // namespace

template <class Member, class Base> CMemberListPage<Member, Base>::~CMemberListPage()
{
    // Only the clip is freed here; the other lists are settled by OnPageSave or OnPageCancel.
    Destroy(std::exchange(m_pClip, nullptr));
}

template <class Member, class Base> void CMemberListPage<Member, Base>::Destroy(Member* member)
{
    if (member)
        DestroyPageMember(member);
}

template <class Member, class Base> void CMemberListPage<Member, Base>::LoadMembers()
{
    // The list holds the owner's own member objects, so typed values stay in the grid until
    // OnPageSave stores them.
    m_vecShown = OwnerMembers();
    this->LoadRows();
    this->FinishLoading();
}

template <class Member, class Base> Member* CMemberListPage<Member, Base>::CopyOfRow(int row) const
{
    Member* copy = m_vecShown[static_cast<size_t>(row - 1)]->Duplicate();
    // The duplicate has the last stored values; storing the row over it adds the edits not yet
    // applied.
    StoreRow(row, *copy);
    return copy;
}

// The "before" value is recorded once, at the first draw, and the "after" value at each draw. If
// the first Add starts at 7 and the last one ends at 9, Cancel can go back from 9 to 7.
template <class Member, class Base> void CMemberListPage<Member, Base>::MarkTempCounter(bool beforeMaking)
{
    if (beforeMaking && !m_bTempCounterMarked) {
        m_bTempCounterMarked = true;
        m_ulTempCounterBefore = Member::GetTempNumber();
    }
    if (!beforeMaking)
        m_ulTempCounterAfter = Member::GetTempNumber();
}

template <class Member, class Base> bool CMemberListPage<Member, Base>::NameShown(const Member& member) const
{
    const QString name = QString::fromStdString(member.GetName());
    for (size_t index = 0; index < m_vecShown.size(); ++index)
        if (m_vecShown[index] != &member && this->Grid()->GetItemText(static_cast<int>(index) + 1, 1) == name)
            return true;
    return false;
}

template <class Member, class Base> void CMemberListPage<Member, Base>::Adopt(int index, Member* member)
{
    if (!KeepsNames()) {
        MarkTempCounter(true);
        // This runs before the insertion below, while list and grid rows still line up for
        // NameShown.
        while (NameShown(*member))
            member->SetName(Member::GetTempName(0));
        MarkTempCounter(false);
    }
    m_vecShown.insert(m_vecShown.begin() + index, member);
    m_vecNew.push_back(member);
}

// Producing draws from the counter too, so it is marked first.
template <class Member, class Base> void CMemberListPage<Member, Base>::MakeEntry(int index, bool appended)
{
    MarkTempCounter(true);
    Member* made = Produce(appended);
    MarkTempCounter(false);
    Adopt(index, made);
}

// Takes a finished member with its name as it is: no check for duplicates and no counter mark.
template <class Member, class Base> void CMemberListPage<Member, Base>::AppendMade(Member* member)
{
    m_vecShown.push_back(member);
    m_vecNew.push_back(member);
    this->ShowAppendedEntry();
}

template <class Member, class Base> void CMemberListPage<Member, Base>::CopyToClipboard(int, int row)
{
    Destroy(m_pClip);
    m_pClip = CopyOfRow(row);
}

// A removed member is freed on Apply (or, if the page made it, on Cancel
// with the other new ones).
template <class Member, class Base> void CMemberListPage<Member, Base>::TakeOut(int index)
{
    m_vecRemoved.push_back(m_vecShown[static_cast<size_t>(index)]);
    m_vecShown.erase(m_vecShown.begin() + index);
}

template <class Member, class Base> void CMemberListPage<Member, Base>::SwapEntries(int first, int second)
{
    std::swap(m_vecShown[static_cast<size_t>(first)], m_vecShown[static_cast<size_t>(second)]);
}

template <class Member, class Base> void CMemberListPage<Member, Base>::OnPageSave()
{
    // An unloaded page has not taken the owner's list, so saving would hand over an empty one.
    if (!this->IsLoaded())
        return;
    // Removed members and the clip are the page's to free now; new members
    // pass to the owner with the shown list.
    for (Member* member : m_vecRemoved)
        Destroy(member);
    m_vecRemoved.clear();
    Destroy(std::exchange(m_pClip, nullptr));
    for (int row = 1; row <= this->EntryCount(); ++row)
        StoreRow(row, *m_vecShown[static_cast<size_t>(row - 1)]);
    GiveToOwner(m_vecShown);
    // Cleared without freeing: the owner holds these now, and a later Cancel must not destroy
    // them.
    m_vecNew.clear();
    m_bTempCounterMarked = false;
}

template <class Member, class Base> void CMemberListPage<Member, Base>::OnPageCancel()
{
    // Removed members that the owner had are still the owner's; those the
    // page made go with the other new ones.
    for (Member* member : m_vecNew)
        Destroy(member);
    m_vecNew.clear();
    // Cleared without freeing: a member in both lists was destroyed just above, and the rest
    // belong to the owner.
    m_vecRemoved.clear();
    Destroy(std::exchange(m_pClip, nullptr));
    // The counter goes back only if it still stands where the page left it; otherwise names drawn
    // since could be given out twice.
    if (m_bTempCounterMarked && Member::GetTempNumber() == m_ulTempCounterAfter)
        Member::SetTempNumber(m_ulTempCounterBefore);
    m_bTempCounterMarked = false;
    // The page no longer shows what it freed.
    m_vecShown.clear();
}

// The template bodies are in this source file, so a further member type needs an instantiation
// here and its own DestroyPageMember.
template class CMemberListPage<ZyAttribute>;
template class CMemberListPage<ZyMethod>;
template class CMemberListPage<ZyPara, CMemberGridPage>;
