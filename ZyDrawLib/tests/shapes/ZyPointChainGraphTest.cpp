/*
 * Tests what polyline and polygon share through their common base, a list of points that can
 * shrink when one is dragged onto the line of its neighbours, and where the two differ. The
 * polyline is open and picked on its segments, while the polygon closes, keeps three points and is
 * picked by its inside. Further checks make sure that the saved point count follows the list and
 * that chains too short to have a segment draw nothing.
 */
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "ZyPainterDrawContext.h"
#include "ZyPolyLine.h"
#include "ZyPolyLineGraph.h"
#include "ZyPolygon.h"
#include "ZyPolygonGraph.h"
#include "ZyRecordingDrawContext.h"

namespace
{
using P = ZyDrawPoint;
using Points = std::vector<P>;
using Calls = std::vector<std::string>;
} // namespace

TEST(ZyPointChainGraph, DraggedPointOntoItsNeighboursLineIsRemoved)
{
    // In the first two rows point 1 is dropped 2 and then 4 pixels from the line between (0, 0)
    // and (100, 0): the first is removed, the second stays. In the third, end 0 lands by the
    // segment from (50, 0) to (100, 0), so (50, 0) goes and the dragged end remains. The first
    // polygon row drops its point about 0.7 pixels from the diagonal, and three points are left.
    const struct
    {
        bool polygon;
        Points points;
        int handle;
        P to;
        Points after;
    } cases[] = {
        {false, {P(0, 0), P(50, 20), P(100, 0)}, 1, P(50, 2), {P(0, 0), P(100, 0)}},
        {false, {P(0, 0), P(50, 20), P(100, 0)}, 1, P(50, 4), {P(0, 0), P(50, 4), P(100, 0)}},
        // An end dragged onto the segment of its two nearest neighbours removes the nearer one.
        {false, {P(0, 0), P(50, 0), P(100, 0)}, 0, P(60, 1), {P(60, 1), P(100, 0)}},
        {false, {P(0, 0), P(50, 0), P(100, 0), P(100, 50)}, 3, P(100, 2), {P(0, 0), P(50, 0), P(100, 2)}},
        {false, {P(0, 0), P(50, 0), P(100, 0), P(100, 50)}, 3, P(120, 60), {P(0, 0), P(50, 0), P(100, 0), P(120, 60)}},
        // Two points are never fewer.
        {false, {P(0, 0), P(100, 0)}, 1, P(0, 1), {P(0, 0), P(0, 1)}},
        {false, {P(0, 0), P(100, 0)}, 0, P(100, 0), {P(100, 0), P(100, 0)}},
        // No such point.
        {false, {P(0, 0), P(50, 20), P(100, 0)}, 3, P(50, 0), {P(0, 0), P(50, 20), P(100, 0)}},
        {false, {P(0, 0), P(50, 20), P(100, 0)}, -1, P(50, 0), {P(0, 0), P(50, 20), P(100, 0)}},
        // The closing edge plays no part; a polygon keeps three points.
        {true, {P(0, 0), P(100, 0), P(100, 100), P(0, 100)}, 1, P(50, 51),
         {P(0, 0), P(100, 100), P(0, 100)}},
        {true, {P(0, 0), P(100, 0), P(100, 100)}, 1, P(50, 50), {P(0, 0), P(50, 50), P(100, 100)}},
    };
    for (const auto& c : cases)
    {
        // Held by the base class, so one loop body drives both kinds; the least number of points
        // kept depends on the object made here.
        std::unique_ptr<ZyPointChainGraph> chain;
        if (c.polygon)
            chain = std::make_unique<ZyPolygonGraph>();
        else
            chain = std::make_unique<ZyPolyLineGraph>();
        chain->SetCtrlPoints(c.points);
        chain->ChangeSize(c.handle, c.to);
        EXPECT_EQ(chain->GetCtrlPoints(), c.after) << c.handle << " to " << c.to.x << "," << c.to.y;
        // The count is checked separately from the list, as a removal has to bring both down
        // together.
        EXPECT_EQ(chain->GetCtrlPointCount(), static_cast<int>(c.after.size()));
    }
}

