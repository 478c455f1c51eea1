/*
 * Draws a node as a diamond that shows its condition, or its name when the condition is empty.
 * After the base class has moved it, two-point connectors leading to an end node are put back on
 * that node's circle.
 */
#include "ZyDecisionGraph.h"

#include "ElementTypeCode.h"
#include "ZyApplicationConfig.h"
#include "ZyDecision.h"
#include "ZyDrawContext.h"
#include "ZyEndGraph.h"
#include "ZyNodeBinding.h"

std::int32_t ZyDecisionGraph::m_iNormalWidth = 120;
std::int32_t ZyDecisionGraph::m_iNormalHeight = 60;

namespace
{
const ZyFormat& DefaultFormat()
{
    return ZyApplicationConfig::GetCurrConfig()->m_DecisionDefFormat;
}
} // namespace

const ZyNodeKindDescription ZyDecisionGraph::kKind{
    GraphTypeDecision, TypeDecision, &DefaultFormat,
    &ZyNodeBinding::BindNewWith<ZyDecision, &ZyFactory::ProduceDecision, &ZyFactory::DestoryDecision>};

void ZyDecisionGraph::Figure(ZyDrawContext* dc, const ZyDrawRect& box)
{
    const int x = box.left;
    const int y = box.top;
    const int w = box.Width();
    const int h = box.Height();
    const ZyDrawPoint diamond[] = {{x + w / 2, y}, {x + w, y + h / 2}, {x + w / 2, y + h}, {x, y + h / 2}};
    dc->Polygon(diamond);
}

std::string ZyDecisionGraph::GetShownText(const ZyObjectRoot& element) const
{
    // An element of another type gives null here and falls through to its name.
    const auto* decision = dynamic_cast<const ZyDecision*>(&element);
    if (decision != nullptr && !decision->GetCondition().m_strCondition.empty())
        return decision->GetCondition().m_strCondition;
    return element.GetName();
}

void ZyDecisionGraph::Move(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    ZyLabelledNodeGraph::Move(from, to);
    ZyEndGraph::AnchorStraightConnectors(*this, false);
}

ZyDrawRect ZyDecisionGraph::GetFitArea(const ZyDrawRect& box) const
{
    // Half the width and height is the largest centred share that stays inside the diamond: in 120
    // x 60, a 60 x 30 rectangle has its corners on the sides.
    return CentredShare(box, 0.5);
}
