/*
 * Implements a box-shaped node held as a top left corner, a width and a height, together with the
 * connectors attached to it. Handles are derived from the box and stored, and a resize measures
 * the drag from the stored handle, so they must match the box before it starts. Moving or resizing
 * the node then carries the attached connector ends along: the base object owns a connector's
 * first point, the destination object its last. The connector list holds plain pointers that are
 * never deleted here.
 */
#include "ZyStaticObjectGraph.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ZyBoxHandles.h"
#include "ZyGraphObject.h"
#include "ZyRelationGraph.h"
#include "ZyTools.h"

namespace
{
// The index of the first point of handles equal to p; -1 when none.
int FindHandle(const std::vector<ZyDrawPoint>& handles, const ZyDrawPoint& p)
{
    const auto it = std::find(handles.begin(), handles.end(), p);
    return it == handles.end() ? -1 : static_cast<int>(it - handles.begin());
}
} // namespace

ZyStaticObjectGraph::ZyStaticObjectGraph()
{
    ZyStaticObjectGraph::Init();
}

// The corner is set before the body runs and Init does not touch it, so the given start survives.
ZyStaticObjectGraph::ZyStaticObjectGraph(const ZyDrawPoint& start)
    : m_ptStart(start)
{
    ZyStaticObjectGraph::Init();
}

// Of this class's own data only the corner and the size are named here and in operator=;
// m_listRelation is not among the members they copy.
ZyStaticObjectGraph::ZyStaticObjectGraph(const ZyStaticObjectGraph& other)
    : ZyGraphRoot(other)
    , m_ptStart(other.m_ptStart)
    , m_iWidth(other.m_iWidth)
    , m_iHeight(other.m_iHeight)
{
}

ZyStaticObjectGraph& ZyStaticObjectGraph::operator=(const ZyStaticObjectGraph& other)
{
    if (this == &other)
        return *this;
    ZyGraphRoot::operator=(other);
    m_ptStart = other.m_ptStart;
    m_iWidth = other.m_iWidth;
    m_iHeight = other.m_iHeight;
    return *this;
}

ZyStaticObjectGraph::~ZyStaticObjectGraph() = default;

ZyDrawSize ZyStaticObjectGraph::GetSize()
{
    return ZyDrawSize(m_iWidth, m_iHeight);
}

// The new size is applied as a drag of handle 4, the corner opposite the start, so connectors
// follow and auto adjust is switched off as in a resize by hand. The handles are rebuilt first
// because the drag is measured from them. With the start at (10,20) and a 100 by 50 box, asking
// for 120 by 80 drags (110,70) to (130,100), a change of 20 and 30.
void ZyStaticObjectGraph::SetSize(const ZyDrawSize& size)
{
    GenerateCtrlPoint();
    ChangeSize(4, m_ptStart + ZyDrawPoint(size.cx, size.cy));
}

ZyDrawPoint ZyStaticObjectGraph::GetLeftTopPoint()
{
    return m_ptStart;
}

ZyDrawRoot* ZyStaticObjectGraph::Copy()
{
    auto* copy = new ZyStaticObjectGraph();
    *copy = *this;
    return copy;
}

void ZyStaticObjectGraph::Init()
{
    ZyGraphRoot::Init();
}

int ZyStaticObjectGraph::GenerateUMLGraphObj()
{
    return ZyStaticObjectGraph::SaveToUMLGraphObj();
}

int ZyStaticObjectGraph::GenerateGraphFromUMLGraphObj()
{
    return ZyStaticObjectGraph::ReadFromUMLGraphObj();
}

int ZyStaticObjectGraph::SaveToUMLGraphObj()
{
    // The base goes first, and its 0 ends the save before m_pGraphObj is used below. An override
    // that adds fields should keep this order.
    if (ZyGraphRoot::SaveToUMLGraphObj() == 0)
        return 0;
    CPointToZyPoint(m_pGraphObj->m_StartPoint, m_ptStart);
    m_pGraphObj->m_iWidth = m_iWidth;
    m_pGraphObj->m_iHeight = m_iHeight;
    return 1;
}

