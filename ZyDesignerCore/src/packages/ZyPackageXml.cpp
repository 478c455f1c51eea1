/*
 * Writes packages and package libraries as XML elements and reads them back, with one table,
 * kRegisters, pairing tag indices with the functions that read and save a kind. A read creates the
 * package from its name, then passes its child elements through a dispatch table to readers that
 * add the child to the package or delete and report it. Nested reads share the static maps of
 * ZyPackage, the list of empty code names and the nesting depth. SettleReadObjects works from the
 * identifier map, so it has to run after the elements are read and before that map is cleared.
 */
#include "ZyPackageXml.h"

#include <algorithm>
#include <array>
#include <list>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "ActivityDiagram.h"
#include "ClassDiagram.h"
#include "CollaboratoryDiagram.h"
#include "ComponentDiagram.h"
#include "DeploymentDiagram.h"
#include "ObjectDiagram.h"
#include "SequenceDiagram.h"
#include "StatechartDiagram.h"
#include "UseCaseDiagram.h"
#include "ZyActivity.h"
#include "ZyActor.h"
#include "ZyAggregationRelation.h"
#include "ZyAssociationRelation.h"
#include "ZyClass.h"
#include "ZyComponent.h"
#include "ZyCompositionRelation.h"
#include "ZyDecision.h"
#include "ZyDependencyRelation.h"
#include "ZyDevice.h"
#include "ZyElementIO.h"
#include "ZyEnd.h"
#include "ZyErrorState.h"
#include "ZyGeneralizationRelation.h"
#include "ZyInterface.h"
#include "ZyLoadReport.h"
#include "ZyLoadReportPatterns.h"
#include "ZyMessage.h"
#include "ZyNode.h"
#include "ZyNote.h"
#include "ZyObject.h"
#include "ZyPackage.h"
#include "ZyPackageLibrary.h"
#include "ZyRealizeRelation.h"
#include "ZySequenceMark.h"
#include "ZyRelationshipOfNode.h"
#include "ZyRelationshipOfNoteWithTheObject.h"
#include "ZyRelationshipOfUseCaseWithActor.h"
#include "ZyStart.h"
#include "ZyState.h"
#include "ZySwimlane.h"
#include "ZySynchronization.h"
#include "ZyTransition.h"
#include "ZyUseCase.h"
#include "ZyXml.h"

using namespace xercesc;

namespace {

// Tag-table indices (ZyPackage::m_strNodeNameList) with a meaning of their own.
constexpr int kPackageIndex = 1;
constexpr int kPackageLibraryIndex = 38;
constexpr int kLibraryLinkIndex = 40;
// One past "LibraryLink" at 40, the last tag that is not empty, so the indices 0 to 40 all fit the
// dispatch arrays.
constexpr int kTableSize = 41;

void NoteUnreadable(const char* tag)
{
    ZyLoadReport::Note(ZyLoadReport::Kind::UnreadableChild, ZyLoadReportPatterns::kElementUnreadable, {tag});
}

void RecordRefused(const char* tag, const std::string& name)
{
    ZyLoadReport::Record(ZyLoadReport::Kind::RefusedChild, ZyLoadReportPatterns::kNameTakenInPackage, {tag, name},
                         ZyErrorChildRefused);
}

// Objects read with an empty code name. Checking code names against a
// register fills empty ones from the names; the end of the read empties them
// again, so that the file's empty code names keep following renames.
std::vector<std::pair<ZyGuid, ZyObjectRoot*>>& EmptyCodeNames()
{
    // The list is shared by all nested reads. A pointer in it can outlive its object, for example
    // when a child is noted and then refused, which is why the identifier is stored beside it.
    static std::vector<std::pair<ZyGuid, ZyObjectRoot*>> objects;
    return objects;
}

// One register of a package: how its children are read into it and how it
// is written. Diagrams are never entered in the identifier map.
template <class Kind, std::list<Kind*> ZyPackage::*List, int (ZyPackage::*Add)(Kind*, bool)>
struct Register
{
    // False for the diagram kinds, which drops both the code name note and the identifier entry
    // from their Read at compile time.
    static constexpr bool kEnter = !std::is_base_of_v<ZyDiagram, Kind>;

