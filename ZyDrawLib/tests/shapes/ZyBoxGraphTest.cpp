/*
 * Checks what rectangles, ellipses and rounded rectangles share as box shapes: eight handles,
 * resizing, size, picking, drawing, the drag echo and the selection band. A box is held as a begin
 * and an end point that may lie either way round; handles are derived from them, and dragging a
 * handle changes them in turn. Several tests run the same table on a rectangle and an ellipse
 * through the base class. The rounded rectangle adds a ninth handle for its corner size, which
 * must stay apart from both the box and the scroll offset.
 */
#include <string>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "GraphTestSupport.h"
#include "ZyEllipseGraph.h"
#include "ZyPainterDrawContext.h"
#include "ZyRecordingDrawContext.h"
#include "ZyRectangleGraph.h"
#include "ZyRoundedRectangleGraph.h"

namespace
{
using P = ZyDrawPoint;
using Calls = std::vector<std::string>;

// Makes the handles as well, so that a caller can read them at once; the constructor alone is not
// relied on for that.
ZyRectangleGraph Box(P begin, P end)
{
    ZyRectangleGraph box(begin, end, 0);
    box.GenerateCtrlPoint();
    return box;
}
} // namespace

// Even numbers are corners and odd ones side middles, running from begin along x first; handle 4
// is the end point. A middle is begin plus half the signed extent: 10 + 41 / 2 = 30 one way round,
// but 51 + (-41) / 2 = 31 the other, so reversing a box can shift its middles by a pixel.
TEST(ZyBoxGraph, HandlesRoundTheBoxFromTheBeginPoint)
{
    const struct
    {
        P begin, end;
        std::vector<P> handles;
    } cases[] = {
        {P(10, 10), P(51, 31),
         {P(10, 10), P(30, 10), P(51, 10), P(51, 20), P(51, 31), P(30, 31), P(10, 31), P(10, 20)}},
        // Reversed corners: handle 0 stays on the begin point, halves truncate toward zero.
        {P(51, 31), P(10, 10),
         {P(51, 31), P(31, 31), P(10, 31), P(10, 21), P(10, 10), P(31, 10), P(51, 10), P(51, 21)}},
        {P(5, 5), P(5, 5), std::vector<P>(8, P(5, 5))},
    };
    for (const auto& c : cases)
    {
        const ZyRectangleGraph box = Box(c.begin, c.end);
        EXPECT_EQ(box.GetCtrlPoints(), c.handles) << c.begin.x;
        EXPECT_EQ(box.GetCtrlPointCount(), 8);
    }
    ZyRectangleGraph reversed = Box(P(51, 31), P(10, 10));
    // For a reversed box this is still the begin point, not the smallest x and y.
    EXPECT_EQ(reversed.GetLeftTopPoint(), P(51, 31));
}

