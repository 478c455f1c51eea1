/*
 * Holds the begin and end points that define lines and boxes, and moves, rotates and snaps to
 * them. The points keep the order they were given in; GetBox is the way to get sorted edges.
 */
#include "ZyTwoPointGraph.h"

#include <algorithm>

#include "ZyTools.h"

ZyTwoPointGraph::ZyTwoPointGraph(const ZyDrawPoint& begin, const ZyDrawPoint& end)
    : m_ptBegin(begin)
    , m_ptEnd(end)
{
}

ZyTwoPointGraph::~ZyTwoPointGraph() = default;

ZyDrawPoint ZyTwoPointGraph::GetLeftTopPoint()
{
    return m_ptBegin;
}

void ZyTwoPointGraph::GetBox(ZyDrawRect* box)
{
    if (box != nullptr)
        GetLineBoundRect(*box, m_ptBegin, m_ptEnd);
}

void ZyTwoPointGraph::Move(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    // Just the ends move here; handles made earlier stay put until they are written again.
    MovePoint(m_ptBegin, from, to);
    MovePoint(m_ptEnd, from, to);
}

void ZyTwoPointGraph::Rotate(const ZyDrawPoint& centre, double angle)
{
    RotatePoint(m_ptBegin, centre, angle);
    RotatePoint(m_ptEnd, centre, angle);
}

void ZyTwoPointGraph::Mirror(const ZyDrawPoint&, const ZyDrawPoint&) {}

int ZyTwoPointGraph::GetSnapPos(ZyDrawPoint& point)
{
    // The midpoint is truncated toward zero, as GetMidPoint does.
    for (const ZyDrawPoint& candidate : {m_ptBegin, m_ptEnd, GetMidPoint(m_ptBegin, m_ptEnd)})
    {
        // Begin, end and midpoint are tried in that order and the first match wins. It overwrites
        // the caller's point; without a match the point is unchanged.
        if (GetDistance(candidate, point) < 0.5)
        {
            point = candidate;
            return 1;
        }
    }
    return 0;
}