    // Reads one child element into the register. A child the package accepts is left to it; a
    // refused one is deleted here.
    static void Read(ZyPackage& package, const DOMNode* node)
    {
        Kind* child = Kind::Read(node);
        if (!child)
        {
            NoteUnreadable(Kind::kElementName);
            return;
        }
        // This has to come before the add: the check against the register may fill an empty code
        // name, and the object would then no longer look empty.
        if constexpr (kEnter)
            ZyPackageXml::NoteCodeName(*child);
        int added = 0;
        // Repeated names among objects are not settled here. SettleObjectsOf compares their
        // register names at the end of the read and removes the later ones.
        if constexpr (std::is_same_v<Kind, ZyObject>)
            added = package.AddObjectUnchecked(child);
        else
            added = (package.*Add)(child, false);
        if (added)
        {
            // Entered only once accepted, so that no reference by identifier resolves to a child
            // that is about to be deleted.
            if constexpr (kEnter)
                ZyPackage::EnterReadObject(child);
            return;
        }
        // Copied first, because the report is made after the child is gone.
        const std::string name = child->GetName();
        // Deleting it also drops whatever it entered in the read maps.
        delete child;
        RecordRefused(Kind::kElementName, name);
    }

    static void Save(ZyPackage& package, DOMDocument* doc, DOMElement* element)
    {
        // A member whose Save gives null is left out on its own; the rest of the register is still
        // written.
        for (Kind* member : package.*List)
            if (DOMElement* child = member->Save(doc))
                element->appendChild(child);
    }
};

using ReadChild = void (*)(ZyPackage&, const DOMNode*);
using SaveRegister = void (*)(ZyPackage&, DOMDocument*, DOMElement*);

// Plain function pointers hide the kind, so that registers of different element types can stand in
// one array and be walked in one loop.
struct Row
{
    int index;
    ReadChild read;
    SaveRegister save;
};

// Short has to complete both member names: ZY_ROW(24, ZyStart, Start) uses m_listStart and
// AddStart.
#define ZY_ROW(Index, Kind, Short)                                                                   \
    Row                                                                                              \
    {                                                                                                \
        Index, &Register<Kind, &ZyPackage::m_list##Short, &ZyPackage::Add##Short>::Read,             \
            &Register<Kind, &ZyPackage::m_list##Short, &ZyPackage::Add##Short>::Save                 \
    }

// In writing order: elements and relations by tag index 11 to 37, then the
// diagrams by index 2 to 10.
const std::array<Row, 36> kRegisters = {
    ZY_ROW(11, ZyActor, Actor),
    ZY_ROW(12, ZyUseCase, UseCase),
    ZY_ROW(13, ZyClass, Class),
    ZY_ROW(14, ZyInterface, Interface),
    ZY_ROW(15, ZyObject, Object),
    ZY_ROW(16, ZyState, State),
    ZY_ROW(17, ZyActivity, Activity),
    ZY_ROW(18, ZyDecision, Decision),
    ZY_ROW(19, ZySwimlane, Swimlane),
    ZY_ROW(20, ZyComponent, Component),
    ZY_ROW(21, ZyDevice, Device),
    ZY_ROW(22, ZyNode, Node),
    ZY_ROW(23, ZyNote, Note),
    ZY_ROW(24, ZyStart, Start),
    ZY_ROW(25, ZyEnd, End),
    ZY_ROW(26, ZySynchronization, Synchronization),
    ZY_ROW(27, ZyAggregationRelation, AggregationRelation),
    ZY_ROW(28, ZyAssociationRelation, AssociationRelation),
    ZY_ROW(29, ZyCompositionRelation, CompositionRelation),
    ZY_ROW(30, ZyDependencyRelation, DependencyRelation),
    ZY_ROW(31, ZyGeneralizationRelation, GeneralizationRelation),
    ZY_ROW(32, ZyRealizeRelation, RealizeRelation),
    ZY_ROW(33, ZyMessage, Message),
    ZY_ROW(34, ZyTransition, Transition),
    ZY_ROW(35, ZyRelationshipOfNode, RelationshipOfNode),
    ZY_ROW(36, ZyRelationshipOfNoteWithTheObject, RelationshipOfNoteWithTheObject),
    ZY_ROW(37, ZyRelationshipOfUseCaseWithActor, RelationshipOfUseCaseWithActor),
    ZY_ROW(2, UseCaseDiagram, UseCaseDiagram),
    ZY_ROW(3, ClassDiagram, ClassDiagram),
    ZY_ROW(4, ObjectDiagram, ObjectDiagram),
    ZY_ROW(5, StatechartDiagram, StatechartDiagram),
    ZY_ROW(6, ActivityDiagram, ActivityDiagram),
    ZY_ROW(7, SequenceDiagram, SequenceDiagram),
    ZY_ROW(8, CollaboratoryDiagram, CollaboratoryDiagram),
    ZY_ROW(9, ComponentDiagram, ComponentDiagram),
    ZY_ROW(10, DeploymentDiagram, DeploymentDiagram),
};
#undef ZY_ROW

// Last step shared by the readers of packages, package libraries and links. It takes over the
// child, which may be null, and either gives it to the parent or deletes it.
void AddReadChildPackage(ZyPackage& parent, ZyPackage* child, const char* tag)
{
    if (!child)
    {
        NoteUnreadable(tag);
        return;
    }
    // Adding hands the parent's setting down; the file's own value is the
    // one the code generator must see again.
    const int useNamespace = child->GetUseNamespace();
    ZyPackageXml::NoteCodeName(*child);
    // A placeholder's name is made up and never written: a clash with a
    // sibling must not cost the link.
    if (parent.AddChildPackage(child, child->IsLibraryPlaceholder()))
    {
        child->SetUseNamespace(useNamespace);
        ZyPackage::EnterReadObject(child);
        return;
    }
    const std::string name = child->GetName();
    // The child's own children were read before this point, so a refused name costs the whole
    // subtree and not just one element.
    delete child;
    RecordRefused(tag, name);
}

// Child packages are read by recursion: a file that nests them deeper than
// any model does (linked libraries included) must not exhaust the stack.
int g_iPackageDepth = 0;

// Counts the nested package elements being read on the current call path. The destructor lowers
// the count on every way out, exceptions included; a copy would lower it a second time without
// having raised it, so copying is disabled.
class PackageNesting
{
public:
    PackageNesting() { ++g_iPackageDepth; }
    ~PackageNesting() { --g_iPackageDepth; }
    PackageNesting(const PackageNesting&) = delete;
    PackageNesting& operator=(const PackageNesting&) = delete;

