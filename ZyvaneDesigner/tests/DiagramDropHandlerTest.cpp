/*
 * Checks what the drop of a model element on a diagram creates, and when it is refused. The tests
 * build a DiagramEditFixture and call Show, which sends the drop through the handler and then
 * looks the element's graph up in the select tool, so a null result means that no graph of that
 * element is on the diagram. The log of the scripted UI shows whether a refusal gave the user a
 * message, and HaveGraphObject whether it left a record behind. Two tables give the accepted pairs
 * of element and diagram kind.
 */
#include <set>

#include <gtest/gtest.h>

#include "DiagramEditFixture.h"
#include "ElementTypeCode.h"
#include "ZyDesignerCore.h"
#include "GraphTypeCode.h"
#include "StringTable.h"
#include "ZyActor.h"
#include "ZyAssociationRelation.h"
#include "ZyClass.h"
#include "ZyMessage.h"
#include "ZyNote.h"
#include "ZyObject.h"
#include "ZyRelationshipOfNoteWithTheObject.h"
#include "ZyStart.h"
#include "ZySwimlaneGraph.h"

namespace
{
// A new element of a node kind, registered in package.
ZyObjectRoot* MakeElement(DiagramEditFixture& f, int type)
{
    ZyPackage* package = f.package;
    switch (type)
    {
    case TypeActor: return package->CreateActor("actor");
    case TypeUseCase: return package->CreateUseCase("usecase");
    case TypeClass: return package->CreateClass("class");
    case TypeInterface: return package->CreateInterface("interface");
    case TypeObject: return package->CreateObject("object");
    case TypeState: return package->CreateState("state");
    case TypeActivity: return package->CreateActivity("activity");
    case TypeDecision: return package->CreateDecision("decision");
    case TypeSwimlane: return package->CreateSwimlane("lane");
    case TypeComponent: return package->CreateComponent("component");
    case TypeNode: return package->CreateNode("node");
    case TypeDevice: return package->CreateDevice("device");
    case TypeNote: return package->CreateNote("note");
    // The Default package holds no packages: a top-level one of the model.
    case TypePackage: return f.model.CreatePackage("inner");
    case TypeStart: return package->CreateStart("start");
    case TypeEnd: return package->CreateEnd("end");
    case TypeSynchronization: return package->CreateSynchronization("bar");
    // A kind without a case gives null, which the table test stops on, so a new row in kNodeRows
    // needs a case here as well.
    default: return nullptr;
    }
}

// One element kind, the graph kind it turns into, and the codes from 1 to 9 of the diagram kinds
// that take it. On the other diagrams the expected graph kind is 0.
struct AcceptanceRow
{
    int elementType;
    int graphType;
    std::set<int> diagrams;
};

// Has to stay above the tables: they copy it while the file's globals are set up, which runs in
// the order of definition.
const std::set<int> kAll = {1, 2, 3, 4, 5, 6, 7, 8, 9};

// The acceptance table of drops, row by row.
const AcceptanceRow kNodeRows[] = {
    {TypeActor, GraphTypeActor, {1, 6, 7}},
    {TypeUseCase, GraphTypeUseCase, {1}},
    {TypeClass, GraphTypeClass, {2}},
    {TypeInterface, GraphTypeInterface, {2}},
    {TypeObject, GraphTypeObject, {3, 6, 7}},
    {TypeState, GraphTypeState, {4, 5}},
    {TypeActivity, GraphTypeActivity, {5}},
    {TypeDecision, GraphTypeDecision, {5}},
    {TypeSwimlane, GraphTypeSwimlane, {5}},
    {TypeComponent, GraphTypeComponent, {8}},
    {TypeNode, GraphTypeNode, {9}},
    {TypeDevice, GraphTypeDevice, {9}},
    {TypeNote, GraphTypeNote, kAll},
    {TypePackage, GraphTypePackage, {1, 2, 3, 8}},
    {TypeStart, GraphTypeStart, {4, 5}},
    {TypeEnd, GraphTypeEnd, {4, 5}},
    {TypeSynchronization, GraphTypeSynchronization, {5}},
};

// Connectors are kept apart from the nodes because a connector cannot be dropped alone: both its
// ends must be on the diagram first. These rows are therefore checked against AcceptedGraphType
// only.
const AcceptanceRow kConnectorRows[] = {
    {TypeAssociationRelation, GraphTypeAssociationRelation, kAll},
    {TypeAggregationRelation, GraphTypeAggregationRelation, kAll},
    {TypeCompositionRelation, GraphTypeCompositionRelation, kAll},
    {TypeDependencyRelation, GraphTypeDependencyRelation, kAll},
    {TypeGeneralizationRelation, GraphTypeGeneralizationRelation, kAll},
    {TypeRealizeRelation, GraphTypeRealizeRelation, kAll},
    {TypeRelationshipOfNode, GraphTypeRelationshipOfNode, kAll},
    {TypeRelationshipOfUseCaseWithActor, GraphTypeRelationshipOfUseCaseWithActor, kAll},
    {TypeRelationshipOfNoteWithTheObject, GraphTypeRelationshipOfNoteWithTheObject, kAll},
    {TypeMessage, GraphTypeMessage, {6, 7}},
    {TypeTransition, GraphTypeTransition, kAll},
};
} // namespace

