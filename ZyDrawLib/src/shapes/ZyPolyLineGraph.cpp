/*
 * Draws an open chain of straight segments and picks it by testing one segment after another. The
 * handles are the points of the figure, so drawing and picking both read m_vecCtrlPoint.
 */
#include "ZyPolyLineGraph.h"

#include "ZyDrawContext.h"
#include "ZyFactory.h"
#include "ZyPolyLine.h"
#include "ZyTools.h"

ZyPolyLineGraph::ZyPolyLineGraph()
{
    ZyPolyLineGraph::Init();
}

ZyPolyLineGraph::~ZyPolyLineGraph() = default;

ZyDrawRoot* ZyPolyLineGraph::Copy()
{
    return new ZyPolyLineGraph(*this);
}

void ZyPolyLineGraph::Init()
{
    ZyOtherGraphRoot::Init();
    m_iType = GraphTypePolyLine;
}

void ZyPolyLineGraph::Draw(ZyDrawContext* dc, int mode, int useOffset)
{
    if (dc == nullptr)
        return;
    DrawScope scope(*this, *dc, mode, nullptr);
    // The whole list is asked for with the offset mode of this drawing; the stored points do not
    // change.
    const std::vector<ZyDrawPoint> points = GetActualCtrlPoint(static_cast<int>(m_vecCtrlPoint.size()), useOffset);
    dc->Polyline(points);
}

void ZyPolyLineGraph::DrawCtrlLine(ZyDrawContext* dc, bool)
{
    DrawHandleOutline(dc, false);
}

int ZyPolyLineGraph::Pick(const ZyDrawPoint& point, double tolerance)
{
    // Written as i + 1 < size because size - 1 would wrap round on an empty list. Four points give
    // the segments 0-1, 1-2 and 2-3, with none from the last back to the first.
    for (std::size_t i = 0; i + 1 < m_vecCtrlPoint.size(); ++i)
    {
        if (IsPointOnLine(point, m_vecCtrlPoint[i], m_vecCtrlPoint[i + 1], tolerance))
            return 1;
    }
    return 0;
}

ZyGraphObjectRoot* ZyPolyLineGraph::ProduceShape(ZyFactory& factory) const
{
    return factory.ProducePolyLine();
}

bool ZyPolyLineGraph::IsOwnKind(const ZyGraphObjectRoot& object) const
{
    return dynamic_cast<const ZyPolyLine*>(&object) != nullptr;
}
