/*
 * Holds a connector between two nodes: a path whose first point belongs to m_pBaseObj and whose
 * last belongs to m_pDesObj. SetBaseObj and SetDesObj change the pointer here together with the
 * relation lists of the nodes. A node uses its list to shift the path's ends and calls
 * AdjustFirstOrLastPos to put an end back on its outline. Saving and reading add the start point
 * to what ZyGraphRoot handles.
 */
#include "ZyRelationGraph.h"

#include <vector>

#include "ZyGraphObject.h"
#include "ZyStaticObjectGraph.h"
#include "ZyTools.h"

ZyRelationGraph::ZyRelationGraph()
{
    ZyRelationGraph::Init();
}

// The copy points to the same nodes but isn't entered in their relation lists, so they don't carry
// its ends until SetBaseObj or SetDesObj registers it.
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

ZyDrawPoint ZyRelationGraph::GetLeftTopPoint()
{
    GenerateCtrlPoint();
    return m_vecCtrlPoint.empty() ? ZyDrawPoint(0, 0) : m_vecCtrlPoint.front();
}

ZyDrawRoot* ZyRelationGraph::Copy()
{
    return nullptr;
}

void ZyRelationGraph::Init()
{
    ZyGraphRoot::Init();
    m_iType = GraphTypeRelation;
    m_pBaseObj = nullptr;
    m_pDesObj = nullptr;
    SetColor(0x000000FF);
    SetColorFill(0x00FFFF00);
}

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

void ZyRelationGraph::GenerateCtrlPoint() {}

void ZyRelationGraph::Move(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    // Shifts the start point alone; the path's points stay put.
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

void ZyRelationGraph::AdjustFirstOrLastPos(int first)
{
    ZyStaticObjectGraph* node = first != 0 ? m_pBaseObj : m_pDesObj;
    // A path needs both an end and its neighbour.
    if (node == nullptr || m_vecCtrlPoint.size() < 2)
        return;
    const std::vector<ZyDrawPoint>& handles = node->GetCtrlPoints();
    // The indexes below follow the eight-handle box order; a node with fewer, such as a start node
    // with its single handle, is left alone.
    if (handles.size() < 8)
        return;
    const std::size_t endIndex = first != 0 ? 0 : m_vecCtrlPoint.size() - 1;
    const std::size_t nextIndex = first != 0 ? 1 : m_vecCtrlPoint.size() - 2;
    const ZyDrawPoint neighbour = m_vecCtrlPoint[nextIndex];

    // An actor's outline runs down its figure to the name line.
    const bool actor = node->GetType() == GraphTypeActor;
    // The even handles are the box's corners, so 0, 2, 4, 6 go round it once.
    const std::vector<ZyDrawPoint> outline =
        actor ? std::vector<ZyDrawPoint>{handles[0], handles[2], handles[4], handles[5], handles[6]}
              : std::vector<ZyDrawPoint>{handles[0], handles[2], handles[4], handles[6]};
    const ZyDrawPoint centre = actor ? GetMidPoint(handles[1], handles[5]) : GetMidPoint(handles[0], handles[4]);
    const auto crossing = [&](const ZyDrawPoint& from, ZyDrawPoint& out) {
        return GetPolygonIntersectPoint(out, from, neighbour, outline, static_cast<int>(outline.size()));
    };

    ZyDrawPoint out = m_vecCtrlPoint[endIndex];
    // The line from the end's present place is tried first, the one from the centre only if that
    // misses. For a box from (0, 0) to (100, 50) and a neighbour at (200, 25), the centre line
    // gives (100, 25).
    if (crossing(m_vecCtrlPoint[endIndex], out) || crossing(centre, out))
        m_vecCtrlPoint[endIndex] = out;
    // When the neighbour lies inside the node no crossing exists; the end
    // then stays where it was rather than taking a point off the outline.
}

ZyGraphRoot* ZyRelationGraph::SetBaseObj(ZyStaticObjectGraph* node)
{
    ZyStaticObjectGraph* previous = m_pBaseObj;
    // Passing the node already set takes the connector out of its list and adds it back at the
    // end.
    m_pBaseObj = node;
    if (previous != nullptr)
        previous->RemoveRelation(this);
    if (node != nullptr)
        node->AddRelation(this);
    return previous;
}

ZyGraphRoot* ZyRelationGraph::SetDesObj(ZyStaticObjectGraph* node)
{
    // Same order as in SetBaseObj; null just detaches the last end.
    ZyStaticObjectGraph* previous = m_pDesObj;
    m_pDesObj = node;
    if (previous != nullptr)
        previous->RemoveRelation(this);
    if (node != nullptr)
        node->AddRelation(this);
    return previous;
}