// Every node kind dropped on every diagram kind: a graph of the row's kind
// where the row accepts the diagram, nothing and no message elsewhere.
TEST(DiagramDropHandler, EveryNodeKindOnEveryDiagramKindFollowsTheAcceptanceTable)
{
    for (const AcceptanceRow& row : kNodeRows)
        for (int diagramType = 1; diagramType <= 9; ++diagramType)
        {
            SCOPED_TRACE("element " + std::to_string(row.elementType) + " on diagram " + std::to_string(diagramType));
            // A fresh model and diagram for each of the 17 x 9 = 153 pairs, so that the counts of
            // graphs, records and redraws below start at zero.
            DiagramEditFixture f(diagramType);
            ZyObjectRoot* element = MakeElement(f, row.elementType);
            ASSERT_NE(element, nullptr);
            ZyGraphRoot* graph = f.Show(element, ZyDrawPoint(120, 80));
            // The actor row holds 1, 6 and 7, for example, so an actor on diagram 6 expects
            // GraphTypeActor, and on diagram 2 it expects 0 and no graph.
            const bool accepted = row.diagrams.count(diagramType) != 0;
            EXPECT_EQ(DiagramDropHandler::AcceptedGraphType(row.elementType, diagramType),
                      accepted ? row.graphType : 0);
            // Checked before the two outcomes part: neither an accepted nor a refused kind may
            // bring up a message.
            EXPECT_TRUE(f.ui.log.isEmpty());
            if (!accepted)
            {
                EXPECT_EQ(graph, nullptr);
                EXPECT_TRUE(f.diagram->m_listGraphObject.empty());
                EXPECT_FALSE(element->HaveGraphObject()) << "the refused record is destroyed";
                continue;
            }
            ASSERT_NE(graph, nullptr);
            EXPECT_EQ(graph->GetType(), row.graphType);
            ASSERT_EQ(f.diagram->m_listGraphObject.size(), 1u);
            ZyGraphObject* record = f.diagram->m_listGraphObject.front();
            // The new graph has to be tied up in three places: graph to record, record to element,
            // and record in the view's list of pairs.
            EXPECT_EQ(graph->GetUMLGraphObj(), record);
            EXPECT_EQ(record->GetObject(), element);
            ASSERT_EQ(f.graphs.size(), 1u);
            EXPECT_EQ(f.graphs.front().object, record);
            EXPECT_EQ(f.host.drawn, std::vector<ZyDrawRoot*>{graph});
            EXPECT_EQ(f.host.redraws, 1);
            // Placed at the drop point, not registered again in the package.
            EXPECT_EQ(graph->GetLeftTopPoint(), ZyDrawPoint(120, 80));
            // MakeElement puts a package into the model and not into f.package, so there is no
            // registration in f.package to check.
            if (row.elementType != TypePackage)
            {
                EXPECT_EQ(f.package->SearchObjectRoot(element), element);
            }
        }
}

TEST(DiagramDropHandler, ConnectorKindsFollowTheTableAndNeedBothEndsShown)
{
    for (const AcceptanceRow& row : kConnectorRows)
        for (int diagramType = 1; diagramType <= 9; ++diagramType)
            EXPECT_EQ(DiagramDropHandler::AcceptedGraphType(row.elementType, diagramType),
                      row.diagrams.count(diagramType) != 0 ? row.graphType : 0)
                << row.elementType << " on " << diagramType;
    // A model and a diagram have type codes as well, but nothing on a class diagram stands for
    // them.
    EXPECT_EQ(DiagramDropHandler::AcceptedGraphType(TypeModel, ClassDiagramCode), 0);
    EXPECT_EQ(DiagramDropHandler::AcceptedGraphType(TypeClassDiagram, ClassDiagramCode), 0);

    DiagramEditFixture f(ClassDiagramCode);
    ZyClass* a = f.package->CreateClass("A");
    ZyClass* b = f.package->CreateClass("B");
    auto* ab = f.Relate(f.package->CreateAssociationRelation("ab"), a, b);
    f.Show(a, ZyDrawPoint(50, 50));
    // Only A is shown at this point. The refusal must leave no record on the relation, and the
    // same relation must still be accepted once B has a graph.
    EXPECT_EQ(f.Show(ab), nullptr) << "one end missing";
    EXPECT_FALSE(ab->HaveGraphObject());
    auto* bGraph = dynamic_cast<ZyStaticObjectGraph*>(f.Show(b, ZyDrawPoint(400, 300)));
    auto* connector = dynamic_cast<ZyRelationGraph*>(f.Show(ab));
    ASSERT_NE(connector, nullptr);
    EXPECT_EQ(connector->GetType(), GraphTypeAssociationRelation);
    EXPECT_EQ(connector->GetDesObj(), bGraph);
    EXPECT_EQ(bGraph->GetAllRelationGraphs().size(), 1u);
    EXPECT_EQ(f.GraphCount(), 3);
}

