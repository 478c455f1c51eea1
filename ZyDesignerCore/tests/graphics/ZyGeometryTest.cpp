/*
 * Checks the value types for points, sizes and text metrics: their arithmetic, their defaults, and
 * how they travel to and from XML attributes. The reading tests parse a short text, pass its root
 * element to a static Read, and compare either the returned value or a target that was filled in
 * place. The writing tests go the other way: Save creates an element in a document the test holds,
 * and the element is compared as text or read back. Attribute names, number forms and the
 * treatment of absent attributes are asserted exactly, so a change to them shows up here.
 */
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "XmlTestSupport.h"
#include "ZyPoint.h"
#include "ZySize.h"
#include "ZyTextMetric.h"

using namespace xercesc;
using zytest::Attr;
using zytest::Parse;
using zytest::Root;

TEST(ZyGeometry, PointAndSizeArithmeticLeaveTheOperandAlone)
{
    const ZyPoint start(3, 4);
    const ZySize step(10, -2);
    const ZyPoint moved = start + step;
    EXPECT_EQ(moved, ZyPoint(13, 2));
    EXPECT_EQ(start, ZyPoint(3, 4));
    EXPECT_EQ(moved - step, ZyPoint(3, 4));

    ZyPoint p(1, 1);
    // The compound operators and Offset change p itself: (1, 1) goes to (11, -1) and back, and
    // Offset then has the same effect as +=.
    p += step;
    EXPECT_EQ(p, ZyPoint(11, -1));
    p -= step;
    EXPECT_EQ(p, ZyPoint(1, 1));
    p.Offset(step);
    EXPECT_EQ(p, ZyPoint(11, -1));

    // These pairs differ in the second coordinate alone, so a comparison that looked at the first
    // one only would fail.
    EXPECT_NE(ZyPoint(5, 1), ZyPoint(5, 2));
    EXPECT_EQ(ZySize(1, 2) + ZySize(10, 20), ZySize(11, 22));
    EXPECT_EQ(ZySize(11, 22) - ZySize(10, 20), ZySize(1, 2));
    EXPECT_NE(ZySize(5, 1), ZySize(5, 2));
}

TEST(ZyGeometry, DefaultsAreTheOriginAndAnUprightA4Page)
{
    EXPECT_EQ(ZyPoint(), ZyPoint(0, 0));
    // A default size is 210 by 297, not zero, and this is also what Read returns when it finds
    // nothing to read.
    EXPECT_EQ(ZySize(), ZySize(210, 297));

    const ZyTextMetric tm;
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmAscent, 13);
    EXPECT_EQ(tm.tmDescent, 3);
    EXPECT_EQ(tm.tmAveCharWidth, 7);
    EXPECT_EQ(tm.tmMaxCharWidth, 14);
    EXPECT_EQ(tm.tmWeight, 700);
    EXPECT_EQ(tm.tmDigitizedAspectX, 96);
    EXPECT_EQ(tm.tmDigitizedAspectY, 96);
    EXPECT_EQ(tm.tmFirstChar, 32);
    EXPECT_EQ(tm.tmLastChar, 255);
    EXPECT_EQ(tm.tmDefaultChar, 128);
    EXPECT_EQ(tm.tmBreakChar, 32);
    EXPECT_EQ(tm.tmPitchAndFamily, 33);
    EXPECT_EQ(tm.tmCharSet, 134);
    EXPECT_EQ(tm.tmInternalLeading + tm.tmExternalLeading + tm.tmOverhang, 0);
    EXPECT_EQ(tm.tmItalic + tm.tmUnderlined + tm.tmStruckOut, 0);
}

TEST(ZyGeometry, NumbersAreParsedAsAtoiDoes)
{
    struct Case
    {
        const char* text;
        int expected;
    };
    // A leading blank and a sign are accepted and parsing stops at the first character that is no
    // digit, so "12abc" gives 12. Text without digits gives 0. Numbers beyond the range of int are
    // clamped to INT_MAX or INT_MIN instead of wrapping round.
    const Case cases[] = {
        {"12abc", 12}, {"", 0}, {"abc", 0}, {" -7", -7}, {"+8", 8},
        {"123456789012345678901234567890123456789", INT_MAX},
        {"-123456789012345678901234567890123456789", INT_MIN},
    };
    for (const Case& c : cases)
    {
        auto doc = Parse(std::string("<Point X=\"") + c.text + "\" Y=\"1\"/>");
        EXPECT_EQ(ZyPoint::Read(Root(doc)).x, c.expected) << c.text;
    }
}

TEST(ZyGeometry, MissingAttributesKeepTheDefaultOrTheTargetsValue)
{
    auto point = Parse("<Point X=\"5\"/>");
    EXPECT_EQ(ZyPoint::Read(Root(point)), ZyPoint(5, 0));
    // The form with a target writes just the attributes that are present: X becomes 5 and Y keeps
    // its 9. The returning form starts from a default point, so there the absent Y is 0.
    ZyPoint target(1, 9);
    ZyPoint::Read(Root(point), target);
    EXPECT_EQ(target, ZyPoint(5, 9));

    auto size = Parse("<Size/>");
    EXPECT_EQ(ZySize::Read(Root(size)), ZySize(210, 297));
    auto width = Parse("<Size CX=\"40\"/>");
    ZySize page(1, 2);
    ZySize::Read(Root(width), page);
    EXPECT_EQ(page, ZySize(40, 2));
}

