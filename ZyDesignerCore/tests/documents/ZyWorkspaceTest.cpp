// The workspace: its registers of models and libraries, the modify flag and
// its callback, and the workspace file with the members it could not open.

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "ModelFileTestSupport.h"
#include "TempFolder.h"
#include "XmlTestSupport.h"
#include "ZyDocumentFile.h"
#include "ZyEnCrypt.h"
#include "ZyErrorState.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

using namespace xercesc;

namespace {

using Unread = ZyWorkspace::UnreadMember;

// A copy would share the members, and both copies would destroy them.
static_assert(!std::is_copy_constructible_v<ZyWorkspace> && !std::is_copy_assignable_v<ZyWorkspace>);

// Counts the calls of CountCallback. It is shared by all tests of the process, so SetUp sets it to
// 0 before each one.
int g_callbacks = 0;
void CountCallback(ZyWorkspace*)
{
    ++g_callbacks;
}

// The traversal passes its second argument through untyped, so the caller has to give the address
// of a std::vector<std::string>; the cast cannot check it.
void CollectModelName(ZyvaneModel* model, void* names)
{
    static_cast<std::vector<std::string>*>(names)->push_back(model->GetModelName());
}

void CollectLibraryName(ZyPackage* library, void* names)
{
    static_cast<std::vector<std::string>*>(names)->push_back(library->GetName());
}

// The names come in the order in which the workspace visits its models, so the tests that compare
// the result check the order of the register too.
std::vector<std::string> ModelNames(ZyWorkspace& workspace)
{
    std::vector<std::string> names;
    workspace.TraverseModel(&CollectModelName, &names);
    return names;
}

std::vector<std::string> LibraryNames(ZyWorkspace& workspace)
{
    std::vector<std::string> names;
    workspace.TraverseLibrary(&CollectLibraryName, &names);
    return names;
}

// The caller owns the result until AddLibrary accepts it. When AddLibrary returns 0, the caller
// still has to destroy it.
ZyPackage* NewLibrary(const std::string& name, const std::wstring& fileName = std::wstring())
{
    auto* library = new ZyPackage(name, nullptr, nullptr, 1);
    library->SetUnicodeFileName(fileName.c_str());
    return library;
}

// Gives each test its own folder, a recorder for messages to the user, and a table of libraries
// that a reader can open without any library file on disk.
class WorkspaceTest : public ::testing::Test
{
protected:
    void SetUp() override { g_callbacks = 0; }

    std::string File(const std::string& name) const { return m_folder.File(name); }
    // Selects the wide overloads of the workspace: a std::wstring path and a std::string path lead
    // to different forms of reading and saving.
    std::wstring WideFile(const std::string& name) const { return ZyEnCrypt::ToWide(File(name)); }

    // A model saved to its own file, as a workspace member has one.
    ZyvaneModel* SavedModel(const std::string& name, const std::string& file)
    {
        // The caller owns the model: it either goes to a workspace through AddModel or is deleted
        // at once, which leaves just the file.
        auto* model = new ZyvaneModel(name);
        EXPECT_EQ(model->SaveModelAs(File(file)), 1);
        return model;
    }

    // Member readers whose libraries are the ones listed here by path.
    ZyWorkspace::MemberReaders ReadersWithLibraries()
    {
        // Starts from the default readers, so models are still read from their real files. Only
        // the library reader is replaced.
        ZyWorkspace::MemberReaders readers = ZyWorkspace::DefaultMemberReaders();
        // Looks the path up in m_libraries at the time of the call and returns null for an unknown
        // one, which stands for a library that cannot be opened. The lambda keeps a pointer to the
        // fixture, so the readers must not outlive the test.
        readers.library = [this](const std::wstring& path) -> ZyPackage* {
            const auto found = m_libraries.find(path);
            return found == m_libraries.end() ? nullptr : NewLibrary(found->second, path);
        };
        return readers;
    }

    void WriteFile(const std::string& name, const std::string& xml)
    {
        // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test
        // goes on.
        ASSERT_TRUE(ZySafeFile::WriteWhole(File(name), xml));
    }

