// The select tool as the container of a diagram's graphs: holding them in
// drawing order, the selection, hit tests and lookups by model element.

#include <type_traits>

#include <gtest/gtest.h>

#include "ToolTestSupport.h"
#include "ZyActorGraph.h"
#include "ZyClassGraph.h"
#include "ZyDependencyRelationGraph.h"
#include "ZyNoteGraph.h"
#include "ZyObject.h"
#include "ZyObjectGraph.h"
#include "ZyRectangleGraph.h"
#include "ZyStartGraph.h"
#include "ZySwimlaneGraph.h"

using namespace tooltest;

namespace
{
// Opens the layer bounds to the test.
class OpenModifyCmd : public ZyModifyCmd
{
public:
    // Writes the stored type field directly, so a test can show that GetType answers without
    // regard to it.
    void SetStoredType(int type) { m_iType = type; }
    using ZyModifyCmd::GetCtrlPointSequence;
    using ZyModifyCmd::GetMaxLayer;
    using ZyModifyCmd::GetMinLayer;
};

// Makes an object graph of the sequence diagram kind with its start point at (x, y) and lets the
// view add it. Two calls that differ in x alone give heads and lifelines side by side at the same
// height.
ZyObjectGraph* AddObject(SelectView& s, int x, int y)
{
    auto* object = s.diagram.Make<ZyObjectGraph>();
    object->SetStartPoint(P(x, y));
    object->SetDiagramType(SequenceDiagramCode);
    s.Add(object);
    return object;
}
} // namespace

// AddObj and RemoveObj answer 1 when they changed the container and 0 when they left it alone. A
// duplicate, a null pointer and a graph no longer held are all refused with 0 rather than treated
// as errors.
TEST(ZyModifyCmdContainer, HoldsEachGraphOnceAndRemovingHandsItBack)
{
    SelectView s;
    auto* a = s.AddNode<ZyClassGraph>(20, 20, 100, 60);
    // AddNode has already put the graph into the tool, so this second AddObj must be refused and
    // the count below stays at 1.
    EXPECT_EQ(s.cmd.AddObj(a), 0) << "held already";
    EXPECT_EQ(s.cmd.GetAllObjs().size(), 1u);
    EXPECT_EQ(s.cmd.AddObj(nullptr), 0);
    EXPECT_EQ(s.cmd.SearchObj(a), a);
    EXPECT_EQ(s.cmd.RemoveObj(a), 1);
    EXPECT_EQ(s.cmd.SearchObj(a), nullptr);
    EXPECT_EQ(s.cmd.RemoveObj(a), 0);
    // Handed back, not deleted (ASan would report the use after free).
    EXPECT_EQ(a->GetType(), GraphTypeClass);
    // After RemoveObj the tool no longer deletes the graph, so the test hands it to the diagram to
    // have an owner again.
    s.diagram.Adopt(a);
}

namespace
{
// A shape that reports its own deletion.
class WatchedShape : public ZyRectangleGraph
{
public:
    // The counter is borrowed and must outlive the shape, because the destructor still writes to
    // it. The shapes of one test share a single counter, so its value is the number deleted so
    // far.
    explicit WatchedShape(int* deletions) : ZyRectangleGraph(P(0, 0), P(10, 10), 1), m_deletions(deletions) {}
    // The override compiles only against a virtual base destructor, which is what lets a delete
    // through a base pointer reach this count.
    ~WatchedShape() override { ++*m_deletions; }

private:
    int* m_deletions;
};
} // namespace

TEST(ZyModifyCmdContainer, OwnsWhatItHoldsAndNothingElse)
{
    static_assert(!std::is_copy_constructible_v<ZyModifyCmd> && !std::is_copy_assignable_v<ZyModifyCmd>,
                  "a copy would delete the graphs a second time");
    int deletions = 0;
    // Created outside the block below, so that it can be examined after the tool that held it for
    // a while is gone.
    auto* kept = new WatchedShape(&deletions);
    {
        // The inner scope ends the tool's life before the deletions are counted.
        ZyModifyCmd cmd;
        ASSERT_EQ(cmd.AddObj(new WatchedShape(&deletions)), 1);
        auto* lane = new ZySwimlaneGraph();
        cmd.SetDiagramType(ActivityDiagramCode);
        // The lane becomes known to the tool in two ways, as a swimlane and, by the AddObj below,
        // as a held graph. Destroying the tool must still delete it just once.
        cmd.InsertSwimlane(lane);
        ASSERT_EQ(cmd.AddObj(lane), 1);
        ASSERT_EQ(cmd.AddObj(kept), 1);
        // The shape is also selected when it is removed, so a pointer left in the selection would
        // be a second way for the tool to reach a graph it has given back.
        cmd.AddHotObj(kept);
        ASSERT_EQ(cmd.RemoveObj(kept), 1);
        EXPECT_EQ(deletions, 0) << "removing hands the graph back";
    }
    EXPECT_EQ(deletions, 1) << "the held shape goes with the tool, the removed one stays";
    delete kept;
    EXPECT_EQ(deletions, 2);
}

