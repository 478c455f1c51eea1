/*
 * Does the geometry of a box with eight handles: where they lie, whether a point is near the box,
 * and how dragging one changes the box. Handle numbers run clockwise from the top-left corner, and
 * the handle list, the edge table and the refusal switch all depend on that order. A drag is first
 * tested for refusal, then applied edge by edge.
 */
#include "ZyBoxHandles.h"

#include <algorithm>

#include "ZyTools.h"

namespace
{
// Which edges a box handle carries.
struct HandleEdges
{
    bool left;
    bool right;
    bool top;
    bool bottom;
};

constexpr HandleEdges kHandleEdges[8] = {
    {true, false, true, false},  // 0 top-left
    {false, false, true, false}, // 1 top middle
    {false, true, true, false},  // 2 top-right
    {false, true, false, false}, // 3 right middle
    {false, true, false, true},  // 4 bottom-right
    {false, false, false, true}, // 5 bottom middle
    {true, false, false, true},  // 6 bottom-left
    {true, false, false, false}, // 7 left middle
};

// Refuses a drag that would leave the box with no width or height: with w = 50, moving a left
// handle by dx = 50 or a right one by dx = -50. Middle handles also refuse when nothing moves
// along their own axis, while corners accept movement along one axis alone.
bool IsRefusedDrag(int index, std::int64_t dx, std::int64_t dy, std::int64_t w, std::int64_t h)
{
    switch (index)
    {
    case 0:
        return dx == w || dy == h;
    case 1:
        return dy == 0 || dy == h;
    case 2:
        return dx == -w || dy == h;
    case 3:
        return dx == 0 || dx == -w;
    case 4:
        return dx == -w || dy == -h;
    case 5:
        return dy == 0 || dy == -h;
    case 6:
        return dx == w || dy == -h;
    case 7:
        return dx == 0 || dx == w;
    default:
        return false;
    }
}

int AbsOf(std::int64_t v)
{
    return static_cast<int>(v < 0 ? -v : v);
}
} // namespace

std::array<ZyDrawPoint, 8> ZyBoxHandles::Handles(const ZyDrawPoint& start, int width, int height)
{
    const int x = start.x;
    const int y = start.y;
    const int w = width;
    const int h = height;
    return {ZyDrawPoint(x, y),         ZyDrawPoint(x + w / 2, y),     ZyDrawPoint(x + w, y),
            ZyDrawPoint(x + w, y + h / 2), ZyDrawPoint(x + w, y + h), ZyDrawPoint(x + w / 2, y + h),
            ZyDrawPoint(x, y + h),     ZyDrawPoint(x, y + h / 2)};
}

bool ZyBoxHandles::HitsGrownBox(const ZyDrawRect& box, const ZyDrawPoint& point, double tolerance)
{
    // The casts drop fractions: for positive coordinates, left 10 with tolerance 2.5 becomes 7,
    // and right 20 becomes 22.
    const ZyDrawRect grown(static_cast<int>(box.left - tolerance), static_cast<int>(box.top - tolerance),
                           static_cast<int>(box.right + tolerance), static_cast<int>(box.bottom + tolerance));
    return IsPointInRect(point, grown);
}

bool ZyBoxHandles::Drag(int index, std::int64_t dx, std::int64_t dy, ZyDrawPoint& start, std::int32_t& width,
                        std::int32_t& height)
{
    if (dx == 0 && dy == 0)
        return false;
    const std::int64_t x = start.x;
    const std::int64_t y = start.y;
    const std::int64_t w = width;
    const std::int64_t h = height;
    if (IsRefusedDrag(index, dx, dy, w, h))
        return false;
    // The refusal test lets unknown indexes through, so this keeps them away from the table; the
    // box stays as it was.
    if (index < 0 || index >= 8)
        return true;

    const HandleEdges& edges = kHandleEdges[index];
    if (edges.left)
    {
        // Taking the smaller edge lets the handle cross the opposite side: x = 10, w = 50, dx = 70
        // gives start 60 and width 20.
        start.x = static_cast<int>(std::min(x + dx, x + w));
        width = AbsOf(w - dx);
    }
    if (edges.right)
    {
        start.x = static_cast<int>(std::min(x, x + w + dx));
        width = AbsOf(w + dx);
    }
    if (edges.top)
    {
        start.y = static_cast<int>(std::min(y + dy, y + h));
        height = AbsOf(h - dy);
    }
    if (edges.bottom)
    {
        start.y = static_cast<int>(std::min(y, y + h + dy));
        height = AbsOf(h + dy);
    }
    return true;
}
