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

// Every folder below `root` that holds nothing, relative.
std::set<std::string> EmptyFoldersOf(const std::string& root)
{
    std::set<std::string> empty;
    for (const std::string& rel : TreeOf(root))
        if (rel.ends_with("/") && fs::is_empty(root + "/" + rel))
            empty.insert(rel);
    return empty;
}

// Two installs of one user, through the programs a user runs: removing one
// keeps the configuration the other still uses; removing the last leaves no
// folder behind that the installs made. Run as an ordinary user, as a user
// installs into the home (root would install for the machine).
TEST(ZySetupEndToEnd, UninstallingOneOfTwoInstallsKeepsTheSettingsAndTheLastLeavesNoEmptyFolder)
{
    TempRoot root;
    const bool asRoot = ::geteuid() == 0;
    const uid_t user = asRoot ? 65534 : static_cast<uid_t>(-1);
    // The setup programs beside the payload they install, in a folder that
    // user can read.
    ZySetup::SetupEnv staging;
    staging.payloadDir = ZY_BUILD_OUTPUT;
    staging.installDir = root.Path() + "/setup";
    staging.desktopDir = root.Path() + "/staging/Desktop";
    staging.applicationsDir = root.Path() + "/staging/applications";
    staging.mimeDir = root.Path() + "/staging/mime";
    staging.storeFile = root.Path() + "/staging/settings.ini";
    ASSERT_TRUE(ZySetup::Install(staging).Succeeded());
    fs::copy_file(std::string(ZY_BUILD_OUTPUT) + "/zysetup", staging.installDir + "/zysetup");
    fs::remove_all(root.Path() + "/staging");

    const std::string home = root.Path() + "/home";
    const std::string data = home + "/.local/share";
    const std::string config = home + "/.config";
    for (const std::string& folder : {home + "/Desktop", data + "/applications", data + "/mime", config})
        fs::create_directories(folder);
    WriteAll(home + "/Documents/my model.zvo", "the user's own model");
    const std::set<std::string> before = TreeOf(home);
    fs::create_directories(root.Path() + "/runtime");
    fs::permissions(root.Path() + "/runtime", fs::perms::owner_all);
    if (asRoot)
    {
        ASSERT_EQ(::chmod(root.Path().c_str(), 0755), 0);
        for (const std::string& rel : TreeOf(root.Path()))
            ASSERT_EQ(::lchown((root.Path() + "/" + rel).c_str(), user, user), 0) << rel;
        ASSERT_EQ(::chown(root.Path().c_str(), user, user), 0);
    }
    const std::vector<std::string> environment = {
        "HOME=" + home, "XDG_CONFIG_HOME=" + config, "XDG_DATA_HOME=" + data,
        "XDG_RUNTIME_DIR=" + root.Path() + "/runtime", "QT_QPA_PLATFORM=offscreen", "PATH=/usr/bin:/bin"};
    const std::string out = root.Path() + "/out.txt";
    const std::string err = root.Path() + "/err.txt";
    const auto run = [&](const std::vector<std::string>& argv) {
        const int status = RunProgram(argv, environment, out, err, 120, user);
        return std::to_string(status) + "\n" + ReadAll(out) + ReadAll(err);
    };
    const std::string first = root.Path() + "/A";
    const std::string second = root.Path() + "/B";
    for (const std::string& folder : {first, second})
    {
        const std::string ran = run({staging.installDir + "/zysetup", "--dest", folder});
        ASSERT_TRUE(ran.starts_with("0\n")) << ran;
    }
    // The program writes its configuration as it ends.
    const std::string settings = config + "/zyvane/ZyvaneConfig.xml";
    std::string ran = run({second + "/Zyvane", "--nologo", "--quit-after-start"});
    ASSERT_TRUE(ran.starts_with("0\n")) << ran.substr(0, 4000);
    const std::string written = ReadAll(settings);
    ASSERT_FALSE(written.empty());
    // The code editor keeps its settings in the store, as it does when an
    // operation's body was edited.
    const std::string store = config + "/zyvane/settings.ini";
    {
        ZySettingsStore editor(store);
        editor.SetInt("icrEdit_Values", "m_nTabSize", 8);
        editor.SetString("icrEdit_Font", "lfFaceName", "DejaVu Sans Mono");
        ASSERT_TRUE(editor.Save());
    }
    if (asRoot)
    {
        ASSERT_EQ(::lchown(store.c_str(), user, user), 0);
    }

    ran = run({first + "/ZyvaneUninstall", "--yes"});
    ASSERT_TRUE(ran.starts_with("0\n")) << ran;
    EXPECT_FALSE(fs::exists(first));
    EXPECT_EQ(ReadAll(settings), written) << "the other install's settings went with the first";
    EXPECT_EQ(ZySettingsStore(store).GetInt("icrEdit_Values", "m_nTabSize", 0), 8);
    // The end of the output says which install went, which remains, and what
    // stayed and why; not that Zyvane left the computer.
    EXPECT_NE(ran.find("Zyvane has been removed from this folder:\n  " + first + "\nZyvane is still installed in:\n  " +
                       second + "\n"),
              std::string::npos)
        << ran;
    EXPECT_EQ(ran.find("successfully uninstalled"), std::string::npos) << ran;
    EXPECT_NE(ran.find("Kept: " + settings + ": the install in " + second + " still uses it"), std::string::npos)
        << ran;
    ran = run({second + "/Zyvane", "--nologo", "--quit-after-start"});
    ASSERT_TRUE(ran.starts_with("0\n")) << ran.substr(0, 4000);

    ran = run({second + "/ZyvaneUninstall", "--yes"});
    ASSERT_TRUE(ran.starts_with("0\n")) << ran;
    EXPECT_NE(ran.find("Zyvane has been successfully uninstalled from your computer!\n"), std::string::npos) << ran;
    EXPECT_EQ(ran.find("Kept: "), std::string::npos) << ran;
    EXPECT_FALSE(fs::exists(second));
    EXPECT_FALSE(fs::exists(config + "/zyvane"));
    EXPECT_FALSE(fs::exists(data + "/applications/Zyvane"));
    EXPECT_FALSE(fs::exists(data + "/mime/packages"));
    std::set<std::string> madeAndLeftEmpty;
    for (const std::string& rel : EmptyFoldersOf(home))
        if (!before.contains(rel))
            madeAndLeftEmpty.insert(rel);
    EXPECT_EQ(madeAndLeftEmpty, std::set<std::string>{});
}

} // namespace
