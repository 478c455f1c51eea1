// Files that other files name: library links and workspace members that are
// no regular file (a device, a FIFO, a folder, a file far too large), and
// library links with relative file names.

#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "LibraryTestSupport.h"
#include "ZyModelFile.h"
#include "ZyPackageLibrary.h"
#include "ZySafeFile.h"
#include "ZyWorkspace.h"

using namespace xercesc;
using namespace zytest;

namespace {

// A file name that is no regular file, and a word the reason must hold.
struct Hostile
{
    // The same text serves as link target, workspace member name and expected wording in the
    // reports, so it is compared as given.
    std::string path;
    // Looked for as a substring, so the message may say more around it.
    std::string reason;
};

// gtest builds a new fixture object for each test, so the tests can reuse names such as m.zvo,
// each inside its own m_folder.
class LinkedFilesTest : public ::testing::Test
{
protected:
    // The relative-link tests use these paths while the working folder is "/", so they count on
    // getting an absolute path back.
    std::string File(const std::string& name) const { return m_folder.File(name); }

    // A FIFO nobody writes to (opening it for reading the usual way waits
    // for ever), a folder, a device that never ends, and a regular file
    // larger than a model or library may be (sparse: it takes no room).
    std::vector<Hostile> HostileFiles() const
    {
        const std::string fifo = File("fifo");
        // mkfifo fails when the name exists, so a test can call this function once per folder. The
        // check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        const std::string folder = File("folder.zvk");
        std::filesystem::create_directory(folder);
        const std::string huge = File("huge.zvk");
        EXPECT_TRUE(ZySafeFile::WriteWhole(huge, "AB"));
        // One byte over the limit is the smallest size that must be refused. The resize extends
        // the two bytes written above, so the file exists as a regular one first.
        std::filesystem::resize_file(huge, ZyPackageLibrary::kMaxFileSize + 1);
        return {{"/dev/zero", "device"}, {fifo, "FIFO"}, {folder, "folder"}, {huge, "larger than"}};
    }

    // A model whose top-level link names `path`, saved at `modelPath`.
    void SaveModelLinking(const std::string& path, const std::string& modelPath)
    {
        ZyvaneModel model("M");
        // No model, no parent, and the package-library flag set. The name "Linked" does not
        // outlast a successful read: the relative-link test saves through this helper and then
        // finds the package as "Shapes", the name held by the library file.
        auto* link = new ZyPackage("Linked", nullptr, nullptr, 1);
        link->SetLibraryLink(1);
        // The path is passed on unchanged, so a relative name reaches the model as a relative
        // name.
        link->SetUnicodeFileName(Wide(path).c_str());
        // A failed ASSERT returns from this helper alone; the calling test goes on to its own
        // checks.
        ASSERT_EQ(model.AddPackage(link, false), 1);
        ASSERT_EQ(model.SaveModelAs(modelPath), 1);
    }

    TempFolder m_folder;
    MessageRecorder m_messages;
};

// The placeholder the model holds for the link, or null.
ZyPackage* PlaceholderOf(ZyvaneModel& model)
{
    // The list also holds the model's default package, so the flag is what tells the link apart.
    // The first match is enough, as the models searched here carry one link.
    for (ZyPackage* package : model.GetPackageList())
        if (package->IsLibraryPlaceholder())
            return package;
    return nullptr;
}

} // namespace