    bool TooDeep(const char* tag) const
    {
        // The count already includes the package about to be read: a child at exactly
        // kMaxPackageDepth is still read, the next level down is reported and skipped.
        if (g_iPackageDepth <= ZyPackageXml::kMaxPackageDepth)
            return false;
        ZyLoadReport::Note(ZyLoadReport::Kind::UnreadableChild, ZyLoadReportPatterns::kNestedTooDeep,
                           {tag, std::to_string(ZyPackageXml::kMaxPackageDepth)});
        return true;
    }
};

void ReadChildPackage(ZyPackage& parent, const DOMNode* node)
{
    // Has to live until the nested read returns, so that deeper levels see this one counted.
    PackageNesting nesting;
    if (!nesting.TooDeep(ZyPackage::kElementName))
        AddReadChildPackage(parent, ZyPackageXml::Read(node), ZyPackage::kElementName);
}

void ReadChildPackageLibrary(ZyPackage& parent, const DOMNode* node)
{
    PackageNesting nesting;
    if (!nesting.TooDeep(ZyPackageLibrary::kPackageLibraryName))
        AddReadChildPackage(parent, ZyPackageXml::ReadPackageLibrary(node), ZyPackageLibrary::kPackageLibraryName);
}

void ReadChildLink(ZyPackage& parent, const DOMNode* node)
{
    AddReadChildPackage(parent, ZyPackageLibrary::ReadLink(node), ZyPackageLibrary::kLibraryLinkName);
}

// Tag indices of the kinds a package library holds.
bool IsLibraryKind(int index)
{
    // Decides both directions: LibraryDispatch reads and SaveLibraryMembers writes the rows
    // accepted here, so a kind added to the list is handled by both. Package libraries (38) and
    // links (40) have no row in kRegisters and are handled separately.
    switch (index)
    {
    case 3:  // ClassDiagram
    case 9:  // ComponentDiagram
    case 13: // Class
    case 14: // Interface
    case 20: // Component
    case 23: // Note
    case 27: // AggregationRelation
    case 28: // AssociationRelation
    case 29: // CompositionRelation
    case 30: // DependencyRelation
    case 31: // GeneralizationRelation
    case 32: // RealizeRelation
    case 36: // AnchorNoteToItem
        return true;
    default:
        return false;
    }
}

// The reader of each tag index; null means the child is skipped.
const std::array<ReadChild, kTableSize>& Dispatch()
{
    // Built once, on first use. Slots that nothing fills stay null; here these are 0 ("UMLModel")
    // and 39 ("UMLLibrary").
    static const std::array<ReadChild, kTableSize> table = [] {
        std::array<ReadChild, kTableSize> built{};
        for (const Row& row : kRegisters)
            built[static_cast<std::size_t>(row.index)] = row.read;
        built[kPackageIndex] = &ReadChildPackage;
        built[kPackageLibraryIndex] = &ReadChildPackageLibrary;
        built[kLibraryLinkIndex] = &ReadChildLink;
        return built;
    }();
    return table;
}

// The same for the children of a library: the library kinds, package
// libraries and links only.
const std::array<ReadChild, kTableSize>& LibraryDispatch()
{
    // A plain "Package" (1) has no reader in this table, nor has a kind such as "Actor" (11); both
    // go to the skipped callback of ReadLibraryChildren.
    static const std::array<ReadChild, kTableSize> table = [] {
        std::array<ReadChild, kTableSize> built{};
        for (const Row& row : kRegisters)
            if (IsLibraryKind(row.index))
                built[static_cast<std::size_t>(row.index)] = row.read;
        built[kPackageLibraryIndex] = &ReadChildPackageLibrary;
        built[kLibraryLinkIndex] = &ReadChildLink;
        return built;
    }();
    return table;
}

void CollectTop(ZyPackage* package, std::vector<ZyPackage*>& tops, std::unordered_set<ZyPackage*>& seen)
{
    if (!package)
        return;
    // Many entries lead to the same top package. The set filters the repeats, while the vector
    // keeps the order in which the tops were first met.
    ZyPackage* top = package->GetTopPackage();
    if (seen.insert(top).second)
        tops.push_back(top);
}

std::string PackagePath(const ZyPackage& package)
{
    // Built from the inside out: a package Util inside Core inside Model starts as "Util", becomes
    // "Core/Util" and ends as "Model/Core/Util".
    std::string path = package.GetName();
    for (const ZyPackage* parent = package.GetParentPkg(); parent; parent = parent->GetParentPkg())
        path = parent->GetName() + "/" + path;
    return path;
}

// Removes each object whose register name is already held by an earlier one in the same package,
// then goes down into the child packages. The earliest object in the list stays.
void SettleObjectsOf(ZyPackage& package)
{
    std::unordered_set<std::string> keys;
    // A copy, because DelObject takes objects out of m_listObject while the loop runs.
    const std::list<ZyObject*> objects = package.m_listObject;
    for (ZyObject* object : objects)
    {
        // With the register names a, b, a the first two inserts succeed and the third fails, so
        // only the third object goes on to be removed.
        if (keys.insert(object->GetRegisterName()).second)
            continue;
        // Copied while the object still exists; the reports for its marks and for the object
        // itself both use it.
        const std::string name = object->GetRegisterName();
        ZyLoadReport::Place place(PackagePath(package));
        // Its placements go with it; its marks were bound before it was
        // refused and would stay on their diagrams unbound, to vanish
        // unreported at the next save.
        std::vector<ZySequenceMark*> marks = ZySequenceMark::MarksOn(object);
        // An object link on the object twice is one mark.
        std::sort(marks.begin(), marks.end());
        // std::unique only drops equal neighbours, hence the sort. Without this step a mark listed
        // twice would be handed to DelOtherGraphObject again after it had already been removed.
        marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
        // A mark is reported only if it has a diagram and that diagram did remove it.
        for (ZySequenceMark* mark : marks)
            if (ZyDiagram* diagram = mark->GetDiagram(); diagram && diagram->DelOtherGraphObject(mark))
                ZyLoadReport::Record(ZyLoadReport::Kind::RemovedGraphic, ZyLoadReportPatterns::kMarkOfRefusedObject,
                                     {name, diagram->GetName()}, ZyErrorNullElementId);
        package.DelObject(object);
        RecordRefused(ZyObject::kElementName, name);
    }
    // Each package starts with an empty key set of its own, so equal names in different packages
    // do not clash.
    for (ZyPackage* child : package.GetChildrenPackageList())
        SettleObjectsOf(*child);
}

// Relations a library read kept aside go back into the package they were
// read from, whatever the package is written as.
void SaveKeptRelations(ZyPackage& package, DOMDocument* doc, DOMElement* element)
{
    for (ZyRelation* relation : package.GetKeptRelationList())
        if (DOMElement* child = relation->Save(doc))
            element->appendChild(child);
}

} // namespace

