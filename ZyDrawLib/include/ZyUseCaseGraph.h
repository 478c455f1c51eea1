#pragma once

#include <cstdint>

#include "ZyLabelledNodeKind.h"

// A use case: an ellipse on its box with the stereotype and name inside.
class ZyUseCaseGraph : public ZyLabelledNodeKind<ZyUseCaseGraph>
{
public:
    using ZyLabelledNodeKind::ZyLabelledNodeKind;

    static const ZyNodeKindDescription kKind;
    static std::int32_t m_iNormalWidth;
    static std::int32_t m_iNormalHeight;

    // The figure on a box.
    static void Figure(ZyDrawContext* dc, const ZyDrawRect& box);

protected:
    // The rectangle inscribed in the ellipse, whose corners touch its outline.
    ZyDrawRect GetFitArea(const ZyDrawRect& box) const override;
};