TEST(ZyBoxGraph, ResizeByHandle)
{
    // Box (10, 10)-(50, 30) unless given.
    const struct
    {
        int handle;
        P to;
        P begin, end;
        // The starting box, which most rows leave at its default; the last two rows give a
        // reversed one.
        P fromBegin = P(10, 10);
        P fromEnd = P(50, 30);
    } cases[] = {
        {4, P(60, 45), P(10, 10), P(60, 45)},
        {4, P(0, 0), P(0, 0), P(10, 10)},    // turned over
        {4, P(10, 45), P(10, 10), P(50, 30)}, // zero width: refused
        {4, P(60, 10), P(10, 10), P(50, 30)}, // zero height: refused
        {4, P(50, 30), P(10, 10), P(50, 30)}, // no move
        {1, P(35, 10), P(10, 10), P(50, 30)}, // a side handle dragged along its side: refused
        {1, P(35, 40), P(10, 30), P(50, 40)}, // top dragged below the bottom
        {1, P(30, 30), P(10, 10), P(50, 30)}, // onto the bottom: refused
        {0, P(0, 5), P(0, 5), P(50, 30)},
        {0, P(50, 12), P(10, 10), P(50, 30)}, // onto the right side: refused
        {2, P(70, 0), P(10, 0), P(70, 30)},
        {2, P(0, 20), P(0, 20), P(10, 30)},
        {3, P(80, 99), P(10, 10), P(80, 30)}, // a side-middle handle ignores the other axis
        {3, P(50, 0), P(10, 10), P(50, 30)},  // moved along its side only: refused
        {3, P(0, 20), P(0, 10), P(10, 30)},
        {5, P(0, 50), P(10, 10), P(50, 50)},
        {5, P(30, 10), P(10, 10), P(50, 30)},
        {6, P(0, 40), P(0, 10), P(50, 40)},
        {6, P(50, 40), P(10, 10), P(50, 30)},
        {7, P(60, 20), P(50, 10), P(60, 30)},
        {7, P(10, 0), P(10, 10), P(50, 30)},
        // A reversed box not yet resized: its handle 3 is on the left side;
        // dragged past the right one it turns the box over along x, while
        // the untouched axis keeps its signed extent.
        {3, P(60, 20), P(50, 30), P(60, 10), P(50, 30), P(10, 10)},
        {1, P(30, 5), P(50, 5), P(10, 10), P(50, 30), P(10, 10)},
    };
    for (const auto& c : cases)
    {
        for (const bool rectangle : {true, false})
        {
            ZyRectangleGraph r(c.fromBegin, c.fromEnd, 0);
            ZyEllipseGraph e(c.fromBegin, c.fromEnd, 0);
            // Both arms are cast to a base reference, so the conditional yields the shape itself
            // and not a copy.
            ZyBoxGraph& box = rectangle ? static_cast<ZyBoxGraph&>(r) : static_cast<ZyBoxGraph&>(e);
            box.GenerateCtrlPoint();
            box.ChangeSize(c.handle, c.to);
            // Begin and end are compared rather than the box, because their order matters:
            // dragging handle 3 of the reversed box leaves x in order, 50 to 60, and y still
            // running from 30 down to 10.
            EXPECT_EQ(box.GetBeginPos(), c.begin) << c.handle << " to " << c.to.x << "," << c.to.y;
            EXPECT_EQ(box.GetEndPos(), c.end) << c.handle << " to " << c.to.x << "," << c.to.y;
        }
    }
}

TEST(ZyBoxGraph, ResizeWithoutDrawnHandlesAndUnknownHandles)
{
    // Handles never made are made before the drag is measured.
    ZyRectangleGraph box(P(10, 10), P(50, 30), 0);
    box.ChangeSize(4, P(60, 45));
    EXPECT_EQ(box.GetEndPos(), P(60, 45));
    // 8 is one past a rectangle's last handle, though a rounded rectangle does have a handle with
    // that number.
    for (const int index : {8, -1, 100})
    {
        box.ChangeSize(index, P(0, 0));
        EXPECT_EQ(box.GetBeginPos(), P(10, 10));
        EXPECT_EQ(box.GetEndPos(), P(60, 45));
    }
}

