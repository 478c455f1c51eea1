/*
 * Holds a document's descriptive fields, file name and folders, and tracks whether it has been
 * modified. A field setter that sees a real change raises the flag through SetModifyFlag, and
 * StoreModifyFlag calls the registered callback only when the flag flips. The folder getters work
 * lazily: an empty folder is derived from the file name on request and then cached.
 */
#include "ZyDoc.h"

#include "ZyEnCrypt.h"

void ZyDoc::SetAuthor(const std::string& author)
{
    if (author == m_strAuthor)
        return;
    m_strAuthor = author;
    SetModifyFlag(true);
}

void ZyDoc::SetVersion(const std::string& version)
{
    if (version == m_strVersion)
        return;
    m_strVersion = version;
    SetModifyFlag(true);
}

void ZyDoc::SetLanguage(const std::string& language)
{
    if (language == m_strLanguage)
        return;
    m_strLanguage = language;
    SetModifyFlag(true);
}

void ZyDoc::SetUnicodePath(const wchar_t* path)
{
    m_wstrPath = path ? path : L"";
    // Null or empty input switches back to deriving the folder from the file name.
    m_bPathExplicit = !m_wstrPath.empty();
}

void ZyDoc::SetUnicodeFileName(const wchar_t* fileName)
{
    m_wstrFileName = fileName ? fileName : L"";
    // A derived folder must follow the file after Save As into another folder.
    if (!m_bPathExplicit)
        m_wstrPath.clear();
}

const wchar_t* ZyDoc::GetUnicodePath()
{
    if (m_wstrPath.empty())
        m_wstrPath = FolderOf(m_wstrFileName);
    return m_wstrPath.c_str();
}

int ZyDoc::SetCodePath(const wchar_t* path)
{
    m_wstrCodePath = path ? path : L"";
    return 1;
}

const wchar_t* ZyDoc::GetCodePath()
{
    if (m_wstrCodePath.empty())
        m_wstrCodePath = FolderOf(m_wstrFileName);
    return m_wstrCodePath.c_str();
}

std::string ZyDoc::GetFileNameUtf8() const
{
    return ZyEnCrypt::ToUtf8(m_wstrFileName);
}

void ZyDoc::SetFileNameUtf8(const std::string& fileName)
{
    SetUnicodeFileName(ZyEnCrypt::ToWide(fileName).c_str());
}

void ZyDoc::SetModifyFlag(bool modified)
{
    StoreModifyFlag(modified, this);
}

void ZyDoc::StoreModifyFlag(bool modified, void* subject)
{
    if (modified == m_bModified)
        return;
    // Stored before the callback runs, so a callback that reads the flag sees the new value.
    m_bModified = modified;
    if (m_pFunOfModify)
        m_pFunOfModify(subject);
}

ZyDoc::ModifyCallback ZyDoc::SetFunOfModify(ModifyCallback callback)
{
    ModifyCallback previous = m_pFunOfModify;
    m_pFunOfModify = callback;
    return previous;
}

std::wstring ZyDoc::FolderOf(const std::wstring& fileName)
{
    // The slash is kept: "/a/b.zvo" gives "/a/", while "b.zvo" gives an empty folder.
    const std::size_t last = fileName.rfind(L'/');
    if (last == std::wstring::npos)
        return std::wstring();
    return fileName.substr(0, last + 1);
}
