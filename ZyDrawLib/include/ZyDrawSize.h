#pragma once

// A width and a height in logical units.
struct ZyDrawSize
{
    int cx = 0;
    int cy = 0;

    constexpr ZyDrawSize() = default;
    constexpr ZyDrawSize(int w, int h) : cx(w), cy(h) {}

    constexpr bool operator==(const ZyDrawSize&) const = default;
};
