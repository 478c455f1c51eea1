#pragma once

#include "ZyBoxGraph.h"

// A free rectangle, bound to a ZyRectangle of the model. The class is also
// the dotted rubber band of rectangle selection (DrawDragSelectBox).
class ZyRectangleGraph : public ZyBoxGraph
{
public:
    ZyRectangleGraph();
    // The integer is not used.
    ZyRectangleGraph(const ZyDrawPoint& begin, const ZyDrawPoint& end, int unused);
    ZyRectangleGraph(const ZyRectangleGraph& other) = default;
    ZyRectangleGraph& operator=(const ZyRectangleGraph& other) = default;
    ~ZyRectangleGraph() override;

    ZyDrawRoot* Copy() override;
    void Init() override;
    // Hollow: the outline alone, as four lines; otherwise outlined and filled.
    void Draw(ZyDrawContext* dc, int mode, int useOffset) override;

    // The selection rubber band: a black dotted outline through the eight
    // handles in XOR, minus the offset point. Black XOR leaves a pixel as it
    // is, so the band shows in its gaps, which take the background colour;
    // drawing it again at the same place erases it.
    void DrawDragSelectBox(ZyDrawContext* dc);
    // The band of a rectangle being marked between two corners, as the mouse
    // tools draw it on a page scrolled to scroll.
    static void DrawSelectionBand(ZyDrawContext* dc, const ZyDrawPoint& corner, const ZyDrawPoint& opposite,
                                  const ZyDrawPoint& scroll);

protected:
    ZyGraphObjectRoot* ProduceShape(ZyFactory& factory) const override;
    bool IsOwnKind(const ZyGraphObjectRoot& object) const override;
    void SaveFigureTo(ZyGraphObjectRoot& object) const override;
    void ReadFigureFrom(const ZyGraphObjectRoot& object) override;
};
