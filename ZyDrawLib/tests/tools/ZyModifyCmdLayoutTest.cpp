// The select tool's order and layout commands on the selection.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ToolTestSupport.h"
#include "ZyClassGraph.h"
#include "ZyDependencyRelationGraph.h"
#include "ZyNoteGraph.h"
#include "ZySwimlaneGraph.h"
#include "ZyUseCaseGraph.h"

using namespace tooltest;

namespace
{
// The order of the list is kept because the align and size commands take their reference from the
// last node selected. Clearing first stops an earlier selection from adding to the new one.
void Select(ZyModifyCmd& cmd, const std::vector<ZyDrawRoot*>& graphs)
{
    cmd.ClearHotObjs();
    for (ZyDrawRoot* graph : graphs)
        cmd.AddHotObj(graph);
}
} // namespace

TEST(ZyModifyCmdOrder, LayersChangeAndGraphsGoBehindTheirNewLayer)
{
    SelectView s;
    // All four graphs start on layer 100, so at first only the order of adding, a, b, c, d,
    // decides which is drawn later.
    auto* a = s.AddNode<ZyNoteGraph>(0, 0, 50, 50);
    auto* b = s.AddNode<ZyNoteGraph>(0, 0, 50, 50);
    auto* c = s.AddNode<ZyNoteGraph>(0, 0, 50, 50);
    auto* d = s.AddNode<ZyNoteGraph>(0, 0, 50, 50);
    using Order = std::vector<ZyDrawRoot*>;

    // Forward onto a layer that holds a graph: drawn after it.
    std::deque<ZyDrawRoot*> q{b};
    // Layer 101 is still empty, so b simply moves up to it and the order becomes a, c, d, b.
    s.cmd.BringForward(q);
    std::deque<ZyDrawRoot*> q2{a};
    s.cmd.BringForward(q2);
    EXPECT_EQ(a->GetLayer(), 101);
    EXPECT_EQ(s.cmd.GetAllObjs(), (Order{c, d, b, a}));
    EXPECT_EQ(q2.size(), 1u) << "the queue is left as it was";

    // Front: one layer above everything, queue order kept.
    std::deque<ZyDrawRoot*> q3{d, c};
    // The highest layer in use is 101, so both graphs land on 102. Had each been placed above the
    // one before it, c would be on 103.
    s.cmd.BringToFront(q3);
    EXPECT_EQ(d->GetLayer(), 102);
    EXPECT_EQ(c->GetLayer(), 102);
    EXPECT_EQ(s.cmd.GetAllObjs(), (Order{b, a, d, c}));
    s.cmd.BringToFront(q3);
    EXPECT_EQ(d->GetLayer(), 103) << "already on top, still raised";

    // Back and backward.
    std::deque<ZyDrawRoot*> q4{c};
    // With c and d gone from layer 100, the lowest layer in use is 101, held by b and a. One below
    // that is 100, the number c started with.
    s.cmd.SendToBack(q4);
    EXPECT_EQ(c->GetLayer(), 100);
    EXPECT_EQ(s.cmd.GetAllObjs(), (Order{c, b, a, d}));
    // Backward is a plain step of one layer and does not stop when nothing lies behind: c goes
    // from 100 to 99 and then 98, while b keeps 101.
    s.cmd.SendBackward(q4);
    s.cmd.SendBackward(q4);
    EXPECT_EQ(c->GetLayer(), 98);
    EXPECT_EQ(b->GetLayer(), 101);
    EXPECT_EQ(s.cmd.SearchObj(c), c) << "found under its new layer";

    // A graph the container does not hold is left alone.
    ZyNoteGraph stranger;
    // This graph lives on the stack and was never added. Its layer must stay at the starting 100,
    // and the command must not insert it as a side effect.
    std::deque<ZyDrawRoot*> q5{&stranger};
    s.cmd.BringToFront(q5);
    EXPECT_EQ(stranger.GetLayer(), 100);
    EXPECT_EQ(s.cmd.SearchObj(&stranger), nullptr);
}

