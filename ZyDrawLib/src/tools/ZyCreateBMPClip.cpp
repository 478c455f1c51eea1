/*
 * Lets the user mark a rectangle with two presses. The first press fixes one corner, mouse moves
 * stretch a band from it, and the second press fixes the other corner and reports the clip as
 * done. Drawing the band a second time at the same corners wipes it, so m_bBandShown has to match
 * what is on the screen.
 */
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
    if (m_bBandShown)
        DrawBand();
    m_bBandShown = false;
    m_ptSecond = point;
    // Back to zero, so the next press starts a new rectangle; both corners stay readable through
    // GetClipRect.
    m_iClickCount = 0;
    return ToolResultClipDone;
}

int ZyCreateBMPClip::OnMouseMove(unsigned, const ZyDrawPoint& point)
{
    if (m_iClickCount != 1)
        return ToolResultNone;
    // A repaint since the last move has wiped the band already.
    if (m_bBandShown && m_bRefresh == 0)
        DrawBand();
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
    // The corners may be pressed in any order: (50,10) and then (20,40) gives (20,10) and (50,40).
    // Either pointer may be null.
    if (topLeft != nullptr)
        *topLeft = ZyDrawPoint(std::min(m_ptFirst.x, m_ptSecond.x), std::min(m_ptFirst.y, m_ptSecond.y));
    if (bottomRight != nullptr)
        *bottomRight = ZyDrawPoint(std::max(m_ptFirst.x, m_ptSecond.x), std::max(m_ptFirst.y, m_ptSecond.y));
    return 1;
}

void ZyCreateBMPClip::DrawBand() const
{
    ZyRectangleGraph::DrawSelectionBand(m_pDC, m_ptFirst, m_ptSecond, m_ptScroll);
}
