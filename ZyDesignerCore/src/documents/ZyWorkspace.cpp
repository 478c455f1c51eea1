/*
 * Keeps a workspace: an owned list of models, an owned list of package libraries, and the XML file
 * that names their files. Reading goes through Read, which opens each member with a replaceable
 * reader and records those it could not take, so that SaveWorkspace can write them back. Changes
 * to the lists pass through SetModifyFlag, which calls the modify callback only when the flag
 * changes. A member belongs to the workspace from a successful add until it is cut, and names are
 * unique within each list.
 */
#include "ZyWorkspace.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>

#include <xercesc/util/XMLException.hpp>

#include "ZyCoreInfo.h"
#include "ZyDocumentFile.h"
#include "ZyElementIO.h"
#include "ZyEnCrypt.h"
#include "ZyErrorState.h"
#include "ZyLoadReportPatterns.h"
#include "ZyModelFile.h"
#include "ZyPackage.h"
#include "ZyPackageLibrary.h"
#include "ZySafeFile.h"
#include "ZyStoredPath.h"
#include "ZyXml.h"
#include "ZyvaneModel.h"

using namespace xercesc;

template class ZyTempNamed<ZyWorkspace>;

namespace {

constexpr const char* kModelElement = "UMLModel";
constexpr const char* kLibraryElement = "UMLLibrary";

// Why a member's file did not become a member: the file itself when it is
// not a regular file of a size its kind may have, else its content.
std::string WhyUnread(const std::string& path, std::uintmax_t limit, const char* kind)
{
    if (path.empty())
        return "no file name";
    std::string why;
    if (!ZySafeFile::IsReadableRegular(path, limit, &why))
        return why;
    return std::string("it cannot be read as ") + kind;
}

// Compares addresses only and never looks into the member, so a pointer to one already destroyed
// just yields null.
template <class Member>
Member* Find(const std::list<Member*>& list, const Member* member)
{
    if (!member)
        return nullptr;
    const auto found = std::find(list.begin(), list.end(), member);
    return found != list.end() ? *found : nullptr;
}

// The member taken out of the list, or null when it is not listed.
template <class Member>
Member* TakeFrom(std::list<Member*>& list, Member* member)
{
    const auto found = std::find(list.begin(), list.end(), member);
    if (!member || found == list.end())
        return nullptr;
    // Only the list entry goes; the member lives on and the caller now owns it.
    list.erase(found);
    return member;
}

// Takes the result of a cut, so null means the member was not listed and gives 0.
template <class Member>
int Destroy(Member* cut)
{
    delete cut;
    return cut ? 1 : 0;
}

// Walks the live list, so a visitor must not cut the member it is given: that would invalidate the
// iterator. The result is 1 even without a visitor.
template <class Member>
int Visit(const std::list<Member*>& list, void (*visit)(Member*, void*), void* data)
{
    if (visit)
        for (Member* member : list)
            visit(member, data);
    return 1;
}

// The path is stored relative to the workspace where ToStore allows it: "/p/m/a" for a workspace
// "/p/w" becomes "m/a".
void AppendMember(DOMElement* root, const char* tag, const std::string& name, const std::wstring& fileName,
                  const std::string& workspacePath)
{
    DOMElement* element = ZyXml::AppendElement(root, tag);
    ZyXml::SetAttribute(element, "Name", name);
    ZyXml::SetAttribute(element, "UnicodeFileName", ZyStoredPath::ToStore(ZyEnCrypt::ToUtf8(fileName), workspacePath));
}

} // namespace

// ---------------------------------------------------------------------------
// Member readers

ZyWorkspace::MemberReaders ZyWorkspace::DefaultMemberReaders()
{
    MemberReaders readers;
    readers.model = [](const std::wstring& path) { return ZyvaneModel::ReadModel(path); };
    readers.library = &ZyWorkspace::ReadLibraryMember;
    return readers;
}

