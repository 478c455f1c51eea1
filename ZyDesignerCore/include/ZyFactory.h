#pragma once

#include <string>

class ZyvaneModel;
class ZyPackage;
class ZyDiagram;
class ClassDiagram;
class ActivityDiagram;
class CollaboratoryDiagram;
class ComponentDiagram;
class DeploymentDiagram;
class ObjectDiagram;
class SequenceDiagram;
class StatechartDiagram;
class UseCaseDiagram;
class ZyObject;
class ZyActivity;
class ZyComponent;
class ZyDecision;
class ZyDevice;
class ZyInterface;
class ZyNode;
class ZyState;
class ZySwimlane;
class ZyStart;
class ZyEnd;
class ZySynchronization;
class ZyGraphObject;
class ZyClass;
class ZyActor;
class ZyUseCase;
class ZyNote;
class ZyRelationshipOfNoteWithTheObject;
class ZyAggregationRelation;
class ZyAssociationRelation;
class ZyCompositionRelation;
class ZyDependencyRelation;
class ZyGeneralizationRelation;
class ZyRealizeRelation;
class ZyRelationshipOfNode;
class ZyRelationshipOfUseCaseWithActor;
class ZyMessage;
class ZyTransition;
class ZyAttribute;
class ZyMethod;
class ZyPara;
class ZyLine;
class ZyArc;
class ZyEllipse;
class ZyPolygon;
class ZyPolyLine;
class ZyRectangle;
class ZyRoundedRectangle;
class ZyText;
class ZyActivation;
class ZyDestructionMarker;
class ZyObjectLink;

// The kinds that have ProduceX(), ProduceX(name, package) and DestoryX(&p).
#define ZY_FACTORY_NAMED_KINDS(X) \
    X(ClassDiagram, ClassDiagram) \
    X(ActivityDiagram, ActivityDiagram) \
    X(CollaboratoryDiagram, CollaboratoryDiagram) \
    X(ComponentDiagram, ComponentDiagram) \
    X(DeploymentDiagram, DeploymentDiagram) \
    X(ObjectDiagram, ObjectDiagram) \
    X(SequenceDiagram, SequenceDiagram) \
    X(StatechartDiagram, StatechartDiagram) \
    X(UseCaseDiagram, UseCaseDiagram) \
    X(ZyObject, Object) \
    X(ZyActivity, Activity) \
    X(ZyComponent, Component) \
    X(ZyDecision, Decision) \
    X(ZyDevice, Device) \
    X(ZyInterface, Interface) \
    X(ZyNode, Node) \
    X(ZyState, State) \
    X(ZySwimlane, Swimlane) \
    X(ZyStart, Start) \
    X(ZyEnd, End) \
    X(ZySynchronization, Synchronization) \
    X(ZyClass, Class) \
    X(ZyActor, Actor) \
    X(ZyUseCase, UseCase) \
    X(ZyNote, Note) \
    X(ZyRelationshipOfNoteWithTheObject, RelationshipOfNoteWithTheObject) \
    X(ZyAggregationRelation, AggregationRelation) \
    X(ZyAssociationRelation, AssociationRelation) \
    X(ZyCompositionRelation, CompositionRelation) \
    X(ZyDependencyRelation, DependencyRelation) \
    X(ZyGeneralizationRelation, GeneralizationRelation) \
    X(ZyRealizeRelation, RealizeRelation) \
    X(ZyRelationshipOfNode, RelationshipOfNode) \
    X(ZyRelationshipOfUseCaseWithActor, RelationshipOfUseCaseWithActor) \
    X(ZyMessage, Message) \
    X(ZyTransition, Transition)

