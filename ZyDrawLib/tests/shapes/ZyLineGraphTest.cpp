/*
 * Pins down the line graph: its two points keep the order they were set in, and moving, rotating,
 * snapping, handle drags and picking are checked with exact numbers. Drawing is checked in two
 * ways, by the calls a recording context receives and by the pixels a painter context leaves in an
 * image.
 */
#include <numbers>
#include <string>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "GraphTestSupport.h"
#include "ZyLineGraph.h"
#include "ZyPainterDrawContext.h"
#include "ZyRecordingDrawContext.h"

namespace
{
using P = ZyDrawPoint;
using Calls = std::vector<std::string>;
} // namespace

TEST(ZyLineGraph, PointsStayInTheOrderSet)
{
    // Drawn from right to left: the begin point stays on the right.
    ZyLineGraph line(P(90, 40), P(10, 70));
    EXPECT_EQ(line.GetType(), 2);
    EXPECT_EQ(line.GetBeginPos(), P(90, 40));
    EXPECT_EQ(line.GetEndPos(), P(10, 70));
    // The result is the begin point, not the corner of the box, which would be (10, 40).
    EXPECT_EQ(line.GetLeftTopPoint(), P(90, 40));
    ZyDrawRect box;
    line.GetBox(&box);
    EXPECT_EQ(box, ZyDrawRect(10, 40, 90, 70));
    line.GenerateCtrlPoint();
    EXPECT_EQ(line.GetCtrlPoints(), std::vector<P>({P(90, 40), P(10, 70)}));
    EXPECT_EQ(line.GetCtrlPointCount(), 2);

    // The shift is (8 - 5, 1 - 5) = (3, -4), which takes (90, 40) to (93, 36).
    line.Move(P(5, 5), P(8, 1));
    EXPECT_EQ(line.GetBeginPos(), P(93, 36));
    EXPECT_EQ(line.GetEndPos(), P(13, 66));
    // Mirroring leaves a line where it is.
    line.Mirror(P(0, 0), P(100, 100));
    EXPECT_EQ(line.GetBeginPos(), P(93, 36));
}

TEST(ZyLineGraph, RotateTurnsBothEnds)
{
    ZyLineGraph line(P(10, 0), P(20, 0));
    // A quarter turn about the origin takes (x, y) to (-y, x), so (10, 0) becomes (0, 10). The
    // cosine is not exactly zero in floating point, so the result has to be brought to whole
    // pixels.
    line.Rotate(P(0, 0), std::numbers::pi / 2);
    // A positive angle turns clockwise on screen (y down).
    EXPECT_EQ(line.GetBeginPos(), P(0, 10));
    EXPECT_EQ(line.GetEndPos(), P(0, 20));
}

TEST(ZyLineGraph, SnapsOnlyOntoAnEndOrTheMidpoint)
{
    // A point counts only if it equals a candidate exactly, so in these rows it comes out
    // unchanged and only the result tells a hit from a miss.
    const struct
    {
        P begin, end, point;
        int result;
        P after;
    } cases[] = {
        {P(0, 0), P(3, 5), P(3, 5), 1, P(3, 5)},   // the end point
        {P(0, 0), P(3, 5), P(0, 0), 1, P(0, 0)},   // the begin point
        {P(0, 0), P(3, 5), P(1, 2), 1, P(1, 2)},   // midpoint (1.5, 2.5) truncated
        {P(-3, 0), P(0, 0), P(-1, 0), 1, P(-1, 0)}, // truncated toward zero, not down
        {P(-3, 0), P(0, 0), P(-2, 0), 0, P(-2, 0)},
        {P(0, 0), P(3, 5), P(4, 5), 0, P(4, 5)}, // one pixel off every candidate
        {P(0, 0), P(3, 5), P(2, 2), 0, P(2, 2)},
    };
    for (const auto& c : cases)
    {
        ZyLineGraph line(c.begin, c.end);
        // GetSnapPos can write to its argument, so it gets a copy and the row stays const.
        P point = c.point;
        EXPECT_EQ(line.GetSnapPos(point), c.result) << c.point.x << "," << c.point.y;
        EXPECT_EQ(point, c.after);
    }
}

