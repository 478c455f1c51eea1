/*
 * Draws a stick figure with its name below it and, on a sequence diagram, a dotted lifeline
 * hanging from the name block. The figure's place and size and the lifeline's length are stored;
 * the lifeline's top is worked out from them and the name block's height whenever it is needed.
 * Handles 0 to 7 belong to the figure, and handle 8, the lifeline's end, is added on sequence
 * diagrams. GenerateCtrlPoint has to run before the handles are read or dragged. A move on a
 * sequence diagram goes ahead only if the messages still fit the lifelines.
 */
#include "ZyActorGraph.h"

#include <algorithm>
#include <climits>

#include "ElementTypeCode.h"
#include "ZyActor.h"
#include "ZyApplicationConfig.h"
#include "ZyDrawContext.h"
#include "ZyMessageGraph.h"
#include "ZyNodeBinding.h"
#include "ZyNodeDrawing.h"

std::int32_t ZyActorGraph::m_iNormalWidth = 48;
std::int32_t ZyActorGraph::m_iNormalHeight = 64;

namespace
{
const ZyFormat& DefaultFormat()
{
    return ZyApplicationConfig::GetCurrConfig()->m_ActorDefFormat;
}

constexpr int kLifeLineLength = 300;

// The text rectangle under the figure (x .. x + w) widened equally on both
// sides to a text width that is larger than the figure.
ZyDrawRect NameRect(int x, int top, int w, long long textWidth, int lineHeight)
{
    ZyDrawRect r(x, top, x + w, top + lineHeight);
    if (textWidth > w)
    {
        // Rounded up: an odd excess would otherwise cut the text's last pixel.
        const int widen = static_cast<int>(std::min<long long>((textWidth - w + 1) / 2, INT_MAX / 4));
        // For a figure 48 wide and a text of 61, the excess of 13 gives 7 on each side and a
        // rectangle 62 wide.
        r.left -= widen;
        r.right += widen;
    }
    return r;
}
} // namespace

const ZyNodeKindDescription ZyActorGraph::kKind{
    GraphTypeActor, TypeActor, &DefaultFormat,
    &ZyNodeBinding::BindNewWith<ZyActor, &ZyFactory::ProduceActor, &ZyFactory::DestoryActor>};


ZyActorGraph::ZyActorGraph()
{
    m_iDiagramType = UseCaseDiagramCode;
}

ZyActorGraph::ZyActorGraph(const ZyDrawPoint& start)
    : ZyNodeKindGraph(start)
{
    m_iDiagramType = UseCaseDiagramCode;
}

void ZyActorGraph::SetSize(const ZyDrawSize& size)
{
    // ChangeSize rejects an index outside the handle list, so the handles are made first. On a
    // sequence diagram it ignores handle 4, and the size stays as it is.
    GenerateCtrlPoint();
    ChangeSize(4, m_ptStart + ZyDrawPoint(size.cx, size.cy));
}

void ZyActorGraph::Init()
{
    ZyNodeKindGraph::Init();
    m_iLifeLineLength = kLifeLineLength;
    m_iDiagramType = UseCaseDiagramCode;
}

// An unbound node counts as having one line, and a stereotype adds a second. With a line height of
// 16 the block is 16 or 32 high, so setting a stereotype also lowers the lifeline's top.
int ZyActorGraph::GetNameBlockHeight()
{
    const ZyObjectRoot* element = ZyNodeBinding::ElementOf(m_pGraphObj);
    const bool stereotype = element != nullptr && !element->GetStereoType().empty();
    return (stereotype ? 2 : 1) * GetLineHeight();
}

void ZyActorGraph::GenerateCtrlPoint()
{
    GenerateBoxCtrlPoints();
    const int n = GetNameBlockHeight();
    // Handle 5 goes below the name block, not on the figure's edge, because the drawing code takes
    // it as the lifeline's top. A 48 x 64 figure with a 16 high name block has it at offset (24,
    // 80).
    m_vecCtrlPoint[5] = m_ptStart + ZyDrawPoint(m_iWidth / 2, m_iHeight + n);
    if (OnSequenceDiagram())
    {
        ResizeCtrlPoints(9);
        m_vecCtrlPoint[8] = m_ptStart + ZyDrawPoint(m_iWidth / 2, m_iHeight + n + m_iLifeLineLength);
    }
}

