#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChartTestSupport.h"
#include "ZyGraphFactory.h"
#include "ZyRecordingDrawContext.h"
#include "ZyStartGraph.h"
#include "ZyState.h"
#include "ZyStateGraph.h"
#include "ZyTools.h"
#include "ZyTransition.h"
#include "ZyTransitionGraph.h"

using charttest::FakeEndNode;
using charttest::InkNear;
using charttest::Record;
using charttest::WhiteImage;
using graphtest::P;

namespace
{
// A decision as the transition sees it: kind code 108 and the eight box
// handles, its diamond through the edge middles.
class FakeDecision : public ZyStaticObjectGraph
{
public:
    FakeDecision(int x, int y, int w, int h)
    {
        m_iType = GraphTypeDecision;
        m_ptStart = P(x, y);
        m_iWidth = w;
        m_iHeight = h;
        GenerateCtrlPoint();
    }
};

// A transition joining two nodes along the given path; it leaves the nodes'
// lists when it goes.
class Joined : public ZyTransitionGraph
{
public:
    Joined(ZyStaticObjectGraph* source, ZyStaticObjectGraph* destination, const std::vector<P>& path)
    {
        SetCtrlPoints(path);
        SetBaseObj(source);
        SetDesObj(destination);
    }
    ~Joined() override
    {
        SetBaseObj(nullptr);
        SetDesObj(nullptr);
    }
};

std::vector<std::string> TextsOf(ZyTransitionGraph& transition, int mode = DrawModeNormal)
{
    ZyRecordingDrawContext dc;
    transition.Draw(&dc, mode, 0);
    return dc.CallsNamed({"TextOut"});
}
} // namespace

TEST(ZyTransitionGraph, NewTransitionIsABlackSolidLine)
{
    ZyTransitionGraph transition;
    EXPECT_EQ(transition.GetType(), GraphTypeTransition);
    EXPECT_EQ(transition.GetColor(), 0x00000000u);
    EXPECT_EQ(transition.GetLineStyle(), 0u);
    EXPECT_EQ(transition.GetLineWidth(), 1);
    ZyDrawRoot* copy = transition.Copy();
    EXPECT_NE(dynamic_cast<ZyTransitionGraph*>(copy), nullptr);
    copy->ZyRelease();
    ZyDrawRoot* made = ZyGraphFactory::Create(GraphTypeTransition);
    EXPECT_NE(dynamic_cast<ZyTransitionGraph*>(made), nullptr);
    made->ZyRelease();
}

TEST(ZyTransitionGraph, AStartNodeEndStaysOnItsCentre)
{
    ZyStartGraph start(P(100, 100));
    ZyStateGraph state(P(300, 80));
    Joined transition(&start, &state, {P(120, 110), P(300, 110)});
    transition.AdjustFirstOrLastPos(1);
    EXPECT_EQ(transition.GetCtrlPoints().front(), P(110, 110));

    start.Move(P(0, 0), P(5, 20));
    EXPECT_EQ(transition.GetCtrlPoints().front(), P(115, 130));
    // Dragging that end changes nothing.
    transition.ChangeSize(0, P(125, 130));
    EXPECT_EQ(transition.GetCtrlPoints().front(), P(115, 130));
}

TEST(ZyTransitionGraph, AnEndNodeEndStaysOnItsCircle)
{
    // End node centre (212, 112), radius 12; the far end of a two-point
    // transition points at the source end.
    ZyStateGraph state(P(0, 0));
    FakeEndNode end(200, 100, 24);
    Joined transition(&state, &end, {P(92, 12), P(200, 112)});

    state.Move(P(0, 0), P(0, 10));
    EXPECT_EQ(transition.GetCtrlPoints(), std::vector<P>({P(92, 22), P(202, 104)}));

    // Resizing the source re-clips its end and keeps the far end on the circle.
    state.SetAutoAdjust(0);
    state.GenerateCtrlPoint();
    state.ChangeSize(4, P(130, 70));
    const std::vector<P> after = transition.GetCtrlPoints();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_NE(after[0], P(92, 22));
    EXPECT_NEAR(GetDistance(after[1], P(212, 112)), 12.0, 1.5);
    EXPECT_NEAR(GetAngleOfLine(P(212, 112), after[1]), GetAngleOfLine(P(212, 112), after[0]), 0.15);

    // The end-node end cannot be dragged.
    transition.ChangeSize(1, P(300, 300));
    EXPECT_EQ(transition.GetCtrlPoints(), after);
}

