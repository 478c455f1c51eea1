#pragma once

#include <list>
#include <map>
#include <string>
#include <unordered_map>

#include "ElementTypeCode.h"
#include "RelationObjectIDPair.h"
#include "ZyDoc.h"
#include "ZyGuid.h"
#include "ZyKeptElements.h"
#include "ZyRegisterIndex.h"
#include "ZySavable.h"
#include "ZyStaticObject.h"
#include "ZyTempNamed.h"

class ZyvaneModel;
class ZyLoadReport;
class ZyRelation;
class ZyGraphObjectRoot;
class ZyObjectLink;
class ZyActor;
class ZyClassifier;
class ZyClass;
class ZyInterface;
class ZyObject;
class ZyUseCase;
class ZyComponent;
class ZyNode;
class ZyDevice;
class ZyNote;
class ZyActivity;
class ZyDecision;
class ZySwimlane;
class ZySynchronization;
class ZyState;
class ZyStart;
class ZyEnd;
class ZyAssociationRelation;
class ZyAggregationRelation;
class ZyCompositionRelation;
class ZyDependencyRelation;
class ZyGeneralizationRelation;
class ZyRealizeRelation;
class ZyRelationshipOfNode;
class ZyRelationshipOfUseCaseWithActor;
class ZyRelationshipOfNoteWithTheObject;
class ZyMessage;
class ZyTransition;
class ZyGraphObject;
class ZyDiagram;
class UseCaseDiagram;
class ClassDiagram;
class ObjectDiagram;
class StatechartDiagram;
class ActivityDiagram;
class SequenceDiagram;
class CollaboratoryDiagram;
class ComponentDiagram;
class DeploymentDiagram;

// A node of the package tree: owns its child packages, elements, relations
// and diagrams, each kind in a register of its own. The top package of a
// package library is also the library's document.
class ZyPackage : public ZyStaticObject, public ZyDoc, public ZySavable, public ZyTempNamed<ZyPackage>
{
public:
    static constexpr int kTypeCode = TypePackage;
    static constexpr const char* kElementName = "Package";
    static constexpr const char* kTempPrefix = "Package";

    explicit ZyPackage(int isPackageLibrary = 0);
    ZyPackage(const std::string& name, ZyvaneModel* model, ZyPackage* parent, int isPackageLibrary);
    ZyPackage(const ZyPackage&) = delete;
    ZyPackage& operator=(const ZyPackage& other);
    ~ZyPackage() override;

    using ZyStaticObject::ExportXMI;
    using ZyStaticObject::Save;
    xercesc::DOMElement* Save(xercesc::DOMDocument* doc) override;
    ZyObjectRoot* Copy() override;
    void Init() override {}
    void SetModifyFlag(bool modified) override;

    // Tree.
    ZyvaneModel* GetModel() const { return m_pModel; }
    ZyvaneModel* SetModel(ZyvaneModel* model);
    ZyPackage* GetTopPackage();
    const ZyPackage* GetTopPackage() const;
    std::list<ZyPackage*>& GetChildrenPackageList() { return m_listChildPackage; }
    int AddChildPackage(ZyPackage* package, bool rename);
    // The new child takes this package's model and this package as parent;
    // the last two arguments are not used.
    ZyPackage* CreateChildPackage(const std::string& name, ZyvaneModel* = nullptr, ZyPackage* = nullptr);
    ZyPackage* SearchChildPackage(const std::string& name) const;
    ZyPackage* SearchChildPackage(ZyPackage* package) const;
    ZyPackage* SearchChildPackageByCodeName(const std::string& codeName) const;
    ZyPackage* CutChildPackage(ZyPackage* package);
    ZyPackage* CutChildPackage(const std::string& name);
    int DelChildPackage(ZyPackage* package);
    int DelChildPackage(const std::string& name);
    // Before this subtree is deleted: the relations that join one of its
    // packages or elements to the rest of the model, and that a package
    // outside the subtree lists, are deleted there (or destroyed when no
    // package lists them), so that none is left with a missing end.
    void DropOutsideRelations();
    // True when this package's model lists it among its top-level packages.
    bool IsListedByModel() const;
    // True when `package` is this package or one of its ancestors.
    bool IsSelfOrAncestor(const ZyPackage* package) const;
    // Calls `visit` with each direct child, in list order.
    int TraversePkg(void (*visit)(ZyPackage*, void*), void* data);
    // True for the model's own "Default" package: no parent, in a model.
    bool IsModelDefault() const;
    // "A::B::C" from the top package down, and the same of the code names
    // joined by "//"; empty for the model's "Default" package.
    std::string GetPackagePath();
    std::string GetPackageCodePath();
    // 1 when both packages belong to the same model; `path` is not touched.
    int GetRelativePackagePath(ZyPackage* package, const std::string& path) const;
    int GetRelativePackageCodePath(ZyPackage* package, const std::string& path) const;
    // Whether this subtree already holds the package or one of its direct children.
    bool FindAllGuidsOfPkgInPkg(ZyPackage* package);