DOMElement* ZyPackageXml::Save(ZyPackage& package, DOMDocument* doc)
{
    DOMElement* element = nullptr;
    try
    {
        element = doc->createElement(XStr(ZyPackage::kElementName).unicodeForm());
        package.ZyStaticObject::Save(element);
        ZyXml::SetBoolAttribute(element, u"UseNamespace", package.GetUseNamespace() != 0);
        // Child packages come first, then the registers in table order, the kept relations and
        // finally the elements the read did not know.
        for (ZyPackage* child : package.GetChildrenPackageList())
            if (DOMElement* childElement = SaveNested(*child, doc))
                element->appendChild(childElement);
        for (const Row& row : kRegisters)
            row.save(package, doc, element);
        SaveKeptRelations(package, doc, element);
        package.KeptElements().PutBack(element);
        return element;
    }
    catch (...)
    {
        // The element has not been attached to a parent yet, so it is released here together with
        // the children already appended to it. The caller gets null and, when saving children,
        // leaves this package out.
        if (element)
            element->release();
        return nullptr;
    }
}

DOMElement* ZyPackageXml::SaveNested(ZyPackage& package, DOMDocument* doc)
{
    if (package.IsPackageLibrary())
        return ZyPackageLibrary::SaveChild(package, doc);
    return Save(package, doc);
}

