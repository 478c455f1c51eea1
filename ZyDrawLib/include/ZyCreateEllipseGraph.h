#pragma once

#include "ZyCreateTwoPointShapeCmd.h"
#include "ZyEllipseGraph.h"

// Draws a free ellipse in the box of two opposite corners, each a press;
// echoed hollow, made filled. With Shift the second corner keeps to the
// first one's horizontal or vertical, which gives a flat ellipse.
class ZyCreateEllipseGraph : public ZyCreateTwoPointShapeCmd
{
public:
    ZyCreateEllipseGraph();
    ZyCreateEllipseGraph(const ZyCreateEllipseGraph& other) = default;
    ZyCreateEllipseGraph& operator=(const ZyCreateEllipseGraph& other) = default;
    ~ZyCreateEllipseGraph() override;

    int GetType() override;

protected:
    ZyTwoPointGraph& Echo() override { return m_echoGraph; }
    ZyDrawRoot* Finish(const ZyDrawPoint& point) override;

    ZyEllipseGraph m_echoGraph;
};