// The worked examples; the last selected node is the dominant one.
TEST(ZyModifyCmdLayout, WorkedExamples)
{
    struct Node
    {
        // Position and size, unlike the expected boxes, which give left, top, right and bottom:
        // the node {30, 80, 60, 40} is the box {30, 80, 90, 120}.
        int x, y, w, h;
    };
    struct Case
    {
        const char* name;
        std::vector<Node> nodes;
        std::function<void(ZyModifyCmd&)> command;
        // One box per node, in selection order, since the check below pairs them by index. For
        // "right", the reference edge is 30 + 60 = 90, so the node 100 wide starts at -10;
        // negative positions are allowed.
        std::vector<ZyDrawRect> boxes;
        // Only the centring cases give their own page. A group is centred as a whole: tops and
        // bottoms from 10 to 241 make 231, (600 - 231) / 2 is cut to 184, and both nodes move down
        // by 174.
        ZyDrawSize page{100, 100};
    };
    // Spacing works in order of position, not of selection, and divides what the node sizes leave
    // free. In the truncated case the nodes start at 0, 120 and 301, the span is 351 and the
    // widths take 150, so the gap is 201 / 2, cut to 100. The nodes then start at 0, 150 and 300:
    // the last one also moves, by the pixel lost in the division.
    const std::vector<Case> cases = {
        {"left", {{0, 0, 100, 50}, {30, 80, 60, 40}}, [](ZyModifyCmd& c) { c.SetLeftAlign(); },
         {{30, 0, 130, 50}, {30, 80, 90, 120}}},
        {"right", {{0, 0, 100, 50}, {30, 80, 60, 40}}, [](ZyModifyCmd& c) { c.SetRightAlign(); },
         {{-10, 0, 90, 50}, {30, 80, 90, 120}}},
        {"top", {{0, 0, 100, 50}, {130, 80, 60, 40}}, [](ZyModifyCmd& c) { c.SetTopAlign(); },
         {{0, 80, 100, 130}, {130, 80, 190, 120}}},
        {"bottom", {{0, 0, 100, 50}, {130, 80, 60, 40}}, [](ZyModifyCmd& c) { c.SetBottomAlign(); },
         {{0, 70, 100, 120}, {130, 80, 190, 120}}},
        {"horizontal spacing, gap 0", {{0, 0, 100, 40}, {10, 60, 100, 40}, {200, 120, 50, 40}},
         [](ZyModifyCmd& c) { c.SetHorizontalEqualSpace(); },
         {{0, 0, 100, 40}, {100, 60, 200, 100}, {200, 120, 250, 160}}},
        {"horizontal spacing, gaps truncated", {{301, 0, 50, 40}, {0, 0, 50, 40}, {120, 0, 50, 40}},
         [](ZyModifyCmd& c) { c.SetHorizontalEqualSpace(); },
         {{300, 0, 350, 40}, {0, 0, 50, 40}, {150, 0, 200, 40}}},
        {"vertical spacing", {{0, 0, 40, 20}, {50, 15, 40, 20}, {100, 110, 40, 20}},
         [](ZyModifyCmd& c) { c.SetVerticalEqualSpace(); },
         {{0, 0, 40, 20}, {50, 55, 90, 75}, {100, 110, 140, 130}}},
        {"same width", {{0, 0, 100, 50}, {200, 0, 60, 40}}, [](ZyModifyCmd& c) { c.SetSameWidth(); },
         {{0, 0, 60, 50}, {200, 0, 260, 40}}},
        {"same height", {{0, 0, 100, 50}, {200, 0, 60, 40}}, [](ZyModifyCmd& c) { c.SetSameHeight(); },
         {{0, 0, 100, 40}, {200, 0, 260, 40}}},
        {"same size", {{0, 0, 100, 50}, {200, 0, 60, 40}}, [](ZyModifyCmd& c) { c.SetSameSize(); },
         {{0, 0, 60, 40}, {200, 0, 260, 40}}},
        {"horizontal centre of one node", {{0, 30, 100, 40}}, [](ZyModifyCmd& c) { c.SetHorizontalCenter(); },
         {{450, 30, 550, 70}}, {1000, 600}},
        {"vertical centre of a group", {{0, 10, 50, 40}, {100, 200, 50, 41}},
         [](ZyModifyCmd& c) { c.SetVerticalCenter(); }, {{0, 184, 50, 224}, {100, 374, 150, 415}}, {1000, 600}},
        {"one node: nothing to align", {{10, 10, 50, 40}}, [](ZyModifyCmd& c) { c.SetLeftAlign(); },
         {{10, 10, 60, 50}}},
    };
    for (const Case& c : cases)
    {
        // A fresh view for each case, so no graph, selection or page size carries over from the
        // case before.
        SelectView s;
        std::vector<ZyDrawRoot*> nodes;
        for (const Node& n : c.nodes)
            nodes.push_back(s.AddNode<ZyNoteGraph>(n.x, n.y, n.w, n.h));
        Select(s.cmd, nodes);
        s.cmd.SetPageSize(c.page);
        c.command(s.cmd);
        for (std::size_t i = 0; i < nodes.size(); ++i)
            EXPECT_EQ(BoxOf(nodes[i]), c.boxes[i]) << c.name << " node " << i;
    }
}

