/*
 * Checks box-shaped nodes and the connectors attached to them. A node keeps a start point, a size
 * and eight handles derived from them; dragging a handle or setting a size goes through
 * ChangeSize, which either changes the box and clears auto-adjust or refuses and leaves both
 * alone. Nodes and connectors refer to each other by plain pointers, and the node's list decides
 * which connectors follow when it moves or is resized. Moving shifts attached ends directly, while
 * resizing asks the connector to re-anchor or clip them. The recording connector logs those
 * requests so that the tests can tell the two paths apart.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GraphTestSupport.h"
#include "ZyGraphObject.h"
#include "ZyRelationGraph.h"
#include "ZyStaticObjectGraph.h"

using graphtest::Boxed;
using graphtest::P;
using graphtest::RecordingConnector;

namespace
{
using Node = Boxed<ZyStaticObjectGraph>;
using Calls = std::vector<std::string>;

// Start point plus width and height, not right and bottom edges. The defaulted comparison lets
// whole boxes be compared in one check.
struct Box
{
    int x, y, w, h;
    bool operator==(const Box&) const = default;
};

Box BoxOf(ZyStaticObjectGraph& node)
{
    const P start = node.GetStartPoint();
    const ZyDrawSize size = node.GetSize();
    return {start.x, start.y, size.cx, size.cy};
}

// It sits in the same namespace as Box so that the test library finds it by argument-dependent
// lookup and prints readable boxes when a check fails.
std::ostream& operator<<(std::ostream& os, const Box& b)
{
    return os << "(" << b.x << "," << b.y << " " << b.w << "x" << b.h << ")";
}
} // namespace

TEST(ZyStaticObjectGraph, HandlesRunClockwiseFromTopLeft)
{
    Node node;
    // Odd sizes show the rounding: the right edge is 10 + 101 = 111 and the middle of the top
    // edge, 60.5, becomes 60. Likewise 20 to 71 has its middle at 45.5, which becomes 45.
    node.SetBox(10, 20, 101, 51);
    EXPECT_EQ(node.GetCtrlPointCount(), 8);
    EXPECT_EQ(node.GetCtrlPoints(), std::vector<P>({P(10, 20), P(60, 20), P(111, 20), P(111, 45), P(111, 71),
                                                    P(60, 71), P(10, 71), P(10, 45)}));
    ZyDrawRect box;
    node.GetBox(&box);
    EXPECT_EQ(box, ZyDrawRect(10, 20, 111, 71));
    EXPECT_EQ(node.GetLeftTopPoint(), P(10, 20));
    // A node made at a point starts there; the default one at (0, 0).
    EXPECT_EQ(ZyStaticObjectGraph(P(5, 6)).GetStartPoint(), P(5, 6));
    EXPECT_EQ(ZyStaticObjectGraph().GetStartPoint(), P(0, 0));
}

// The starting box spans x 10 to 110 and y 10 to 60. Corner handles move two edges and middle
// handles one. If the moved edge passes the opposite one, the two swap roles: handle 0 dragged to
// x 130 leaves a box from 110 to 130, so its width is 20. A drag that would make either side zero
// is refused as a whole, even if the other side could have changed.
TEST(ZyStaticObjectGraph, HandleDragTable)
{
    const struct
    {
        int handle;
        P to;
        Box expected;
    } cases[] = {
        {4, P(60, 40), {10, 10, 50, 30}},
        {4, P(0, 0), {0, 0, 10, 10}},     // dragged past the opposite corner: flipped
        {4, P(10, 80), {10, 10, 100, 50}}, // width would be 0: refused
        {4, P(130, 10), {10, 10, 100, 50}}, // height would be 0: refused
        {0, P(130, 10), {110, 10, 20, 50}}, // left edge past the right one
        {0, P(0, 0), {0, 0, 110, 60}},
        {2, P(150, 0), {10, 0, 140, 60}},
        {6, P(-10, 100), {-10, 10, 120, 90}},
        {1, P(60, 70), {10, 60, 100, 10}}, // top edge past the bottom one
        {1, P(80, 0), {10, 0, 100, 60}},   // a middle handle moves its edge only
        {3, P(120, 90), {10, 10, 110, 50}},
        {5, P(0, 20), {10, 10, 100, 10}},
        {7, P(110, 35), {10, 10, 100, 50}}, // width would be 0: refused
        {7, P(0, 35), {0, 10, 110, 50}},
    };
    for (const auto& c : cases)
    {
        // Each row starts from a new node, so the rows do not depend on each other's order.
        Node node;
        node.SetBox(10, 10, 100, 50);
        node.ChangeSize(c.handle, c.to);
        EXPECT_EQ(BoxOf(node), c.expected) << "handle " << c.handle << " to " << c.to.x << "," << c.to.y;
    }
}

TEST(ZyStaticObjectGraph, RefusedDragsLeaveAutoAdjustAlone)
{
    const struct
    {
        int handle;
        P to;
        bool resized;
    } cases[] = {
        {1, P(90, 10), false}, // handle 1 sideways only
        {3, P(110, 90), false}, // handle 3 up and down only
        {4, P(110, 60), false}, // not moved at all
        {4, P(10, 80), false},
        {4, P(120, 70), true},
    };
    for (const auto& c : cases)
    {
        Node node;
        node.SetBox(10, 10, 100, 50);
        // Auto-adjust starts switched on, so the later check for 0 shows that the drag itself
        // switched it off.
        ASSERT_EQ(node.GetAutoAdjust(), 1);
        node.ChangeSize(c.handle, c.to);
        EXPECT_EQ(node.GetAutoAdjust(), c.resized ? 0 : 1) << c.handle;
        // The parentheses around the braced box keep its commas from being read as separate macro
        // arguments.
        EXPECT_EQ(BoxOf(node) == (Box{10, 10, 100, 50}), !c.resized) << c.handle;
    }
}

TEST(ZyStaticObjectGraph, HandleIndexOutsideTheListIsIgnored)
{
    Node node;
    node.SetBox(10, 10, 100, 50);
    // Valid indexes run from 0 to 7, so -1 and 8 are the nearest wrong ones on either side.
    for (const int index : {-1, 8, 9, 1000})
    {
        node.ChangeSize(index, P(500, 500));
        EXPECT_EQ(BoxOf(node), (Box{10, 10, 100, 50})) << index;
        EXPECT_EQ(node.GetAutoAdjust(), 1);
    }
    // Before any handles were built there is nothing to drag.
    ZyStaticObjectGraph fresh;
    fresh.ChangeSize(4, P(50, 50));
    EXPECT_EQ(BoxOf(fresh), (Box{0, 0, 0, 0}));
}

// The requested size is turned into a drag of handle 4 to start plus size, so the drag rules
// apply. A size of (-30, 20) from (10, 10) aims at (-20, 30), which flips to a box starting at x
// -20 with width 30. An unchanged size or a zero side leaves auto-adjust on.
TEST(ZyStaticObjectGraph, SetSizeGoesThroughTheBottomRightHandle)
{
    const struct
    {
        ZyDrawSize size;
        Box expected;
        int autoAdjust;
    } cases[] = {
        {{100, 50}, {10, 10, 100, 50}, 1}, // the current size
        {{0, 40}, {10, 10, 100, 50}, 1},
        {{30, 0}, {10, 10, 100, 50}, 1},
        {{70, 20}, {10, 10, 70, 20}, 0},
        {{-30, 20}, {-20, 10, 30, 20}, 0}, // negative: flipped
    };
    for (const auto& c : cases)
    {
        Node node;
        node.SetBox(10, 10, 100, 50);
        node.SetStartPoint(P(10, 10));
        node.SetSize(c.size);
        EXPECT_EQ(BoxOf(node), c.expected) << c.size.cx << "x" << c.size.cy;
        EXPECT_EQ(node.GetAutoAdjust(), c.autoAdjust);
    }
}

// The grown limits belong to the pick area. Vertically they are 6 and 63, from 6.3 and 63.7, and
// the corners count as hits too.
TEST(ZyStaticObjectGraph, PickGrowsTheBoxByTheTruncatedTolerance)
{
    Node node;
    node.SetBox(10, 10, 100, 50);
    // 10 - 3.7 = 6.3 and 110 + 3.7 = 113.7, each truncated toward zero.
    for (const P p : {P(6, 6), P(113, 63), P(6, 63), P(113, 6), P(60, 35)})
        EXPECT_EQ(node.Pick(p, 3.7), 1) << p.x << "," << p.y;
    // One pixel beyond each of the four sides, with the other coordinate well inside.
    for (const P p : {P(5, 30), P(114, 30), P(60, 5), P(60, 64)})
        EXPECT_EQ(node.Pick(p, 3.7), 0) << p.x << "," << p.y;
}

TEST(ZyStaticObjectGraph, ConnectorRegistry)
{
    ZyStaticObjectGraph node;
    RecordingConnector a;
    RecordingConnector b;
    // Null and repeated connectors are turned away with 0, so a connector appears in the list at
    // most once.
    EXPECT_EQ(node.AddRelation(nullptr), 0);
    EXPECT_EQ(node.AddRelation(&a), 1);
    EXPECT_EQ(node.AddRelation(&a), 0);
    EXPECT_EQ(node.AddRelation(&b), 1);
    std::deque<ZyRelationGraph*> all = node.GetAllRelationGraphs();
    EXPECT_EQ(all, std::deque<ZyRelationGraph*>({&a, &b}));
    // The local variable is a copy, so clearing it must not empty the node's own list.
    all.clear();
    EXPECT_EQ(node.GetAllRelationGraphs().size(), 2u);

    EXPECT_EQ(node.SearchRelation(&a), &a);
    // Cutting hands back the connector it took out, and null when there was none to take out.
    EXPECT_EQ(node.CutRelation(&a), &a);
    EXPECT_EQ(node.SearchRelation(&a), nullptr);
    EXPECT_EQ(node.CutRelation(&a), nullptr);
    EXPECT_EQ(node.CutRelation(nullptr), nullptr);
    EXPECT_EQ(node.SearchRelation(nullptr), nullptr);
    // The 0 returned here does not mean failure, as it does for AddRelation: b was listed and is
    // gone afterwards.
    EXPECT_EQ(node.RemoveRelation(&b), 0);
    EXPECT_TRUE(node.GetAllRelationGraphs().empty());
}

TEST(ZyStaticObjectGraph, ConnectorsJoinTheNodesThroughTheirLists)
{
    ZyStaticObjectGraph first;
    ZyStaticObjectGraph second;
    RecordingConnector c;
    // Setting an end returns the node that was there before, null the first time, and enters the
    // connector in the new node's list.
    EXPECT_EQ(c.SetBaseObj(&first), nullptr);
    EXPECT_EQ(c.SetDesObj(&first), nullptr);
    // A connector from a node to itself is listed once.
    EXPECT_EQ(first.GetAllRelationGraphs().size(), 1u);
    EXPECT_EQ(c.SetDesObj(&second), &first);
    EXPECT_EQ(second.SearchRelation(&c), &c);
    // This was the last end on first, so first drops the connector from its list.
    EXPECT_EQ(c.SetBaseObj(nullptr), &first);
    EXPECT_TRUE(first.GetAllRelationGraphs().empty());
}

TEST(ZyStaticObjectGraph, MoveCarriesTheEndsOnTheNode)
{
    Node node;
    node.SetBox(10, 10, 100, 50);
    Node other;
    other.SetBox(300, 10, 40, 40);
    RecordingConnector self;
    // Both ends lie on the node's right side, at its top right and bottom right corners, and the
    // two middle points lie clear of it.
    self.SetCtrlPoints({P(110, 10), P(210, 10), P(210, 60), P(110, 60)});
    self.SetBaseObj(&node);
    self.SetDesObj(&node);
    RecordingConnector out;
    out.SetCtrlPoints({P(110, 35), P(200, 35), P(300, 30)});
    out.SetBaseObj(&node);
    out.SetDesObj(&other);
    RecordingConnector empty; // a stored connector without points
    empty.SetBaseObj(&node);

    // The shift is the second point minus the first, here (5, -3). Both ends of self move, but
    // only the starting end of out, since its other end belongs to another node. Middle points
    // stay put, and the connector without points must not be indexed.
    node.Move(P(0, 0), P(5, -3));
    EXPECT_EQ(node.GetStartPoint(), P(15, 7));
    EXPECT_EQ(self.GetCtrlPoints(), std::vector<P>({P(115, 7), P(210, 10), P(210, 60), P(115, 57)}));
    EXPECT_EQ(out.GetCtrlPoints(), std::vector<P>({P(115, 32), P(200, 35), P(300, 30)}));
    EXPECT_TRUE(empty.GetCtrlPoints().empty());
    // Moving is not resizing: nothing is re-clipped.
    EXPECT_TRUE(self.calls.empty());
}

TEST(ZyStaticObjectGraph, ResizeReanchorsEndsOnOldHandles)
{
    Node node;
    node.SetBox(10, 10, 100, 50);
    RecordingConnector onHandle; // leaves from the right middle handle
    onHandle.SetCtrlPoints({P(110, 35), P(200, 35)});
    onHandle.SetBaseObj(&node);
    RecordingConnector offHandle; // arrives at a point of the bottom edge that is no handle
    offHandle.SetCtrlPoints({P(40, 200), P(40, 60)});
    offHandle.SetDesObj(&node);

    // The right middle handle goes from (110, 35) to (150, 50), halfway down the new height of 80.
    // The end has to be matched against the old handles, because after the resize nothing sits at
    // (110, 35) any more.
    node.ChangeSize(4, P(150, 90));
    EXPECT_EQ(BoxOf(node), (Box{10, 10, 140, 80}));
    EXPECT_EQ(onHandle.calls, Calls({"ChangeSize(0,150,50)"}));
    EXPECT_EQ(onHandle.GetCtrlPoints().front(), P(150, 50));
    // An end on no handle stays where it was and is clipped onto the new outline.
    EXPECT_EQ(offHandle.calls, Calls({"Adjust(0)"}));
    EXPECT_EQ(offHandle.GetCtrlPoints().back(), P(40, 60));
}

TEST(ZyStaticObjectGraph, ResizeReanchorsBothEndsOfASelfConnector)
{
    Node node;
    node.SetBox(10, 10, 100, 50);
    RecordingConnector self;
    self.SetCtrlPoints({P(110, 10), P(210, 10), P(210, 60), P(110, 60)});
    self.SetBaseObj(&node);
    self.SetDesObj(&node);
    // The right edge moves from 110 to 130, so both right corners move with it. Points 0 and 3 of
    // the connector sat on those corners and are each re-anchored, the base end first.
    node.ChangeSize(3, P(130, 35));
    EXPECT_EQ(self.calls, Calls({"ChangeSize(0,130,10)", "ChangeSize(3,130,60)"}));
}

TEST(ZyStaticObjectGraph, ConnectorEndIsClippedOntoTheOutline)
{
    Node source;
    source.SetBox(0, 0, 100, 50);
    Node dest;
    dest.SetBox(300, 0, 100, 50);
    ZyRelationGraph connector;
    connector.SetCtrlPoints({P(50, 25), P(200, 25), P(350, 25)});
    connector.SetBaseObj(&source);
    connector.SetDesObj(&dest);
    // The first segment runs along y 25 from inside source to x 200 and leaves the box at x 100.
    // The last one enters dest at x 300. Each end is clipped along the segment to its neighbour.
    connector.AdjustFirstOrLastPos(1);
    connector.AdjustFirstOrLastPos(0);
    EXPECT_EQ(connector.GetCtrlPoints().front(), P(100, 25));
    EXPECT_EQ(connector.GetCtrlPoints().back(), P(300, 25));

    // An end and a neighbour both inside the node give no crossing, from the
    // end or from the centre: the end stays.
    ZyRelationGraph inside;
    inside.SetCtrlPoints({P(60, 30), P(40, 20)});
    inside.SetBaseObj(&source);
    inside.AdjustFirstOrLastPos(1);
    EXPECT_EQ(inside.GetCtrlPoints().front(), P(60, 30));
    // An end outside whose segment crosses the outline is pulled onto it.
    ZyRelationGraph outside;
    // The end at x 160 is outside and its neighbour at x 40 inside, so the crossing is the right
    // edge, (100, 10).
    outside.SetCtrlPoints({P(160, 10), P(40, 10)});
    outside.SetBaseObj(&source);
    outside.AdjustFirstOrLastPos(1);
    EXPECT_EQ(outside.GetCtrlPoints().front(), P(100, 10));
    // Too few points: nothing to clip, nothing read out of range.
    ZyRelationGraph single;
    single.SetCtrlPoints({P(7, 7)});
    single.SetBaseObj(&source);
    single.AdjustFirstOrLastPos(1);
    single.AdjustFirstOrLastPos(0);
    EXPECT_EQ(single.GetCtrlPoints(), std::vector<P>({P(7, 7)}));
    // The connectors were declared after the nodes and are destroyed before them. Taking them out
    // here leaves no pointers to destroyed connectors in the nodes' lists.
    source.RemoveRelation(&connector);
    source.RemoveRelation(&inside);
    source.RemoveRelation(&outside);
    source.RemoveRelation(&single);
    dest.RemoveRelation(&connector);
}

TEST(ZyStaticObjectGraph, BindingAddsTheBox)
{
    Node node;
    node.SetBox(12, 34, 56, 78);
    ZyGraphObject g;
    node.SetUMLGraphObj(&g);
    ASSERT_EQ(node.SaveToUMLGraphObj(), 1);
    EXPECT_EQ(g.m_StartPoint, ZyPoint(12, 34));
    EXPECT_EQ(g.m_iWidth, 56);
    EXPECT_EQ(g.m_iHeight, 78);
    EXPECT_EQ(g.m_vecCtrlPoint.size(), 8u);

    // Only the box fields are changed, while the eight stored points still describe the old box.
    // The expected result shows that start and size are read from the fields and not worked out
    // from the points.
    g.m_StartPoint = ZyPoint(-1, -2);
    g.m_iWidth = 3;
    g.m_iHeight = 4;
    ZyStaticObjectGraph read;
    read.SetUMLGraphObj(&g);
    ASSERT_EQ(read.ReadFromUMLGraphObj(), 1);
    EXPECT_EQ(BoxOf(read), (Box{-1, -2, 3, 4}));
    ZyStaticObjectGraph generated;
    generated.SetUMLGraphObj(&g);
    ASSERT_EQ(generated.GenerateGraphFromUMLGraphObj(), 1);
    EXPECT_EQ(BoxOf(generated), (Box{-1, -2, 3, 4}));

    ZyStaticObjectGraph unbound;
    EXPECT_EQ(unbound.SaveToUMLGraphObj(), 0);
    EXPECT_EQ(unbound.ReadFromUMLGraphObj(), 0);
}

TEST(ZyStaticObjectGraph, CopiesHaveNoConnectors)
{
    Node node;
    node.SetBox(1, 2, 3, 4);
    RecordingConnector c;
    node.AddRelation(&c);
    // Copy returns a base pointer to a new object, so a cast is needed to reach the node's own
    // methods.
    ZyDrawRoot* copy = node.Copy();
    auto* copied = dynamic_cast<ZyStaticObjectGraph*>(copy);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(BoxOf(*copied), (Box{1, 2, 3, 4}));
    EXPECT_TRUE(copied->GetAllRelationGraphs().empty());
    // copied points to the same object, so it must not be used after this call.
    copy->ZyRelease();

    // Assignment leaves the target's own list alone.
    ZyStaticObjectGraph target;
    RecordingConnector mine;
    target.AddRelation(&mine);
    // The box is taken over but the connector list is not: c stays listed with node alone, and
    // mine stays with target.
    target = node;
    EXPECT_EQ(target.GetAllRelationGraphs(), std::deque<ZyRelationGraph*>({&mine}));
    EXPECT_EQ(BoxOf(target), (Box{1, 2, 3, 4}));
}
