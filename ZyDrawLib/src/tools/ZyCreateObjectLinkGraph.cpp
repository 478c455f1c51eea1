/*
 * Draws a link between interactive objects along a clicked path. Pressing and moving use the base
 * command's path gesture, and a release over empty ground adds a bend. A release over an object
 * finishes the link if the pair has none yet. The new link is handed over, registered with both
 * objects, and the path is then cleared.
 */
#include "ZyCreateObjectLinkGraph.h"

#include <vector>

#include "ZyInteractiveObjectGraph.h"
#include "ZyRelationGraph.h"
#include "ZyTools.h"

ZyCreateObjectLinkGraph::~ZyCreateObjectLinkGraph() = default;

int ZyCreateObjectLinkGraph::GetType()
{
    return ToolTypeObjectLink;
}

int ZyCreateObjectLinkGraph::OnLButtonDown(unsigned, const ZyDrawPoint& point)
{
    PressPath(point);
    return ToolResultNone;
}

int ZyCreateObjectLinkGraph::OnMouseMove(unsigned, const ZyDrawPoint& point)
{
    if (m_iClickCount == 1)
        MovePath(point);
    return ToolResultNone;
}

int ZyCreateObjectLinkGraph::OnLButtonUp(unsigned, const ZyDrawPoint& point)
{
    if (m_iClickCount != 1)
        return ToolResultNone;
    // A click with no movement drops the path.
    if (m_iMoved == 0)
    {
        ClearPath();
        return ToolResultNone;
    }
    const std::vector<ZyDrawPoint>& placed = m_objectLinkGraph.GetCtrlPoints();
    if (placed.empty() || IsSamePoint(point, placed.back()))
        return ToolResultNone;
    ZyInteractiveObjectGraph* base = m_objectLinkGraph.GetBaseObj();
    ZyInteractiveObjectGraph* found = FindObjectAt(point);
    if (found == nullptr)
    {
        EraseRubberLine();
        PlacePoint(point);
        m_ptSegmentStart = point;
        return ToolResultNone;
    }
    // A link back to the same object needs a bend; with the start as the one placed point, the
    // release is ignored and the path stays open.
    if (found == base && placed.size() == 1)
        return ToolResultNone;
    // One link per pair: an object already linked to the start is passed over, and the user can go
    // on to another.
    if (found->SearchObjectLink(base) != nullptr)
        return ToolResultNone;

    EraseRubberLine();
    // The release point is placed first, so the path has at least two points and both clip calls
    // below find a neighbour.
    PlacePoint(point);
    m_objectLinkGraph.SetDesObj(found);
    std::vector<ZyDrawPoint> points = m_objectLinkGraph.GetCtrlPoints();
    const std::size_t last = points.size() - 1;
    // Each end goes where its segment leaves the outline; an end whose
    // segment finds no crossing stays where it was clicked.
    base->GenerateCtrlPoint();
    ZyRelationGraph::ClipToNodeOutline(base, points[0], points[1], points[0]);
    found->GenerateCtrlPoint();
    // With exactly two points, the neighbour passed here is the first end as the call above left
    // it.
    ZyRelationGraph::ClipToNodeOutline(found, points[last], points[last - 1], points[last]);
    m_objectLinkGraph.SetCtrlPoints(points);

    auto* link = new ZyObjectLinkGraph(0);
    *link = m_objectLinkGraph;
    HandOver(link);
    // Both objects must know the link, since the search above asks just the one under the release.
    base->AddObjectLink(link);
    found->AddObjectLink(link);
    ClearPath();
    return ToolResultShapeCreated;
}

int ZyCreateObjectLinkGraph::Cancel()
{
    // Segments drawn in normal mode stay on the view, so an open path asks for a repaint.
    if (m_iClickCount != 0)
        SetNeedRedraw(1);
    ClearPath();
    m_iMoved = 0;
    return ToolResultNone;
}
