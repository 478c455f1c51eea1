#pragma once

#include <cstdint>

#include <QColor>
#include <QString>

// The format records keep colours as 0x00BBGGRR; widgets speak QColor.
inline QColor FormatColorToQt(std::uint32_t color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

inline std::uint32_t FormatColorFromQt(const QColor& color)
{
    return static_cast<std::uint32_t>(color.red()) | (static_cast<std::uint32_t>(color.green()) << 8) |
           (static_cast<std::uint32_t>(color.blue()) << 16);
}

inline std::uint32_t FormatRgb(int red, int green, int blue)
{
    return FormatColorFromQt(QColor(red, green, blue));
}

// "#RRGGBB", upper case, as the colour boxes show a colour.
inline QString FormatColorText(std::uint32_t color)
{
    return QStringLiteral("#%1%2%3")
        .arg(color & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((color >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((color >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}