// An unreadable link must not fail the model that holds it: the read succeeds, the link stays as a
// placeholder under its file name, and the report gets a single entry of kind UnreadableLibrary.
TEST_F(LinkedFilesTest, LinkToNoRegularFileIsAPlaceholderWithTheReason)
{
    for (const Hostile& hostile : HostileFiles())
    {
        const std::string modelPath = File("m.zvo");
        SaveModelLinking(hostile.path, modelPath);
        ZyLoadReport report;
        std::unique_ptr<ZyvaneModel> read(ZyvaneModel::ReadModel(modelPath, &report));
        ASSERT_TRUE(read) << hostile.path;
        ZyPackage* placeholder = PlaceholderOf(*read);
        ASSERT_NE(placeholder, nullptr) << hostile.path;
        // Each round saves over the same m.zvo, so this also shows that the placeholder comes from
        // the current round's link.
        EXPECT_EQ(placeholder->GetFileNameUtf8(), hostile.path);
        const auto entries = EntriesOf(report, ZyLoadReport::Kind::UnreadableLibrary);
        // Has to be an ASSERT, because entries[0] is read right after it.
        ASSERT_EQ(entries.size(), 1u) << hostile.path;
        EXPECT_NE(entries[0].find(hostile.path), std::string::npos) << entries[0];
        EXPECT_NE(entries[0].find(hostile.reason), std::string::npos) << entries[0];
    }
}

// Here the file is opened directly instead of through a link, so there is nothing to hold a
// placeholder: both readers return null and the entry is of kind UnreadableFile.
TEST_F(LinkedFilesTest, OpeningNoRegularFileFailsWithTheReasonInTheReport)
{
    for (const Hostile& hostile : HostileFiles())
    {
        ZyLoadReport modelReport;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(ZyvaneModel::ReadModel(hostile.path, &modelReport), nullptr);
        // A report of its own keeps the count of one entry meaningful for each reader.
        ZyLoadReport libraryReport;
        EXPECT_FALSE(ReadLibraryFile(hostile.path, &libraryReport));
        ::testing::internal::GetCapturedStderr();
        for (const ZyLoadReport* report : {&modelReport, &libraryReport})
        {
            const auto entries = EntriesOf(*report, ZyLoadReport::Kind::UnreadableFile);
            ASSERT_EQ(entries.size(), 1u) << hostile.path;
            EXPECT_NE(entries[0].find(hostile.reason), std::string::npos) << entries[0];
        }
    }
}

TEST_F(LinkedFilesTest, WorkspaceMemberThatIsNoRegularFileIsListedWithTheReason)
{
    // Kept in a variable because the list is needed twice, for writing the members and for
    // checking them, and a second call would fail on the existing FIFO.
    const std::vector<Hostile> hostiles = HostileFiles();
    std::string xml = "<ZyDesignerWorkspace Name=\"W\">";
    // Each file is named twice, first as a model and then as a library. The index arithmetic at
    // the end of the test depends on this order.
    for (const Hostile& hostile : hostiles)
        xml += "<UMLModel Name=\"M\" UnicodeFileName=\"" + hostile.path + "\"/>"
               "<UMLLibrary Name=\"L\" UnicodeFileName=\"" + hostile.path + "\"/>";
    xml += "</ZyDesignerWorkspace>";
    ASSERT_TRUE(ZySafeFile::WriteWhole(File("ws.zvx"), xml));

    std::vector<ZyWorkspace::UnreadMember> unread;
    ::testing::internal::CaptureStderr();
    std::unique_ptr<ZyWorkspace> workspace(ZyWorkspace::ReadWorkspace(Wide(File("ws.zvx")), &unread));
    ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(workspace);
    EXPECT_EQ(workspace->GetModelCount(), 0);
    EXPECT_EQ(workspace->GetLibraryCount(), 0);
    // Four files named twice give eight unread members.
    ASSERT_EQ(unread.size(), 2 * hostiles.size());
    for (std::size_t i = 0; i < unread.size(); ++i)
    {
        // Undoes the pairing: member 5 belongs to file 5 / 2 = 2, the folder, and being odd it is
        // the library entry. This holds only if members are reported in the order of the file.
        const Hostile& hostile = hostiles[i / 2];
        EXPECT_EQ(unread[i].library, i % 2 == 1);
        EXPECT_EQ(unread[i].fileName, Wide(hostile.path));
        EXPECT_EQ(unread[i].reason, ZyWorkspace::UnreadMember::Reason::Unreadable);
        EXPECT_NE(unread[i].detail.find(hostile.reason), std::string::npos) << unread[i].detail;
    }
}

