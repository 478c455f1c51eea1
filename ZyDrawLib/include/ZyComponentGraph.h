#pragma once

#include <cstdint>

#include "ElementTypeCode.h"
#include "GraphTypeCode.h"
#include "ZyComponent.h"
#include "ZyNodeKindGraph.h"
#include "ZyLabelledNodeGraph.h"

// A component: a box with two small tabs across its left edge, its
// stereotype and name centred right of the tabs.
class ZyComponentGraph : public ZyNodeKindGraph<ZyComponentGraph, ZyLabelledNodeGraph>
{
public:
    using ZyNodeKindGraph::ZyNodeKindGraph;

    static void DrawSample(ZyDrawContext* dc, const ZyDrawSize& area);

    static constexpr int kGraphType = GraphTypeComponent;
    static constexpr int kElementType = TypeComponent;
    static constexpr ZyNodeBinding::ElementMaker<ZyComponent> kElementMaker{&ZyFactory::ProduceComponent,
                                                                            &ZyFactory::DestoryComponent};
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
