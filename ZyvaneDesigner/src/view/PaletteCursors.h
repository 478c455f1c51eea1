#pragma once

#include <QCursor>

// The mouse cursor of each palette mode, drawn here: the arrow for Select,
// a magnifier with +, - or 1 for the zoom modes, and for every other mode a
// cross-hair with the first letter of the mode's button beside it.
class PaletteCursors
{
public:
    static QCursor ForMode(int mode);
};
