/*
 * Draws a relation as a rubber-band polyline from one node to another and turns it into a
 * connector. A press on a node that IsSource accepts starts the line; moves redraw the echo; a
 * release away from any node places a bend, and one on a fitting node ends the line. Decide then
 * chooses between a new relation, an existing one and refusal, and Finish anchors both ends at
 * their nodes before building the connector. Subclasses steer this through answers such as
 * IsTarget, GetLookup and SourceAnchor. Points gather in Scratch(), and m_iClickCount is 1 while
 * drawing.
 */
#include "ZyCreateRelationCmd.h"

#include <algorithm>
#include <cmath>

#include "ZyDecisionGraph.h"
#include "ZyEndGraph.h"
#include "ZyFactory.h"
#include "ZyGraphObject.h"
#include "ZyLineGraph.h"
#include "ZyRelation.h"
#include "ZyRelationGraph.h"
#include "ZyStaticObject.h"
#include "ZyStaticObjectGraph.h"
#include "ZySwimlaneGraph.h"
#include "ZyToolGraphs.h"
#include "ZyTools.h"

namespace
{
// Gives null for a null node, for a node without a graphic object and for an element that is no
// ZyStaticObject, so Decide needs just one test per end.
ZyStaticObject* ElementOf(ZyStaticObjectGraph* node)
{
    ZyGraphObject* object = node != nullptr ? node->GetUMLGraphObj() : nullptr;
    return object != nullptr ? dynamic_cast<ZyStaticObject*>(object->GetObject()) : nullptr;
}

// The node's corners 0, 2, 4, 6, or its box when it has a single handle.
std::vector<ZyDrawPoint> BoxOutline(ZyStaticObjectGraph* node)
{
    const std::vector<ZyDrawPoint>& h = node->GetCtrlPoints();
    if (h.size() >= 8)
        return {h[0], h[2], h[4], h[6]};
    ZyDrawRect box;
    node->GetBox(&box);
    return {ZyDrawPoint(box.left, box.top), ZyDrawPoint(box.right, box.top), ZyDrawPoint(box.right, box.bottom),
            ZyDrawPoint(box.left, box.bottom)};
}

ZyDrawPoint CentreOf(ZyStaticObjectGraph* node)
{
    // A single handle is taken as the centre itself; otherwise the middle of the box is used.
    const std::vector<ZyDrawPoint>& h = node->GetCtrlPoints();
    if (h.size() == 1)
        return h[0];
    ZyDrawRect box;
    node->GetBox(&box);
    return GetMidPoint(ZyDrawPoint(box.left, box.top), ZyDrawPoint(box.right, box.bottom));
}

// The crossing of (end, neighbour) with the outline; the function's partial
// result is kept when no edge is crossed. True when one was.
bool ClipToOutline(ZyDrawPoint& end, const ZyDrawPoint& neighbour, const std::vector<ZyDrawPoint>& outline)
{
    ZyDrawPoint result = end;
    // Four points are treated as a rectangle, any other number as a general polygon, such as the
    // five-point actor outline.
    const bool found =
        outline.size() == 4
            ? GetRectIntersectPoint(result, end, neighbour, outline[0], outline[1], outline[2], outline[3])
            : GetPolygonIntersectPoint(result, end, neighbour, outline, static_cast<int>(outline.size()));
    end = result;
    return found;
}

// Where the line from `inside` toward `outside` leaves the outline, found by
// halving. The edge test misses a line that passes exactly through a corner
// of the outline (a level line through a diamond's side corner, an upright
// one through its top): the two edges meet it only at their ends. Without
// this the end would stay where the mouse was let go, inside the node.
bool LeaveOutline(ZyDrawPoint& end, const ZyDrawPoint& inside, const ZyDrawPoint& outside,
                  const std::vector<ZyDrawPoint>& outline)
{
    const int n = static_cast<int>(outline.size());
    // Halving needs one end inside and the other outside; without that there is no single crossing
    // to close in on, and end is left as it was.
    if (!IsPointInPolygon(inside.x, inside.y, outline, n) || IsPointInPolygon(outside.x, outside.y, outline, n))
        return false;
    double inX = inside.x, inY = inside.y, outX = outside.x, outY = outside.y;
    // Each step keeps the in point inside and the out point outside while halving the gap. Forty
    // steps shrink even a span of 2^32 units to 1/256 of a unit, so rounding settles the result.
    for (int step = 0; step < 40; ++step)
    {
        const double midX = (inX + outX) / 2.0;
        const double midY = (inY + outY) / 2.0;
        if (IsPointInPolygon(TruncToInt(std::round(midX)), TruncToInt(std::round(midY)), outline, n))
            inX = midX, inY = midY;
        else
            outX = midX, outY = midY;
    }
    // The in point is taken, not the out point, so the end lies on the last rounded position that
    // tested as inside.
    end = ZyDrawPoint(TruncToInt(std::round(inX)), TruncToInt(std::round(inY)));
    return true;
}

void StandardAnchor(ZyStaticObjectGraph* node, ZyDrawPoint& end, const ZyDrawPoint& neighbour)
{
    const std::vector<ZyDrawPoint>& h = node->GetCtrlPoints();
    // An actor with a full set of handles gets a five-point outline that adds handle 5 to the four
    // corners; other nodes use their box.
    const std::vector<ZyDrawPoint> outline = node->GetType() == GraphTypeActor && h.size() >= 8
                                                 ? std::vector<ZyDrawPoint>{h[0], h[2], h[4], h[5], h[6]}
                                                 : BoxOutline(node);
    // ClipToOutline overwrites end even when it finds no crossing, so the original point is kept
    // for the halving.
    const ZyDrawPoint pressed = end;
    if (!ClipToOutline(end, neighbour, outline))
        LeaveOutline(end, pressed, neighbour, outline);
}

void DecisionAnchor(ZyStaticObjectGraph* node, ZyDrawPoint& end, const ZyDrawPoint& neighbour)
{
    const std::vector<ZyDrawPoint>& h = node->GetCtrlPoints();
    if (h.size() < 8)
    {
        StandardAnchor(node, end, neighbour);
        return;
    }
    // The odd handles lie between the even-numbered corners and form the diamond; with fewer than
    // eight handles it cannot be built, hence the fallback above.
    const std::vector<ZyDrawPoint> diamond = {h[1], h[3], h[5], h[7]};
    ZyDrawPoint result = end;
    if (!GetPolygonIntersectPoint(result, end, neighbour, diamond, 4))
    {
        // An end outside the diamond but inside its box finds no crossing;
        // from the centre it does. The first attempt's result is not reset.
        const ZyDrawPoint centre = GetMidPoint(h[0], h[4]);
        if (!GetPolygonIntersectPoint(result, centre, neighbour, diamond, 4))
            LeaveOutline(result, centre, neighbour, diamond);
    }
    end = result;
}

// Puts the end on the circle around the node's centre, in the direction of the neighbouring point.
// The y part is subtracted because y grows downward: with centre (100,100), radius 10 and an angle
// of a quarter turn, the end becomes (100,90). The node must be a ZyEndGraph, since the cast is
// unchecked; AnchorEnd tests the type first.
void EndNodeAnchor(ZyStaticObjectGraph* node, ZyDrawPoint& end, const ZyDrawPoint& neighbour)
{
    const ZyDrawPoint centre = CentreOf(node);
    const double a = GetAngleOfLine(centre, neighbour);
    const double r = static_cast<ZyEndGraph*>(node)->GetRadius();
    end = ZyDrawPoint(centre.x + static_cast<int>(r * std::cos(a)), centre.y - static_cast<int>(r * std::sin(a)));
}
} // namespace

