#pragma once

#include "ZyTwoPointGraph.h"

// A free circular arc, bound to a ZyArc of the model: drawn counter-clockwise
// on screen from the begin point to the end point around the centre, on the
// circle through the begin point. Handles 0 (begin), 1 (end) and 2 (centre)
// keep the ends on the circle while they are dragged. The box and the snap
// points are those of the two ends alone.
class ZyArcGraph : public ZyTwoPointGraph
{
public:
    ZyArcGraph();
    ZyArcGraph(const ZyArcGraph& other) = default;
    ZyArcGraph& operator=(const ZyArcGraph& other) = default;
    ~ZyArcGraph() override;

    ZyDrawPoint GetArcCenter() const { return m_ptArcCenter; }
    void SetArcCenter(const ZyDrawPoint& centre) { m_ptArcCenter = centre; }

    ZyDrawRoot* Copy() override;
    void Init() override;
    void GenerateCtrlPoint() override;
    // Nothing when the ends are closer than 3 pixels.
    void Draw(ZyDrawContext* dc, int mode, int useOffset) override;
    // Open through begin, end and centre, whatever the flag.
    void DrawCtrlLine(ZyDrawContext* dc, bool closed) override;
    // Near the circle and within the counter-clockwise sweep from the begin
    // angle to the end angle; equal angles sweep the whole circle.
    int Pick(const ZyDrawPoint& point, double tolerance) override;
    void Move(const ZyDrawPoint& from, const ZyDrawPoint& to) override;
    void Rotate(const ZyDrawPoint& centre, double angle) override;
    // 0 and 1 move an end along its ray onto the circle (the radius stays);
    // 2 moves the centre, keeps the begin point and puts the end on the new
    // circle. Any other index is ignored.
    void ChangeSize(int index, const ZyDrawPoint& point) override;
    using ZyTwoPointGraph::ChangeSize;

protected:
    ZyGraphObjectRoot* ProduceShape(ZyFactory& factory) const override;
    bool IsOwnKind(const ZyGraphObjectRoot& object) const override;
    void SaveFigureTo(ZyGraphObjectRoot& object) const override;
    void ReadFigureFrom(const ZyGraphObjectRoot& object) override;

    ZyDrawPoint m_ptArcCenter;
};
