/*
 * Looks up a register's members by name and code name; a rebuild runs Clear, then Enter for the
 * members in list order, then Seal, which makes the index valid.
 */
#include "ZyRegisterIndex.h"

void* ZyRegisterIndex::ByName(const std::string& name) const
{
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second;
}

void* ZyRegisterIndex::ByCodeName(const std::string& codeName) const
{
    const auto found = m_byCodeName.find(codeName);
    return found == m_byCodeName.end() ? nullptr : found->second;
}

void ZyRegisterIndex::Clear(bool codeNames)
{
    m_byName.clear();
    m_byCodeName.clear();
    m_members.clear();
    m_bCodeNames = codeNames;
    m_bDuplicates = false;
    m_bValid = false;
}

void ZyRegisterIndex::Enter(void* member, const std::string& name, const std::string* codeName)
{
    m_members.insert(member);
    // The first holder of a key keeps it, as a walk of the list finds it first.
    if (!m_byName.emplace(name, member).second)
        m_bDuplicates = true;
    // A null code name enters the member by name only.
    if (codeName && !m_byCodeName.emplace(*codeName, member).second)
        m_bDuplicates = true;
}

void ZyRegisterIndex::Seal(std::size_t size, const void* back)
{
    // Size, last member and name epoch record the state the index was built from.
    m_size = size;
    m_back = back;
    m_epoch = ZyObjectRoot::GetRegisterNameEpoch();
    m_bValid = true;
}
