#include "ZyUseCaseGraph.h"

#include "ZyApplicationConfig.h"
#include "ZyDrawContext.h"
#include "ZyNodeBinding.h"

std::int32_t ZyUseCaseGraph::m_iNormalWidth = 100;
std::int32_t ZyUseCaseGraph::m_iNormalHeight = 50;

const ZyFormat& ZyUseCaseGraph::DefaultFormat()
{
    return ZyApplicationConfig::GetCurrConfig()->m_UseCaseDefFormat;
}

void ZyUseCaseGraph::DrawSample(ZyDrawContext* dc, const ZyDrawSize& area)
{
    DrawSampleOf(dc, area, DefaultFormat(), m_iNormalWidth, m_iNormalHeight, &Figure, &WholeBox);
}

void ZyUseCaseGraph::DrawFigure(ZyDrawContext* dc, const ZyDrawRect& box) const
{
    Figure(dc, box);
}

void ZyUseCaseGraph::Figure(ZyDrawContext* dc, const ZyDrawRect& box)
{
    dc->Ellipse(box.left, box.top, box.right, box.bottom);
}
