#pragma once

#include <cstdint>

// The pen of the anti-aliased connector drawing: an opaque colour, a width
// that may be fractional, a dash style and an optional open arrow at the end.
struct ZySmoothPen
{
    enum Dash : int
    {
        Solid = 0,
        Dash = 1,
        Dot = 2,
        DashDot = 3,
        DashDotDot = 4,
    };

    std::uint32_t color = 0x00000000;
    float width = 1.0f;
    int dash = Solid;
    // Two strokes from the end point back 15 and aside 8 units, scaled by the width.
    bool openArrowEnd = false;

    // A connector's pen from its line format: styles 1 to 4 dash, any other is solid.
    static ZySmoothPen FromLineFormat(int style, int width, std::uint32_t color)
    {
        ZySmoothPen pen;
        pen.color = color;
        pen.width = static_cast<float>(width);
        pen.dash = style >= Dash && style <= DashDotDot ? style : Solid;
        return pen;
    }

    bool operator==(const ZySmoothPen&) const = default;
};
