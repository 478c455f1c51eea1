/*
 * Checks that ZyFactory makes and frees the kinds of object a model is built from, with the right
 * names, type codes and parents. The larger tests are tables: a row pairs a label with a callable
 * that hides the concrete type, and one loop runs the rows against a shared factory. Names not
 * given by the caller come from static counters per type, so the tests either read a counter
 * before producing or set it and put it back. The tests free what they produce through the Destory
 * calls, except in the drawing test, which hands its objects to a diagram.
 */
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ActivityDiagram.h"
#include "ClassDiagram.h"
#include "CollaboratoryDiagram.h"
#include "ComponentDiagram.h"
#include "DeploymentDiagram.h"
#include "ObjectDiagram.h"
#include "SequenceDiagram.h"
#include "StatechartDiagram.h"
#include "UseCaseDiagram.h"
#include "ZyActivation.h"
#include "ZyActivity.h"
#include "ZyActor.h"
#include "ZyAggregationRelation.h"
#include "ZyArc.h"
#include "ZyAssociationRelation.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyComponent.h"
#include "ZyCompositionRelation.h"
#include "ZyDecision.h"
#include "ZyDependencyRelation.h"
#include "ZyDestructionMarker.h"
#include "ZyDevice.h"
#include "ZyEllipse.h"
#include "ZyEnd.h"
#include "ZyFactory.h"
#include "ZyGeneralizationRelation.h"
#include "ZyGraphObject.h"
#include "ZyInterface.h"
#include "ZyLine.h"
#include "ZyMessage.h"
#include "ZyMethod.h"
#include "ZyNode.h"
#include "ZyNote.h"
#include "ZyObject.h"
#include "ZyObjectLink.h"
#include "ZyPackage.h"
#include "ZyPara.h"
#include "ZyPolyLine.h"
#include "ZyPolygon.h"
#include "ZyRealizeRelation.h"
#include "ZyRectangle.h"
#include "ZyRelationshipOfNode.h"
#include "ZyRelationshipOfNoteWithTheObject.h"
#include "ZyRelationshipOfUseCaseWithActor.h"
#include "ZyRoundedRectangle.h"
#include "ZyStart.h"
#include "ZyState.h"
#include "ZySwimlane.h"
#include "ZySynchronization.h"
#include "ZyText.h"
#include "ZyTransition.h"
#include "ZyUseCase.h"
#include "ZyvaneModel.h"

