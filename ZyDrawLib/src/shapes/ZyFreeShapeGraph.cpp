/*
 * Links a drawn shape to its model object by a fixed sequence whose steps the shape classes fill
 * in. ProduceShape makes the object, IsOwnKind checks its class, and the common data is copied
 * before the figure's own.
 */
#include "ZyFreeShapeGraph.h"

#include "ZyFactory.h"
#include "ZyGraphObjectRoot.h"

ZyFreeShapeGraph::~ZyFreeShapeGraph() = default;

int ZyFreeShapeGraph::GenerateUMLGraphObj()
{
    // A shape that already has its object keeps it, and 0 reports that nothing was generated.
    if (m_pUMLOtherGraphObj != nullptr)
        return 0;
    ZyFactory factory;
    ZyGraphObjectRoot* object = ProduceShape(factory);
    if (object == nullptr)
        return 0;
    m_pUMLOtherGraphObj = object;
    return ZyFreeShapeGraph::SaveToUMLGraphObj();
}

int ZyFreeShapeGraph::SaveToUMLGraphObj()
{
    // The kind check has to come before SaveFigureTo, whose overrides cast the object down without
    // testing it.
    if (m_pUMLOtherGraphObj == nullptr || !IsOwnKind(*m_pUMLOtherGraphObj))
        return 0;
    SaveCommonTo(*m_pUMLOtherGraphObj);
    SaveFigureTo(*m_pUMLOtherGraphObj);
    return 1;
}

int ZyFreeShapeGraph::ReadFromUMLGraphObj()
{
    if (m_pUMLOtherGraphObj == nullptr || !IsOwnKind(*m_pUMLOtherGraphObj))
        return 0;
    ReadCommonFrom(*m_pUMLOtherGraphObj);
    ReadFigureFrom(*m_pUMLOtherGraphObj);
    return 1;
}

void ZyFreeShapeGraph::SaveFigureTo(ZyGraphObjectRoot&) const {}

void ZyFreeShapeGraph::ReadFigureFrom(const ZyGraphObjectRoot&) {}
