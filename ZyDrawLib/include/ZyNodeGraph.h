#pragma once

#include <cstdint>

#include "ZyLabelledNodeKind.h"

// A deployment node: a three-dimensional box with grey top and right faces,
// its stereotype, name and network address centred in the front face.
class ZyNodeGraph : public ZyLabelledNodeKind<ZyNodeGraph>
{
public:
    using ZyLabelledNodeKind::ZyLabelledNodeKind;

    // The three-dimensional box on box, with the grey faces when shaded.
    static void DrawBox3D(ZyDrawContext* dc, const ZyDrawRect& box, bool shaded);
    // The front face of the three-dimensional box, where the texts go.
    static ZyDrawRect FrontFace(const ZyDrawRect& box);

    static const ZyNodeKindDescription kKind;
    static std::int32_t m_iNormalWidth;
    static std::int32_t m_iNormalHeight;

    // The figure on a box, and the part of the box the texts go in.
    static void Figure(ZyDrawContext* dc, const ZyDrawRect& box);
    static ZyDrawRect TextArea(const ZyDrawRect& box);

protected:
    // The network address.
    const std::string* GetThirdLine(const ZyObjectRoot& element) const override;
};
