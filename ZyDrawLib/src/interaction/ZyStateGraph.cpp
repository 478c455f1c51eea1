/*
 * Draws a state as a rounded box with a name compartment above its action lines, and handles
 * resizing of the box and of the divider between the two parts. m_iNameHeight places that divider;
 * drawing, control points, saving and reading all work from it. AutoAdjust measures the texts and
 * sets box and divider together, while dragging the divider switches automatic sizing off. The
 * texts come from the ZyState behind the graph, and without one DrawFigure stops after the outline
 * and divider.
 */
#include "ZyStateGraph.h"

#include <algorithm>
#include <climits>

#include "ZyActionOfState.h"
#include "ZyApplicationConfig.h"
#include "ZyDrawContext.h"
#include "ZyFactory.h"
#include "ZyGraphObject.h"
#include "ZyState.h"
#include "ZyTools.h"

namespace
{
constexpr unsigned kNameFlags =
    ZyDrawContext::TextCenter | ZyDrawContext::TextVCenter | ZyDrawContext::TextSingleLine;
// The action lines keep this far inside the box.
constexpr int kActionMargin = 10;
// The name compartment is this much higher than its text lines.
constexpr int kNameSpare = 14;
// Added to the name width only; action lines allow for 2 * 10 + 4 = 24 instead.
constexpr int kWidthSpare = 14;
// Room below the name compartment beyond the action lines: both margins and
// the inner rectangle's 2 px on each side.
constexpr int kActionSpare = 24;
// The divider handle comes directly after the box handles 0 to 7.
constexpr int kDividerHandle = 8;
} // namespace

int ZyStateGraph::m_iNormalWidth = 120;
int ZyStateGraph::m_iNormalHeight = 60;
// DrawSample reads this, but Init gives new states its own literal 30, so changing the value here
// leaves them as they are.
int ZyStateGraph::m_iNormalNameHeight = 30;

ZyObjectRoot* ZyStateGraph::ProduceElement(ZyFactory& factory)
{
    return factory.ProduceState();
}

const ZyFormat& ZyStateGraph::DefaultFormat()
{
    return ZyApplicationConfig::GetCurrConfig()->m_StateDefFormat;
}

ZyStateGraph::ZyStateGraph()
{
    ZyStateGraph::Init();
}

ZyStateGraph::ZyStateGraph(const ZyDrawPoint& start)
{
    ZyStateGraph::Init();
    // Set after Init, so that nothing Init does can replace the given point.
    m_ptStart = start;
}

ZyStateGraph::~ZyStateGraph() = default;

void ZyStateGraph::Init()
{
    ZyChartNodeKind::Init();
    InitKind();
    m_iNameHeight = 30;
}

int ZyStateGraph::SaveToUMLGraphObj()
{
    if (ZyChartNodeKind::SaveToUMLGraphObj() == 0)
        return 0;
    m_pGraphObj->m_iHeightLayer[0] = m_iNameHeight;
    return 1;
}

int ZyStateGraph::ReadFromUMLGraphObj()
{
    if (ZyChartNodeKind::ReadFromUMLGraphObj() == 0)
        return 0;
    m_iNameHeight = m_pGraphObj->m_iHeightLayer[0];
    return 1;
}

// For a state at (100, 50), 120 wide with a name height of 30, the divider handle lands at (160,
// 80).
void ZyStateGraph::GenerateCtrlPoint()
{
    GenerateBoxCtrlPoints();
    ResizeCtrlPoints(9);
    m_vecCtrlPoint[kDividerHandle] = m_ptStart + ZyDrawPoint(m_iWidth / 2, m_iNameHeight);
}

