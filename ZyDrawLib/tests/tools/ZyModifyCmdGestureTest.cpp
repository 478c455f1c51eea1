// The select tool's mouse gestures: result codes and modes per event, what a
// release does to the selection and the graphs, the lane rules of activity
// diagrams, and XOR echoes that leave the view as a repaint would.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ToolTestSupport.h"
#include "ZyClassGraph.h"
#include "ZyDependencyRelationGraph.h"
#include "ZyModifyCmd.h"
#include "ZyNoteGraph.h"
#include "ZySwimlaneGraph.h"
#include "ZyToolStrings.h"

using namespace tooltest;

namespace
{
// Spells the selection as letters in the order of selecting, with "?" for a graph that is neither
// of the two, so an unexpected graph shows up in the comparison.
std::string Names(const std::deque<ZyDrawRoot*>& selected, ZyDrawRoot* a, ZyDrawRoot* b)
{
    std::string names;
    for (ZyDrawRoot* graph : selected)
        names += graph == a ? "A" : graph == b ? "B" : "?";
    return names;
}
} // namespace

// Two classes, A at (20, 20) and B at (200, 20), both 100 x 60; empty space
// below them. Each row starts from a fresh tool with nothing selected.
TEST(ZyModifyCmdGestures, EventSequencesGiveTheirCodesModesAndSelection)
{
    // The fourth value of a step is the result code expected from that event. Mode, selection and
    // A's box are compared once, after the last step.
    struct Row
    {
        const char* name;
        std::vector<Step> steps;
        int mode;
        const char* selected;
        ZyDrawRect boxA;
    };
    // A's box where it starts, given as left, top, right, bottom; rows that must not move or
    // reshape A expect it unchanged.
    const ZyDrawRect a0(20, 20, 120, 80);
    // A moved graph shifts by release point minus press point: from (50, 50) to (70, 75) is (20,
    // 25), which takes A from (20, 20) to (40, 45). One move event is enough to make a press a
    // drag, so the zero-length drag reports ToolResultMoved with the box unchanged. The mode is
    // not reset by a release, so the rows expect the mode of the gesture just finished.
    const std::vector<Row> rows = {
        {"click on a graph", {{Ev::Down, P(50, 50), 0, 0}, {Ev::Up, P(50, 50), 0, 0}}, ModifyModePressed, "A", a0},
        {"drag a graph",
         {{Ev::Down, P(50, 50), 0, 0}, {Ev::Move, P(60, 60), 0, 0}, {Ev::Move, P(70, 75), 0, 0},
          {Ev::Up, P(70, 75), 0, ToolResultMoved}},
         ModifyModeMoving, "A", ZyDrawRect(40, 45, 140, 105)},
        {"zero-length drag",
         {{Ev::Down, P(50, 50), 0, 0}, {Ev::Move, P(50, 50), 0, 0}, {Ev::Up, P(50, 50), 0, ToolResultMoved}},
         ModifyModeMoving, "A", a0},
        {"click on empty space", {{Ev::Down, P(20, 250), 0, 0}, {Ev::Up, P(20, 250), 0, 0}}, ModifyModeRubberBand,
         "", a0},
        {"rubber band around A",
         {{Ev::Down, P(10, 10), 0, 0}, {Ev::Move, P(100, 100), 0, 0}, {Ev::Move, P(130, 90), 0, 0},
          {Ev::Up, P(130, 90), 0, 0}},
         ModifyModeRubberBand, "A", a0},
        {"handle drag of the single selected graph",
         {{Ev::Down, P(50, 50), 0, 0}, {Ev::Up, P(50, 50), 0, 0}, {Ev::Down, P(120, 80), 0, 0},
          {Ev::Move, P(130, 90), 0, 0}, {Ev::Move, P(140, 100), 0, 0}, {Ev::Up, P(140, 100), 0, ToolResultReshaped}},
         ModifyModeHandle, "A", ZyDrawRect(20, 20, 140, 100)},
        {"right click on a graph", {{Ev::RDown, P(250, 50), 0, ToolResultObjectMenu}}, ModifyModeIdle, "B", a0},
        {"right click on a graph, then a move",
         {{Ev::RDown, P(250, 50), 0, ToolResultObjectMenu}, {Ev::Move, P(260, 60), 0, ToolResultIdle}},
         ModifyModeIdle, "B", a0},
        {"right click on empty space keeps the mode",
         {{Ev::Down, P(50, 50), 0, 0}, {Ev::Up, P(50, 50), 0, 0}, {Ev::RDown, P(20, 250), 0, 0}},
         ModifyModePressed, "", a0},
        {"double click on a graph",
         {{Ev::Down, P(250, 50), 0, 0}, {Ev::Up, P(250, 50), 0, 0}, {Ev::DblClk, P(250, 50), 0, ToolResultObjectOpen},
          {Ev::Up, P(250, 50), 0, 0}},
         ModifyModeIdle, "B", a0},
        {"double click on empty space", {{Ev::DblClk, P(20, 250), 0, 0}}, ModifyModeIdle, "", a0},
        {"double click ends a drag as a release",
         {{Ev::Down, P(50, 50), 0, 0}, {Ev::Move, P(60, 60), 0, 0}, {Ev::DblClk, P(60, 60), 0, 0},
          {Ev::Up, P(60, 60), 0, 0}},
         ModifyModeMoving, "A", ZyDrawRect(30, 30, 130, 90)},
        {"right click during a drag cancels it",
         {{Ev::Down, P(50, 50), 0, 0}, {Ev::Move, P(90, 90), 0, 0}, {Ev::RDown, P(90, 90), 0, 0},
          {Ev::Up, P(90, 90), 0, 0}},
         ModifyModeMoving, "A", a0},
        {"a second press before the release changes nothing",
         {{Ev::Down, P(50, 50), 0, 0}, {Ev::Down, P(250, 50), 0, 0}, {Ev::Up, P(250, 50), 0, 0}},
         ModifyModePressed, "A", a0},
        {"a release without a press", {{Ev::Up, P(50, 50), 0, 0}}, ModifyModeIdle, "", a0},
    };
    for (const Row& row : rows)
    {
        // A new view and tool for each row keep the mode and selection of one row out of the next.
        SelectView s;
        auto* a = s.AddNode<ZyClassGraph>(20, 20, 100, 60);
        auto* b = s.AddNode<ZyClassGraph>(200, 20, 100, 60);
        std::vector<std::string> failures;
        // Run gathers the failed steps as text, so that they can be reported together with the
        // row's name.
        s.view.Run(s.cmd, row.steps, &failures);
        for (const std::string& f : failures)
            ADD_FAILURE() << row.name << " " << f;
        EXPECT_EQ(s.cmd.GetModifyMode(), row.mode) << row.name;
        EXPECT_EQ(Names(s.cmd.GetAllHotObjs(), a, b), row.selected) << row.name;
        EXPECT_EQ(BoxOf(a), row.boxA) << row.name;
        // No row drags or reshapes B, so its box must be the same after each of them.
        EXPECT_EQ(BoxOf(b), ZyDrawRect(200, 20, 300, 80)) << row.name;
    }
}

