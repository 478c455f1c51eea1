/*
 * Checks that ZyXml finds and writes the same attributes and elements whether a name is given as a
 * wide or a narrow string, and that null, absent and partly matching names are turned down.
 * Documents are either parsed from short literals through the Parse helper or built with
 * NewDocument. Most checks run both overloads on the same node, so a difference between the two
 * lookup paths shows up directly.
 */
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "ZyXml.h"

using namespace xercesc;

namespace {

// A failure is recorded here without stopping the test, because gtest's ASSERT macros cannot be
// used in a function that returns a value. Tests therefore assert on the result before using it.
ZyXml::DocumentPtr Parse(const std::string& xml)
{
    ZyXml::DocumentPtr doc = ZyXml::ParseMemory(xml, "names");
    EXPECT_TRUE(doc) << xml;
    return doc;
}

} // namespace

// "Nam" and "Name" are tried both ways round, so either string may be the one that ends first. The
// "Näme" pair differs because the UTF-8 bytes are not decoded: 0xC3 is compared with the single
// unit 0xE4.
TEST(XmlName, NarrowNamesCompareWithoutConversion)
{
    struct Case
    {
        const XMLCh* text;
        const char* ascii;
        bool equal;
    } cases[] = {
        {u"Name", "Name", true},   {u"Name", "Nam", false}, {u"Nam", "Name", false},
        {u"", "", true},           {u"name", "Name", false}, {u"Näme", "N\xC3\xA4me", false},
        {nullptr, "Name", false},  {u"Name", nullptr, false},
    };
    // The null name is replaced for the message, since streaming a null char pointer is undefined.
    for (const Case& c : cases)
        EXPECT_EQ(ZyXml::Equals(c.text, c.ascii), c.equal) << (c.ascii ? c.ascii : "(null)");
}

// Both ways of naming an attribute find the same thing, in one lookup each;
// an absent attribute leaves the value as it was.
TEST(XmlName, AttributesReadTheSameByEitherName)
{
    // Values may hold non-ASCII text and references; only the names must be ASCII. The "name" row
    // below shows that case counts.
    ZyXml::DocumentPtr doc = Parse("<Root Name=\"Größe\" Empty=\"\" Type=\"7\" Amp=\"a&amp;b\"/>");
    ASSERT_TRUE(doc);
    const DOMElement* root = doc->getDocumentElement();
    struct Case
    {
        const XMLCh* wide;
        const char* narrow;
        bool present;
        const char* value;
    } cases[] = {
        {u"Name", "Name", true, "Größe"}, {u"Empty", "Empty", true, ""}, {u"Type", "Type", true, "7"},
        {u"Amp", "Amp", true, "a&b"},     {u"Missing", "Missing", false, "kept"}, {u"name", "name", false, "kept"},
    };
    for (const Case& c : cases)
    {
        // Preset to a text no attribute holds, so that an absent attribute can be seen to leave it
        // alone while the empty one clears it.
        std::string wide = "kept";
        std::string narrow = "kept";
        EXPECT_EQ(ZyXml::GetAttribute(root, c.wide, wide), c.present) << c.narrow;
        EXPECT_EQ(ZyXml::GetAttribute(root, c.narrow, narrow), c.present) << c.narrow;
        EXPECT_EQ(wide, c.value) << c.narrow;
        EXPECT_EQ(narrow, c.value) << c.narrow;
        EXPECT_EQ(ZyXml::HasAttribute(root, c.wide), c.present) << c.narrow;
        EXPECT_EQ(ZyXml::HasAttribute(root, c.narrow), c.present) << c.narrow;
    }
    // A null element counts as having no attributes, for both overloads.
    std::string value = "kept";
    EXPECT_FALSE(ZyXml::GetAttribute(nullptr, u"Name", value));
    EXPECT_FALSE(ZyXml::GetAttribute(nullptr, "Name", value));
    EXPECT_EQ(value, "kept");
}