namespace {

// One row of the table of kinds. The std::function keeps Kind out of the row's own type, so that
// diagrams, elements, relations and shapes fit in one vector.
struct KindRow
{
    const char* kind;
    std::function<void(ZyFactory&, ZyPackage*)> check;
};

// An element, relation or diagram kind: the unnamed form takes the next
// temporary name, the named form records the package without registering,
// and Destory frees and nulls (diagrams also through DestoryDiagram).
template <class Kind>
KindRow NamedKind(const char* kind,
                  Kind* (ZyFactory::*produce)(),
                  Kind* (ZyFactory::*produceNamed)(const std::string&, ZyPackage*),
                  void (ZyFactory::*destory)(Kind**),
                  int typeCode,
                  const std::string& prefix)
{
    // Captured by value, because the callable runs in the test loop after NamedKind has returned
    // and its parameters are gone. A failing ASSERT in here leaves only this lambda, so the
    // remaining rows still run.
    return {kind, [=](ZyFactory& factory, ZyPackage* package) {
                // Read before producing, as producing uses up the number. Comparing with the live
                // counter keeps the row independent of what earlier tests produced: at 7, a class
                // must be called "Class_7".
                const unsigned long number = Kind::GetTempNumber();
                Kind* unnamed = (factory.*produce)();
                ASSERT_NE(unnamed, nullptr) << kind;
                EXPECT_EQ(unnamed->GetName(), prefix + "_" + std::to_string(number)) << kind;
                EXPECT_EQ(unnamed->GetType(), typeCode) << kind;
                EXPECT_EQ(unnamed->GetParentPkg(), nullptr) << kind;

                Kind* named = (factory.*produceNamed)("Made", package);
                ASSERT_NE(named, nullptr) << kind;
                EXPECT_EQ(named->GetName(), "Made") << kind;
                EXPECT_EQ(named->GetType(), typeCode) << kind;
                EXPECT_EQ(named->GetParentPkg(), package) << kind;
                // The link goes in one direction only. The object knows its package, but the
                // package can't find it by Guid, so freeing the object below leaves no dangling
                // entry there.
                EXPECT_EQ(package->FindGuid(named->GetGuid()), nullptr) << kind;

                (factory.*destory)(&unnamed);
                EXPECT_EQ(unnamed, nullptr) << kind;
                (factory.*destory)(&unnamed);
                EXPECT_EQ(unnamed, nullptr) << kind;
                // The branch not taken is dropped at compile time for each Kind. An ordinary if
                // would not build here, because a kind that isn't a diagram has no conversion to
                // ZyDiagram*.
                if constexpr (std::is_base_of_v<ZyDiagram, Kind>)
                {
                    // DestoryDiagram takes the address of a base-class pointer, and a pointer to a
                    // derived pointer doesn't convert to that, hence the copy. Only the copy is
                    // nulled: named still holds the old address and must not be used after the
                    // call.
                    ZyDiagram* diagram = named;
                    factory.DestoryDiagram(&diagram);
                    EXPECT_EQ(diagram, nullptr) << kind;
                }
                else
                {
                    (factory.*destory)(&named);
                    EXPECT_EQ(named, nullptr) << kind;
                }
            }};
}

// A free shape or sequence mark: on no diagram, with its shape code.
template <class Kind>
KindRow Shape(const char* kind, Kind* (ZyFactory::*produce)(), void (ZyFactory::*destory)(Kind**), int shapeCode)
{
    return {kind, [=](ZyFactory& factory, ZyPackage*) {
                Kind* shape = (factory.*produce)();
                ASSERT_NE(shape, nullptr) << kind;
                // Shape codes are a separate series from diagram codes: 2 is a line here but a
                // class diagram in the NamedKind rows, so a code has a meaning only together with
                // the family of the object.
                EXPECT_EQ(shape->GetType(), shapeCode) << kind;
                EXPECT_EQ(shape->GetDiagram(), nullptr) << kind;
                (factory.*destory)(&shape);
                EXPECT_EQ(shape, nullptr) << kind;
                (factory.*destory)(&shape);
                EXPECT_EQ(shape, nullptr) << kind;
            }};
}

} // namespace

