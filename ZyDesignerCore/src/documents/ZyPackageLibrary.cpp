#include "ZyPackageLibrary.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <unordered_set>
#include <vector>

#include <xercesc/util/XMLException.hpp>

#include "UsingLibraryResult.h"
#include "XStr.h"
#include "ZyClass.h"
#include "ZyCoreInfo.h"
#include "ZyDocumentFile.h"
#include "ZyElementIO.h"
#include "ZyEnCrypt.h"
#include "ZyGraphObject.h"
#include "ZyLoadReport.h"
#include "ZyLoadReportPatterns.h"
#include "ZyPackage.h"
#include "ZyPackageXml.h"
#include "ZyReadSession.h"
#include "ZyRelation.h"
#include "ZyStoredPath.h"
#include "ZyvaneModel.h"

using namespace xercesc;

namespace {

unsigned short Key()
{
    return static_cast<unsigned short>(ZyvaneModel::m_iZyEncryptKey & 0xFFFF);
}

// The library files being read, outermost first, and the placeholders the
// read made (by identifier: a placeholder its parent refused is gone).
std::vector<std::string>& ReadingPaths()
{
    static std::vector<std::string> paths;
    return paths;
}

std::vector<ZyGuid>& Placeholders()
{
    static std::vector<ZyGuid> guids;
    return guids;
}

// One file under two spellings ("a/../lib.zvk", a symbolic link) must count
// as the same file, or a cycle through it would not be seen.
std::string Canonical(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? path : canonical.string();
}

// The files whose links are being read, innermost last, as they were opened:
// a relative link is taken from the folder of the last one.
std::vector<std::string>& HolderPaths()
{
    static std::vector<std::string> paths;
    return paths;
}

// The files being written, innermost last: links are stored from the folder
// of the last one.
std::vector<std::string>& WritingPaths()
{
    static std::vector<std::string> paths;
    return paths;
}

// How many link files are being read, one inside the other.
int& LinkReadDepth()
{
    static int depth = 0;
    return depth;
}

// The file whose links are being read, innermost; empty outside a read.
std::string HolderPath()
{
    return HolderPaths().empty() ? std::string() : HolderPaths().back();
}

class ReadingPath
{
public:
    explicit ReadingPath(const std::string& path)
    {
        ReadingPaths().push_back(Canonical(path));
        HolderPaths().push_back(path);
    }
    ~ReadingPath()
    {
        ReadingPaths().pop_back();
        HolderPaths().pop_back();
    }
    ReadingPath(const ReadingPath&) = delete;
    ReadingPath& operator=(const ReadingPath&) = delete;
};

// What a library file's root says about the library, apart from its
// contents: the package's own values, or the model's for a whole model.
struct RootText
{
    std::string name;
    std::string codeName;
    std::string comment;
    std::string author;
    std::string version;
    std::string language;
    int useNamespace = 0;
};

RootText TextOf(const ZyPackage& package)
{
    return {package.GetName(),   package.GetStoredCodeName(), package.GetComment(), package.GetAuthor(),
            package.GetVersion(), package.GetLanguage(),       package.GetUseNamespace()};
}

void SetOrRemove(DOMElement* element, const char* name, const std::string& value)
{
    if (value.empty())
        element->removeAttribute(XStr(name).unicodeForm());
    else
        ZyXml::SetAttribute(element, name, value);
}

std::string Unused(std::string text, const std::unordered_set<std::string>& used)
{
    while (used.count(text))
        text += "_Copy";
    return text;
}

// `extras` are written as further child packages after the package's own.
// A name or code name that a child written before already has would be
// refused when the file is read, so such a package is renamed in the file.
ZyXml::DocumentPtr BuildDocument(ZyPackage& package, const RootText& text, const std::list<ZyPackage*>& extras)
{
    try
    {
        ZyXml::DocumentPtr doc = ZyXml::NewDocument(ZyPackageLibrary::kRootName);
        DOMElement* root = doc->getDocumentElement();
        ZyvaneModel::SaveAppInfo(root);
        ZyCoreInfo::Save(doc.get(), root);
        package.ZyStaticObject::Save(root);
        ZyXml::SetAttribute(root, "Name", text.name);
        SetOrRemove(root, "CodeName", text.codeName);
        SetOrRemove(root, "Comment", text.comment);
        ZyPackageXml::SaveLibraryAttributes(root, text.useNamespace, text.author, text.version, text.language);
        ZyXml::SetAttribute(root, "Library", "true");
        ZyPackageXml::SaveLibraryChildren(package, doc.get(), root);

        std::unordered_set<std::string> names;
        std::unordered_set<std::string> codeNames;
        for (ZyPackage* child : package.GetChildrenPackageList())
        {
            names.insert(child->GetName());
            codeNames.insert(child->GetCodeName());
        }
        for (ZyPackage* extra : extras)
        {
            DOMElement* element = ZyPackageLibrary::SaveChild(*extra, doc.get());
            if (!element)
                continue;
            root->appendChild(element);
            // A link takes its name from its own file.
            if (!ZyXml::NameIs(element, ZyPackageLibrary::kPackageLibraryName))
                continue;
            const std::string name = Unused(extra->GetName(), names);
            if (name != extra->GetName())
                ZyXml::SetAttribute(element, "Name", name);
            names.insert(name);
            const std::string stored = extra->GetStoredCodeName();
            const std::string codeName = Unused(stored.empty() ? name : stored, codeNames);
            if (codeName != (stored.empty() ? name : stored))
                ZyXml::SetAttribute(element, "CodeName", codeName);
            codeNames.insert(codeName);
        }
        ZyPackageXml::SaveLibraryMembers(package, doc.get(), root);
        package.KeptElements().PutBack(root);
        return doc;
    }
    catch (...)
    {
        return nullptr;
    }
}

int WriteDocument(ZyPackage& package, const RootText& text, const std::list<ZyPackage*>& extras,
                  const std::string& path)
{
    if (path.empty() || !ZyDocumentFile::StartXml())
        return 0;
    const ZyPackageLibrary::LinkWriter writer(path);
    ZyXml::DocumentPtr doc = BuildDocument(package, text, extras);
    if (!doc)
    {
        std::cerr << path << ": the library holds a text that cannot be written as XML\n";
        return 0;
    }
    return ZyDocumentFile::Write(doc.get(), path, Key());
}

// The library root of a parsed file, or null. The counters are raised even
// when the header turns out wrong: they only grow.
ZyPackage* ReadRoot(const DOMElement* root)
{
    std::unique_ptr<ZyPackage> package;
    try
    {
        package = std::make_unique<ZyPackage>(0);
        if (!root || !ZyXml::NameIs(root, ZyPackageLibrary::kRootName))
            throw 0;
        const bool header = ZyCoreInfo::Read(root) == 1;
        std::string name;
        if (ZyXml::GetAttribute(root, "Name", name))
            package->ZyRoot::SetName(name);
        ZyStaticObject::Read(package.get(), root);
        ZyElementIO::KeepTypeCode(package.get(), ZyPackage::kTypeCode);
        ZyPackageXml::ReadLibraryAttributes(*package, root);
        // Diagrams of the file may show the library package itself.
        ZyPackage::EnterReadObject(package.get());
        ZyPackageXml::NoteCodeName(*package);
        ZyPackageXml::ReadLibraryChildren(*package, root);
        ZyvaneModel::ReadAppInfo(root);
        if (!header)
            return nullptr;
        return package.release();
    }
    catch (const XMLException&)
    {
        ZyElementIO::ReportTranscoderError();
    }
    catch (...)
    {
    }
    return nullptr;
}

constexpr const char* kNotALibrary = "the file is not a package library";

// Null with the reason in `why` when the text does not parse or is no
// package library.
ZyPackage* ReadPlain(const std::string& plain, const std::string& path, std::string& why)
{
    why = kNotALibrary;
    if (!ZyDocumentFile::StartXml())
        return nullptr;
    ReadingPath reading(path);
    ZyXml::DocumentPtr doc = ZyXml::ParseMemory(plain, path, &why);
    if (!doc)
        return nullptr;
    ZyPackage* library = ReadRoot(doc->getDocumentElement());
    if (!library)
        return nullptr;
    library->SetUnicodeFileName(ZyEnCrypt::ToWide(path).c_str());
    library->SetModifyFlag(false);
    return library;
}

// ReadPlain's failure as ZyDocumentFile::ReportUnreadable tells it, except
// that a well-formed file of another kind is said only to a report: files
// are tried as a library after the other kinds, and that is no failure.
void ReportUnreadPlain(const std::string& path, const std::string& why, ZyLoadReport* report)
{
    if (why != kNotALibrary)
        ZyDocumentFile::ReportUnreadable(path, why, report);
    else if (report)
        report->Add(ZyLoadReport::Kind::UnreadableFile, ZyLoadReportPatterns::kFileUnreadable, {path, why});
}

// `path` is the link's file name as stored, and stays the placeholder's:
// the link is written back as it was.
ZyPackage* MakePlaceholder(const std::string& path, const std::string& resolved, const std::string& reason)
{
    std::string name = std::filesystem::path(path).stem().string();
    // "Default" would make it the model's own package.
    if (name.empty() || name == "Default")
        name = "Library";
    auto* placeholder = new ZyPackage(name, nullptr, nullptr, 1);
    placeholder->SetLibraryLink(1);
    placeholder->SetLibraryPlaceholder(true);
    // The file it stands for is the resolved one, so that a save into
    // another folder still names it; the stored name is written back while
    // it names that file.
    placeholder->SetUnicodeFileName(ZyEnCrypt::ToWide(resolved).c_str());
    if (resolved != path)
        placeholder->SetStoredLinkName(ZyEnCrypt::ToWide(path));
    Placeholders().push_back(placeholder->GetGuid());
    if (resolved == path)
        ZyLoadReport::Note(ZyLoadReport::Kind::UnreadableLibrary, ZyLoadReportPatterns::kLibraryUnreadable,
                           {path, reason});
    else
        ZyLoadReport::Note(ZyLoadReport::Kind::UnreadableLibrary, ZyLoadReportPatterns::kLibraryUnreadableAt,
                           {path, resolved, reason});
    return placeholder;
}

template <class Kind>
void DeleteEach(ZyPackage& package, std::list<Kind*>& list, int (ZyPackage::*del)(Kind*))
{
    const std::list<Kind*> members = list;
    for (Kind* member : members)
        (package.*del)(member);
}

template <class Kind>
void DeleteDiagrams(ZyPackage& package, std::list<Kind*>& list, int (ZyPackage::*del)(Kind*, bool))
{
    const std::list<Kind*> diagrams = list;
    for (Kind* diagram : diagrams)
        (package.*del)(diagram, false);
}

// The document whose modify flag a change of `package` reaches.
ZyDoc* FlagOwner(ZyPackage& package)
{
    if (ZyvaneModel* model = package.GetModel())
        return model;
    return package.GetTopPackage();
}

} // namespace

