#pragma once

#include "ZyCreateTwoPointShapeCmd.h"
#include "ZyRectangleGraph.h"
#include "ZyTextGraph.h"

// Draws a free text, "Default Text", in the box of two opposite corners,
// each a press; a hollow rectangle is the echo. With Shift the second corner
// keeps to the first one's horizontal or vertical.
class ZyCreateTextGraph : public ZyCreateTwoPointShapeCmd
{
public:
    ZyCreateTextGraph();
    ZyCreateTextGraph(const ZyCreateTextGraph& other) = default;
    ZyCreateTextGraph& operator=(const ZyCreateTextGraph& other) = default;
    ~ZyCreateTextGraph() override;

    int GetType() override;

protected:
    ZyTwoPointGraph& Echo() override { return m_echoGraph; }
    void StartAt(const ZyDrawPoint& point) override;
    void FollowTo(const ZyDrawPoint& point) override;
    ZyDrawRoot* Finish(const ZyDrawPoint& point) override;

    ZyRectangleGraph m_echoGraph;
    // Takes the two corners and is copied into the new text.
    ZyTextGraph m_textGraph;
};
