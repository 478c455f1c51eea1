/*
 * Owns a UML model's elements, relations, diagrams and child packages, one list per kind, and
 * deletes them with itself. Shared templates add, create, cut and delete list members; macros turn
 * them into named methods for each kind, and switches on the type code pick the right one for a
 * base pointer. Adding a diagram also takes in the elements its graphic objects show. Reading adds
 * children in file order and enters them in a static identifier map, where later ones can find
 * them. Changes are reported through SetModifyFlag to the model or the top package.
 */
#include "ZyPackage.h"

#include "ZyActor.h"
#include "ZyClass.h"
#include "ZyInterface.h"
#include "ZyObject.h"
#include "ZyActivity.h"
#include "ZyComponent.h"
#include "ZyDecision.h"
#include "ZyDevice.h"
#include "ZyEnd.h"
#include "ZyNode.h"
#include "ZyNote.h"
#include "ZyStart.h"
#include "ZyState.h"
#include "ZySwimlane.h"
#include "ZySynchronization.h"
#include "ZyUseCase.h"
#include "ZyMessage.h"
#include "ZyTransition.h"
#include "ZyDiagram.h"
#include "ActivityDiagram.h"
#include "ClassDiagram.h"
#include "CollaboratoryDiagram.h"
#include "ComponentDiagram.h"
#include "DeploymentDiagram.h"
#include "ObjectDiagram.h"
#include "SequenceDiagram.h"
#include "StatechartDiagram.h"
#include "UseCaseDiagram.h"
#include "ZySequenceMark.h"

#include <algorithm>
#include "ZyAggregationRelation.h"
#include "ZyAssociationRelation.h"
#include "ZyCompositionRelation.h"
#include "ZyDependencyRelation.h"
#include "ZyElementIO.h"
#include "ZyErrorState.h"
#include "ZyGeneralizationRelation.h"
#include "ZyGraphObject.h"
#include "ZyRealizeRelation.h"
#include "ZyRelationshipOfNode.h"
#include "ZyRelationshipOfNoteWithTheObject.h"
#include "ZyRelationshipOfUseCaseWithActor.h"
#include "ZyXml.h"
#include "ZyvaneModel.h"

using namespace xercesc;

// Emits the members of ZyTempNamed for ZyPackage in this translation unit.
template class ZyTempNamed<ZyPackage>;

// Static, so all packages of a read share them: objects by identifier, then the references still
// waiting for one, kept per element, relation, graphic object and object link. They point at
// objects but own none, hence the ForgetReadReferences overloads.
std::map<ZyGuid, ZyObjectRoot*> ZyPackage::m_mapIDWithObject;
std::map<ZyObjectRoot*, ZyGuid> ZyPackage::m_mapOfRequestObjectID;
std::map<ZyRelation*, RelationObjectIDPair> ZyPackage::m_mapOfRequestObjectIDForRelation;
std::map<ZyGraphObjectRoot*, ZyGuid> ZyPackage::m_mapOfRequestObjectIDForGraph;
std::map<ZyObjectLink*, RelationObjectIDPair> ZyPackage::m_mapOfRequestObjectIDForObjectLinkGraph;

// The index of a tag is the case number in ReadChildren, so entries must keep their places:
// "Package" is 1, "Actor" 11, "Transition" 34. The 41 names are followed by empty strings, and the
// first empty one ends the search in GetNodeNameIndex.
const char* const ZyPackage::m_strNodeNameList[50] = {
    "UMLModel", "Package", "UseCaseDiagram", "ClassDiagram", "ObjectDiagram", "StatechartDiagram",
    "ActivityDiagram", "SequenceDiagram", "CollaboratoryDiagram", "ComponentDiagram", "DeploymentDiagram",
    "Actor", "UseCase", "Class", "Interface", "Object", "State", "Activity", "Decision", "Swimlane",
    "Component", "Device", "Node", "Note", "StartState", "EndState", "Synchronization",
    "AggregationRelation", "AssociationRelation", "CompositionRelation", "DependencyRelation",
    "GeneralizationRelation", "RealizeRelation", "Message", "Transition", "NodeAssociation",
    "AnchorNoteToItem", "ActorWithUseCaseAssociation", "PackageLibrary", "UMLLibrary", "LibraryLink",
    "", "", "", "", "", "", "", "", ""};

// ---------------------------------------------------------------------------
// Construction

ZyPackage::ZyPackage(int isPackageLibrary)
{
    // With neither model nor parent, the modify flag set in CreatePackage is stored in the package
    // itself.
    CreatePackage(GetTempName(), nullptr, nullptr, isPackageLibrary);
}

ZyPackage::ZyPackage(const std::string& name, ZyvaneModel* model, ZyPackage* parent, int isPackageLibrary)
{
    CreatePackage(name, model, parent, isPackageLibrary);
}

int ZyPackage::CreatePackage(const std::string& name, ZyvaneModel* model, ZyPackage* parent, int isPackageLibrary)
{
    m_strName = name;
    m_iType = TypePackage;
    m_pModel = model;
    // Only the link upwards is set here; the parent's child list is left to the caller, as
    // CreateChildPackage shows.
    SetParentPkgDirect(parent);
    m_iUseNamespace = 0;
    m_iPackageLibrary = isPackageLibrary;
    m_iLibraryLink = 0;
    SetVersion("0.01");
    SetUnicodeFileName(L"");
    SetCodePath(L"");
    SetFunOfModify(nullptr);
    // Runs after the model and parent are set, because SetModifyFlag uses them to find whom to
    // tell; creating a package in a model therefore marks that model as modified.
    SetModifyFlag(true);
    return 1;
}

ZyPackage& ZyPackage::operator=(const ZyPackage& other)
{
    // Assigns the ZyStaticObject part alone: members, diagrams, child packages and the flags of
    // this class stay those of the target, so an assignment never makes two packages own the same
    // member.
    if (this != &other)
        ZyStaticObject::operator=(other);
    return *this;
}

template <class Kind>
void ZyPackage::DeleteAll(std::list<Kind*>& list)
{
    for (Kind* member : list)
        delete member;
    list.clear();
}

ZyPackage::~ZyPackage()
{
    // Members may call back into the package while they go (a relation that
    // leaves its ends marks them); nothing is reported to the model then.
    m_bDestroying = true;
    // Diagrams go first, while the elements their graphic objects show are
    // still there to be let go of.
    DeleteAll(m_listUseCaseDiagram);
    DeleteAll(m_listClassDiagram);
    DeleteAll(m_listObjectDiagram);
    DeleteAll(m_listStatechartDiagram);
    DeleteAll(m_listActivityDiagram);
    DeleteAll(m_listSequenceDiagram);
    DeleteAll(m_listCollaboratoryDiagram);
    DeleteAll(m_listComponentDiagram);
    DeleteAll(m_listDeploymentDiagram);
    // Relations go before the elements, so one that detaches itself from its ends on deletion
    // still finds this package's elements alive.
    DeleteAll(m_listMessage);
    DeleteAll(m_listTransition);
    DeleteAll(m_listAggregationRelation);
    DeleteAll(m_listAssociationRelation);
    DeleteAll(m_listCompositionRelation);
    DeleteAll(m_listDependencyRelation);
    DeleteAll(m_listGeneralizationRelation);
    DeleteAll(m_listRealizeRelation);
    DeleteAll(m_listRelationshipOfNode);
    DeleteAll(m_listRelationshipOfNoteWithTheObject);
    DeleteAll(m_listRelationshipOfUseCaseWithActor);
    DeleteAll(m_listActor);
    // Objects go before the classifiers they refer to, so a class that goes
    // has no object of this package left to clear and rename.
    DeleteAll(m_listObject);
    DeleteAll(m_listClass);
    DeleteAll(m_listInterface);
    DeleteAll(m_listUseCase);
    DeleteAll(m_listState);
    DeleteAll(m_listActivity);
    DeleteAll(m_listDecision);
    DeleteAll(m_listSwimlane);
    DeleteAll(m_listComponent);
    DeleteAll(m_listDevice);
    DeleteAll(m_listNode);
    DeleteAll(m_listNote);
    DeleteAll(m_listStart);
    DeleteAll(m_listEnd);
    DeleteAll(m_listSynchronization);
    // Child packages go last, each repeating this order for its own members.
    DeleteAll(m_listChildPackage);
}

