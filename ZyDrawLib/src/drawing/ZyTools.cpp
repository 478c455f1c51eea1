/*
 * Geometry, hit tests, member text and label placement for diagrams drawn in integer coordinates
 * with y pointing down. GetAngleOfLine measures with y up, which is why sines are subtracted
 * wherever its angle is turned back into a screen direction. Much of the arithmetic runs in
 * double, 64-bit or 128-bit values and returns to int through TruncToInt or Saturate, which stop
 * at the limits instead of wrapping. A relation label is measured with the context's font, placed
 * by pure geometry and then drawn; the clear variant scores several places by what they would
 * cover.
 */
#include "ZyTools.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "ZyAttribute.h"
#include "ZyBrush.h"
#include "ZyDrawContext.h"
#include "ZyMethod.h"
#include "ZyPara.h"
#include "ZyPen.h"
#include "ZyPoint.h"
#include "ZyTextMetric.h"

namespace
{
// Values past the int range stop at its end: INT_MAX + 3 gives INT_MAX, where a plain cast would
// wrap to a coordinate on the far side.
int Saturate(std::int64_t v)
{
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

// A separate overload for the 128-bit results of GetLineIntersectPoint, which could lose their
// upper half if narrowed to 64 bits first.
int Saturate(__int128 v)
{
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

// Builds the four corners of a line head in drawing order. For tip (0,0), toward (100,0), length
// 20 and width 10, far is (20,0) and centre (10,0), giving (0,0), (10,5), (20,0), (10,-5). Without
// thirdIsFar the third corner is the centre, which lies between the wings, so the shape is a
// triangle only half of length deep. When tip and toward coincide, the head extends to the right.
ZyHeadPoints HeadPoints(const ZyDrawPoint& tip, const ZyDrawPoint& toward, double length, double width,
                        bool thirdIsFar)
{
    const double angle = GetAngleOfLine(tip, toward);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const ZyDrawPoint far{Saturate(static_cast<std::int64_t>(tip.x) + TruncToInt(length * c)),
                          Saturate(static_cast<std::int64_t>(tip.y) - TruncToInt(length * s))};
    const ZyDrawPoint centre = GetMidPoint(tip, far);
    // The line runs on screen along (c, -s), and (s, c) is perpendicular to it. Half the width
    // goes to each side.
    const ZyDrawPoint side{TruncToInt(width / 2.0 * s), TruncToInt(width / 2.0 * c)};
    return {tip, centre + side, thirdIsFar ? far : centre, centre - side};
}
} // namespace

// Casting a double that is NaN or outside the int range is undefined in C++, so those cases are
// settled first. The rest is cut toward zero: 2.7 gives 2 and -2.7 gives -2.
int TruncToInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (v <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(v);
}

// ---------------------------------------------------------------------------
// Geometry and hit tests

int GetAbsValue(int v)
{
    // INT_MIN has no positive counterpart in an int, and negating it would overflow.
    return v == INT_MIN ? INT_MAX : (v < 0 ? -v : v);
}

bool IsPointInRect(const ZyDrawPoint& p, const ZyDrawRect& r)
{
    // All four edges count as inside. The box of a horizontal or vertical line has no height or
    // width, and points on the line must still be found in it.
    return r.left <= p.x && p.x <= r.right && r.top <= p.y && p.y <= r.bottom;
}

bool IsRectOverlap(const ZyDrawRect& a, const ZyDrawRect& b)
{
    // Boxes that only share an edge do not overlap: 0 to 10 and 10 to 20 are apart. A box without
    // height still overlaps one that extends both above and below it.
    return b.left < a.right && b.top < a.bottom && a.left < b.right && a.top < b.bottom;
}

bool IsRectInRect(const ZyDrawRect& inner, const ZyDrawRect& outer)
{
    return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top &&
           inner.bottom <= outer.bottom;
}

// Returns radians from 0 up to 2 pi, counter-clockwise as seen on screen. From (0,0), the point
// (0,-10) lies straight up and gives pi/2, while (0,10) gives 3 pi/2.
double GetAngleOfLine(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    const double d = GetDistance(from, to);
    // Coinciding points have no direction; 0 stands for it and the division below is avoided.
    if (d < 1e-6)
        return 0.0;
    // Rounding can push the quotient just past 1, where acos returns NaN.
    const double x = std::clamp((static_cast<double>(to.x) - from.x) / d, -1.0, 1.0);
    const double y = (static_cast<double>(to.y) - from.y) / d;
    if (y <= 0.0)
        return std::acos(x);
    return 2.0 * std::acos(-1.0) - std::acos(x);
}

double GetAngleOfVector(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    return GetAngleOfLine(from, to);
}

double GetDistance(const ZyDrawPoint& a, const ZyDrawPoint& b)
{
    // Differences and squares are formed wide: 32-bit squares overflow on
    // diagrams only a few tens of thousands of pixels across.
    const double dx = static_cast<double>(static_cast<std::int64_t>(b.x) - a.x);
    const double dy = static_cast<double>(static_cast<std::int64_t>(b.y) - a.y);
    return std::sqrt(dx * dx + dy * dy);
}

double GetPointDistance(const ZyDrawPoint& a, const ZyDrawPoint& b)
{
    return GetDistance(a, b);
}

// Shifts p by the step that leads from one point to the other, as when a point follows a drag. Sum
// and difference are formed in 64 bits.
void MovePoint(ZyDrawPoint& p, const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    p.x = Saturate(static_cast<std::int64_t>(p.x) + (static_cast<std::int64_t>(to.x) - from.x));
    p.y = Saturate(static_cast<std::int64_t>(p.y) + (static_cast<std::int64_t>(to.y) - from.y));
}

// Positive angles turn clockwise on screen, the opposite sense to GetAngleOfLine: (10,0) turned by
// pi/2 about (0,0) becomes (0,10). Each call cuts fractions off, so many small turns in a row
// drift; turning the starting point by the total angle does not.
void RotatePoint(ZyDrawPoint& p, const ZyDrawPoint& centre, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // Both old coordinates are kept, because the new y still needs the old x.
    const double x = p.x;
    const double y = p.y;
    p.x = TruncToInt(x * c - y * s + (1.0 - c) * centre.x + s * centre.y);
    p.y = TruncToInt(x * s + y * c + (1.0 - c) * centre.y - s * centre.x);
}

void MirrorPoint(ZyDrawPoint& p, const ZyDrawPoint& a, const ZyDrawPoint& b)
{
    // Two coinciding points define no mirror line, so p stays where it is.
    if (GetDistance(a, b) <= 1e-6)
        return;
    const double angle = GetAngleOfLine(a, b);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // The angle is measured with y up, so the line runs on screen along
    // (cos, -sin); the double-angle sine takes that sign, or a slanted line
    // would reflect across its own mirror image.
    const double cc = c * c - s * s;
    const double ss = -2.0 * c * s;
    // The offsets are taken before p changes. With a horizontal line through (0,0), cc is 1 and ss
    // is 0, so (3,4) becomes (3,-4).
    const double dx = static_cast<double>(p.x) - a.x;
    const double dy = static_cast<double>(p.y) - a.y;
    p.x = TruncToInt(a.x + dx * cc + dy * ss);
    p.y = TruncToInt(a.y + dx * ss - dy * cc);
}

ZyPoint& CPointToZyPoint(ZyPoint& dst, const ZyDrawPoint& src)
{
    dst.x = src.x;
    dst.y = src.y;
    return dst;
}

ZyDrawPoint& ZyPointToCPoint(ZyDrawPoint& dst, const ZyPoint& src)
{
    dst.x = src.x;
    dst.y = src.y;
    return dst;
}

void GetCtrlPointRect(const ZyDrawPoint& p, ZyDrawRect& r)
{
    // A handle reaches 3 px to each side of its point: (10,10) gives the box from (7,7) to
    // (13,13).
    r = ZyDrawRect(Saturate(static_cast<std::int64_t>(p.x) - 3), Saturate(static_cast<std::int64_t>(p.y) - 3),
                   Saturate(static_cast<std::int64_t>(p.x) + 3), Saturate(static_cast<std::int64_t>(p.y) + 3));
}

bool IsSamePoint(const ZyDrawPoint& a, const ZyDrawPoint& b)
{
    // Near enough counts as the same: (0,0) and (2,2) are 2.83 apart and match, while a distance
    // of exactly 3 does not.
    return GetDistance(a, b) < 3.0;
}

// Measures to the endless line through a and b, not to the segment: with a (0,0) and b (10,0), the
// point (50,4) is 4 away. Callers that mean the segment check its box as well. When a and b
// coincide the angle is 0 and only the vertical offset counts.
double GetPointToLineDistance(const ZyDrawPoint& p, const ZyDrawPoint& a, const ZyDrawPoint& b)
{
    const double angle = GetAngleOfLine(a, b);
    const double vx = static_cast<double>(p.x) - a.x;
    const double vy = static_cast<double>(p.y) - a.y;
    return std::fabs(vx * std::sin(angle) + vy * std::cos(angle));
}

bool IsPointOnLine(const ZyDrawPoint& p, const ZyDrawPoint& a, const ZyDrawPoint& b, double tolerance)
{
    ZyDrawRect r;
    GetLineBoundRect(r, a, b);
    // The grown box is what ends the hit area near the segment's ends. For a line from (0,0) to
    // (10,0) and a tolerance of 3, (12,0) is a hit and (14,0) is not, though both lie on the
    // endless line.
    const ZyDrawRect grown(TruncToInt(r.left - tolerance), TruncToInt(r.top - tolerance),
                           TruncToInt(r.right + tolerance), TruncToInt(r.bottom + tolerance));
    if (!IsPointInRect(p, grown))
        return false;
    return tolerance >= GetPointToLineDistance(p, a, b);
}

bool IsPointOnLineExact(const ZyDrawPoint& p, const ZyDrawPoint& a, const ZyDrawPoint& b)
{
    ZyDrawRect r;
    GetLineBoundRect(r, a, b);
    // The small allowance absorbs the rounding of sine and cosine; a test for exactly 0 would miss
    // points on slanted lines.
    return IsPointInRect(p, r) && GetPointToLineDistance(p, a, b) <= 0.01;
}

void GetLineBoundRect(ZyDrawRect& r, const ZyDrawPoint& a, const ZyDrawPoint& b)
{
    r = ZyDrawRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

// Counts the edges crossed by a ray running right from the point; an odd number means inside. In
// the square from (0,0) to (10,10), (5,5) crosses only the edge at x = 10. A point on the left
// edge is inside, one on the right edge is outside.
bool IsPointInPolygon(int x, int y, const std::vector<ZyDrawPoint>& pts, int n)
{
    // n may be larger than the list or negative; the clamp keeps the indices valid, and with 0
    // points nothing is inside.
    const int count = std::clamp(n, 0, static_cast<int>(std::min<std::size_t>(pts.size(), INT_MAX)));
    bool inside = false;
    for (int i = 0; i < count; ++i)
    {
        const ZyDrawPoint& pi = pts[static_cast<std::size_t>(i)];
        const ZyDrawPoint& pj = pts[static_cast<std::size_t>((i + 1) % count)];
        // Half-open in y: an edge counts for a point level with its lower-y
        // end, not for one level with its higher-y end.
        if (pi.y == pj.y || y < std::min(pi.y, pj.y) || y >= std::max(pi.y, pj.y))
            continue;
        const double crossing = (static_cast<double>(y) - pi.y) * (static_cast<double>(pj.x) - pi.x) /
                                    (static_cast<double>(pj.y) - pi.y) +
                                pi.x;
        if (x < crossing)
            inside = !inside;
    }
    return inside;
}

ZyHeadPoints GetDiamondPoints(const ZyDrawPoint& tip, const ZyDrawPoint& toward)
{
    // The far point is used as the third corner, which gives a full diamond 20 px long.
    return HeadPoints(tip, toward, 20.0, 10.0, true);
}

ZyHeadPoints GetArrowPoints(const ZyDrawPoint& tip, const ZyDrawPoint& toward)
{
    // The third corner lies between the wings, so a length of 30 gives a head 15 px deep.
    return HeadPoints(tip, toward, 30.0, 15.0, false);
}

ZyHeadPoints GetArrowPoints2(const ZyDrawPoint& tip, const ZyDrawPoint& toward)
{
    return GetArrowPoints(tip, toward);
}

ZyHeadPoints GetTrianglePoints(const ZyDrawPoint& tip, const ZyDrawPoint& toward)
{
    // 10 px deep by the same halving. Half of 15 is cut to 7 on an axis-parallel line, so the
    // wings are 14 px apart.
    return HeadPoints(tip, toward, 20.0, 15.0, false);
}

// Crosses segment a-b with segment c-d. out is already written before the last check, so its value
// means something only when the result is true.
bool GetLineIntersectPoint(ZyDrawPoint& out, const ZyDrawPoint& a, const ZyDrawPoint& b, const ZyDrawPoint& c,
                           const ZyDrawPoint& d)
{
    // Start 6 px before a, so that a segment starting exactly on a node's
    // edge still crosses it.
    const double angle = GetAngleOfLine(a, b);
    // Only the start is drawn back; b stays as given. The step is taken against the line's
    // direction, hence the plus sign for y.
    const ZyDrawPoint a2{TruncToInt(a.x - 6.0 * std::cos(angle)), TruncToInt(a.y + 6.0 * std::sin(angle))};
    ZyDrawRect r1;
    ZyDrawRect r2;
    GetLineBoundRect(r1, a2, b);
    GetLineBoundRect(r2, c, d);
    if (!IsRectOverlap(r1, r2))
        return false;
    // The products of three coordinates need more than 64 bits in the worst case.
    using Wide = __int128;
    const Wide ax = static_cast<Wide>(b.x) - a2.x;
    const Wide ay = static_cast<Wide>(b.y) - a2.y;
    const Wide cx = static_cast<Wide>(d.x) - c.x;
    const Wide cy = static_cast<Wide>(d.y) - c.y;
    // Zero for parallel lines, including two that lie on each other, which therefore count as not
    // crossing.
    const Wide den = ay * cx - cy * ax;
    if (den == 0)
        return false;
    // Solves the two endless lines for x and then y. With a2 (0,5), b (20,5), c (10,0) and d
    // (10,10), den is -200, x is -2000 / -200 = 10 and y is 1000 / 200 = 5. The integer division
    // cuts toward zero, so the point may sit a fraction of a pixel off the true crossing.
    const Wide x = (ax * cx * (static_cast<Wide>(c.y) - a2.y) + ay * cx * a2.x - cy * ax * c.x) / den;
    const Wide y = (ay * cy * (static_cast<Wide>(c.x) - a2.x) + ax * cy * a2.y - cx * ay * c.y) / (-den);
    out.x = Saturate(x);
    out.y = Saturate(y);
    // The crossing may lie beyond the end of either segment, so it must be inside both boxes.
    return IsPointInRect(out, r2) && IsPointInRect(out, r1);
}

bool GetRectIntersectPoint(ZyDrawPoint& out, const ZyDrawPoint& a, const ZyDrawPoint& b, const ZyDrawPoint& p0,
                           const ZyDrawPoint& p1, const ZyDrawPoint& p2, const ZyDrawPoint& p3)
{
    // The edges are tried in the order of the corners and the first hit ends the search. A line
    // through the whole shape thus gives the crossing on the earliest edge, not the one nearest to
    // a.
    return GetLineIntersectPoint(out, a, b, p0, p1) || GetLineIntersectPoint(out, a, b, p1, p2) ||
           GetLineIntersectPoint(out, a, b, p2, p3) || GetLineIntersectPoint(out, a, b, p3, p0);
}

bool GetPolygonIntersectPoint(ZyDrawPoint& out, const ZyDrawPoint& a, const ZyDrawPoint& b,
                              const std::vector<ZyDrawPoint>& pts, int n)
{
    const int count = std::clamp(n, 0, static_cast<int>(std::min<std::size_t>(pts.size(), INT_MAX)));
    if (count == 0)
        return false;
    for (int i = 0; i + 1 < count; ++i)
    {
        if (GetLineIntersectPoint(out, a, b, pts[static_cast<std::size_t>(i)], pts[static_cast<std::size_t>(i + 1)]))
            return true;
    }
    // The edge from the last point back to the first closes the outline. A single point forms an
    // edge without length, which gives no crossing.
    return GetLineIntersectPoint(out, a, b, pts[static_cast<std::size_t>(count - 1)], pts[0]);
}

int GetNearestCtrlPoint(const ZyDrawPoint& a, const ZyDrawPoint& b, const std::vector<ZyDrawPoint>& ctrl)
{
    // Nodes with more handles (a class box's dividers, a lifeline end) keep
    // their first eight on the box outline; only those are candidates.
    const int n = static_cast<int>(std::min<std::size_t>(ctrl.size(), 8));
    // Index 0 is also the answer for an empty list, so the caller must know that there are handles
    // before using it.
    if (n < 4)
        return 0;
    ZyDrawPoint crossing;
    // With eight handles the corners are those with even indices; with four to seven, the first
    // four serve as corners.
    const bool hit = n == 8 ? GetRectIntersectPoint(crossing, a, b, ctrl[0], ctrl[2], ctrl[4], ctrl[6])
                            : GetRectIntersectPoint(crossing, a, b, ctrl[0], ctrl[1], ctrl[2], ctrl[3]);
    // When the line misses the outline, the handle nearest to a is chosen instead.
    if (!hit)
        crossing = a;
    int best = 0;
    double bestDistance = GetDistance(ctrl[0], crossing);
    for (int i = 1; i < n; ++i)
    {
        const double distance = GetDistance(ctrl[static_cast<std::size_t>(i)], crossing);
        // On equal distances the handle with the lower index wins.
        if (distance < bestDistance)
        {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// Moves p along its ray from the centre onto the circle that passes through ref. The result is 0
// in either case and says nothing about whether p moved.
int ProjectPointOntoCircle(const ZyDrawPoint& centre, const ZyDrawPoint& ref, ZyDrawPoint& p)
{
    const double r = GetDistance(centre, ref);
    const double d = GetDistance(centre, p);
    // A point on the centre has no direction to move along: it stays.
    if (d < 1e-6)
        return 0;
    // The share of the present distance that is still missing. With centre (0,0), ref (10,0) and p
    // (3,4), r is 10, d is 5 and k is 1, so p moves to (6,8).
    const double k = (r - d) / d;
    p.x = TruncToInt(p.x + k * (static_cast<double>(p.x) - centre.x));
    p.y = TruncToInt(p.y + k * (static_cast<double>(p.y) - centre.y));
    return 0;
}

ZyDrawPoint GetMidPoint(const ZyDrawPoint& a, const ZyDrawPoint& b)
{
    // The sum needs 64 bits, but half of it fits an int again. Odd sums are cut toward zero: 0 and
    // 5 give 2.
    return {static_cast<int>((static_cast<std::int64_t>(a.x) + b.x) / 2),
            static_cast<int>((static_cast<std::int64_t>(a.y) + b.y) / 2)};
}

// ---------------------------------------------------------------------------
// Draw modes, text layout and member lines

void SetDrawMode(ZyDrawContext* dc, int mode, ZyPen* pen, ZyBrush* brush)
{
    // These values hold for each mode without a case of its own: a plain solid black line. All
    // three pointers are optional, and what is null is passed over.
    int rop = ZyDrawContext::RopCopy;
    int style = ZyPen::Solid;
    std::uint32_t color = 0x00000000;
    switch (mode)
    {
    case 1:
        color = 0x000000FF;
        break;
    case 3:
        style = ZyPen::Dash;
        color = 0x00FFFF00;
        break;
    case 4:
        rop = ZyDrawContext::RopXor;
        color = 0x0000C0C0;
        break;
    case 5:
        // Drawing in the background colour makes a figure vanish on a plain ground. Without a
        // context, white is assumed.
        color = dc != nullptr ? dc->GetBkColor() : 0x00FFFFFF;
        break;
    default:
        break;
    }
    if (dc != nullptr)
        dc->SetROP2(rop);
    if (pen != nullptr)
        *pen = ZyPen::Make(style, 1, color);
    if (brush != nullptr)
        *brush = ZyBrush::Solid(color);
}

// Estimates how many lines and columns a text takes; a wrap of 0 or less means no limit. "abcdef"
// with a wrap of 4 gives 2 lines and 4 columns: the fifth character passes the limit and starts a
// new line, and the sixth is counted as its first. Empty text gives 0 and 0.
void GetTextLinesAndColumns(const std::string& text, int* lines, int* columns, int wrap)
{
    int lineCount = 0;
    int columnCount = 0;
    if (!text.empty())
    {
        lineCount = 1;
        columnCount = 1;
        int offset = 0;
        for (const char ch : text)
        {
            // A tab counts as four columns wherever it stands, not as a jump to the next tab stop.
            offset += ch == '\t' ? 4 : 1;
            if (ch == '\n')
            {
                ++lineCount;
                offset = 0;
                continue;
            }
            if (offset > columnCount)
                columnCount = offset;
            // The character that passes the limit is not carried over.
            if (wrap > 0 && columnCount > wrap)
            {
                columnCount = wrap;
                ++lineCount;
                offset = 0;
            }
        }
    }
    if (lines != nullptr)
        *lines = lineCount;
    if (columns != nullptr)
        *columns = columnCount;
}

bool GetInnerRect(ZyDrawRect& dst, const ZyDrawRect& src)
{
    // On failure dst keeps its old contents, so the caller must check the result.
    if (src.Width() < 4 || src.Height() < 4)
        return false;
    dst = src;
    dst.Deflate(2);
    return true;
}

// Centres a block of lines vertically with 2 px to spare on every side. In a box from 0 to 100,
// three lines of 20 make a block of 60 and leave 36 spare, so the text runs from 20 to 80. dst is
// not changed when the block does not fit.
bool GetCenterTextRect(ZyDrawRect& dst, const ZyDrawRect& src, int lineCount, int lineHeight)
{
    const std::int64_t block = static_cast<std::int64_t>(lineCount) * lineHeight;
    const std::int64_t spare = static_cast<std::int64_t>(src.Height()) - (block + 4);
    if (src.Width() < 4 || spare < 0)
        return false;
    dst.left = src.left + 2;
    dst.right = src.right - 2;
    dst.top = Saturate(src.top + spare / 2 + 2);
    dst.bottom = Saturate(dst.top + block);
    return true;
}

bool GetLineRect(ZyDrawRect& dst, int index, int lineHeight, const ZyDrawRect& src)
{
    const std::int64_t height = src.Height();
    const std::int64_t start = static_cast<std::int64_t>(index) * lineHeight;
    const std::int64_t end = start + lineHeight;
    if (height < start)
        return false;
    dst = src;
    dst.top = Saturate(src.top + start);
    dst.bottom = height < end ? src.bottom : Saturate(src.top + end);
    return true;
}

namespace
{
void AppendVisibility(std::string& out, int flags)
{
    // Only the two lowest bits choose the sign; 0 adds nothing, not even the blanks.
    switch (flags & 3)
    {
    case 1:
        out += " - ";
        break;
    case 2:
        out += " # ";
        break;
    case 3:
        out += " + ";
        break;
    default:
        break;
    }
}
} // namespace

void GetAttributeText(std::string* out, int* isStatic, const ZyAttribute* attribute)
{
    if (out == nullptr)
        return;
    out->clear();
    const int flags = attribute != nullptr ? attribute->GetAttr() : 0;
    // Written even for a null attribute, which yields empty text and 0. With flags of 5, bit 4
    // marks the member as static and the remaining 1 gives the minus sign.
    if (isStatic != nullptr)
        *isStatic = (flags & 4) != 0 ? 1 : 0;
    if (attribute == nullptr)
        return;
    AppendVisibility(*out, flags);
    *out += attribute->GetName();
    // An enumerator has no type: a colon with nothing after it reads as a cut line.
    if (!attribute->GetType().empty())
    {
        *out += " : ";
        *out += attribute->GetType();
    }
}

void GetMethodText(std::string* out, int* isStatic, const ZyMethod* method)
{
    if (out == nullptr)
        return;
    out->clear();
    // Uses the same flag bits as GetAttributeText. With flags of 3, two parameters and a return
    // type, the text reads like " + add(int a,int b)  : int".
    const int flags = method != nullptr ? method->GetAttr() : 0;
    if (isStatic != nullptr)
        *isStatic = (flags & 4) != 0 ? 1 : 0;
    if (method == nullptr)
        return;
    AppendVisibility(*out, flags);
    *out += method->GetName();
    *out += '(';
    bool first = true;
    for (const ZyPara* para : method->m_vecParas)
    {
        if (para == nullptr)
            continue;
        if (!first)
            *out += ',';
        // Cleared only after a parameter that is really written, so a null entry at the front
        // leaves no stray comma.
        first = false;
        *out += para->GetType();
        *out += ' ';
        *out += para->GetName();
    }
    *out += ')';
    // Constructors and destructors have no return type: a colon with nothing after it reads as a cut line.
    if (!method->GetReturnType().empty())
    {
        *out += "  : ";
        *out += method->GetReturnType();
    }
}

// ---------------------------------------------------------------------------
// Labels

namespace
{
struct LabelMeasure
{
    int lineHeight = 0;
    int width = 0;
};

// Line height and estimated width (columns x average width) from the
// context's current font. The line is as tall as Qt lays the text out: a
// label with letters of a taller fallback font stands as clear of its line
// as a label of the font's own letters.
LabelMeasure MeasureLabel(ZyDrawContext* dc, const std::string& text)
{
    ZyTextMetric metrics;
    dc->GetTextMetrics(metrics);
    LabelMeasure m;
    m.lineHeight = std::max(Saturate(static_cast<std::int64_t>(metrics.tmHeight) + metrics.tmExternalLeading),
                            dc->GetTextLineHeight(text));
    // The column count is capped before it is multiplied, so the 64-bit product cannot overflow.
    m.width = Saturate(static_cast<std::int64_t>(std::min<std::size_t>(ZyTextColumns(text), INT_MAX)) *
                       metrics.tmAveCharWidth);
    return m;
}
void DrawPlacedLabel(ZyDrawContext* dc, const std::string& text, const ZyLabelPlacement& placement, bool opaque)
{
    // Composed with the caller's transform, so zoom, printing and export keep the label in place.
    dc->PushTransform();
    // The order matters: moving first and turning second makes the text turn about its own origin.
    // The other way round, the origin itself would swing about the old zero point.
    dc->Translate(placement.origin.x, placement.origin.y);
    dc->Rotate(placement.angle);
    // An opaque background hides the line behind a label that sits on it. The earlier mode is put
    // back afterwards, so the caller's setting survives.
    const int previousMode = dc->SetBkMode(opaque ? ZyDrawContext::Opaque : ZyDrawContext::Transparent);
    dc->TextOut(0, 0, text);
    dc->SetBkMode(previousMode);
    dc->PopTransform();
}
} // namespace

// Finds the top left corner and the angle for text beside a segment. along picks the start (-1),
// middle (0) or end (1), and side picks below (-1), on (0) or above (1); any other value leaves
// out that shift. For (0,0) to (200,0), middle, above, gap 10, line height 16, width 40 and no
// head, distance is 80 and offset -19, so the text starts at (80,-19).
ZyLabelPlacement GetRelationLabelPlacement(const ZyDrawPoint& p1, const ZyDrawPoint& p2, int along, int side,
                                           int gap, int lineHeight, int textWidth, int headSize)
{
    // Text never runs upside down: on a segment drawn leftward the text runs
    // from p2 toward p1.
    const bool reversed = p1.x > p2.x;
    const double angle = reversed ? GetAngleOfLine(p2, p1) : GetAngleOfLine(p1, p2);
    // (ux, uy) points along the text and (nx, ny) toward its underside; at angle 0 these are (1,0)
    // and (0,1).
    const double ux = std::cos(angle);
    const double uy = -std::sin(angle);
    const double nx = std::sin(angle);
    const double ny = std::cos(angle);
    const double length = GetDistance(p1, p2);
    const double w = textWidth;

    bool alongSet = true;
    double distance = 0.0;
    switch (along)
    {
    case -1:
        distance = gap;
        break;
    case 0:
        // The gap is the least distance, so text longer than the segment starts there and runs
        // over the far end only.
        distance = std::max(static_cast<double>(gap), (length - w) / 2.0);
        break;
    case 1:
        // When the text and both gaps do not fit, it falls back to the start. With length 100 and
        // gap 10, a width of 60 starts at 30 and a width of 90 at 10.
        distance = length < w + 2.0 * gap ? gap : length - gap - w;
        break;
    default:
        alongSet = false;
        break;
    }

    ZyDrawPoint pos = p1;
    bool across = true;
    double offset = 0.0;
    switch (side)
    {
    case -1:
        // The origin is the top of the text, so 3 px clear it below the line, while above the line
        // it also needs the full line height.
        offset = 3.0;
        break;
    case 0:
        offset = -(lineHeight / 2.0);
        break;
    case 1:
        offset = -(static_cast<double>(lineHeight) + 3.0);
        break;
    default:
        across = false;
        break;
    }
    // The text covers [distance, distance + w] from p1 toward p2 either way
    // round; where that reaches the arrowhead it stands clear of the head's
    // wings instead of being drawn over them. w is estimated from the
    // average character width: text of wide letters runs half as far again.
    if (across && side != 0 && headSize > 0 && distance + 1.5 * w > length - headSize)
        offset += side > 0 ? -(headSize / 2.0) : headSize / 2.0;
    if (across)
        pos = {TruncToInt(pos.x + offset * nx), TruncToInt(pos.y + offset * ny)};

    if (alongSet)
    {
        // The text direction points from p2 to p1 here, so the text must begin at its far end. For
        // p1 at x = 200, p2 at 0, distance 10 and w 40, the move is -50 and the text covers 150 to
        // 190, again 10 from p1.
        const double move = reversed ? -(distance + w) : distance;
        pos = {TruncToInt(pos.x + move * ux), TruncToInt(pos.y + move * uy)};
    }
    return {pos, angle};
}

void DrawRelationLabel(ZyDrawContext* dc, const std::string& text, const ZyDrawPoint& p1, const ZyDrawPoint& p2,
                       int along, int side, int gap, int headSize)
{
    if (dc == nullptr)
        return;
    // Size is taken from the font selected at this moment, so the caller must select the label's
    // font before this call.
    const LabelMeasure m = MeasureLabel(dc, text);
    const ZyLabelPlacement placement =
        GetRelationLabelPlacement(p1, p2, along, side, gap, m.lineHeight, m.width, headSize);
    DrawPlacedLabel(dc, text, placement, side == 0);
}

namespace
{
// Corners stay in double, so that turning a label does not round its outline before the overlap
// test.
struct Vec
{
    double x;
    double y;
};

// Separating-axis test of two convex outlines (a segment is an outline of two
// points): they overlap unless an edge normal of either parts them.
bool ConvexOverlap(const std::vector<Vec>& a, const std::vector<Vec>& b)
{
    const auto parted = [&](const std::vector<Vec>& outline) {
        for (std::size_t i = 0; i < outline.size(); ++i)
        {
            const Vec& p = outline[i];
            const Vec& q = outline[(i + 1) % outline.size()];
            // Perpendicular to the edge. Its length does not matter, since both shapes are
            // measured against the same axis.
            const Vec axis{p.y - q.y, q.x - p.x};
            // An edge without length has no normal. A segment whose ends coincide is then judged
            // by the other shape's edges alone.
            if (axis.x == 0.0 && axis.y == 0.0)
                continue;
            const auto span = [&](const std::vector<Vec>& shape) {
                double low = axis.x * shape[0].x + axis.y * shape[0].y;
                double high = low;
                for (const Vec& v : shape)
                {
                    const double d = axis.x * v.x + axis.y * v.y;
                    low = std::min(low, d);
                    high = std::max(high, d);
                }
                return std::pair(low, high);
            };
            const auto [lowA, highA] = span(a);
            const auto [lowB, highB] = span(b);
            // Shapes that just touch are not parted and count as overlapping, unlike in
            // IsRectOverlap.
            if (highA < lowB || highB < lowA)
                return true;
        }
        return false;
    };
    // The emptiness checks must come first, because span reads the first corner of both shapes.
    return !a.empty() && !b.empty() && !parted(a) && !parted(b);
}

std::vector<Vec> LabelOutline(const ZyLabelPlacement& placement, int textWidth, int lineHeight)
{
    const double ux = std::cos(placement.angle);
    const double uy = -std::sin(placement.angle);
    const double nx = std::sin(placement.angle);
    const double ny = std::cos(placement.angle);
    const Vec o{static_cast<double>(placement.origin.x), static_cast<double>(placement.origin.y)};
    const double w = textWidth;
    const double h = lineHeight;
    // Goes round the label from its origin: the end of the top edge, the corner below that, then
    // the one below the origin.
    return {o, {o.x + w * ux, o.y + w * uy}, {o.x + w * ux + h * nx, o.y + w * uy + h * ny}, {o.x + h * nx, o.y + h * ny}};
}

// How many boxes and segments a placed label meets.
int LabelHits(const ZyLabelPlacement& placement, int textWidth, int lineHeight, const std::vector<ZyDrawRect>& boxes,
              const std::vector<std::vector<ZyDrawPoint>>& lines, int margin)
{
    const std::vector<Vec> label = LabelOutline(placement, textWidth, lineHeight);
    int hits = 0;
    for (const ZyDrawRect& box : boxes)
    {
        // Boxes may come with swapped edges; min and max put them in order before the margin is
        // added. The margin widens boxes only, not lines.
        const double l = static_cast<double>(std::min(box.left, box.right)) - margin;
        const double r = static_cast<double>(std::max(box.left, box.right)) + margin;
        const double t = static_cast<double>(std::min(box.top, box.bottom)) - margin;
        const double b = static_cast<double>(std::max(box.top, box.bottom)) + margin;
        hits += ConvexOverlap(label, {{l, t}, {r, t}, {r, b}, {l, b}}) ? 1 : 0;
    }
    // Every segment counts by itself, so a bent line can add several hits. A line of fewer than
    // two points adds none.
    for (const std::vector<ZyDrawPoint>& line : lines)
        for (std::size_t i = 0; i + 1 < line.size(); ++i)
            hits += ConvexOverlap(label, {{static_cast<double>(line[i].x), static_cast<double>(line[i].y)},
                                          {static_cast<double>(line[i + 1].x), static_cast<double>(line[i + 1].y)}})
                        ? 1
                        : 0;
    return hits;
}

// Labels stand this far from the boxes they are kept clear of.
constexpr int kLabelBoxMargin = 2;
} // namespace

std::array<ZyDrawPoint, 4> GetLabelCorners(const ZyLabelPlacement& placement, int textWidth, int lineHeight)
{
    const std::vector<Vec> outline = LabelOutline(placement, textWidth, lineHeight);
    std::array<ZyDrawPoint, 4> corners;
    // Cut to whole pixels, in the corner order of LabelOutline.
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] = {TruncToInt(outline[i].x), TruncToInt(outline[i].y)};
    return corners;
}

bool LabelMeetsBoxesOrLines(const ZyLabelPlacement& placement, int textWidth, int lineHeight,
                            const std::vector<ZyDrawRect>& boxes, const std::vector<std::vector<ZyDrawPoint>>& lines,
                            int margin)
{
    return LabelHits(placement, textWidth, lineHeight, boxes, lines, margin) > 0;
}

// Keeps the asked place if it is clear, otherwise takes the candidate with the fewest hits.
// Candidates are listed in order of preference, since an equal count later in the list does not
// replace an earlier one.
ZyLabelPlacement GetClearLabelPlacement(const ZyDrawPoint& p1, const ZyDrawPoint& p2, int along, int side, int gap,
                                        int lineHeight, int textWidth, int shownWidth, int headSize,
                                        const std::vector<ZyDrawRect>& boxes,
                                        const std::vector<std::vector<ZyDrawPoint>>& lines)
{
    // The estimated width decides where the label goes, as in DrawRelationLabel; the wider of the
    // two widths decides what it would cover.
    const int w = std::max(textWidth, shownWidth);
    const int h = lineHeight;
    const ZyLabelPlacement asked = GetRelationLabelPlacement(p1, p2, along, side, gap, h, textWidth, headSize);
    int fewest = LabelHits(asked, w, h, boxes, lines, kLabelBoxMargin);
    if (fewest == 0)
        return asked;
    std::vector<ZyLabelPlacement> candidates;
    // Along the segment on its other side.
    if (side != 0)
        candidates.push_back(GetRelationLabelPlacement(p1, p2, along, -side, gap, h, textWidth, headSize));
    // Unturned beside the middle of the segment: right, left, above, below,
    // then the four corners round it.
    const ZyDrawPoint m = GetMidPoint(p1, p2);
    // Each spot is the top left corner of upright text. With the middle at (100,100), gap 10,
    // width 40 and height 16, the first four are (110,92), (50,92), (80,74) and (80,110).
    for (const ZyDrawPoint& spot : {ZyDrawPoint(m.x + gap, m.y - h / 2), ZyDrawPoint(m.x - gap - w, m.y - h / 2),
                                    ZyDrawPoint(m.x - w / 2, m.y - gap - h), ZyDrawPoint(m.x - w / 2, m.y + gap),
                                    ZyDrawPoint(m.x + gap, m.y - gap - h), ZyDrawPoint(m.x - gap - w, m.y - gap - h),
                                    ZyDrawPoint(m.x + gap, m.y + gap), ZyDrawPoint(m.x - gap - w, m.y + gap)})
        candidates.push_back({spot, 0.0});
    // Past the boxes, when they stand too close for the text between them.
    if (!boxes.empty())
    {
        // Grows to the smallest box round all boxes, whichever way their edges are ordered.
        ZyDrawRect all = boxes.front();
        for (const ZyDrawRect& box : boxes)
            all = ZyDrawRect(std::min({all.left, box.left, box.right}), std::min({all.top, box.top, box.bottom}),
                             std::max({all.right, box.left, box.right}), std::max({all.bottom, box.top, box.bottom}));
        // One more than the margin, because touching counts as a hit: a label ending 3 px above a
        // box stays 1 px off its widened edge.
        const int clear = kLabelBoxMargin + 1;
        for (const ZyDrawPoint& spot :
             {ZyDrawPoint(m.x - w / 2, all.top - clear - h), ZyDrawPoint(m.x - w / 2, all.bottom + clear),
              ZyDrawPoint(all.right + clear, m.y - h / 2), ZyDrawPoint(all.left - clear - w, m.y - h / 2)})
            candidates.push_back({spot, 0.0});
    }
    // If nothing has fewer hits than the asked place, the label stays there, even though it covers
    // something.
    ZyLabelPlacement best = asked;
    for (const ZyLabelPlacement& candidate : candidates)
    {
        const int hits = LabelHits(candidate, w, h, boxes, lines, kLabelBoxMargin);
        if (hits < fewest)
        {
            fewest = hits;
            best = candidate;
            if (hits == 0)
                break;
        }
    }
    return best;
}

void DrawClearRelationLabel(ZyDrawContext* dc, const std::string& text, const ZyDrawPoint& p1, const ZyDrawPoint& p2,
                            int along, int side, int gap, int headSize, const std::vector<ZyDrawRect>& boxes,
                            const std::vector<std::vector<ZyDrawPoint>>& lines)
{
    if (dc == nullptr)
        return;
    const LabelMeasure m = MeasureLabel(dc, text);
    // The font's measured text width is passed beside the estimate, so wide letters are taken into
    // account in the overlap test.
    const ZyLabelPlacement placement = GetClearLabelPlacement(p1, p2, along, side, gap, m.lineHeight, m.width,
                                                              dc->GetTextWidth(text), headSize, boxes, lines);
    // The background follows the side asked for, even when the label has been moved elsewhere.
    DrawPlacedLabel(dc, text, placement, side == 0);
}

// Places unturned text by the segment's left end; the height of the right end plays no part. From
// (100,50) to (300,50) with width 40 and line height 16, side 1 gives (180,31). A side without a
// case leaves the text at the left end itself.
ZyDrawPoint GetMessageLabelOrigin(const ZyDrawPoint& p1, const ZyDrawPoint& p2, int along, int side,
                                  int lineHeight, int textWidth)
{
    const std::int64_t span = std::llabs(static_cast<std::int64_t>(p2.x) - p1.x);
    const ZyDrawPoint& left = p1.x > p2.x ? p2 : p1;
    std::int64_t x = left.x;
    std::int64_t y = left.y;
    // Negative when the text is wider than the segment, so that it sticks out evenly at both ends.
    const std::int64_t centred = left.x + (span - textWidth) / 2;
    switch (side)
    {
    case -1:
        x = centred;
        y = static_cast<std::int64_t>(left.y) + lineHeight + 3;
        break;
    case 0:
        x = centred;
        y = TruncToInt(left.y - lineHeight / 2.0);
        break;
    case 1:
        x = centred;
        y = static_cast<std::int64_t>(left.y) - lineHeight - 3;
        break;
    default:
        break;
    }
    // Runs after the switch because it replaces the centred x: the text then keeps 5 px from the
    // chosen end. Other values of along leave x as it is.
    if (along == -1)
        x = static_cast<std::int64_t>(std::min(p1.x, p2.x)) + 5;
    else if (along == 1)
        x = static_cast<std::int64_t>(std::max(p1.x, p2.x)) - 5 - textWidth;
    return {Saturate(x), Saturate(y)};
}

void DrawMessageLabel(ZyDrawContext* dc, const std::string& text, const ZyDrawPoint& p1, const ZyDrawPoint& p2,
                      int along, int side)
{
    if (dc == nullptr)
        return;
    const LabelMeasure m = MeasureLabel(dc, text);
    // Unlike the relation labels, no background mode is set here, so the context's current one
    // applies.
    const ZyDrawPoint origin = GetMessageLabelOrigin(p1, p2, along, side, m.lineHeight, m.width);
    dc->TextOut(origin.x, origin.y, text);
}

// ---------------------------------------------------------------------------
// The shortcut marker

const std::array<std::uint32_t, ZyShortcutMarkerSize * ZyShortcutMarkerSize>& GetShortcutMarkerPixels()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::array<std::uint32_t, ZyShortcutMarkerSize * ZyShortcutMarkerSize> pixels = [] {
        // G grey, W white, K black.
        static const char* const rows[ZyShortcutMarkerSize] = {
            "GGGGGGGGGGK", "GWWWWWWWWWK", "GWWWKKKKWWK", "GWWWWKKKWWK", "GWWWKKKKWWK", "GWWKKKWKWWK",
            "GWWKKWWWWWK", "GWWKWWWWWWK", "GWWWKWWWWWK", "GWWWWWWWWWK", "KKKKKKKKKKK",
        };
        std::array<std::uint32_t, ZyShortcutMarkerSize * ZyShortcutMarkerSize> table{};
        // Stored row by row. Each string must hold ZyShortcutMarkerSize characters, as the loops
        // read that many without looking for an end.
        for (int row = 0; row < ZyShortcutMarkerSize; ++row)
        {
            for (int col = 0; col < ZyShortcutMarkerSize; ++col)
            {
                const char code = rows[row][col];
                table[static_cast<std::size_t>(row * ZyShortcutMarkerSize + col)] =
                    code == 'G' ? 0x00808080u : (code == 'W' ? 0x00FFFFFFu : 0x00000000u);
            }
        }
        return table;
    }();
    return pixels;
}

int DrawBitmap(ZyDrawContext* dc, int bitmapId, const ZyDrawRect& r)
{
    // The result is 0 whether or not something was drawn, so it cannot be used as a success check.
    if (dc == nullptr || bitmapId != ZyShortcutMarkerBitmap)
        return 0;
    // The marker is cropped, never scaled: a smaller box shows its top left part, a larger one
    // gets it at its own size in the top left corner.
    const int width = std::min(r.Width(), ZyShortcutMarkerSize);
    const int height = std::min(r.Height(), ZyShortcutMarkerSize);
    if (width <= 0 || height <= 0)
        return 0;
    const auto& marker = GetShortcutMarkerPixels();
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row)
    {
        for (int col = 0; col < width; ++col)
            pixels.push_back(marker[static_cast<std::size_t>(row * ZyShortcutMarkerSize + col)]);
    }
    dc->DrawPixels(r.left, r.top, width, height, pixels);
    return 0;
}
