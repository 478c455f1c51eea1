/*
 * Implements a message arrow that appears in two forms, chosen by the diagram type. On a sequence
 * diagram it is kept as a distance below the top of the sender's lifeline; on a collaboration
 * diagram as a link segment, a distance from it and a length. Each draw works out the start point
 * and extents from the nodes or the link, then generates the control points and paints from those.
 * Drags change the stored relative values, so the arrow follows when its nodes move.
 */
#include "ZyMessageGraph.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

#include "ElementTypeCode.h"
#include "ZyActivationGraph.h"
#include "ZyDrawContext.h"
#include "ZyFactory.h"
#include "ZyGraphObject.h"
#include "ZyNodeBoxes.h"
#include "ZyInteractiveObjectGraph.h"
#include "ZyMessage.h"
#include "ZyObjectGraph.h"
#include "ZyObjectLinkGraph.h"
#include "ZyTools.h"

namespace
{
// A self message's loop keeps at least this height and width.
constexpr int kMinLoopHeight = 10;
constexpr int kMinLoopWidth = 30;
// A collaboration arrow is never shorter than this; a drag farther than
// kMaxLinkDistance from the link leaves its distance alone.
constexpr double kMinArrowLength = 50.0;
constexpr double kMaxLinkDistance = 100.0;
constexpr int kLabelGap = 8;
// The open or filled head reaches 15 back from the tip and 7 to either side.
constexpr int kHeadSize = 16;

// The height is absolute. A null node, and a node that is not a ZyObjectGraph, both fail the cast
// and so have no bar.
ZyActivationGraph* BarAt(ZyInteractiveObjectGraph* node, int y)
{
    auto* object = dynamic_cast<ZyObjectGraph*>(node);
    return object != nullptr ? object->GetActivationGraphInAPos(y) : nullptr;
}

// With no bar at that height the result is 0, and the arrow then ends on the axis itself.
int HalfBarWidthAt(ZyInteractiveObjectGraph* node, int y)
{
    const ZyActivationGraph* bar = BarAt(node, y);
    return bar != nullptr ? bar->GetWidth() / 2 : 0;
}

// The distance from q to segment a-b as the message drag measures it: to a
// when q lies outside the segment's bounding box, else the nearer of a and
// the infinite line.
double PtToLineMinDistance(const ZyDrawPoint& q, const ZyDrawPoint& a, const ZyDrawPoint& b)
{
    ZyDrawRect r;
    GetLineBoundRect(r, a, b);
    const double toA = GetDistance(q, a);
    if (!IsPointInRect(q, r))
        return toA;
    // For a at (0,0), b at (100,100) and q at (60,40), the distance to a is about 72.1 and to the
    // line about 14.1, so 14.1 is returned.
    return std::min(toA, GetPointToLineDistance(q, a, b));
}
} // namespace

ZyMessageGraph::ZyMessageGraph()
{
    ZyMessageGraph::Init();
}

// Members are copied one by one, so the copy names the same sender and receiver nodes; nothing
// here enters it in those nodes' connector lists.
ZyMessageGraph::ZyMessageGraph(const ZyMessageGraph& other) = default;

ZyMessageGraph& ZyMessageGraph::operator=(const ZyMessageGraph& other) = default;

ZyMessageGraph::~ZyMessageGraph() = default;

ZyDrawRoot* ZyMessageGraph::Copy()
{
    auto* copy = new ZyMessageGraph();
    *copy = *this;
    return copy;
}

// The diagram type decides which of these fields count and how they are stored, so it must be set
// after this and before reading, saving, moving or drawing.
void ZyMessageGraph::Init()
{
    ZyRelationGraph::Init();
    m_iType = GraphTypeMessage;
    m_pSource = nullptr;
    m_pDest = nullptr;
    m_iSelf = 0;
    m_iWidth = 0;
    m_iHeight = 0;
    m_iDiagramType = 0;
    m_iPosInLifeLine = 0;
    m_iLinkSegment = 0;
    m_iDistanceToLink = 0;
    m_iHeightLayer2 = 0;
    m_dMessageLineLen = 0.0;
    SetColor(0x00000000);
    SetLineStyle(0);
}