ZyPackage* ZyWorkspace::ReadLibraryMember(const std::wstring& path)
{
    return ZyPackage::ReadLibrary(path.c_str(), 0);
}

// ---------------------------------------------------------------------------
// Construction and naming

ZyWorkspace::ZyWorkspace() : m_strName(GetTempName())
{
}

// Only takes the names; nothing is read and the file need not exist.
ZyWorkspace::ZyWorkspace(const std::string& name, const std::string& fileName)
    : m_strName(name), m_strFileName(fileName)
{
}

// Deletes whatever is still listed, so a member that must outlive the workspace has to be cut
// first.
ZyWorkspace::~ZyWorkspace()
{
    for (ZyvaneModel* model : m_listModel)
        delete model;
    m_listModel.clear();
    for (ZyPackage* library : m_listLibrary)
        delete library;
    m_listLibrary.clear();
}

int ZyWorkspace::SetName(const std::string& name)
{
    if (name.empty() || name == m_strName)
        return 0;
    m_strName = name;
    // Set directly, because SetModifyFlag would skip the callback when the workspace is already
    // modified.
    m_bModified = true;
    // The main program shows the new name at once, modified before or not.
    if (m_pFunOfModify)
        m_pFunOfModify(this);
    return 1;
}

int ZyWorkspace::SetFileName(const std::string& fileName)
{
    if (fileName.empty())
        return 0;
    m_strFileName = fileName;
    return 1;
}

int ZyWorkspace::SetUnicodeFileName(const wchar_t* fileName)
{
    // Null clears the wide name, and GetDocumentFileName then falls back on the narrow one.
    m_wstrFileName = fileName ? fileName : L"";
    return 1;
}

void ZyWorkspace::SetModifyFlag(bool modified)
{
    if (modified == m_bModified)
        return;
    // The flag changes before the callback runs, so the callback can read the new state. It is
    // called for a return to unmodified as well.
    m_bModified = modified;
    if (m_pFunOfModify)
        m_pFunOfModify(this);
}

// Hands back the earlier callback so that a caller can replace it for a while and then restore it.
ZyWorkspace::ModifyCallback ZyWorkspace::SetFunOfModify(ModifyCallback callback)
{
    const ModifyCallback previous = m_pFunOfModify;
    m_pFunOfModify = callback;
    return previous;
}

// ---------------------------------------------------------------------------
// Models

ZyvaneModel* ZyWorkspace::SearchUMLModel(const std::string& name) const
{
    for (ZyvaneModel* model : m_listModel)
        if (model->GetModelName() == name)
            return model;
    return nullptr;
}

ZyvaneModel* ZyWorkspace::SearchUMLModel(const ZyvaneModel* model) const
{
    return Find(m_listModel, model);
}

// The workspace owns the new model; the returned pointer is for use, not for deletion. A name
// already listed gives null and changes nothing.
ZyvaneModel* ZyWorkspace::CreateModel(const std::string& name, const std::string& fileName)
{
    if (SearchUMLModel(name))
        return nullptr;
    auto* model = new ZyvaneModel(name, fileName);
    m_listModel.push_back(model);
    SetModifyFlag(true);
    return model;
}

// Ownership passes only when the result is 1; after 0 the caller still has to delete the model.
int ZyWorkspace::AddModel(ZyvaneModel* model, bool rename)
{
    // Listed twice, the model would be destroyed twice.
    if (!model || SearchUMLModel(model))
        return 0;
    // A loop, since the copy name may be taken as well. Without rename the first clash returns 0
    // and leaves the model's name alone.
    while (SearchUMLModel(model->GetModelName()))
        if (!rename || !model->SetModelName(model->GetCopyName()))
            return 0;
    m_listModel.push_back(model);
    SetModifyFlag(true);
    return 1;
}

