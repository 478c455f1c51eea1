/*
 * Carries the gesture for drawing a bent path that starts on an interactive object. PressPath
 * opens the path, MovePath stretches a rubber line, PlacePoint fixes a bend and ClearPath drops
 * everything. The fixed points live in m_objectLinkGraph, while m_ptSegmentStart and m_ptLastMouse
 * are the two ends of the rubber line. An echo line is erased by drawing it again, so
 * m_bRubberShown has to match the screen.
 */
#include "ZyCreateLinkPathCmd.h"

#include <vector>

#include "ZyInteractiveObjectFinder.h"
#include "ZyLineGraph.h"

ZyCreateLinkPathCmd::ZyCreateLinkPathCmd() : m_objectLinkGraph(0)
{
}

ZyCreateLinkPathCmd::~ZyCreateLinkPathCmd() = default;

ZyInteractiveObjectFinder* ZyCreateLinkPathCmd::SetModifyCmd(ZyInteractiveObjectFinder* finder)
{
    ZyInteractiveObjectFinder* old = m_pModifyCmd;
    m_pModifyCmd = finder;
    return old;
}

ZyInteractiveObjectGraph* ZyCreateLinkPathCmd::FindObjectAt(const ZyDrawPoint& point)
{
    return m_pModifyCmd != nullptr ? m_pModifyCmd->GetInteractiveObjectGraphInAPoint(point) : nullptr;
}

bool ZyCreateLinkPathCmd::PressPath(const ZyDrawPoint& point)
{
    ++m_iClickCount;
    if (m_iClickCount != 1)
    {
        // A later press belongs to the path already open, so the count is held at one and the
        // start object is kept.
        m_iClickCount = 1;
        return true;
    }
    ZyInteractiveObjectGraph* base = FindObjectAt(point);
    if (base == nullptr)
    {
        ClearPath();
        return false;
    }
    m_objectLinkGraph.SetCtrlPoints({point});
    m_objectLinkGraph.SetBaseObj(base);
    m_objectLinkGraph.SetDesObj(nullptr);
    m_ptSegmentStart = point;
    m_ptLastMouse = point;
    m_bRubberShown = false;
    return true;
}

void ZyCreateLinkPathCmd::MovePath(const ZyDrawPoint& point)
{
    m_iMoved = 1;
    if (m_bRefresh != 0)
    {
        // The repaint took the rubber line and the placed segments.
        m_bRubberShown = false;
        DrawOnView(m_objectLinkGraph, DrawModeNormal);
    }
    // The old line must go before m_ptLastMouse changes, because the second drawing has to hit the
    // same pixels as the first.
    EraseRubberLine();
    m_ptLastMouse = point;
    DrawRubberLine();
    m_bRubberShown = true;
}

void ZyCreateLinkPathCmd::PlacePoint(const ZyDrawPoint& point)
{
    std::vector<ZyDrawPoint> points = m_objectLinkGraph.GetCtrlPoints();
    points.push_back(point);
    m_objectLinkGraph.SetCtrlPoints(points);
    ZyLineGraph segment(m_ptSegmentStart, point);
    DrawOnView(segment, DrawModeNormal);
    // m_ptSegmentStart is left alone here; a caller that continues the path moves it to the new
    // bend itself.
    m_ptLastMouse = point;
}

void ZyCreateLinkPathCmd::DrawRubberLine()
{
    ZyLineGraph rubber(m_ptSegmentStart, m_ptLastMouse);
    DrawOnView(rubber, DrawModeEcho);
}

void ZyCreateLinkPathCmd::EraseRubberLine()
{
    if (m_bRubberShown)
        DrawRubberLine();
    m_bRubberShown = false;
}

void ZyCreateLinkPathCmd::ClearPath()
{
    m_objectLinkGraph.SetCtrlPoints({});
    m_objectLinkGraph.SetBaseObj(nullptr);
    m_objectLinkGraph.SetDesObj(nullptr);
    m_iClickCount = 0;
    m_bRubberShown = false;
}
