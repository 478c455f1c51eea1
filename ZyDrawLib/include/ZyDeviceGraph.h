#pragma once

#include <cstdint>

#include "ZyLabelledNodeKind.h"

// A device: the three-dimensional box of a deployment node as a wire frame,
// its stereotype and name centred in the front face.
class ZyDeviceGraph : public ZyLabelledNodeKind<ZyDeviceGraph>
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
