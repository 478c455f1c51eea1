#include "ZyCreateArcGraph.h"

#include "ZyLineGraph.h"
#include "ZyTools.h"

ZyCreateArcGraph::ZyCreateArcGraph()
{
    m_iType = ToolTypeArc;
}

ZyCreateArcGraph::~ZyCreateArcGraph() = default;

int ZyCreateArcGraph::GetType()
{
    return ToolTypeArc;
}

void ZyCreateArcGraph::DrawEcho()
{
    const ZyDrawPoint centre = m_echoGraph.GetArcCenter();
    ZyLineGraph toBegin(centre, m_echoGraph.GetBeginPos());
    DrawOnView(toBegin, DrawModeEcho);
    if (m_iClickCount < 2)
        return;
    // While the end still lies on the start both radii coincide and cancel
    // out, and the arc is too short to draw: nothing shows until a move.
    ZyLineGraph toEnd(centre, m_echoGraph.GetEndPos());
    DrawOnView(toEnd, DrawModeEcho);
    DrawOnView(m_echoGraph, DrawModeEcho);
}

int ZyCreateArcGraph::OnLButtonDown(unsigned, const ZyDrawPoint& point)
{
    switch (m_iClickCount)
    {
    case 0:
        m_iClickCount = 1;
        m_echoGraph.SetArcCenter(point);
        m_echoGraph.SetBeginPos(point);
        m_echoGraph.SetEndPos(point);
        m_bEchoShown = false;
        return ToolResultNone;
    case 1:
        // A start on the centre would give a circle of no radius.
        if (IsSamePoint(point, m_echoGraph.GetArcCenter()))
            return ToolResultNone;
        if (m_bEchoShown)
            DrawEcho();
        m_iClickCount = 2;
        m_echoGraph.SetBeginPos(point);
        m_echoGraph.SetEndPos(point);
        m_bEchoShown = false;
        return ToolResultNone;
    default:
        break;
    }
    // An end on the centre gives no direction to put it on the circle by;
    // the press is ignored and the gesture goes on.
    if (IsSamePoint(point, m_echoGraph.GetArcCenter()))
        return ToolResultNone;
    if (m_bEchoShown)
        DrawEcho();
    m_bEchoShown = false;
    ZyDrawPoint end = point;
    ProjectPointOntoCircle(m_echoGraph.GetArcCenter(), m_echoGraph.GetBeginPos(), end);
    m_echoGraph.SetEndPos(end);
    DrawOnView(m_echoGraph, DrawModeNormal);
    HandOver(m_echoGraph.Copy());
    m_iClickCount = 0;
    return ToolResultShapeCreated;
}

int ZyCreateArcGraph::OnMouseMove(unsigned, const ZyDrawPoint& point)
{
    if (m_iClickCount != 1 && m_iClickCount != 2)
        return ToolResultNone;
    if (m_bEchoShown && m_bRefresh == 0)
        DrawEcho();
    if (m_iClickCount == 1)
        m_echoGraph.SetBeginPos(point);
    else
        m_echoGraph.SetEndPos(point);
    DrawEcho();
    m_bEchoShown = true;
    return ToolResultNone;
}

int ZyCreateArcGraph::OnLButtonUp(unsigned, const ZyDrawPoint&)
{
    return ToolResultNone;
}

int ZyCreateArcGraph::Cancel()
{
    if (m_iClickCount != 0)
        SetNeedRedraw(1);
    m_iClickCount = 0;
    m_bEchoShown = false;
    return ToolResultNone;
}
