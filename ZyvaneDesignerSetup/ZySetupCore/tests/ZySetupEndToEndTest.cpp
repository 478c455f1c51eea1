#include "SetupTestSupport.h"

#include "ZyDiagram.h"
#include "ZyGraphObject.h"
#include "ZyLoadReport.h"
#include "ZyPackage.h"
#include "ZyRelation.h"
#include "ZySettingsStore.h"
#include "ZySetupEngine.h"
#include "ZyvaneModel.h"

#include <memory>
#include <set>
#include <vector>

using namespace ZySetupTest;

namespace {

// The whole round: the build's own output installed into a fresh home
// through the engine, the installed program started, the installed example
// read, then the installed uninstaller run.
TEST(ZySetupEndToEnd, TheInstalledProgramRunsOnItsOwnLibrariesAndTheUninstallerLeavesOnlyTheUsersFiles)
{
    TempRoot root;
    const std::string home = root.Path() + "/home of user";
    const std::string data = home + "/.local/share";
    const std::string config = home + "/.config";
    ZySetup::SetupEnv env;
    env.payloadDir = ZY_BUILD_OUTPUT;
    env.installDir = data + "/Zyvane";
    env.desktopDir = home + "/Desktop";
    env.applicationsDir = data + "/applications";
    env.mimeDir = data + "/mime";
    env.storeFile = config + "/zyvane/settings.ini";
    WriteAll(home + "/Documents/my model.zvo", "the user's own model");

    const ZySetup::SetupResult installed = ZySetup::Install(env);
    for (const ZySetup::StepResult& step : installed.Failures())
        ADD_FAILURE() << step.action << " " << step.path << ": " << step.message;
    ASSERT_TRUE(installed.Succeeded());
    const std::string I = env.installDir;
    // The build's own Chinese interface language travels with the program.
    const std::string chinese = ReadAll(I + "/Languages/ZyResourseCN.so");
    EXPECT_FALSE(chinese.empty());
    EXPECT_EQ(chinese, ReadAll(std::string(ZY_BUILD_OUTPUT) + "/Languages/ZyResourseCN.so"));

    // Offscreen, and the dynamic loader tells where each library came from.
    fs::create_directories(root.Path() + "/runtime");
    fs::permissions(root.Path() + "/runtime", fs::perms::owner_all);
    const std::vector<std::string> environment = {
        "HOME=" + home, "XDG_CONFIG_HOME=" + config, "XDG_DATA_HOME=" + data,
        "XDG_RUNTIME_DIR=" + root.Path() + "/runtime", "QT_QPA_PLATFORM=offscreen", "PATH=/usr/bin:/bin",
        "LD_DEBUG=libs"};
    const std::string out = root.Path() + "/out.txt";
    const std::string err = root.Path() + "/err.txt";
    ASSERT_EQ(RunProgram({I + "/Zyvane", "--nologo", "--quit-after-start"}, environment, out, err), 0)
        << ReadAll(err).substr(0, 4000);
    EXPECT_NE(ReadAll(out).find("menus: &File"), std::string::npos);
    const std::string loader = ReadAll(err);
    for (const char* library : {"libZyDesignerCore.so", "libZyDrawLib.so", "libZyForgeCore.so"})
        EXPECT_NE(loader.find("calling init: " + I + "/" + library), std::string::npos) << library;
    EXPECT_EQ(loader.find(std::string("file=") + ZY_BUILD_OUTPUT + "/"), std::string::npos)
        << "the installed program looked into the build folder";

    ZyLoadReport report;
    std::unique_ptr<ZyvaneModel> example(ZyvaneModel::ReadModel(I + "/Examples/Zyvane Example1.zvo", &report));
    ASSERT_NE(example, nullptr);
    EXPECT_TRUE(report.IsEmpty());
    // The key of the shipped C++ template, so that it opens unchanged.
    EXPECT_NE(example->GetLanguage().find("-C++-"), std::string::npos) << example->GetLanguage();
    // One diagram of each kind, each showing elements and what joins them
    // (the drawn view of it is checked in the main program's tests).
    std::vector<ZyDiagram*> diagrams;
    example->GetDefaultPkg()->TraverseDiagram(
        [](ZyDiagram* diagram, void* list) { static_cast<std::vector<ZyDiagram*>*>(list)->push_back(diagram); },
        &diagrams);
    std::set<int> kinds;
    for (const ZyDiagram* diagram : diagrams)
    {
        kinds.insert(diagram->GetType());
        int elements = 0;
        int relations = static_cast<int>(diagram->m_listOtherGraphObject.size());
        for (const ZyGraphObject* record : diagram->m_listGraphObject)
        {
            if (dynamic_cast<const ZyRelation*>(record->GetObject()) != nullptr)
                ++relations;
            else
                ++elements;
        }
        EXPECT_GE(elements, 2) << diagram->GetName();
        EXPECT_GE(relations, 1) << diagram->GetName();
    }
    EXPECT_EQ(kinds.size(), 9u);
    example.reset();

    WriteAll(I + "/Examples/saved by the user.zvo", "the user's model in the examples");
    // What the program wrote for itself while it ran belongs to the user,
    // but for its configuration file, which goes with the program.
    std::set<std::string> programFiles;
    for (const std::string& rel : TreeOf(config))
        if (!rel.ends_with("/") && rel != "zyvane/settings.ini" && rel != "zyvane/ZyvaneConfig.xml")
            programFiles.insert(".config/" + rel);

    // The uninstaller works out the same folders for the same user.
    ASSERT_EQ(RunProgram({I + "/ZyvaneUninstall", "--yes", "--store", env.storeFile},
                         {"PATH=/usr/bin:/bin", "HOME=" + home, "XDG_CONFIG_HOME=" + config, "XDG_DATA_HOME=" + data},
                         out, err),
              0)
        << ReadAll(out) << ReadAll(err);
    const std::string log = ReadAll(out);
    EXPECT_NE(log.find("Now removing " + I + "/Zyvane\n"), std::string::npos);
    EXPECT_NE(log.find("Zyvane has been successfully uninstalled from your computer!"), std::string::npos);

    std::set<std::string> left;
    for (const std::string& rel : TreeOf(home))
        if (!rel.ends_with("/") && rel != ".config/zyvane/settings.ini")
            left.insert(rel);
    std::set<std::string> expected = {"Documents/my model.zvo", ".local/share/Zyvane/Examples/saved by the user.zvo"};
    expected.insert(programFiles.begin(), programFiles.end());
    EXPECT_EQ(left, expected);
    EXPECT_FALSE(fs::exists(home + "/Desktop/Zyvane.desktop"));
    EXPECT_FALSE(fs::exists(config + "/zyvane/ZyvaneConfig.xml"));
    ZySettingsStore store(env.storeFile);
    EXPECT_FALSE(store.HasSection("Product"));
    EXPECT_FALSE(store.HasSection("Uninstall/Zyvane2009.11.16"));
}

} // namespace
