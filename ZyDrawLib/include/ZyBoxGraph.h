#pragma once

#include "ZyTwoPointGraph.h"

struct ZyPen;

// A free shape drawn in the box of its two corners (rectangle, ellipse,
// rounded rectangle, text): eight handles round the box, one resize rule, a
// hit test on the whole box and the closed outline echo.
class ZyBoxGraph : public ZyTwoPointGraph
{
public:
    ZyBoxGraph() = default;
    ZyBoxGraph(const ZyDrawPoint& begin, const ZyDrawPoint& end);
    ZyBoxGraph(const ZyBoxGraph& other) = default;
    ZyBoxGraph& operator=(const ZyBoxGraph& other) = default;
    ~ZyBoxGraph() override;

    // Handles 0 to 7 clockwise from the begin point: corner, middle of the
    // begin point's horizontal side, corner, and so on; 4 is the end point.
    void GenerateCtrlPoint() override;
    // The closed outline through handles 0 to 7, whatever the flag.
    void DrawCtrlLine(ZyDrawContext* dc, bool closed) override;
    // Anywhere in the box grown by the tolerance, hollow or not.
    int Pick(const ZyDrawPoint& point, double tolerance) override;
    void ChangeSize(int index, const ZyDrawPoint& point) override;
    using ZyTwoPointGraph::ChangeSize;
    // The box's width and height.
    ZyDrawSize GetSize() override;
    // Resizes the box from its top-left corner by the rule of the handles: a
    // zero width or height changes nothing, a negative one turns the box over.
    void SetSize(const ZyDrawSize& size) override;

protected:
    // Drags box handle index (0 to 7) to point. A drag that would leave the
    // box zero wide or high is refused whole; a side dragged past the
    // opposite one turns the box over; afterwards the begin point is the
    // top-left corner. True when the box changed.
    bool ResizeBox(int index, const ZyDrawPoint& point);
    // The closed XOR outline through handles 0 to 7, minus the offset point.
    void DrawBoxOutline(ZyDrawContext* dc, const ZyPen& pen);
};