    int GetUseNamespace() const { return m_iUseNamespace; }
    int SetUseNamespace(int useNamespace);

    // Library state.
    int SetPackageLibrary(int flag);
    int IsPackageLibrary() const;
    int IsLibrary() const;
    int GetIsLibraryLink() const { return m_iLibraryLink; }
    int SetLibraryLink(int flag);
    int CanTransToPackageLibrary() const;

    // Package library files and library links (bodies in ZyPackageLibrary.cpp).
    // The "PackageLibrary" element: only the library kinds, child packages as
    // "PackageLibrary" or "LibraryLink".
    xercesc::DOMElement* SaveAsPackageLibrary(xercesc::DOMDocument* doc);
    static ZyPackage* ReadAsPackageLibrary(const xercesc::DOMNode* node);
    // The library file (".zvk") at the wide file name: 1, 0 without a file
    // name, ZyDocumentFile::kSaveFailedNoAuthority or kSaveFailedIO. Only a
    // library root's own modify flag is cleared by a successful save.
    int SaveLibrary();
    int SaveLibraryAs(const wchar_t* path);
    // As a saved document, which only a library root is: the package's name
    // and the library file.
    const std::string& GetDocumentName() const override { return GetName(); }
    std::string GetDocumentFileName() const override { return GetFileNameUtf8(); }
    void SetDocumentFileName(const std::string& path) override { SetFileNameUtf8(path); }
    bool IsDocumentModified() const override { return GetModifyFlag(); }
    int SaveDocument() override { return SaveLibrary(); }
    // A library root read from a file, or null. `nested` is non-zero for a
    // link read inside another read (no lock, shared read maps).
    static ZyPackage* ReadLibrary(const wchar_t* path, int nested, ZyLoadReport* report = nullptr);
    // Deletes the members a library cannot hold (relations that end at them
    // go too, wherever they are listed); not undoable. Always 1.
    int TransToPackageLibrary();
    // This package and every child that is not a link become plain packages;
    // 0 (and nothing changed) for a placeholder.
    int TransToPackage();
    // Writes this package as a library file at `path` and returns the
    // write's result; the tree and the model's modify flag stay as they were.
    int SaveAsLibrary(const wchar_t* path);
    void SaveIsLibraryToBak();
    void RestroreIsLibraryFromBak();
    // The "LibraryLink" element; null without a wide file name.
    virtual xercesc::DOMElement* SaveAsLink(xercesc::DOMDocument* doc);
    // A link read from a relative file name keeps that name: its file name
    // is the path it was resolved to, and while that stays so, the link is
    // written back with the name as stored, so that a model and its
    // libraries can move together.
    void SetStoredLinkName(const std::wstring& stored);
    // The file name a "LibraryLink" element gives.
    std::wstring GetLinkName() const;
    // The library a "LibraryLink" element names, as a link; a file that
    // cannot be read (or that is already being read) gives a placeholder.
    static ZyPackage* ReadAsLink(const xercesc::DOMNode* node);
    // Attaches the library file at `path` as a child package; a
    // UsingLibraryResult code. What the read left out or kept aside goes to
    // `report`.
    int UsingLibrary(const wchar_t* path, ZyPackage** out, int asLink, ZyLoadReport* report = nullptr);
    // A relation of a library file whose ends are not both in the file (the
    // other end lay outside the package the library was written from). It
    // is no part of the package's content, but the package owns it and
    // writes it back, so that saving the library does not lose it.
    void KeepUnresolvedRelation(ZyRelation* relation);
    const std::list<ZyRelation*>& GetKeptRelationList() const { return m_listKeptRelation; }
    // Child elements of the package's element (or library file) that this
    // version does not know, written back where they stood. A copy of the
    // package does not take them: they may name what only the original holds.
    ZyKeptElements& KeptElements() { return m_keptElements; }
    // Writes this package as a model file at `path`: the model takes the
    // package's name and properties, the package's own contents become its
    // "Default" package and the child packages its top-level packages.
    // Returns the write's result (see ZyvaneModel::SaveModel); the package
    // tree and the modify flags stay exactly as they were (body in
    // ZyPackageSaveAsModel.cpp).
    int SaveAsModel(const wchar_t* path);
    // A link whose library file could not be read: it keeps the file name
    // and is written back as it was; its contents only stand in for the
    // library's elements that the rest of the model refers to.
    bool IsLibraryPlaceholder() const { return m_bLibraryPlaceholder; }
    void SetLibraryPlaceholder(bool placeholder) { m_bLibraryPlaceholder = placeholder; }