ZyCreateRelationCmd::ZyCreateRelationCmd() = default;

ZyCreateRelationCmd::~ZyCreateRelationCmd() = default;

// Returns the previously held container, so a caller can put it back.
ZyToolGraphs* ZyCreateRelationCmd::SetModifyCmd(ZyToolGraphs* modifyCmd)
{
    ZyToolGraphs* previous = m_pModifyCmd;
    m_pModifyCmd = modifyCmd;
    return previous;
}

ZyCreateRelationCmd::Lookup ZyCreateRelationCmd::GetLookup() const
{
    return Lookup::SourceToTarget;
}

bool ZyCreateRelationCmd::ReversesBound() const
{
    return false;
}

bool ZyCreateRelationCmd::RefusesOpposite() const
{
    return false;
}

bool ZyCreateRelationCmd::AllowsNew(ZyStaticObject*, ZyStaticObject*) const
{
    return true;
}

ZyCreateRelationCmd::Anchor ZyCreateRelationCmd::SourceAnchor() const
{
    return Anchor::Standard;
}

ZyCreateRelationCmd::Anchor ZyCreateRelationCmd::TargetAnchor() const
{
    return Anchor::Standard;
}

// Without a container nothing is ever hit, so a press cannot start a line. Subclasses may override
// this to narrow what counts as a hit.
ZyDrawRoot* ZyCreateRelationCmd::FindGraph(const ZyDrawPoint& point)
{
    return m_pModifyCmd != nullptr ? m_pModifyCmd->GetObjInAPoint(point) : nullptr;
}

