#pragma once

#include <cstdint>

#include "ElementTypeCode.h"
#include "GraphTypeCode.h"
#include "ZyDecision.h"
#include "ZyNodeKindGraph.h"
#include "ZyLabelledNodeGraph.h"

// A decision: a diamond through the middles of its box's edges showing the
// decision's condition, or its name while the condition is empty. A straight
// connector from it to an end state stays aimed at the end state's centre
// when it moves.
class ZyDecisionGraph : public ZyNodeKindGraph<ZyDecisionGraph, ZyLabelledNodeGraph>
{
public:
    using ZyNodeKindGraph::ZyNodeKindGraph;

    void Move(const ZyDrawPoint& from, const ZyDrawPoint& to) override;

    static void DrawSample(ZyDrawContext* dc, const ZyDrawSize& area);

    static constexpr int kGraphType = GraphTypeDecision;
    static constexpr int kElementType = TypeDecision;
    static constexpr ZyNodeBinding::ElementMaker<ZyDecision> kElementMaker{&ZyFactory::ProduceDecision,
                                                                           &ZyFactory::DestoryDecision};
    static const ZyFormat& DefaultFormat();

    static std::int32_t m_iNormalWidth;
    static std::int32_t m_iNormalHeight;

protected:
    void DrawFigure(ZyDrawContext* dc, const ZyDrawRect& box) const override;
    // The condition when it is set, else the name.
    std::string GetShownText(const ZyObjectRoot& element) const override;

private:
    static void Figure(ZyDrawContext* dc, const ZyDrawRect& box);
};
