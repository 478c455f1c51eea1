#pragma once

#include "ZyCreateNodeCmd.h"

// A node tool that only differs from the others in the graph it makes, its
// ToolTypeCode and the result it reports.
template <class Graph, int ToolType, int Result = ToolResultNodeCreated>
class ZyCreateNodeKind : public ZyCreateNodeCmd
{
public:
    int GetType() override { return ToolType; }

protected:
    ZyStaticObjectGraph* MakeGraph() override { return new Graph(); }
    int CreatedResult() const override { return Result; }
};
