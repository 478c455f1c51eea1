/*
 * Keeps text measurements whose field names follow the Windows TEXTMETRIC structure, moves them to
 * and from a TEXTMETRIC element, and counts the columns a text takes up. Read and Save loop over
 * the same two tables of attribute names and member pointers, so a field added to a table is
 * handled in both directions. The column count stands apart and uses no ZyTextMetric.
 */
#include "ZyTextMetric.h"

#include "ZyEnCrypt.h"
#include "ZyValueIO.h"

using namespace xercesc;

namespace {

// The attributes bear the field names; the order is the file's.
struct IntField
{
    const char* name;
    std::int32_t ZyTextMetric::*field;
};

// Kept apart from IntField because a member pointer carries the type of its field: an 8-bit field
// cannot be reached through a pointer to a 32-bit one.
struct ByteField
{
    const char* name;
    std::uint8_t ZyTextMetric::*field;
};

constexpr IntField kIntFields[] = {
    {"tmHeight", &ZyTextMetric::tmHeight},
    {"tmAscent", &ZyTextMetric::tmAscent},
    {"tmDescent", &ZyTextMetric::tmDescent},
    {"tmInternalLeading", &ZyTextMetric::tmInternalLeading},
    {"tmExternalLeading", &ZyTextMetric::tmExternalLeading},
    {"tmAveCharWidth", &ZyTextMetric::tmAveCharWidth},
    {"tmMaxCharWidth", &ZyTextMetric::tmMaxCharWidth},
    {"tmWeight", &ZyTextMetric::tmWeight},
    {"tmOverhang", &ZyTextMetric::tmOverhang},
    {"tmDigitizedAspectX", &ZyTextMetric::tmDigitizedAspectX},
    {"tmDigitizedAspectY", &ZyTextMetric::tmDigitizedAspectY},
};

constexpr ByteField kByteFields[] = {
    {"tmFirstChar", &ZyTextMetric::tmFirstChar},
    {"tmLastChar", &ZyTextMetric::tmLastChar},
    {"tmDefaultChar", &ZyTextMetric::tmDefaultChar},
    {"tmBreakChar", &ZyTextMetric::tmBreakChar},
    {"tmItalic", &ZyTextMetric::tmItalic},
    {"tmUnderlined", &ZyTextMetric::tmUnderlined},
    {"tmStruckOut", &ZyTextMetric::tmStruckOut},
    {"tmPitchAndFamily", &ZyTextMetric::tmPitchAndFamily},
    {"tmCharSet", &ZyTextMetric::tmCharSet},
};

} // namespace

void ZyTextMetric::Read(const DOMNode* node, ZyTextMetric& into)
{
    ZyValueIO::ReadGuarded(node, u"TEXTMETRIC", [&](const DOMElement* element) {
        for (const IntField& f : kIntFields)
            ZyValueIO::ReadInt(element, f.name, into.*f.field);
        for (const ByteField& f : kByteFields)
            ZyValueIO::ReadByte(element, f.name, into.*f.field);
    });
}

DOMElement* ZyTextMetric::Save(DOMDocument* doc) const
{
    return ZyValueIO::BuildGuarded(doc, "TEXTMETRIC", [&](DOMElement* element) {
        for (const IntField& f : kIntFields)
            ZyXml::SetIntAttribute(element, f.name, this->*f.field);
        // Character codes are written as 0 to 255, never negative.
        for (const ByteField& f : kByteFields)
            ZyXml::SetIntAttribute(element, f.name, this->*f.field);
    });
}

namespace {

// True for code points in the listed Unicode ranges, which include CJK ideographs, kana, Hangul
// syllables and fullwidth forms. Both bounds belong to a range: U+FF60 is wide, while U+FF61, the
// first halfwidth form, is not.
bool IsWideCodePoint(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

} // namespace

std::size_t ZyTextColumns(std::string_view text)
{
    // A byte that starts no whole UTF-8 character comes back as one
    // replacement character, and counts one column.
    std::size_t columns = 0;
    // A wide character takes two columns and any other one: the letter A followed by U+4E2D gives
    // 1 + 2 = 3.
    for (const wchar_t c : ZyEnCrypt::ToWide(std::string(text)))
        columns += IsWideCodePoint(static_cast<char32_t>(c)) ? 2 : 1;
    return columns;
}
