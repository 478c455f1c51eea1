/*
 * Implements the cross that ends a lifeline, held as a single centre point with a fixed half size.
 * As with the activation bar, the attached object graph supplies the x position at each draw, and
 * a core record is made only once the marker is attached. Dragging is different: the marker may go
 * no higher than the lowest place the object graph allows, and an accepted drag is passed on to
 * the object graph so that the lifeline can follow.
 */
#include "ZyDestructionMarkerGraph.h"

#include "ZyBoxHandles.h"
#include "ZyDestructionMarker.h"
#include "ZyDrawContext.h"
#include "ZyFactory.h"
#include "ZyObject.h"
#include "ZyObjectGraph.h"
#include "ZyTools.h"

ZyDestructionMarkerGraph::ZyDestructionMarkerGraph(int)
{
    ZyDestructionMarkerGraph::Init();
}

// The second point is ignored, since the size is fixed; it only matches the form in which other
// shapes are constructed.
ZyDestructionMarkerGraph::ZyDestructionMarkerGraph(const ZyDrawPoint& centre, const ZyDrawPoint&, int)
    : m_ptBegin(centre)
{
    ZyDestructionMarkerGraph::Init();
}

ZyDestructionMarkerGraph::ZyDestructionMarkerGraph(const ZyDestructionMarkerGraph& other)
    : ZyOtherGraphRoot(other)
    , m_ptBegin(other.m_ptBegin)
{
}

ZyDestructionMarkerGraph& ZyDestructionMarkerGraph::operator=(const ZyDestructionMarkerGraph& other)
{
    if (this == &other)
        return *this;
    ZyOtherGraphRoot::operator=(other);
    m_ptBegin = other.m_ptBegin;
    return *this;
}

ZyDestructionMarkerGraph::~ZyDestructionMarkerGraph() = default;

// The result is the centre of the cross. The corner of its box lies kHalfSize further up and left,
// as GetBox shows.
ZyDrawPoint ZyDestructionMarkerGraph::GetLeftTopPoint()
{
    return m_ptBegin;
}

ZyDrawRoot* ZyDestructionMarkerGraph::Copy()
{
    auto* copy = new ZyDestructionMarkerGraph(0);
    *copy = *this;
    return copy;
}

// The centre is not reset, so the constructor that takes it can call this afterwards. The marker
// is left unattached.
void ZyDestructionMarkerGraph::Init()
{
    ZyOtherGraphRoot::Init();
    m_iType = GraphTypeDestructionMarker;
    m_pObjectGraph = nullptr;
}

int ZyDestructionMarkerGraph::GenerateUMLGraphObj()
{
    // The core record is written only with the object it lies on: a record
    // on no object could not be read back.
    if (m_pUMLOtherGraphObj != nullptr || ZyObjectGraph::BoundObjectOf(m_pObjectGraph) == nullptr)
        return 0;
    ZyFactory factory;
    ZyDestructionMarker* record = factory.ProduceDestructionMarker();
    if (record == nullptr)
        return 0;
    // Bound before saving, because SaveToUMLGraphObj finds the record through this pointer; it
    // also makes any later call return 0 instead of producing a second record.
    m_pUMLOtherGraphObj = record;
    return SaveToUMLGraphObj();
}

int ZyDestructionMarkerGraph::SaveToUMLGraphObj()
{
    // A missing record and one of another kind both give null here, so nothing is written to
    // either.
    auto* record = dynamic_cast<ZyDestructionMarker*>(m_pUMLOtherGraphObj);
    if (record == nullptr || ZyOtherGraphRoot::SaveToUMLGraphObj() == 0)
        return 0;
    CPointToZyPoint(record->m_BeginPoint, m_ptBegin);
    // An unattached marker leaves the object already named in the record as it is.
    if (ZyObject* object = ZyObjectGraph::BoundObjectOf(m_pObjectGraph); object != nullptr)
        record->SetObject(object);
    return 1;
}