// The copy gets the name and the ZyStaticObject part but none of the members, and it is
// constructed without a model, a parent or the library flag.
ZyObjectRoot* ZyPackage::Copy()
{
    auto* copy = new ZyPackage(GetName(), nullptr, nullptr, 0);
    *copy = *this;
    return copy;
}

// ---------------------------------------------------------------------------
// Modify flag and tree

void ZyPackage::SetModifyFlag(bool modified)
{
    if (m_bDestroying)
        return;
    // Three routes: a package with a model tells the document, one with a parent passes the call
    // to the top package, and a lone top package stores the flag itself. The recursion ends after
    // one step, as the top package has no parent.
    if (m_pModel)
        static_cast<ZyDoc*>(m_pModel)->SetModifyFlag(modified);
    else if (GetParentPkg())
        GetTopPackage()->SetModifyFlag(modified);
    else
        StoreModifyFlag(modified, this);
}

// Hands the model down the whole subtree, so that a package deep in it reports changes to the same
// document; the return value is the old model of this package alone.
ZyvaneModel* ZyPackage::SetModel(ZyvaneModel* model)
{
    ZyvaneModel* previous = m_pModel;
    m_pModel = model;
    for (ZyPackage* child : m_listChildPackage)
        child->SetModel(model);
    return previous;
}

ZyPackage* ZyPackage::GetTopPackage()
{
    ZyPackage* package = this;
    while (package->GetParentPkg())
        package = package->GetParentPkg();
    return package;
}

// The cast lets one loop serve both overloads; the non-const one changes nothing.
const ZyPackage* ZyPackage::GetTopPackage() const
{
    return const_cast<ZyPackage*>(this)->GetTopPackage();
}

// Answers whether the argument is this package or lies above it, walking upwards from this. With A
// holding B and B holding C, C asked about A gives true and A asked about C gives false. Null
// gives false, since the walk stops before comparing it.
bool ZyPackage::IsSelfOrAncestor(const ZyPackage* package) const
{
    for (const ZyPackage* p = this; p; p = p->GetParentPkg())
        if (p == package)
            return true;
    return false;
}

int ZyPackage::AddChildPackage(ZyPackage* package, bool rename)
{
    // A package under itself or under one of its descendants would make the
    // tree a cycle.
    if (!package || SearchChildPackage(package) || IsSelfOrAncestor(package))
        return 0;
    // The tests come before the package is linked in, so a call refused without rename leaves it
    // unchanged. With rename, the name is replaced until no child has it, and the code name is
    // then checked separately, as either can clash alone.
    if (SearchChildPackage(package->GetName()))
    {
        if (!rename)
            return 0;
        while (SearchChildPackage(package->GetName()))
            package->SetName(package->GetCopyName());
    }
    if (SearchChildPackageByCodeName(package->GetCodeName()))
    {
        if (!rename)
            return 0;
        while (SearchChildPackageByCodeName(package->GetCodeName()))
            package->SetCodeName(package->GetCopyCodeName());
    }
    // The new child takes this package's namespace setting and, with its whole subtree, its model;
    // the child's own children keep their namespace setting.
    m_listChildPackage.push_back(package);
    package->SetParentPkg(this);
    package->SetModel(m_pModel);
    package->SetUseNamespace(m_iUseNamespace);
    SetModifyFlag(true);
    return 1;
}

// A root package named "Default" gets no children this way; when it has a model,
// AddObjectOfGraphToPackage sends its packages there instead.
ZyPackage* ZyPackage::CreateChildPackage(const std::string& name)
{
    if ((GetName() == "Default" && !GetParentPkg()) || SearchChildPackage(name))
        return nullptr;
    // The constructor sets the model and the parent, so only the list entry is left to add.
    auto* package = new ZyPackage(name, m_pModel, this, 0);
    m_listChildPackage.push_back(package);
    SetModifyFlag(true);
    return package;
}

ZyPackage* ZyPackage::SearchChildPackage(const std::string& name) const
{
    for (ZyPackage* child : m_listChildPackage)
        if (child->GetName() == name)
            return child;
    return nullptr;
}

// Compares addresses, so it tells whether this very package is a direct child; the name overload
// would accept a namesake.
ZyPackage* ZyPackage::SearchChildPackage(ZyPackage* package) const
{
    for (ZyPackage* child : m_listChildPackage)
        if (child == package)
            return child;
    return nullptr;
}

ZyPackage* ZyPackage::SearchChildPackageByCodeName(const std::string& codeName) const
{
    for (ZyPackage* child : m_listChildPackage)
        if (child->GetCodeName() == codeName)
            return child;
    return nullptr;
}

// The cut package passes to the caller: it is unlinked from parent and model but not deleted. A
// package that is not a direct child yields null and stays untouched, even if it sits deeper in
// the tree.
ZyPackage* ZyPackage::CutChildPackage(ZyPackage* package)
{
    for (auto it = m_listChildPackage.begin(); it != m_listChildPackage.end(); ++it)
        if (*it == package)
        {
            // Returning right after the erase keeps the invalidated iterator from being used.
            m_listChildPackage.erase(it);
            package->SetParentPkg(nullptr);
            package->SetModel(nullptr);
            return package;
        }
    return nullptr;
}

ZyPackage* ZyPackage::CutChildPackage(const std::string& name)
{
    ZyPackage* package = SearchChildPackage(name);
    return package ? CutChildPackage(package) : nullptr;
}

// Deletes a direct child only, because a failed cut gives null and deleting null does nothing.
int ZyPackage::DelChildPackage(ZyPackage* package)
{
    ZyPackage* cut = CutChildPackage(package);
    delete cut;
    return cut ? 1 : 0;
}

int ZyPackage::DelChildPackage(const std::string& name)
{
    ZyPackage* cut = CutChildPackage(name);
    delete cut;
    return cut ? 1 : 0;
}

int ZyPackage::SetUseNamespace(int useNamespace)
{
    const int previous = m_iUseNamespace;
    m_iUseNamespace = useNamespace;
    return previous;
}

int ZyPackage::SetPackageLibrary(int flag)
{
    const int previous = m_iPackageLibrary;
    m_iPackageLibrary = flag;
    return previous;
}

// A package counts as a library when it or any ancestor carries the flag, so packages deep in a
// library need no flag of their own.
int ZyPackage::IsPackageLibrary() const
{
    if (m_iPackageLibrary)
        return 1;
    return GetParentPkg() ? GetParentPkg()->IsPackageLibrary() : 0;
}