// With no graph held, point and element lookups answer null, including those asked with a null
// element, and the numeric getters fall back to fixed defaults.
TEST(ZyModifyCmdContainer, AnEmptyContainerFindsNothing)
{
    OpenModifyCmd cmd;
    ZyvaneModel model("M");
    EXPECT_EQ(cmd.GetObjInAPoint(P(0, 0)), nullptr);
    EXPECT_EQ(cmd.GetStaticObjectInAPoint(P(0, 0)), nullptr);
    EXPECT_EQ(cmd.GetInteractiveObjectGraphInAPoint(P(0, 0)), nullptr);
    EXPECT_EQ(cmd.GetInteractiveObjectInLifeLine(P(0, 0)), nullptr);
    EXPECT_EQ(cmd.GetObjectGraphInLifeLine(P(0, 0)), nullptr);
    // The default package is a real element that simply has no graph here; the two lookups after
    // it are given null instead.
    EXPECT_EQ(cmd.GetGraphRootFromAUMLObject(model.GetDefaultPkg()), nullptr);
    EXPECT_EQ(cmd.GetInteractiveGraphFromAUMLObject(nullptr), nullptr);
    EXPECT_EQ(cmd.GetObjectGraphFromAUMLObject(nullptr), nullptr);
    EXPECT_EQ(cmd.HasStartState(), 0);
    // With no graph to take a layer from, the lowest and the highest layer are both reported as
    // 100.
    EXPECT_EQ(cmd.GetMinLayer(), 100);
    EXPECT_EQ(cmd.GetMaxLayer(), 100);
    EXPECT_EQ(cmd.GetDiagramType(), 0);
    EXPECT_EQ(cmd.GetPageSize(), ZyDrawSize(100, 100));
    EXPECT_EQ(cmd.GetFirstSwimlaneGraph(), nullptr);
    cmd.SetStoredType(5);
    EXPECT_EQ(cmd.GetType(), ToolTypeModify) << "whatever the field holds";
    std::deque<ZyDrawRoot*> none;
    // An empty list of graphs is valid input and leaves the container empty.
    cmd.BringToFront(none);
    EXPECT_TRUE(cmd.GetAllObjs().empty());
}

