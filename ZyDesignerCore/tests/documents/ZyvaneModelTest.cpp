/*
 * Exercises a model's ownership of its packages: numbering, adding, cutting, deleting, searching,
 * and when a change marks the model modified. Most tests walk a table of cases and stream the case
 * label into each failure message. Two pieces of state outlive a single model: the temporary name
 * counter, which the fixture saves and restores, and g_notified, which has to be cleared before
 * the action under test. A new model already counts as modified, so tests lower the flag after
 * their setup and before the call whose effect they check.
 */
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "XmlTestSupport.h"
#include "ZyAssociationRelation.h"
#include "ZyClass.h"
#include "ZyEnCrypt.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

namespace {

// Holds one entry per callback call, in call order. The callback receives only the document
// pointer and no context, so it needs a global to write to.
std::vector<void*> g_notified;
void RecordCall(void* document)
{
    g_notified.push_back(document);
}

// Temporary model names start from a known number; the counter is restored
// afterwards, since it is shared by the whole process.
class ZyvaneModelTempNames : public ::testing::Test
{
protected:
    // SetTempNumber returns the number it replaces, so one call both saves the old counter and
    // starts the test at 1.
    void SetUp() override { m_previous = ZyvaneModel::SetTempNumber(1); }
    void TearDown() override { ZyvaneModel::SetTempNumber(m_previous); }

private:
    unsigned long m_previous = 0;
};

// Keeps the order of the package list, so comparing the result with a vector checks order and
// count as well as the names.
std::vector<std::string> Names(ZyvaneModel& model)
{
    std::vector<std::string> names;
    for (ZyPackage* package : model.GetPackageList())
        names.push_back(package->GetName());
    return names;
}

} // namespace

// The counter holds the next number to hand out, not the last one used: starting at 1, two models
// take 1 and 2 and leave it at 3.
TEST_F(ZyvaneModelTempNames, NewModelsAreNumberedInTurn)
{
    ZyvaneModel first;
    ZyvaneModel second;
    EXPECT_EQ(first.GetModelName(), "UMLModel_1");
    EXPECT_EQ(second.GetModelName(), "UMLModel_2");
    EXPECT_EQ(ZyvaneModel::GetTempNumber(), 3u);
}

// A temporary number is spent only when the model has to make up its own name. The shell built
// with 0 gets neither a name nor a default package, and leaves the counter alone.
TEST_F(ZyvaneModelTempNames, EachConstructorGivesItsModel)
{
    struct Case
    {
        const char* what;
        std::function<std::unique_ptr<ZyvaneModel>()> make;
        std::string name;
        std::string fileName;
        bool hasDefault;
        unsigned long tempNumbersUsed;
    };
    // make_unique forwards 0 as a plain int, so it cannot be taken for a null pointer and reaches
    // the same constructor as 5. An empty name falls back to a temporary one, while the given file
    // name is still kept.
    const std::vector<Case> cases = {
        {"no arguments", [] { return std::make_unique<ZyvaneModel>(); }, "UMLModel_1", "", true, 1},
        {"non-zero int", [] { return std::make_unique<ZyvaneModel>(5); }, "UMLModel_1", "", true, 1},
        {"reader shell", [] { return std::make_unique<ZyvaneModel>(0); }, "", "", false, 0},
        {"name and file", [] { return std::make_unique<ZyvaneModel>("Shop", "shop.zvo"); }, "Shop", "shop.zvo", true, 0},
        {"empty name", [] { return std::make_unique<ZyvaneModel>("", "shop.zvo"); }, "UMLModel_1", "shop.zvo", true, 1},
    };
    for (const Case& c : cases)
    {
        // Set again for each row, so that each can expect UMLModel_1. A row that uses one number
        // then ends at 1 + 1 = 2, the others stay at 1.
        ZyvaneModel::SetTempNumber(1);
        std::unique_ptr<ZyvaneModel> model = c.make();
        EXPECT_EQ(model->GetModelName(), c.name) << c.what;
        EXPECT_EQ(model->GetFileName(), c.fileName) << c.what;
        EXPECT_EQ(ZyvaneModel::GetTempNumber(), 1 + c.tempNumbersUsed) << c.what;
        EXPECT_EQ(model->GetType(), TypeModel) << c.what;
        EXPECT_EQ(model->GetVersion(), "0.01") << c.what;
        EXPECT_TRUE(model->GetModifyFlag()) << c.what;
        EXPECT_EQ(model->SetFunOfModify(nullptr), nullptr) << c.what;
        if (c.hasDefault)
        {
            // ASSERT rather than EXPECT, because the lines below dereference this pointer. It also
            // ends the whole test, so later rows do not run after a failure.
            ASSERT_NE(model->GetDefaultPkg(), nullptr) << c.what;
            EXPECT_EQ(Names(*model), std::vector<std::string>{"Default"}) << c.what;
            EXPECT_EQ(model->GetDefaultPkg()->GetModel(), model.get()) << c.what;
            EXPECT_EQ(model->GetDefaultPkg()->GetParentPkg(), nullptr) << c.what;
        }
        else
        {
            EXPECT_EQ(model->GetDefaultPkg(), nullptr) << c.what;
            EXPECT_TRUE(model->GetPackageList().empty()) << c.what;
        }
    }
}