// ---------------------------------------------------------------------------
// ZyPackageLibrary

int ZyPackageLibrary::Write(ZyPackage& package, const std::string& path)
{
    return WriteDocument(package, TextOf(package), {}, path);
}

bool ZyPackageLibrary::PlainText(ZyPackage& package, const std::string& path, std::string& text)
{
    if (path.empty() || !ZyDocumentFile::StartXml())
        return false;
    const LinkWriter writer(path);
    ZyXml::DocumentPtr doc = BuildDocument(package, TextOf(package), {});
    return doc && ZyXml::Serialize(doc.get(), text);
}

bool ZyPackageLibrary::StoredPlainText(const std::string& path, std::string& text)
{
    std::string error;
    return !path.empty() && ZyDocumentFile::ReadBytes(path, Key(), text, kMaxFileSize, &error);
}

int ZyPackageLibrary::WriteModel(ZyvaneModel& model, const std::string& path)
{
    ZyPackage* defaultPackage = model.GetDefaultPkg();
    if (!defaultPackage)
        return 0;
    RootText text{model.GetName(),    model.GetStoredCodeName(), model.GetComment(),
                  model.GetAuthor(),  model.GetVersion(),        model.GetLanguage(),
                  defaultPackage->GetUseNamespace()};
    std::list<ZyPackage*> others;
    for (ZyPackage* package : model.GetPackageList())
        if (package != defaultPackage)
            others.push_back(package);
    return WriteDocument(*defaultPackage, text, others, path);
}

