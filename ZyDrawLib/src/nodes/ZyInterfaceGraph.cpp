/*
 * Draws, lists and sizes an interface box with two compartments: stereotype and name above,
 * methods below. kKind supplies this kind's type codes, default format and the function that binds
 * a new graph to a ZyInterface. DrawTexts, ListLineTexts and AutoAdjust look the element up
 * through ZyNodeBinding and return without effect when it is not a ZyInterface. They share
 * GetMethodText, so the strings measured for the width are the ones listed and drawn.
 */
#include "ZyInterfaceGraph.h"

#include <algorithm>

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
const ZyFormat& DefaultFormat()
{
    return ZyApplicationConfig::GetCurrConfig()->m_InterfaceDefFormat;
}
} // namespace

const ZyNodeKindDescription ZyInterfaceGraph::kKind{
    GraphTypeInterface, TypeInterface, &DefaultFormat,
    &ZyNodeBinding::BindNewWith<ZyInterface, &ZyFactory::ProduceInterface, &ZyFactory::DestoryInterface>};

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

void ZyInterfaceGraph::ListLineTexts(std::vector<std::string>& texts) const
{
    const auto* face = dynamic_cast<const ZyInterface*>(ZyNodeBinding::ElementOf(m_pGraphObj));
    if (face == nullptr)
        return;
    texts.push_back(face->GetStereoType());
    texts.push_back(face->GetName());
    ZyNodeDrawing::ListMemberTexts(texts, face->m_vecMethods, &GetMethodText);
}

// Index 8 is the handle of the divider between the compartments; other indexes resize the box and
// take its connectors along.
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
    const long long widest = std::max(NameTextWidth(*face), WidestMemberText(face->m_vecMethods, &GetMethodText));

    // widest is a measured text width, while longest is a length in characters; FitWidth gets
    // both, with the average character width to relate them.
    const long long longest =
        std::max<long long>(ZyCompartments::LongestNameText(*face), face->GetMaxLengthOfMethod());

    const long long lineHeight = GetLineHeight();
    const int width = ZyCompartments::FitWidth(widest, longest, m_tmFont.tmAveCharWidth);
    const int nameHeight = ZyCompartments::NameHeight(*face, lineHeight);
    // The sum is formed in long long and clamped afterwards, so a very long method list cannot
    // overflow int.
    const int height = ZyNodeDrawing::ClampSize(static_cast<long long>(nameHeight) +
                                                ZyCompartments::MemberListHeight(face->GetMethodCount(), lineHeight));

    FitBox(width, height, {nameHeight});
}

void ZyInterfaceGraph::DrawSampleFigure(ZyDrawContext* dc, const ZyDrawRect& box)
{
    // The sample has its divider at the normal name height: with 50 and a box top of 10, the line
    // runs at y = 60.
    const int s = m_iNormalNameHeight;
    dc->Rectangle(box.left, box.top, box.right, box.bottom);
    dc->MoveTo(box.left, box.top + s);
    dc->LineTo(box.right, box.top + s);
    ZyTextMetric metrics;
    dc->GetTextMetrics(metrics);
    ZyNodeDrawing::DrawNameCompartment(dc, ZyDrawRect(box.left, box.top, box.right, box.top + s), "interface", "Zyvane",
                                       metrics.tmHeight + metrics.tmExternalLeading);
}