bool ZyCreateRelationCmd::IsPassedOver(ZyStaticObjectGraph*) const
{
    return false;
}

// Returns to the idle state: no points, no source and a click count of 0, so the next press starts
// a new line.
void ZyCreateRelationCmd::Reset()
{
    Scratch().SetCtrlPoints({});
    m_pSource = nullptr;
    m_iClickCount = 0;
}

void ZyCreateRelationCmd::AddPoint(const ZyDrawPoint& point)
{
    std::vector<ZyDrawPoint> points = Scratch().GetCtrlPoints();
    points.push_back(point);
    Scratch().SetCtrlPoints(points);
}

void ZyCreateRelationCmd::DrawLine(const ZyDrawPoint& from, const ZyDrawPoint& to, int mode)
{
    if (m_pDC == nullptr)
        return;
    ZyLineGraph line(from, to);
    line.SetOffsetPoint(m_ptScroll);
    line.Draw(m_pDC, mode, UseOffsetScrolled);
}

// Removes the echo by drawing the same segment again in echo mode. This works only while that echo
// is still on screen, so m_bRefresh selects the other branch after a repaint.
void ZyCreateRelationCmd::EraseRubberBand()
{
    if (m_bRefresh == 0)
    {
        DrawLine(m_ptSegmentStart, m_ptLastMouse, DrawModeEcho);
    }
    else if (m_pDC != nullptr)
    {
        // The repaint took the old echo away, and the placed segments with it.
        Scratch().SetOffsetPoint(m_ptScroll);
        Scratch().DrawOnlyLine(m_pDC, DrawModeNormal, UseOffsetScrolled);
    }
}

int ZyCreateRelationCmd::OnLButtonDown(unsigned, const ZyDrawPoint& point)
{
    ++m_iClickCount;
    if (m_iClickCount == 2)
    {
        // A press while drawing: everything happens on its release.
        m_iClickCount = 1;
        return ToolResultNone;
    }
    if (m_iClickCount != 1)
    {
        Reset();
        return ToolResultNone;
    }
    // The line gets its first point before the node is tested; a press that misses a valid source
    // is undone by Reset.
    Scratch().SetCtrlPoints({point});
    m_ptSegmentStart = point;
    // Start and last position coincide, so the first erase draws a segment of zero length.
    m_ptLastMouse = point;
    auto* node = dynamic_cast<ZyStaticObjectGraph*>(FindGraph(point));
    if (node == nullptr || !IsSource(node))
    {
        Reset();
        return ToolResultNone;
    }
    m_pSource = node;
    return ToolResultNone;
}