// The prompt depends on what the tool has gone through: it differs between a new tool and one
// moved over empty space after a click there.
TEST(ZyModifyCmdGestures, PromptsAndFixedType)
{
    SelectView s;
    EXPECT_EQ(s.cmd.GetMsg(), "Move icon(s) or Resize icon(s)");
    EXPECT_EQ(s.cmd.GetType(), ToolTypeModify);
    s.Click(P(20, 250));
    // The click has left the tool in rubber band mode with the button up. A move then gives
    // ToolResultNone, whereas the table above expects ToolResultIdle for a move in idle mode.
    EXPECT_EQ(s.Send(Ev::Move, P(30, 250)), ToolResultNone);
    EXPECT_EQ(s.cmd.GetMsg(), "Please Select icon(s)");
    EXPECT_EQ(s.cmd.GetEntity(), nullptr);
    EXPECT_EQ(s.cmd.GetOtherEntity(), nullptr);
}

TEST(ZyModifyCmdGestures, MultiSelectionMovesTogetherAndCtrlClickDropsOne)
{
    SelectView s;
    auto* a = s.AddNode<ZyClassGraph>(20, 20, 100, 60);
    auto* b = s.AddNode<ZyClassGraph>(200, 20, 100, 60);
    auto* c = s.AddNode<ZyNoteGraph>(20, 150, 80, 40);
    // The plain click selects A alone; the two clicks with Ctrl add B and then the note.
    s.Click(P(50, 50));
    s.Click(P(250, 50), MK_CONTROL);
    s.Click(P(50, 170), MK_CONTROL);
    ASSERT_EQ(s.cmd.GetAllHotObjs().size(), 3u);

    // A plain click on a member keeps the selection; the drag moves all of it.
    s.Send(Ev::Down, P(250, 50));
    EXPECT_EQ(s.cmd.GetAllHotObjs().size(), 3u);
    s.Send(Ev::Move, P(260, 70));
    // The distance runs from the press to the release, not to the last move: (265, 80) minus (250,
    // 50) is (15, 30), and each of the three graphs shifts by that.
    EXPECT_EQ(s.Send(Ev::Up, P(265, 80)), ToolResultMoved);
    EXPECT_EQ(BoxOf(a), ZyDrawRect(35, 50, 135, 110));
    EXPECT_EQ(BoxOf(b), ZyDrawRect(215, 50, 315, 110));
    EXPECT_EQ(BoxOf(c), ZyDrawRect(35, 180, 115, 220));

    // Ctrl on a selected graph unselects only it; a drag from there moves the rest.
    s.Send(Ev::Down, P(250, 70), MK_CONTROL);
    // Ctrl takes B out at the press already, before any move or release.
    EXPECT_FALSE(s.cmd.SearchHotObj(b));
    EXPECT_EQ(s.cmd.GetAllHotObjs().size(), 2u);
    s.Send(Ev::Move, P(240, 70));
    // B was under the pointer when the drag began but is no longer selected, so it stays while A
    // and the note shift by (-10, 0).
    EXPECT_EQ(s.Send(Ev::Up, P(240, 70)), ToolResultMoved);
    EXPECT_EQ(BoxOf(a), ZyDrawRect(25, 50, 125, 110));
    EXPECT_EQ(BoxOf(b), ZyDrawRect(215, 50, 315, 110));
    EXPECT_EQ(BoxOf(c), ZyDrawRect(25, 180, 105, 220));

    // Empty space clears the selection even with Ctrl.
    s.Click(P(380, 280), MK_CONTROL);
    EXPECT_TRUE(s.cmd.GetAllHotObjs().empty());
}