ZyPackage* ZyPackageLibrary::Read(const std::string& path, bool nested, ZyLoadReport* report)
{
    std::string plain;
    // Unscrambled in memory: no plain copy of the library reaches the disk.
    if (!ZyDocumentFile::ReadOpenedFile(path, Key(), plain, kMaxFileSize, report))
        return nullptr;
    std::string why;
    if (nested)
    {
        ZyPackage* library = ReadPlain(plain, path, why);
        if (!library)
            ReportUnreadPlain(path, why, report);
        return library;
    }
    ZyLoadReport local;
    ZyLoadReport& told = report ? *report : local;
    const std::size_t firstEntry = told.GetEntries().size();
    ZyReadSession session(&told);
    if (!session.IsActive())
        return nullptr;
    std::unique_ptr<ZyPackage> library(ReadPlain(plain, path, why));
    if (!library)
    {
        ReportUnreadPlain(path, why, report);
        return nullptr;
    }
    KeepReferencesIntoPlaceholders();
    // Read on its own, a library cannot reach the model it was written
    // from: relations into that model are kept for the next save.
    ZyvaneModel::AdjustRelation(true);
    library->SetModifyFlag(false);
    library->SetDroppedAtRead(told.EntriesOf(ZyLoadReport::Kind::SkippedElement, firstEntry));
    return library.release();
}

