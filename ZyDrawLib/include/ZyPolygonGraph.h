#pragma once

#include "ZyPointChainGraph.h"

// A free closed outline through its points, filled by the even-odd rule,
// bound to a ZyPolygon of the model.
class ZyPolygonGraph : public ZyPointChainGraph
{
public:
    ZyPolygonGraph();
    ZyPolygonGraph(const ZyPolygonGraph& other) = default;
    ZyPolygonGraph& operator=(const ZyPolygonGraph& other) = default;
    ~ZyPolygonGraph() override;

    ZyDrawRoot* Copy() override;
    void Init() override;
    // Outlined and filled; the outline alone when hollow.
    void Draw(ZyDrawContext* dc, int mode, int useOffset) override;
    // Closed, whatever the flag.
    void DrawCtrlLine(ZyDrawContext* dc, bool closed) override;
    // Inside by the even-odd rule, hollow or not; the tolerance is not used.
    int Pick(const ZyDrawPoint& point, double tolerance) override;

protected:
    ZyGraphObjectRoot* ProduceShape(ZyFactory& factory) const override;
    bool IsOwnKind(const ZyGraphObjectRoot& object) const override;
    std::size_t MinPointCount() const override { return 3; }
};