    // Element registers.
    ZyActor* CreateActor(const std::string& name);
    int AddActor(ZyActor* actor, bool rename);
    ZyActor* SearchActor(const std::string& name) const;
    ZyActor* SearchActor(ZyActor* actor) const;
    ZyActor* CutActor(ZyActor* actor);
    ZyActor* CutActor(const std::string& name);
    int DelActor(ZyActor* actor);
    int DelActor(const std::string& name);
#define ZY_NODE_REGISTER(Kind, Short)                                      \
    Kind* Create##Short(const std::string& name);                          \
    int Add##Short(Kind* element, bool rename);                            \
    Kind* Search##Short(const std::string& name) const;                    \
    Kind* Search##Short(Kind* element) const;                              \
    Kind* Cut##Short(Kind* element);                                       \
    Kind* Cut##Short(const std::string& name);                             \
    int Del##Short(Kind* element);                                         \
    int Del##Short(const std::string& name);
    ZY_NODE_REGISTER(ZyUseCase, UseCase)
    ZY_NODE_REGISTER(ZyComponent, Component)
    ZY_NODE_REGISTER(ZyNode, Node)
    ZY_NODE_REGISTER(ZyDevice, Device)
    ZY_NODE_REGISTER(ZyNote, Note)
    ZY_NODE_REGISTER(ZyActivity, Activity)
    ZY_NODE_REGISTER(ZyDecision, Decision)
    ZY_NODE_REGISTER(ZySwimlane, Swimlane)
    ZY_NODE_REGISTER(ZySynchronization, Synchronization)
    ZY_NODE_REGISTER(ZyState, State)
    ZY_NODE_REGISTER(ZyStart, Start)
    ZY_NODE_REGISTER(ZyEnd, End)
    // Classes and interfaces share one name space and one code-name space:
    // adding either refuses (or, with rename, renames) a name or code name
    // that a class or an interface of the package already has.
    ZY_NODE_REGISTER(ZyClass, Class)
    ZY_NODE_REGISTER(ZyInterface, Interface)
    // Objects are keyed by their full object name ("name:Classifier"); cut
    // and delete by name take the full code name ("Model.Package.object").
    ZY_NODE_REGISTER(ZyObject, Object)
#undef ZY_NODE_REGISTER
    // For file readers: appends an object without the key check, since its
    // key is not final while its classifier (often in a package read later)
    // is unbound. The reader checks the keys once classifiers are bound.
    int AddObjectUnchecked(ZyObject* object);
    ZyClass* SearchClassByCodeName(const std::string& codeName) const;
    ZyInterface* SearchInterfaceByCodeName(const std::string& codeName) const;
    // The class of that name, else the interface of that name.
    ZyStaticObject* SearchClassOrInterface(const std::string& name) const;
    ZyStaticObject* SearchClassOrInterfaceByCodeName(const std::string& codeName) const;

