// Files that other files name: library links and workspace members that are
// no regular file (a device, a FIFO, a folder, a file far too large).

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
    std::string path;
    std::string reason;
};

class LinkedFilesTest : public ::testing::Test
{
protected:
    std::string File(const std::string& name) const { return m_folder.File(name); }

    // A FIFO nobody writes to (opening it for reading the usual way waits
    // for ever), a folder, a device that never ends, and a regular file
    // larger than a model or library may be (sparse: it takes no room).
    std::vector<Hostile> HostileFiles() const
    {
        const std::string fifo = File("fifo");
        EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        const std::string folder = File("folder.zvk");
        std::filesystem::create_directory(folder);
        const std::string huge = File("huge.zvk");
        EXPECT_TRUE(ZySafeFile::WriteWhole(huge, "AB"));
        std::filesystem::resize_file(huge, ZyPackageLibrary::kMaxFileSize + 1);
        return {{"/dev/zero", "device"}, {fifo, "FIFO"}, {folder, "folder"}, {huge, "larger than"}};
    }

    // A model whose top-level link names `path`, saved at `modelPath`.
    void SaveModelLinking(const std::string& path, const std::string& modelPath)
    {
        ZyvaneModel model("M");
        auto* link = new ZyPackage("Linked", nullptr, nullptr, 1);
        link->SetLibraryLink(1);
        link->SetUnicodeFileName(Wide(path).c_str());
        ASSERT_EQ(model.AddPackage(link, false), 1);
        ASSERT_EQ(model.SaveModelAs(modelPath), 1);
    }

    TempFolder m_folder;
    MessageRecorder m_messages;
};

// The placeholder the model holds for the link, or null.
ZyPackage* PlaceholderOf(ZyvaneModel& model)
{
    for (ZyPackage* package : model.GetPackageList())
        if (package->IsLibraryPlaceholder())
            return package;
    return nullptr;
}

} // namespace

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
        EXPECT_EQ(placeholder->GetFileNameUtf8(), hostile.path);
        const auto entries = EntriesOf(report, ZyLoadReport::Kind::UnreadableLibrary);
        ASSERT_EQ(entries.size(), 1u) << hostile.path;
        EXPECT_NE(entries[0].find(hostile.path), std::string::npos) << entries[0];
        EXPECT_NE(entries[0].find(hostile.reason), std::string::npos) << entries[0];
    }
}

TEST_F(LinkedFilesTest, OpeningNoRegularFileFailsWithTheReasonInTheReport)
{
    for (const Hostile& hostile : HostileFiles())
    {
        ZyLoadReport modelReport;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(ZyvaneModel::ReadModel(hostile.path, &modelReport), nullptr);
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
    const std::vector<Hostile> hostiles = HostileFiles();
    std::string xml = "<ZyDesignerWorkspace Name=\"W\">";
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
    ASSERT_EQ(unread.size(), 2 * hostiles.size());
    for (std::size_t i = 0; i < unread.size(); ++i)
    {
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
    ASSERT_TRUE(std::unique_ptr<ZyWorkspace>(ZyWorkspace::ReadWorkspace(File("ws.zvx"))));
    std::filesystem::resize_file(File("ws.zvx"), ZyWorkspace::kMaxFileSize + 1);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ZyWorkspace::ReadWorkspace(File("ws.zvx")), nullptr);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("larger than"), std::string::npos);
}
