/*
 * Draws a rectangle between two opposite corners and lends its outline to the dotted band of a
 * drag selection. Handles and resizing come from ZyBoxGraph. The band is drawn by DrawBoxOutline
 * in XOR mode, so drawing it a second time with the same corners and scroll takes it off again.
 */
#include "ZyRectangleGraph.h"

#include "ZyDrawContext.h"
#include "ZyFactory.h"
#include "ZyRectangle.h"
#include "ZyTools.h"

ZyRectangleGraph::ZyRectangleGraph()
{
    ZyRectangleGraph::Init();
}

ZyRectangleGraph::ZyRectangleGraph(const ZyDrawPoint& begin, const ZyDrawPoint& end, int)
    : ZyBoxGraph(begin, end)
{
    ZyRectangleGraph::Init();
}

ZyRectangleGraph::~ZyRectangleGraph() = default;

ZyDrawRoot* ZyRectangleGraph::Copy()
{
    return new ZyRectangleGraph(*this);
}

void ZyRectangleGraph::Init()
{
    ZyOtherGraphRoot::Init();
    m_iType = GraphTypeRectangle;
}

void ZyRectangleGraph::Draw(ZyDrawContext* dc, int mode, int useOffset)
{
    if (dc == nullptr)
        return;
    DrawScope scope(*this, *dc, mode, nullptr);
    const ZyDrawPoint b = ApplyOffset(m_ptBegin, useOffset);
    const ZyDrawPoint e = ApplyOffset(m_ptEnd, useOffset);
    // A hollow rectangle is traced as four lines, so its inside is not painted. Corners (10,10)
    // and (50,30) give the path (10,10), (10,30), (50,30), (50,10) and back.
    if (GetHollow() != 0)
    {
        dc->MoveTo(b.x, b.y);
        dc->LineTo(b.x, e.y);
        dc->LineTo(e.x, e.y);
        dc->LineTo(e.x, b.y);
        dc->LineTo(b.x, b.y);
    }
    else
    {
        dc->Rectangle(b.x, b.y, e.x, e.y);
    }
}

void ZyRectangleGraph::DrawDragSelectBox(ZyDrawContext* dc)
{
    DrawBoxOutline(dc, ZyPen::Make(ZyPen::Dot, 1, 0x00000000));
}

void ZyRectangleGraph::DrawSelectionBand(ZyDrawContext* dc, const ZyDrawPoint& corner, const ZyDrawPoint& opposite,
                                         const ZyDrawPoint& scroll)
{
    // The band is a local object and nothing of it is kept, so the caller has to remember the
    // corners in order to erase it.
    ZyRectangleGraph band(corner, opposite, 1);
    // The scroll has to be set before drawing, because DrawBoxOutline asks for its points in
    // scrolled form.
    band.SetOffsetPoint(scroll);
    band.DrawDragSelectBox(dc);
}

ZyGraphObjectRoot* ZyRectangleGraph::ProduceShape(ZyFactory& factory) const
{
    return factory.ProduceRectangle();
}

bool ZyRectangleGraph::IsOwnKind(const ZyGraphObjectRoot& object) const
{
    return dynamic_cast<const ZyRectangle*>(&object) != nullptr;
}

void ZyRectangleGraph::SaveFigureTo(ZyGraphObjectRoot& object) const
{
    SaveEndsTo<ZyRectangle>(object);
}

void ZyRectangleGraph::ReadFigureFrom(const ZyGraphObjectRoot& object)
{
    ReadEndsFrom<ZyRectangle>(object);
}
