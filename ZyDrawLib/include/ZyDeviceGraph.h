#pragma once

#include <cstdint>

#include "ZyNodeKindGraph.h"
#include "ZyLabelledNodeGraph.h"

// A device: the three-dimensional box of a deployment node as a wire frame,
// its stereotype and name centred in the front face.
class ZyDeviceGraph : public ZyNodeKindGraph<ZyDeviceGraph, ZyLabelledNodeGraph>
{
public:
    ZyDeviceGraph();
    explicit ZyDeviceGraph(const ZyDrawPoint& start);
    ZyDeviceGraph(const ZyDeviceGraph& other) = default;
    ZyDeviceGraph& operator=(const ZyDeviceGraph& other) = default;
    ~ZyDeviceGraph() override;

    void Init() override;

    static void DrawSample(ZyDrawContext* dc, const ZyDrawSize& area);

    static std::int32_t m_iNormalWidth;
    static std::int32_t m_iNormalHeight;

protected:
    int GetElementType() const override;
    int BindNewElement() override;
    void DrawFigure(ZyDrawContext* dc, const ZyDrawRect& box) const override;
    ZyDrawRect GetTextArea(const ZyDrawRect& box) const override;

private:
    static void Figure(ZyDrawContext* dc, const ZyDrawRect& box);
    static ZyDrawRect TextArea(const ZyDrawRect& box);
};
