/*
 * Draws a node as a round-ended box and fits that box to its text. AutoAdjust sets the width from
 * the name lines, while AdjustToText settles the height for the present width first and then hands
 * over to it. A move also puts two-point connectors leading to an end node back on that node's
 * circle.
 */
#include "ZyActivityGraph.h"

#include <algorithm>
#include <climits>

#include "ElementTypeCode.h"
#include "ZyActivity.h"
#include "ZyApplicationConfig.h"
#include "ZyDrawContext.h"
#include "ZyEndGraph.h"
#include "ZyNodeBinding.h"

std::int32_t ZyActivityGraph::m_iNormalWidth = 120;
std::int32_t ZyActivityGraph::m_iNormalHeight = 40;

namespace
{
const ZyFormat& DefaultFormat()
{
    return ZyApplicationConfig::GetCurrConfig()->m_ActivityDefFormat;
}
} // namespace

const ZyNodeKindDescription ZyActivityGraph::kKind{
    GraphTypeActivity, TypeActivity, &DefaultFormat,
    &ZyNodeBinding::BindNewWith<ZyActivity, &ZyFactory::ProduceActivity, &ZyFactory::DestoryActivity>};

void ZyActivityGraph::Figure(ZyDrawContext* dc, const ZyDrawRect& box)
{
    // A corner ellipse as high as the box rounds the short sides into half-ellipses.
    dc->RoundRect(box.left, box.top, box.right, box.bottom, box.Width() / 4, box.Height());
}

void ZyActivityGraph::AutoAdjust()
{
    const ZyObjectRoot* element = ZyNodeBinding::ElementOf(m_pGraphObj);
    if (element == nullptr)
        return;
    // The rounded ends and the text's margins take 14.
    const long long width = NameLinesWidth(element->GetName(), element->GetStereoType()) + 14;
    GenerateCtrlPoint();
    // The width stays in long long up to this cap, so a very long text cannot overflow the cast to
    // int.
    ChangeSize(3, m_ptStart + ZyDrawPoint(static_cast<int>(std::min<long long>(width, INT_MAX / 2)), 0));
    SetAutoAdjust(1);
}

void ZyActivityGraph::AdjustToText()
{
    if (const ZyObjectRoot* element = ZyNodeBinding::ElementOf(m_pGraphObj); element != nullptr)
        ResizeFitted(ZyDrawSize(m_iWidth, FittedSize(*element, ZyDrawSize(m_iWidth, m_iHeight)).cy));
    AutoAdjust();
}

void ZyActivityGraph::Move(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    ZyLabelledNodeGraph::Move(from, to);
    // Runs after the base move because it reads the moved connector ends; false leaves connectors
    // coming from an end node alone.
    ZyEndGraph::AnchorStraightConnectors(*this, false);
}