TEST_F(ZyvaneModelTempNames, TheModelCounterTravelsWithTheFile)
{
    ZyvaneModel::SetTempNumber(12);
    ZyXml::DocumentPtr doc = zytest::NewDoc();
    ZyvaneModel::SaveAppInfo(doc->getDocumentElement());
    EXPECT_EQ(zytest::Attr(doc->getDocumentElement(), "ModelTempNumber"), "12");

    // Moved away from 12 first, so that the 12 expected below can only have come from the
    // document.
    ZyvaneModel::SetTempNumber(3);
    ZyvaneModel::ReadAppInfo(doc->getDocumentElement());
    EXPECT_EQ(ZyvaneModel::GetTempNumber(), 12u);
    ZyvaneModel model;
    EXPECT_EQ(model.GetModelName(), "UMLModel_12");
}

// With renaming allowed, "_Copy" is appended until the name is free: "A" is taken, "A_Copy" is
// taken, so "A_Copy_Copy" is used. Without it, a clash returns 0 and leaves the package's names as
// they were.
TEST(ZyvaneModel, AddPackageRenamesOrRefusesClashes)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<std::string, std::string>> existing; // name, code name
        std::string name;
        std::string codeName;
        bool rename;
        int result;
        std::string finalName;
        std::string finalCodeName;
    };
    // Name and code name are settled separately: "B" with code name "lib" keeps its name and only
    // the code name becomes "lib_Copy". An accepted package with an empty code name gets its final
    // name there, while a refused one keeps it empty. The "Default" rows need no existing
    // packages, since the model creates that one itself.
    const std::vector<Case> cases = {
        {"name taken twice over", {{"A", ""}, {"A_Copy", ""}}, "A", "", true, 1, "A_Copy_Copy", "A_Copy_Copy"},
        {"name taken, no rename", {{"A", ""}}, "A", "", false, 0, "A", ""},
        {"code name taken", {{"A", "lib"}}, "B", "lib", true, 1, "B", "lib_Copy"},
        {"code name taken, no rename", {{"A", "lib"}}, "B", "lib", false, 0, "B", "lib"},
        {"code name equals a name", {{"A", ""}}, "B", "A", true, 1, "B", "A_Copy"},
        {"second Default, no rename", {}, "Default", "", false, 0, "Default", ""},
        {"second Default", {}, "Default", "", true, 1, "Default_Copy", "Default_Copy"},
        {"free name", {{"A", ""}}, "B", "", false, 1, "B", "B"},
    };
    for (const Case& c : cases)
    {
        ZyvaneModel model("M", "");
        for (const auto& [name, codeName] : c.existing)
        {
            ZyPackage* package = model.CreatePackage(name);
            if (!codeName.empty())
                package->SetCodeName(codeName);
        }
        // Remembered because a second package called "Default" must not take over this role, even
        // when it is accepted under another name.
        ZyPackage* defaultPackage = model.GetDefaultPkg();
        const std::size_t before = model.GetPackageList().size();
        model.SetModifyFlag(false);

        // Allocated on the heap because a successful AddPackage hands ownership to the model.
        // After a refusal it still belongs to the caller, which has to delete it.
        auto* package = new ZyPackage(c.name, nullptr, nullptr, 0);
        if (!c.codeName.empty())
            package->SetCodeName(c.codeName);
        EXPECT_EQ(model.AddPackage(package, c.rename), c.result) << c.what;
        EXPECT_EQ(package->GetName(), c.finalName) << c.what;
        EXPECT_EQ(package->GetStoredCodeName(), c.finalCodeName) << c.what;
        EXPECT_EQ(model.GetDefaultPkg(), defaultPackage) << c.what;
        EXPECT_EQ(model.GetModifyFlag(), c.result == 1) << c.what;
        if (c.result)
        {
            EXPECT_EQ(model.GetPackageList().back(), package) << c.what;
            EXPECT_EQ(package->GetModel(), &model) << c.what;
        }
        else
        {
            // A refusal must leave no trace on either side: the list keeps its length and the
            // package gains no model pointer.
            EXPECT_EQ(model.GetPackageList().size(), before) << c.what;
            EXPECT_EQ(package->GetModel(), nullptr) << c.what;
            delete package;
        }
    }
}

