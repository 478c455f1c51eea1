/*
 * Turns stored compartment heights into divider distances from the box's top, which drawing,
 * handle placement and area lookup then share. An object is a snapshot: DragDivider edits the
 * caller's heights, and a new object has to be built to see the result. The static sizing
 * functions add 4 pixels of padding to the text's size.
 */
#include "ZyCompartments.h"

#include <algorithm>

#include "ZyDrawContext.h"
#include "ZyNodeDrawing.h"
#include "ZyObjectRoot.h"
#include "ZyTextMetric.h"

ZyCompartments::ZyCompartments(const ZyDrawPoint& origin, int w, int h, const std::vector<int>& heights)
    : m_origin(origin), m_width(w), m_height(h)
{
    long long top = 0;
    for (const int height : heights)
    {
        // The first height is taken as it stands, and later sums are clamped. Heights of 20 and 52
        // give dividers at 20 and 72.
        const int divider = m_dividers.empty() ? height : ZyNodeDrawing::ClampSize(top + height);
        m_dividers.push_back(divider);
        top = divider;
    }
}

void ZyCompartments::DrawFrame(ZyDrawContext* dc) const
{
    const int x = m_origin.x;
    const int y = m_origin.y;
    dc->Rectangle(x, y, x + m_width, y + m_height);
    for (const int divider : m_dividers)
    {
        // A divider exactly on the bottom is left out too, as the outline already draws that line.
        if (divider < m_height)
        {
            dc->MoveTo(x, y + divider);
            dc->LineTo(x + m_width, y + divider);
        }
    }
}

void ZyCompartments::DrawEcho(ZyDrawContext& dc) const
{
    const int x = m_origin.x;
    const int y = m_origin.y;
    const ZyNodeDrawing::EchoScope echo(dc);
    dc.Rectangle(x, y, x + m_width, y + m_height);
    for (const int divider : m_dividers)
    {
        dc.MoveTo(x, y + divider);
        dc.LineTo(x + m_width, y + divider);
    }
}

void ZyCompartments::PlaceDividerHandles(std::vector<ZyDrawPoint>& handles, std::size_t first) const
{
    for (std::size_t i = 0; i < m_dividers.size() && first + i < handles.size(); ++i)
        handles[first + i] = m_origin + ZyDrawPoint(m_width / 2, m_dividers[i]);
}

bool ZyCompartments::GetArea(ZyDrawRect& area, std::size_t index) const
{
    if (index > m_dividers.size())
        return false;
    // In a box 60 high with dividers at 20 and 72, area 0 spans 0 to 20, area 1 runs from 20 to
    // the bottom at 60, and area 2 returns false with the caller's rectangle unchanged.
    for (std::size_t i = 0; i < index; ++i)
    {
        if (m_dividers[i] >= m_height)
            return false;
    }
    const int x = m_origin.x;
    const int y = m_origin.y;
    const bool ownDivider = index < m_dividers.size() && m_dividers[index] < m_height;
    const int top = index == 0 ? y : y + m_dividers[index - 1];
    const int bottom = ownDivider ? y + m_dividers[index] : y + m_height;
    area = ZyDrawRect(x, top, x + m_width, bottom);
    return true;
}

bool ZyCompartments::DragDivider(std::vector<int>& heights, int boxHeight, std::size_t index,
                                 const ZyDrawPoint& handle, const ZyDrawPoint& point)
{
    if (index >= heights.size())
        return false;
    const long long dx = static_cast<long long>(point.x) - handle.x;
    const long long dy = static_cast<long long>(point.y) - handle.y;
    if (dx == 0 && dy == 0)
        return false;
    const long long above = heights[index];
    long long below = boxHeight;
    // The room below is the next stored height or, for the last divider, what the stored heights
    // leave of the box. With a box of 100 and heights 20 and 52, the last divider has 28 below it
    // and may move by -51 to 27.
    if (index + 1 < heights.size())
        below = heights[index + 1];
    else
        for (const int height : heights)
            below -= height;
    if (!(-above < dy && dy < below))
        return false;
    // What one compartment gains the next one loses, so the dividers further down stay where they
    // are. The last compartment has no stored height to correct.
    heights[index] = static_cast<int>(above + dy);
    if (index + 1 < heights.size())
        heights[index + 1] = static_cast<int>(below - dy);
    return true;
}

long long ZyCompartments::LongestNameText(const ZyObjectRoot& element)
{
    long long longest = static_cast<long long>(ZyTextColumns(element.GetName()));
    if (!element.GetStereoType().empty())
        longest = std::max(longest, static_cast<long long>(ZyTextColumns(element.GetStereoType())) + 4);
    return longest;
}

int ZyCompartments::NameHeight(const ZyObjectRoot& element, long long lineHeight)
{
    return ZyNodeDrawing::ClampSize((element.GetStereoType().empty() ? 1 : 2) * lineHeight + 4);
}

int ZyCompartments::MemberListHeight(int members, long long lineHeight)
{
    return ZyNodeDrawing::ClampSize(std::max(members, 1) * lineHeight + 4);
}

int ZyCompartments::FitWidth(long long widestText, long long longestText, int averageCharWidth)
{
    // For a widest text of 90 pixels, 12 characters and an average width of 7, the count asks for
    // 96 and wins, giving 100.
    return ZyNodeDrawing::ClampSize(std::max(widestText, (averageCharWidth + 1LL) * longestText) + 4);
}
