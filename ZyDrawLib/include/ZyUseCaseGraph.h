#pragma once

#include <cstdint>

#include "ZyNodeKindGraph.h"
#include "ZyLabelledNodeGraph.h"

// A use case: an ellipse on its box with the stereotype and name inside.
class ZyUseCaseGraph : public ZyNodeKindGraph<ZyUseCaseGraph, ZyLabelledNodeGraph>
{
public:
    ZyUseCaseGraph();
    explicit ZyUseCaseGraph(const ZyDrawPoint& start);
    ZyUseCaseGraph(const ZyUseCaseGraph& other) = default;
    ZyUseCaseGraph& operator=(const ZyUseCaseGraph& other) = default;
    ~ZyUseCaseGraph() override;

    void Init() override;

    static void DrawSample(ZyDrawContext* dc, const ZyDrawSize& area);

    static std::int32_t m_iNormalWidth;
    static std::int32_t m_iNormalHeight;

protected:
    int GetElementType() const override;
    int BindNewElement() override;
    void DrawFigure(ZyDrawContext* dc, const ZyDrawRect& box) const override;

private:
    static void Figure(ZyDrawContext* dc, const ZyDrawRect& box);
};
