/*
 * Draws a closed figure through its points and picks it by its area rather than by its edges. The
 * handles are the corners themselves, so drawing and picking both read m_vecCtrlPoint.
 */
#include "ZyPolygonGraph.h"

#include "ZyDrawContext.h"
#include "ZyFactory.h"
#include "ZyPolygon.h"
#include "ZyTools.h"

ZyPolygonGraph::ZyPolygonGraph()
{
    ZyPolygonGraph::Init();
}

ZyPolygonGraph::~ZyPolygonGraph() = default;

ZyDrawRoot* ZyPolygonGraph::Copy()
{
    return new ZyPolygonGraph(*this);
}

void ZyPolygonGraph::Init()
{
    ZyOtherGraphRoot::Init();
    m_iType = GraphTypePolygon;
}

void ZyPolygonGraph::Draw(ZyDrawContext* dc, int mode, int useOffset)
{
    if (dc == nullptr)
        return;
    // The scope selects the null brush for a hollow polygon.
    DrawScope scope(*this, *dc, mode, nullptr);
    const std::vector<ZyDrawPoint> points = GetActualCtrlPoint(static_cast<int>(m_vecCtrlPoint.size()), useOffset);
    dc->Polygon(points);
}

void ZyPolygonGraph::DrawCtrlLine(ZyDrawContext* dc, bool)
{
    // A polygon passes true here, where the open polyline and the line pass false.
    DrawHandleOutline(dc, true);
}

int ZyPolygonGraph::Pick(const ZyDrawPoint& point, double)
{
    // The tolerance is not used, and neither is the hollow setting: a press in the middle of a
    // hollow polygon hits it just as it hits a filled one.
    return IsPointInPolygon(point.x, point.y, m_vecCtrlPoint, static_cast<int>(m_vecCtrlPoint.size())) ? 1 : 0;
}

ZyGraphObjectRoot* ZyPolygonGraph::ProduceShape(ZyFactory& factory) const
{
    return factory.ProducePolygon();
}

bool ZyPolygonGraph::IsOwnKind(const ZyGraphObjectRoot& object) const
{
    return dynamic_cast<const ZyPolygon*>(&object) != nullptr;
}
