#pragma once

#include <cstdint>

#include "ElementTypeCode.h"
#include "GraphTypeCode.h"
#include "ZyDevice.h"
#include "ZyNodeKindGraph.h"
#include "ZyLabelledNodeGraph.h"

// A device: the three-dimensional box of a deployment node as a wire frame,
// its stereotype and name centred in the front face.
class ZyDeviceGraph : public ZyNodeKindGraph<ZyDeviceGraph, ZyLabelledNodeGraph>
{
public:
    using ZyNodeKindGraph::ZyNodeKindGraph;

    static void DrawSample(ZyDrawContext* dc, const ZyDrawSize& area);

    static constexpr int kGraphType = GraphTypeDevice;
    static constexpr int kElementType = TypeDevice;
    static constexpr ZyNodeBinding::ElementMaker<ZyDevice> kElementMaker{&ZyFactory::ProduceDevice,
                                                                         &ZyFactory::DestoryDevice};
    static const ZyFormat& DefaultFormat();

    static std::int32_t m_iNormalWidth;
    static std::int32_t m_iNormalHeight;

protected:
    void DrawFigure(ZyDrawContext* dc, const ZyDrawRect& box) const override;
    ZyDrawRect GetTextArea(const ZyDrawRect& box) const override;

private:
    static void Figure(ZyDrawContext* dc, const ZyDrawRect& box);
    static ZyDrawRect TextArea(const ZyDrawRect& box);
};
