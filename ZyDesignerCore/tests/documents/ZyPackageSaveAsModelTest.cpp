// Saving a package as a model file of its own: what the file holds, and
// that the package tree and the modify flags are exactly as before.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ModelFileTestSupport.h"
#include "TempFolder.h"
#include "ZyDocumentFile.h"
#include "ZyEnCrypt.h"

namespace {

int g_modelCallbacks = 0;
void CountModelCallback(void*)
{
    ++g_modelCallbacks;
}

std::vector<std::string> PackageNames(const std::list<ZyPackage*>& packages)
{
    std::vector<std::string> names;
    for (ZyPackage* package : packages)
        names.push_back(package->GetName());
    return names;
}

// What a package's place in its tree is made of.
struct Place
{
    std::string name;
    std::string codeName;
    int useNamespace;
    ZyPackage* parent;
    ZyvaneModel* model;
    std::vector<ZyPackage*> children;

    static Place Of(ZyPackage* package)
    {
        const auto& list = package->GetChildrenPackageList();
        return {package->GetName(),         package->GetStoredCodeName(), package->GetUseNamespace(),
                package->GetParentPkg(),    package->GetModel(),          {list.begin(), list.end()}};
    }
    bool operator==(const Place&) const = default;
};

// The places of a package and every package below it.
std::vector<Place> PlacesBelow(ZyPackage* package)
{
    std::vector<Place> places{Place::Of(package)};
    for (ZyPackage* child : package->GetChildrenPackageList())
        for (const Place& place : PlacesBelow(child))
            places.push_back(place);
    return places;
}

class SaveAsModelTest : public ::testing::Test
{
protected:
    // Model "Shop" > "Outer" > "P" (code name "pcode", own class "Inside")
    // with the children A (class "InA", nested "Deep") and B. The children's
    // namespace settings differ from P's, which adding them to a model
    // would overwrite.
    void SetUp() override
    {
        g_modelCallbacks = 0;
        m_outer = m_model.CreatePackage("Outer");
        m_p = m_outer->CreateChildPackage("P");
        m_p->SetCodeName("pcode");
        m_p->SetComment("the P package");
        m_p->SetUseNamespace(1);
        m_p->CreateClass("Inside");
        m_a = m_p->CreateChildPackage("A");
        m_a->SetUseNamespace(0);
        m_a->CreateClass("InA");
        m_a->CreateChildPackage("Deep");
        m_b = m_p->CreateChildPackage("B");
        m_b->SetUseNamespace(1);
        m_model.SetFunOfModify(&CountModelCallback);
        Settle();
    }

    // The model as just saved: unmodified, no callback seen.
    void Settle()
    {
        m_model.SetModifyFlag(false);
        g_modelCallbacks = 0;
    }

    std::wstring Path(const std::string& name) const { return ZyEnCrypt::ToWide(m_folder.File(name)); }

    std::unique_ptr<ZyvaneModel> ReadBack(const std::string& name)
    {
        return std::unique_ptr<ZyvaneModel>(ZyvaneModel::ReadModel(m_folder.File(name)));
    }

    // The call left the tree and the holding model's flag untouched.
    void ExpectUnchanged(const std::vector<Place>& before)
    {
        EXPECT_TRUE(PlacesBelow(m_p) == before);
        EXPECT_EQ(m_outer->SearchChildPackage(m_p), m_p);
        EXPECT_EQ(PackageNames(m_model.GetPackageList()), (std::vector<std::string>{"Default", "Outer"}));
        EXPECT_EQ(m_p->IsPackageLibrary(), 0);
        EXPECT_FALSE(m_model.GetModifyFlag());
        EXPECT_EQ(g_modelCallbacks, 0);
    }

    zytest::TempFolder m_folder;
    zytest::MessageRecorder m_messages;
    ZyvaneModel m_model{"Shop"};
    ZyPackage* m_outer = nullptr;
    ZyPackage* m_p = nullptr;
    ZyPackage* m_a = nullptr;
    ZyPackage* m_b = nullptr;
};

} // namespace

