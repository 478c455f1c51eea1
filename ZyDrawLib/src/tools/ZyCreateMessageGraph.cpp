/*
 * Creates messages in three ways, chosen by the diagram type and the self flag: a self message
 * from one click on a lifeline, a horizontal message from one lifeline to another, and a
 * collaboration message that runs along a link. The mouse handlers pick the branch. m_messageGraph
 * is a template filled in during the gesture, and MakeMessage copies it into a new graph and
 * registers that with both ends. Source and destination must therefore be set before MakeMessage
 * runs. Collaboration gestures also use the base command's path and may create the link first.
 */
#include "ZyCreateMessageGraph.h"

#include <cmath>
#include <vector>

#include "ElementTypeCode.h"
#include "ZyInteractiveObjectFinder.h"
#include "ZyInteractiveObjectGraph.h"
#include "ZyObjectGraph.h"
#include "ZyToolStrings.h"
#include "ZyTools.h"

ZyCreateMessageGraph::ZyCreateMessageGraph()
{
    // The template holds its own copy of both settings; the constructor and the two setters keep
    // the copies in step.
    m_messageGraph.SetDiagramType(m_iDiagramType);
    m_messageGraph.SetSelf(m_iSelf);
}

ZyCreateMessageGraph::~ZyCreateMessageGraph() = default;

void ZyCreateMessageGraph::SetDiagramType(int diagramType)
{
    m_iDiagramType = diagramType;
    m_messageGraph.SetDiagramType(diagramType);
}

void ZyCreateMessageGraph::SetSelf(int self)
{
    m_iSelf = self;
    m_messageGraph.SetSelf(self);
}

int ZyCreateMessageGraph::GetType()
{
    return ToolTypeMessage;
}

bool ZyCreateMessageGraph::OnSequence() const
{
    return m_iDiagramType == SequenceDiagramCode;
}

void ZyCreateMessageGraph::ClearEchoes()
{
    m_messageGraph.SetCtrlPoints({});
    ClearPath();
}

int ZyCreateMessageGraph::OnLButtonDown(unsigned, const ZyDrawPoint& point)
{
    if (OnSequence())
    {
        if (m_iSelf != 0)
        {
            // The press is merely counted, since the release point alone decides where a self
            // message goes.
            ++m_iClickCount;
            return ToolResultNone;
        }
        return SequenceDown(point);
    }
    if (m_iDiagramType == CollaboratoryDiagramCode)
        return CollaborationDown(point);
    return ToolResultNone;
}

int ZyCreateMessageGraph::OnMouseMove(unsigned, const ZyDrawPoint& point)
{
    if (OnSequence() && m_iSelf != 0)
    {
        if (m_iClickCount == 0)
            m_strMsg = CreatePrompt(ZyToolStrings::CreatesAClass);
        else if (m_iClickCount == 1)
            m_strMsg = ZyToolStrings::Load(ZyToolStrings::NewPositionOfClass);
        return ToolResultNone;
    }
    if (OnSequence())
    {
        if (m_iClickCount != 1)
            return ToolResultNone;
        m_iMoved = 1;
        // After a repaint the line is no longer on the screen, and drawing it again would bring it
        // back instead of erasing it.
        if (m_bRefresh != 0)
            m_bRubberShown = false;
        EraseRubberLine();
        // The rubber line stays at the press height.
        m_ptLastMouse = {point.x, m_ptLastMouse.y};
        DrawRubberLine();
        m_bRubberShown = true;
        return ToolResultNone;
    }
    if (m_iDiagramType == CollaboratoryDiagramCode && m_iClickCount == 1)
        MovePath(point);
    return ToolResultNone;
}

int ZyCreateMessageGraph::OnLButtonUp(unsigned, const ZyDrawPoint& point)
{
    if (OnSequence())
        return m_iSelf != 0 ? SelfUp(point) : SequenceUp(point);
    if (m_iDiagramType == CollaboratoryDiagramCode)
        return CollaborationUp(point);
    return ToolResultNone;
}

