#pragma once

#include <cstdint>

#include "ElementTypeCode.h"
#include "GraphTypeCode.h"
#include "ZyPackage.h"
#include "ZyNodeKindGraph.h"
#include "ZyLabelledNodeGraph.h"

// A package as the folder symbol: a tab on the top left (half the width,
// 15 px high) and the body below it with the stereotype and name centred in
// it. It does not size itself to its text.
class ZyPackageGraph : public ZyNodeKindGraph<ZyPackageGraph, ZyLabelledNodeGraph>
{
public:
    using ZyNodeKindGraph::ZyNodeKindGraph;

    // Does nothing, not even set the flag: a package keeps the size it is given.
    void AutoAdjust() override;

    static void DrawSample(ZyDrawContext* dc, const ZyDrawSize& area);

    static constexpr int kGraphType = GraphTypePackage;
    static constexpr int kElementType = TypePackage;
    static constexpr ZyNodeBinding::ElementMaker<ZyPackage> kElementMaker{&ZyFactory::ProducePackage,
                                                                          &ZyFactory::DestoryPackage};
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