DOMElement* ZyPackageLibrary::SaveChild(ZyPackage& package, DOMDocument* doc)
{
    if (package.GetIsLibraryLink())
        if (DOMElement* link = package.SaveAsLink(doc))
            return link;
    // A link without a file name has nothing to refer to: its contents are
    // written in full rather than lost.
    return ZyPackageXml::SavePackageLibrary(package, doc);
}

ZyPackage* ZyPackageLibrary::ReadLink(const DOMNode* node)
{
    try
    {
        const DOMElement* element = ZyElementIO::AsElementNamed(node, kLibraryLinkName);
        std::string stored;
        if (!ZyXml::GetAttribute(element, "UnicodeFileName", stored) || stored.empty())
            throw 0;
        const ZyStoredPath::Located located = LocateLink(stored);
        const std::string& path = located.path;
        const bool moved = !ZyStoredPath::SamePath(path, ZyStoredPath::Resolve(stored, HolderPath()));
        const std::vector<std::string>& reading = ReadingPaths();
        if (std::find(reading.begin(), reading.end(), Canonical(path)) != reading.end())
            return MakePlaceholder(stored, path, "it is already being read: the libraries link each other in a cycle");
        if (reading.size() >= kMaxLinkDepth)
            return MakePlaceholder(stored, path, "its links are nested too deeply");
        std::string plain;
        std::string why;
        if (!ZyDocumentFile::ReadBytes(path, Key(), plain, kMaxFileSize, &why))
            return MakePlaceholder(stored, path, why);
        ZyPackage* library = nullptr;
        {
            const LinkRead inLink;
            library = ReadPlain(plain, path, why);
        }
        if (!library)
            return MakePlaceholder(stored, path, why);
        library->SetLibraryLink(1);
        // Saved from now on by where it was found.
        if (located.otherCopy)
            ZyLoadReport::Note(ZyLoadReport::Kind::FoundElsewhere, ZyLoadReportPatterns::kLibraryOfOtherCopy,
                               {stored, path});
        else if (moved)
            ZyLoadReport::Note(ZyLoadReport::Kind::FoundElsewhere, ZyLoadReportPatterns::kLibraryMoved, {stored, path});
        else if (stored != path)
            library->SetStoredLinkName(ZyEnCrypt::ToWide(stored));
        return library;
    }
    catch (const XMLException&)
    {
        ZyElementIO::ReportTranscoderError();
    }
    catch (...)
    {
    }
    return nullptr;
}

