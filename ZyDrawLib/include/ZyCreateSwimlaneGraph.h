#pragma once

#include "ZyCreatePlacedNodeKind.h"
#include "ZySwimlaneGraph.h"

// A new lane is fitted into the row of lanes by the select tool and lies
// under every other graph.
class ZyCreateSwimlaneGraph : public ZyCreatePlacedNodeKind<ZySwimlaneGraph, ToolTypeSwimlane>
{
protected:
    void PlaceGraph(ZyStaticObjectGraph* graph, const ZyDrawPoint& point) override;
    int CreatedLayer() const override;
};