// True for the library itself, the flagged root that belongs to no model, and not for the packages
// inside it.
int ZyPackage::IsLibrary() const
{
    return IsPackageLibrary() && !GetParentPkg() && !m_pModel ? 1 : 0;
}

int ZyPackage::SetLibraryLink(int flag)
{
    const int previous = m_iLibraryLink;
    m_iLibraryLink = flag;
    return previous;
}

int ZyPackage::CanTransToPackageLibrary() const
{
    // Kinds a library may not hold: actors and the two relationship kinds
    // that link deployment nodes and use cases.
    if (!m_listActor.empty() || !m_listRelationshipOfNode.empty() || !m_listRelationshipOfUseCaseWithActor.empty())
        return 0;
    // Nor use cases, deployment nodes and devices, or the nodes of activity
    // and statechart diagrams (components and notes may go).
    if (!m_listUseCase.empty() || !m_listNode.empty() || !m_listDevice.empty() || !m_listState.empty() ||
        !m_listStart.empty() || !m_listEnd.empty() || !m_listActivity.empty() || !m_listDecision.empty() ||
        !m_listSwimlane.empty() || !m_listSynchronization.empty())
        return 0;
    // Nor objects (classes and interfaces may go).
    if (!m_listObject.empty())
        return 0;
    // Nor messages, transitions or diagrams other than class and component diagrams.
    if (!m_listMessage.empty() || !m_listTransition.empty() || !m_listUseCaseDiagram.empty() ||
        !m_listObjectDiagram.empty() || !m_listStatechartDiagram.empty() || !m_listActivityDiagram.empty() ||
        !m_listSequenceDiagram.empty() || !m_listCollaboratoryDiagram.empty() || !m_listDeploymentDiagram.empty())
        return 0;
    // One unsuitable member at any depth refuses the whole tree.
    for (const ZyPackage* child : m_listChildPackage)
        if (!child->CanTransToPackageLibrary())
            return 0;
    return 1;
}

// Searches this package, its own lists and then each child's whole subtree, returning the first
// match, so with a repeated identifier a member here wins over one deeper down.
ZyObjectRoot* ZyPackage::FindGuid(const ZyGuid& guid)
{
    if (GetGuid() == guid)
        return this;
    // A generic lambda, because each list has its own element type; a hit is converted to
    // ZyObjectRoot on return.
    auto search = [&guid](auto& list) -> ZyObjectRoot* {
        for (auto* member : list)
            if (member->GetGuid() == guid)
                return member;
        return nullptr;
    };
    ZyObjectRoot* found = nullptr;
    // Each condition assigns found and stops at the first non-null result, so later lists are not
    // searched.
    if ((found = search(m_listClass)) || (found = search(m_listInterface)) || (found = search(m_listObject)))
        return found;
    if ((found = search(m_listActor)) || (found = search(m_listAggregationRelation)) ||
        (found = search(m_listAssociationRelation)) || (found = search(m_listCompositionRelation)) ||
        (found = search(m_listDependencyRelation)) || (found = search(m_listGeneralizationRelation)) ||
        (found = search(m_listRealizeRelation)) || (found = search(m_listRelationshipOfNode)) ||
        (found = search(m_listRelationshipOfNoteWithTheObject)) || (found = search(m_listRelationshipOfUseCaseWithActor)))
        return found;
    if ((found = search(m_listUseCase)) || (found = search(m_listState)) || (found = search(m_listActivity)) ||
        (found = search(m_listDecision)) || (found = search(m_listSwimlane)) || (found = search(m_listComponent)) ||
        (found = search(m_listDevice)) || (found = search(m_listNode)) || (found = search(m_listNote)) ||
        (found = search(m_listStart)) || (found = search(m_listEnd)) || (found = search(m_listSynchronization)))
        return found;
    if ((found = search(m_listMessage)) || (found = search(m_listTransition)) ||
        (found = search(m_listUseCaseDiagram)) || (found = search(m_listClassDiagram)) ||
        (found = search(m_listObjectDiagram)) || (found = search(m_listStatechartDiagram)) ||
        (found = search(m_listActivityDiagram)) || (found = search(m_listSequenceDiagram)) ||
        (found = search(m_listCollaboratoryDiagram)) || (found = search(m_listComponentDiagram)) ||
        (found = search(m_listDeploymentDiagram)))
        return found;
    for (ZyPackage* child : m_listChildPackage)
        if ((found = child->FindGuid(guid)))
            return found;
    return nullptr;
}

// ---------------------------------------------------------------------------
// Registers

template <class Kind>
Kind* ZyPackage::SearchIn(const std::list<Kind*>& list, const std::string& name)
{
    // Names are compared through GetRegisterName, so the element's class decides what counts as a
    // clash. Null means the name is free.
    for (Kind* member : list)
        if (member->GetRegisterName() == name)
            return member;
    return nullptr;
}

// Puts an element into a list under a name that is unique there. Null, an element already in the
// list and, without rename, a taken name return 0 and change nothing; in the last case the caller
// still owns the element. On 1 the package owns it.
template <class Kind>
int ZyPackage::AddTo(std::list<Kind*>& list, Kind* object, bool rename)
{
    if (!object)
        return 0;
    for (Kind* member : list)
        if (member == object)
            return 0;
    if (SearchIn(list, object->GetRegisterName()))
    {
        if (!rename)
            return 0;
        // Each round asks for a further copy name, until none in the list matches; this happens
        // before the insertion, or the element would clash with itself.
        while (SearchIn(list, object->GetRegisterName()))
            object->SetName(object->GetCopyName());
    }
    list.push_back(object);
    object->SetParentPkg(this);
    SetModifyFlag(true);
    return 1;
}

template <class Kind>
Kind* ZyPackage::CreateIn(std::list<Kind*>& list, const std::string& name)
{
    // No rename option here: a taken name gives null.
    if (SearchIn(list, name))
        return nullptr;
    // The package is handed to the constructor, so SetParentPkg is not called here as it is in
    // AddTo.
    auto* object = new Kind(name, this);
    list.push_back(object);
    SetModifyFlag(true);
    return object;
}

void ZyPackage::DropGraphObjectsOf(ZyObjectRoot* object)
{
    // Each graphic object lets go of the element first, so its diagram
    // deletes it without consulting the package about that element again.
    const std::list<ZyGraphObject*> graphs = object->GetGraphObjectList();
    // The loop runs over a copy, because SetObject takes the graphic object out of the element's
    // own list.
    for (ZyGraphObject* graph : graphs)
    {
        graph->SetObject(nullptr);
        // A graphic object outside any diagram is only unbound.
        if (ZyDiagram* diagram = graph->GetDiagram())
            diagram->DelGraphObject(graph, false);
    }
}

// Takes an element out of the package without deleting it; the caller becomes its owner. Its
// graphic objects vanish from their diagrams on the way, so adding it back does not restore them.
// An element that is not in the list, or null, gives null with no change made.
template <class Kind>
Kind* ZyPackage::CutFrom(std::list<Kind*>& list, Kind* object)
{
    for (auto it = list.begin(); it != list.end(); ++it)
        if (*it == object)
        {
            list.erase(it);
            DropGraphObjectsOf(object);
            // The package is told while the object still belongs to it.
            SetModifyFlag(true);
            object->SetParentPkg(nullptr);
            return object;
        }
    return nullptr;
}

