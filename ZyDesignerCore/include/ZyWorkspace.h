#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "ZyKeptElements.h"
#include "ZyLoadReport.h"
#include "ZySavable.h"
#include "ZyTempNamed.h"

class ZyPackage;
class ZyvaneModel;

// The models and package libraries the user has open together. Owns them,
// keeps them in the order of adding and writes a plain file (".zvx") that
// records each member's name and file path; the members keep their contents
// in files of their own.
class ZyWorkspace : public ZySavable, public ZyTempNamed<ZyWorkspace>
{
public:
    static constexpr const char* kTempPrefix = "WORKSPACE";
    static constexpr const char* kRootName = "ZyDesignerWorkspace";
    // A workspace file lists a few names and paths; anything far larger is not one.
    static constexpr std::uintmax_t kMaxFileSize = 16u * 1024u * 1024u;

    using ModifyCallback = void (*)(ZyWorkspace*);

    // A member listed in a workspace file that did not join the workspace.
    struct UnreadMember
    {
        enum class Reason
        {
            Unreadable, // the file is missing or cannot be read as a model or library
            NameTaken,  // it was read, but a member of that name was listed earlier
        };
        bool library = false;
        std::string name;
        // The file it names: a stored relative path read against the
        // workspace's folder.
        std::wstring fileName;
        Reason reason = Reason::Unreadable;
        // Why the file could not be read, in words, when that is known.
        std::string detail;
    };

    // A member read from another place than its stored path named: where it
    // lies relative to the workspace file, which moved with it.
    struct MovedMember
    {
        bool library = false;
        std::string name;
        std::wstring stored;
        std::wstring found;
    };

    // How ReadWorkspace opens its members; each returns a new object the
    // caller owns, or null.
    struct MemberReaders
    {
        std::function<ZyvaneModel*(const std::wstring&)> model;
        std::function<ZyPackage*(const std::wstring&)> library;
    };
    // ZyvaneModel::ReadModel and ReadLibraryMember.
    static MemberReaders DefaultMemberReaders();
    // A package library file read on its own (not nested in another read).
    static ZyPackage* ReadLibraryMember(const std::wstring& path);

    // Empty, with the next temporary name.
    ZyWorkspace();
    ZyWorkspace(const std::string& name, const std::string& fileName);
    // A copy would share the members that both copies delete.
    ZyWorkspace(const ZyWorkspace&) = delete;
    ZyWorkspace& operator=(const ZyWorkspace&) = delete;
    // Destroys the models in list order, then the libraries.
    virtual ~ZyWorkspace();

    const std::string& GetName() const { return m_strName; }
    // 0 for an empty or unchanged name. A new name always reaches the
    // callback, also when the workspace was already modified.
    int SetName(const std::string& name);
    // The narrow file name is used only while no wide one is set.
    const std::string& GetFileName() const { return m_strFileName; }
    int SetFileName(const std::string& fileName);
    const wchar_t* GetUnicodeFileName() const { return m_wstrFileName.c_str(); }
    int SetUnicodeFileName(const wchar_t* fileName);

    bool GetModifyFlag() const { return m_bModified; }
    void SetModifyFlag(bool modified);
    // Returns the previous callback; null removes it.
    ModifyCallback SetFunOfModify(ModifyCallback callback);

    int GetModelCount() const { return static_cast<int>(m_listModel.size()); }
    int GetLibraryCount() const { return static_cast<int>(m_listLibrary.size()); }

    // Models, by exact name (ZyvaneModel::GetModelName) or by pointer. Adding
    // refuses null, a model already listed and, without rename, a taken name;
    // with rename "_Copy" is appended until the name is free. Cut hands the
    // model back to the caller; delete destroys it.
    ZyvaneModel* SearchUMLModel(const std::string& name) const;
    ZyvaneModel* SearchUMLModel(const ZyvaneModel* model) const;
    ZyvaneModel* CreateModel(const std::string& name, const std::string& fileName);
    int AddModel(ZyvaneModel* model, bool rename);
    ZyvaneModel* CutModel(ZyvaneModel* model);
    ZyvaneModel* CutModel(const std::string& name);
    int DelModel(ZyvaneModel* model);
    int DelModel(const std::string& name);
    // The visitor must not add or remove models.
    int TraverseModel(void (*visit)(ZyvaneModel*, void*), void* data);

