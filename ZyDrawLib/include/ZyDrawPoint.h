#pragma once

// An integer point of a diagram's logical plane: x to the right, y downward.
struct ZyDrawPoint
{
    int x = 0;
    int y = 0;

    constexpr ZyDrawPoint() = default;
    constexpr ZyDrawPoint(int px, int py) : x(px), y(py) {}

    constexpr ZyDrawPoint operator+(const ZyDrawPoint& o) const { return {x + o.x, y + o.y}; }
    constexpr ZyDrawPoint operator-(const ZyDrawPoint& o) const { return {x - o.x, y - o.y}; }
    constexpr ZyDrawPoint& operator+=(const ZyDrawPoint& o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr ZyDrawPoint& operator-=(const ZyDrawPoint& o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const ZyDrawPoint&) const = default;
};
