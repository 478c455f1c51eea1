#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "ZyObjectRoot.h"

// Lookup tables over one register list of a package: by pointer, by register
// name and, for classes and interfaces, by code name. A register is searched
// on every add, so without them filling a package of N elements costs N²
// name comparisons.
//
// The list stays the register; the tables only answer for it while they are
// known to be current: the list has the size and last element they last saw
// and no registered name changed since (ZyObjectRoot's register-name epoch).
// Otherwise they are rebuilt from the list, so a list changed directly or a
// renamed element never makes a search miss or find the wrong element.
// Searches answer like a walk of the list: the first element with the name.
class ZyRegisterIndex
{
public:
    template <class Kind>
    const ZyRegisterIndex& For(const std::list<Kind*>& list, bool codeNames)
    {
        const void* back = list.empty() ? nullptr : list.back();
        if (m_bValid && m_bCodeNames == codeNames && m_size == list.size() && m_back == back &&
            m_epoch == ZyObjectRoot::GetRegisterNameEpoch())
            return *this;
        Clear(codeNames);
        for (Kind* member : list)
            Enter(member, member->GetRegisterName(), codeNames ? &member->GetCodeName() : nullptr);
        Seal(list.size(), back);
        return *this;
    }

    // After the list took `member` at its end, with the tables current before.
    template <class Kind>
    void Appended(const std::list<Kind*>& list, Kind* member)
    {
        if (!IsCurrentBefore(list, 1))
        {
            m_bValid = false;
            return;
        }
        Enter(member, member->GetRegisterName(), m_bCodeNames ? &member->GetCodeName() : nullptr);
        Seal(list.size(), list.back());
    }

    // After `member` left the list, with the tables current before.
    template <class Kind>
    void Removed(const std::list<Kind*>& list, Kind* member)
    {
        if (!IsCurrentBefore(list, -1) || m_bDuplicates)
        {
            m_bValid = false;
            return;
        }
        m_members.erase(member);
        m_byName.erase(member->GetRegisterName());
        if (m_bCodeNames)
            m_byCodeName.erase(member->GetCodeName());
        Seal(list.size(), list.empty() ? nullptr : list.back());
    }

    void* ByName(const std::string& name) const;
    void* ByCodeName(const std::string& codeName) const;
    bool Holds(const void* member) const { return m_members.count(member) != 0; }

private:
    template <class Kind>
    bool IsCurrentBefore(const std::list<Kind*>& list, int change) const
    {
        return m_bValid && m_epoch == ZyObjectRoot::GetRegisterNameEpoch() &&
               m_size + static_cast<std::size_t>(static_cast<long>(change)) == list.size();
    }

    void Clear(bool codeNames);
    void Enter(void* member, const std::string& name, const std::string* codeName);
    void Seal(std::size_t size, const void* back);

    std::unordered_map<std::string, void*> m_byName;
    std::unordered_map<std::string, void*> m_byCodeName;
    std::unordered_set<const void*> m_members;
    std::uint64_t m_epoch = 0;
    std::size_t m_size = 0;
    const void* m_back = nullptr;
    bool m_bValid = false;
    bool m_bCodeNames = false;
    // Two members share a key: removing one cannot tell what the key then
    // names, so removal drops the tables.
    bool m_bDuplicates = false;
};