TEST(ZyTransitionGraph, BendPointsFallingIntoLineAreRemoved)
{
    ZyStateGraph source(P(0, 0));
    ZyStateGraph destination(P(300, 0));
    const struct
    {
        std::vector<P> path;
        int index;
        P to;
        std::vector<P> expected;
    } cases[] = {
        // The middle point 3 px from the line between the ends: removed.
        {{P(120, 30), P(200, 100), P(300, 30)}, 1, P(210, 33), {P(120, 30), P(300, 30)}},
        {{P(120, 30), P(200, 100), P(300, 30)}, 1, P(210, 34), {P(120, 30), P(210, 34), P(300, 30)}},
        // The source end dragged onto the line through points 1 and 2.
        // (A first bend left inside the source node.)
        {{P(120, 30), P(100, 20), P(200, 20), P(300, 30)}, 0, P(120, 20), {P(120, 20), P(200, 20), P(300, 30)}},
        // An end dragged where its segment misses its node snaps back.
        {{P(120, 30), P(200, 100), P(300, 30)}, 2, P(250, 200), {P(120, 30), P(200, 100), P(300, 30)}},
        // Indexes outside the path are ignored.
        {{P(120, 30), P(300, 30)}, 2, P(0, 0), {P(120, 30), P(300, 30)}},
        {{P(120, 30), P(300, 30)}, -1, P(0, 0), {P(120, 30), P(300, 30)}},
    };
    for (const auto& c : cases)
    {
        Joined transition(&source, &destination, c.path);
        transition.ChangeSize(c.index, c.to);
        EXPECT_EQ(transition.GetCtrlPoints(), c.expected) << c.index << " to " << c.to.x << "," << c.to.y;
        EXPECT_EQ(transition.GetCtrlPointCount(), static_cast<int>(c.expected.size()));
    }
}

TEST(ZyTransitionGraph, DecisionEndsAreClippedToTheDiamond)
{
    // Diamond (60, 0), (120, 30), (60, 60), (0, 30).
    FakeDecision decision(0, 0, 120, 60);
    ZyStateGraph state(P(20, 200));
    Joined transition(&decision, &state, {P(120, 60), P(90, 200)});
    // The box corner is outside the diamond: clipped from the centre.
    transition.AdjustFirstOrLastPos(1);
    const P first = transition.GetCtrlPoints().front();
    EXPECT_TRUE(IsPointOnLine(first, P(120, 30), P(60, 60), 1.5)) << first.x << "," << first.y;

    // A drag whose segment misses the diamond snaps back; one that crosses it slides.
    transition.ChangeSize(0, P(300, 30));
    EXPECT_EQ(transition.GetCtrlPoints().front(), first);
    transition.ChangeSize(0, P(10, 30));
    const P slid = transition.GetCtrlPoints().front();
    EXPECT_TRUE(IsPointOnLine(slid, P(0, 30), P(60, 60), 1.5)) << slid.x << "," << slid.y;

    // The destination end on a decision is clipped the same way.
    Joined into(&state, &decision, {P(90, 200), P(120, 60)});
    into.AdjustFirstOrLastPos(0);
    EXPECT_TRUE(IsPointOnLine(into.GetCtrlPoints().back(), P(120, 30), P(60, 60), 1.5));
}

TEST(ZyTransitionGraph, GuardLabel)
{
    const struct
    {
        std::string desc;
        std::string condition;
        std::string label;
    } cases[] = {{"", "", ""}, {"", "c", "[c]"}, {"d", "c", "d[c]"}, {"d", "", "d"}};
    for (const auto& c : cases)
    {
        ZyTransition transition;
        transition.SetDesc(c.desc);
        ZyCondition condition;
        condition.m_strCondition = c.condition;
        transition.SetCondition(condition);
        EXPECT_EQ(ZyTransitionGraph::GetGuardLabel(transition), c.label);
    }
}

TEST(ZyTransitionGraph, LabelsAndTheSameDrawingInEveryMode)
{
    ZyStateGraph source(P(0, 0));
    ZyStateGraph destination(P(300, 0));
    Record<ZyTransition> stored;
    stored.element->SetDesc("go");
    ZyCondition condition;
    condition.m_strCondition = "ready";
    stored.element->SetCondition(condition);
    stored.element->SetStereoType("st");
    Joined transition(&source, &destination, {P(120, 30), P(200, 100), P(300, 30)});
    EXPECT_TRUE(TextsOf(transition).empty()) << "unbound: no labels";
    transition.SetUMLGraphObj(stored.object.get());
    const std::vector<std::string> texts = TextsOf(transition);
    EXPECT_EQ(texts, std::vector<std::string>({"TextOut(0,0,\"<<st>>\")", "TextOut(0,0,\"go[ready]\")"}));

    ZyRecordingDrawContext normal;
    const ZyDrawState before = normal.GetState();
    transition.Draw(&normal, DrawModeNormal, 0);
    EXPECT_EQ(normal.GetState(), before);
    for (const int mode : {1, 2, 3, 4, 5, 7})
    {
        ZyRecordingDrawContext dc;
        transition.Draw(&dc, mode, 0);
        EXPECT_EQ(dc.Calls(), normal.Calls()) << mode;
    }
    // One anti-aliased polyline, black, 1 wide, with the open arrow.
    const std::vector<std::string> lines = normal.CallsNamed({"DrawSmoothLines"});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("(120,30),(200,100),(300,30)"), std::string::npos) << lines[0];
}