TEST(ZyModifyCmdLayout, DominantIsTheLastSelectedNodeAndOthersStay)
{
    SelectView s;
    auto* a = s.AddNode<ZyNoteGraph>(0, 0, 50, 40);
    auto* b = s.AddNode<ZyNoteGraph>(100, 100, 50, 40);
    auto* line = s.diagram.Make<ZyDependencyRelationGraph>();
    line->SetCtrlPoints({P(300, 10), P(350, 10)});
    s.Hold(line);
    // The connector is selected last on purpose. If it counted as the reference, a would stay near
    // its top of 10 instead of moving to 100.
    Select(s.cmd, {a, b, line});
    s.cmd.SetTopAlign();
    EXPECT_EQ(BoxOf(a).top, 100) << "b, the last node, leads past the connector";
    EXPECT_EQ(line->GetCtrlPoints()[0], P(300, 10));

    // A class and a connector: nothing aligns, spaces or resizes; centring
    // moves the class only.
    SelectView t;
    auto* cls = t.AddNode<ZyClassGraph>(10, 10, 100, 60);
    auto* conn = t.diagram.Make<ZyDependencyRelationGraph>();
    conn->SetCtrlPoints({P(200, 10), P(250, 10)});
    t.Hold(conn);
    Select(t.cmd, {cls, conn});
    // The nine commands share one signature, so they can run in turn through member pointers. Each
    // needs a second node to work with, and the connector does not count as one, so a single check
    // afterwards covers them all.
    for (auto command : {&ZyModifyCmd::SetLeftAlign, &ZyModifyCmd::SetRightAlign, &ZyModifyCmd::SetTopAlign,
                         &ZyModifyCmd::SetBottomAlign, &ZyModifyCmd::SetHorizontalEqualSpace,
                         &ZyModifyCmd::SetVerticalEqualSpace, &ZyModifyCmd::SetSameWidth,
                         &ZyModifyCmd::SetSameHeight, &ZyModifyCmd::SetSameSize})
        (t.cmd.*command)();
    EXPECT_EQ(BoxOf(cls), ZyDrawRect(10, 10, 110, 70));
    t.cmd.SetPageSize(400, 300);
    t.cmd.SetHorizontalCenter();
    t.cmd.SetVerticalCenter();
    // Only the class is measured: (400 - 100) / 2 = 150 and (300 - 60) / 2 = 120. With the
    // connector included, the group would span 10 to 250 and the class would land at 80.
    EXPECT_EQ(BoxOf(cls), ZyDrawRect(150, 120, 250, 180));
    EXPECT_EQ(conn->GetCtrlPoints()[0], P(200, 10));
    // With no node in the selection, centring has nothing to measure and must leave the
    // connector's points alone.
    Select(t.cmd, {conn});
    t.cmd.SetHorizontalCenter();
    EXPECT_EQ(conn->GetCtrlPoints()[0], P(200, 10));
}

TEST(ZyModifyCmdLayout, SameWidthSurvivesAutoAdjust)
{
    SelectView s;
    auto* wide = s.AddNode<ZyClassGraph>(0, 0, 200, 60);
    auto* narrow = s.AddNode<ZyClassGraph>(300, 0, 30, 60);
    // The command has to clear this flag. Left on, the repaint below would fit the class to its
    // text again and lose the width of 200.
    narrow->SetAutoAdjust(1);
    Select(s.cmd, {narrow, wide});
    s.cmd.SetSameWidth();
    EXPECT_EQ(narrow->GetSize().cx, 200);
    EXPECT_EQ(narrow->GetAutoAdjust(), 0);
    // A draw fits an auto-adjusting class to its text; this one stays.
    s.view.Repaint();
    EXPECT_EQ(narrow->GetSize().cx, 200);
}

