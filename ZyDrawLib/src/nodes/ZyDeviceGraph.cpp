#include "ZyDeviceGraph.h"

#include "ElementTypeCode.h"
#include "ZyApplicationConfig.h"
#include "ZyDrawContext.h"
#include "ZyDevice.h"
#include "ZyNodeBinding.h"
#include "ZyNodeGraph.h"

std::int32_t ZyDeviceGraph::m_iNormalWidth = 100;
std::int32_t ZyDeviceGraph::m_iNormalHeight = 100;

namespace
{
const ZyFormat& DefaultFormat()
{
    return ZyApplicationConfig::GetCurrConfig()->m_DeviceDefFormat;
}
} // namespace

ZyDeviceGraph::ZyDeviceGraph()
{
    ZyDeviceGraph::Init();
}

ZyDeviceGraph::ZyDeviceGraph(const ZyDrawPoint& start)
{
    ZyDeviceGraph::Init();
    m_ptStart = start;
}

ZyDeviceGraph::~ZyDeviceGraph() = default;

void ZyDeviceGraph::Init()
{
    ZyLabelledNodeGraph::Init();
    InitKind(GraphTypeDevice, DefaultFormat());
}

void ZyDeviceGraph::DrawSample(ZyDrawContext* dc, const ZyDrawSize& area)
{
    DrawSampleOf(dc, area, DefaultFormat(), m_iNormalWidth, m_iNormalHeight, &Figure, &TextArea);
}

int ZyDeviceGraph::GetElementType() const
{
    return TypeDevice;
}

int ZyDeviceGraph::BindNewElement()
{
    return ZyNodeBinding::BindNew(*this, &ZyFactory::ProduceDevice, &ZyFactory::DestoryDevice);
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
