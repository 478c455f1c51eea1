#include <numbers>
#include <string>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "ZyArcGraph.h"
#include "ZyPainterDrawContext.h"
#include "ZyRecordingDrawContext.h"

namespace
{
using P = ZyDrawPoint;
using Calls = std::vector<std::string>;

ZyArcGraph Arc(P centre, P begin, P end)
{
    ZyArcGraph arc;
    arc.SetArcCenter(centre);
    arc.SetBeginPos(begin);
    arc.SetEndPos(end);
    arc.GenerateCtrlPoint();
    return arc;
}
} // namespace

TEST(ZyArcGraph, PickedOnTheCounterClockwiseSweep)
{
    // The quarter from the right of the circle up to its top.
    const ZyArcGraph quarter = Arc(P(100, 100), P(150, 100), P(100, 50));
    const ZyArcGraph rest = Arc(P(100, 100), P(100, 50), P(150, 100));
    const struct
    {
        P point;
        int onQuarter;
        int onRest;
    } cases[] = {
        {P(135, 65), 1, 0},  // between the ends
        {P(65, 135), 0, 1},  // opposite
        {P(65, 65), 0, 1},   // upper left
        {P(135, 135), 0, 1}, // lower right, across angle 0
        {P(100, 160), 0, 0}, // 10 off the circle
        {P(153, 100), 1, 1}, // the begin ray, 3 out
        {P(154, 100), 0, 0},
        {P(100, 100), 0, 0}, // the centre
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ZyArcGraph(quarter).Pick(c.point, 3.0), c.onQuarter) << c.point.x << "," << c.point.y;
        EXPECT_EQ(ZyArcGraph(rest).Pick(c.point, 3.0), c.onRest) << c.point.x << "," << c.point.y;
    }
}

TEST(ZyArcGraph, CollinearPointsGiveADefinedArc)
{
    // Ends on one ray: equal angles sweep the whole circle.
    ZyArcGraph full = Arc(P(100, 100), P(150, 100), P(180, 100));
    EXPECT_EQ(full.Pick(P(50, 100), 3.0), 1);
    EXPECT_EQ(full.Pick(P(100, 150), 3.0), 1);
    // Ends on opposite rays: the upper half, counter-clockwise from the right.
    ZyArcGraph half = Arc(P(100, 100), P(150, 100), P(50, 100));
    EXPECT_EQ(half.Pick(P(100, 50), 3.0), 1);
    EXPECT_EQ(half.Pick(P(100, 150), 3.0), 0);
    // The centre on the begin point: radius 0, nothing to draw or hit away from it.
    ZyArcGraph point = Arc(P(100, 100), P(100, 100), P(140, 100));
    EXPECT_EQ(point.Pick(P(120, 100), 3.0), 0);
    ZyRecordingDrawContext dc;
    point.Draw(&dc, DrawModeNormal, 0);
    EXPECT_EQ(dc.CallsNamed({"Arc"}), Calls({"Arc(100,100,100,100,100,100,140,100)"}));
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QImage blank = image;
    {
        ZyPainterDrawContext painter(&image);
        point.Draw(&painter, DrawModeNormal, 0);
    }
    EXPECT_EQ(image, blank);
}

TEST(ZyArcGraph, DrawsInTheCirclesSquareUnlessTheEndsMeet)
{
    const struct
    {
        P end;
        Calls calls;
    } cases[] = {
        {P(150, 102), {}}, // 2 px from the begin point: nothing
        {P(150, 103), {"Arc(40,140,140,40,140,90,140,93)"}},
        {P(100, 50), {"Arc(40,140,140,40,140,90,90,40)"}},
    };
    for (const auto& c : cases)
    {
        ZyArcGraph arc = Arc(P(100, 100), P(150, 100), c.end);
        arc.SetOffsetPoint(P(10, 10));
        ZyRecordingDrawContext dc;
        const ZyDrawState before = dc.GetState();
        arc.Draw(&dc, DrawModeNormal, UseOffsetScrolled);
        EXPECT_EQ(dc.CallsNamed({"Arc"}), c.calls) << c.end.y;
        if (c.calls.empty())
        {
            EXPECT_TRUE(dc.Calls().empty());
        }
        EXPECT_EQ(dc.GetState(), before);
    }
}