int ZyMessageGraph::GenerateUMLGraphObj()
{
    // The layers are written only after success, since WriteLayers uses m_pGraphObj without a test
    // of its own.
    if (GenerateWithRelation([](ZyFactory& factory) -> ZyRelation* { return factory.ProduceMessage(); }) == 0)
        return 0;
    WriteLayers();
    return 1;
}

int ZyMessageGraph::GenerateGraphFromUMLGraphObj()
{
    return ZyMessageGraph::ReadFromUMLGraphObj();
}

int ZyMessageGraph::SaveToUMLGraphObj()
{
    if (ZyRelationGraph::SaveToUMLGraphObj() == 0)
        return 0;
    WriteLayers();
    return 1;
}

int ZyMessageGraph::ReadFromUMLGraphObj()
{
    // The base read has to succeed first; on 0 the geometry fields keep their values.
    if (ReadIfShows(TypeMessage) == 0)
        return 0;
    const ZyGraphObject* g = m_pGraphObj;
    m_iWidth = g->m_iWidth;
    m_iHeight = g->m_iHeight;
    if (OnSequenceDiagram())
        m_iPosInLifeLine = g->m_iHeightLayer[0];
    else if (OnCollaborationDiagram())
    {
        m_iLinkSegment = g->m_iHeightLayer[0];
        m_iDistanceToLink = g->m_iHeightLayer[1];
        m_iHeightLayer2 = g->m_iHeightLayer[2];
        // The length is not stored, so it is rebuilt from the extents: 60 and 80 give 100.
        // PlaceBesideSegment scales the arrow by it, and a length left at 0 would draw no arrow.
        m_dMessageLineLen = std::hypot(static_cast<double>(m_iWidth), static_cast<double>(m_iHeight));
    }
    return 1;
}

// Slot 0 holds the position on the lifeline for one diagram type and the link segment for the
// other. ReadFromUMLGraphObj must use the same slots under the same type, so change the two
// together.
void ZyMessageGraph::WriteLayers()
{
    ZyGraphObject* g = m_pGraphObj;
    g->m_iWidth = m_iWidth;
    g->m_iHeight = m_iHeight;
    if (OnSequenceDiagram())
        g->m_iHeightLayer[0] = m_iPosInLifeLine;
    else if (OnCollaborationDiagram())
    {
        g->m_iHeightLayer[0] = m_iLinkSegment;
        g->m_iHeightLayer[1] = m_iDistanceToLink;
        g->m_iHeightLayer[2] = m_iHeightLayer2;
    }
}

// A straight arrow has two points, a self message four. A loop starting at (100,200), 40 wide and
// 20 high, runs through (140,200) and (140,220) back to (100,220). For any other diagram type the
// old points stay.
void ZyMessageGraph::GenerateCtrlPoint()
{
    const ZyDrawPoint s = m_ptStart;
    if (OnCollaborationDiagram() || (OnSequenceDiagram() && m_iSelf == 0))
        SetCtrlPoints({s, s + ZyDrawPoint(m_iWidth, m_iHeight)});
    else if (OnSequenceDiagram())
        SetCtrlPoints({s, s + ZyDrawPoint(m_iWidth, 0), s + ZyDrawPoint(m_iWidth, m_iHeight),
                       s + ZyDrawPoint(0, m_iHeight)});
}

bool ZyMessageGraph::OnSequenceDiagram() const
{
    return m_iDiagramType == SequenceDiagramCode;
}

bool ZyMessageGraph::OnCollaborationDiagram() const
{
    return m_iDiagramType == CollaboratoryDiagramCode;
}

// Gives 0 when no record is bound or the bound object is not a message.
int ZyMessageGraph::GetControlFlowType() const
{
    const auto* message = m_pGraphObj != nullptr ? dynamic_cast<const ZyMessage*>(m_pGraphObj->GetObject()) : nullptr;
    return message != nullptr ? message->GetControlFlowType() : 0;
}

// Number 3 with the name open gives 3:open; a number of 0 or less leaves the bare name.
std::string ZyMessageGraph::MakeLabel(const std::string& name, int sequenceNumber)
{
    return sequenceNumber > 0 ? std::to_string(sequenceNumber) + ":" + name : name;
}