int ZyCreateRelationCmd::OnMouseMove(unsigned, const ZyDrawPoint& point)
{
    if (m_iClickCount != 1)
        return ToolResultNone;
    m_iMoved = 1;
    EraseRubberBand();
    DrawLine(m_ptSegmentStart, point, DrawModeEcho);
    m_ptLastMouse = point;
    // The echo now on screen was drawn after the repaint: the release and the
    // next move must erase it.
    m_bRefresh = 0;
    return ToolResultNone;
}

int ZyCreateRelationCmd::OnLButtonUp(unsigned, const ZyDrawPoint& point)
{
    if (m_iClickCount != 1)
        return ToolResultNone;
    if (m_iMoved == 0)
    {
        Reset();
        return ToolResultNone;
    }
    // A release on the last placed point adds nothing, which keeps zero-length segments out. This
    // also covers the release that follows the starting press without leaving its point.
    if (IsSamePoint(point, Scratch().GetCtrlPoints().back()))
        return ToolResultNone;

    auto* target = dynamic_cast<ZyStaticObjectGraph*>(FindGraph(point));
    if (target == nullptr || IsPassedOver(target))
    {
        // The new point goes into Scratch() before the erase, because after a repaint
        // EraseRubberBand redraws the whole polyline from there.
        AddPoint(point);
        EraseRubberBand();
        m_ptLastMouse = point;
        DrawLine(m_ptSegmentStart, point, DrawModeNormal);
        // The next segment starts at the bend. As m_ptLastMouse is the same point, the next erase
        // has no old echo to remove and draws nothing of length.
        m_ptSegmentStart = point;
        return ToolResultNone;
    }

    // A self relation needs a bend point.
    if (target == m_pSource && Scratch().GetCtrlPointCount() == 1)
        return ToolResultNone;
    // This and the other refusals return without a Reset, so the line stays attached to the mouse
    // and the user can try another node or add a bend.
    if (!IsTarget(m_pSource, target))
        return ToolResultNone;
    ZyRelation* existing = nullptr;
    if (Decide(target, &existing) == Decision::Refuse)
        return ToolResultNone;

    AddPoint(point);
    EraseRubberBand();
    m_ptLastMouse = point;
    DrawLine(m_ptSegmentStart, point, DrawModeNormal);
    return Finish(target, existing);
}

// Settles what a release on target leads to. Writes *existing only when it answers Bind; in the
// other cases the caller's null stays, and Finish reads that null as a request for a new relation.
ZyCreateRelationCmd::Decision ZyCreateRelationCmd::Decide(ZyStaticObjectGraph* target, ZyRelation** existing) const
{
    ZyStaticObject* source = ElementOf(m_pSource);
    ZyStaticObject* dest = ElementOf(target);
    if (source == nullptr || dest == nullptr)
        return Decision::Refuse;
    ZyRelation* found = nullptr;
    // With Lookup::None found stays null, so such a tool never binds to an existing relation and
    // goes straight to AllowsNew.
    switch (GetLookup())
    {
    case Lookup::None: break;
    case Lookup::SourceToTarget: found = source->SearchSpecificDestRelation(dest, RelationType()); break;
    case Lookup::Either: found = source->SearchSpecificRelation(dest, RelationType()); break;
    }
    if (found == nullptr)
        return AllowsNew(source, dest) ? Decision::Create : Decision::Refuse;
    // A relation in the opposite direction is tested before the drawn test.
    if (RefusesOpposite() && found->GetSource() == dest && source != dest)
        return Decision::Refuse;
    // One graph per relation on a diagram.
    if (m_pModifyCmd != nullptr && m_pModifyCmd->GetGraphRootFromAUMLObject(found) != nullptr)
        return Decision::Refuse;
    *existing = found;
    return Decision::Bind;
}