// Has the same steps as Save and the same null on failure, but adds the library attributes and
// writes only the registers that IsLibraryKind accepts. What the package holds in other registers
// does not reach the file.
DOMElement* ZyPackageXml::SavePackageLibrary(ZyPackage& package, DOMDocument* doc)
{
    DOMElement* element = nullptr;
    try
    {
        element = doc->createElement(XStr(ZyPackageLibrary::kPackageLibraryName).unicodeForm());
        package.ZyStaticObject::Save(element);
        SaveLibraryAttributes(element, package.GetUseNamespace(), package.GetAuthor(), package.GetVersion(),
                              package.GetLanguage());
        ZyXml::SetAttribute(element, u"PackageLibrary", "true");
        SaveLibraryChildren(package, doc, element);
        SaveLibraryMembers(package, doc, element);
        package.KeptElements().PutBack(element);
        return element;
    }
    catch (...)
    {
        if (element)
            element->release();
        return nullptr;
    }
}

void ZyPackageXml::SaveLibraryChildren(ZyPackage& package, DOMDocument* doc, DOMElement* element)
{
    // Unlike SaveNested, this does not ask whether the child is a library: inside a library every
    // child goes through SaveChild.
    for (ZyPackage* child : package.GetChildrenPackageList())
        if (DOMElement* childElement = ZyPackageLibrary::SaveChild(*child, doc))
            element->appendChild(childElement);
}

void ZyPackageXml::SaveLibraryMembers(ZyPackage& package, DOMDocument* doc, DOMElement* element)
{
    for (const Row& row : kRegisters)
        if (IsLibraryKind(row.index))
            row.save(package, doc, element);
    SaveKeptRelations(package, doc, element);
}

