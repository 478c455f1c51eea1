#pragma once

#include "ZyCreateOtherGraphCmd.h"

class ZyTwoPointGraph;

// What the line, rectangle, ellipse, rounded-rectangle and text tools share:
// a shape made by two presses (the release does nothing). The first press
// fixes one point, an XOR echo follows the mouse, the second press erases the
// echo and makes the shape. With Shift a tool that allows it keeps the
// second point on the first one's horizontal or vertical.
class ZyCreateTwoPointShapeCmd : public ZyCreateOtherGraphCmd
{
public:
    ZyCreateTwoPointShapeCmd(const ZyCreateTwoPointShapeCmd& other) = default;
    ZyCreateTwoPointShapeCmd& operator=(const ZyCreateTwoPointShapeCmd& other) = default;
    ~ZyCreateTwoPointShapeCmd() override;

    int OnLButtonDown(unsigned flags, const ZyDrawPoint& point) override;
    int OnMouseMove(unsigned flags, const ZyDrawPoint& point) override;
    int OnLButtonUp(unsigned flags, const ZyDrawPoint& point) override;
    // Asks for a repaint when a gesture was under way.
    int Cancel() override;

protected:
    explicit ZyCreateTwoPointShapeCmd(bool shiftConstrains);

    // The graph drawn in XOR while the mouse moves.
    virtual ZyTwoPointGraph& Echo() = 0;
    // The first press: both points of the echo at point.
    virtual void StartAt(const ZyDrawPoint& point);
    // A move: the echo's second point at point.
    virtual void FollowTo(const ZyDrawPoint& point);
    // The second press, the echo already erased: sets the second point,
    // draws the figure and returns a new, unbound copy of it.
    virtual ZyDrawRoot* Finish(const ZyDrawPoint& point) = 0;
    virtual void PromptOnMove() {}
    virtual void PromptWhenMade() {}
    virtual void PromptWhenCancelled() {}

    // The hollow echo drawn in the normal mode, then copied filled: the
    // rectangle, ellipse and rounded-rectangle tools finish this way.
    ZyDrawRoot* FinishFilled(ZyTwoPointGraph& echo);

private:
    // The Shift rules: a moving echo turns horizontal at 45 degrees, the
    // created shape vertical.
    ZyDrawPoint ConstrainEcho(unsigned flags, const ZyDrawPoint& point);
    ZyDrawPoint ConstrainCreated(unsigned flags, const ZyDrawPoint& point);

    bool m_bShiftConstrains = false;
    // Whether the echo is on the view now. Erasing an echo that was never
    // drawn (two presses without a move) would leave an XOR mark behind.
    bool m_bEchoShown = false;
};
