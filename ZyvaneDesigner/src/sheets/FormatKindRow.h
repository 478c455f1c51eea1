#pragma once

#include <QString>

class ZyDrawContext;
class ZyFormat;
struct ZyDrawSize;

// The index of an element kind in the default-format list (0 "General" to
// 18 "Device"), or -1 when none is chosen. The format pages, the preview
// and the Options format page share this numbering.
using FormatKindRow = int;

class FormatKindRows
{
public:
    static constexpr int kCount = 19;

    static bool IsRow(FormatKindRow row) { return row >= 0 && row < kCount; }
    // The list text ("General", "Package", ...) in the interface language;
    // empty outside the rows.
    static QString Text(FormatKindRow row);
    // The row's default format in the configuration; null outside the rows.
    static ZyFormat* DefaultFormat(FormatKindRow row);
    // Puts the row's built-in default format back; nothing outside the rows.
    static void RestoreDefault(FormatKindRow row);
    // Paints the row's sample in its current default format, centred in size.
    static void DrawSample(FormatKindRow row, ZyDrawContext* dc, const ZyDrawSize& size);
    // Whether the kind shows text, so that its default format has a font:
    // not the start, end, synchronization and activation marks.
    static bool HasFont(FormatKindRow row);
};
