/*
 * Draws a class as a box with name, attribute and operation compartments and fits the box to those
 * texts. The base class draws the frame and dividers, then calls DrawTexts with the same geometry.
 * AutoAdjust measures the name and both member lists and passes the box size with the two upper
 * heights to FitBox. ChangeSize sends handles below 8 to the box and the others to the dividers.
 * Drawing, listing and fitting stop early when the bound element is not a ZyClass.
 */
#include "ZyClassGraph.h"

#include <algorithm>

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
const ZyFormat& DefaultFormat()
{
    return ZyApplicationConfig::GetCurrConfig()->m_ClassDefFormat;
}
} // namespace

const ZyNodeKindDescription ZyClassGraph::kKind{
    GraphTypeClass, TypeClass, &DefaultFormat,
    &ZyNodeBinding::BindNewWith<ZyClass, &ZyFactory::ProduceClass, &ZyFactory::DestoryClass>};

void ZyClassGraph::DrawTexts(ZyDrawContext* dc, const ZyCompartments& box)
{
    const auto* cls = dynamic_cast<const ZyClass*>(ZyNodeBinding::ElementOf(m_pGraphObj));
    if (cls == nullptr)
        return;
    const int lineHeight = GetLineHeight();
    ZyDrawRect area;
    // The result needs no test because the name compartment is always there; the member
    // compartments can be pushed out of the box by a divider at or below its bottom.
    box.GetArea(area, 0);
    ZyNodeDrawing::DrawNameCompartment(dc, area, cls->GetStereoType(), cls->GetName(), lineHeight);
    if (box.GetArea(area, 1))
        ZyNodeDrawing::DrawMembers(dc, area, lineHeight, m_fmtFont.m_LogFont, cls->m_vecAttributes, &GetAttributeText);
    if (box.GetArea(area, 2))
        ZyNodeDrawing::DrawMembers(dc, area, lineHeight, m_fmtFont.m_LogFont, cls->m_vecMethods, &GetMethodText);
}

void ZyClassGraph::ListLineTexts(std::vector<std::string>& texts) const
{
    const auto* cls = dynamic_cast<const ZyClass*>(ZyNodeBinding::ElementOf(m_pGraphObj));
    if (cls == nullptr)
        return;
    // Added even when empty, so the name always comes second among the entries added here.
    texts.push_back(cls->GetStereoType());
    texts.push_back(cls->GetName());
    ZyNodeDrawing::ListMemberTexts(texts, cls->m_vecAttributes, &GetAttributeText);
    ZyNodeDrawing::ListMemberTexts(texts, cls->m_vecMethods, &GetMethodText);
}

void ZyClassGraph::ChangeSize(int index, const ZyDrawPoint& point)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_vecCtrlPoint.size())
        return;
    const bool changed = index < 8 ? ChangeSizeFollowingConnectors(index, point) : MoveDivider(index, point);
    if (!changed)
        return;
    if (m_pGraphObj != nullptr)
    {
        // The bound object gets the new size at once, while the compartment heights reach it only
        // through SaveToUMLGraphObj.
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
    // Measured text widths; the counts below are characters. FitWidth takes whichever of the two
    // asks for more room.
    const long long widest = std::max({NameTextWidth(*cls), WidestMemberText(cls->m_vecAttributes, &GetAttributeText),
                                       WidestMemberText(cls->m_vecMethods, &GetMethodText)});

    const long long longest = std::max({ZyCompartments::LongestNameText(*cls),
                                        static_cast<long long>(cls->GetMaxLengthOfAttribute()),
                                        static_cast<long long>(cls->GetMaxLengthOfMethod())});

    const long long lineHeight = GetLineHeight();
    const int width = ZyCompartments::FitWidth(widest, longest, m_tmFont.tmAveCharWidth);
    const int nameHeight = ZyCompartments::NameHeight(*cls, lineHeight);
    const int attributeHeight = ZyCompartments::MemberListHeight(cls->GetAttributeCount(), lineHeight);
    const int operationHeight = ZyCompartments::MemberListHeight(cls->GetMethodCount(), lineHeight);
    const int height = ZyNodeDrawing::ClampSize(static_cast<long long>(nameHeight) + attributeHeight + operationHeight);

    // The operation height is left out of the list because the last compartment takes the rest of
    // the box. With a line height of 16, no stereotype, three attributes and no operations, the
    // parts are 20, 52 and 20, so the box is 92 high and the list is {20, 52}.
    FitBox(width, height, {nameHeight, attributeHeight});
}

void ZyClassGraph::DrawSample(ZyDrawContext* dc, const ZyDrawSize& area)
{
    if (dc == nullptr)
        return;
    const ZyNodeDrawing::SampleScope scope(*dc, DefaultFormat());
    ZyTextMetric metrics;
    dc->GetTextMetrics(metrics);
    const std::string sample = "Zyvane";
    // For an average character width of 7 this is 11 * 8 + 4 = 92; a line of 16 makes each of the
    // three cells 20 high.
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
