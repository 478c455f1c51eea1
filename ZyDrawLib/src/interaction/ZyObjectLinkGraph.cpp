/*
 * Keeps the bent line that links two objects, with m_pBaseObj at its first point and m_pDesObj at
 * its last. The points in m_vecCtrlPoint are the link's own data, not derived from other fields,
 * and m_iCtrlPointCount must match their number because Draw passes it on. The ends are held on
 * the objects' outlines by clipping, while the bend points between them move freely and vanish
 * once they no longer bend the line. Adding or removing a bend uses the same search as the
 * matching query, so the two agree.
 */
#include "ZyObjectLinkGraph.h"

#include "ZyDrawContext.h"
#include "ZyFactory.h"
#include "ZyGraphObject.h"
#include "ZyInteractiveObjectGraph.h"
#include "ZyObjectLink.h"
#include "ZyRelationGraph.h"
#include "ZyTools.h"

namespace
{
// How close a point must come to a segment to lie on it, and how far a new
// bend point must stay from the segment's ends.
constexpr double kOnLineTolerance = 3.0;
constexpr double kMinAnchorDistance = 10.0;

// Null when there is no object, no graph object or no element, which callers treat alike as an end
// that cannot be recorded.
ZyObjectRoot* ElementOf(ZyInteractiveObjectGraph* object)
{
    ZyGraphObject* g = object != nullptr ? object->GetUMLGraphObj() : nullptr;
    return g != nullptr ? g->GetObject() : nullptr;
}
} // namespace

ZyObjectLinkGraph::ZyObjectLinkGraph(int)
{
    ZyObjectLinkGraph::Init();
}

ZyObjectLinkGraph::~ZyObjectLinkGraph() = default;

// The first point is the base object's end and need not be the leftmost or topmost one.
ZyDrawPoint ZyObjectLinkGraph::GetLeftTopPoint()
{
    return m_vecCtrlPoint.empty() ? ZyDrawPoint(0, 0) : m_vecCtrlPoint.front();
}

ZyDrawRoot* ZyObjectLinkGraph::Copy()
{
    auto* copy = new ZyObjectLinkGraph(0);
    *copy = *this;
    return copy;
}

void ZyObjectLinkGraph::Init()
{
    ZyOtherGraphRoot::Init();
    m_iType = GraphTypeObjectLink;
    SetColor(0x00000000);
    SetColorFill(0x00FFFFFF);
}

int ZyObjectLinkGraph::GenerateUMLGraphObj()
{
    // The core link records both ends' elements; a link missing one could
    // not be read back.
    if (m_pUMLOtherGraphObj != nullptr || ElementOf(m_pBaseObj) == nullptr || ElementOf(m_pDesObj) == nullptr)
        return 0;
    ZyFactory factory;
    ZyObjectLink* record = factory.ProduceObjectLink();
    if (record == nullptr)
        return 0;
    // Has to be set before saving, since SaveToUMLGraphObj works on this pointer and returns 0
    // without it.
    m_pUMLOtherGraphObj = record;
    return SaveToUMLGraphObj();
}

int ZyObjectLinkGraph::SaveToUMLGraphObj()
{
    auto* record = dynamic_cast<ZyObjectLink*>(m_pUMLOtherGraphObj);
    if (record == nullptr || ZyOtherGraphRoot::SaveToUMLGraphObj() == 0)
        return 0;
    // An end without an element leaves the record's entry for it as it was.
    if (ZyObjectRoot* element = ElementOf(m_pBaseObj); element != nullptr)
        record->SetObject1(element);
    if (ZyObjectRoot* element = ElementOf(m_pDesObj); element != nullptr)
        record->SetObject2(element);
    return 1;
}

int ZyObjectLinkGraph::ReadFromUMLGraphObj()
{
    if (dynamic_cast<ZyObjectLink*>(m_pUMLOtherGraphObj) == nullptr)
        return 0;
    return ZyOtherGraphRoot::ReadFromUMLGraphObj();
}

void ZyObjectLinkGraph::GenerateCtrlPoint() {}