TEST(ZyBoxGraph, SizeIsTheBoxAndSetSizeResizesFromItsTopLeftCorner)
{
    const struct
    {
        P begin, end;
        ZyDrawSize size;
        P newBegin, newEnd;
    } cases[] = {
        {P(10, 10), P(50, 30), {120, 70}, P(10, 10), P(130, 80)},
        // Corners set the other way round: the top-left corner still stays.
        {P(50, 30), P(10, 10), {120, 70}, P(10, 10), P(130, 80)},
        // A zero width or height changes nothing.
        {P(10, 10), P(50, 30), {0, 70}, P(10, 10), P(50, 30)},
        {P(10, 10), P(50, 30), {120, 0}, P(10, 10), P(50, 30)},
        // A negative size turns the box over its top-left corner.
        {P(10, 10), P(50, 30), {-20, 15}, P(-10, 10), P(10, 25)},
    };
    for (const auto& c : cases)
    {
        // Names the row in a failure message, since the checks in the inner loop do not print it.
        SCOPED_TRACE(std::to_string(c.size.cx) + " x " + std::to_string(c.size.cy));
        ZyRectangleGraph rectangle(c.begin, c.end, 0);
        ZyEllipseGraph ellipse(c.begin, c.end, 0);
        for (ZyBoxGraph* shape : {static_cast<ZyBoxGraph*>(&rectangle), static_cast<ZyBoxGraph*>(&ellipse)})
        {
            // The size is positive even for the row whose corners are reversed.
            EXPECT_EQ(shape->GetSize(), ZyDrawSize(40, 20));
            shape->SetSize(c.size);
            ZyDrawRect box;
            // The box gives the corners in order, so this shows where the shape lies and not which
            // corner is its begin point. Width -20 from x 10, for instance, shows as -10 to 10.
            shape->GetBox(&box);
            EXPECT_EQ(box, ZyDrawRect(c.newBegin.x, c.newBegin.y, c.newEnd.x, c.newEnd.y));
        }
    }
}

TEST(ZyBoxGraph, PickedAnywhereInTheGrownBox)
{
    for (const int hollow : {0, 1})
    {
        ZyRectangleGraph box = Box(P(50, 30), P(10, 10));
        box.SetHollow(hollow);
        EXPECT_EQ(box.Pick(P(30, 20), 0.0), 1) << hollow;
        EXPECT_EQ(box.Pick(P(7, 20), 3.0), 1);
        EXPECT_EQ(box.Pick(P(7, 20), 2.0), 0);
        EXPECT_EQ(box.Pick(P(53, 33), 3.0), 1);
        EXPECT_EQ(box.Pick(P(53, 33), 2.9), 0);
    }
}

// The offset (5,5) is subtracted, so (20,10)-(60,40) is drawn at (15,5)-(55,35). Hollow changes
// the brush for each shape, but the rectangle alone also switches figure, to four lines.
TEST(ZyBoxGraph, DrawFigures)
{
    ZyRectangleGraph rectangle(P(20, 10), P(60, 40), 0);
    ZyEllipseGraph ellipse(P(20, 10), P(60, 40), 0);
    ZyRoundedRectangleGraph rounded;
    rounded.SetBeginPos(P(20, 10));
    rounded.SetEndPos(P(60, 40));
    rounded.SetRoundedPos(P(12, 8));
    const struct
    {
        ZyDrawRoot* graph;
        int hollow;
        Calls calls;
    } cases[] = {
        {&rectangle, 0, {"SelectBrush(1,0,0x00FFFFCC)", "Rectangle(15,5,55,35)"}},
        {&rectangle,
         1,
         {"SelectBrush(2,0,0x00000000)", "MoveTo(15,5)", "LineTo(15,35)", "LineTo(55,35)", "LineTo(55,5)",
          "LineTo(15,5)"}},
        {&ellipse, 0, {"SelectBrush(1,0,0x00FFFFCC)", "Ellipse(15,5,55,35)"}},
        {&ellipse, 1, {"SelectBrush(2,0,0x00000000)", "Ellipse(15,5,55,35)"}},
        // The corner size is never shifted by the scroll offset.
        {&rounded, 0, {"SelectBrush(1,0,0x00FFFFCC)", "RoundRect(15,5,55,35,12,8)"}},
        {&rounded, 1, {"SelectBrush(2,0,0x00000000)", "RoundRect(15,5,55,35,12,8)"}},
    };
    for (const auto& c : cases)
    {
        c.graph->SetFillStyle(0);
        c.graph->SetHollow(c.hollow);
        c.graph->SetOffsetPoint(P(5, 5));
        ZyRecordingDrawContext dc;
        // Taken before drawing and compared afterwards: a shape has to put back the pen, brush and
        // modes it changed, or the next one drawn would inherit them.
        const ZyDrawState before = dc.GetState();
        c.graph->Draw(&dc, DrawModeNormal, UseOffsetScrolled);
        EXPECT_EQ(dc.CallsNamed({"SelectBrush", "MoveTo", "LineTo", "Rectangle", "Ellipse", "RoundRect"}), c.calls)
            << c.graph->GetType() << " hollow " << c.hollow;
        EXPECT_EQ(dc.GetState(), before);
    }
}

