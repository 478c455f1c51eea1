/*
 * Holds a box as four integer edges and does plain arithmetic on them, never reordering edges that
 * have crossed.
 */
#pragma once

#include "ZyDrawPoint.h"

// A rectangle by its edges. Figures drawn on it cover [left, right) x [top, bottom).
struct ZyDrawRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr ZyDrawRect() = default;
    constexpr ZyDrawRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr ZyDrawPoint TopLeft() const { return {left, top}; }
    constexpr ZyDrawPoint BottomRight() const { return {right, bottom}; }
    // Both extents shrink by 2 * d with no stop at zero: a width of 10 becomes 4 for d = 3, but -2
    // for d = 6.
    constexpr void Deflate(int d)
    {
        left += d;
        top += d;
        right -= d;
        bottom -= d;
    }
    constexpr void Offset(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }

    constexpr bool operator==(const ZyDrawRect&) const = default;
};