int ZyCreateMessageGraph::OnRButtonDown(unsigned flags, const ZyDrawPoint& point)
{
    // The view asks for no repaint after a cancelled sequence message: the
    // XOR rubber line would stay on the screen. The press comes with a live
    // context; Cancel alone may not, so it draws nothing.
    if (OnSequence())
        EraseRubberLine();
    return ZyCreateLinkPathCmd::OnRButtonDown(flags, point);
}

int ZyCreateMessageGraph::Cancel()
{
    if (OnSequence())
    {
        // A rubber line left on the screen (a release on no lifeline keeps
        // the gesture going) goes with a repaint: Cancel has no live context
        // to XOR it away.
        if (m_bRubberShown)
            SetNeedRedraw(1);
        m_bRubberShown = false;
        m_iClickCount = 0;
        return ToolResultNone;
    }
    if (m_iDiagramType != CollaboratoryDiagramCode)
        return ToolResultNone;
    // Placed segments were drawn in normal mode and do not vanish when drawn twice, so an open
    // path needs a repaint.
    if (m_iClickCount != 0)
        SetNeedRedraw(1);
    m_iClickCount = 0;
    m_iMoved = 0;
    ClearEchoes();
    return ToolResultNone;
}

// Copies the template into a new message, which m_pEntity then makes known. The source and
// destination are used without a null check, so both must be set.
ZyMessageGraph* ZyCreateMessageGraph::MakeMessage()
{
    auto* message = new ZyMessageGraph();
    message->SetOffsetPoint(m_ptScroll);
    message->SetDiagramType(m_iDiagramType);
    *message = m_messageGraph;
    // The assignment may replace the offset set above, so it is set again before the graphic
    // object is generated.
    message->SetOffsetPoint(m_ptScroll);
    message->GenerateUMLGraphObj();
    message->GetSource()->AddMessageGraph(message);
    message->GetDest()->AddMessageGraph(message);
    m_pEntity = message;
    return message;
}

int ZyCreateMessageGraph::SequenceDown(const ZyDrawPoint& point)
{
    ++m_iClickCount;
    if (m_iClickCount != 1)
    {
        // A press while a message is open changes neither its sender nor its press point; the
        // release decides what happens.
        m_iClickCount = 1;
        return ToolResultNone;
    }
    ZyInteractiveObjectGraph* sender =
        m_pModifyCmd != nullptr ? m_pModifyCmd->GetInteractiveObjectInLifeLine(point) : nullptr;
    if (sender == nullptr)
    {
        // With no sender the count goes back to zero, so the coming release is ignored.
        m_iClickCount = 0;
        ClearEchoes();
        return ToolResultNone;
    }
    m_messageGraph.SetCtrlPoints({point});
    m_messageGraph.SetStartPoint(point);
    m_messageGraph.SetSource(sender);
    m_ptSegmentStart = point;
    m_ptLastMouse = point;
    m_bRubberShown = false;
    return ToolResultNone;
}

int ZyCreateMessageGraph::SequenceUp(const ZyDrawPoint& point)
{
    if (m_iClickCount != 1 || m_iMoved == 0)
        return ToolResultNone;
    // The receiver is looked up at the press height: a message is horizontal.
    const ZyDrawPoint p(point.x, m_ptSegmentStart.y);
    ZyInteractiveObjectGraph* sender = m_messageGraph.GetSource();
    ZyInteractiveObjectGraph* receiver = m_pModifyCmd->GetInteractiveObjectInLifeLine(p);
    // Releasing over no lifeline, or over the sender's own, leaves the count at one. The message
    // can thus be dragged in one go or made with a click on each lifeline.
    if (receiver == nullptr || receiver == sender)
        return ToolResultNone;
    std::vector<ZyDrawPoint> points = m_messageGraph.GetCtrlPoints();
    points.push_back(p);
    m_messageGraph.SetCtrlPoints(points);
    m_messageGraph.SetHeight(0);
    // The width is signed: a press at x 300 and a release at x 120 give -180, a message that runs
    // to the left.
    m_messageGraph.SetWidth(p.x - m_ptSegmentStart.x);
    // The position is measured down from the top of the sender's lifeline: a press at y 260 with
    // the top at 100 gives 160.
    m_messageGraph.SetPosInLifeLine(m_ptSegmentStart.y - sender->GetTopOfLifeLine());
    m_messageGraph.SetDest(receiver);
    MakeMessage();
    // The last rubber line is left to the view's repaint after registering.
    m_messageGraph.SetCtrlPoints({});
    m_bRubberShown = false;
    m_iClickCount = 0;
    return ToolResultMessageCreated;
}

