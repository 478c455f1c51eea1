// The node create tools driven through the view's event protocol over a
// real model: what each tool makes, where, on which layer, the scripts that
// make nothing, the prompts, and the tools that work with the select tool.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CreateToolTestSupport.h"
#include "ElementTypeCode.h"
#include "ZyCreateActivityGraph.h"
#include "ZyCreateActorGraph.h"
#include "ZyCreateClassGraph.h"
#include "ZyCreateComponentGraph.h"
#include "ZyCreateDecisionGraph.h"
#include "ZyCreateDeviceGraph.h"
#include "ZyCreateEndGraph.h"
#include "ZyCreateInterfaceGraph.h"
#include "ZyCreateNodeGraph.h"
#include "ZyCreateNoteGraph.h"
#include "ZyCreateObjectGraph.h"
#include "ZyCreatePackageGraph.h"
#include "ZyCreateStartGraph.h"
#include "ZyCreateStateGraph.h"
#include "ZyCreateSwimlaneGraph.h"
#include "ZyCreateSynchronizationGraph.h"
#include "ZyCreateUseCaseGraph.h"
#include "ZyObjectRoot.h"

using namespace tooltest;

namespace
{
// One row per node tool: how to make the tool, and the numbers its node must carry. The tool types
// and results are written as plain numbers, so a changed constant shows up as a failure.
struct NodeCase
{
    const char* name;
    // Makes a new tool that the caller owns. The recording command is handed in for the tools that
    // need to see the graphs of the diagram.
    std::function<ZyCreateNodeCmd*(RecordingModifyCmd*)> make;
    // Evaluated when the check runs, by building a default graph, so the expected size follows the
    // graph class and is not copied here.
    std::function<ZyDrawSize()> defaultSize;
    int toolType;
    int result;
    int graphType;
    int elementType;
    // The layer expected on the graph. The graphic object behind it starts on 100 whatever stands
    // here.
    int layer;
    int diagram;
};

// For tools that work without the diagram's graphs; the argument is ignored and is there so that
// both kinds of maker have one signature.
template <class Tool>
std::function<ZyCreateNodeCmd*(RecordingModifyCmd*)> Plain()
{
    return [](RecordingModifyCmd*) { return new Tool(); };
}

// For tools that need the diagram's graphs. The command is passed as a pointer and must live
// longer than the tool.
template <class Tool>
std::function<ZyCreateNodeCmd*(RecordingModifyCmd*)> WithGraphs()
{
    return [](RecordingModifyCmd* graphs) {
        auto* tool = new Tool();
        tool->SetModifyCmd(graphs);
        return tool;
    };
}

template <class Graph>
std::function<ZyDrawSize()> SizeOf()
{
    return [] { return Graph().GetSize(); };
}

// Built once on first use and shared. The object's size needs its own lambda because it depends on
// the diagram type, and the package is the one row with another result, 10 instead of 2.
const std::vector<NodeCase>& NodeCases()
{
    static const std::vector<NodeCase> cases = {
        {"class", Plain<ZyCreateClassGraph>(), SizeOf<ZyClassGraph>(), 101, 2, GraphTypeClass, TypeClass, 100, ClassDiagramCode},
        {"note", Plain<ZyCreateNoteGraph>(), SizeOf<ZyNoteGraph>(), 103, 2, GraphTypeNote, TypeNote, 100, ClassDiagramCode},
        {"actor", WithGraphs<ZyCreateActorGraph>(), SizeOf<ZyActorGraph>(), 104, 2, GraphTypeActor, TypeActor, 99, UseCaseDiagramCode},
        {"activity", Plain<ZyCreateActivityGraph>(), SizeOf<ZyActivityGraph>(), 105, 2, GraphTypeActivity, TypeActivity, 100, ActivityDiagramCode},
        {"component", Plain<ZyCreateComponentGraph>(), SizeOf<ZyComponentGraph>(), 106, 2, GraphTypeComponent, TypeComponent, 100, ComponentDiagramCode},
        {"decision", Plain<ZyCreateDecisionGraph>(), SizeOf<ZyDecisionGraph>(), 107, 2, GraphTypeDecision, TypeDecision, 100, ActivityDiagramCode},
        {"device", Plain<ZyCreateDeviceGraph>(), SizeOf<ZyDeviceGraph>(), 108, 2, GraphTypeDevice, TypeDevice, 100, DeploymentDiagramCode},
        {"interface", Plain<ZyCreateInterfaceGraph>(), SizeOf<ZyInterfaceGraph>(), 109, 2, GraphTypeInterface, TypeInterface, 100, ClassDiagramCode},
        {"node", Plain<ZyCreateNodeGraph>(), SizeOf<ZyNodeGraph>(), 110, 2, GraphTypeNode, TypeNode, 100, DeploymentDiagramCode},
        {"object", WithGraphs<ZyCreateObjectGraph>(), [] { ZyObjectGraph g; g.SetDiagramType(ObjectDiagramCode); return g.GetSize(); }, 111, 2, GraphTypeObject, TypeObject, 99, ObjectDiagramCode},
        {"state", Plain<ZyCreateStateGraph>(), SizeOf<ZyStateGraph>(), 112, 2, GraphTypeState, TypeState, 100, StatechartDiagramCode},
        {"swimlane", WithGraphs<ZyCreateSwimlaneGraph>(), SizeOf<ZySwimlaneGraph>(), 113, 2, GraphTypeSwimlane, TypeSwimlane, 50, ActivityDiagramCode},
        {"usecase", Plain<ZyCreateUseCaseGraph>(), SizeOf<ZyUseCaseGraph>(), 114, 2, GraphTypeUseCase, TypeUseCase, 100, UseCaseDiagramCode},
        {"start", WithGraphs<ZyCreateStartGraph>(), SizeOf<ZyStartGraph>(), 115, 2, GraphTypeStart, TypeStart, 110, StatechartDiagramCode},
        {"end", Plain<ZyCreateEndGraph>(), SizeOf<ZyEndGraph>(), 116, 2, GraphTypeEnd, TypeEnd, 100, StatechartDiagramCode},
        {"sync", Plain<ZyCreateSynchronizationGraph>(), SizeOf<ZySynchronizationGraph>(), 117, 2, GraphTypeSynchronization, TypeSynchronization, 100, ActivityDiagramCode},
        {"package", Plain<ZyCreatePackageGraph>(), SizeOf<ZyPackageGraph>(), 16, 10, GraphTypePackage, TypePackage, 100, ClassDiagramCode},
    };
    return cases;
}

// A tool set up on a fresh diagram of the case's kind.
struct Bench
{
    // The members are built in the order they are declared, so the graphs exist when the tool
    // takes their address, and they are destroyed after the tool. Moving the tool above them would
    // break both.
    explicit Bench(const NodeCase& c) : diagram(c.diagram), tool(c.make(&graphs)) {}
    ToolDiagram diagram;
    RecordingModifyCmd graphs;
    std::unique_ptr<ZyCreateNodeCmd> tool;
    ToolView view;
};
} // namespace