// What counts is whether a model or a parent package really lists the package, not what the
// package's own pointers say.
TEST(ZyvaneModel, AddPackageRefusesAPackageSomeoneElseHolds)
{
    ZyvaneModel model("M", "");
    ZyvaneModel other("N", "");
    ZyPackage* listed = model.CreatePackage("P");
    // Refused even by the model that already lists it, although renaming is allowed; otherwise the
    // list would hold the same pointer twice.
    EXPECT_EQ(model.AddPackage(listed, true), 0);
    EXPECT_EQ(other.AddPackage(listed, true), 0);
    EXPECT_EQ(listed->GetModel(), &model);

    ZyPackage* child = listed->CreateChildPackage("C");
    EXPECT_EQ(other.AddPackage(child, true), 0);
    EXPECT_EQ(child->GetParentPkg(), listed);
    EXPECT_EQ(model.AddPackage(nullptr, true), 0);

    // Made for a model and a parent that do not list it: free to be added.
    auto* loose = new ZyPackage("Loose", &other, listed, 0);
    // Adding rewrites both links passed to the constructor: the model becomes this one and the
    // parent is cleared, since the package now sits at the top level.
    ASSERT_EQ(model.AddPackage(loose, false), 1);
    EXPECT_EQ(loose->GetModel(), &model);
    EXPECT_EQ(loose->GetParentPkg(), nullptr);
}

TEST(ZyvaneModel, DefaultPackageSettingsReachNewPackages)
{
    ZyvaneModel model("M", "");
    // The value goes to the default package, which is also where the model reads it from.
    EXPECT_EQ(model.SetUseNamespace(1), 0);
    EXPECT_EQ(model.GetUseNamespace(), 1);
    EXPECT_EQ(model.GetDefaultPkg()->GetUseNamespace(), 1);

    auto* added = new ZyPackage("P", nullptr, nullptr, 0);
    // Created before its parent is added, to show what AddPackage passes further down: the
    // grandchild receives the model pointer, but its namespace setting stays 0.
    ZyPackage* grandchild = added->CreateChildPackage("Q");
    ASSERT_EQ(model.AddPackage(added, false), 1);
    EXPECT_EQ(added->GetUseNamespace(), 1);
    EXPECT_EQ(grandchild->GetUseNamespace(), 0);
    EXPECT_EQ(grandchild->GetModel(), &model);

    // A shell has no default package yet: nothing is handed down, and the
    // package read as "Default" becomes the default package.
    ZyvaneModel shell(0);
    EXPECT_EQ(shell.GetUseNamespace(), 0);
    EXPECT_EQ(shell.SetUseNamespace(1), 0);
    EXPECT_EQ(shell.GetUseNamespace(), 0);
    auto* early = new ZyPackage("Early", nullptr, nullptr, 0);
    // Set to 1 so that an unwanted overwrite would show: without a default package to copy from,
    // AddPackage must leave this value alone.
    early->SetUseNamespace(1);
    ASSERT_EQ(shell.AddPackage(early, false), 1);
    EXPECT_EQ(early->GetUseNamespace(), 1);
    auto* readDefault = new ZyPackage("Default", nullptr, nullptr, 0);
    ASSERT_EQ(shell.AddPackage(readDefault, false), 1);
    EXPECT_EQ(shell.GetDefaultPkg(), readDefault);
    // Now answered by the package just read, whose value is 0. The 1 given to the shell earlier
    // was not kept, and the 1 held by "Early" plays no part.
    EXPECT_EQ(shell.GetUseNamespace(), 0);
}