    zytest::TempFolder m_folder;
    zytest::MessageRecorder m_messages;
    // Full path of a library file to the name of the library that the replaced reader creates for
    // it. A path has to match exactly.
    std::map<std::wstring, std::string> m_libraries;
};

// Restores a temporary-name counter that a test sets.
class TempNumberGuard
{
public:
    // Reads the counter when it is built, so the guard has to be declared before the test sets a
    // number. The counter is static, and without the guard the value would carry over into later
    // tests.
    TempNumberGuard() : m_previous(ZyWorkspace::GetTempNumber()) {}
    ~TempNumberGuard() { ZyWorkspace::SetTempNumber(m_previous); }
    TempNumberGuard(const TempNumberGuard&) = delete;
    TempNumberGuard& operator=(const TempNumberGuard&) = delete;

private:
    unsigned long m_previous;
};

} // namespace

// The counter moves only when a workspace needs a temporary name. From 1, two workspaces take 1
// and 2, so SetTempNumber(10) returns the previous value 3. The next workspace takes 10 and leaves
// 11, and the named one at the end leaves it there.
TEST_F(WorkspaceTest, NewWorkspacesTakeTemporaryNamesAndStartModified)
{
    TempNumberGuard guard;
    ZyWorkspace::SetTempNumber(1);
    ZyWorkspace first;
    ZyWorkspace second;
    EXPECT_EQ(first.GetName(), "WORKSPACE_1");
    EXPECT_EQ(second.GetName(), "WORKSPACE_2");
    EXPECT_EQ(ZyWorkspace::SetTempNumber(10), 3u);
    EXPECT_EQ(ZyWorkspace().GetName(), "WORKSPACE_10");

    EXPECT_TRUE(first.GetModifyFlag());
    EXPECT_EQ(first.GetModelCount(), 0);
    EXPECT_EQ(first.GetLibraryCount(), 0);
    EXPECT_EQ(std::wstring(first.GetUnicodeFileName()), L"");
    EXPECT_EQ(first.GetFileName(), "");

    ZyWorkspace named("Shop", "shop.zvx");
    EXPECT_EQ(named.GetName(), "Shop");
    EXPECT_EQ(named.GetFileName(), "shop.zvx");
    EXPECT_TRUE(named.GetModifyFlag());
    EXPECT_EQ(ZyWorkspace::GetTempNumber(), 11u);
}

TEST_F(WorkspaceTest, NameAndModifyFlagReachTheCallback)
{
    ZyWorkspace workspace("Shop", "");
    // SetFunOfModify returns the function set before: null here, and CountCallback when it is
    // removed at the end of the test.
    EXPECT_EQ(workspace.SetFunOfModify(&CountCallback), nullptr);

    // The present name and an empty name both return 0 and cause no callback.
    EXPECT_EQ(workspace.SetName("Shop"), 0);
    EXPECT_EQ(workspace.SetName(""), 0);
    EXPECT_EQ(g_callbacks, 0);
    // Already modified: a new name is still shown at once.
    ASSERT_TRUE(workspace.GetModifyFlag());
    EXPECT_EQ(workspace.SetName("Store"), 1);
    EXPECT_EQ(workspace.GetName(), "Store");
    EXPECT_EQ(g_callbacks, 1);

    // The flag itself calls back only when it changes.
    workspace.SetModifyFlag(true);
    EXPECT_EQ(g_callbacks, 1);
    // The flag was true, so the first call changes it and calls back; the second finds it false
    // already. The counter goes from 1 to 2, not to 3.
    workspace.SetModifyFlag(false);
    workspace.SetModifyFlag(false);
    EXPECT_EQ(g_callbacks, 2);
    EXPECT_FALSE(workspace.GetModifyFlag());

    // File names are no edit.
    EXPECT_EQ(workspace.SetFileName(""), 0);
    EXPECT_EQ(workspace.SetFileName("a.zvx"), 1);
    EXPECT_EQ(workspace.SetUnicodeFileName(L"/w/b.zvx"), 1);
    EXPECT_EQ(std::wstring(workspace.GetUnicodeFileName()), L"/w/b.zvx");
    EXPECT_FALSE(workspace.GetModifyFlag());
    EXPECT_EQ(workspace.SetFunOfModify(nullptr), &CountCallback);
}

