/*
 * Owns the elements, relations, diagrams and child packages of one package in a model tree, with a
 * separate list, or register, per kind. Templates such as AddTo, CreateIn and CutFrom do the work,
 * macros turn them into named methods, and callers that hold just a type code come in through
 * ZyRegisterRouting or the diagram switches. Lookups of elements and diagrams use an index beside
 * the list, so a list and its index must change together. Removing a node also takes away its
 * graphic objects and relations. Changes are reported through SetModifyFlag to the model or the
 * top package.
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

#include <algorithm>
#include <type_traits>
#include <vector>
#include "ZyAggregationRelation.h"
#include "ZyAssociationRelation.h"
#include "ZyCompositionRelation.h"
#include "ZyDependencyRelation.h"
#include "ZyElementIO.h"
#include "ZyErrorState.h"
#include "ZyGeneralizationRelation.h"
#include "ZyGraphObject.h"
#include "ZyRealizeRelation.h"
#include "ZyRegisterRouting.h"
#include "ZyPackageGraphBinding.h"
#include "ZyRelationshipOfNode.h"
#include "ZyRelationshipOfNoteWithTheObject.h"
#include "ZyRelationshipOfUseCaseWithActor.h"
#include "ZyXml.h"
#include "ZyvaneModel.h"

using namespace xercesc;

template class ZyTempNamed<ZyPackage>;

// ---------------------------------------------------------------------------
// Construction

ZyPackage::ZyPackage(int isPackageLibrary)
{
    CreatePackage(GetTempName(), nullptr, nullptr, isPackageLibrary);
}

ZyPackage::ZyPackage(const std::string& name, ZyvaneModel* model, ZyPackage* parent, int isPackageLibrary)
{
    CreatePackage(name, model, parent, isPackageLibrary);
}

// Parent and model are just recorded here; the package is not put into the list of either. A
// caller that passes a parent has to list the package itself, as CreateChildPackage does. For this
// reason AddChildPackage checks real listing and not the pointers.
int ZyPackage::CreatePackage(const std::string& name, ZyvaneModel* model, ZyPackage* parent, int isPackageLibrary)
{
    m_strName = name;
    m_iType = TypePackage;
    m_pModel = model;
    SetParentPkgDirect(parent);
    m_iUseNamespace = 0;
    m_iPackageLibrary = isPackageLibrary;
    m_iLibraryLink = 0;
    SetVersion("0.01");
    SetUnicodeFileName(L"");
    SetCodePath(L"");
    SetFunOfModify(nullptr);
    // Comes after the model and parent are set, because it climbs through them to find where the
    // flag is kept.
    SetModifyFlag(true);
    return 1;
}

ZyPackage& ZyPackage::operator=(const ZyPackage& other)
{
    if (this != &other)
        ZyStaticObject::operator=(other);
    // Just the base part is taken over. Members, diagrams and child packages are deleted by the
    // package that lists them, so copying the lists would give them two owners. The target keeps
    // what it lists.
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
    // Relations before the elements they join.
    DeleteAll(m_listKeptRelation);
    DeleteAll(m_listAggregationRelation);
    DeleteAll(m_listAssociationRelation);
    DeleteAll(m_listCompositionRelation);
    DeleteAll(m_listDependencyRelation);
    DeleteAll(m_listGeneralizationRelation);
    DeleteAll(m_listRealizeRelation);
    DeleteAll(m_listMessage);
    DeleteAll(m_listTransition);
    DeleteAll(m_listRelationshipOfNode);
    DeleteAll(m_listRelationshipOfNoteWithTheObject);
    DeleteAll(m_listRelationshipOfUseCaseWithActor);
    // Objects go before the classifiers they refer to, so a class that goes
    // has no object of this package left to clear and rename.
    DeleteAll(m_listObject);
    DeleteAll(m_listClass);
    DeleteAll(m_listActivity);
    DeleteAll(m_listActor);
    DeleteAll(m_listComponent);
    DeleteAll(m_listDecision);
    DeleteAll(m_listDevice);
    DeleteAll(m_listNode);
    DeleteAll(m_listInterface);
    DeleteAll(m_listNote);
    DeleteAll(m_listState);
    DeleteAll(m_listSwimlane);
    DeleteAll(m_listUseCase);
    DeleteAll(m_listSynchronization);
    DeleteAll(m_listStart);
    DeleteAll(m_listEnd);
    DeleteAll(m_listChildPackage);
}

ZyObjectRoot* ZyPackage::Copy()
{
    // The copy has no model, no parent and empty registers, and belongs to the caller. Its library
    // flag is 0 whatever this package has.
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
    // The flag is kept once per tree: by the model if there is one, otherwise by the top package.
    // GetTopPackage returns a package without a parent, so the call made on it ends at the model
    // or in StoreModifyFlag and goes no deeper.
    if (m_pModel)
        static_cast<ZyDoc*>(m_pModel)->SetModifyFlag(modified);
    else if (GetParentPkg())
        GetTopPackage()->SetModifyFlag(modified);
    else
        StoreModifyFlag(modified, this);
}

// Hands the model down the subtree, so that a change in a deep package reaches the right model.
// The model's own package list is not touched here.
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

const ZyPackage* ZyPackage::GetTopPackage() const
{
    return const_cast<ZyPackage*>(this)->GetTopPackage();
}

bool ZyPackage::IsListedByModel() const
{
    // A model pointer alone does not mean that the model holds the package, since the constructor
    // just records it; the model is asked.
    return m_pModel && m_pModel->SearchPackage(const_cast<ZyPackage*>(this));
}

// Climbs from this package to the top, so a.IsSelfOrAncestor(b) asks whether b is a or lies above
// it; a null b gives false. AddChildPackage uses it to keep the tree free of cycles,
// DropOutsideRelations to tell whether the owner of a relation lies inside the subtree.
bool ZyPackage::IsSelfOrAncestor(const ZyPackage* package) const
{
    for (const ZyPackage* p = this; p; p = p->GetParentPkg())
        if (p == package)
            return true;
    return false;
}

int ZyPackage::TraversePkg(void (*visit)(ZyPackage*, void*), void* data)
{
    // Visits direct children, not deeper packages. The callback must not cut or delete the child
    // it gets, as the loop still stands on its list node.
    if (visit)
        for (ZyPackage* child : m_listChildPackage)
            visit(child, data);
    return 1;
}

// The top package named Default in a model gets an empty path from both path methods. Outside a
// model the same name is treated like another.
bool ZyPackage::IsModelDefault() const
{
    return m_pModel && !GetParentPkg() && GetName() == "Default";
}

std::string ZyPackage::GetPackagePath()
{
    if (IsModelDefault())
        return std::string();
    std::string path = GetName();
    // Parent names go in front on the way up: for C in B in A, path is C, then B::C, then A::B::C.
    for (ZyPackage* parent = GetParentPkg(); parent; parent = parent->GetParentPkg())
        path = parent->GetName() + "::" + path;
    return path;
}

std::string ZyPackage::GetPackageCodePath()
{
    if (IsModelDefault())
        return std::string();
    std::string path = GetCodeName();
    for (ZyPackage* parent = GetParentPkg(); parent; parent = parent->GetParentPkg())
        path = parent->GetCodeName() + "//" + path;
    return path;
}

int ZyPackage::GetRelativePackagePath(ZyPackage* package, const std::string&) const
{
    return m_pModel && package && package->GetModel() == m_pModel ? 1 : 0;
}

int ZyPackage::GetRelativePackageCodePath(ZyPackage* package, const std::string&) const
{
    return m_pModel && package && package->GetModel() == m_pModel ? 1 : 0;
}

// Answers yes at the first match. FindGuid searches this whole tree, but of the argument just its
// own guid and those of its direct children are looked for, not its elements or deeper packages.
bool ZyPackage::FindAllGuidsOfPkgInPkg(ZyPackage* package)
{
    if (!package)
        return false;
    if (FindGuid(package->GetGuid()))
        return true;
    for (ZyPackage* child : package->m_listChildPackage)
        if (FindGuid(child->GetGuid()))
            return true;
    return false;
}

// Takes ownership of an existing package. A result of 0 means that neither tree was changed: the
// refusals come before the first rename, and with rename true a clash no longer refuses.
int ZyPackage::AddChildPackage(ZyPackage* package, bool rename)
{
    // A package under itself or under one of its descendants would make the
    // tree a cycle.
    if (!package || SearchChildPackage(package) || IsSelfOrAncestor(package))
        return 0;
    // Held by another parent or by a model already: two owners would delete
    // it twice. A parent or model recorded only by a constructor is no holder.
    if (ZyPackage* parent = package->GetParentPkg(); parent && parent->SearchChildPackage(package))
        return 0;
    if (package->IsListedByModel())
        return 0;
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
    // From here this package deletes it. SetModel reaches the whole subtree, while SetUseNamespace
    // sets the one package and leaves its children alone.
    m_listChildPackage.push_back(package);
    package->SetParentPkg(this);
    package->SetModel(m_pModel);
    package->SetUseNamespace(m_iUseNamespace);
    SetModifyFlag(true);
    return 1;
}

ZyPackage* ZyPackage::CreateChildPackage(const std::string& name, ZyvaneModel*, ZyPackage*)
{
    // A top package named Default takes no children here, with or without a model. The unnamed
    // model and parent arguments are not used: the new package gets the model of this one and has
    // this one as parent.
    if ((GetName() == "Default" && !GetParentPkg()) || SearchChildPackage(name))
        return nullptr;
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

// Hands the package over to the caller, who must delete it or add it elsewhere. Relations between
// its elements and outside ones are left in place; the DelChildPackage methods drop them before
// deleting.
ZyPackage* ZyPackage::CutChildPackage(ZyPackage* package)
{
    for (auto it = m_listChildPackage.begin(); it != m_listChildPackage.end(); ++it)
        if (*it == package)
        {
            m_listChildPackage.erase(it);
            package->SetParentPkg(nullptr);
            package->SetModel(nullptr);
            // In a library tree nothing above has marked the root yet.
            SetModifyFlag(true);
            return package;
        }
    return nullptr;
}

ZyPackage* ZyPackage::CutChildPackage(const std::string& name)
{
    ZyPackage* package = SearchChildPackage(name);
    return package ? CutChildPackage(package) : nullptr;
}

int ZyPackage::DelChildPackage(ZyPackage* package)
{
    ZyPackage* cut = CutChildPackage(package);
    // Relations listed outside the subtree would keep pointing at elements that are about to go,
    // so they are dropped before the delete.
    if (cut)
        cut->DropOutsideRelations();
    delete cut;
    return cut ? 1 : 0;
}

int ZyPackage::DelChildPackage(const std::string& name)
{
    ZyPackage* cut = CutChildPackage(name);
    if (cut)
        cut->DropOutsideRelations();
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

int ZyPackage::IsPackageLibrary() const
{
    // A package counts as part of a library if it or a package above it carries the flag.
    if (m_iPackageLibrary)
        return 1;
    return GetParentPkg() ? GetParentPkg()->IsPackageLibrary() : 0;
}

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
    // One forbidden member at any depth refuses the whole tree.
    for (const ZyPackage* child : m_listChildPackage)
        if (!child->CanTransToPackageLibrary())
            return 0;
    return 1;
}

namespace {

// Calls visit on the members in list order and stops at the first true, which is passed up so that
// the || chains below stop as well. The visitor must not take members out of the list being
// walked.
template <class List, class Visit>
bool WalkList(List& list, Visit& visit)
{
    for (auto* member : list)
        if (visit(member))
            return true;
    return false;
}

// The node registers in the fixed walk order; stops at the first member for
// which `visit` returns true.
template <class Visit>
bool WalkNodes(ZyPackage& p, Visit&& visit)
{
    // A list is reached only if the walks before it returned false. A new node kind has to be
    // added here, or FindGuid, DropOutsideRelations and the Traverse methods will pass it over.
    // Child packages are left to the caller.
    return WalkList(p.m_listActivity, visit) || WalkList(p.m_listActor, visit) || WalkList(p.m_listClass, visit) ||
           WalkList(p.m_listComponent, visit) || WalkList(p.m_listDecision, visit) ||
           WalkList(p.m_listDevice, visit) || WalkList(p.m_listInterface, visit) || WalkList(p.m_listNode, visit) ||
           WalkList(p.m_listNote, visit) || WalkList(p.m_listObject, visit) || WalkList(p.m_listState, visit) ||
           WalkList(p.m_listSwimlane, visit) || WalkList(p.m_listUseCase, visit) || WalkList(p.m_listStart, visit) ||
           WalkList(p.m_listEnd, visit) || WalkList(p.m_listSynchronization, visit);
}

// The relation registers in the fixed walk order.
template <class Visit>
bool WalkRelations(ZyPackage& p, Visit&& visit)
{
    // A relation kind absent from this chain is not found by FindGuid, nor reached by
    // TraverseRelation and TraverseObjectRoot. The lists differ in element type, so visit must
    // accept a pointer to a common base.
    return WalkList(p.m_listAggregationRelation, visit) || WalkList(p.m_listAssociationRelation, visit) ||
           WalkList(p.m_listCompositionRelation, visit) || WalkList(p.m_listDependencyRelation, visit) ||
           WalkList(p.m_listGeneralizationRelation, visit) || WalkList(p.m_listRealizeRelation, visit) ||
           WalkList(p.m_listRelationshipOfNode, visit) || WalkList(p.m_listRelationshipOfNoteWithTheObject, visit) ||
           WalkList(p.m_listRelationshipOfUseCaseWithActor, visit) || WalkList(p.m_listMessage, visit) ||
           WalkList(p.m_listTransition, visit);
}

} // namespace

// Looks at this package, its nodes, its relations and then the child packages depth first, and
// returns the first match. Diagrams are not among what is searched.
ZyObjectRoot* ZyPackage::FindGuid(const ZyGuid& guid)
{
    if (GetGuid() == guid)
        return this;
    ZyObjectRoot* found = nullptr;
    auto match = [&guid, &found](ZyObjectRoot* member) {
        if (member->GetGuid() == guid)
            found = member;
        return found != nullptr;
    };
    if (WalkNodes(*this, match) || WalkRelations(*this, match))
        return found;
    for (ZyPackage* child : m_listChildPackage)
        if ((found = child->FindGuid(guid)))
            return found;
    return nullptr;
}

// Drops relations that are listed outside this subtree but end on something in it. They are
// gathered first and dropped afterwards, because DropRelation changes the very end lists that
// collect reads.
void ZyPackage::DropOutsideRelations()
{
    std::vector<ZyRelation*> outside;
    auto collect = [this, &outside](ZyStaticObject* end) {
        for (const std::list<ZyRelation*>* list : {&end->GetSourceRelationList(), &end->GetDestRelationList()})
            for (ZyRelation* relation : *list)
            {
                ZyPackage* owner = relation->GetParentPkg();
                // Relations of the subtree go with it and detach their outer end.
                if (owner && owner->IsSelfOrAncestor(this))
                    continue;
                // A relation between two elements of the subtree that is listed elsewhere turns up
                // twice, in the source list of one and the destination list of the other. Without
                // this test it would be deleted twice.
                if (std::find(outside.begin(), outside.end(), relation) == outside.end())
                    outside.push_back(relation);
            }
        return false;
    };
    std::vector<ZyPackage*> packages{this};
    // The vector grows while it is walked, which brings in the subtree level by level. The loop
    // goes by index because push_back may move the storage and would end the iterators.
    for (std::size_t i = 0; i < packages.size(); ++i)
    {
        // A package can itself be the end of a relation, so it is examined along with its nodes.
        collect(packages[i]);
        WalkNodes(*packages[i], collect);
        for (ZyPackage* child : packages[i]->m_listChildPackage)
            packages.push_back(child);
    }
    for (ZyRelation* relation : outside)
        DropRelation(relation);
}

int ZyPackage::TraverseTheObjects(void (*visit)(ZyObjectRoot*, void*), void* data)
{
    // The false returned after each visit keeps the walk going. Members of child packages are not
    // visited, and the callback must not remove the member it gets.
    if (visit)
        WalkNodes(*this, [visit, data](ZyObjectRoot* member) {
            visit(member, data);
            return false;
        });
    return 1;
}

int ZyPackage::TraverseRelation(void (*visit)(ZyRelation*, void*), void* data)
{
    if (visit)
        WalkRelations(*this, [visit, data](ZyRelation* member) {
            visit(member, data);
            return false;
        });
    return 1;
}

int ZyPackage::TraverseAllClassAndInterface(void (*visit)(ZyStaticObject*, void*), void* data)
{
    if (!visit)
        return 1;
    for (ZyClass* member : m_listClass)
        visit(member, data);
    for (ZyInterface* member : m_listInterface)
        visit(member, data);
    return 1;
}

int ZyPackage::TraverseObjectRoot(void (*visit)(ZyObjectRoot*, void*), void* data)
{
    TraverseTheObjects(visit, data);
    if (visit)
        WalkRelations(*this, [visit, data](ZyObjectRoot* member) {
            visit(member, data);
            return false;
        });
    return 1;
}

// ---------------------------------------------------------------------------
// Registers

template <class Kind>
const ZyRegisterIndex& ZyPackage::IndexOf(const std::list<Kind*>& list) const
{
    // The index is found by the address of its list, so each register has its own, made when first
    // asked for. Code names are requested for classes and interfaces alone, the two kinds that
    // have a search by code name.
    constexpr bool codeNames = std::is_same_v<Kind, ZyClass> || std::is_same_v<Kind, ZyInterface>;
    return m_mapRegisterIndex[&list].For(list, codeNames);
}

template <class Kind>
void ZyPackage::NoteAppended(const std::list<Kind*>& list, Kind* object)
{
    // Searches ask the index and not the list, so this follows each push_back on a register before
    // the next lookup.
    m_mapRegisterIndex[&list].Appended(list, object);
}

template <class Kind>
void ZyPackage::NoteRemoved(const std::list<Kind*>& list, Kind* object)
{
    // The same for erase: CutFrom and CutDiagramFrom call this before other code runs that might
    // search the register.
    m_mapRegisterIndex[&list].Removed(list, object);
}

template <class Kind>
Kind* ZyPackage::SearchIn(const std::list<Kind*>& list, const std::string& name) const
{
    return static_cast<Kind*>(IndexOf(list).ByName(name));
}

template <class Kind>
Kind* ZyPackage::SearchIn(const std::list<Kind*>& list, const Kind* object) const
{
    // Asks whether this very pointer is registered and gives it back if so; null answers null
    // without touching the index. The const_cast restores the return type, and nothing is changed
    // through it.
    return object && IndexOf(list).Holds(object) ? const_cast<Kind*>(object) : nullptr;
}

bool ZyPackage::ListedElsewhere(ZyObjectRoot* object) const
{
    // The parent pointer may merely have been recorded by a constructor, so the owner is asked
    // whether it really lists the element. An element whose parent does not list it is free to be
    // added here.
    ZyPackage* owner = object->GetParentPkg();
    if (!owner || owner == this)
        return false;
    if (auto* diagram = dynamic_cast<ZyDiagram*>(object))
        return owner->SearchDiagram(diagram) != nullptr;
    return owner->SearchObjectRoot(object) != nullptr;
}

template <class Kind>
int ZyPackage::AddTo(std::list<Kind*>& list, Kind* object, bool rename)
{
    // The refusals come before the first change, so on 0 name and ownership are as they were. On 1
    // the package owns the object.
    if (!object || SearchIn(list, object))
        return 0;
    // Two packages listing one element would both delete it.
    if (ListedElsewhere(object))
        return 0;
    if (SearchIn(list, object->GetRegisterName()))
    {
        if (!rename)
            return 0;
        // The clash is looked up by register name but cured with SetName. For a kind added here a
        // new name must therefore change the register name too, or the loop would not end.
        while (SearchIn(list, object->GetRegisterName()))
            object->SetName(object->GetCopyName());
    }
    list.push_back(object);
    NoteAppended(list, object);
    object->SetParentPkg(this);
    SetModifyFlag(true);
    return 1;
}

template <class Kind>
Kind* ZyPackage::CreateIn(std::list<Kind*>& list, const std::string& name)
{
    if (SearchIn(list, name))
        return nullptr;
    // The constructor gets this package as parent, so there is no SetParentPkg here. The new
    // object belongs to the package, and the caller must not delete it.
    auto* object = new Kind(name, this);
    list.push_back(object);
    NoteAppended(list, object);
    SetModifyFlag(true);
    return object;
}

void ZyPackage::DropGraphObjectsOf(ZyObjectRoot* object)
{
    // Each graphic object lets go of the element first, so its diagram
    // deletes it without consulting the package about that element again.
    const std::list<ZyGraphObject*> graphs = object->GetGraphObjectList();
    // The list was copied because the loop unhooks and deletes the graphic objects named in it.
    // One that is on no diagram is unhooked but not deleted here.
    for (ZyGraphObject* graph : graphs)
    {
        graph->SetObject(nullptr);
        if (ZyDiagram* diagram = graph->GetDiagram())
            diagram->DelGraphObject(graph, false);
    }
}

void ZyPackage::DropRelation(ZyRelation* relation)
{
    // A relation often lives in the package of the diagram it was drawn on,
    // not in its ends' package. Kept without ends it would be drawn and
    // saved with a missing end, so it goes wherever it is listed.
    relation->SetRelationObject(nullptr, nullptr);
    ZyPackage* owner = relation->GetParentPkg();
    // DelRelation deletes the relation and its graphic objects if the owner lists it. One without
    // an owner, or whose owner does not list it, is deleted by the lines below.
    if (owner && owner->DelRelation(relation))
        return;
    DropGraphObjectsOf(relation);
    delete relation;
}

void ZyPackage::DropRelationsOf(ZyStaticObject* element)
{
    // Copies: each detaching call takes the relation out of the list walked.
    // A relation from the element to itself leaves both lists at once.
    const std::list<ZyRelation*> sources = element->GetSourceRelationList();
    for (ZyRelation* relation : sources)
        if (relation)
            DropRelation(relation);
    // This copy must be taken after the first loop. A relation from the element to itself has been
    // deleted by then and has left this list; a copy made earlier would still hold its pointer.
    const std::list<ZyRelation*> dests = element->GetDestRelationList();
    for (ZyRelation* relation : dests)
        if (relation)
            DropRelation(relation);
}

// Takes the object out of the register and gives it to the caller. A null or unlisted object
// matches no entry and gives null, which is what the cuts by name rely on when SearchIn finds
// nothing.
template <class Kind>
Kind* ZyPackage::CutFrom(std::list<Kind*>& list, Kind* object)
{
    for (auto it = list.begin(); it != list.end(); ++it)
        if (*it == object)
        {
            // The object leaves list and index before its graphic objects and relations go, so
            // code called from there no longer finds it in this package. The iterator is not used
            // again, as the method returns from inside the loop.
            list.erase(it);
            NoteRemoved(list, object);
            DropGraphObjectsOf(object);
            // Nodes take their relations with them; a cut relation keeps its ends.
            if constexpr (std::is_base_of_v<ZyStaticObject, Kind>)
                DropRelationsOf(object);
            // The package is told while the object still belongs to it, also
            // when nothing hung on the object: the cut must reach the file.
            SetModifyFlag(true);
            object->SetParentPkg(nullptr);
            return object;
        }
    return nullptr;
}

template <class Kind>
int ZyPackage::DelFrom(std::list<Kind*>& list, Kind* object)
{
    // CutFrom does the tidying, so the destructor runs on an object already freed from its graphic
    // objects and, for a node, its relations. Deleting the null of a failed cut does nothing.
    Kind* cut = CutFrom(list, object);
    delete cut;
    return cut ? 1 : 0;
}

// Defines the eight register methods of one kind. The arguments ZyNote, Note and m_listNote, for
// one, give CreateNote, AddNote and two overloads each of SearchNote, CutNote and DelNote. The
// cuts and deletes by name turn the name into a pointer with SearchIn and then take the pointer
// path, so an unknown name ends as null or 0. After Create and Add the package owns the object;
// after Cut the caller does.
#define ZY_REGISTER_IMPL(Kind, Short, List)                                                          \
    Kind* ZyPackage::Create##Short(const std::string& name) { return CreateIn(List, name); }         \
    int ZyPackage::Add##Short(Kind* object, bool rename) { return AddTo(List, object, rename); }     \
    Kind* ZyPackage::Search##Short(const std::string& name) const { return SearchIn(List, name); }   \
    Kind* ZyPackage::Search##Short(Kind* object) const { return SearchIn(List, object); }            \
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

// Objects: created, searched and added by their full object name, but cut
// and deleted by name through their full code name ("Model.Package.object").
ZyObject* ZyPackage::CreateObject(const std::string& name)
{
    return CreateIn(m_listObject, name);
}

int ZyPackage::AddObject(ZyObject* object, bool rename)
{
    return AddTo(m_listObject, object, rename);
}

ZyObject* ZyPackage::SearchObject(const std::string& name) const
{
    return SearchIn(m_listObject, name);
}

ZyObject* ZyPackage::SearchObject(ZyObject* object) const
{
    return SearchIn(m_listObject, object);
}

ZyObject* ZyPackage::CutObject(ZyObject* object)
{
    return CutFrom(m_listObject, object);
}

ZyObject* ZyPackage::CutObject(const std::string& fullCodeName)
{
    // Goes through the list one by one, because the index of this register goes by register name
    // and not by full code name. Cutting inside the loop is allowed since the method returns at
    // once.
    for (ZyObject* object : m_listObject)
        if (object->GetFullCodeName(".") == fullCodeName)
            return CutFrom(m_listObject, object);
    return nullptr;
}

int ZyPackage::DelObject(ZyObject* object)
{
    return DelFrom(m_listObject, object);
}

int ZyPackage::DelObject(const std::string& fullCodeName)
{
    ZyObject* cut = CutObject(fullCodeName);
    delete cut;
    return cut ? 1 : 0;
}

// Adds without looking for a clash of names, so the caller must know that the name is free. The
// parent test replaces the duplicate check: an object listed here has a parent and is refused, but
// so is one that was constructed with this package as its parent.
int ZyPackage::AddObjectUnchecked(ZyObject* object)
{
    if (!object || object->GetParentPkg())
        return 0;
    m_listObject.push_back(object);
    NoteAppended(m_listObject, object);
    object->SetParentPkg(this);
    SetModifyFlag(true);
    return 1;
}

// Classes and interfaces: the same register operations, except that adding
// checks the name and code name against both lists.
#define ZY_CLASSIFIER_REGISTER_IMPL(Kind, Short, List)                                               \
    Kind* ZyPackage::Create##Short(const std::string& name) { return CreateIn(List, name); }         \
    int ZyPackage::Add##Short(Kind* object, bool rename) { return AddClassifierTo(List, object, rename); } \
    Kind* ZyPackage::Search##Short(const std::string& name) const { return SearchIn(List, name); }   \
    Kind* ZyPackage::Search##Short(Kind* object) const { return SearchIn(List, object); }            \
    Kind* ZyPackage::Cut##Short(Kind* object) { return CutFrom(List, object); }                      \
    Kind* ZyPackage::Cut##Short(const std::string& name) { return CutFrom(List, SearchIn(List, name)); } \
    int ZyPackage::Del##Short(Kind* object) { return DelFrom(List, object); }                        \
    int ZyPackage::Del##Short(const std::string& name) { return DelFrom(List, SearchIn(List, name)); } \
    Kind* ZyPackage::Search##Short##ByCodeName(const std::string& codeName) const                    \
    {                                                                                                \
        return static_cast<Kind*>(IndexOf(List).ByCodeName(codeName));                               \
    }
ZY_CLASSIFIER_REGISTER_IMPL(ZyClass, Class, m_listClass)
ZY_CLASSIFIER_REGISTER_IMPL(ZyInterface, Interface, m_listInterface)
#undef ZY_CLASSIFIER_REGISTER_IMPL

ZyStaticObject* ZyPackage::SearchClassOrInterface(const std::string& name) const
{
    // A class is preferred if both registers have the name; null means that neither has.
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

// The counterpart of AddTo for classes and interfaces. It compares plain names and code names
// across both registers and treats the two clashes separately, so an object may get a new name, a
// new code name or both.
template <class Kind>
int ZyPackage::AddClassifierTo(std::list<Kind*>& list, Kind* object, bool rename)
{
    if (!object || SearchIn(list, object) || ListedElsewhere(object))
        return 0;
    // Generated code declares classes and interfaces as types of one scope,
    // so neither may take a name or code name that the other kind has.
    if (SearchClassOrInterface(object->GetName()))
    {
        if (!rename)
            return 0;
        // The object is not listed yet and so cannot be the one found; the loop runs until neither
        // register knows the name.
        while (SearchClassOrInterface(object->GetName()))
            object->SetName(object->GetCopyName());
    }
    if (SearchClassOrInterfaceByCodeName(object->GetCodeName()))
    {
        if (!rename)
            return 0;
        while (SearchClassOrInterfaceByCodeName(object->GetCodeName()))
            object->SetCodeName(object->GetCopyCodeName());
    }
    list.push_back(object);
    NoteAppended(list, object);
    object->SetParentPkg(this);
    SetModifyFlag(true);
    return 1;
}

// ---------------------------------------------------------------------------
// Registers by type code (the table is ZyRegisterRouting)

namespace {

// The methods below differ in the set they pass on: those named TheObject use kNodeKinds, those
// named Relation kRelationKinds, and those named ObjectRoot kAllKinds.
constexpr int kNodeKinds = ZyRegisterRouting::kNodeKinds;
constexpr int kRelationKinds = ZyRegisterRouting::kRelationKinds;
constexpr int kAllKinds = ZyRegisterRouting::kAllKinds;

} // namespace

ZyObjectRoot* ZyPackage::SearchTheObject(ZyObjectRoot* element) const
{
    return ZyRegisterRouting::Search(*this, element, kNodeKinds);
}

ZyObjectRoot* ZyPackage::SearchTheObject(const std::string& name, int typeCode) const
{
    return ZyRegisterRouting::SearchByName(*this, name, typeCode, kNodeKinds);
}

int ZyPackage::AddTheObject(ZyObjectRoot* element, bool rename)
{
    // These three kinds are not renamed through this entry, whatever the
    // caller asks; AddObjectRoot renames them.
    if (element && (element->GetType() == TypeStart || element->GetType() == TypeEnd ||
                    element->GetType() == TypeSynchronization))
        rename = false;
    return ZyRegisterRouting::Add(*this, element, rename, kNodeKinds);
}

ZyObjectRoot* ZyPackage::CutTheObject(ZyObjectRoot* element)
{
    return ZyRegisterRouting::Cut(*this, element, kNodeKinds);
}

int ZyPackage::DelTheObject(ZyObjectRoot* element)
{
    return ZyRegisterRouting::Del(*this, element, kNodeKinds);
}

ZyRelation* ZyPackage::SearchRelation(const std::string& name, int typeCode) const
{
    // Routing answers with the common base type; the cast gives null for no match as well as for
    // something that is not a relation.
    return dynamic_cast<ZyRelation*>(ZyRegisterRouting::SearchByName(*this, name, typeCode, kRelationKinds));
}

ZyRelation* ZyPackage::SearchRelation(ZyRelation* relation) const
{
    return dynamic_cast<ZyRelation*>(ZyRegisterRouting::Search(*this, relation, kRelationKinds));
}

int ZyPackage::AddRelation(ZyRelation* relation, bool rename)
{
    return ZyRegisterRouting::Add(*this, relation, rename, kRelationKinds);
}

ZyRelation* ZyPackage::CutRelation(ZyRelation* relation)
{
    return dynamic_cast<ZyRelation*>(ZyRegisterRouting::Cut(*this, relation, kRelationKinds));
}

int ZyPackage::DelRelation(ZyRelation* relation)
{
    return ZyRegisterRouting::Del(*this, relation, kRelationKinds);
}

ZyObjectRoot* ZyPackage::SearchObjectRoot(const std::string& name, int typeCode) const
{
    return ZyRegisterRouting::SearchByName(*this, name, typeCode, kAllKinds);
}

ZyObjectRoot* ZyPackage::SearchObjectRoot(ZyObjectRoot* element) const
{
    return ZyRegisterRouting::Search(*this, element, kAllKinds);
}

int ZyPackage::AddObjectRoot(ZyObjectRoot* element, bool rename)
{
    return ZyRegisterRouting::Add(*this, element, rename, kAllKinds);
}

ZyObjectRoot* ZyPackage::CutObjectRoot(ZyObjectRoot* element)
{
    return ZyRegisterRouting::Cut(*this, element, kAllKinds);
}

int ZyPackage::DelObjectRoot(ZyObjectRoot* element)
{
    return ZyRegisterRouting::Del(*this, element, kAllKinds);
}

// ---------------------------------------------------------------------------
// Diagrams and the elements their graphic objects show

template <class Kind>
int ZyPackage::AddDiagramTo(std::list<Kind*>& list, Kind* diagram, bool rename)
{
    // The diagram goes in first, and if it is refused the elements it shows are left alone.
    if (!AddTo(list, diagram, rename))
        return 0;
    // A copy: registering may rebind a graphic object to an element found
    // here. One that an earlier step took off the diagram is passed over.
    const std::list<ZyGraphObject*> graphs = diagram->m_listGraphObject;
    // The rename flag covers the diagram alone; its elements are passed on with false.
    for (ZyGraphObject* graph : graphs)
        if (diagram->SearchGraphObject(graph))
            AddObjectOfGraphToPackage(graph, false);
    return 1;
}

template <class Kind>
Kind* ZyPackage::CutDiagramFrom(std::list<Kind*>& list, Kind* diagram, bool deleteElements)
{
    // Null and unlisted diagrams return before anything is changed. A diagram needs its own
    // version of CutFrom, because the elements that its graphic objects show may have to leave the
    // package with it.
    const auto it = std::find(list.begin(), list.end(), diagram);
    if (!diagram || it == list.end())
        return nullptr;
    list.erase(it);
    NoteRemoved(list, diagram);
    diagram->SetParentPkg(nullptr);
    // Deleting an element also deletes its relations, and with them their
    // graphic objects on this diagram: those are passed over.
    const std::list<ZyGraphObject*> graphs = diagram->m_listGraphObject;
    // deleteElements is handed on for each graphic object still on the diagram. The diagram is out
    // of the register by now, so a search of this package does not find it.
    for (ZyGraphObject* graph : graphs)
        if (diagram->SearchGraphObject(graph))
            DelObjectOfGraphFromPackage(graph, deleteElements);
    // Every kind, also an empty diagram: the cut must reach the file.
    SetModifyFlag(true);
    return diagram;
}

// Defines the seven register methods of one diagram kind. Create is not among them; a diagram
// built elsewhere comes in through Add. As with the other registers, a cut by an unknown name
// passes null on and comes back as null, and Del then returns 0.
#define ZY_DIAGRAM_REGISTER_IMPL(Kind, List)                                                         \
    Kind* ZyPackage::Search##Kind(const std::string& name) const { return SearchIn(List, name); }    \
    Kind* ZyPackage::Search##Kind(Kind* diagram) const { return SearchIn(List, diagram); }           \
    int ZyPackage::Add##Kind(Kind* diagram, bool rename) { return AddDiagramTo(List, diagram, rename); } \
    Kind* ZyPackage::Cut##Kind(Kind* diagram, bool deleteElements)                                   \
    {                                                                                                \
        return CutDiagramFrom(List, diagram, deleteElements);                                        \
    }                                                                                                \
    Kind* ZyPackage::Cut##Kind(const std::string& name, bool deleteElements)                         \
    {                                                                                                \
        return CutDiagramFrom(List, SearchIn(List, name), deleteElements);                           \
    }                                                                                                \
    int ZyPackage::Del##Kind(Kind* diagram, bool deleteElements)                                     \
    {                                                                                                \
        Kind* cut = CutDiagramFrom(List, diagram, deleteElements);                                   \
        delete cut;                                                                                  \
        return cut ? 1 : 0;                                                                          \
    }                                                                                                \
    int ZyPackage::Del##Kind(const std::string& name, bool deleteElements)                           \
    {                                                                                                \
        Kind* cut = CutDiagramFrom(List, SearchIn(List, name), deleteElements);                      \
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

ZyDiagram* ZyPackage::SearchDiagram(ZyDiagram* diagram) const
{
    if (!diagram)
        return nullptr;
    // The macro writes one case per kind, such as UseCaseDiagramCode with a call of
    // SearchUseCaseDiagram. If code and class disagree, dynamic_cast gives null and so does the
    // search; an unknown code lands in default.
    switch (diagram->GetType())
    {
#define ZY_SEARCH_DIAGRAM_CASE(Kind)                                                                 \
    case Kind##Code:                                                                                 \
        return Search##Kind(dynamic_cast<Kind*>(diagram));
        ZY_DIAGRAM_KINDS(ZY_SEARCH_DIAGRAM_CASE)
#undef ZY_SEARCH_DIAGRAM_CASE
    default:
        return nullptr;
    }
}

ZyDiagram* ZyPackage::SearchDiagram(const std::string& name, int diagramTypeCode) const
{
    // Names are kept unique within one diagram register, not across them, so the type code is
    // needed to say which register is meant.
    switch (diagramTypeCode)
    {
#define ZY_SEARCH_DIAGRAM_CASE(Kind)                                                                 \
    case Kind##Code:                                                                                 \
        return Search##Kind(name);
        ZY_DIAGRAM_KINDS(ZY_SEARCH_DIAGRAM_CASE)
#undef ZY_SEARCH_DIAGRAM_CASE
    default:
        return nullptr;
    }
}

int ZyPackage::AddDiagram(ZyDiagram* diagram, bool rename)
{
    if (!diagram)
        return 0;
    // A type code that does not fit the class gives the Add method a null, which it refuses with
    // 0.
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

ZyDiagram* ZyPackage::CutDiagram(ZyDiagram* diagram)
{
    if (!diagram)
        return nullptr;
    // Passes false for deleteElements. A caller that wants the elements deleted with the diagram
    // has to use the Cut method of the kind.
    switch (diagram->GetType())
    {
#define ZY_CUT_DIAGRAM_CASE(Kind)                                                                    \
    case Kind##Code:                                                                                 \
        return Cut##Kind(dynamic_cast<Kind*>(diagram), false);
        ZY_DIAGRAM_KINDS(ZY_CUT_DIAGRAM_CASE)
#undef ZY_CUT_DIAGRAM_CASE
    default:
        return nullptr;
    }
}

int ZyPackage::DelDiagram(ZyDiagram* diagram)
{
    if (!diagram)
        return 0;
    // Also with deleteElements false. On 1 the diagram is gone and the caller's pointer must not
    // be used again.
    switch (diagram->GetType())
    {
#define ZY_DEL_DIAGRAM_CASE(Kind)                                                                    \
    case Kind##Code:                                                                                 \
        return Del##Kind(dynamic_cast<Kind*>(diagram), false);
        ZY_DIAGRAM_KINDS(ZY_DEL_DIAGRAM_CASE)
#undef ZY_DEL_DIAGRAM_CASE
    default:
        return 0;
    }
}

int ZyPackage::TraverseDiagram(void (*visit)(ZyDiagram*, void*), void* data)
{
    if (!visit)
        return 1;
// Builds the member name from the kind, as in m_listClassDiagram, so the registers have to keep
// that naming. The diagrams come in the order of ZY_DIAGRAM_KINDS; those of child packages are not
// visited.
#define ZY_VISIT_DIAGRAMS(Kind)                                                                      \
    for (Kind* diagram : m_list##Kind)                                                               \
        visit(diagram, data);
    ZY_DIAGRAM_KINDS(ZY_VISIT_DIAGRAMS)
#undef ZY_VISIT_DIAGRAMS
    return 1;
}
#undef ZY_DIAGRAM_KINDS

int ZyPackage::AddObjectOfGraphToPackage(ZyGraphObject* graph, bool rename)
{
    // AddDiagramTo calls this for the graphic objects of a newly added diagram. The binding helper
    // is a temporary that lives for the one call.
    return ZyPackageGraphBinding(*this).Bind(graph, rename);
}

ZyGraphObject* ZyPackage::DelObjectOfGraphFromPackage(ZyGraphObject* graph, bool deleteElement)
{
    // One call with deleteElement true may take further graphic objects off the diagram, so
    // CutDiagramFrom checks that each is still there before passing it on.
    return ZyPackageGraphBinding(*this).Unbind(graph, deleteElement);
}
