/*
 * Keeps a diagram node as a box, given by its top-left point, width and height, with eight handles
 * derived from it and a list of the connectors that touch it. Resizing goes through ResizeBox,
 * which changes the box but not the handles; its callers then rebuild the handles and move the
 * connector ends, either handle to handle (ChangeSize) or by the drag's shift
 * (ChangeSizeFollowingConnectors). Move shifts the box and the ends but no bends. The list holds
 * plain pointers, which ZyRelationGraph enters and removes as its ends are set.
 */
#include "ZyStaticObjectGraph.h"

#include <algorithm>
#include <cstdlib>

#include "ZyGraphObject.h"
#include "ZyRelationGraph.h"
#include "ZyTools.h"

namespace
{
// Which edges a box handle carries.
struct HandleEdges
{
    bool left;
    bool right;
    bool top;
    bool bottom;
};

// The rows follow the handle order of GenerateBoxCtrlPoints, and ResizeBox indexes them by handle
// number, so both must change together.
constexpr HandleEdges kHandleEdges[8] = {
    {true, false, true, false},  // 0 top-left
    {false, false, true, false}, // 1 top middle
    {false, true, true, false},  // 2 top-right
    {false, true, false, false}, // 3 right middle
    {false, true, false, true},  // 4 bottom-right
    {false, false, false, true}, // 5 bottom middle
    {true, false, false, true},  // 6 bottom-left
    {true, false, false, false}, // 7 left middle
};

// A drag that would leave the width or the height exactly 0, or that moves
// a middle handle only along its own edge.
bool IsRefusedDrag(int index, std::int64_t dx, std::int64_t dy, std::int64_t w, std::int64_t h)
{
    // A left or top edge meets the opposite one at dx == w or dy == h, a right or bottom edge at
    // dx == -w or dy == -h. With w = 100, dragging handle 3 by -100 is refused, while -130 is
    // allowed and turns the box over.
    switch (index)
    {
    case 0:
        return dx == w || dy == h;
    case 1:
        return dy == 0 || dy == h;
    case 2:
        return dx == -w || dy == h;
    case 3:
        return dx == 0 || dx == -w;
    case 4:
        return dx == -w || dy == -h;
    case 5:
        return dy == 0 || dy == -h;
    case 6:
        return dx == w || dy == -h;
    case 7:
        return dx == 0 || dx == w;
    default:
        return false;
    }
}

int AbsOf(std::int64_t v)
{
    return static_cast<int>(v < 0 ? -v : v);
}

// The index of the first point of handles equal to p; -1 when none.
int FindHandle(const std::vector<ZyDrawPoint>& handles, const ZyDrawPoint& p)
{
    // The first match wins where handles coincide: in a box 1 wide, 1 / 2 is 0, so handles 0 and 1
    // are the same point.
    const auto it = std::find(handles.begin(), handles.end(), p);
    return it == handles.end() ? -1 : static_cast<int>(it - handles.begin());
}
} // namespace

ZyStaticObjectGraph::ZyStaticObjectGraph()
{
    ZyStaticObjectGraph::Init();
}

ZyStaticObjectGraph::ZyStaticObjectGraph(const ZyDrawPoint& start)
    : m_ptStart(start)
{
    ZyStaticObjectGraph::Init();
}

// The connector list isn't taken over here: those connectors name the original as their node, not
// the copy.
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

