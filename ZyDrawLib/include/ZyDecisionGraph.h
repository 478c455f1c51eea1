#pragma once

#include <cstdint>

#include "ZyLabelledNodeKind.h"

// A decision: a diamond through the middles of its box's edges showing the
// decision's condition, or its name while the condition is empty. A straight
// connector from it to an end state stays aimed at the end state's centre
// when it moves.
class ZyDecisionGraph : public ZyLabelledNodeKind<ZyDecisionGraph>
{
public:
    using ZyLabelledNodeKind::ZyLabelledNodeKind;

    void Move(const ZyDrawPoint& from, const ZyDrawPoint& to) override;

    static const ZyNodeKindDescription kKind;
    static std::int32_t m_iNormalWidth;
    static std::int32_t m_iNormalHeight;

    // The figure on a box.
    static void Figure(ZyDrawContext* dc, const ZyDrawRect& box);

protected:
    // The rectangle inscribed in the diamond, whose corners touch its edges.
    ZyDrawRect GetFitArea(const ZyDrawRect& box) const override;
    // The condition when it is set, else the name.
    std::string GetShownText(const ZyObjectRoot& element) const override;
};
