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
    ZyValueIO::ReadGuarded(node, "TEXTMETRIC", [&](const DOMElement* element) {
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
