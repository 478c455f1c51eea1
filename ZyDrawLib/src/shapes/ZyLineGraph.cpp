/*
 * Draws and edits a straight line held as two ends, with one handle on each. The ends are the
 * figure and the handles a copy of them: GenerateCtrlPoint rebuilds the copy, while ChangeSize
 * writes the dragged end to both.
 */
#include "ZyLineGraph.h"

#include "ZyDrawContext.h"
#include "ZyFactory.h"
#include "ZyLine.h"
#include "ZyTools.h"

ZyLineGraph::ZyLineGraph()
{
    ZyLineGraph::Init();
}

ZyLineGraph::ZyLineGraph(const ZyDrawPoint& begin, const ZyDrawPoint& end)
    : ZyTwoPointGraph(begin, end)
{
    ZyLineGraph::Init();
}

ZyLineGraph::~ZyLineGraph() = default;

ZyDrawRoot* ZyLineGraph::Copy()
{
    return new ZyLineGraph(*this);
}

void ZyLineGraph::Init()
{
    ZyOtherGraphRoot::Init();
    m_iType = GraphTypeLine;
}

void ZyLineGraph::GenerateCtrlPoint()
{
    // Handle 0 is the begin and handle 1 the end; ChangeSize relies on this order to choose which
    // end to move.
    ResizeCtrlPoints(2);
    m_vecCtrlPoint[0] = m_ptBegin;
    m_vecCtrlPoint[1] = m_ptEnd;
}

void ZyLineGraph::Draw(ZyDrawContext* dc, int mode, int useOffset)
{
    if (dc == nullptr)
        return;
    DrawScope scope(*this, *dc, mode, nullptr);
    const ZyDrawPoint b = ApplyOffset(m_ptBegin, useOffset);
    const ZyDrawPoint e = ApplyOffset(m_ptEnd, useOffset);
    dc->MoveTo(b.x, b.y);
    dc->LineTo(e.x, e.y);
}

void ZyLineGraph::DrawCtrlLine(ZyDrawContext* dc, bool)
{
    DrawHandleOutline(dc, false);
}

int ZyLineGraph::Pick(const ZyDrawPoint& point, double tolerance)
{
    // The stored ends are used without ApplyOffset, so the point has to be in the same coordinates
    // as they are.
    return IsPointOnLine(point, m_ptBegin, m_ptEnd, tolerance) ? 1 : 0;
}

void ZyLineGraph::ChangeSize(int index, const ZyDrawPoint& point)
{
    // A line has two handles; writing a third would run past the list.
    if (index != 0 && index != 1)
        return;
    // The end below is set whatever this call returns, since the ends and not the handles are what
    // Draw uses.
    SetCtrlPointAt(index, point);
    (index == 0 ? m_ptBegin : m_ptEnd) = point;
}

ZyGraphObjectRoot* ZyLineGraph::ProduceShape(ZyFactory& factory) const
{
    return factory.ProduceLine();
}

bool ZyLineGraph::IsOwnKind(const ZyGraphObjectRoot& object) const
{
    return dynamic_cast<const ZyLine*>(&object) != nullptr;
}

void ZyLineGraph::SaveFigureTo(ZyGraphObjectRoot& object) const
{
    SaveEndsTo<ZyLine>(object);
}

void ZyLineGraph::ReadFigureFrom(const ZyGraphObjectRoot& object)
{
    ReadEndsFrom<ZyLine>(object);
}