std::string ZyMessageGraph::GetLabel() const
{
    const auto* message = m_pGraphObj != nullptr ? dynamic_cast<const ZyMessage*>(m_pGraphObj->GetObject()) : nullptr;
    return message != nullptr ? MakeLabel(message->GetName(), message->GetSequenceNumber()) : std::string();
}

// The link is looked up anew at each call and not kept, so a link that was removed or replaced is
// noticed at the next layout.
ZyObjectLinkGraph* ZyMessageGraph::GetObjectLinkGraph() const
{
    return m_pSource != nullptr ? m_pSource->SearchObjectLink(m_pDest) : nullptr;
}

ZyActivationGraph* ZyMessageGraph::GetSenderActivation() const
{
    // Bars hold absolute heights; the message lies P below the sender's top.
    return m_pSource != nullptr ? BarAt(m_pSource, m_pSource->GetTopOfLifeLine() + m_iPosInLifeLine) : nullptr;
}

// The height is counted from the sender's top even though the bar belongs to the receiver, because
// m_iPosInLifeLine is relative to the sender and the two lifelines may start at different heights.
// With the sender's top at 100 and a position of 50, the receiver is asked about 150.
ZyActivationGraph* ZyMessageGraph::GetReceiverActivation() const
{
    return m_pSource != nullptr && m_pDest != nullptr
               ? BarAt(m_pDest, m_pSource->GetTopOfLifeLine() + m_iPosInLifeLine)
               : nullptr;
}

// ---------------------------------------------------------------------------
// Geometry

void ZyMessageGraph::LayOutOnLifelines()
{
    if (m_pSource == nullptr)
        return;
    const int y = m_pSource->GetTopOfLifeLine() + m_iPosInLifeLine;
    const int xs = m_pSource->GetAxisOfXOfLifeLine();
    // A self message only gets a new start, at the right edge of the bar. Its width and height are
    // the user's choice and are kept.
    if (m_iSelf != 0)
    {
        m_ptStart = ZyDrawPoint(xs + HalfBarWidthAt(m_pSource, y), y);
        return;
    }
    if (m_pDest == nullptr)
        return;
    const int xr = m_pDest->GetAxisOfXOfLifeLine();
    const int direction = xs > xr ? -1 : 1;
    m_ptStart = ZyDrawPoint(xs + direction * HalfBarWidthAt(m_pSource, y), y);
    m_iHeight = 0;
    // The width is signed. With axes at 100 and 300 and bars 20 wide, the arrow starts at 110 and
    // is 180 wide, ending at the facing edge at 290. Sent the other way it starts at 290 with a
    // width of -180.
    m_iWidth = xr - direction * HalfBarWidthAt(m_pDest, y) - m_ptStart.x;
}

bool ZyMessageGraph::LinkSegment(int& direction, ZyDrawPoint& a, ZyDrawPoint& b)
{
    // Two points are the least that make a segment; they also keep the lower bound of the clamp
    // below from exceeding the upper one, which std::clamp requires.
    const ZyObjectLinkGraph* link = GetObjectLinkGraph();
    if (link == nullptr || link->GetCtrlPoints().size() < 2)
        return false;
    const std::vector<ZyDrawPoint>& p = link->GetCtrlPoints();
    const int n = static_cast<int>(p.size());
    // The link may have been drawn from the receiver to the sender. Its points are then walked
    // backwards, so that a to b always runs the way the message goes.
    direction = link->GetBaseObj() == m_pDest ? -1 : 1;
    // A stored segment index past the link (bend points removed since) is
    // clamped and kept.
    m_iLinkSegment = direction > 0 ? std::clamp(m_iLinkSegment, 0, n - 2) : std::clamp(m_iLinkSegment, 1, n - 1);
    // Walking backwards, the index names the later point: with 4 points a stored 5 is clamped to
    // 3, and the segment runs from point 3 to point 2. The outputs are set only when true is
    // returned.
    a = p[static_cast<std::size_t>(m_iLinkSegment)];
    b = p[static_cast<std::size_t>(m_iLinkSegment + direction)];
    return true;
}