// The caller becomes the owner and must delete the model or add it elsewhere. A model that is not
// listed gives null and leaves the modify flag alone.
ZyvaneModel* ZyWorkspace::CutModel(ZyvaneModel* model)
{
    ZyvaneModel* cut = TakeFrom(m_listModel, model);
    if (cut)
        SetModifyFlag(true);
    return cut;
}

ZyvaneModel* ZyWorkspace::CutModel(const std::string& name)
{
    // An empty name cuts nothing, even if a model without a name is listed.
    return name.empty() ? nullptr : CutModel(SearchUMLModel(name));
}

int ZyWorkspace::DelModel(ZyvaneModel* model)
{
    // The cut comes first, so a modify callback it triggers no longer finds the model in the list,
    // while the object itself still exists.
    return Destroy(CutModel(model));
}

int ZyWorkspace::DelModel(const std::string& name)
{
    return Destroy(CutModel(name));
}

int ZyWorkspace::TraverseModel(void (*visit)(ZyvaneModel*, void*), void* data)
{
    return Visit(m_listModel, visit, data);
}

// ---------------------------------------------------------------------------
// Libraries

ZyPackage* ZyWorkspace::SearchLibrary(const std::string& name) const
{
    for (ZyPackage* library : m_listLibrary)
        if (library->GetName() == name)
            return library;
    return nullptr;
}

ZyPackage* ZyWorkspace::SearchLibrary(const ZyPackage* library) const
{
    return Find(m_listLibrary, library);
}

// Checks the name against libraries only, so a model and a library may share one. A null file name
// is stored as empty.
ZyPackage* ZyWorkspace::CreateLibrary(const std::string& name, const wchar_t* fileName)
{
    if (SearchLibrary(name))
        return nullptr;
    auto* library = new ZyPackage(name, nullptr, nullptr, 1);
    library->SetUnicodeFileName(fileName ? fileName : L"");
    m_listLibrary.push_back(library);
    SetModifyFlag(true);
    return library;
}

int ZyWorkspace::AddLibrary(ZyPackage* library, bool rename)
{
    // Listed twice, or also held in a package tree, the package would be
    // destroyed twice.
    if (!library || SearchLibrary(library))
        return 0;
    // A parent pointer alone is no obstacle: the library is refused only while that parent really
    // lists it. The same goes for the model below.
    if (ZyPackage* parent = library->GetParentPkg(); parent && parent->SearchChildPackage(library))
        return 0;
    if (ZyvaneModel* model = library->GetModel(); model && model->SearchPackage(library))
        return 0;
    while (SearchLibrary(library->GetName()))
        if (!rename || !library->SetName(library->GetCopyName()))
            return 0;
    m_listLibrary.push_back(library);
    SetModifyFlag(true);
    return 1;
}

// As with CutModel, the caller owns what is returned.
ZyPackage* ZyWorkspace::CutLibrary(ZyPackage* library)
{
    ZyPackage* cut = TakeFrom(m_listLibrary, library);
    if (cut)
        SetModifyFlag(true);
    return cut;
}

ZyPackage* ZyWorkspace::CutLibrary(const std::string& name)
{
    return name.empty() ? nullptr : CutLibrary(SearchLibrary(name));
}

int ZyWorkspace::DelLibrary(ZyPackage* library)
{
    return Destroy(CutLibrary(library));
}

int ZyWorkspace::DelLibrary(const std::string& name)
{
    return Destroy(CutLibrary(name));
}

int ZyWorkspace::TraverseLibrary(void (*visit)(ZyPackage*, void*), void* data)
{
    return Visit(m_listLibrary, visit, data);
}

// ---------------------------------------------------------------------------
// File

ZyWorkspace* ZyWorkspace::ReadWorkspace(const std::wstring& path, std::vector<UnreadMember>* unread)
{
    return ReadWorkspace(path, unread, DefaultMemberReaders());
}

