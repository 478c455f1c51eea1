/*
 * Checks the XML form of the attributes that model elements have in common, with ZyActor as the
 * sample kind. Save turns an actor into a DOM element of a given document, and Read builds a new
 * actor from an element, which the tests hold in a unique_ptr. Some tests go through both steps
 * and compare the results, while others parse hand-written XML to see what Read accepts, ignores
 * or refuses with null.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "XmlTestSupport.h"
#include "ZyActor.h"

using namespace xercesc;

TEST(ZyCommonXml, PlainActorWritesTheSharedPartOnly)
{
    auto doc = zytest::NewDoc();
    ZyActor actor("Buyer", nullptr);
    DOMElement* element = actor.Save(doc.get());
    ASSERT_NE(element, nullptr);
    // The compared text is exactly 52 characters long and ends at the closing bracket of the start
    // tag. The cut leaves out the Guid child, whose numbers the test doesn't fix.
    EXPECT_EQ(zytest::ToXml(element).substr(0, 52), "<Actor HasStereoType=\"false\" Name=\"Buyer\" Type=\"31\">");
    EXPECT_FALSE(ZyXml::HasAttribute(element, "CodeName"));
    EXPECT_FALSE(ZyXml::HasAttribute(element, "Comment"));
    EXPECT_FALSE(ZyXml::HasAttribute(element, "StereoType"));
    EXPECT_EQ(zytest::ChildNames(element), "Guid");

    std::unique_ptr<ZyActor> back(ZyActor::Read(element));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetGuid(), actor.GetGuid());
    EXPECT_EQ(back->GetName(), "Buyer");
    EXPECT_EQ(back->GetStoredCodeName(), "");
    EXPECT_EQ(back->GetParentPkg(), nullptr);
    EXPECT_TRUE(back->GetSourceRelationList().empty());
    // Save returns a detached element, which matters here because Xerces refuses to release a node
    // that has a parent. The call has to come while doc is still alive.
    element->release();
}

TEST(ZyCommonXml, AllTextsRoundTrip)
{
    auto doc = zytest::NewDoc();
    ZyActor actor("Käufer", nullptr);
    actor.SetCodeName("Buyer");
    actor.SetComment("a & b <c>");
    actor.SetStereoType("«actor»");
    DOMElement* element = actor.Save(doc.get());
    EXPECT_EQ(zytest::Attr(element, "HasStereoType"), "true");
    std::unique_ptr<ZyActor> back(ZyActor::Read(element));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetName(), "Käufer");
    EXPECT_EQ(back->GetStoredCodeName(), "Buyer");
    EXPECT_EQ(back->GetComment(), "a & b <c>");
    EXPECT_EQ(back->GetStereoType(), "«actor»");
    element->release();
}

TEST(ZyCommonXml, EmptyNameIsWrittenAndSurvives)
{
    auto doc = zytest::NewDoc();
    ZyActor actor("", nullptr);
    DOMElement* element = actor.Save(doc.get());
    EXPECT_TRUE(ZyXml::HasAttribute(element, "Name"));
    std::unique_ptr<ZyActor> back(ZyActor::Read(element));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetName(), "");
    element->release();
}

struct StereoCase
{
    const char* attributes;
    const char* stereotype;
};

TEST(ZyCommonXml, StereotypeComesFromTheTextAlone)
{
    // The text decides and the flag is ignored: the third row says false but carries "x", so the
    // actor reports a stereotype, while the second says true without text and reports none.
    const StereoCase cases[] = {
        {"HasStereoType=\"true\" StereoType=\"s\"", "s"},
        {"HasStereoType=\"true\"", ""},
        {"HasStereoType=\"false\" StereoType=\"x\"", "x"},
    };
    for (const StereoCase& c : cases)
    {
        auto doc = zytest::Parse(std::string("<Actor Name=\"A\" ") + c.attributes + "/>");
        std::unique_ptr<ZyActor> actor(ZyActor::Read(zytest::Root(doc)));
        ASSERT_NE(actor, nullptr) << c.attributes;
        EXPECT_EQ(actor->GetStereoType(), c.stereotype) << c.attributes;
        EXPECT_EQ(actor->HasStereoType(), *c.stereotype != '\0');
    }
}

TEST(ZyCommonXml, EachKindKeepsItsOwnTypeCode)
{
    // None of these values may reach the actor, be it text, a number with trailing letters, a
    // negative, a code other than 31 or a number too large for 32 bits.
    const char* types[] = {"abc", "  42xyz", "-3", "35", "44", "999999999999999999"};
    for (const char* type : types)
    {
        auto doc = zytest::Parse(std::string("<Actor Name=\"A\" Type=\"") + type + "\"/>");
        std::unique_ptr<ZyActor> actor(ZyActor::Read(zytest::Root(doc)));
        ASSERT_NE(actor, nullptr) << type;
        EXPECT_EQ(actor->GetType(), TypeActor) << type;
    }
}

struct DropCase
{
    const char* xml;
    bool read;
};

TEST(ZyCommonXml, ReaderDropsWrongUnnamedOrUnidentifiedElements)
{
    // A missing Name, another tag, a tag in the wrong case and an all-zero Guid each lead to null.
    // An empty Name is accepted, and so is an absent Guid, so an absent identity and a zero one
    // are different cases.
    const DropCase cases[] = {
        {"<Actor Type=\"31\"/>", false},
        {"<UseCase Name=\"A\"/>", false},
        {"<actor Name=\"A\"/>", false},
        {"<Actor Name=\"A\"><Guid ID1=\"0\" ID2=\"0\" ID3=\"0\" ID4=\"0\"/></Actor>", false},
        {"<Actor Name=\"A\"/>", true},
        {"<Actor Name=\"\"/>", true},
    };
    for (const DropCase& c : cases)
    {
        auto doc = zytest::Parse(c.xml);
        std::unique_ptr<ZyActor> actor(ZyActor::Read(zytest::Root(doc)));
        EXPECT_EQ(actor != nullptr, c.read) << c.xml;
    }
    EXPECT_EQ(ZyActor::Read(nullptr), nullptr);
}

TEST(ZyCommonXml, OnlyTheElementsOwnGuidChildIsItsIdentity)
{
    // The Guid sits below Ref, one level too deep, so Read must not take it. The actor still ends
    // up with a non-null identity.
    auto doc = zytest::Parse("<Actor Name=\"A\"><Ref><Guid ID1=\"5\" ID2=\"6\" ID3=\"7\" ID4=\"8\"/></Ref></Actor>");
    std::unique_ptr<ZyActor> actor(ZyActor::Read(zytest::Root(doc)));
    ASSERT_NE(actor, nullptr);
    EXPECT_NE(actor->GetGuid(), ZyGuid(5, 6, 7, 8));
    EXPECT_FALSE(actor->GetGuid().IsNull());

    auto own = zytest::Parse("<Actor Name=\"A\"><Guid ID1=\"1\" ID2=\"2\" ID3=\"3\" ID4=\"4\"/></Actor>");
    std::unique_ptr<ZyActor> identified(ZyActor::Read(zytest::Root(own)));
    ASSERT_NE(identified, nullptr);
    EXPECT_EQ(identified->GetGuid(), ZyGuid(1, 2, 3, 4));
}
