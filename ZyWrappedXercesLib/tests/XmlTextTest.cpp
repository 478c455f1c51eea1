/*
 * Checks what happens to text on its way through ZyXml: writing and reading back, refused input
 * and the reason given for it, entities, numbers, and white space between elements. Most tests are
 * tables of short inputs run through one loop, with the input printed on failure. The conversion
 * helpers XStr and StrX and the error reporter are also tested on their own.
 */
#include <string>

#include <gtest/gtest.h>

#include <xercesc/sax/SAXParseException.hpp>

#include "DOMTreeErrorReporter.h"
#include "StrX.h"
#include "XStr.h"
#include "ZyXml.h"

using namespace xercesc;

TEST(XmlText, TextsSurviveAttributeSerializationAndParsing)
{
    // The samples cover characters that need escaping, a tab that would be read back as a blank if
    // written literally in an attribute, and "𝄞", which takes two UTF-16 units and four UTF-8
    // bytes.
    const std::string texts[] = {"Größe", "类名", "a&b<c>\"'", "", "tab\there", "€ and 𝄞"};
    for (const std::string& text : texts)
    {
        ZyXml::DocumentPtr doc = ZyXml::NewDocument("Root");
        ZyXml::SetAttribute(doc->getDocumentElement(), "Name", text);
        ZyXml::AppendTextElement(doc->getDocumentElement(), "Body", text);
        std::string xml;
        ASSERT_TRUE(ZyXml::Serialize(doc.get(), xml));

        ZyXml::DocumentPtr back = ZyXml::ParseMemory(xml, "round-trip");
        ASSERT_TRUE(back) << xml;
        std::string value;
        ASSERT_TRUE(ZyXml::GetAttribute(back->getDocumentElement(), "Name", value));
        EXPECT_EQ(value, text);
        std::string body;
        // An empty element has no text node after parsing, so GetFirstText would return false for
        // the empty sample.
        if (!text.empty())
        {
            ASSERT_TRUE(ZyXml::GetFirstText(ZyXml::FirstChildElement(back->getDocumentElement(), "Body"), body));
            EXPECT_EQ(body, text);
        }
    }
}

// Converting to wide text and back must give the same bytes. A null wide string becomes an empty
// one, so localForm can always be compared here.
TEST(XmlText, XStrAndStrXAreInverse)
{
    const char* text = "Ünïcödé 名前";
    XStr wide(text);
    StrX narrow(wide.unicodeForm());
    EXPECT_STREQ(narrow.localForm(), text);
    EXPECT_STREQ(StrX(nullptr).localForm(), "");
}

TEST(XmlText, MalformedInputFailsToParse)
{
    EXPECT_FALSE(ZyXml::ParseMemory("<Root><Open></Root>", "malformed"));
    EXPECT_FALSE(ZyXml::ParseMemory("", "empty"));
    EXPECT_FALSE(ZyXml::ParseMemory("not xml at all", "text"));
}

// The reason is the caller's to pass on: the terminal is told nothing.
TEST(XmlText, FailedParseGivesItsReasonAndPrintsNothing)
{
    struct Case
    {
        const char* xml;
        const char* reasonHolds;
    };
    // Only the start of each message is compared, up to the column number. The second row puts its
    // error on the second line, which shows that the position follows the input.
    const Case cases[] = {{"<Root><Open></Root>", "line 1, column "},
                          {"<Root>\n  <Open a=1/>\n</Root>", "line 2, column "},
                          {"", "empty file"}};
    for (const Case& c : cases)
    {
        std::string reason;
        // Capturing starts right before the parse and is ended by GetCapturedStderr, so only
        // output from the parse can land in it.
        testing::internal::CaptureStderr();
        const bool parsed = ZyXml::ParseMemory(c.xml, "broken", &reason) != nullptr;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.xml;
        EXPECT_FALSE(parsed) << c.xml;
        EXPECT_NE(reason.find(c.reasonHolds), std::string::npos) << c.xml << " gave: " << reason;
    }
    // A parse that succeeds leaves the reason as it was.
    std::string untouched = "before";
    EXPECT_TRUE(ZyXml::ParseMemory("<Root/>", "good", &untouched));
    EXPECT_EQ(untouched, "before");
}

TEST(XmlText, ExternalEntitiesAreNeverLoaded)
{
    // The entity points at a file outside the document, and its content would show up as the
    // root's text if it were loaded.
    const std::string xml = "<?xml version=\"1.0\"?>\n"
                            "<!DOCTYPE Root [<!ENTITY secret SYSTEM \"file:///etc/hostname\">]>\n"
                            "<Root>&secret;</Root>";
    ZyXml::DocumentPtr doc = ZyXml::ParseMemory(xml, "external");
    // A refused document is as acceptable as an empty root; the test rules out only text coming
    // from the entity.
    if (doc)
    {
        std::string text;
        // The result is ignored on purpose: with no text node the call returns false and `text`
        // stays empty, which is what the next check wants.
        ZyXml::GetFirstText(doc->getDocumentElement(), text);
        EXPECT_EQ(text, "");
    }
}

