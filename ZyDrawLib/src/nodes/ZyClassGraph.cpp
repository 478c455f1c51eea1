#include "ZyClassGraph.h"

#include <algorithm>
#include <climits>

#include "ElementTypeCode.h"
#include "ZyApplicationConfig.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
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

int ZyClassGraph::GenerateUMLGraphObj()
{
    if (ZyNodeBinding::BindNew(*this, &ZyFactory::ProduceClass, &ZyFactory::DestoryClass) == 0)
        return 0;
    return ZyClassGraph::SaveToUMLGraphObj();
}

int ZyClassGraph::GenerateGraphFromUMLGraphObj()
{
    return ZyClassGraph::ReadFromUMLGraphObj();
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
    if (!ZyNodeBinding::Shows(m_pGraphObj, TypeClass) || ZyStaticObjectGraph::ReadFromUMLGraphObj() == 0)
        return 0;
    m_iNameHeight = m_pGraphObj->m_iHeightLayer[0];
    m_iAttributeHeight = m_pGraphObj->m_iHeightLayer[1];
    return 1;
}

void ZyClassGraph::GenerateCtrlPoint()
{
    GenerateBoxCtrlPoints();
    ResizeCtrlPoints(10);
    m_vecCtrlPoint[8] = m_ptStart + ZyDrawPoint(m_iWidth / 2, m_iNameHeight);
    const int nameAndAttributes = ZyNodeDrawing::ClampSize(static_cast<long long>(m_iNameHeight) + m_iAttributeHeight);
    m_vecCtrlPoint[9] = m_ptStart + ZyDrawPoint(m_iWidth / 2, nameAndAttributes);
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
    const int x = o.x;
    const int y = o.y;
    const int w = m_iWidth;
    const int h = m_iHeight;
    const int n = m_iNameHeight;
    const int nameAndAttributes = ZyNodeDrawing::ClampSize(static_cast<long long>(n) + m_iAttributeHeight);
    dc->Rectangle(x, y, x + w, y + h);
    if (n < h)
    {
        dc->MoveTo(x, y + n);
        dc->LineTo(x + w, y + n);
    }
    if (nameAndAttributes < h)
    {
        dc->MoveTo(x, y + nameAndAttributes);
        dc->LineTo(x + w, y + nameAndAttributes);
    }

    if (const auto* cls = dynamic_cast<const ZyClass*>(ZyNodeBinding::ElementOf(m_pGraphObj)); cls != nullptr)
    {
        const int lineHeight = GetLineHeight();
        const ZyDrawRect nameArea = n < h ? ZyDrawRect(x, y, x + w, y + n) : ZyDrawRect(x, y, x + w, y + h);
        ZyNodeDrawing::DrawNameCompartment(dc, nameArea, cls->GetStereoType(), cls->GetName(), lineHeight);
        if (n < h)
        {
            const bool threeCompartments = nameAndAttributes < h;
            const ZyDrawRect attributes(x, y + n, x + w, threeCompartments ? y + nameAndAttributes : y + h);
            ZyNodeDrawing::DrawMembers(dc, attributes, lineHeight, m_fmtFont.m_LogFont, cls->m_vecAttributes,
                                       &GetAttributeText);
            if (threeCompartments)
                ZyNodeDrawing::DrawMembers(dc, ZyDrawRect(x, y + nameAndAttributes, x + w, y + h), lineHeight,
                                           m_fmtFont.m_LogFont, cls->m_vecMethods, &GetMethodText);
        }
    }
    if (m_iShortcut != 0)
        ZyNodeDrawing::DrawShortcutMarker(dc, x, y + h);
}

void ZyClassGraph::DrawCtrlLine(ZyDrawContext* dc, bool)
{
    if (dc == nullptr)
        return;
    GenerateCtrlPoint();
    const ZyDrawPoint p = m_vecCtrlPoint[0] - m_ptOffset;
    const int nameAndAttributes = ZyNodeDrawing::ClampSize(static_cast<long long>(m_iNameHeight) + m_iAttributeHeight);
    const ZyNodeDrawing::EchoScope echo(*dc);
    dc->Rectangle(p.x, p.y, p.x + m_iWidth, p.y + m_iHeight);
    dc->MoveTo(p.x, p.y + m_iNameHeight);
    dc->LineTo(p.x + m_iWidth, p.y + m_iNameHeight);
    dc->MoveTo(p.x, p.y + nameAndAttributes);
    dc->LineTo(p.x + m_iWidth, p.y + nameAndAttributes);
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
        const ZyDrawPoint handle = m_vecCtrlPoint[static_cast<std::size_t>(index)];
        const long long dx = static_cast<long long>(point.x) - handle.x;
        const long long dy = static_cast<long long>(point.y) - handle.y;
        const long long n = m_iNameHeight;
        const long long a = m_iAttributeHeight;
        if (dx == 0 && dy == 0)
            return;
        // No compartment may end up 0 or less high.
        if (index == 8)
        {
            if (!(-n < dy && dy < a))
                return;
            m_iNameHeight = static_cast<int>(n + dy);
            m_iAttributeHeight = static_cast<int>(a - dy);
        }
        else
        {
            if (!(-a < dy && dy < static_cast<long long>(m_iHeight) - n - a))
                return;
            m_iAttributeHeight = static_cast<int>(a + dy);
        }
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
    const bool hasStereotype = !cls->GetStereoType().empty();
    long long longest = static_cast<long long>(cls->GetName().size());
    if (hasStereotype)
        longest = std::max(longest, static_cast<long long>(cls->GetStereoType().size()) + 4);
    longest = std::max<long long>(longest, cls->GetMaxLengthOfAttribute());
    longest = std::max<long long>(longest, cls->GetMaxLengthOfMethod());

    const long long lineHeight = GetLineHeight();
    const int width = ZyNodeDrawing::ClampSize((m_tmFont.tmAveCharWidth + 1LL) * longest + 4);
    const int nameHeight = ZyNodeDrawing::ClampSize((hasStereotype ? 2 : 1) * lineHeight + 4);
    const int attributeHeight = ZyNodeDrawing::ClampSize(std::max(cls->GetAttributeCount(), 1) * lineHeight + 4);
    const int operationHeight = ZyNodeDrawing::ClampSize(std::max(cls->GetMethodCount(), 1) * lineHeight + 4);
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