TEST(ZyFactory, EveryKindIsProducedAndFreed)
{
    // A NamedKind row names its Produce function twice, and the parameter types pick the overload
    // without arguments first and the one with name and package second. The prefix equals the
    // label except in three relations: RelationshipOfNoteWithTheObject gives "AnchorNoteToItem",
    // RelationshipOfNode "NodeAssociation" and RelationshipOfUseCaseWithActor
    // "ActorWithUseCaseAssociation".
    const std::vector<KindRow> rows = {
        NamedKind("ClassDiagram", &ZyFactory::ProduceClassDiagram, &ZyFactory::ProduceClassDiagram,
                  &ZyFactory::DestoryClassDiagram, 2, "ClassDiagram"),
        NamedKind("ActivityDiagram", &ZyFactory::ProduceActivityDiagram, &ZyFactory::ProduceActivityDiagram,
                  &ZyFactory::DestoryActivityDiagram, 5, "ActivityDiagram"),
        NamedKind("CollaboratoryDiagram", &ZyFactory::ProduceCollaboratoryDiagram,
                  &ZyFactory::ProduceCollaboratoryDiagram, &ZyFactory::DestoryCollaboratoryDiagram, 7,
                  "CollaboratoryDiagram"),
        NamedKind("ComponentDiagram", &ZyFactory::ProduceComponentDiagram, &ZyFactory::ProduceComponentDiagram,
                  &ZyFactory::DestoryComponentDiagram, 8, "ComponentDiagram"),
        NamedKind("DeploymentDiagram", &ZyFactory::ProduceDeploymentDiagram, &ZyFactory::ProduceDeploymentDiagram,
                  &ZyFactory::DestoryDeploymentDiagram, 9, "DeploymentDiagram"),
        NamedKind("ObjectDiagram", &ZyFactory::ProduceObjectDiagram, &ZyFactory::ProduceObjectDiagram,
                  &ZyFactory::DestoryObjectDiagram, 3, "ObjectDiagram"),
        NamedKind("SequenceDiagram", &ZyFactory::ProduceSequenceDiagram, &ZyFactory::ProduceSequenceDiagram,
                  &ZyFactory::DestorySequenceDiagram, 6, "SequenceDiagram"),
        NamedKind("StatechartDiagram", &ZyFactory::ProduceStatechartDiagram, &ZyFactory::ProduceStatechartDiagram,
                  &ZyFactory::DestoryStatechartDiagram, 4, "StatechartDiagram"),
        NamedKind("UseCaseDiagram", &ZyFactory::ProduceUseCaseDiagram, &ZyFactory::ProduceUseCaseDiagram,
                  &ZyFactory::DestoryUseCaseDiagram, 1, "UseCaseDiagram"),
        NamedKind("Object", &ZyFactory::ProduceObject, &ZyFactory::ProduceObject, &ZyFactory::DestoryObject, 35,
                  "Object"),
        NamedKind("Activity", &ZyFactory::ProduceActivity, &ZyFactory::ProduceActivity, &ZyFactory::DestoryActivity,
                  37, "Activity"),
        NamedKind("Component", &ZyFactory::ProduceComponent, &ZyFactory::ProduceComponent,
                  &ZyFactory::DestoryComponent, 40, "Component"),
        NamedKind("Decision", &ZyFactory::ProduceDecision, &ZyFactory::ProduceDecision, &ZyFactory::DestoryDecision,
                  38, "Decision"),
        NamedKind("Device", &ZyFactory::ProduceDevice, &ZyFactory::ProduceDevice, &ZyFactory::DestoryDevice, 42,
                  "Device"),
        NamedKind("Interface", &ZyFactory::ProduceInterface, &ZyFactory::ProduceInterface,
                  &ZyFactory::DestoryInterface, 34, "Interface"),
        NamedKind("Node", &ZyFactory::ProduceNode, &ZyFactory::ProduceNode, &ZyFactory::DestoryNode, 41, "Node"),
        NamedKind("State", &ZyFactory::ProduceState, &ZyFactory::ProduceState, &ZyFactory::DestoryState, 36, "State"),
        NamedKind("Swimlane", &ZyFactory::ProduceSwimlane, &ZyFactory::ProduceSwimlane, &ZyFactory::DestorySwimlane,
                  39, "Swimlane"),
        NamedKind("Start", &ZyFactory::ProduceStart, &ZyFactory::ProduceStart, &ZyFactory::DestoryStart, 45, "Start"),
        NamedKind("End", &ZyFactory::ProduceEnd, &ZyFactory::ProduceEnd, &ZyFactory::DestoryEnd, 46, "End"),
        NamedKind("Synchronization", &ZyFactory::ProduceSynchronization, &ZyFactory::ProduceSynchronization,
                  &ZyFactory::DestorySynchronization, 47, "Synchronization"),
        NamedKind("Class", &ZyFactory::ProduceClass, &ZyFactory::ProduceClass, &ZyFactory::DestoryClass, 33, "Class"),
        NamedKind("Actor", &ZyFactory::ProduceActor, &ZyFactory::ProduceActor, &ZyFactory::DestoryActor, 31, "Actor"),
        NamedKind("UseCase", &ZyFactory::ProduceUseCase, &ZyFactory::ProduceUseCase, &ZyFactory::DestoryUseCase, 32,
                  "UseCase"),
        NamedKind("Note", &ZyFactory::ProduceNote, &ZyFactory::ProduceNote, &ZyFactory::DestoryNote, 43, "Note"),
        NamedKind("RelationshipOfNoteWithTheObject", &ZyFactory::ProduceRelationshipOfNoteWithTheObject,
                  &ZyFactory::ProduceRelationshipOfNoteWithTheObject,
                  &ZyFactory::DestoryRelationshipOfNoteWithTheObject, 203, "AnchorNoteToItem"),
        NamedKind("AggregationRelation", &ZyFactory::ProduceAggregationRelation,
                  &ZyFactory::ProduceAggregationRelation, &ZyFactory::DestoryAggregationRelation, 102,
                  "AggregationRelation"),
        NamedKind("AssociationRelation", &ZyFactory::ProduceAssociationRelation,
                  &ZyFactory::ProduceAssociationRelation, &ZyFactory::DestoryAssociationRelation, 101,
                  "AssociationRelation"),
        NamedKind("CompositionRelation", &ZyFactory::ProduceCompositionRelation,
                  &ZyFactory::ProduceCompositionRelation, &ZyFactory::DestoryCompositionRelation, 103,
                  "CompositionRelation"),
        NamedKind("DependencyRelation", &ZyFactory::ProduceDependencyRelation, &ZyFactory::ProduceDependencyRelation,
                  &ZyFactory::DestoryDependencyRelation, 104, "DependencyRelation"),
        NamedKind("GeneralizationRelation", &ZyFactory::ProduceGeneralizationRelation,
                  &ZyFactory::ProduceGeneralizationRelation, &ZyFactory::DestoryGeneralizationRelation, 105,
                  "GeneralizationRelation"),
        NamedKind("RealizeRelation", &ZyFactory::ProduceRealizeRelation, &ZyFactory::ProduceRealizeRelation,
                  &ZyFactory::DestoryRealizeRelation, 106, "RealizeRelation"),
        NamedKind("RelationshipOfNode", &ZyFactory::ProduceRelationshipOfNode, &ZyFactory::ProduceRelationshipOfNode,
                  &ZyFactory::DestoryRelationshipOfNode, 201, "NodeAssociation"),
        NamedKind("RelationshipOfUseCaseWithActor", &ZyFactory::ProduceRelationshipOfUseCaseWithActor,
                  &ZyFactory::ProduceRelationshipOfUseCaseWithActor,
                  &ZyFactory::DestoryRelationshipOfUseCaseWithActor, 202, "ActorWithUseCaseAssociation"),
        NamedKind("Message", &ZyFactory::ProduceMessage, &ZyFactory::ProduceMessage, &ZyFactory::DestoryMessage, 301,
                  "Message"),
        NamedKind("Transition", &ZyFactory::ProduceTransition, &ZyFactory::ProduceTransition,
                  &ZyFactory::DestoryTransition, 302, "Transition"),
        Shape("Line", &ZyFactory::ProduceLine, &ZyFactory::DestoryLine, 2),
        Shape("Arc", &ZyFactory::ProduceArc, &ZyFactory::DestoryArc, 3),
        Shape("Rectangle", &ZyFactory::ProduceRectangle, &ZyFactory::DestoryRectangle, 4),
        Shape("Ellipse", &ZyFactory::ProduceEllipse, &ZyFactory::DestoryEllipse, 5),
        Shape("RoundedRectangle", &ZyFactory::ProduceRoundedRectangle, &ZyFactory::DestoryRoundedRectangle, 6),
        Shape("PolyLine", &ZyFactory::ProducePolyLine, &ZyFactory::DestoryPolyLine, 7),
        Shape("Polygon", &ZyFactory::ProducePolygon, &ZyFactory::DestoryPolygon, 8),
        Shape("Text", &ZyFactory::ProduceText, &ZyFactory::DestoryText, 9),
        Shape("Activation", &ZyFactory::ProduceActivation, &ZyFactory::DestoryActivation, 10),
        Shape("DestructionMarker", &ZyFactory::ProduceDestructionMarker, &ZyFactory::DestoryDestructionMarker, 11),
        Shape("ObjectLink", &ZyFactory::ProduceObjectLink, &ZyFactory::DestoryObjectLink, 12),
    };
    ZyFactory factory;
    // One package serves as the parent of the named objects in every row. Sharing it works because
    // producing registers nothing there, so no row sees traces of another.
    ZyPackage package("P", nullptr, nullptr, 0);
    for (const KindRow& row : rows)
    {
        // Failures are reported from template code that many rows share, so the trace tells which
        // row was running.
        SCOPED_TRACE(row.kind);
        row.check(factory, &package);
    }
}