TEST_F(LinkedFilesTest, OversizedWorkspaceFileIsNotRead)
{
    ASSERT_TRUE(ZySafeFile::WriteWhole(File("ws.zvx"), "<ZyDesignerWorkspace Name=\"W\"/>"));
    // Reading the small file first shows that its content is acceptable, so the later refusal
    // comes from the growth alone.
    ASSERT_TRUE(std::unique_ptr<ZyWorkspace>(ZyWorkspace::ReadWorkspace(File("ws.zvx"))));
    std::filesystem::resize_file(File("ws.zvx"), ZyWorkspace::kMaxFileSize + 1);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ZyWorkspace::ReadWorkspace(File("ws.zvx")), nullptr);
    // The bytes added by the resize could also upset a parser, so a null result would not be
    // enough; the message shows that size was the reason.
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("larger than"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Relative link names

namespace {

// Changes the working folder for one scope.
class WorkingFolder
{
public:
    // The previous folder is taken in the initializer, before the body changes it.
    explicit WorkingFolder(const std::string& path) : m_previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(path);
    }
    // The working folder belongs to the whole process, so it is put back even when a failed ASSERT
    // leaves the test early.
    ~WorkingFolder() { std::filesystem::current_path(m_previous); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path m_previous;
};

} // namespace

TEST_F(LinkedFilesTest, RelativeLinkIsReadFromTheFolderOfTheFileHoldingIt)
{
    // lib/shapes.zvk links "inner.zvk" beside it; the model beside lib/
    // links "lib/shapes.zvk".
    std::filesystem::create_directory(File("lib"));
    auto inner = NewLibrary("Inner");
    inner->CreateClass("Base");
    ASSERT_EQ(inner->SaveLibraryAs(Wide(File("lib/inner.zvk")).c_str()), 1);
    auto shapes = NewLibrary("Shapes");
    shapes->CreateClass("Shape");
    ZyPackage* innerLink = shapes->CreateChildPackage("Inner");
    innerLink->SetLibraryLink(1);
    // Relative to lib/, where shapes.zvk lies, and not to the model's folder: the chain is m.zvo,
    // then lib/shapes.zvk, then lib/inner.zvk.
    innerLink->SetUnicodeFileName(L"inner.zvk");
    ASSERT_EQ(shapes->SaveLibraryAs(Wide(File("lib/shapes.zvk")).c_str()), 1);
    const std::string modelPath = File("m.zvo");
    SaveModelLinking("lib/shapes.zvk", modelPath);

    // Each working folder would expose a different mistake. From "/" neither name resolves, from
    // lib only "inner.zvk" does, and from the model's folder only "lib/shapes.zvk" does, so
    // success in the three rounds means the working folder played no part.
    for (const std::string& working : {std::string("/"), File("lib"), m_folder.Path()})
    {
        WorkingFolder scope(working);
        ZyLoadReport report;
        std::unique_ptr<ZyvaneModel> read(ZyvaneModel::ReadModel(modelPath, &report));
        ASSERT_TRUE(read) << working;
        // An empty report covers the nested link as well as the outer one.
        EXPECT_TRUE(report.IsEmpty()) << working;
        ZyPackage* link = read->SearchPackage("Shapes");
        ASSERT_NE(link, nullptr) << working;
        EXPECT_FALSE(link->IsLibraryPlaceholder());
        EXPECT_NE(link->SearchClass("Shape"), nullptr);
        // The library's own file name is where it was found.
        EXPECT_EQ(link->GetFileNameUtf8(), File("lib/shapes.zvk"));
        ZyPackage* nested = link->SearchChildPackage("Inner");
        ASSERT_NE(nested, nullptr);
        EXPECT_FALSE(nested->IsLibraryPlaceholder());
        EXPECT_NE(nested->SearchClass("Base"), nullptr);

        // Written back as the file stored it, so the folder can move whole.
        ASSERT_EQ(read->SaveModelAs(File("again.zvo")), 1);
        auto doc = Parse(PlainOf(File("again.zvo")));
        DOMElement* linkElement = Child(Root(doc), "LibraryLink");
        ASSERT_NE(linkElement, nullptr);
        // In memory the link has the full path checked above, yet the file gets the relative name
        // back.
        EXPECT_EQ(Attr(linkElement, "UnicodeFileName"), "lib/shapes.zvk");
    }

    // Once the link names another file, that name is written (beside the
    // model, by its name).
    std::unique_ptr<ZyvaneModel> read(ZyvaneModel::ReadModel(modelPath));
    ASSERT_TRUE(read);
    // A full path is set, and no file of that name is created. As it lies in the folder again.zvo
    // is saved to, the name written shrinks to "moved.zvk".
    read->SearchPackage("Shapes")->SetUnicodeFileName(Wide(File("moved.zvk")).c_str());
    ASSERT_EQ(read->SaveModelAs(File("again.zvo")), 1);
    auto doc = Parse(PlainOf(File("again.zvo")));
    EXPECT_EQ(Attr(Child(Root(doc), "LibraryLink"), "UnicodeFileName"), "moved.zvk");
}

TEST_F(LinkedFilesTest, RelativeLinkThatCannotBeReadKeepsItsNameAndShowsWhereItWasLooked)
{
    SaveModelLinking("lib/missing.zvk", File("m.zvo"));
    // With "/" as working folder, the full path expected below can only come from the model's own
    // folder.
    WorkingFolder scope("/");
    ZyLoadReport report;
    std::unique_ptr<ZyvaneModel> read(ZyvaneModel::ReadModel(File("m.zvo"), &report));
    ASSERT_TRUE(read);
    ZyPackage* placeholder = PlaceholderOf(*read);
    ASSERT_NE(placeholder, nullptr);
    // It stands for the file where it was looked for, so that a save into
    // another folder still names that file; saved beside, as it was stored.
    EXPECT_EQ(placeholder->GetFileNameUtf8(), File("lib/missing.zvk"));
    const auto entries = EntriesOf(report, ZyLoadReport::Kind::UnreadableLibrary);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].find(File("lib/missing.zvk")), std::string::npos) << entries[0];
    ASSERT_EQ(read->SaveModelAs(File("again.zvo")), 1);
    auto doc = Parse(PlainOf(File("again.zvo")));
    // again.zvo lies beside m.zvo, so the stored relative name still fits.
    EXPECT_EQ(Attr(Child(Root(doc), "LibraryLink"), "UnicodeFileName"), "lib/missing.zvk");
}