void ZyStaticObjectGraph::SetSize(const ZyDrawSize& size)
{
    // ChangeSize measures the drag from the stored handle 4, so the handles must match the box
    // first. Going that way also carries the connectors along, turns auto-adjust off and refuses a
    // change to zero width or height.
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

void ZyStaticObjectGraph::GenerateBoxCtrlPoints()
{
    ResizeCtrlPoints(8);
    const int x = m_ptStart.x;
    const int y = m_ptStart.y;
    const int w = m_iWidth;
    const int h = m_iHeight;
    // Clockwise from the top-left corner; the halves are cut to whole numbers, so a box 25 wide at
    // x = 10 has its middle handles at 22.
    m_vecCtrlPoint[0] = ZyDrawPoint(x, y);
    m_vecCtrlPoint[1] = ZyDrawPoint(x + w / 2, y);
    m_vecCtrlPoint[2] = ZyDrawPoint(x + w, y);
    m_vecCtrlPoint[3] = ZyDrawPoint(x + w, y + h / 2);
    m_vecCtrlPoint[4] = ZyDrawPoint(x + w, y + h);
    m_vecCtrlPoint[5] = ZyDrawPoint(x + w / 2, y + h);
    m_vecCtrlPoint[6] = ZyDrawPoint(x, y + h);
    m_vecCtrlPoint[7] = ZyDrawPoint(x, y + h / 2);
}

int ZyStaticObjectGraph::Pick(const ZyDrawPoint& point, double tolerance)
{
    ZyDrawRect box;
    GetBox(&box);
    // The casts cut toward zero: edges at 10 and 30 with a tolerance of 2.5 become 7 and 32.
    const ZyDrawRect grown(static_cast<int>(box.left - tolerance), static_cast<int>(box.top - tolerance),
                           static_cast<int>(box.right + tolerance), static_cast<int>(box.bottom + tolerance));
    return IsPointInRect(point, grown) ? 1 : 0;
}

void ZyStaticObjectGraph::GetBox(ZyDrawRect* box)
{
    if (box != nullptr)
        *box = ZyDrawRect(m_ptStart.x, m_ptStart.y, m_ptStart.x + m_iWidth, m_ptStart.y + m_iHeight);
}

void ZyStaticObjectGraph::Move(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    MovePoint(m_ptStart, from, to);
    MoveRelationEnds(from, to);
}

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
        // Not an else: a connector with both ends on this node is listed once and needs both
        // moved.
        if (relation->GetDesObj() == this)
        {
            ZyDrawPoint last = relation->GetCtrlPoints().back();
            MovePoint(last, from, to);
            relation->SetCtrlPointAt(static_cast<int>(relation->GetCtrlPoints().size()) - 1, last);
        }
    }
}

bool ZyStaticObjectGraph::ResizeBox(int index, const ZyDrawPoint& point, ZyDrawPoint* shift)
{
    // Only handles the graph has; an index past the list would read nothing
    // that is a handle.
    if (index < 0 || static_cast<std::size_t>(index) >= m_vecCtrlPoint.size())
        return false;
    const ZyDrawPoint handle = m_vecCtrlPoint[static_cast<std::size_t>(index)];
    // Taken in 64 bits, as the difference of two ints can exceed the int range.
    const std::int64_t dx = static_cast<std::int64_t>(point.x) - handle.x;
    const std::int64_t dy = static_cast<std::int64_t>(point.y) - handle.y;
    if (dx == 0 && dy == 0)
        return false;
    // Saved before any edge moves, so the steps below all work from the old box.
    const std::int64_t x = m_ptStart.x;
    const std::int64_t y = m_ptStart.y;
    const std::int64_t w = m_iWidth;
    const std::int64_t h = m_iHeight;
    if (IsRefusedDrag(index, dx, dy, w, h))
        return false;

    // Handles past the eighth leave the box as it is, but the drag still counts as done.
    if (index < 8)
    {
        const HandleEdges& edges = kHandleEdges[index];
        if (edges.left)
        {
            // Pulled past the right edge, the box turns over: x = 10, w = 100 and dx = 130 give a
            // start of min(140, 110) = 110 and a width of 30, so the former right edge is now the
            // left one.
            m_ptStart.x = static_cast<int>(std::min(x + dx, x + w));
            m_iWidth = AbsOf(w - dx);
        }
        if (edges.right)
        {
            m_ptStart.x = static_cast<int>(std::min(x, x + w + dx));
            m_iWidth = AbsOf(w + dx);
        }
        if (edges.top)
        {
            m_ptStart.y = static_cast<int>(std::min(y + dy, y + h));
            m_iHeight = AbsOf(h - dy);
        }
        if (edges.bottom)
        {
            m_ptStart.y = static_cast<int>(std::min(y, y + h + dy));
            m_iHeight = AbsOf(h + dy);
        }
    }
    if (shift != nullptr)
    {
        // A middle handle carries its edge only across.
        *shift = ZyDrawPoint(index == 1 || index == 5 ? 0 : static_cast<int>(dx),
                             index == 3 || index == 7 ? 0 : static_cast<int>(dy));
    }
    return true;
}

