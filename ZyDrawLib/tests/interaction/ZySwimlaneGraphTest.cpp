/*
 * Exercises a swimlane graph through its public calls: copying, the list of graphs it contains,
 * moving, resizing by handles, binding to a stored record and drawing. Linked lanes behave as one
 * chain, so most cases change one lane and then compare the boxes of all three. A change spreads
 * outwards from the lane that was called, through the previous and next links. Boxes read left,
 * top, width, height, and linked lanes share their vertical edges, so a widened lane takes its
 * space from its neighbour.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChartTestSupport.h"
#include "ZyRecordingDrawContext.h"
#include "ZyState.h"
#include "ZySwimlane.h"
#include "ZySwimlaneGraph.h"

using charttest::Box;
using charttest::BoxOf;
using charttest::CountingNode;
using charttest::Record;
using graphtest::P;

namespace
{
// Three lanes of 150 x 300 side by side from (0, 0), linked.
struct Chain
{
    // Each pair is linked by one call, because setting a neighbour also sets the link back. The
    // second pair is linked from its right-hand lane, so both setters are relied on to do this.
    Chain()
    {
        for (int i = 0; i < 3; ++i)
            lanes[i].SetStartPoint(P(150 * i, 0));
        lanes[0].SetNextSwimlane(&lanes[1]);
        lanes[2].SetPreSwimlane(&lanes[1]);
    }
    std::vector<Box> Boxes()
    {
        return {BoxOf(lanes[0]), BoxOf(lanes[1]), BoxOf(lanes[2])};
    }
    ZySwimlaneGraph lanes[3];
};

// The boxes of an untouched Chain. Comparing against them is how the drag cases tell a refused
// drag from an applied one.
const std::vector<Box> kAligned = {{0, 0, 150, 300}, {150, 0, 150, 300}, {300, 0, 150, 300}};
} // namespace

TEST(ZySwimlaneGraph, NewLaneAndCopies)
{
    ZySwimlaneGraph lane(P(10, 20));
    EXPECT_EQ(BoxOf(lane), (Box{10, 20, 150, 300}));
    EXPECT_EQ(lane.GetNameHeight(), 40);
    EXPECT_EQ(lane.GetType(), GraphTypeSwimlane);
    EXPECT_EQ(lane.GetPreSwimlane(), nullptr);
    EXPECT_EQ(lane.GetNextSwimlane(), nullptr);
    lane.GenerateCtrlPoint();
    EXPECT_EQ(lane.GetCtrlPointCount(), 8);

    ZySwimlaneGraph neighbour;
    CountingNode node;
    // The lane gets a neighbour, a contained graph and a header height other than the default
    // before it is copied, so the checks below can tell what a copy carries over: box and header
    // height, but neither links nor contents.
    lane.SetNextSwimlane(&neighbour);
    EXPECT_EQ(neighbour.GetPreSwimlane(), &lane);
    lane.AddContainObj(&node);
    lane.SetNameHeight(25);

    ZyDrawRoot* copy = lane.Copy();
    auto* copied = dynamic_cast<ZySwimlaneGraph*>(copy);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(BoxOf(*copied), BoxOf(lane));
    EXPECT_EQ(copied->GetNameHeight(), 25);
    EXPECT_EQ(copied->GetNextSwimlane(), nullptr);
    EXPECT_TRUE(copied->GetAllContainObj().empty());
    // Copies are given up through ZyRelease, not delete.
    copy->ZyRelease();

    // Assignment keeps the target's own neighbours and contents.
    ZySwimlaneGraph target;
    ZySwimlaneGraph targetNeighbour;
    CountingNode targetNode;
    target.SetPreSwimlane(&targetNeighbour);
    target.AddContainObj(&targetNode);
    target = lane;
    EXPECT_EQ(target.GetNameHeight(), 25);
    EXPECT_EQ(target.GetPreSwimlane(), &targetNeighbour);
    // The assigned lane does have a next neighbour, so null here shows that links are not taken
    // over.
    EXPECT_EQ(target.GetNextSwimlane(), nullptr);
    EXPECT_EQ(target.GetAllContainObj(), std::vector<ZyStaticObjectGraph*>({&targetNode}));
}

TEST(ZySwimlaneGraph, ContainedGraphsAreListedOnce)
{
    ZySwimlaneGraph lane;
    CountingNode a;
    CountingNode b;
    // The result is 1 when the list changed and 0 when it did not, which covers a duplicate and a
    // null pointer. RemoveContainObj answers the same way.
    EXPECT_EQ(lane.AddContainObj(&a), 1);
    EXPECT_EQ(lane.AddContainObj(&a), 0);
    EXPECT_EQ(lane.AddContainObj(nullptr), 0);
    EXPECT_EQ(lane.AddContainObj(&b), 1);
    EXPECT_EQ(lane.GetAllContainObj(), std::vector<ZyStaticObjectGraph*>({&a, &b}));
    EXPECT_EQ(lane.SearchContainObj(&b), &b);
    EXPECT_EQ(lane.RemoveContainObj(&a), 1);
    EXPECT_EQ(lane.RemoveContainObj(&a), 0);
    EXPECT_EQ(lane.SearchContainObj(&a), nullptr);
    lane.ClearAllContainObj();
    EXPECT_TRUE(lane.GetAllContainObj().empty());
}

TEST(ZySwimlaneGraph, MovingAnyLaneMovesTheChainAndEveryGraphOnce)
{
    // The shift is the second point minus the first: (15 - 5, 0 - 5) = (10, -5), so the lane at x
    // 150 lands at 160. Starting from either end and from the middle covers both directions, and a
    // count of exactly one move per node catches a walk that comes back to a lane it has already
    // moved.
    for (int moved = 0; moved < 3; ++moved)
    {
        Chain chain;
        CountingNode nodes[4];
        chain.lanes[0].AddContainObj(&nodes[0]);
        chain.lanes[1].AddContainObj(&nodes[1]);
        chain.lanes[1].AddContainObj(&nodes[2]);
        chain.lanes[2].AddContainObj(&nodes[3]);
        chain.lanes[moved].Move(P(5, 5), P(15, 0));
        EXPECT_EQ(chain.Boxes(), std::vector<Box>({{10, -5, 150, 300}, {160, -5, 150, 300}, {310, -5, 150, 300}}))
            << moved;
        for (const CountingNode& node : nodes)
        {
            EXPECT_EQ(node.moves, 1) << moved;
            EXPECT_EQ(const_cast<CountingNode&>(node).GetStartPoint(), P(10, -5));
        }
    }

    // The chain step goes one way only: the rest of a chain closing a gap.
    Chain chain;
    // The leading 1 selects the next side. Lane 0 stays put while lanes 1 and 2 shift by -150,
    // from 150 to 0 and from 300 to 150.
    chain.lanes[1].Move(1, P(0, 0), P(-150, 0));
    EXPECT_EQ(chain.Boxes(), std::vector<Box>({{0, 0, 150, 300}, {0, 0, 150, 300}, {150, 0, 150, 300}}));
}

TEST(ZySwimlaneGraph, HandleDragsAlongTheChain)
{
    const struct
    {
        int lane;
        // Handles run clockwise from the top left corner: 0 top left, 1 top middle, 2 top right, 3
        // right middle, 4 bottom right, 5 bottom middle, 6 bottom left, 7 left middle.
        int handle;
        P to;
        // A shared edge may move until one lane is 1 wide. With the middle lane's left edge at
        // 299, the first lane is 299 wide and the middle one 300 - 299 = 1; at 300 its width would
        // be 0 and the whole drag is refused.
        std::vector<Box> expected;
    } cases[] = {
        // Top middle of the middle lane up by 30: every top rises, bottoms stay.
        {1, 1, P(225, -30), {{0, -30, 150, 330}, {150, -30, 150, 330}, {300, -30, 150, 330}}},
        // Right middle of the first lane: the second lane's left edge follows.
        {0, 3, P(170, 150), {{0, 0, 170, 300}, {170, 0, 130, 300}, {300, 0, 150, 300}}},
        // Left edge by the lane's full width, or by the previous lane's: refused.
        {1, 7, P(300, 150), kAligned},
        {1, 7, P(0, 150), kAligned},
        {1, 7, P(299, 150), {{0, 0, 299, 300}, {299, 0, 1, 300}, {300, 0, 150, 300}}},
        {1, 7, P(1, 150), {{0, 0, 1, 300}, {1, 0, 299, 300}, {300, 0, 150, 300}}},
        // Right edge by the next lane's full width or its own: refused.
        {1, 3, P(450, 150), kAligned},
        {1, 3, P(150, 150), kAligned},
        // Bottom middle above the top flips every lane; onto the top is refused.
        {1, 5, P(225, -20), {{0, -20, 150, 20}, {150, -20, 150, 20}, {300, -20, 150, 20}}},
        {1, 5, P(225, 0), kAligned},
        // Corners move an edge shared with a neighbour and every top or bottom.
        {1, 4, P(320, 310), {{0, 0, 150, 310}, {150, 0, 170, 310}, {320, 0, 130, 310}}},
        {1, 0, P(140, -10), {{0, -10, 140, 310}, {140, -10, 160, 310}, {300, -10, 150, 310}}},
        {1, 6, P(160, 290), {{0, 0, 160, 290}, {160, 0, 140, 290}, {300, 0, 150, 290}}},
        {1, 2, P(290, 10), {{0, 10, 150, 290}, {150, 10, 140, 290}, {290, 10, 160, 290}}},
        // The ends of the chain have no neighbour to check.
        {2, 3, P(480, 150), {{0, 0, 150, 300}, {150, 0, 150, 300}, {300, 0, 180, 300}}},
        {0, 7, P(-40, 150), {{-40, 0, 190, 300}, {150, 0, 150, 300}, {300, 0, 150, 300}}},
        // Not dragged, or a middle handle dragged along its own edge.
        {1, 1, P(225, 0), kAligned},
        {1, 1, P(260, 0), kAligned},
        {1, 3, P(300, 200), kAligned},
    };
    for (const auto& c : cases)
    {
        // A fresh chain for each case, since an applied drag changes both boxes and the
        // auto-adjust flag.
        Chain chain;
        chain.lanes[c.lane].ChangeSize(c.handle, c.to);
        EXPECT_EQ(chain.Boxes(), c.expected) << "lane " << c.lane << " handle " << c.handle << " to " << c.to.x
                                             << "," << c.to.y;
        const bool changed = chain.Boxes() != kAligned;
        // Auto-adjust starts at 1 and drops to 0 on the dragged lane once a drag takes effect. A
        // refused or empty drag must leave it on.
        EXPECT_EQ(chain.lanes[c.lane].GetAutoAdjust(), changed ? 0 : 1);
    }
}

TEST(ZySwimlaneGraph, ADragANeighbourRefusesMovesNoLane)
{
    // The third lane's bottom is not aligned: dragging the middle lane's top
    // onto that bottom would collapse it.
    for (const int handle : {1, 2})
    {
        Chain chain;
        // SetHeight changes this lane alone, so the bottoms are now at 300, 300 and 200.
        chain.lanes[2].SetHeight(200);
        const std::vector<Box> before = chain.Boxes();
        const P handlePoint = handle == 1 ? P(225, 0) : P(300, 0);
        // The middle lane itself could take this drag, ending 300 - 200 = 100 high, but the third
        // would be 200 - 200 = 0 high. The refusal therefore has to be known before the first lane
        // is changed.
        chain.lanes[1].ChangeSize(handle, handlePoint + P(0, 200));
        EXPECT_EQ(chain.Boxes(), before) << handle;
        for (ZySwimlaneGraph& lane : chain.lanes)
            EXPECT_EQ(lane.GetAutoAdjust(), 1) << handle;
    }

    // The chain step on its own is all or nothing too.
    Chain chain;
    chain.lanes[2].SetHeight(200);
    // This form passes the drag on to the next side only and returns 1 if it was applied, 0 if
    // refused. With the top at 100 the two lanes become 200 and 100 high, and lane 0 keeps its top
    // at 0.
    EXPECT_EQ(chain.lanes[1].ChangeSize(1, 1, P(225, 200)), 0);
    EXPECT_EQ(chain.Boxes(), std::vector<Box>({{0, 0, 150, 300}, {150, 0, 150, 300}, {300, 0, 150, 200}}));
    EXPECT_EQ(chain.lanes[1].ChangeSize(1, 1, P(225, 100)), 1);
    EXPECT_EQ(chain.Boxes(), std::vector<Box>({{0, 0, 150, 300}, {150, 100, 150, 200}, {300, 100, 150, 100}}));
}

TEST(ZySwimlaneGraph, IndexesOutsideTheHandlesOnlyTurnAutoAdjustOff)
{
    Chain chain;
    // 8 and -1 lie just outside the valid indexes 0 to 7. Unlike a refused drag, they clear the
    // flag although no box changes.
    chain.lanes[1].ChangeSize(8, P(500, 500));
    chain.lanes[1].ChangeSize(-1, P(500, 500));
    EXPECT_EQ(chain.Boxes(), kAligned);
    EXPECT_EQ(chain.lanes[1].GetAutoAdjust(), 0);
}

TEST(ZySwimlaneGraph, SetSizeDragsTheBottomRightCorner)
{
    Chain chain;
    // The corner goes from (450, 300) to (400, 250). The new bottom reaches every lane, while the
    // width stays local because nothing lies to the right.
    chain.lanes[2].SetSize(ZyDrawSize(100, 250));
    EXPECT_EQ(chain.Boxes(), std::vector<Box>({{0, 0, 150, 250}, {150, 0, 150, 250}, {300, 0, 100, 250}}));
}

TEST(ZySwimlaneGraph, BindingSavesAndReadsTheHeaderHeight)
{
    ZySwimlaneGraph lane(P(30, 40));
    ASSERT_EQ(lane.GenerateUMLGraphObj(), 1);
    ZyGraphObject* object = lane.GetUMLGraphObj();
    ASSERT_NE(object, nullptr);
    ASSERT_NE(object->GetObject(), nullptr);
    EXPECT_EQ(object->GetObject()->GetType(), TypeSwimlane);
    // The header height is kept in the first height layer of the record.
    EXPECT_EQ(object->m_iHeightLayer[0], 40);
    EXPECT_EQ(object->m_iType, GraphTypeSwimlane);
    EXPECT_EQ(object->m_iWidth, 150);
    // A lane that already has a record does not generate a second one.
    EXPECT_EQ(lane.GenerateUMLGraphObj(), 0);
    charttest::FreeGenerated(lane);

    Record<ZySwimlane> stored;
    stored.object->m_iHeightLayer[0] = 55;
    stored.object->m_StartPoint = ZyPoint(7, 8);
    stored.object->m_iWidth = 90;
    stored.object->m_iHeight = 400;
    ZySwimlaneGraph read;
    read.SetUMLGraphObj(stored.object.get());
    ASSERT_EQ(read.GenerateGraphFromUMLGraphObj(), 1);
    EXPECT_EQ(BoxOf(read), (Box{7, 8, 90, 400}));
    EXPECT_EQ(read.GetNameHeight(), 55);
    read.SetNameHeight(33);
    ASSERT_EQ(read.SaveToUMLGraphObj(), 1);
    EXPECT_EQ(stored.object->m_iHeightLayer[0], 33);

    // A graphic object of another kind is not read.
    Record<ZyState> state;
    // A width of 5 would show up in the box if the record were read by mistake.
    state.object->m_iWidth = 5;
    ZySwimlaneGraph wrong;
    wrong.SetUMLGraphObj(state.object.get());
    EXPECT_EQ(wrong.ReadFromUMLGraphObj(), 0);
    EXPECT_EQ(wrong.GenerateGraphFromUMLGraphObj(), 0);
    EXPECT_EQ(BoxOf(wrong), (Box{0, 0, 150, 300}));
    ZySwimlaneGraph unbound;
    EXPECT_EQ(unbound.SaveToUMLGraphObj(), 0);
    EXPECT_EQ(unbound.ReadFromUMLGraphObj(), 0);
}

TEST(ZySwimlaneGraph, NameGoesIntoTheHeaderOrTheWholeLowLane)
{
    Record<ZySwimlane> stored;
    stored.element->SetName("Lane");
    const struct
    {
        int height;
        // Only the start of the call is compared: the text and its left, top, right and bottom.
        // The text area ends at the header line, 20 + 40 = 60, or at the lane's bottom if that is
        // higher, 20 + 25 = 45.
        std::string text;
    } cases[] = {
        {300, "DrawText(\"Lane\",10,20,160,60,"},
        {25, "DrawText(\"Lane\",10,20,160,45,"},
    };
    for (const auto& c : cases)
    {
        ZySwimlaneGraph lane(P(10, 20));
        lane.SetUMLGraphObj(stored.object.get());
        lane.SetHeight(c.height);
        ZyRecordingDrawContext dc;
        // Draw has to hand the context back in the state it found it.
        const ZyDrawState before = dc.GetState();
        lane.Draw(&dc, DrawModeNormal, 0);
        EXPECT_EQ(dc.GetState(), before);
        const std::vector<std::string> calls = dc.CallsNamed({"Rectangle", "MoveTo", "LineTo", "DrawText"});
        // This must stop the test on failure, as the checks below index the list.
        ASSERT_EQ(calls.size(), 4u);
        EXPECT_EQ(calls[0], "Rectangle(10,20,160," + std::to_string(20 + c.height) + ")");
        // The header line is drawn even below a low lane.
        EXPECT_EQ(calls[1], "MoveTo(10,60)");
        EXPECT_EQ(calls[2], "LineTo(160,60)");
        EXPECT_EQ(calls[3].rfind(c.text, 0), 0u) << calls[3];
    }
}
