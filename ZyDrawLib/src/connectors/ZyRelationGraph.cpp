/*
 * Keeps a connector's path as a list of control points whose first and last belong to the source
 * and target node. A default layout gives a connector its first path and lists it with both nodes;
 * bend points are then added, dragged and erased, while the ends are clipped to the node outlines.
 * Drawing works on the path returned by GetActualCtrlPoint, finishes it with the head figure and
 * sets the labels along its segments. m_iCtrlPointCount has to follow the size of m_vecCtrlPoint,
 * so code that inserts or erases a point updates both.
 */
#include "ZyRelationGraph.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ElementTypeCode.h"
#include "ZyDrawContext.h"
#include "ZyFactory.h"
#include "ZyGraphObject.h"
#include "ZyInteractiveObjectGraph.h"
#include "ZyMessageGraph.h"
#include "ZyNodeKinds.h"
#include "ZyObjectLinkGraph.h"
#include "ZyRelation.h"
#include "ZyStaticObjectGraph.h"
#include "ZyTools.h"

namespace
{
// Bend points are inserted and picked within this distance of the path.
constexpr double kAnchorTolerance = 3.0;
// A new bend point keeps at least this far from both ends of its segment.
constexpr double kAnchorEndDistance = 10.0;
// The labels' distance from the ends of their segment.
constexpr int kLabelGap = 8;
// The self loop reaches this far to the right of the node.
constexpr int kSelfLoopWidth = 100;
// Collaboration messages: distance step from the link, offset of the
// arrow's start from the link and the arrow's length.
constexpr int kMessageDistanceStep = 16;
constexpr double kMessageOffset = 16.0;
constexpr double kMessageLength = 100.0;
// A sequence self message's loop.
constexpr int kSelfMessageWidth = 100;
constexpr int kSelfMessageHeight = 20;

// Callers add in 64 bits and come back through here, so a coordinate near the limit stops there
// instead of overflowing: 2147483600 + 100 gives 2147483647.
int Clamp32(std::int64_t v)
{
    return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}
} // namespace

ZyRelationGraph::ZyRelationGraph()
{
    ZyRelationGraph::Init();
}

// The node pointers are copied as they are and AddRelation is not called, so copying alone does
// not put the copy on the nodes' lists. Assignment works the same way.
ZyRelationGraph::ZyRelationGraph(const ZyRelationGraph& other)
    : ZyGraphRoot(other)
    , m_ptStart(other.m_ptStart)
    , m_pBaseObj(other.m_pBaseObj)
    , m_pDesObj(other.m_pDesObj)
{
}

ZyRelationGraph& ZyRelationGraph::operator=(const ZyRelationGraph& other)
{
    if (this == &other)
        return *this;
    ZyGraphRoot::operator=(other);
    m_ptStart = other.m_ptStart;
    m_pBaseObj = other.m_pBaseObj;
    m_pDesObj = other.m_pDesObj;
    return *this;
}

ZyRelationGraph::~ZyRelationGraph() = default;

// Answers with the first path point, not with the corner of a bounding box; an empty path gives
// (0, 0).
ZyDrawPoint ZyRelationGraph::GetLeftTopPoint()
{
    GenerateCtrlPoint();
    return m_vecCtrlPoint.empty() ? ZyDrawPoint(0, 0) : m_vecCtrlPoint.front();
}

// Yields no copy at this level, so a caller has to be ready for null.
ZyDrawRoot* ZyRelationGraph::Copy()
{
    return nullptr;
}

void ZyRelationGraph::Init()
{
    // The base runs first, so the type and colours set below are the ones that remain.
    ZyGraphRoot::Init();
    m_iType = GraphTypeRelation;
    m_pBaseObj = nullptr;
    m_pDesObj = nullptr;
    SetColor(0x000000FF);
    SetColorFill(0x00FFFF00);
}

// The qualified name pins the call to this class's save, so an override in a derived kind is not
// reached from here.
int ZyRelationGraph::GenerateUMLGraphObj()
{
    return ZyRelationGraph::SaveToUMLGraphObj();
}

