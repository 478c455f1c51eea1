#pragma once

#include <cstdint>

#include "ElementTypeCode.h"
#include "GraphTypeCode.h"
#include "ZyUseCase.h"
#include "ZyNodeKindGraph.h"
#include "ZyLabelledNodeGraph.h"

// A use case: an ellipse on its box with the stereotype and name inside.
class ZyUseCaseGraph : public ZyNodeKindGraph<ZyUseCaseGraph, ZyLabelledNodeGraph>
{
public:
    using ZyNodeKindGraph::ZyNodeKindGraph;

    static void DrawSample(ZyDrawContext* dc, const ZyDrawSize& area);

    static constexpr int kGraphType = GraphTypeUseCase;
    static constexpr int kElementType = TypeUseCase;
    static constexpr ZyNodeBinding::ElementMaker<ZyUseCase> kElementMaker{&ZyFactory::ProduceUseCase,
                                                                          &ZyFactory::DestoryUseCase};
    static const ZyFormat& DefaultFormat();

    static std::int32_t m_iNormalWidth;
    static std::int32_t m_iNormalHeight;

protected:
    void DrawFigure(ZyDrawContext* dc, const ZyDrawRect& box) const override;

private:
    static void Figure(ZyDrawContext* dc, const ZyDrawRect& box);
};
