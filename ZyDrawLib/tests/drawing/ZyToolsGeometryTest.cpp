#include <climits>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "ZyPoint.h"
#include "ZyTools.h"

namespace
{
constexpr double kPi = std::numbers::pi;

using P = ZyDrawPoint;
using R = ZyDrawRect;
} // namespace

TEST(ZyToolsGeometry, AnglesRunCounterClockwiseWithYUp)
{
    struct Case
    {
        P to;
        double angle;
    };
    const Case cases[] = {
        {{10, 0}, 0.0}, {{0, -10}, kPi / 2}, {{-10, 0}, kPi}, {{0, 10}, 3 * kPi / 2}, {{10, 10}, 7 * kPi / 4},
        {{10, -10}, kPi / 4}, {{0, 0}, 0.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "to (" << c.to.x << "," << c.to.y << ")");
        EXPECT_NEAR(GetAngleOfLine({0, 0}, c.to), c.angle, 1e-12);
        EXPECT_EQ(GetAngleOfVector({0, 0}, c.to), GetAngleOfLine({0, 0}, c.to));
    }
    // Straight left is exactly pi, not merely close to it.
    EXPECT_EQ(GetAngleOfLine({0, 0}, {-10, 0}), std::acos(-1.0));
}

TEST(ZyToolsGeometry, DistancesStayExactBeyond32BitSquares)
{
    EXPECT_EQ(GetDistance({0, 0}, {3, 4}), 5.0);
    EXPECT_EQ(GetPointDistance({1, 1}, {4, 5}), 5.0);
    // 50000^2 does not fit 32 bits.
    EXPECT_EQ(GetDistance({-30000, 0}, {20000, 0}), 50000.0);
    EXPECT_EQ(GetDistance({INT_MIN, 0}, {INT_MAX, 0}), 4294967295.0);
}

TEST(ZyToolsGeometry, RectangleTests)
{
    const R r(10, 10, 20, 20);
    EXPECT_TRUE(IsPointInRect({10, 10}, r));
    EXPECT_TRUE(IsPointInRect({20, 20}, r)); // right and bottom edges included
    EXPECT_FALSE(IsPointInRect({21, 15}, r));
    EXPECT_FALSE(IsPointInRect({15, 9}, r));

    struct Case
    {
        R other;
        bool overlap;
    };
    const Case cases[] = {
        {{15, 15, 25, 25}, true},  {{20, 10, 30, 20}, false}, // shares the right edge only
        {{10, 20, 20, 30}, false}, {{0, 0, 11, 11}, true},    {{12, 12, 18, 18}, true}, {{30, 30, 40, 40}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.other.left << "," << c.other.top);
        EXPECT_EQ(IsRectOverlap(r, c.other), c.overlap);
        EXPECT_EQ(IsRectOverlap(c.other, r), c.overlap);
    }
    EXPECT_TRUE(IsRectInRect({10, 10, 20, 20}, r));
    EXPECT_TRUE(IsRectInRect({12, 12, 18, 18}, r));
    EXPECT_FALSE(IsRectInRect({12, 12, 21, 18}, r));
}