void ZyPackageLibrary::KeepReferencesIntoPlaceholders()
{
    ZyPackage* host = nullptr;
    for (const ZyGuid& guid : Placeholders())
    {
        const auto found = ZyPackage::m_mapIDWithObject.find(guid);
        if (found == ZyPackage::m_mapIDWithObject.end())
            continue;
        auto* package = dynamic_cast<ZyPackage*>(found->second);
        if (package && package->IsLibraryPlaceholder())
        {
            host = package;
            break;
        }
    }
    if (!host)
        return;

    // Identifiers that name nothing of the read are taken to be elements of
    // the unreadable library. Object links and sequence marks cannot reach
    // into a library, so they are left to the adjusting pass.
    std::set<ZyGuid> missing;
    auto want = [&missing](const ZyGuid& guid) {
        if (!guid.IsNull() && !ZyPackage::m_mapIDWithObject.count(guid))
            missing.insert(guid);
    };
    for (const auto& [object, guid] : ZyPackage::m_mapOfRequestObjectID)
        want(guid);
    for (const auto& [relation, ends] : ZyPackage::m_mapOfRequestObjectIDForRelation)
    {
        want(ends.m_SourceID);
        want(ends.m_DestID);
    }
    for (const auto& [graph, guid] : ZyPackage::m_mapOfRequestObjectIDForGraph)
        if (dynamic_cast<ZyGraphObject*>(graph))
            want(guid);
    if (missing.empty())
        return;

    // Stand-ins carry the identifiers, so what refers to them writes the
    // same identifiers back; the placeholder's contents are never written.
    std::size_t kept = 0;
    for (const ZyGuid& guid : missing)
    {
        auto* standIn = new ZyClass("Missing_" + std::to_string(kept + 1), nullptr);
        standIn->SetGuid(guid);
        if (!host->AddClass(standIn, true))
        {
            delete standIn;
            continue;
        }
        ZyPackage::EnterReadObject(standIn);
        ++kept;
    }
    ZyLoadReport::Note(ZyLoadReport::Kind::KeptReference, ZyLoadReportPatterns::kReferencesKept,
                       {std::to_string(kept)});
}

ZyPackageLibrary::LinkHolder::LinkHolder(const std::string& path)
{
    HolderPaths().push_back(path);
}

ZyPackageLibrary::LinkHolder::~LinkHolder()
{
    HolderPaths().pop_back();
}

ZyStoredPath::Located ZyPackageLibrary::LocateLink(const std::string& stored)
{
    const std::string holder = HolderPath();
    if (holder.empty())
        return ZyStoredPath::Located{stored, false, false};
    return ZyStoredPath::Locate(stored, holder);
}

ZyPackageLibrary::LinkWriter::LinkWriter(const std::string& path)
{
    WritingPaths().push_back(path);
}

ZyPackageLibrary::LinkWriter::~LinkWriter()
{
    WritingPaths().pop_back();
}

std::string ZyPackageLibrary::WritingPath()
{
    return WritingPaths().empty() ? std::string() : WritingPaths().back();
}

bool ZyPackageLibrary::InLinkRead()
{
    return LinkReadDepth() > 0;
}

ZyPackageLibrary::LinkRead::LinkRead()
{
    ++LinkReadDepth();
}

ZyPackageLibrary::LinkRead::~LinkRead()
{
    --LinkReadDepth();
}

void ZyPackageLibrary::ForgetReadState()
{
    ReadingPaths().clear();
    Placeholders().clear();
}

// ---------------------------------------------------------------------------
// ZyPackage: library elements, files and links

DOMElement* ZyPackage::SaveAsPackageLibrary(DOMDocument* doc)
{
    return ZyPackageXml::SavePackageLibrary(*this, doc);
}

ZyPackage* ZyPackage::ReadAsPackageLibrary(const DOMNode* node)
{
    return ZyPackageXml::ReadPackageLibrary(node);
}

int ZyPackage::SaveLibrary()
{
    const std::string path = GetFileNameUtf8();
    if (path.empty())
        return 0;
    const int result = ZyPackageLibrary::Write(*this, path);
    // Inside a model the flag is the model's, and the model was not saved.
    if (result == 1 && IsLibrary())
        SetModifyFlag(false);
    return result;
}

int ZyPackage::SaveLibraryAs(const wchar_t* path)
{
    SetUnicodeFileName(path);
    return SaveLibrary();
}

