/*
 * Checks the line, fill and font formats, the log font inside the font format, and the format that
 * groups them: their defaults, how they are written as XML and how they are read back. The readers
 * fill an object that already exists, so anything the XML leaves out keeps its earlier value. Many
 * tests rely on this by setting a field first and looking for it afterwards.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "XmlTestSupport.h"
#include "ZyFillFormat.h"
#include "ZyFontFormat.h"
#include "ZyFormat.h"
#include "ZyLineFormat.h"
#include "ZyLogFont.h"

using namespace xercesc;
using zytest::Attr;
using zytest::Parse;
using zytest::Root;

TEST(ZyFormat, Defaults)
{
    const ZyLineFormat line;
    EXPECT_EQ(line.m_ulColor, 0u);
    EXPECT_EQ(line.m_uiStyle, 0u);
    EXPECT_EQ(line.m_iWidth, 1);

    const ZyFillFormat fill;
    // The same value as 0xFFFFCC, which later tests use for the default fill colour.
    EXPECT_EQ(fill.m_ulColor, 16777164u);
    EXPECT_EQ(fill.m_uiStyle, 6u);
    EXPECT_EQ(fill.m_iHollow, 0);

    const ZyFontFormat font;
    EXPECT_EQ(font.m_ulColor, 0u);
    const ZyLogFont& lf = font.m_LogFont;
    EXPECT_EQ(lf.lfHeight, -16);
    EXPECT_EQ(lf.lfWidth + lf.lfEscapement + lf.lfOrientation, 0);
    EXPECT_EQ(lf.lfWeight, 400);
    EXPECT_EQ(lf.lfItalic + lf.lfUnderline + lf.lfStrikeOut, 0);
    EXPECT_EQ(lf.lfCharSet, 0);
    EXPECT_EQ(lf.lfOutPrecision, 1);
    EXPECT_EQ(lf.lfClipPrecision, 2);
    EXPECT_EQ(lf.lfQuality, 1);
    EXPECT_EQ(lf.lfPitchAndFamily, 34);
    EXPECT_STREQ(lf.lfFaceName, "MS Sans Serif");
}

TEST(ZyFormat, DefaultLogFontIsWrittenWithItsStoredFaceName)
{
    auto doc = zytest::NewDoc();
    DOMElement* saved = ZyLogFont().Save(doc.get());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(Attr(saved, "lfHeight"), "-16");
    EXPECT_EQ(Attr(saved, "lfWeight"), "400");
    EXPECT_EQ(Attr(saved, "lfPitchAndFamily"), "34");
    EXPECT_EQ(Attr(saved, "lfFaceName"), "MS Sans Serif");
    // One attribute for each of the log font's fields, zero ones included, so defaults are written
    // out too.
    EXPECT_EQ(saved->getAttributes()->getLength(), 14u);
}

TEST(ZyFormat, FillHollowIsANumber)
{
    struct Case
    {
        const char* xml;
        int hollow;
    };
    // The attribute is read as a number and not as a truth value: the word true gives 0, and 7
    // stays 7 instead of becoming 1.
    const Case cases[] = {
        {"<FillFormat Hollow=\"1\"/>", 1},
        {"<FillFormat Hollow=\"true\"/>", 0},
        {"<FillFormat Hollow=\"7\"/>", 7},
    };
    for (const Case& c : cases)
    {
        auto doc = Parse(c.xml);
        ZyFillFormat fill;
        ZyFillFormat::Read(Root(doc), fill);
        EXPECT_EQ(fill.m_iHollow, c.hollow) << c.xml;
        EXPECT_EQ(fill.m_ulColor, 0xFFFFCCu);
        EXPECT_EQ(fill.m_uiStyle, 6u);
    }
    auto doc = zytest::NewDoc();
    ZyFillFormat hollow;
    hollow.m_iHollow = 1;
    // The attributes come out sorted by name, so the expected text has Hollow before Style.
    EXPECT_EQ(zytest::ToXml(hollow.Save(doc.get())), "<FillFormat Color=\"16777164\" Hollow=\"1\" Style=\"6\"/>");
}

TEST(ZyFormat, ColoursAndStylesAreWrittenAsSigned32BitNumbers)
{
    ZyLineFormat line;
    // With all 32 bits set, the signed form is -1; the top bit alone gives -2147483648. Reading
    // must turn both back into the same unsigned bits.
    line.m_ulColor = 0xFFFFFFFF;
    line.m_uiStyle = 0x80000000;
    line.m_iWidth = -2;
    auto doc = zytest::NewDoc();
    DOMElement* saved = line.Save(doc.get());
    EXPECT_EQ(zytest::ToXml(saved), "<LineFormat Color=\"-1\" Style=\"-2147483648\" Width=\"-2\"/>");
    ZyLineFormat back;
    ZyLineFormat::Read(saved, back);
    EXPECT_EQ(back.m_ulColor, 0xFFFFFFFFu);
    EXPECT_EQ(back.m_uiStyle, 0x80000000u);
    EXPECT_EQ(back.m_iWidth, -2);
}

TEST(ZyFormat, FormatReadsOnlyExactlyNamedParts)
{
    // The lower-case element is not taken for a LineFormat, so the width stays 1 and not 9. With
    // no FillFormat present, the 42 set below survives.
    auto doc = Parse("<Format><LineFormat Color=\"5\"/><lineformat Width=\"9\"/>"
                     "<FontFormat Color=\"7\"/></Format>");
    ZyFormat format;
    format.m_FillFormat.m_ulColor = 42;
    ZyFormat::Read(Root(doc), format);
    EXPECT_EQ(format.m_LineFormat.m_ulColor, 5u);
    EXPECT_EQ(format.m_LineFormat.m_iWidth, 1);
    EXPECT_EQ(format.m_FontFormat.m_ulColor, 7u);
    EXPECT_EQ(format.m_FillFormat.m_ulColor, 42u);
}

TEST(ZyFormat, ReadersOfOnePartIgnoreOtherElements)
{
    // The part's reader is given the enclosing Format. It acts on its own element only and does
    // not look for one among the children, so the defaults stay.
    auto doc = Parse("<Format><LineFormat Color=\"5\" Width=\"4\"/></Format>");
    ZyLineFormat line;
    ZyLineFormat::Read(Root(doc), line);
    EXPECT_EQ(line.m_ulColor, 0u);
    EXPECT_EQ(line.m_iWidth, 1);
    ZyFillFormat fill;
    ZyFillFormat::Read(Root(doc), fill);
    EXPECT_EQ(fill.m_ulColor, 0xFFFFCCu);
}

TEST(ZyFormat, FontFormatReadsEveryLogFontBelowIt)
{
    auto only = Parse("<FontFormat Color=\"255\"/>");
    ZyFontFormat font;
    // Set beforehand to show that a FontFormat without a LOGFONT leaves the log font alone.
    font.m_LogFont.lfWeight = 700;
    ZyFontFormat::Read(Root(only), font);
    EXPECT_EQ(font.m_ulColor, 255u);
    EXPECT_EQ(font.m_LogFont.lfWeight, 700);
    EXPECT_STREQ(font.m_LogFont.lfFaceName, "MS Sans Serif");

    // Both log fonts apply in document order, the nested one as well. The first gives height -10
    // and weight 300; the second overrides the weight with 900, adds the face name and leaves the
    // height. The colour stays 255 from the read before.
    auto two = Parse("<FontFormat><LOGFONT lfHeight=\"-10\" lfWeight=\"300\"/>"
                     "<x><LOGFONT lfWeight=\"900\" lfFaceName=\"Arial\"/></x></FontFormat>");
    ZyFontFormat::Read(Root(two), font);
    EXPECT_EQ(font.m_ulColor, 255u);
    EXPECT_EQ(font.m_LogFont.lfHeight, -10);
    EXPECT_EQ(font.m_LogFont.lfWeight, 900);
    EXPECT_STREQ(font.m_LogFont.lfFaceName, "Arial");
}

TEST(ZyFormat, LogFontReadsOnlyWhatItCarries)
{
    auto face = Parse("<LOGFONT lfFaceName=\"Courier New\"/>");
    ZyLogFont font;
    font.lfHeight = -12;
    ZyLogFont::Read(Root(face), font);
    EXPECT_STREQ(font.lfFaceName, "Courier New");
    EXPECT_EQ(font.lfHeight, -12);
    EXPECT_EQ(font.lfWeight, 400);

    // The character set is kept in one byte, so 390 becomes 390 - 256 = 134.
    auto charset = Parse("<LOGFONT lfCharSet=\"390\"/>");
    ZyLogFont::Read(Root(charset), font);
    EXPECT_EQ(font.lfCharSet, 134);
    EXPECT_STREQ(font.lfFaceName, "Courier New");
}

TEST(ZyFormat, LongFaceNamesAreCutOnACharacterBoundary)
{
    struct Case
    {
        std::string stored;
        std::string kept;
    };
    const std::string thirty(30, 'a');
    // A name keeps at most 31 bytes plus the terminator. In the fourth row, thirty letters and the
    // d fill all 31, so none of the three-byte character fits.
    const Case cases[] = {
        {std::string(31, 'b'), std::string(31, 'b')},
        {std::string(40, 'c'), std::string(31, 'c')},
        // "\xC3\xA9" would take bytes 31 and 32: it is left out whole.
        {thirty + "\xC3\xA9" + "z", thirty},
        {thirty + "d\xE2\x82\xAC", thirty + "d"},
        {"", ""},
    };
    for (const Case& c : cases)
    {
        auto doc = Parse("<LOGFONT lfFaceName=\"" + c.stored + "\"/>");
        // A new log font already has a face name, so the empty row shows that an empty attribute
        // replaces it, whereas a missing one would not.
        ZyLogFont font;
        ZyLogFont::Read(Root(doc), font);
        EXPECT_EQ(std::string(font.lfFaceName), c.kept) << c.stored;
        EXPECT_LT(std::strlen(font.lfFaceName), sizeof font.lfFaceName);
    }
}

TEST(ZyFormat, FormatRoundTripsWithItsPartsInFileOrder)
{
    ZyFormat format;
    format.m_LineFormat = ZyLineFormat();
    format.m_LineFormat.m_ulColor = 0x00112233;
    format.m_LineFormat.m_uiStyle = 2;
    format.m_LineFormat.m_iWidth = 3;
    format.m_FillFormat.m_ulColor = 0x00445566;
    format.m_FillFormat.m_uiStyle = 4;
    format.m_FillFormat.m_iHollow = 1;
    format.m_FontFormat.m_ulColor = 0x00778899;
    format.m_FontFormat.m_LogFont.lfItalic = 1;
    // The copy has no length check of its own; this name with its terminator fits well within the
    // field.
    std::strcpy(format.m_FontFormat.m_LogFont.lfFaceName, "Liberation Sans");

    auto doc = zytest::NewDoc();
    DOMElement* saved = format.Save(doc.get());
    ASSERT_NE(saved, nullptr);
    // The parts are written in a fixed order, fill, font, line, whatever the order in which they
    // were set above.
    EXPECT_EQ(zytest::ChildNames(saved), "FillFormat FontFormat LineFormat");
    EXPECT_EQ(zytest::ChildNames(ZyXml::FirstChildElement(saved, "FontFormat")), "LOGFONT");
    EXPECT_EQ(saved->getAttributes()->getLength(), 0u);

    ZyFormat back;
    ZyFormat::Read(saved, back);
    // Comparing the two texts covers all the fields; the two checks after it name values that
    // differ from the defaults.
    EXPECT_EQ(zytest::ToXml(back.Save(doc.get())), zytest::ToXml(saved));
    EXPECT_STREQ(back.m_FontFormat.m_LogFont.lfFaceName, "Liberation Sans");
    EXPECT_EQ(back.m_FillFormat.m_iHollow, 1);
}
