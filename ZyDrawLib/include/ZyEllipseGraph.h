#pragma once

#include "ZyBoxGraph.h"

// A free ellipse inscribed in the box of its two corners, bound to a
// ZyEllipse of the model.
class ZyEllipseGraph : public ZyBoxGraph
{
public:
    // The integer is not used; the view builds ellipses with the default.
    explicit ZyEllipseGraph(int unused = 0);
    ZyEllipseGraph(const ZyDrawPoint& begin, const ZyDrawPoint& end, int unused);
    ZyEllipseGraph(const ZyEllipseGraph& other) = default;
    ZyEllipseGraph& operator=(const ZyEllipseGraph& other) = default;
    ~ZyEllipseGraph() override;

    ZyDrawRoot* Copy() override;
    void Init() override;
    void Draw(ZyDrawContext* dc, int mode, int useOffset) override;

protected:
    ZyGraphObjectRoot* ProduceShape(ZyFactory& factory) const override;
    bool IsOwnKind(const ZyGraphObjectRoot& object) const override;
    void SaveFigureTo(ZyGraphObjectRoot& object) const override;
    void ReadFigureFrom(const ZyGraphObjectRoot& object) override;
};