    // Relation registers.
#define ZY_RELATION_REGISTER(Kind, Short)                                  \
    Kind* Create##Short(const std::string& name);                          \
    int Add##Short(Kind* relation, bool rename);                           \
    Kind* Search##Short(const std::string& name) const;                    \
    Kind* Search##Short(Kind* relation) const;                             \
    Kind* Cut##Short(Kind* relation);                                      \
    Kind* Cut##Short(const std::string& name);                             \
    int Del##Short(Kind* relation);                                        \
    int Del##Short(const std::string& name);
    ZY_RELATION_REGISTER(ZyAssociationRelation, AssociationRelation)
    ZY_RELATION_REGISTER(ZyAggregationRelation, AggregationRelation)
    ZY_RELATION_REGISTER(ZyCompositionRelation, CompositionRelation)
    ZY_RELATION_REGISTER(ZyDependencyRelation, DependencyRelation)
    ZY_RELATION_REGISTER(ZyGeneralizationRelation, GeneralizationRelation)
    ZY_RELATION_REGISTER(ZyRealizeRelation, RealizeRelation)
    ZY_RELATION_REGISTER(ZyRelationshipOfNode, RelationshipOfNode)
    ZY_RELATION_REGISTER(ZyRelationshipOfUseCaseWithActor, RelationshipOfUseCaseWithActor)
    ZY_RELATION_REGISTER(ZyRelationshipOfNoteWithTheObject, RelationshipOfNoteWithTheObject)
    ZY_RELATION_REGISTER(ZyMessage, Message)
    ZY_RELATION_REGISTER(ZyTransition, Transition)
#undef ZY_RELATION_REGISTER

    // The registers by type code: node kinds (TheObject), relation kinds
    // (Relation) or both (ObjectRoot). A code the group does not take, or a
    // null element, gives null or 0. By name, a class or interface code
    // searches both registers, and an object is found by its full object name.
    ZyObjectRoot* SearchTheObject(ZyObjectRoot* element) const;
    ZyObjectRoot* SearchTheObject(const std::string& name, int typeCode) const;
    // Start states, end states and synchronization bars are never renamed here.
    int AddTheObject(ZyObjectRoot* element, bool rename);
    ZyObjectRoot* CutTheObject(ZyObjectRoot* element);
    int DelTheObject(ZyObjectRoot* element);
    ZyRelation* SearchRelation(const std::string& name, int typeCode) const;
    ZyRelation* SearchRelation(ZyRelation* relation) const;
    int AddRelation(ZyRelation* relation, bool rename);
    ZyRelation* CutRelation(ZyRelation* relation);
    int DelRelation(ZyRelation* relation);
    ZyObjectRoot* SearchObjectRoot(const std::string& name, int typeCode) const;
    ZyObjectRoot* SearchObjectRoot(ZyObjectRoot* element) const;
    int AddObjectRoot(ZyObjectRoot* element, bool rename);
    ZyObjectRoot* CutObjectRoot(ZyObjectRoot* element);
    int DelObjectRoot(ZyObjectRoot* element);

    // Walks of this package's registers (never its children), each register
    // in list order: nodes activity ... synchronization, relations
    // aggregation ... transition, and nodes then relations. Always 1.
    int TraverseTheObjects(void (*visit)(ZyObjectRoot*, void*), void* data);
    int TraverseRelation(void (*visit)(ZyRelation*, void*), void* data);
    int TraverseAllClassAndInterface(void (*visit)(ZyStaticObject*, void*), void* data);
    int TraverseObjectRoot(void (*visit)(ZyObjectRoot*, void*), void* data);

    // Diagram registers, one per kind. Adding registers the elements of the
    // graphic objects already on the diagram; cutting lets go of this
    // package's elements (deleting those no graphic object shows any more
    // when the delete flag is set). Names are unique per kind; a diagram
    // that another package holds is refused.
#define ZY_DIAGRAM_REGISTER(Kind)                                          \
    Kind* Search##Kind(const std::string& name) const;                     \
    Kind* Search##Kind(Kind* diagram) const;                               \
    int Add##Kind(Kind* diagram, bool rename);                             \
    Kind* Cut##Kind(Kind* diagram, bool deleteElements);                   \
    Kind* Cut##Kind(const std::string& name, bool deleteElements);         \
    int Del##Kind(Kind* diagram, bool deleteElements = false);             \
    int Del##Kind(const std::string& name, bool deleteElements = false);
    ZY_DIAGRAM_REGISTER(UseCaseDiagram)
    ZY_DIAGRAM_REGISTER(ClassDiagram)
    ZY_DIAGRAM_REGISTER(ObjectDiagram)
    ZY_DIAGRAM_REGISTER(StatechartDiagram)
    ZY_DIAGRAM_REGISTER(ActivityDiagram)
    ZY_DIAGRAM_REGISTER(SequenceDiagram)
    ZY_DIAGRAM_REGISTER(CollaboratoryDiagram)
    ZY_DIAGRAM_REGISTER(ComponentDiagram)
    ZY_DIAGRAM_REGISTER(DeploymentDiagram)
#undef ZY_DIAGRAM_REGISTER
    // Dispatch on the diagram's kind; null or 0 for null or a diagram of no
    // kind. Cutting and deleting here never delete elements.
    ZyDiagram* SearchDiagram(ZyDiagram* diagram) const;
    ZyDiagram* SearchDiagram(const std::string& name, int diagramTypeCode) const;
    int AddDiagram(ZyDiagram* diagram, bool rename);
    ZyDiagram* CutDiagram(ZyDiagram* diagram);
    int DelDiagram(ZyDiagram* diagram);
    // Every diagram, kind by kind in the order of their codes. Always 1.
    int TraverseDiagram(void (*visit)(ZyDiagram*, void*), void* data);