ZyPackage* ZyPackage::ReadLibrary(const wchar_t* path, int nested, ZyLoadReport* report)
{
    if (!path)
        return nullptr;
    return ZyPackageLibrary::Read(ZyEnCrypt::ToUtf8(path), nested != 0, report);
}

int ZyPackage::TransToPackageLibrary()
{
    DeleteDiagrams(*this, m_listUseCaseDiagram, &ZyPackage::DelUseCaseDiagram);
    DeleteDiagrams(*this, m_listObjectDiagram, &ZyPackage::DelObjectDiagram);
    DeleteDiagrams(*this, m_listStatechartDiagram, &ZyPackage::DelStatechartDiagram);
    DeleteDiagrams(*this, m_listActivityDiagram, &ZyPackage::DelActivityDiagram);
    DeleteDiagrams(*this, m_listSequenceDiagram, &ZyPackage::DelSequenceDiagram);
    DeleteDiagrams(*this, m_listCollaboratoryDiagram, &ZyPackage::DelCollaboratoryDiagram);
    DeleteDiagrams(*this, m_listDeploymentDiagram, &ZyPackage::DelDeploymentDiagram);
    DeleteEach(*this, m_listMessage, &ZyPackage::DelMessage);
    DeleteEach(*this, m_listTransition, &ZyPackage::DelTransition);
    DeleteEach(*this, m_listRelationshipOfNode, &ZyPackage::DelRelationshipOfNode);
    DeleteEach(*this, m_listRelationshipOfUseCaseWithActor, &ZyPackage::DelRelationshipOfUseCaseWithActor);
    // Deleting a node deletes the relations that end at it, wherever they
    // are listed: a library-kind relation is never left with a missing end.
    DeleteEach(*this, m_listActivity, &ZyPackage::DelActivity);
    DeleteEach(*this, m_listActor, &ZyPackage::DelActor);
    DeleteEach(*this, m_listDecision, &ZyPackage::DelDecision);
    DeleteEach(*this, m_listDevice, &ZyPackage::DelDevice);
    DeleteEach(*this, m_listNode, &ZyPackage::DelNode);
    DeleteEach(*this, m_listObject, &ZyPackage::DelObject);
    DeleteEach(*this, m_listState, &ZyPackage::DelState);
    DeleteEach(*this, m_listSwimlane, &ZyPackage::DelSwimlane);
    DeleteEach(*this, m_listUseCase, &ZyPackage::DelUseCase);
    DeleteEach(*this, m_listSynchronization, &ZyPackage::DelSynchronization);
    DeleteEach(*this, m_listStart, &ZyPackage::DelStart);
    DeleteEach(*this, m_listEnd, &ZyPackage::DelEnd);
    for (ZyPackage* child : m_listChildPackage)
        if (!child->GetIsLibraryLink())
            child->TransToPackageLibrary();
    SetPackageLibrary(1);
    return 1;
}

int ZyPackage::TransToPackage()
{
    // A placeholder's contents only stand in for a library that could not
    // be read: as plain packages they would become the model's own content.
    if (m_bLibraryPlaceholder)
        return 0;
    for (ZyPackage* child : m_listChildPackage)
        if (!child->GetIsLibraryLink())
            child->TransToPackage();
    SetPackageLibrary(0);
    SetLibraryLink(0);
    SetLibraryPlaceholder(false);
    return 1;
}

int ZyPackage::SaveAsLibrary(const wchar_t* path)
{
    if (!path || !*path)
        return 0;
    // Exporting is not an edit of the model: whatever the values set below
    // mark, the document's modify flag ends as it was.
    ZyDoc* owner = FlagOwner(*this);
    const bool wasModified = owner->GetModifyFlag();
    SetUnicodeFileName(path);
    if (ZyvaneModel* model = GetModel())
    {
        SetAuthor(model->GetAuthor());
        SetLanguage(model->GetLanguage());
        SetVersion(model->GetVersion());
    }
    else if (ZyPackage* top = GetTopPackage(); top != this)
    {
        SetAuthor(top->GetAuthor());
        SetLanguage(top->GetLanguage());
        SetVersion(top->GetVersion());
    }
    // The writer takes this package as the library root whatever its flags,
    // so the tree is never changed for the export.
    const int result = ZyPackageLibrary::Write(*this, ZyEnCrypt::ToUtf8(path));
    owner->SetModifyFlag(wasModified);
    return result;
}

