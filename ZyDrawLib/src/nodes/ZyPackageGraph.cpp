#include "ZyPackageGraph.h"

#include "ElementTypeCode.h"
#include "ZyApplicationConfig.h"
#include "ZyDrawContext.h"
#include "ZyPackage.h"
#include "ZyNodeBinding.h"

std::int32_t ZyPackageGraph::m_iNormalWidth = 100;
std::int32_t ZyPackageGraph::m_iNormalHeight = 80;

namespace
{
const ZyFormat& DefaultFormat()
{
    return ZyApplicationConfig::GetCurrConfig()->m_PackageDefFormat;
}
} // namespace

ZyPackageGraph::ZyPackageGraph()
{
    ZyPackageGraph::Init();
}

ZyPackageGraph::ZyPackageGraph(const ZyDrawPoint& start)
{
    ZyPackageGraph::Init();
    m_ptStart = start;
}

ZyPackageGraph::~ZyPackageGraph() = default;

void ZyPackageGraph::Init()
{
    ZyLabelledNodeGraph::Init();
    InitKind(GraphTypePackage, DefaultFormat());
}

void ZyPackageGraph::DrawSample(ZyDrawContext* dc, const ZyDrawSize& area)
{
    DrawSampleOf(dc, area, DefaultFormat(), m_iNormalWidth, m_iNormalHeight, &Figure, &TextArea);
}

int ZyPackageGraph::GetElementType() const
{
    return TypePackage;
}

int ZyPackageGraph::BindNewElement()
{
    return ZyNodeBinding::BindNew(*this, &ZyFactory::ProducePackage, &ZyFactory::DestoryPackage);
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
