#include <string>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "ElementTypeCode.h"
#include "GraphTestSupport.h"
#include "ZyGraphObject.h"
#include "ZyInteractiveObjectGraph.h"
#include "ZyMessageGraph.h"
#include "ZyObjectLinkGraph.h"
#include "ZyPainterDrawContext.h"
#include "ZyRecordingDrawContext.h"
#include "ZyRelationGraph.h"
#include "ZyStaticObjectGraph.h"

using graphtest::Boxed;
using graphtest::P;

namespace
{
using Node = Boxed<ZyStaticObjectGraph>;
using Points = std::vector<P>;

// A lifeline node of a given kind code (an actor is recognised by its code).
class Lifeline : public Boxed<ZyInteractiveObjectGraph>
{
public:
    explicit Lifeline(int type = GraphTypeObject, int diagramType = 0)
    {
        m_iType = type;
        m_iDiagramType = diagramType;
    }
};

// A node with one handle at its centre, as start and end nodes have.
class OneHandleNode : public Node
{
public:
    OneHandleNode() { m_iType = GraphTypeEnd; }
    void GenerateCtrlPoint() override
    {
        ResizeCtrlPoints(1);
        m_vecCtrlPoint[0] = m_ptStart + P(m_iWidth / 2, m_iHeight / 2);
    }
};

// A message whose layout values a test can read.
class InspectableMessage : public ZyMessageGraph
{
public:
    explicit InspectableMessage(int diagramType) { SetDiagramType(diagramType); }
    int Distance() const { return m_iDistanceToLink; }
};

ZyRelationGraph PathOf(const Points& points)
{
    ZyRelationGraph connector;
    connector.SetCtrlPoints(points);
    return connector;
}
} // namespace

TEST(ZyRelationGraph, InitialState)
{
    ZyRelationGraph connector;
    EXPECT_EQ(connector.GetType(), GraphTypeRelation);
    EXPECT_EQ(connector.GetColor(), 0x000000FFu);
    EXPECT_EQ(connector.GetColorFill(), 0x00FFFF00u);
    EXPECT_EQ(connector.GetBaseObj(), nullptr);
    EXPECT_EQ(connector.GetDesObj(), nullptr);
    EXPECT_EQ(connector.Copy(), nullptr);
    EXPECT_EQ(connector.CanDraw(), 0);
}

TEST(ZyRelationGraph, AnchorPointInsertionTable)
{
    const struct
    {
        P at;
        int accepted;
    } cases[] = {
        {P(10, 0), 1}, {P(90, 3), 1}, // exactly 10 from the start; 3 px off the line
        {P(9, 0), 0},  {P(95, 0), 0}, // within 10 px of an end
        {P(50, 4), 0},                // too far from the line
    };
    for (const auto& c : cases)
    {
        ZyRelationGraph connector = PathOf({P(0, 0), P(100, 0)});
        EXPECT_EQ(connector.CanAddAnchorPoint(c.at), c.accepted) << c.at.x << "," << c.at.y;
        EXPECT_EQ(connector.AddAnchorPoint(c.at), c.accepted);
        const Points expected = c.accepted != 0 ? Points{P(0, 0), c.at, P(100, 0)} : Points{P(0, 0), P(100, 0)};
        EXPECT_EQ(connector.GetCtrlPoints(), expected);
        EXPECT_EQ(connector.GetCtrlPointCount(), static_cast<int>(expected.size()));
    }
}

TEST(ZyRelationGraph, OnlyTheFirstSegmentFoundIsTried)
{
    // The click lies on both segments; the first refuses (too near its
    // end), so nothing is inserted although the second would take it.
    ZyRelationGraph connector = PathOf({P(0, 0), P(100, 0), P(100, 100)});
    EXPECT_EQ(connector.AddAnchorPoint(P(98, 1)), 0);
    EXPECT_EQ(connector.GetCtrlPointCount(), 3);
    EXPECT_EQ(connector.AddAnchorPoint(P(100, 50)), 1);
    EXPECT_EQ(connector.GetCtrlPoints(), Points({P(0, 0), P(100, 0), P(100, 50), P(100, 100)}));
}