// The second argument of AddModel decides what happens when a name is taken: false refuses the
// model, true renames it. A refused model is left as it was, name included.
TEST_F(WorkspaceTest, ModelRegisterRenamesOnRequestAndRefusesWhatItHolds)
{
    ZyWorkspace workspace;
    auto* first = new ZyvaneModel("M");
    auto* second = new ZyvaneModel("M");
    auto* third = new ZyvaneModel("M");
    ASSERT_EQ(workspace.AddModel(first, false), 1);
    // Held by a unique_ptr, since the workspace does not take over a model it refuses. The
    // accepted ones are raw pointers because the workspace destroys them.
    auto refused = std::make_unique<ZyvaneModel>("M");
    EXPECT_EQ(workspace.AddModel(refused.get(), false), 0);
    EXPECT_EQ(refused->GetModelName(), "M");
    EXPECT_EQ(workspace.AddModel(second, true), 1);
    // "_Copy" is appended until the name is free: for the third model "M" is taken, then "M_Copy"
    // is taken, so it ends as "M_Copy_Copy".
    EXPECT_EQ(workspace.AddModel(third, true), 1);
    EXPECT_EQ(ModelNames(workspace), (std::vector<std::string>{"M", "M_Copy", "M_Copy_Copy"}));

    // Listed twice, a model would be destroyed twice.
    EXPECT_EQ(workspace.AddModel(second, true), 0);
    EXPECT_EQ(workspace.AddModel(nullptr, true), 0);
    EXPECT_EQ(workspace.GetModelCount(), 3);

    EXPECT_EQ(workspace.SearchUMLModel("M_Copy"), second);
    EXPECT_EQ(workspace.SearchUMLModel(third), third);
    // The refused model is also named "M", as is one in the register. The search by pointer
    // compares the object, not the name, and finds nothing.
    EXPECT_EQ(workspace.SearchUMLModel(refused.get()), nullptr);
    EXPECT_EQ(workspace.SearchUMLModel("m"), nullptr);
    // CreateModel does not rename: a taken name gives null and adds nothing, as the list at the
    // end shows.
    EXPECT_EQ(workspace.CreateModel("M", "x.zvo"), nullptr);
    ZyvaneModel* created = workspace.CreateModel("N", "n.zvo");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetFileName(), "n.zvo");
    EXPECT_EQ(ModelNames(workspace), (std::vector<std::string>{"M", "M_Copy", "M_Copy_Copy", "N"}));
}

// Cutting hands a member back to the caller, deleting destroys it. Both take it out of the
// register.
TEST_F(WorkspaceTest, CuttingAndDeletingMembers)
{
    ZyWorkspace workspace;
    ZyvaneModel* a = workspace.CreateModel("A", "");
    workspace.CreateModel("B", "");
    ZyPackage* lib = workspace.CreateLibrary("L", L"/libs/l.zvk");
    workspace.CreateLibrary("K", L"");
    // Creating the members marked the workspace as modified. Clearing the flag here makes the
    // checks below show which calls are edits.
    workspace.SetModifyFlag(false);

    // What the workspace does not hold is not touched.
    ZyvaneModel stranger("S");
    EXPECT_EQ(workspace.DelModel(&stranger), 0);
    EXPECT_EQ(workspace.DelModel("S"), 0);
    EXPECT_EQ(workspace.CutModel(""), nullptr);
    EXPECT_EQ(workspace.CutModel(nullptr), nullptr);
    EXPECT_EQ(workspace.DelLibrary("nothing"), 0);
    EXPECT_FALSE(workspace.GetModifyFlag());

    // The workspace gives up the model, so the unique_ptr has to destroy it. Without a new owner
    // it would leak.
    std::unique_ptr<ZyvaneModel> cut(workspace.CutModel(a));
    EXPECT_EQ(cut.get(), a);
    EXPECT_TRUE(workspace.GetModifyFlag());
    EXPECT_EQ(workspace.DelModel("B"), 1);
    EXPECT_EQ(workspace.GetModelCount(), 0);

    std::unique_ptr<ZyPackage> cutLibrary(workspace.CutLibrary("L"));
    EXPECT_EQ(cutLibrary.get(), lib);
    // A cut library keeps its file name and remains a library, so it could be added to a workspace
    // again.
    EXPECT_EQ(std::wstring(lib->GetUnicodeFileName()), L"/libs/l.zvk");
    EXPECT_EQ(lib->IsLibrary(), 1);
    EXPECT_EQ(workspace.DelLibrary("K"), 1);
    EXPECT_EQ(workspace.GetLibraryCount(), 0);
}

