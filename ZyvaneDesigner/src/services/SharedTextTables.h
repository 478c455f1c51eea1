#pragma once

#include <array>

// Choices the property pages offer, in the order they show them.
extern const std::array<const char*, 4> g_strStateActionNames;
extern const std::array<const char*, 8> g_strTypeNames;
// Not the order of the visibility values of the flag word (1 private,
// 2 protected, 3 public).
extern const std::array<const char*, 3> g_strVisibilityNames;
extern const std::array<const char*, 15> g_strFontSizeNames;
