#include "ZyComponentGraph.h"

#include "ElementTypeCode.h"
#include "ZyApplicationConfig.h"
#include "ZyComponent.h"
#include "ZyDrawContext.h"
#include "ZyNodeBinding.h"

std::int32_t ZyComponentGraph::m_iNormalWidth = 150;
std::int32_t ZyComponentGraph::m_iNormalHeight = 80;

namespace
{
const ZyFormat& DefaultFormat()
{
    return ZyApplicationConfig::GetCurrConfig()->m_ComponentDefFormat;
}

// The body starts this share of the width from the left edge; the tabs are twice as wide.
constexpr double kTabShare = 1.0 - 0.9;

// Fractions of the box are worked out in double precision and truncated
// toward zero: for 150 px the body starts at 14, as 150 x 0.1 is just below 15.
int At(int origin, double offset)
{
    return static_cast<int>(origin + offset);
}
} // namespace

const ZyNodeKindDescription ZyComponentGraph::kKind{
    GraphTypeComponent, TypeComponent, &DefaultFormat,
    &ZyNodeBinding::BindNewWith<ZyComponent, &ZyFactory::ProduceComponent, &ZyFactory::DestoryComponent>};


void ZyComponentGraph::Figure(ZyDrawContext* dc, const ZyDrawRect& box)
{
    const int x = box.left;
    const int y = box.top;
    const int w = box.Width();
    const int h = box.Height();
    const double t = w * kTabShare;
    const ZyDrawPoint body[] = {{At(x, t), y}, {x + w, y}, {x + w, y + h}, {At(x, t), y + h}};
    const ZyDrawPoint upper[] = {
        {x, At(y, 0.2 * h)}, {At(x, 2 * t), At(y, 0.2 * h)}, {At(x, 2 * t), At(y, 0.4 * h)}, {x, At(y, 0.4 * h)}};
    const ZyDrawPoint lower[] = {
        {x, At(y, 0.6 * h)}, {At(x, 2 * t), At(y, 0.6 * h)}, {At(x, 2 * t), At(y, 0.8 * h)}, {x, At(y, 0.8 * h)}};
    dc->Polygon(body);
    dc->Polygon(upper);
    dc->Polygon(lower);
}

ZyDrawRect ZyComponentGraph::TextArea(const ZyDrawRect& box)
{
    const double t = box.Width() * kTabShare;
    return ZyDrawRect(At(At(box.left, t), t), box.top, box.right, box.bottom);
}