// ---------------------------------------------------------------------------
// Links and the model's own packages

TEST_F(LinkedFilesTest, LinkedLibraryNamedDefaultNeverBecomesTheModelsDefaultPackage)
{
    // The two class names tell the packages apart later: "FromLibrary" marks the library, "Own"
    // the model's default package.
    auto library = NewLibrary("Default");
    library->CreateClass("FromLibrary");
    ASSERT_EQ(library->SaveLibraryAs(Wide(File("default.zvk")).c_str()), 1);
    {
        ZyvaneModel model("M");
        model.GetDefaultPkg()->CreateClass("Own");
        // The link is stored under a harmless name, so the clash with "Default" arises only when
        // the library file is read.
        auto* link = new ZyPackage("Stored", nullptr, nullptr, 1);
        link->SetLibraryLink(1);
        link->SetUnicodeFileName(Wide(File("default.zvk")).c_str());
        ASSERT_EQ(model.AddPackage(link, false), 1);
        ASSERT_EQ(model.SaveModelAs(File("m.zvo")), 1);
    }

    ZyLoadReport report;
    std::unique_ptr<ZyvaneModel> read(ZyvaneModel::ReadModel(File("m.zvo"), &report));
    ASSERT_TRUE(read);
    EXPECT_TRUE(report.IsEmpty());
    ASSERT_NE(read->GetDefaultPkg(), nullptr);
    EXPECT_NE(read->GetDefaultPkg()->SearchClass("Own"), nullptr);
    EXPECT_FALSE(read->GetDefaultPkg()->GetIsLibraryLink());
    // Exactly the default package and the link: neither was merged into the other or dropped.
    ASSERT_EQ(read->GetPackageList().size(), 2u);
    ZyPackage* link = read->GetPackageList().front();
    EXPECT_EQ(link->GetIsLibraryLink(), 1);
    // The test requires a different name but leaves open which one.
    EXPECT_NE(link->GetName(), "Default");
    EXPECT_NE(link->SearchClass("FromLibrary"), nullptr);

    // Attached by hand, the same library does not take the slot either.
    ZyvaneModel other("Other");
    other.SetLanguage(library->GetLanguage());
    ZyPackage* attached = nullptr;
    // ASSERT, because attached starts as null and is dereferenced below.
    ASSERT_EQ(other.UsingLibrary(Wide(File("default.zvk")).c_str(), &attached, 1), 1);
    EXPECT_NE(other.GetDefaultPkg(), attached);
    EXPECT_NE(attached->GetName(), "Default");
}