TEST(ZyModifyCmdLayout, SameSizeNeverMakesABoxThatFitsItsTextsSmaller)
{
    const struct
    {
        const char* name;
        void (ZyModifyCmd::*command)();
        // A class fitted to its texts 200 x 90, one fitted 30 x 20, a class
        // sized by hand 200 x 90 and a use case 200 x 90, whose size never
        // follows its texts; the reference is 60 x 40.
        ZyDrawSize fitted, small, byHand, useCase;
    } cases[] = {
        {"same width", &ZyModifyCmd::SetSameWidth, {200, 90}, {60, 20}, {60, 90}, {60, 90}},
        {"same height", &ZyModifyCmd::SetSameHeight, {200, 90}, {30, 40}, {200, 40}, {200, 40}},
        {"same size", &ZyModifyCmd::SetSameSize, {200, 90}, {60, 40}, {60, 40}, {60, 40}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        SelectView s;
        auto* fitted = s.AddNode<ZyClassGraph>(0, 0, 200, 90);
        auto* small = s.AddNode<ZyClassGraph>(0, 100, 30, 20);
        auto* byHand = s.AddNode<ZyClassGraph>(0, 200, 200, 90);
        auto* useCase = s.AddNode<ZyUseCaseGraph>(0, 300, 200, 90);
        auto* reference = s.AddNode<ZyClassGraph>(300, 0, 60, 40);
        // byHand is left out, so its 200 x 90 is no minimum and may shrink. The use case has the
        // flag set but shrinks all the same, so the flag alone does not protect a size.
        for (ZyStaticObjectGraph* node : std::vector<ZyStaticObjectGraph*>{fitted, small, useCase})
            node->SetAutoAdjust(1);
        Select(s.cmd, {fitted, small, byHand, useCase, reference});
        (s.cmd.*c.command)();
        // Each dimension the command touches becomes the larger of the node's own and the
        // reference's: 200 against 60 and 90 against 40 both keep the fitted size.
        EXPECT_EQ(fitted->GetSize(), c.fitted);
        // Growing is not held back: same width takes 30 to 60 and leaves the height of 20 as it
        // was.
        EXPECT_EQ(small->GetSize(), c.small);
        EXPECT_EQ(byHand->GetSize(), c.byHand);
        EXPECT_EQ(useCase->GetSize(), c.useCase);
        EXPECT_EQ(reference->GetSize(), ZyDrawSize(60, 40));
        // The flag is cleared even on the fitted class, whose size did not change. The reference
        // is not in this list because the command leaves it as it is.
        for (ZyStaticObjectGraph* node : std::vector<ZyStaticObjectGraph*>{fitted, small, byHand, useCase})
            EXPECT_EQ(node->GetAutoAdjust(), 0) << "the size given stays";
    }
}

// The reference of one Same Size is protected at the next, which takes a
// smaller box as reference.
TEST(ZyModifyCmdLayout, TheReferenceKeepsFittingItsTextsForTheNextSameSize)
{
    SelectView s;
    auto* interfaceBox = s.AddNode<ZyClassGraph>(0, 0, 130, 65);
    auto* grown = s.AddNode<ZyClassGraph>(300, 0, 75, 69);
    auto* small = s.AddNode<ZyClassGraph>(0, 200, 75, 69);
    for (ZyStaticObjectGraph* node : std::vector<ZyStaticObjectGraph*>{interfaceBox, grown, small})
        node->SetAutoAdjust(1);
    // interfaceBox comes last and is the reference. The width of grown rises from 75 to 130, but
    // its height stays 69 because the reference's 65 is smaller.
    Select(s.cmd, {grown, interfaceBox});
    s.cmd.SetSameSize();
    EXPECT_EQ(grown->GetSize(), ZyDrawSize(130, 69));
    EXPECT_EQ(interfaceBox->GetSize(), ZyDrawSize(130, 65));
    // This flag is what marks 130 x 65 as a minimum in the next command; if the reference lost it
    // here, the box could shrink to 75 wide below.
    EXPECT_EQ(interfaceBox->GetAutoAdjust(), 1);

    Select(s.cmd, {interfaceBox, small});
    s.cmd.SetSameSize();
    EXPECT_EQ(interfaceBox->GetSize(), ZyDrawSize(130, 69)) << "grown to the height, never narrower than its texts";
    EXPECT_EQ(small->GetSize(), ZyDrawSize(75, 69));
}

TEST(ZyModifyCmdLayout, NodesAlignedIntoAnotherLaneAreListedThere)
{
    SelectView s(ActivityDiagramCode);
    auto* laneA = s.AddLane(0, 0, 150, 280);
    // The second lane joins flush against the first and takes its top and height, so it covers x
    // from 150 to 300 despite the values passed. inB, at 200 to 260, therefore lies inside it.
    auto* laneB = s.AddLane(400, 0, 150, 1);
    auto* inA = s.AddNode<ZyNoteGraph>(20, 20, 60, 40);
    auto* inB = s.AddNode<ZyNoteGraph>(200, 100, 60, 40);
    // Checked first, as otherwise the null result after the alignment would prove nothing.
    ASSERT_EQ(laneA->SearchContainObj(inA), inA);
    Select(s.cmd, {inA, inB});
    // inA moves from x 20 to 200, out of the first lane and into the second, so the command must
    // update the lists of both lanes.
    s.cmd.SetLeftAlign();
    EXPECT_EQ(laneA->SearchContainObj(inA), nullptr);
    EXPECT_EQ(laneB->SearchContainObj(inA), inA);
    // Resizing does not re-list.
    Select(s.cmd, {inB, inA});
    // Both nodes are already 60 x 40, so the count of two shows that neither was dropped nor
    // listed twice.
    s.cmd.SetSameSize();
    EXPECT_EQ(laneB->GetAllContainObj().size(), 2u);
}