void ZyPackage::KeepUnresolvedRelation(ZyRelation* relation)
{
    if (!relation)
        return;
    // Out of the registers, the tree and the diagrams: nothing may show or
    // edit a relation without ends, and no graphic record may bind to it.
    CutObjectRoot(relation);
    ForgetReadReferences(static_cast<ZyObjectRoot*>(relation));
    ForgetReadReferences(relation);
    m_listKeptRelation.push_back(relation);
}

void ZyPackage::SaveIsLibraryToBak()
{
    m_iPackageLibraryBak = m_iPackageLibrary;
    for (ZyPackage* child : m_listChildPackage)
        child->SaveIsLibraryToBak();
}

void ZyPackage::RestroreIsLibraryFromBak()
{
    for (ZyPackage* child : m_listChildPackage)
        child->RestroreIsLibraryFromBak();
    m_iPackageLibrary = m_iPackageLibraryBak;
}

DOMElement* ZyPackage::SaveAsLink(DOMDocument* doc)
{
    std::wstring path = GetLinkName();
    if (path.empty())
        return nullptr;
    // Written into a file elsewhere (Save As), a stored relative name would
    // name another file: the link keeps naming its library.
    const std::string writing = ZyPackageLibrary::WritingPath();
    if (!writing.empty() && (path != GetUnicodeFileName() ||
                             !std::filesystem::path(ZyEnCrypt::ToUtf8(path)).is_relative()))
    {
        const std::string target = ZyEnCrypt::ToUtf8(GetUnicodeFileName());
        const bool storedStillNamesIt =
            path != GetUnicodeFileName() &&
            ZyStoredPath::SamePath(ZyStoredPath::Resolve(ZyEnCrypt::ToUtf8(path), writing), target);
        if (!storedStillNamesIt)
            path = ZyEnCrypt::ToWide(ZyStoredPath::ToStore(target, writing));
    }
    DOMElement* element = nullptr;
    try
    {
        element = doc->createElement(XStr(ZyPackageLibrary::kLibraryLinkName).unicodeForm());
        ZyXml::SetAttribute(element, "UnicodeFileName", ZyEnCrypt::ToUtf8(path));
        return element;
    }
    catch (...)
    {
        if (element)
            element->release();
        return nullptr;
    }
}

void ZyPackage::SetStoredLinkName(const std::wstring& stored)
{
    m_wstrStoredLinkName = stored;
    m_wstrResolvedLinkName = GetUnicodeFileName();
}

std::wstring ZyPackage::GetLinkName() const
{
    const std::wstring path = GetUnicodeFileName();
    return !m_wstrStoredLinkName.empty() && path == m_wstrResolvedLinkName ? m_wstrStoredLinkName : path;
}

ZyPackage* ZyPackage::ReadAsLink(const DOMNode* node)
{
    return ZyPackageLibrary::ReadLink(node);
}

int ZyPackage::UsingLibrary(const wchar_t* path, ZyPackage** out, int asLink, ZyLoadReport* report)
{
    std::unique_ptr<ZyPackage> library(ReadLibrary(path, 0, report));
    if (!library)
        return UsingLibraryUnreadable;
    ZyPackage* top = GetTopPackage();
    const std::string& language = IsInLibrary() || !m_pModel ? top->GetLanguage() : m_pModel->GetLanguage();
    if (library->GetLanguage() != language)
        return UsingLibraryLanguageDiffers;
    if (m_pModel)
    {
        if (library->GetGuid() == m_pModel->GetGuid() || m_pModel->FindAllGuidsOfPkgInPkg(library.get()))
            return UsingLibraryGuidExists;
    }
    else if (top->FindAllGuidsOfPkgInPkg(library.get()))
        return UsingLibraryGuidExists;
    library->SetLibraryLink(asLink);
    if (!asLink)
        library->TransToPackage();
    if (!AddChildPackage(library.get(), false))
        return UsingLibraryNameExists;
    if (out)
        *out = library.get();
    library.release();
    return UsingLibraryAttached;
}