// The one door through which the program and the drawing library make and
// free model objects. It registers nothing: a produced object belongs to the
// caller until an owner (a package register, a diagram, a class or an
// operation) takes it, and an object an owner holds is freed by that owner,
// never here.
//
// Every kind has ProduceX(), which gives the class's temporary name, no
// package and no diagram, and DestoryX(&p), which frees *p and nulls p (a
// null *p is left alone). Elements, relations and diagrams also have
// ProduceX(name, package): the object records the package as its owner, but
// the package does not list it and no name clash is tested.
class ZyFactory
{
public:
    ZyFactory() = default;
    ZyFactory(const ZyFactory&) = default;
    ZyFactory& operator=(const ZyFactory&) = default;
    virtual ~ZyFactory() = default;

    ZyvaneModel* ProduceUMLModel();
    ZyvaneModel* ProduceUMLModel(const std::string& name, const std::string& fileName);
    void DestoryUMLModel(ZyvaneModel** model);

    // An ordinary package; ProducePackage(name, nullptr, nullptr, 1) makes a
    // package library.
    ZyPackage* ProducePackage();
    ZyPackage* ProducePackage(const std::string& name, ZyvaneModel* model, ZyPackage* parent, int libraryFlag);
    void DestoryPackage(ZyPackage** package);

#define ZY_FACTORY_DECLARE_NAMED_KIND(Class, Kind)                             \
    Class* Produce##Kind();                                                    \
    Class* Produce##Kind(const std::string& name, ZyPackage* package);         \
    void Destory##Kind(Class** object);
    ZY_FACTORY_NAMED_KINDS(ZY_FACTORY_DECLARE_NAMED_KIND)
#undef ZY_FACTORY_DECLARE_NAMED_KIND

    // Frees a diagram of any of the nine kinds.
    void DestoryDiagram(ZyDiagram** diagram);

    // On no diagram and showing no element.
    ZyGraphObject* ProduceGraphObject();
    void DestoryGraphObject(ZyGraphObject** graph);

    // Members belong to a class, an interface, an operation or a message,
    // never to a package. The kind picks the temporary-name pattern.
    ZyAttribute* ProduceAttribute(int kind);
    ZyAttribute* ProduceAttribute(const std::string& name);
    void DestoryAttribute(ZyAttribute** attribute);
    ZyMethod* ProduceMethod(int kind);
    // Returns "void".
    ZyMethod* ProduceMethod(const std::string& name);
    void DestoryMethod(ZyMethod** method);
    ZyPara* ProducePara(int kind);
    ZyPara* ProducePara(const std::string& name);
    void DestoryPara(ZyPara** para);
    // Unnamed: "TemplatePara_N" with no type; named: as ProducePara(name).
    ZyPara* ProduceTemplatePara();
    ZyPara* ProduceTemplatePara(const std::string& name);
    void DestoryTemplatePara(ZyPara** para);
    // Unnamed: "MacroPara_N" with no type; named: as ProducePara(name).
    ZyPara* ProduceMacroPara();
    ZyPara* ProduceMacroPara(const std::string& name);
    void DestoryMacroPara(ZyPara** para);

    // Free shapes and sequence marks, on no diagram.
#define ZY_FACTORY_SHAPE(Class, Kind)                                          \
    Class* Produce##Kind();                                                    \
    void Destory##Kind(Class** shape);
    ZY_FACTORY_SHAPE(ZyLine, Line)
    ZY_FACTORY_SHAPE(ZyArc, Arc)
    ZY_FACTORY_SHAPE(ZyEllipse, Ellipse)
    ZY_FACTORY_SHAPE(ZyPolygon, Polygon)
    ZY_FACTORY_SHAPE(ZyPolyLine, PolyLine)
    ZY_FACTORY_SHAPE(ZyRectangle, Rectangle)
    ZY_FACTORY_SHAPE(ZyRoundedRectangle, RoundedRectangle)
    ZY_FACTORY_SHAPE(ZyText, Text)
    ZY_FACTORY_SHAPE(ZyActivation, Activation)
    ZY_FACTORY_SHAPE(ZyDestructionMarker, DestructionMarker)
    ZY_FACTORY_SHAPE(ZyObjectLink, ObjectLink)
#undef ZY_FACTORY_SHAPE
};
