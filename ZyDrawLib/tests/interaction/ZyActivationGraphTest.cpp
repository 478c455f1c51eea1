/*
 * Checks the activation bar of a sequence diagram: how it centres on its object's lifeline when
 * drawn, how far it can be dragged or resized, how it answers picks and snaps, and how it
 * exchanges data with its ZyActivation record. An 80 x 60 object graph supplies the lifeline, so
 * one placed at P(100, 40) has its axis at x 140 and a lifeline from y 100 to 400. The bar needs
 * that object before it can be drawn or moved, and it is Draw, not Move or ChangeSize, that puts
 * it back on the axis. Drawing is judged from the calls logged by the recording context.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ElementTypeCode.h"
#include "SequenceTestSupport.h"
#include "ZyActivation.h"
#include "ZyActivationGraph.h"
#include "ZyDestructionMarker.h"
#include "ZyFactory.h"
#include "ZyObjectGraph.h"
#include "ZyRecordingDrawContext.h"

using sequencetest::BoundObject;
using sequencetest::P;

namespace
{
ZyDrawRect BoxOf(ZyDrawRoot& graph)
{
    ZyDrawRect box;
    graph.GetBox(&box);
    return box;
}
} // namespace

TEST(ZyActivationGraph, InitialState)
{
    ZyActivationGraph bar(0);
    EXPECT_EQ(bar.GetType(), GraphTypeActivation);
    EXPECT_EQ(bar.GetObjectGraph(), nullptr);
    EXPECT_EQ(ZyActivationGraph::m_iNormalWidth, 20);
    EXPECT_EQ(ZyActivationGraph::m_iNormalHeight, 60);
    const ZyActivationGraph placed(P(1, 2), P(21, 62), 0);
    EXPECT_EQ(placed.GetWidth(), 20);
    EXPECT_EQ(placed.GetHeight(), 60);
    EXPECT_EQ(placed.GetTopOfY(), 2);
    EXPECT_EQ(placed.GetBottomOfY(), 62);
}

// The axis is at 110 + 40 = 150, so a bar 20 wide runs from x 140 to 160. The stored x range 0 to
// 77 is dropped while y 200 to 260 is kept, and GetBox shows that Draw writes the new x values
// back into the bar.
TEST(ZyActivationGraph, DrawCentresTheBarOnTheLifeline)
{
    ZyObjectGraph object(P(110, 40));
    object.SetDiagramType(SequenceDiagramCode);
    ZyActivationGraph bar(P(0, 200), P(77, 260), 0);
    ZyRecordingDrawContext dc;
    bar.Draw(&dc, DrawModeNormal, 0);
    // Without an object nothing is drawn.
    EXPECT_TRUE(dc.Calls().empty());
    bar.SetObjectGraph(&object);
    const ZyDrawState before = dc.GetState();
    bar.Draw(&dc, DrawModeNormal, 0);
    EXPECT_EQ(dc.GetState(), before);
    EXPECT_EQ(dc.CallsNamed({"Rectangle"}), std::vector<std::string>{"Rectangle(140,200,160,260)"});
    EXPECT_EQ(BoxOf(bar), ZyDrawRect(140, 200, 160, 260));
}

TEST(ZyActivationGraph, MovesAlongTheLifelineOnly)
{
    const struct
    {
        P drag;
        int top;
    } cases[] = {
        {P(30, 150), 200}, // bottom at 410, past the lifeline end 400
        {P(30, 140), 340}, // bottom exactly at 400
        {P(0, -100), 100}, // top on the box's bottom edge
        {P(0, -101), 200}, // above it: refused
    };
    for (const auto& c : cases)
    {
        ZyObjectGraph object(P(100, 40));
        object.SetDiagramType(SequenceDiagramCode);
        ZyActivationGraph bar(P(130, 200), P(150, 260), 0);
        object.InsertActivation(&bar);
        // A drag that would leave the lifeline is refused whole, not cut to fit: 200 + 150 + 60 =
        // 410 leaves the top at 200 instead of stopping it at 340.
        bar.Move(P(0, 0), c.drag);
        EXPECT_EQ(bar.GetTopOfY(), c.top) << c.drag.y;
        EXPECT_EQ(bar.GetHeight(), 60);
        EXPECT_EQ(bar.GetLeftTopPoint().x, 130) << "x is left to the next draw";
    }
    // Off any lifeline a bar has no bounds to keep to: it stays.
    ZyActivationGraph loose(P(0, 200), P(20, 260), 0);
    loose.Move(P(0, 0), P(0, 10));
    EXPECT_EQ(loose.GetTopOfY(), 200);
}

TEST(ZyActivationGraph, ResizeMovesTheEdgesButDrawRestoresTheWidth)
{
    ZyObjectGraph object(P(100, 40));
    object.SetDiagramType(SequenceDiagramCode);
    ZyActivationGraph bar(P(130, 200), P(150, 260), 0);
    object.InsertActivation(&bar);
    bar.GenerateCtrlPoint();
    ASSERT_EQ(bar.GetCtrlPointCount(), 8);
    // Handle 5 is the middle of the bottom edge and handle 3, used below, the middle of the right
    // edge.
    EXPECT_EQ(bar.GetCtrlPoints()[5], P(140, 260));
    bar.ChangeSize(5, P(140, 290));
    EXPECT_EQ(BoxOf(bar), ZyDrawRect(130, 200, 150, 290));
    // The handles are not rebuilt by the resize.
    EXPECT_EQ(bar.GetCtrlPoints()[5], P(140, 260));
    bar.GenerateCtrlPoint();
    // Only x counts for this handle: the right edge goes from 150 to 170 while top and bottom
    // stay. The y of 245 is just the middle of 200 and 290.
    bar.ChangeSize(3, P(170, 245));
    EXPECT_EQ(BoxOf(bar), ZyDrawRect(130, 200, 170, 290));
    ZyRecordingDrawContext dc;
    bar.Draw(&dc, DrawModeNormal, 0);
    EXPECT_EQ(BoxOf(bar), ZyDrawRect(130, 200, 150, 290));
    // Refused as for node boxes: a zero height; an index past the handles.
    bar.GenerateCtrlPoint();
    bar.ChangeSize(5, P(140, 200));
    bar.ChangeSize(9, P(0, 0));
    EXPECT_EQ(BoxOf(bar), ZyDrawRect(130, 200, 150, 290));
}

TEST(ZyActivationGraph, PickSnapAndEcho)
{
    ZyActivationGraph bar(P(130, 200), P(150, 260), 0);
    // A tolerance of 3 grows the box to x 127..153 and y 197..263 with the edges included, so this
    // corner still hits while x 126 misses.
    EXPECT_EQ(bar.Pick(P(127, 263), 3.0), 1);
    EXPECT_EQ(bar.Pick(P(126, 230), 3.0), 0);

    const struct
    {
        P point;
        int snapped;
        P result;
    } snaps[] = {
        {P(130, 200), 1, P(130, 200)},
        {P(131, 200), 0, P(131, 200)},
        {P(150, 260), 1, P(150, 260)},
        {P(140, 230), 1, P(140, 230)},
    };
    for (const auto& s : snaps)
    {
        P point = s.point;
        // The point is compared after the call as well: a miss, such as x 131 one pixel off the
        // corner, must return 0 and leave the point as it was.
        EXPECT_EQ(bar.GetSnapPos(point), s.snapped) << s.point.x;
        EXPECT_EQ(point, s.result);
    }

    ZyRecordingDrawContext dc;
    bar.DrawCtrlLine(&dc, false);
    const std::vector<std::string> lines = dc.CallsNamed({"LineTo"});
    // Eight handles need eight segments, the last one leading back to the first handle, even
    // though false is passed.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines.back(), "LineTo(130,200)") << "the echo is always closed";
}

TEST(ZyActivationGraph, SampleBarIsCentredWhereItFits)
{
    const struct
    {
        ZyDrawSize area;
        std::string bar;
    } cases[] = {
        {{100, 100}, "Rectangle(40,20,60,80)"},
        {{10, 10}, "Rectangle(0,0,20,60)"},
    };
    for (const auto& c : cases)
    {
        ZyRecordingDrawContext dc;
        const ZyDrawState before = dc.GetState();
        // In the large area the corner is (100 - 20) / 2 = 40 and (100 - 60) / 2 = 20. A 10 x 10
        // area would give -5 and -25, so the corner stays at 0,0 and the bar keeps its full size.
        ZyActivationGraph::DrawSample(&dc, c.area);
        EXPECT_EQ(dc.CallsNamed({"Rectangle", "DrawText"}), std::vector<std::string>{c.bar});
        EXPECT_EQ(dc.GetState(), before);
    }
}

TEST(ZyActivationGraph, BindingNeedsAnObjectOnAnElement)
{
    ZyActivationGraph bar(P(130, 200), P(150, 260), 0);
    // No object graph, or one bound to no element: nothing is made.
    EXPECT_EQ(bar.GenerateUMLGraphObj(), 0);
    ZyObjectGraph unbound(P(100, 40));
    bar.SetObjectGraph(&unbound);
    EXPECT_EQ(bar.GenerateUMLGraphObj(), 0);
    EXPECT_EQ(bar.GetUMLOtherGraphObj(), nullptr);

    BoundObject o("o", P(100, 40), SequenceDiagramCode);
    bar.SetObjectGraph(&o.graph);
    ASSERT_EQ(bar.GenerateUMLGraphObj(), 1);
    auto* record = dynamic_cast<ZyActivation*>(bar.GetUMLOtherGraphObj());
    ASSERT_NE(record, nullptr);
    // The bar already has a record, so a second call must not make another.
    EXPECT_EQ(bar.GenerateUMLGraphObj(), 0);
    EXPECT_EQ(record->GetObject(), &o.element);
    EXPECT_EQ(record->m_iType, GraphTypeActivation);
    EXPECT_EQ(record->m_BeginPoint.x, 130);
    EXPECT_EQ(record->m_EndPoint.y, 260);

    bar.SetBottomOfY(300);
    ASSERT_EQ(bar.SaveToUMLGraphObj(), 1);
    ZyActivationGraph reread(0);
    EXPECT_EQ(reread.ReadFromUMLGraphObj(), 0);
    reread.SetUMLOtherGraphObj(record);
    ASSERT_EQ(reread.ReadFromUMLGraphObj(), 1);
    EXPECT_EQ(BoxOf(reread), ZyDrawRect(130, 200, 150, 300));
    // The record gives back the box only; the caller still has to attach the object graph.
    EXPECT_EQ(reread.GetObjectGraph(), nullptr);

    // A record of another kind is refused.
    ZyDestructionMarker marker;
    ZyActivationGraph wrong(0);
    wrong.SetUMLOtherGraphObj(&marker);
    EXPECT_EQ(wrong.ReadFromUMLGraphObj(), 0);
    EXPECT_EQ(wrong.SaveToUMLGraphObj(), 0);
    // The generated record belongs to the test by now, so it is deleted here, after the last graph
    // has used it.
    delete record;
}

TEST(ZyActivationGraph, CopyIsUnboundAndOnNoObject)
{
    ZyObjectGraph object(P(100, 40));
    ZyActivationGraph bar(P(130, 200), P(150, 260), 0);
    bar.SetObjectGraph(&object);
    ZyActivation record;
    bar.SetUMLOtherGraphObj(&record);
    ZyDrawRoot* copy = bar.Copy();
    auto* copied = dynamic_cast<ZyActivationGraph*>(copy);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetObjectGraph(), nullptr);
    EXPECT_EQ(copied->GetUMLOtherGraphObj(), nullptr);
    EXPECT_EQ(BoxOf(*copied), ZyDrawRect(130, 200, 150, 260));
    // Copy leaves the caller with an object to give back through ZyRelease, not delete.
    copy->ZyRelease();
}