// The same press, move and release is run for each kind of node. The press at (30, 40) and the
// move to (60, 70) differ from the release, so a node placed by either of them would be noticed.
TEST(ZyCreateNodeCmd, EachToolPlacesItsNodeAtTheReleasePointAndHandsItOver)
{
    for (const NodeCase& c : NodeCases())
    {
        SCOPED_TRACE(c.name);
        Bench b(c);
        // A scroll other than zero shows that the offset is stored beside the start point and not
        // added to it: the node stays at (80, 90) with the offset (5, 7).
        b.view.scroll = P(5, 7);
        const QImage before = b.view.image;
        EXPECT_EQ(b.tool->GetType(), c.toolType);
        std::vector<std::string> failures;
        b.view.Run(*b.tool,
                   {{Ev::Down, P(30, 40), 0, ToolResultNone},
                    {Ev::Move, P(60, 70), 0, ToolResultNone},
                    {Ev::Up, P(80, 90), 0, c.result}},
                   &failures);
        EXPECT_TRUE(failures.empty()) << failures.front();
        // The entity comes back as the root type; the checked cast also proves that the tool made
        // a node graph at all.
        auto* graph = dynamic_cast<ZyStaticObjectGraph*>(b.tool->GetEntity());
        ASSERT_NE(graph, nullptr);
        ASSERT_NE(graph->GetUMLGraphObj(), nullptr);
        // Must be read before the graph is adopted below, as adopting registers it with the
        // diagram.
        EXPECT_EQ(graph->GetUMLGraphObj()->GetDiagram(), nullptr) << "the tool registers nothing";
        // Takes the node over from the tool, which does not delete it, and registers it as the
        // view would.
        b.diagram.Adopt(graph);
        EXPECT_EQ(b.tool->GetOtherEntity(), nullptr);
        EXPECT_EQ(graph->GetType(), c.graphType);
        EXPECT_EQ(graph->GetStartPoint(), P(80, 90)) << "the release point alone places the node";
        EXPECT_EQ(graph->GetLayer(), c.layer);
        EXPECT_EQ(graph->GetOffsetPoint(), P(5, 7));
        EXPECT_NE(DiffPixels(b.view.image, before), 0) << "the new node is drawn at once";

        // Its new element goes into the package when the view registers it.
        ZyGraphObject* object = graph->GetUMLGraphObj();
        ASSERT_NE(object, nullptr);
        ASSERT_NE(object->GetObject(), nullptr);
        EXPECT_EQ(object->GetObject()->GetType(), c.elementType);
        // Differs from the graph's own layer for some tools: an actor's graph is on 99 and a
        // swimlane's on 50, while both objects say 100 here.
        EXPECT_EQ(object->GetLayer(), 100) << "the graphic object keeps the default layer until saved";
        // The object records where the node was made.
        EXPECT_EQ(object->m_StartPoint.x, 80);
        EXPECT_EQ(object->m_StartPoint.y, 90);
        // Drawing fits a box to its text afterwards; the object has the size
        // the node was made with: its kind's default, or for a class the size
        // of its compartments.
        if (c.graphType != GraphTypeClass)
        {
            EXPECT_EQ(object->m_iWidth, c.defaultSize().cx);
            EXPECT_EQ(object->m_iHeight, c.defaultSize().cy);
        }
        // Registered as the view registers it, a new element goes into the
        // diagram's package; a package becomes a child package through the view.
        if (c.elementType != TypePackage)
        {
            // The parent package is set by the registration in Adopt and not by the tool, so this
            // check would fail on a node that has not been adopted.
            EXPECT_EQ(object->GetObject()->GetParentPkg(), b.diagram.package);
        }
    }
}

