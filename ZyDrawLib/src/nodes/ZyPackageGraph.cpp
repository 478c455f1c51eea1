#include "ZyPackageGraph.h"

#include "ZyApplicationConfig.h"
#include "ZyDrawContext.h"
#include "ZyNodeBinding.h"

std::int32_t ZyPackageGraph::m_iNormalWidth = 100;
std::int32_t ZyPackageGraph::m_iNormalHeight = 80;

const ZyFormat& ZyPackageGraph::DefaultFormat()
{
    return ZyApplicationConfig::GetCurrConfig()->m_PackageDefFormat;
}

void ZyPackageGraph::DrawSample(ZyDrawContext* dc, const ZyDrawSize& area)
{
    DrawSampleOf(dc, area, DefaultFormat(), m_iNormalWidth, m_iNormalHeight, &Figure, &TextArea);
}

void ZyPackageGraph::DrawFigure(ZyDrawContext* dc, const ZyDrawRect& box) const
{
    Figure(dc, box);
}

ZyDrawRect ZyPackageGraph::GetTextArea(const ZyDrawRect& box) const
{
    return TextArea(box);
}

namespace
{
constexpr int kTabHeight = 15;
} // namespace

void ZyPackageGraph::AutoAdjust() {}

void ZyPackageGraph::Figure(ZyDrawContext* dc, const ZyDrawRect& box)
{
    dc->Rectangle(box.left, box.top, box.left + box.Width() / 2, box.top + kTabHeight);
    if (box.Height() > kTabHeight)
        dc->Rectangle(box.left, box.top + kTabHeight, box.right, box.bottom);
}

ZyDrawRect ZyPackageGraph::TextArea(const ZyDrawRect& box)
{
    // The body; a package no higher than its tab has none and shows no text.
    return ZyDrawRect(box.left, box.top + kTabHeight, box.right, box.bottom);
}
