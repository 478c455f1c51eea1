#pragma once

#include "ZyCreatePolyLineGraph.h"

// Draws a free polygon as the polyline tool draws a polyline, except that
// every release places a vertex, also one on the last vertex (so the release
// before the double click repeats it), and the outline closes.
class ZyCreatePolygonGraph : public ZyCreatePolyLineGraph
{
public:
    ZyCreatePolygonGraph();
    ZyCreatePolygonGraph(const ZyCreatePolygonGraph& other) = default;
    ZyCreatePolygonGraph& operator=(const ZyCreatePolygonGraph& other) = default;
    ~ZyCreatePolygonGraph() override;

    int GetType() override;

protected:
    bool SkipsNearVertex() const override { return false; }
    // Fewer would enclose nothing.
    std::size_t MinDistinctVertices() const override { return 3; }
    ZyDrawRoot* MakeShape() override;
};