// Hit tests search from the top of the drawing order down: first by layer, and on the same layer
// the graph added later wins. The test changes that order step by step and asks about the same two
// points again.
TEST(ZyModifyCmdContainer, TheTopmostGraphWinsEveryHitTest)
{
    SelectView s(SequenceDiagramCode);
    auto* first = AddObject(s, 20, 20);
    auto* second = AddObject(s, 30, 20);
    const P onBoth(40, 30);
    // This point is on the first lifeline's axis and 10 to the left of the second's. The second
    // still wins below, so a lifeline is hit at least 10 pixels beside its axis, and being topmost
    // counts for more than being nearest.
    const P onBothLifelines(first->GetAxisOfXOfLifeLine(), first->GetTopOfLifeLine() + 50);
    ASSERT_EQ(first->GetAxisOfXOfLifeLine() + 10, second->GetAxisOfXOfLifeLine());
    EXPECT_EQ(s.cmd.GetObjInAPoint(onBoth), second);
    EXPECT_EQ(s.cmd.GetStaticObjectInAPoint(onBoth), second);
    EXPECT_EQ(s.cmd.GetInteractiveObjectGraphInAPoint(onBoth), second);
    EXPECT_EQ(s.cmd.GetInteractiveObjectInLifeLine(onBothLifelines), second);
    EXPECT_EQ(s.cmd.GetObjectGraphInLifeLine(onBothLifelines), second);

    // A higher layer wins over a later graph.
    std::deque<ZyDrawRoot*> q{first};
    // Both objects started on the same layer. Raising the first one puts it above the second
    // although it was added earlier.
    s.cmd.BringForward(q);
    EXPECT_EQ(s.cmd.GetObjInAPoint(onBoth), first);
    EXPECT_EQ(s.cmd.GetObjectGraphInLifeLine(onBothLifelines), first);

    // Free shapes are hit too, but only nodes by the node test.
    auto* shape = s.diagram.Make<ZyRectangleGraph>(P(35, 25), P(60, 40), 1);
    s.Add(shape);
    shape->SetLayer(200);
    // Found under its old layer all the same, so it is never held twice.
    EXPECT_EQ(s.cmd.AddObj(shape), 0);
    // Changing the layer of a held graph does not move it in the drawing order. Taking it out and
    // holding it again files it under layer 200, above both objects.
    EXPECT_EQ(s.Unhold(shape), 1);
    s.Hold(shape);
    EXPECT_EQ(s.cmd.GetObjInAPoint(onBoth), shape);
    // The rectangle covers the point and is topmost, but it is no node, so the node test passes
    // through it to the object below.
    EXPECT_EQ(s.cmd.GetStaticObjectInAPoint(onBoth), first);
    EXPECT_EQ(s.cmd.GetObjInAPoint(P(390, 290)), nullptr);
}

TEST(ZyModifyCmdContainer, LookupsByElementFindTheTopmostGraphOfIt)
{
    SelectView s(SequenceDiagramCode);
    auto* object = AddObject(s, 20, 20);
    auto* actor = s.diagram.Make<ZyActorGraph>();
    actor->SetStartPoint(P(200, 20));
    s.Add(actor);
    auto* shape = s.diagram.Make<ZyRectangleGraph>(P(300, 200), P(350, 250), 1);
    s.Add(shape);
    // A graph reaches its model element through its UML graph object; the lookups below go the
    // other way, from element to graph.
    ZyObjectRoot* objectElement = object->GetUMLGraphObj()->GetObject();
    ZyObjectRoot* actorElement = actor->GetUMLGraphObj()->GetObject();
    // GetObjectGraphFromAUMLObject is asked with a ZyObject, so the element's type is checked here
    // before it is used.
    auto* asObject = dynamic_cast<ZyObject*>(objectElement);
    ASSERT_NE(asObject, nullptr);

    EXPECT_EQ(s.cmd.GetGraphRootFromAUMLObject(objectElement), object);
    EXPECT_EQ(s.cmd.GetInteractiveGraphFromAUMLObject(actorElement), actor);
    EXPECT_EQ(s.cmd.GetObjectGraphFromAUMLObject(asObject), object);
    // The package is an element that no held graph shows, so the lookup ends with null.
    EXPECT_EQ(s.cmd.GetGraphRootFromAUMLObject(s.diagram.package), nullptr);

    // A second graph of the same element, added later, is found first.
    auto* again = s.diagram.Make<ZyObjectGraph>();
    again->SetStartPoint(P(100, 20));
    // Sharing the UML graph object makes both graphs stand for the same element.
    again->SetUMLGraphObj(object->GetUMLGraphObj());
    s.Hold(again);
    EXPECT_EQ(s.cmd.GetObjectGraphFromAUMLObject(asObject), again);
    EXPECT_EQ(s.cmd.GetGraphRootFromAUMLObject(objectElement), again);
    // Two graphs point to one UML graph object at this stage. Detaching the second before teardown
    // leaves the first as its single user.
    again->SetUMLGraphObj(nullptr);
}

// The answer follows the graphs held at the moment: a note alone does not count, adding a start
// graph turns it to 1, and removing that graph turns it back to 0.
TEST(ZyModifyCmdContainer, StartStateIsNoticed)
{
    SelectView s(ActivityDiagramCode);
    s.AddNode<ZyNoteGraph>(20, 20, 80, 40);
    EXPECT_EQ(s.cmd.HasStartState(), 0);
    auto* start = s.diagram.Make<ZyStartGraph>(P(200, 50));
    s.Add(start);
    EXPECT_EQ(s.cmd.HasStartState(), 1);
    s.Unhold(start);
    EXPECT_EQ(s.cmd.HasStartState(), 0);
}