int ZyDestructionMarkerGraph::ReadFromUMLGraphObj()
{
    const auto* record = dynamic_cast<const ZyDestructionMarker*>(m_pUMLOtherGraphObj);
    if (record == nullptr || ZyOtherGraphRoot::ReadFromUMLGraphObj() == 0)
        return 0;
    ZyPointToCPoint(m_ptBegin, record->m_BeginPoint);
    return 1;
}

// Four corners in order around the box, starting top left, so that the closed handle outline drawn
// by DrawCtrlLine is a square and does not cross itself.
void ZyDestructionMarkerGraph::GenerateCtrlPoint()
{
    const int x = m_ptBegin.x;
    const int y = m_ptBegin.y;
    SetCtrlPoints({ZyDrawPoint(x - kHalfSize, y - kHalfSize), ZyDrawPoint(x + kHalfSize, y - kHalfSize),
                   ZyDrawPoint(x + kHalfSize, y + kHalfSize), ZyDrawPoint(x - kHalfSize, y + kHalfSize)});
}

void ZyDestructionMarkerGraph::Draw(ZyDrawContext* dc, int mode, int useOffset)
{
    if (dc == nullptr || m_pObjectGraph == nullptr)
        return;
    // The stored centre itself is moved onto the lifeline's current axis, so picking and the box
    // also use the new x after a draw. The drawing offset goes only into the copy below.
    m_ptBegin.x = m_pObjectGraph->GetAxisOfXOfLifeLine();
    DrawScope scope(*this, *dc, mode, nullptr);
    const ZyDrawPoint c = ApplyOffset(m_ptBegin, useOffset);
    dc->MoveTo(c.x - kHalfSize, c.y - kHalfSize);
    dc->LineTo(c.x + kHalfSize, c.y + kHalfSize);
    dc->MoveTo(c.x - kHalfSize, c.y + kHalfSize);
    dc->LineTo(c.x + kHalfSize, c.y - kHalfSize);
}

void ZyDestructionMarkerGraph::DrawCtrlLine(ZyDrawContext* dc, bool)
{
    DrawHandleOutline(dc, true);
}

int ZyDestructionMarkerGraph::Pick(const ZyDrawPoint& point, double tolerance)
{
    ZyDrawRect box;
    GetBox(&box);
    return ZyBoxHandles::HitsGrownBox(box, point, tolerance) ? 1 : 0;
}

void ZyDestructionMarkerGraph::GetBox(ZyDrawRect* box)
{
    if (box != nullptr)
        *box = ZyDrawRect(m_ptBegin.x - kHalfSize, m_ptBegin.y - kHalfSize, m_ptBegin.x + kHalfSize,
                          m_ptBegin.y + kHalfSize);
}

void ZyDestructionMarkerGraph::Move(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    // A marker on no lifeline has no end to drag.
    if (m_pObjectGraph == nullptr)
        return;
    const int dy = to.y - from.y;
    // A drag that would lift the centre above the limit is refused whole. With the limit at 300
    // and the centre at 320, a shift of -30 does nothing, while -20 lands exactly on 300 and is
    // accepted. There is no lower limit here.
    if (m_ptBegin.y + dy < m_pObjectGraph->GetPossibleBottom(this))
        return;
    m_ptBegin.y += dy;
    // The object graph is told only after the marker has its new height, and only for accepted
    // drags, so a refused drag leaves both unchanged.
    m_pObjectGraph->PassiveMoveByDMGraph(from, to);
}

void ZyDestructionMarkerGraph::Rotate(const ZyDrawPoint& centre, double angle)
{
    RotatePoint(m_ptBegin, centre, angle);
}

// Follows a shift in both directions without testing the limit and without calling back into the
// object graph, unlike Move.
void ZyDestructionMarkerGraph::PassiveMove(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    MovePoint(m_ptBegin, from, to);
}
