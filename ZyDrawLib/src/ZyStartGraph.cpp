/*
 * Models a start node as an ellipse with one handle at its centre. Init takes the size from the
 * shared normal size and the format from the current configuration. SetSize does nothing and
 * ChangeSize turns a drag of the handle into a move, so neither alters the size.
 */
#include "ZyStartGraph.h"

#include "ElementTypeCode.h"
#include "ZyApplicationConfig.h"
#include "ZyDrawContext.h"
#include "ZyFactory.h"
#include "ZyGraphObject.h"
#include "ZyStart.h"

// Shared by all start graphs; a change by SetNormalSize reaches a graph only when its Init runs.
int ZyStartGraph::m_iNormalWidth = 20;
int ZyStartGraph::m_iNormalHeight = 20;

ZyStartGraph::ZyStartGraph()
{
    ZyStartGraph::Init();
}

ZyStartGraph::ZyStartGraph(const ZyDrawPoint& start)
{
    ZyStartGraph::Init();
    // Set after Init so that no default can overwrite it.
    m_ptStart = start;
}

ZyStartGraph::~ZyStartGraph() = default;

void ZyStartGraph::SetSize(const ZyDrawSize&) {}

ZyDrawSize ZyStartGraph::GetNormalSize()
{
    return ZyDrawSize(m_iNormalWidth, m_iNormalHeight);
}

void ZyStartGraph::SetNormalSize(const ZyDrawSize& size)
{
    m_iNormalWidth = size.cx;
    m_iNormalHeight = size.cy;
}

ZyDrawRoot* ZyStartGraph::Copy()
{
    auto* copy = new ZyStartGraph();
    *copy = *this;
    return copy;
}

void ZyStartGraph::Init()
{
    ZyChartNodeGraph::Init();
    m_iType = GraphTypeStart;
    m_iWidth = m_iNormalWidth;
    m_iHeight = m_iNormalHeight;
    TakeFormat(ZyApplicationConfig::GetCurrConfig()->m_StartDefFormat);
}

int ZyStartGraph::GenerateUMLGraphObj()
{
    // An already bound graph keeps its object.
    if (m_pGraphObj != nullptr)
        return 0;
    ZyFactory factory;
    return BindNew(factory.ProduceGraphObject(), factory.ProduceStart());
}

int ZyStartGraph::ReadFromUMLGraphObj()
{
    if (!IsBoundTo(TypeStart))
        return 0;
    return ZyChartNodeGraph::ReadFromUMLGraphObj();
}

void ZyStartGraph::GenerateCtrlPoint()
{
    ResizeCtrlPoints(1);
    // A 20 by 20 node at (100, 50) gets its handle at (110, 60).
    m_vecCtrlPoint[0] = m_ptStart + ZyDrawPoint(m_iWidth / 2, m_iHeight / 2);
}

void ZyStartGraph::ChangeSize(int index, const ZyDrawPoint& point)
{
    if (index != 0)
        return;
    // Rebuilt first, so that the shift is measured from the present centre.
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
