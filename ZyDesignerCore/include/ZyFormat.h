#pragma once

#include <xercesc/dom/DOM.hpp>

#include "ZyFillFormat.h"
#include "ZyFontFormat.h"
#include "ZyLineFormat.h"

// Outline, interior and text format together: the default look of an
// element kind in the configuration.
class ZyFormat
{
public:
    ZyFormat() = default;
    ZyFormat(const ZyFormat& other) = default;
    ZyFormat& operator=(const ZyFormat& other) = default;
    virtual ~ZyFormat() = default;

    // Each "FillFormat", "LineFormat" and "FontFormat" child into its part;
    // a missing part stays as it was.
    static void Read(const xercesc::DOMNode* node, ZyFormat& into);
    virtual xercesc::DOMElement* Save(xercesc::DOMDocument* doc) const;

    ZyLineFormat m_LineFormat;
    ZyFillFormat m_FillFormat;
    ZyFontFormat m_FontFormat;
};
