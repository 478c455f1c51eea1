/*
 * Draws an object as a stick figure with its name below and, on a sequence diagram, a dotted
 * lifeline under the name. The geometry derives from the start point, width, height, line height
 * and lifeline length, so drawing, picking and the lifeline accessors must use the same sums. The
 * object also lists the messages and object links that touch it, as plain pointers it does not
 * delete. Moving or resizing it updates the ends of those links, which must therefore stay alive
 * while they are listed.
 */
#include "ZyInteractiveObjectGraph.h"

#include <algorithm>

#include "ElementTypeCode.h"
#include "ZyDrawContext.h"
#include "ZyGraphObject.h"
#include "ZyMessageGraph.h"
#include "ZyObjectLinkGraph.h"
#include "ZyObjectRoot.h"
#include "ZyTools.h"

namespace
{
// Starting length set by Init; reading a record or calling SetBottomOfLifeLine replaces it.
constexpr int kLifeLineLength = 300;
// Half the width of the lifeline's hit area, tolerance aside.
constexpr int kLifeLineHalfWidth = 8;

// Direction is ignored: a link from A to B and one from B to A count as the same pair.
bool JoinsSamePair(const ZyObjectLinkGraph* a, const ZyObjectLinkGraph* b)
{
    return (a->GetBaseObj() == b->GetBaseObj() && a->GetDesObj() == b->GetDesObj()) ||
           (a->GetBaseObj() == b->GetDesObj() && a->GetDesObj() == b->GetBaseObj());
}
} // namespace

ZyInteractiveObjectGraph::ZyInteractiveObjectGraph()
{
    ZyInteractiveObjectGraph::Init();
}

ZyInteractiveObjectGraph::ZyInteractiveObjectGraph(const ZyDrawPoint& start)
    : ZyStaticObjectGraph(start)
{
    ZyInteractiveObjectGraph::Init();
}

// The message and link lists are not copied here, nor in the assignment below, since those
// connectors refer to the original object.
ZyInteractiveObjectGraph::ZyInteractiveObjectGraph(const ZyInteractiveObjectGraph& other)
    : ZyStaticObjectGraph(other)
    , m_iLifeLineLength(other.m_iLifeLineLength)
    , m_iDiagramType(other.m_iDiagramType)
{
}

ZyInteractiveObjectGraph& ZyInteractiveObjectGraph::operator=(const ZyInteractiveObjectGraph& other)
{
    if (this == &other)
        return *this;
    ZyStaticObjectGraph::operator=(other);
    m_iLifeLineLength = other.m_iLifeLineLength;
    m_iDiagramType = other.m_iDiagramType;
    return *this;
}

ZyInteractiveObjectGraph::~ZyInteractiveObjectGraph() = default;

// Builds a default object and assigns to it, so the copy holds just what operator= carries over.
// The caller owns it.
ZyDrawRoot* ZyInteractiveObjectGraph::Copy()
{
    auto* copy = new ZyInteractiveObjectGraph();
    *copy = *this;
    return copy;
}

// The diagram type is not set here; SetDiagramType supplies it, and the lifeline depends on it.
void ZyInteractiveObjectGraph::Init()
{
    ZyStaticObjectGraph::Init();
    m_iLifeLineLength = kLifeLineLength;
}

int ZyInteractiveObjectGraph::GenerateUMLGraphObj()
{
    return ZyInteractiveObjectGraph::SaveToUMLGraphObj();
}

int ZyInteractiveObjectGraph::GenerateGraphFromUMLGraphObj()
{
    return ZyInteractiveObjectGraph::ReadFromUMLGraphObj();
}

int ZyInteractiveObjectGraph::SaveToUMLGraphObj()
{
    if (ZyStaticObjectGraph::SaveToUMLGraphObj() == 0)
        return 0;
    // The lifeline length travels in slot 0 of the height layers. ReadFromUMLGraphObj takes it
    // from the same slot, so change both together. The base call comes first because its 0 result
    // stops this line from using a missing record.
    m_pGraphObj->m_iHeightLayer[0] = m_iLifeLineLength;
    return 1;
}

int ZyInteractiveObjectGraph::ReadFromUMLGraphObj()
{
    if (ZyStaticObjectGraph::ReadFromUMLGraphObj() == 0)
        return 0;
    m_iLifeLineLength = m_pGraphObj->m_iHeightLayer[0];
    return 1;
}