TEST(ZyRelationGraph, AnchorPointRemoval)
{
    ZyRelationGraph straight = PathOf({P(0, 0), P(100, 0)});
    for (const P& at : {P(0, 0), P(100, 0), P(50, 0)})
        EXPECT_EQ(straight.CanRemoveAnchorPoint(at), 0);
    EXPECT_EQ(straight.RemoveAnchorPoint(0), 0);
    EXPECT_EQ(straight.RemoveAnchorPoint(1), 0);
    EXPECT_EQ(straight.RemoveAnchorPoint(P(0, 0)), 0);
    EXPECT_EQ(straight.GetCtrlPointCount(), 2);

    // Two bend points within 3 px of the click: the lower index goes.
    ZyRelationGraph bent = PathOf({P(0, 0), P(50, 50), P(52, 50), P(100, 0)});
    EXPECT_EQ(bent.CanRemoveAnchorPoint(P(51, 50)), 1);
    EXPECT_EQ(bent.RemoveAnchorPoint(P(51, 50)), 1);
    EXPECT_EQ(bent.GetCtrlPoints(), Points({P(0, 0), P(52, 50), P(100, 0)}));
    EXPECT_EQ(bent.GetCtrlPointCount(), 3);
    EXPECT_EQ(bent.RemoveAnchorPoint(-1), 0);
    EXPECT_EQ(bent.RemoveAnchorPoint(2), 0);
    EXPECT_EQ(bent.RemoveAnchorPoint(1), 1);
    EXPECT_EQ(bent.GetCtrlPoints(), Points({P(0, 0), P(100, 0)}));
}

TEST(ZyRelationGraph, DefaultLayoutBetweenTwoBoxes)
{
    const struct
    {
        Points boxes; // x, y of source and destination, both 100 x 50
        Points expected;
    } cases[] = {
        // Side by side: the middles of the facing edges.
        {{P(0, 0), P(300, 0)}, {P(100, 25), P(300, 25)}},
        {{P(300, 0), P(0, 0)}, {P(300, 25), P(100, 25)}},
        // One above the other: the middles of the bottom and top edges.
        {{P(0, 0), P(0, 200)}, {P(50, 50), P(50, 200)}},
        // Diagonal: the handles nearest to where the line between the
        // centres leaves each box.
        {{P(0, 0), P(300, 200)}, {P(100, 50), P(300, 200)}},
    };
    for (const auto& c : cases)
    {
        Node source;
        source.SetBox(c.boxes[0].x, c.boxes[0].y, 100, 50);
        Node dest;
        dest.SetBox(c.boxes[1].x, c.boxes[1].y, 100, 50);
        ZyRelationGraph connector;
        ASSERT_EQ(ZyRelationGraph::GetDefaultPos(&source, &dest, &connector), 1);
        EXPECT_EQ(connector.GetCtrlPoints(), c.expected);
        EXPECT_EQ(connector.GetCtrlPointCount(), 2);
        EXPECT_EQ(connector.GetBaseObj(), &source);
        EXPECT_EQ(connector.GetDesObj(), &dest);
        EXPECT_EQ(source.GetAllRelationGraphs().size(), 1u);
        EXPECT_EQ(dest.GetAllRelationGraphs().size(), 1u);
        EXPECT_EQ(connector.CanDraw(), 1);
    }
}

TEST(ZyRelationGraph, DefaultLayoutRefusesANullNode)
{
    Node node;
    node.SetBox(0, 0, 100, 50);
    ZyRelationGraph connector = PathOf({P(1, 2), P(3, 4)});
    EXPECT_EQ(ZyRelationGraph::GetDefaultPos(&node, nullptr, &connector), 0);
    EXPECT_EQ(ZyRelationGraph::GetDefaultPos(nullptr, &node, &connector), 0);
    EXPECT_EQ(ZyRelationGraph::GetDefaultSelfPos(nullptr, &connector), 0);
    EXPECT_EQ(ZyRelationGraph::GetDefaultPos(&node, &node, nullptr), 0);
    EXPECT_EQ(connector.GetCtrlPoints(), Points({P(1, 2), P(3, 4)}));
    EXPECT_EQ(connector.GetBaseObj(), nullptr);
    EXPECT_TRUE(node.GetAllRelationGraphs().empty());
}