// Deletes just what CutFrom found, so an element of another package survives the call and gives 0.
template <class Kind>
int ZyPackage::DelFrom(std::list<Kind*>& list, Kind* object)
{
    Kind* cut = CutFrom(list, object);
    delete cut;
    return cut ? 1 : 0;
}

// Writes the seven register methods of one kind, by pointer and by name, around the templates
// above. With Short as Actor the first line becomes CreateActor on m_listActor. Cutting or
// deleting an unknown name passes null on, which no list contains, so the result is null or 0.
#define ZY_REGISTER_IMPL(Kind, Short, List)                                                          \
    Kind* ZyPackage::Create##Short(const std::string& name) { return CreateIn(List, name); }         \
    int ZyPackage::Add##Short(Kind* object, bool rename) { return AddTo(List, object, rename); }     \
    Kind* ZyPackage::Search##Short(const std::string& name) const { return SearchIn(List, name); }   \
    Kind* ZyPackage::Cut##Short(Kind* object) { return CutFrom(List, object); }                      \
    Kind* ZyPackage::Cut##Short(const std::string& name) { return CutFrom(List, SearchIn(List, name)); } \
    int ZyPackage::Del##Short(Kind* object) { return DelFrom(List, object); }                        \
    int ZyPackage::Del##Short(const std::string& name) { return DelFrom(List, SearchIn(List, name)); }

ZY_REGISTER_IMPL(ZyActor, Actor, m_listActor)
ZY_REGISTER_IMPL(ZyUseCase, UseCase, m_listUseCase)
ZY_REGISTER_IMPL(ZyComponent, Component, m_listComponent)
ZY_REGISTER_IMPL(ZyNode, Node, m_listNode)
ZY_REGISTER_IMPL(ZyDevice, Device, m_listDevice)
ZY_REGISTER_IMPL(ZyNote, Note, m_listNote)
ZY_REGISTER_IMPL(ZyActivity, Activity, m_listActivity)
ZY_REGISTER_IMPL(ZyDecision, Decision, m_listDecision)
ZY_REGISTER_IMPL(ZySwimlane, Swimlane, m_listSwimlane)
ZY_REGISTER_IMPL(ZySynchronization, Synchronization, m_listSynchronization)
ZY_REGISTER_IMPL(ZyState, State, m_listState)
ZY_REGISTER_IMPL(ZyStart, Start, m_listStart)
ZY_REGISTER_IMPL(ZyEnd, End, m_listEnd)
ZY_REGISTER_IMPL(ZyObject, Object, m_listObject)
ZY_REGISTER_IMPL(ZyAssociationRelation, AssociationRelation, m_listAssociationRelation)
ZY_REGISTER_IMPL(ZyAggregationRelation, AggregationRelation, m_listAggregationRelation)
ZY_REGISTER_IMPL(ZyCompositionRelation, CompositionRelation, m_listCompositionRelation)
ZY_REGISTER_IMPL(ZyDependencyRelation, DependencyRelation, m_listDependencyRelation)
ZY_REGISTER_IMPL(ZyGeneralizationRelation, GeneralizationRelation, m_listGeneralizationRelation)
ZY_REGISTER_IMPL(ZyRealizeRelation, RealizeRelation, m_listRealizeRelation)
ZY_REGISTER_IMPL(ZyRelationshipOfNode, RelationshipOfNode, m_listRelationshipOfNode)
ZY_REGISTER_IMPL(ZyRelationshipOfUseCaseWithActor, RelationshipOfUseCaseWithActor, m_listRelationshipOfUseCaseWithActor)
ZY_REGISTER_IMPL(ZyRelationshipOfNoteWithTheObject, RelationshipOfNoteWithTheObject, m_listRelationshipOfNoteWithTheObject)
ZY_REGISTER_IMPL(ZyMessage, Message, m_listMessage)
ZY_REGISTER_IMPL(ZyTransition, Transition, m_listTransition)
#undef ZY_REGISTER_IMPL

// Classes and interfaces: the same register operations, except that adding
// checks the name and code name against both lists.
#define ZY_CLASSIFIER_REGISTER_IMPL(Kind, Short, List)                                               \
    Kind* ZyPackage::Create##Short(const std::string& name) { return CreateIn(List, name); }         \
    int ZyPackage::Add##Short(Kind* object, bool rename) { return AddClassifierTo(List, object, rename); } \
    Kind* ZyPackage::Search##Short(const std::string& name) const { return SearchIn(List, name); }   \
    Kind* ZyPackage::Cut##Short(Kind* object) { return CutFrom(List, object); }                      \
    Kind* ZyPackage::Cut##Short(const std::string& name) { return CutFrom(List, SearchIn(List, name)); } \
    int ZyPackage::Del##Short(Kind* object) { return DelFrom(List, object); }                        \
    int ZyPackage::Del##Short(const std::string& name) { return DelFrom(List, SearchIn(List, name)); } \
    Kind* ZyPackage::Search##Short##ByCodeName(const std::string& codeName) const                    \
    {                                                                                                \
        for (Kind* member : List)                                                                    \
            if (member->GetCodeName() == codeName)                                                   \
                return member;                                                                       \
        return nullptr;                                                                              \
    }
ZY_CLASSIFIER_REGISTER_IMPL(ZyClass, Class, m_listClass)
ZY_CLASSIFIER_REGISTER_IMPL(ZyInterface, Interface, m_listInterface)
#undef ZY_CLASSIFIER_REGISTER_IMPL

ZyStaticObject* ZyPackage::SearchClassOrInterface(const std::string& name) const
{
    // A class is preferred, and interfaces are searched only if no class has the name.
    if (ZyClass* cls = SearchClass(name))
        return cls;
    return SearchInterface(name);
}

ZyStaticObject* ZyPackage::SearchClassOrInterfaceByCodeName(const std::string& codeName) const
{
    if (ZyClass* cls = SearchClassByCodeName(codeName))
        return cls;
    return SearchInterfaceByCodeName(codeName);
}

// Works like AddTo, but against both classifier lists and for two names. Adding an interface
// "Shape" beside a class "Shape" returns 0 without rename; with it the interface is given copy
// names until neither list has that name.
template <class Kind>
int ZyPackage::AddClassifierTo(std::list<Kind*>& list, Kind* object, bool rename)
{
    if (!object)
        return 0;
    for (Kind* member : list)
        if (member == object)
            return 0;
    // Generated code declares classes and interfaces as types of one scope,
    // so neither may take a name or code name that the other kind has.
    if (SearchClassOrInterface(object->GetName()))
    {
        if (!rename)
            return 0;
        while (SearchClassOrInterface(object->GetName()))
            object->SetName(object->GetCopyName());
    }
    // Checked apart from the name, since a classifier with a free name may still come with a taken
    // code name.
    if (SearchClassOrInterfaceByCodeName(object->GetCodeName()))
    {
        if (!rename)
            return 0;
        while (SearchClassOrInterfaceByCodeName(object->GetCodeName()))
            object->SetCodeName(object->GetCopyCodeName());
    }
    list.push_back(object);
    object->SetParentPkg(this);
    SetModifyFlag(true);
    return 1;
}