void ZyActorGraph::DrawBody(ZyDrawContext* dc, const ZyDrawPoint& o)
{
    const int x = o.x;
    const int y = o.y;
    const int w = m_iWidth;
    const int h = m_iHeight;
    DrawStickFigure(dc, x, y, w, h);

    if (const ZyObjectRoot* element = ZyNodeBinding::ElementOf(m_pGraphObj); element != nullptr)
    {
        const std::string& name = element->GetName();
        const std::string& stereotype = element->GetStereoType();
        // Both lines use the wider of the two widths, so their rectangles share the same left and
        // right edges.
        long long textWidth = dc->GetTextWidth(name);
        if (!stereotype.empty())
            textWidth = std::max<long long>(textWidth, dc->GetTextWidth(ZyNodeDrawing::StereotypeLine(stereotype)));
        const int lineHeight = GetLineHeight();
        int top = y + h;
        if (!stereotype.empty())
        {
            dc->DrawText(ZyNodeDrawing::StereotypeLine(stereotype), NameRect(x, top, w, textWidth, lineHeight),
                         ZyNodeDrawing::kCentred);
            top += lineHeight;
        }
        dc->DrawText(name, NameRect(x, top, w, textWidth, lineHeight), ZyNodeDrawing::kCentred);

        if (OnSequenceDiagram())
        {
            // Handle 5 depends on the stereotype, which may have changed since the handles were
            // last made. Adding o - m_ptStart carries it from document to drawing position: with
            // m_ptStart at (100, 50) and o at (90, 40), it shifts by (-10, -10).
            GenerateCtrlPoint();
            // Scrolled as the box is.
            const ZyDrawPoint lifeLineTop = m_vecCtrlPoint[5] + (o - m_ptStart);
            dc->SelectPen(ZyPen::Make(ZyPen::Dot, 1, GetColor()));
            dc->MoveTo(lifeLineTop.x, lifeLineTop.y);
            dc->LineTo(lifeLineTop.x, lifeLineTop.y + m_iLifeLineLength);
        }
    }
}

void ZyActorGraph::DrawCtrlLine(ZyDrawContext* dc, bool)
{
    if (dc == nullptr)
        return;
    GenerateCtrlPoint();
    const ZyDrawPoint p = m_vecCtrlPoint[0] - m_ptOffset;
    const ZyNodeDrawing::EchoScope echo(*dc);
    dc->Rectangle(p.x, p.y, p.x + m_iWidth, p.y + m_iHeight);
    if (OnSequenceDiagram())
    {
        const ZyDrawPoint top = m_vecCtrlPoint[5] - m_ptOffset;
        dc->MoveTo(top.x, top.y);
        dc->LineTo(top.x, top.y + m_iLifeLineLength);
    }
}

int ZyActorGraph::Pick(const ZyDrawPoint& point, double tolerance)
{
    if (ZyStaticObjectGraph::Pick(point, tolerance) != 0)
        return 1;
    return OnSequenceDiagram() && IsInLife(point, tolerance) != 0 ? 1 : 0;
}

// Covers the figure and the name block. The lifeline and any text wider than the figure lie
// outside it.
void ZyActorGraph::GetBox(ZyDrawRect* box)
{
    if (box != nullptr)
        *box = ZyDrawRect(m_ptStart.x, m_ptStart.y, m_ptStart.x + m_iWidth,
                          m_ptStart.y + m_iHeight + GetNameBlockHeight());
}

