#pragma once

#include <cstdint>

// A brush: solid, one of the six hatch patterns of the files, or none.
struct ZyBrush
{
    enum Kind : int
    {
        KindSolid = 0,
        KindHatch = 1,
        KindNull = 2,
    };
    // Hatch styles as the fill formats store them.
    enum Hatch : int
    {
        Horizontal = 0,
        Vertical = 1,
        ForwardDiagonal = 2,  // top-left to bottom-right
        BackwardDiagonal = 3, // bottom-left to top-right
        Cross = 4,
        DiagonalCross = 5,
    };

    int kind = KindSolid;
    int hatch = Horizontal;
    std::uint32_t color = 0x00FFFFFF;

    static constexpr ZyBrush Solid(std::uint32_t color) { return ZyBrush{KindSolid, Horizontal, color}; }
    static constexpr ZyBrush Hatched(int hatch, std::uint32_t color) { return ZyBrush{KindHatch, hatch, color}; }
    // The brush of a fill format: styles 0 to 5 hatch, any other style paints solid.
    static constexpr ZyBrush FromFillStyle(int style, std::uint32_t color)
    {
        return style >= Horizontal && style <= DiagonalCross ? Hatched(style, color) : Solid(color);
    }
    static constexpr ZyBrush Null() { return ZyBrush{KindNull, Horizontal, 0}; }
    static constexpr ZyBrush White() { return Solid(0x00FFFFFF); }
    static constexpr ZyBrush Black() { return Solid(0x00000000); }

    constexpr bool operator==(const ZyBrush&) const = default;
};