int ZyRelationGraph::GenerateGraphFromUMLGraphObj()
{
    return ZyRelationGraph::ReadFromUMLGraphObj();
}

int ZyRelationGraph::SaveToUMLGraphObj()
{
    // A 0 from the base ends the save. The next step dereferences m_pGraphObj, so it relies on a
    // non-zero result meaning that a graph object is bound.
    if (ZyGraphRoot::SaveToUMLGraphObj() == 0)
        return 0;
    CPointToZyPoint(m_pGraphObj->m_StartPoint, m_ptStart);
    return 1;
}

int ZyRelationGraph::ReadFromUMLGraphObj()
{
    if (ZyGraphRoot::ReadFromUMLGraphObj() == 0)
        return 0;
    ZyPointToCPoint(m_ptStart, m_pGraphObj->m_StartPoint);
    return 1;
}

// The path is stored data, changed by the layouts and the bend point methods, so there is nothing
// to rebuild here.
void ZyRelationGraph::GenerateCtrlPoint() {}

// Shifts the start point only; the path in m_vecCtrlPoint is not touched.
void ZyRelationGraph::Move(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    MovePoint(m_ptStart, from, to);
}

ZyDrawPoint ZyRelationGraph::GetStartPoint()
{
    return m_ptStart;
}

void ZyRelationGraph::SetStartPoint(const ZyDrawPoint& start)
{
    m_ptStart = start;
}

// The flag is ignored: the outline is drawn with false whatever the caller passes.
void ZyRelationGraph::DrawCtrlLine(ZyDrawContext* dc, bool)
{
    DrawHandleOutline(dc, false);
}

void ZyRelationGraph::DrawOnlyLine(ZyDrawContext* dc, int mode, int useOffset)
{
    if (dc == nullptr)
        return;
    dc->SaveState();
    dc->SetBkMode(ZyDrawContext::Transparent);
    ZyPen pen = MakeLinePen();
    // SetDrawMode gets the pen by pointer and may change it, so it has to run before the pen is
    // selected below.
    if (mode != DrawModeNormal)
        SetDrawMode(dc, mode, &pen, nullptr);
    dc->SelectPen(pen);
    const std::vector<ZyDrawPoint> path = GetActualCtrlPoint(m_iCtrlPointCount, useOffset);
    dc->Polyline(path);
    dc->RestoreState();
}

