#include "ZyInterfaceGraph.h"

#include <algorithm>
#include <climits>

#include "ElementTypeCode.h"
#include "ZyApplicationConfig.h"
#include "ZyInterface.h"
#include "ZyDrawContext.h"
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

int ZyInterfaceGraph::GenerateUMLGraphObj()
{
    if (ZyNodeBinding::BindNew(*this, &ZyFactory::ProduceInterface, &ZyFactory::DestoryInterface) == 0)
        return 0;
    return ZyInterfaceGraph::SaveToUMLGraphObj();
}

int ZyInterfaceGraph::GenerateGraphFromUMLGraphObj()
{
    return ZyInterfaceGraph::ReadFromUMLGraphObj();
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
    if (!ZyNodeBinding::Shows(m_pGraphObj, TypeInterface) || ZyStaticObjectGraph::ReadFromUMLGraphObj() == 0)
        return 0;
    m_iNameHeight = m_pGraphObj->m_iHeightLayer[0];
    return 1;
}

void ZyInterfaceGraph::GenerateCtrlPoint()
{
    GenerateBoxCtrlPoints();
    ResizeCtrlPoints(9);
    m_vecCtrlPoint[8] = m_ptStart + ZyDrawPoint(m_iWidth / 2, m_iNameHeight);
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
    const int x = o.x;
    const int y = o.y;
    const int w = m_iWidth;
    const int h = m_iHeight;
    const int n = m_iNameHeight;
    dc->Rectangle(x, y, x + w, y + h);
    if (n < h)
    {
        dc->MoveTo(x, y + n);
        dc->LineTo(x + w, y + n);
    }
    if (const auto* face = dynamic_cast<const ZyInterface*>(ZyNodeBinding::ElementOf(m_pGraphObj));
        face != nullptr)
    {
        const int lineHeight = GetLineHeight();
        ZyNodeDrawing::DrawNameCompartment(dc, n < h ? ZyDrawRect(x, y, x + w, y + n) : ZyDrawRect(x, y, x + w, y + h),
                                           face->GetStereoType(), face->GetName(), lineHeight);
        if (n < h)
            ZyNodeDrawing::DrawMembers(dc, ZyDrawRect(x, y + n, x + w, y + h), lineHeight, m_fmtFont.m_LogFont,
                                       face->m_vecMethods, &GetMethodText);
    }
    if (m_iShortcut != 0)
        ZyNodeDrawing::DrawShortcutMarker(dc, x, y + h);
}

void ZyInterfaceGraph::DrawCtrlLine(ZyDrawContext* dc, bool)
{
    if (dc == nullptr)
        return;
    GenerateCtrlPoint();
    const ZyDrawPoint p = m_vecCtrlPoint[0] - m_ptOffset;
    // The whole state comes back, the brush included.
    const ZyNodeDrawing::EchoScope echo(*dc);
    dc->Rectangle(p.x, p.y, p.x + m_iWidth, p.y + m_iHeight);
    dc->MoveTo(p.x, p.y + m_iNameHeight);
    dc->LineTo(p.x + m_iWidth, p.y + m_iNameHeight);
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
    const ZyDrawPoint handle = m_vecCtrlPoint[8];
    const long long dx = static_cast<long long>(point.x) - handle.x;
    const long long dy = static_cast<long long>(point.y) - handle.y;
    const long long n = m_iNameHeight;
    if (dx == 0 && dy == 0)
        return;
    // The divider stays strictly inside the box.
    if (dy >= static_cast<long long>(m_iHeight) - n || dy <= -n)
        return;
    m_iNameHeight = static_cast<int>(n + dy);
    SetAutoAdjust(0);
    GenerateCtrlPoint();
}

void ZyInterfaceGraph::AutoAdjust()
{
    const auto* face = dynamic_cast<const ZyInterface*>(ZyNodeBinding::ElementOf(m_pGraphObj));
    if (face == nullptr)
        return;
    const bool hasStereotype = !face->GetStereoType().empty();
    long long longest = static_cast<long long>(face->GetName().size());
    if (hasStereotype)
        longest = std::max(longest, static_cast<long long>(face->GetStereoType().size()) + 4);
    longest = std::max<long long>(longest, face->GetMaxLengthOfMethod());

    const long long lineHeight = GetLineHeight();
    const int width = ZyNodeDrawing::ClampSize((m_tmFont.tmAveCharWidth + 1LL) * longest + 4);
    const int nameHeight = ZyNodeDrawing::ClampSize((hasStereotype ? 2 : 1) * lineHeight + 4);
    const int height = ZyNodeDrawing::ClampSize(nameHeight + std::max(face->GetMethodCount(), 1) * lineHeight + 4);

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