TEST_F(WorkspaceTest, LibraryRegisterRefusesPackagesAlreadyOwned)
{
    ZyWorkspace workspace;
    ASSERT_NE(workspace.CreateLibrary("L", L""), nullptr);
    // As with models, creating under a taken name gives null, while AddLibrary with true as its
    // second argument renames the package.
    EXPECT_EQ(workspace.CreateLibrary("L", L""), nullptr);
    ZyPackage* copy = NewLibrary("L");
    EXPECT_EQ(workspace.AddLibrary(copy, true), 1);
    EXPECT_EQ(copy->GetName(), "L_Copy");
    // The object is already listed. Renaming is allowed here, so the refusal has to come from the
    // object and not from its name.
    EXPECT_EQ(workspace.AddLibrary(copy, true), 0);

    // Packages that a model or a parent package holds would be destroyed twice.
    ZyvaneModel model("M");
    ZyPackage* top = model.CreatePackage("Top");
    ZyPackage* child = top->CreateChildPackage("Child");
    // The names "Top" and "Child" are free and renaming is allowed; what counts is that both
    // packages already have an owner.
    EXPECT_EQ(workspace.AddLibrary(top, true), 0);
    EXPECT_EQ(workspace.AddLibrary(child, true), 0);
    EXPECT_EQ(workspace.AddLibrary(nullptr, true), 0);
    EXPECT_EQ(LibraryNames(workspace), (std::vector<std::string>{"L", "L_Copy"}));

    auto refused = std::unique_ptr<ZyPackage>(NewLibrary("L"));
    // Without renaming, a taken name leads to a refusal. The package keeps its name and still
    // belongs to the unique_ptr.
    EXPECT_EQ(workspace.AddLibrary(refused.get(), false), 0);
    EXPECT_EQ(refused->GetName(), "L");
}

namespace {

// The destructors below cannot be given an argument, so they find their log here. It has to point
// to a living vector whenever one of the recording objects is destroyed.
std::vector<std::string>* g_destroyed = nullptr;

class RecordingModel : public ZyvaneModel
{
public:
    explicit RecordingModel(const std::string& name) : ZyvaneModel(name) {}
    // The body runs before the base class is destroyed, so the name can still be read. The
    // workspace deletes through a base pointer; "override" makes the build fail if the base
    // destructor is not virtual, and then this one would not run.
    ~RecordingModel() override { g_destroyed->push_back("model " + GetModelName()); }
};

class RecordingLibrary : public ZyPackage
{
public:
    explicit RecordingLibrary(const std::string& name) : ZyPackage(name, nullptr, nullptr, 1) {}
    ~RecordingLibrary() override { g_destroyed->push_back("library " + GetName()); }
};

} // namespace

// The inner block ends the life of the workspace while the log still exists. The library is added
// first and yet destroyed last, so the order follows the kind of member; the two models go in the
// order they were added.
TEST_F(WorkspaceTest, DestroyingTheWorkspaceDestroysModelsThenLibraries)
{
    std::vector<std::string> destroyed;
    g_destroyed = &destroyed;
    {
        ZyWorkspace workspace;
        workspace.AddLibrary(new RecordingLibrary("L"), false);
        workspace.AddModel(new RecordingModel("A"), false);
        workspace.AddModel(new RecordingModel("B"), false);
    }
    g_destroyed = nullptr;
    EXPECT_EQ(destroyed, (std::vector<std::string>{"model A", "model B", "library L"}));
}

