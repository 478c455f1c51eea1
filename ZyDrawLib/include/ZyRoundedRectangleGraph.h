#pragma once

#include "ZyBoxGraph.h"

// A free rectangle with rounded corners, bound to a ZyRoundedRectangle of
// the model. The corner vector, relative to the begin point, gives the width
// and height of the ellipse that rounds the corners; handle 8 sits at its tip.
// Turning the shape turns its corners only: the corner vector is a size.
class ZyRoundedRectangleGraph : public ZyBoxGraph
{
public:
    ZyRoundedRectangleGraph();
    ZyRoundedRectangleGraph(const ZyRoundedRectangleGraph& other) = default;
    ZyRoundedRectangleGraph& operator=(const ZyRoundedRectangleGraph& other) = default;
    ~ZyRoundedRectangleGraph() override;

    ZyDrawPoint GetRoundedPos() const { return m_ptRounded; }
    // For the create tool, which keeps it at half the dragged box.
    void SetRoundedPos(const ZyDrawPoint& corner) { m_ptRounded = corner; }

    ZyDrawRoot* Copy() override;
    void Init() override;
    // The eight box handles and handle 8 at the begin point plus the corner vector.
    void GenerateCtrlPoint() override;
    // The corner size is a size: the scroll offset never shifts it.
    void Draw(ZyDrawContext* dc, int mode, int useOffset) override;
    // Carries handle 8 along; the corner vector stays.
    void Move(const ZyDrawPoint& from, const ZyDrawPoint& to) override;
    // Handle 8 sets the corner vector; handles 0 to 7 resize the box and
    // keep it; any other index is ignored.
    void ChangeSize(int index, const ZyDrawPoint& point) override;
    using ZyBoxGraph::ChangeSize;

protected:
    ZyGraphObjectRoot* ProduceShape(ZyFactory& factory) const override;
    bool IsOwnKind(const ZyGraphObjectRoot& object) const override;
    void SaveFigureTo(ZyGraphObjectRoot& object) const override;
    void ReadFigureFrom(const ZyGraphObjectRoot& object) override;

    ZyDrawPoint m_ptRounded;
};
