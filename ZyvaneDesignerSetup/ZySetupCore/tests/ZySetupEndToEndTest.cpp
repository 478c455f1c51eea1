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

// A user who runs the setup programs below `root`: the programs staged
// beside the payload they install in root/setup, a home with its XDG
// folders, and the programs run as that user (an ordinary one when the
// tests run as root, since root installs for the machine).
class SetupProgramsUser
{
public:
    SetupProgramsUser(const std::string& root, const std::string& homeName)
        : root(root), setup(root + "/setup"), home(root + "/" + homeName), data(home + "/.local/share"),
          config(home + "/.config"), uid(::geteuid() == 0 ? 65534 : static_cast<uid_t>(-1))
    {
        ZySetup::SetupEnv staging;
        staging.payloadDir = ZY_BUILD_OUTPUT;
        staging.installDir = setup;
        staging.desktopDir = root + "/staging/Desktop";
        staging.applicationsDir = root + "/staging/applications";
        staging.mimeDir = root + "/staging/mime";
        staging.storeFile = root + "/staging/settings.ini";
        m_staged = ZySetup::Install(staging).Succeeded() &&
                   fs::copy_file(std::string(ZY_BUILD_OUTPUT) + "/zysetup", setup + "/zysetup");
        fs::remove_all(root + "/staging");
        for (const std::string& folder :
             {home + "/Desktop", data + "/applications", data + "/mime", data + "/icons", config})
            fs::create_directories(folder);
        fs::create_directories(root + "/runtime");
        fs::permissions(root + "/runtime", fs::perms::owner_all);
    }

    // Once the test has written its files: everything under root made the
    // user's. False when that or the staging failed.
    bool Ready() const
    {
        if (!m_staged)
            return false;
        if (uid == static_cast<uid_t>(-1))
            return true;
        if (::chmod(root.c_str(), 0755) != 0)
            return false;
        for (const std::string& rel : TreeOf(root))
            if (::lchown((root + "/" + rel).c_str(), uid, uid) != 0)
                return false;
        return ::chown(root.c_str(), uid, uid) == 0;
    }

    // The exit status, a line end, then what the program wrote to standard
    // output and standard error.
    std::string Run(const std::vector<std::string>& argv, const std::vector<std::string>& more = {}) const
    {
        std::vector<std::string> environment = {
            "HOME=" + home, "XDG_CONFIG_HOME=" + config, "XDG_DATA_HOME=" + data,
            "XDG_RUNTIME_DIR=" + root + "/runtime", "QT_QPA_PLATFORM=offscreen", "PATH=/usr/bin:/bin"};
        environment.insert(environment.end(), more.begin(), more.end());
        const std::string out = root + "/out.txt";
        const std::string err = root + "/err.txt";
        const int status = RunProgram(argv, environment, out, err, 120, uid);
        return std::to_string(status) + "\n" + ReadAll(out) + ReadAll(err);
    }