// Deletes a relation known only by its base pointer. A type code that does not match the class
// makes the cast null, which no list contains, and codes of other kinds reach the default; both
// give 0 and leave the relation alive.
int ZyPackage::DelRelation(ZyRelation* relation)
{
    if (!relation)
        return 0;
    // Dispatch on the real class: the type code alone could be forged.
    switch (relation->GetType())
    {
    case TypeAssociationRelation:
        return DelFrom(m_listAssociationRelation, dynamic_cast<ZyAssociationRelation*>(relation));
    case TypeAggregationRelation:
        return DelFrom(m_listAggregationRelation, dynamic_cast<ZyAggregationRelation*>(relation));
    case TypeCompositionRelation:
        return DelFrom(m_listCompositionRelation, dynamic_cast<ZyCompositionRelation*>(relation));
    case TypeDependencyRelation:
        return DelFrom(m_listDependencyRelation, dynamic_cast<ZyDependencyRelation*>(relation));
    case TypeGeneralizationRelation:
        return DelFrom(m_listGeneralizationRelation, dynamic_cast<ZyGeneralizationRelation*>(relation));
    case TypeRealizeRelation:
        return DelFrom(m_listRealizeRelation, dynamic_cast<ZyRealizeRelation*>(relation));
    case TypeRelationshipOfNode:
        return DelFrom(m_listRelationshipOfNode, dynamic_cast<ZyRelationshipOfNode*>(relation));
    case TypeRelationshipOfUseCaseWithActor:
        return DelFrom(m_listRelationshipOfUseCaseWithActor, dynamic_cast<ZyRelationshipOfUseCaseWithActor*>(relation));
    case TypeRelationshipOfNoteWithTheObject:
        return DelFrom(m_listRelationshipOfNoteWithTheObject, dynamic_cast<ZyRelationshipOfNoteWithTheObject*>(relation));
    case TypeMessage:
        return DelFrom(m_listMessage, dynamic_cast<ZyMessage*>(relation));
    case TypeTransition:
        return DelFrom(m_listTransition, dynamic_cast<ZyTransition*>(relation));
    default:
        return 0;
    }
}

// ---------------------------------------------------------------------------
// Diagrams and the elements their graphic objects show

template <class Kind>
int ZyPackage::AddDiagramTo(std::list<Kind*>& list, Kind* diagram, bool rename)
{
    // The rename flag concerns the diagram's own name alone; the elements it shows are taken in
    // without renaming.
    if (!AddTo(list, diagram, rename))
        return 0;
    // A copy: registering may rebind a graphic object to an element found here.
    const std::list<ZyGraphObject*> graphs = diagram->m_listGraphObject;
    // Results are not checked: an element that cannot be taken in stays with its graphic object,
    // and the diagram still counts as added.
    for (ZyGraphObject* graph : graphs)
        AddObjectOfGraphToPackage(graph, false);
    return 1;
}

// Takes a diagram out and undoes its hold on this package's elements. Those elements stay in the
// package unless deleteElements is set and no other graphic object shows them; the diagram goes to
// the caller undeleted.
template <class Kind>
Kind* ZyPackage::CutDiagramFrom(std::list<Kind*>& list, Kind* diagram, bool deleteElements)
{
    const auto it = std::find(list.begin(), list.end(), diagram);
    if (!diagram || it == list.end())
        return nullptr;
    list.erase(it);
    diagram->SetParentPkg(nullptr);
    const std::list<ZyGraphObject*> graphs = diagram->m_listGraphObject;
    for (ZyGraphObject* graph : graphs)
        DelObjectOfGraphFromPackage(graph, deleteElements);
    SetModifyFlag(true);
    return diagram;
}

// Gives each diagram kind its Add, Cut and Del methods. Del deletes what the cut hands back, so a
// diagram of another package survives and returns 0, as null does.
#define ZY_DIAGRAM_REGISTER_IMPL(Kind, List)                                                         \
    int ZyPackage::Add##Kind(Kind* diagram, bool rename) { return AddDiagramTo(List, diagram, rename); } \
    Kind* ZyPackage::Cut##Kind(Kind* diagram, bool deleteElements)                                   \
    {                                                                                                \
        return CutDiagramFrom(List, diagram, deleteElements);                                        \
    }                                                                                                \
    int ZyPackage::Del##Kind(Kind* diagram, bool deleteElements)                                     \
    {                                                                                                \
        Kind* cut = CutDiagramFrom(List, diagram, deleteElements);                                   \
        delete cut;                                                                                  \
        return cut ? 1 : 0;                                                                          \
    }
ZY_DIAGRAM_REGISTER_IMPL(UseCaseDiagram, m_listUseCaseDiagram)
ZY_DIAGRAM_REGISTER_IMPL(ClassDiagram, m_listClassDiagram)
ZY_DIAGRAM_REGISTER_IMPL(ObjectDiagram, m_listObjectDiagram)
ZY_DIAGRAM_REGISTER_IMPL(StatechartDiagram, m_listStatechartDiagram)
ZY_DIAGRAM_REGISTER_IMPL(ActivityDiagram, m_listActivityDiagram)
ZY_DIAGRAM_REGISTER_IMPL(SequenceDiagram, m_listSequenceDiagram)
ZY_DIAGRAM_REGISTER_IMPL(CollaboratoryDiagram, m_listCollaboratoryDiagram)
ZY_DIAGRAM_REGISTER_IMPL(ComponentDiagram, m_listComponentDiagram)
ZY_DIAGRAM_REGISTER_IMPL(DeploymentDiagram, m_listDeploymentDiagram)
#undef ZY_DIAGRAM_REGISTER_IMPL

// Dispatch on the real class as well as the code: a diagram filed in the
// register of another kind would be deleted through the wrong type.
#define ZY_DIAGRAM_KINDS(X)                                                                          \
    X(UseCaseDiagram) X(ClassDiagram) X(ObjectDiagram) X(StatechartDiagram) X(ActivityDiagram)       \
        X(SequenceDiagram) X(CollaboratoryDiagram) X(ComponentDiagram) X(DeploymentDiagram)

int ZyPackage::AddDiagram(ZyDiagram* diagram, bool rename)
{
    if (!diagram)
        return 0;
    // The macro joins the word Code to each class name to form the case label, so
    // UseCaseDiagramCode leads to AddUseCaseDiagram. When code and class disagree the cast gives
    // null, and AddTo answers null with 0.
    switch (diagram->GetType())
    {
#define ZY_ADD_DIAGRAM_CASE(Kind)                                                                    \
    case Kind##Code:                                                                                 \
        return Add##Kind(dynamic_cast<Kind*>(diagram), rename);
        ZY_DIAGRAM_KINDS(ZY_ADD_DIAGRAM_CASE)
#undef ZY_ADD_DIAGRAM_CASE
    default:
        return 0;
    }
}

int ZyPackage::DelDiagram(ZyDiagram* diagram)
{
    if (!diagram)
        return 0;
    switch (diagram->GetType())
    {
// Passing false keeps the elements: only the drawing of them goes, and they stay registered in the
// package.
#define ZY_DEL_DIAGRAM_CASE(Kind)                                                                    \
    case Kind##Code:                                                                                 \
        return Del##Kind(dynamic_cast<Kind*>(diagram), false);
        ZY_DIAGRAM_KINDS(ZY_DEL_DIAGRAM_CASE)
#undef ZY_DEL_DIAGRAM_CASE
    default:
        return 0;
    }
}
#undef ZY_DIAGRAM_KINDS

