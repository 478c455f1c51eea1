/*
 * Checks a single attribute outside a class: the numbered names it gives itself, the test of its
 * flag word, the accessor names built from its own name, and its XML form. Most tests walk a table
 * and build a fresh attribute per row, so rows meet only in the name counter, which is static and
 * is put back by the test that sets it.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "XmlTestSupport.h"
#include "ZyAttribute.h"

using namespace xercesc;

TEST(ZyAttribute, KindsShareOneCounterAndChooseNameAndType)
{
    // SetTempNumber returns the old counter value, which the last line of the test restores.
    const unsigned long saved = ZyAttribute::SetTempNumber(1);
    struct Case
    {
        int kind;
        const char* name;
        const char* type;
    };
    // Row order matters: each construction takes the next number whatever its kind, so the third
    // row becomes g_var3. Kind 7 gets the same name stem and type as kind 0.
    const Case cases[] = {
        {0, "Attribute_1", "int"}, {1, "Enum_2", ""},     {3, "g_var3", "int"},
        {2, "Union_4", "int"},     {4, "Member_5", "int"}, {7, "Attribute_6", "int"},
    };
    for (const Case& c : cases)
    {
        ZyAttribute attribute(c.kind);
        EXPECT_EQ(attribute.GetName(), c.name) << c.kind;
        EXPECT_EQ(attribute.GetType(), c.type) << c.kind;
        EXPECT_EQ(attribute.GetAttr(), 1) << c.kind;
    }
    ZyAttribute source(0);
    const unsigned long before = ZyAttribute::GetTempNumber();
    source.SetInitialValue("42");
    std::unique_ptr<ZyAttribute> copy(source.Copy());
    EXPECT_EQ(ZyAttribute::GetTempNumber(), before);
    EXPECT_EQ(copy->GetName(), source.GetName());
    EXPECT_EQ(copy->GetInitialValue(), "42");
    ZyAttribute::SetTempNumber(saved);
}

TEST(ZyAttribute, FlagWordTestRule)
{
    struct Case
    {
        int word;
        int mask;
        int expected;
    };
    // Masks 1 to 3 are compared as a value with the two low bits, so word 3 fails mask 1 although
    // that bit is set. A larger mask needs all its bits: 7 & 5 is 5 and passes, 3 & 5 is 1 and
    // fails. Zero and negative masks give 0, even -1 against -1.
    const Case cases[] = {
        {1, 0, 0},    {7, 0, 0},    {1, 1, 1},    {3, 1, 0},    {2, 2, 1},    {3, 3, 1},
        {7, 5, 1},    {3, 5, 0},    {0xC, 8, 1},  {3, 4, 0},    {192, 0x40, 1}, {192, 0x80, 1},
        {192, 1, 0},  {192, 3, 0},  {-1, -1, 0},  {7, -4, 0},
    };
    for (const Case& c : cases)
    {
        ZyAttribute attribute("a");
        attribute.SetAttr(c.word);
        EXPECT_EQ(attribute.TestAttr(c.mask), c.expected) << c.word << " mask " << c.mask;
    }
}

TEST(ZyAttribute, SetterAndGetterNames)
{
    struct Case
    {
        const char* name;
        const char* setter;
        const char* getter;
    };
    // One leading "m_" is cut off and the rest is used as it stands, without a capital: m_m_Count
    // keeps its second prefix, mm_x has none to lose, and m_ leaves the bare verb.
    const Case cases[] = {
        {"m_value", "Setvalue", "Getvalue"},
        {"mm_x", "Setmm_x", "Getmm_x"},
        {"m_", "Set", "Get"},
        {"size", "Setsize", "Getsize"},
        {"m_m_Count", "Setm_Count", "Getm_Count"},
    };
    for (const Case& c : cases)
    {
        ZyAttribute attribute(c.name);
        attribute.SetType("double");
        attribute.SetCodeName("ignored");
        std::string name;
        std::string type;
        EXPECT_EQ(attribute.GetSetor(name, type), 1);
        EXPECT_EQ(name, c.setter);
        EXPECT_EQ(type, "double");
        EXPECT_EQ(attribute.GetAccessor(name, type), 1);
        EXPECT_EQ(name, c.getter);
    }
}

TEST(ZyAttribute, CodeNameIsKeptButNotUsed)
{
    ZyAttribute attribute("y");
    attribute.SetCodeName("x");
    EXPECT_EQ(attribute.GetCodeName(), "y");
    auto doc = zytest::NewDoc();
    DOMElement* element = attribute.Save(doc.get());
    EXPECT_EQ(zytest::Attr(element, "Name"), "y");
    EXPECT_EQ(zytest::Attr(element, "CodeName"), "x");
    std::unique_ptr<ZyAttribute> back(ZyAttribute::Read(element));
    ASSERT_NE(back, nullptr);
    // The fields are read directly because GetCodeName answers with the name.
    EXPECT_EQ(back->m_strName, "y");
    EXPECT_EQ(back->m_strCodeName, "x");
    element->release();
}

TEST(ZyAttribute, SetNameRefusesTheEmptyText)
{
    ZyAttribute attribute("kept");
    EXPECT_EQ(attribute.SetName(""), 0);
    EXPECT_EQ(attribute.GetName(), "kept");
    EXPECT_EQ(attribute.SetType(""), 1);
    EXPECT_EQ(attribute.GetType(), "");
}

// An enumeration item (empty type) and a nameless attribute used to change
// or vanish on save and load.
TEST(ZyAttribute, EmptyTypeAndEmptyNameSurviveSaveAndLoad)
{
    ZyAttribute item(1);
    ZyAttribute nameless("");
    auto doc = zytest::NewDoc();
    for (ZyAttribute* attribute : {&item, &nameless})
    {
        DOMElement* element = attribute->Save(doc.get());
        // Both must be written even when empty: the reader takes a missing Type for int and
        // refuses an element without Name.
        EXPECT_TRUE(ZyXml::HasAttribute(element, "Type"));
        EXPECT_TRUE(ZyXml::HasAttribute(element, "Name"));
        std::unique_ptr<ZyAttribute> back(ZyAttribute::Read(element));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetName(), attribute->GetName());
        EXPECT_EQ(back->GetType(), attribute->GetType());
        element->release();
    }
}

TEST(ZyAttribute, ReaderTable)
{
    struct Case
    {
        const char* xml;
        bool read;
        const char* type;
        int visual;
        const char* initial;
    };
    // Visual is read up to the first character that is no digit, so 6x gives 6 and x6 gives 0; a
    // number too large stops at 2147483647, and a missing one gives 1. For refused rows the last
    // three columns are not looked at.
    const Case cases[] = {
        {"<Attribute Name=\"a\"/>", true, "int", 1, ""},
        {"<Attribute Name=\"a\" Visual=\"6x\" Type=\"char*\" InitialValue=\"0\"/>", true, "char*", 6, "0"},
        {"<Attribute Name=\"a\" Visual=\"x6\"/>", true, "int", 0, ""},
        {"<Attribute Name=\"a\" Visual=\"99999999999999999999\"/>", true, "int", 2147483647, ""},
        {"<Attribute Name=\"a\" Type=\"\"/>", true, "", 1, ""},
        {"<Attribute Type=\"int\"/>", false, "", 0, ""},
        {"<attribute Name=\"a\"/>", false, "", 0, ""},
        {"<Method Name=\"a\"/>", false, "", 0, ""},
    };
    for (const Case& c : cases)
    {
        auto doc = zytest::Parse(c.xml);
        std::unique_ptr<ZyAttribute> attribute(ZyAttribute::Read(zytest::Root(doc)));
        ASSERT_EQ(attribute != nullptr, c.read) << c.xml;
        if (!attribute)
            continue;
        EXPECT_EQ(attribute->GetType(), c.type) << c.xml;
        EXPECT_EQ(attribute->GetAttr(), c.visual) << c.xml;
        EXPECT_EQ(attribute->GetInitialValue(), c.initial) << c.xml;
    }
    EXPECT_EQ(ZyAttribute::Read(nullptr), nullptr);
}
