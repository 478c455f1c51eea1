/*
 * Exercises how packages are read from XML, written back, kept in a tree and counted. The reading
 * tests build a DOM, pass it to ZyPackage::Read and compare the resulting objects with known
 * names, guids and relation ends. Several parts share static state: the read maps, the error
 * count, the actor temp number and the active load report. A test therefore resets what it
 * measures before reading and puts the temp number or the previous report back afterwards. The
 * later tests need no document for names and tree links, and check which calls are refused and who
 * owns an element after a cut.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "XmlTestSupport.h"
#include "ZyActor.h"
#include "ZyAssociationRelation.h"
#include "ZyCoreInfo.h"
#include "ZyEnCrypt.h"
#include "ZyErrorState.h"
#include "ZyLoadReport.h"
#include "ZyPackage.h"
#include "ZyPackageXml.h"
#include "ZyvaneModel.h"

using namespace xercesc;

namespace {

// Reads the packages of a model document the way the model file does.
std::unique_ptr<ZyvaneModel> ReadModel(const DOMElement* root)
{
    auto model = std::make_unique<ZyvaneModel>(0);
    // The maps are static and outlive one read, so entries of an earlier document must be gone
    // before this one starts.
    ZyPackage::ClearReadMaps();
    for (const DOMNode* child = root->getFirstChild(); child; child = child->getNextSibling())
    {
        if (!ZyXml::NameIs(child, "Package"))
            continue;
        ZyPackage* package = ZyPackage::Read(child);
        if (!package)
            continue;
        // A package that the model refuses is still owned here, so it is deleted and not entered
        // in the read maps. With renaming off, a clash leads to this branch instead of to a
        // changed name.
        if (model->AddPackage(package, false))
            ZyPackage::EnterReadObject(package);
        else
            delete package;
    }
    ZyvaneModel::ReadAppInfo(root);
    // This runs after the loop, when the accepted packages are entered, and before the maps are
    // cleared.
    ZyvaneModel::AdjustRelation();
    ZyPackage::ClearReadMaps();
    return model;
}

} // namespace

TEST(ZyPackageRead, DuplicateNamesAreRefusedWithoutTouchingFreedMemory)
{
    std::string plain;
    ASSERT_TRUE(ZyEnCrypt::DecryptFileToMemory(ZY_SCRAMBLED_FIXTURES "/duplicate-names.zvo", ZyEnCrypt::kProgramKey, plain));
    auto doc = ZyXml::ParseMemory(plain, "duplicate-names");
    ASSERT_TRUE(doc);
    ASSERT_EQ(ZyCoreInfo::Read(doc->getDocumentElement()), 1);

    // SetTempNumber returns the value it replaces, which is put back below. Starting at 3, under
    // the 12 expected after the read, proves that reading raised the number.
    const unsigned long actors = ZyActor::SetTempNumber(3);
    ResetZyErrorState();
    auto model = ReadModel(doc->getDocumentElement());
    EXPECT_EQ(GetZyErrorCount(), 2);
    EXPECT_EQ(GetZyLastError(), ZyErrorChildRefused);
    EXPECT_EQ(ZyActor::GetTempNumber(), 12u);
    ZyActor::SetTempNumber(actors);

    ASSERT_EQ(model->GetPackageList().size(), 1u);
    ZyPackage* package = model->GetPackageList().front();
    ASSERT_EQ(package->m_listActor.size(), 2u);
    ZyActor* buyer = package->SearchActor("Buyer");
    ZyActor* seller = package->SearchActor("Seller");
    ASSERT_NE(buyer, nullptr);
    ASSERT_NE(seller, nullptr);
    // The guid shows which element answers to the name; with duplicate names in the document, the
    // name alone would not.
    EXPECT_EQ(buyer->GetGuid(), ZyGuid(100, 1, 1, 1));
    ASSERT_EQ(package->m_listAssociationRelation.size(), 1u);
    ZyAssociationRelation* buys = package->m_listAssociationRelation.front();
    EXPECT_EQ(buys->GetGuid(), ZyGuid(200, 1, 1, 1));
    EXPECT_EQ(buys->GetSource(), buyer);
    EXPECT_EQ(buys->GetDest(), seller);
    EXPECT_TRUE(ZyPackage::ReadMapsEmpty());
}

TEST(ZyPackageRead, PackageWritesWhatItReads)
{
    ZyvaneModel model("M");
    ZyPackage* package = model.GetDefaultPkg();
    package->SetUseNamespace(1);
    ZyActor* a = package->CreateActor("A");
    ZyActor* b = package->CreateActor("B");
    ZyPackage* child = package->CreateChildPackage("Sub");
    ASSERT_EQ(package->CreateChildPackage("Sub"), nullptr) << "a \"Default\" top package takes no child packages";
    (void)child;
    // Nesting is checked on a package with another name, because the "Default" one refuses
    // children.
    ZyPackage* named = model.CreatePackage("P");
    ZyPackage* sub = named->CreateChildPackage("Sub");
    ASSERT_NE(sub, nullptr);
    sub->CreateActor("Inner");
    ZyAssociationRelation* relation = package->CreateAssociationRelation("R");
    relation->SetRelationObject(a, b);

    auto doc = zytest::NewDoc();
    DOMElement* element = package->Save(doc.get());
    ASSERT_NE(element, nullptr);
    // No Package appears in this list, so neither call for "Sub" on the default package left a
    // child behind.
    EXPECT_EQ(zytest::ChildNames(element), "Guid Actor Actor AssociationRelation");
    EXPECT_EQ(zytest::Attr(element, "UseNamespace"), "true");
    DOMElement* nested = named->Save(doc.get());
    EXPECT_EQ(zytest::ChildNames(nested), "Guid Package");

    ZyPackage::ClearReadMaps();
    std::unique_ptr<ZyPackage> back(ZyPackage::Read(element));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetName(), "Default");
    EXPECT_EQ(back->GetUseNamespace(), 1);
    ASSERT_EQ(back->m_listAssociationRelation.size(), 1u);
    // The end must be the actor just read, not the original a, which still exists in the model.
    // Read alone connects it; AdjustRelation is not called here.
    EXPECT_EQ(back->m_listAssociationRelation.front()->GetSource(), back->SearchActor("A"));
    std::unique_ptr<ZyPackage> backNested(ZyPackage::Read(nested));
    ASSERT_NE(backNested, nullptr);
    ASSERT_NE(backNested->SearchChildPackage("Sub"), nullptr);
    EXPECT_NE(backNested->SearchChildPackage("Sub")->SearchActor("Inner"), nullptr);
    ZyPackage::ClearReadMaps();
    // Save returns elements that have no parent, so they are released by hand, while the document
    // that made them still exists.
    element->release();
    nested->release();
}

TEST(ZyPackageRead, PackagesNestedBeyondTheLimitAreLeftOutAndReported)
{
    // Children of the outermost package count from one.
    const int levels = ZyPackageXml::kMaxPackageDepth + 40;
    // The loop includes its upper bound, so P0 is the outermost package and P1 to P(levels) are
    // nested in it, 40 more than the limit. Adding i to 1000 gives each package its own guid.
    std::string xml;
    for (int i = 0; i <= levels; ++i)
        xml += "<Package Name=\"P" + std::to_string(i) + "\"><Guid ID1=\"" + std::to_string(1000 + i) +
               "\" ID2=\"1\" ID3=\"1\" ID4=\"1\"/>";
    for (int i = 0; i <= levels; ++i)
        xml += "</Package>";
    auto doc = zytest::Parse(xml);
    ZyPackage::ClearReadMaps();
    ZyLoadReport report;
    ZyLoadReport* previous = ZyLoadReport::SetActive(&report);
    std::unique_ptr<ZyPackage> outer(ZyPackage::Read(zytest::Root(doc)));
    ZyLoadReport::SetActive(previous);
    ZyPackage::ClearReadMaps();
    ASSERT_NE(outer, nullptr);
    int depth = 0;
    // Counts the steps down along the first child, so the outermost package itself adds nothing to
    // the depth.
    for (ZyPackage* p = outer.get(); !p->GetChildrenPackageList().empty(); p = p->GetChildrenPackageList().front())
        ++depth;
    EXPECT_EQ(depth, ZyPackageXml::kMaxPackageDepth);
    // Forty packages are left out, yet there is one entry: the cut is reported once, not per
    // package.
    ASSERT_EQ(report.GetEntries().size(), 1u);
    EXPECT_NE(report.GetEntries().front().text.find("nested deeper than"), std::string::npos);

    // Reading again starts from the top: the count went back down.
    std::unique_ptr<ZyPackage> again(ZyPackage::Read(zytest::Root(doc)));
    ZyPackage::ClearReadMaps();
    ASSERT_NE(again, nullptr);
    // Had the first read left its depth count at the limit, this outer package would have lost its
    // child.
    EXPECT_EQ(again->GetChildrenPackageList().size(), 1u);
}

TEST(ZyPackageRegisters, AddRenamesOnlyWhenAsked)
{
    ZyPackage package("P", nullptr, nullptr, 0);
    package.CreateActor("A");
    package.CreateActor("A_Copy");
    EXPECT_EQ(package.CreateActor("A"), nullptr);

    auto* refused = new ZyActor("A", nullptr);
    EXPECT_EQ(package.AddActor(refused, false), 0);
    EXPECT_EQ(refused->GetName(), "A");
    EXPECT_EQ(package.AddActor(refused, true), 1);
    // "A" is taken and so is "A_Copy", so the suffix is appended a second time.
    EXPECT_EQ(refused->GetName(), "A_Copy_Copy");
    EXPECT_EQ(refused->GetParentPkg(), &package);
    EXPECT_EQ(package.AddActor(refused, true), 0);
    EXPECT_EQ(package.AddActor(nullptr, true), 0);

    ZyActor* cut = package.CutActor("A_Copy_Copy");
    ASSERT_EQ(cut, refused);
    EXPECT_EQ(cut->GetParentPkg(), nullptr);
    // Cutting hands the actor to the caller, while DelActor below destroys it inside the package.
    delete cut;
    EXPECT_EQ(package.DelActor("A"), 1);
    EXPECT_EQ(package.DelActor("A"), 0);
}

TEST(ZyPackageRegisters, DeletingARelationByTypeCodeDetachesItsEnds)
{
    ZyPackage package("P", nullptr, nullptr, 0);
    ZyActor* a = package.CreateActor("A");
    ZyActor* b = package.CreateActor("B");
    ZyAssociationRelation* relation = package.CreateAssociationRelation("R");
    relation->SetRelationObject(a, b);
    EXPECT_EQ(package.DelRelation(relation), 1);
    EXPECT_TRUE(a->GetSourceRelationList().empty());
    EXPECT_TRUE(b->GetDestRelationList().empty());
    EXPECT_EQ(package.DelRelation(nullptr), 0);
}

TEST(ZyPackageTree, APackageCannotGoUnderItself)
{
    ZyPackage root("Root", nullptr, nullptr, 0);
    ZyPackage* child = root.CreateChildPackage("Child");
    ZyPackage* grandchild = child->CreateChildPackage("Grand");
    // Accepting this would close the ring Root, Child, Grand, Root, and the climb to the top
    // package would have no end.
    EXPECT_EQ(grandchild->AddChildPackage(&root, false), 0);
    EXPECT_EQ(child->AddChildPackage(child, true), 0);
    EXPECT_EQ(grandchild->GetTopPackage(), &root);
}

TEST(ZyModelCounters, StoredCountersOnlyRaiseTheCurrentOnes)
{
    // From 9, a stored 5 changes nothing and a stored 12 is taken over. The old value is put back
    // at the end, as the counter is static.
    const unsigned long saved = ZyActor::SetTempNumber(9);
    auto lower = zytest::Parse("<UMLModel ActorTempNumber=\"5\"/>");
    ZyvaneModel::ReadAppInfo(zytest::Root(lower));
    EXPECT_EQ(ZyActor::GetTempNumber(), 9u);
    auto higher = zytest::Parse("<UMLModel ActorTempNumber=\"12\"/>");
    ZyvaneModel::ReadAppInfo(zytest::Root(higher));
    EXPECT_EQ(ZyActor::GetTempNumber(), 12u);

    auto doc = ZyXml::NewDocument("UMLModel");
    ZyvaneModel::SaveAppInfo(doc->getDocumentElement());
    EXPECT_EQ(zytest::Attr(doc->getDocumentElement(), "ActorTempNumber"), "12");
    // The expected text comes from the count cast to int32_t, so the attribute is compared as a
    // signed 32-bit number.
    EXPECT_EQ(zytest::Attr(doc->getDocumentElement(), "ObjectIDCount"),
              std::to_string(static_cast<int32_t>(ZyRoot::GetIDCount())));
    ZyActor::SetTempNumber(saved);
}