// Every element kind with a register, by type code.
#define ZY_ELEMENT_KINDS(X)                                                                          \
    X(TypeActor, ZyActor, Actor)                                                                     \
    X(TypeUseCase, ZyUseCase, UseCase)                                                               \
    X(TypeClass, ZyClass, Class)                                                                     \
    X(TypeInterface, ZyInterface, Interface)                                                         \
    X(TypeObject, ZyObject, Object)                                                                  \
    X(TypeState, ZyState, State)                                                                     \
    X(TypeActivity, ZyActivity, Activity)                                                            \
    X(TypeDecision, ZyDecision, Decision)                                                            \
    X(TypeSwimlane, ZySwimlane, Swimlane)                                                            \
    X(TypeComponent, ZyComponent, Component)                                                         \
    X(TypeNode, ZyNode, Node)                                                                        \
    X(TypeDevice, ZyDevice, Device)                                                                  \
    X(TypeNote, ZyNote, Note)                                                                        \
    X(TypeStart, ZyStart, Start)                                                                     \
    X(TypeEnd, ZyEnd, End)                                                                           \
    X(TypeSynchronization, ZySynchronization, Synchronization)                                       \
    X(TypeAssociationRelation, ZyAssociationRelation, AssociationRelation)                           \
    X(TypeAggregationRelation, ZyAggregationRelation, AggregationRelation)                           \
    X(TypeCompositionRelation, ZyCompositionRelation, CompositionRelation)                           \
    X(TypeDependencyRelation, ZyDependencyRelation, DependencyRelation)                              \
    X(TypeGeneralizationRelation, ZyGeneralizationRelation, GeneralizationRelation)                  \
    X(TypeRealizeRelation, ZyRealizeRelation, RealizeRelation)                                       \
    X(TypeRelationshipOfNode, ZyRelationshipOfNode, RelationshipOfNode)                              \
    X(TypeRelationshipOfUseCaseWithActor, ZyRelationshipOfUseCaseWithActor, RelationshipOfUseCaseWithActor) \
    X(TypeRelationshipOfNoteWithTheObject, ZyRelationshipOfNoteWithTheObject, RelationshipOfNoteWithTheObject) \
    X(TypeMessage, ZyMessage, Message)                                                               \
    X(TypeTransition, ZyTransition, Transition)

// Finds the element of this package that has the same kind and register name, which may be the
// given element itself. Null stands for three cases: no such name, a code that does not match the
// class, or a kind without a register.
ZyObjectRoot* ZyPackage::SearchRegisteredLike(ZyObjectRoot* element) const
{
    const std::string name = element->GetRegisterName();
    switch (element->GetType())
    {
#define ZY_SEARCH_CASE(Code, Kind, Short)                                                            \
    case Code:                                                                                       \
        return dynamic_cast<Kind*>(element) ? Search##Short(name) : nullptr;
        // Expands to one case per kind; a new element kind needs an entry in that list, or all
        // three switches treat it as having no register.
        ZY_ELEMENT_KINDS(ZY_SEARCH_CASE)
#undef ZY_SEARCH_CASE
    default:
        return nullptr;
    }
}

// The typed Add method does the work, so classes and interfaces get their check across both lists
// and other kinds the one in AddTo.
int ZyPackage::AddRegistered(ZyObjectRoot* element, bool rename)
{
    switch (element->GetType())
    {
#define ZY_ADD_CASE(Code, Kind, Short)                                                               \
    case Code:                                                                                       \
        if (auto* kind = dynamic_cast<Kind*>(element))                                               \
            return Add##Short(kind, rename);                                                         \
        return 0;
        ZY_ELEMENT_KINDS(ZY_ADD_CASE)
#undef ZY_ADD_CASE
    default:
        return 0;
    }
}

// Deletes by pointer, so a namesake is not touched.
int ZyPackage::DelRegistered(ZyObjectRoot* element)
{
    switch (element->GetType())
    {
#define ZY_DEL_CASE(Code, Kind, Short)                                                               \
    case Code:                                                                                       \
        if (auto* kind = dynamic_cast<Kind*>(element))                                               \
            return Del##Short(kind);                                                                 \
        return 0;
        ZY_ELEMENT_KINDS(ZY_DEL_CASE)
#undef ZY_DEL_CASE
    default:
        return 0;
    }
}
#undef ZY_ELEMENT_KINDS

ZyPackage* ZyPackage::SearchPackageLike(const std::string& name) const
{
    // The model's root package "Default" has no children: packages made on
    // its diagrams are the model's own.
    if (m_pModel && !GetParentPkg() && GetName() == "Default")
        return m_pModel->SearchPackage(name);
    // Elsewhere only direct children count, not packages deeper down.
    return SearchChildPackage(name);
}

// Tells whether a package sits directly in this one. For the "Default" root of a model that means
// a package with no parent that the model finds under its name, compared by address so that a new
// package with a taken name does not pass.
bool ZyPackage::HoldsPackage(const ZyPackage* package) const
{
    if (m_pModel && !GetParentPkg() && GetName() == "Default")
        return !package->GetParentPkg() && SearchPackageLike(package->GetName()) == package;
    return package->GetParentPkg() == this;
}

// Makes sure the element a graphic object shows belongs to this package, and returns 1 if it does
// in the end. The element may be adopted, be replaced by the same-named one already here, or be
// refused because another package has it; shortcuts are ignored.
int ZyPackage::AddObjectOfGraphToPackage(ZyGraphObject* graph, bool rename)
{
    if (!graph || graph->GetShortcut())
        return 0;
    ZyObjectRoot* element = graph->GetObject();
    if (!element)
        return 0;

    if (auto* package = dynamic_cast<ZyPackage*>(element))
    {
        // A package cannot hold itself or one of its ancestors.
        if (IsSelfOrAncestor(package))
            return 0;
        // A package already held skips to the flag and the return of 1.
        if (!HoldsPackage(package))
        {
            // Just packages outside every tree and model can be adopted; others already have a
            // place.
            if (package->GetParentPkg() || package->GetModel())
                return 0;
            // Packages are never renamed: a package of that name here is
            // the one the graphic object means.
            if (ZyPackage* found = SearchPackageLike(package->GetName()))
            {
                // SetObject takes the graphic object off the old package's list, which is why
                // HaveGraphObject can then tell whether anything still shows it.
                graph->SetObject(found);
                if (!package->HaveGraphObject())
                    delete package;
            }
            else if (m_pModel && !GetParentPkg() && GetName() == "Default")
            {
                if (!m_pModel->AddPackage(package, false))
                    return 0;
            }
            else if (!AddChildPackage(package, false))
            {
                return 0;
            }
        }
        SetModifyFlag(true);
        return 1;
    }

    ZyPackage* owner = element->GetParentPkg();
    // An element of another package stays there; the diagram merely shows it.
    if (owner && owner != this)
        return 0;
    if (!owner)
    {
        // Take an unowned actor "User" where the package already has an actor "User". Without
        // rename the graphic object moves to the existing actor and the new one is deleted if
        // nothing shows it; with rename the new actor is added under a copy name. An unowned class
        // named like an interface finds no class here, and AddClass then refuses it without
        // rename, giving 0.
        ZyObjectRoot* found = SearchRegisteredLike(element);
        if (!found || rename)
        {
            // Nothing can take an element of a kind without a register here.
            if (!AddRegistered(element, rename))
                return 0;
        }
        else
        {
            // The same-named element of this package takes the graphic
            // object over; the stand-in goes once nothing shows it.
            graph->SetObject(found);
            if (!element->HaveGraphObject())
                delete element;
        }
    }
    SetModifyFlag(true);
    return 1;
}

