#pragma once

#include "ZyDrawRect.h"

// One change of how logical units reach the device, as one value: a step of
// the transform stack or a narrowing of the clip.
struct ZyTransformStep
{
    enum Kind : int
    {
        Push,
        Pop,
        Translate, // by (x, y)
        Rotate,    // by x radians
        Scale,     // by (x, y)
        Clip,      // to clip
    };

    Kind kind = Push;
    double x = 0.0;
    double y = 0.0;
    ZyDrawRect clip;
};