TEST(ZyToolsGeometry, PointMovesRotationsAndMirrors)
{
    P p{5, 5};
    MovePoint(p, {1, 1}, {4, -2});
    EXPECT_EQ(p, P(8, 2));

    struct RotateCase
    {
        P start;
        P centre;
        double angle;
        P expected;
    };
    // A positive angle turns clockwise on screen; results truncate toward zero.
    const RotateCase rotations[] = {
        {{10, 0}, {0, 0}, kPi / 2, {0, 10}},
        // 99.99999999999999 truncates to 99: nothing rounds to nearest.
        {{110, 100}, {100, 100}, kPi / 2, {99, 110}},
        {{10, 0}, {0, 0}, kPi, {-10, 0}},
        {{10, 0}, {0, 0}, kPi / 4, {7, 7}},
        {{-10, 0}, {0, 0}, kPi / 4, {-7, -7}},
    };
    for (const RotateCase& c : rotations)
    {
        SCOPED_TRACE(c.angle);
        P q = c.start;
        RotatePoint(q, c.centre, c.angle);
        EXPECT_EQ(q, c.expected);
    }

    P m{3, 7};
    MirrorPoint(m, {0, 0}, {10, 0}); // the x axis
    EXPECT_EQ(m, P(3, -7));
    struct MirrorCase
    {
        P start;
        P a;
        P b;
        P expected;
    };
    // Reflection across slanted lines on screen (results may truncate by a pixel).
    const MirrorCase mirrors[] = {
        {{2, 9}, {0, 0}, {10, 10}, {9, 2}},      // the falling diagonal swaps x and y
        {{5, 5}, {0, 0}, {10, 10}, {5, 5}},      // a point on the line stays
        {{2, 9}, {0, 0}, {10, -10}, {-9, -2}},   // the rising diagonal
        {{20, 7}, {10, 0}, {10, 50}, {0, 7}},    // a vertical line
    };
    for (const MirrorCase& c : mirrors)
    {
        SCOPED_TRACE(testing::Message() << "(" << c.start.x << "," << c.start.y << ")");
        P q = c.start;
        MirrorPoint(q, c.a, c.b);
        EXPECT_NEAR(q.x, c.expected.x, 1);
        EXPECT_NEAR(q.y, c.expected.y, 1);
    }
    P same{4, 4};
    MirrorPoint(same, {1, 1}, {1, 1});
    EXPECT_EQ(same, P(4, 4));
}

TEST(ZyToolsGeometry, PointConversionsAndHandles)
{
    ZyPoint model;
    EXPECT_EQ(&CPointToZyPoint(model, {12, -3}), &model);
    EXPECT_EQ(model.x, 12);
    EXPECT_EQ(model.y, -3);
    P back;
    ZyPointToCPoint(back, ZyPoint(-7, 9));
    EXPECT_EQ(back, P(-7, 9));

    R r;
    GetCtrlPointRect({50, 60}, r);
    EXPECT_EQ(r, R(47, 57, 53, 63));
    EXPECT_EQ(GetMidPoint({1, 1}, {4, 4}), P(2, 2));
    EXPECT_EQ(GetMidPoint({-1, -1}, {-4, -4}), P(-2, -2)); // halving truncates toward zero
    EXPECT_EQ(GetMidPoint({INT_MAX, INT_MIN}, {INT_MAX, INT_MIN}), P(INT_MAX, INT_MIN));
    EXPECT_EQ(GetAbsValue(-5), 5);
    EXPECT_EQ(GetAbsValue(INT_MIN), INT_MAX);
}