int ZyCreateMessageGraph::SelfUp(const ZyDrawPoint& point)
{
    // The count is saved before the reset, so a failed lookup below still leaves the tool ready
    // for the next press.
    const bool counted = m_iClickCount == 1;
    m_iClickCount = 0;
    if (!counted || m_pModifyCmd == nullptr)
        return ToolResultNone;
    ZyObjectGraph* object = m_pModifyCmd->GetObjectGraphInLifeLine(point);
    if (object == nullptr)
        return ToolResultNone;
    m_messageGraph.SetStartPoint(point);
    // There is no second lifeline to measure against, so the size is fixed.
    m_messageGraph.SetWidth(100);
    m_messageGraph.SetHeight(20);
    m_messageGraph.SetSource(object);
    m_messageGraph.SetDest(object);
    m_messageGraph.SetPosInLifeLine(point.y - object->GetTopOfLifeLine());
    MakeMessage();
    return ToolResultMessageCreated;
}

int ZyCreateMessageGraph::CollaborationDown(const ZyDrawPoint& point)
{
    if (!PressPath(point))
    {
        // PressPath has already cleared the path itself; the move flag and the template points are
        // reset along with it.
        m_iMoved = 0;
        m_messageGraph.SetCtrlPoints({});
    }
    return ToolResultNone;
}

// Builds a link from the finished path, moves its two ends onto handles of the objects, registers
// it with both and draws it. The path needs at least two points, because the neighbour of each end
// is passed to the handle search; the caller ensures this by placing the release point first.
ZyObjectLinkGraph* ZyCreateMessageGraph::MakeLink(ZyInteractiveObjectGraph* base, ZyInteractiveObjectGraph* dest)
{
    m_objectLinkGraph.SetDesObj(dest);
    std::vector<ZyDrawPoint> points = m_objectLinkGraph.GetCtrlPoints();
    const std::size_t last = points.size() - 1;
    base->GenerateCtrlPoint();
    const std::vector<ZyDrawPoint>& baseHandles = base->GetCtrlPoints();
    const int first = GetNearestCtrlPoint(points[0], points[1], baseHandles);
    // An index outside the handle list leaves the end where it was clicked.
    if (first >= 0 && static_cast<std::size_t>(first) < baseHandles.size())
        points[0] = baseHandles[static_cast<std::size_t>(first)];
    dest->GenerateCtrlPoint();
    const std::vector<ZyDrawPoint>& destHandles = dest->GetCtrlPoints();
    const int end = GetNearestCtrlPoint(points[last], points[last - 1], destHandles);
    if (end >= 0 && static_cast<std::size_t>(end) < destHandles.size())
        points[last] = destHandles[static_cast<std::size_t>(end)];
    m_objectLinkGraph.SetCtrlPoints(points);

    auto* link = new ZyObjectLinkGraph(0);
    *link = m_objectLinkGraph;
    link->SetOffsetPoint(m_ptScroll);
    link->GenerateUMLGraphObj();
    base->AddObjectLink(link);
    dest->AddObjectLink(link);
    DrawOnView(*link, DrawModeNormal);
    m_pOtherEntity = link;
    return link;
}

