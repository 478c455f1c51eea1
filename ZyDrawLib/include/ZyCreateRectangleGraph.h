#pragma once

#include "ZyCreateTwoPointShapeCmd.h"
#include "ZyRectangleGraph.h"

// Draws a free rectangle from two opposite corners, each a press; echoed
// hollow, made filled.
class ZyCreateRectangleGraph : public ZyCreateTwoPointShapeCmd
{
public:
    ZyCreateRectangleGraph();
    ZyCreateRectangleGraph(const ZyCreateRectangleGraph& other) = default;
    ZyCreateRectangleGraph& operator=(const ZyCreateRectangleGraph& other) = default;
    ~ZyCreateRectangleGraph() override;

    int GetType() override;

protected:
    ZyTwoPointGraph& Echo() override { return m_echoGraph; }
    ZyDrawRoot* Finish(const ZyDrawPoint& point) override;

    ZyRectangleGraph m_echoGraph;
};