TEST(ZyFactory, MembersTakeTheirKindsNamesAndTypes)
{
    // One case per way of making a member. make returns the name and type as read before the
    // object was freed; for methods the type is the return type. counter is null where the caller
    // gives the name, and the expected name then has no number added.
    struct Row
    {
        const char* what;
        std::function<std::pair<std::string, std::string>(ZyFactory&)> make; // name, type
        unsigned long (*counter)();
        std::string name; // followed by the counter's number when there is a counter
        std::string type;
    };
    // Produces, reads name and type, frees through the kind's Destory.
    auto attribute = [](std::function<ZyAttribute*(ZyFactory&)> produce) {
        // produce is copied into the returned callable, since the parameter ends with the outer
        // call while the row lives on in the table.
        return [produce](ZyFactory& factory) {
            ZyAttribute* made = produce(factory);
            // The pair holds its own strings, so they stay valid after the attribute is freed.
            std::pair<std::string, std::string> seen{made->GetName(), made->GetType()};
            factory.DestoryAttribute(&made);
            EXPECT_EQ(made, nullptr);
            return seen;
        };
    };
    auto method = [](std::function<ZyMethod*(ZyFactory&)> produce) {
        return [produce](ZyFactory& factory) {
            ZyMethod* made = produce(factory);
            std::pair<std::string, std::string> seen{made->GetName(), made->GetReturnType()};
            factory.DestoryMethod(&made);
            EXPECT_EQ(made, nullptr);
            return seen;
        };
    };
    // The free function is a parameter here, because plain, template and macro parameters share
    // the type ZyPara but each have their own Destory call.
    auto para = [](std::function<ZyPara*(ZyFactory&)> produce, void (ZyFactory::*destory)(ZyPara**)) {
        return [produce, destory](ZyFactory& factory) {
            ZyPara* made = produce(factory);
            std::pair<std::string, std::string> seen{made->GetName(), made->GetType()};
            (factory.*destory)(&made);
            EXPECT_EQ(made, nullptr);
            return seen;
        };
    };
    // The number passed to Produce selects both prefix and initial type: ProduceAttribute(1) gives
    // "Enum_" with an empty type, ProduceAttribute(3) gives "g_var" with "int". With the counter
    // at 7 the latter must be called "g_var7", without an underscore before the number. The
    // prefixes of one type draw on a single counter. Unnamed template and macro parameters have an
    // empty type, whereas their named forms start with "int".
    const std::vector<Row> rows = {
        {"attribute 0", attribute([](ZyFactory& f) { return f.ProduceAttribute(0); }), &ZyAttribute::GetTempNumber,
         "Attribute_", "int"},
        {"attribute 1", attribute([](ZyFactory& f) { return f.ProduceAttribute(1); }), &ZyAttribute::GetTempNumber,
         "Enum_", ""},
        {"attribute 2", attribute([](ZyFactory& f) { return f.ProduceAttribute(2); }), &ZyAttribute::GetTempNumber,
         "Union_", "int"},
        {"attribute 3", attribute([](ZyFactory& f) { return f.ProduceAttribute(3); }), &ZyAttribute::GetTempNumber,
         "g_var", "int"},
        {"attribute 4", attribute([](ZyFactory& f) { return f.ProduceAttribute(4); }), &ZyAttribute::GetTempNumber,
         "Member_", "int"},
        {"attribute named", attribute([](ZyFactory& f) { return f.ProduceAttribute("m_x"); }), nullptr, "m_x", "int"},
        {"method 0", method([](ZyFactory& f) { return f.ProduceMethod(0); }), &ZyMethod::GetTempNumber, "Method_",
         "void"},
        {"method 1", method([](ZyFactory& f) { return f.ProduceMethod(1); }), &ZyMethod::GetTempNumber, "Func_",
         "void"},
        {"method 2", method([](ZyFactory& f) { return f.ProduceMethod(2); }), &ZyMethod::GetTempNumber, "MACRO_", ""},
        {"method 3", method([](ZyFactory& f) { return f.ProduceMethod(3); }), &ZyMethod::GetTempNumber, "Type_", ""},
        {"method named", method([](ZyFactory& f) { return f.ProduceMethod("f"); }), nullptr, "f", "void"},
        {"para 0", para([](ZyFactory& f) { return f.ProducePara(0); }, &ZyFactory::DestoryPara),
         &ZyPara::GetTempNumber, "Parameter_", "int"},
        {"para 1", para([](ZyFactory& f) { return f.ProducePara(1); }, &ZyFactory::DestoryPara),
         &ZyPara::GetTempNumber, "TemplatePara_", ""},
        {"para named", para([](ZyFactory& f) { return f.ProducePara("p"); }, &ZyFactory::DestoryPara), nullptr, "p",
         "int"},
        {"template para", para([](ZyFactory& f) { return f.ProduceTemplatePara(); }, &ZyFactory::DestoryTemplatePara),
         &ZyPara::GetTempNumber, "TemplatePara_", ""},
        {"template para named",
         para([](ZyFactory& f) { return f.ProduceTemplatePara("T"); }, &ZyFactory::DestoryTemplatePara), nullptr, "T",
         "int"},
        {"macro para", para([](ZyFactory& f) { return f.ProduceMacroPara(); }, &ZyFactory::DestoryMacroPara),
         &ZyPara::GetTempNumber, "MacroPara_", ""},
        {"macro para named", para([](ZyFactory& f) { return f.ProduceMacroPara("M"); }, &ZyFactory::DestoryMacroPara),
         nullptr, "M", "int"},
    };
    ZyFactory factory;
    for (const Row& row : rows)
    {
        // The counter has to be read before make runs, which uses up a number. Reading it anew for
        // each row means that no row relies on how far the previous one moved it.
        const std::string expected = row.counter ? row.name + std::to_string(row.counter()) : row.name;
        const auto [name, type] = row.make(factory);
        EXPECT_EQ(name, expected) << row.what;
        EXPECT_EQ(type, row.type) << row.what;
    }
}