void ZyPackageXml::SaveLibraryAttributes(DOMElement* element, int useNamespace, const std::string& author,
                                         const std::string& version, const std::string& language)
{
    ZyXml::SetBoolAttribute(element, u"UseNamespace", useNamespace != 0);
    // Empty texts are not written. ReadLibraryAttributes sets only the attributes it finds, so
    // such a field keeps the value a new package starts with.
    if (!author.empty())
        ZyXml::SetAttribute(element, u"Author", author);
    if (!version.empty())
        ZyXml::SetAttribute(element, u"Version", version);
    if (!language.empty())
        ZyXml::SetAttribute(element, u"Language", language);
}

void ZyPackageXml::ReadLibraryAttributes(ZyPackage& package, const DOMElement* element)
{
    // For UseNamespace only the exact text "true" counts: a missing attribute, "1" or "True" all
    // give 0. The other attributes leave the package unchanged when they are missing.
    std::string text;
    package.SetUseNamespace(ZyXml::GetAttribute(element, u"UseNamespace", text) && text == "true" ? 1 : 0);
    if (ZyXml::GetAttribute(element, u"Author", text))
        package.SetAuthor(text);
    if (ZyXml::GetAttribute(element, u"Version", text))
        package.SetVersion(text);
    if (ZyXml::GetAttribute(element, u"Language", text))
        package.SetLanguage(text);
    package.SetPackageLibrary(1);
}

namespace {

// A "Package" or "PackageLibrary" element: the name (required), the common
// part, then what `readRest` takes from the element; null when unreadable.
template <class ReadRest>
ZyPackage* ReadPackageElement(const DOMNode* node, const char* tag, ReadRest readRest)
{
    // Declared outside the try block so that a failure after the package was created can still
    // delete it below.
    ZyPackage* package = nullptr;
    try
    {
        const DOMElement* element = ZyElementIO::AsElementNamed(node, tag);
        std::string name;
        // The thrown int lands in the catch-all, so a missing name gives null without a transcoder
        // error. AddReadChildPackage then reports the null as an unreadable child.
        if (!ZyXml::GetAttribute(element, u"Name", name))
            throw 0;
        package = new ZyPackage(name, nullptr, nullptr, 0);
        ZyStaticObject::Read(package, element);
        ZyElementIO::KeepTypeCode(package, ZyPackage::kTypeCode);
        // Runs inside the try block: if it throws, the package is deleted along with what it has
        // read so far.
        readRest(*package, element);
        return package;
    }
    catch (const XMLException&)
    {
        ZyElementIO::ReportTranscoderError();
    }
    catch (...)
    {
    }
    // Reached only after an exception, since success returned above. Deleting null does nothing
    // when the failure came before the package was created.
    delete package;
    return nullptr;
}

// Hands each child element to the reader its tag has in `dispatch`; the
// others go to `skipped` with their table index (-1: unknown tag).
template <class Skipped>
void ReadChildElements(ZyPackage& package, const DOMElement* element,
                       const std::array<ReadChild, kTableSize>& dispatch, Skipped skipped)
{
    ZyLoadReport::Place place(package.GetName());
    for (const DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling())
    {
        // Line breaks and indentation between elements arrive as text nodes, and XML comments as
        // nodes too; none of them is a child to read.
        if (child->getNodeType() != DOMNode::ELEMENT_NODE)
            continue;
        const int index = ZyPackage::GetNodeNameIndex(child->getNodeName());
        // An unknown tag fails the first test with -1, and a known tag without a reader fails the
        // last. Both go to the callback, which tells them apart by the index.
        if (index >= 0 && index < kTableSize && dispatch[static_cast<std::size_t>(index)])
            dispatch[static_cast<std::size_t>(index)](package, child);
        else
            skipped(static_cast<const DOMElement*>(child), index);
    }
}

} // namespace

