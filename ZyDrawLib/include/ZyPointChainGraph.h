#pragma once

#include "ZyFreeShapeGraph.h"

// A free shape through any number of clicked points (polyline, polygon).
// The points are the control points themselves, so every point is a handle
// and the shared part carries them to and from the model.
class ZyPointChainGraph : public ZyFreeShapeGraph
{
public:
    ZyPointChainGraph() = default;
    ZyPointChainGraph(const ZyPointChainGraph& other) = default;
    ZyPointChainGraph& operator=(const ZyPointChainGraph& other) = default;
    ~ZyPointChainGraph() override;

    // Point 0; (0, 0) with no points.
    ZyDrawPoint GetLeftTopPoint() override;
    // The handles are the points: nothing to rebuild.
    void GenerateCtrlPoint() override;
    // The points are the line's own, not handles worked out from it.
    bool HandlesAreTheShape() const override { return true; }
    // The smallest box holding every point; (0, 0, 0, 0) with no points.
    void GetBox(ZyDrawRect* box) override;
    void Move(const ZyDrawPoint& from, const ZyDrawPoint& to) override;
    // A chain is neither turned nor mirrored, and never snaps.
    void Rotate(const ZyDrawPoint& centre, double angle) override;
    void Mirror(const ZyDrawPoint& a, const ZyDrawPoint& b) override;
    int GetSnapPos(ZyDrawPoint& point) override;
    // Moves point index. A point that comes within 3 pixels of the line
    // between its neighbours is removed (an end point dragged onto the
    // segment of its two nearest neighbours removes the nearer one), unless
    // the shape would keep fewer points than its kind needs.
    void ChangeSize(int index, const ZyDrawPoint& point) override;
    using ZyFreeShapeGraph::ChangeSize;

protected:
    // The fewest points the kind keeps: two for an open chain, three for a
    // closed figure (two would enclose nothing). Never fewer than two.
    virtual std::size_t MinPointCount() const = 0;
};