TEST(ZyFactory, ConsecutiveClassesTakeConsecutiveNumbers)
{
    ZyFactory factory;
    // SetTempNumber returns the old value, which is put back at the end because the counter is
    // shared by all classes made in this process. Starting at 40 makes the expected names fixed.
    const unsigned long previous = ZyClass::SetTempNumber(40);
    ZyClass* first = factory.ProduceClass();
    ZyClass* second = factory.ProduceClass();
    EXPECT_EQ(first->GetName(), "Class_40");
    EXPECT_EQ(second->GetName(), "Class_41");
    factory.DestoryClass(&first);
    // Any factory frees what another one made.
    ZyFactory other(factory);
    other.DestoryClass(&second);
    EXPECT_EQ(second, nullptr);
    ZyClass::SetTempNumber(previous);
}

TEST(ZyFactory, ANamedElementIsNotRegistered)
{
    ZyFactory factory;
    ZyvaneModel model("M", "");
    ZyPackage* package = model.GetDefaultPkg();
    ZyClass* registered = package->CreateClass("X");
    // CreateClass is part of the setup, so the flag is cleared here, and the check after
    // ProduceClass sees only what producing does.
    model.SetModifyFlag(false);

    // The clash has the same name and the same package pointer as the registered class, yet it
    // enters no list: the search still finds the registered one and the list keeps its single
    // entry.
    ZyClass* clash = factory.ProduceClass("X", package);
    EXPECT_EQ(clash->GetParentPkg(), package);
    EXPECT_EQ(package->SearchClass("X"), registered);
    EXPECT_EQ(package->m_listClass.size(), 1u);
    EXPECT_FALSE(model.GetModifyFlag());
    factory.DestoryClass(&clash);
    // Freeing the clash must not touch its registered namesake. A Destory that removed classes
    // from the package by name would bring the size to 0 here.
    EXPECT_EQ(package->m_listClass.size(), 1u);

    // A null package is allowed and leaves the class without a parent.
    ZyClass* loose = factory.ProduceClass("Y", nullptr);
    EXPECT_EQ(loose->GetParentPkg(), nullptr);
    factory.DestoryClass(&loose);
}