TEST_F(WorkspaceTest, FileLayout)
{
    // The "&" checks that the name is escaped in the XML and comes back unchanged when parsed.
    ZyWorkspace workspace("Shop & more", "");
    workspace.AddModel(SavedModel("Sales", "sales.zvo"), false);
    workspace.AddModel(new ZyvaneModel("Unsaved"), false);
    workspace.AddLibrary(NewLibrary("Basics", L"/libs/basics.zvk"), false);
    // Set only after the members were added, so the one callback counted below comes from the save
    // clearing the flag.
    workspace.SetFunOfModify(&CountCallback);

    const std::string path = File("shop.zvx");
    ASSERT_EQ(workspace.SaveWorkspaceAs(ZyEnCrypt::ToWide(path).c_str()), 1);
    EXPECT_FALSE(workspace.GetModifyFlag());
    EXPECT_EQ(g_callbacks, 1);

    // Plain XML, not scrambled.
    const std::string text = zytest::BytesOf(path);
    // Searching backwards from position 0 can match only at the start of the text, so this checks
    // how the file begins.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"", 0), 0u) << text;
    auto doc = zytest::Parse(text);
    const DOMElement* root = zytest::Root(doc);
    ASSERT_TRUE(root);
    EXPECT_EQ(ZyXml::NodeName(root), "ZyDesignerWorkspace");
    EXPECT_EQ(zytest::Attr(root, "Name"), "Shop & more");
    EXPECT_EQ(zytest::ChildNames(root), "GenerateBy Warning VersionInfo UMLModel UMLModel UMLLibrary");

    std::vector<std::vector<std::string>> members;
    // Collects the members in the order of the file. The last column tells an empty
    // "UnicodeFileName" from a missing one: the model "Unsaved" has no file, and its attribute is
    // written all the same.
    for (const DOMNode* child = root->getFirstChild(); child; child = child->getNextSibling())
    {
        const auto* element = static_cast<const DOMElement*>(child);
        if (ZyXml::NameIs(child, "UMLModel") || ZyXml::NameIs(child, "UMLLibrary"))
            members.push_back({ZyXml::NodeName(child), zytest::Attr(element, "Name"),
                               zytest::Attr(element, "UnicodeFileName"),
                               ZyXml::HasAttribute(element, "UnicodeFileName") ? "has file" : "no file"});
    }
    EXPECT_EQ(members, (std::vector<std::vector<std::string>>{
                           // Beside the workspace: by its name; elsewhere: absolute.
                           {"UMLModel", "Sales", "sales.zvo", "has file"},
                           {"UMLModel", "Unsaved", "", "has file"},
                           {"UMLLibrary", "Basics", "/libs/basics.zvk", "has file"},
                       }));
}

TEST_F(WorkspaceTest, FileRoundTripsWithModelsAndLibraries)
{
    // No library files are written in this test. The paths listed here are what the replaced
    // reader can open, and they have to equal the paths that the workspace works out from its
    // file.
    m_libraries[WideFile("basics.zvk")] = "Basics";
    m_libraries[WideFile("extra.zvk")] = "Extra";
    {
        ZyWorkspace workspace("Shop", "");
        workspace.AddModel(SavedModel("Sales", "sales.zvo"), false);
        workspace.AddModel(SavedModel("Stock", "stock.zvo"), false);
        workspace.AddLibrary(NewLibrary("Basics", WideFile("basics.zvk")), false);
        workspace.AddLibrary(NewLibrary("Extra", WideFile("extra.zvk")), false);
        ASSERT_EQ(workspace.SaveWorkspaceAs(WideFile("shop.zvx").c_str()), 1);
    }

    // Starts with one entry on purpose: the check that it is empty passes only if ReadWorkspace
    // clears the list it is given.
    std::vector<Unread> unread(1);
    std::unique_ptr<ZyWorkspace> back(ZyWorkspace::ReadWorkspace(WideFile("shop.zvx"), &unread, ReadersWithLibraries()));
    ASSERT_TRUE(back);
    EXPECT_TRUE(unread.empty());
    EXPECT_EQ(back->GetName(), "Shop");
    // The wide form of the reader fills in the wide file name and leaves the narrow one empty. A
    // workspace just read counts as unmodified.
    EXPECT_EQ(std::wstring(back->GetUnicodeFileName()), WideFile("shop.zvx"));
    EXPECT_EQ(back->GetFileName(), "");
    EXPECT_FALSE(back->GetModifyFlag());
    EXPECT_EQ(ModelNames(*back), (std::vector<std::string>{"Sales", "Stock"}));
    EXPECT_EQ(LibraryNames(*back), (std::vector<std::string>{"Basics", "Extra"}));
    // Models beside the workspace are stored by name only, so "stock.zvo" has to be joined with
    // the folder of "shop.zvx" while reading.
    EXPECT_EQ(std::wstring(back->SearchUMLModel("Stock")->GetUnicodeFileName()), WideFile("stock.zvo"));

    // Saved again, the file is the same.
    const std::string before = zytest::BytesOf(File("shop.zvx"));
    // Saved into the same folder, because the stored names depend on where the workspace file
    // lies. With the same folder, members and order, the bytes match.
    ASSERT_EQ(back->SaveWorkspaceAs(WideFile("again.zvx").c_str()), 1);
    EXPECT_EQ(zytest::BytesOf(File("again.zvx")), before);
}

