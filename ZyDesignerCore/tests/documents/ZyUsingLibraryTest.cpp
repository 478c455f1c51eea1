// Attaching a library file to a model or a package, and writing a whole
// model as one library file.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LibraryTestSupport.h"
#include "UsingLibraryResult.h"
#include "ZyDocumentFile.h"
#include "ZyReadSession.h"

using namespace xercesc;
using namespace zytest;

namespace {

// Counts the calls of CountCallback. ModelAsLibraryTest sets it to 0 after building its model, so
// a later value above 0 comes from the call under test.
int g_callbacks = 0;
void CountCallback(void*)
{
    ++g_callbacks;
}

// Keeps the order of the list, so comparing two results also shows a package that moved, not only
// one that was added or removed. The names are copies, so a snapshot taken before a call stays as
// it was.
std::vector<std::string> NamesOf(const std::list<ZyPackage*>& packages)
{
    std::vector<std::string> names;
    for (const ZyPackage* package : packages)
        names.push_back(package->GetName());
    return names;
}

// Each test starts with its own folder holding "lib.zvk", written by the constructor. Tests attach
// that file by its path and compare what they get with the identifiers kept here.
class UsingLibraryTest : public ::testing::Test
{
public:
    // Public because the prepare functions below are no members of the fixture: they get a
    // UsingLibraryTest& and build their paths through it.
    std::string File(const std::string& name) const { return m_folder.File(name); }

protected:
    UsingLibraryTest()
    {
        // "Lib" (C++): a class "K" and a child package "Sub".
        auto library = NewLibrary("Lib");
        m_classId = library->CreateClass("K")->GetGuid();
        m_subId = library->CreateChildPackage("Sub")->GetGuid();
        m_libraryId = library->GetGuid();
        // EXPECT, not ASSERT: the fatal macros return from the function, which a constructor does
        // not allow. A failed save is still reported, and the tests then run without the file.
        EXPECT_EQ(library->SaveLibraryAs(Wide(m_path).c_str()), 1);
    }

    TempFolder m_folder;
    MessageRecorder m_messages;
    // Initialised from m_folder, so it has to stay declared after it: members are initialised in
    // the order of their declaration.
    std::string m_path = m_folder.File("lib.zvk");
    ZyGuid m_libraryId;
    ZyGuid m_classId;
    ZyGuid m_subId;
};

// The receiver of a call: the model itself, a package of the model, or a
// package inside a library root.
enum class Receiver
{
    Model,
    Package,
    PackageInLibrary,
};

// One row of kUseCases: who receives the library, how the tree is prepared first, and the code
// that UsingLibrary should return.
struct UseCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    Receiver receiver;
    // Prepares the receiving tree; returns the path to use (empty: the library's).
    std::function<std::string(UsingLibraryTest&, ZyvaneModel&, ZyPackage& receiverPackage)> prepare;
    int expected;
};

class UsingLibraryResults : public UsingLibraryTest, public ::testing::WithParamInterface<UseCase>
{
};