ZyPackage* ZyPackageXml::ReadPackageLibrary(const DOMNode* node)
{
    return ReadPackageElement(node, ZyPackageLibrary::kPackageLibraryName,
                              [](ZyPackage& package, const DOMElement* element) {
                                  // The attributes are set before the children are read, because
                                  // adding a child package hands the parent's namespace setting
                                  // down to it.
                                  ReadLibraryAttributes(package, element);
                                  ReadLibraryChildren(package, element);
                              });
}

void ZyPackageXml::ReadLibraryChildren(ZyPackage& package, const DOMElement* element)
{
    ReadChildElements(package, element, LibraryDispatch(), [&package](const DOMElement* child, int index) {
        const std::string tag = ZyXml::NodeName(child);
        // A library file's root carries the header block besides its members.
        if (ZyKeptElements::IsHeaderTag(tag))
            return;
        // Unknown elements are kept so that the next save can put them back. A known tag that a
        // library does not hold is only reported, and the next save will not write it.
        if (index < 0)
            // A library read through a link is never written by its reader:
            // what it keeps is told when the library itself is opened.
            package.KeptElements().Keep(child, ZyPackageLibrary::InLinkRead() ? nullptr : ZyLoadReport::Active());
        else
            ZyLoadReport::Note(ZyLoadReport::Kind::SkippedElement, ZyLoadReportPatterns::kSkippedInLibrary, {tag});
    });
}

ZyPackage* ZyPackageXml::Read(const DOMNode* node)
{
    return ReadPackageElement(node, ZyPackage::kElementName, [](ZyPackage& package, const DOMElement* element) {
        std::string text;
        package.SetUseNamespace(ZyXml::GetAttribute(element, u"UseNamespace", text) && text == "true" ? 1 : 0);
        ReadChildren(package, element);
    });
}

void ZyPackageXml::ReadChildren(ZyPackage& package, const DOMElement* element)
{
    ReadChildElements(package, element, Dispatch(), [&package](const DOMElement* child, int index) {
        // "Guid" is not in the tag table and arrives here as -1, so it has to be excluded by name;
        // otherwise it would be kept and put back as an unknown element. Known tags without a
        // reader are passed over without a report.
        if (index < 0 && ZyXml::NodeName(child) != "Guid")
            package.KeptElements().Keep(child, ZyPackageLibrary::InLinkRead() ? nullptr : ZyLoadReport::Active());
    });
}

// Last step of a read. It finds the package trees through the identifier map, so with the map
// already cleared it would settle nothing and restore no code name.
void ZyPackageXml::SettleReadObjects()
{
    std::vector<ZyPackage*> tops;
    std::unordered_set<ZyPackage*> seen;
    for (const auto& [guid, object] : ZyPackage::m_mapIDWithObject)
    {
        if (auto* package = dynamic_cast<ZyPackage*>(object))
            CollectTop(package, tops, seen);
        else if (auto* element = dynamic_cast<ZyObject*>(object))
            CollectTop(element->GetParentPkg(), tops, seen);
    }
    // Kept out of the loop above on purpose: deleting an object can erase its entry in the very
    // map that loop walks.
    for (ZyPackage* top : tops)
        SettleObjectsOf(*top);
    // Comes after the settling, so that objects just removed are no longer in the map and are
    // passed over.
    RestoreCodeNames();
}

void ZyPackageXml::NoteCodeName(ZyObjectRoot& object)
{
    if (object.GetStoredCodeName().empty())
        EmptyCodeNames().emplace_back(object.GetGuid(), &object);
}

void ZyPackageXml::RestoreCodeNames()
{
    // Only objects the read still holds: their identifier still names them.
    for (const auto& [guid, object] : EmptyCodeNames())
    {
        // The stored pointer is only compared until the map confirms it. A deleted object has no
        // entry left, and one refused for its name while repeating an identifier finds the first
        // holder instead, so neither is followed.
        const auto found = ZyPackage::m_mapIDWithObject.find(guid);
        if (found != ZyPackage::m_mapIDWithObject.end() && found->second == object &&
            !object->GetStoredCodeName().empty())
            object->SetCodeName(std::string());
    }
    EmptyCodeNames().clear();
}

void ZyPackageXml::ForgetReadState()
{
    // Drops the notes without emptying any code name, unlike RestoreCodeNames.
    EmptyCodeNames().clear();
}
