// Paths that one document stores to another: how they are written and read,
// and a project folder (a workspace, its models and a linked library) that
// is renamed or cloned elsewhere and still opens whole.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "LibraryTestSupport.h"
#include "ZyModelFile.h"
#include "ZyPackageLibrary.h"
#include "ZySafeFile.h"
#include "ZyStoredPath.h"
#include "ZyWorkspace.h"

using namespace xercesc;
using namespace zytest;
namespace fs = std::filesystem;

namespace {

const char* const kHeader = "<GenerateBy>ZyvaneDesigner</GenerateBy><Warning>Don't modify this file by text "
                            "editer!</Warning><VersionInfo>2008.5.25</VersionInfo>";

std::string DefaultPackage(unsigned id)
{
    return "<Package Name=\"Default\" HasStereoType=\"false\" Type=\"44\" UseNamespace=\"false\"><Guid ID1=\"" +
           std::to_string(id) + "\" ID2=\"7\" ID3=\"7\" ID4=\"7\"/></Package>";
}

// A model file as files were written before: its link by an absolute path.
void WriteModelLinking(const std::string& path, const std::string& name, unsigned id, const std::string& link)
{
    const std::string linkElement = link.empty() ? "" : "<LibraryLink UnicodeFileName=\"" + link + "\"/>";
    WriteScrambled(path, "<UMLModel Name=\"" + name + "\">" + std::string(kHeader) + linkElement +
                             DefaultPackage(id) + "</UMLModel>");
}

std::string LinkOf(const std::string& modelPath)
{
    auto doc = Parse(PlainOf(modelPath));
    DOMElement* link = Child(Root(doc), "LibraryLink");
    return link ? Attr(link, "UnicodeFileName") : "<none>";
}

// The "UnicodeFileName" of each member element of a workspace file.
std::vector<std::string> MemberPaths(const std::string& workspacePath)
{
    std::string text;
    EXPECT_TRUE(ZySafeFile::ReadWhole(workspacePath, text));
    auto doc = Parse(text);
    std::vector<std::string> paths;
    for (DOMNode* child = Root(doc)->getFirstChild(); child; child = child->getNextSibling())
        if (child->getNodeType() == DOMNode::ELEMENT_NODE && ZyXml::NodeName(child) != "GenerateBy" &&
            ZyXml::NodeName(child) != "Warning" && ZyXml::NodeName(child) != "VersionInfo")
            paths.push_back(ZyXml::NodeName(child) + " " + Attr(static_cast<DOMElement*>(child), "UnicodeFileName"));
    return paths;
}

class StoredPathTest : public ::testing::Test
{
protected:
    // The folder is the user's home, as a user's projects lie in it: files
    // that meet only there share no project.
    StoredPathTest() { m_home.Set("HOME", m_folder.Path()); }

    std::string File(const std::string& name) const { return m_folder.File(name); }

    // Proj/team.zvx lists Shop.zvo and Yard.zvo beside it and lib/Parts.zvk;
    // Shop links lib/Parts.zvk. Every path absolute, as files were written.
    void WriteProject()
    {
        fs::create_directories(File("Proj/lib"));
        auto parts = NewLibrary("Parts 零件");
        parts->CreateClass("Wheel");
        ASSERT_EQ(parts->SaveLibraryAs(Wide(File("Proj/lib/Parts.zvk")).c_str()), 1);
        WriteModelLinking(File("Proj/Shop.zvo"), "Shop", 9001, File("Proj/lib/Parts.zvk"));
        WriteModelLinking(File("Proj/Yard.zvo"), "Yard", 9002, "");
        ASSERT_TRUE(ZySafeFile::WriteWhole(
            File("Proj/team.zvx"), "<ZyDesignerWorkspace Name=\"Team\">"
                                   "<UMLModel Name=\"Shop\" UnicodeFileName=\"" + File("Proj/Shop.zvo") + "\"/>"
                                   "<UMLModel Name=\"Yard\" UnicodeFileName=\"" + File("Proj/Yard.zvo") + "\"/>"
                                   "<UMLLibrary Name=\"Parts 零件\" UnicodeFileName=\"" +
                                   File("Proj/lib/Parts.zvk") + "\"/></ZyDesignerWorkspace>"));
    }

