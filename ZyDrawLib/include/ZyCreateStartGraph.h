#pragma once

#include "ZyCreatePlacedNodeKind.h"
#include "ZyStartGraph.h"

// A diagram holds one start state: while it has one, every press is refused
// with a message to the user and the click count stays as it was.
class ZyCreateStartGraph : public ZyCreatePlacedNodeKind<ZyStartGraph, ToolTypeStart>
{
public:
    int OnLButtonDown(unsigned flags, const ZyDrawPoint& point) override;

protected:
    int CreatedLayer() const override;
};
