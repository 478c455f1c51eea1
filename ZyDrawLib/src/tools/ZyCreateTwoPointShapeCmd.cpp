/*
 * Creates a shape from two clicks: the first fixes the begin point, moves stretch an echo, and the
 * second click finishes the shape and hands it over. Subclasses provide the echo and the finished
 * shape and can override StartAt and FollowTo to keep more state in step. m_iClickCount is 1
 * between the clicks, and m_bEchoShown tells whether an echo has to be erased.
 */
#include "ZyCreateTwoPointShapeCmd.h"

#include <cstdlib>

#include "ZyTwoPointGraph.h"

ZyCreateTwoPointShapeCmd::ZyCreateTwoPointShapeCmd(bool shiftConstrains) : m_bShiftConstrains(shiftConstrains)
{
}

ZyCreateTwoPointShapeCmd::~ZyCreateTwoPointShapeCmd() = default;

// With Shift held, and if the tool allows it, the echo becomes level or upright, whichever is
// nearer; a tie goes level. From (0,0), a mouse at (30,10) gives (30,0).
ZyDrawPoint ZyCreateTwoPointShapeCmd::ConstrainEcho(unsigned flags, const ZyDrawPoint& point)
{
    if (!m_bShiftConstrains || (flags & MK_SHIFT) == 0)
        return point;
    const ZyDrawPoint begin = Echo().GetBeginPos();
    ZyDrawPoint p = point;
    if (std::abs(p.y - begin.y) <= std::abs(p.x - begin.x))
        p.y = begin.y;
    else
        p.x = begin.x;
    return p;
}

// The same constraint for the second click; here a tie goes upright. From (0,0), a click at
// (10,30) gives (0,30).
ZyDrawPoint ZyCreateTwoPointShapeCmd::ConstrainCreated(unsigned flags, const ZyDrawPoint& point)
{
    if (!m_bShiftConstrains || (flags & MK_SHIFT) == 0)
        return point;
    const ZyDrawPoint begin = Echo().GetBeginPos();
    ZyDrawPoint p = point;
    if (std::abs(p.y - begin.y) >= std::abs(p.x - begin.x))
        p.x = begin.x;
    else
        p.y = begin.y;
    return p;
}

void ZyCreateTwoPointShapeCmd::StartAt(const ZyDrawPoint& point)
{
    Echo().SetBeginPos(point);
    Echo().SetEndPos(point);
}

void ZyCreateTwoPointShapeCmd::FollowTo(const ZyDrawPoint& point)
{
    Echo().SetEndPos(point);
}

int ZyCreateTwoPointShapeCmd::OnLButtonDown(unsigned flags, const ZyDrawPoint& point)
{
    if (m_iClickCount == 0)
    {
        m_iClickCount = 1;
        StartAt(point);
        m_bEchoShown = false;
        return ToolResultNone;
    }
    // Drawing the echo a second time in echo mode removes it before the finished shape is drawn.
    if (m_bEchoShown)
        DrawOnView(Echo(), DrawModeEcho);
    m_bEchoShown = false;
    // The constraint reads the begin point from the echo, which must still hold the first click
    // here.
    ZyDrawRoot* shape = Finish(ConstrainCreated(flags, point));
    HandOver(shape);
    m_iClickCount = 0;
    PromptWhenMade();
    return shape != nullptr ? ToolResultShapeCreated : ToolResultNone;
}

int ZyCreateTwoPointShapeCmd::OnMouseMove(unsigned flags, const ZyDrawPoint& point)
{
    PromptOnMove();
    if (m_iClickCount != 1)
        return ToolResultNone;
    // After a repaint the old echo is already gone, and drawing it again would bring it back.
    if (m_bEchoShown && m_bRefresh == 0)
        DrawOnView(Echo(), DrawModeEcho);
    FollowTo(ConstrainEcho(flags, point));
    DrawOnView(Echo(), DrawModeEcho);
    m_bEchoShown = true;
    return ToolResultNone;
}

int ZyCreateTwoPointShapeCmd::OnLButtonUp(unsigned, const ZyDrawPoint&)
{
    return ToolResultNone;
}

int ZyCreateTwoPointShapeCmd::Cancel()
{
    // Tested before the count is cleared: a redraw is needed only when a shape was begun.
    if (m_iClickCount != 0)
        SetNeedRedraw(1);
    m_iClickCount = 0;
    m_bEchoShown = false;
    PromptWhenCancelled();
    return ToolResultNone;
}

// Draws the hollow shape on the view but returns a filled copy. Hollow is switched back on
// afterwards, so the next echo is an outline again.
ZyDrawRoot* ZyCreateTwoPointShapeCmd::FinishFilled(ZyTwoPointGraph& echo)
{
    DrawOnView(echo, DrawModeNormal);
    echo.SetHollow(0);
    ZyDrawRoot* shape = echo.Copy();
    echo.SetHollow(1);
    return shape;
}
