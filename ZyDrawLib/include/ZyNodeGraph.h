#pragma once

#include <cstdint>

#include "ElementTypeCode.h"
#include "GraphTypeCode.h"
#include "ZyNode.h"
#include "ZyNodeKindGraph.h"
#include "ZyLabelledNodeGraph.h"

// A deployment node: a three-dimensional box with grey top and right faces,
// its stereotype, name and network address centred in the front face.
class ZyNodeGraph : public ZyNodeKindGraph<ZyNodeGraph, ZyLabelledNodeGraph>
{
public:
    using ZyNodeKindGraph::ZyNodeKindGraph;

    // The three-dimensional box on box, with the grey faces when shaded.
    static void DrawBox3D(ZyDrawContext* dc, const ZyDrawRect& box, bool shaded);
    // The front face of the three-dimensional box, where the texts go.
    static ZyDrawRect FrontFace(const ZyDrawRect& box);

    static void DrawSample(ZyDrawContext* dc, const ZyDrawSize& area);

    static constexpr int kGraphType = GraphTypeNode;
    static constexpr int kElementType = TypeNode;
    static constexpr ZyNodeBinding::ElementMaker<ZyNode> kElementMaker{&ZyFactory::ProduceNode,
                                                                       &ZyFactory::DestoryNode};
    static const ZyFormat& DefaultFormat();

    static std::int32_t m_iNormalWidth;
    static std::int32_t m_iNormalHeight;

protected:
    void DrawFigure(ZyDrawContext* dc, const ZyDrawRect& box) const override;
    ZyDrawRect GetTextArea(const ZyDrawRect& box) const override;
    // The network address.
    const std::string* GetThirdLine(const ZyObjectRoot& element) const override;

private:
    static void Figure(ZyDrawContext* dc, const ZyDrawRect& box);
    static ZyDrawRect TextArea(const ZyDrawRect& box);
};
