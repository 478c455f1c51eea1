#pragma once

#include <cstdint>

#include "ZyLabelledNodeKind.h"

// A component: a box with two small tabs across its left edge, its
// stereotype and name centred right of the tabs.
class ZyComponentGraph : public ZyLabelledNodeKind<ZyComponentGraph>
{
public:
    using ZyLabelledNodeKind::ZyLabelledNodeKind;

    static const ZyNodeKindDescription kKind;
    static std::int32_t m_iNormalWidth;
    static std::int32_t m_iNormalHeight;

    // The figure on a box, and the part of the box the texts go in.
    static void Figure(ZyDrawContext* dc, const ZyDrawRect& box);
    static ZyDrawRect TextArea(const ZyDrawRect& box);
};
