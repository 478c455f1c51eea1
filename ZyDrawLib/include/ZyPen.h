#pragma once

#include <cstdint>

// A pen as the graphs describe it: a line style of the files, a width in
// logical units and a 0x00BBGGRR colour. Widths of 0 and 1 draw one device pixel.
struct ZyPen
{
    enum Style : int
    {
        Solid = 0,
        Dash = 1,
        Dot = 2,
        DashDot = 3,
        DashDotDot = 4,
        Null = 5,
        // Solid, and kept inside the figure it outlines.
        InsideFrame = 6,
    };

    int style = Solid;
    int width = 1;
    std::uint32_t color = 0x00000000;

    static constexpr ZyPen Make(int style, int width, std::uint32_t color) { return ZyPen{style, width, color}; }
    static constexpr ZyPen BlackPen() { return ZyPen{Solid, 1, 0x00000000}; }
    static constexpr ZyPen WhitePen() { return ZyPen{Solid, 1, 0x00FFFFFF}; }
    static constexpr ZyPen NullPen() { return ZyPen{Null, 1, 0x00000000}; }

    constexpr bool operator==(const ZyPen&) const = default;
};