// Builds a model and a separate library "Top" for each row, lets the row prepare them, then makes
// one UsingLibrary call. An expected success is checked by where the library ended up, a failure
// by comparing the package names before and after.
TEST_P(UsingLibraryResults, GivesTheCodeAndLeavesTheReceiverUnchangedOnFailure)
{
    const UseCase& c = GetParam();
    ZyvaneModel model("M");
    model.SetLanguage("C++");
    ZyPackage* package = model.CreatePackage("P");
    auto library = NewLibrary("Top");
    ZyPackage* inLibrary = library->CreateChildPackage("P");
    // For Receiver::Model this is still "P" of the model, so the failure checks below also cover a
    // package that was not the receiver.
    ZyPackage& receiverPackage = c.receiver == Receiver::PackageInLibrary ? *inLibrary : *package;
    std::string path = c.prepare(*this, model, receiverPackage);
    if (path.empty())
        path = m_path;

    // Taken after prepare, so packages it added itself, such as "Lib" in NameTakenInModel, belong
    // to the state that has to stay.
    const auto topBefore = NamesOf(model.GetPackageList());
    const auto childrenBefore = NamesOf(receiverPackage.GetChildrenPackageList());
    // Starts as null, so the check after a failed call shows that the call left no package here.
    ZyPackage* out = nullptr;
    // The last argument asks for a link (1) or a copy (0). All rows ask for a link, which the
    // GetIsLibraryLink check below relies on; copies have their own test.
    const int result = c.receiver == Receiver::Model ? model.UsingLibrary(Wide(path).c_str(), &out, 1)
                                                     : receiverPackage.UsingLibrary(Wide(path).c_str(), &out, 1);
    EXPECT_EQ(result, c.expected);
    if (result == UsingLibraryAttached)
    {
        // ASSERT, because the next lines use the pointer.
        ASSERT_NE(out, nullptr);
        // The attached root keeps the identifier stored in the file. The GuidExists rows build on
        // this.
        EXPECT_EQ(out->GetGuid(), m_libraryId);
        EXPECT_EQ(out->GetIsLibraryLink(), 1);
        if (c.receiver == Receiver::Model)
            EXPECT_EQ(model.SearchPackage(out), out);
        else
            EXPECT_EQ(receiverPackage.SearchChildPackage(out), out);
        // The comparisons below hold for failures only: after a success the receiver has one
        // package more.
        return;
    }
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(NamesOf(model.GetPackageList()), topBefore);
    EXPECT_EQ(NamesOf(receiverPackage.GetChildrenPackageList()), childrenBefore);
}

std::string UseLibraryPath(UsingLibraryTest&, ZyvaneModel&, ZyPackage&)
{
    return std::string();
}

const UseCase kUseCases[] = {
    {"AttachedToModel", Receiver::Model, &UseLibraryPath, UsingLibraryAttached},
    {"AttachedToPackage", Receiver::Package, &UseLibraryPath, UsingLibraryAttached},
    {"AttachedInLibrary", Receiver::PackageInLibrary,
     [](UsingLibraryTest&, ZyvaneModel&, ZyPackage& p) {
         // A package inside a library is compared by the language of its topmost package, so the
         // language is set on "Top" and not on the model.
         p.GetTopPackage()->SetLanguage("C++");
         return std::string();
     },
     UsingLibraryAttached},
    {"UsedTwiceOnModel", Receiver::Model,
     [](UsingLibraryTest& t, ZyvaneModel& m, ZyPackage&) {
         // Attaches a copy first, without asking for the result. The copy keeps its identifiers,
         // so the link requested next collides with it. The name "Lib" is taken by then too, yet
         // the identifier code is the one returned.
         EXPECT_EQ(m.UsingLibrary(Wide(t.File("lib.zvk")).c_str(), nullptr, 0), UsingLibraryAttached);
         return std::string();
     },
     UsingLibraryGuidExists},
    {"UsedTwiceOnPackage", Receiver::Package,
     [](UsingLibraryTest& t, ZyvaneModel& m, ZyPackage&) {
         // The first use goes under the default package and the second under "P", where the name
         // "Lib" is still free. The refusal shows that identifiers are compared across the whole
         // model, not just among the receiver's children.
         EXPECT_EQ(m.GetDefaultPkg()->UsingLibrary(Wide(t.File("lib.zvk")).c_str(), nullptr, 1),
                   UsingLibraryAttached);
         return std::string();
     },
     UsingLibraryGuidExists},
    {"ChildPackageIdentifierInModel", Receiver::Model,
     [](UsingLibraryTest& t, ZyvaneModel& m, ZyPackage&) {
         // The library's child "Sub" has an identifier the model already uses.
         auto library = ReadLibraryFile(t.File("lib.zvk"));
         ZyGuid sub = library->SearchChildPackage("Sub")->GetGuid();
         // Only the identifier of the child clashes; the root's identifier and the name "Lib" are
         // free. Packages below the root of the library therefore count as well.
         m.CreatePackage("Other")->SetGuid(sub);
         return std::string();
     },
     UsingLibraryGuidExists},
    {"SharedElementIdentifiersOnly", Receiver::Model,
     [](UsingLibraryTest& t, ZyvaneModel& m, ZyPackage&) {
         auto library = ReadLibraryFile(t.File("lib.zvk"));
         // The class "Twin" gets the identifier of the library's class "K". Shared identifiers
         // block the attachment for packages, not for classes, so this row succeeds.
         m.GetDefaultPkg()->CreateClass("Twin")->SetGuid(library->SearchClass("K")->GetGuid());
         return std::string();
     },
     UsingLibraryAttached},
    {"LanguageDiffersInCase", Receiver::Model,
     [](UsingLibraryTest&, ZyvaneModel& m, ZyPackage&) {
         // The library is "C++" and the model "c++": languages are compared with regard to case.
         m.SetLanguage("c++");
         return std::string();
     },
     UsingLibraryLanguageDiffers},
    {"LanguageOfTheLibraryAbove", Receiver::PackageInLibrary,
     [](UsingLibraryTest&, ZyvaneModel&, ZyPackage& p) {
         // The model is still "C++", the same as the library file. Only "Top" differs, so the
         // result shows that its language decides.
         p.GetTopPackage()->SetLanguage("Java");
         return std::string();
     },
     UsingLibraryLanguageDiffers},
    {"NameTakenInModel", Receiver::Model,
     [](UsingLibraryTest&, ZyvaneModel& m, ZyPackage&) {
         // This package has the library's name but an identifier of its own, so the call gets past
         // the identifier check and fails on the name.
         m.CreatePackage("Lib")->CreateClass("Mine");
         return std::string();
     },
     UsingLibraryNameExists},
    {"NameTakenInPackage", Receiver::Package,
     [](UsingLibraryTest&, ZyvaneModel&, ZyPackage& p) {
         // The name is taken among the children of the receiver "P", not at the top level of the
         // model.
         p.CreateChildPackage("Lib")->CreateClass("Mine");
         return std::string();
     },
     UsingLibraryNameExists},
    {"MissingFile", Receiver::Model,
     [](UsingLibraryTest& t, ZyvaneModel&, ZyPackage&) { return t.File("missing.zvk"); }, UsingLibraryUnreadable},
    {"ModelFileInstead", Receiver::Package,
     [](UsingLibraryTest& t, ZyvaneModel&, ZyPackage&) {
         ZyvaneModel other("Other");
         // The file exists and is well formed, but holds a model and not a library. That gives the
         // same code as a missing file.
         EXPECT_EQ(other.SaveModelAs(t.File("other.zvo")), 1);
         return t.File("other.zvo");
     },
     UsingLibraryUnreadable},
};

