/*
 * Runs one set of tests over nine relation classes, so that a rule they share is stated once. Case
 * turns the static members of a class into a KindCase of constants and callables, AllKinds
 * collects these, and the parameterized fixture hands one to each test run. The static read maps
 * are cleared around each run. The last test stands apart and covers a point on which kinds
 * differ, namely whether an element without a name can be read.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "XmlTestSupport.h"
#include "ZyActor.h"
#include "ZyAggregationRelation.h"
#include "ZyAssociationRelation.h"
#include "ZyCompositionRelation.h"
#include "ZyDependencyRelation.h"
#include "ZyGeneralizationRelation.h"
#include "ZyPackage.h"
#include "ZyRealizeRelation.h"
#include "ZyRelationshipOfNode.h"
#include "ZyRelationshipOfNoteWithTheObject.h"
#include "ZyRelationshipOfUseCaseWithActor.h"

using namespace xercesc;

namespace {

// Hides the concrete class behind plain values and functions, which lets classes of different
// types share one parameter type.
struct KindCase
{
    const char* element;
    int typeCode;
    bool nameRequired;
    // Returns a new object that the caller owns. Each call also uses up one temporary name of that
    // kind.
    std::function<ZyRelation*()> make;
    std::function<ZyRelation*(const DOMNode*)> read;
    std::function<unsigned long(unsigned long)> setTempNumber;
};

// A class that lacks one of the static members used here, or a default constructor, fails to
// compile rather than being skipped.
template <class Kind>
KindCase Case()
{
    // The values must follow the order of the fields in KindCase, as they are matched by position.
    return {Kind::kElementName,
            Kind::kTypeCode,
            Kind::kNameRequired,
            [] { return new Kind(); },
            [](const DOMNode* node) -> ZyRelation* { return Kind::Read(node); },
            [](unsigned long n) { return Kind::SetTempNumber(n); }};
}

// A new relation class gets all the parameterized tests by being added to this list.
std::vector<KindCase> AllKinds()
{
    return {Case<ZyAssociationRelation>(),         Case<ZyAggregationRelation>(),
            Case<ZyCompositionRelation>(),         Case<ZyDependencyRelation>(),
            Case<ZyGeneralizationRelation>(),      Case<ZyRealizeRelation>(),
            Case<ZyRelationshipOfNode>(),          Case<ZyRelationshipOfUseCaseWithActor>(),
            Case<ZyRelationshipOfNoteWithTheObject>()};
}

// Names the case in test output instead of dumping its bytes.
void PrintTo(const KindCase& kind, std::ostream* out)
{
    *out << kind.element;
}

class RelationKinds : public ::testing::TestWithParam<KindCase>
{
protected:
    void SetUp() override { ZyPackage::ClearReadMaps(); }
    void TearDown() override { ZyPackage::ClearReadMaps(); }
};

} // namespace

TEST_P(RelationKinds, RoundTripsThroughItsElement)
{
    const KindCase& kind = GetParam();
    ZyActor a("A", nullptr);
    ZyActor b("B", nullptr);
    // The ends have to be in the maps before the read below, or they would be queued instead of
    // bound.
    ZyPackage::EnterReadObject(&a);
    ZyPackage::EnterReadObject(&b);

    std::unique_ptr<ZyRelation> relation(kind.make());
    EXPECT_EQ(relation->GetType(), kind.typeCode);
    // A temporary name ends in a number too, so this name checks that the reader does not take a
    // user's name for a generated one.
    relation->SetName("Link7");
    relation->SetCodeName("link");
    relation->SetComment("c");
    relation->SetStereoType("s");
    relation->SetSourceMultiplicity("1");
    relation->SetDestMultiplicity("*");
    relation->SetSourceRole("from");
    relation->SetDestRole("to");
    relation->SetRelationObject(&a, &b);

    auto doc = zytest::NewDoc();
    DOMElement* element = relation->Save(doc.get());
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(ZyXml::NodeName(element), kind.element);
    EXPECT_EQ(zytest::ChildNames(element), "Guid DestinationObjectGuid SourceObjectGuid");
    EXPECT_EQ(zytest::Attr(element, "Type"), std::to_string(kind.typeCode));

    // The original is still alive during the read, so two relations with the same identifier hang
    // on the same actors for a while.
    std::unique_ptr<ZyRelation> back(kind.read(element));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetType(), kind.typeCode);
    EXPECT_EQ(back->GetGuid(), relation->GetGuid());
    EXPECT_EQ(back->GetName(), "Link7") << "the user's name must survive a load";
    EXPECT_EQ(back->GetStoredCodeName(), "link");
    EXPECT_EQ(back->GetComment(), "c");
    EXPECT_EQ(back->GetStereoType(), "s");
    EXPECT_EQ(back->GetSourceMultiplicity(), "1");
    EXPECT_EQ(back->GetDestMultiplicity(), "*");
    EXPECT_EQ(back->GetSourceRole(), "from");
    EXPECT_EQ(back->GetDestRole(), "to");
    EXPECT_EQ(back->GetSource(), &a);
    EXPECT_EQ(back->GetDest(), &b);
    // Save creates the element through the document but does not attach it, so it can be released
    // on its own.
    element->release();
}

TEST_P(RelationKinds, RefusesOtherElementNames)
{
    const KindCase& kind = GetParam();
    // The second name begins with the right one and has an x added, as in DependencyRelationx.
    for (const std::string& name : {std::string("Other"), std::string(kind.element) + "x"})
    {
        auto doc = zytest::Parse("<" + name + " Name=\"R\"/>");
        EXPECT_EQ(kind.read(zytest::Root(doc)), nullptr) << name;
    }
}

TEST_P(RelationKinds, TemporaryNamesFollowTheKindsCounter)
{
    const KindCase& kind = GetParam();
    // The counter is static and outlives the test, so its old value is kept and put back at the
    // end.
    const unsigned long previous = kind.setTempNumber(10);
    std::unique_ptr<ZyRelation> relation(kind.make());
    EXPECT_EQ(relation->GetName(), std::string(kind.element) + "_10");
    // Building one relation took number 10 and moved the counter to 11, which is what the setter
    // reports as the previous value.
    EXPECT_EQ(kind.setTempNumber(previous), 11u);
}

TEST_P(RelationKinds, CopyKeepsTextsButNotEnds)
{
    const KindCase& kind = GetParam();
    ZyActor a("A", nullptr);
    ZyActor b("B", nullptr);
    std::unique_ptr<ZyRelation> relation(kind.make());
    relation->SetRelationObject(&a, &b);
    relation->SetSourceRole("role");
    relation->SetVisibility(1);
    // The smart pointer to the base class stays the owner; the cast pointer below only looks at
    // the object.
    std::unique_ptr<ZyObjectRoot> copied(relation->Copy());
    auto* copy = dynamic_cast<ZyRelation*>(copied.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetType(), kind.typeCode);
    EXPECT_EQ(copy->GetName(), relation->GetName());
    EXPECT_NE(copy->GetGuid(), relation->GetGuid());
    EXPECT_EQ(copy->GetSource(), nullptr);
    EXPECT_EQ(copy->GetDest(), nullptr);
    EXPECT_EQ(copy->GetSourceRole(), "role");
    EXPECT_EQ(copy->GetVisibility(), 1);
    // The original is still the one entry in the actor's list, so copying registered nothing
    // there.
    EXPECT_EQ(a.GetSourceRelationList().size(), 1u);
}

// The element name becomes part of the test name. GoogleTest requires such names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllKinds, RelationKinds, ::testing::ValuesIn(AllKinds()),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.element); });

TEST(RelationNames, ClassicKindsRequireANameRelationshipsTakeOneWhenGiven)
{
    ZyPackage::ClearReadMaps();
    // Nobody has entered these identifiers, so the ends stay unbound; a read still succeeds,
    // because naming both ends is enough.
    const std::string ends = "<SourceObjectGuid><Guid ID1=\"1\"/></SourceObjectGuid>"
                             "<DestinationObjectGuid><Guid ID1=\"2\"/></DestinationObjectGuid>";
    auto unnamed = zytest::Parse("<DependencyRelation>" + ends + "</DependencyRelation>");
    EXPECT_EQ(ZyDependencyRelation::Read(zytest::Root(unnamed)), nullptr);

    // An empty Name attribute counts as a given name, unlike a missing one.
    auto empty = zytest::Parse("<DependencyRelation Name=\"\">" + ends + "</DependencyRelation>");
    std::unique_ptr<ZyDependencyRelation> dependency(ZyDependencyRelation::Read(zytest::Root(empty)));
    ASSERT_NE(dependency, nullptr);
    EXPECT_EQ(dependency->GetName(), "");

    const unsigned long previous = ZyRelationshipOfNode::SetTempNumber(4);
    auto nameless = zytest::Parse("<NodeAssociation>" + ends + "</NodeAssociation>");
    std::unique_ptr<ZyRelationshipOfNode> link(ZyRelationshipOfNode::Read(zytest::Root(nameless)));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetName(), "NodeAssociation_4");
    auto wrong = zytest::Parse("<Node Name=\"x\">" + ends + "</Node>");
    EXPECT_EQ(ZyRelationshipOfNode::Read(zytest::Root(wrong)), nullptr);
    // Starting from 4, the nameless read takes 4 and the refused one takes 5, which leaves 6. A
    // refused element therefore costs a number as well.
    EXPECT_EQ(ZyRelationshipOfNode::GetTempNumber(), 6u) << "every read uses up one temporary name";
    ZyRelationshipOfNode::SetTempNumber(previous);
    // Both relations still wait for their ends, so they are destroyed first and leave the queue
    // before the maps are cleared.
    dependency.reset();
    link.reset();
    ZyPackage::ClearReadMaps();
}
