/*
 * Draws a straight line between two points. While the gesture runs, the prompt asks for the start
 * and then for the end, and it returns to the creation text when the line is made or cancelled.
 * Finish draws the line in normal mode and returns a copy of the echo.
 */
#include "ZyCreateLineGraph.h"

#include "ZyToolStrings.h"

ZyCreateLineGraph::ZyCreateLineGraph() : ZyCreateTwoPointShapeCmd(true)
{
    m_iType = ToolTypeLine;
    m_strMsg = CreatePrompt(ZyToolStrings::CreatesALine);
}

ZyCreateLineGraph::~ZyCreateLineGraph() = default;

int ZyCreateLineGraph::GetType()
{
    return ToolTypeLine;
}

ZyDrawRoot* ZyCreateLineGraph::Finish(const ZyDrawPoint& point)
{
    m_echoGraph.SetEndPos(point);
    DrawOnView(m_echoGraph, DrawModeNormal);
    return m_echoGraph.Copy();
}

void ZyCreateLineGraph::PromptOnMove()
{
    m_strMsg = ZyToolStrings::Load(m_iClickCount == 0 ? ZyToolStrings::StartOfLine : ZyToolStrings::EndOfLine);
}

void ZyCreateLineGraph::PromptWhenMade()
{
    m_strMsg = CreatePrompt(ZyToolStrings::CreatesALine);
}

void ZyCreateLineGraph::PromptWhenCancelled()
{
    m_strMsg = CreatePrompt(ZyToolStrings::CreatesALine);
}