void ZyInteractiveObjectGraph::GenerateCtrlPoint()
{
    GenerateBoxCtrlPoints();
    const int lineHeight = GetLineHeight();
    // Point 5 moves from the box to below the name line, where the lifeline starts. With start
    // (100, 50), width 60, height 90 and line height 16 it lands at (130, 156).
    m_vecCtrlPoint[5] = m_ptStart + ZyDrawPoint(m_iWidth / 2, m_iHeight + lineHeight);
    if (OnSequenceDiagram())
    {
        // The vector has to grow before index 8 is written. Point 8 is the lower end of the
        // lifeline, at (130, 456) in the same example with length 300.
        ResizeCtrlPoints(9);
        m_vecCtrlPoint[8] = m_ptStart + ZyDrawPoint(m_iWidth / 2, m_iHeight + lineHeight + m_iLifeLineLength);
    }
}

// The stereotype is listed for the metrics although Draw shows only the name. Without a record or
// element, nothing is added.
void ZyInteractiveObjectGraph::ListLineTexts(std::vector<std::string>& texts) const
{
    if (const ZyObjectRoot* element = m_pGraphObj != nullptr ? m_pGraphObj->GetObject() : nullptr)
    {
        texts.push_back(element->GetName());
        texts.push_back(element->GetStereoType());
    }
}

void ZyInteractiveObjectGraph::Draw(ZyDrawContext* dc, int mode, int useOffset)
{
    if (dc == nullptr)
        return;
    DrawScope scope(*this, *dc, mode, &m_fmtFont);
    // Fitting can change the width and height, so it runs before they are read below. The metrics
    // come first because the fit depends on them.
    if (m_iAutoAdjust != 0)
    {
        ReadTextMetrics(dc);
        AutoAdjustIn(*dc);
    }
    const ZyDrawPoint origin = ApplyOffset(m_ptStart, useOffset);
    const int x = origin.x;
    const int y = origin.y;
    const int w = m_iWidth;
    const int h = m_iHeight;

    DrawStickFigure(dc, x, y, w, h);

    const ZyObjectRoot* element = m_pGraphObj != nullptr ? m_pGraphObj->GetObject() : nullptr;
    if (element == nullptr)
        return;
    const std::string& name = element->GetName();
    const int lineHeight = GetLineHeight();
    const long long textWidth = dc->GetTextWidth(name);
    ZyDrawRect nameRect(x, y + h, x + w, y + h + lineHeight);
    // With a name 75 wide over a figure 60 wide, each side gains (15 + 1) / 2 = 8, giving 76. This
    // widening is local to the drawing and does not enter GetBox.
    if (textWidth > w)
    {
        // Half the excess on each side, rounded up so that the text fits whole.
        const int widen = static_cast<int>((textWidth - w + 1) / 2);
        nameRect.left -= widen;
        nameRect.right += widen;
    }
    dc->DrawText(name, nameRect,
                 ZyDrawContext::TextCenter | ZyDrawContext::TextVCenter | ZyDrawContext::TextSingleLine);

    if (!OnSequenceDiagram())
        return;
    // Refreshes point 5 after fitting, so that the lifeline starts from the current size and line
    // height.
    GenerateCtrlPoint();
    const ZyDrawPoint top = ApplyOffset(m_vecCtrlPoint[5], useOffset);
    dc->SelectPen(ZyPen::Make(ZyPen::Dot, 1, GetColor()));
    dc->MoveTo(top.x, top.y);
    dc->LineTo(top.x, top.y + m_iLifeLineLength);
}

// Integer fractions of the box place the parts. For 60 by 90, the head spans 15 to 45 across and 0
// to 30 down, the arms lie at 45, the body runs from 30 to 60 and the legs end at 90.
void ZyInteractiveObjectGraph::DrawStickFigure(ZyDrawContext* dc, int x, int y, int w, int h)
{
    dc->Ellipse(x + w / 4, y, x + 3 * w / 4, y + h / 3);
    dc->MoveTo(x, y + h / 2);
    dc->LineTo(x + w, y + h / 2);
    dc->MoveTo(x + w / 2, y + h / 3);
    dc->LineTo(x + w / 2, y + 2 * h / 3);
    dc->MoveTo(x + w / 2, y + 2 * h / 3);
    dc->LineTo(x, y + h);
    dc->MoveTo(x + w / 2, y + 2 * h / 3);
    dc->LineTo(x + w, y + h);
}

int ZyInteractiveObjectGraph::Pick(const ZyDrawPoint& point, double tolerance)
{
    if (ZyStaticObjectGraph::Pick(point, tolerance) != 0)
        return 1;
    return OnSequenceDiagram() && IsInLife(point, tolerance) != 0 ? 1 : 0;
}

// Covers the figure and its name line, but not the lifeline or the part of a long name that sticks
// out sideways.
void ZyInteractiveObjectGraph::GetBox(ZyDrawRect* box)
{
    if (box != nullptr)
        *box = ZyDrawRect(m_ptStart.x, m_ptStart.y, m_ptStart.x + m_iWidth,
                          m_ptStart.y + m_iHeight + GetLineHeight());
}