// A graph is taken when its whole box lies in the rectangle, with touching edges counted as
// inside. Overlapping is not enough, and connectors are judged by their boxes just like nodes.
TEST(ZyModifyCmdGestures, RubberBandTakesWhatLiesInsideEdgesIncluded)
{
    SelectView s;
    auto* a = s.AddNode<ZyClassGraph>(20, 20, 100, 60);
    auto* b = s.AddNode<ZyClassGraph>(200, 20, 100, 60);
    // An unbound connector: the rectangle looks at boxes only.
    auto* line = s.diagram.Make<ZyDependencyRelationGraph>();
    // The connector's box, (150, 150) to (180, 170), lies well inside the rectangle from (20, 20)
    // to (200, 180) dragged below.
    line->SetCtrlPoints({P(150, 150), P(180, 170)});
    s.Hold(line);
    // Dragged from bottom-right to top-left: the rectangle is normalised.
    s.Send(Ev::Down, P(200, 180));
    s.Send(Ev::Move, P(100, 100));
    s.Send(Ev::Up, P(20, 20));
    // A touches the rectangle's left and top edges; B sticks out by 100.
    EXPECT_EQ(Names(s.cmd.GetAllHotObjs(), a, b).substr(0, 1), "A");
    // Names knows only two graphs and would write the connector as "?", which is why the line
    // above compares just the first letter and the connector is looked up by itself.
    EXPECT_TRUE(s.cmd.SearchHotObj(line)) << "connectors qualify too";
    EXPECT_FALSE(s.cmd.SearchHotObj(b));
    // A rectangle over the origin takes no connector that lies elsewhere.
    s.Send(Ev::Down, P(-10, -10));
    s.Send(Ev::Move, P(5, 5));
    s.Send(Ev::Up, P(5, 5));
    // The new rectangle encloses nothing, and what the previous one had selected is dropped as
    // well.
    EXPECT_TRUE(s.cmd.GetAllHotObjs().empty());

    // The first part tried the left and top edges; this one tries the right and bottom. The class
    // ends at (120, 80), so a rectangle ending at x = 119 misses it by one pixel and one ending at
    // 120 takes it.
    SelectView t;
    auto* c = t.AddNode<ZyClassGraph>(20, 20, 100, 60);
    t.Send(Ev::Down, P(10, 10));
    t.Send(Ev::Move, P(119, 80));
    t.Send(Ev::Up, P(119, 80));
    EXPECT_FALSE(t.cmd.SearchHotObj(c)) << "one pixel outside";
    // The first rectangle selected nothing, so there are no handles in the way and the same press
    // starts another rectangle.
    t.Send(Ev::Down, P(10, 10));
    t.Send(Ev::Move, P(120, 80));
    t.Send(Ev::Up, P(120, 80));
    EXPECT_TRUE(t.cmd.SearchHotObj(c));
}

