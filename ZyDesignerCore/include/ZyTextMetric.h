#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <xercesc/dom/DOM.hpp>

// Measurements of the font a graph's text was last drawn with; the drawing
// layer fills it from the font it measured. The defaults describe a bold
// font 16 units high of character set 134 and stand until then.
class ZyTextMetric
{
public:
    ZyTextMetric() = default;
    ZyTextMetric(const ZyTextMetric& other) = default;
    ZyTextMetric& operator=(const ZyTextMetric& other) = default;
    ~ZyTextMetric() = default;

    // Only the attributes the element carries change the record.
    static void Read(const xercesc::DOMNode* node, ZyTextMetric& into);
    virtual xercesc::DOMElement* Save(xercesc::DOMDocument* doc) const;

    static void ImportXMI(const xercesc::DOMNode*, ZyTextMetric&, int) {}
    virtual xercesc::DOMElement* ExportXMI(xercesc::DOMDocument*, int) const { return nullptr; }

    std::int32_t tmHeight = 16;
    std::int32_t tmAscent = 13;
    std::int32_t tmDescent = 3;
    std::int32_t tmInternalLeading = 0;
    std::int32_t tmExternalLeading = 0;
    std::int32_t tmAveCharWidth = 7;
    std::int32_t tmMaxCharWidth = 14;
    std::int32_t tmWeight = 700;
    std::int32_t tmOverhang = 0;
    std::int32_t tmDigitizedAspectX = 96;
    std::int32_t tmDigitizedAspectY = 96;
    std::uint8_t tmFirstChar = 32;
    std::uint8_t tmLastChar = 255;
    std::uint8_t tmDefaultChar = 128;
    std::uint8_t tmBreakChar = 32;
    std::uint8_t tmItalic = 0;
    std::uint8_t tmUnderlined = 0;
    std::uint8_t tmStruckOut = 0;
    std::uint8_t tmPitchAndFamily = 33;
    std::uint8_t tmCharSet = 134;
};

// The length of a UTF-8 text in the columns of the character set the
// metrics describe (134): a wide letter (Chinese, Japanese, Korean and the
// full-width forms) takes two columns, every other character one. Boxes
// estimate their width from it, so a Chinese name is reckoned as wide as it
// is drawn, not by its three bytes a letter.
std::size_t ZyTextColumns(std::string_view text);