// Moves the first or last point of the line from where the mouse was to the place where the node's
// shape should meet it. The Anchor value permits the special treatment of start, decision and end
// nodes; everything else gets the standard outline.
void ZyCreateRelationCmd::AnchorEnd(ZyStaticObjectGraph* node, bool first, Anchor anchor)
{
    std::vector<ZyDrawPoint> points = Scratch().GetCtrlPoints();
    if (node == nullptr || points.size() < 2)
        return;
    // The handles are brought up to date first, since the anchor functions read them as the node's
    // outline.
    node->GenerateCtrlPoint();
    ZyDrawPoint& end = first ? points.front() : points.back();
    // The neighbour is the point next to the end being moved. In a line of two points it is the
    // opposite end, so the target, anchored second, aims at the already moved source end.
    const ZyDrawPoint neighbour = first ? points[1] : points[points.size() - 2];
    const int type = node->GetType();
    const bool fromState = anchor == Anchor::FromState || anchor == Anchor::Any;
    const bool toState = anchor == Anchor::ToState || anchor == Anchor::Any;
    if (fromState && type == GraphTypeStart)
        end = CentreOf(node);
    else if (anchor != Anchor::Standard && type == GraphTypeDecision)
        DecisionAnchor(node, end, neighbour);
    else if (toState && type == GraphTypeEnd)
        EndNodeAnchor(node, end, neighbour);
    else
        StandardAnchor(node, end, neighbour);
    // end refers into a local copy of the points, so the result has to be stored back.
    Scratch().SetCtrlPoints(points);
}

// Builds the connector, leaves it in m_pEntity and returns a result code that tells a new relation
// from a bound one.
int ZyCreateRelationCmd::Finish(ZyStaticObjectGraph* target, ZyRelation* existing)
{
    // Both ends are anchored before MakeConnector, so the connector is made after the line has its
    // final points.
    AnchorEnd(m_pSource, true, SourceAnchor());
    AnchorEnd(target, false, TargetAnchor());

    ZyRelationGraph* connector = MakeConnector();
    m_pEntity = connector;
    connector->SetOffsetPoint(m_ptScroll);
    ZyStaticObjectGraph* base = m_pSource;
    ZyStaticObjectGraph* dest = target;
    int result = ToolResultRelationCreated;
    if (existing != nullptr)
    {
        // The line was drawn against the stored direction: the existing relation starts at the
        // element under target. Base and destination are swapped and the points reversed with
        // them, so the first point still belongs to the base; points A, B, C become C, B, A. A
        // self relation has nothing to swap.
        if (ReversesBound() && existing->GetSource() == ElementOf(target) && base != dest)
        {
            std::swap(base, dest);
            std::vector<ZyDrawPoint> points = connector->GetCtrlPoints();
            std::reverse(points.begin(), points.end());
            connector->SetCtrlPoints(points);
        }
        connector->SetBaseObj(base);
        connector->SetDesObj(dest);
        ZyFactory factory;
        if (ZyGraphObject* object = factory.ProduceGraphObject())
        {
            // The existing relation is attached to the graphic object before the connector saves
            // itself into it.
            object->SetObject(existing);
            connector->SetUMLGraphObj(object);
            connector->SaveToUMLGraphObj();
        }
        result = ToolResultRelationBound;
    }
    else
    {
        connector->SetBaseObj(base);
        connector->SetDesObj(dest);
        connector->GenerateUMLGraphObj();
    }
    if (m_pDC != nullptr)
        connector->Draw(m_pDC, DrawModeNormal, UseOffsetScrolled);
    Reset();
    return result;
}

int ZyCreateRelationCmd::OnLButtonDblClk(unsigned, const ZyDrawPoint&)
{
    return ToolResultNone;
}

int ZyCreateRelationCmd::Cancel()
{
    // Tested before Reset clears the count. Only a line in progress has left marks on the view
    // that need a redraw.
    if (m_iClickCount == 1)
        SetNeedRedraw(1);
    Reset();
    m_iMoved = 0;
    return ToolResultNone;
}