TEST(ZyPointChainGraph, SavedCountFollowsTheList)
{
    ZyPolyLineGraph chain;
    chain.SetCtrlPoints({P(0, 0), P(50, 20), P(100, 0), P(150, 20)});
    // The object is made while the chain has four points, so the later save has to shorten a
    // stored list, not just fill an empty one.
    ASSERT_EQ(chain.GenerateUMLGraphObj(), 1);
    const std::unique_ptr<ZyGraphObjectRoot> stored(chain.GetUMLOtherGraphObj());
    // The point lands 1 pixel from the line between (0, 0) and (100, 0) and is removed, which
    // leaves three.
    chain.ChangeSize(1, P(50, 1));
    ASSERT_EQ(chain.SaveToUMLGraphObj(), 1);
    EXPECT_EQ(stored->m_vecCtrlPoint.size(), 3u);
    EXPECT_EQ(stored->m_iCtrlPointCount, 3);

    ZyPolyLineGraph read;
    read.SetUMLOtherGraphObj(stored.get());
    ASSERT_EQ(read.ReadFromUMLGraphObj(), 1);
    EXPECT_EQ(read.GetCtrlPoints(), Points({P(0, 0), P(100, 0), P(150, 20)}));
}

TEST(ZyPointChainGraph, PolylinePickedOnItsSegments)
{
    ZyPolyLineGraph chain;
    chain.SetCtrlPoints({P(0, 0), P(100, 0), P(100, 100)});
    // Here the point is 3 pixels below the first segment, and in the next check 3 pixels left of
    // the second, both just within the tolerance.
    EXPECT_EQ(chain.Pick(P(50, 3), 3.0), 1);
    EXPECT_EQ(chain.Pick(P(97, 50), 3.0), 1);
    // Inside the corner but near no segment; the open end closes nothing.
    EXPECT_EQ(chain.Pick(P(50, 50), 3.0), 0);
    EXPECT_EQ(chain.Pick(P(50, 4), 3.0), 0);
    // A single point has no segment, so even an exact hit on it is a miss.
    chain.SetCtrlPoints({P(10, 10)});
    EXPECT_EQ(chain.Pick(P(10, 10), 3.0), 0);
}

TEST(ZyPointChainGraph, PolygonPickedInsideOnly)
{
    ZyPolygonGraph square;
    square.SetCtrlPoints({P(0, 0), P(100, 0), P(100, 100), P(0, 100)});
    for (const int hollow : {0, 1})
    {
        square.SetHollow(hollow);
        // The centre is 50 away from every edge, far beyond the tolerance, so this hit can only
        // come from being inside, hollow or not.
        EXPECT_EQ(square.Pick(P(50, 50), 3.0), 1) << hollow;
        EXPECT_EQ(square.Pick(P(150, 50), 3.0), 0);
        // Outside stays outside, whatever the tolerance.
        EXPECT_EQ(square.Pick(P(-2, 50), 3.0), 0);
        EXPECT_EQ(square.Pick(P(-2, 50), 50.0), 0);
    }
}

TEST(ZyPointChainGraph, BoxMoveAndFixedParts)
{
    ZyPolyLineGraph chain;
    // The box starts with values other than zero, so the check shows that an empty chain really
    // writes zeros to it.
    ZyDrawRect box(1, 1, 1, 1);
    chain.GetBox(&box);
    EXPECT_EQ(box, ZyDrawRect(0, 0, 0, 0));
    EXPECT_EQ(chain.GetLeftTopPoint(), P(0, 0));

    chain.SetCtrlPoints({P(10, 40), P(30, 5), P(-5, 20)});
    chain.GetBox(&box);
    // The box takes the extremes of all points: x from -5 to 30 and y from 5 to 40. The left top
    // point is instead the first point of the list.
    EXPECT_EQ(box, ZyDrawRect(-5, 5, 30, 40));
    EXPECT_EQ(chain.GetLeftTopPoint(), P(10, 40));

    chain.Move(P(0, 0), P(1, 2));
    EXPECT_EQ(chain.GetCtrlPoints(), Points({P(11, 42), P(31, 7), P(-4, 22)}));
    EXPECT_EQ(chain.GetCtrlPointCount(), 3);
    // None of these three calls may change a chain: its points are its handles, and turning and
    // mirroring have no effect.
    chain.GenerateCtrlPoint();
    chain.Rotate(P(0, 0), 1.0);
    chain.Mirror(P(0, 0), P(1, 1));
    EXPECT_EQ(chain.GetCtrlPoints(), Points({P(11, 42), P(31, 7), P(-4, 22)}));
    // The point lies exactly on the first point of the chain, and still nothing snaps.
    P snap(11, 42);
    EXPECT_EQ(chain.GetSnapPos(snap), 0);
}

