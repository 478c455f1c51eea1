#pragma once

#include "ZyCreateTwoPointShapeCmd.h"
#include "ZyRoundedRectangleGraph.h"

// Draws a free rounded rectangle from two opposite corners, each a press;
// echoed hollow, made filled. The corners are rounded by half the box.
class ZyCreateRoundedRectangleGraph : public ZyCreateTwoPointShapeCmd
{
public:
    ZyCreateRoundedRectangleGraph();
    ZyCreateRoundedRectangleGraph(const ZyCreateRoundedRectangleGraph& other) = default;
    ZyCreateRoundedRectangleGraph& operator=(const ZyCreateRoundedRectangleGraph& other) = default;
    ~ZyCreateRoundedRectangleGraph() override;

    int GetType() override;

protected:
    ZyTwoPointGraph& Echo() override { return m_echoGraph; }
    ZyDrawRoot* Finish(const ZyDrawPoint& point) override;
    void StartAt(const ZyDrawPoint& point) override;
    void FollowTo(const ZyDrawPoint& point) override;
    void PromptWhenMade() override;
    // Half the box, each part truncated toward zero.
    void RoundToHalfBox();

    ZyRoundedRectangleGraph m_echoGraph;
};