// Gives 1 only for a path of two or more points with both nodes attached. DrawConnector and
// SettlePath use it as their gate.
int ZyRelationGraph::CanDraw() const
{
    return m_vecCtrlPoint.size() >= 2 && m_pBaseObj != nullptr && m_pDesObj != nullptr ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Node outlines and end clipping

std::vector<ZyDrawPoint> ZyRelationGraph::GetNodeOutline(ZyStaticObjectGraph* node)
{
    if (node == nullptr)
        return {};
    // Eight handles run clockwise from the top left: the even ones are the corners, the odd ones
    // the edge midpoints. Handles 0, 2, 4 and 6 therefore close the box.
    const std::vector<ZyDrawPoint>& h = node->GetCtrlPoints();
    if (h.size() >= 8)
    {
        // An actor's outline runs down its figure to the name line.
        if (ZyNodeKinds::IsActorNode(node))
            return {h[0], h[2], h[4], h[5], h[6]};
        return {h[0], h[2], h[4], h[6]};
    }
    // Start and end nodes have a single handle: their box is the outline.
    ZyDrawRect box;
    node->GetBox(&box);
    return {ZyDrawPoint(box.left, box.top), ZyDrawPoint(box.right, box.top), ZyDrawPoint(box.right, box.bottom),
            ZyDrawPoint(box.left, box.bottom)};
}

// Uses the diagonal from handle 0 to handle 4, so corners (0, 0) and (80, 40) give (40, 20). An
// actor uses handles 1 and 5 instead, and a node with fewer than eight handles its box.
ZyDrawPoint ZyRelationGraph::GetNodeCentre(ZyStaticObjectGraph* node)
{
    if (node == nullptr)
        return {};
    const std::vector<ZyDrawPoint>& h = node->GetCtrlPoints();
    if (h.size() >= 8)
        return ZyNodeKinds::IsActorNode(node) ? GetMidPoint(h[1], h[5]) : GetMidPoint(h[0], h[4]);
    ZyDrawRect box;
    node->GetBox(&box);
    return GetMidPoint(ZyDrawPoint(box.left, box.top), ZyDrawPoint(box.right, box.bottom));
}

// Finds where the line between from and toward crosses the node's outline. out is written on
// success only, so a caller may pass the very point it wants to keep on a miss, even when that
// same point is also from.
bool ZyRelationGraph::ClipToNodeOutline(ZyStaticObjectGraph* node, const ZyDrawPoint& from,
                                        const ZyDrawPoint& toward, ZyDrawPoint& out)
{
    const std::vector<ZyDrawPoint> outline = GetNodeOutline(node);
    // The intersection search writes its result even when it fails.
    ZyDrawPoint crossing;
    if (!GetPolygonIntersectPoint(crossing, from, toward, outline, static_cast<int>(outline.size())))
        return false;
    out = crossing;
    return true;
}

// Pulls one end of the path back onto its node's outline: a non-zero first means the source end, 0
// the target end. The line from the present end is tried first, then the line from the node's
// centre.
void ZyRelationGraph::AdjustFirstOrLastPos(int first)
{
    ZyStaticObjectGraph* node = first != 0 ? m_pBaseObj : m_pDesObj;
    // A path needs both an end and its neighbour.
    if (node == nullptr || m_vecCtrlPoint.size() < 2)
        return;
    // For the last of four points the end is 3 and its neighbour 2. The size check above keeps
    // size - 2 from wrapping.
    const std::size_t endIndex = first != 0 ? 0 : m_vecCtrlPoint.size() - 1;
    const std::size_t nextIndex = first != 0 ? 1 : m_vecCtrlPoint.size() - 2;
    const ZyDrawPoint neighbour = m_vecCtrlPoint[nextIndex];
    ZyDrawPoint& end = m_vecCtrlPoint[endIndex];
    if (ClipToNodeOutline(node, end, neighbour, end))
        return;
    // When the neighbour lies inside the node too, not even the centre finds
    // a crossing; the end then stays where it was rather than taking a point
    // off the outline.
    ClipToNodeOutline(node, GetNodeCentre(node), neighbour, end);
}

// ---------------------------------------------------------------------------
// Ends

ZyGraphRoot* ZyRelationGraph::SetBaseObj(ZyStaticObjectGraph* node)
{
    ZyStaticObjectGraph* previous = m_pBaseObj;
    // The new pointer is in place before the nodes are called, so both calls meet the connector
    // with its new end.
    m_pBaseObj = node;
    // A self connector stays listed by the node that is still its other end:
    // that node moves the end and must not keep a stale pointer when deleted.
    if (previous != nullptr && previous != m_pDesObj)
        previous->RemoveRelation(this);
    // When node is the previous one again, it was taken off the list just above and is put back
    // here.
    if (node != nullptr)
        node->AddRelation(this);
    return previous;
}

// Mirrors SetBaseObj for the target end: the comparison is with m_pBaseObj, so a self connector
// stays listed by its source. The former node, possibly null, goes back to the caller.
ZyGraphRoot* ZyRelationGraph::SetDesObj(ZyStaticObjectGraph* node)
{
    ZyStaticObjectGraph* previous = m_pDesObj;
    m_pDesObj = node;
    if (previous != nullptr && previous != m_pBaseObj)
        previous->RemoveRelation(this);
    if (node != nullptr)
        node->AddRelation(this);
    return previous;
}

// ---------------------------------------------------------------------------
// Bend points

int ZyRelationGraph::FindAnchorSegment(const ZyDrawPoint& point) const
{
    // Writing k + 1 < size avoids size - 1, which would wrap on an empty path. The first match
    // wins, so a point close to a bend and within reach of two segments goes to the earlier one.
    for (std::size_t k = 0; k + 1 < m_vecCtrlPoint.size(); ++k)
    {
        if (IsPointOnLine(point, m_vecCtrlPoint[k], m_vecCtrlPoint[k + 1], kAnchorTolerance))
            return static_cast<int>(k);
    }
    return -1;
}

// On a segment from (0, 0) to (100, 0) a point at x = 5 is refused because it is only 5 away from
// the start, x = 95 likewise at the end, while x = 10 is just accepted.
int ZyRelationGraph::CanAddAnchorPoint(const ZyDrawPoint& point) const
{
    const int k = FindAnchorSegment(point);
    if (k < 0)
        return 0;
    const std::size_t i = static_cast<std::size_t>(k);
    if (GetDistance(point, m_vecCtrlPoint[i]) < kAnchorEndDistance ||
        GetDistance(point, m_vecCtrlPoint[i + 1]) < kAnchorEndDistance)
        return 0;
    return 1;
}

int ZyRelationGraph::AddAnchorPoint(const ZyDrawPoint& point)
{
    if (CanAddAnchorPoint(point) == 0)
        return 0;
    const int k = FindAnchorSegment(point);
    // Segment k joins points k and k + 1, so the new point goes in at k + 1: on the only segment
    // of a two-point path it becomes point 1 of three.
    m_vecCtrlPoint.insert(m_vecCtrlPoint.begin() + k + 1, point);
    m_iCtrlPointCount = static_cast<std::int32_t>(m_vecCtrlPoint.size());
    return 1;
}

// Looks at inner points only, from 1 to size - 2, because the two ends belong to the nodes.
int ZyRelationGraph::CanRemoveAnchorPoint(const ZyDrawPoint& point) const
{
    for (std::size_t i = 1; i + 1 < m_vecCtrlPoint.size(); ++i)
    {
        if (IsSamePoint(m_vecCtrlPoint[i], point))
            return 1;
    }
    return 0;
}

int ZyRelationGraph::RemoveAnchorPoint(const ZyDrawPoint& point)
{
    // Returning at the first match matters, since erasing shifts the later indexes. If several
    // bends lie on the same spot, one call removes one of them.
    for (std::size_t i = 1; i + 1 < m_vecCtrlPoint.size(); ++i)
    {
        if (IsSamePoint(m_vecCtrlPoint[i], point))
            return RemoveAnchorPoint(static_cast<int>(i));
    }
    return 0;
}

int ZyRelationGraph::RemoveAnchorPoint(int index)
{
    // Negative indexes fail the first test before the cast to an unsigned type could make them
    // huge. With four points only 1 and 2 pass.
    if (index < 1 || static_cast<std::size_t>(index) + 1 >= m_vecCtrlPoint.size())
        return 0;
    ErasePoint(static_cast<std::size_t>(index));
    return 1;
}

// Removes a point and brings the count into line with the vector. It does not protect the ends, so
// callers have to choose an inner index.
void ZyRelationGraph::ErasePoint(std::size_t index)
{
    if (index >= m_vecCtrlPoint.size())
        return;
    m_vecCtrlPoint.erase(m_vecCtrlPoint.begin() + static_cast<std::ptrdiff_t>(index));
    m_iCtrlPointCount = static_cast<std::int32_t>(m_vecCtrlPoint.size());
}

// ---------------------------------------------------------------------------
// Default layouts

int ZyRelationGraph::GetDefaultPos(ZyStaticObjectGraph* source, ZyStaticObjectGraph* dest,
                                   ZyRelationGraph* connector)
{
    if (connector == nullptr)
        return 0;
    // Messages branch off before the null tests on the nodes because GetDefaultPosOfMessage makes
    // its own: its casts turn a null or unsuitable node into null, which gives 0.
    if (connector->GetType() == GraphTypeMessage)
        return GetDefaultPosOfMessage(source, dest, dynamic_cast<ZyMessageGraph*>(connector));
    if (source == nullptr || dest == nullptr)
        return 0;
    if (source == dest)
        return GetDefaultSelfPos(source, connector);

    // The pointers are set directly and the nodes list the connector only once the path is in
    // place, so a return of 0 below leaves their lists as they were.
    connector->m_pBaseObj = source;
    connector->m_pDesObj = dest;
    // Both nodes rebuild their handles before the references are taken, so the search works on
    // their present places.
    source->GenerateCtrlPoint();
    dest->GenerateCtrlPoint();
    const std::vector<ZyDrawPoint>& from = source->GetCtrlPoints();
    const std::vector<ZyDrawPoint>& to = dest->GetCtrlPoints();
    // Every node kind makes at least one handle; a kind that made none would
    // give the path nothing to stand on.
    if (from.empty() || to.empty())
        return 0;
    // The search starts from the centres: a segment between the top-left
    // handles leaves each node through that very handle (it lies on the
    // first edge tried), so every connector would join the two top-left
    // corners across the boxes whatever their places.
    std::vector<ZyDrawPoint> path(2);
    // The order counts: the source handle is chosen looking from centre to centre, the target
    // handle looking from the target's centre at the source handle just found. The returned index
    // is used unchecked, which is why empty handle lists were turned away above.
    path[0] = from[static_cast<std::size_t>(GetNearestCtrlPoint(GetNodeCentre(source), GetNodeCentre(dest), from))];
    path[1] = to[static_cast<std::size_t>(GetNearestCtrlPoint(GetNodeCentre(dest), path[0], to))];
    connector->SetCtrlPoints(path);
    source->AddRelation(connector);
    dest->AddRelation(connector);
    return 1;
}

int ZyRelationGraph::GetDefaultSelfPos(ZyStaticObjectGraph* node, ZyRelationGraph* connector)
{
    if (node == nullptr || connector == nullptr)
        return 0;
    connector->m_pBaseObj = node;
    connector->m_pDesObj = node;
    node->GenerateCtrlPoint();
    const std::vector<ZyDrawPoint>& h = node->GetCtrlPoints();
    ZyDrawPoint topRight;
    ZyDrawPoint bottomRight;
    // Handle 4 is the highest one read, so five handles are enough here.
    if (h.size() >= 5)
    {
        topRight = h[2];
        bottomRight = h[4];
    }
    else
    {
        // A node with a single handle: the corners of its box.
        ZyDrawRect box;
        node->GetBox(&box);
        topRight = ZyDrawPoint(box.right, box.top);
        bottomRight = ZyDrawPoint(box.right, box.bottom);
    }
    const auto right = [](const ZyDrawPoint& p) {
        return ZyDrawPoint(Clamp32(static_cast<std::int64_t>(p.x) + kSelfLoopWidth), p.y);
    };
    // Corners at (80, 0) and (80, 40) give the path (80, 0), (180, 0), (180, 40), (80, 40). Both
    // ends lie on the node, so the loop needs no clipping.
    connector->SetCtrlPoints({topRight, right(topRight), right(bottomRight), bottomRight});
    node->AddRelation(connector);
    return 1;
}

// Places a message and lists it with both lifelines. In a collaboration diagram the arrow runs
// beside the object link, in other diagrams it starts on the source's lifeline. Each return of 0
// comes before the message is listed, though its source and dest may already be set by then.
int ZyRelationGraph::GetDefaultPosOfMessage(ZyStaticObjectGraph* sourceNode, ZyStaticObjectGraph* destNode,
                                            ZyMessageGraph* message)
{
    // Messages run between lifeline nodes only.
    auto* source = dynamic_cast<ZyInteractiveObjectGraph*>(sourceNode);
    auto* dest = dynamic_cast<ZyInteractiveObjectGraph*>(destNode);
    if (source == nullptr || dest == nullptr || message == nullptr)
        return 0;

    if (message->m_iDiagramType == CollaboratoryDiagramCode)
    {
        ZyObjectLinkGraph* link = dest->SearchObjectLink(source);
        // The arrow lies along the link's first segment.
        if (link == nullptr || link->GetCtrlPoints().size() < 2)
            return 0;
        message->SetSource(source);
        message->SetDest(dest);
        message->SetSelf(0);
        // The count is read before this message is listed below. A count of 0 gives k = 1 and a
        // distance of 16, a count of 1 gives 32.
        const std::int64_t k = static_cast<std::int64_t>(source->GetMessageCountToAObj(dest)) + 1;
        message->m_iDistanceToLink = Clamp32(kMessageDistanceStep * k);
        const ZyDrawPoint p0 = link->GetCtrlPoints()[0];
        const ZyDrawPoint p1 = link->GetCtrlPoints()[1];
        const double a = GetAngleOfLine(p0, p1);
        const double s = std::sin(a);
        const double c = std::cos(a);
        // The offset is at right angles to the link, and the two directions take opposite sides.
        // With angle 0, p0 = (100, 50) and p1 = (300, 50), a message to the right starts at (100,
        // 34) with width 100; one to the left starts at (300, 66) with width -100.
        if (source->GetStartPoint().x < dest->GetStartPoint().x)
        {
            message->SetStartPoint(ZyDrawPoint(TruncToInt(p0.x + kMessageOffset * s), TruncToInt(p0.y - kMessageOffset * c)));
            message->m_iWidth = TruncToInt(kMessageLength * c);
            message->m_iHeight = TruncToInt(kMessageLength * s);
        }
        else
        {
            message->SetStartPoint(ZyDrawPoint(TruncToInt(p1.x - kMessageOffset * s), TruncToInt(p1.y + kMessageOffset * c)));
            message->m_iWidth = TruncToInt(-kMessageLength * c);
            message->m_iHeight = TruncToInt(-kMessageLength * s);
        }
        message->SetMessageLineLen(kMessageLength);
    }
    else
    {
        message->SetSource(source);
        message->SetDest(dest);
        source->GenerateCtrlPoint();
        // Handle 5 serves as the top of the lifeline; a node with fewer than six handles falls
        // back to its start point.
        const ZyDrawPoint lifelineTop = source->GetCtrlPoints().size() > 5 ? source->GetCtrlPoints()[5]
                                                                           : source->GetStartPoint();
        if (source == dest)
        {
            message->m_iWidth = kSelfMessageWidth;
            message->m_iHeight = kSelfMessageHeight;
            message->SetSelf(1);
        }
        else
        {
            dest->GenerateCtrlPoint();
            // A message between two lifelines is level, so they must share some height. A source
            // starting at 300 cannot reach a dest ending at 250.
            if (source->GetTopOfLifeLine() > dest->GetBottomOfLifeLine())
                return 0;
            message->m_iHeight = 0;
        }
        message->SetStartPoint(lifelineTop);
        message->SetPosInLifeLine(0);
    }
    // For a self message both calls reach the same node, which is then handed the same message
    // twice.
    source->AddMessageGraph(message);
    dest->AddMessageGraph(message);
    return 1;
}

// Keeps a path of two or more points as it is, bends included, and lays out a default one only
// when there is none. CanDraw has the last word, so a successful layout alone is not enough for 1.
int ZyRelationGraph::SettlePath()
{
    if (m_vecCtrlPoint.size() >= 2)
        return CanDraw();
    if (m_pBaseObj == nullptr || m_pDesObj == nullptr)
        return 0;
    return GetDefaultPos(m_pBaseObj, m_pDesObj, this) != 0 ? CanDraw() : 0;
}

// ---------------------------------------------------------------------------
// What the connector kinds share

ZyRelation* ZyRelationGraph::GetRelation() const
{
    // Null both for an unbound graph and for a bound object of another type, so one check covers
    // callers.
    return m_pGraphObj != nullptr ? dynamic_cast<ZyRelation*>(m_pGraphObj->GetObject()) : nullptr;
}

// Makes the graph object and its relation with one factory and binds them only when both exist. A
// graph that is already bound is refused with 0, so its object is never replaced here.
int ZyRelationGraph::GenerateWithRelation(ZyRelation* (*produce)(ZyFactory&))
{
    if (m_pGraphObj != nullptr || produce == nullptr)
        return 0;
    ZyFactory factory;
    ZyGraphObject* object = factory.ProduceGraphObject();
    ZyRelation* relation = object != nullptr ? produce(factory) : nullptr;
    if (object == nullptr || relation == nullptr)
    {
        // Nothing half made is left behind: the graph stays unbound.
        delete relation;
        factory.DestoryGraphObject(&object);
        return 0;
    }
    // Binding has to come first, because the save at the end writes through m_pGraphObj.
    m_pGraphObj = object;
    object->SetObject(relation);
    return ZyRelationGraph::GenerateUMLGraphObj();
}

// Reads only when the bound element has the expected type. The tests run left to right, so GetType
// is asked only of an object that exists.
int ZyRelationGraph::ReadIfShows(int elementType)
{
    if (m_pGraphObj == nullptr || m_pGraphObj->GetObject() == nullptr ||
        m_pGraphObj->GetObject()->GetType() != elementType)
        return 0;
    return ZyRelationGraph::GenerateGraphFromUMLGraphObj();
}

// A hit on one segment is enough; a path of fewer than two points has no segment and cannot be
// hit.
int ZyRelationGraph::PickPath(const ZyDrawPoint& point, double tolerance) const
{
    for (std::size_t i = 0; i + 1 < m_vecCtrlPoint.size(); ++i)
    {
        if (IsPointOnLine(point, m_vecCtrlPoint[i], m_vecCtrlPoint[i + 1], tolerance))
            return 1;
    }
    return 0;
}

// Puts the end where the line from the dragged point to the neighbouring path point crosses the
// node's outline. A miss returns false and leaves the end alone. The path must have two points or
// n - 2 wraps; DragPathPoint checks this beforehand.
bool ZyRelationGraph::DragEnd(bool first, const ZyDrawPoint& point)
{
    ZyStaticObjectGraph* node = first ? m_pBaseObj : m_pDesObj;
    // An end is only ever moved along its own node.
    if (node == nullptr)
        return false;
    node->GenerateCtrlPoint();
    const std::size_t n = m_vecCtrlPoint.size();
    const std::size_t end = first ? 0 : n - 1;
    const std::size_t neighbour = first ? 1 : n - 2;
    return ClipToNodeOutline(node, point, m_vecCtrlPoint[neighbour], m_vecCtrlPoint[end]);
}

void ZyRelationGraph::DragPathPoint(int index, const ZyDrawPoint& point)
{
    const std::size_t n = m_vecCtrlPoint.size();
    if (n < 2 || index < 0 || static_cast<std::size_t>(index) >= n)
        return;
    const std::size_t i = static_cast<std::size_t>(index);
    std::vector<ZyDrawPoint>& p = m_vecCtrlPoint;
    if (i == 0)
    {
        // Only a successful drag may drop the bend beside the end, and only when the new end is in
        // line with the next segment. n > 2 makes p[2] valid and keeps a two-point path whole.
        if (DragEnd(true, point) && n > 2 && IsPointOnLine(p[0], p[1], p[2], kAnchorTolerance))
            ErasePoint(1);
    }
    else if (i == n - 1)
    {
        if (DragEnd(false, point) && n > 2 && IsPointOnLine(p[n - 1], p[n - 2], p[n - 3], kAnchorTolerance))
            ErasePoint(n - 2);
    }
    else
    {
        p[i] = point;
        // With neighbours (0, 0) and (100, 0), a bend dropped at (50, 2) is within 3 of the line
        // and vanishes; at (50, 10) it stays.
        if (IsPointOnLine(p[i], p[i - 1], p[i + 1], kAnchorTolerance))
            ErasePoint(i);
    }
}

void ZyRelationGraph::DrawConnector(ZyDrawContext* dc, int useOffset, Head head, Labels labels)
{
    if (dc == nullptr || CanDraw() == 0)
        return;
    const std::vector<ZyDrawPoint> path = GetActualCtrlPoint(m_iCtrlPointCount, useOffset);
    const std::size_t n = path.size();
    if (n < 2)
        return;
    dc->SaveState();
    dc->SetBkMode(ZyDrawContext::Transparent);
    ZySmoothPen pen = GetPen();
    // The figures stop the line at their back: the path runs to point n-2,
    // then to the figure.
    const std::span<const ZyDrawPoint> toLast(path.data(), n - 1);
    switch (head)
    {
    case Head::None:
        dc->DrawSmoothLines(path, pen);
        break;
    case Head::OpenArrow:
        // pen is a local copy, so the arrow setting does not reach the connector's own pen.
        pen.openArrowEnd = true;
        dc->DrawSmoothLines(path, pen);
        break;
    case Head::HollowDiamond:
    case Head::FilledDiamond:
    {
        // The tip is the last path point and d[2] the back of the figure. With four points toLast
        // draws 0 to 2 and the extra line joins 2 to d[2]. With two points toLast holds a single
        // point, and that line is the whole connector.
        const ZyHeadPoints d = GetDiamondPoints(path[n - 1], path[n - 2]);
        dc->DrawSmoothLines(toLast, pen);
        dc->DrawSmoothLine(path[n - 2], d[2], pen);
        if (head == Head::FilledDiamond)
            dc->FillSmoothPolygon(d, GetColor());
        else
            dc->DrawSmoothPolygon(d, pen);
        break;
    }
    case Head::HollowTriangle:
    case Head::SolidTriangle:
    {
        const ZyHeadPoints t = GetTrianglePoints(path[n - 1], path[n - 2]);
        dc->DrawSmoothLines(toLast, pen);
        dc->DrawSmoothLine(path[n - 2], t[2], pen);
        ZySmoothPen headPen = pen;
        // Solid refers to the stroke, not to a filling: both triangles are drawn as outlines. The
        // connector's line, drawn above with pen, keeps its dash.
        if (head == Head::SolidTriangle)
            headPen.dash = ZySmoothPen::Solid;
        dc->DrawSmoothPolygon(t, headPen);
        break;
    }
    }
    // DrawLabels changes the font and text colour without saving them, so it has to run before
    // RestoreState.
    DrawLabels(dc, path, labels);
    if (GetShortcut() != 0)
    {
        // The marker sits on the first segment's side of the source end.
        const std::int64_t x0 = path[0].x;
        const std::int64_t y0 = path[0].y;
        // The comparisons are strict: a vertical first segment puts the marker to the right of the
        // end, a level one puts it below.
        const std::int64_t left = path[1].x < path[0].x ? x0 - ZyShortcutMarkerSize : x0;
        const std::int64_t top = path[1].y < path[0].y ? y0 - ZyShortcutMarkerSize : y0;
        DrawBitmap(dc, ZyShortcutMarkerBitmap,
                   ZyDrawRect(Clamp32(left), Clamp32(top), Clamp32(left + ZyShortcutMarkerSize),
                              Clamp32(top + ZyShortcutMarkerSize)));
    }
    dc->RestoreState();
}

void ZyRelationGraph::DrawLabels(ZyDrawContext* dc, const std::vector<ZyDrawPoint>& path, Labels labels)
{
    const ZyRelation* relation = GetRelation();
    if (labels == Labels::None || relation == nullptr)
        return;
    dc->SelectFont(m_fmtFont.m_LogFont);
    dc->SetTextColor(GetColorFont());
    const std::size_t n = path.size();
    // from names the segment by its first point. along is -1 near the segment's start, 1 near its
    // end and 0 in the middle; side 1 and -1 keep multiplicity and role apart.
    const auto label = [&](const std::string& text, std::size_t from, int along, int side) {
        // An empty text shows nothing.
        if (!text.empty())
            DrawRelationLabel(dc, text, path[from], path[from + 1], along, side, kLabelGap);
    };
    if (labels == Labels::All)
    {
        label(relation->GetSourceMultiplicity(), 0, -1, 1);
        label(relation->GetSourceRole(), 0, -1, -1);
    }
    // The stereotype appears in every label mode but None. It sits on the middle segment: 0 for
    // two points, 1 for four or five. Fewer than two would wrap, and DrawConnector returns before
    // that.
    if (!relation->GetStereoType().empty())
        label("<<" + relation->GetStereoType() + ">>", n / 2 - 1, 0, 0);
    if (labels == Labels::All)
    {
        label(relation->GetDestMultiplicity(), n - 2, 1, 1);
        label(relation->GetDestRole(), n - 2, 1, -1);
    }
}