TEST(ZyRelationGraph, SelfConnectorLoopsToTheRight)
{
    Node node;
    node.SetBox(10, 20, 100, 50);
    ZyRelationGraph connector;
    ASSERT_EQ(ZyRelationGraph::GetDefaultPos(&node, &node, &connector), 1);
    EXPECT_EQ(connector.GetCtrlPoints(), Points({P(110, 20), P(210, 20), P(210, 70), P(110, 70)}));
    EXPECT_EQ(connector.GetCtrlPointCount(), 4);
    EXPECT_EQ(node.GetAllRelationGraphs().size(), 1u);
    EXPECT_EQ(connector.GetBaseObj(), &node);
    EXPECT_EQ(connector.GetDesObj(), &node);

    // A node with one handle loops from its box's right corners.
    OneHandleNode end;
    end.SetBox(0, 0, 24, 24);
    ZyRelationGraph loop;
    ASSERT_EQ(ZyRelationGraph::GetDefaultSelfPos(&end, &loop), 1);
    EXPECT_EQ(loop.GetCtrlPoints(), Points({P(24, 0), P(124, 0), P(124, 24), P(24, 24)}));
}

TEST(ZyRelationGraph, RepointingOneEndOfASelfConnectorKeepsItListed)
{
    Node node;
    node.SetBox(0, 0, 100, 50);
    Node other;
    other.SetBox(300, 0, 100, 50);
    ZyRelationGraph connector;
    connector.SetBaseObj(&node);
    connector.SetDesObj(&node);
    ASSERT_EQ(node.GetAllRelationGraphs().size(), 1u);

    EXPECT_EQ(connector.SetDesObj(&other), &node);
    // Still the source: the node keeps carrying that end.
    EXPECT_EQ(node.SearchRelation(&connector), &connector);
    EXPECT_EQ(other.SearchRelation(&connector), &connector);

    EXPECT_EQ(connector.SetBaseObj(nullptr), &node);
    EXPECT_EQ(node.SearchRelation(&connector), nullptr);
    connector.SetDesObj(nullptr);
    EXPECT_TRUE(other.GetAllRelationGraphs().empty());
}

TEST(ZyRelationGraph, EndClippingRetriesFromTheCentre)
{
    Node node;
    node.SetBox(0, 0, 100, 50);
    // The end sat on the old right edge; the node became 60 wide. The end's
    // own segment misses the outline; the centre's crosses it.
    ZyRelationGraph connector = PathOf({P(100, 25), P(200, 25)});
    connector.SetBaseObj(&node);
    node.SetBox(0, 0, 60, 50);
    connector.AdjustFirstOrLastPos(1);
    EXPECT_EQ(connector.GetCtrlPoints().front(), P(60, 25));

    // A zero-length segment (the neighbour on the end) outside the node:
    // nothing crosses from the end, the centre's segment finds the edge.
    ZyRelationGraph zero = PathOf({P(200, 25), P(200, 25)});
    zero.SetDesObj(&node);
    zero.AdjustFirstOrLastPos(0);
    EXPECT_EQ(zero.GetCtrlPoints().back(), P(60, 25));
    node.RemoveRelation(&connector);
    node.RemoveRelation(&zero);
}

TEST(ZyRelationGraph, ActorEndsAreClippedToThePentagon)
{
    // Handles 4 and 6 at the figure's foot (y 164), handle 5 below the name
    // line (y 180): the outline comes to a point under the figure.
    Lifeline actor(GraphTypeActor);
    actor.SetBox(100, 100, 48, 64);
    Lifeline object(GraphTypeObject);
    object.SetBox(100, 100, 48, 64);
    for (auto* node : {&actor, &object})
    {
        ZyRelationGraph connector = PathOf({P(124, 140), P(130, 300)});
        connector.SetBaseObj(node);
        connector.AdjustFirstOrLastPos(1);
        const P end = connector.GetCtrlPoints().front();
        if (node == &actor)
            EXPECT_GT(end.y, 164) << end.x << "," << end.y;
        else
            EXPECT_EQ(end.y, 164);
        connector.SetBaseObj(nullptr);
    }
}

TEST(ZyRelationGraph, NodesWithOneHandleAreClippedToTheirBox)
{
    OneHandleNode end;
    end.SetBox(100, 100, 24, 24);
    ZyRelationGraph connector = PathOf({P(0, 112), P(112, 112)});
    connector.SetDesObj(&end);
    connector.AdjustFirstOrLastPos(0);
    EXPECT_EQ(connector.GetCtrlPoints().back(), P(100, 112));
    EXPECT_EQ(ZyRelationGraph::GetNodeOutline(&end), Points({P(100, 100), P(124, 100), P(124, 124), P(100, 124)}));
    EXPECT_TRUE(ZyRelationGraph::GetNodeOutline(nullptr).empty());
    connector.SetDesObj(nullptr);
}

