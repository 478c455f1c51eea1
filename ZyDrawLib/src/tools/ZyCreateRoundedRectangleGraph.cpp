/*
 * Configures the two-click shape tool for rounded rectangles, recomputing the corner rounding each
 * time the echo's end point changes.
 */
#include "ZyCreateRoundedRectangleGraph.h"

#include "ZyToolStrings.h"

ZyCreateRoundedRectangleGraph::ZyCreateRoundedRectangleGraph() : ZyCreateTwoPointShapeCmd(false)
{
    m_iType = ToolTypeRoundedRectangle;
    m_echoGraph.SetHollow(1);
}

ZyCreateRoundedRectangleGraph::~ZyCreateRoundedRectangleGraph() = default;

int ZyCreateRoundedRectangleGraph::GetType()
{
    return ToolTypeRoundedRectangle;
}

// Uses half the width and height, cut toward zero: a box of 101 by 40 gives (50, 20). Dragging
// left or up makes the values negative.
void ZyCreateRoundedRectangleGraph::RoundToHalfBox()
{
    const ZyDrawPoint box = m_echoGraph.GetEndPos() - m_echoGraph.GetBeginPos();
    m_echoGraph.SetRoundedPos({static_cast<int>(box.x * 0.5), static_cast<int>(box.y * 0.5)});
}

void ZyCreateRoundedRectangleGraph::StartAt(const ZyDrawPoint& point)
{
    ZyCreateTwoPointShapeCmd::StartAt(point);
    RoundToHalfBox();
}

void ZyCreateRoundedRectangleGraph::FollowTo(const ZyDrawPoint& point)
{
    m_echoGraph.SetEndPos(point);
    RoundToHalfBox();
}

ZyDrawRoot* ZyCreateRoundedRectangleGraph::Finish(const ZyDrawPoint& point)
{
    // Going through FollowTo keeps the rounding in step with the final corner.
    FollowTo(point);
    return FinishFilled(m_echoGraph);
}

void ZyCreateRoundedRectangleGraph::PromptWhenMade()
{
    m_strMsg = CreatePrompt(ZyToolStrings::CreatesALine);
}