    // Package libraries, the same way with the package's own name. Adding
    // also refuses a package that a model or a parent package holds.
    ZyPackage* SearchLibrary(const std::string& name) const;
    ZyPackage* SearchLibrary(const ZyPackage* library) const;
    ZyPackage* CreateLibrary(const std::string& name, const wchar_t* fileName);
    int AddLibrary(ZyPackage* library, bool rename);
    ZyPackage* CutLibrary(ZyPackage* library);
    ZyPackage* CutLibrary(const std::string& name);
    int DelLibrary(ZyPackage* library);
    int DelLibrary(const std::string& name);
    int TraverseLibrary(void (*visit)(ZyPackage*, void*), void* data);

    // A new workspace read from a file, or null. Members whose files cannot
    // be read, or whose name an earlier member took, are left out and listed
    // in `unread` when it is given. The narrow form reads no libraries. When
    // the file itself cannot be read, the reason goes to `error` when it is
    // given, else to the standard error stream.
    static ZyWorkspace* ReadWorkspace(const std::wstring& path, std::vector<UnreadMember>* unread = nullptr);
    static ZyWorkspace* ReadWorkspace(const std::wstring& path, std::vector<UnreadMember>* unread,
                                      const MemberReaders& readers, std::string* error = nullptr);
    static ZyWorkspace* ReadWorkspace(const std::string& path, std::vector<UnreadMember>* unread = nullptr);
    static ZyWorkspace* ReadWorkspace(const std::string& path, std::vector<UnreadMember>* unread,
                                      const MemberReaders& readers, std::string* error = nullptr);

    // The members of the file read that did not join the workspace. They
    // are written back to the file as they were listed (models after the
    // models, libraries after the libraries) until the user removes them.
    const std::vector<UnreadMember>& GetUnreadMembers() const { return m_vecUnread; }
    // Removes the first such entry of that kind and file; marks the
    // workspace modified. False when there is none.
    bool ForgetUnreadMember(bool library, const std::wstring& fileName);
    // The members the read found elsewhere than their stored path said.
    const std::vector<MovedMember>& GetMovedMembers() const { return m_vecMoved; }
    // Elements of the file that this version does not know: kept and written
    // back where they stood; the read's report names them.
    const ZyKeptElements& GetKeptElements() const { return m_keptElements; }
    const ZyLoadReport& GetReadReport() const { return m_readReport; }

    // Member paths are stored relative to the workspace's folder where the
    // member lies in it or below it, else absolute (ZyStoredPath).
    // Writes to the wide file name, else the narrow one: 1; 0 without a file
    // name or when a name cannot be written as XML;
    // ZyDocumentFile::kSaveFailedNoAuthority when the folder cannot be
    // written; ZyDocumentFile::kSaveFailedIO when writing failed. On failure
    // the old file and the modify flag stay as they were.
    int SaveWorkspace();
    // Both forms make the new name the one the workspace is saved to.
    int SaveWorkspaceAs(const std::string& fileName);
    int SaveWorkspaceAs(const wchar_t* fileName);
    // As a saved document: the file name is the one SaveWorkspace writes to.
    const std::string& GetDocumentName() const override { return GetName(); }
    std::string GetDocumentFileName() const override;
    void SetDocumentFileName(const std::string& path) override;
    bool IsDocumentModified() const override { return GetModifyFlag(); }
    int SaveDocument() override { return SaveWorkspace(); }

private:
    static ZyWorkspace* Read(const std::string& path, bool wide, std::vector<UnreadMember>* unread,
                             const MemberReaders& readers, std::string* error);

    ModifyCallback m_pFunOfModify = nullptr;
    std::list<ZyvaneModel*> m_listModel;
    std::list<ZyPackage*> m_listLibrary;
    std::string m_strName;
    std::wstring m_wstrFileName;
    std::string m_strFileName;
    bool m_bModified = true;
    std::vector<UnreadMember> m_vecUnread;
    std::vector<MovedMember> m_vecMoved;
    ZyKeptElements m_keptElements;
    ZyLoadReport m_readReport;
};

extern template class ZyTempNamed<ZyWorkspace>;