TEST(ZyRelationGraph, SettlePathRelaysShortPathsBetweenTheirNodes)
{
    Node source;
    source.SetBox(0, 0, 100, 50);
    Node dest;
    dest.SetBox(300, 0, 100, 50);

    ZyRelationGraph single = PathOf({P(7, 7)});
    single.SetBaseObj(&source);
    single.SetDesObj(&dest);
    EXPECT_EQ(single.CanDraw(), 0);
    EXPECT_EQ(single.SettlePath(), 1);
    EXPECT_EQ(single.GetCtrlPoints(), Points({P(100, 25), P(300, 25)}));

    // A connector whose end is missing cannot be laid out: the caller drops it.
    ZyRelationGraph orphan = PathOf({});
    orphan.SetBaseObj(&source);
    EXPECT_EQ(orphan.SettlePath(), 0);
    EXPECT_TRUE(orphan.GetCtrlPoints().empty());
    ZyRelationGraph laidOutOrphan = PathOf({P(0, 0), P(10, 0)});
    EXPECT_EQ(laidOutOrphan.SettlePath(), 0);

    for (auto* c : {&single, &orphan})
    {
        c->SetBaseObj(nullptr);
        c->SetDesObj(nullptr);
    }
}

TEST(ZyRelationGraph, CollaborationMessagesStepAwayFromTheLink)
{
    Lifeline a(GraphTypeObject, CollaboratoryDiagramCode);
    a.SetBox(0, 0, 80, 40);
    Lifeline b(GraphTypeObject, CollaboratoryDiagramCode);
    b.SetBox(300, 0, 80, 40);

    InspectableMessage refused(CollaboratoryDiagramCode);
    EXPECT_EQ(ZyRelationGraph::GetDefaultPos(&a, &b, &refused), 0);
    EXPECT_EQ(refused.GetSource(), nullptr);
    EXPECT_TRUE(a.GetAllMessageGraphs().empty());

    ZyObjectLinkGraph link;
    link.SetCtrlPoints({P(80, 20), P(300, 20)});
    link.SetBaseObj(&a);
    link.SetDesObj(&b);
    a.AddObjectLink(&link);
    b.AddObjectLink(&link);

    InspectableMessage messages[3] = {InspectableMessage(CollaboratoryDiagramCode),
                                      InspectableMessage(CollaboratoryDiagramCode),
                                      InspectableMessage(CollaboratoryDiagramCode)};
    for (auto& m : messages)
        ASSERT_EQ(ZyRelationGraph::GetDefaultPos(&a, &b, &m), 1);
    EXPECT_EQ(messages[0].Distance(), 16);
    EXPECT_EQ(messages[2].Distance(), 48);
    // A horizontal link: the arrow starts 16 px above its first point and
    // runs 100 px along it.
    EXPECT_EQ(messages[2].GetStartPoint(), P(80, 4));
    EXPECT_EQ(messages[2].GetWidth(), 100);
    EXPECT_EQ(messages[2].GetHeight(), 0);
    EXPECT_DOUBLE_EQ(messages[2].GetMessageLineLen(), 100.0);
    EXPECT_EQ(messages[2].GetSelf(), 0);
    EXPECT_EQ(a.GetAllMessageGraphs().size(), 3u);
    EXPECT_EQ(b.GetAllMessageGraphs().size(), 3u);

    // Sent the other way, it starts beside the link's second point and runs back.
    InspectableMessage back(CollaboratoryDiagramCode);
    ASSERT_EQ(ZyRelationGraph::GetDefaultPos(&b, &a, &back), 1);
    EXPECT_EQ(back.Distance(), 16);
    EXPECT_EQ(back.GetStartPoint(), P(300, 36));
    EXPECT_EQ(back.GetWidth(), -100);
}