// Puts an arrow of the stored length parallel to a-b, shifted sideways by m_iDistanceToLink and
// centred along the segment. Screen y grows downwards, hence the minus signs with the sine. From
// (0,0) to (200,0), with length 100 and distance 20, the sideways step gives (0,-20) and the
// centring adds 50, so the arrow starts at (50,-20).
void ZyMessageGraph::PlaceBesideSegment(const ZyDrawPoint& a, const ZyDrawPoint& b)
{
    const double angle = GetAngleOfLine(a, b);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double length = m_dMessageLineLen;
    m_iWidth = TruncToInt(length * c);
    m_iHeight = TruncToInt(-length * s);
    ZyDrawPoint start(a.x - TruncToInt(m_iDistanceToLink * s), a.y - TruncToInt(m_iDistanceToLink * c));
    // Half of the spare length goes before the arrow. It is negative when the arrow is longer than
    // the segment, which then sticks out equally at both ends.
    const double m = (GetDistance(a, b) - length) / 2.0;
    start.x += TruncToInt(m * c);
    start.y -= TruncToInt(m * s);
    m_ptStart = start;
}

bool ZyMessageGraph::LayOutAlongLink()
{
    int direction = 1;
    ZyDrawPoint a;
    ZyDrawPoint b;
    if (!LinkSegment(direction, a, b))
        return false;
    PlaceBesideSegment(a, b);
    return true;
}

// ---------------------------------------------------------------------------
// Drawing

void ZyMessageGraph::Draw(ZyDrawContext* dc, int mode, int useOffset)
{
    if (dc == nullptr)
        return;
    if (OnSequenceDiagram())
        DrawSequence(dc, mode, useOffset);
    else if (OnCollaborationDiagram())
        DrawCollaboration(dc, useOffset);
}

void ZyMessageGraph::DrawSequence(ZyDrawContext* dc, int mode, int useOffset)
{
    DrawScope scope(*this, *dc, mode, &m_fmtFont);
    // The order matters: the layout sets the start and width, the control points are built from
    // those, and the offset is applied to a copy of the points. The layout is done even when there
    // is no message object and nothing is painted.
    LayOutOnLifelines();
    GenerateCtrlPoint();
    const std::vector<ZyDrawPoint> h = GetActualCtrlPoint(m_iCtrlPointCount, useOffset);
    if (m_pGraphObj == nullptr || m_pGraphObj->GetObject() == nullptr || h.size() < 2)
        return;
    const int type = GetControlFlowType();
    const bool self = m_iSelf != 0 && h.size() == 4;
    // The first argument is the tip and the second the point the line comes from. For a loop the
    // head therefore sits on the lower leg, pointing back at the lifeline.
    const ZyHeadPoints head = self ? GetArrowPoints2(h[3], h[2]) : GetArrowPoints2(h[1], h[0]);

    // A sequence message's line is black and one pixel whatever its format;
    // only a return message is dotted, in its own colour and width.
    const ZyPen linePen = type == ZyMessage::Return ? ZyPen::Make(ZyPen::Dot, GetLineWidth(), GetColor())
                                                     : ZyPen::BlackPen();
    const ZyPen previous = dc->SelectPen(linePen);
    for (std::size_t i = 0; i + 1 < h.size(); ++i)
    {
        dc->MoveTo(h[i].x, h[i].y);
        dc->LineTo(h[i + 1].x, h[i + 1].y);
    }
    // The head is always drawn solid, so the dots of a return message do not break it up.
    dc->SelectPen(ZyPen::BlackPen());
    // Entry 0 is the tip and entries 1 and 3 are the two sides; entry 2 is not used for this head.
    if (type == ZyMessage::Synchronous || type == ZyMessage::ProcedureCall)
    {
        const ZyBrush previousBrush = dc->SelectBrush(ZyBrush::Black());
        const ZyDrawPoint triangle[] = {head[0], head[1], head[3]};
        dc->Polygon(triangle);
        dc->SelectBrush(previousBrush);
    }
    else
    {
        dc->MoveTo(head[0].x, head[0].y);
        dc->LineTo(head[1].x, head[1].y);
        // An asynchronous message keeps just one side of the open head, and the remaining types
        // get both.
        if (type != ZyMessage::Asynchronous)
        {
            dc->MoveTo(head[0].x, head[0].y);
            dc->LineTo(head[3].x, head[3].y);
        }
    }
    // The pen found on entry goes back before the label is drawn, matching the select above.
    dc->SelectPen(previous);
    // The label belongs to the first horizontal leg, which for a self message is the top of the
    // loop.
    DrawMessageLabel(dc, GetLabel(), h[0], h[0] + ZyDrawPoint(m_iWidth, 0), 0, 1);
}