void ZyStateGraph::DrawCtrlLine(ZyDrawContext* dc, bool)
{
    if (dc == nullptr)
        return;
    GenerateCtrlPoint();
    const ZyDrawPoint q = m_vecCtrlPoint[0] - m_ptOffset;
    dc->SaveState();
    // With XOR, drawing the same outline a second time erases it, so the geometry must be
    // unchanged between the two calls.
    dc->SetROP2(ZyDrawContext::RopXor);
    dc->SetBkMode(ZyDrawContext::Opaque);
    dc->SelectPen(ZyPen::Make(ZyPen::Solid, 1, 0x0000C0C0));
    dc->SelectBrush(ZyBrush::Null());
    dc->Rectangle(q.x, q.y, q.x + m_iWidth, q.y + m_iHeight);
    dc->MoveTo(q.x, q.y + m_iNameHeight);
    dc->LineTo(q.x + m_iWidth, q.y + m_iNameHeight);
    dc->RestoreState();
}

void ZyStateGraph::Move(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    ZyChartNodeKind::Move(from, to);
    // The graphic object follows at once, so that a save that does not
    // go through this graph still finds the state where it is shown.
    if (m_pGraphObj != nullptr)
        CPointToZyPoint(m_pGraphObj->m_StartPoint, m_ptStart);
}

// The divider moves only vertically and must stay inside the box: with height 60 and name height
// 30, dy may run from -29 to 29, which leaves a name height of 1 to 59. A drag beyond that is
// dropped as a whole, not cut to the limit.
void ZyStateGraph::ChangeSize(int index, const ZyDrawPoint& point)
{
    if (index != kDividerHandle)
    {
        ZyChartNodeKind::ChangeSize(index, point);
        return;
    }
    if (m_vecCtrlPoint.size() <= static_cast<std::size_t>(kDividerHandle))
        return;
    const ZyDrawPoint handle = m_vecCtrlPoint[kDividerHandle];
    // Taken in 64 bits because the difference of two distant int coordinates can overflow; once
    // past the check below it fits an int again.
    const long long dy = static_cast<long long>(point.y) - handle.y;
    if (point == handle || dy >= static_cast<long long>(m_iHeight) - m_iNameHeight || dy <= -m_iNameHeight)
        return;
    m_iNameHeight += static_cast<int>(dy);
    SetAutoAdjust(0);
    GenerateCtrlPoint();
}

// With a line height of 16, no stereotype and two actions, the name compartment gets 16 + 14 = 30
// and the box 30 + 32 + 24 = 86. A state without actions keeps room for one line. If the element
// is no ZyState, size and auto-adjust flag stay as they were.
void ZyStateGraph::AutoAdjust()
{
    GenerateCtrlPoint();
    const auto* state = dynamic_cast<const ZyState*>(GetElement());
    if (state == nullptr)
        return;
    const std::string& stereotype = state->GetStereoType();
    const long long nameWidth = NameLinesWidth(state->GetName(), stereotype);
    long long actionWidth = 0;
    for (const ZyActionOfState& action : state->m_vecActions)
        actionWidth = std::max(actionWidth, TextWidth(GetStringFromAction(action)));
    const int lineHeight = GetLineHeight();
    // The action lines keep their margins and the inner rectangle's 2 px inside the box.
    const int width = static_cast<int>(std::clamp<long long>(
        std::max(nameWidth + kWidthSpare, actionWidth + 2 * kActionMargin + 4), 1, INT_MAX / 2));
    const int nameHeight = (stereotype.empty() ? lineHeight : 2 * lineHeight) + kNameSpare;
    const int height = nameHeight + lineHeight * std::max(state->GetActionCount(), 1) + kActionSpare;

    GenerateCtrlPoint();
    // Handle 4 is the bottom-right corner, so one call sets width and height. The control points
    // were renewed just before, so the drag starts from the current corner.
    ChangeSize(4, m_ptStart + ZyDrawPoint(width, height));
    m_iNameHeight = nameHeight;
    GenerateCtrlPoint();
    // Set last, so that the resize above cannot leave the flag cleared.
    SetAutoAdjust(1);
}

// Measuring, listing and drawing all take the action text from here, which keeps the width found
// by AutoAdjust valid for what DrawFigure writes.
std::string ZyStateGraph::GetStringFromAction(const ZyActionOfState& action)
{
    return std::string(ZyActionOfState::GetTriggerWord(action.m_iTriggerEvent)) + "/" + action.m_strName;
}