void ZyInteractiveObjectGraph::Move(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    MovePoint(m_ptStart, from, to);
    MoveRelationEnds(from, to);
    MoveObjectLinkEnds(from, to);
}

// The first point of a link belongs to its base object and the last to its destination. The two
// tests are independent, so a link from this object to itself has both ends moved. Points in
// between stay put.
void ZyInteractiveObjectGraph::MoveObjectLinkEnds(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    for (ZyObjectLinkGraph* link : m_listObjectLink)
    {
        if (link->GetCtrlPoints().empty())
            continue;
        if (link->GetBaseObj() == this)
        {
            ZyDrawPoint first = link->GetCtrlPoints().front();
            MovePoint(first, from, to);
            link->SetCtrlPointAt(0, first);
        }
        if (link->GetDesObj() == this)
        {
            ZyDrawPoint last = link->GetCtrlPoints().back();
            MovePoint(last, from, to);
            link->SetCtrlPointAt(static_cast<int>(link->GetCtrlPoints().size()) - 1, last);
        }
    }
}

// Call this after the size has changed, with the box from before. Each end is mapped from the old
// box to the new one and then adjusted by the link, with 1 for the first point and 0 for the last.
void ZyInteractiveObjectGraph::CarryObjectLinkEnds(const ZyDrawRect& before)
{
    const ZyDrawRect after = BoxRect();
    for (ZyObjectLinkGraph* link : m_listObjectLink)
    {
        if (link->GetCtrlPoints().empty())
            continue;
        if (link->GetBaseObj() == this)
        {
            link->SetCtrlPointAt(0, CarryPoint(link->GetCtrlPoints().front(), before, after));
            link->AdjustFirstOrLastPos(1);
        }
        if (link->GetDesObj() == this)
        {
            const int last = static_cast<int>(link->GetCtrlPoints().size()) - 1;
            link->SetCtrlPointAt(last, CarryPoint(link->GetCtrlPoints().back(), before, after));
            link->AdjustFirstOrLastPos(0);
        }
    }
}

bool ZyInteractiveObjectGraph::ResizeCarryingEnds(int index, const ZyDrawPoint& point)
{
    // The old box must be taken before the resize, as CarryObjectLinkEnds needs it to place the
    // ends.
    const ZyDrawRect before = BoxRect();
    if (!ChangeSizeFollowingConnectors(index, point))
        return false;
    // Points 0 to 7 belong to the box. Index 8 is the lifeline's lower end, so dragging it carries
    // no link ends.
    if (index < 8)
        CarryObjectLinkEnds(before);
    return true;
}

int ZyInteractiveObjectGraph::GetPossibleBottom(ZyMessageGraph*)
{
    return GetPossibleBottom();
}

// This is the bottom of the figure itself, one line height above GetTopOfLifeLine. The overload
// taking a message ignores its argument and returns the same value.
int ZyInteractiveObjectGraph::GetPossibleBottom()
{
    return GetStartPoint().y + m_iHeight;
}

int ZyInteractiveObjectGraph::GetAxisOfXOfLifeLine()
{
    return m_ptStart.x + m_iWidth / 2;
}

int ZyInteractiveObjectGraph::GetTopOfLifeLine()
{
    return m_ptStart.y + m_iHeight + GetLineHeight();
}

int ZyInteractiveObjectGraph::GetBottomOfLifeLine()
{
    return GetTopOfLifeLine() + m_iLifeLineLength;
}

// Moves the whole figure vertically and keeps the lifeline length, so the bottom shifts too. Set
// the top first when setting both. Connector ends are not updated here.
void ZyInteractiveObjectGraph::SetTopOfLifeLine(int top)
{
    m_ptStart.y = top - m_iHeight - GetLineHeight();
}

// Changes the length alone. With start 50, height 90 and line height 16, a bottom of 400 gives
// 244; a bottom above the lifeline's top gives a negative length.
void ZyInteractiveObjectGraph::SetBottomOfLifeLine(int bottom)
{
    m_iLifeLineLength = bottom - m_ptStart.y - m_iHeight - GetLineHeight();
}

void ZyInteractiveObjectGraph::SetDiagramType(int diagramType)
{
    m_iDiagramType = diagramType;
}

