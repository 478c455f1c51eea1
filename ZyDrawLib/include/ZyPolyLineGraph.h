#pragma once

#include "ZyPointChainGraph.h"

// A free open chain of segments through its points, bound to a ZyPolyLine
// of the model.
class ZyPolyLineGraph : public ZyPointChainGraph
{
public:
    ZyPolyLineGraph();
    ZyPolyLineGraph(const ZyPolyLineGraph& other) = default;
    ZyPolyLineGraph& operator=(const ZyPolyLineGraph& other) = default;
    ~ZyPolyLineGraph() override;

    ZyDrawRoot* Copy() override;
    void Init() override;
    void Draw(ZyDrawContext* dc, int mode, int useOffset) override;
    // Open, whatever the flag.
    void DrawCtrlLine(ZyDrawContext* dc, bool closed) override;
    // Near any segment; never with fewer than two points.
    int Pick(const ZyDrawPoint& point, double tolerance) override;

protected:
    ZyGraphObjectRoot* ProduceShape(ZyFactory& factory) const override;
    bool IsOwnKind(const ZyGraphObjectRoot& object) const override;
    std::size_t MinPointCount() const override { return 2; }
};
