#pragma once

#include <list>
#include <map>
#include <string>

#include "ElementTypeCode.h"
#include "RelationObjectIDPair.h"
#include "ZyDoc.h"
#include "ZyGuid.h"
#include "ZyStaticObject.h"
#include "ZyTempNamed.h"

class ZyvaneModel;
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
class ZyPackage : public ZyStaticObject, public ZyDoc, public ZyTempNamed<ZyPackage>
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
    ZyPackage* CreateChildPackage(const std::string& name);
    ZyPackage* SearchChildPackage(const std::string& name) const;
    ZyPackage* SearchChildPackage(ZyPackage* package) const;
    ZyPackage* SearchChildPackageByCodeName(const std::string& codeName) const;
    ZyPackage* CutChildPackage(ZyPackage* package);
    ZyPackage* CutChildPackage(const std::string& name);
    int DelChildPackage(ZyPackage* package);
    int DelChildPackage(const std::string& name);
    // True when `package` is this package or one of its ancestors.
    bool IsSelfOrAncestor(const ZyPackage* package) const;

    int GetUseNamespace() const { return m_iUseNamespace; }
    int SetUseNamespace(int useNamespace);

    // Library state.
    int SetPackageLibrary(int flag);
    int IsPackageLibrary() const;
    int IsLibrary() const;
    int GetIsLibraryLink() const { return m_iLibraryLink; }
    int SetLibraryLink(int flag);
    int CanTransToPackageLibrary() const;

    // Element registers.
    ZyActor* CreateActor(const std::string& name);
    int AddActor(ZyActor* actor, bool rename);
    ZyActor* SearchActor(const std::string& name) const;
    ZyActor* CutActor(ZyActor* actor);
    ZyActor* CutActor(const std::string& name);
    int DelActor(ZyActor* actor);
    int DelActor(const std::string& name);
#define ZY_NODE_REGISTER(Kind, Short)                                      \
    Kind* Create##Short(const std::string& name);                          \
    int Add##Short(Kind* element, bool rename);                            \
    Kind* Search##Short(const std::string& name) const;                    \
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
    // Objects are keyed by their full object name ("name:Classifier").
    ZY_NODE_REGISTER(ZyObject, Object)
#undef ZY_NODE_REGISTER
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
    // Deletes a relation of any kind by its type code; 0 when not registered.
    int DelRelation(ZyRelation* relation);

    // Diagram registers, one per kind. Adding registers the elements of the
    // graphic objects already on the diagram; cutting lets go of this
    // package's elements (deleting those no graphic object shows any more
    // when the delete flag is set).
#define ZY_DIAGRAM_REGISTER(Kind)                                          \
    int Add##Kind(Kind* diagram, bool rename);                             \
    Kind* Cut##Kind(Kind* diagram, bool deleteElements);                   \
    int Del##Kind(Kind* diagram, bool deleteElements = false);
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
    // Dispatch on the diagram's kind; 0 for null or a diagram of no kind.
    int AddDiagram(ZyDiagram* diagram, bool rename);
    int DelDiagram(ZyDiagram* diagram);

    // Registers the element a graphic object shows, unless it is a shortcut
    // or the element belongs to another package. Without renaming, a
    // same-named element of the package takes the graphic object over.
    int AddObjectOfGraphToPackage(ZyGraphObject* graph, bool rename);
    // Detaches a graphic object from its element of this package; null when
    // the element is not this package's. With the delete flag, an element
    // no graphic object shows any more is deleted (packages never are).
    ZyGraphObject* DelObjectOfGraphFromPackage(ZyGraphObject* graph, bool deleteElement);

    // Any package or element of this subtree by identifier.
    ZyObjectRoot* FindGuid(const ZyGuid& guid);

    // XML.
    static ZyPackage* Read(const xercesc::DOMNode* node);
    static int GetNodeNameIndex(const std::string& tag);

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
    void ReadChildren(const xercesc::DOMElement* element);
    template <class Kind>
    void ReadMember(const xercesc::DOMNode* node, int (ZyPackage::*add)(Kind*, bool));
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
    static Kind* SearchIn(const std::list<Kind*>& list, const std::string& name);
    template <class Kind>
    static void DeleteAll(std::list<Kind*>& list);
    // Graphic objects that show an element being cut let go of it.
    static void DropGraphObjectsOf(ZyObjectRoot* object);
    template <class Kind>
    int AddDiagramTo(std::list<Kind*>& list, Kind* diagram, bool rename);
    template <class Kind>
    Kind* CutDiagramFrom(std::list<Kind*>& list, Kind* diagram, bool deleteElements);
    // The element's register in this package, by the element's real class:
    // the registered element of the same kind and name, adding and deleting.
    ZyObjectRoot* SearchRegisteredLike(ZyObjectRoot* element) const;
    int AddRegistered(ZyObjectRoot* element, bool rename);
    int DelRegistered(ZyObjectRoot* element);
    // The package of that name where a package shown on a diagram of this
    // package is registered: a child, or a model package for "Default".
    ZyPackage* SearchPackageLike(const std::string& name) const;
    // Whether a package shown on a diagram of this package is registered here.
    bool HoldsPackage(const ZyPackage* package) const;

    ZyvaneModel* m_pModel = nullptr;
    int m_iUseNamespace = 0;
    std::list<ZyPackage*> m_listChildPackage;
    int m_iPackageLibrary = 0;
    int m_iPackageLibraryBak = 0;
    int m_iLibraryLink = 0;
};

extern template class ZyTempNamed<ZyPackage>;