// The diagram type is not checked here; Pick does that. With the axis at 130 and a tolerance of 2,
// the area runs from 120 to 140 across. It starts at the figure's bottom and so includes the name
// line.
int ZyInteractiveObjectGraph::IsInLife(const ZyDrawPoint& point, double tolerance)
{
    const double axis = GetAxisOfXOfLifeLine();
    // The hit area reaches down to where the lifeline is drawn to end, below
    // the name line, so that its whole length can be picked.
    const ZyDrawRect area(static_cast<int>(axis - kLifeLineHalfWidth - tolerance),
                          static_cast<int>(m_ptStart.y + m_iHeight - tolerance),
                          static_cast<int>(axis + kLifeLineHalfWidth + tolerance),
                          static_cast<int>(GetBottomOfLifeLine() + tolerance));
    return IsPointInRect(point, area) ? 1 : 0;
}

// Messages are told apart by pointer, so several between the same two objects can be listed, but
// none twice.
int ZyInteractiveObjectGraph::AddMessageGraph(ZyMessageGraph* message)
{
    if (message == nullptr || SearchMessageGraph(message) != nullptr)
        return 0;
    m_listMessage.push_back(message);
    return 1;
}

int ZyInteractiveObjectGraph::RemoveMessageGraph(ZyMessageGraph* message)
{
    if (message == nullptr)
        return 0;
    const auto it = std::find(m_listMessage.begin(), m_listMessage.end(), message);
    if (it == m_listMessage.end())
        return 0;
    m_listMessage.erase(it);
    return 1;
}

ZyMessageGraph* ZyInteractiveObjectGraph::SearchMessageGraph(ZyMessageGraph* message) const
{
    if (message == nullptr)
        return nullptr;
    const auto it = std::find(m_listMessage.begin(), m_listMessage.end(), message);
    return it == m_listMessage.end() ? nullptr : *it;
}

// Returns a separate list of the same pointers, so a caller can add or remove messages while
// walking it.
std::deque<ZyMessageGraph*> ZyInteractiveObjectGraph::GetAllMessageGraphs() const
{
    return std::deque<ZyMessageGraph*>(m_listMessage.begin(), m_listMessage.end());
}

// Counts one direction only: messages that the other object sends to this one are left out.
int ZyInteractiveObjectGraph::GetMessageCountToAObj(ZyInteractiveObjectGraph* other) const
{
    if (other == nullptr)
        return 0;
    return static_cast<int>(std::count_if(m_listMessage.begin(), m_listMessage.end(), [&](const ZyMessageGraph* m) {
        return m->GetSource() == this && m->GetDest() == other;
    }));
}

// Refuses a second link between the same two objects, even when it runs the other way.
int ZyInteractiveObjectGraph::AddObjectLink(ZyObjectLinkGraph* link)
{
    if (link == nullptr || SearchObjectLink(link) != nullptr)
        return 0;
    m_listObjectLink.push_back(link);
    return 1;
}

// Matches by the pair of objects, not by pointer, so the link passed in must still have both its
// ends set. It is taken off the list but not deleted.
int ZyInteractiveObjectGraph::RemoveObjectLink(ZyObjectLinkGraph* link)
{
    if (link == nullptr)
        return 0;
    const auto it = std::find_if(m_listObjectLink.begin(), m_listObjectLink.end(),
                                 [&](const ZyObjectLinkGraph* e) { return JoinsSamePair(e, link); });
    if (it == m_listObjectLink.end())
        return 0;
    m_listObjectLink.erase(it);
    return 1;
}

ZyObjectLinkGraph* ZyInteractiveObjectGraph::SearchObjectLink(ZyObjectLinkGraph* link) const
{
    if (link == nullptr)
        return nullptr;
    const auto it = std::find_if(m_listObjectLink.begin(), m_listObjectLink.end(),
                                 [&](const ZyObjectLinkGraph* e) { return JoinsSamePair(e, link); });
    return it == m_listObjectLink.end() ? nullptr : *it;
}

// Finds the link by partner alone, in either direction; passing this object itself finds a link to
// itself.
ZyObjectLinkGraph* ZyInteractiveObjectGraph::SearchObjectLink(ZyInteractiveObjectGraph* other) const
{
    if (other == nullptr)
        return nullptr;
    const auto it = std::find_if(m_listObjectLink.begin(), m_listObjectLink.end(), [&](const ZyObjectLinkGraph* e) {
        return (e->GetBaseObj() == this && e->GetDesObj() == other) ||
               (e->GetBaseObj() == other && e->GetDesObj() == this);
    });
    return it == m_listObjectLink.end() ? nullptr : *it;
}

std::deque<ZyObjectLinkGraph*> ZyInteractiveObjectGraph::GetAllObjectLinkGraphs() const
{
    return std::deque<ZyObjectLinkGraph*>(m_listObjectLink.begin(), m_listObjectLink.end());
}

bool ZyInteractiveObjectGraph::OnSequenceDiagram() const
{
    return m_iDiagramType == SequenceDiagramCode;
}
