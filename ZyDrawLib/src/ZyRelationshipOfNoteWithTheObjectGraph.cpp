/*
 * Handles dragging the points of a note connector. ChangeSize treats ends and bends differently:
 * an end is clipped to the outline of its own node, while a bend goes where it is put. Both paths
 * also drop a bend that has come into line, and re-seat an end on an end node when its neighbour
 * moved, because its place on the circle depends on that neighbour.
 */
#include "ZyRelationshipOfNoteWithTheObjectGraph.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "ZyFactory.h"
#include "ZyRelationshipOfNoteWithTheObject.h"
#include "ZyStaticObjectGraph.h"
#include "ZyTools.h"

template class ZyRelationGraphKind<ZyRelationshipOfNoteWithTheObjectGraph>;

ZyRelationshipOfNoteWithTheObjectGraph::~ZyRelationshipOfNoteWithTheObjectGraph() = default;

ZyRelation* ZyRelationshipOfNoteWithTheObjectGraph::ProduceRelation(ZyFactory& factory)
{
    return factory.ProduceRelationshipOfNoteWithTheObject();
}

namespace
{
// A bend point within this distance of the line between its neighbours is removed.
constexpr double kInLineTolerance = 3.0;

bool IsEndNode(const ZyStaticObjectGraph* node)
{
    return node != nullptr && node->GetType() == GraphTypeEnd;
}

// The end-node rule: the end sits on the node's circle, on the ray from its
// centre toward q.
ZyDrawPoint PointOnEndNode(ZyStaticObjectGraph* node, const ZyDrawPoint& q)
{
    node->GenerateCtrlPoint();
    const ZyDrawPoint c = node->GetCtrlPoints().empty() ? node->GetStartPoint() : node->GetCtrlPoints()[0];
    const double r = node->GetSize().cx / 2.0;
    const double a = GetAngleOfLine(c, q);
    const auto trunc32 = [](double v) {
        // Clamped before the cast, as converting a double outside the int range is undefined.
        return static_cast<int>(std::clamp(std::trunc(v), static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
    };
    // y is subtracted because screen y grows downward: with centre (50, 50) and radius 10, angle 0
    // gives (60, 50) and a quarter turn gives (50, 40).
    return {trunc32(c.x + r * std::cos(a)), trunc32(c.y - r * std::sin(a))};
}
} // namespace

void ZyRelationshipOfNoteWithTheObjectGraph::ChangeSize(int index, const ZyDrawPoint& point)
{
    std::vector<ZyDrawPoint>& p = m_vecCtrlPoint;
    const std::size_t n = p.size();
    if (n < 2 || index < 0 || static_cast<std::size_t>(index) >= n)
        return;
    const std::size_t i = static_cast<std::size_t>(index);

    if (i == 0 || i == n - 1)
    {
        const bool first = i == 0;
        ZyStaticObjectGraph* node = first ? m_pBaseObj : m_pDesObj;
        ZyStaticObjectGraph* other = first ? m_pDesObj : m_pBaseObj;
        // An end is only ever moved along its own node.
        if (node == nullptr)
            return;
        const std::size_t end = first ? 0 : n - 1;
        const ZyDrawPoint neighbour = p[first ? 1 : n - 2];
        // The clipping below reads the node's handles, so they are rebuilt first.
        node->GenerateCtrlPoint();
        const int kind = node->GetType();
        // Ends on start and end nodes have a fixed place, so dragging them does nothing.
        if (kind == GraphTypeStart || kind == GraphTypeEnd)
            return;
        if (kind == GraphTypeDecision && node->GetCtrlPoints().size() >= 8)
        {
            // The diamond through the edge midpoints; a miss keeps the old
            // end and the steps below still run.
            const std::vector<ZyDrawPoint>& h = node->GetCtrlPoints();
            ZyDrawPoint crossing;
            if (GetRectIntersectPoint(crossing, point, neighbour, h[1], h[3], h[5], h[7]))
                p[end] = crossing;
        }
        else if (!ClipToNodeOutline(node, point, neighbour, p[end]))
            return;

        if (n > 2)
        {
            if (first && IsPointOnLine(p[0], p[1], p[2], kInLineTolerance))
                ErasePoint(1);
            else if (!first && IsPointOnLine(p[n - 1], p[n - 2], p[n - 3], kInLineTolerance))
                ErasePoint(n - 2);
        }
        // The size is read again because the erase above may have left two points; the end just
        // moved is then the other end's neighbour.
        if (p.size() == 2 && IsEndNode(other))
            p[first ? 1 : 0] = PointOnEndNode(other, p[first ? 0 : 1]);
        return;
    }

    p[i] = point;
    if (i == 1 && IsEndNode(m_pBaseObj))
        p[0] = PointOnEndNode(m_pBaseObj, point);
    if (i == n - 2 && IsEndNode(m_pDesObj))
        p[n - 1] = PointOnEndNode(m_pDesObj, point);
    // Tested last, so the line runs between the ends as re-seated above; i is never an end here,
    // so both neighbours exist.
    if (IsPointOnLine(p[i], p[i - 1], p[i + 1], kInLineTolerance))
        ErasePoint(i);
}