TEST(ZyvaneModel, TheDefaultPackageIsNeverCutOrDeleted)
{
    ZyvaneModel model("M", "");
    ZyPackage* defaultPackage = model.GetDefaultPkg();
    model.SetModifyFlag(false);
    struct Case
    {
        const char* what;
        std::function<bool()> refused;
    };
    // The lambdas capture the same model by reference, so the rows run against one object in turn.
    // If a row did delete the default package, the checks after it would use a freed pointer.
    const std::vector<Case> cases = {
        {"cut by pointer", [&] { return model.CutPackage(defaultPackage) == nullptr; }},
        {"cut by name", [&] { return model.CutPackage("Default") == nullptr; }},
        {"delete by pointer", [&] { return model.DelPackage(defaultPackage) == 0; }},
        {"delete by name", [&] { return model.DelPackage("Default") == 0; }},
    };
    for (const Case& c : cases)
    {
        EXPECT_TRUE(c.refused()) << c.what;
        EXPECT_EQ(model.GetPackageList().size(), 1u) << c.what;
        EXPECT_EQ(defaultPackage->GetModel(), &model) << c.what;
        EXPECT_FALSE(model.GetModifyFlag()) << c.what;
    }

    // Renamed, it still stands for the model: the model would otherwise keep
    // pointing at a freed package.
    defaultPackage->SetName("Main");
    // Lowered again after the rename, so that the last check speaks only for the refused cut and
    // delete.
    model.SetModifyFlag(false);
    EXPECT_EQ(model.CutPackage("Main"), nullptr);
    EXPECT_EQ(model.DelPackage(defaultPackage), 0);
    EXPECT_EQ(model.GetDefaultPkg(), defaultPackage);
    EXPECT_FALSE(model.GetModifyFlag());
}

TEST(ZyvaneModel, CutHandsThePackageOverAndDeleteFreesIt)
{
    ZyvaneModel model("M", "");
    ZyPackage* cut = model.CreatePackage("Cut");
    model.CreatePackage("Deleted");
    model.SetModifyFlag(false);

    // The returned pointer now belongs to the caller, and the package no longer points back at the
    // model. DelPackage, by contrast, frees the package and returns only 1 or 0.
    EXPECT_EQ(model.CutPackage(cut), cut);
    EXPECT_EQ(cut->GetModel(), nullptr);
    EXPECT_TRUE(model.GetModifyFlag());
    // The package is still alive but no longer listed, so a second cut finds nothing. It has to
    // come before the delete below, while the pointer is valid.
    EXPECT_EQ(model.CutPackage(cut), nullptr);
    delete cut;

    model.SetModifyFlag(false);
    EXPECT_EQ(model.DelPackage("Deleted"), 1);
    EXPECT_TRUE(model.GetModifyFlag());
    EXPECT_EQ(Names(model), std::vector<std::string>{"Default"});

    model.SetModifyFlag(false);
    // Requests that match nothing, including the empty name and the null pointer, return nullptr
    // or 0 and must not raise the flag.
    EXPECT_EQ(model.CutPackage(""), nullptr);
    EXPECT_EQ(model.CutPackage("Absent"), nullptr);
    EXPECT_EQ(model.CutPackage(nullptr), nullptr);
    EXPECT_EQ(model.DelPackage("Absent"), 0);
    EXPECT_FALSE(model.GetModifyFlag());
}

TEST(ZyvaneModel, DeletingAPackageLeavesNoRelationWithAMissingEnd)
{
    ZyvaneModel model("M");
    ZyPackage* shop = model.CreatePackage("Shop");
    ZyClass* customer = model.GetDefaultPkg()->CreateClass("Customer");
    ZyClass* order = shop->CreateClass("Order");
    // The relation is held by the default package, but one of its ends lies in "Shop". Deleting
    // "Shop" must therefore also reach into a package that stays.
    ZyAssociationRelation* places = model.GetDefaultPkg()->CreateAssociationRelation("places");
    places->SetRelationObject(customer, order);

    // Takes the relation out of its holder's list and out of the source list of the surviving end.
    // Neither order nor places may be used after this.
    EXPECT_EQ(model.DelPackage("Shop"), 1);
    EXPECT_TRUE(model.GetDefaultPkg()->m_listAssociationRelation.empty());
    EXPECT_TRUE(customer->GetSourceRelationList().empty());
}