// Checks that the selection is kept in the order of selecting, and that
// IsSelect2StaticGraphObjects counts nodes while passing over connectors and lanes.
TEST(ZyModifyCmdContainer, SelectionKeepsOrderAndCountsNodeGraphs)
{
    SelectView s(ActivityDiagramCode);
    auto* a = s.AddNode<ZyClassGraph>(20, 20, 100, 60);
    auto* note = s.AddNode<ZyNoteGraph>(200, 20, 80, 40);
    auto* line = s.diagram.Make<ZyDependencyRelationGraph>();
    s.Hold(line);
    auto* lane1 = s.Hold(s.diagram.Make<ZySwimlaneGraph>());
    auto* lane2 = s.Hold(s.diagram.Make<ZySwimlaneGraph>());

    struct Case
    {
        std::vector<ZyDrawRoot*> selected;
        int two;
    };
    // Class and note count as nodes; the connector and the lanes do not. So two lanes give 0,
    // while the fourth selection has four graphs and still gives 1, because exactly two of them,
    // note and a, are nodes.
    const Case cases[] = {{{a, line}, 0}, {{lane1, lane2}, 0}, {{a, note}, 1}, {{line, lane1, note, a}, 1}, {{}, 0}};
    for (const Case& c : cases)
    {
        // AddHotObj refuses a graph that is selected already, so each case has to start from an
        // empty selection to get 1 for each graph.
        s.cmd.ClearHotObjs();
        for (ZyDrawRoot* graph : c.selected)
            EXPECT_EQ(s.cmd.AddHotObj(graph), 1);
        EXPECT_EQ(s.cmd.IsSelect2StaticGraphObjects(), c.two) << c.selected.size();
        // The fourth case selects a last although it was added to the diagram first, which tells
        // the order of selecting from the drawing order.
        const std::deque<ZyDrawRoot*> hot = s.cmd.GetAllHotObjs();
        EXPECT_EQ(std::vector<ZyDrawRoot*>(hot.begin(), hot.end()), c.selected);
    }
    // The last case above selects nothing, so a is free to be selected here and is refused only on
    // the second try.
    EXPECT_EQ(s.cmd.AddHotObj(a), 1);
    EXPECT_EQ(s.cmd.AddHotObj(a), 0) << "selected already";
    EXPECT_EQ(s.cmd.DelHotObj(note), 0) << "not selected";
    EXPECT_EQ(s.cmd.DelHotObj(a), 1);
    EXPECT_FALSE(s.cmd.SearchHotObj(a));
}

TEST(ZyModifyCmdContainer, HandleUnderThePointWithinThreePixels)
{
    OpenModifyCmd cmd;
    ZyvaneModel model("M");
    // The box runs from (20, 20) to (120, 80), which puts handle 0 at the top left corner, handle
    // 1 at (70, 20) in the middle of the top edge and handle 4 at the bottom right corner.
    ZyClassGraph graph;
    graph.SetStartPoint(P(20, 20));
    graph.SetSize(ZyDrawSize(100, 60));
    struct Case
    {
        P point;
        int handle;
    };
    // The distance is taken on each axis by itself, so the hit area is a square: (17, 17) is 3 off
    // both ways and hits handle 0, while (16, 20) is 4 off on one axis and misses.
    const Case cases[] = {{P(20, 20), 0},  {P(17, 17), 0},  {P(23, 23), 0},   {P(16, 20), -1}, {P(70, 17), 1},
                          {P(123, 83), 4}, {P(124, 80), -1}, {P(20, 84), -1}, {P(70, 50), -1}};
    for (const Case& c : cases)
        EXPECT_EQ(cmd.GetCtrlPointSequence(&graph, c.point), c.handle) << c.point.x << "," << c.point.y;
    // A null graph gives the same -1 as a miss.
    EXPECT_EQ(cmd.GetCtrlPointSequence(nullptr, P(0, 0)), -1);
}

