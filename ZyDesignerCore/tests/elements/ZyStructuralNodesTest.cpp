/*
 * Runs shared checks over a table of node kinds, then tests what is particular to notes and nodes.
 * Each table row wraps the static functions of one class in callables, so a single loop can read,
 * name and create kinds that have no common static interface. The shared checks cover which XML
 * elements a reader accepts and how temporary names are numbered. Those numbers are static
 * counters, one per kind, so tests that set them put the old values back.
 */
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "XmlTestSupport.h"
#include "ZyActivity.h"
#include "ZyComponent.h"
#include "ZyDecision.h"
#include "ZyDependencyRelation.h"
#include "ZyDevice.h"
#include "ZyEnd.h"
#include "ZyNode.h"
#include "ZyNote.h"
#include "ZyRelationshipOfNoteWithTheObject.h"
#include "ZyStart.h"
#include "ZyState.h"
#include "ZySwimlane.h"
#include "ZySynchronization.h"
#include "ZyUseCase.h"

using namespace xercesc;

namespace {

// The read and makeDefault callables return raw pointers that the caller must take over.
struct KindCase
{
    const char* element;
    int typeCode;
    std::function<ZyObjectRoot*(const DOMNode*)> read;
    std::function<unsigned long()> getTempNumber;
    std::function<unsigned long(unsigned long)> setTempNumber;
    std::function<ZyObjectRoot*()> makeDefault;
};

// Kind has to offer kElementName, kTypeCode, Read, the two temporary number functions and a
// default constructor; a class lacking one does not compile here. A new kind joins the shared
// tests by being listed in Kinds.
template <class Kind>
KindCase Case()
{
    return {Kind::kElementName,
            Kind::kTypeCode,
            [](const DOMNode* node) -> ZyObjectRoot* { return Kind::Read(node); },
            [] { return Kind::GetTempNumber(); },
            [](unsigned long number) { return Kind::SetTempNumber(number); },
            []() -> ZyObjectRoot* { return new Kind(); }};
}

const std::vector<KindCase>& Kinds()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<KindCase> kinds = {
        Case<ZyUseCase>(),   Case<ZyComponent>(), Case<ZyNode>(),     Case<ZyDevice>(),
        Case<ZyNote>(),      Case<ZyActivity>(),  Case<ZyDecision>(), Case<ZySwimlane>(),
        Case<ZySynchronization>(), Case<ZyState>(), Case<ZyStart>(), Case<ZyEnd>(),
    };
    return kinds;
}

std::string Lower(std::string text)
{
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::unique_ptr<ZyObjectRoot> ReadXml(const KindCase& kind, const std::string& xml)
{
    auto doc = zytest::Parse(xml);
    return std::unique_ptr<ZyObjectRoot>(kind.read(zytest::Root(doc)));
}

} // namespace

TEST(ZyNodeKinds, ReadersTakeOnlyTheirOwnNamedElement)
{
    for (const KindCase& kind : Kinds())
    {
        const std::string name = kind.element;
        SCOPED_TRACE(name);
        // Element names are case-sensitive, so "node" is not accepted for "Node". A missing Name
        // attribute also fails the read, whereas one that is present but empty passes.
        EXPECT_EQ(ReadXml(kind, "<" + Lower(name) + " Name=\"A\"/>"), nullptr);
        EXPECT_EQ(ReadXml(kind, "<" + name + " Comment=\"no name\"/>"), nullptr);
        EXPECT_EQ(ReadXml(kind, "<Actor Name=\"A\"/>"), nullptr);

        std::unique_ptr<ZyObjectRoot> unnamed = ReadXml(kind, "<" + name + " Name=\"\"/>");
        ASSERT_NE(unnamed, nullptr);
        EXPECT_EQ(unnamed->GetName(), "");

        // The kind keeps its own type code, whatever the file claims.
        std::unique_ptr<ZyObjectRoot> forged = ReadXml(kind, "<" + name + " Name=\"B\" Type=\"33\"/>");
        ASSERT_NE(forged, nullptr);
        EXPECT_EQ(forged->GetType(), kind.typeCode);
        EXPECT_EQ(forged->GetName(), "B");
    }
}

TEST(ZyNodeKinds, EachKindCountsItsTemporaryNamesAlone)
{
    const std::vector<KindCase>& kinds = Kinds();
    for (std::size_t k = 0; k < kinds.size(); ++k)
    {
        SCOPED_TRACE(kinds[k].element);
        // Counters of all kinds are noted before any change, both to restore the one under test
        // and to show that the others did not move.
        std::vector<unsigned long> before;
        for (const KindCase& other : kinds)
            before.push_back(other.getTempNumber());

        // SetTempNumber returns the number it replaces. Each default construction then takes the
        // current number and advances it, so the two objects end in _10 and _11.
        EXPECT_EQ(kinds[k].setTempNumber(10), before[k]);
        std::unique_ptr<ZyObjectRoot> first(kinds[k].makeDefault());
        std::unique_ptr<ZyObjectRoot> second(kinds[k].makeDefault());
        const std::string prefix = first->GetName().substr(0, first->GetName().find('_'));
        EXPECT_EQ(first->GetName(), prefix + "_10");
        EXPECT_EQ(second->GetName(), prefix + "_11");
        EXPECT_EQ(first->GetType(), kinds[k].typeCode);
        EXPECT_EQ(first->GetParentPkg(), nullptr);
        for (std::size_t i = 0; i < kinds.size(); ++i)
            EXPECT_TRUE(i == k || kinds[i].getTempNumber() == before[i]) << kinds[i].element;
        // Restores the counter, which the two constructions left at 12.
        kinds[k].setTempNumber(before[k]);
    }
}