int ZyStaticObjectGraph::ReadFromUMLGraphObj()
{
    if (ZyGraphRoot::ReadFromUMLGraphObj() == 0)
        return 0;
    ZyPointToCPoint(m_ptStart, m_pGraphObj->m_StartPoint);
    m_iWidth = m_pGraphObj->m_iWidth;
    m_iHeight = m_pGraphObj->m_iHeight;
    return 1;
}

void ZyStaticObjectGraph::GenerateCtrlPoint()
{
    GenerateBoxCtrlPoints();
}

// This has to run after each change of corner or size, since ResizeBox and the connector code look
// up positions in the stored list. The list and its count are set together so that they agree.
void ZyStaticObjectGraph::GenerateBoxCtrlPoints()
{
    const std::array<ZyDrawPoint, 8> handles = ZyBoxHandles::Handles(m_ptStart, m_iWidth, m_iHeight);
    m_vecCtrlPoint.assign(handles.begin(), handles.end());
    m_iCtrlPointCount = 8;
}

int ZyStaticObjectGraph::Pick(const ZyDrawPoint& point, double tolerance)
{
    ZyDrawRect box;
    GetBox(&box);
    return ZyBoxHandles::HitsGrownBox(box, point, tolerance) ? 1 : 0;
}

void ZyStaticObjectGraph::GetBox(ZyDrawRect* box)
{
    if (box != nullptr)
        *box = ZyDrawRect(m_ptStart.x, m_ptStart.y, m_ptStart.x + m_iWidth, m_ptStart.y + m_iHeight);
}

// The box and the attached ends take the same shift, so an end keeps its place relative to the
// box. The stored handles are not rebuilt here, which is why SetSize generates them before it
// resizes.
void ZyStaticObjectGraph::Move(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    MovePoint(m_ptStart, from, to);
    MoveRelationEnds(from, to);
}

// Only the end points move; bends in between stay where they are.
void ZyStaticObjectGraph::MoveRelationEnds(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    for (ZyRelationGraph* relation : m_listRelation)
    {
        const std::vector<ZyDrawPoint>& points = relation->GetCtrlPoints();
        // A stored connector without points has no end to carry.
        if (points.empty())
            continue;
        if (relation->GetBaseObj() == this)
        {
            ZyDrawPoint first = points.front();
            MovePoint(first, from, to);
            relation->SetCtrlPointAt(0, first);
        }
        // This is a separate test and not an else, so a connector that leaves and enters the same
        // node has both ends moved. The points are fetched again because the first end may just
        // have been rewritten.
        if (relation->GetDesObj() == this)
        {
            ZyDrawPoint last = relation->GetCtrlPoints().back();
            MovePoint(last, from, to);
            relation->SetCtrlPointAt(static_cast<int>(relation->GetCtrlPoints().size()) - 1, last);
        }
    }
}

// The common step of both resize methods. It changes the corner and the size but not the stored
// handles, so after true the caller still has the old handles at hand and must regenerate them
// itself. The optional shift is written only on success.
bool ZyStaticObjectGraph::ResizeBox(int index, const ZyDrawPoint& point, ZyDrawPoint* shift)
{
    // Only handles the graph has; an index past the list would read nothing
    // that is a handle.
    if (index < 0 || static_cast<std::size_t>(index) >= m_vecCtrlPoint.size())
        return false;
    const ZyDrawPoint handle = m_vecCtrlPoint[static_cast<std::size_t>(index)];
    // The difference is taken in 64 bits, because two int coordinates far apart could overflow an
    // int subtraction.
    const std::int64_t dx = static_cast<std::int64_t>(point.x) - handle.x;
    const std::int64_t dy = static_cast<std::int64_t>(point.y) - handle.y;
    if (!ZyBoxHandles::Drag(index, dx, dy, m_ptStart, m_iWidth, m_iHeight))
        return false;
    // A drag of handle 3 by (12,5) reports (12,0), and the same drag of handle 1 reports (0,5); a
    // corner reports both parts.
    if (shift != nullptr)
    {
        // A middle handle carries its edge only across.
        *shift = ZyDrawPoint(index == 1 || index == 5 ? 0 : static_cast<int>(dx),
                             index == 3 || index == 7 ? 0 : static_cast<int>(dy));
    }
    return true;
}

