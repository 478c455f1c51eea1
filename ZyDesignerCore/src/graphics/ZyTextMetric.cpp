#include "ZyTextMetric.h"

#include "ZyValueIO.h"

using namespace xercesc;

namespace {

// The attributes bear the field names; the order is the file's.
struct IntField
{
    const char* name;
    std::int32_t ZyTextMetric::*field;
};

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
    std::size_t columns = 0;
    std::size_t i = 0;
    while (i < text.size())
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        char32_t c = lead;
        if (lead >= 0xF0 && lead <= 0xF4)
        {
            length = 4;
            c = lead & 0x07;
        }
        else if (lead >= 0xE0 && lead < 0xF0)
        {
            length = 3;
            c = lead & 0x0F;
        }
        else if (lead >= 0xC2 && lead < 0xE0)
        {
            length = 2;
            c = lead & 0x1F;
        }
        if (length > 1)
        {
            // A sequence cut short or broken counts its lead byte as one column.
            bool whole = i + length <= text.size();
            for (std::size_t k = 1; whole && k < length; ++k)
            {
                const auto next = static_cast<unsigned char>(text[i + k]);
                whole = (next & 0xC0) == 0x80;
                c = (c << 6) | (next & 0x3F);
            }
            if (!whole)
            {
                length = 1;
                c = lead;
            }
        }
        columns += (length > 1 && IsWideCodePoint(c)) ? 2 : 1;
        i += length;
    }
    return columns;
}