TEST_F(SaveAsModelTest, WritesThePackageAsAModelAndPutsItBack)
{
    const std::vector<Place> before = PlacesBelow(m_p);
    ASSERT_EQ(m_p->SaveAsModel(Path("p.zvo").c_str()), 1);
    ExpectUnchanged(before);
    EXPECT_EQ(m_p->GetName(), "P");
    EXPECT_EQ(PackageNames(m_p->GetChildrenPackageList()), (std::vector<std::string>{"A", "B"}));

    auto saved = ReadBack("p.zvo");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GetModelName(), "P");
    EXPECT_EQ(saved->GetStoredCodeName(), "pcode");
    EXPECT_EQ(saved->GetComment(), "the P package");
    EXPECT_EQ(PackageNames(saved->GetPackageList()), (std::vector<std::string>{"A", "B", "Default"}));
    ZyPackage* savedDefault = saved->GetDefaultPkg();
    ASSERT_TRUE(savedDefault);
    EXPECT_TRUE(savedDefault->SearchClass("Inside"));
    EXPECT_TRUE(savedDefault->GetChildrenPackageList().empty());
    ZyPackage* savedA = saved->SearchPackage("A");
    ASSERT_TRUE(savedA);
    EXPECT_TRUE(savedA->SearchClass("InA"));
    EXPECT_TRUE(savedA->SearchChildPackage("Deep"));
    // Each top-level package keeps its own setting in the file.
    EXPECT_EQ(savedA->GetUseNamespace(), 0);
    EXPECT_EQ(saved->SearchPackage("B")->GetUseNamespace(), 1);
    EXPECT_EQ(savedDefault->GetUseNamespace(), 1);
}

TEST_F(SaveAsModelTest, ChildrenTheModelWouldRefuseAreRenamedInTheFileOnly)
{
    // A child named like the default package, one whose code name P itself
    // has, and one with no code name of its own (checking names fills it).
    m_b->SetName("Default");
    ZyPackage* clash = m_p->CreateChildPackage("C");
    clash->SetCodeName("pcode");
    ASSERT_EQ(m_a->GetStoredCodeName(), "");
    Settle();
    const std::vector<Place> before = PlacesBelow(m_p);

    ASSERT_EQ(m_p->SaveAsModel(Path("p.zvo").c_str()), 1);
    ExpectUnchanged(before);
    EXPECT_EQ(PackageNames(m_p->GetChildrenPackageList()), (std::vector<std::string>{"A", "Default", "C"}));
    EXPECT_EQ(m_a->GetStoredCodeName(), "");
    EXPECT_EQ(clash->GetStoredCodeName(), "pcode");

    auto saved = ReadBack("p.zvo");
    ASSERT_TRUE(saved);
    EXPECT_EQ(PackageNames(saved->GetPackageList()), (std::vector<std::string>{"A", "Default_Copy", "C", "Default"}));
    EXPECT_EQ(saved->SearchPackage("C")->GetStoredCodeName(), "pcode_Copy");
    EXPECT_TRUE(saved->GetDefaultPkg()->SearchClass("Inside"));
}

TEST_F(SaveAsModelTest, AFailedWriteIsReturnedAndChangesNothing)
{
    const std::vector<Place> before = PlacesBelow(m_p);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(m_p->SaveAsModel(Path("missing/p.zvo").c_str()), ZyDocumentFile::kSaveFailedNoAuthority);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(zytest::MessageRecorder::Messages().size(), 1u);
    ExpectUnchanged(before);

    EXPECT_EQ(m_p->SaveAsModel(L""), 0);
    EXPECT_EQ(m_p->SaveAsModel(nullptr), 0);
    ExpectUnchanged(before);
    EXPECT_TRUE(m_folder.Entries().empty());
}

TEST(SaveAsModel, ALibraryStaysALibraryWithItsOwnFlag)
{
    zytest::TempFolder folder;
    ZyPackage library("Lib", nullptr, nullptr, 1);
    library.CreateClass("Util");
    ZyPackage* child = library.CreateChildPackage("Part");
    library.SetModifyFlag(false);

    const std::string path = folder.File("lib.zvo");
    ASSERT_EQ(library.SaveAsModel(ZyEnCrypt::ToWide(path).c_str()), 1);
    EXPECT_EQ(library.IsLibrary(), 1);
    EXPECT_FALSE(library.GetModifyFlag());
    EXPECT_EQ(library.GetName(), "Lib");
    EXPECT_EQ(library.GetModel(), nullptr);
    EXPECT_EQ(child->GetParentPkg(), &library);
    EXPECT_EQ(child->GetModel(), nullptr);

    std::unique_ptr<ZyvaneModel> saved(ZyvaneModel::ReadModel(path));
    ASSERT_TRUE(saved);
    EXPECT_EQ(PackageNames(saved->GetPackageList()), (std::vector<std::string>{"Part", "Default"}));
    EXPECT_TRUE(saved->GetDefaultPkg()->SearchClass("Util"));
}