// Checks which event orders count as a click. A node needs a press directly followed by its
// release, with moves allowed; a second press or a right press in between drops the pending node.
TEST(ZyCreateNodeCmd, ScriptsThatMakeNothingOrOneNode)
{
    struct Script
    {
        const char* name;
        std::vector<Step> steps;
        // How many new nodes the whole script must hand over.
        int nodes;
    };
    // In the double click script the first press and release make the node; the double click is
    // not a new press, so the release after it makes none. After two presses the tool is idle
    // again, and the next full click works.
    const std::vector<Script> scripts = {
        {"double click", {{Ev::Down, P(10, 10), 0, 0}, {Ev::Up, P(10, 10), 0, 2}, {Ev::DblClk, P(10, 10), 0, 0}, {Ev::Up, P(10, 10), 0, 0}}, 1},
        {"right press between", {{Ev::Down, P(10, 10), 0, 0}, {Ev::RDown, P(12, 12), 0, 0}, {Ev::Up, P(20, 20), 0, 0}}, 0},
        {"two presses", {{Ev::Down, P(10, 10), 0, 0}, {Ev::Down, P(11, 11), 0, 0}, {Ev::Up, P(20, 20), 0, 0}}, 0},
        {"afresh after two presses", {{Ev::Down, P(10, 10)}, {Ev::Down, P(11, 11)}, {Ev::Up, P(20, 20), 0, 0}, {Ev::Down, P(30, 30), 0, 0}, {Ev::Up, P(30, 30), 0, 2}}, 1},
        {"release alone", {{Ev::Up, P(20, 20), 0, 0}}, 0},
        {"zero-length press", {{Ev::Down, P(0, 0), 0, 0}, {Ev::Up, P(0, 0), 0, 2}}, 1},
    };
    for (const Script& s : scripts)
    {
        SCOPED_TRACE(s.name);
        ToolDiagram diagram(ClassDiagramCode);
        ToolView view;
        ZyCreateClassGraph tool;
        int made = 0;
        for (std::size_t i = 0; i < s.steps.size(); ++i)
        {
            const Step& step = s.steps[i];
            // The tool keeps its last entity, so a new node is recognised by a changed pointer and
            // not by a pointer that is set.
            ZyGraphRoot* before = tool.GetEntity();
            const int got = view.Send(tool, step.ev, step.point);
            // Steps written without an expected result are sent but not checked.
            if (step.expect >= 0)
            {
                EXPECT_EQ(got, step.expect) << "step " << i;
            }
            if (tool.GetEntity() != before)
            {
                ++made;
                // Adopting at once gives the node an owner. It also keeps it alive, so a later
                // node cannot get the same address and go uncounted.
                diagram.Adopt(tool.GetEntity());
            }
        }
        EXPECT_EQ(made, s.nodes);
    }

    // Cancel between press and release.
    ToolView view;
    ZyCreateNoteGraph tool;
    view.Send(tool, Ev::Down, P(10, 10));
    // Cancel called directly does the same as the right press in the scripts: the release that
    // follows finds no press to complete.
    EXPECT_EQ(tool.Cancel(), ToolResultNone);
    EXPECT_EQ(view.Send(tool, Ev::Up, P(10, 10)), ToolResultNone);
    EXPECT_EQ(tool.GetEntity(), nullptr);
}

