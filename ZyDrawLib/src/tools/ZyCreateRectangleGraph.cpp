/*
 * Configures the two-click shape tool for rectangles: the echo stays hollow while it is dragged,
 * and Finish returns a filled copy and sets the next prompt.
 */
#include "ZyCreateRectangleGraph.h"

#include "ZyToolStrings.h"

ZyCreateRectangleGraph::ZyCreateRectangleGraph() : ZyCreateTwoPointShapeCmd(false)
{
    m_iType = ToolTypeRectangle;
    m_echoGraph.SetHollow(1);
}

ZyCreateRectangleGraph::~ZyCreateRectangleGraph() = default;

int ZyCreateRectangleGraph::GetType()
{
    return ToolTypeRectangle;
}

ZyDrawRoot* ZyCreateRectangleGraph::Finish(const ZyDrawPoint& point)
{
    m_echoGraph.SetEndPos(point);
    ZyDrawRoot* shape = FinishFilled(m_echoGraph);
    m_strMsg = CreatePrompt(ZyToolStrings::CreatesALine);
    return shape;
}
