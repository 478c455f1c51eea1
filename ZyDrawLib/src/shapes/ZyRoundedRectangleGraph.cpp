/*
 * Extends the box with a ninth handle that sets the rounding of the corners. The rounding is
 * stored relative to the begin point, so moving the box leaves it unchanged, and handle 8 lies at
 * the begin point plus the rounding. Handles 0 to 7 resize the box through ResizeBox; handle 8
 * changes the rounding alone.
 */
#include "ZyRoundedRectangleGraph.h"

#include "ZyDrawContext.h"
#include "ZyFactory.h"
#include "ZyRoundedRectangle.h"

ZyRoundedRectangleGraph::ZyRoundedRectangleGraph()
{
    ZyRoundedRectangleGraph::Init();
}

ZyRoundedRectangleGraph::~ZyRoundedRectangleGraph() = default;

ZyDrawRoot* ZyRoundedRectangleGraph::Copy()
{
    return new ZyRoundedRectangleGraph(*this);
}

void ZyRoundedRectangleGraph::Init()
{
    ZyOtherGraphRoot::Init();
    m_iType = GraphTypeRoundedRectangle;
}

void ZyRoundedRectangleGraph::GenerateCtrlPoint()
{
    // The base call sets the list back to eight handles, so repeated calls do not pile up ninth
    // ones.
    ZyBoxGraph::GenerateCtrlPoint();
    ZyDrawPoint corner = m_ptBegin;
    // Shifting from the origin to m_ptRounded adds the rounding: begin (100,50) with rounding
    // (20,10) puts the handle at (120,60).
    MovePoint(corner, ZyDrawPoint(), m_ptRounded);
    m_vecCtrlPoint.push_back(corner);
    // Adding to the list does not touch the count, which has to follow it to nine.
    m_iCtrlPointCount = static_cast<std::int32_t>(m_vecCtrlPoint.size());
}

void ZyRoundedRectangleGraph::Draw(ZyDrawContext* dc, int mode, int useOffset)
{
    if (dc == nullptr)
        return;
    DrawScope scope(*this, *dc, mode, nullptr);
    const ZyDrawPoint b = ApplyOffset(m_ptBegin, useOffset);
    const ZyDrawPoint e = ApplyOffset(m_ptEnd, useOffset);
    dc->RoundRect(b.x, b.y, e.x, e.y, m_ptRounded.x, m_ptRounded.y);
}

void ZyRoundedRectangleGraph::Move(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    // The box moves first, since the ninth handle is placed from the new begin point.
    ZyBoxGraph::Move(from, to);
    if (m_vecCtrlPoint.size() != 9)
        GenerateCtrlPoint();
    ZyDrawPoint corner = m_ptBegin;
    MovePoint(corner, ZyDrawPoint(), m_ptRounded);
    m_vecCtrlPoint[8] = corner;
}

void ZyRoundedRectangleGraph::ChangeSize(int index, const ZyDrawPoint& point)
{
    if (index != 8)
    {
        ResizeBox(index, point);
        return;
    }
    if (m_vecCtrlPoint.size() != 9)
        GenerateCtrlPoint();
    if (m_vecCtrlPoint[8] == point)
        return;
    // The reverse of the sum in GenerateCtrlPoint: with the begin at (100,50), a drag to (130,70)
    // stores the rounding (30,20).
    m_ptRounded = point;
    MovePoint(m_ptRounded, m_ptBegin, ZyDrawPoint());
    m_vecCtrlPoint[8] = point;
}

ZyGraphObjectRoot* ZyRoundedRectangleGraph::ProduceShape(ZyFactory& factory) const
{
    return factory.ProduceRoundedRectangle();
}

bool ZyRoundedRectangleGraph::IsOwnKind(const ZyGraphObjectRoot& object) const
{
    return dynamic_cast<const ZyRoundedRectangle*>(&object) != nullptr;
}

void ZyRoundedRectangleGraph::SaveFigureTo(ZyGraphObjectRoot& object) const
{
    SaveEndsTo<ZyRoundedRectangle>(object);
    // The unchecked cast relies on IsOwnKind, which SaveToUMLGraphObj asks before calling this
    // hook.
    CPointToZyPoint(static_cast<ZyRoundedRectangle&>(object).m_RoundedPoint, m_ptRounded);
}

void ZyRoundedRectangleGraph::ReadFigureFrom(const ZyGraphObjectRoot& object)
{
    ReadEndsFrom<ZyRoundedRectangle>(object);
    ZyPointToCPoint(m_ptRounded, static_cast<const ZyRoundedRectangle&>(object).m_RoundedPoint);
}
