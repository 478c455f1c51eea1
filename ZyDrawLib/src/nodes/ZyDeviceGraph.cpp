/*
 * Draws a node as a three-dimensional box and keeps its text on the front face.
 */
#include "ZyDeviceGraph.h"

#include "ElementTypeCode.h"
#include "ZyApplicationConfig.h"
#include "ZyDevice.h"
#include "ZyDrawContext.h"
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

const ZyNodeKindDescription ZyDeviceGraph::kKind{
    GraphTypeDevice, TypeDevice, &DefaultFormat,
    &ZyNodeBinding::BindNewWith<ZyDevice, &ZyFactory::ProduceDevice, &ZyFactory::DestoryDevice>};

void ZyDeviceGraph::Figure(ZyDrawContext* dc, const ZyDrawRect& box)
{
    ZyNodeGraph::DrawBox3D(dc, box, false);
}

// The drawing and the text area both rely on ZyNodeGraph, so a change to the box's depth there has
// to keep DrawBox3D and FrontFace in agreement.
ZyDrawRect ZyDeviceGraph::TextArea(const ZyDrawRect& box)
{
    return ZyNodeGraph::FrontFace(box);
}
