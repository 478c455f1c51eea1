// The adjusting step at the end of a model read, one fixture per pass:
// classifiers, relation ends, shown elements, object links.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ModelFileTestSupport.h"
#include "ZyErrorState.h"
#include "ZyLoadReport.h"

namespace {

// The model belongs to the caller and is null if the read failed. The check here does not stop the
// test, so each caller asserts the model again before using it.
std::unique_ptr<ZyvaneModel> ReadFixture(const char* name, ZyLoadReport& report)
{
    std::unique_ptr<ZyvaneModel> model(
        ZyvaneModel::ReadModel(std::string(ZY_SCRAMBLED_FIXTURES) + "/" + name + ".zvo", &report));
    EXPECT_TRUE(model) << name;
    // The maps and the lock are static. Entries or a lock left over from this read would be
    // carried into the next one.
    EXPECT_TRUE(ZyPackage::ReadMapsEmpty());
    EXPECT_EQ(ZyvaneModel::m_iReadLock, 0);
    return model;
}

// True when one entry has both the given kind and the text somewhere in it. Callers put names in
// quotes, so that a name does not match as part of a longer one.
bool Mentions(const ZyLoadReport& report, ZyLoadReport::Kind kind, const std::string& text)
{
    for (const ZyLoadReport::Entry& entry : report.GetEntries())
        if (entry.kind == kind && entry.text.find(text) != std::string::npos)
            return true;
    return false;
}

} // namespace

TEST(ZyAdjustRelation, ClassifiersAreBoundOrTheirLossIsReported)
{
    ZyLoadReport report;
    auto model = ReadFixture("adjust-classifiers", report);
    ASSERT_TRUE(model);
    ZyPackage* uses = model->SearchPackage("Uses");
    // The classifier lives in another package than the objects that use it, so the binding has to
    // work across the whole model.
    ZyClass* invoice = model->GetDefaultPkg()->SearchClass("Invoice");
    ASSERT_NE(uses, nullptr);
    ASSERT_NE(invoice, nullptr);

    ZyObject* bound = uses->SearchObject("bound:Invoice");
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->GetClassifier(), invoice);
    ASSERT_EQ(bound->m_vecAttribute.size(), 1u);
    // The attribute values depend on the classifier: they stay when it is found.
    EXPECT_EQ(bound->m_vecAttribute[0]->GetInitialValue(), "12.5");

    // Not found, or found but no classifier: the name stays, the values go.
    for (const char* name : {"lost", "actorTyped"})
    {
        ZyObject* object = uses->SearchObject(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(object->GetClassifier(), nullptr) << name;
        EXPECT_TRUE(object->m_vecAttribute.empty()) << name;
        EXPECT_TRUE(Mentions(report, ZyLoadReport::Kind::UnresolvedReference, std::string("'") + name + "'")) << name;
    }

    EXPECT_EQ(uses->SearchState("Waiting")->GetClassifier(), invoice);
    ZyState* adrift = uses->SearchState("Adrift");
    ASSERT_NE(adrift, nullptr);
    EXPECT_EQ(adrift->GetClassifier(), nullptr);
    // A state that loses its classifier keeps its actions, unlike an object, which loses its
    // attribute values.
    EXPECT_EQ(adrift->GetActionCount(), 1);
    EXPECT_TRUE(Mentions(report, ZyLoadReport::Kind::UnresolvedReference, "'Adrift'"));
    // One entry each for "lost", "actorTyped" and "Adrift"; the bound object and the bound state
    // add nothing to the report.
    EXPECT_EQ(report.GetEntries().size(), 3u);
}

TEST(ZyAdjustRelation, RelationsWithAMissingEndGoWithTheirPlacements)
{
    ZyLoadReport report;
    auto model = ReadFixture("adjust-relation-ends", report);
    ASSERT_TRUE(model);
    ZyPackage* links = model->SearchPackage("Links");
    ZyClass* a = links->SearchClass("A");
    ZyClass* b = model->GetDefaultPkg()->SearchClass("B");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);

    ASSERT_EQ(links->m_listAssociationRelation.size(), 1u);
    ZyAssociationRelation* later = links->m_listAssociationRelation.front();
    // The two ends are in different packages, and both are found.
    EXPECT_EQ(later->GetSource(), a);
    EXPECT_EQ(later->GetDest(), b);
    EXPECT_TRUE(links->m_listDependencyRelation.empty());
    EXPECT_TRUE(links->m_listGeneralizationRelation.empty());
    // The ends that stay have no trace of the relations that went.
    EXPECT_EQ(a->GetSourceRelationList().size(), 1u);
    // Each class is left with just the relation that survived. A removed relation still listed
    // here would be a pointer to a deleted object.
    EXPECT_EQ(b->GetDestRelationList().size(), 1u);

    // The placements of the removed relations went in the next pass.
    ClassDiagram* picture = links->m_listClassDiagram.front();
    // Relation ends must be settled before the placements. In the other order a placement could
    // bind to a relation that is about to be deleted. What stays is the placement of the class and
    // that of the surviving relation.
    ASSERT_EQ(picture->m_listGraphObject.size(), 2u);
    EXPECT_EQ(picture->m_listGraphObject.front()->GetObject(), a);
    EXPECT_EQ(picture->m_listGraphObject.back()->GetObject(), later);

    EXPECT_TRUE(Mentions(report, ZyLoadReport::Kind::UnresolvedReference, "'toNowhere'"));
    EXPECT_TRUE(Mentions(report, ZyLoadReport::Kind::UnresolvedReference, "'fromNowhere'"));
    // The relations that went are reported as unresolved references, and the two placements that
    // went with them are counted separately as removed graphics.
    EXPECT_EQ(report.Count(ZyLoadReport::Kind::RemovedGraphic), 2u);
}

