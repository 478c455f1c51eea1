/*
 * Translates between the stored ZyLogFont record and QFont for use with font dialogs. ToQFont
 * makes the font a dialog opens on, and FromDialogFont writes back the fields that differ between
 * that font and the chosen one, taking their values from FromQFont. Since a round trip through
 * QFont loses detail, the stored record is passed along as `base`.
 */
#include "LogFontConversion.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <QFontInfo>

#include "ZyPainterDrawContext.h"

namespace {

constexpr int kLogFontPixelsPerInch = 96;
constexpr int kLogFontDefaultPixels = 16;
constexpr int kLogFontMaxPixels = 2000;

} // namespace

namespace LogFontConversion {

QFont ToQFont(const ZyLogFont& logFont)
{
    QFont font;
    // The name may fill the array without a terminating zero, so the search for its end is
    // bounded.
    const std::size_t faceLength = strnlen(logFont.lfFaceName, ZyLogFont::kFaceNameSize);
    if (faceLength > 0)
        font.setFamily(QString::fromUtf8(logFont.lfFaceName, static_cast<qsizetype>(faceLength)));
    // Widened first, so that the most negative height has a positive counterpart. A height of -13
    // gives 13 pixels, 0 gives 16 and -5000 is cut to 2000.
    const long long height = std::llabs(static_cast<long long>(logFont.lfHeight));
    font.setPixelSize(height == 0 ? kLogFontDefaultPixels
                                  : static_cast<int>(std::min<long long>(height, kLogFontMaxPixels)));
    // Weight 0 is the face's usual weight.
    const int weight = logFont.lfWeight == 0 ? 400 : logFont.lfWeight;
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
    font.setItalic(logFont.lfItalic != 0);
    font.setUnderline(logFont.lfUnderline != 0);
    font.setStrikeOut(logFont.lfStrikeOut != 0);
    // Without a style name a font dialog looks for "Normal", which faces
    // such as DejaVu Sans call "Book", and falls back to the first style it
    // lists: "Oblique".
    font.setStyleName(QFontInfo(font).styleName());
    return font;
}

ZyLogFont FromQFont(const QFont& font, const ZyLogFont& base)
{
    ZyLogFont logFont = base;
    // Whole characters only, leaving room for the terminating zero.
    QByteArray face;
    const QString family = font.family();
    for (qsizetype at = 0; at < family.size();) {
        // A surrogate pair is one character and is converted as a whole; half of it would not give
        // valid UTF-8.
        const qsizetype length = family[at].isHighSurrogate() && at + 1 < family.size() ? 2 : 1;
        const QByteArray bytes = family.mid(at, length).toUtf8();
        if (face.size() + bytes.size() > ZyLogFont::kFaceNameSize - 1)
            break;
        face += bytes;
        at += length;
    }
    // Clears the whole array, which both ends the new name and removes the rest of a longer old
    // one.
    std::memset(logFont.lfFaceName, 0, sizeof logFont.lfFaceName);
    std::memcpy(logFont.lfFaceName, face.constData(), static_cast<std::size_t>(face.size()));

    int pixels = font.pixelSize();
    // pixelSize is -1 for a font sized in points: 10 points give 10 * 96 / 72 = 13.33, rounded to
    // 13 and stored as -13.
    if (pixels <= 0)
        pixels = static_cast<int>(std::lround(font.pointSizeF() * kLogFontPixelsPerInch / 72.0));
    logFont.lfHeight = pixels > 0 ? -pixels : -kLogFontDefaultPixels;
    logFont.lfWidth = 0;
    logFont.lfWeight = font.weight();
    logFont.lfItalic = font.italic() ? 1 : 0;
    logFont.lfUnderline = font.underline() ? 1 : 0;
    logFont.lfStrikeOut = font.strikeOut() ? 1 : 0;
    return logFont;
}

// If only italic was changed, a stored height of 20 stays 20 and a weight of 0 stays 0, where
// FromQFont alone would write -20 and 400.
ZyLogFont FromDialogFont(const QFont& chosen, const QFont& offered, const ZyLogFont& base)
{
    const ZyLogFont all = FromQFont(chosen, base);
    ZyLogFont logFont = base;
    if (chosen.family() != offered.family())
        std::memcpy(logFont.lfFaceName, all.lfFaceName, sizeof logFont.lfFaceName);
    if (chosen.pointSizeF() != offered.pointSizeF() || chosen.pixelSize() != offered.pixelSize()) {
        logFont.lfHeight = all.lfHeight;
        // The width follows the height: it is reset to 0 with a new size and otherwise stays as
        // stored.
        logFont.lfWidth = all.lfWidth;
    }
    if (chosen.weight() != offered.weight())
        logFont.lfWeight = all.lfWeight;
    if (chosen.italic() != offered.italic())
        logFont.lfItalic = all.lfItalic;
    if (chosen.underline() != offered.underline())
        logFont.lfUnderline = all.lfUnderline;
    if (chosen.strikeOut() != offered.strikeOut())
        logFont.lfStrikeOut = all.lfStrikeOut;
    return logFont;
}

QString DrawnFace(const ZyLogFont& logFont)
{
    // QFontInfo reports the font the system really matched, whereas QFont::family would repeat the
    // requested name.
    return QFontInfo(ZyPainterDrawContext::MakeFont(logFont)).family();
}

} // namespace LogFontConversion
