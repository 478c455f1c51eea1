#include "ZyClassGraph.h"

#include <algorithm>
#include <vector>

#include "ElementTypeCode.h"
#include "ZyApplicationConfig.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyCompartments.h"
#include "ZyDrawContext.h"
#include "ZyMethod.h"
#include "ZyNodeBinding.h"
#include "ZyNodeDrawing.h"

std::int32_t ZyClassGraph::m_iNormalWidth = 60;
std::int32_t ZyClassGraph::m_iNormalHeight = 60;

namespace
{
constexpr int kCompartmentHeight = 20;

const ZyFormat& DefaultFormat()
{
    return ZyApplicationConfig::GetCurrConfig()->m_ClassDefFormat;
}
} // namespace

ZyClassGraph::ZyClassGraph()
{
    ZyClassGraph::Init();
}

ZyClassGraph::ZyClassGraph(const ZyDrawPoint& start)
{
    ZyClassGraph::Init();
    m_ptStart = start;
}

ZyClassGraph::~ZyClassGraph() = default;

void ZyClassGraph::Init()
{
    ZyStaticObjectGraph::Init();
    InitKind(GraphTypeClass, DefaultFormat());
    m_iNameHeight = kCompartmentHeight;
    m_iAttributeHeight = kCompartmentHeight;
}

int ZyClassGraph::GetElementType() const
{
    return TypeClass;
}

int ZyClassGraph::BindNewElement()
{
    return ZyNodeBinding::BindNew(*this, &ZyFactory::ProduceClass, &ZyFactory::DestoryClass);
}

int ZyClassGraph::SaveToUMLGraphObj()
{
    if (ZyStaticObjectGraph::SaveToUMLGraphObj() == 0)
        return 0;
    m_pGraphObj->m_iHeightLayer[0] = m_iNameHeight;
    m_pGraphObj->m_iHeightLayer[1] = m_iAttributeHeight;
    return 1;
}

int ZyClassGraph::ReadFromUMLGraphObj()
{
    if (ZyBoundNodeGraph::ReadFromUMLGraphObj() == 0)
        return 0;
    m_iNameHeight = m_pGraphObj->m_iHeightLayer[0];
    m_iAttributeHeight = m_pGraphObj->m_iHeightLayer[1];
    return 1;
}

void ZyClassGraph::GenerateCtrlPoint()
{
    GenerateBoxCtrlPoints();
    ResizeCtrlPoints(10);
    ZyCompartments(m_ptStart, m_iWidth, m_iHeight, {m_iNameHeight, m_iAttributeHeight})
        .PlaceDividerHandles(m_vecCtrlPoint, 8);
}

void ZyClassGraph::Draw(ZyDrawContext* dc, int mode, int useOffset)
{
    if (dc == nullptr)
        return;
    DrawScope scope(*this, *dc, mode, &m_fmtFont);
    ReadTextMetrics(dc);
    if (m_iAutoAdjust != 0)
        AutoAdjust();
    const ZyDrawPoint o = ApplyOffset(m_ptStart, useOffset);
    const ZyCompartments box(o, m_iWidth, m_iHeight, {m_iNameHeight, m_iAttributeHeight});
    box.DrawFrame(dc);
    if (const auto* cls = dynamic_cast<const ZyClass*>(ZyNodeBinding::ElementOf(m_pGraphObj)); cls != nullptr)
    {
        const int lineHeight = GetLineHeight();
        ZyDrawRect area;
        box.GetArea(area, 0);
        ZyNodeDrawing::DrawNameCompartment(dc, area, cls->GetStereoType(), cls->GetName(), lineHeight);
        if (box.GetArea(area, 1))
            ZyNodeDrawing::DrawMembers(dc, area, lineHeight, m_fmtFont.m_LogFont, cls->m_vecAttributes,
                                       &GetAttributeText);
        if (box.GetArea(area, 2))
            ZyNodeDrawing::DrawMembers(dc, area, lineHeight, m_fmtFont.m_LogFont, cls->m_vecMethods, &GetMethodText);
    }
    if (m_iShortcut != 0)
        ZyNodeDrawing::DrawShortcutMarker(dc, o.x, o.y + m_iHeight);
}