// Handles answer only while exactly one graph is selected. Otherwise a press on the same spot is
// taken as a press on the graph below it.
TEST(ZyModifyCmdGestures, HandleHitWithinThreePixelsOfTheSingleSelection)
{
    struct Case
    {
        P offset;
        bool handle;
    };
    // Offsets from the corner at (120, 80). Up to 3 on each axis hits, even on both at once; 4 on
    // either axis misses.
    const Case cases[] = {{P(3, 0), true},  {P(0, 3), true},   {P(3, 3), true},  {P(-3, -3), true},
                          {P(4, 0), false}, {P(0, -4), false}, {P(-4, 4), false}};
    for (const Case& c : cases)
    {
        SelectView s;
        s.AddNode<ZyClassGraph>(20, 20, 100, 60);
        // The click makes the class the single selected graph, without which the press below would
        // find no handle.
        s.Click(P(50, 50));
        // Handle 4, the bottom-right corner.
        s.Send(Ev::Down, P(120, 80) + c.offset);
        // Only the press is needed, as the mode is settled there; the view is thrown away with the
        // gesture still open.
        EXPECT_EQ(s.cmd.GetModifyMode() == ModifyModeHandle, c.handle) << c.offset.x << "," << c.offset.y;
    }

    // With two graphs selected a press on a handle starts a move.
    SelectView s;
    auto* a = s.AddNode<ZyClassGraph>(20, 20, 100, 60);
    s.AddNode<ZyClassGraph>(200, 20, 100, 60);
    s.Click(P(50, 50));
    s.Click(P(250, 50), MK_CONTROL);
    // The press is exactly on A's bottom right corner, which still counts as part of A. As A is
    // selected already, the selection of two is kept.
    s.Send(Ev::Down, P(120, 80));
    EXPECT_EQ(s.cmd.GetModifyMode(), ModifyModePressed);
    s.Send(Ev::Move, P(130, 80));
    EXPECT_EQ(s.Send(Ev::Up, P(130, 80)), ToolResultMoved);
    // The box moved by 10 and kept its size of 100 x 60, so the corner was not dragged as a
    // handle.
    EXPECT_EQ(BoxOf(a), ZyDrawRect(30, 20, 130, 80));
}