// Unbinds a graphic object from an element of this package, the reverse of
// AddObjectOfGraphToPackage. Null is returned for a shortcut, for a missing element and for one
// held elsewhere. Packages are unbound but not deleted here, whatever deleteElement says.
ZyGraphObject* ZyPackage::DelObjectOfGraphFromPackage(ZyGraphObject* graph, bool deleteElement)
{
    if (!graph || graph->GetShortcut())
        return nullptr;
    ZyObjectRoot* element = graph->GetObject();
    if (!element)
        return nullptr;
    if (auto* package = dynamic_cast<ZyPackage*>(element))
    {
        if (!HoldsPackage(package))
            return nullptr;
        graph->SetObject(nullptr);
        return graph;
    }
    // Elements of other packages, and those no package owns (a diagram
    // outside every package holds these), stay with their graphic object.
    if (element->GetParentPkg() != this)
        return nullptr;
    ZyObjectRoot* found = SearchRegisteredLike(element);
    if (!found)
        return graph;
    // Unbinding comes first so that HaveGraphObject no longer counts this one; an element also
    // shown in a second diagram is then kept even with deleteElement set. Comparing with found
    // makes sure the registered element is this one and not a namesake.
    graph->SetObject(nullptr);
    if (deleteElement && found == element && !element->HaveGraphObject())
        DelRegistered(element);
    return graph;
}

// ---------------------------------------------------------------------------
// Read state

void ZyPackage::ClearReadMaps()
{
    // Drops the bookkeeping of a read; the objects themselves are not deleted.
    m_mapIDWithObject.clear();
    m_mapOfRequestObjectID.clear();
    m_mapOfRequestObjectIDForRelation.clear();
    m_mapOfRequestObjectIDForGraph.clear();
    m_mapOfRequestObjectIDForObjectLinkGraph.clear();
}

bool ZyPackage::ReadMapsEmpty()
{
    return m_mapIDWithObject.empty() && m_mapOfRequestObjectID.empty() && m_mapOfRequestObjectIDForRelation.empty() &&
           m_mapOfRequestObjectIDForGraph.empty() && m_mapOfRequestObjectIDForObjectLinkGraph.empty();
}

// Must run once the object has its identifier from the file, since that is the key.
void ZyPackage::EnterReadObject(ZyObjectRoot* object)
{
    // A repeated identifier keeps the first object read with it.
    m_mapIDWithObject.emplace(object->GetGuid(), object);
}

// Null both for an identifier not entered yet and for one whose object is not a ZyStaticObject, so
// a caller cannot tell the two apart.
ZyStaticObject* ZyPackage::FindReadEnd(const ZyGuid& guid)
{
    auto it = m_mapIDWithObject.find(guid);
    return it == m_mapIDWithObject.end() ? nullptr : dynamic_cast<ZyStaticObject*>(it->second);
}

ZyClassifier* ZyPackage::FindReadClassifier(const ZyGuid& guid)
{
    auto it = m_mapIDWithObject.find(guid);
    return it == m_mapIDWithObject.end() ? nullptr : dynamic_cast<ZyClassifier*>(it->second);
}

void ZyPackage::ForgetReadReferences(ZyObjectRoot* object)
{
    // Sequence marks are not in the element's graphic-object list; those that
    // still point at it are cleared here, as it goes.
    ZySequenceMark::ReleaseElement(object);
    // With both maps empty there is nothing to erase, and the identifier lookup is spared.
    if (m_mapIDWithObject.empty() && m_mapOfRequestObjectID.empty())
        return;
    auto it = m_mapIDWithObject.find(object->GetGuid());
    // With a repeated identifier the map holds the first object; the address test keeps a second
    // one from erasing that entry when it is deleted.
    if (it != m_mapIDWithObject.end() && it->second == object)
        m_mapIDWithObject.erase(it);
    m_mapOfRequestObjectID.erase(object);
}

void ZyPackage::ForgetReadReferences(ZyRelation* relation)
{
    // Erasing an absent key does nothing, so relations that never waited need no check.
    m_mapOfRequestObjectIDForRelation.erase(relation);
}

void ZyPackage::ForgetReadReferences(ZyGraphObjectRoot* graph)
{
    m_mapOfRequestObjectIDForGraph.erase(graph);
}

void ZyPackage::ForgetReadReferences(ZyObjectLink* link)
{
    m_mapOfRequestObjectIDForObjectLinkGraph.erase(link);
}

// ---------------------------------------------------------------------------
// XML

int ZyPackage::GetNodeNameIndex(const std::string& tag)
{
    // Tags are compared exactly, case included; -1 sends ReadChildren to its default branch.
    for (int i = 0; i < 50 && m_strNodeNameList[i][0]; ++i)
        if (tag == m_strNodeNameList[i])
            return i;
    return -1;
}

// Builds the whole package subtree as one element. A child whose Save returns null is left out
// without failing the rest; an exception here releases the element with all appended children and
// returns null.
DOMElement* ZyPackage::Save(DOMDocument* doc)
{
    DOMElement* element = nullptr;
    try
    {
        element = doc->createElement(XStr(kElementName).unicodeForm());
        ZyStaticObject::Save(element);
        ZyXml::SetBoolAttribute(element, "UseNamespace", m_iUseNamespace != 0);
        auto append = [element](DOMElement* child) {
            if (child)
                element->appendChild(child);
        };
        // Child packages come first, so a later read has their elements entered before it meets
        // this package's own relations and diagrams.
        for (ZyPackage* child : m_listChildPackage)
            append(child->Save(doc));
        auto saveAll = [&](auto& list) {
            for (auto* member : list)
                append(member->Save(doc));
        };
        saveAll(m_listActor);
        saveAll(m_listUseCase);
        saveAll(m_listClass);
        saveAll(m_listInterface);
        saveAll(m_listObject);
        saveAll(m_listState);
        saveAll(m_listActivity);
        saveAll(m_listDecision);
        saveAll(m_listSwimlane);
        saveAll(m_listComponent);
        saveAll(m_listDevice);
        saveAll(m_listNode);
        saveAll(m_listNote);
        saveAll(m_listStart);
        saveAll(m_listEnd);
        saveAll(m_listSynchronization);
        // Relations follow the elements, so on reading, this package's elements are already in the
        // identifier map when its relations come.
        saveAll(m_listAggregationRelation);
        saveAll(m_listAssociationRelation);
        saveAll(m_listCompositionRelation);
        saveAll(m_listDependencyRelation);
        saveAll(m_listGeneralizationRelation);
        saveAll(m_listRealizeRelation);
        saveAll(m_listRelationshipOfNode);
        saveAll(m_listRelationshipOfNoteWithTheObject);
        saveAll(m_listRelationshipOfUseCaseWithActor);
        saveAll(m_listMessage);
        saveAll(m_listTransition);
        // Diagrams last, in the order of their kind codes.
        saveAll(m_listUseCaseDiagram);
        saveAll(m_listClassDiagram);
        saveAll(m_listObjectDiagram);
        saveAll(m_listStatechartDiagram);
        saveAll(m_listActivityDiagram);
        saveAll(m_listSequenceDiagram);
        saveAll(m_listCollaboratoryDiagram);
        saveAll(m_listComponentDiagram);
        saveAll(m_listDeploymentDiagram);
        return element;
    }
    catch (...)
    {
        if (element)
            element->release();
        return nullptr;
    }
}

