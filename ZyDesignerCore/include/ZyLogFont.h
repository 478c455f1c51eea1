#pragma once

#include <cstdint>

#include <xercesc/dom/DOM.hpp>

// A logical font as the files store it. The face name is kept as stored
// (for example "MS Sans Serif"); the drawing layer maps it to an installed
// font only when it draws.
class ZyLogFont
{
public:
    static constexpr int kFaceNameSize = 32;

    ZyLogFont() = default;
    ZyLogFont(const ZyLogFont& other) = default;
    ZyLogFont& operator=(const ZyLogFont& other);
    ~ZyLogFont() = default;

    // Every field equal, the face name up to its terminator.
    bool SameAs(const ZyLogFont& other) const;

    // Only the attributes a "LOGFONT" element carries change the font. A face
    // name longer than 31 bytes is cut on a character boundary.
    static void Read(const xercesc::DOMNode* node, ZyLogFont& into);
    virtual xercesc::DOMElement* Save(xercesc::DOMDocument* doc) const;

    static void ImportXMI(const xercesc::DOMNode*, ZyLogFont&, int) {}
    virtual xercesc::DOMElement* ExportXMI(xercesc::DOMDocument*, int) const { return nullptr; }

    std::int32_t lfHeight = -16;
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 400;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 1;
    std::uint8_t lfClipPrecision = 2;
    std::uint8_t lfQuality = 1;
    std::uint8_t lfPitchAndFamily = 34;
    char lfFaceName[kFaceNameSize] = "MS Sans Serif";
};