TEST(ZyModifyCmdContainer, RemovingASelectedNodeUnlistsItEverywhere)
{
    SelectView s(ActivityDiagramCode);
    // The lane covers (0, 0) to (200, 280) and so encloses the note's box of (20, 60) to (100,
    // 100), which makes AddObj list the note in the lane.
    auto* lane = s.AddLane(0, 0, 200, 280);
    // Made by hand so the test can delete it like the view does.
    auto* node = new ZyNoteGraph();
    node->SetStartPoint(P(20, 60));
    node->SetSize(ZyDrawSize(80, 40));
    s.cmd.AddObj(node);
    ASSERT_EQ(lane->SearchContainObj(node), node);
    s.Click(P(30, 70));
    ASSERT_TRUE(s.cmd.SearchHotObj(node));

    // Besides the container itself, the selection, the lane's list and the pending handle changes
    // name this node. RemoveObj has to clear them all, as the caller may delete the graph next.
    EXPECT_EQ(s.cmd.RemoveObj(node), 1);
    EXPECT_FALSE(s.cmd.SearchHotObj(node));
    EXPECT_EQ(lane->SearchContainObj(node), nullptr);
    // Deleting before the handles are drawn matters: an entry left in the list would make the
    // drawing below use a freed graph.
    delete node;
    // The list of changed handles no longer names the deleted graph.
    s.view.Paint([&](ZyDrawContext& dc) {
        s.cmd.SetDC(&dc);
        s.cmd.DrawChangeCtrlPoint(DrawModeNormal, UseOffsetScrolled);
        // The drawing context lives only as long as this paint call, so the tool must not keep the
        // pointer.
        s.cmd.SetDC(nullptr);
    });
    s.view.Repaint();
    EXPECT_EQ(s.Stale(), 0);
}

TEST(ZyModifyCmdContainer, DrawsInLayerOrderWithTheScrollOffset)
{
    SelectView s;
    auto* a = s.AddNode<ZyNoteGraph>(20, 20, 80, 40);
    auto* b = s.AddNode<ZyNoteGraph>(60, 40, 80, 40);
    EXPECT_EQ(s.cmd.GetAllObjs(), (std::vector<ZyDrawRoot*>{a, b}));
    std::deque<ZyDrawRoot*> q{a};
    // Being brought to the front means going to the end of the list: what comes later is drawn
    // over what comes before.
    s.cmd.BringToFront(q);
    EXPECT_EQ(s.cmd.GetAllObjs(), (std::vector<ZyDrawRoot*>{b, a}));

    // Scrolled by (10, 10) the picture moves up-left by as much.
    const QImage plain = s.view.FreshRender();
    s.view.scroll = P(10, 10);
    const QImage scrolled = s.view.FreshRender();
    // The note's corner at (20, 20) shows up at (10, 10), the graph's position minus the scroll
    // offset.
    EXPECT_EQ(scrolled.pixel(20 - 10, 20 - 10), plain.pixel(20, 20));
    // The offset has also reached the graph itself.
    EXPECT_EQ(a->GetOffsetPoint(), P(10, 10));
}

// The drawing order a diagram's file kept, put back after a build: on each
// layer the graphs given follow in the order given, after those not given;
// layers and the selection stay.
TEST(ZyModifyCmdContainer, GraphsPutInADrawingOrderFollowItOnTheirLayers)
{
    SelectView s;
    auto* a = s.AddNode<ZyClassGraph>(20, 20, 100, 60);
    auto* b = s.AddNode<ZyClassGraph>(40, 40, 100, 60);
    auto* c = s.AddNode<ZyClassGraph>(60, 60, 100, 60);
    auto* d = s.AddNode<ZyClassGraph>(80, 80, 100, 60);
    d->SetLayer(99);
    // As the layer was changed while d was held, it is taken out and held again to move to its
    // place on layer 99.
    ASSERT_EQ(s.Unhold(d), 1);
    s.Hold(d);
    s.cmd.AddHotObj(b);

    // Before the call the order is d, a, b, c. Layer 99 has just d, so naming it between c and a
    // changes nothing for it. On the other layer b is not named and goes first, then c and a
    // follow in the order given.
    s.cmd.PutInDrawingOrder({c, d, a});
    EXPECT_EQ(s.cmd.GetAllObjs(), (std::vector<ZyDrawRoot*>{d, b, c, a}));
    EXPECT_EQ(d->GetLayer(), 99);
    EXPECT_EQ(s.cmd.GetAllHotObjs(), (std::deque<ZyDrawRoot*>{b}));
}