    // The graph binding (ZyPackageGraphBinding). Registers the element a
    // graphic object shows, unless it is a shortcut or the element belongs
    // to another package: 0 then, and 0 when the register refuses the element. Without renaming, a same-named element
    // of the package takes the graphic object over. Packages go to the
    // child list, or for the model's "Default" package to the model.
    int AddObjectOfGraphToPackage(ZyGraphObject* graph, bool rename);
    // Detaches a graphic object from its element of this package; null when
    // the element belongs to another package. With the delete flag, an
    // element no graphic object shows any more is deleted (packages never are).
    ZyGraphObject* DelObjectOfGraphFromPackage(ZyGraphObject* graph, bool deleteElement);

    // This package, then its elements and relations in the order of
    // TraverseObjectRoot, then the child packages depth first. Diagrams and
    // members of elements are not searched.
    ZyObjectRoot* FindGuid(const ZyGuid& guid);

    // XML.
    static ZyPackage* Read(const xercesc::DOMNode* node);
    static int GetNodeNameIndex(const std::string& tag);
    static int GetNodeNameIndex(const XMLCh* tag);

    // Read state: what the readers of one file have read so far and what
    // waits for the adjusting pass. Entries of an object disappear when the
    // object is destroyed, so the pass never reaches freed memory.
    static std::map<ZyGuid, ZyObjectRoot*> m_mapIDWithObject;
    static std::map<ZyObjectRoot*, ZyGuid> m_mapOfRequestObjectID;
    static std::map<ZyRelation*, RelationObjectIDPair> m_mapOfRequestObjectIDForRelation;
    static std::map<ZyGraphObjectRoot*, ZyGuid> m_mapOfRequestObjectIDForGraph;
    static std::map<ZyObjectLink*, RelationObjectIDPair> m_mapOfRequestObjectIDForObjectLinkGraph;
    static void ClearReadMaps();
    static bool ReadMapsEmpty();
    static void EnterReadObject(ZyObjectRoot* object);
    // An object read so far that can be the end of a relation, or null.
    static ZyStaticObject* FindReadEnd(const ZyGuid& guid);
    // A class or an interface read so far, or null (also when the identifier
    // names something that cannot be a classifier).
    static ZyClassifier* FindReadClassifier(const ZyGuid& guid);
    static void ForgetReadReferences(ZyObjectRoot* object);
    static void ForgetReadReferences(ZyRelation* relation);
    static void ForgetReadReferences(ZyGraphObjectRoot* graph);
    static void ForgetReadReferences(ZyObjectLink* link);

    static const char* const m_strNodeNameList[50];