// Tests a proposed lifeline top without changing anything. A message's height is its source's
// lifeline top plus a stored offset, so messages sent from here move along and are checked against
// the receiver's range, while received ones stay put and must remain within this lifeline. For a
// length of 300, a message received at 150 allows tops from -150 to 150.
bool ZyActorGraph::MessagesAllowTop(long long newTop)
{
    for (ZyMessageGraph* message : m_listMessage)
    {
        if (message->GetSelf() != 0)
            continue;
        ZyInteractiveObjectGraph* source = message->GetSource();
        ZyInteractiveObjectGraph* dest = message->GetDest();
        if (source == this)
        {
            // Both ends of the range are on the lifeline.
            const long long at = newTop + message->GetPosInLifeLine();
            // A message without a receiver has no second range to respect.
            if (dest != nullptr && (at < dest->GetTopOfLifeLine() || at > dest->GetBottomOfLifeLine()))
                return false;
        }
        else if (source != nullptr)
        {
            const long long at = static_cast<long long>(source->GetTopOfLifeLine()) + message->GetPosInLifeLine();
            if (at < newTop || at > newTop + m_iLifeLineLength)
                return false;
        }
    }
    return true;
}

void ZyActorGraph::Move(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    const long long dy = static_cast<long long>(to.y) - from.y;
    // The test comes before the first change, so a refused move leaves the figure, its relations
    // and its links untouched.
    if (OnSequenceDiagram() && !MessagesAllowTop(GetTopOfLifeLine() + dy))
        return;
    MovePoint(m_ptStart, from, to);
    MoveRelationEnds(from, to);
    MoveObjectLinkEnds(from, to);
}

void ZyActorGraph::ChangeSize(int index, const ZyDrawPoint& point)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_vecCtrlPoint.size())
        return;
    if (OnSequenceDiagram())
    {
        // The figure stands on its lifeline: its bottom handles are locked,
        // and the lifeline's end handle only lengthens or shortens it.
        if (index == 4 || index == 5 || index == 6)
            return;
        if (index == 8)
        {
            // A point above the lifeline's top is ignored, which keeps the length from going
            // negative. Otherwise the length changes by the distance from the old handle: a handle
            // at 400 dragged to 450 turns 300 into 350. The handle itself stays until
            // GenerateCtrlPoint runs again.
            if (point.y >= GetPossibleBottom())
                m_iLifeLineLength += point.y - m_vecCtrlPoint[8].y;
            return;
        }
    }
    ResizeCarryingEnds(index, point);
}

void ZyActorGraph::AutoAdjust()
{
    GenerateCtrlPoint();
    ChangeSize(4, m_ptStart + ZyDrawPoint(m_iNormalWidth, m_iNormalHeight));
    SetAutoAdjust(1);
}

int ZyActorGraph::GetPossibleBottom(ZyMessageGraph*)
{
    return GetPossibleBottom();
}

// With the top as the limit, the end handle can shorten the lifeline to 0.
int ZyActorGraph::GetPossibleBottom()
{
    return GetTopOfLifeLine();
}

int ZyActorGraph::GetTopOfLifeLine()
{
    return m_ptStart.y + m_iHeight + GetNameBlockHeight();
}

int ZyActorGraph::GetBottomOfLifeLine()
{
    return GetTopOfLifeLine() + m_iLifeLineLength;
}

// Shifts the whole figure so that the lifeline starts at top, and its bottom shifts too because
// the length is kept. For a height of 64 and a name block of 16, a top of 200 puts the figure at
// 120.
void ZyActorGraph::SetTopOfLifeLine(int top)
{
    m_ptStart.y = top - m_iHeight - GetNameBlockHeight();
}

// Leaves the figure in place and changes only the length: a top of 200 and a bottom of 450 give
// 250.
void ZyActorGraph::SetBottomOfLifeLine(int bottom)
{
    m_iLifeLineLength = bottom - m_ptStart.y - m_iHeight - GetNameBlockHeight();
}

void ZyActorGraph::DrawSampleFigure(ZyDrawContext* dc, const ZyDrawRect& box)
{
    const int w = box.Width();
    const int h = box.Height();
    DrawStickFigure(dc, box.left, box.top, w, h);
    ZyTextMetric metrics;
    dc->GetTextMetrics(metrics);
    const std::string sample = "Zyvane";
    // The width is estimated from the average character, not measured: 6 characters plus 5 spare
    // ones at 7 pixels give 77.
    const long long textWidth = (static_cast<long long>(sample.size()) + 5) * metrics.tmAveCharWidth;
    dc->DrawText(sample, NameRect(box.left, box.bottom, w, textWidth, metrics.tmHeight + metrics.tmExternalLeading),
                 ZyNodeDrawing::kCentred);
}