void ZyMessageGraph::DrawCollaboration(ZyDrawContext* dc, int useOffset)
{
    // Without a link of at least two points there is nothing to run beside, so neither arrow nor
    // label appears.
    if (!LayOutAlongLink())
        return;
    GenerateCtrlPoint();
    if (m_pGraphObj == nullptr || m_pGraphObj->GetObject() == nullptr)
        return;
    const ZyDrawPoint start = ApplyOffset(m_ptStart, useOffset);
    const ZyDrawPoint end = start + ZyDrawPoint(m_iWidth, m_iHeight);
    const ZyHeadPoints head = GetArrowPoints(end, start);
    const int type = GetControlFlowType();
    const ZySmoothPen pen = GetPen();
    // The dots are set on a copy, so the head lines drawn with pen below stay solid.
    ZySmoothPen linePen = pen;
    if (type == ZyMessage::Return)
        linePen.dash = ZySmoothPen::Dot;
    dc->DrawSmoothLine(start, end, linePen);
    if (type == ZyMessage::Synchronous || type == ZyMessage::ProcedureCall)
    {
        const ZyDrawPoint triangle[] = {head[0], head[1], head[3]};
        dc->FillSmoothPolygon(triangle, GetColor());
    }
    else
    {
        dc->DrawSmoothLine(head[0], head[1], pen);
        if (type != ZyMessage::Asynchronous)
            dc->DrawSmoothLine(head[0], head[3], pen);
    }

    // Font and text colour are changed only for the label, so they are set between this and
    // RestoreState.
    dc->SaveState();
    dc->SelectFont(m_fmtFont.m_LogFont);
    dc->SetTextColor(m_fmtFont.m_ulColor);
    // A missing node counts as the sender being on the left, which keeps the null pointers from
    // being read.
    const bool senderLeft =
        m_pSource == nullptr || m_pDest == nullptr || m_pSource->GetStartPoint().x <= m_pDest->GetStartPoint().x;
    // The label is read clear of its own arrow, of the link the arrow runs
    // beside and of the two objects: on a slanted link the side the senders'
    // places choose can be the link's side.
    const std::vector<ZyDrawRect> boxes = ZyNodeBoxes::AsDrawnBy(*this, {m_pSource, m_pDest}, useOffset);
    std::vector<std::vector<ZyDrawPoint>> lines = {{start, end}};
    if (const ZyObjectLinkGraph* link = GetObjectLinkGraph(); link != nullptr)
    {
        // The link's points get the same offset as the arrow and the node boxes, otherwise the
        // label would be tested against lines in other coordinates.
        std::vector<ZyDrawPoint> linkPath;
        for (const ZyDrawPoint& p : link->GetCtrlPoints())
            linkPath.push_back(ApplyOffset(p, useOffset));
        lines.push_back(std::move(linkPath));
    }
    DrawClearRelationLabel(dc, GetLabel(), start, end, 0, senderLeft ? 1 : -1, kLabelGap, kHeadSize, boxes, lines);
    dc->RestoreState();
}

int ZyMessageGraph::Pick(const ZyDrawPoint& point, double tolerance)
{
    // The points are rebuilt from the stored start and extents without a new layout, so the test
    // follows the arrow as last laid out, not nodes moved since.
    GenerateCtrlPoint();
    return PickPath(point, tolerance);
}

void ZyMessageGraph::GetBox(ZyDrawRect*) {}

void ZyMessageGraph::Rotate(const ZyDrawPoint&, double) {}

void ZyMessageGraph::Mirror(const ZyDrawPoint&, const ZyDrawPoint&) {}

int ZyMessageGraph::GetSnapPos(ZyDrawPoint&)
{
    return 0;
}

int ZyMessageGraph::CanDraw() const
{
    return m_pSource != nullptr && m_pDest != nullptr ? 1 : 0;
}

