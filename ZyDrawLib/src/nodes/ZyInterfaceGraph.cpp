#include "ZyInterfaceGraph.h"

#include <algorithm>
#include <vector>

#include "ElementTypeCode.h"
#include "ZyApplicationConfig.h"
#include "ZyCompartments.h"
#include "ZyDrawContext.h"
#include "ZyInterface.h"
#include "ZyMethod.h"
#include "ZyNodeBinding.h"
#include "ZyNodeDrawing.h"

std::int32_t ZyInterfaceGraph::m_iNormalWidth = 120;
std::int32_t ZyInterfaceGraph::m_iNormalHeight = 80;
std::int32_t ZyInterfaceGraph::m_iNormalNameHeight = 50;

namespace
{
constexpr int kNameHeight = 40;

const ZyFormat& DefaultFormat()
{
    return ZyApplicationConfig::GetCurrConfig()->m_InterfaceDefFormat;
}
} // namespace

ZyInterfaceGraph::ZyInterfaceGraph()
{
    ZyInterfaceGraph::Init();
}

ZyInterfaceGraph::ZyInterfaceGraph(const ZyDrawPoint& start)
{
    ZyInterfaceGraph::Init();
    m_ptStart = start;
}

ZyInterfaceGraph::~ZyInterfaceGraph() = default;

void ZyInterfaceGraph::Init()
{
    ZyStaticObjectGraph::Init();
    InitKind(GraphTypeInterface, DefaultFormat());
    m_iNameHeight = kNameHeight;
}

int ZyInterfaceGraph::GetElementType() const
{
    return TypeInterface;
}

int ZyInterfaceGraph::BindNewElement()
{
    return ZyNodeBinding::BindNew(*this, &ZyFactory::ProduceInterface, &ZyFactory::DestoryInterface);
}

int ZyInterfaceGraph::SaveToUMLGraphObj()
{
    if (ZyStaticObjectGraph::SaveToUMLGraphObj() == 0)
        return 0;
    m_pGraphObj->m_iHeightLayer[0] = m_iNameHeight;
    return 1;
}

int ZyInterfaceGraph::ReadFromUMLGraphObj()
{
    if (ZyBoundNodeGraph::ReadFromUMLGraphObj() == 0)
        return 0;
    m_iNameHeight = m_pGraphObj->m_iHeightLayer[0];
    return 1;
}

void ZyInterfaceGraph::GenerateCtrlPoint()
{
    GenerateBoxCtrlPoints();
    ResizeCtrlPoints(9);
    ZyCompartments(m_ptStart, m_iWidth, m_iHeight, {m_iNameHeight}).PlaceDividerHandles(m_vecCtrlPoint, 8);
}

void ZyInterfaceGraph::Draw(ZyDrawContext* dc, int mode, int useOffset)
{
    if (dc == nullptr)
        return;
    DrawScope scope(*this, *dc, mode, &m_fmtFont);
    ReadTextMetrics(dc);
    if (m_iAutoAdjust != 0)
        AutoAdjust();
    const ZyDrawPoint o = ApplyOffset(m_ptStart, useOffset);
    const ZyCompartments box(o, m_iWidth, m_iHeight, {m_iNameHeight});
    box.DrawFrame(dc);
    if (const auto* face = dynamic_cast<const ZyInterface*>(ZyNodeBinding::ElementOf(m_pGraphObj));
        face != nullptr)
    {
        const int lineHeight = GetLineHeight();
        ZyDrawRect area;
        box.GetArea(area, 0);
        ZyNodeDrawing::DrawNameCompartment(dc, area, face->GetStereoType(), face->GetName(), lineHeight);
        if (box.GetArea(area, 1))
            ZyNodeDrawing::DrawMembers(dc, area, lineHeight, m_fmtFont.m_LogFont, face->m_vecMethods, &GetMethodText);
    }
    if (m_iShortcut != 0)
        ZyNodeDrawing::DrawShortcutMarker(dc, o.x, o.y + m_iHeight);
}

void ZyInterfaceGraph::DrawCtrlLine(ZyDrawContext* dc, bool)
{
    if (dc == nullptr)
        return;
    GenerateCtrlPoint();
    // The whole state comes back, the brush included.
    ZyCompartments(m_vecCtrlPoint[0] - m_ptOffset, m_iWidth, m_iHeight, {m_iNameHeight}).DrawEcho(*dc);
}

void ZyInterfaceGraph::ChangeSize(int index, const ZyDrawPoint& point)
{
    if (index != 8)
    {
        ChangeSizeFollowingConnectors(index, point);
        return;
    }
    if (static_cast<std::size_t>(index) >= m_vecCtrlPoint.size())
        return;
    // The divider stays strictly inside the box.
    std::vector<int> heights{m_iNameHeight};
    if (!ZyCompartments::DragDivider(heights, m_iHeight, 0, m_vecCtrlPoint[8], point))
        return;
    m_iNameHeight = heights[0];
    SetAutoAdjust(0);
    GenerateCtrlPoint();
}

void ZyInterfaceGraph::AutoAdjust()
{
    const auto* face = dynamic_cast<const ZyInterface*>(ZyNodeBinding::ElementOf(m_pGraphObj));
    if (face == nullptr)
        return;
    const long long longest =
        std::max<long long>(ZyCompartments::LongestNameText(*face), face->GetMaxLengthOfMethod());

    const long long lineHeight = GetLineHeight();
    const int width = ZyCompartments::FitWidth(longest, m_tmFont.tmAveCharWidth);
    const int nameHeight = ZyCompartments::NameHeight(*face, lineHeight);
    const int height = ZyNodeDrawing::ClampSize(static_cast<long long>(nameHeight) +
                                                ZyCompartments::MemberListHeight(face->GetMethodCount(), lineHeight));

    GenerateCtrlPoint();
    ChangeSize(4, m_ptStart + ZyDrawPoint(width, height));
    m_iNameHeight = nameHeight;
    SetAutoAdjust(1);
    // The divider handles sit on the compartments just set.
    GenerateCtrlPoint();
}

void ZyInterfaceGraph::DrawSample(ZyDrawContext* dc, const ZyDrawSize& area)
{
    if (dc == nullptr)
        return;
    const ZyNodeDrawing::SampleScope scope(*dc, DefaultFormat());
    const int w = m_iNormalWidth;
    const int h = m_iNormalHeight;
    const int s = m_iNormalNameHeight;
    const ZyDrawPoint o = ZyNodeDrawing::SampleOrigin(area, w, h);
    dc->Rectangle(o.x, o.y, o.x + w, o.y + h);
    dc->MoveTo(o.x, o.y + s);
    dc->LineTo(o.x + w, o.y + s);
    ZyTextMetric metrics;
    dc->GetTextMetrics(metrics);
    ZyNodeDrawing::DrawNameCompartment(dc, ZyDrawRect(o.x, o.y, o.x + w, o.y + s), "interface", "Zyvane",
                                       metrics.tmHeight + metrics.tmExternalLeading);
}