// Connector ends that sat exactly on a handle are moved to the same handle of the new box. For a
// box at (0,0) of 100 by 50, an end at (100,50) is found as handle 4; once that handle is dragged
// to (120,80), the end goes there too.
void ZyStaticObjectGraph::ChangeSize(int index, const ZyDrawPoint& point)
{
    if (!ResizeBox(index, point, nullptr))
        return;

    // A node resized by hand keeps the size it was given.
    SetAutoAdjust(0);
    // The copy must be taken before GenerateCtrlPoint overwrites the list, or the old ends could
    // no longer be matched to a handle.
    const std::vector<ZyDrawPoint> oldHandles = m_vecCtrlPoint;
    GenerateCtrlPoint();

    for (ZyRelationGraph* relation : m_listRelation)
    {
        if (relation->GetCtrlPoints().empty())
            continue;
        if (relation->GetBaseObj() == this)
        {
            const int j = FindHandle(oldHandles, relation->GetCtrlPoints().front());
            if (j >= 0 && static_cast<std::size_t>(j) < m_vecCtrlPoint.size())
                relation->ChangeSize(0, m_vecCtrlPoint[static_cast<std::size_t>(j)]);
            else
                // An end that sat on no handle stays where it is and is put
                // back onto the new outline.
                relation->AdjustFirstOrLastPos(1);
        }
        // The path is tested for points again because the work on the first end went through the
        // connector's own methods, which may have changed it.
        if (relation->GetDesObj() == this && !relation->GetCtrlPoints().empty())
        {
            const int j = FindHandle(oldHandles, relation->GetCtrlPoints().back());
            if (j >= 0 && static_cast<std::size_t>(j) < m_vecCtrlPoint.size())
                relation->ChangeSize(relation->GetCtrlPointCount() - 1, m_vecCtrlPoint[static_cast<std::size_t>(j)]);
            else
                relation->AdjustFirstOrLastPos(0);
        }
    }
}

// Resizes like ChangeSize, but the connector ends keep their relative place along the box instead
// of being matched to handles. Returns false when the resize was refused, and then neither the
// auto adjust setting nor the connectors are touched.
bool ZyStaticObjectGraph::ChangeSizeFollowingConnectors(int index, const ZyDrawPoint& point)
{
    // This must be read before ResizeBox, which overwrites the corner and the size it is built
    // from.
    const ZyDrawRect before = BoxRect();
    if (!ResizeBox(index, point, nullptr))
        return false;
    SetAutoAdjust(0);
    GenerateCtrlPoint();
    // Only the eight box handles carry the ends. A higher index, possible when the list holds
    // further handles, leaves the connectors alone and still returns true.
    if (index < 8)
        CarryRelationEnds(before);
    return true;
}

// The far edges are summed as doubles, so the addition itself cannot overflow an int.
ZyDrawRect ZyStaticObjectGraph::BoxRect() const
{
    return ZyDrawRect(m_ptStart.x, m_ptStart.y, TruncToInt(static_cast<double>(m_ptStart.x) + m_iWidth),
                      TruncToInt(static_cast<double>(m_ptStart.y) + m_iHeight));
}

