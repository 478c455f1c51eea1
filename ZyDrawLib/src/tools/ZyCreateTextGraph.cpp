/*
 * Draws a text box with two clicks, keeping two graphs in step: a hollow echo for the dragging and
 * a text graph that holds the default text.
 */
#include "ZyCreateTextGraph.h"

#include "ZyToolStrings.h"

ZyCreateTextGraph::ZyCreateTextGraph() : ZyCreateTwoPointShapeCmd(true)
{
    m_echoGraph.SetHollow(1);
    m_textGraph.SetText(ZyToolStrings::Load(ZyToolStrings::DefaultText));
}

ZyCreateTextGraph::~ZyCreateTextGraph() = default;

int ZyCreateTextGraph::GetType()
{
    return ToolTypeText;
}

void ZyCreateTextGraph::StartAt(const ZyDrawPoint& point)
{
    ZyCreateTwoPointShapeCmd::StartAt(point);
    m_textGraph.SetBeginPos(point);
    m_textGraph.SetEndPos(point);
}

void ZyCreateTextGraph::FollowTo(const ZyDrawPoint& point)
{
    m_echoGraph.SetEndPos(point);
    m_textGraph.SetEndPos(point);
}

ZyDrawRoot* ZyCreateTextGraph::Finish(const ZyDrawPoint& point)
{
    m_textGraph.SetEndPos(point);
    DrawOnView(m_textGraph, DrawModeNormal);
    // A copy is returned, so m_textGraph stays with the tool for the next box.
    return m_textGraph.Copy();
}