TEST(ZyFactory, ModelsPackagesAndGraphicObjects)
{
    ZyFactory factory;

    // The model counter is set to get a fixed name, "UMLModel_8", and restored once both models
    // are gone.
    const unsigned long previousModel = ZyvaneModel::SetTempNumber(8);
    ZyvaneModel* unnamed = factory.ProduceUMLModel();
    EXPECT_EQ(unnamed->GetModelName(), "UMLModel_8");
    // A new model already contains its default package, so callers can add classes without
    // creating a package first.
    ASSERT_NE(unnamed->GetDefaultPkg(), nullptr);
    ZyvaneModel* named = factory.ProduceUMLModel("Shop", "shop.zvo");
    EXPECT_EQ(named->GetModelName(), "Shop");
    EXPECT_EQ(named->GetFileName(), "shop.zvo");
    factory.DestoryUMLModel(&unnamed);
    factory.DestoryUMLModel(&named);
    EXPECT_EQ(unnamed, nullptr);
    EXPECT_EQ(named, nullptr);
    ZyvaneModel::SetTempNumber(previousModel);

    const unsigned long packageNumber = ZyPackage::GetTempNumber();
    ZyPackage* ordinary = factory.ProducePackage();
    EXPECT_EQ(ordinary->GetName(), "Package_" + std::to_string(packageNumber));
    EXPECT_EQ(ordinary->GetType(), TypePackage);
    EXPECT_FALSE(ordinary->IsPackageLibrary());
    EXPECT_EQ(ordinary->GetModel(), nullptr);
    EXPECT_EQ(ordinary->GetParentPkg(), nullptr);
    // The last argument, 1, makes this package a library. It reports itself as modified straight
    // after it's made.
    ZyPackage* library = factory.ProducePackage("Lib", nullptr, nullptr, 1);
    EXPECT_EQ(library->GetName(), "Lib");
    EXPECT_TRUE(library->IsPackageLibrary());
    EXPECT_TRUE(library->GetModifyFlag());
    factory.DestoryPackage(&ordinary);
    factory.DestoryPackage(&library);
    EXPECT_EQ(library, nullptr);
    // library is null by now, so this call checks that freeing again through the same pointer does
    // nothing.
    factory.DestoryPackage(&library);

    // GetIDCount gives the ID that the next graphic object will take. If it is 20, the new object
    // gets 20 and the count moves on to 21.
    const unsigned long graphNumber = ZyGraphObject::GetIDCount();
    ZyGraphObject* graph = factory.ProduceGraphObject();
    EXPECT_EQ(graph->GetID(), graphNumber);
    EXPECT_EQ(ZyGraphObject::GetIDCount(), graphNumber + 1);
    EXPECT_EQ(graph->GetDiagram(), nullptr);
    EXPECT_EQ(graph->GetObject(), nullptr);
    factory.DestoryGraphObject(&graph);
    EXPECT_EQ(graph, nullptr);
    factory.DestoryGraphObject(&graph);
}

