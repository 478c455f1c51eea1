#pragma once

#include "ZyTwoPointGraph.h"

// A free straight line, bound to a ZyLine of the model. The same class is
// the rubber band of the create tools: a line from the last click to the
// mouse, drawn in the echo mode so that drawing it again erases it.
class ZyLineGraph : public ZyTwoPointGraph
{
public:
    ZyLineGraph();
    ZyLineGraph(const ZyDrawPoint& begin, const ZyDrawPoint& end);
    ZyLineGraph(const ZyLineGraph& other) = default;
    ZyLineGraph& operator=(const ZyLineGraph& other) = default;
    ~ZyLineGraph() override;

    ZyDrawRoot* Copy() override;
    void Init() override;
    // Handle 0 on the begin point, 1 on the end point.
    void GenerateCtrlPoint() override;
    void Draw(ZyDrawContext* dc, int mode, int useOffset) override;
    // Open, whatever the flag.
    void DrawCtrlLine(ZyDrawContext* dc, bool closed) override;
    int Pick(const ZyDrawPoint& point, double tolerance) override;
    // Moves the end of handle 0 or 1; any other index is ignored.
    void ChangeSize(int index, const ZyDrawPoint& point) override;
    using ZyTwoPointGraph::ChangeSize;

protected:
    ZyGraphObjectRoot* ProduceShape(ZyFactory& factory) const override;
    bool IsOwnKind(const ZyGraphObjectRoot& object) const override;
    void SaveFigureTo(ZyGraphObjectRoot& object) const override;
    void ReadFigureFrom(const ZyGraphObjectRoot& object) override;
};
