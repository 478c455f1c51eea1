#include "ZyUseCaseGraph.h"

#include "ElementTypeCode.h"
#include "ZyApplicationConfig.h"
#include "ZyDrawContext.h"
#include "ZyUseCase.h"
#include "ZyNodeBinding.h"

std::int32_t ZyUseCaseGraph::m_iNormalWidth = 100;
std::int32_t ZyUseCaseGraph::m_iNormalHeight = 50;

namespace
{
const ZyFormat& DefaultFormat()
{
    return ZyApplicationConfig::GetCurrConfig()->m_UseCaseDefFormat;
}
} // namespace

ZyUseCaseGraph::ZyUseCaseGraph()
{
    ZyUseCaseGraph::Init();
}

ZyUseCaseGraph::ZyUseCaseGraph(const ZyDrawPoint& start)
{
    ZyUseCaseGraph::Init();
    m_ptStart = start;
}

ZyUseCaseGraph::~ZyUseCaseGraph() = default;

void ZyUseCaseGraph::Init()
{
    ZyLabelledNodeGraph::Init();
    InitKind(GraphTypeUseCase, DefaultFormat());
}

void ZyUseCaseGraph::DrawSample(ZyDrawContext* dc, const ZyDrawSize& area)
{
    DrawSampleOf(dc, area, DefaultFormat(), m_iNormalWidth, m_iNormalHeight, &Figure, &WholeBox);
}

int ZyUseCaseGraph::GetElementType() const
{
    return TypeUseCase;
}

int ZyUseCaseGraph::BindNewElement()
{
    return ZyNodeBinding::BindNew(*this, &ZyFactory::ProduceUseCase, &ZyFactory::DestoryUseCase);
}

void ZyUseCaseGraph::DrawFigure(ZyDrawContext* dc, const ZyDrawRect& box) const
{
    Figure(dc, box);
}

void ZyUseCaseGraph::Figure(ZyDrawContext* dc, const ZyDrawRect& box)
{
    dc->Ellipse(box.left, box.top, box.right, box.bottom);
}
