/*
 * Draws a node figure with a centred block of up to three text lines and can size the node so that
 * the block fits. Drawing, metrics and fitting take their text from GetShownText and GetThirdLine,
 * so an override of either affects all three alike. AdjustToText computes a size with FittedSize
 * and applies it through ResizeFitted, which goes by way of ChangeSize. Without a model element
 * the figure is drawn bare and fitting only sets the flag.
 */
#include "ZyLabelledNodeGraph.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "ZyDrawContext.h"
#include "ZyNodeBinding.h"
#include "ZyNodeDrawing.h"

ZyLabelledNodeGraph::~ZyLabelledNodeGraph() = default;

// The box starts at the origin passed in, not at m_ptStart, so the caller decides about offsets.
void ZyLabelledNodeGraph::DrawBody(ZyDrawContext* dc, const ZyDrawPoint& o)
{
    const ZyDrawRect box(o.x, o.y, o.x + m_iWidth, o.y + m_iHeight);
    DrawFigure(dc, box);
    if (const ZyObjectRoot* element = ZyNodeBinding::ElementOf(m_pGraphObj); element != nullptr)
        ZyNodeDrawing::DrawNameBlock(dc, GetTextArea(box), element->GetStereoType(), GetShownText(*element),
                                     GetThirdLine(*element), GetLineHeight());
}

void ZyLabelledNodeGraph::ChangeSize(int index, const ZyDrawPoint& point)
{
    ChangeSizeFollowingConnectors(index, point);
}

void ZyLabelledNodeGraph::ListLineTexts(std::vector<std::string>& texts) const
{
    const ZyObjectRoot* element = ZyNodeBinding::ElementOf(m_pGraphObj);
    if (element == nullptr)
        return;
    texts.push_back(element->GetStereoType());
    texts.push_back(GetShownText(*element));
    if (const std::string* third = GetThirdLine(*element))
        texts.push_back(*third);
}

// Only turns the flag on; the resizing is done in AdjustToText.
void ZyLabelledNodeGraph::AutoAdjust()
{
    SetAutoAdjust(1);
}

void ZyLabelledNodeGraph::AdjustToText()
{
    const ZyObjectRoot* element = ZyNodeBinding::ElementOf(m_pGraphObj);
    if (element == nullptr)
    {
        SetAutoAdjust(1);
        return;
    }
    ResizeFitted(FittedSize(*element, GetNormalSize()));
}

// Override this where fitting must use a different area from the one drawn in. FittedSize relies
// on it growing with the box.
ZyDrawRect ZyLabelledNodeGraph::GetFitArea(const ZyDrawRect& box) const
{
    return GetTextArea(box);
}

ZyDrawSize ZyLabelledNodeGraph::FittedSize(const ZyObjectRoot& element, const ZyDrawSize& least) const
{
    // The lines DrawNameBlock draws.
    std::vector<std::string> lines;
    if (!element.GetStereoType().empty())
        lines.push_back(ZyNodeDrawing::StereotypeLine(element.GetStereoType()));
    lines.push_back(GetShownText(element));
    if (const std::string* third = GetThirdLine(element); third != nullptr && !third->empty())
        lines.push_back(*third);
    long long widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, TextWidth(line));
    // The block is centred 2 px inside the area on every side.
    const long long needWidth = widest + 4;
    // Two lines of height 16 need 2 * 16 + 4 = 36.
    const long long needHeight = static_cast<long long>(lines.size()) * GetLineHeight() + 4;

    // The cap keeps the sides well within int range, and the sums use long long so that a very
    // long text cannot overflow.
    constexpr long long kLargest = INT_MAX / 4;
    long long w = std::clamp<long long>(least.cx, 1, kLargest);
    long long h = std::clamp<long long>(least.cy, 1, kLargest);
    // The fit area grows with the box, never faster: each step adds what is
    // missing, and the box converges on the smallest that holds the block.
    for (int step = 0; step < 200; ++step)
    {
        // If the area is half the box and 100 is needed, a side of 100 grows to 150, 175, 188 and
        // on to 200. The step limit ends the loop when an area never becomes large enough.
        const ZyDrawRect area = GetFitArea(ZyDrawRect(0, 0, static_cast<int>(w), static_cast<int>(h)));
        const long long missingWidth = needWidth - area.Width();
        const long long missingHeight = needHeight - area.Height();
        if ((missingWidth <= 0 && missingHeight <= 0) || (w == kLargest && h == kLargest))
            break;
        if (missingWidth > 0)
            w = std::min(kLargest, w + missingWidth);
        if (missingHeight > 0)
            h = std::min(kLargest, h + missingHeight);
    }
    return ZyDrawSize(static_cast<int>(w), static_cast<int>(h));
}

void ZyLabelledNodeGraph::ResizeFitted(const ZyDrawSize& size)
{
    // The control points must match the current box before point 4 is dragged to the new corner.
    // The flag is set last, so it is on whatever ChangeSize did to it.
    GenerateCtrlPoint();
    ChangeSize(4, m_ptStart + ZyDrawPoint(size.cx, size.cy));
    SetAutoAdjust(1);
}

// Sizes are truncated, and an odd remainder goes to the right or bottom: a width of 101 with share
// 0.5 gives 50, with 25 on the left and 26 on the right.
ZyDrawRect ZyLabelledNodeGraph::CentredShare(const ZyDrawRect& box, double share)
{
    const int w = static_cast<int>(box.Width() * share);
    const int h = static_cast<int>(box.Height() * share);
    const int left = box.left + (box.Width() - w) / 2;
    const int top = box.top + (box.Height() - h) / 2;
    return ZyDrawRect(left, top, left + w, top + h);
}

std::string ZyLabelledNodeGraph::GetShownText(const ZyObjectRoot& element) const
{
    return element.GetName();
}

// Null means no third line; an override must return a string that outlives the call.
const std::string* ZyLabelledNodeGraph::GetThirdLine(const ZyObjectRoot&) const
{
    return nullptr;
}

void ZyLabelledNodeGraph::DrawSampleText(ZyDrawContext* dc, const ZyDrawRect& textArea)
{
    ZyDrawRect text;
    if (GetInnerRect(text, textArea))
        dc->DrawText("Zyvane", text, ZyNodeDrawing::kCentred);
}
