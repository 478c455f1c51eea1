#pragma once

#include <cstdint>

#include <xercesc/dom/DOM.hpp>

// How an interior is drawn. Colours are 0x00BBGGRR; the style codes belong
// to the drawing layer.
class ZyFillFormat
{
public:
    ZyFillFormat() = default;
    ZyFillFormat(const ZyFillFormat& other) = default;
    ZyFillFormat& operator=(const ZyFillFormat& other) = default;
    virtual ~ZyFillFormat() = default;

    // Only the attributes a "FillFormat" element carries change the format.
    static void Read(const xercesc::DOMNode* node, ZyFillFormat& into);
    virtual xercesc::DOMElement* Save(xercesc::DOMDocument* doc) const;

    std::uint32_t m_ulColor = 0xFFFFCC;
    std::uint32_t m_uiStyle = 6;
    // 1 when the interior is not filled; this element writes it as a number.
    std::int32_t m_iHollow = 0;
};