TEST(ZyArcGraph, HandlesKeepTheEndsOnTheCircle)
{
    const struct
    {
        int handle;
        P to;
        P begin, end, centre;
    } cases[] = {
        // Centre (100, 100), begin (150, 100), end (100, 50).
        {1, P(100, 20), P(150, 100), P(100, 50), P(100, 100)},
        {1, P(200, 200), P(150, 100), P(135, 135), P(100, 100)},
        {0, P(100, 180), P(100, 150), P(100, 50), P(100, 100)},
        {2, P(110, 100), P(150, 100), P(102, 60), P(110, 100)},
        // The centre dropped on the end point: the end stays.
        {2, P(100, 50), P(150, 100), P(100, 50), P(100, 50)},
        // An end dropped on the centre has no ray: it stays.
        {0, P(100, 100), P(150, 100), P(100, 50), P(100, 100)},
        {1, P(100, 100), P(150, 100), P(100, 50), P(100, 100)},
        // No such handle.
        {3, P(0, 0), P(150, 100), P(100, 50), P(100, 100)},
    };
    for (const auto& c : cases)
    {
        ZyArcGraph arc = Arc(P(100, 100), P(150, 100), P(100, 50));
        arc.ChangeSize(c.handle, c.to);
        EXPECT_EQ(arc.GetBeginPos(), c.begin) << c.handle << " to " << c.to.x << "," << c.to.y;
        EXPECT_EQ(arc.GetEndPos(), c.end) << c.handle << " to " << c.to.x << "," << c.to.y;
        EXPECT_EQ(arc.GetArcCenter(), c.centre) << c.handle << " to " << c.to.x << "," << c.to.y;
        EXPECT_EQ(arc.GetCtrlPoints().size(), 3u);
    }
}

TEST(ZyArcGraph, BoxMoveRotateAndEcho)
{
    ZyArcGraph arc = Arc(P(100, 100), P(150, 100), P(100, 50));
    // The box spans the ends only, not the bulge.
    ZyDrawRect box;
    arc.GetBox(&box);
    EXPECT_EQ(box, ZyDrawRect(100, 50, 150, 100));
    EXPECT_EQ(arc.GetLeftTopPoint(), P(150, 100));
    P snap(100, 50);
    EXPECT_EQ(arc.GetSnapPos(snap), 1);
    P centre(100, 100);
    EXPECT_EQ(arc.GetSnapPos(centre), 0);

    arc.Move(P(0, 0), P(-10, 5));
    EXPECT_EQ(arc.GetBeginPos(), P(140, 105));
    EXPECT_EQ(arc.GetEndPos(), P(90, 55));
    EXPECT_EQ(arc.GetArcCenter(), P(90, 105));
    arc.Rotate(P(90, 105), std::numbers::pi);
    EXPECT_EQ(arc.GetBeginPos(), P(40, 105));
    EXPECT_EQ(arc.GetArcCenter(), P(90, 105));

    // The echo runs open through begin, end and centre.
    arc.SetOffsetPoint(P(40, 5));
    ZyRecordingDrawContext dc;
    arc.DrawCtrlLine(&dc, true);
    EXPECT_EQ(dc.CallsNamed({"MoveTo", "LineTo"}), Calls({"MoveTo(0,100)", "LineTo(50,150)", "MoveTo(50,150)",
                                                         "LineTo(50,100)"}));
}

TEST(ZyArcGraph, QuarterArcRendersOnItsSweepOnly)
{
    ZyArcGraph arc = Arc(P(100, 100), P(150, 100), P(100, 50));
    arc.SetLineWidth(1);
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        ZyPainterDrawContext dc(&image);
        arc.Draw(&dc, DrawModeNormal, 0);
    }
    const auto inked = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(131, 61, 139, 69));  // on the quarter
    EXPECT_FALSE(inked(61, 131, 69, 139)); // opposite
    EXPECT_FALSE(inked(61, 61, 69, 69));
}