void ZyClassGraph::DrawCtrlLine(ZyDrawContext* dc, bool)
{
    if (dc == nullptr)
        return;
    GenerateCtrlPoint();
    ZyCompartments(m_vecCtrlPoint[0] - m_ptOffset, m_iWidth, m_iHeight, {m_iNameHeight, m_iAttributeHeight})
        .DrawEcho(*dc);
}

void ZyClassGraph::ChangeSize(int index, const ZyDrawPoint& point)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_vecCtrlPoint.size())
        return;
    if (index < 8)
    {
        if (!ChangeSizeFollowingConnectors(index, point))
            return;
    }
    else
    {
        // No compartment may end up 0 or less high.
        std::vector<int> heights{m_iNameHeight, m_iAttributeHeight};
        if (!ZyCompartments::DragDivider(heights, m_iHeight, static_cast<std::size_t>(index) - 8,
                                         m_vecCtrlPoint[static_cast<std::size_t>(index)], point))
            return;
        m_iNameHeight = heights[0];
        m_iAttributeHeight = heights[1];
        SetAutoAdjust(0);
        GenerateCtrlPoint();
    }
    if (m_pGraphObj != nullptr)
    {
        m_pGraphObj->m_iWidth = m_iWidth;
        m_pGraphObj->m_iHeight = m_iHeight;
    }
}

void ZyClassGraph::AutoAdjust()
{
    GenerateCtrlPoint();
    const auto* cls = dynamic_cast<const ZyClass*>(ZyNodeBinding::ElementOf(m_pGraphObj));
    if (cls == nullptr)
        return;
    long long longest = ZyCompartments::LongestNameText(*cls);
    longest = std::max<long long>(longest, cls->GetMaxLengthOfAttribute());
    longest = std::max<long long>(longest, cls->GetMaxLengthOfMethod());

    const long long lineHeight = GetLineHeight();
    const int width = ZyCompartments::FitWidth(longest, m_tmFont.tmAveCharWidth);
    const int nameHeight = ZyCompartments::NameHeight(*cls, lineHeight);
    const int attributeHeight = ZyCompartments::MemberListHeight(cls->GetAttributeCount(), lineHeight);
    const int operationHeight = ZyCompartments::MemberListHeight(cls->GetMethodCount(), lineHeight);
    const int height = ZyNodeDrawing::ClampSize(static_cast<long long>(nameHeight) + attributeHeight + operationHeight);

    GenerateCtrlPoint();
    ChangeSize(4, m_ptStart + ZyDrawPoint(width, height));
    m_iAttributeHeight = attributeHeight;
    m_iNameHeight = nameHeight;
    SetAutoAdjust(1);
    // The divider handles sit on the compartments just set.
    GenerateCtrlPoint();
}

void ZyClassGraph::DrawSample(ZyDrawContext* dc, const ZyDrawSize& area)
{
    if (dc == nullptr)
        return;
    const ZyNodeDrawing::SampleScope scope(*dc, DefaultFormat());
    ZyTextMetric metrics;
    dc->GetTextMetrics(metrics);
    const std::string sample = "Zyvane";
    const int width = (static_cast<int>(sample.size()) + 5) * (metrics.tmAveCharWidth + 1) + 4;
    const int c = metrics.tmHeight + metrics.tmExternalLeading + 4;
    const ZyDrawPoint o = ZyNodeDrawing::SampleOrigin(area, width, 3 * c);
    dc->Rectangle(o.x, o.y, o.x + width, o.y + 3 * c);
    for (const int divider : {c, 2 * c})
    {
        dc->MoveTo(o.x, o.y + divider);
        dc->LineTo(o.x + width, o.y + divider);
    }
    ZyDrawRect text;
    if (GetInnerRect(text, ZyDrawRect(o.x, o.y, o.x + width, o.y + c)))
        dc->DrawText(sample, text, ZyNodeDrawing::kCentred);
}