// Reads one child with its class's Read and registers it through the given Add method. Rename is
// off, so a second element of the same kind and name in the file is refused, deleted and reported
// as ZyErrorChildRefused, and reading goes on. A null from Read is skipped with no error set here.
template <class Kind>
void ZyPackage::ReadMember(const DOMNode* node, int (ZyPackage::*add)(Kind*, bool))
{
    Kind* object = Kind::Read(node);
    if (!object)
        return;
    if ((this->*add)(object, false))
    {
        // Entered only once added, so the map does not get an object that is about to be deleted.
        EnterReadObject(object);
        return;
    }
    // Refused (its name is taken): deleting it also drops whatever it queued.
    delete object;
    SetZyLastError(ZyErrorChildRefused);
}

void ZyPackage::ReadChildren(const DOMElement* element)
{
    for (const DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling())
    {
        // Text between elements, such as line breaks, is skipped.
        if (child->getNodeType() != DOMNode::ELEMENT_NODE)
            continue;
        // The numbers are positions in m_strNodeNameList: "Class" is at 13 and leads to AddClass.
        // Known tags without a case, such as "UMLModel" at 0 or "LibraryLink" at 40, are passed
        // over just like unknown ones at -1.
        switch (GetNodeNameIndex(ZyXml::NodeName(child)))
        {
        // The child reads its own subtree before it is added here, so its members are in the
        // identifier map before the child itself; if it is refused, they are deleted with it.
        case 1:
            ReadMember<ZyPackage>(child, &ZyPackage::AddChildPackage);
            break;
        case 11:
            ReadMember<ZyActor>(child, &ZyPackage::AddActor);
            break;
        case 13:
            ReadMember<ZyClass>(child, &ZyPackage::AddClass);
            break;
        case 14:
            ReadMember<ZyInterface>(child, &ZyPackage::AddInterface);
            break;
        case 15:
            ReadMember<ZyObject>(child, &ZyPackage::AddObject);
            break;
        case 12:
            ReadMember<ZyUseCase>(child, &ZyPackage::AddUseCase);
            break;
        case 16:
            ReadMember<ZyState>(child, &ZyPackage::AddState);
            break;
        case 17:
            ReadMember<ZyActivity>(child, &ZyPackage::AddActivity);
            break;
        case 18:
            ReadMember<ZyDecision>(child, &ZyPackage::AddDecision);
            break;
        case 19:
            ReadMember<ZySwimlane>(child, &ZyPackage::AddSwimlane);
            break;
        case 20:
            ReadMember<ZyComponent>(child, &ZyPackage::AddComponent);
            break;
        case 21:
            ReadMember<ZyDevice>(child, &ZyPackage::AddDevice);
            break;
        case 22:
            ReadMember<ZyNode>(child, &ZyPackage::AddNode);
            break;
        case 23:
            ReadMember<ZyNote>(child, &ZyPackage::AddNote);
            break;
        case 24:
            ReadMember<ZyStart>(child, &ZyPackage::AddStart);
            break;
        case 25:
            ReadMember<ZyEnd>(child, &ZyPackage::AddEnd);
            break;
        case 26:
            ReadMember<ZySynchronization>(child, &ZyPackage::AddSynchronization);
            break;
        case 27:
            ReadMember<ZyAggregationRelation>(child, &ZyPackage::AddAggregationRelation);
            break;
        case 28:
            ReadMember<ZyAssociationRelation>(child, &ZyPackage::AddAssociationRelation);
            break;
        case 29:
            ReadMember<ZyCompositionRelation>(child, &ZyPackage::AddCompositionRelation);
            break;
        case 30:
            ReadMember<ZyDependencyRelation>(child, &ZyPackage::AddDependencyRelation);
            break;
        case 31:
            ReadMember<ZyGeneralizationRelation>(child, &ZyPackage::AddGeneralizationRelation);
            break;
        case 32:
            ReadMember<ZyRealizeRelation>(child, &ZyPackage::AddRealizeRelation);
            break;
        case 35:
            ReadMember<ZyRelationshipOfNode>(child, &ZyPackage::AddRelationshipOfNode);
            break;
        case 36:
            ReadMember<ZyRelationshipOfNoteWithTheObject>(child, &ZyPackage::AddRelationshipOfNoteWithTheObject);
            break;
        case 37:
            ReadMember<ZyRelationshipOfUseCaseWithActor>(child, &ZyPackage::AddRelationshipOfUseCaseWithActor);
            break;
        case 33:
            ReadMember<ZyMessage>(child, &ZyPackage::AddMessage);
            break;
        case 34:
            ReadMember<ZyTransition>(child, &ZyPackage::AddTransition);
            break;
        case 2:
            ReadMember<UseCaseDiagram>(child, &ZyPackage::AddUseCaseDiagram);
            break;
        case 3:
            ReadMember<ClassDiagram>(child, &ZyPackage::AddClassDiagram);
            break;
        case 4:
            ReadMember<ObjectDiagram>(child, &ZyPackage::AddObjectDiagram);
            break;
        case 5:
            ReadMember<StatechartDiagram>(child, &ZyPackage::AddStatechartDiagram);
            break;
        case 6:
            ReadMember<ActivityDiagram>(child, &ZyPackage::AddActivityDiagram);
            break;
        case 7:
            ReadMember<SequenceDiagram>(child, &ZyPackage::AddSequenceDiagram);
            break;
        case 8:
            ReadMember<CollaboratoryDiagram>(child, &ZyPackage::AddCollaboratoryDiagram);
            break;
        case 9:
            ReadMember<ComponentDiagram>(child, &ZyPackage::AddComponentDiagram);
            break;
        case 10:
            ReadMember<DeploymentDiagram>(child, &ZyPackage::AddDeploymentDiagram);
            break;
        default:
            break;
        }
    }
}

// Builds a package with its subtree from XML, or returns null. It is made without model or parent;
// the caller links it in, and AddChildPackage then hands the model down. A failure in the
// package's own data deletes it along with the children read so far, while a refused child is
// dropped alone in ReadMember.
ZyPackage* ZyPackage::Read(const DOMNode* node)
{
    ZyPackage* package = nullptr;
    try
    {
        const DOMElement* element = ZyElementIO::AsElementNamed(node, kElementName);
        std::string name;
        // The name is required: the throw lands in the catch for other exceptions, where package
        // is still null and deleting it does nothing.
        if (!ZyXml::GetAttribute(element, "Name", name))
            throw 0;
        package = new ZyPackage(name, nullptr, nullptr, 0);
        ZyStaticObject::Read(package, element);
        ZyElementIO::KeepTypeCode(package, kTypeCode);
        // Read before the children, because AddChildPackage passes this setting on to each child
        // package. Any text but "true" gives 0, and a missing attribute leaves the 0 from
        // CreatePackage.
        std::string text;
        if (ZyXml::GetAttribute(element, "UseNamespace", text))
            package->m_iUseNamespace = text == "true" ? 1 : 0;
        package->ReadChildren(element);
        return package;
    }
    catch (const XMLException&)
    {
        // A transcoder error is reported and then fails the read as any other exception does,
        // unlike in the readers of sequence marks, which go on with what they have.
        ZyElementIO::ReportTranscoderError();
    }
    catch (...)
    {
    }
    delete package;
    return nullptr;
}
