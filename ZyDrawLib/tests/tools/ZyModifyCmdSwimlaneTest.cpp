// The swimlane chain of an activity diagram and the row of lifelines of a
// sequence diagram, as the select tool keeps them.

#include <vector>

#include <gtest/gtest.h>

#include "ToolTestSupport.h"
#include "ZyActorGraph.h"
#include "ZyNoteGraph.h"
#include "ZyObjectGraph.h"
#include "ZySwimlaneGraph.h"

using namespace tooltest;

namespace
{
// A lane dropped with its left edge at x, 100 wide; the first one also sets
// the common top 10 and height 250.
ZySwimlaneGraph* DropLane(SelectView& s, int x, int width = 100)
{
    const bool first = s.cmd.GetFirstSwimlaneGraph() == nullptr;
    return s.AddLane(x, first ? 10 : 500, width, first ? 250 : 40);
}

// Left edges along the chain from the first lane.
std::vector<int> ChainLefts(const ZyModifyCmd& cmd)
{
    std::vector<int> lefts;
    for (ZySwimlaneGraph* lane = cmd.GetFirstSwimlaneGraph(); lane != nullptr && lefts.size() < 20;
         lane = lane->GetNextSwimlane())
        lefts.push_back(lane->GetStartPoint().x);
    return lefts;
}
} // namespace

TEST(ZyModifyCmdSwimlanes, LanesJoinTheChainInFrontInTheMiddleAndAtTheEnd)
{
    SelectView s(ActivityDiagramCode, 600, 300);
    auto* first = DropLane(s, 50);
    EXPECT_EQ(s.cmd.GetFirstSwimlaneGraph(), first);
    EXPECT_EQ(ChainLefts(s.cmd), (std::vector<int>{50}));

    // Right of the first: flush against it with its top and height.
    auto* second = DropLane(s, 400);
    EXPECT_EQ(second->GetStartPoint(), P(150, 10));
    EXPECT_EQ(second->GetHeight(), 250);
    EXPECT_EQ(first->GetNextSwimlane(), second);
    EXPECT_EQ(second->GetPreSwimlane(), first);

    // A node in the second lane, to see it shift.
    auto* node = s.AddNode<ZyNoteGraph>(170, 100, 40, 30);
    ASSERT_EQ(second->SearchContainObj(node), node);

    // Dropped inside the first lane: after it; the second moves right by the
    // new lane's width with its node.
    auto* middle = DropLane(s, 90, 60);
    EXPECT_EQ(middle->GetStartPoint(), P(150, 10));
    EXPECT_EQ(ChainLefts(s.cmd), (std::vector<int>{50, 150, 210}));
    EXPECT_EQ(node->GetStartPoint(), P(230, 100));
    EXPECT_EQ(second->SearchContainObj(node), node);

    // Left of all: becomes the first lane, its right edge on the old first's left.
    auto* front = DropLane(s, 0, 30);
    EXPECT_EQ(front->GetStartPoint(), P(20, 10));
    EXPECT_EQ(s.cmd.GetFirstSwimlaneGraph(), front);
    EXPECT_EQ(front->GetPreSwimlane(), nullptr);
    EXPECT_EQ(ChainLefts(s.cmd), (std::vector<int>{20, 50, 150, 210}));

    // At the end.
    auto* last = DropLane(s, 500);
    EXPECT_EQ(last->GetStartPoint(), P(310, 10));
    EXPECT_EQ(ChainLefts(s.cmd), (std::vector<int>{20, 50, 150, 210, 310}));
}

TEST(ZyModifyCmdSwimlanes, ANewLaneListsTheNodesInsideIt)
{
    SelectView s(ActivityDiagramCode, 600, 300);
    DropLane(s, 0);
    auto* inside = s.AddNode<ZyNoteGraph>(120, 50, 40, 30);
    auto* across = s.AddNode<ZyNoteGraph>(180, 150, 40, 30);
    auto* lane = DropLane(s, 300);
    EXPECT_EQ(lane->SearchContainObj(inside), inside);
    EXPECT_EQ(lane->SearchContainObj(across), nullptr);
    EXPECT_EQ(ZyModifyCmd::IsStaticObjectGraphInSwimlane(lane, lane), 0) << "a lane never contains a lane";
    EXPECT_EQ(s.cmd.GetSwimlaneOfAObj(lane), nullptr);
    EXPECT_EQ(s.cmd.GetSwimlaneOfAObj(inside), lane);
    EXPECT_EQ(s.cmd.GetSwimlaneOfAObj(across), nullptr);
}

