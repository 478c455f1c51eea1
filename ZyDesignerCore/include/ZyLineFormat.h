#pragma once

#include <cstdint>

#include <xercesc/dom/DOM.hpp>

// How an outline is drawn. Colours are 0x00BBGGRR; the style codes belong
// to the drawing layer.
class ZyLineFormat
{
public:
    ZyLineFormat() = default;
    ZyLineFormat(const ZyLineFormat& other) = default;
    ZyLineFormat& operator=(const ZyLineFormat& other) = default;
    virtual ~ZyLineFormat() = default;

    // Only the attributes a "LineFormat" element carries change the format.
    static void Read(const xercesc::DOMNode* node, ZyLineFormat& into);
    virtual xercesc::DOMElement* Save(xercesc::DOMDocument* doc) const;

    std::uint32_t m_ulColor = 0;
    std::uint32_t m_uiStyle = 0;
    std::int32_t m_iWidth = 1;
};