TEST(ZyGeometry, ReadersIgnoreElementsOfAnotherName)
{
    // Element names are compared with their case, so "point" is as foreign as "Size", although
    // both carry X and Y.
    for (const char* xml : {"<point X=\"5\" Y=\"6\"/>", "<Size X=\"5\" Y=\"6\"/>"})
    {
        auto doc = Parse(xml);
        ZyPoint target(1, 2);
        ZyPoint::Read(Root(doc), target);
        EXPECT_EQ(target, ZyPoint(1, 2)) << xml;
        EXPECT_EQ(ZyPoint::Read(Root(doc)), ZyPoint(0, 0)) << xml;
    }
    auto doc = Parse("<Point CX=\"5\" CY=\"6\"/>");
    EXPECT_EQ(ZySize::Read(Root(doc)), ZySize(210, 297));
    // A null element is treated like one of another name: the defaults come back.
    EXPECT_EQ(ZySize::Read(nullptr), ZySize(210, 297));
    EXPECT_EQ(ZyPoint::Read(nullptr), ZyPoint(0, 0));
}

TEST(ZyGeometry, PointAndSizeWriteTheirAttributes)
{
    auto doc = zytest::NewDoc();
    DOMElement* point = ZyPoint(-3, 2147483647).Save(doc.get());
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(zytest::ToXml(point), "<Point X=\"-3\" Y=\"2147483647\"/>");
    DOMElement* size = ZySize(-1, 0).Save(doc.get());
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(zytest::ToXml(size), "<Size CX=\"-1\" CY=\"0\"/>");
    EXPECT_EQ(ZyPoint::Read(point), ZyPoint(-3, 2147483647));
    EXPECT_EQ(ZySize::Read(size), ZySize(-1, 0));
    // Xerces refuses to release a node that still has a parent, so Save has to hand back an
    // element that is not yet inserted in the document tree.
    point->release();
    size->release();
}

TEST(ZyGeometry, TextMetricKeepsTheLowByteOfCharacterFields)
{
    auto doc = Parse("<TEXTMETRIC tmCharSet=\"390\" tmHeight=\"20\" tmItalic=\"-1\"/>");
    ZyTextMetric tm;
    tm.tmWeight = 400;
    ZyTextMetric::Read(Root(doc), tm);
    // 390 is 256 + 134, so the low byte is 134, and -1 becomes 255 in the same way. The height is
    // a full integer and keeps its 20, while the absent weight stays at 400.
    EXPECT_EQ(tm.tmCharSet, 134);
    EXPECT_EQ(tm.tmItalic, 255);
    EXPECT_EQ(tm.tmHeight, 20);
    EXPECT_EQ(tm.tmWeight, 400);

    auto out = zytest::NewDoc();
    DOMElement* saved = ZyTextMetric().Save(out.get());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(Attr(saved, "tmLastChar"), "255");
    EXPECT_EQ(Attr(saved, "tmCharSet"), "134");
    EXPECT_EQ(Attr(saved, "tmWeight"), "700");
    // The twenty attributes are eleven integer fields and nine byte fields, the same split as in
    // the round trip below.
    EXPECT_EQ(saved->getAttributes()->getLength(), 20u);
    saved->release();
}

TEST(ZyGeometry, TextMetricRoundTripsEveryField)
{
    ZyTextMetric tm;
    std::int32_t* ints[] = {&tm.tmHeight, &tm.tmAscent, &tm.tmDescent, &tm.tmInternalLeading,
                            &tm.tmExternalLeading, &tm.tmAveCharWidth, &tm.tmMaxCharWidth, &tm.tmWeight,
                            &tm.tmOverhang, &tm.tmDigitizedAspectX, &tm.tmDigitizedAspectY};
    std::uint8_t* bytes[] = {&tm.tmFirstChar, &tm.tmLastChar, &tm.tmDefaultChar, &tm.tmBreakChar, &tm.tmItalic,
                             &tm.tmUnderlined, &tm.tmStruckOut, &tm.tmPitchAndFamily, &tm.tmCharSet};
    // The integers run from -63 to 307 in steps of 37. The bytes carry on from there in steps of
    // 29, cut to eight bits: 336 is stored as 80. No two fields of a group are equal, so fields
    // mixed up on one side would show.
    int value = -100;
    for (std::int32_t* field : ints)
        *field = value += 37;
    for (std::uint8_t* field : bytes)
        *field = static_cast<std::uint8_t>(value += 29);

    auto doc = zytest::NewDoc();
    DOMElement* saved = tm.Save(doc.get());
    ASSERT_NE(saved, nullptr);
    ZyTextMetric back;
    ZyTextMetric::Read(saved, back);
    // Comparing the two texts covers all the written fields at once; the direct checks tie the
    // last field of each group back to the original values.
    EXPECT_EQ(zytest::ToXml(back.Save(doc.get())), zytest::ToXml(saved));
    EXPECT_EQ(back.tmOverhang, tm.tmOverhang);
    EXPECT_EQ(back.tmCharSet, tm.tmCharSet);
    saved->release();
}