TEST(ZyLineGraph, HandlesMoveTheirEnd)
{
    ZyLineGraph line(P(0, 0), P(100, 50));
    // The handles are built before the drag, so the checks below show that ChangeSize updates the
    // list itself.
    line.GenerateCtrlPoint();
    line.ChangeSize(1, P(120, 60));
    EXPECT_EQ(line.GetEndPos(), P(120, 60));
    EXPECT_EQ(line.GetCtrlPoints()[1], P(120, 60));
    line.ChangeSize(0, P(-5, 3));
    EXPECT_EQ(line.GetBeginPos(), P(-5, 3));
    // A line has no third handle: nothing is written past its two.
    for (const int index : {2, 7, -1})
    {
        line.ChangeSize(index, P(999, 999));
        EXPECT_EQ(line.GetBeginPos(), P(-5, 3));
        EXPECT_EQ(line.GetEndPos(), P(120, 60));
        EXPECT_EQ(line.GetCtrlPoints().size(), 2u);
    }
}

TEST(ZyLineGraph, PickedNearTheSegment)
{
    ZyLineGraph line(P(0, 0), P(100, 0));
    // The tolerance is inclusive: 3 pixels off is a hit and 4 is not. It also reaches past the
    // ends, where (102, 0) is 2 away and (104, 0) is 4 away.
    EXPECT_EQ(line.Pick(P(50, 3), 3.0), 1);
    EXPECT_EQ(line.Pick(P(50, 4), 3.0), 0);
    EXPECT_EQ(line.Pick(P(104, 0), 3.0), 0);
    EXPECT_EQ(line.Pick(P(102, 0), 3.0), 1);
}

TEST(ZyLineGraph, DrawsOneSegmentAndGivesTheContextBack)
{
    ZyLineGraph line(P(30, 20), P(80, 60));
    line.SetColor(0x000000FF);
    line.SetLineWidth(3);
    // The offset is subtracted when drawing: (30, 20) becomes (20, 15). The row without the offset
    // flag expects the plain coordinates.
    line.SetOffsetPoint(P(10, 5));
    // The echo row expects a pen of width 1 in its own colour, although the line is set to width 3
    // and another colour.
    const struct
    {
        int mode;
        int useOffset;
        Calls calls;
    } cases[] = {
        {DrawModeNormal, UseOffsetScrolled, {"SelectPen(0,3,0x000000FF)", "MoveTo(20,15)", "LineTo(70,55)"}},
        {DrawModeNormal, 0, {"SelectPen(0,3,0x000000FF)", "MoveTo(30,20)", "LineTo(80,60)"}},
        {DrawModeEcho, UseOffsetScrolled, {"SelectPen(0,1,0x0000C0C0)", "MoveTo(20,15)", "LineTo(70,55)"}},
    };
    for (const auto& c : cases)
    {
        ZyRecordingDrawContext dc;
        // Draw selects a pen, so it has to put the context's earlier state back before it returns.
        const ZyDrawState before = dc.GetState();
        line.Draw(&dc, c.mode, c.useOffset);
        EXPECT_EQ(dc.CallsNamed({"SelectPen", "MoveTo", "LineTo"}), c.calls) << c.mode << " " << c.useOffset;
        EXPECT_EQ(dc.GetState(), before);
    }
    // The echo is open through the two handles, whatever the flag.
    ZyRecordingDrawContext dc;
    line.DrawCtrlLine(&dc, true);
    EXPECT_EQ(dc.CallsNamed({"MoveTo", "LineTo"}), Calls({"MoveTo(20,15)", "LineTo(70,55)"}));
}

TEST(ZyLineGraph, RubberBandDrawnTwiceRestoresTheImage)
{
    const QImage original = graphtest::NoisyImage();
    // Slanted both ways, level, upright and past the image's edge.
    const std::pair<P, P> bands[] = {{P(130, 15), P(40, 100)}, {P(20, 90), P(140, 10)}, {P(5, 60), P(150, 60)},
                                     {P(70, 5), P(70, 110)},   {P(-20, -10), P(200, 150)}};
    for (const auto& [from, to] : bands)
    {
        ZyLineGraph band(from, to);
        band.SetOffsetPoint(P(3, -2));
        QImage image = original;
        {
            ZyPainterDrawContext dc(&image);
            band.Draw(&dc, DrawModeEcho, UseOffsetScrolled);
            // The first drawing has to leave a mark, or the comparison after the second would
            // prove nothing.
            ASSERT_NE(image, original);
            band.Draw(&dc, DrawModeEcho, UseOffsetScrolled);
        }
        EXPECT_EQ(image, original) << from.x << "," << from.y;
    }
}
