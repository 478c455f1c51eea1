/*
 * Hands the vertices gathered in m_vecVertex to a freshly allocated ZyPolygonGraph, which
 * MakeShape returns as a raw pointer.
 */
#include "ZyCreatePolygonGraph.h"

#include "ZyPolygonGraph.h"

ZyCreatePolygonGraph::ZyCreatePolygonGraph() = default;

ZyCreatePolygonGraph::~ZyCreatePolygonGraph() = default;

int ZyCreatePolygonGraph::GetType()
{
    return ToolTypePolygon;
}

ZyDrawRoot* ZyCreatePolygonGraph::MakeShape()
{
    auto* shape = new ZyPolygonGraph();
    shape->SetCtrlPoints(m_vecVertex);
    return shape;
}