TEST(DiagramDropHandler, AMessageIsLaidOutBetweenTwoLifelines)
{
    DiagramEditFixture f(SequenceDiagramCode);
    ZyObject* first = f.package->CreateObject("first");
    ZyObject* second = f.package->CreateObject("second");
    auto* call = f.Relate(f.package->CreateMessage("call"), first, second);
    f.Show(first, ZyDrawPoint(40, 40));
    f.Show(second, ZyDrawPoint(300, 40));
    // The drop point lies away from the objects, dropped at (40, 40) and (300, 40): the ends come
    // from the relation set by Relate, not from the place of the drop.
    auto* message = dynamic_cast<ZyMessageGraph*>(f.Show(call, ZyDrawPoint(5, 5)));
    ASSERT_NE(message, nullptr);
    EXPECT_NE(message->GetSource(), nullptr);
    EXPECT_NE(message->GetDest(), nullptr);
}

TEST(DiagramDropHandler, TheSameElementIsShownOncePerDiagram)
{
    DiagramEditFixture f(ClassDiagramCode);
    ZyClass* a = f.package->CreateClass("A");
    ZyGraphRoot* first = f.Show(a);
    // Show finds the graph by its element, so it returns the first graph after a refused drop as
    // well. The message and the counts below are what prove that no second graph was made.
    EXPECT_EQ(f.Show(a, ZyDrawPoint(300, 300)), first);
    EXPECT_EQ(f.ui.log, QStringList{QStringLiteral("message:51516")});
    EXPECT_EQ(StringTable::Text(StringTable::kSameIconExists), QStringLiteral("Same icon(s) already exist!"));
    EXPECT_EQ(f.GraphCount(), 1);
    EXPECT_EQ(f.diagram->m_listGraphObject.size(), 1u);
}

TEST(DiagramDropHandler, ASecondStartStateIsRefusedWithAMessage)
{
    DiagramEditFixture f(ActivityDiagramCode);
    ASSERT_NE(f.Show(f.package->CreateStart("s1")), nullptr);
    ZyStart* second = f.package->CreateStart("s2");
    EXPECT_EQ(f.Show(second, ZyDrawPoint(300, 300)), nullptr);
    // This diagram kind does take a start state, so unlike a kind missing from the table, this
    // refusal is told to the user.
    EXPECT_EQ(f.ui.log, QStringList{QStringLiteral("message:51529")});
    EXPECT_FALSE(second->HaveGraphObject());
    EXPECT_EQ(f.GraphCount(), 1);
}

TEST(DiagramDropHandler, ShortcutsMarkElementsOfOtherPackages)
{
    // Shared by the two fixtures and declared before them, so that it is destroyed after both.
    ZyvaneModel model("Shortcuts");
    ZyPackage* other = model.CreatePackage("Other");
    ZyPackage* nested = other->CreateChildPackage("Nested");
    DiagramEditFixture f(ClassDiagramCode, &model);
    ASSERT_EQ(f.package->GetName(), "Default");

    ZyGraphRoot* own = f.Show(f.package->CreateClass("Own"), ZyDrawPoint(10, 10));
    ZyGraphRoot* foreign = f.Show(other->CreateClass("Foreign"), ZyDrawPoint(200, 10));
    ZyGraphRoot* topLevel = f.Show(other, ZyDrawPoint(10, 200));
    ZyGraphRoot* inner = f.Show(nested, ZyDrawPoint(200, 200));
    struct Case
    {
        const char* name;
        ZyGraphRoot* graph;
        int shortcut;
    };
    // A class is judged by the package it belongs to. A top-level package is no shortcut on the
    // Default package's diagram, while a nested one already is.
    for (const Case& c : {Case{"class of the diagram's package", own, 0}, Case{"class of another package", foreign, 1},
                          Case{"top-level package on the Default diagram", topLevel, 0},
                          Case{"nested package", inner, 1}})
    {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.graph, nullptr);
        EXPECT_EQ(c.graph->GetShortcut(), c.shortcut);
        EXPECT_EQ(c.graph->GetUMLGraphObj()->GetShortcut(), c.shortcut);
    }

    // On a diagram of another package a top-level package is a shortcut.
    DiagramEditFixture g(ClassDiagramCode, &model, nested);
    ZyGraphRoot* onNested = g.Show(other);
    ASSERT_NE(onNested, nullptr);
    EXPECT_EQ(onNested->GetShortcut(), 1);
}