    std::unique_ptr<ZyWorkspace> ReadWorkspace(const std::string& path, std::vector<ZyWorkspace::UnreadMember>& unread,
                                               std::vector<ZyLoadReport>& reports)
    {
        ZyWorkspace::MemberReaders readers = ZyWorkspace::DefaultMemberReaders();
        readers.model = [&reports](const std::wstring& file) {
            reports.emplace_back();
            return ZyvaneModel::ReadModel(file, &reports.back());
        };
        return std::unique_ptr<ZyWorkspace>(ZyWorkspace::ReadWorkspace(Wide(path), &unread, readers));
    }

    TempFolder m_folder;
    EnvironmentGuard m_home;
    MessageRecorder m_messages;
};

} // namespace

TEST(StoredPath, IsRelativeWithinOneProjectAndReadAgainstTheDocumentsFolder)
{
    EnvironmentGuard environment;
    environment.Set("HOME", "/h/u/");
    struct Row
    {
        std::string target;
        std::string document;
        std::string stored;
    };
    const std::vector<Row> rows = {
        {"/p/Proj/Shop.zvo", "/p/Proj/team.zvx", "Shop.zvo"},
        {"/p/Proj/lib/Parts.zvk", "/p/Proj/team.zvx", "lib/Parts.zvk"},
        {"/p/Proj/../Proj/x y/Käse 中文.zvo", "/p/Proj/team.zvx", "x y/Käse 中文.zvo"},
        // Beside the document's folder, within one project.
        {"/p/Proj/lib/Parts.zvk", "/p/Proj/sub/Two.zvo", "../lib/Parts.zvk"},
        {"/h/u/proj A/lib/Parts.zvk", "/h/u/proj A/sub/deep/Two.zvo", "../../lib/Parts.zvk"},
        {"/p/Projekt/a.zvo", "/p/Proj/team.zvx", "../Projekt/a.zvo"},
        // Meeting only at the root, the home folder or above it: no
        // common project, so no copy elsewhere would have it there.
        {"/q/lib/Parts.zvk", "/p/Proj/team.zvx", "/q/lib/Parts.zvk"},
        {"/h/u/lib/Parts.zvk", "/h/u/Proj/team.zvx", "/h/u/lib/Parts.zvk"},
        {"/h/v/Proj/Parts.zvk", "/h/u/Proj/team.zvx", "/h/v/Proj/Parts.zvk"},
        // Below the document's folder it is relative even there.
        {"/h/u/lib/Parts.zvk", "/h/u/team.zvx", "lib/Parts.zvk"},
        {"/p/Proj", "/p/Proj/team.zvx", "/p/Proj"},
        // A document never saved stores the target as it is.
        {"/p/Proj/a.zvo", "", "/p/Proj/a.zvo"},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(ZyStoredPath::ToStore(row.target, row.document), row.stored) << row.target;
        if (!row.document.empty())
        {
            EXPECT_TRUE(ZyStoredPath::SamePath(ZyStoredPath::Resolve(row.stored, row.document), row.target))
                << row.target;
        }
    }
    EXPECT_EQ(ZyStoredPath::Resolve("../lib/P.zvk", "/p/Proj/m.zvo"), "/p/lib/P.zvk");
    EXPECT_EQ(ZyStoredPath::Resolve("/q/./a.zvo", "/p/Proj/m.zvo"), "/q/./a.zvo");
}