// The wide form reads models and libraries and records the path as the wide name, which later
// saves prefer.
ZyWorkspace* ZyWorkspace::ReadWorkspace(const std::wstring& path, std::vector<UnreadMember>* unread,
                                        const MemberReaders& readers, std::string* error)
{
    ZyWorkspace* workspace = Read(ZyEnCrypt::ToUtf8(path), true, unread, readers, error);
    if (workspace)
        workspace->m_wstrFileName = path;
    return workspace;
}

ZyWorkspace* ZyWorkspace::ReadWorkspace(const std::string& path, std::vector<UnreadMember>* unread)
{
    return ReadWorkspace(path, unread, DefaultMemberReaders());
}

// The narrow form reads models only and records the path as the narrow name, leaving the wide one
// empty.
ZyWorkspace* ZyWorkspace::ReadWorkspace(const std::string& path, std::vector<UnreadMember>* unread,
                                        const MemberReaders& readers, std::string* error)
{
    ZyWorkspace* workspace = Read(path, false, unread, readers, error);
    if (workspace)
        workspace->m_strFileName = path;
    return workspace;
}

// Returns a workspace the caller owns, or null when the file cannot be read, has another root or
// an exception stops the read. A member that fails does not fail the workspace; it goes into the
// unread list.
ZyWorkspace* ZyWorkspace::Read(const std::string& path, bool wide, std::vector<UnreadMember>* unread,
                               const MemberReaders& readers, std::string* error)
{
    if (path.empty() || !ZyDocumentFile::StartXml())
        return nullptr;
    ZyXml::DocumentPtr doc = ZyDocumentFile::Read(path, std::nullopt, kMaxFileSize, error);
    if (!doc)
        return nullptr;
    ZyDocumentFile::RememberOpened(path);
    // Results gather in locals and reach the workspace only after the whole file has been walked.
    std::vector<UnreadMember> missing;
    std::vector<MovedMember> moved;
    ZyKeptElements kept;
    ZyLoadReport keptReport;
    std::unique_ptr<ZyWorkspace> workspace;
    try
    {
        // The narrow form takes its temporary name before it looks at the root.
        if (!wide)
            workspace = std::make_unique<ZyWorkspace>();
        const DOMElement* root = doc->getDocumentElement();
        if (!root || !ZyXml::NameIs(root, kRootName))
        {
            if (error)
                *error = "the file is not a workspace";
            return nullptr;
        }
        // Files written with an empty name carry no "Name": they take a
        // temporary name instead of failing to open.
        std::string name;
        // An attribute that is present but empty counts as named, so the workspace keeps its empty
        // name; only a missing one leads to a temporary name.
        const bool named = ZyXml::GetAttribute(root, "Name", name);
        if (!wide && named)
            workspace->m_strName = name;
        else if (wide)
            workspace = named ? std::make_unique<ZyWorkspace>(name, std::string()) : std::make_unique<ZyWorkspace>();

        // Members are added in file order, so of two models with the same name the first stays and
        // the second is reported as NameTaken.
        for (const DOMNode* child = root->getFirstChild(); child; child = child->getNextSibling())
        {
            if (child->getNodeType() != DOMNode::ELEMENT_NODE)
                continue;
            const bool isModel = ZyXml::NameIs(child, kModelElement);
            // Narrow reads treat a library element as neither a member nor one to keep.
            const bool isLibrary = wide && ZyXml::NameIs(child, kLibraryElement);
            if (!isModel && !isLibrary)
            {
                // Written by a newer version: it goes back into the file.
                const std::string tag = ZyXml::NodeName(child);
                if (!ZyKeptElements::IsHeaderTag(tag) && tag != kLibraryElement)
                    kept.Keep(static_cast<const DOMElement*>(child), &keptReport);
                continue;
            }

            const auto* element = static_cast<const DOMElement*>(child);
            // A member's element holds nothing this version writes back.
            for (const DOMNode* inner = element->getFirstChild(); inner; inner = inner->getNextSibling())
                if (inner->getNodeType() == DOMNode::ELEMENT_NODE)
                {
                    std::string memberName;
                    ZyXml::GetAttribute(element, "Name", memberName);
                    keptReport.Add(ZyLoadReport::Kind::SkippedElement, ZyLoadReportPatterns::kSkippedInMember,
                                   {ZyXml::NodeName(inner), memberName});
                }
            UnreadMember member;
            member.library = isLibrary;
            // This name matters only if the member stays unread; one that is read goes by the name
            // in its own file.
            ZyXml::GetAttribute(element, "Name", member.name);
            std::string stored;
            // Without the attribute the path stays empty, the reader is not called and the reason
            // becomes "no file name".
            const bool hasFile = ZyXml::GetAttribute(element, "UnicodeFileName", stored);
            // Read against the workspace's folder; a folder moved with the
            // workspace is looked in where the member stood relative to it.
            const ZyStoredPath::Located located = ZyStoredPath::Locate(stored, path);
            const std::string& fileName = located.path;
            // Unread members hold the located path too, not the stored text; saving makes it
            // relative again where possible.
            member.fileName = ZyEnCrypt::ToWide(fileName);
            // Called only once a member has been accepted, so unread and refused ones do not
            // appear among the moved.
            const auto noteMoved = [&](const std::string& name) {
                if (located.moved)
                    moved.push_back(MovedMember{isLibrary, name, ZyEnCrypt::ToWide(stored), member.fileName});
            };

            if (isModel)
            {
                // An unset reader is treated like a failed one: the member is listed as unread.
                ZyvaneModel* model = hasFile && readers.model ? readers.model(member.fileName) : nullptr;
                // No renaming here: a clash is reported instead of giving the model a name its
                // file does not have.
                if (model && !workspace->AddModel(model, false))
                {
                    // Taken before the delete, and from the model itself, since its name and not
                    // the workspace's entry caused the clash.
                    member.name = model->GetModelName();
                    delete model;
                    SetZyLastError(ZyErrorChildRefused);
                    member.reason = UnreadMember::Reason::NameTaken;
                    missing.push_back(member);
                }
                else if (!model)
                {
                    // The reader gives only null, so the file is examined again to find a reason
                    // worth showing.
                    member.detail = WhyUnread(fileName, ZyModelFile::kMaxFileSize, "a model");
                    missing.push_back(member);
                }
                else
                    noteMoved(model->GetModelName());
            }
            else
            {
                // Follows the same steps as for models, but clashes are looked for among the
                // libraries alone.
                ZyPackage* library = hasFile && readers.library ? readers.library(member.fileName) : nullptr;
                if (library && !workspace->AddLibrary(library, false))
                {
                    member.name = library->GetName();
                    delete library;
                    SetZyLastError(ZyErrorChildRefused);
                    member.reason = UnreadMember::Reason::NameTaken;
                    missing.push_back(member);
                }
                else if (!library)
                {
                    member.detail = WhyUnread(fileName, ZyPackageLibrary::kMaxFileSize, "a package library");
                    missing.push_back(member);
                }
                else
                    noteMoved(library->GetName());
            }
        }
    }
    catch (const XMLException&)
    {
        // Leaving through a handler frees the workspace and the members already added, as the
        // unique_ptr still owns them.
        ZyElementIO::ReportTranscoderError();
        return nullptr;
    }
    catch (...)
    {
        return nullptr;
    }
    // Adding the members marked the workspace modified, though it still matches what was read.
    workspace->m_bModified = false;
    // A copy, because the caller's list takes the original below.
    workspace->m_vecUnread = missing;
    workspace->m_vecMoved = std::move(moved);
    workspace->m_keptElements = std::move(kept);
    // Must come before the report is moved from on the next line.
    workspace->SetDroppedAtRead(keptReport.EntriesOf(ZyLoadReport::Kind::SkippedElement));
    workspace->m_readReport = std::move(keptReport);
    if (unread)
        *unread = std::move(missing);
    return workspace.release();
}

