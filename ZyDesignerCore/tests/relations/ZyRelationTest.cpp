/*
 * Checks what relations have in common, mostly by way of associations: back lists in the end
 * elements, assignment, edit marks, saving and reading. Reading has two stages. Read binds both
 * ends at once if the static maps know both identifiers; otherwise it binds neither and queues the
 * relation in m_mapOfRequestObjectIDForRelation. AdjustRelation later goes through that queue and
 * either binds a relation or deletes it. The reading tests use a fixture that clears this shared
 * state before and after each of them.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "XmlTestSupport.h"
#include "ZyActor.h"
#include "ZyAssociationRelation.h"
#include "ZyDependencyRelation.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

using namespace xercesc;

namespace {

// Writes the four words as signed decimals, so a word with its top bit set appears negative:
// 0xFFFFFFFF becomes -1. GetWord counts from 1.
std::string GuidXml(const ZyGuid& guid)
{
    return "<Guid ID1=\"" + std::to_string(static_cast<int32_t>(guid.GetWord(1))) + "\" ID2=\"" +
           std::to_string(static_cast<int32_t>(guid.GetWord(2))) + "\" ID3=\"" +
           std::to_string(static_cast<int32_t>(guid.GetWord(3))) + "\" ID4=\"" +
           std::to_string(static_cast<int32_t>(guid.GetWord(4))) + "\"/>";
}

// The name is always present, so a refusal in these tests comes from the ends and not from a
// missing name.
std::string AssociationXml(const std::string& attributes, const std::string& children)
{
    return "<AssociationRelation Name=\"R\" " + attributes + ">" + children + "</AssociationRelation>";
}

class ZyRelationRead : public ::testing::Test
{
protected:
    void SetUp() override { ZyPackage::ClearReadMaps(); }
    void TearDown() override { ZyPackage::ClearReadMaps(); }
};

} // namespace

TEST(ZyRelation, EndsKeepTheirBackListsInStep)
{
    ZyActor a("A", nullptr);
    ZyActor b("B", nullptr);
    ZyActor c("C", nullptr);
    ZyAssociationRelation other("other", nullptr);
    ZyAssociationRelation relation("R", nullptr);
    // Puts the relation into the actor's list directly; setting the source afterwards must not
    // enter it a second time.
    a.AddSourceRelation(&relation);
    relation.SetSource(&a); // re-setting moves it to the end of the list
    EXPECT_EQ(a.GetSourceRelationList().size(), 1u);
    other.SetSource(&a);
    // The list holds relation and then other. Setting the same source again takes relation out and
    // appends it, giving other, relation.
    relation.SetSource(&a);
    EXPECT_EQ(a.GetSourceRelationList().back(), &relation);

    // The setter returns the end it replaces, and moves the relation from the old actor's list to
    // the new one's.
    EXPECT_EQ(relation.SetSource(&b), &a);
    EXPECT_EQ(a.SearchSourceRelation(&relation), nullptr);
    EXPECT_EQ(b.SearchSourceRelation(&relation), &relation);
    relation.SetSource(nullptr);
    EXPECT_EQ(b.SearchSourceRelation(&relation), nullptr);

    {
        ZyAssociationRelation self("self", nullptr);
        // With one actor at both ends, the relation stands in two lists of the same object, and
        // its destructor must clear both.
        self.SetRelationObject(&c, &c);
        EXPECT_EQ(c.SearchSourceRelation(&self), &self);
        EXPECT_EQ(c.SearchDestRelation(&self), &self);
    }
    EXPECT_TRUE(c.GetSourceRelationList().empty());
    EXPECT_TRUE(c.GetDestRelationList().empty());
}

TEST(ZyRelation, AssignmentCopiesTheSharedTextsOnly)
{
    ZyActor a("A", nullptr);
    ZyActor b("B", nullptr);
    ZyAssociationRelation source("S", nullptr);
    source.SetComment("why");
    source.SetSourceRole("owner");
    ZyAssociationRelation target("T", nullptr);
    target.SetRelationObject(&a, &b);
    target.SetDestMultiplicity("0..*");
    target.SetVisibility(1);
    // Name and comment are taken over. Ends, multiplicities, roles and visibility stay the
    // target's own, because assigning ends would also have to change the back lists.
    target = source;
    EXPECT_EQ(target.GetName(), "S");
    EXPECT_EQ(target.GetComment(), "why");
    EXPECT_EQ(target.GetSource(), &a);
    EXPECT_EQ(target.GetDestMultiplicity(), "0..*");
    // The target never had a role, so an empty text shows that "owner" was not copied.
    EXPECT_EQ(target.GetSourceRole(), "");
    EXPECT_EQ(target.GetVisibility(), 1);
}

TEST(ZyRelation, TextEditsAreOfferedForSaving)
{
    ZyvaneModel model("M");
    ZyPackage* package = model.GetDefaultPkg();
    ZyAssociationRelation* relation = package->CreateAssociationRelation("R");
    // Clears the mark after the relation is created, so that only the edit below can set it.
    model.SetModifyFlag(false);
    relation->SetSourceMultiplicity("1");
    // The edit is made on the relation but must be visible at the model, two levels up.
    EXPECT_TRUE(model.GetModifyFlag());
}

TEST(ZyRelation, SaveWritesEndsVisibilityAndNonEmptyTexts)
{
    ZyActor a("A", nullptr);
    ZyActor b("B", nullptr);
    ZyAssociationRelation relation("R", nullptr);
    relation.SetRelationObject(&a, &b);
    auto doc = zytest::NewDoc();
    DOMElement* plain = relation.Save(doc.get());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(zytest::ChildNames(plain), "Guid DestinationObjectGuid SourceObjectGuid");
    // Visibility is written even when nobody set it, and 3 is its initial value.
    EXPECT_EQ(zytest::Attr(plain, "RelationVisibility"), "3");
    // Empty texts leave no attribute at all, instead of one with an empty value.
    for (const char* name : {"SourceMultiplicity", "DestMultiplicity", "SourceRole", "DestRole"})
        EXPECT_FALSE(ZyXml::HasAttribute(plain, name)) << name;

    relation.SetSourceMultiplicity("1");
    relation.SetDestMultiplicity("0...*");
    relation.SetSourceRole("owner");
    relation.SetDestRole("items");
    relation.SetVisibility(2);
    // Each call to Save builds a new element, so the plain one above keeps its state.
    DOMElement* full = relation.Save(doc.get());
    EXPECT_EQ(zytest::Attr(full, "SourceMultiplicity"), "1");
    EXPECT_EQ(zytest::Attr(full, "DestRole"), "items");
    EXPECT_EQ(zytest::Attr(full, "RelationVisibility"), "2");
    plain->release();
    full->release();
}

TEST(ZyRelation, RelationThatLostAnEndIsNotSaved)
{
    ZyActor a("A", nullptr);
    ZyAssociationRelation relation("R", nullptr);
    {
        // This actor dies before the relation does. Its destruction has to clear the relation's
        // end, or Save would follow a dangling pointer.
        ZyActor b("B", nullptr);
        relation.SetRelationObject(&a, &b);
    }
    auto doc = zytest::NewDoc();
    EXPECT_EQ(relation.Save(doc.get()), nullptr);
}

TEST_F(ZyRelationRead, EndsReadEarlierAreBoundAtOnce)
{
    ZyActor a("A", nullptr);
    ZyActor b("B", nullptr);
    ZyPackage::EnterReadObject(&a);
    ZyPackage::EnterReadObject(&b);
    // Only the leading digits of "2x" count, so the visibility becomes 2.
    auto doc = zytest::Parse(AssociationXml("RelationVisibility=\"2x\" SourceRole=\"r\"",
                                            "<SourceObjectGuid>" + GuidXml(a.GetGuid()) + "</SourceObjectGuid>"
                                            "<DestinationObjectGuid>" + GuidXml(b.GetGuid()) + "</DestinationObjectGuid>"));
    std::unique_ptr<ZyAssociationRelation> relation(ZyAssociationRelation::Read(zytest::Root(doc)));
    ASSERT_NE(relation, nullptr);
    EXPECT_EQ(relation->GetSource(), &a);
    EXPECT_EQ(relation->GetDest(), &b);
    EXPECT_EQ(relation->GetVisibility(), 2);
    EXPECT_EQ(relation->GetSourceRole(), "r");
    // With both ends known there is nothing left to wait for, and the queue stays empty.
    EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectIDForRelation.empty());
}

TEST_F(ZyRelationRead, AnEndReadLaterIsQueuedThenBoundByTheAdjustingPass)
{
    ZyvaneModel model("M");
    ZyPackage* package = model.GetDefaultPkg();
    ZyActor* a = package->CreateActor("A");
    // Exists already but is not yet in the maps, which stands for an element that comes later in
    // the document.
    ZyActor later("Later", nullptr);
    ZyPackage::EnterReadObject(a);
    auto doc = zytest::Parse(AssociationXml("", "<SourceObjectGuid>" + GuidXml(a->GetGuid()) + "</SourceObjectGuid>"
                                                "<DestinationObjectGuid>" + GuidXml(later.GetGuid()) +
                                                "</DestinationObjectGuid>"));
    ZyAssociationRelation* relation = ZyAssociationRelation::Read(zytest::Root(doc));
    ASSERT_NE(relation, nullptr);
    // The source is known, yet it stays unbound as well: binding happens for both ends together or
    // not at all.
    EXPECT_EQ(relation->GetSource(), nullptr);
    EXPECT_EQ(relation->GetDest(), nullptr);
    EXPECT_EQ(relation->GetVisibility(), 3);
    ASSERT_EQ(ZyPackage::m_mapOfRequestObjectIDForRelation.count(relation), 1u);
    // The package takes over the relation here, so no smart pointer is used in this test.
    ASSERT_EQ(package->AddAssociationRelation(relation, false), 1);

    ZyPackage::EnterReadObject(&later);
    // By now both identifiers can be found, so the pass binds the relation instead of deleting it.
    ZyvaneModel::AdjustRelation();
    EXPECT_EQ(relation->GetSource(), a);
    EXPECT_EQ(relation->GetDest(), &later);
    package->DelAssociationRelation(relation);
}

TEST_F(ZyRelationRead, AdjustingPassDeletesRelationsWhoseEndsNeverCame)
{
    ZyvaneModel model("M");
    ZyPackage* package = model.GetDefaultPkg();
    ZyActor* a = package->CreateActor("A");
    ZyPackage::EnterReadObject(a);
    // No object was entered under the identifier 1, 1, 1, 1, so the destination can never be
    // found.
    auto doc = zytest::Parse(AssociationXml("", "<SourceObjectGuid>" + GuidXml(a->GetGuid()) + "</SourceObjectGuid>"
                                                "<DestinationObjectGuid>" + GuidXml(ZyGuid(1, 1, 1, 1)) +
                                                "</DestinationObjectGuid>"));
    ZyAssociationRelation* relation = ZyAssociationRelation::Read(zytest::Root(doc));
    ASSERT_NE(relation, nullptr);
    ASSERT_EQ(package->AddAssociationRelation(relation, false), 1);
    // The pass deletes the relation, after which the local pointer is invalid; the checks below
    // look only at lists and the queue.
    ZyvaneModel::AdjustRelation();
    EXPECT_TRUE(package->m_listAssociationRelation.empty());
    EXPECT_TRUE(a->GetSourceRelationList().empty());
    EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectIDForRelation.empty());
}

TEST_F(ZyRelationRead, AnIdentifierOfSomethingThatIsNoElementIsNoEnd)
{
    ZyActor a("A", nullptr);
    // A relation has an identifier and can be in the read maps, but it cannot serve as the end of
    // another relation.
    ZyDependencyRelation notAnEnd("D", nullptr);
    ZyPackage::EnterReadObject(&a);
    ZyPackage::EnterReadObject(&notAnEnd);
    auto doc = zytest::Parse(AssociationXml("", "<SourceObjectGuid>" + GuidXml(a.GetGuid()) + "</SourceObjectGuid>"
                                                "<DestinationObjectGuid>" + GuidXml(notAnEnd.GetGuid()) +
                                                "</DestinationObjectGuid>"));
    std::unique_ptr<ZyAssociationRelation> relation(ZyAssociationRelation::Read(zytest::Root(doc)));
    ASSERT_NE(relation, nullptr);
    EXPECT_EQ(relation->GetDest(), nullptr);
    EXPECT_EQ(relation->GetSource(), nullptr);
    // The queue is keyed by pointer, so an entry left behind would make a later adjusting pass
    // touch freed memory.
    relation.reset();
    EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectIDForRelation.empty()) << "a deleted relation must leave the queue";
}

TEST_F(ZyRelationRead, RelationsWithoutBothEndsAreDropped)
{
    // Unknown to the maps, so a well-formed pair of ends with it would be queued rather than
    // refused.
    const ZyGuid end(7, 7, 7, 7);
    const std::string source = "<SourceObjectGuid>" + GuidXml(end) + "</SourceObjectGuid>";
    const std::string dest = "<DestinationObjectGuid>" + GuidXml(end) + "</DestinationObjectGuid>";
    // An end counts as missing if its element is absent, is empty, holds a child other than Guid,
    // or holds a Guid with ID1 of 0 and no other words.
    const std::string cases[] = {
        dest,
        "<SourceObjectGuid/>" + dest,
        "<SourceObjectGuid><Other ID1=\"1\"/></SourceObjectGuid>" + dest,
        "<SourceObjectGuid><Guid ID1=\"0\"/></SourceObjectGuid>" + dest,
        source,
        source + "<DestinationObjectGuid/>",
    };
    for (const std::string& children : cases)
    {
        auto doc = zytest::Parse(AssociationXml("", children));
        EXPECT_EQ(ZyAssociationRelation::Read(zytest::Root(doc)), nullptr) << children;
    }
    // Refused relations must leave no entry behind, since their objects are gone.
    EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectIDForRelation.empty());
}