// Handle 8 lies at the begin point plus the corner vector: (10,10) + (20,10) = (30,20). The vector
// is stored relative to begin, which is why moving the shape shifts the handle but not the vector.
TEST(ZyBoxGraph, RoundedRectangleCornerVector)
{
    ZyRoundedRectangleGraph rounded;
    rounded.SetBeginPos(P(10, 10));
    rounded.SetEndPos(P(90, 50));
    rounded.SetRoundedPos(P(20, 10));
    rounded.GenerateCtrlPoint();
    ASSERT_EQ(rounded.GetCtrlPointCount(), 9);
    EXPECT_EQ(rounded.GetCtrlPoints()[8], P(30, 20));

    // A move carries handle 8 along; the corner vector stays.
    rounded.Move(P(0, 0), P(5, -5));
    EXPECT_EQ(rounded.GetBeginPos(), P(15, 5));
    EXPECT_EQ(rounded.GetCtrlPoints()[8], P(35, 15));
    EXPECT_EQ(rounded.GetRoundedPos(), P(20, 10));

    // A box resize leaves the corner vector.
    rounded.GenerateCtrlPoint();
    rounded.ChangeSize(4, P(120, 80));
    EXPECT_EQ(rounded.GetEndPos(), P(120, 80));
    EXPECT_EQ(rounded.GetRoundedPos(), P(20, 10));

    // Handle 8 sets it, relative to the begin point; the box stays.
    rounded.GenerateCtrlPoint();
    rounded.ChangeSize(8, P(40, 30));
    // (40,30) less the begin point (15,5), which the move above had changed.
    EXPECT_EQ(rounded.GetRoundedPos(), P(25, 25));
    // Handle 8 is already up to date here, with no further GenerateCtrlPoint.
    EXPECT_EQ(rounded.GetCtrlPoints()[8], P(40, 30));
    EXPECT_EQ(rounded.GetBeginPos(), P(15, 5));
    EXPECT_EQ(rounded.GetEndPos(), P(120, 80));
    rounded.ChangeSize(9, P(0, 0));
    EXPECT_EQ(rounded.GetRoundedPos(), P(25, 25));

    // A graph moved before its handles were ever made makes them.
    ZyRoundedRectangleGraph fresh;
    fresh.SetRoundedPos(P(4, 4));
    fresh.Move(P(0, 0), P(10, 10));
    // Stops the test if the handles are missing, as the next line indexes the ninth.
    ASSERT_EQ(fresh.GetCtrlPoints().size(), 9u);
    // The sum of the default begin point (0,0), the move by 10 and the corner vector of 4.
    EXPECT_EQ(fresh.GetCtrlPoints()[8], P(14, 14));
}

// Draws the same shape with and without an offset and compares pixels, which would reveal corners
// of a different roundness that a check of the box alone would miss.
TEST(ZyBoxGraph, RoundedCornersIndependentOfTheScrollOffset)
{
    ZyRoundedRectangleGraph rounded;
    rounded.SetBeginPos(P(40, 30));
    rounded.SetEndPos(P(120, 90));
    rounded.SetRoundedPos(P(30, 20));
    rounded.SetColorFill(0x000000FF);
    rounded.SetFillStyle(6);
    QImage plain(160, 120, QImage::Format_RGB32);
    plain.fill(Qt::white);
    // QImage shares its data until one copy is painted on, so both images start white and are then
    // drawn separately.
    QImage scrolled = plain;
    {
        ZyPainterDrawContext dc(&plain);
        rounded.Draw(&dc, DrawModeNormal, 0);
    }
    rounded.SetOffsetPoint(P(25, 17));
    {
        ZyPainterDrawContext dc(&scrolled);
        rounded.Draw(&dc, DrawModeNormal, UseOffsetScrolled);
    }
    // The offset moves the shape from (40,30) to (15,13). The cut is 81 x 61 because the edges at
    // 120 and 90 are included.
    EXPECT_EQ(scrolled.copy(15, 13, 81, 61), plain.copy(40, 30, 81, 61));
}

