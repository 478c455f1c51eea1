/*
 * Draws a use case as an ellipse filling its box and fits its text to a central part of it.
 */
#include "ZyUseCaseGraph.h"

#include "ElementTypeCode.h"
#include "ZyApplicationConfig.h"
#include "ZyDrawContext.h"
#include "ZyNodeBinding.h"
#include "ZyUseCase.h"

std::int32_t ZyUseCaseGraph::m_iNormalWidth = 100;
std::int32_t ZyUseCaseGraph::m_iNormalHeight = 50;

namespace
{
const ZyFormat& DefaultFormat()
{
    return ZyApplicationConfig::GetCurrConfig()->m_UseCaseDefFormat;
}
} // namespace

const ZyNodeKindDescription ZyUseCaseGraph::kKind{
    GraphTypeUseCase, TypeUseCase, &DefaultFormat,
    &ZyNodeBinding::BindNewWith<ZyUseCase, &ZyFactory::ProduceUseCase, &ZyFactory::DestoryUseCase>};

void ZyUseCaseGraph::Figure(ZyDrawContext* dc, const ZyDrawRect& box)
{
    dc->Ellipse(box.left, box.top, box.right, box.bottom);
}

ZyDrawRect ZyUseCaseGraph::GetFitArea(const ZyDrawRect& box) const
{
    // A centred rectangle with 0.7 of both sides keeps its corners inside the ellipse, since 0.49
    // + 0.49 = 0.98 is below 1.
    return CentredShare(box, 0.7);
}