// GetTempName uses up a number: after "Start_1" the counter stands at 2. The earlier values are
// saved first and put back at the end.
TEST(ZyNodeKinds, TemporaryNamePrefixes)
{
    const unsigned long useCases = ZyUseCase::SetTempNumber(1);
    const unsigned long bars = ZySynchronization::SetTempNumber(1);
    const unsigned long starts = ZyStart::SetTempNumber(1);
    EXPECT_EQ(ZyUseCase::GetTempName(), "UseCase_1");
    EXPECT_EQ(ZySynchronization::GetTempName(), "Synchronization_1");
    EXPECT_EQ(ZyStart::GetTempName(), "Start_1");
    EXPECT_EQ(ZyStart::GetTempNumber(), 2u);
    ZyUseCase::SetTempNumber(useCases);
    ZySynchronization::SetTempNumber(bars);
    ZyStart::SetTempNumber(starts);
}

TEST(ZyNote, ContentDefaultsAndReadsAsWritten)
{
    EXPECT_EQ(ZyNote().GetContent(), "Default note");
    EXPECT_EQ(ZyNote("N", nullptr).GetContent(), "Default note");

    struct ContentCase
    {
        const char* xml;
        const char* content;
    };
    // The default text stays only when the Content attribute is absent. The line break is written
    // as a character reference because XML turns a raw one inside an attribute into a space.
    const ContentCase cases[] = {
        {"<Note Name=\"N\"/>", "Default note"},
        {"<Note Name=\"N\" Content=\"\"/>", ""},
        {"<Note Name=\"N\" Content=\"two&#xA;lines\"/>", "two\nlines"},
    };
    for (const ContentCase& c : cases)
    {
        auto doc = zytest::Parse(c.xml);
        std::unique_ptr<ZyNote> note(ZyNote::Read(zytest::Root(doc)));
        ASSERT_NE(note, nullptr) << c.xml;
        EXPECT_EQ(note->GetContent(), c.content) << c.xml;
    }
}

TEST(ZyNode, MissingTextsReadEmpty)
{
    auto doc = zytest::Parse("<Node Name=\"N\" NetworkAddress=\"host:1\"/>");
    std::unique_ptr<ZyNode> node(ZyNode::Read(zytest::Root(doc)));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetNetworkAddress(), "host:1");
    EXPECT_EQ(node->GetCardinality(), "");
}

// The result is the end that is not the note: the source of an incoming relation, or the target of
// an outgoing one.
TEST(ZyNote, RelationalObjectIsTheOtherEndOfTheFirstRelation)
{
    ZyNote note("N", nullptr);
    ZyNode target("T", nullptr);
    ZyUseCase source("S", nullptr);
    EXPECT_EQ(note.GetRelationalObjectOfNote(), nullptr);

    ZyDependencyRelation incoming("in", nullptr);
    incoming.SetRelationObject(&source, &note);
    EXPECT_EQ(note.GetRelationalObjectOfNote(), &source);

    // The relations the note starts are searched first, whatever their kind.
    ZyRelationshipOfNoteWithTheObject anchor("anchor", nullptr);
    anchor.SetRelationObject(&note, &target);
    // The outgoing anchor wins although the incoming dependency was linked first.
    EXPECT_EQ(note.GetRelationalObjectOfNote(), &target);
}

// A copy takes over the name and texts but gets a new guid, no relations and no parent package.
TEST(ZyNode, CopyKeepsTextsButNotIdentityOrLinks)
{
    ZyNode node("Server", nullptr);
    node.SetNetworkAddress("10.0.0.1");
    node.SetCardinality("2");
    ZyDevice disk("Disk", nullptr);
    ZyDependencyRelation uses("uses", nullptr);
    uses.SetRelationObject(&node, &disk);

    std::unique_ptr<ZyObjectRoot> copied(node.Copy());
    // Copy returns the base type, so the cast also proves that a ZyNode was made.
    auto* copy = dynamic_cast<ZyNode*>(copied.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "Server");
    EXPECT_EQ(copy->GetNetworkAddress(), "10.0.0.1");
    EXPECT_EQ(copy->GetCardinality(), "2");
    EXPECT_NE(copy->GetGuid(), node.GetGuid());
    EXPECT_TRUE(copy->GetSourceRelationList().empty());
    EXPECT_EQ(copy->GetParentPkg(), nullptr);
    // The relation still starts at the original node, so copying did not redirect it.
    EXPECT_EQ(uses.GetSource(), &node);
}