TEST_F(StoredPathTest, AMissingFileIsLookedForWhereItStoodRelativeToTheDocument)
{
    // A project moved here, and a first copy of it elsewhere that still
    // holds its files.
    const std::string moved = File("Moved Käse 中文");
    const std::string first = File("First 第一");
    for (const std::string& copy : {moved, first})
    {
        fs::create_directories(copy + "/lib");
        fs::create_directories(copy + "/sub");
        for (const char* name : {"/team.zvx", "/Shop.zvo", "/lib/Parts.zvk", "/sub/Two.zvo"})
            ASSERT_TRUE(ZySafeFile::WriteWhole(copy + name, "x"));
    }
    ASSERT_TRUE(ZySafeFile::WriteWhole(first + "/lib/Only.zvk", "x"));
    const std::string team = moved + "/team.zvx";
    const std::string two = moved + "/sub/Two.zvo";
    struct Row
    {
        std::string stored;
        std::string document;
        bool otherCopy;
        std::string found;
    };
    const std::vector<Row> rows = {
        {"/old/Proj/Shop.zvo", team, false, moved + "/Shop.zvo"},
        {"/old/Proj/lib/Parts.zvk", team, false, moved + "/lib/Parts.zvk"},
        // From a subfolder, in the sibling folder of the project.
        {"/old/Proj/lib/Parts.zvk", two, false, moved + "/lib/Parts.zvk"},
        {"/old/Proj/Gone.zvo", team, false, ""},
        // The document itself is never the member it names.
        {"/old/Proj/team.zvx", team, false, ""},
        // A relative path names one place only.
        {"elsewhere/Shop.zvo", team, false, ""},
        // Another copy's file, where that copy holds this document too.
        {first + "/lib/Parts.zvk", two, true, moved + "/lib/Parts.zvk"},
        {first + "/Shop.zvo", team, true, moved + "/Shop.zvo"},
        // Nothing of the kind beside this copy: the stored file stays.
        {first + "/lib/Only.zvk", two, true, ""},
        // A copy without this document is no copy of its project.
        {first + "/lib/Parts.zvk", moved + "/sub/Three.zvo", true, ""},
        // This copy's own file is not another copy's.
        {moved + "/lib/Parts.zvk", two, true, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ZyStoredPath::FindMoved(row.stored, row.document, row.otherCopy), row.found)
            << row.stored << " from " << row.document;
    // A path that names a file is read from there.
    const ZyStoredPath::Located here = ZyStoredPath::Locate("Shop.zvo", team);
    EXPECT_EQ(here.path, moved + "/Shop.zvo");
    EXPECT_FALSE(here.moved);
    EXPECT_TRUE(ZyStoredPath::Locate("/old/Proj/Shop.zvo", team).moved);
    EXPECT_FALSE(ZyStoredPath::Locate("/old/Proj/Shop.zvo", team).otherCopy);
    const ZyStoredPath::Located clone = ZyStoredPath::Locate(first + "/lib/Parts.zvk", two);
    EXPECT_EQ(clone.path, moved + "/lib/Parts.zvk");
    EXPECT_TRUE(clone.moved && clone.otherCopy);
    EXPECT_EQ(ZyStoredPath::Locate(first + "/lib/Only.zvk", two).path, first + "/lib/Only.zvk");
}

TEST_F(StoredPathTest, ARenamedProjectFolderOpensWholeAndIsSavedRelative)
{
    WriteProject();
    const std::string moved = File("Moved Käse 中文");
    fs::rename(File("Proj"), moved);

    std::vector<ZyWorkspace::UnreadMember> unread;
    std::vector<ZyLoadReport> reports;
    auto workspace = ReadWorkspace(moved + "/team.zvx", unread, reports);
    ASSERT_TRUE(workspace);
    EXPECT_TRUE(unread.empty());
    ASSERT_EQ(workspace->GetModelCount(), 2);
    ASSERT_EQ(workspace->GetLibraryCount(), 1);
    ASSERT_EQ(workspace->GetMovedMembers().size(), 3u);
    EXPECT_EQ(workspace->GetMovedMembers()[0].name, "Shop");
    EXPECT_EQ(workspace->GetMovedMembers()[0].found, Wide(moved + "/Shop.zvo"));
    EXPECT_EQ(workspace->GetMovedMembers()[2].found, Wide(moved + "/lib/Parts.zvk"));

    // Shop's link is found too, and its report says where.
    ZyvaneModel* shop = workspace->SearchUMLModel("Shop");
    ASSERT_NE(shop, nullptr);
    ZyPackage* link = shop->SearchPackage("Parts 零件");
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(link->IsLibraryPlaceholder());
    EXPECT_NE(link->SearchClass("Wheel"), nullptr);
    ASSERT_FALSE(reports.empty());
    const auto found = EntriesOf(reports[0], ZyLoadReport::Kind::FoundElsewhere);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find(moved + "/lib/Parts.zvk"), std::string::npos) << found[0];

    // Saved, the paths are relative: a clone elsewhere opens whole.
    ASSERT_EQ(workspace->SaveWorkspace(), 1);
    ASSERT_EQ(shop->SaveModel(), 1);
    EXPECT_EQ(MemberPaths(moved + "/team.zvx"),
              (std::vector<std::string>{"UMLModel Shop.zvo", "UMLModel Yard.zvo", "UMLLibrary lib/Parts.zvk"}));
    EXPECT_EQ(LinkOf(moved + "/Shop.zvo"), "lib/Parts.zvk");
    workspace.reset();

    const std::string clone = File("Clone 克隆/Team");
    fs::create_directories(clone);
    fs::copy(moved, clone, fs::copy_options::recursive);
    fs::remove_all(moved);
    reports.clear();
    auto cloned = ReadWorkspace(clone + "/team.zvx", unread, reports);
    ASSERT_TRUE(cloned);
    EXPECT_TRUE(unread.empty());
    EXPECT_EQ(cloned->GetModelCount(), 2);
    EXPECT_EQ(cloned->GetLibraryCount(), 1);
    EXPECT_TRUE(cloned->GetMovedMembers().empty());
    for (const ZyLoadReport& report : reports)
        EXPECT_TRUE(report.IsEmpty());
    EXPECT_EQ(std::string(ZyEnCrypt::ToUtf8(cloned->SearchUMLModel("Shop")->GetUnicodeFileName())),
              clone + "/Shop.zvo");
}