// The path is worked out at each draw, so all that can be settled here is whether both nodes are
// known.
int ZyMessageGraph::SettlePath()
{
    return CanDraw();
}

// ---------------------------------------------------------------------------
// Moving and resizing

void ZyMessageGraph::Move(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    if (OnSequenceDiagram())
        MoveOnLifelines(to.y - from.y);
    else if (OnCollaborationDiagram())
        MoveAlongLink(from, to);
}

void ZyMessageGraph::MoveOnLifelines(int dy)
{
    // A self message may have no separate receiver set; the sender then stands in for it.
    ZyInteractiveObjectGraph* receiver = m_iSelf != 0 && m_pDest == nullptr ? m_pSource : m_pDest;
    if (m_pSource == nullptr || receiver == nullptr)
        return;
    const int t = m_pSource->GetTopOfLifeLine();
    const int y = t + m_iPosInLifeLine + dy;
    // The message must lie on both lifelines, so the limits are the lower of the two tops and the
    // higher of the two bottoms. With tops at 100 and 140 and a position of 50, a shift of -20
    // would give 130 and is refused.
    const int top = std::max(t, receiver->GetTopOfLifeLine());
    const int bottom = std::min(m_pSource->GetBottomOfLifeLine(), receiver->GetBottomOfLifeLine());
    // For a loop the lower leg must fit as well, so its height is added before the bottom test.
    const int lowest = m_iSelf != 0 ? y + m_iHeight : y;
    if (y < top || lowest > bottom)
        return;
    // The height is stored relative to the sender's top, so the message moves along when the
    // lifeline does.
    m_iPosInLifeLine = y - t;
    m_ptStart.y = y;
}

void ZyMessageGraph::MoveAlongLink(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    const ZyObjectLinkGraph* link = GetObjectLinkGraph();
    if (link == nullptr || link->GetCtrlPoints().size() < 2)
        return;
    const std::vector<ZyDrawPoint>& p = link->GetCtrlPoints();
    const int n = static_cast<int>(p.size());
    const int direction = link->GetBaseObj() == m_pDest ? -1 : 1;
    // The start the arrow would have after the drag picks the segment: the nearest one wins, and
    // the arrow is then centred beside it. Where along the segment the user let go is therefore
    // not kept.
    ZyDrawPoint q = m_ptStart;
    MovePoint(q, from, to);

    const auto at = [&p](int i) { return p[static_cast<std::size_t>(i)]; };
    // The search begins at the sender's end and walks towards the receiver. The comparisons below
    // are strict, so of two equally near segments the one closer to the sender is kept.
    int segment = direction > 0 ? 0 : n - 1;
    double best = PtToLineMinDistance(q, at(segment), at(segment + direction));
    if (direction > 0)
    {
        for (int i = 1; i <= n - 2; ++i)
        {
            const double d = PtToLineMinDistance(q, at(i), at(i + 1));
            if (d < best)
            {
                best = d;
                segment = i;
            }
        }
    }
    else
    {
        for (int i = n - 2; i >= 1; --i)
        {
            const double d = PtToLineMinDistance(q, at(i), at(i - 1));
            if (d < best)
            {
                best = d;
                segment = i;
            }
        }
    }
    // The segment is stored before the distance test. After a drag that ends too far away, the
    // next draw puts the arrow beside this segment at its former distance.
    m_iLinkSegment = segment;
    // This measures to the infinite line and not with PtToLineMinDistance, because the sideways
    // shift in PlaceBesideSegment is taken at right angles to the segment.
    const double h = GetPointToLineDistance(q, at(segment), at(segment + direction));
    if (h > kMaxLinkDistance)
        return;
    m_iDistanceToLink = TruncToInt(h);
    PlaceBesideSegment(at(segment), at(segment + direction));
}