// A lane lists the nodes lying wholly inside it. The test follows one node from lane to lane and
// then drags the lanes, where each node must move exactly once, whether it moves with its lane or
// as part of the selection.
TEST(ZyModifyCmdGestures, NodeDraggedBetweenLanesIsListedByTheNewLaneOnly)
{
    SelectView s(ActivityDiagramCode);
    auto* laneA = s.AddLane(0, 0, 150, 280);
    // The second lane is asked for at x = 200 but joins the first one's right edge, as the check
    // below shows, so it covers x from 150 to 300.
    auto* laneB = s.AddLane(200, 0, 150, 1);
    ASSERT_EQ(laneB->GetStartPoint(), P(150, 0));

    // From (20, 60) to (100, 100), wholly inside the first lane.
    auto* node = s.AddNode<ZyNoteGraph>(20, 60, 80, 40);
    // It covers x from 130 to 210 and so crosses the border at 150; neither lane lists it.
    auto* loose = s.AddNode<ZyNoteGraph>(130, 200, 80, 40); // across both lanes
    EXPECT_EQ(laneA->SearchContainObj(node), node);
    EXPECT_EQ(laneA->GetAllContainObj().size(), 1u);
    EXPECT_TRUE(laneB->GetAllContainObj().empty());

    s.Send(Ev::Down, P(30, 70));
    s.Send(Ev::Move, P(100, 70));
    // The shift of 170 takes the node's box to x from 190 to 270, which is inside the second lane.
    // The release has to drop it from the old lane's list as well as enter it in the new one.
    EXPECT_EQ(s.Send(Ev::Up, P(200, 70)), ToolResultMoved);
    EXPECT_EQ(laneA->SearchContainObj(node), nullptr);
    EXPECT_EQ(laneB->SearchContainObj(node), node);

    // Dragging a lane moves the chain with its nodes; a selected node in no
    // lane moves once.
    s.Click(P(10, 270));
    // The first click hit the lane at a spot free of nodes; this one adds the loose note, so a
    // lane and a node outside the lanes are selected together.
    s.Click(P(140, 230), MK_CONTROL);
    ASSERT_EQ(s.cmd.GetAllHotObjs().size(), 2u);
    s.Send(Ev::Down, P(10, 270));
    s.Send(Ev::Move, P(20, 275));
    // The drag from (10, 270) to (30, 280) shifts things by (20, 10).
    EXPECT_EQ(s.Send(Ev::Up, P(30, 280)), ToolResultMoved);
    EXPECT_EQ(laneA->GetStartPoint(), P(20, 10));
    // The second lane was not selected; it moves because it is chained to the first.
    EXPECT_EQ(laneB->GetStartPoint(), P(170, 10));
    // The node was at (190, 60) and moves once, carried by its lane.
    EXPECT_EQ(node->GetStartPoint(), P(210, 70));
    // No lane lists the loose note, so it moves from (130, 200) through its own place in the
    // selection.
    EXPECT_EQ(loose->GetStartPoint(), P(150, 210));
}

// Reshaping a lane updates its list of nodes just as dragging a node does, although the node
// itself has not been touched.
TEST(ZyModifyCmdGestures, WideningALaneByItsHandleListsWhatNowLiesInside)
{
    SelectView s(ActivityDiagramCode);
    auto* lane = s.AddLane(0, 0, 100, 250);
    // The note covers x from 60 to 140 and sticks out of the 100 wide lane by 40, so it is not
    // listed at first.
    auto* node = s.AddNode<ZyNoteGraph>(60, 100, 80, 40);
    EXPECT_TRUE(lane->GetAllContainObj().empty());
    s.Click(P(10, 240));
    ASSERT_TRUE(s.cmd.SearchHotObj(lane));
    s.Send(Ev::Down, P(100, 125)); // handle 3, the right middle
    ASSERT_EQ(s.cmd.GetModifyMode(), ModifyModeHandle);
    s.Send(Ev::Move, P(150, 125));
    // The right edge follows the handle from 100 to 160, past the note's right edge at 140, so the
    // release has to list the note.
    EXPECT_EQ(s.Send(Ev::Up, P(160, 125)), ToolResultReshaped);
    EXPECT_EQ(lane->GetWidth(), 160);
    EXPECT_EQ(lane->SearchContainObj(node), node);
}

// ---------------------------------------------------------------------------
// XOR parity: after each gesture and the redraw the view does for its
// result, the backing image equals a fresh render of the diagram.