// A tool still points to its last node when it starts the next one and when it is destroyed.
// Neither may delete a node that has been handed over.
TEST(ZyCreateNodeCmd, SuccessiveNodesAreHandedOverAndNeverDeletedByTheTool)
{
    ToolDiagram diagram(ClassDiagramCode);
    ToolView view;
    ZyGraphRoot* first = nullptr;
    {
        // The inner block ends the tool's life while the nodes live on in the diagram, so that the
        // read after it tests the node without its tool.
        ZyCreateClassGraph tool;
        view.Send(tool, Ev::Down, P(10, 10));
        ASSERT_EQ(view.Send(tool, Ev::Up, P(10, 10)), ToolResultNodeCreated);
        first = tool.GetEntity();
        // Adopted before the next click, as the tool's entity then changes to the second node.
        diagram.Adopt(first);
        view.Send(tool, Ev::Down, P(200, 10));
        ASSERT_EQ(view.Send(tool, Ev::Up, P(200, 10)), ToolResultNodeCreated);
        diagram.Adopt(tool.GetEntity());
        EXPECT_NE(tool.GetEntity(), first);
    }
    // The tool is gone; the first node lives on (ASan reports a use after free otherwise).
    EXPECT_EQ(static_cast<ZyStaticObjectGraph*>(first)->GetStartPoint(), P(10, 10));
}

// The prompt depends on whether a press is pending, and its wording speaks of a class even in the
// state tool.
TEST(ZyCreateNodeCmd, PromptsSpeakOfAClass)
{
    const std::string creates = "Creates a class";
    const std::string pending = "Please input new position of class";
    ToolView view;
    ZyCreateClassGraph classTool;
    EXPECT_EQ(classTool.GetMsg(), creates);
    view.Send(classTool, Ev::Down, P(1, 1));
    EXPECT_EQ(classTool.GetMsg(), "Please input position of class");
    view.Send(classTool, Ev::Move, P(2, 2));
    EXPECT_EQ(classTool.GetMsg(), pending);
    classTool.Cancel();

    ZyCreateStateGraph state;
    // Unlike the class tool, which has its text from the start, this tool stays silent until its
    // first move.
    EXPECT_EQ(state.GetMsg(), "");
    view.Send(state, Ev::Down, P(1, 1));
    EXPECT_EQ(state.GetMsg(), "") << "only the class tool prompts on a press";
    view.Send(state, Ev::Move, P(2, 2));
    EXPECT_EQ(state.GetMsg(), pending);
    state.Cancel();
    // After the cancel no press is pending, so the same move now brings the general text instead
    // of the one for a new position.
    view.Send(state, Ev::Move, P(3, 3));
    EXPECT_EQ(state.GetMsg(), creates);
}

// Unlike the base tool, which returns 1 for a null context, a node tool returns 0; a caller must
// look at the result.
TEST(ZyCreateNodeCmd, RefusesANullContextAndKeepsItsOwn)
{
    QImage image(20, 20, QImage::Format_RGB32);
    ZyPainterDrawContext dc(&image);
    ZyCreateEndGraph tool;
    EXPECT_EQ(tool.SetDC(&dc), 1);
    EXPECT_EQ(tool.SetDC(nullptr), 0);
}

// A statechart may have one start state. The tool looks for an existing one at the press, tells
// the user, and then treats the release as one without a press.
TEST(ZyCreateNodeCmd, SecondStartStateIsRefusedThroughTheNotifierOnEveryPress)
{
    ToolDiagram diagram(StatechartDiagramCode);
    RecordingModifyCmd graphs;
    // The existing start state must be known to the command the tool searches, and not just to the
    // diagram.
    graphs.Add(diagram, diagram.Place<ZyStartGraph>());
    RecordingNotifier notifier;
    ZyCreateStartGraph tool;
    tool.SetModifyCmd(&graphs);
    tool.SetNotifier(&notifier);
    ToolView view;
    std::vector<std::string> failures;
    view.Run(tool,
             {{Ev::Down, P(50, 50), 0, 0}, {Ev::Up, P(50, 50), 0, 0}, {Ev::Down, P(60, 60), 0, 0}, {Ev::Up, P(60, 60), 0, 0}},
             &failures);
    EXPECT_TRUE(failures.empty()) << failures.front();
    EXPECT_EQ(tool.GetEntity(), nullptr);
    // Two presses give two messages: the refusal is not remembered, and the two releases add none.
    ASSERT_EQ(notifier.messages.size(), 2u);
    EXPECT_EQ(notifier.messages[0].first, "There are already start in the diagram");
    EXPECT_EQ(notifier.messages[0].second, "Zyvane");
}