TEST_F(WorkspaceTest, EmptyOrMissingNameStillReads)
{
    // An empty name is written and read back as such.
    {
        ZyWorkspace workspace("", "");
        ASSERT_EQ(workspace.SaveWorkspaceAs(WideFile("empty.zvx").c_str()), 1);
    }
    auto doc = zytest::Parse(zytest::BytesOf(File("empty.zvx")));
    // An empty name has to be written as an attribute with no text. Left out, it would be read
    // like a file of the older form and replaced by a temporary name.
    EXPECT_TRUE(ZyXml::HasAttribute(zytest::Root(doc), "Name"));
    std::unique_ptr<ZyWorkspace> back(ZyWorkspace::ReadWorkspace(WideFile("empty.zvx")));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetName(), "");

    // A file of the older form without "Name" takes a temporary name, in
    // both forms of the reader.
    TempNumberGuard guard;
    // Each of the two reads takes one number: the wide one gets 40, the narrow one 41.
    ZyWorkspace::SetTempNumber(40);
    WriteFile("old.zvx", "<ZyDesignerWorkspace><GenerateBy>ZyvaneDesigner</GenerateBy></ZyDesignerWorkspace>");
    std::unique_ptr<ZyWorkspace> wide(ZyWorkspace::ReadWorkspace(WideFile("old.zvx")));
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->GetName(), "WORKSPACE_40");
    std::unique_ptr<ZyWorkspace> narrow(ZyWorkspace::ReadWorkspace(File("old.zvx")));
    ASSERT_TRUE(narrow);
    EXPECT_EQ(narrow->GetName(), "WORKSPACE_41");
    // The narrow form stores its path as the narrow file name and leaves the wide one empty, the
    // reverse of the wide form.
    EXPECT_EQ(narrow->GetFileName(), File("old.zvx"));
    EXPECT_EQ(std::wstring(narrow->GetUnicodeFileName()), L"");
    EXPECT_FALSE(narrow->GetModifyFlag());
}

// Reads a workspace in which some members open and some do not. The good ones must be there in
// order, and each of the others must be returned with its name, its path and the reason.
TEST_F(WorkspaceTest, MembersThatCannotBeOpenedAreReturned)
{
    // The object is not needed, only the file it leaves behind. The workspace reads its own model
    // from there.
    delete SavedModel("First", "first.zvo");
    delete SavedModel("Second", "second.zvo");
    // Another file whose model has the same name as the first.
    delete SavedModel("First", "first-again.zvo");
    m_libraries[L"/libs/ok.zvk"] = "Ok";
    WriteFile("ws.zvx", "<ZyDesignerWorkspace Name=\"W\">"
                        "<UMLModel Name=\"First\" UnicodeFileName=\"" + File("first.zvo") + "\"/>"
                        "<UMLModel Name=\"Gone\" UnicodeFileName=\"" + File("gone.zvo") + "\"/>"
                        "<UMLModel Name=\"NoFile\"/>"
                        "<UMLModel Name=\"First\" UnicodeFileName=\"" + File("first-again.zvo") + "\"/>"
                        "<UMLModel Name=\"Second\" UnicodeFileName=\"" + File("second.zvo") + "\"/>"
                        "<UMLLibrary Name=\"Lost\" UnicodeFileName=\"/libs/lost.zvk\"/>"
                        "<UMLLibrary Name=\"Ok\" UnicodeFileName=\"/libs/ok.zvk\"/>"
                        "</ZyDesignerWorkspace>");

    // Clears errors left by earlier code, so the error checked below was set by this read.
    ResetZyErrorState();
    std::vector<Unread> unread;
    ::testing::internal::CaptureStderr();
    std::unique_ptr<ZyWorkspace> workspace(ZyWorkspace::ReadWorkspace(WideFile("ws.zvx"), &unread, ReadersWithLibraries()));
    ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(workspace);
    EXPECT_EQ(ModelNames(*workspace), (std::vector<std::string>{"First", "Second"}));
    // The first member of a name wins: "First" comes from first.zvo, and first-again.zvo ends up
    // in the list of unread members.
    EXPECT_EQ(std::wstring(workspace->SearchUMLModel("First")->GetUnicodeFileName()), WideFile("first.zvo"));
    EXPECT_EQ(LibraryNames(*workspace), (std::vector<std::string>{"Ok"}));
    // The later model of a taken name was read, then refused.
    EXPECT_EQ(GetZyLastError(), ZyErrorChildRefused);

    struct Expected
    {
        bool library;
        std::string name;
        std::wstring fileName;
        Unread::Reason reason;
    };
    // In the order of the file. "NoFile" has no path at all and counts as unreadable, while the
    // second "First" could be read and failed only on its name.
    const std::vector<Expected> expected = {
        {false, "Gone", WideFile("gone.zvo"), Unread::Reason::Unreadable},
        {false, "NoFile", L"", Unread::Reason::Unreadable},
        {false, "First", WideFile("first-again.zvo"), Unread::Reason::NameTaken},
        {true, "Lost", L"/libs/lost.zvk", Unread::Reason::Unreadable},
    };
    // ASSERT, because the loop below uses the same index for both lists.
    ASSERT_EQ(unread.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(unread[i].library, expected[i].library) << i;
        EXPECT_EQ(unread[i].name, expected[i].name) << i;
        EXPECT_EQ(unread[i].fileName, expected[i].fileName) << i;
        EXPECT_EQ(unread[i].reason, expected[i].reason) << i;
    }
}

