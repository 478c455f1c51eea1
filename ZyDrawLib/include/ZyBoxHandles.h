#pragma once

#include <array>
#include <cstdint>

#include "ZyDrawPoint.h"
#include "ZyDrawRect.h"

// The eight handles of a box (start point, width, height), numbered
// clockwise from the top-left corner: 0 top-left, 1 top middle, 2 top-right,
// 3 right middle, 4 bottom-right, 5 bottom middle, 6 bottom-left, 7 left
// middle. Node graphs and the activation bar place and drag them alike.
class ZyBoxHandles
{
public:
    // Halves truncate toward zero.
    static std::array<ZyDrawPoint, 8> Handles(const ZyDrawPoint& start, int width, int height);
    // Moves the edges handle index carries by (dx, dy). Dragging an edge
    // across the opposite one flips the box. A drag that would make the
    // width or the height exactly 0, or that moves a middle handle only along
    // its own edge, is refused, and so is (0, 0): false and nothing changes.
    // Indexes past the eight box handles carry no edge: true, unchanged.
    // Whether point lies in box grown by the tolerance on every side (each
    // edge truncated toward zero), edges included.
    static bool HitsGrownBox(const ZyDrawRect& box, const ZyDrawPoint& point, double tolerance);
    static bool Drag(int index, std::int64_t dx, std::int64_t dy, ZyDrawPoint& start, std::int32_t& width,
                     std::int32_t& height);
};
