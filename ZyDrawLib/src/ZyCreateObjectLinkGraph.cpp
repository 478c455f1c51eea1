/*
 * Builds an object link by mouse, from one interactive object to another, through bend points
 * placed on the way. A press on an object starts the path, moves drag a rubber line from the last
 * placed point, and a release adds a bend point over empty space or finishes the link over an
 * object. m_objectLinkGraph holds the unfinished path, and m_iClickCount stays 1 while it is open.
 */
#include "ZyCreateObjectLinkGraph.h"

#include <vector>

#include "ZyInteractiveObjectFinder.h"
#include "ZyInteractiveObjectGraph.h"
#include "ZyLineGraph.h"
#include "ZyRelationGraph.h"
#include "ZyTools.h"

ZyCreateObjectLinkGraph::ZyCreateObjectLinkGraph() : m_objectLinkGraph(0)
{
}

ZyCreateObjectLinkGraph::~ZyCreateObjectLinkGraph() = default;

ZyInteractiveObjectFinder* ZyCreateObjectLinkGraph::SetModifyCmd(ZyInteractiveObjectFinder* finder)
{
    ZyInteractiveObjectFinder* old = m_pModifyCmd;
    m_pModifyCmd = finder;
    return old;
}

int ZyCreateObjectLinkGraph::GetType()
{
    return ToolTypeObjectLink;
}

void ZyCreateObjectLinkGraph::DrawRubberLine()
{
    ZyLineGraph rubber(m_ptSegmentStart, m_ptLastMouse);
    DrawOnView(rubber, DrawModeEcho);
}

// Drawing the same line again in echo mode takes it off the view, so callers erase before they
// change m_ptSegmentStart or m_ptLastMouse; otherwise the old line would stay behind.
void ZyCreateObjectLinkGraph::EraseRubberLine()
{
    if (m_bRubberShown)
        DrawRubberLine();
    m_bRubberShown = false;
}

void ZyCreateObjectLinkGraph::PlacePoint(const ZyDrawPoint& point)
{
    std::vector<ZyDrawPoint> points = m_objectLinkGraph.GetCtrlPoints();
    points.push_back(point);
    m_objectLinkGraph.SetCtrlPoints(points);
    ZyLineGraph segment(m_ptSegmentStart, point);
    DrawOnView(segment, DrawModeNormal);
    m_ptLastMouse = point;
}

void ZyCreateObjectLinkGraph::ClearPath()
{
    m_objectLinkGraph.SetCtrlPoints({});
    m_objectLinkGraph.SetBaseObj(nullptr);
    m_objectLinkGraph.SetDesObj(nullptr);
    m_iClickCount = 0;
    m_bRubberShown = false;
}

int ZyCreateObjectLinkGraph::OnLButtonDown(unsigned, const ZyDrawPoint& point)
{
    ++m_iClickCount;
    // A press on an open path raises the count from 1 to 2; it goes back to 1 and the release
    // decides what happens.
    if (m_iClickCount != 1)
    {
        m_iClickCount = 1;
        return ToolResultNone;
    }
    ZyInteractiveObjectGraph* base =
        m_pModifyCmd != nullptr ? m_pModifyCmd->GetInteractiveObjectGraphInAPoint(point) : nullptr;
    if (base == nullptr)
    {
        ClearPath();
        return ToolResultNone;
    }
    m_objectLinkGraph.SetCtrlPoints({point});
    m_objectLinkGraph.SetBaseObj(base);
    m_objectLinkGraph.SetDesObj(nullptr);
    m_ptSegmentStart = point;
    m_ptLastMouse = point;
    m_bRubberShown = false;
    return ToolResultNone;
}

int ZyCreateObjectLinkGraph::OnMouseMove(unsigned, const ZyDrawPoint& point)
{
    if (m_iClickCount != 1)
        return ToolResultNone;
    m_iMoved = 1;
    if (m_bRefresh != 0)
    {
        // The repaint took the rubber line and the placed segments.
        m_bRubberShown = false;
        DrawOnView(m_objectLinkGraph, DrawModeNormal);
    }
    EraseRubberLine();
    m_ptLastMouse = point;
    DrawRubberLine();
    m_bRubberShown = true;
    return ToolResultNone;
}

int ZyCreateObjectLinkGraph::OnLButtonUp(unsigned, const ZyDrawPoint& point)
{
    if (m_iClickCount != 1)
        return ToolResultNone;
    if (m_iMoved == 0)
    {
        ClearPath();
        return ToolResultNone;
    }
    const std::vector<ZyDrawPoint>& placed = m_objectLinkGraph.GetCtrlPoints();
    // A release closer than 3 pixels to the last placed point adds nothing, so a path can also be
    // built click by click.
    if (placed.empty() || IsSamePoint(point, placed.back()))
        return ToolResultNone;
    ZyInteractiveObjectGraph* base = m_objectLinkGraph.GetBaseObj();
    ZyInteractiveObjectGraph* found =
        m_pModifyCmd != nullptr ? m_pModifyCmd->GetInteractiveObjectGraphInAPoint(point) : nullptr;
    if (found == nullptr)
    {
        EraseRubberLine();
        PlacePoint(point);
        m_ptSegmentStart = point;
        return ToolResultNone;
    }
    // A link from an object to itself needs a bend: with only the start placed, the release is
    // ignored and the path stays open.
    if (found == base && placed.size() == 1)
        return ToolResultNone;
    if (found->SearchObjectLink(base) != nullptr)
        return ToolResultNone;

    EraseRubberLine();
    PlacePoint(point);
    m_objectLinkGraph.SetDesObj(found);
    // At least one point was placed before PlacePoint added this one, so both neighbours exist.
    // With two points last is 1, and the second clip starts from the already clipped first point.
    std::vector<ZyDrawPoint> points = m_objectLinkGraph.GetCtrlPoints();
    const std::size_t last = points.size() - 1;
    // Each end goes where its segment leaves the outline; an end whose
    // segment finds no crossing stays where it was clicked.
    base->GenerateCtrlPoint();
    ZyRelationGraph::ClipToNodeOutline(base, points[0], points[1], points[0]);
    found->GenerateCtrlPoint();
    ZyRelationGraph::ClipToNodeOutline(found, points[last], points[last - 1], points[last]);
    m_objectLinkGraph.SetCtrlPoints(points);

    // The link is a copy, so ClearPath can empty the working path without touching it. For a self
    // link both AddObjectLink calls reach the same object.
    auto* link = new ZyObjectLinkGraph(0);
    *link = m_objectLinkGraph;
    HandOver(link);
    base->AddObjectLink(link);
    found->AddObjectLink(link);
    ClearPath();
    return ToolResultShapeCreated;
}

int ZyCreateObjectLinkGraph::Cancel()
{
    // Segments already placed are on the view, so an open path needs a redraw.
    if (m_iClickCount != 0)
        SetNeedRedraw(1);
    ClearPath();
    m_iMoved = 0;
    return ToolResultNone;
}
