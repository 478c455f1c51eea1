/*
 * Exercises what model elements share: identifiers, names, paths, membership, the modify flag,
 * copies, and their links to relations and graphic objects. Some tests use loose elements without
 * a package, others a small model whose packages create the elements. Identifier and
 * temporary-name counters outlive a single test, so the tests compare with a value read beforehand
 * or put the old one back. The last tests destroy an element while relations or graphic objects
 * still point to it and check that those pointers become null.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ZyActor.h"
#include "ZyAggregationRelation.h"
#include "ZyAssociationRelation.h"
#include "ZyGraphObject.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

namespace {

// Shared by the callback and its test. It has to be reset before counting, since it keeps its
// value between tests.
int g_calls = 0;
void CountCall(void*)
{
    ++g_calls;
}

} // namespace

TEST(ZyRoot, EveryConstructionConsumesOneIdentifierValue)
{
    // The counter holds the value the next construction will take. The actor gets it as word 1 of
    // its identifier, and the copy gets the following one instead of the actor's.
    const unsigned long before = ZyRoot::GetIDCount();
    ZyActor actor("A", nullptr);
    EXPECT_EQ(actor.GetGuid().GetWord(1), static_cast<std::uint32_t>(before));
    EXPECT_EQ(ZyRoot::GetIDCount(), before + 1);
    ZyActor copy(actor);
    EXPECT_EQ(copy.GetGuid().GetWord(1), static_cast<std::uint32_t>(before + 1));
    EXPECT_NE(copy.GetGuid(), actor.GetGuid());
}

TEST(ZyRoot, TemporaryNamesCountPerKind)
{
    // SetTempNumber sets the next number and returns the one it replaces. Starting at 1, two
    // unnamed actors use 1 and 2, so the later call returns 3.
    const unsigned long previousActor = ZyActor::SetTempNumber(1);
    const unsigned long previousAggregation = ZyAggregationRelation::GetTempNumber();
    {
        ZyActor first;
        ZyActor second;
        EXPECT_EQ(first.GetName(), "Actor_1");
        EXPECT_EQ(second.GetName(), "Actor_2");
    }
    EXPECT_EQ(ZyActor::SetTempNumber(7), 3u);
    ZyActor seventh;
    EXPECT_EQ(seventh.GetName(), "Actor_7");
    EXPECT_EQ(ZyAggregationRelation::GetTempNumber(), previousAggregation);
    // The counter belongs to the whole class, so the earlier value is put back for whatever runs
    // next.
    ZyActor::SetTempNumber(previousActor);
}

TEST(ZyRoot, EmptyNamesAreRefusedButKeptFromConstruction)
{
    // The constructor accepts an empty name, while SetName returns 0 for one and leaves the
    // current name in place.
    ZyActor actor("", nullptr);
    EXPECT_EQ(actor.GetName(), "");
    EXPECT_EQ(actor.SetName(""), 0);
    EXPECT_EQ(actor.SetName("B"), 1);
    EXPECT_EQ(actor.SetName(""), 0);
    EXPECT_EQ(actor.GetName(), "B");
}

TEST(ZyRoot, CodeNameFallsBackToTheNameWithoutMarkingTheModel)
{
    ZyvaneModel model("M");
    ZyPackage* package = model.GetDefaultPkg();
    ZyActor* actor = package->CreateActor("Buyer");
    // The flag is cleared after the actor is created, so only the code name lookup could set it
    // again.
    model.SetModifyFlag(false);
    EXPECT_EQ(actor->GetStoredCodeName(), "");
    // The first call stores the name as the code name, which is why GetStoredCodeName changes from
    // empty to "Buyer" although nothing was set.
    EXPECT_EQ(actor->GetCodeName(), "Buyer");
    EXPECT_EQ(actor->GetStoredCodeName(), "Buyer");
    EXPECT_FALSE(model.GetModifyFlag());
    EXPECT_EQ(actor->GetCopyName(), "Buyer_Copy");
}

// Builds model M with actor D in the default package, C and F in package P, and E in package S.
// Only the model is held by an owning pointer; the others merely point into its tree and must not
// be used after it is gone.
class ZyRootPaths : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model = std::make_unique<ZyvaneModel>("M");
        top = model->GetDefaultPkg();
        named = model->CreatePackage("P");
        sibling = model->CreatePackage("S");
        inNamed = named->CreateActor("C");
        inDefault = top->CreateActor("D");
        inSibling = sibling->CreateActor("E");
        other = named->CreateActor("F");
    }
    std::unique_ptr<ZyvaneModel> model;
    ZyPackage* top = nullptr;
    ZyPackage* named = nullptr;
    ZyPackage* sibling = nullptr;
    ZyActor* inNamed = nullptr;
    ZyActor* inDefault = nullptr;
    ZyActor* inSibling = nullptr;
    ZyActor* other = nullptr;
};

TEST_F(ZyRootPaths, FullNamesAndPaths)
{
    EXPECT_EQ(inNamed->GetFullName("::"), "M::P::C");
    // The given separator is used below the package, while model and package stay joined by "::".
    EXPECT_EQ(inNamed->GetFullName("."), "M::P.C");
    // The default package adds no part of its own, so D follows the model name directly.
    EXPECT_EQ(inDefault->GetFullName("::"), "M::D");
    // A path leaves out the element's own name and ends with the separator. For the default
    // package it is the bare model name, without one.
    EXPECT_EQ(std::string(inNamed->GetFullPath("\\")), "M\\P\\");
    EXPECT_EQ(std::string(inDefault->GetFullPath("\\")), "M\\");
    EXPECT_EQ(std::string(top->GetFullPath("\\")), "M");
    named->SetCodeName("pkg");
    // P contributes its code name, while C has none and falls back to its name. Here the given
    // separator also follows the model name.
    EXPECT_EQ(inNamed->GetFullCodeName("/"), "M/pkg/C");
}

TEST_F(ZyRootPaths, RelativePaths)
{
    // The result is empty for two elements of one package and for a package and its own content.
    // Otherwise it is the target's path from the model down, not a route with steps upwards.
    EXPECT_EQ(inNamed->GetRelativePath(other, "\\"), "");
    EXPECT_EQ(named->GetRelativePath(inNamed, "\\"), "");
    EXPECT_EQ(inNamed->GetRelativePath(inSibling, "\\"), "M\\S\\");
}

TEST_F(ZyRootPaths, MembershipQueries)
{
    EXPECT_TRUE(inNamed->IsInModel());
    EXPECT_TRUE(inDefault->IsInModelRoot());
    EXPECT_FALSE(inNamed->IsInModelRoot());
    EXPECT_FALSE(inNamed->IsInLibrary());
    EXPECT_TRUE(inNamed->CanBeModify());
    // Linking the package makes its content unmodifiable, and the actor in the default package is
    // not affected.
    named->SetLibraryLink(1);
    EXPECT_TRUE(inNamed->IsInLinkLibrary());
    EXPECT_FALSE(inNamed->CanBeModify());
    EXPECT_TRUE(inDefault->CanBeModify());

    ZyPackage library(1);
    ZyActor* inLibrary = library.CreateActor("L");
    EXPECT_TRUE(inLibrary->IsInLibrary());
    EXPECT_TRUE(inLibrary->IsInPackageLibrary());
    EXPECT_FALSE(inLibrary->IsInModel());

    ZyActor loose("Loose", nullptr);
    EXPECT_FALSE(loose.IsInModel());
    EXPECT_TRUE(loose.CanBeModify());
}

TEST(ZyRoot, CanAddToLibraryByTypeCode)
{
    ZyActor actor("A", nullptr);
    ZyAggregationRelation aggregation("R", nullptr);
    ZyPackage empty("Empty", nullptr, nullptr, 0);
    ZyPackage withActor("WithActor", nullptr, nullptr, 0);
    withActor.CreateActor("X");
    // An actor is refused and an aggregation accepted. A package is judged by its content: empty
    // it may be added, with an actor inside it may not.
    EXPECT_FALSE(actor.CanAddToLibrary());
    EXPECT_TRUE(aggregation.CanAddToLibrary());
    EXPECT_TRUE(empty.CanAddToLibrary());
    EXPECT_FALSE(withActor.CanAddToLibrary());
}

TEST(ZyRoot, CopyMakesAnUnattachedTwin)
{
    ZyPackage package("P", nullptr, nullptr, 0);
    ZyActor* actor = package.CreateActor("A");
    actor->SetCodeName("a");
    actor->SetComment("note");
    actor->SetStereoType("boundary");
    // The original gets a package and a graphic object so that the copy has something it could
    // wrongly take over.
    ZyGraphObject graph(nullptr, actor);
    // The copy belongs to no package, so the caller owns it and has to delete it.
    std::unique_ptr<ZyObjectRoot> copy(actor->Copy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "A");
    EXPECT_EQ(copy->GetStoredCodeName(), "a");
    EXPECT_EQ(copy->GetComment(), "note");
    EXPECT_EQ(copy->GetStereoType(), "boundary");
    EXPECT_EQ(copy->GetType(), TypeActor);
    EXPECT_NE(copy->GetGuid(), actor->GetGuid());
    EXPECT_EQ(copy->GetParentPkg(), nullptr);
    EXPECT_FALSE(copy->HaveGraphObject());
}

TEST(ZyRoot, ModifyFlagTravelsToTheModelOnce)
{
    ZyvaneModel model("M");
    ZyPackage* package = model.GetDefaultPkg();
    ZyActor* actor = package->CreateActor("A");
    model.SetModifyFlag(false);
    model.SetFunOfModify(&CountCall);
    g_calls = 0;
    actor->SetComment("changed");
    EXPECT_TRUE(model.GetModifyFlag());
    EXPECT_EQ(g_calls, 1);
    // The callback runs when the flag goes from clear to set. The model is already marked here, so
    // a second change does not call it again.
    actor->SetStereoType("s");
    EXPECT_EQ(g_calls, 1);
}

TEST(ZyStaticObject, RelationListsHoldEachRelationOnce)
{
    ZyActor a("A", nullptr);
    ZyActor b("B", nullptr);
    ZyAssociationRelation relation("R", nullptr);
    EXPECT_EQ(a.AddSourceRelation(&relation), 1);
    EXPECT_EQ(a.AddSourceRelation(&relation), 0);
    EXPECT_EQ(a.GetSourceRelationList().size(), 1u);
    EXPECT_EQ(a.SearchSourceRelation("R"), &relation);
    EXPECT_EQ(a.DelSourceRelation(&relation), 1);
    EXPECT_EQ(a.DelSourceRelation(&relation), 0);
    EXPECT_EQ(a.SearchSourceRelation(&relation), nullptr);
    EXPECT_EQ(a.AddSourceRelation(nullptr), 0);
    // The explicit std::string selects the cut by name. No relation is found, so the result is
    // null.
    EXPECT_EQ(a.CutDestRelation(std::string()), nullptr);
    (void)b;
}

TEST(ZyStaticObject, SearchSpecificRelationPrefersIncoming)
{
    ZyActor a("A", nullptr);
    ZyActor b("B", nullptr);
    ZyAssociationRelation outgoing("out", nullptr);
    ZyAssociationRelation incoming("in", nullptr);
    // One relation runs in each direction between the two actors, so the order of the search
    // decides which is found. The general search returns the one ending at a, and the destination
    // search the one starting there.
    outgoing.SetRelationObject(&a, &b);
    incoming.SetRelationObject(&b, &a);
    EXPECT_EQ(a.SearchSpecificRelation(&b, TypeAssociationRelation), &incoming);
    EXPECT_EQ(a.SearchSpecificDestRelation(&b, TypeAssociationRelation), &outgoing);
    EXPECT_EQ(a.SearchSpecificRelation(&b, TypeAggregationRelation), nullptr);
}

TEST(ZyStaticObject, DestroyingAnElementLeavesItsRelationsWithANullEnd)
{
    ZyActor other("O", nullptr);
    ZyAssociationRelation in1("in1", nullptr);
    ZyAssociationRelation in2("in2", nullptr);
    ZyAssociationRelation out("out", nullptr);
    {
        // The inner scope ends this actor while the three relations live on, two of them ending at
        // it and one starting there.
        ZyActor dying("D", nullptr);
        in1.SetRelationObject(&other, &dying);
        in2.SetRelationObject(&other, &dying);
        out.SetRelationObject(&dying, &other);
    }
    EXPECT_EQ(in1.GetDest(), nullptr);
    EXPECT_EQ(in2.GetDest(), nullptr);
    EXPECT_EQ(out.GetSource(), nullptr);
    EXPECT_EQ(in1.GetSource(), &other);
    EXPECT_EQ(out.GetDest(), &other);
    // The surviving actor still lists the relations: it is the source of two and the destination
    // of one.
    EXPECT_EQ(other.GetSourceRelationList().size(), 2u);
    EXPECT_EQ(other.GetDestRelationList().size(), 1u);
}

TEST(ZyObjectRoot, DestroyingAnElementUnbindsItsGraphicObjects)
{
    ZyGraphObject first;
    ZyGraphObject second;
    {
        ZyActor actor("A", nullptr);
        first.SetObject(&actor);
        second.SetObject(&actor);
        EXPECT_EQ(actor.GetGraphObjectList().size(), 2u);
        const auto& buffer = actor.GetAllGraphObjects();
        EXPECT_EQ(buffer.size(), 2u);
        const auto& again = actor.GetAllGraphObjects();
        // Both calls return the same buffer, and it still holds two entries, so a repeated call
        // does not append to the earlier result.
        EXPECT_EQ(&buffer, &again);
        EXPECT_EQ(again.size(), 2u);
    }
    EXPECT_EQ(first.GetObject(), nullptr);
    EXPECT_EQ(second.GetObject(), nullptr);
}
