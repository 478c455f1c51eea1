#pragma once

#include <cstdint>

// What a properties sheet shows; the sheet picks its pages by it.
enum class PropertySheetKind : int { Model = 1, Package = 2, Diagram = 3, Element = 4, Library = 5 };

// A properties request travels as one value: the kind in the low word, 1 in
// the high word when the object must not change (it lies in a linked
// library).
constexpr std::uint32_t PropertiesRequest(PropertySheetKind kind, bool readOnly = false)
{
    return static_cast<std::uint32_t>(kind) | (readOnly ? 0x10000u : 0u);
}

constexpr PropertySheetKind KindOfPropertiesRequest(std::uint32_t value)
{
    return static_cast<PropertySheetKind>(value & 0xFFFFu);
}

constexpr bool IsReadOnlyPropertiesRequest(std::uint32_t value)
{
    return (value >> 16) == 1u;
}