// Lanes and sequence lifelines are passed to the modify command for placing before they are bound
// to an element. The recording command notes for each placed graph whether it was bound at that
// moment.
TEST(ZyCreateNodeCmd, LanesAndSequenceLifelinesArePlacedBeforeTheirElementIsMade)
{
    struct Case
    {
        const char* name;
        std::function<ZyCreateNodeCmd*(RecordingModifyCmd*)> make;
        bool placed;
    };
    auto actorOn = [](int type) {
        // The inner lambda copies the type, because it is called long after actorOn has returned
        // and its parameter is gone.
        return [type](RecordingModifyCmd* g) {
            auto* t = new ZyCreateActorGraph();
            t->SetModifyCmd(g);
            t->SetDiagramType(type);
            return static_cast<ZyCreateNodeCmd*>(t);
        };
    };
    auto objectOn = [](int type) {
        return [type](RecordingModifyCmd* g) {
            auto* t = new ZyCreateObjectGraph();
            t->SetModifyCmd(g);
            t->SetDiagramType(type);
            return static_cast<ZyCreateNodeCmd*>(t);
        };
    };
    const Case cases[] = {
        {"actor on a sequence diagram", actorOn(SequenceDiagramCode), true},
        {"actor on a use-case diagram", actorOn(UseCaseDiagramCode), false},
        {"object on a sequence diagram", objectOn(SequenceDiagramCode), true},
        {"object on a collaboration diagram", objectOn(CollaboratoryDiagramCode), false},
        {"lane", WithGraphs<ZyCreateSwimlaneGraph>(), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The model is a class diagram in all cases; whether a node is placed follows from the
        // type set on the tool and not from this diagram.
        ToolDiagram diagram(ClassDiagramCode);
        RecordingModifyCmd graphs;
        std::unique_ptr<ZyCreateNodeCmd> tool(c.make(&graphs));
        ToolView view;
        view.Send(*tool, Ev::Down, P(40, 40));
        EXPECT_EQ(view.Send(*tool, Ev::Up, P(40, 40)), ToolResultNodeCreated);
        diagram.Adopt(tool->GetEntity());
        // Actors and objects on other diagrams stay where they were clicked, so the placing call
        // must not have been made at all.
        if (!c.placed)
        {
            EXPECT_TRUE(graphs.placed.empty());
            continue;
        }
        ASSERT_EQ(graphs.placed.size(), 1u);
        EXPECT_EQ(graphs.placed[0], tool->GetEntity());
        // By now the node has its element; the flag was recorded during the placing call, which is
        // the only way to check the order of the two steps.
        EXPECT_FALSE(graphs.boundWhenPlaced[0]);
    }
}

// The extra height belongs to the object diagram alone: if a default object is 50 high, it must be
// 80 there and stay 50 on the other two.
TEST(ZyCreateNodeCmd, AnObjectOnAnObjectDiagramIsTallerByItsNameHeight)
{
    ToolDiagram diagram(ObjectDiagramCode);
    ToolView view;
    // Taken from an object with no diagram type set, so the check rests on the difference of 30
    // and not on a fixed height.
    const int plain = ZyObjectGraph().GetSize().cy;
    for (int type : {ObjectDiagramCode, SequenceDiagramCode, CollaboratoryDiagramCode})
    {
        SCOPED_TRACE(type);
        // A new tool for each type, so that no setting carries over from the previous pass.
        ZyCreateObjectGraph tool;
        tool.SetDiagramType(type);
        view.Send(tool, Ev::Down, P(10, 10));
        ASSERT_EQ(view.Send(tool, Ev::Up, P(10, 10)), ToolResultNodeCreated);
        auto* object = static_cast<ZyObjectGraph*>(tool.GetEntity());
        diagram.Adopt(object);
        EXPECT_EQ(object->GetSize().cy, type == ObjectDiagramCode ? plain + 30 : plain);
    }
}