// The narrow form passes over libraries without reporting them. The reader could open
// "/libs/ok.zvk", so the count of 0 comes from the form of the call and not from a failed read.
TEST_F(WorkspaceTest, NarrowReadTakesModelsOnly)
{
    delete SavedModel("Sales", "sales.zvo");
    m_libraries[L"/libs/ok.zvk"] = "Ok";
    WriteFile("ws.zvx", "<ZyDesignerWorkspace Name=\"W\">"
                        "<UMLModel Name=\"Sales\" UnicodeFileName=\"" + File("sales.zvo") + "\"/>"
                        "<UMLLibrary Name=\"Ok\" UnicodeFileName=\"/libs/ok.zvk\"/>"
                        "</ZyDesignerWorkspace>");
    std::vector<Unread> unread;
    std::unique_ptr<ZyWorkspace> workspace(ZyWorkspace::ReadWorkspace(File("ws.zvx"), &unread, ReadersWithLibraries()));
    ASSERT_TRUE(workspace);
    EXPECT_EQ(workspace->GetName(), "W");
    EXPECT_EQ(ModelNames(*workspace), (std::vector<std::string>{"Sales"}));
    EXPECT_EQ(workspace->GetLibraryCount(), 0);
    EXPECT_TRUE(unread.empty());
    EXPECT_EQ(workspace->GetFileName(), File("ws.zvx"));
}

// Covers a well-formed file with another root element, a file that breaks off inside a tag, and a
// file that does not exist. Both forms of the reader give null for each.
TEST_F(WorkspaceTest, FilesThatAreNoWorkspaceGiveNull)
{
    WriteFile("model-root.zvx", "<UMLModel Name=\"W\"/>");
    WriteFile("broken.zvx", "<ZyDesignerWorkspace Name=\"W\"><UMLModel");
    for (const char* name : {"model-root.zvx", "broken.zvx", "missing.zvx"})
    {
        ::testing::internal::CaptureStderr();
        std::unique_ptr<ZyWorkspace> wide(ZyWorkspace::ReadWorkspace(WideFile(name)));
        std::unique_ptr<ZyWorkspace> narrow(ZyWorkspace::ReadWorkspace(File(name)));
        ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(wide) << name;
        EXPECT_FALSE(narrow) << name;
    }
    // An empty path gives null as well.
    EXPECT_FALSE(ZyWorkspace::ReadWorkspace(std::wstring()));
}