TEST(ZyModifyCmdGestures, SelectionHandlesToggleLikeAFreshRender)
{
    SelectView s;
    auto* a = s.AddNode<ZyClassGraph>(20, 20, 100, 60);
    s.AddNode<ZyClassGraph>(200, 20, 100, 60);
    // Brings the backing image up to date once; from here on the clicks must keep it correct by
    // toggling handles.
    s.view.Repaint();
    // In turn these select A, add B, drop B again, select B in place of A, clear the selection and
    // select A, so handles are both shown and removed, singly and together.
    const std::vector<std::pair<P, unsigned>> clicks = {
        {P(50, 50), 0}, {P(250, 50), MK_CONTROL}, {P(250, 50), MK_CONTROL}, {P(250, 50), 0}, {P(380, 280), 0},
        {P(50, 50), 0}};
    for (const auto& [point, flags] : clicks)
    {
        s.Click(point, flags);
        // Checked after each click, because two wrong toggles of the same handles would cancel out
        // and pass a check made only at the end.
        EXPECT_EQ(s.Stale(), 0) << point.x << "," << point.y << " flags " << flags;
    }
    // Unselected and selected again before the handles are drawn: they stay.
    s.Send(Ev::Down, P(50, 50));
    // The graph is unselected and selected again with no drawing in between. XOR drawing is its
    // own inverse, so an odd number of toggles here would wipe handles that are still on the
    // screen.
    s.cmd.ClearHotObjs();
    s.cmd.AddHotObj(a);
    // Draws the pending handle changes in the middle of the gesture; the context is valid only
    // inside this call and is taken back from the tool at its end.
    s.view.Paint([&](ZyDrawContext& dc) {
        s.cmd.SetDC(&dc);
        s.cmd.DrawChangeCtrlPoint(DrawModeNormal, UseOffsetScrolled);
        s.cmd.SetDC(nullptr);
    });
    s.Send(Ev::Up, P(50, 50));
    EXPECT_EQ(s.Stale(), 0);
    // A right click, a double click and a right click on empty space change the selection too,
    // here to B, to A and to nothing, and must leave the handles just as exact.
    EXPECT_EQ(s.Send(Ev::RDown, P(250, 50)), ToolResultObjectMenu);
    EXPECT_EQ(s.Stale(), 0);
    EXPECT_EQ(s.Send(Ev::DblClk, P(50, 50)), ToolResultObjectOpen);
    EXPECT_EQ(s.Stale(), 0);
    EXPECT_EQ(s.Send(Ev::RDown, P(380, 280)), ToolResultNone);
    EXPECT_EQ(s.Stale(), 0);
}