TEST_F(StoredPathTest, AMemberThatCannotBeReadIsSavedUntilItIsRemoved)
{
    WriteProject();
    fs::remove(File("Proj/Yard.zvo"));
    std::vector<ZyWorkspace::UnreadMember> unread;
    std::vector<ZyLoadReport> reports;
    ::testing::internal::CaptureStderr();
    auto workspace = ReadWorkspace(File("Proj/team.zvx"), unread, reports);
    ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(workspace);
    ASSERT_EQ(unread.size(), 1u);
    EXPECT_EQ(workspace->GetModelCount(), 1);
    EXPECT_FALSE(workspace->GetModifyFlag());

    ASSERT_EQ(workspace->SaveWorkspace(), 1);
    EXPECT_EQ(MemberPaths(File("Proj/team.zvx")),
              (std::vector<std::string>{"UMLModel Shop.zvo", "UMLModel Yard.zvo", "UMLLibrary lib/Parts.zvk"}));
    // Saved into another folder, it still names the same file.
    fs::create_directories(File("Other"));
    ASSERT_EQ(workspace->SaveWorkspaceAs(Wide(File("Other/team.zvx")).c_str()), 1);
    EXPECT_EQ(MemberPaths(File("Other/team.zvx"))[1], "UMLModel " + File("Proj/Yard.zvo"));

    EXPECT_FALSE(workspace->ForgetUnreadMember(true, Wide(File("Proj/Yard.zvo"))));
    EXPECT_TRUE(workspace->ForgetUnreadMember(false, Wide(File("Proj/Yard.zvo"))));
    EXPECT_TRUE(workspace->GetModifyFlag());
    ASSERT_EQ(workspace->SaveWorkspace(), 1);
    EXPECT_EQ(MemberPaths(File("Other/team.zvx")).size(), 2u);
}