void ZyStateGraph::ListLineTexts(std::vector<std::string>& texts) const
{
    const auto* state = dynamic_cast<const ZyState*>(GetElement());
    if (state == nullptr)
        return;
    // Pushed even when empty, so the name is the second entry added and the actions follow it.
    texts.push_back(state->GetStereoType());
    texts.push_back(state->GetName());
    for (const ZyActionOfState& action : state->m_vecActions)
        texts.push_back(GetStringFromAction(action));
}

void ZyStateGraph::DrawFigure(ZyDrawContext& dc, const ZyDrawPoint& p)
{
    const int w = m_iWidth;
    const int h = m_iHeight;
    const int nh = m_iNameHeight;
    dc.RoundRect(p.x, p.y, p.x + w, p.y + h, w / 2, h / 2);
    if (nh < h)
    {
        dc.MoveTo(p.x, p.y + nh);
        dc.LineTo(p.x + w, p.y + nh);
    }

    const auto* state = dynamic_cast<const ZyState*>(GetElement());
    if (state == nullptr)
        return;
    DrawNameTexts(dc, ZyDrawRect(p.x, p.y, p.x + w, p.y + nh), state->GetName(), state->GetStereoType());

    ZyDrawRect area;
    // At p = (0, 0), a 120 by 60 box with a name height of 30 passes (10, 40, 110, 50) here.
    if (!GetInnerRect(area, ZyDrawRect(p.x + kActionMargin, p.y + nh + kActionMargin, p.x + w - kActionMargin,
                                       p.y + h - kActionMargin)))
        return;
    const int lineHeight = GetLineHeight();
    int index = 0;
    for (const ZyActionOfState& action : state->m_vecActions)
    {
        ZyDrawRect line;
        if (GetLineRect(line, index++, lineHeight, area))
            dc.DrawText(GetStringFromAction(action), line, 0);
    }
}

// Centres one or two full lines if they fit. Otherwise the inner rectangle is shared out with the
// stereotype first: at a line height of 16, an inner height of 26 gives it 16 and leaves the name
// 10, while a height of 16 or less shows the stereotype alone.
void ZyStateGraph::DrawNameTexts(ZyDrawContext& dc, const ZyDrawRect& nameBox, const std::string& name,
                                 const std::string& stereotype) const
{
    const int lineHeight = GetLineHeight();
    const std::string marked = stereotype.empty() ? std::string() : "<<" + stereotype + ">>";
    ZyDrawRect r;
    if (GetCenterTextRect(r, nameBox, marked.empty() ? 1 : 2, lineHeight))
    {
        ZyDrawRect line(r.left, r.top, r.right, r.top + lineHeight);
        if (!marked.empty())
        {
            dc.DrawText(marked, line, kNameFlags);
            line.Offset(0, lineHeight);
        }
        dc.DrawText(name, line, kNameFlags);
        return;
    }
    if (!GetInnerRect(r, nameBox))
        return;
    if (marked.empty())
        dc.DrawText(name, r, kNameFlags);
    else if (r.Height() <= lineHeight)
        dc.DrawText(marked, r, kNameFlags);
    else
    {
        dc.DrawText(marked, ZyDrawRect(r.left, r.top, r.right, r.top + lineHeight), kNameFlags);
        dc.DrawText(name, ZyDrawRect(r.left, r.top + lineHeight, r.right, r.bottom), kNameFlags);
    }
}

void ZyStateGraph::DrawSample(ZyDrawContext* dc, const ZyDrawSize& size)
{
    ZyStateGraph sample;
    sample.m_iNameHeight = m_iNormalNameHeight;
    // The lambda holds a reference to the local sample, so it must not outlive this call.
    DrawSampleOf(sample, dc, size, [&sample](ZyDrawContext& context, const ZyDrawPoint& p) {
        sample.DrawFigure(context, p);
        ZyDrawRect inner;
        if (GetInnerRect(inner, ZyDrawRect(p.x, p.y, p.x + sample.m_iWidth, p.y + sample.m_iNameHeight)))
            context.DrawText("Zyvane", inner, kNameFlags);
    });
}
