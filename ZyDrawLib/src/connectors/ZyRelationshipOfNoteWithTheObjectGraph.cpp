/*
 * Supplies this connector's relation and its own way of dragging path points. ChangeSize moves an
 * end only along its node, moves an inner point freely, and then removes a bend that has fallen in
 * line. An end lying on an end node is placed again with OnEndNodeCircle when the point beside it
 * moves.
 */
#include "ZyRelationshipOfNoteWithTheObjectGraph.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "ZyFactory.h"
#include "ZyNodeKinds.h"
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
        node->GenerateCtrlPoint();
        // Ends on these nodes cannot be dragged themselves; on an end node they follow their
        // neighbour instead.
        if (ZyNodeKinds::IsStartNode(node) || ZyNodeKinds::IsEndNode(node))
            return;
        if (ZyNodeKinds::IsDecisionNode(node) && node->GetCtrlPoints().size() >= 8)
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
        // The size is read afresh because the erase above may have turned three points into two.
        // Only then is the other end the direct neighbour of the moved one and has to follow it.
        if (p.size() == 2 && ZyNodeKinds::IsEndNode(other))
            p[first ? 1 : 0] = ZyNodeKinds::OnEndNodeCircle(*other, p[first ? 0 : 1]);
        return;
    }

    p[i] = point;
    // With three points the bend is next to both ends, so this test and the next can both apply.
    if (i == 1 && ZyNodeKinds::IsEndNode(m_pBaseObj))
        p[0] = ZyNodeKinds::OnEndNodeCircle(*m_pBaseObj, point);
    if (i == n - 2 && ZyNodeKinds::IsEndNode(m_pDesObj))
        p[n - 1] = ZyNodeKinds::OnEndNodeCircle(*m_pDesObj, point);
    // Tested last, so that the bend is measured against the ends as they have just been placed.
    if (IsPointOnLine(p[i], p[i - 1], p[i + 1], kInLineTolerance))
        ErasePoint(i);
}