INSTANTIATE_TEST_SUITE_P(Cases, UsingLibraryResults, ::testing::ValuesIn(kUseCases),
                         [](const ::testing::TestParamInfo<UseCase>& info) { return std::string(info.param.name); });

TEST_F(UsingLibraryTest, UnreadableWhileAnotherReadHoldsTheLock)
{
    ZyvaneModel model("M");
    model.SetLanguage("C++");
    ZyLoadReport report;
    // Stays active until the end of the test, so both calls below run while it holds the lock. The
    // file itself is fine; they fail because they cannot start a read of their own.
    ZyReadSession session(&report);
    ASSERT_TRUE(session.IsActive());
    ZyPackage* out = nullptr;
    EXPECT_EQ(model.UsingLibrary(Wide(m_path).c_str(), &out, 1), UsingLibraryUnreadable);
    EXPECT_EQ(model.GetDefaultPkg()->UsingLibrary(Wide(m_path).c_str(), &out, 1), UsingLibraryUnreadable);
    EXPECT_EQ(out, nullptr);
    // The one package left is the default package: neither call added anything.
    EXPECT_EQ(model.GetPackageList().size(), 1u);
}

// Attaches the same file once as a copy and once as a link, each time to a new model, then saves
// that model and looks at the XML below "P".
TEST_F(UsingLibraryTest, CopyIsWrittenAsAPackageAndLinkAsALibraryLink)
{
    struct Case
    {
        int asLink;
        const char* element;
    };
    for (const Case& c : {Case{0, "Package"}, Case{1, "LibraryLink"}})
    {
        ZyvaneModel model("M");
        model.SetLanguage("C++");
        ZyPackage* package = model.CreatePackage("P");
        ZyPackage* out = nullptr;
        ASSERT_EQ(package->UsingLibrary(Wide(m_path).c_str(), &out, c.asLink), UsingLibraryAttached);
        EXPECT_EQ(out->GetIsLibraryLink(), c.asLink);
        EXPECT_EQ(out->IsPackageLibrary(), c.asLink);
        // The child answers like its root: 1 below a link, 0 below a copy. A copied package
        // becomes an ordinary part of the model.
        EXPECT_EQ(out->SearchChildPackage("Sub")->IsPackageLibrary(), c.asLink);
        const std::string path = File("m.zvo");
        ASSERT_EQ(model.SaveModelAs(path), 1);

        // The saved model is not plain XML on disk, so PlainOf has to turn it back before it can
        // be parsed.
        auto doc = Parse(PlainOf(path));
        DOMElement* p = nullptr;
        // Looks only at the top level of the model, starting with the first "Package" and going on
        // through its siblings.
        for (DOMElement* e = Child(Root(doc), "Package"); e; e = e->getNextElementSibling())
            if (Attr(e, "Name") == "P")
                p = e;
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(ChildNames(p), std::string("Guid ") + c.element) << c.asLink;
        // A copy is written out in full: its identifier, the package "Sub" and the class "K". A
        // link stores the name of the file it refers to.
        DOMElement* attached = Child(p, c.element);
        // The library lies beside the model: stored by its name.
        if (c.asLink)
            EXPECT_EQ(Attr(attached, "UnicodeFileName"), "lib.zvk");
        else
            EXPECT_EQ(ChildNames(attached), "Guid Package Class");
    }
}

