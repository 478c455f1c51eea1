#pragma once

#include <cstdint>

#include "ZyLabelledNodeKind.h"

// A package as the folder symbol: a tab on the top left (half the width,
// 15 px high) and the body below it with the stereotype and name centred in
// it. Drawn, it keeps its size; Adjust to Text fits it to its texts once.
class ZyPackageGraph : public ZyLabelledNodeKind<ZyPackageGraph>
{
public:
    using ZyLabelledNodeKind::ZyLabelledNodeKind;

    // Does nothing, not even set the flag: drawn, a package keeps the size it is given.
    void AutoAdjust() override;

    static const ZyNodeKindDescription kKind;
    static std::int32_t m_iNormalWidth;
    static std::int32_t m_iNormalHeight;

    // The figure on a box, and the part of the box the texts go in.
    static void Figure(ZyDrawContext* dc, const ZyDrawRect& box);
    static ZyDrawRect TextArea(const ZyDrawRect& box);
};