void ZyStaticObjectGraph::ChangeSize(int index, const ZyDrawPoint& point)
{
    // A refused drag leaves box, handles, connectors and the auto-adjust setting as they were.
    if (!ResizeBox(index, point, nullptr))
        return;

    // A node resized by hand keeps the size it was given.
    SetAutoAdjust(0);
    // Still the handles of the old box, since ResizeBox doesn't rebuild them; they must be copied
    // before GenerateCtrlPoint overwrites them, or the ends could no longer be matched.
    const std::vector<ZyDrawPoint> oldHandles = m_vecCtrlPoint;
    GenerateCtrlPoint();

    for (ZyRelationGraph* relation : m_listRelation)
    {
        if (relation->GetCtrlPoints().empty())
            continue;
        if (relation->GetBaseObj() == this)
        {
            const int j = FindHandle(oldHandles, relation->GetCtrlPoints().front());
            // An end on a handle follows that handle: at (100, 25) on handle 3 of a box 100 by 50
            // at the origin, widening by 20 sends it to (120, 25). The range check covers a
            // rebuild that yields fewer handles.
            if (j >= 0 && static_cast<std::size_t>(j) < m_vecCtrlPoint.size())
                relation->ChangeSize(0, m_vecCtrlPoint[static_cast<std::size_t>(j)]);
            else
                // An end that sat on no handle stays where it is and is put
                // back onto the new outline.
                relation->AdjustFirstOrLastPos(1);
        }
        // Checked again, because moving the first end may have changed the path.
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

bool ZyStaticObjectGraph::ChangeSizeFollowingConnectors(int index, const ZyDrawPoint& point)
{
    ZyDrawPoint shift;
    if (!ResizeBox(index, point, &shift))
        return false;
    SetAutoAdjust(0);
    // Must come before ShiftRelationEnds: AdjustFirstOrLastPos clips against the node's stored
    // handles and doesn't rebuild them.
    GenerateCtrlPoint();
    if (index < 8)
        ShiftRelationEnds(shift);
    return true;
}

void ZyStaticObjectGraph::ShiftRelationEnds(const ZyDrawPoint& shift)
{
    for (ZyRelationGraph* relation : m_listRelation)
    {
        // A stored connector without points has no end to carry.
        if (relation->GetCtrlPoints().empty())
            continue;
        if (relation->GetBaseObj() == this)
        {
            // The shift can take the end off the outline, for instance when it sat on an edge that
            // didn't move, so it is then clipped back.
            relation->SetCtrlPointAt(0, relation->GetCtrlPoints().front() + shift);
            relation->AdjustFirstOrLastPos(1);
        }
        if (relation->GetDesObj() == this && !relation->GetCtrlPoints().empty())
        {
            const int last = static_cast<int>(relation->GetCtrlPoints().size()) - 1;
            relation->SetCtrlPointAt(last, relation->GetCtrlPoints().back() + shift);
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
    // Sets the point alone; unlike Move, it leaves handles and connector ends behind.
    m_ptStart = start;
}

int ZyStaticObjectGraph::AddRelation(ZyRelationGraph* relation)
{
    // Refusing duplicates keeps one entry per connector, even when both its ends are here.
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

ZyRelationGraph* ZyStaticObjectGraph::CutRelation(ZyRelationGraph* relation)
{
    if (relation == nullptr)
        return nullptr;
    const auto it = std::find(m_listRelation.begin(), m_listRelation.end(), relation);
    if (it == m_listRelation.end())
        return nullptr;
    // Only the list entry goes; the connector itself isn't deleted.
    m_listRelation.erase(it);
    return relation;
}

int ZyStaticObjectGraph::RemoveRelation(ZyRelationGraph* relation)
{
    CutRelation(relation);
    // Returns 0 whether or not the connector was listed; CutRelation tells the difference.
    return 0;
}

std::deque<ZyRelationGraph*> ZyStaticObjectGraph::GetAllRelationGraphs() const
{
    // A copy, so the caller may attach or detach connectors while walking it.
    return std::deque<ZyRelationGraph*>(m_listRelation.begin(), m_listRelation.end());
}