// Makes the next save leave the member out. The file name must equal the located one held in the
// unread list, and one entry goes per call.
bool ZyWorkspace::ForgetUnreadMember(bool library, const std::wstring& fileName)
{
    const auto found = std::find_if(m_vecUnread.begin(), m_vecUnread.end(), [&](const UnreadMember& member) {
        return member.library == library && member.fileName == fileName;
    });
    if (found == m_vecUnread.end())
        return false;
    m_vecUnread.erase(found);
    SetModifyFlag(true);
    return true;
}

std::string ZyWorkspace::GetDocumentFileName() const
{
    return !m_wstrFileName.empty() ? ZyEnCrypt::ToUtf8(m_wstrFileName) : m_strFileName;
}

// Sets the wide name only, which is the one GetDocumentFileName prefers.
void ZyWorkspace::SetDocumentFileName(const std::string& path)
{
    SetUnicodeFileName(ZyEnCrypt::ToWide(path).c_str());
}

// Builds the whole text in memory before touching the disk, so a name that XML cannot hold leaves
// the existing file as it was.
int ZyWorkspace::SaveWorkspace()
{
    const std::string path = GetDocumentFileName();
    if (path.empty() || !ZyDocumentFile::StartXml())
        return 0;
    std::string text;
    try
    {
        ZyXml::DocumentPtr doc = ZyXml::NewDocument(kRootName);
        DOMElement* root = doc->getDocumentElement();
        // Written also when empty: the reader needs it to tell an empty name
        // from a file of the older form.
        ZyXml::SetAttribute(root, "Name", m_strName);
        ZyCoreInfo::Save(doc.get(), root);
        for (ZyvaneModel* model : m_listModel)
            AppendMember(root, kModelElement, model->GetModelName(), model->GetUnicodeFileName(), path);
        // Members that could not be read are written again, so saving while a file is absent does
        // not lose its entry. They follow the loaded models and so come later in the next read.
        for (const UnreadMember& member : m_vecUnread)
            if (!member.library)
                AppendMember(root, kModelElement, member.name, member.fileName, path);
        for (ZyPackage* library : m_listLibrary)
            AppendMember(root, kLibraryElement, library->GetName(), library->GetUnicodeFileName(), path);
        for (const UnreadMember& member : m_vecUnread)
            if (member.library)
                AppendMember(root, kLibraryElement, member.name, member.fileName, path);
        m_keptElements.PutBack(root);
        if (!ZyXml::Serialize(doc.get(), text))
            text.clear();
    }
    catch (...)
    {
        // Empty text is the one sign of failure, for exceptions and for a failed Serialize alike.
        text.clear();
    }
    if (text.empty())
    {
        std::cerr << path << ": the workspace holds a name that cannot be written as XML\n";
        return 0;
    }
    const int result = ZyDocumentFile::WriteBytes(text, path, std::nullopt);
    // Only a file that is complete on disk makes the workspace unmodified.
    if (result == 1)
        SetModifyFlag(false);
    return result;
}

// The new name stays even if the save then fails. Member paths are worked out against it: unless
// "/p" lies above projects, a model "/p/m/a" is stored as "../m/a" for a workspace "/p/sub/w".
int ZyWorkspace::SaveWorkspaceAs(const std::string& fileName)
{
    if (fileName.empty())
        return 0;
    // The wide name wins when both are set, so it must follow the new name.
    SetFileName(fileName);
    m_wstrFileName = ZyEnCrypt::ToWide(fileName);
    return SaveWorkspace();
}

int ZyWorkspace::SaveWorkspaceAs(const wchar_t* fileName)
{
    if (!fileName || !*fileName)
        return 0;
    // Only the wide name changes; the narrow one keeps its value but is not used while the wide
    // one is set.
    SetUnicodeFileName(fileName);
    return SaveWorkspace();
}