int ZyCreateMessageGraph::CollaborationUp(const ZyDrawPoint& point)
{
    if (m_iClickCount != 1)
        return ToolResultNone;
    // A click with no movement drops the path instead of leaving it open.
    if (m_iMoved == 0)
    {
        m_iClickCount = 0;
        ClearEchoes();
        return ToolResultNone;
    }
    const std::vector<ZyDrawPoint>& placed = m_objectLinkGraph.GetCtrlPoints();
    // A release on the last placed point adds no bend, and the path stays open.
    if (placed.empty() || IsSamePoint(point, placed.back()))
        return ToolResultNone;
    ZyInteractiveObjectGraph* base = m_objectLinkGraph.GetBaseObj();
    ZyInteractiveObjectGraph* found = FindObjectAt(point);
    // Empty ground: the point becomes a bend, and the next segment starts from it.
    if (found == nullptr)
    {
        EraseRubberLine();
        PlacePoint(point);
        m_ptSegmentStart = point;
        return ToolResultNone;
    }
    // A message back to the same object needs a bend point; an actor takes none.
    if (found == base && (placed.size() == 1 || base->GetType() == GraphTypeActor))
        return ToolResultNone;
    EraseRubberLine();
    PlacePoint(point);

    // A link that already joins the two objects is reused. The drawn path then serves to name the
    // two ends, and its bends are not carried over to the link.
    ZyObjectLinkGraph* link = found->SearchObjectLink(base);
    const bool madeLink = link == nullptr;
    if (madeLink)
        link = MakeLink(base, found);
    // The sender is the object the path started on, whichever way the link runs.
    ZyInteractiveObjectGraph* sender = link->GetBaseObj() == base ? link->GetBaseObj() : link->GetDesObj();
    ZyInteractiveObjectGraph* receiver = link->GetBaseObj() == base ? link->GetDesObj() : link->GetBaseObj();
    m_messageGraph.SetSource(sender);
    m_messageGraph.SetDest(receiver);
    // A collaboration message is stored without the self flag, even between an object and itself;
    // the template gets m_iSelf back after the copy is made.
    m_messageGraph.SetSelf(0);
    // Earlier messages push the new one further from the link: a count of 2 gives 3 * kLinkGap.
    m_messageGraph.SetDistanceToLink((sender->GetMessageCountToAObj(receiver) + 1) * kLinkGap);

    const std::vector<ZyDrawPoint>& route = link->GetCtrlPoints();
    // The arrow follows the first segment of the link. If points are lacking, p0 falls back to the
    // release point and p1 to p0.
    const ZyDrawPoint p0 = route.size() > 0 ? route[0] : point;
    const ZyDrawPoint p1 = route.size() > 1 ? route[1] : p0;
    const double a = GetAngleOfLine(p0, p1);
    const double s = std::sin(a);
    const double c = std::cos(a);
    // The arrow lies beside the segment, kLinkGap away at a right angle. The two branches use
    // opposite sides and directions: at angle 0, s is 0 and c is 1, so this one starts kLinkGap
    // above p0 with width kArrowLength, and the other starts kLinkGap below p1 with width
    // -kArrowLength. Equal x positions take the second branch.
    if (sender->GetStartPoint().x < receiver->GetStartPoint().x)
    {
        m_messageGraph.SetStartPoint({static_cast<int>(p0.x + kLinkGap * s), static_cast<int>(p0.y - kLinkGap * c)});
        m_messageGraph.SetWidth(static_cast<int>(kArrowLength * c));
        m_messageGraph.SetHeight(static_cast<int>(kArrowLength * s));
    }
    else
    {
        m_messageGraph.SetStartPoint({static_cast<int>(p1.x - kLinkGap * s), static_cast<int>(p1.y + kLinkGap * c)});
        m_messageGraph.SetWidth(static_cast<int>(-kArrowLength * c));
        m_messageGraph.SetHeight(static_cast<int>(-kArrowLength * s));
    }
    m_messageGraph.SetMessageLineLen(kArrowLength);
    ZyMessageGraph* message = MakeMessage();
    DrawOnView(*message, DrawModeNormal);

    m_messageGraph.SetSelf(m_iSelf);
    ClearEchoes();
    m_iMoved = 0;
    m_iClickCount = 0;
    // The result tells the caller whether m_pOtherEntity holds a new link besides the message in
    // m_pEntity.
    return madeLink ? ToolResultMessageAndLinkCreated : ToolResultMessageCreated;
}