TEST(XmlText, EntityExpansionIsBounded)
{
    std::string xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE Root [<!ENTITY e0 \"lol\">";
    for (int i = 1; i < 10; ++i)
    {
        // Each entity refers ten times to the one before it, so e9 stands for 10^9 copies of
        // "lol". Parse sets a limit of 1000 expansions, which is passed long before that.
        xml += "<!ENTITY e" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k)
            xml += "&e" + std::to_string(i - 1) + ";";
        xml += "\">";
    }
    xml += "]><Root>&e9;</Root>";
    // A billion-laughs document must be refused, not expanded.
    EXPECT_FALSE(ZyXml::ParseMemory(xml, "laughs"));
}

TEST(XmlText, ErrorReporterCountsErrorsButNotWarnings)
{
    // Needed before the XStr conversions and the exception below, as no other call in this test
    // starts the library.
    ZyXml::EnsureInitialized();
    DOMTreeErrorReporter reporter;
    EXPECT_FALSE(reporter.getSawErrors());
    // One exception object serves all three calls, so only the method called can make the
    // difference, not the content.
    SAXParseException warning(XStr("test").unicodeForm(), XStr("w").unicodeForm(), XStr("w").unicodeForm(), 1, 1);
    reporter.warning(warning);
    EXPECT_FALSE(reporter.getSawErrors());
    reporter.error(warning);
    EXPECT_TRUE(reporter.getSawErrors());
    reporter.resetErrors();
    reporter.fatalError(warning);
    EXPECT_TRUE(reporter.getSawErrors());
}

struct AtoiCase
{
    const char* text;
    std::int32_t value;
};

TEST(XmlText, ParseAtoiFollowsCRules)
{
    // In "- 5" the sign is not followed by a digit, so the result is 0. The last two rows are too
    // long even for 64 bits and must clamp; the lowest value is written as a subtraction because
    // 2147483648 does not fit an int.
    const AtoiCase cases[] = {{"abc", 0},        {"  42xyz", 42}, {"-3", -3},  {"+7", 7},   {"", 0},
                              {"2x", 2},         {"- 5", 0},      {"\t\n12", 12},
                              {"99999999999999999999999", 2147483647}, {"-99999999999999999999", -2147483647 - 1}};
    for (const AtoiCase& c : cases)
        EXPECT_EQ(ZyXml::ParseAtoi(c.text), c.value) << c.text;
}

struct WordCase
{
    const char* text;
    std::uint32_t value;
};

TEST(XmlText, ParseWord32TakesSignedAndUnsignedForms)
{
    // Both limits are tried from each side: 4294967295 and -2147483648 are taken, one step further
    // gives 0. "-5" wraps to 4294967296 - 5 = 4294967291.
    const WordCase cases[] = {{"1342177279", 1342177279u}, {"-2147483648", 0x80000000u}, {"-5", 4294967291u},
                              {"4294967295", 0xFFFFFFFFu},  {"4294967296", 0},           {"-2147483649", 0},
                              {"x", 0},                     {"0", 0}};
    for (const WordCase& c : cases)
        EXPECT_EQ(ZyXml::ParseWord32(c.text), c.value) << c.text;
}

TEST(XmlText, IndentationBetweenElementsIsDroppedAndEverythingElseKept)
{
    struct Case
    {
        // Holds the UTF-16 row with its NUL bytes, which a char pointer would cut short.
        std::string in;
        const char* out;
    };
    // The same indented file in UTF-16 (little-endian, with its mark).
    std::string utf16("\xFF\xFE", 2);
    // Putting a NUL after each character gives little-endian UTF-16, which works because the text
    // is plain ASCII.
    for (char c : std::string("<R>\n  <A/>\n</R>"))
        utf16 += std::string{c, '\0'};
    const Case cases[] = {
        {"<R>\n  <A/>\n  <B>\n\t<C/>\r\n  </B>\n</R>", "<R><A/><B><C/></B></R>"},
        {utf16, "<R><A/></R>"},
        // Blank text written as a character reference is layout too.
        {"<R>&#32;<A/>&#10;</R>", "<R><A/></R>"},
        // Blank text alone in an element is its value.
        {"<R>  </R>", "<R>  </R>"},
        {"<R>\n  <A>\t</A>\n</R>", "<R><A>\t</A></R>"},
        // Text that is not blank, and comments, are for the readers to judge.
        {"<R><A/> x <B/></R>", "<R><A/> x <B/></R>"},
        {"<R>\n  <!-- c -->\n  <A/>\n</R>", "<R><!-- c --><A/></R>"},
        {"<R><A>\n  <!-- c -->\n</A></R>", "<R><A>\n  <!-- c -->\n</A></R>"},
    };
    for (const Case& c : cases)
    {
        ZyXml::DocumentPtr doc = ZyXml::ParseMemory(c.in, "layout");
        ASSERT_TRUE(doc) << c.in;
        std::string xml;
        // The root element is written rather than the document, so the result shows the tree just
        // as the parser and its clean-up left it.
        ASSERT_TRUE(ZyXml::Serialize(doc->getDocumentElement(), xml));
        // The serializer may put an XML declaration first. It is cut off when present, so the
        // expected texts can begin at the root.
        const std::size_t end = xml.find("?>");
        if (xml.rfind("<?xml", 0) == 0 && end != std::string::npos)
            xml.erase(0, end + 2);
        EXPECT_EQ(xml, c.out) << c.in;
    }
}
