/*
 * Checks an identifier of four 32-bit words in its text form, its XML form, its ordering and its
 * random creation. Text and XML are each written and read back, so writer and reader must agree,
 * and fixed expected strings pin the format itself. Failed or partial reads are checked against a
 * target filled beforehand, which shows what they leave alone. GetGuidFromStr hands out one shared
 * object, so its result has to be used or copied before the next call.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "XmlTestSupport.h"
#include "ZyGuid.h"

using namespace xercesc;

struct TextCase
{
    ZyGuid guid;
    const char* text;
};

TEST(ZyGuid, TextFormRunsNibblesLeastSignificantFirst)
{
    // Each word is padded to eight hex digits and written backwards: 0xABC is 00000ABC and becomes
    // CBA00000, and 0x4FFFFFFF becomes FFFFFFF4.
    const TextCase cases[] = {
        {ZyGuid(1, 2, 3, 4), "{10000000200000003000000040000000}"},
        {ZyGuid(0x4FFFFFFF, 0xABC, 0x80000000, 0), "{FFFFFFF4CBA000000000000800000000}"},
        {ZyGuid(), "{00000000000000000000000000000000}"},
    };
    for (const TextCase& c : cases)
    {
        EXPECT_STREQ(c.guid.GetStrGuid(), c.text);
        EXPECT_EQ(ZyGuid::GetGuidFromStr(c.text), c.guid);
    }
}

TEST(ZyGuid, TextFormRoundTripsRandomIdentifiers)
{
    for (int i = 0; i < 200; ++i)
    {
        // The words cover set top bits and values near the unsigned limit. The shift by 28 keeps
        // only the low four bits of i, so the last word has nothing but its top hex digit set,
        // which the text form puts last.
        ZyGuid guid(0x80000000u + static_cast<unsigned>(i) * 7919u, 0xFFFFFFFFu - static_cast<unsigned>(i),
                    0x8000ABCDu, static_cast<unsigned>(i) << 28);
        ZyGuid back;
        back.SetStrGuid(guid.ToString().c_str());
        EXPECT_EQ(back, guid);
    }
}

TEST(ZyGuid, GetGuidFromStrReusesOneSharedResult)
{
    const ZyGuid& first = ZyGuid::GetGuidFromStr("{10000000200000003000000040000000}");
    const ZyGuid& second = ZyGuid::GetGuidFromStr("{20000000000000000000000000000000}");
    EXPECT_EQ(&first, &second);
    // The first reference now shows the second identifier, because the later call overwrote the
    // shared object.
    EXPECT_EQ(first, ZyGuid(2, 0, 0, 0));
}

TEST(ZyGuid, StrictParserAcceptsOnlyTheExactForm)
{
    ZyGuid into(9, 9, 9, 9);
    // In order: empty, no digits, 31 digits, no closing brace, a letter that is not hex, a
    // lower-case hex digit, wrong brackets and a leading space.
    const char* rejected[] = {"", "{}", "{1000000020000000300000004000000}", "{10000000200000003000000040000000",
                              "{1000000020000000300000004000000g}", "{1000000020000000300000004000000a}",
                              "(10000000200000003000000040000000)", " {10000000200000003000000040000000}"};
    for (const char* text : rejected)
    {
        EXPECT_FALSE(ZyGuid::ParseStrict(text, into)) << text;
        EXPECT_EQ(into, ZyGuid(9, 9, 9, 9));
    }
    EXPECT_TRUE(ZyGuid::ParseStrict("{10000000200000003000000040000000}", into));
    EXPECT_EQ(into, ZyGuid(1, 2, 3, 4));
}

TEST(ZyGuid, XmlFormWritesSignedWordsAndReadsThemBack)
{
    auto doc = zytest::NewDoc();
    const ZyGuid guid(0x4FFFFFFF, 0xABC, 0x80000000, 0);
    DOMElement* element = guid.Save(doc.get());
    ASSERT_NE(element, nullptr);
    // Words are written as signed decimals, so 0x80000000 appears as -2147483648 and has to return
    // to the same bits when read.
    EXPECT_EQ(zytest::ToXml(element), "<Guid ID1=\"1342177279\" ID2=\"2748\" ID3=\"-2147483648\" ID4=\"0\"/>");
    ZyGuid back;
    ZyGuid::Read(element, back);
    EXPECT_EQ(back, guid);
    element->release();
}

TEST(ZyGuid, ReadLeavesWhatTheElementDoesNotGive)
{
    auto other = zytest::Parse("<Other ID1=\"5\"/>");
    ZyGuid target(1, 2, 3, 4);
    ZyGuid::Read(zytest::Root(other), target);
    EXPECT_EQ(target, ZyGuid(1, 2, 3, 4));

    // Only ID1 is given, so the other three words keep their earlier values.
    auto partial = zytest::Parse("<Guid ID1=\"7\"/>");
    ZyGuid::Read(zytest::Root(partial), target);
    EXPECT_EQ(target, ZyGuid(7, 2, 3, 4));

    ZyGuid::Read(nullptr, target);
    EXPECT_EQ(target, ZyGuid(7, 2, 3, 4));
}

TEST(ZyGuid, OrdersWordByWordUnsigned)
{
    EXPECT_GT(ZyGuid(0, 0, 0, 1), ZyGuid(0, 0, 0, 0));
    EXPECT_LT(ZyGuid(0, 0, 0, 1), ZyGuid(0, 0, 1, 0));
    // As signed numbers 0x80000000 would be the smaller one. The first word decides, however large
    // the second is.
    EXPECT_GT(ZyGuid(0x80000000, 0, 0, 0), ZyGuid(0x7FFFFFFF, 0xFFFFFFFF, 0, 0));
    EXPECT_LE(ZyGuid(1, 2, 3, 4), ZyGuid(1, 2, 3, 4));
    EXPECT_GE(ZyGuid(1, 2, 3, 4), ZyGuid(1, 2, 3, 4));
    EXPECT_NE(ZyGuid(1, 2, 3, 4), ZyGuid(1, 2, 3, 5));
}

TEST(ZyGuid, NewRandomWordsKeepBits15And31Clear)
{
    std::set<std::string> seen;
    for (int i = 0; i < 500; ++i)
    {
        ZyGuid guid;
        guid.SetGuid(0x12345678ul);
        EXPECT_EQ(guid.GetWord(1), 0x12345678u);
        for (int w = 2; w <= 4; ++w)
            EXPECT_EQ(guid.GetWord(w) & 0x80008000u, 0u);
        seen.insert(guid.ToString());
    }
    // The first word is fixed, so the variety comes from the other three. A few repeats among the
    // 500 are tolerated.
    EXPECT_GT(seen.size(), 450u);
    const ZyGuid& random = ZyGuid::GetRandomGuid();
    EXPECT_FALSE(random.IsNull());
    EXPECT_EQ(random.GetWord(1) & 0x80008000u, 0u);
}

TEST(ZyGuid, NullAndClear)
{
    ZyGuid guid(1, 0, 0, 0);
    EXPECT_FALSE(guid.IsNull());
    guid.Clear();
    EXPECT_TRUE(guid.IsNull());
    EXPECT_TRUE(ZyGuid().IsNull());
}
