// The save interface the file commands use for models, package libraries and
// workspaces alike.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "ZyPackage.h"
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

TEST(SavableTest, WorkspaceIsSavedToItsNarrowNameWhileNoWideOneIsSet)
{
    ZyWorkspace workspace("W", "narrow.zvx");
    const ZySavable& document = workspace;
    EXPECT_EQ(document.GetDocumentFileName(), "narrow.zvx");
    workspace.SetDocumentFileName("wide.zvx");
    EXPECT_EQ(document.GetDocumentFileName(), "wide.zvx");
}

} // namespace
