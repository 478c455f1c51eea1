/*
 * Shows a synchronization as a straight bar, horizontal or vertical according to the longer side
 * of its box. NormaliseBox brings the box to a fixed thickness and a minimum length, and
 * DrawFigure draws one line along its middle.
 */
#include "ZySynchronizationGraph.h"

#include <algorithm>

#include "ZyApplicationConfig.h"
#include "ZyDrawContext.h"
#include "ZyFactory.h"
#include "ZySynchronization.h"

namespace
{
constexpr int kBarThickness = 20;
constexpr int kBarMinimumLength = 32;
} // namespace

// The normal size already meets the rules of NormaliseBox for a horizontal bar.
int ZySynchronizationGraph::m_iNormalWidth = 32;
int ZySynchronizationGraph::m_iNormalHeight = 20;

ZyObjectRoot* ZySynchronizationGraph::ProduceElement(ZyFactory& factory)
{
    return factory.ProduceSynchronization();
}

const ZyFormat& ZySynchronizationGraph::DefaultFormat()
{
    return ZyApplicationConfig::GetCurrConfig()->m_SynchronizationDefFormat;
}

ZySynchronizationGraph::ZySynchronizationGraph()
{
    ZySynchronizationGraph::Init();
}

ZySynchronizationGraph::ZySynchronizationGraph(const ZyDrawPoint& start)
{
    ZySynchronizationGraph::Init();
    m_ptStart = start;
}

ZySynchronizationGraph::~ZySynchronizationGraph() = default;

void ZySynchronizationGraph::Init()
{
    ZyChartNodeKind::Init();
    InitKind();
}

// A box of 100 by 60 becomes 100 by 20, and 15 by 25 becomes 20 by 32. Since the minimum length
// exceeds the thickness, repeating the call never changes the direction.
void ZySynchronizationGraph::NormaliseBox()
{
    if (m_iWidth >= m_iHeight)
    {
        m_iHeight = kBarThickness;
        m_iWidth = std::max(m_iWidth, kBarMinimumLength);
    }
    else
    {
        m_iWidth = kBarThickness;
        m_iHeight = std::max(m_iHeight, kBarMinimumLength);
    }
}

void ZySynchronizationGraph::DrawFigure(ZyDrawContext& dc, const ZyDrawPoint& p)
{
    // Equal sides count as horizontal, as in NormaliseBox; the two tests must agree.
    if (m_iWidth < m_iHeight)
    {
        dc.MoveTo(p.x + m_iWidth / 2, p.y);
        dc.LineTo(p.x + m_iWidth / 2, p.y + m_iHeight);
    }
    else
    {
        dc.MoveTo(p.x, p.y + m_iHeight / 2);
        dc.LineTo(p.x + m_iWidth, p.y + m_iHeight / 2);
    }
}

void ZySynchronizationGraph::DrawSample(ZyDrawContext* dc, const ZyDrawSize& size)
{
    ZySynchronizationGraph sample;
    DrawSampleOf(sample, dc, size,
                 [&sample](ZyDrawContext& context, const ZyDrawPoint& p) { sample.DrawFigure(context, p); });
}
