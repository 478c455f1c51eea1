#pragma once

#include <QFont>
#include <QString>

#include "ZyLogFont.h"

// The stored logical font and the font Qt's dialogs speak. The character
// set has no meaning for Qt's fonts and is neither read nor changed.
namespace LogFontConversion {

// A negative height is the character height in pixels, a positive one the
// cell height, which Qt cannot ask for directly and is taken as the pixel
// size; 0 is the usual 16 pixels. The font carries the style name of the
// face that draws it, so that a font dialog finds that style.
QFont ToQFont(const ZyLogFont& logFont);

// The fields a QFont carries written over `base`: face (cut to what the
// record holds, on a character boundary), height as a negative pixel size
// (a point size is taken at 96 dots per inch), weight, italic, underline and
// strike-out. The width goes back to 0, the face's own.
ZyLogFont FromQFont(const QFont& font, const ZyLogFont& base);

// What the user chose in a font dialog that opened on `offered`, written over
// `base`: only the fields the user changed. A dialog speaks whole points, so
// a height it merely showed would come back rounded; a face it could only
// show as another stays stored.
ZyLogFont FromDialogFont(const QFont& chosen, const QFont& offered, const ZyLogFont& base);

// The face the font's text is drawn with here: a stored face this system
// lacks is drawn with another, and the windows show that one.
QString DrawnFace(const ZyLogFont& logFont);

} // namespace LogFontConversion
