#pragma once

#include "ZyArcGraph.h"
#include "ZyCreateOtherGraphCmd.h"

// Draws a free arc by three presses: the centre, the start, the end (the
// release does nothing). A rubber radius follows the mouse to the start;
// then the fixed radius, the arc and a rubber radius to the mouse. The end
// is put onto the circle through the start.
class ZyCreateArcGraph : public ZyCreateOtherGraphCmd
{
public:
    ZyCreateArcGraph();
    ZyCreateArcGraph(const ZyCreateArcGraph& other) = default;
    ZyCreateArcGraph& operator=(const ZyCreateArcGraph& other) = default;
    ~ZyCreateArcGraph() override;

    int GetType() override;
    int OnLButtonDown(unsigned flags, const ZyDrawPoint& point) override;
    int OnMouseMove(unsigned flags, const ZyDrawPoint& point) override;
    int OnLButtonUp(unsigned flags, const ZyDrawPoint& point) override;
    // Asks for a repaint when a gesture was under way.
    int Cancel() override;

protected:
    // The echo of the gesture's stage, drawn or erased in XOR.
    void DrawEcho();

    ZyArcGraph m_echoGraph;

private:
    // Whether the echo is on the view now, so that a press erases only what
    // a move drew.
    bool m_bEchoShown = false;
};