// ---------------------------------------------------------------------------
// The whole model as one library

class ModelAsLibraryTest : public UsingLibraryTest
{
protected:
    // Builds a model whose parts collide once they are merged into one library, with values that
    // differ enough to show where each one went.
    ModelAsLibraryTest()
    {
        m_model.SetCodeName("shop");
        m_model.SetAuthor("Ann");
        m_model.SetVersion("3.0");
        m_model.SetLanguage("C++");
        m_model.SetComment("the shop");
        ZyPackage* root = m_model.GetDefaultPkg();
        root->SetUseNamespace(1);
        root->CreateClass("D");
        // The default package makes no children of its own; they are added.
        auto* child = new ZyPackage("Shared", nullptr, nullptr, 0);
        child->SetCodeName("shared");
        EXPECT_EQ(root->AddChildPackage(child, false), 1);
        ZyPackage* a = m_model.CreatePackage("A");
        a->CreateInterface("I");
        // A top-level package named like a child of the default package.
        ZyPackage* shared = m_model.CreatePackage("Shared");
        shared->CreateClass("S");
        shared->SetCodeName("other");
        // And one named "Default" inside the default package.
        EXPECT_EQ(root->AddChildPackage(new ZyPackage("Default", nullptr, nullptr, 0), false), 1);
        // "A" gets 0 while the default package and "Shared" get 1, so a setting carried over to
        // the wrong package would show.
        a->SetUseNamespace(0);
        shared->SetUseNamespace(1);
        // The order matters: the edits above mark the model as modified, so the flag is cleared
        // first, then the callback is set, and the counter is zeroed last. Whatever a test sees
        // afterwards was caused by the save.
        m_model.SetModifyFlag(false);
        m_model.SetFunOfModify(&CountCallback);
        g_callbacks = 0;
    }

