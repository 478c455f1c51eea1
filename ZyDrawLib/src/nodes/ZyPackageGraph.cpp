/*
 * Draws a package as a folder, a tab over the left half and a body below it, and places the text
 * in the body. Figure and TextArea both split the box at kTabHeight, so that constant moves the
 * outline and the text together.
 */
#include "ZyPackageGraph.h"

#include "ElementTypeCode.h"
#include "ZyApplicationConfig.h"
#include "ZyDrawContext.h"
#include "ZyNodeBinding.h"
#include "ZyPackage.h"

std::int32_t ZyPackageGraph::m_iNormalWidth = 100;
std::int32_t ZyPackageGraph::m_iNormalHeight = 80;

namespace
{
const ZyFormat& DefaultFormat()
{
    return ZyApplicationConfig::GetCurrConfig()->m_PackageDefFormat;
}

constexpr int kTabHeight = 15;
} // namespace

const ZyNodeKindDescription ZyPackageGraph::kKind{
    GraphTypePackage, TypePackage, &DefaultFormat,
    &ZyNodeBinding::BindNewWith<ZyPackage, &ZyFactory::ProducePackage, &ZyFactory::DestoryPackage>};


// The empty body means that automatic fitting leaves a package's size as it is.
void ZyPackageGraph::AutoAdjust() {}

void ZyPackageGraph::Figure(ZyDrawContext* dc, const ZyDrawRect& box)
{
    // A 100 x 80 box gets a 50 x 15 tab and a 100 x 65 body.
    dc->Rectangle(box.left, box.top, box.left + box.Width() / 2, box.top + kTabHeight);
    if (box.Height() > kTabHeight)
        dc->Rectangle(box.left, box.top + kTabHeight, box.right, box.bottom);
}

ZyDrawRect ZyPackageGraph::TextArea(const ZyDrawRect& box)
{
    // The body; a package no higher than its tab has none and shows no text.
    return ZyDrawRect(box.left, box.top + kTabHeight, box.right, box.bottom);
}