void ZyObjectLinkGraph::Draw(ZyDrawContext* dc, int, int useOffset)
{
    if (dc == nullptr)
        return;
    const std::vector<ZyDrawPoint> points = GetActualCtrlPoint(m_iCtrlPointCount, useOffset);
    dc->DrawSmoothLines(points, GetPen());
}

void ZyObjectLinkGraph::DrawCtrlLine(ZyDrawContext* dc, bool)
{
    DrawHandleOutline(dc, false);
}

int ZyObjectLinkGraph::Pick(const ZyDrawPoint& point, double tolerance)
{
    // Written as i + 1 < size because size() - 1 would wrap around for an empty vector.
    for (std::size_t i = 0; i + 1 < m_vecCtrlPoint.size(); ++i)
    {
        if (IsPointOnLine(point, m_vecCtrlPoint[i], m_vecCtrlPoint[i + 1], tolerance))
            return 1;
    }
    return 0;
}

void ZyObjectLinkGraph::GetBox(ZyDrawRect*) {}

int ZyObjectLinkGraph::GetSnapPos(ZyDrawPoint&)
{
    return 0;
}

// Moves one point. A point made needless is removed, which shifts the later indexes down, so a
// caller must not go on using the old index afterwards.
void ZyObjectLinkGraph::ChangeSize(int index, const ZyDrawPoint& point)
{
    const int n = static_cast<int>(m_vecCtrlPoint.size());
    if (n < 2 || index < 0 || index >= n)
        return;
    std::vector<ZyDrawPoint>& p = m_vecCtrlPoint;
    if (index == 0 || index == n - 1)
    {
        const bool first = index == 0;
        ZyInteractiveObjectGraph* object = first ? m_pBaseObj : m_pDesObj;
        if (object == nullptr)
            return;
        object->GenerateCtrlPoint();
        const int neighbour = first ? 1 : n - 2;
        ZyDrawPoint crossing;
        // An end only slides along its object's outline.
        if (!ZyRelationGraph::ClipToNodeOutline(object, point, p[static_cast<std::size_t>(neighbour)], crossing))
            return;
        p[static_cast<std::size_t>(index)] = crossing;
        const int beyond = first ? 2 : n - 3;
        // If the new end lies on the next segment, the line would run back to the neighbour and
        // return: end (50, 1), neighbour (0, 0), next point (100, 0). Dropping the neighbour
        // leaves the direct line. The test n > 2 comes first because a link of two points has no
        // point beyond.
        if (n > 2 && IsPointOnLine(crossing, p[static_cast<std::size_t>(neighbour)], p[static_cast<std::size_t>(beyond)],
                                   kOnLineTolerance))
            RemovePointAt(neighbour);
        return;
    }
    p[static_cast<std::size_t>(index)] = point;
    // Neighbours exist on both sides here, as the ends were handled above. Between (0, 0) and
    // (100, 0) a point dragged to (50, 2) is within the tolerance and is removed.
    if (IsPointOnLine(point, p[static_cast<std::size_t>(index - 1)], p[static_cast<std::size_t>(index + 1)],
                      kOnLineTolerance))
        RemovePointAt(index);
}

// Puts one end back on its object's outline; a nonzero argument means the base object's end.
void ZyObjectLinkGraph::AdjustFirstOrLastPos(int first)
{
    const int n = static_cast<int>(m_vecCtrlPoint.size());
    ZyInteractiveObjectGraph* object = first != 0 ? m_pBaseObj : m_pDesObj;
    if (n < 2 || object == nullptr)
        return;
    const std::size_t end = first != 0 ? 0 : static_cast<std::size_t>(n - 1);
    const ZyDrawPoint neighbour = m_vecCtrlPoint[first != 0 ? 1 : static_cast<std::size_t>(n - 2)];
    ZyDrawPoint crossing;
    // The line from the present end is tried first and the line from the object's centre only if
    // that one gives no crossing.
    if (ZyRelationGraph::ClipToNodeOutline(object, m_vecCtrlPoint[end], neighbour, crossing) ||
        ZyRelationGraph::ClipToNodeOutline(object, ZyRelationGraph::GetNodeCentre(object), neighbour, crossing))
        m_vecCtrlPoint[end] = crossing;
    // When the neighbour lies inside the object no crossing exists; the end
    // then stays where it was rather than taking a point off the outline.
}

