#pragma once

#include <cstdint>

#include <xercesc/dom/DOM.hpp>

#include "ZyLogFont.h"

// The font and the colour (0x00BBGGRR) of a graph's text.
class ZyFontFormat
{
public:
    ZyFontFormat() = default;
    ZyFontFormat(const ZyFontFormat& other) = default;
    ZyFontFormat& operator=(const ZyFontFormat& other) = default;
    virtual ~ZyFontFormat() = default;

    // "Color", then every "LOGFONT" below the element in document order into
    // the one font, so later ones overwrite what they carry.
    static void Read(const xercesc::DOMNode* node, ZyFontFormat& into);
    virtual xercesc::DOMElement* Save(xercesc::DOMDocument* doc) const;

    ZyLogFont m_LogFont;
    std::uint32_t m_ulColor = 0;
};