TEST(ZyModifyCmdSwimlanes, RemovingAMiddleLaneClosesTheGapAndTheFirstMovesNothing)
{
    SelectView s(ActivityDiagramCode, 600, 300);
    auto* a = DropLane(s, 0);
    auto* b = DropLane(s, 200);
    auto* c = DropLane(s, 300);
    auto* inB = s.AddNode<ZyNoteGraph>(120, 50, 40, 30);
    auto* inC = s.AddNode<ZyNoteGraph>(220, 50, 40, 30);
    ASSERT_EQ(ChainLefts(s.cmd), (std::vector<int>{0, 100, 200}));

    EXPECT_EQ(s.cmd.RemoveSwimlane(b), 1);
    s.Unhold(b);
    EXPECT_EQ(ChainLefts(s.cmd), (std::vector<int>{0, 100}));
    EXPECT_EQ(c->GetPreSwimlane(), a);
    EXPECT_EQ(inC->GetStartPoint(), P(120, 50));
    EXPECT_TRUE(b->GetAllContainObj().empty());
    EXPECT_EQ(inB->GetStartPoint(), P(120, 50)) << "the removed lane's nodes stay put";
    EXPECT_EQ(s.cmd.RemoveSwimlane(b), 0) << "no longer in the chain";

    EXPECT_EQ(s.cmd.RemoveSwimlane(a), 1);
    EXPECT_EQ(s.cmd.GetFirstSwimlaneGraph(), c);
    EXPECT_EQ(c->GetPreSwimlane(), nullptr);
    EXPECT_EQ(ChainLefts(s.cmd), (std::vector<int>{100}));
    EXPECT_EQ(s.cmd.RemoveSwimlane(a), 0);

    // Removed from the container without being unlinked first: unlinked now,
    // so the chain never reaches a deleted lane.
    EXPECT_EQ(s.Unhold(c), 1);
    EXPECT_EQ(s.cmd.GetFirstSwimlaneGraph(), nullptr);

    SelectView empty(ActivityDiagramCode);
    ZySwimlaneGraph loose;
    EXPECT_EQ(empty.cmd.RemoveSwimlane(&loose), 0);
    empty.cmd.ResetSwimlane();
}

TEST(ZyModifyCmdSwimlanes, ResetListsEachNodeByTheLaneThatHoldsItNow)
{
    SelectView s(ActivityDiagramCode, 600, 300);
    auto* a = DropLane(s, 0);
    auto* b = DropLane(s, 200);
    auto* node = s.AddNode<ZyNoteGraph>(20, 50, 40, 30);
    ASSERT_EQ(a->SearchContainObj(node), node);
    node->Move(P(0, 0), P(110, 0));
    s.cmd.ResetSwimlane();
    EXPECT_EQ(a->SearchContainObj(node), nullptr);
    EXPECT_EQ(b->SearchContainObj(node), node);
    node->Move(P(0, 0), P(-40, 0)); // across the shared edge
    s.cmd.ResetSwimlane();
    EXPECT_TRUE(a->GetAllContainObj().empty());
    EXPECT_TRUE(b->GetAllContainObj().empty());
}

namespace
{
ZyObjectGraph* Lifeline(SelectView& s, int x, bool insert)
{
    auto* object = s.diagram.Make<ZyObjectGraph>();
    object->SetStartPoint(P(x, 40));
    object->SetDiagramType(SequenceDiagramCode);
    if (insert)
        s.cmd.InsertInteractiveObjectInSequenceDiagram(object);
    s.Add(object);
    return object;
}
} // namespace

TEST(ZyModifyCmdLifelines, NewObjectsTakeTheCommonLifelineAndASlotInTheRow)
{
    SelectView s(SequenceDiagramCode, 900, 500);
    auto* first = Lifeline(s, 20, true);
    EXPECT_EQ(first->GetStartPoint(), P(20, 40)) << "the first object stays where it was dropped";
    const int w = first->GetWidth();
    first->SetTopOfLifeLine(first->GetTopOfLifeLine() + 10);
    first->SetBottomOfLifeLine(first->GetBottomOfLifeLine() + 40);
    const int top = first->GetTopOfLifeLine();
    const int bottom = first->GetBottomOfLifeLine();

    // Far right of the row: keeps its x, takes the lifeline.
    auto* far = Lifeline(s, 20 + w + 21 + 300, true);
    EXPECT_EQ(far->GetStartPoint().x, 20 + w + 21 + 300);
    EXPECT_EQ(far->GetTopOfLifeLine(), top);
    EXPECT_EQ(far->GetBottomOfLifeLine(), bottom);

    // Dropped onto the first: slotted after it, 20 px on.
    auto* second = Lifeline(s, 30, true);
    EXPECT_EQ(second->GetStartPoint().x, 20 + w + 20);
    EXPECT_EQ(second->GetTopOfLifeLine(), top);
    EXPECT_EQ(far->GetStartPoint().x, 20 + w + 21 + 300) << "far enough not to be pushed";

    // Dropped onto the first again: the second is pushed on.
    auto* third = Lifeline(s, 25, true);
    EXPECT_EQ(third->GetStartPoint().x, 20 + w + 20);
    EXPECT_EQ(second->GetStartPoint().x, third->GetStartPoint().x + w + 20);

    // Every neighbour the pushing reached is 20 px from the next.
    std::vector<ZyInteractiveObjectGraph*> row{first, third, second};
    for (std::size_t i = 1; i < row.size(); ++i)
        EXPECT_GE(row[i]->GetStartPoint().x - (row[i - 1]->GetStartPoint().x + row[i - 1]->GetWidth()), 20) << i;
}

TEST(ZyModifyCmdLifelines, AnObjectLeftOfTheRowFollowsTheLeftmostAndActorsCount)
{
    SelectView s(SequenceDiagramCode, 900, 500);
    auto* actor = s.diagram.Make<ZyActorGraph>();
    actor->SetStartPoint(P(100, 40));
    actor->SetDiagramType(SequenceDiagramCode);
    s.Add(actor);
    auto* object = Lifeline(s, 90, true);
    EXPECT_EQ(object->GetStartPoint().x, 100 + actor->GetWidth() + 20);
    EXPECT_EQ(object->GetTopOfLifeLine(), actor->GetTopOfLifeLine());

    SelectView empty(SequenceDiagramCode);
    auto* alone = empty.diagram.Make<ZyObjectGraph>();
    alone->SetStartPoint(P(7, 9));
    empty.cmd.InsertInteractiveObjectInSequenceDiagram(alone);
    EXPECT_EQ(alone->GetStartPoint(), P(7, 9));
}
