/*
 * Keeps, draws, picks and edits a circular arc given by two ends and a centre. The radius is not
 * stored but taken as the distance from the centre to the begin point, so edits must keep both
 * ends equally far from the centre. Move and Rotate therefore treat the three points alike, and
 * ChangeSize projects an end back onto the circle. Saving and reading pass the same three points
 * to and from a ZyArc.
 */
#include "ZyArcGraph.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "ZyArc.h"
#include "ZyDrawContext.h"
#include "ZyFactory.h"
#include "ZyTools.h"

ZyArcGraph::ZyArcGraph()
{
    ZyArcGraph::Init();
}

ZyArcGraph::~ZyArcGraph() = default;

ZyDrawRoot* ZyArcGraph::Copy()
{
    return new ZyArcGraph(*this);
}

void ZyArcGraph::Init()
{
    ZyOtherGraphRoot::Init();
    // Set after the base Init, so that the base cannot overwrite the type.
    m_iType = GraphTypeArc;
}

void ZyArcGraph::GenerateCtrlPoint()
{
    ResizeCtrlPoints(3);
    m_vecCtrlPoint[0] = m_ptBegin;
    m_vecCtrlPoint[1] = m_ptEnd;
    m_vecCtrlPoint[2] = m_ptArcCenter;
}

void ZyArcGraph::Draw(ZyDrawContext* dc, int mode, int useOffset)
{
    if (dc == nullptr || IsSamePoint(m_ptBegin, m_ptEnd))
        return;
    // The radius stays within int for any corner the square can have.
    const double r = GetDistance(m_ptArcCenter, m_ptBegin);
    // The corners are computed in 64 bits and clamped, because centre plus radius can leave the
    // int range.
    const std::int64_t ri = static_cast<std::int64_t>(std::min(r, static_cast<double>(INT_MAX)));
    const auto corner = [](std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
    };
    // q1 is the bottom left and q2 the top right of the circle's square: centre (50, 50) and
    // radius 30 give (20, 80) and (80, 20).
    const ZyDrawPoint q1 =
        ApplyOffset(ZyDrawPoint(corner(m_ptArcCenter.x - ri), corner(m_ptArcCenter.y + ri)), useOffset);
    const ZyDrawPoint q2 =
        ApplyOffset(ZyDrawPoint(corner(m_ptArcCenter.x + ri), corner(m_ptArcCenter.y - ri)), useOffset);
    const ZyDrawPoint b = ApplyOffset(m_ptBegin, useOffset);
    const ZyDrawPoint e = ApplyOffset(m_ptEnd, useOffset);
    DrawScope scope(*this, *dc, mode, nullptr);
    dc->Arc(q1.x, q1.y, q2.x, q2.y, b.x, b.y, e.x, e.y);
}

void ZyArcGraph::DrawCtrlLine(ZyDrawContext* dc, bool)
{
    DrawHandleOutline(dc, false);
}

int ZyArcGraph::Pick(const ZyDrawPoint& point, double tolerance)
{
    const double r = GetDistance(m_ptArcCenter, m_ptBegin);
    const double d = GetDistance(m_ptArcCenter, point);
    // The distance to the circle is tested first; the angles then decide whether the point lies on
    // the drawn part.
    if (std::fabs(d - r) > tolerance)
        return 0;
    const double a1 = GetAngleOfLine(m_ptArcCenter, m_ptBegin);
    const double a2 = GetAngleOfLine(m_ptArcCenter, m_ptEnd);
    const double ap = GetAngleOfLine(m_ptArcCenter, point);
    // The sweep runs from a1 through growing angles to a2. When a1 is the larger it passes through
    // zero: with a1 = 5.5 and a2 = 0.5, both 6 and 0.2 hit while 3 misses. Equal angles accept the
    // whole circle.
    const bool inSweep = (a1 <= a2 && a1 <= ap && ap <= a2) || (a1 >= a2 && (a1 <= ap || ap <= a2));
    return inSweep ? 1 : 0;
}

void ZyArcGraph::Move(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    ZyTwoPointGraph::Move(from, to);
    // The centre must take the same shift as the ends, or the radius would change.
    MovePoint(m_ptArcCenter, from, to);
}

void ZyArcGraph::Rotate(const ZyDrawPoint& centre, double angle)
{
    ZyTwoPointGraph::Rotate(centre, angle);
    RotatePoint(m_ptArcCenter, centre, angle);
}

void ZyArcGraph::ChangeSize(int index, const ZyDrawPoint& point)
{
    switch (index)
    {
    case 0:
    case 1:
        // An end dropped on the centre has no ray to keep it on the circle;
        // taking it would shrink the circle to a point. The end stays.
        if (point == m_ptArcCenter)
            return;
        if (index == 0)
        {
            m_ptBegin = point;
            // The dragged end sets the new radius and the other end follows along its own ray.
            // With the centre at (0, 0) and the end at (10, 0), dropping the begin point on (0,
            // 20) sends the end to (20, 0).
            ProjectPointOntoCircle(m_ptArcCenter, m_ptEnd, m_ptBegin);
        }
        else
        {
            m_ptEnd = point;
            ProjectPointOntoCircle(m_ptArcCenter, m_ptBegin, m_ptEnd);
        }
        break;
    case 2:
        // A centre dropped on the end leaves the end where it is.
        m_ptArcCenter = point;
        // The begin point stays put and fixes the radius around the new centre; the end is the one
        // adjusted.
        ProjectPointOntoCircle(m_ptArcCenter, m_ptBegin, m_ptEnd);
        break;
    default:
        return;
    }
    SetCtrlPointAt(index, point);
}

ZyGraphObjectRoot* ZyArcGraph::ProduceShape(ZyFactory& factory) const
{
    return factory.ProduceArc();
}

bool ZyArcGraph::IsOwnKind(const ZyGraphObjectRoot& object) const
{
    return dynamic_cast<const ZyArc*>(&object) != nullptr;
}

void ZyArcGraph::SaveFigureTo(ZyGraphObjectRoot& object) const
{
    SaveEndsTo<ZyArc>(object);
    // The static_cast needs an object that really is a ZyArc, as IsOwnKind tests. The target comes
    // first in this call and in the one that reads the centre back.
    CPointToZyPoint(static_cast<ZyArc&>(object).m_ArcCenter, m_ptArcCenter);
}

void ZyArcGraph::ReadFigureFrom(const ZyGraphObjectRoot& object)
{
    ReadEndsFrom<ZyArc>(object);
    ZyPointToCPoint(m_ptArcCenter, static_cast<const ZyArc&>(object).m_ArcCenter);
}
