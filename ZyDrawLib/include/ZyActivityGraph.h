#pragma once

#include <cstdint>

#include "ElementTypeCode.h"
#include "GraphTypeCode.h"
#include "ZyActivity.h"
#include "ZyNodeKindGraph.h"
#include "ZyLabelledNodeGraph.h"

// An activity of an activity diagram: a box with half-round short sides,
// whose width follows the name while auto-adjust is on. A straight
// connector from it to an end state stays aimed at the end state's centre
// when it moves.
class ZyActivityGraph : public ZyNodeKindGraph<ZyActivityGraph, ZyLabelledNodeGraph>
{
public:
    using ZyNodeKindGraph::ZyNodeKindGraph;

    // Width (average width + 1) per character of the name + 14; the height stays.
    void AutoAdjust() override;
    void Move(const ZyDrawPoint& from, const ZyDrawPoint& to) override;

    static void DrawSample(ZyDrawContext* dc, const ZyDrawSize& area);

    static constexpr int kGraphType = GraphTypeActivity;
    static constexpr int kElementType = TypeActivity;
    static constexpr ZyNodeBinding::ElementMaker<ZyActivity> kElementMaker{&ZyFactory::ProduceActivity,
                                                                           &ZyFactory::DestoryActivity};
    static const ZyFormat& DefaultFormat();

    static std::int32_t m_iNormalWidth;
    static std::int32_t m_iNormalHeight;

protected:
    void DrawFigure(ZyDrawContext* dc, const ZyDrawRect& box) const override;

private:
    static void Figure(ZyDrawContext* dc, const ZyDrawRect& box);
};
