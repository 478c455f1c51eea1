#include "ZyDeviceGraph.h"

#include "ZyApplicationConfig.h"
#include "ZyDrawContext.h"
#include "ZyNodeBinding.h"
#include "ZyNodeGraph.h"

std::int32_t ZyDeviceGraph::m_iNormalWidth = 100;
std::int32_t ZyDeviceGraph::m_iNormalHeight = 100;

const ZyFormat& ZyDeviceGraph::DefaultFormat()
{
    return ZyApplicationConfig::GetCurrConfig()->m_DeviceDefFormat;
}

void ZyDeviceGraph::DrawSample(ZyDrawContext* dc, const ZyDrawSize& area)
{
    DrawSampleOf(dc, area, DefaultFormat(), m_iNormalWidth, m_iNormalHeight, &Figure, &TextArea);
}

void ZyDeviceGraph::DrawFigure(ZyDrawContext* dc, const ZyDrawRect& box) const
{
    Figure(dc, box);
}

ZyDrawRect ZyDeviceGraph::GetTextArea(const ZyDrawRect& box) const
{
    return TextArea(box);
}

void ZyDeviceGraph::Figure(ZyDrawContext* dc, const ZyDrawRect& box)
{
    ZyNodeGraph::DrawBox3D(dc, box, false);
}

ZyDrawRect ZyDeviceGraph::TextArea(const ZyDrawRect& box)
{
    return ZyNodeGraph::FrontFace(box);
}
