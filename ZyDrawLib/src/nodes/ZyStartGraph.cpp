/*
 * Draws a start node as an ellipse of fixed size whose single handle is its centre. Dragging that
 * handle moves the node, and SetSize is ignored.
 */
#include "ZyStartGraph.h"

#include "ZyApplicationConfig.h"
#include "ZyDrawContext.h"
#include "ZyFactory.h"
#include "ZyStart.h"

int ZyStartGraph::m_iNormalWidth = 20;
int ZyStartGraph::m_iNormalHeight = 20;

ZyObjectRoot* ZyStartGraph::ProduceElement(ZyFactory& factory)
{
    return factory.ProduceStart();
}

const ZyFormat& ZyStartGraph::DefaultFormat()
{
    return ZyApplicationConfig::GetCurrConfig()->m_StartDefFormat;
}

ZyStartGraph::ZyStartGraph()
{
    // The qualified name shows what happens anyway: during construction a virtual call reaches
    // this class's Init, not one further down.
    ZyStartGraph::Init();
}

ZyStartGraph::ZyStartGraph(const ZyDrawPoint& start)
{
    ZyStartGraph::Init();
    // Assigned after Init, so that initialisation cannot overwrite the given position.
    m_ptStart = start;
}

ZyStartGraph::~ZyStartGraph() = default;

void ZyStartGraph::SetSize(const ZyDrawSize&) {}

void ZyStartGraph::Init()
{
    ZyChartNodeKind::Init();
    InitKind();
}

void ZyStartGraph::GenerateCtrlPoint()
{
    ResizeCtrlPoints(1);
    // A 20 x 20 node at (30, 40) has its handle at (40, 50).
    m_vecCtrlPoint[0] = m_ptStart + ZyDrawPoint(m_iWidth / 2, m_iHeight / 2);
}

void ZyStartGraph::ChangeSize(int index, const ZyDrawPoint& point)
{
    if (index != 0)
        return;
    // Refreshed first, so the move is measured from the current centre and brings it to point.
    GenerateCtrlPoint();
    Move(m_vecCtrlPoint[0], point);
}

void ZyStartGraph::DrawFigure(ZyDrawContext& dc, const ZyDrawPoint& p)
{
    dc.Ellipse(p.x, p.y, p.x + m_iWidth, p.y + m_iHeight);
}

void ZyStartGraph::DrawSample(ZyDrawContext* dc, const ZyDrawSize& size)
{
    ZyStartGraph sample;
    DrawSampleOf(sample, dc, size,
                 [&sample](ZyDrawContext& context, const ZyDrawPoint& p) { sample.DrawFigure(context, p); });
}