// Each axis is scaled on its own: the point's share of the old extent is applied to the new one.
// With an old range of 0 to 100 and a new one of 0 to 200, 25 has the share 0.25 and lands on 50.
// The share is not clamped, so a point outside the box stays outside in proportion: 110 becomes
// 220.
ZyDrawPoint ZyStaticObjectGraph::CarryPoint(const ZyDrawPoint& p, const ZyDrawRect& before, const ZyDrawRect& after)
{
    const auto carry = [](int v, int from0, int from1, int to0, int to1) {
        const double span = static_cast<double>(from1) - from0;
        // A box without extent along an axis gives no share: the point moves
        // with the box's near side.
        if (span == 0.0)
            return TruncToInt(static_cast<double>(v) + (static_cast<double>(to0) - from0));
        const double share = (static_cast<double>(v) - from0) / span;
        // Rounding comes before the conversion, so a result such as 49.9999 becomes 50 and not 49.
        return TruncToInt(std::round(to0 + share * (static_cast<double>(to1) - to0)));
    };
    return ZyDrawPoint(carry(p.x, before.left, before.right, after.left, after.right),
                       carry(p.y, before.top, before.bottom, after.top, after.bottom));
}

// Needs the box as it was before the resize, while the current box is read here. Each end is first
// placed in proportion and then handed to AdjustFirstOrLastPos, with 1 for the first point and 0
// for the last, because the scaled place alone need not lie on the outline.
void ZyStaticObjectGraph::CarryRelationEnds(const ZyDrawRect& before)
{
    const ZyDrawRect after = BoxRect();
    for (ZyRelationGraph* relation : m_listRelation)
    {
        // A stored connector without points has no end to carry.
        if (relation->GetCtrlPoints().empty())
            continue;
        if (relation->GetBaseObj() == this)
        {
            relation->SetCtrlPointAt(0, CarryPoint(relation->GetCtrlPoints().front(), before, after));
            relation->AdjustFirstOrLastPos(1);
        }
        if (relation->GetDesObj() == this && !relation->GetCtrlPoints().empty())
        {
            const int last = static_cast<int>(relation->GetCtrlPoints().size()) - 1;
            relation->SetCtrlPointAt(last, CarryPoint(relation->GetCtrlPoints().back(), before, after));
            relation->AdjustFirstOrLastPos(0);
        }
    }
}

void ZyStaticObjectGraph::AutoAdjust() {}

ZyDrawPoint ZyStaticObjectGraph::GetStartPoint()
{
    return m_ptStart;
}

void ZyStaticObjectGraph::SetStartPoint(const ZyDrawPoint& start)
{
    m_ptStart = start;
}

// Null and a connector already in the list are refused with 0. Each connector is therefore listed
// at most once, and CutRelation can stop at the first match.
int ZyStaticObjectGraph::AddRelation(ZyRelationGraph* relation)
{
    if (relation == nullptr || SearchRelation(relation) != nullptr)
        return 0;
    m_listRelation.push_back(relation);
    return 1;
}

ZyRelationGraph* ZyStaticObjectGraph::SearchRelation(ZyRelationGraph* relation) const
{
    if (relation == nullptr)
        return nullptr;
    const auto it = std::find(m_listRelation.begin(), m_listRelation.end(), relation);
    return it == m_listRelation.end() ? nullptr : *it;
}

// Takes the connector out of the list without deleting it and hands it back; null means it was not
// attached.
ZyRelationGraph* ZyStaticObjectGraph::CutRelation(ZyRelationGraph* relation)
{
    if (relation == nullptr)
        return nullptr;
    const auto it = std::find(m_listRelation.begin(), m_listRelation.end(), relation);
    if (it == m_listRelation.end())
        return nullptr;
    m_listRelation.erase(it);
    return relation;
}

// The result is 0 whether or not the connector was found; use CutRelation to learn which.
int ZyStaticObjectGraph::RemoveRelation(ZyRelationGraph* relation)
{
    CutRelation(relation);
    return 0;
}

// The caller gets a copy of the list, so it may cut or add connectors while walking through it.
std::deque<ZyRelationGraph*> ZyStaticObjectGraph::GetAllRelationGraphs() const
{
    return std::deque<ZyRelationGraph*>(m_listRelation.begin(), m_listRelation.end());
}