TEST_F(StoredPathTest, SavingIntoAnotherFolderKeepsEachLinkOnItsLibrary)
{
    // A model and a library whose links are relative ("lib/Parts.zvk" and
    // "Parts.zvk"), one link whose file is gone.
    fs::create_directories(File("A/lib"));
    fs::create_directories(File("A/sub"));
    fs::create_directories(File("B"));
    auto parts = NewLibrary("Parts");
    parts->CreateClass("Wheel");
    ASSERT_EQ(parts->SaveLibraryAs(Wide(File("A/lib/Parts.zvk")).c_str()), 1);
    WriteScrambled(File("A/lib/Outer.zvk"),
                   "<UMLLibrary Name=\"Outer\" Library=\"true\">" + std::string(kHeader) +
                       "<Guid ID1=\"9101\" ID2=\"7\" ID3=\"7\" ID4=\"7\"/><LibraryLink UnicodeFileName=\"Parts.zvk\"/>"
                       "</UMLLibrary>");
    WriteScrambled(File("A/m.zvo"), "<UMLModel Name=\"M\">" + std::string(kHeader) +
                                        "<LibraryLink UnicodeFileName=\"lib/Parts.zvk\"/>"
                                        "<LibraryLink UnicodeFileName=\"lib/Gone.zvk\"/>" +
                                        DefaultPackage(9102) + "</UMLModel>");

    ZyLoadReport report;
    std::unique_ptr<ZyvaneModel> model(ZyvaneModel::ReadModel(File("A/m.zvo"), &report));
    ASSERT_TRUE(model);
    struct Row
    {
        std::string target;
        std::string parts;
        std::string gone;
    };
    const std::vector<Row> rows = {
        {"B/m.zvo", File("A/lib/Parts.zvk"), File("A/lib/Gone.zvk")},
        {"A/copy.zvo", "lib/Parts.zvk", "lib/Gone.zvk"},
        {"A/lib/m.zvo", "Parts.zvk", "Gone.zvk"},
        {"A/sub/m.zvo", "../lib/Parts.zvk", "../lib/Gone.zvk"},
    };
    for (const Row& row : rows)
    {
        ASSERT_EQ(model->SaveModelAs(File(row.target)), 1) << row.target;
        auto doc = Parse(PlainOf(File(row.target)));
        std::vector<std::string> links;
        for (DOMNode* child = Root(doc)->getFirstChild(); child; child = child->getNextSibling())
            if (ZyXml::NodeName(child) == "LibraryLink")
                links.push_back(Attr(static_cast<DOMElement*>(child), "UnicodeFileName"));
        EXPECT_EQ(links, (std::vector<std::string>{row.parts, row.gone})) << row.target;
    }
    std::unique_ptr<ZyvaneModel> reread(ZyvaneModel::ReadModel(File("B/m.zvo")));
    ASSERT_TRUE(reread);
    ASSERT_NE(reread->SearchPackage("Parts"), nullptr);
    EXPECT_FALSE(reread->SearchPackage("Parts")->IsLibraryPlaceholder());

    // A library saved elsewhere keeps its link on the same file as well.
    auto outer = ReadLibraryFile(File("A/lib/Outer.zvk"));
    ASSERT_TRUE(outer);
    ASSERT_EQ(outer->SaveLibraryAs(Wide(File("B/Outer.zvk")).c_str()), 1);
    auto doc = Parse(PlainOf(File("B/Outer.zvk")));
    EXPECT_EQ(Attr(Child(Root(doc), "LibraryLink"), "UnicodeFileName"), File("A/lib/Parts.zvk"));
}
