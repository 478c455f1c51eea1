/*
 * Draws an ellipse inside the box spanned by its begin and end corners and exchanges those corners
 * with a ZyEllipse model object. Handles, picking and resizing come from ZyBoxGraph, which leaves
 * the type code, the drawing call and the model hooks to this class.
 */
#include "ZyEllipseGraph.h"

#include "ZyDrawContext.h"
#include "ZyEllipse.h"
#include "ZyFactory.h"

ZyEllipseGraph::ZyEllipseGraph(int)
{
    ZyEllipseGraph::Init();
}

ZyEllipseGraph::ZyEllipseGraph(const ZyDrawPoint& begin, const ZyDrawPoint& end, int)
    : ZyBoxGraph(begin, end)
{
    ZyEllipseGraph::Init();
}

ZyEllipseGraph::~ZyEllipseGraph() = default;

ZyDrawRoot* ZyEllipseGraph::Copy()
{
    return new ZyEllipseGraph(*this);
}

void ZyEllipseGraph::Init()
{
    // The base Init runs first, so whatever it sets, the type code below has the last word.
    ZyOtherGraphRoot::Init();
    m_iType = GraphTypeEllipse;
}

void ZyEllipseGraph::Draw(ZyDrawContext* dc, int mode, int useOffset)
{
    if (dc == nullptr)
        return;
    // The scope selects the null brush for a hollow ellipse.
    DrawScope scope(*this, *dc, mode, nullptr);
    const ZyDrawPoint b = ApplyOffset(m_ptBegin, useOffset);
    const ZyDrawPoint e = ApplyOffset(m_ptEnd, useOffset);
    dc->Ellipse(b.x, b.y, e.x, e.y);
}

ZyGraphObjectRoot* ZyEllipseGraph::ProduceShape(ZyFactory& factory) const
{
    return factory.ProduceEllipse();
}

bool ZyEllipseGraph::IsOwnKind(const ZyGraphObjectRoot& object) const
{
    // The cast gives null for an object of another class, which stops SaveToUMLGraphObj and
    // ReadFromUMLGraphObj before they reach the hooks below.
    return dynamic_cast<const ZyEllipse*>(&object) != nullptr;
}

void ZyEllipseGraph::SaveFigureTo(ZyGraphObjectRoot& object) const
{
    SaveEndsTo<ZyEllipse>(object);
}

void ZyEllipseGraph::ReadFigureFrom(const ZyGraphObjectRoot& object)
{
    ReadEndsFrom<ZyEllipse>(object);
}