// An attribute whose value is more than one text node (built through the
// DOM, never by the parser) still reads whole.
TEST(XmlName, AttributeValueOfSeveralTextNodesReadsWhole)
{
    ZyXml::DocumentPtr doc = ZyXml::NewDocument("Root");
    DOMAttr* attribute = doc->createAttribute(u"Name");
    attribute->appendChild(doc->createTextNode(u"first "));
    attribute->appendChild(doc->createTextNode(u"second"));
    doc->getDocumentElement()->setAttributeNode(attribute);
    std::string value;
    // Two text children send AttributeValue down its general path; taking only the first child
    // would give "first ".
    ASSERT_TRUE(ZyXml::GetAttribute(doc->getDocumentElement(), u"Name", value));
    EXPECT_EQ(value, "first second");
    EXPECT_TRUE(XMLString::equals(ZyXml::AttributeValue(attribute), u"first second"));
}

TEST(XmlName, WrittenByEitherNameReadsBack)
{
    ZyXml::DocumentPtr doc = ZyXml::NewDocument("Root");
    DOMElement* root = doc->getDocumentElement();
    // Names are written in both forms but all read back by narrow name, so the stored name cannot
    // depend on how it was given.
    ZyXml::SetAttribute(root, u"Wide", "w");
    ZyXml::SetAttribute(root, "Narrow", "n");
    // Goes through FormatInt, so the sign must survive as the text "-5".
    ZyXml::SetIntAttribute(root, u"Number", -5);
    ZyXml::SetBoolAttribute(root, u"Flag", true);
    std::string xml;
    ASSERT_TRUE(ZyXml::Serialize(doc.get(), xml));
    ZyXml::DocumentPtr back = Parse(xml);
    ASSERT_TRUE(back);
    std::string text;
    const std::pair<const char*, const char*> written[] = {{"Wide", "w"}, {"Narrow", "n"}, {"Number", "-5"}, {"Flag", "true"}};
    for (const auto& [name, value] : written)
    {
        ASSERT_TRUE(ZyXml::GetAttribute(back->getDocumentElement(), name, text)) << name;
        EXPECT_EQ(text, value) << name;
    }
}

TEST(XmlName, ElementsAreFoundByEitherName)
{
    // The leading text shows that nodes other than elements are passed over. Of the two Guid
    // elements only the second has an attribute, so the hasAttributes check below proves that the
    // first one was returned.
    ZyXml::DocumentPtr doc = Parse("<Root>text<Guid/><Class/><Guid ID1=\"2\"/></Root>");
    ASSERT_TRUE(doc);
    const DOMElement* root = doc->getDocumentElement();
    const DOMElement* wide = ZyXml::FirstChildElement(root, u"Guid");
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide, ZyXml::FirstChildElement(root, "Guid"));
    EXPECT_FALSE(wide->hasAttributes());
    EXPECT_TRUE(ZyXml::NameIs(wide, u"Guid"));
    EXPECT_TRUE(ZyXml::NameIs(wide, "Guid"));
    // A name that is only the beginning of the element's name must not match.
    EXPECT_FALSE(ZyXml::NameIs(wide, u"Gui"));
    EXPECT_FALSE(ZyXml::NameIs(nullptr, "Guid"));
    EXPECT_EQ(ZyXml::FirstChildElement(root, u"Missing"), nullptr);
    EXPECT_EQ(ZyXml::FirstChildElement(nullptr, u"Guid"), nullptr);
}

TEST(XmlName, TableIndexStopsAtTheFirstEmptyName)
{
    // The empty entry at index 2 ends the table, so "Hidden" at index 3 gives -1 although the
    // count is 5. With a count of 1 the search ends before "Package", and the empty name finds
    // nothing because the loop stops before comparing it.
    const char* const table[5] = {"UMLModel", "Package", "", "Hidden", "Late"};
    EXPECT_EQ(ZyXml::IndexOf(u"UMLModel", table, 5), 0);
    EXPECT_EQ(ZyXml::IndexOf(u"Package", table, 5), 1);
    EXPECT_EQ(ZyXml::IndexOf(u"Hidden", table, 5), -1);
    EXPECT_EQ(ZyXml::IndexOf(u"Package", table, 1), -1);
    EXPECT_EQ(ZyXml::IndexOf(u"", table, 5), -1);
}
