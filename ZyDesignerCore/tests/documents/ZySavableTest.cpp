// The save interface the file commands use for models, package libraries and
// workspaces alike.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "ModelFileTestSupport.h"
#include "TempFolder.h"
#include "ZyDocumentFile.h"
#include "ZyPackage.h"
#include "ZySafeFile.h"
#include "ZySavable.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

// One document of each kind, owned by the case that made it.
struct SavableKind
{
    const char* label;
    const char* fileName;
    std::function<std::shared_ptr<ZySavable>()> make;
};

const SavableKind kKinds[] = {
    {"model", "Modèle.zvo", [] { return std::make_shared<ZyvaneModel>("M"); }},
    {"library", "Bibliothèque.zvk", [] { return std::make_shared<ZyPackage>("M", nullptr, nullptr, 1); }},
    {"workspace", "Espace.zvx", [] { return std::make_shared<ZyWorkspace>("M", ""); }},
};

TEST(SavableTest, EveryKindIsNamedSavedAndMarkedSavedAlike)
{
    for (const SavableKind& kind : kKinds) {
        SCOPED_TRACE(kind.label);
        zytest::TempFolder folder;
        const std::shared_ptr<ZySavable> document = kind.make();
        EXPECT_EQ(document->GetDocumentName(), "M");

        // Never saved: no file name, nothing written, still modified.
        EXPECT_EQ(document->GetDocumentFileName(), "");
        EXPECT_EQ(document->SaveDocument(), 0);
        EXPECT_TRUE(document->IsDocumentModified());

        const std::string path = folder.File(kind.fileName);
        document->SetDocumentFileName(path);
        EXPECT_EQ(document->GetDocumentFileName(), path);
        ASSERT_EQ(document->SaveDocument(), 1);
        EXPECT_TRUE(std::filesystem::is_regular_file(path));
        EXPECT_FALSE(document->IsDocumentModified());
    }
}

// The save renames a new file over the old one, which needs only the folder's
// permission: a file the user made read-only must be refused before that.
// Without any write bit the file is read-only for the superuser too.
TEST(SavableTest, EveryKindRefusesToReplaceAReadOnlyFile)
{
    for (const SavableKind& kind : kKinds) {
        for (const mode_t mode : {mode_t{0444}, mode_t{0400}}) {
            SCOPED_TRACE(testing::Message() << kind.label << " " << std::oct << mode);
            zytest::TempFolder folder;
            zytest::MessageRecorder messages;
            const std::string path = folder.File(kind.fileName);
            ASSERT_TRUE(ZySafeFile::WriteWhole(path, "the user's file"));
            ASSERT_EQ(::chmod(path.c_str(), mode), 0);
            const std::shared_ptr<ZySavable> document = kind.make();
            document->SetDocumentFileName(path);

            testing::internal::CaptureStderr();
            EXPECT_EQ(document->SaveDocument(), ZyDocumentFile::kSaveFailedReadOnly);
            testing::internal::GetCapturedStderr();

            std::string bytes;
            ASSERT_TRUE(ZySafeFile::ReadWhole(path, bytes));
            EXPECT_EQ(bytes, "the user's file");
            struct stat info;
            ASSERT_EQ(::stat(path.c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 07777, mode);
            EXPECT_TRUE(document->IsDocumentModified());
            EXPECT_NE(ZyDocumentFile::LastWriteError().find("read-only"), std::string::npos);
            // Not the folder's fault: the core's folder message is not shown.
            EXPECT_TRUE(zytest::MessageRecorder::Messages().empty());
            EXPECT_EQ(folder.Entries().size(), 1u);

            // Writable again, the same document saves.
            ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
            EXPECT_EQ(document->SaveDocument(), 1);
            EXPECT_FALSE(document->IsDocumentModified());
        }
    }
}

TEST(SavableTest, WorkspaceIsSavedToItsNarrowNameWhileNoWideOneIsSet)
{
    ZyWorkspace workspace("W", "narrow.zvx");
    const ZySavable& document = workspace;
    EXPECT_EQ(document.GetDocumentFileName(), "narrow.zvx");
    workspace.SetDocumentFileName("wide.zvx");
    EXPECT_EQ(document.GetDocumentFileName(), "wide.zvx");
}

} // namespace