TEST(ZyPointChainGraph, DrawAndEcho)
{
    ZyPolyLineGraph line;
    ZyPolygonGraph polygon;
    // The casts give both list entries one type, without which the braces could not form a list.
    for (ZyPointChainGraph* chain : {static_cast<ZyPointChainGraph*>(&line), static_cast<ZyPointChainGraph*>(&polygon)})
    {
        chain->SetCtrlPoints({P(10, 10), P(50, 10), P(30, 40)});
        chain->SetOffsetPoint(P(10, 10));
    }
    polygon.SetHollow(1);
    const struct
    {
        ZyDrawRoot* graph;
        Calls draw;
        Calls echo;
    } cases[] = {
        {&line,
         {"SelectBrush(0,0,0x00FFFFCC)", "Polyline((0,0),(40,0),(20,30))"},
         {"MoveTo(0,0)", "LineTo(40,0)", "MoveTo(40,0)", "LineTo(20,30)"}},
        {&polygon,
         {"SelectBrush(2,0,0x00000000)", "Polygon((0,0),(40,0),(20,30))"},
         {"MoveTo(0,0)", "LineTo(40,0)", "MoveTo(40,0)", "LineTo(20,30)", "MoveTo(20,30)", "LineTo(0,0)"}},
    };
    for (const auto& c : cases)
    {
        // Neither expected brush call contains this 6: the fill style must leave the brush as it
        // is.
        c.graph->SetFillStyle(6);
        ZyRecordingDrawContext dc;
        const ZyDrawState before = dc.GetState();
        c.graph->Draw(&dc, DrawModeNormal, UseOffsetScrolled);
        EXPECT_EQ(dc.CallsNamed({"SelectBrush", "Polyline", "Polygon"}), c.draw);
        EXPECT_EQ(dc.GetState(), before);
        // The echo is open or closed by kind, whatever the flag.
        ZyRecordingDrawContext echo;
        // The flag is true for the polyline and false for the polygon, yet only the polygon's echo
        // returns to its first point, (0, 0).
        c.graph->DrawCtrlLine(&echo, c.graph == &line);
        EXPECT_EQ(echo.CallsNamed({"MoveTo", "LineTo"}), c.echo);
    }
    // No points: nothing to draw or echo.
    ZyPolygonGraph empty;
    ZyRecordingDrawContext dc;
    empty.DrawCtrlLine(&dc, true);
    EXPECT_TRUE(dc.CallsNamed({"MoveTo", "LineTo"}).empty());
}

TEST(ZyPointChainGraph, OneOrNoPointDrawsNothing)
{
    // The one point lies in the middle of the 40 by 40 image, so a stray dot would show in the
    // comparison.
    for (const Points& points : {Points{}, Points{P(20, 20)}})
    {
        ZyPolyLineGraph line;
        ZyPolygonGraph polygon;
        line.SetCtrlPoints(points);
        polygon.SetCtrlPoints(points);
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QImage blank = image;
        {
            ZyPainterDrawContext dc(&image);
            line.Draw(&dc, DrawModeNormal, 0);
            polygon.Draw(&dc, DrawModeNormal, 0);
            polygon.DrawCtrlLine(&dc, true);
        }
        EXPECT_EQ(image, blank) << points.size();
        EXPECT_EQ(polygon.Pick(P(20, 20), 3.0), 0);
    }
}
