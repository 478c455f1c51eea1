#pragma once

#include <QColor>

#include <cstdint>

// The settings keep colours as 0x00BBGGRR words.
inline QColor SynEditColor(std::uint32_t color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}