TEST(DiagramDropHandler, ElementsOutsideTheDiagramsScopeAreRefusedSilently)
{
    DiagramEditFixture f(ClassDiagramCode);
    ZyvaneModel otherModel("Other");
    ZyClass* ofOtherModel = otherModel.GetDefaultPkg()->CreateClass("Elsewhere");
    // The factory makes this package and the homeless class below outside of a model, so the test
    // has to destroy both itself.
    ZyPackage* library = ZyFactory().ProducePackage("Lib", nullptr, nullptr, 1);
    ZyClass* ofLibrary = library->CreateClass("Library");
    ZyClass* homeless = ZyFactory().ProduceClass();

    EXPECT_EQ(f.Show(ofOtherModel), nullptr);
    EXPECT_EQ(f.Show(ofLibrary), nullptr);
    EXPECT_EQ(f.Show(homeless), nullptr);
    // Called directly, since there is no element for Show to look up afterwards.
    f.drop.AddDroppedElement(ZyDrawPoint(1, 1), nullptr);
    EXPECT_EQ(f.GraphCount(), 0);
    EXPECT_TRUE(f.ui.log.isEmpty());
    EXPECT_FALSE(ofLibrary->HaveGraphObject());

    {
        // A library element reaches the diagrams of its own library.
        DiagramEditFixture inLibrary(ClassDiagramCode, nullptr, library);
        // The fixture's own block ends first, so its graphs are released before DestoryPackage
        // removes the library that holds its diagram.
        EXPECT_NE(inLibrary.Show(ofLibrary), nullptr);
    }
    ZyFactory().DestoryClass(&homeless);
    ZyFactory().DestoryPackage(&library);
}

TEST(DiagramDropHandler, NothingIsDroppedOnADiagramOfALinkedLibrary)
{
    ZyPackage* library = ZyFactory().ProducePackage("Linked", nullptr, nullptr, 1);
    // The test before shows that a library without a link takes its own class, so the link alone
    // causes the refusal here.
    library->SetLibraryLink(1);
    {
        DiagramEditFixture f(ClassDiagramCode, nullptr, library);
        ASSERT_TRUE(f.diagram->IsInLinkLibrary());
        EXPECT_EQ(f.Show(library->CreateClass("A")), nullptr);
        EXPECT_EQ(f.GraphCount(), 0);
    }
    ZyFactory().DestoryPackage(&library);
}

TEST(DiagramDropHandler, ANoteNeedsItsAnchoredElementOnTheDiagram)
{
    DiagramEditFixture f(ClassDiagramCode);
    ZyClass* a = f.package->CreateClass("A");
    ZyNote* note = f.package->CreateNote("note");
    f.Relate(f.package->CreateRelationshipOfNoteWithTheObject("anchor"), note, a);
    // Makes sure that the anchor is in place; without it the refusal below would prove nothing.
    ASSERT_EQ(note->GetRelationalObjectOfNote(), a);
    EXPECT_EQ(f.Show(note), nullptr);
    EXPECT_TRUE(f.ui.log.isEmpty());
    f.Show(a, ZyDrawPoint(300, 300));
    EXPECT_NE(f.Show(note), nullptr);
}

TEST(DiagramDropHandler, ASwimlaneJoinsTheLaneChainOnLayer50)
{
    DiagramEditFixture f(ActivityDiagramCode);
    auto* lane = dynamic_cast<ZySwimlaneGraph*>(f.Show(f.package->CreateSwimlane("lane"), ZyDrawPoint(20, 20)));
    ASSERT_NE(lane, nullptr);
    EXPECT_EQ(lane->GetLayer(), 50);
    // The lane must also be reachable as the start of the tool's lane chain, not only as one of
    // its graphs.
    EXPECT_EQ(f.tool.GetFirstSwimlaneGraph(), lane);
}
