#include "ZyInterfaceGraph.h"

#include <algorithm>

#include "ZyApplicationConfig.h"
#include "ZyCompartments.h"
#include "ZyDrawContext.h"
#include "ZyMethod.h"
#include "ZyNodeBinding.h"
#include "ZyNodeDrawing.h"

std::int32_t ZyInterfaceGraph::m_iNormalWidth = 120;
std::int32_t ZyInterfaceGraph::m_iNormalHeight = 80;
std::int32_t ZyInterfaceGraph::m_iNormalNameHeight = 50;

const ZyFormat& ZyInterfaceGraph::DefaultFormat()
{
    return ZyApplicationConfig::GetCurrConfig()->m_InterfaceDefFormat;
}

void ZyInterfaceGraph::DrawTexts(ZyDrawContext* dc, const ZyCompartments& box)
{
    const auto* face = dynamic_cast<const ZyInterface*>(ZyNodeBinding::ElementOf(m_pGraphObj));
    if (face == nullptr)
        return;
    const int lineHeight = GetLineHeight();
    ZyDrawRect area;
    box.GetArea(area, 0);
    ZyNodeDrawing::DrawNameCompartment(dc, area, face->GetStereoType(), face->GetName(), lineHeight);
    if (box.GetArea(area, 1))
        ZyNodeDrawing::DrawMembers(dc, area, lineHeight, m_fmtFont.m_LogFont, face->m_vecMethods, &GetMethodText);
}

void ZyInterfaceGraph::ChangeSize(int index, const ZyDrawPoint& point)
{
    if (index != 8)
        ChangeSizeFollowingConnectors(index, point);
    else
        MoveDivider(index, point);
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

    FitBox(width, height, {nameHeight});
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