    const std::string root;
    const std::string setup;
    const std::string home;
    const std::string data;
    const std::string config;
    // The user the programs run as; -1 for the one running the tests.
    const uid_t uid;

private:
    bool m_staged = false;
};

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
    const SetupProgramsUser user(root.Path(), "home");
    const std::string& home = user.home;
    const std::string& data = user.data;
    const std::string& config = user.config;
    WriteAll(home + "/Documents/my model.zvo", "the user's own model");
    const std::set<std::string> before = TreeOf(home);
    ASSERT_TRUE(user.Ready());
    const auto run = [&user](const std::vector<std::string>& argv) { return user.Run(argv); };
    const std::string first = root.Path() + "/A";
    const std::string second = root.Path() + "/B";
    for (const std::string& folder : {first, second})
    {
        const std::string ran = run({user.setup + "/zysetup", "--dest", folder});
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
    if (user.uid != static_cast<uid_t>(-1))
    {
        ASSERT_EQ(::lchown(store.c_str(), user.uid, user.uid), 0);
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

// The installed program's desktop and menu entries show its icon, found in
// the user's icon theme folder as a desktop looks it up; the uninstall then
// leaves no file of the install and no folder it made ("~/My Apps").
TEST(ZySetupEndToEnd, TheEntriesShowTheProgramsIconAndTheUninstallLeavesNothingItMade)
{
    TempRoot root;
    const SetupProgramsUser user(root.Path(), "home");
    const std::string& home = user.home;
    WriteAll(home + "/Documents/my model.zvo", "the user's own model");
    const std::set<std::string> before = TreeOf(home);
    ASSERT_TRUE(user.Ready());
    std::string ran = user.Run({user.setup + "/zysetup", "--dest", "~/My Apps/Zyvane"});
    ASSERT_TRUE(ran.starts_with("0\n")) << ran;

    std::vector<std::string> entries = {home + "/Desktop/Zyvane.desktop"};
    for (const std::string& rel : TreeOf(user.data + "/applications/Zyvane"))
        entries.push_back(user.data + "/applications/Zyvane/" + rel);
    ASSERT_GE(entries.size(), 4u);
    for (const std::string& entry : entries)
    {
        std::string icon;
        std::istringstream lines(ReadAll(entry));
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("Icon="))
                icon = line.substr(5);
        ASSERT_FALSE(icon.empty()) << entry;
        // A theme name, resolved through hicolor: scalable and the usual sizes.
        EXPECT_TRUE(fs::is_regular_file(user.data + "/icons/hicolor/scalable/apps/" + icon + ".svg")) << entry;
        for (const char* size : {"16x16", "32x32", "48x48", "256x256"})
            EXPECT_TRUE(fs::is_regular_file(user.data + "/icons/hicolor/" + std::string(size) + "/apps/" + icon + ".png"))
                << entry << " " << size;
    }
    for (const char* kind : {"model", "library", "workspace"})
        EXPECT_TRUE(fs::is_regular_file(user.data + "/icons/hicolor/scalable/mimetypes/application-x-zyvane-" +
                                        std::string(kind) + ".svg"))
            << kind;

    ran = user.Run({home + "/My Apps/Zyvane/ZyvaneUninstall", "--yes"});
    ASSERT_TRUE(ran.starts_with("0\n")) << ran;
    std::set<std::string> after = TreeOf(home);
    std::erase_if(after, [&](const std::string& rel) { return before.contains(rel); });
    EXPECT_EQ(after, std::set<std::string>{});
}

// zysetup reads a leading "~" that reached it as typed (quoted, or passed on
// by a script) as the shell would, and names a refused folder with the
// reason.
TEST(ZySetupEndToEnd, ZysetupReadsALeadingTildeAsTheHomeAndSaysWhyAFolderIsRefused)
{
    TempRoot root;
    const SetupProgramsUser user(root.Path(), "home of 用户");
    const std::string& home = user.home;
    WriteAll(root.Path() + "/a file", "not a folder");
    ASSERT_TRUE(user.Ready());

    const std::string refused = "1\nInvalid destination directory: ";
    const struct
    {
        std::string dest;
        std::string output;
    } cases[] = {
        {"~/程序/Zyvane 二", "0\nZyvane is installed in " + home + "/程序/Zyvane 二\n"},
        {"~no-such-user-zy/Zyvane",
         refused + "~no-such-user-zy/Zyvane\n\"~\" is followed by a name that names no user of this computer.\n"},
        {root.Path() + "/a file/Zyvane", refused + root.Path() +
                                             "/a file/Zyvane\nThe folder cannot be made: a file stands in its path "
                                             "where a folder should be.\n"},
        {"/proc/Zyvane",
         refused + "/proc/Zyvane\nThe folder cannot be made: you may not write in the folder above it.\n"},
        {"/proc", refused + "/proc\nYou may not write in this folder.\n"},
    };
    for (const auto& c : cases)
    {
        const std::string ran = user.Run({user.setup + "/zysetup", "--dest", c.dest});
        EXPECT_TRUE(ran.starts_with(c.output)) << c.dest << ":\n" << ran;
    }
    EXPECT_TRUE(fs::is_regular_file(home + "/程序/Zyvane 二/Zyvane"));
}

// The desktop folder of the user's language, as xdg-user-dirs names it in
// user-dirs.dirs or the environment ("$HOME/桌面"), takes the desktop entry,
// which is named in Chinese too; no English "Desktop" folder is made.
TEST(ZySetupEndToEnd, TheDesktopEntryGoesToTheDesktopFolderOfTheUsersLanguage)
{
    TempRoot root;
    const SetupProgramsUser user(root.Path(), "home of 用户");
    const std::string& home = user.home;
    fs::remove(home + "/Desktop");
    WriteAll(user.config + "/user-dirs.dirs",
             "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/桌面\"\nXDG_DOCUMENTS_DIR=\"$HOME/文档\"\n");
    fs::create_directories(home + "/桌面");
    ASSERT_TRUE(user.Ready());
    const struct
    {
        const char* dest;
        std::vector<std::string> environment;
        std::string desktop;
    } cases[] = {
        {"~/一", {}, home + "/桌面"},
        {"~/二", {"XDG_DESKTOP_DIR=$HOME/工作台"}, home + "/工作台"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.dest);
        const std::string ran = user.Run({user.setup + "/zysetup", "--dest", c.dest}, c.environment);
        ASSERT_TRUE(ran.starts_with("0\n")) << ran;
        const std::string entry = ReadAll(c.desktop + "/Zyvane.desktop");
        EXPECT_NE(entry.find("\nName=Zyvane\n"), std::string::npos) << entry;
        EXPECT_NE(entry.find("\nName[zh_CN]=Zyvane\n"), std::string::npos) << entry;
        EXPECT_NE(entry.find("\nComment[zh_CN]=UML 建模工具\n"), std::string::npos) << entry;
        EXPECT_FALSE(fs::exists(home + "/Desktop"));
    }
    const std::string uninstall = ReadAll(user.data + "/applications/Zyvane/Uninstall Zyvane.desktop");
    EXPECT_NE(uninstall.find("\nName[zh_CN]=卸载 Zyvane\n"), std::string::npos) << uninstall;
}

} // namespace