// The offset of 10 puts the outline at (0,0)-(20,10). Eight lines run through the handles and the
// last returns to the first point, whichever value is passed for `closed`.
TEST(ZyBoxGraph, EchoIsTheClosedOutlineThroughEightHandles)
{
    ZyRoundedRectangleGraph rounded;
    rounded.SetBeginPos(P(10, 10));
    rounded.SetEndPos(P(30, 20));
    rounded.SetRoundedPos(P(50, 50)); // handle 8 far away: not part of the outline
    rounded.SetOffsetPoint(P(10, 10));
    for (const bool closed : {true, false})
    {
        ZyRecordingDrawContext dc;
        const ZyDrawState before = dc.GetState();
        rounded.DrawCtrlLine(&dc, closed);
        EXPECT_EQ(dc.CallsNamed({"LineTo"}), Calls({"LineTo(10,0)", "LineTo(20,0)", "LineTo(20,5)", "LineTo(20,10)",
                                                    "LineTo(10,10)", "LineTo(0,10)", "LineTo(0,5)", "LineTo(0,0)"}));
        EXPECT_EQ(dc.CallsNamed({"SetROP2", "SelectPen"}), Calls({"SetROP2(7)", "SelectPen(0,1,0x0000C0C0)"}));
        EXPECT_EQ(dc.GetState(), before);
    }
}

// The band is drawn with XOR, so a second identical pass cancels the first. This lets a drag wipe
// the old band without repainting what lies beneath.
TEST(ZyBoxGraph, DragSelectBoxDrawnTwiceRestoresTheImage)
{
    // Uneven content means the band crosses many different pixel values, each of which has to come
    // back.
    const QImage original = graphtest::NoisyImage();
    // Either way round, thin, and past the image's edge.
    const std::pair<P, P> boxes[] = {
        {P(20, 15), P(130, 95)}, {P(140, 100), P(10, 5)}, {P(30, 50), P(120, 52)}, {P(-10, -10), P(100, 300)}};
    for (const auto& [press, mouse] : boxes)
    {
        ZyRectangleGraph band(press, mouse, 0);
        band.SetOffsetPoint(P(2, 3));
        QImage image = original;
        {
            ZyPainterDrawContext dc(&image);
            // Both passes start from the same state only if the first one puts it back, which is
            // checked between them.
            const ZyDrawState before = dc.GetState();
            band.DrawDragSelectBox(&dc);
            EXPECT_EQ(dc.GetState(), before);
            // Black XOR leaves the dots alone: the band shows in its gaps.
            ASSERT_NE(image, original);
            band.DrawDragSelectBox(&dc);
        }
        EXPECT_EQ(image, original) << press.x << "," << press.y;
    }
    ZyRectangleGraph band(P(10, 10), P(20, 20), 0);
    ZyRecordingDrawContext dc;
    band.DrawDragSelectBox(&dc);
    // The background mode is checked with the pen because the band shows in the gaps between the
    // dots, which the background has to fill.
    EXPECT_EQ(dc.CallsNamed({"SetROP2", "SetBkMode", "SelectPen"}),
              Calls({"SetROP2(7)", "SetBkMode(2)", "SelectPen(2,1,0x00000000)"}));
    // Two lines to a side, as in the outline through the eight handles.
    EXPECT_EQ(dc.CallsNamed({"LineTo"}).size(), 8u);
}
