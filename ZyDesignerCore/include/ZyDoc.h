#pragma once

#include <string>

// Base of every document kept in a file (model, package library, template):
// file name and folders, author, version, language, and the modified flag
// with the callback that tells the main program about changes.
class ZyDoc
{
public:
    using ModifyCallback = void (*)(void*);

    ZyDoc() = default;
    ZyDoc(const ZyDoc&) = default;
    ZyDoc& operator=(const ZyDoc&) = default;
    virtual ~ZyDoc() = default;

    // Each marks the document modified only when the text changes.
    void SetAuthor(const std::string& author);
    void SetVersion(const std::string& version);
    void SetLanguage(const std::string& language);
    const std::string& GetAuthor() const { return m_strAuthor; }
    const std::string& GetVersion() const { return m_strVersion; }
    const std::string& GetLanguage() const { return m_strLanguage; }

    // An explicitly set folder stays; a folder derived from the file name
    // follows the file when it is saved somewhere else.
    void SetUnicodePath(const wchar_t* path);
    void SetUnicodeFileName(const wchar_t* fileName);
    const wchar_t* GetUnicodeFileName() const { return m_wstrFileName.c_str(); }
    const wchar_t* GetUnicodePath();
    int SetCodePath(const wchar_t* path);
    const wchar_t* GetCodePath();
    // The folder as set, possibly empty (what the files hold).
    const std::wstring& GetStoredCodePath() const { return m_wstrCodePath; }

    // UTF-8 forms of the same, for the operating system.
    std::string GetFileNameUtf8() const;
    void SetFileNameUtf8(const std::string& fileName);

    bool GetModifyFlag() const { return m_bModified; }
    virtual void SetModifyFlag(bool modified);
    ModifyCallback SetFunOfModify(ModifyCallback callback);

protected:
    // Stores the flag; calls the callback with `subject` when it changed.
    void StoreModifyFlag(bool modified, void* subject);
    // Sets the flag and calls the callback even when the flag was already
    // set, for changes the main program must show at once (a new title).
    void MarkModifiedAndNotify(void* subject)
    {
        m_bModified = true;
        if (m_pFunOfModify)
            m_pFunOfModify(subject);
    }

private:
    static std::wstring FolderOf(const std::wstring& fileName);

    std::wstring m_wstrPath;
    bool m_bPathExplicit = false;
    std::wstring m_wstrFileName;
    std::string m_strAuthor;
    std::string m_strVersion;
    std::string m_strLanguage;
    bool m_bModified = false;
    ModifyCallback m_pFunOfModify = nullptr;
    std::wstring m_wstrCodePath;
};