TEST(ZyToolsGeometry, SegmentHitTests)
{
    EXPECT_TRUE(IsSamePoint({0, 0}, {2, 2}));
    EXPECT_FALSE(IsSamePoint({0, 0}, {3, 0})); // exactly 3 is not the same point
    EXPECT_FALSE(IsSamePoint({0, 0}, {0, -3}));

    struct Case
    {
        P p;
        P a;
        P b;
        double tolerance;
        bool hit;
    };
    const Case cases[] = {
        {{50, 3}, {0, 0}, {100, 0}, 3.0, true},
        {{50, 4}, {0, 0}, {100, 0}, 3.0, false},
        {{103, 2}, {0, 0}, {100, 0}, 3.0, true},  // beyond the end, inside the grown box
        {{104, 0}, {0, 0}, {100, 0}, 3.0, false}, // beyond the grown box
        {{52, 48}, {0, 0}, {100, 100}, 3.0, true},
        {{55, 45}, {0, 0}, {100, 100}, 3.0, false},
        // A zero-length segment is a square test.
        {{13, 13}, {10, 10}, {10, 10}, 3.0, true},
        {{13, 14}, {10, 10}, {10, 10}, 3.0, false},
        {{7, 13}, {10, 10}, {10, 10}, 3.0, true},
        // The grown box truncates toward zero: 0 - 3.7 gives -3.
        {{50, -3}, {0, 0}, {100, 0}, 3.7, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "(" << c.p.x << "," << c.p.y << ")");
        EXPECT_EQ(IsPointOnLine(c.p, c.a, c.b, c.tolerance), c.hit);
    }

    EXPECT_EQ(GetPointToLineDistance({5, 7}, {0, 0}, {10, 0}), 7.0);
    EXPECT_NEAR(GetPointToLineDistance({0, 10}, {0, 0}, {10, 10}), std::sqrt(50.0), 1e-9);
    EXPECT_EQ(GetPointToLineDistance({4, -6}, {1, 1}, {1, 1}), 7.0); // zero length: |vy|

    EXPECT_TRUE(IsPointOnLineExact({5, 5}, {0, 0}, {10, 10}));
    EXPECT_FALSE(IsPointOnLineExact({5, 6}, {0, 0}, {10, 10}));
    EXPECT_FALSE(IsPointOnLineExact({11, 11}, {0, 0}, {10, 10}));

    R bound;
    GetLineBoundRect(bound, {30, 5}, {10, 25});
    EXPECT_EQ(bound, R(10, 5, 30, 25));
}

TEST(ZyToolsGeometry, PolygonContainmentIsEvenOddAndHalfOpenInY)
{
    const std::vector<P> square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const std::vector<P> diamond{{50, 0}, {100, 50}, {50, 100}, {0, 50}};
    // Two overlapping squares drawn as one outline: the overlap is outside.
    const std::vector<P> twice{{0, 0}, {60, 0}, {60, 60}, {0, 60}, {0, 0}, {40, 40}, {100, 40}, {100, 100}, {40, 100},
                               {40, 40}};
    struct Case
    {
        const std::vector<P>* polygon;
        int x;
        int y;
        bool inside;
    };
    const Case cases[] = {
        {&square, 50, 50, true},   {&square, 150, 50, false}, {&square, -2, 50, false},
        {&square, 0, 50, true},    // on the left edge: x < crossing of the right edge only
        {&square, 100, 50, false}, // on the right edge
        {&square, 50, 0, true},    // level with the top: the side edges count at their lower-y end
        {&square, 50, 100, false}, // level with the bottom: their higher-y end does not count
        // The apex of a diamond is a turning vertex: level with it both edges
        // count (twice, outside) at the top, neither at the bottom.
        {&diamond, 40, 0, false},  {&diamond, 40, 100, false},
        // The side vertex (0, 50) passes through: counted once.
        {&diamond, -10, 50, false}, {&diamond, 50, 50, true},
        {&twice, 20, 20, true},    {&twice, 50, 50, false}, {&twice, 80, 80, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "(" << c.x << "," << c.y << ")");
        EXPECT_EQ(IsPointInPolygon(c.x, c.y, *c.polygon, static_cast<int>(c.polygon->size())), c.inside);
    }
    // n beyond the list is clamped; 0 and negative counts contain nothing.
    EXPECT_TRUE(IsPointInPolygon(50, 50, square, 40));
    EXPECT_FALSE(IsPointInPolygon(50, 50, square, 0));
    EXPECT_FALSE(IsPointInPolygon(50, 50, square, -1));
}