    // The register lists, in the order the file lists them.
    std::list<ZyActor*> m_listActor;
    std::list<ZyClass*> m_listClass;
    std::list<ZyInterface*> m_listInterface;
    std::list<ZyObject*> m_listObject;
    std::list<ZyUseCase*> m_listUseCase;
    std::list<ZyState*> m_listState;
    std::list<ZyActivity*> m_listActivity;
    std::list<ZyDecision*> m_listDecision;
    std::list<ZySwimlane*> m_listSwimlane;
    std::list<ZyComponent*> m_listComponent;
    std::list<ZyDevice*> m_listDevice;
    std::list<ZyNode*> m_listNode;
    std::list<ZyNote*> m_listNote;
    std::list<ZyStart*> m_listStart;
    std::list<ZyEnd*> m_listEnd;
    std::list<ZySynchronization*> m_listSynchronization;
    std::list<ZyAggregationRelation*> m_listAggregationRelation;
    std::list<ZyAssociationRelation*> m_listAssociationRelation;
    std::list<ZyCompositionRelation*> m_listCompositionRelation;
    std::list<ZyDependencyRelation*> m_listDependencyRelation;
    std::list<ZyGeneralizationRelation*> m_listGeneralizationRelation;
    std::list<ZyRealizeRelation*> m_listRealizeRelation;
    std::list<ZyRelationshipOfNode*> m_listRelationshipOfNode;
    std::list<ZyRelationshipOfNoteWithTheObject*> m_listRelationshipOfNoteWithTheObject;
    std::list<ZyRelationshipOfUseCaseWithActor*> m_listRelationshipOfUseCaseWithActor;
    std::list<ZyMessage*> m_listMessage;
    std::list<ZyTransition*> m_listTransition;
    std::list<UseCaseDiagram*> m_listUseCaseDiagram;
    std::list<ClassDiagram*> m_listClassDiagram;
    std::list<ObjectDiagram*> m_listObjectDiagram;
    std::list<StatechartDiagram*> m_listStatechartDiagram;
    std::list<ActivityDiagram*> m_listActivityDiagram;
    std::list<SequenceDiagram*> m_listSequenceDiagram;
    std::list<CollaboratoryDiagram*> m_listCollaboratoryDiagram;
    std::list<ComponentDiagram*> m_listComponentDiagram;
    std::list<DeploymentDiagram*> m_listDeploymentDiagram;

private:
    int CreatePackage(const std::string& name, ZyvaneModel* model, ZyPackage* parent, int isPackageLibrary);
    template <class Kind>
    int AddTo(std::list<Kind*>& list, Kind* object, bool rename);
    // AddTo for classes and interfaces, over their shared name spaces.
    template <class Kind>
    int AddClassifierTo(std::list<Kind*>& list, Kind* object, bool rename);
    template <class Kind>
    Kind* CreateIn(std::list<Kind*>& list, const std::string& name);
    template <class Kind>
    Kind* CutFrom(std::list<Kind*>& list, Kind* object);
    template <class Kind>
    int DelFrom(std::list<Kind*>& list, Kind* object);
    template <class Kind>
    Kind* SearchIn(const std::list<Kind*>& list, const std::string& name) const;
    template <class Kind>
    Kind* SearchIn(const std::list<Kind*>& list, const Kind* object) const;
    // The lookup tables of a register list, current.
    template <class Kind>
    const ZyRegisterIndex& IndexOf(const std::list<Kind*>& list) const;
    template <class Kind>
    void NoteAppended(const std::list<Kind*>& list, Kind* object);
    template <class Kind>
    void NoteRemoved(const std::list<Kind*>& list, Kind* object);
    template <class Kind>
    static void DeleteAll(std::list<Kind*>& list);
    // Whether the object's owner is another package that actually lists it
    // (an owner recorded by a constructor alone does not count).
    bool ListedElsewhere(ZyObjectRoot* object) const;
    // Graphic objects that show an element being cut let go of it.
    static void DropGraphObjectsOf(ZyObjectRoot* object);
    // A relation loses both ends and is deleted through the package that
    // lists it, or destroyed when none does.
    static void DropRelation(ZyRelation* relation);
    // DropRelation for every relation of an element being cut.
    static void DropRelationsOf(ZyStaticObject* element);
    template <class Kind>
    int AddDiagramTo(std::list<Kind*>& list, Kind* diagram, bool rename);
    template <class Kind>
    Kind* CutDiagramFrom(std::list<Kind*>& list, Kind* diagram, bool deleteElements);

    ZyvaneModel* m_pModel = nullptr;
    // Per register list, keyed by the list.
    mutable std::unordered_map<const void*, ZyRegisterIndex> m_mapRegisterIndex;
    int m_iUseNamespace = 0;
    std::list<ZyPackage*> m_listChildPackage;
    int m_iPackageLibrary = 0;
    int m_iPackageLibraryBak = 0;
    int m_iLibraryLink = 0;
    bool m_bLibraryPlaceholder = false;
    std::wstring m_wstrStoredLinkName;
    std::wstring m_wstrResolvedLinkName;
    std::list<ZyRelation*> m_listKeptRelation;
    ZyKeptElements m_keptElements;
};

extern template class ZyTempNamed<ZyPackage>;
