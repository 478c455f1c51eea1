#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "ZyDrawPoint.h"
#include "ZyDrawRect.h"
#include "ZyDrawSize.h"
#include "ZySmoothPen.h"

// One figure call of a drawing context as one value, so that a context
// draws, logs or watches every figure in one place. It only borrows the
// caller's points, text, pixels and pen for the length of the call.
struct ZyFigure
{
    enum Kind : int
    {
        Line,          // points: the current position and the new one
        Polyline,      // points
        Polygon,       // points
        Rectangle,     // box
        Ellipse,       // box
        RoundRect,     // box, size: the corner ellipse
        Arc,           // box, start, end
        Text,          // text at the box's top-left corner
        TextInBox,     // text laid out in box by format
        Pixels,        // pixels at the box's top-left corner, size: width and height
        SmoothLines,   // points, smoothPen
        SmoothPolygon, // points, smoothPen
        SmoothFill,    // points, color
    };

    Kind kind = Line;
    std::span<const ZyDrawPoint> points;
    ZyDrawRect box;
    ZyDrawPoint start;
    ZyDrawPoint end;
    ZyDrawSize size;
    const std::string* text = nullptr;
    unsigned format = 0;
    std::span<const std::uint32_t> pixels;
    const ZySmoothPen* smoothPen = nullptr;
    std::uint32_t color = 0;
};