TEST(ZyToolsGeometry, HeadPointSets)
{
    struct Case
    {
        const char* name;
        ZyHeadPoints (*make)(const ZyDrawPoint&, const ZyDrawPoint&);
        P tip;
        P toward;
        ZyHeadPoints expected;
    };
    const Case cases[] = {
        {"diamond", GetDiamondPoints, {100, 100}, {0, 100}, {P{100, 100}, P{90, 95}, P{80, 100}, P{90, 105}}},
        {"arrow", GetArrowPoints, {100, 100}, {0, 100}, {P{100, 100}, P{85, 93}, P{85, 100}, P{85, 107}}},
        {"arrow2", GetArrowPoints2, {100, 100}, {0, 100}, {P{100, 100}, P{85, 93}, P{85, 100}, P{85, 107}}},
        {"triangle", GetTrianglePoints, {100, 100}, {0, 100}, {P{100, 100}, P{90, 93}, P{90, 100}, P{90, 107}}},
        {"arrow diagonal", GetArrowPoints, {100, 100}, {200, 200},
         {P{100, 100}, P{105, 115}, P{110, 110}, P{115, 105}}},
        {"diamond upward", GetDiamondPoints, {50, 50}, {50, 0}, {P{50, 50}, P{55, 40}, P{50, 30}, P{45, 40}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.make(c.tip, c.toward), c.expected);
    }
}

TEST(ZyToolsGeometry, SegmentCrossings)
{
    struct Case
    {
        const char* name;
        P a, b, c, d;
        bool crosses;
        P out;
    };
    const Case cases[] = {
        {"perpendicular", {50, 0}, {50, 100}, {0, 50}, {100, 50}, true, {50, 50}},
        // A horizontal edge gives the edge's y exactly.
        {"slanted through a horizontal edge", {0, 0}, {30, 100}, {-50, 40}, {100, 40}, true, {12, 40}},
        // Starting exactly on the edge still crosses: the segment begins 6 px earlier.
        {"start on the edge", {50, 40}, {50, 100}, {0, 40}, {100, 40}, true, {50, 40}},
        {"misses the edge", {50, 0}, {50, 100}, {60, 50}, {100, 50}, false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        P out{-1, -1};
        EXPECT_EQ(GetLineIntersectPoint(out, c.a, c.b, c.c, c.d), c.crosses);
        if (c.crosses)
        {
            EXPECT_EQ(out, c.out);
        }
    }

    P untouched{-1, -1};
    // Parallel segments never cross.
    EXPECT_FALSE(GetLineIntersectPoint(untouched, {0, 0}, {100, 100}, {0, 10}, {100, 110}));
    EXPECT_EQ(untouched, P(-1, -1));
    // Bounding boxes that only touch (the crossing would be at an end) do not count.
    EXPECT_FALSE(GetLineIntersectPoint(untouched, {0, 0}, {100, 0}, {100, 0}, {200, 50}));

    // Coordinates whose triple products overflow 32 bits (2000 * 600 * 2000)
    // still give the true crossing.
    P far;
    EXPECT_TRUE(GetLineIntersectPoint(far, {1000, 0}, {1000, 3000}, {0, 2000}, {2000, 2600}));
    EXPECT_EQ(far, P(1000, 2300));
    P huge;
    EXPECT_TRUE(GetLineIntersectPoint(huge, {0, -2000000000}, {0, 2000000000}, {-2000000000, 7}, {2000000000, 7}));
    EXPECT_EQ(huge, P(0, 7));
}

TEST(ZyToolsGeometry, OutlineCrossings)
{
    // A box (0,0)-(100,60), corners clockwise from top-left.
    const P p0{0, 0}, p1{100, 0}, p2{100, 60}, p3{0, 60};
    P out;
    ASSERT_TRUE(GetRectIntersectPoint(out, {50, 30}, {200, 30}, p0, p1, p2, p3));
    EXPECT_EQ(out, P(100, 30));
    ASSERT_TRUE(GetRectIntersectPoint(out, {50, 30}, {50, -40}, p0, p1, p2, p3));
    EXPECT_EQ(out, P(50, 0));
    EXPECT_FALSE(GetRectIntersectPoint(out, {20, 20}, {40, 40}, p0, p1, p2, p3));

    const std::vector<P> triangle{{0, 0}, {100, 0}, {50, 80}};
    ASSERT_TRUE(GetPolygonIntersectPoint(out, {50, 30}, {50, -50}, triangle, 3));
    EXPECT_EQ(out, P(50, 0));
    // The closing edge (point 2 back to point 0) is tried last.
    ASSERT_TRUE(GetPolygonIntersectPoint(out, {40, 30}, {-40, 30}, triangle, 3));
    EXPECT_EQ(out, P(18, 30));
    // An empty point list has no outline; a count beyond the list is clamped.
    EXPECT_FALSE(GetPolygonIntersectPoint(out, {50, 30}, {50, -50}, triangle, 0));
    EXPECT_FALSE(GetPolygonIntersectPoint(out, {50, 30}, {50, -50}, {}, 5));
    EXPECT_TRUE(GetPolygonIntersectPoint(out, {50, 30}, {50, -50}, triangle, 9));
}

TEST(ZyToolsGeometry, NearestControlPoint)
{
    // Eight box handles clockwise from the top-left corner of (0,0)-(100,60).
    const std::vector<P> box{{0, 0}, {50, 0}, {100, 0}, {100, 30}, {100, 60}, {50, 60}, {0, 60}, {0, 30}};
    struct Case
    {
        const char* name;
        std::vector<P> ctrl;
        P a;
        P b;
        int expected;
    };
    std::vector<P> classBox = box; // a class box adds divider handles after the eight
    classBox.push_back({0, 20});
    classBox.push_back({100, 20});
    const Case cases[] = {
        {"fewer than four", {{0, 0}, {10, 0}, {10, 10}}, {5, 5}, {50, 5}, 0},
        {"crossing the right side", box, {50, 30}, {300, 35}, 3},
        {"crossing the top near its middle", box, {55, 30}, {55, -100}, 1},
        {"crossing the top near a corner", box, {90, 30}, {95, -100}, 2},
        // A miss picks the handle nearest a.
        {"miss", box, {10, 50}, {20, 40}, 6},
        // Equal distances: the lower index wins.
        {"tie", box, {25, -500}, {25, -400}, 0},
        // Only the first eight handles are candidates.
        {"class box", classBox, {50, 30}, {-300, -33}, 7},
        // Four points: the outline is points 0..3.
        {"four points", {{0, 0}, {100, 0}, {100, 60}, {0, 60}}, {50, 30}, {50, 300}, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetNearestCtrlPoint(c.a, c.b, c.ctrl), c.expected);
    }
}

TEST(ZyToolsGeometry, ProjectionOntoCircle)
{
    struct Case
    {
        P centre;
        P ref;
        P p;
        P expected;
    };
    const Case cases[] = {
        {{0, 0}, {10, 0}, {0, 5}, {0, 10}},
        {{100, 100}, {100, 150}, {130, 140}, {130, 140}}, // already on the circle of radius 50
        {{0, 0}, {0, 20}, {30, 30}, {14, 14}},            // 14.14 truncates to 14
        {{0, 0}, {0, 20}, {-30, -30}, {-14, -14}},        // toward zero on the negative side
        // A point on the centre has no direction: it stays.
        {{5, 5}, {10, 5}, {5, 5}, {5, 5}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "(" << c.p.x << "," << c.p.y << ")");
        P p = c.p;
        EXPECT_EQ(ProjectPointOntoCircle(c.centre, c.ref, p), 0);
        EXPECT_EQ(p, c.expected);
    }
}

TEST(ZyToolsGeometry, TruncToIntStaysDefinedOutsideInt)
{
    const struct
    {
        double v;
        int expected;
    } cases[] = {
        {2.7, 2},
        {-2.7, -2},
        {std::nan(""), 0},
        {1e12, INT_MAX},
        {-1e12, INT_MIN},
        {std::numeric_limits<double>::infinity(), INT_MAX},
        {-std::numeric_limits<double>::infinity(), INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TruncToInt(c.v), c.expected) << c.v;
}