// An accepted name calls back once even if the flag was already up, so the callback does not
// depend on the flag changing. The current name and an empty name return 0 and change nothing.
TEST(ZyvaneModel, SetModelNameAlwaysTellsTheMainProgram)
{
    struct Case
    {
        const char* what;
        bool alreadyModified;
        std::string name;
        int result;
        std::size_t calls;
    };
    const std::vector<Case> cases = {
        {"same name", false, "M", 0, 0},
        {"empty name", false, "", 0, 0},
        {"new name", false, "Shop", 1, 1},
        {"new name, already modified", true, "Shop", 1, 1},
    };
    for (const Case& c : cases)
    {
        ZyvaneModel model("M", "");
        model.SetModifyFlag(c.alreadyModified);
        model.SetFunOfModify(&RecordCall);
        // Cleared after the setup, so that the count covers SetModelName alone.
        g_notified.clear();
        EXPECT_EQ(model.SetModelName(c.name), c.result) << c.what;
        EXPECT_EQ(g_notified.size(), c.calls) << c.what;
        if (c.calls)
        {
            EXPECT_EQ(g_notified.front(), static_cast<void*>(&model)) << c.what;
            EXPECT_EQ(model.GetModelName(), c.name) << c.what;
            EXPECT_TRUE(model.GetModifyFlag()) << c.what;
        }
        else
        {
            EXPECT_EQ(model.GetModelName(), "M") << c.what;
            EXPECT_EQ(model.GetModifyFlag(), c.alreadyModified) << c.what;
        }
    }
}

TEST(ZyvaneModel, TextSettersMarkTheModelModified)
{
    struct Case
    {
        const char* what;
        std::function<int(ZyvaneModel&)> set;
        int result;
        bool modified;
    };
    // An empty file name is refused, unlike the other three values: it returns 0, makes no
    // callback and leaves the old file name in place.
    const std::vector<Case> cases = {
        {"code name", [](ZyvaneModel& m) { return m.SetCodeName("shop"); }, 1, true},
        {"comment", [](ZyvaneModel& m) { return m.SetComment("A shop."); }, 1, true},
        {"file name", [](ZyvaneModel& m) { return m.SetFileName("shop.zvo"); }, 1, true},
        {"empty file name", [](ZyvaneModel& m) { return m.SetFileName(""); }, 0, false},
    };
    for (const Case& c : cases)
    {
        ZyvaneModel model("M", "old.zvo");
        model.SetModifyFlag(false);
        model.SetFunOfModify(&RecordCall);
        g_notified.clear();
        EXPECT_EQ(c.set(model), c.result) << c.what;
        EXPECT_EQ(model.GetModifyFlag(), c.modified) << c.what;
        EXPECT_EQ(g_notified.size(), c.modified ? 1u : 0u) << c.what;
    }
    // The table checks only results, flag and callbacks, so a separate model checks the stored
    // texts. "old.zvo" must survive the attempt to set an empty name.
    ZyvaneModel model("M", "old.zvo");
    model.SetCodeName("shop");
    model.SetComment("A shop.");
    model.SetFileName("");
    EXPECT_EQ(model.GetCodeName(), "shop");
    EXPECT_EQ(model.GetComment(), "A shop.");
    EXPECT_EQ(model.GetFileName(), "old.zvo");
}

TEST(ZyvaneModel, PackagesAreFoundByNamePointerAndCodeName)
{
    ZyvaneModel model("M", "");
    ZyPackage* shop = model.CreatePackage("Shop");
    shop->SetCodeName("shop_code");
    ZyPackage* loose = new ZyPackage("Loose", nullptr, nullptr, 0);

    // CreatePackage refuses a taken name with nullptr, where AddPackage could rename the package.
    EXPECT_EQ(model.CreatePackage("Shop"), nullptr);
    EXPECT_EQ(model.SearchPackage("Shop"), shop);
    // The two searches do not overlap: a search by name ignores code names.
    EXPECT_EQ(model.SearchPackage("shop_code"), nullptr);
    EXPECT_EQ(model.SearchPackageByCodeName("shop_code"), shop);
    // An empty code name is filled from the name.
    EXPECT_EQ(model.SearchPackageByCodeName("Default"), model.GetDefaultPkg());
    EXPECT_EQ(model.SearchPackage(shop), shop);
    EXPECT_EQ(model.SearchPackage(loose), nullptr);
    EXPECT_EQ(model.SearchPackage(static_cast<ZyPackage*>(nullptr)), nullptr);
    delete loose;

    std::vector<std::string> visited;
    EXPECT_EQ(model.TraversePkg(
                  [](ZyPackage* package, void* context) {
                      // A function pointer cannot carry captures, so the vector travels through
                      // the void pointer, which TraversePkg passes on unchanged. The cast must
                      // name exactly the type whose address is given below.
                      static_cast<std::vector<std::string>*>(context)->push_back(package->GetName());
                  },
                  &visited),
              1);
    EXPECT_EQ(visited, (std::vector<std::string>{"Default", "Shop"}));
    // A null callback is accepted and still returns 1.
    EXPECT_EQ(model.TraversePkg(nullptr, nullptr), 1);
}