void ZyMessageGraph::ChangeSize(int index, const ZyDrawPoint& point)
{
    // The handle list may be older than the last move, and the drag is measured from it, so it is
    // rebuilt first.
    GenerateCtrlPoint();
    if (index < 0 || static_cast<std::size_t>(index) >= m_vecCtrlPoint.size())
        return;
    const ZyDrawPoint handle = m_vecCtrlPoint[static_cast<std::size_t>(index)];
    const int dx = point.x - handle.x;
    const int dy = point.y - handle.y;
    if (OnSequenceDiagram())
    {
        // A straight message has no size of its own, since its ends follow the lifelines; dragging
        // either end just moves it up or down.
        if (m_iSelf != 0)
            ResizeSelfLoop(index, dx, dy);
        else
            Move(handle, point);
    }
    else if (OnCollaborationDiagram())
        ResizeAlongLink(index, dx, dy);
}

// Handles 0 and 1 move the upper leg, 2 and 3 the lower one, while 1 and 2 on the outer side also
// change the width. All tests come before the first assignment, so a refused drag changes nothing,
// not even the part that would have fitted.
void ZyMessageGraph::ResizeSelfLoop(int index, int dx, int dy)
{
    if (m_pSource == nullptr)
        return;
    const int t = m_pSource->GetTopOfLifeLine();
    const int b = m_pSource->GetBottomOfLifeLine();
    const int y0 = t + m_iPosInLifeLine;
    const int ax = m_pSource->GetAxisOfXOfLifeLine();
    // The axis is added here and taken off again at the end, so the new width is the old one plus
    // dx.
    const int xr = ax + m_iWidth;
    const int h = m_iHeight;
    if (index == 0 || index == 1)
    {
        const int y = y0 + dy;
        const int x = xr + dx;
        // The lower leg stays put while the upper one moves. With the upper leg at 100 and a
        // height of 40, a drag of 10 gives 110 and a height of 30, given room below; a drag of 35
        // would pass 130 and leave less than the least height.
        if (y < t || y + h > b || y > y0 + h - kMinLoopHeight)
            return;
        if (index == 1 && x < ax + kMinLoopWidth)
            return;
        m_iPosInLifeLine = y - t;
        m_ptStart.y = y;
        m_iHeight = y0 + h - y;
        if (index == 1)
            m_iWidth = x - ax;
    }
    else if (index == 2 || index == 3)
    {
        const int y = y0 + h + dy;
        const int x = xr + dx;
        // Here the upper leg stays. In the same loop a drag of -35 would bring the lower leg to
        // 105, closer than 10 to the upper one, and is refused.
        if (y > b || y - h < t || y < y0 + kMinLoopHeight)
            return;
        if (index == 2 && x < ax + kMinLoopWidth)
            return;
        m_iHeight = y - y0;
        if (index == 2)
            m_iWidth = x - ax;
    }
}

void ZyMessageGraph::ResizeAlongLink(int index, int dx, int dy)
{
    int direction = 1;
    ZyDrawPoint a;
    ZyDrawPoint b;
    // The segment is needed only for its length, the upper limit of the arrow. ChangeSize has
    // already refused negative indexes.
    if (index > 1 || !LinkSegment(direction, a, b))
        return;
    // The arrow keeps its direction: the drag changes its length by its
    // projection onto that direction, which stays defined for horizontal
    // and vertical arrows alike.
    const double angle = GetAngleOfLine(m_vecCtrlPoint[0], m_vecCtrlPoint[1]);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // For an arrow pointing right, a drag of (30,40) counts as 30; the part across the arrow is
    // dropped. The minus sign allows for y growing downwards.
    const double along = dx * c - dy * s;
    const double current = std::hypot(static_cast<double>(m_iWidth), static_cast<double>(m_iHeight));
    // Pulling the tip forwards lengthens the arrow, while pulling the tail forwards shortens it.
    const double length = index == 1 ? current + along : current - along;
    const int w = TruncToInt(length * c);
    const int h = TruncToInt(-length * s);
    const double newLength = std::hypot(static_cast<double>(w), static_cast<double>(h));
    // The sign needs its own test, because hypot loses it: a length of -60 would come back as 60
    // and pass the minimum with the arrow reversed.
    if (length < 0.0 || newLength < kMinArrowLength || newLength > GetDistance(a, b))
        return;
    m_iWidth = w;
    m_iHeight = h;
    // The length is taken from the truncated extents, so it equals what a later read rebuilds from
    // the saved width and height. The start is not changed here; the next layout centres the arrow
    // on its segment again.
    m_dMessageLineLen = newLength;
}
