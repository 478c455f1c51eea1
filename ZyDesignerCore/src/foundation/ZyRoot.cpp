/*
 * Keeps an object's identifier, type code, name, comment and code name. Identifiers are drawn from
 * one counter shared by all objects, which callers can also read and set.
 */
#include "ZyRoot.h"

#include "ElementTypeCode.h"

std::uint32_t ZyRoot::m_lIDCount = 0x4FFFFFFF;
std::string ZyRoot::m_strRootTemp;

ZyRoot::ZyRoot()
{
    // Every construction consumes a counter value, also for objects that a
    // reader then gives the identifier read from the file.
    m_guid.SetGuid(m_lIDCount);
    ++m_lIDCount;
}

int ZyRoot::SetGuid(const ZyGuid& guid)
{
    m_guid = guid;
    return 1;
}

int ZyRoot::SetGuid(unsigned long word1)
{
    return m_guid.SetGuid(word1);
}

int ZyRoot::SetName(const std::string& name)
{
    // An empty name is refused with 0 and the old one stays, except for TypeObject.
    if (name.empty() && m_iType != TypeObject)
        return 0;
    m_strName = name;
    return 1;
}

int ZyRoot::SetComment(const std::string& comment)
{
    m_strComment = comment;
    return 1;
}

int ZyRoot::SetCodeName(const std::string& codeName)
{
    m_strCodeName = codeName;
    return 1;
}

const std::string& ZyRoot::GetCodeName()
{
    // An empty code name is filled from the name once; later renames do not reach it.
    if (m_strCodeName.empty())
        m_strCodeName = m_strName;
    return m_strCodeName;
}

const std::string& ZyRoot::GetCopyName()
{
    // Shared by both copy-name getters of every object, so the next call overwrites the returned
    // text.
    m_strRootTemp = m_strName + "_Copy";
    return m_strRootTemp;
}

const std::string& ZyRoot::GetCopyCodeName()
{
    m_strRootTemp = GetCodeName() + "_Copy";
    return m_strRootTemp;
}

unsigned long ZyRoot::GetIDCount()
{
    return m_lIDCount;
}

int ZyRoot::SetIDCount(unsigned long count)
{
    m_lIDCount = static_cast<std::uint32_t>(count);
    return 1;
}

int ZyRoot::SetType(int type)
{
    m_iType = type;
    return 1;
}