// An XOR echo is erased by drawing it again. That works only while the earlier echo is still on
// the image, so a repaint in between, which wipes it, must keep the tool from drawing the old one
// once more.
TEST(ZyModifyCmdGestures, EchoesLeaveNoTraceWithOrWithoutRepaintsMidGesture)
{
    // A gesture and the steps before which the view repaints. Once the
    // release has erased its echoes, the image is the picture of the last
    // repaint (a move or reshape is redrawn by the view afterwards) or, after
    // a selection rectangle, a fresh render with the new handles.
    struct Gesture
    {
        const char* name;
        std::vector<Step> steps;
        // Indexes into steps: {2} repaints after the first move and before the second, when an
        // echo is on the screen.
        std::vector<std::size_t> repaintBefore;
        bool selects;
    };
    // The moves and handle drags start on the class, whose corner is at (120, 80). The moved
    // rubber bands start at (10, 150) and end at (300, 280), which encloses the note, so their
    // release swaps the class's handles for the note's. Passing over the starting point is tried
    // as well, as the echo then coincides with the graph itself.
    const std::vector<Gesture> gestures = {
        {"move", {{Ev::Down, P(50, 50)}, {Ev::Move, P(60, 60)}, {Ev::Move, P(70, 70)}, {Ev::Up, P(70, 70)}}, {}, false},
        {"move, repaint midway",
         {{Ev::Down, P(50, 50)}, {Ev::Move, P(60, 60)}, {Ev::Move, P(70, 70)}, {Ev::Move, P(80, 75)},
          {Ev::Up, P(80, 75)}},
         {2},
         false},
        {"move, repaints before two moves",
         {{Ev::Down, P(50, 50)}, {Ev::Move, P(60, 60)}, {Ev::Move, P(70, 70)}, {Ev::Up, P(70, 70)}},
         {1, 2},
         false},
        {"move back over the start",
         {{Ev::Down, P(50, 50)}, {Ev::Move, P(60, 60)}, {Ev::Move, P(50, 50)}, {Ev::Move, P(65, 55)},
          {Ev::Up, P(65, 55)}},
         {},
         false},
        {"rubber band",
         {{Ev::Down, P(10, 150)}, {Ev::Move, P(200, 200)}, {Ev::Move, P(300, 280)}, {Ev::Up, P(300, 280)}},
         {},
         true},
        {"rubber band, repaint before the last move",
         {{Ev::Down, P(10, 150)}, {Ev::Move, P(200, 200)}, {Ev::Move, P(300, 280)}, {Ev::Up, P(300, 280)}},
         {2},
         true},
        {"rubber band without a move", {{Ev::Down, P(10, 150)}, {Ev::Up, P(10, 150)}}, {}, true},
        {"handle",
         {{Ev::Down, P(120, 80)}, {Ev::Move, P(130, 90)}, {Ev::Move, P(150, 110)}, {Ev::Up, P(150, 110)}},
         {},
         false},
        {"handle, repaints midway",
         {{Ev::Down, P(120, 80)}, {Ev::Move, P(130, 90)}, {Ev::Move, P(150, 110)}, {Ev::Move, P(140, 100)},
          {Ev::Up, P(140, 100)}},
         {1, 2},
         false},
        {"handle moved back onto itself",
         {{Ev::Down, P(120, 80)}, {Ev::Move, P(130, 90)}, {Ev::Move, P(120, 80)}, {Ev::Move, P(125, 85)},
          {Ev::Up, P(125, 85)}},
         {},
         false},
    };
    for (const Gesture& g : gestures)
    {
        SelectView s;
        s.AddNode<ZyClassGraph>(20, 20, 100, 60);
        s.AddNode<ZyNoteGraph>(200, 150, 80, 40);
        // The handle gestures need the class as the single selected graph, and the repaint after
        // the click puts its handles into the reference picture.
        s.Click(P(50, 50));
        s.view.Repaint();
        // The copy keeps this picture: a QImage shares its data until one side is painted on, and
        // then the two part.
        QImage lastRepaint = s.view.image;
        for (std::size_t i = 0; i < g.steps.size(); ++i)
        {
            // The repaint comes before the step is sent, and the reference is renewed with it,
            // since the comparison at the end is with the latest repaint.
            for (std::size_t r : g.repaintBefore)
                if (r == i)
                {
                    s.view.Repaint();
                    lastRepaint = s.view.image;
                }
            s.Send(g.steps[i].ev, g.steps[i].point);
        }
        if (g.selects)
            EXPECT_EQ(s.Stale(), 0) << g.name;
        else
            EXPECT_EQ(DiffPixels(s.view.image, lastRepaint), 0) << g.name;
    }
}

// A right click in the middle of a drag gives the drag up: no graph moves, no menu is asked for,
// and the release that still follows does nothing.
TEST(ZyModifyCmdGestures, EchoFollowsThePointerAndACancelledDragMovesNothing)
{
    SelectView s;
    auto* a = s.AddNode<ZyClassGraph>(20, 20, 100, 60);
    s.Click(P(50, 50));
    s.view.Repaint();
    // The picture with A selected and in its place, which the view must return to after the
    // cancelled drag.
    const QImage before = s.view.image;
    s.Send(Ev::Down, P(50, 50));
    s.Send(Ev::Move, P(60, 60));
    // Wipes the first echo, so the difference found after the next move comes from a newly drawn
    // one.
    s.view.Repaint();
    s.Send(Ev::Move, P(90, 70));
    EXPECT_GT(DiffPixels(s.view.image, before), 0) << "the new echo shows";
    // On a graph a right click would otherwise give ToolResultObjectMenu; during a drag it gives
    // ToolResultNone.
    EXPECT_EQ(s.Send(Ev::RDown, P(90, 70)), ToolResultNone);
    EXPECT_EQ(s.Send(Ev::Up, P(90, 70)), ToolResultNone);
    EXPECT_EQ(BoxOf(a), ZyDrawRect(20, 20, 120, 80));
    // The view repaints after a right click.
    s.view.Repaint();
    // Equal pictures also show that A is still selected, since its handles are part of the one
    // saved before.
    EXPECT_EQ(DiffPixels(s.view.image, before), 0);
}