TEST_F(LinkedFilesTest, PlaceholderIsNeverTurnedIntoAPlainPackage)
{
    SaveModelLinking(File("missing.zvk"), File("m.zvo"));
    std::unique_ptr<ZyvaneModel> read(ZyvaneModel::ReadModel(File("m.zvo")));
    ASSERT_TRUE(read);
    ZyPackage* placeholder = PlaceholderOf(*read);
    ASSERT_NE(placeholder, nullptr);
    // The refusal is told by the result 0, and the three flags checked after it must be unchanged.
    EXPECT_EQ(placeholder->TransToPackage(), 0);
    EXPECT_TRUE(placeholder->IsLibraryPlaceholder());
    EXPECT_EQ(placeholder->GetIsLibraryLink(), 1);
    EXPECT_EQ(placeholder->IsPackageLibrary(), 1);
}

// A file that does not parse: the user is told the parser's reason, and the
// terminal nothing, whichever reader tried it.
TEST_F(LinkedFilesTest, OpeningAFileThatDoesNotParseGivesTheReasonAndPrintsNothing)
{
    struct Broken
    {
        const char* text;
        std::string reason;
    };
    std::string malformed;
    // The expected reason is taken from the parser itself, so the test does not depend on its
    // wording. The text is malformed because Open is never closed.
    ZyXml::ParseMemory("<UMLModel><Open></UMLModel>", "malformed", &malformed);
    const Broken cases[] = {{"<UMLModel><Open></UMLModel>", malformed}, {"", "empty file"}};
    for (const Broken& broken : cases)
    {
        // Two copies of the same text are needed: the model and library readers get the scrambled
        // one, the workspace reader the plain one.
        const std::string scrambled = File("broken.zvo");
        WriteScrambled(scrambled, broken.text);
        const std::string plain = File("broken.zvx");
        ASSERT_TRUE(ZySafeFile::WriteWhole(plain, broken.text));

        ::testing::internal::CaptureStderr();
        ZyLoadReport modelReport;
        EXPECT_EQ(ZyvaneModel::ReadModel(scrambled, &modelReport), nullptr);
        ZyLoadReport libraryReport;
        EXPECT_FALSE(ReadLibraryFile(scrambled, &libraryReport));
        std::string workspaceWhy;
        EXPECT_EQ(ZyWorkspace::ReadWorkspace(Wide(plain), nullptr, ZyWorkspace::DefaultMemberReaders(), &workspaceWhy),
                  nullptr);
        // One capture spans the three reads, so output from any of them fails here.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << broken.text;

        for (const ZyLoadReport* report : {&modelReport, &libraryReport})
        {
            const auto entries = EntriesOf(*report, ZyLoadReport::Kind::UnreadableFile);
            ASSERT_EQ(entries.size(), 1u) << broken.text;
            EXPECT_NE(entries[0].find(broken.reason), std::string::npos) << entries[0];
            EXPECT_NE(entries[0].find(scrambled), std::string::npos) << entries[0];
        }
        // The workspace reader hands its reason back through a string instead of a load report.
        EXPECT_NE(workspaceWhy.find(broken.reason), std::string::npos) << workspaceWhy;
    }
}