int ZyObjectLinkGraph::GetBaseMessageCount() const
{
    return m_pBaseObj != nullptr ? m_pBaseObj->GetMessageCountToAObj(m_pDesObj) : 0;
}

int ZyObjectLinkGraph::GetDestMessageCount() const
{
    return m_pDesObj != nullptr ? m_pDesObj->GetMessageCountToAObj(m_pBaseObj) : 0;
}

// Returns k for the segment between points k and k + 1, or -1. On a segment from (0, 0) to (100,
// 0) the point (50, 2) gives 0, while (5, 0) is refused for being less than 10 from an end.
int ZyObjectLinkGraph::FindAnchorSegment(const ZyDrawPoint& point) const
{
    for (std::size_t k = 0; k + 1 < m_vecCtrlPoint.size(); ++k)
    {
        const ZyDrawPoint& a = m_vecCtrlPoint[k];
        const ZyDrawPoint& b = m_vecCtrlPoint[k + 1];
        if (!IsPointOnLine(point, a, b, kOnLineTolerance))
            continue;
        // Only the first segment hit counts, even when it refuses.
        if (GetDistance(point, a) < kMinAnchorDistance || GetDistance(point, b) < kMinAnchorDistance)
            return -1;
        return static_cast<int>(k);
    }
    return -1;
}

int ZyObjectLinkGraph::AddAnchorPoint(const ZyDrawPoint& point)
{
    const int k = FindAnchorSegment(point);
    if (k < 0)
        return 0;
    // The new point goes between the segment's two points, so the ends stay first and last. It is
    // stored as given and may lie slightly off the old line.
    m_vecCtrlPoint.insert(m_vecCtrlPoint.begin() + k + 1, point);
    m_iCtrlPointCount = static_cast<std::int32_t>(m_vecCtrlPoint.size());
    return 1;
}

int ZyObjectLinkGraph::CanAddAnchorPoint(const ZyDrawPoint& point) const
{
    return FindAnchorSegment(point) >= 0 ? 1 : 0;
}

// Accepts 1 to size - 2. The size is cast to int first, so an empty vector gives -2 and refuses
// instead of wrapping around.
int ZyObjectLinkGraph::RemoveAnchorPoint(int index)
{
    // The two ends are never removed.
    if (index <= 0 || index > static_cast<int>(m_vecCtrlPoint.size()) - 2)
        return 0;
    RemovePointAt(index);
    return 1;
}

// Searches the bend points only, so a hit is an index that RemoveAnchorPoint accepts.
int ZyObjectLinkGraph::FindRemovableAnchor(const ZyDrawPoint& point) const
{
    for (std::size_t i = 1; i + 1 < m_vecCtrlPoint.size(); ++i)
    {
        if (IsSamePoint(point, m_vecCtrlPoint[i]))
            return static_cast<int>(i);
    }
    return -1;
}

int ZyObjectLinkGraph::RemoveAnchorPoint(const ZyDrawPoint& point)
{
    const int i = FindRemovableAnchor(point);
    return i < 0 ? 0 : RemoveAnchorPoint(i);
}

int ZyObjectLinkGraph::CanRemoveAnchorPoint(const ZyDrawPoint& point) const
{
    return FindRemovableAnchor(point) >= 0 ? 1 : 0;
}

// The index must be valid, as the callers have checked. Erasing and updating the count belong
// together, or Draw would ask for a point too many.
void ZyObjectLinkGraph::RemovePointAt(int index)
{
    m_vecCtrlPoint.erase(m_vecCtrlPoint.begin() + index);
    m_iCtrlPointCount = static_cast<std::int32_t>(m_vecCtrlPoint.size());
}