TEST(ZyvaneModel, FindGuidAsksEveryPackage)
{
    ZyvaneModel model("M", "");
    ZyPackage* shop = model.CreatePackage("Shop");
    ZyPackage* orders = shop->CreateChildPackage("Orders");
    ZyClass* order = orders->CreateClass("Order");

    EXPECT_EQ(model.FindGuid(model.GetDefaultPkg()->GetGuid()), model.GetDefaultPkg());
    EXPECT_EQ(model.FindGuid(orders->GetGuid()), orders);
    // Found two package levels down and inside a class list, so the search covers nested packages
    // and their elements. The model's own identifier, tried next, is not part of it.
    EXPECT_EQ(model.FindGuid(order->GetGuid()), order);
    EXPECT_EQ(model.FindGuid(model.GetGuid()), nullptr);

    // A package about to be taken in clashes when it or one of its direct
    // child packages carries an identifier the model already uses.
    ZyPackage incoming("Incoming", nullptr, nullptr, 0);
    EXPECT_FALSE(model.FindAllGuidsOfPkgInPkg(&incoming));
    ZyPackage* sub = incoming.CreateChildPackage("Sub");
    // Kept so that the clash can be undone; otherwise it would hide the result of the deeper
    // check.
    const ZyGuid own = sub->GetGuid();
    sub->SetGuid(order->GetGuid());
    EXPECT_TRUE(model.FindAllGuidsOfPkgInPkg(&incoming));
    sub->SetGuid(own);
    ZyPackage* deep = sub->CreateChildPackage("Deep");
    deep->SetGuid(shop->GetGuid());
    // "Deep" is a child of a child, so its clash with "Shop" goes unnoticed. Callers cannot take
    // false as proof that the whole tree is free of clashes.
    EXPECT_FALSE(model.FindAllGuidsOfPkgInPkg(&incoming));
    // A package the model already holds clashes with itself.
    EXPECT_TRUE(model.FindAllGuidsOfPkgInPkg(shop));
    EXPECT_FALSE(model.FindAllGuidsOfPkgInPkg(nullptr));
}

TEST(ZyvaneModel, XmiIsNotSupported)
{
    zytest::TempFolder folder;
    const std::wstring path = ZyEnCrypt::ToWide(folder.File("model.xmi"));
    ZyvaneModel model("M", "");
    EXPECT_EQ(ZyvaneModel::ImportXMI(path.c_str(), 0), nullptr);
    EXPECT_EQ(ZyvaneModel::ImportXMI(nullptr, 3), nullptr);
    EXPECT_EQ(model.ExportXMI(path.c_str(), 1), 0);
    EXPECT_EQ(model.ExportXMI(nullptr, 0), 0);
    // A failed export must not leave even an empty file behind.
    EXPECT_TRUE(folder.Entries().empty());
}

TEST(ZyvaneModel, RelationsAcrossPackagesGoWithTheModel)
{
    // Either package may go first; the survivor's relation must not be left
    // pointing at a freed end.
    for (const bool relationInDefault : {true, false})
    {
        // Held by a smart pointer so that the test can destroy the model at a chosen point and
        // look at the callbacks afterwards.
        auto model = std::make_unique<ZyvaneModel>("M", "");
        ZyPackage* shop = model->CreatePackage("Shop");
        ZyClass* customer = model->GetDefaultPkg()->CreateClass("Customer");
        ZyClass* order = shop->CreateClass("Order");
        ZyPackage* holder = relationInDefault ? model->GetDefaultPkg() : shop;
        ZyAssociationRelation* places = holder->CreateAssociationRelation("places");
        ASSERT_NE(places, nullptr);
        places->SetRelationObject(customer, order);
        model->SetModifyFlag(false);
        model->SetFunOfModify(&RecordCall);
        g_notified.clear();
        // Destruction removes packages, classes and the relation, but must not report this as a
        // change: the callback would receive a pointer to a model that is being taken apart.
        model.reset();
        EXPECT_TRUE(g_notified.empty());
    }
}