TEST(ZyTransitionGraph, BindingRefusesOtherKinds)
{
    ZyTransitionGraph transition;
    transition.SetCtrlPoints({P(1, 2), P(3, 4)});
    ASSERT_EQ(transition.GenerateUMLGraphObj(), 1);
    ZyGraphObject* object = transition.GetUMLGraphObj();
    EXPECT_EQ(object->GetObject()->GetType(), TypeTransition);
    EXPECT_EQ(object->m_iType, GraphTypeTransition);
    EXPECT_EQ(object->m_vecCtrlPoint.size(), 2u);
    EXPECT_EQ(transition.GenerateUMLGraphObj(), 0);
    charttest::FreeGenerated(transition);

    Record<ZyTransition> stored;
    stored.object->m_vecCtrlPoint = {ZyPoint(5, 6), ZyPoint(7, 8), ZyPoint(9, 9)};
    ZyTransitionGraph read;
    read.SetUMLGraphObj(stored.object.get());
    ASSERT_EQ(read.ReadFromUMLGraphObj(), 1);
    EXPECT_EQ(read.GetCtrlPoints(), std::vector<P>({P(5, 6), P(7, 8), P(9, 9)}));

    Record<ZyState> state;
    state.object->m_vecCtrlPoint = {ZyPoint(5, 6), ZyPoint(7, 8)};
    ZyTransitionGraph wrong;
    wrong.SetUMLGraphObj(state.object.get());
    EXPECT_EQ(wrong.ReadFromUMLGraphObj(), 0);
    EXPECT_EQ(wrong.GenerateGraphFromUMLGraphObj(), 0);
    EXPECT_TRUE(wrong.GetCtrlPoints().empty());
    ZyTransitionGraph unbound;
    EXPECT_EQ(unbound.SaveToUMLGraphObj(), 0);
    EXPECT_EQ(unbound.ReadFromUMLGraphObj(), 0);
}

TEST(ZyTransitionGraph, PathsShorterThanTwoPointsAreLeftAlone)
{
    ZyStateGraph source(P(0, 0));
    ZyStateGraph destination(P(300, 0));
    for (const std::vector<P>& path : {std::vector<P>{}, std::vector<P>{P(120, 30)}})
    {
        Joined transition(&source, &destination, path);
        ZyRecordingDrawContext dc;
        transition.Draw(&dc, DrawModeNormal, 0);
        EXPECT_TRUE(dc.Calls().empty());
        EXPECT_EQ(transition.Pick(P(120, 30), 3.0), 0);
        transition.ChangeSize(0, P(50, 50));
        transition.AdjustFirstOrLastPos(1);
        transition.AdjustFirstOrLastPos(0);
        source.Move(P(0, 0), P(1, 1));
        EXPECT_EQ(transition.GetCtrlPoints().size(), path.size());
    }
}

TEST(ZyTransitionGraph, RendersAlongItsPath)
{
    ZyStartGraph start(P(20, 20));
    ZyStateGraph state(P(150, 100));
    Record<ZyTransition> stored;
    stored.element->SetDesc("begin");
    Joined transition(&start, &state, {P(30, 30), P(150, 30), P(150, 100)});
    transition.SetUMLGraphObj(stored.object.get());
    QImage image = WhiteImage();
    {
        ZyPainterDrawContext dc(&image);
        transition.Draw(&dc, DrawModeNormal, 0);
    }
    EXPECT_TRUE(InkNear(image, P(90, 30)));
    EXPECT_TRUE(InkNear(image, P(150, 65)));
    // The arrow head's strokes at the destination.
    EXPECT_TRUE(InkNear(image, P(142, 86)));
    EXPECT_TRUE(transition.Pick(P(90, 32), 3.0) == 1);
    EXPECT_TRUE(transition.Pick(P(90, 40), 3.0) == 0);
}

TEST(ZyTransitionGraph, EndsWithoutACrossingKeepTheirPlace)
{
    // Both the end and its neighbour inside the diamond: not even the retry
    // from the centre finds the outline, and the end stays.
    FakeDecision decision(0, 0, 120, 60);
    ZyStateGraph state(P(200, 0));
    Joined inside(&decision, &state, {P(65, 30), P(70, 32)});
    inside.AdjustFirstOrLastPos(1);
    EXPECT_EQ(inside.GetCtrlPoints(), std::vector<P>({P(65, 30), P(70, 32)}));

    // A source end on a node with a single handle (an end node) is dragged
    // along that node's box.
    FakeEndNode end(0, 0, 24);
    Joined fromEnd(&end, &state, {P(12, 12), P(200, 30)});
    fromEnd.ChangeSize(0, P(24, 12));
    const P first = fromEnd.GetCtrlPoints().front();
    EXPECT_TRUE(IsPointOnLine(first, P(24, 0), P(24, 24), 1.0)) << first.x << "," << first.y;
}