TEST(ZyRelationGraph, SequenceMessagesStartBelowTheHead)
{
    Lifeline a(GraphTypeObject, SequenceDiagramCode);
    a.SetBox(0, 0, 80, 40);
    a.GenerateCtrlPoint();
    const P headBottom = a.GetCtrlPoints()[5];

    InspectableMessage self(SequenceDiagramCode);
    ASSERT_EQ(ZyRelationGraph::GetDefaultPos(&a, &a, &self), 1);
    EXPECT_EQ(self.GetWidth(), 100);
    EXPECT_EQ(self.GetHeight(), 20);
    EXPECT_EQ(self.GetSelf(), 1);
    EXPECT_EQ(self.GetStartPoint(), headBottom);
    EXPECT_EQ(self.GetPosInLifeLine(), 0);
    EXPECT_EQ(a.GetAllMessageGraphs().size(), 1u);

    Lifeline b(GraphTypeObject, SequenceDiagramCode);
    b.SetBox(300, 0, 80, 40);
    InspectableMessage plain(SequenceDiagramCode);
    ASSERT_EQ(ZyRelationGraph::GetDefaultPos(&a, &b, &plain), 1);
    EXPECT_EQ(plain.GetStartPoint(), headBottom);
    EXPECT_EQ(plain.GetHeight(), 0);

    // The sender's lifeline starts below the end of the receiver's.
    Lifeline low(GraphTypeObject, SequenceDiagramCode);
    low.SetBox(600, 1000, 80, 40);
    InspectableMessage refused(SequenceDiagramCode);
    EXPECT_EQ(ZyRelationGraph::GetDefaultPos(&low, &b, &refused), 0);
    EXPECT_TRUE(low.GetAllMessageGraphs().empty());

    // Messages run between lifeline nodes only.
    Node box;
    box.SetBox(0, 0, 10, 10);
    InspectableMessage boxed(SequenceDiagramCode);
    EXPECT_EQ(ZyRelationGraph::GetDefaultPos(&box, &b, &boxed), 0);
}

TEST(ZyRelationGraph, OnlyLineDrawsThePathWithTheOffset)
{
    ZyRelationGraph connector = PathOf({P(10, 10), P(50, 10), P(50, 60)});
    connector.SetOffsetPoint(P(5, 5));
    ZyRecordingDrawContext dc;
    const ZyDrawState before = dc.GetState();
    connector.DrawOnlyLine(&dc, DrawModeNormal, UseOffsetScrolled);
    connector.DrawOnlyLine(&dc, DrawModeNormal, 0);
    EXPECT_EQ(dc.CallsNamed({"Polyline"}),
              std::vector<std::string>({"Polyline((5,5),(45,5),(45,55))", "Polyline((10,10),(50,10),(50,60))"}));
    EXPECT_EQ(dc.GetState(), before);
}

TEST(ZyRelationGraph, DragEchoErasesItself)
{
    ZyRelationGraph connector = PathOf({P(10, 10), P(100, 10), P(100, 90)});
    QImage image = graphtest::NoisyImage();
    const QImage original = image;
    {
        ZyPainterDrawContext dc(&image);
        connector.DrawCtrlLine(&dc, true);
    }
    EXPECT_NE(image, original);
    // Never closed: the pixel between the two ends is untouched.
    EXPECT_EQ(image.pixel(55, 50), original.pixel(55, 50));
    {
        ZyPainterDrawContext dc(&image);
        connector.DrawCtrlLine(&dc, true);
    }
    EXPECT_EQ(image, original);
}

TEST(ZyRelationGraph, StartPointTravelsWithTheGraphicObject)
{
    ZyRelationGraph connector = PathOf({P(1, 2), P(3, 4)});
    EXPECT_EQ(connector.SaveToUMLGraphObj(), 0);
    EXPECT_EQ(connector.ReadFromUMLGraphObj(), 0);
    connector.SetStartPoint(P(40, 50));
    ZyGraphObject object;
    connector.SetUMLGraphObj(&object);
    ASSERT_EQ(connector.SaveToUMLGraphObj(), 1);
    EXPECT_EQ(object.GetStartPoint().x, 40);
    EXPECT_EQ(object.GetStartPoint().y, 50);

    ZyRelationGraph read;
    read.SetUMLGraphObj(&object);
    ASSERT_EQ(read.ReadFromUMLGraphObj(), 1);
    EXPECT_EQ(read.GetStartPoint(), P(40, 50));
    EXPECT_EQ(read.GetCtrlPoints(), Points({P(1, 2), P(3, 4)}));
    // Moving a connector moves its start point only.
    read.Move(P(0, 0), P(5, 5));
    EXPECT_EQ(read.GetStartPoint(), P(45, 55));
    EXPECT_EQ(read.GetCtrlPoints(), Points({P(1, 2), P(3, 4)}));
}
