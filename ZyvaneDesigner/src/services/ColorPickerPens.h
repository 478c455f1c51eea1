#pragma once

#include <QPen>

// The pens the colour picker draws with. They are made on first use, after
// the application object exists: a pen taken from the palette before that
// would be invalid.
class ColorPickerPens
{
public:
    // The palette's dark shadow colour, read once.
    static const QPen& DarkShadow();
    static const QPen& White();
    static const QPen& Black();
};
