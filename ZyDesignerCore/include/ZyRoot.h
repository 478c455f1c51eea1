#pragma once

#include <cstdint>
#include <string>

#include "ZyGuid.h"

// Base of every named thing of a model: identifier, type code, name,
// comment and code name.
class ZyRoot
{
public:
    ZyRoot();
    ZyRoot(const ZyRoot& other) = default;
    ZyRoot& operator=(const ZyRoot& other) = default;
    virtual ~ZyRoot() = default;

    const ZyGuid& GetGuid() const { return m_guid; }
    int SetGuid(const ZyGuid& guid);
    int SetGuid(unsigned long word1);

    int GetType() const { return m_iType; }

    const std::string& GetName() const { return m_strName; }
    // Refuses an empty name (returns 0) for every kind but objects.
    virtual int SetName(const std::string& name);
    const std::string& GetComment() const { return m_strComment; }
    virtual int SetComment(const std::string& comment);
    virtual int SetCodeName(const std::string& codeName);
    // The code name, filled from the name when it is empty. Filling it is
    // not an edit, so nothing is marked modified.
    const std::string& GetCodeName();
    // The code name as stored, possibly empty (what the files hold).
    const std::string& GetStoredCodeName() const { return m_strCodeName; }

    // The name or code name followed by "_Copy", in a shared buffer.
    const std::string& GetCopyName();
    const std::string& GetCopyCodeName();

    static unsigned long GetIDCount();
    static int SetIDCount(unsigned long count);

protected:
    virtual int SetType(int type);

    ZyGuid m_guid;
    int m_iType = 0;
    std::string m_strName;
    std::string m_strComment;
    std::string m_strCodeName;

    static std::uint32_t m_lIDCount;
    static std::string m_strRootTemp;
};