TEST(ZyAdjustRelation, MarksBindOnlyToObjects)
{
    ZyLoadReport report;
    auto model = ReadFixture("adjust-graphics", report);
    ASSERT_TRUE(model);
    ZyPackage* root = model->GetDefaultPkg();
    ZyObject* buyer = root->SearchObject("buyer:Buyer");
    ASSERT_NE(buyer, nullptr);
    SequenceDiagram* scene = root->m_listSequenceDiagram.front();

    // Placements of elements and the other graphics are kept in separate lists, so each list is
    // checked for what stayed.
    ASSERT_EQ(scene->m_listGraphObject.size(), 1u);
    EXPECT_EQ(scene->m_listGraphObject.front()->GetObject(), buyer);
    // Of the activations and markers, only those on the object stay.
    ASSERT_EQ(scene->m_listOtherGraphObject.size(), 2u);
    // The list holds a common base type, and the cast gives null for another kind. The asserts
    // below therefore check the kind and the order at once.
    auto* activation = dynamic_cast<ZyActivation*>(scene->m_listOtherGraphObject.front());
    auto* marker = dynamic_cast<ZyDestructionMarker*>(scene->m_listOtherGraphObject.back());
    ASSERT_NE(activation, nullptr);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(activation->GetObject(), buyer);
    EXPECT_EQ(marker->GetObject(), buyer);
    // The three are one activation, one destruction marker and one placement, each looked for by
    // its text below.
    EXPECT_EQ(report.Count(ZyLoadReport::Kind::RemovedGraphic), 3u);
    EXPECT_TRUE(Mentions(report, ZyLoadReport::Kind::RemovedGraphic, "an activation on the diagram 'Scene'"));
    EXPECT_TRUE(Mentions(report, ZyLoadReport::Kind::RemovedGraphic, "a destruction marker on the diagram 'Scene'"));
    EXPECT_TRUE(Mentions(report, ZyLoadReport::Kind::RemovedGraphic, "a placement on the diagram 'Scene'"));
}

TEST(ZyAdjustRelation, ObjectLinksNeedBothEnds)
{
    ZyLoadReport report;
    auto model = ReadFixture("adjust-object-links", report);
    ASSERT_TRUE(model);
    ZyPackage* root = model->GetDefaultPkg();
    ZyObject* left = root->SearchObject("left");
    // The two ends need not be of the same kind: this link joins an object and an actor.
    ZyActor* right = root->SearchActor("right");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    CollaboratoryDiagram* talk = root->m_listCollaboratoryDiagram.front();

    ASSERT_EQ(talk->m_listOtherGraphObject.size(), 1u);
    auto* link = dynamic_cast<ZyObjectLink*>(talk->m_listOtherGraphObject.front());
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetObject1(), left);
    EXPECT_EQ(link->GetObject2(), right);
    // The end that stays keeps its placement.
    ASSERT_EQ(talk->m_listGraphObject.size(), 2u);
    // Dropping a link must not touch the element at its good end: it is still registered with its
    // one placement.
    EXPECT_EQ(left->GetGraphObjectList().size(), 1u);
    EXPECT_EQ(report.Count(ZyLoadReport::Kind::RemovedGraphic), 2u);
    EXPECT_TRUE(Mentions(report, ZyLoadReport::Kind::RemovedGraphic, "an object link on the diagram 'Talk'"));
}

TEST(ZyAdjustRelation, EmptyMapsChangeNothing)
{
    ZyvaneModel model("M");
    ZyPackage* root = model.GetDefaultPkg();
    ZyClass* a = root->CreateClass("A");
    // This relation has no ends, and the object below has an attribute but no classifier. In a
    // model read, both would lose something in the adjusting step.
    ZyAssociationRelation* loose = root->CreateAssociationRelation("loose");
    ZyObject* object = root->CreateObject("o");
    object->AddAttribute(new ZyAttribute("A::x"));
    // Makes sure the step starts with nothing to work on, whatever ran before.
    ZyPackage::ClearReadMaps();
    // The count is global, so it is compared with its value before the call and not with zero.
    const int errors = GetZyErrorCount();
    ZyvaneModel::AdjustRelation();
    EXPECT_EQ(GetZyErrorCount(), errors);
    // The step works from the read maps and not from the models in memory, so a model built by
    // hand keeps its unfinished relation and its unbound values.
    EXPECT_EQ(root->SearchAssociationRelation("loose"), loose);
    EXPECT_EQ(object->m_vecAttribute.size(), 1u);
    EXPECT_EQ(root->SearchClass("A"), a);
}
