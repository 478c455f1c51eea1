/*
 * Checks the X that ends a lifeline: its size around a centre point, its drawing, its picking, and
 * its exchange with a ZyDestructionMarker record. Adding the marker to an object graph ties the
 * two together, so that the marker's y is the lower end of the lifeline and dragging one changes
 * the other. Without an object the marker neither draws nor moves.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ElementTypeCode.h"
#include "SequenceTestSupport.h"
#include "ZyActivation.h"
#include "ZyDestructionMarker.h"
#include "ZyDestructionMarkerGraph.h"
#include "ZyObjectGraph.h"
#include "ZyRecordingDrawContext.h"

using sequencetest::BoundMessage;
using sequencetest::BoundObject;
using sequencetest::P;

TEST(ZyDestructionMarkerGraph, InitialState)
{
    ZyDestructionMarkerGraph marker(0);
    EXPECT_EQ(marker.GetType(), GraphTypeDestructionMarker);
    EXPECT_EQ(marker.GetObjectGraph(), nullptr);
    ZyDestructionMarkerGraph placed(P(5, 6), P(100, 100), 7);
    EXPECT_EQ(placed.GetLeftTopPoint(), P(5, 6));
    placed.GenerateCtrlPoint();
    // The X reaches 9 to each side of its centre: 5 - 9 = -4 and 6 + 9 = 15. The handles run
    // clockwise from the top left, and the second constructor point has no part in them.
    EXPECT_EQ(placed.GetCtrlPoints(), (std::vector<P>{P(-4, -3), P(14, -3), P(14, 15), P(-4, 15)}));
}

TEST(ZyDestructionMarkerGraph, MoveDragsTheLifelineEnd)
{
    const struct
    {
        int dy;
        int centre;
        int bottom;
    } cases[] = {
        {-60, 500, 500}, // above the lowest message at 450: refused
        {-50, 450, 450},
        {40, 540, 540},
    };
    for (const auto& c : cases)
    {
        BoundObject a("a", P(100, 40), SequenceDiagramCode);
        BoundObject b("b", P(300, 40), SequenceDiagramCode);
        BoundMessage message("m", &a.graph, &b.graph, SequenceDiagramCode);
        // The lifeline starts at y 100, so the message lies at 100 + 350 = 450, the highest place
        // the marker may take.
        message.graph.SetPosInLifeLine(350);
        ZyDestructionMarkerGraph marker(P(0, 500), P(), 0);
        ASSERT_EQ(a.graph.AddDestructionMarker(&marker), 1);
        EXPECT_EQ(a.graph.GetBottomOfLifeLine(), 500);
        // A drag of -60 would end at 440 and changes neither marker nor lifeline. One of 40 goes
        // past the current end and takes the lifeline along to 540.
        marker.Move(P(7, 0), P(0, c.dy));
        EXPECT_EQ(marker.GetAxisOfY(), c.centre) << c.dy;
        EXPECT_EQ(a.graph.GetBottomOfLifeLine(), c.bottom) << c.dy;
        EXPECT_EQ(marker.GetLeftTopPoint().x, 0) << "x is left to the next draw";
    }
    ZyDestructionMarkerGraph loose(P(0, 500), P(), 0);
    loose.Move(P(0, 0), P(0, 10));
    EXPECT_EQ(loose.GetAxisOfY(), 500);
}

TEST(ZyDestructionMarkerGraph, HitBoxIsTheXGrownByTheTolerance)
{
    ZyDestructionMarkerGraph marker(P(100, 100), P(), 0);
    ZyDrawRect box;
    marker.GetBox(&box);
    EXPECT_EQ(box, ZyDrawRect(91, 91, 109, 109));
    // Grown by 3, the box 91..109 becomes 88..112 with its edges included, so the corner hits and
    // x 87 misses.
    EXPECT_EQ(marker.Pick(P(88, 112), 3.0), 1);
    EXPECT_EQ(marker.Pick(P(87, 100), 3.0), 0);
    EXPECT_EQ(marker.Pick(P(109, 109), 0.0), 1);
}

TEST(ZyDestructionMarkerGraph, DrawCentresTheXOnTheLifeline)
{
    ZyObjectGraph object(P(100, 40));
    object.SetDiagramType(SequenceDiagramCode);
    ZyDestructionMarkerGraph marker(P(0, 300), P(), 0);
    ZyRecordingDrawContext dc;
    marker.Draw(&dc, DrawModeNormal, 0);
    EXPECT_TRUE(dc.Calls().empty());
    object.AddDestructionMarker(&marker);
    marker.SetOffsetPoint(P(10, 20));
    const ZyDrawState before = dc.GetState();
    marker.Draw(&dc, DrawModeNormal, UseOffsetScrolled);
    EXPECT_EQ(dc.GetState(), before);
    // The axis is at x 140. The scroll offset is subtracted for output only, giving the centre
    // (130, 280) and strokes 9 to each side, while the stored point below stays unscrolled.
    EXPECT_EQ(dc.CallsNamed({"MoveTo", "LineTo"}),
              (std::vector<std::string>{"MoveTo(121,271)", "LineTo(139,289)", "MoveTo(121,289)", "LineTo(139,271)"}));
    EXPECT_EQ(marker.GetLeftTopPoint(), P(140, 300));

    ZyRecordingDrawContext echo;
    marker.DrawCtrlLine(&echo, false);
    // Four sides, so the echo is closed although false is passed.
    EXPECT_EQ(echo.CallsNamed({"LineTo"}).size(), 4u);
}

TEST(ZyDestructionMarkerGraph, BindingNeedsAnObjectOnAnElement)
{
    ZyDestructionMarkerGraph marker(P(140, 300), P(), 0);
    EXPECT_EQ(marker.GenerateUMLGraphObj(), 0);
    BoundObject o("o", P(100, 40), SequenceDiagramCode);
    o.graph.AddDestructionMarker(&marker);
    ASSERT_EQ(marker.GenerateUMLGraphObj(), 1);
    auto* record = dynamic_cast<ZyDestructionMarker*>(marker.GetUMLOtherGraphObj());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(marker.GenerateUMLGraphObj(), 0);
    EXPECT_EQ(record->GetObject(), &o.element);
    EXPECT_EQ(record->m_BeginPoint.y, 300);

    ZyDestructionMarkerGraph reread(0);
    reread.SetUMLOtherGraphObj(record);
    ASSERT_EQ(reread.ReadFromUMLGraphObj(), 1);
    EXPECT_EQ(reread.GetLeftTopPoint(), P(140, 300));

    ZyActivation bar;
    ZyDestructionMarkerGraph wrong(0);
    wrong.SetUMLOtherGraphObj(&bar);
    EXPECT_EQ(wrong.ReadFromUMLGraphObj(), 0);
    // The record type is checked on saving as well as on reading, so a marker cannot write into an
    // activation's record.
    EXPECT_EQ(wrong.SaveToUMLGraphObj(), 0);
    o.graph.RemoveDestructionMarker();
    // The record was made by GenerateUMLGraphObj and is freed by the test, after the marker has
    // been taken off its object.
    delete record;
}
