/*
 * Keeps a font description whose field names follow the Windows LOGFONT structure, and moves it to
 * and from a LOGFONT element. Two tables pair attribute names with member pointers, and Read and
 * Save walk the same tables, so both directions agree. The face name is a fixed char array and is
 * handled apart. Comparison and assignment name the fields one by one, so a new field needs a
 * place there as well as in a table.
 */
#include "ZyLogFont.h"

#include <cstring>
#include <string>

#include "ZyValueIO.h"

using namespace xercesc;

namespace {

// Pairs an attribute name with a pointer to member, so that one loop can reach the field in
// whichever font is at hand.
struct IntField
{
    const char* name;
    std::int32_t ZyLogFont::*field;
};

struct ByteField
{
    const char* name;
    std::uint8_t ZyLogFont::*field;
};

constexpr IntField kIntFields[] = {
    {"lfHeight", &ZyLogFont::lfHeight},
    {"lfWidth", &ZyLogFont::lfWidth},
    {"lfEscapement", &ZyLogFont::lfEscapement},
    {"lfOrientation", &ZyLogFont::lfOrientation},
    {"lfWeight", &ZyLogFont::lfWeight},
};

constexpr ByteField kByteFields[] = {
    {"lfItalic", &ZyLogFont::lfItalic},
    {"lfUnderline", &ZyLogFont::lfUnderline},
    {"lfStrikeOut", &ZyLogFont::lfStrikeOut},
    {"lfCharSet", &ZyLogFont::lfCharSet},
    {"lfOutPrecision", &ZyLogFont::lfOutPrecision},
    {"lfClipPrecision", &ZyLogFont::lfClipPrecision},
    {"lfQuality", &ZyLogFont::lfQuality},
    {"lfPitchAndFamily", &ZyLogFont::lfPitchAndFamily},
};

// The face name array holds 31 bytes and a terminator; a longer name from a
// file is cut before the character that would not fit whole.
void StoreFaceName(const std::string& name, char (&faceName)[ZyLogFont::kFaceNameSize])
{
    std::size_t length = name.size();
    if (length >= ZyLogFont::kFaceNameSize)
    {
        length = ZyLogFont::kFaceNameSize - 1;
        // name[length] is the first byte to be dropped. If it is a UTF-8 continuation byte
        // (10xxxxxx), the cut would split a character, so it moves back to that character's lead
        // byte. With 30 ASCII bytes and then a two-byte character, length starts at 31, name[31]
        // is a continuation byte, and the cut ends at 30.
        while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(faceName, name.data(), length);
    faceName[length] = '\0';
}

} // namespace

bool ZyLogFont::SameAs(const ZyLogFont& other) const
{
    // The face names are compared up to their terminator, so bytes that a longer earlier name left
    // behind it do not count.
    return lfHeight == other.lfHeight && lfWidth == other.lfWidth && lfEscapement == other.lfEscapement &&
           lfOrientation == other.lfOrientation && lfWeight == other.lfWeight && lfItalic == other.lfItalic &&
           lfUnderline == other.lfUnderline && lfStrikeOut == other.lfStrikeOut && lfCharSet == other.lfCharSet &&
           lfOutPrecision == other.lfOutPrecision && lfClipPrecision == other.lfClipPrecision &&
           lfQuality == other.lfQuality && lfPitchAndFamily == other.lfPitchAndFamily &&
           std::strncmp(lfFaceName, other.lfFaceName, kFaceNameSize) == 0;
}

ZyLogFont& ZyLogFont::operator=(const ZyLogFont& other)
{
    if (this != &other)
    {
        lfHeight = other.lfHeight;
        lfWidth = other.lfWidth;
        lfEscapement = other.lfEscapement;
        lfOrientation = other.lfOrientation;
        lfWeight = other.lfWeight;
        lfItalic = other.lfItalic;
        lfUnderline = other.lfUnderline;
        lfStrikeOut = other.lfStrikeOut;
        lfCharSet = other.lfCharSet;
        lfOutPrecision = other.lfOutPrecision;
        lfClipPrecision = other.lfClipPrecision;
        lfQuality = other.lfQuality;
        lfPitchAndFamily = other.lfPitchAndFamily;
        std::memcpy(lfFaceName, other.lfFaceName, sizeof lfFaceName);
    }
    return *this;
}

void ZyLogFont::Read(const DOMNode* node, ZyLogFont& into)
{
    ZyValueIO::ReadGuarded(node, u"LOGFONT", [&](const DOMElement* element) {
        for (const IntField& f : kIntFields)
            ZyValueIO::ReadInt(element, f.name, into.*f.field);
        for (const ByteField& f : kByteFields)
            ZyValueIO::ReadByte(element, f.name, into.*f.field);
        std::string faceName;
        // Without the attribute the face name in the target stays as it was.
        if (ZyXml::GetAttribute(element, u"lfFaceName", faceName))
            StoreFaceName(faceName, into.lfFaceName);
    });
}

DOMElement* ZyLogFont::Save(DOMDocument* doc) const
{
    return ZyValueIO::BuildGuarded(doc, "LOGFONT", [&](DOMElement* element) {
        for (const IntField& f : kIntFields)
            ZyXml::SetIntAttribute(element, f.name, this->*f.field);
        for (const ByteField& f : kByteFields)
            ZyXml::SetIntAttribute(element, f.name, this->*f.field);
        // Bounded by the array: the drawing side writes the field directly.
        ZyXml::SetAttribute(element, u"lfFaceName", std::string(lfFaceName, strnlen(lfFaceName, sizeof lfFaceName)));
    });
}
