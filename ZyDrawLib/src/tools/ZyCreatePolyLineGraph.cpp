/*
 * Builds a chain of segments click by click. Each accepted release adds a vertex and draws its
 * segment, moves stretch a rubber line from the last vertex, and a double click turns the chain
 * into a shape. m_vecVertex holds the points and is written to m_echoGraph after each change,
 * because that graph redraws the chain and is copied as the result. Echo drawing erases on the
 * second pass, so m_bRubberShown has to match the screen.
 */
#include "ZyCreatePolyLineGraph.h"

#include <algorithm>

#include "ZyLineGraph.h"
#include "ZyToolStrings.h"
#include "ZyTools.h"

namespace
{
// Compares by exact equality, so the points A, B, A count as 2.
std::size_t CountDistinct(const std::vector<ZyDrawPoint>& points)
{
    std::vector<ZyDrawPoint> seen;
    for (const ZyDrawPoint& p : points)
        if (std::find(seen.begin(), seen.end(), p) == seen.end())
            seen.push_back(p);
    return seen.size();
}
} // namespace

ZyCreatePolyLineGraph::ZyCreatePolyLineGraph() = default;

ZyCreatePolyLineGraph::~ZyCreatePolyLineGraph() = default;

int ZyCreatePolyLineGraph::GetType()
{
    return ToolTypePolyLine;
}

void ZyCreatePolyLineGraph::DrawRubberLine()
{
    ZyLineGraph rubber(m_ptSegmentStart, m_ptLastMouse);
    DrawOnView(rubber, DrawModeEcho);
}

void ZyCreatePolyLineGraph::Discard()
{
    m_vecVertex.clear();
    m_echoGraph.SetCtrlPoints(m_vecVertex);
    m_iClickCount = 0;
    m_bRubberShown = false;
}

int ZyCreatePolyLineGraph::OnLButtonDown(unsigned, const ZyDrawPoint& point)
{
    ++m_iClickCount;
    if (m_iClickCount == 1)
    {
        m_vecVertex.assign(1, point);
        m_echoGraph.SetCtrlPoints(m_vecVertex);
        m_ptSegmentStart = point;
        m_ptLastMouse = point;
        m_bRubberShown = false;
    }
    else
    {
        // Later presses belong to the open chain; the count is held at one, and the release adds
        // the vertex.
        m_iClickCount = 1;
    }
    return ToolResultNone;
}

int ZyCreatePolyLineGraph::OnMouseMove(unsigned, const ZyDrawPoint& point)
{
    if (m_iClickCount != 1)
        return ToolResultNone;
    m_bMoved = true;
    // A repaint took the old rubber line as well, so drawing it again to erase it would leave a
    // stray line.
    if (m_bRefresh != 0)
        DrawOnView(m_echoGraph, DrawModeNormal);  // the repaint took the placed segments
    else if (m_bRubberShown)
        DrawRubberLine();
    m_ptLastMouse = point;
    DrawRubberLine();
    m_bRubberShown = true;
    return ToolResultNone;
}

int ZyCreatePolyLineGraph::OnLButtonUp(unsigned, const ZyDrawPoint& point)
{
    if (m_iClickCount != 1)
        return ToolResultNone;
    if (!m_bMoved)
    {
        Discard();
        return ToolResultNone;
    }
    // Tools that skip near vertices ignore a release at the last vertex, and the chain stays open.
    if (SkipsNearVertex() && IsSamePoint(point, m_vecVertex.back()))
        return ToolResultNone;
    m_vecVertex.push_back(point);
    m_echoGraph.SetCtrlPoints(m_vecVertex);
    // The rubber line is erased with its old ends, before m_ptLastMouse and m_ptSegmentStart move
    // on.
    if (m_bRubberShown)
        DrawRubberLine();
    m_bRubberShown = false;
    m_ptLastMouse = point;
    ZyLineGraph segment(m_ptSegmentStart, point);
    DrawOnView(segment, DrawModeNormal);
    m_ptSegmentStart = point;
    return ToolResultNone;
}

int ZyCreatePolyLineGraph::OnLButtonDblClk(unsigned, const ZyDrawPoint&)
{
    // With no open chain or no movement there is nothing to make, so the tool just resets.
    if (m_iClickCount != 1 || !m_bMoved)
    {
        Discard();
        return ToolResultNone;
    }
    if (m_bRubberShown)
        DrawRubberLine();
    // A chain that collapses to a point (or a polygon to a line) would be
    // made invisible and unpickable; it is dropped and its segments repainted.
    if (CountDistinct(m_vecVertex) < MinDistinctVertices())
    {
        // A single vertex has drawn no segment, so a repaint is needed from two vertices on.
        if (m_vecVertex.size() > 1)
            SetNeedRedraw(1);
        Discard();
        return ToolResultNone;
    }
    // The shape must be made before Discard, which empties the echo graph that MakeShape copies.
    HandOver(MakeShape());
    Discard();
    m_strMsg = CreatePrompt(ZyToolStrings::CreatesALine);
    return ToolResultShapeCreated;
}

int ZyCreatePolyLineGraph::Cancel()
{
    // The repaint takes away the placed segments and the rubber line together.
    if (m_iClickCount != 0)
        SetNeedRedraw(1);
    Discard();
    return ToolResultNone;
}

ZyDrawRoot* ZyCreatePolyLineGraph::MakeShape()
{
    return m_echoGraph.Copy();
}