// What the class tool does: a new class and its graphic object from the
// factory, placed on a class diagram of a package.
TEST(ZyFactoryDrawingFlow, DrawnClassesAreRegisteredInTheDiagramsPackage)
{
    ZyFactory factory;
    ZyvaneModel model("M");
    ZyPackage* package = model.GetDefaultPkg();
    auto* diagram = new ClassDiagram("Main", nullptr);
    // The diagram has to join the package before anything is drawn, since it was made with a null
    // package and the classes drawn later get theirs through it.
    ASSERT_EQ(package->AddClassDiagram(diagram, false), 1);

    // Draws one class in the order the code needs: make it, name it, attach it to a graphic
    // object, add that to the diagram. The class has no package until AddGraphObject runs, which
    // registers it and settles its final name, so name and object must be set before that call.
    auto draw = [&](const char* name) {
        ZyClass* cls = factory.ProduceClass();
        cls->SetName(name);
        ZyGraphObject* graph = factory.ProduceGraphObject();
        graph->SetObject(cls);
        EXPECT_EQ(diagram->AddGraphObject(graph, true), 1);
        return std::make_pair(cls, graph);
    };
    // Both calls ask for the same name. The first class keeps "Order"; for the second the name is
    // taken in the package and it becomes "Order_Copy", so code that draws must read the name back
    // instead of relying on the one it set.
    auto [first, firstGraph] = draw("Order");
    auto [second, secondGraph] = draw("Order");
    EXPECT_EQ(first->GetName(), "Order");
    EXPECT_EQ(second->GetName(), "Order_Copy");
    EXPECT_EQ(first->GetParentPkg(), package);
    EXPECT_EQ(second->GetParentPkg(), package);
    EXPECT_EQ(package->SearchClass("Order_Copy"), second);

    // Removing the last graphic object with the delete flag deletes the class.
    EXPECT_EQ(diagram->DelGraphObject(secondGraph, true), 1);
    // The class is gone, so second must not be dereferenced from here on, and the check goes
    // through a lookup by name instead.
    EXPECT_EQ(package->SearchClass("Order_Copy"), nullptr);
    // The first class still has its own graphic object on the diagram, so it stays registered.
    EXPECT_EQ(package->SearchClass("Order"), first);
    (void)firstGraph;
}
