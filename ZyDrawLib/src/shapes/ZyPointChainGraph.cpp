/*
 * Holds a shape made of a list of points, where the handles are the figure itself. Box, move and
 * resize therefore work straight on m_vecCtrlPoint, and m_iCtrlPointCount is kept equal to its
 * size. Dragging a point into line with its neighbours drops a point that no longer bends the
 * chain.
 */
#include "ZyPointChainGraph.h"

#include <algorithm>

#include "ZyTools.h"

ZyPointChainGraph::~ZyPointChainGraph() = default;

ZyDrawPoint ZyPointChainGraph::GetLeftTopPoint()
{
    return m_vecCtrlPoint.empty() ? ZyDrawPoint(0, 0) : m_vecCtrlPoint.front();
}

// There is nothing to derive the points from, as they are the shape's own data.
void ZyPointChainGraph::GenerateCtrlPoint() {}

void ZyPointChainGraph::GetBox(ZyDrawRect* box)
{
    if (box == nullptr)
        return;
    if (m_vecCtrlPoint.empty())
    {
        *box = ZyDrawRect(0, 0, 0, 0);
        return;
    }
    // Starting from the first point keeps the origin out of the box: (10,20) and (30,5) give left
    // 10, top 5, right 30, bottom 20.
    const ZyDrawPoint& first = m_vecCtrlPoint.front();
    *box = ZyDrawRect(first.x, first.y, first.x, first.y);
    for (const ZyDrawPoint& p : m_vecCtrlPoint)
    {
        box->left = std::min(box->left, p.x);
        box->top = std::min(box->top, p.y);
        box->right = std::max(box->right, p.x);
        box->bottom = std::max(box->bottom, p.y);
    }
}

void ZyPointChainGraph::Move(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    m_iCtrlPointCount = static_cast<std::int32_t>(m_vecCtrlPoint.size());
    for (ZyDrawPoint& p : m_vecCtrlPoint)
        MovePoint(p, from, to);
}

void ZyPointChainGraph::Rotate(const ZyDrawPoint&, double) {}

void ZyPointChainGraph::Mirror(const ZyDrawPoint&, const ZyDrawPoint&) {}

int ZyPointChainGraph::GetSnapPos(ZyDrawPoint&)
{
    return 0;
}

void ZyPointChainGraph::ChangeSize(int index, const ZyDrawPoint& point)
{
    // Past this check the index is used as a position in the list.
    if (!SetCtrlPointAt(index, point))
        return;
    std::vector<ZyDrawPoint>& pts = m_vecCtrlPoint;
    const std::size_t n = pts.size();
    // A removal needs a point to spare.
    if (n <= MinPointCount())
        return;
    const auto k = static_cast<std::size_t>(index);
    // The value n is no valid position and stands for nothing to remove.
    std::size_t removed = n;
    if (k == 0)
    {
        // The dragged end stays and its neighbour goes. Reading pts[2] needs three points, which
        // the check above ensures when MinPointCount() is at least 2.
        if (IsPointOnLine(pts[0], pts[1], pts[2], 3.0))
            removed = 1;
    }
    else if (k == n - 1)
    {
        // The same test from the other end: with 5 points, point 4 is tested against points 3 and
        // 2, and point 3 goes.
        if (IsPointOnLine(pts[n - 1], pts[n - 2], pts[n - 3], 3.0))
            removed = n - 2;
    }
    else if (IsPointOnLine(pts[k], pts[k - 1], pts[k + 1], 3.0))
    {
        removed = k;
    }
    if (removed == n)
        return;
    pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(removed));
    // The count is saved with the shape and drives copies of the points: it
    // follows the list, or the file would promise a point it does not hold.
    m_iCtrlPointCount = static_cast<std::int32_t>(pts.size());
}
