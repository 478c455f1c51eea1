/*
 * Shows a hollow ellipse as the echo of a two-point gesture and passes it to the shared
 * filled-shape finish once the end is known.
 */
#include "ZyCreateEllipseGraph.h"

ZyCreateEllipseGraph::ZyCreateEllipseGraph() : ZyCreateTwoPointShapeCmd(true)
{
    m_echoGraph.SetHollow(1);
}

ZyCreateEllipseGraph::~ZyCreateEllipseGraph() = default;

int ZyCreateEllipseGraph::GetType()
{
    return ToolTypeEllipse;
}

ZyDrawRoot* ZyCreateEllipseGraph::Finish(const ZyDrawPoint& point)
{
    m_echoGraph.SetEndPos(point);
    return FinishFilled(m_echoGraph);
}