TEST_F(WorkspaceTest, SaveGoesToTheNameLastGiven)
{
    ZyWorkspace workspace("W", "");
    // With neither file name set there is nowhere to write: the result is 0, and the workspace
    // stays modified.
    EXPECT_EQ(workspace.SaveWorkspace(), 0);
    EXPECT_TRUE(workspace.GetModifyFlag());

    // Only a narrow name: written there.
    ASSERT_EQ(workspace.SetFileName(File("narrow.zvx")), 1);
    ASSERT_EQ(workspace.SaveWorkspace(), 1);
    EXPECT_FALSE(zytest::BytesOf(File("narrow.zvx")).empty());

    // Both names: the wide one.
    workspace.SetUnicodeFileName(WideFile("wide.zvx").c_str());
    // The name changes before each further save, so the "Name" found in a file tells which save
    // wrote it.
    workspace.SetName("W2");
    ASSERT_EQ(workspace.SaveWorkspace(), 1);
    auto doc = zytest::Parse(zytest::BytesOf(File("wide.zvx")));
    EXPECT_EQ(zytest::Attr(zytest::Root(doc), "Name"), "W2");

    // Save As under a narrow name writes there although a wide name is set.
    workspace.SetName("W3");
    ASSERT_EQ(workspace.SaveWorkspaceAs(File("other.zvx")), 1);
    auto other = zytest::Parse(zytest::BytesOf(File("other.zvx")));
    EXPECT_EQ(zytest::Attr(zytest::Root(other), "Name"), "W3");
    // Save As with a narrow path also replaces the wide name. Otherwise the next SaveWorkspace
    // would go back to wide.zvx, since the wide name is preferred.
    EXPECT_EQ(std::wstring(workspace.GetUnicodeFileName()), WideFile("other.zvx"));
    // An empty path is turned down with 0 in both forms, even though the workspace has a file name
    // by now.
    EXPECT_EQ(workspace.SaveWorkspaceAs(std::string()), 0);
    EXPECT_EQ(workspace.SaveWorkspaceAs(L""), 0);
}

TEST_F(WorkspaceTest, UnwritableFolderKeepsTheOldFileAndTheFlag)
{
    ZyWorkspace workspace("W", "");
    ASSERT_EQ(workspace.SaveWorkspaceAs(WideFile("ws.zvx").c_str()), 1);
    const std::string old = zytest::BytesOf(File("ws.zvx"));
    // Sets the modify flag again after the first save cleared it, so the check below shows that a
    // failed save leaves it set.
    workspace.SetName("Changed");

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(workspace.SaveWorkspaceAs(File("missing/ws.zvx")), ZyDocumentFile::kSaveFailedNoAuthority);
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(workspace.GetModifyFlag());
    // The failure is shown to the user exactly once; ASSERT, because the next line reads the first
    // message.
    ASSERT_EQ(zytest::MessageRecorder::Messages().size(), 1u);
    EXPECT_EQ(zytest::MessageRecorder::Messages()[0].first, ZyUserMessage::kNoAuthorityText);
    EXPECT_EQ(zytest::BytesOf(File("ws.zvx")), old);
    // Only ws.zvx is in the folder: the failed save left no partial file behind and did not create
    // the missing folder.
    EXPECT_EQ(m_folder.Entries().size(), 1u);
}

// Uses real library files and gives ReadWorkspace no readers, so the defaults have to open the
// library.
TEST_F(WorkspaceTest, DefaultReadersOpenLibraryFiles)
{
    std::unique_ptr<ZyPackage> shapes(NewLibrary("Shapes"));
    shapes->CreateClass("Circle");
    // The test keeps this object. The workspace below builds its own library from the saved file.
    ASSERT_EQ(shapes->SaveLibraryAs(WideFile("shapes.zvk").c_str()), 1);
    WriteFile("ws.zvx", "<ZyDesignerWorkspace Name=\"W\"><UMLLibrary Name=\"Shapes\" UnicodeFileName=\"" +
                            File("shapes.zvk") + "\"/></ZyDesignerWorkspace>");

    std::vector<ZyWorkspace::UnreadMember> unread;
    std::unique_ptr<ZyWorkspace> workspace(ZyWorkspace::ReadWorkspace(WideFile("ws.zvx"), &unread));
    ASSERT_TRUE(workspace);
    EXPECT_TRUE(unread.empty());
    ASSERT_EQ(LibraryNames(*workspace), (std::vector<std::string>{"Shapes"}));
    ZyPackage* library = workspace->SearchLibrary("Shapes");
    ASSERT_NE(library, nullptr);
    // The member in the workspace file has only a name and a path, so the class "Circle" can only
    // have come from shapes.zvk.
    EXPECT_NE(library->SearchClass("Circle"), nullptr);
    EXPECT_EQ(std::wstring(library->GetUnicodeFileName()), WideFile("shapes.zvk"));
}
