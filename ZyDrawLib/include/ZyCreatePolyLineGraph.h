#pragma once

#include <vector>

#include "ZyCreateOtherGraphCmd.h"
#include "ZyPolyLineGraph.h"

// Draws a free polyline: a press on the first vertex and a move, then every
// release places a vertex and a double click ends it. A rubber line runs in
// XOR from the last vertex to the mouse; placed segments are drawn plainly.
// The vertices are discarded when no move has been seen since the tool was
// made.
class ZyCreatePolyLineGraph : public ZyCreateOtherGraphCmd
{
public:
    ZyCreatePolyLineGraph();
    ZyCreatePolyLineGraph(const ZyCreatePolyLineGraph& other) = default;
    ZyCreatePolyLineGraph& operator=(const ZyCreatePolyLineGraph& other) = default;
    ~ZyCreatePolyLineGraph() override;

    int GetType() override;
    int OnLButtonDown(unsigned flags, const ZyDrawPoint& point) override;
    int OnMouseMove(unsigned flags, const ZyDrawPoint& point) override;
    int OnLButtonUp(unsigned flags, const ZyDrawPoint& point) override;
    int OnLButtonDblClk(unsigned flags, const ZyDrawPoint& point) override;
    // Asks for a repaint when a gesture was under way; the vertices go.
    int Cancel() override;

protected:
    // Whether a release within 3 px of the last vertex is ignored.
    virtual bool SkipsNearVertex() const { return true; }
    // The fewest distinct vertices the shape is made with.
    virtual std::size_t MinDistinctVertices() const { return 2; }
    // The new, unbound shape through the placed vertices.
    virtual ZyDrawRoot* MakeShape();

    // The placed vertices, in order.
    std::vector<ZyDrawPoint> m_vecVertex;
    ZyPolyLineGraph m_echoGraph;
    // Set by the first move of a gesture and kept for the tool's life.
    bool m_bMoved = false;
    ZyDrawPoint m_ptSegmentStart;
    ZyDrawPoint m_ptLastMouse;

private:
    void DrawRubberLine();
    // Drops the vertices and the gesture.
    void Discard();

    // Whether the rubber line is on the view now; erasing one never drawn
    // would leave an XOR mark behind.
    bool m_bRubberShown = false;
};