    // Names, code names and namespace settings of every package, the
    // model's values and the default package's document values.
    std::vector<std::string> State()
    {
        std::vector<std::string> state{m_model.GetName(), m_model.GetStoredCodeName(), m_model.GetAuthor(),
                                       m_model.GetVersion(), m_model.GetLanguage(), m_model.GetComment()};
        // A std::function, because the lambda calls itself for the children; it is captured by
        // reference for that reason. Each package comes before its children, so the position in
        // the result also reflects the shape of the tree.
        std::function<void(ZyPackage*)> add = [&](ZyPackage* package) {
            // The last field tells whether the package counts as a library, so a package left
            // marked as one after the save makes the states differ.
            state.push_back(package->GetName() + "|" + package->GetStoredCodeName() + "|" +
                            std::to_string(package->GetUseNamespace()) + "|" + package->GetAuthor() + "|" +
                            package->GetVersion() + "|" + package->GetLanguage() + "|" + package->GetComment() + "|" +
                            package->GetFileNameUtf8() + "|" + std::to_string(package->IsPackageLibrary()));
            for (ZyPackage* child : package->GetChildrenPackageList())
                add(child);
        };
        for (ZyPackage* package : m_model.GetPackageList())
            add(package);
        return state;
    }

    ZyvaneModel m_model{"Shop"};
};

TEST_F(ModelAsLibraryTest, WritesOneLibraryNamedAfterTheModel)
{
    const auto before = State();
    const std::string path = File("shop.zvk");
    EXPECT_EQ(m_model.SaveAsLibrary(Wide(path).c_str()), 1);
    EXPECT_EQ(State(), before);
    // State() compares values, not objects. This line adds that the same default package is still
    // the first one in the model.
    EXPECT_EQ(m_model.GetPackageList().front(), m_model.GetDefaultPkg());
    EXPECT_FALSE(m_model.GetModifyFlag());
    EXPECT_EQ(g_callbacks, 0);

    ZyLoadReport report;
    auto library = ReadLibraryFile(path, &report);
    ASSERT_TRUE(library);
    EXPECT_TRUE(report.IsEmpty());
    EXPECT_EQ(library->GetName(), "Shop");
    EXPECT_EQ(library->GetStoredCodeName(), "shop");
    EXPECT_EQ(library->GetComment(), "the shop");
    EXPECT_EQ(library->GetAuthor(), "Ann");
    EXPECT_EQ(library->GetVersion(), "3.0");
    EXPECT_EQ(library->GetLanguage(), "C++");
    // The default package turns into the root of the library: its namespace setting and its class
    // "D" are found on the root itself, while name, code name, author, version, language and
    // comment come from the model.
    EXPECT_EQ(library->GetUseNamespace(), 1);
    EXPECT_NE(library->SearchClass("D"), nullptr);
    // The default package's children, then the other top-level packages;
    // the clashing one is renamed in the file only.
    EXPECT_EQ(NamesOf(library->GetChildrenPackageList()),
              (std::vector<std::string>{"Shared", "Default", "A", "Shared_Copy"}));
    // The list starts with "Shared" and "Default" from the default package, then takes "A" and the
    // top-level "Shared". That name is taken by then, so it becomes "Shared_Copy". Finding the
    // class "S" proves that the renamed package is the top-level one.
    EXPECT_NE(library->SearchChildPackage("Shared_Copy")->SearchClass("S"), nullptr);
    EXPECT_EQ(library->SearchChildPackage("A")->GetUseNamespace(), 0);
}

TEST_F(ModelAsLibraryTest, FailedWriteIsReturnedAndChangesNothing)
{
    const auto before = State();
    // The folder "missing" does not exist, so the write fails with its own code. An empty path is
    // turned down with 0.
    EXPECT_EQ(m_model.SaveAsLibrary(Wide(File("missing/shop.zvk")).c_str()), ZyDocumentFile::kSaveFailedNoAuthority);
    EXPECT_EQ(m_model.SaveAsLibrary(L""), 0);
    EXPECT_EQ(State(), before);
    EXPECT_FALSE(m_model.GetModifyFlag());
    EXPECT_TRUE(m_folder.Entries().size() == 1u); // the library of the fixture only
}

TEST_F(ModelAsLibraryTest, CanTransToLibraryAsksEveryTopLevelPackage)
{
    EXPECT_EQ(m_model.CanTransToLibrary(), 1);
    // The classes and the interface of the fixture can go into a library, an actor cannot. One
    // actor in one package is enough to change the answer for the model.
    m_model.GetDefaultPkg()->CreateActor("Clerk");
    EXPECT_EQ(m_model.CanTransToLibrary(), 0);
}

} // namespace
