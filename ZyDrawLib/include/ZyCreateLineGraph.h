#pragma once

#include "ZyCreateTwoPointShapeCmd.h"
#include "ZyLineGraph.h"

// Draws a free line: a press at the start, a press at the end. With Shift
// the line keeps to the start's horizontal or vertical.
class ZyCreateLineGraph : public ZyCreateTwoPointShapeCmd
{
public:
    ZyCreateLineGraph();
    ZyCreateLineGraph(const ZyCreateLineGraph& other) = default;
    ZyCreateLineGraph& operator=(const ZyCreateLineGraph& other) = default;
    ~ZyCreateLineGraph() override;

    int GetType() override;

protected:
    ZyTwoPointGraph& Echo() override { return m_echoGraph; }
    ZyDrawRoot* Finish(const ZyDrawPoint& point) override;
    void PromptOnMove() override;
    void PromptWhenMade() override;
    void PromptWhenCancelled() override;

    ZyLineGraph m_echoGraph;
};
