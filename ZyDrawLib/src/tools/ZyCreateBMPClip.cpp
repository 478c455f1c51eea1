#include "ZyCreateBMPClip.h"

#include <algorithm>

#include "ToolResult.h"
#include "ToolTypeCode.h"
#include "ZyRectangleGraph.h"

ZyCreateBMPClip::ZyCreateBMPClip() = default;

ZyCreateBMPClip::~ZyCreateBMPClip() = default;

int ZyCreateBMPClip::GetType()
{
    return ToolTypeBMPClip;
}

int ZyCreateBMPClip::OnLButtonDown(unsigned, const ZyDrawPoint& point)
{
    ++m_iClickCount;
    if (m_iClickCount == 1)
    {
        m_ptFirst = point;
        m_ptSecond = point;
        m_bBandShown = false;
        return ToolResultNone;
    }
    // A repaint since the last move has wiped the band already.
    if (m_bBandShown && m_bRefresh == 0)
        DrawBand();
    m_bBandShown = false;
    m_ptSecond = point;
    m_iClickCount = 0;
    return ToolResultClipDone;
}

int ZyCreateBMPClip::OnMouseMove(unsigned, const ZyDrawPoint& point)
{
    if (m_iClickCount != 1)
        return ToolResultNone;
    if (m_bBandShown && m_bRefresh == 0)
        DrawBand();
    // The band drawn now is on the screen whatever the last repaint was:
    // the next erase must not be skipped.
    m_bRefresh = 0;
    m_ptSecond = point;
    DrawBand();
    m_bBandShown = true;
    return ToolResultNone;
}

int ZyCreateBMPClip::OnLButtonUp(unsigned, const ZyDrawPoint&)
{
    return ToolResultNone;
}

int ZyCreateBMPClip::Cancel()
{
    m_iClickCount = 0;
    return ToolResultNone;
}

int ZyCreateBMPClip::GetClipRect(ZyDrawPoint* topLeft, ZyDrawPoint* bottomRight) const
{
    if (topLeft != nullptr)
        *topLeft = ZyDrawPoint(std::min(m_ptFirst.x, m_ptSecond.x), std::min(m_ptFirst.y, m_ptSecond.y));
    if (bottomRight != nullptr)
        *bottomRight = ZyDrawPoint(std::max(m_ptFirst.x, m_ptSecond.x), std::max(m_ptFirst.y, m_ptSecond.y));
    return 1;
}

void ZyCreateBMPClip::DrawBand() const
{
    if (m_pDC == nullptr)
        return;
    ZyRectangleGraph band(m_ptFirst, m_ptSecond, 1);
    band.GenerateCtrlPoint();
    band.SetOffsetPoint(m_ptScroll);
    band.DrawDragSelectBox(m_pDC);
}
