#pragma once

#include <cstdint>

#include "ZyLabelledNodeKind.h"

// An activity of an activity diagram: a box with half-round short sides,
// whose width follows the name while auto-adjust is on. A straight
// connector from it to an end state stays aimed at the end state's centre
// when it moves.
class ZyActivityGraph : public ZyLabelledNodeKind<ZyActivityGraph>
{
public:
    using ZyLabelledNodeKind::ZyLabelledNodeKind;

    // Width: the name (or the stereotype line, when wider) as drawn + 14; the height stays.
    void AutoAdjust() override;
    // As high as its lines need (the height stays where they fit), then AutoAdjust.
    void AdjustToText() override;
    void Move(const ZyDrawPoint& from, const ZyDrawPoint& to) override;

    static const ZyNodeKindDescription kKind;
    static std::int32_t m_iNormalWidth;
    static std::int32_t m_iNormalHeight;

    // The figure on a box.
    static void Figure(ZyDrawContext* dc, const ZyDrawRect& box);
};
