/*
 * Runs the engine's Install and Uninstall on a made-up payload and home below one temporary
 * folder, then checks the file tree, the desktop entries, the settings store and the install
 * manifest against exact expected sets. The fixture writes the payload and fills one environment;
 * a test changes that environment or the files on disk, calls the engine, and reads back both the
 * disk and the returned steps. Install and uninstall are linked by the manifest in the install
 * folder and by the records in the store, so many tests edit one of these between the two calls. A
 * call that is refused must report no steps and leave the tree as it was, while a failed step is
 * only reported and the others still run.
 */
#include "SetupTestSupport.h"

#include "ZyDesktopEntry.h"
#include "ZyFileKinds.h"
#include "ZySettingsStore.h"
#include "ZySetupEngine.h"
#include "ZySetupManifest.h"

#include <algorithm>
#include <chrono>
#include <map>

using namespace ZySetupTest;
using ZySetup::Refusal;

namespace {

// The payload files the fixture lays out, with the mode each must get.
const std::map<std::string, unsigned> kPayload = {
    {"Zyvane", 0755},
    {"ZyvaneUninstall", 0755},
    {"libZyDesignerCore.so", 0755},
    {"libZyDrawLib.so", 0755},
    {"libZyForgeCore.so", 0755},
    {"License.txt", 0644},
    {"Languages/ZyResourseCN.so", 0755},
    {"FgcConfigFiles/c++.fgc", 0644},
    {"FgcConfigFiles/StateMachineForC++.fgc", 0644},
    {"Help/index.html", 0644},
    {"Help/patchnotes.htm", 0644},
    {"Examples/Zyvane Example1.zvo", 0644},
};

// The icons the fixture's payload carries, as the build lays them out.
const std::vector<std::string> kIcons = {
    "hicolor/48x48/apps/zyvane.png",
    "hicolor/scalable/apps/zyvane.svg",
    "hicolor/scalable/mimetypes/application-x-zyvane-model.svg",
};

std::string DesktopValue(const std::string& file, const std::string& key)
{
    std::istringstream lines(ReadAll(file));
    std::string line;
    while (std::getline(lines, line))
        if (line.starts_with(key + "="))
            return line.substr(key.size() + 1);
    return "<none>";
}

// Keeps the environment that Install and Uninstall both work from. A test chooses which install it
// acts on by setting m_env.installDir before the call, and googletest builds a fresh fixture for
// each test, so such changes do not carry over.
class ZySetupInstallTest : public ::testing::Test
{
protected:
    // Lays out the payload and points the environment at folders that do not exist yet. Nothing
    // below "home" is created here, so a test can tell a folder the install made from one that was
    // there before by creating the latter itself.
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body, so no test goes on with
        // paths built from an empty root.
        ASSERT_FALSE(m_root.Path().empty());
        // The NUL and the byte 0xFF at the end of the content make a copy that stops at a NUL or
        // treats the data as text differ from its source.
        for (const auto& [rel, mode] : kPayload)
            WriteAll(Payload(rel), "payload of " + rel + std::string(1, '\0') + "\xff");
        // Build output that is not payload stays behind.
        WriteAll(Payload("ZyvaneDesignerTests"), "test program");
        // This file lies in a folder whose templates are installed, so a copy of the whole folder
        // would bring it along and break the exact tree comparison.
        WriteAll(Payload("FgcConfigFiles/notes.txt"), "not a template");
        for (const std::string& icon : kIcons)
            WriteAll(Payload("Icons/" + icon), "icon " + icon);
        m_env.payloadDir = Payload("");
        m_env.installDir = m_root.Path() + "/home/.local/share/Zyvane";
        m_env.desktopDir = m_root.Path() + "/home/Desktop";
        m_env.applicationsDir = m_root.Path() + "/home/.local/share/applications";
        m_env.mimeDir = m_root.Path() + "/home/.local/share/mime";
        m_env.iconsDir = m_root.Path() + "/home/.local/share/icons";
        m_env.storeFile = m_root.Path() + "/home/.config/zyvane/settings.ini";
    }

    std::string Payload(const std::string& rel) const { return m_root.Path() + "/payload/" + rel; }
    // Without an argument this is the install folder itself with no slash at its end, the form in
    // which the steps report it.
    std::string I(const std::string& rel = "") const { return m_env.installDir + (rel.empty() ? "" : "/" + rel); }
    std::string Menu(const std::string& rel) const { return m_env.applicationsDir + "/" + rel; }

    // Optional for a test: without scite.tar the install still succeeds, and the menu then has no
    // entry for the editor.
    void AddEditorArchive(const ZySetupTest::TarWriter& tar) { WriteAll(Payload("scite.tar"), tar.Bytes()); }
    // A well-formed archive. The 700 bytes of readme.txt need two 512-byte tar blocks, the second
    // only partly filled, so reading it back exactly also tests the handling of the padding.
    static TarWriter GoodEditor()
    {
        TarWriter tar;
        tar.Folder("scite/");
        tar.File("scite/SciTE", "#!/bin/sh\n", 0755);
        tar.File("scite/doc/readme.txt", std::string(700, 'r'));
        return tar;
    }

    // Clears the positions first, so that m_positions describes the latest install alone when a
    // test installs more than once.
    ZySetup::SetupResult Install()
    {
        m_positions.clear();
        return ZySetup::Install(m_env, [this](const ZySetup::StepResult&, int position) { m_positions.push_back(position); });
    }

    // The uninstall environment is derived from m_env at the moment of the call, so installDir
    // must name the install to remove by then.
    ZySetup::SetupResult Uninstall() { return ZySetup::Uninstall(UninstallEnvOf(m_env)); }

    // One line for each failed step, meant to be streamed into an assertion so that a failing test
    // names the path and the reason.
    static std::string FailureList(const ZySetup::SetupResult& result)
    {
        std::string list;
        for (const ZySetup::StepResult& step : result.Failures())
            list += step.action + " " + step.path + ": " + step.message + "\n";
        return list;
    }

    // SetUp puts the payload and the folders of m_env below this one. Comparing TreeOf of this
    // root before and after a call therefore covers the whole made-up home.
    TempRoot m_root;
    ZySetup::SetupEnv m_env;
    // The progress positions Install reported, in the order of the reports.
    std::vector<int> m_positions;
};

// Compares three views of one install: the files on disk, the records in the store and the entries
// of the manifest. Each is held against a complete expected set, so something extra fails the test
// as surely as something missing.
TEST_F(ZySetupInstallTest, InstallsThePayloadByteForByteWithItsModesAndRecordsEverything)
{
    AddEditorArchive(GoodEditor());
    const ZySetup::SetupResult result = Install();
    ASSERT_TRUE(result.Succeeded()) << FailureList(result);

    for (const auto& [rel, mode] : kPayload)
    {
        EXPECT_EQ(ReadAll(I(rel)), ReadAll(Payload(rel))) << rel;
        EXPECT_EQ(ModeOf(I(rel)), mode) << rel;
    }
    const std::set<std::string> expectedTree = {
        "Examples/", "Examples/Zyvane Example1.zvo", "FgcConfigFiles/", "FgcConfigFiles/StateMachineForC++.fgc",
        "FgcConfigFiles/c++.fgc", "Help/", "Help/index.html", "Help/patchnotes.htm", "Icons/", "Icons/hicolor/",
        "Icons/hicolor/48x48/", "Icons/hicolor/48x48/apps/", "Icons/hicolor/48x48/apps/zyvane.png",
        "Icons/hicolor/scalable/", "Icons/hicolor/scalable/apps/", "Icons/hicolor/scalable/apps/zyvane.svg",
        "Icons/hicolor/scalable/mimetypes/", "Icons/hicolor/scalable/mimetypes/application-x-zyvane-model.svg",
        "InstallManifest.txt",
        "Languages/", "Languages/ZyResourseCN.so", "License.txt", "Zyvane", "ZyvaneUninstall",
        "libZyDesignerCore.so", "libZyDrawLib.so", "libZyForgeCore.so", "scite/", "scite/SciTE", "scite/doc/",
        "scite/doc/readme.txt"};
    // The two decoys from SetUp, ZyvaneDesignerTests and FgcConfigFiles/notes.txt, are not in the
    // expected set, so this also proves that they stayed behind.
    EXPECT_EQ(TreeOf(I()), expectedTree);
    // The mode comes from the archive's own header, not from the table of payload modes.
    EXPECT_EQ(ModeOf(I("scite/SciTE")), 0755u);
    EXPECT_EQ(TreeOf(Menu("Zyvane")), (std::set<std::string>{"Help Content.desktop", "Scite.desktop",
                                                             "Uninstall Zyvane.desktop", "Zyvane.desktop"}));
    // The entry on the desktop must be executable, since some desktops start only launchers that
    // carry that permission.
    EXPECT_EQ(ModeOf(m_env.desktopDir + "/Zyvane.desktop"), 0755u);
    EXPECT_EQ(DesktopValue(Menu("Zyvane/Zyvane.desktop"), "MimeType"),
              "application/x-zyvane-workspace;application/x-zyvane-model;application/x-zyvane-library;");

    // The file types come from the one table of file kinds.
    const std::string types = ReadAll(m_env.mimeDir + "/packages/zyvane.xml");
    for (const ZyFileKinds::Entry& kind : ZyFileKinds::All())
    {
        EXPECT_NE(types.find(std::string("type=\"") + kind.mimeType + "\""), std::string::npos);
        EXPECT_NE(types.find(std::string("<glob pattern=\"*.") + kind.extension + "\"/>"), std::string::npos);
        EXPECT_NE(types.find(std::string("<comment>") + kind.typeName + "</comment>"), std::string::npos);
        // A Chinese desktop names the kind in Chinese, as the program's own dialogs do.
        ASSERT_FALSE(kind.localTypeNames.empty()) << kind.mimeType;
        for (const ZyFileKinds::LocalName& local : kind.localTypeNames)
            EXPECT_NE(types.find(std::string("<comment xml:lang=\"") + local.language + "\">" + local.text +
                                 "</comment>"),
                      std::string::npos)
                << types;
    }
    // The loop above takes its expected texts from the same table as the engine. This literal text
    // would also catch a wrong entry in the table itself.
    EXPECT_NE(types.find("<comment xml:lang=\"zh_CN\">ZyvaneDesigner 模型文件</comment>"), std::string::npos) << types;

    ZySettingsStore store(m_env.storeFile);
    // Both sections carry the same six values; only the program folder, checked below, tells them
    // apart.
    for (const char* section : {ZySetup::kUninstallSection, ZySetup::kProductSection})
    {
        EXPECT_EQ(store.GetString(section, "DisplayName"), "Zyvane2009.11.16");
        EXPECT_EQ(store.GetString(section, "UninstallString"), I("ZyvaneUninstall"));
        EXPECT_EQ(store.GetString(section, "DisplayIcon"), I("Zyvane"));
        EXPECT_EQ(store.GetString(section, "DisplayVersion"), "2009.11.16");
        EXPECT_EQ(store.GetString(section, "URLInfoAbout"), m_env.aboutAddress);
        EXPECT_EQ(store.GetString(section, "Publisher"), m_env.publisher);
    }
    EXPECT_EQ(store.GetString("Product", "ProgramFolder"), "Zyvane");
    // The menu group is recorded in the Product section alone.
    EXPECT_FALSE(store.Contains("Uninstall/Zyvane2009.11.16", "ProgramFolder"));

    // The manifest lists every file written and the folders made, nothing else.
    ZySetup::InstallManifest manifest;
    ASSERT_TRUE(manifest.FromText(ReadAll(I("InstallManifest.txt")), nullptr));
    std::set<std::string> listed;
    for (const ZySetup::ManifestEntry& entry : manifest.entries)
        listed.insert(entry.root + ":" + entry.path + (entry.type == ZySetup::ManifestEntry::Type::Folder ? "/" : ""));
    // The store's folder is listed because this install made it.
    std::set<std::string> written = {"I:./", "P:Zyvane/", "M:packages/", "M:packages/zyvane.xml",
                                     "D:Zyvane.desktop", "C:./"};
    // The manifest does not list itself, so it is left out of the expected set.
    for (const std::string& rel : expectedTree)
        if (rel != "InstallManifest.txt")
            written.insert("I:" + rel);
    for (const std::string& rel : TreeOf(Menu("Zyvane")))
        written.insert("P:Zyvane/" + rel);
    // The icons folder did not exist before this install, so whatever it holds now must be listed
    // under H.
    for (const std::string& rel : TreeOf(m_env.iconsDir))
        written.insert("H:" + rel);
    EXPECT_EQ(listed, written);
    EXPECT_EQ(manifest.storeSections, (std::vector<std::string>{"Uninstall/Zyvane2009.11.16", "Product"}));

    // One report per step, ending at the full position.
    EXPECT_EQ(m_positions.size(), result.steps.size());
    // Equal neighbours pass: a step may leave the position where it was, but may not move it back.
    EXPECT_TRUE(std::is_sorted(m_positions.begin(), m_positions.end()));
    EXPECT_EQ(m_positions.back(), 1000);
}

// An Exec value passes through two layers, the quoting of an argument and the escaping of a
// desktop entry string. The test checks that parsing the written value gives back the exact path,
// and then checks the quoting by itself.
TEST_F(ZySetupInstallTest, DesktopEntriesStartTheProgramFromADestinationWithReservedCharacters)
{
    // Space, dollar, backtick, percent, backslash and single quote have a meaning to a shell or in
    // an Exec line, so the path survives only if both layers are applied.
    m_env.installDir = m_root.Path() + "/My Apps/$HOME `x` 50% \\ 'q'/Zyvane";
    ASSERT_TRUE(Install().Succeeded());
    // The percent sign in the path must come back as a single character, while the separate
    // argument "%f" must stay a field code for the file to open.
    EXPECT_EQ(ZySetup::ParseDesktopExec(DesktopValue(Menu("Zyvane/Zyvane.desktop"), "Exec")),
              (std::vector<std::string>{I("Zyvane"), "%f"}));
    EXPECT_EQ(ZySetup::ParseDesktopExec(DesktopValue(m_env.desktopDir + "/Zyvane.desktop", "Exec")),
              (std::vector<std::string>{I("Zyvane"), "%f"}));
    EXPECT_EQ(ZySetup::ParseDesktopExec(DesktopValue(Menu("Zyvane/Uninstall Zyvane.desktop"), "Exec")),
              (std::vector<std::string>{I("ZyvaneUninstall")}));
    EXPECT_EQ(ZySetup::ParseDesktopExec(DesktopValue(Menu("Zyvane/Help Content.desktop"), "Exec")),
              (std::vector<std::string>{"xdg-open", I("Help/index.html")}));
    // Path is a plain string and not a command line, so it gets the string escaping without the
    // argument quoting.
    EXPECT_EQ(DesktopValue(Menu("Zyvane/Zyvane.desktop"), "Path"), ZySetup::EscapeDesktopString(I()));

    // Quotes appear only where a character calls for them. A percent sign is doubled but does not
    // bring quotes with it, so "/100%/x" becomes "/100%%/x" and stays bare.
    const struct
    {
        std::string argument;
        std::string quoted;
    } cases[] = {
        {"/opt/Zyvane/Zyvane", "/opt/Zyvane/Zyvane"},
        {"/a b/Zyvane", "\"/a b/Zyvane\""},
        {"/a$b/`c`/\"d\"/e\\f", "\"/a\\$b/\\`c\\`/\\\"d\\\"/e\\\\f\""},
        {"/100%/x", "/100%%/x"},
        {"/a;b&c|d", "\"/a;b&c|d\""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ZySetup::QuoteExecArgument(c.argument), c.quoted);
        // The order matters: the argument is quoted first and the result is then escaped as a
        // string. ParseDesktopExec undoes both and must return the one original argument.
        EXPECT_EQ(ZySetup::ParseDesktopExec(ZySetup::EscapeDesktopString(ZySetup::QuoteExecArgument(c.argument))),
                  std::vector<std::string>{c.argument});
    }
}

// Checks the two validators alone and then through Install, where a bad value must stop the run
// before anything is created.
TEST_F(ZySetupInstallTest, DestinationsAndGroupNamesThatWouldEscapeAreRefusedBeforeAnyStep)
{
    // The last value holds the bytes C2 9B, the UTF-8 form of the control character U+009B, so
    // looking only for bytes below 0x20 would not be enough. "//" is refused along with "/".
    for (const char* destination : {"", "relative/x", "/", "//", "/a*b", "/a\nb", "/a\"b", "/a|b", "/a\xc2\x9b"})
        EXPECT_FALSE(ZySetup::IsValidDestination(destination)) << destination;
    // A slash at the end is accepted for a destination, whereas the group name "Tools/" below is
    // refused.
    for (const char* destination : {"/opt/Tools", "/home/u/My Apps/Zyvane", "/opt/Zyvane/"})
        EXPECT_TRUE(ZySetup::IsValidDestination(destination)) << destination;
    for (const char* group : {"", "/abs", "../..", "Tools/../..", "Tools//Zyvane", "./Zyvane", "Tools/", "a\nb"})
        EXPECT_FALSE(ZySetup::IsValidGroupName(group)) << group;
    for (const char* group : {"Zyvane", "Tools/Zyvane", "My Tools"})
        EXPECT_TRUE(ZySetup::IsValidGroupName(group)) << group;

    // The destination is still valid here, so the refusal can only come from the group name. The
    // next case swaps the two.
    m_env.groupName = "../../escape";
    ZySetup::SetupResult result = Install();
    EXPECT_EQ(result.refusal, Refusal::InvalidGroupName);
    EXPECT_TRUE(result.steps.empty());
    m_env.groupName = "Zyvane";
    m_env.installDir = "relative/Zyvane";
    result = Install();
    EXPECT_EQ(result.refusal, Refusal::InvalidDestination);
    // "home" is never created by the fixture, so its absence shows that neither refused install
    // made a folder.
    EXPECT_EQ(TreeOf(m_root.Path()).count("home/"), 0u);

    // A link at the destination is not followed.
    const std::string elsewhere = m_root.Path() + "/elsewhere";
    fs::create_directories(elsewhere);
    m_env.installDir = m_root.Path() + "/Zyvane";
    // The link leads to an existing, writable folder. Following it would let the install succeed
    // and put the files into "elsewhere".
    fs::create_directory_symlink(elsewhere, m_env.installDir);
    result = Install();
    EXPECT_EQ(result.refusal, Refusal::InvalidDestination);
    EXPECT_TRUE(result.steps.empty());
    EXPECT_TRUE(TreeOf(elsewhere).empty());
}

// The second install must put a new file in place of the link. Opening the old name for writing
// would follow the link and overwrite the canary.
TEST_F(ZySetupInstallTest, AReinstallReplacesEveryFileAndAPlantedLinkWithoutWritingThroughIt)
{
    ASSERT_TRUE(Install().Succeeded());
    const std::string canary = m_root.Path() + "/canary.txt";
    WriteAll(canary, "canary");
    fs::remove(I("Zyvane"));
    fs::create_symlink(canary, I("Zyvane"));
    WriteAll(Payload("Zyvane"), "new program");
    WriteAll(Payload("FgcConfigFiles/c++.fgc"), "new template");

    ASSERT_TRUE(Install().Succeeded());
    EXPECT_EQ(ReadAll(canary), "canary");
    EXPECT_FALSE(fs::is_symlink(I("Zyvane")));
    EXPECT_EQ(ReadAll(I("Zyvane")), "new program");
    EXPECT_EQ(ReadAll(I("FgcConfigFiles/c++.fgc")), "new template");
    // The folder made by the first install is still known as ours.
    ZySetup::InstallManifest manifest;
    ASSERT_TRUE(manifest.FromText(ReadAll(I("InstallManifest.txt")), nullptr));
    // The second install found the folder already there. If it listed only what it made itself, a
    // later uninstall would no longer count the folder as its own and would leave it behind.
    EXPECT_TRUE(manifest.Lists(ZySetup::ManifestEntry::Type::Folder, "I", "."));
}

// Mixes one good member with members that climb out by "..", name an absolute path, lie outside
// "scite/" or are links. The good file must still arrive, and the refused names must be given in
// the message of the unpack step.
TEST_F(ZySetupInstallTest, AHostileEditorArchiveWritesNothingOutsideItsFolderAndFailsThatStep)
{
    const std::string outside = m_root.Path() + "/outside";
    fs::create_directories(outside);
    // This path lies outside the temporary root, so the process id keeps parallel runs from
    // meeting in the same name.
    const std::string absolute = "/tmp/zysetup-absolute-" + std::to_string(::getpid()) + ".txt";
    TarWriter tar;
    tar.File("scite/ok.txt", "fine");
    tar.File("../evil.txt", "evil");
    tar.File("scite/../../evil2.txt", "evil");
    tar.File(absolute, "evil");
    tar.File("other/top.txt", "evil");
    // The link comes before a file whose path leads through it. Had the link been made, the next
    // member would land in "outside".
    tar.Symlink("scite/lnk", outside);
    tar.File("scite/lnk/through.txt", "evil");
    // A link in the place of the editor program is refused as well, which leaves the menu entry
    // with no program to start and causes the second failure.
    tar.Symlink("scite/SciTE", "/bin/sh");
    AddEditorArchive(tar);

    const ZySetup::SetupResult result = Install();
    const std::vector<ZySetup::StepResult> failures = result.Failures();
    ASSERT_EQ(failures.size(), 2u) << FailureList(result);
    EXPECT_EQ(failures[0].action, "unpack");
    for (const char* refused : {"../evil.txt", "scite/../../evil2.txt", "other/top.txt", "scite/lnk", "scite/SciTE"})
        EXPECT_NE(failures[0].message.find(std::string("\"") + refused + "\""), std::string::npos) << refused;
    // No editor program came with it, so no menu entry starts one.
    EXPECT_EQ(failures[1].path, Menu("Zyvane/Scite.desktop"));

    // The file under the refused link lands in a plain folder of its own.
    EXPECT_EQ(TreeOf(I("scite")), (std::set<std::string>{"ok.txt", "lnk/", "lnk/through.txt"}));
    EXPECT_FALSE(fs::is_symlink(I("scite/lnk")));
    EXPECT_TRUE(TreeOf(outside).empty());
    EXPECT_FALSE(fs::exists(absolute));
    // The whole temporary root is searched, not just the install folder, because a climbing path
    // could end up in a folder above it.
    const std::set<std::string> all = TreeOf(m_root.Path());
    for (const std::string& rel : all)
        EXPECT_EQ(rel.find("evil"), std::string::npos) << rel;
    EXPECT_FALSE(fs::exists(I(".scite.unpack")));
}

TEST_F(ZySetupInstallTest, ADamagedEditorArchiveLeavesNoEditorFolderAndTheRestInstalled)
{
    // Byte 20 lies in the name field of the first tar header. Flipping bits there changes the sum
    // of the header bytes while the stored checksum stays the same.
    std::string bytes = GoodEditor().Bytes();
    bytes[20] ^= 0x55;  // the checksum no longer matches
    WriteAll(Payload("scite.tar"), bytes);
    const ZySetup::SetupResult result = Install();
    const std::vector<ZySetup::StepResult> failures = result.Failures();
    // One failure is the archive step and the other follows from it, as the menu entry for the
    // editor has no program to start.
    ASSERT_EQ(failures.size(), 2u) << FailureList(result);
    EXPECT_EQ(failures[0].message, "the archive is damaged");
    EXPECT_FALSE(fs::exists(I("scite")));
    EXPECT_FALSE(fs::exists(I(".scite.unpack")));
    EXPECT_TRUE(fs::is_regular_file(I("Zyvane")));
    EXPECT_TRUE(fs::is_regular_file(I("InstallManifest.txt")));
}

// Sets up two unrelated faults, one in the payload and one at a target path. Both must be reported
// in the order of the steps, and the later steps, down to the store records, must still be done.
TEST_F(ZySetupInstallTest, EveryFailedStepIsReportedAndTheOthersStillRun)
{
    fs::remove(Payload("License.txt"));
    // A folder that is not empty now has the name of the entry. A file cannot be renamed over it,
    // nor can it be removed as a file, so writing the entry has to fail.
    fs::create_directories(Menu("Zyvane/Help Content.desktop/blocker"));
    const ZySetup::SetupResult result = Install();
    // A refusal concerns the whole run. Failed steps leave it at None, so a caller has to ask
    // Succeeded() as well.
    EXPECT_EQ(result.refusal, Refusal::None);
    EXPECT_FALSE(result.Succeeded());
    const std::vector<ZySetup::StepResult> failures = result.Failures();
    ASSERT_EQ(failures.size(), 2u) << FailureList(result);
    EXPECT_EQ(failures[0].path, I("License.txt"));
    EXPECT_NE(failures[0].message.find("missing from the payload"), std::string::npos);
    EXPECT_EQ(failures[1].path, Menu("Zyvane/Help Content.desktop"));
    EXPECT_FALSE(failures[1].message.empty());
    EXPECT_TRUE(fs::is_regular_file(I("Zyvane")));
    EXPECT_EQ(ZySettingsStore(m_env.storeFile).GetString("Product", "DisplayName"), "Zyvane2009.11.16");
}

// "Tools" belongs to another program before the install, so only the level "Zyvane" below it was
// made and may be removed.
TEST_F(ZySetupInstallTest, ANestedGroupIsMadeLevelByLevelAndOnlyOurLevelGoesAgain)
{
    WriteAll(Menu("Tools/Other.desktop"), "another program's entry");
    m_env.groupName = "Tools/Zyvane";
    ASSERT_TRUE(Install().Succeeded());
    EXPECT_TRUE(fs::is_regular_file(Menu("Tools/Zyvane/Zyvane.desktop")));
    EXPECT_EQ(ZySettingsStore(m_env.storeFile).GetString("Product", "ProgramFolder"), "Tools/Zyvane");

    const ZySetup::SetupResult removal = Uninstall();
    ASSERT_TRUE(removal.Succeeded()) << FailureList(removal);
    EXPECT_EQ(TreeOf(m_env.applicationsDir), (std::set<std::string>{"Tools/", "Tools/Other.desktop"}));
}

// Menus and desktops show the program's own icon and those of its file
// kinds: the icons go into the hicolor theme, every entry and file type
// names them, and the uninstall takes them away with the folders it made.
TEST_F(ZySetupInstallTest, EveryEntryAndFileKindNamesAnIconTheThemeHoldsAndTheUninstallTakesThemAway)
{
    AddEditorArchive(GoodEditor());
    // With this file in place hicolor/48x48/apps exists before the install, so the uninstall must
    // take its own icon from there and leave the folder.
    WriteAll(m_env.iconsDir + "/hicolor/48x48/apps/other.png", "another program's icon");
    const ZySetup::SetupResult result = Install();
    ASSERT_TRUE(result.Succeeded()) << FailureList(result);
    for (const std::string& icon : kIcons)
        EXPECT_EQ(ReadAll(m_env.iconsDir + "/" + icon), ReadAll(Payload("Icons/" + icon))) << icon;

    std::vector<std::string> entries = {m_env.desktopDir + "/Zyvane.desktop"};
    for (const std::string& rel : TreeOf(Menu("Zyvane")))
        entries.push_back(Menu("Zyvane/" + rel));
    // One entry on the desktop and four in the menu; the fourth is there because the editor
    // archive was added.
    ASSERT_EQ(entries.size(), 5u);
    for (const std::string& entry : entries)
    {
        const std::string icon = DesktopValue(entry, "Icon");
        EXPECT_TRUE(fs::is_regular_file(m_env.iconsDir + "/hicolor/scalable/apps/" + icon + ".svg")) << entry;
    }
    const std::string types = ReadAll(m_env.mimeDir + "/packages/zyvane.xml");
    for (const ZyFileKinds::Entry& kind : ZyFileKinds::All())
    {
        // Icon names cannot hold a slash, so "application/x-zyvane-model" is looked up as
        // "application-x-zyvane-model", the name of the file below mimetypes.
        std::string icon = kind.mimeType;
        std::replace(icon.begin(), icon.end(), '/', '-');
        EXPECT_NE(types.find("<icon name=\"" + icon + "\"/>"), std::string::npos) << kind.mimeType;
    }

    const ZySetup::SetupResult removal = Uninstall();
    ASSERT_TRUE(removal.Succeeded()) << FailureList(removal);
    // The scalable branch is gone as a whole because this install made it, while the 48x48 branch
    // stays for the other program's icon.
    EXPECT_EQ(TreeOf(m_env.iconsDir), (std::set<std::string>{"hicolor/", "hicolor/48x48/", "hicolor/48x48/apps/",
                                                             "hicolor/48x48/apps/other.png"}));
}

// A destination whose folders above are new ("~/My Apps/Zyvane") leaves
// none of them behind once the uninstall has emptied them; a folder that
// was there before, or that holds the user's files, stays.
TEST_F(ZySetupInstallTest, FoldersMadeAboveTheInstallFolderGoWithItOnceEmpty)
{
    const std::string apps = m_root.Path() + "/home/My Apps";
    const struct
    {
        const char* name;
        bool existedBefore;
        bool userFileAfter;
        std::set<std::string> left;  // in "My Apps" after the uninstall; "-" when it is gone
    } cases[] = {
        {"both levels made", false, false, {"-"}},
        {"the outer level was there", true, false, {}},
        {"the user's file put beside", false, true, {"notes.txt"}},
    };
    // The cases share one fixture and one "My Apps" folder, so each begins by clearing that
    // folder. The level "Tools 工具" is therefore new in every case, and only the outer level
    // differs.
    for (const auto& c : cases)
    {
        fs::remove_all(apps);
        if (c.existedBefore)
            fs::create_directories(apps);
        m_env.installDir = apps + "/Tools 工具/Zyvane";
        ASSERT_TRUE(Install().Succeeded()) << c.name;
        if (c.userFileAfter)
            WriteAll(apps + "/notes.txt", "the user's");
        const ZySetup::SetupResult removal = Uninstall();
        ASSERT_TRUE(removal.Succeeded()) << c.name << "\n" << FailureList(removal);
        // An empty set means that the folder is there and holds nothing. The marker "-" is needed
        // to ask for the stronger result, that the folder itself is gone.
        if (c.left == std::set<std::string>{"-"})
            EXPECT_FALSE(fs::exists(apps)) << c.name;
        else
            EXPECT_EQ(TreeOf(apps), c.left) << c.name;
        EXPECT_TRUE(fs::is_directory(m_root.Path() + "/home")) << c.name;
    }
}

// The uninstall side.

TEST_F(ZySetupInstallTest, UninstallRemovesExactlyWhatWasWrittenAndKeepsTheUsersFiles)
{
    // User files are placed beside the program's own on the desktop and in two installed folders,
    // and an installed file is changed. The uninstall must sort these out and still count as a
    // success, since keeping a file is not a failure.
    AddEditorArchive(GoodEditor());
    WriteAll(m_env.desktopDir + "/notes.txt", "the user's");
    {
        // Saved before the install, so the install has to add its sections to a store that already
        // holds another one.
        ZySettingsStore store(m_env.storeFile);
        store.SetString("Editor", "Font", "Mono");
        ASSERT_TRUE(store.Save());
    }
    ASSERT_TRUE(Install().Succeeded());
    WriteAll(I("Examples/My model.zvo"), "the user's model");
    WriteAll(I("Help/my notes.html"), "the user's notes");
    // The shipped example, saved over by the user after the install.
    const std::string example = I("Examples/Zyvane Example1.zvo");
    WriteAll(example, "the user's changes");
    // The new time is set two seconds past that of the manifest. Without this the file could carry
    // the same time as the manifest on a file system with coarse time stamps, and the change would
    // not show.
    fs::last_write_time(example, fs::last_write_time(I(ZySetup::kManifestName)) + std::chrono::seconds(2));

    std::vector<std::string> log;
    const ZySetup::SetupResult result = ZySetup::Uninstall(
        UninstallEnvOf(m_env), [&log](const ZySetup::StepResult& step, int) { log.push_back(step.path); });
    ASSERT_TRUE(result.Succeeded()) << FailureList(result);
    // The callback runs once for each step, in the order of result.steps.
    EXPECT_EQ(log.size(), result.steps.size());
    EXPECT_EQ(log.back(), I());  // the folder itself comes last, and stays
    EXPECT_EQ(result.steps.back().message, "kept: it holds other files");
    // The uninstaller goes just before the folder, so a removal that stops early still leaves the
    // program with which to try again.
    EXPECT_EQ(log[log.size() - 2], I("ZyvaneUninstall"));

    EXPECT_EQ(TreeOf(I()), (std::set<std::string>{"Examples/", "Examples/My model.zvo", "Examples/Zyvane Example1.zvo",
                                                  "Help/", "Help/my notes.html"}));
    EXPECT_EQ(ReadAll(example), "the user's changes");
    // In result.steps a message begins with "kept: ", as checked above; in the list from Kept()
    // the reason is compared without that prefix.
    const std::vector<ZySetup::StepResult> kept = result.Kept();
    EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [&](const ZySetup::StepResult& step) {
        return step.path == example && step.message == "it was changed after the install";
    }));
    EXPECT_EQ(TreeOf(m_env.desktopDir), (std::set<std::string>{"notes.txt"}));
    EXPECT_TRUE(TreeOf(m_env.applicationsDir).empty());
    EXPECT_TRUE(TreeOf(m_env.mimeDir).empty());
    // The settings store is the program's own file: the editor's settings
    // in it go with the last install, as the configuration file does.
    EXPECT_FALSE(fs::exists(m_env.storeFile));
}

TEST_F(ZySetupInstallTest, AFullUninstallLeavesNeitherTheFolderNorTheUninstallerNorTheStore)
{
    ASSERT_TRUE(Install().Succeeded());
    const std::string configFolder = fs::path(m_env.storeFile).parent_path().string();
    // Written after the install and therefore not in the manifest; it has to go all the same.
    WriteAll(configFolder + "/ZyvaneConfig.xml", "<Config/>");
    const ZySetup::SetupResult result = Uninstall();
    ASSERT_TRUE(result.Succeeded()) << FailureList(result);
    EXPECT_FALSE(fs::exists(I()));
    EXPECT_FALSE(fs::exists(m_env.storeFile));
    // The program's configuration file goes, and the folder the install made for the store.
    EXPECT_FALSE(fs::exists(configFolder));
    // Only the program's own configuration folder is removed; the general one above it stays.
    EXPECT_TRUE(fs::is_directory(fs::path(configFolder).parent_path()));
    EXPECT_TRUE(fs::is_directory(m_env.applicationsDir));  // the standard folders stay
    EXPECT_TRUE(TreeOf(m_env.applicationsDir).empty());
}

// The canary holds a readme.txt and a SciTE, the same names as installed files. A removal that
// followed one of the links would therefore find a matching file and delete it.
TEST_F(ZySetupInstallTest, UninstallNeverReachesThroughALink)
{
    AddEditorArchive(GoodEditor());
    ASSERT_TRUE(Install().Succeeded());
    const std::string canary = m_root.Path() + "/canary";
    WriteAll(canary + "/readme.txt", "canary");
    WriteAll(canary + "/SciTE", "canary program");
    // A link the user put inside the editor folder, and the installed help
    // page and the editor's doc folder replaced by links to the canary.
    fs::create_symlink(canary, I("scite/mine"));
    fs::remove(I("Help/index.html"));
    fs::create_symlink(canary + "/readme.txt", I("Help/index.html"));
    fs::remove_all(I("scite/doc"));
    fs::create_symlink(canary, I("scite/doc"));

    const ZySetup::SetupResult result = Uninstall();
    EXPECT_EQ(TreeOf(canary), (std::set<std::string>{"readme.txt", "SciTE"}));
    EXPECT_EQ(ReadAll(canary + "/readme.txt"), "canary");
    // symlink_status looks at the link itself. The link in the place of the help page must be gone
    // while its target is untouched.
    EXPECT_FALSE(fs::exists(fs::symlink_status(I("Help/index.html"))));
    // The doc folder is a link now: neither its file nor the folder is ours to take.
    const std::vector<ZySetup::StepResult> failures = result.Failures();
    // Two entries of the manifest now lead to the replaced folder: the file below it and the
    // folder itself. Both are reported and neither is removed.
    ASSERT_EQ(failures.size(), 2u) << FailureList(result);
    EXPECT_EQ(failures[0].path, I("scite/doc/readme.txt"));
    EXPECT_NE(failures[0].message.find("symbolic link"), std::string::npos);
    EXPECT_EQ(failures[1].path, I("scite/doc"));
    // The user's own link is in no manifest entry, so it stays, and with it the editor folder.
    EXPECT_TRUE(fs::is_symlink(I("scite/mine")));
}

// Takes the refusals one after another on a single install: a running program, an uninstaller
// started from another folder, and a missing manifest. The disturbances are undone along the way
// so that the final tree can be compared with the first.
TEST_F(ZySetupInstallTest, UninstallIsRefusedWhileTheProgramRunsOrOutsideTheRecordedFolder)
{
    ASSERT_TRUE(Install().Succeeded());
    // TreeOf compares names and not contents, so overwriting the main program below does not
    // disturb the final comparison.
    const std::set<std::string> installed = TreeOf(m_root.Path());

    // A harmless program in the place of the main program.
    fs::copy_file("/bin/sleep", I("Zyvane"), fs::copy_options::overwrite_existing);
    // The child replaces itself with the copied program. Should that fail it leaves through _exit,
    // so it never runs the rest of the test a second time.
    const pid_t running = ::fork();
    if (running == 0)
    {
        const std::string program = I("Zyvane");
        ::execl(program.c_str(), program.c_str(), "30", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Right after the fork the child is still the test program. The loop waits up to 100 times 20
    // ms, two seconds, for the new one to appear, well within the 30 seconds it sleeps.
    for (int i = 0; i < 100 && !ZySetup::IsProgramRunning(I("Zyvane")); ++i)
        ::usleep(20000);
    // The result is checked only after the child has been killed and waited for, so a failed check
    // cannot leave it running, and the later IsProgramRunning does not meet a process that is
    // still ending.
    ZySetup::SetupResult result = Uninstall();
    ::kill(running, SIGKILL);
    ::waitpid(running, nullptr, 0);
    EXPECT_EQ(result.refusal, Refusal::ProgramRunning);
    EXPECT_TRUE(result.steps.empty());
    EXPECT_FALSE(ZySetup::IsProgramRunning(I("Zyvane")));

    // A copy of the uninstaller and its manifest in another folder.
    const std::string elsewhere = m_root.Path() + "/elsewhere";
    fs::create_directories(elsewhere);
    fs::copy_file(I("ZyvaneUninstall"), elsewhere + "/ZyvaneUninstall");
    fs::copy_file(I("InstallManifest.txt"), elsewhere + "/InstallManifest.txt");
    // Only the path of the uninstaller differs. The copied manifest still names the original
    // folder, and the mismatch is what must be refused.
    ZySetup::UninstallEnv fromElsewhere = UninstallEnvOf(m_env);
    fromElsewhere.uninstallerPath = elsewhere + "/ZyvaneUninstall";
    result = ZySetup::Uninstall(fromElsewhere);
    EXPECT_EQ(result.refusal, Refusal::NotTheInstalledFolder);
    EXPECT_TRUE(result.steps.empty());
    fs::remove_all(elsewhere);

    // The recorded folder without its manifest.
    fs::rename(I("InstallManifest.txt"), m_root.Path() + "/manifest");
    result = Uninstall();
    EXPECT_EQ(result.refusal, Refusal::NoManifest);
    fs::rename(m_root.Path() + "/manifest", I("InstallManifest.txt"));
    EXPECT_EQ(TreeOf(m_root.Path()), installed);
}

// Runs the same folder through two rounds: first kept because it holds a user's file, then kept
// although empty, because the second install found it there instead of making it.
TEST_F(ZySetupInstallTest, TheConfigurationFolderStaysWhenItWasThereBeforeOrHoldsTheUsersFiles)
{
    const std::string configFolder = fs::path(m_env.storeFile).parent_path().string();
    ASSERT_TRUE(Install().Succeeded());
    WriteAll(configFolder + "/ZyvaneConfig.xml", "<Config/>");
    WriteAll(configFolder + "/notes.txt", "the user's");
    ASSERT_TRUE(Uninstall().Succeeded());
    EXPECT_EQ(TreeOf(configFolder), (std::set<std::string>{"notes.txt"}));

    // Made before the install: it stays, empty.
    fs::remove(configFolder + "/notes.txt");
    // The folder survived the first round, so this install does not record it as its own. When the
    // install makes the folder itself, the uninstall removes it.
    ASSERT_TRUE(Install().Succeeded());
    ASSERT_TRUE(Uninstall().Succeeded());
    EXPECT_TRUE(fs::is_directory(configFolder));
    EXPECT_TRUE(TreeOf(configFolder).empty());
}

// Crafted manifests: each names a folder or an entry no install of this user
// writes. Nothing at all may go, least of all the canary outside.
TEST_F(ZySetupInstallTest, AManifestNamingAnyOtherFolderIsRefusedBeforeAnythingIsRemoved)
{
    ASSERT_TRUE(Install().Succeeded());
    const std::string canary = m_root.Path() + "/canary";
    // The canary repeats the relative paths an install writes below the desktop and file type
    // folders. If a redirected root were believed, these files would be the ones deleted.
    WriteAll(canary + "/Zyvane.desktop", "canary");
    WriteAll(canary + "/packages/zyvane.xml", "canary");
    const std::string manifest = ReadAll(I("InstallManifest.txt"));
    // Replaces the first occurrence only. If the text is not found the check fails and the
    // manifest is returned unchanged, so a change of the format shows up here and not as a
    // puzzling result further down.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = manifest;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    const std::string config = fs::path(m_env.storeFile).parent_path().string();
    // The replaced cases redirect a known root. The appended ones add an unknown root, a folder
    // that is not above the install folder, a file where root A may name only folders, the desktop
    // folder itself, and the store as a plain file.
    const struct
    {
        const char* name;
        std::string text;
    } cases[] = {
        {"desktop", replaced("root D " + m_env.desktopDir + "\n", "root D " + canary + "\n")},
        {"menu", replaced("root P " + m_env.applicationsDir + "\n", "root P " + canary + "\n")},
        {"file types", replaced("root M " + m_env.mimeDir + "\n", "root M " + canary + "\n")},
        {"configuration", replaced("root C " + config + "\n", "root C " + canary + "\n")},
        {"unknown root", manifest + "root X " + canary + "\nfile X Zyvane.desktop\n"},
        {"icons", replaced("root H " + m_env.iconsDir + "\n", "root H " + canary + "\n")},
        {"a folder above that is not on the way", manifest + "root A " + canary + "\nfolder A .\n"},
        {"a file above", manifest + "root A " + m_root.Path() + "\nfile A canary/Zyvane.desktop\n"},
        {"a user's folder itself", manifest + "folder D .\n"},
        {"the store file", manifest + "file C settings.ini\n"},
    };
    const std::set<std::string> before = TreeOf(m_root.Path());
    for (const auto& c : cases)
    {
        WriteAll(I("InstallManifest.txt"), c.text);
        const ZySetup::SetupResult result = Uninstall();
        EXPECT_EQ(result.refusal, Refusal::NoManifest) << c.name;
        EXPECT_TRUE(result.steps.empty()) << c.name;
        // The refusal value is the same as for a missing manifest; the text is what tells that one
        // was found and rejected.
        EXPECT_NE(result.refusalText.find("is not used"), std::string::npos) << c.name << ": " << result.refusalText;
        EXPECT_EQ(TreeOf(m_root.Path()), before) << c.name;
        EXPECT_TRUE(ZySettingsStore(m_env.storeFile).HasSection("Product")) << c.name;
    }
    WriteAll(I("InstallManifest.txt"), manifest);
    // With the original text back the same install can be removed, which shows that the edits
    // alone caused the refusals.
    ASSERT_TRUE(Uninstall().Succeeded());
    EXPECT_EQ(TreeOf(canary), (std::set<std::string>{"Zyvane.desktop", "packages/", "packages/zyvane.xml"}));
}

// Both installs write the same menu, desktop and file type entries and the same store sections.
// After the second install these name the second folder, so removing the first must leave them
// alone.
TEST_F(ZySetupInstallTest, TwoInstallsAreEachRemovableAndTheRecordsGoWithTheirOwnFolder)
{
    const std::string first = m_root.Path() + "/A";
    const std::string second = m_root.Path() + "/B";
    m_env.installDir = first;
    ASSERT_TRUE(Install().Succeeded());
    m_env.installDir = second;
    ASSERT_TRUE(Install().Succeeded());

    // The first: its files go, the records naming the second stay.
    m_env.installDir = first;
    ZySetup::SetupResult result = Uninstall();
    ASSERT_EQ(result.refusal, Refusal::None) << result.refusalText;
    EXPECT_TRUE(result.Succeeded()) << FailureList(result);
    EXPECT_FALSE(fs::exists(first));
    EXPECT_EQ(ZySettingsStore(m_env.storeFile).GetString("Product", "UninstallString"), second + "/ZyvaneUninstall");
    EXPECT_EQ(ZySettingsStore(m_env.storeFile).GetString("Uninstall/Zyvane2009.11.16", "UninstallString"),
              second + "/ZyvaneUninstall");
    EXPECT_TRUE(fs::is_regular_file(second + "/Zyvane"));
    // The second install wrote the shared entries over: they start it, and stay.
    for (const std::string& entry : {m_env.desktopDir + "/Zyvane.desktop", Menu("Zyvane/Zyvane.desktop"),
                                     Menu("Zyvane/Uninstall Zyvane.desktop"), Menu("Zyvane/Help Content.desktop")})
        EXPECT_EQ(DesktopValue(entry, "Path").rfind(second, 0), 0u) << entry;
    EXPECT_TRUE(fs::is_regular_file(m_env.mimeDir + "/packages/zyvane.xml"));

    m_env.installDir = second;
    result = Uninstall();
    EXPECT_TRUE(result.Succeeded()) << result.refusalText << FailureList(result);
    EXPECT_FALSE(fs::exists(second));
    EXPECT_FALSE(fs::exists(m_env.storeFile));
    // Only folders the first install made, and the second found, are left.
    for (const std::string& folder : {m_env.desktopDir, m_env.applicationsDir, m_env.mimeDir})
        for (const std::string& rel : TreeOf(folder))
            EXPECT_TRUE(rel.ends_with("/")) << folder << "/" << rel;
}

// Whichever of two installs goes first, the other keeps the configuration
// and the entries it wrote; the last removes every folder either made.
TEST_F(ZySetupInstallTest, TheConfigurationAndTheSharedFoldersGoWithTheLastOfTwoInstalls)
{
    const std::string configFolder = fs::path(m_env.storeFile).parent_path().string();
    const std::string settings = configFolder + "/ZyvaneConfig.xml";
    // The second order is the harder one: the install that wrote the shared entries last is
    // removed first, so they name a folder that is about to vanish.
    for (const bool firstGoesFirst : {true, false})
    {
        fs::remove_all(m_root.Path() + "/home");
        // These folders are made beforehand so that "before" describes a home in use. Folders the
        // installs add to it must all be gone at the end.
        for (const std::string& folder :
             {m_env.desktopDir, m_env.applicationsDir, m_env.mimeDir, m_env.iconsDir, m_root.Path() + "/home/.config"})
            fs::create_directories(folder);
        const std::set<std::string> before = TreeOf(m_root.Path() + "/home");
        const std::string first = m_root.Path() + "/A";
        const std::string second = m_root.Path() + "/B";
        // A nested group adds one more shared folder. The first install makes "Tools" and the
        // second finds it there, yet it must go whichever of them is removed last.
        m_env.groupName = "Tools/Zyvane";
        for (const std::string& folder : {first, second})
        {
            m_env.installDir = folder;
            ASSERT_TRUE(Install().Succeeded());
        }
        WriteAll(settings, "<Config recent=\"mine\"/>");

        m_env.installDir = firstGoesFirst ? first : second;
        ZySetup::SetupResult result = Uninstall();
        ASSERT_TRUE(result.Succeeded()) << FailureList(result);
        EXPECT_EQ(ReadAll(settings), "<Config recent=\"mine\"/>") << firstGoesFirst;
        const std::string remaining = firstGoesFirst ? second : first;
        const std::vector<ZySetup::StepResult> kept = result.Kept();
        EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [&](const ZySetup::StepResult& step) {
            return step.path == settings && step.message == "the install in " + remaining + " still uses it";
        })) << firstGoesFirst;
        EXPECT_TRUE(fs::is_regular_file(m_env.mimeDir + "/packages/zyvane.xml")) << firstGoesFirst;
        // The desktop and the menu start the install that remains, whichever
        // wrote its entries last.
        for (const std::string& entry : {m_env.desktopDir + "/Zyvane.desktop", Menu("Tools/Zyvane/Zyvane.desktop"),
                                         Menu("Tools/Zyvane/Uninstall Zyvane.desktop")})
        {
            ASSERT_TRUE(fs::is_regular_file(entry)) << entry << " " << firstGoesFirst;
            const std::string text = ReadAll(entry);
            // The line ends on both sides make this a match of the whole line. When B goes first,
            // the entries said "Path=" and folder B until then and must now name folder A.
            EXPECT_NE(text.find("\nPath=" + remaining + "\n"), std::string::npos) << entry << "\n" << text;
        }

        m_env.installDir = remaining;
        result = Uninstall();
        ASSERT_TRUE(result.Succeeded()) << FailureList(result);
        // Nothing may be reported as kept by the last uninstall, since no other install is left to
        // give as the reason.
        EXPECT_TRUE(result.Kept().empty()) << firstGoesFirst;
        EXPECT_EQ(TreeOf(m_root.Path() + "/home"), before) << firstGoesFirst;
    }
}

// The code editor writes its font and colours into the settings store while
// the program runs. The store serves every install of the user: removing
// one of two keeps it, the other's records and the editor's settings, and
// says why; removing the last removes it with the folder the installs made
// for it, and says nothing was kept.
TEST_F(ZySetupInstallTest, TheProgramsOwnSettingsStoreStaysForAnotherInstallAndGoesWithTheLast)
{
    const std::string configFolder = fs::path(m_env.storeFile).parent_path().string();
    // The folder names hold letters outside ASCII because they are written to the store and the
    // manifest and return in remainingInstalls and in the messages, where they must come back
    // unchanged.
    const std::string first = m_root.Path() + "/Käse A";
    const std::string second = m_root.Path() + "/文档 B";
    for (const std::string& folder : {first, second})
    {
        m_env.installDir = folder;
        ASSERT_TRUE(Install().Succeeded());
    }
    {
        // The store is opened only after both installs and saved at once, so the editor's values
        // are added to the records already there.
        ZySettingsStore store(m_env.storeFile);
        store.SetInt("icrEdit_Values", "m_nTabSize", 8);
        store.SetString("icrEdit_Font", "lfFaceName", "DejaVu Sans Mono");
        store.SetInt("icrEdit_C++", "Keyword", 0x00FF0000);
        ASSERT_TRUE(store.Save());
    }
    WriteAll(configFolder + "/ZyvaneConfig.xml", "<Config/>");

    m_env.installDir = first;
    ZySetup::SetupResult result = Uninstall();
    ASSERT_TRUE(result.Succeeded()) << FailureList(result);
    EXPECT_EQ(result.remainingInstalls, std::vector<std::string>{second});
    const ZySettingsStore kept(m_env.storeFile);
    // The default 0 differs from the stored 8, so a lost key cannot pass for a kept one.
    EXPECT_EQ(kept.GetInt("icrEdit_Values", "m_nTabSize", 0), 8);
    EXPECT_EQ(kept.GetString("Product", "UninstallString"), second + "/ZyvaneUninstall");
    const std::vector<ZySetup::StepResult> keptSteps = result.Kept();
    EXPECT_TRUE(std::any_of(keptSteps.begin(), keptSteps.end(), [&](const ZySetup::StepResult& step) {
        return step.path == m_env.storeFile && step.message == "the install in " + second + " still uses it";
    })) << FailureList(result);

    m_env.installDir = second;
    result = Uninstall();
    ASSERT_TRUE(result.Succeeded()) << FailureList(result);
    EXPECT_TRUE(result.remainingInstalls.empty());
    EXPECT_FALSE(fs::exists(m_env.storeFile));
    EXPECT_FALSE(fs::exists(configFolder));
    // Names each step that was kept against expectation, which tells more than a bare count would.
    for (const ZySetup::StepResult& step : result.Kept())
        ADD_FAILURE() << "kept " << step.path << ": " << step.message;
}

// A desktop entry the user replaced: a link goes as a link, a changed file
// stays with the reason, and neither is said to be another install's.
TEST_F(ZySetupInstallTest, AnEntryTheUserReplacedIsRemovedAsALinkOrKeptWithTheTrueReason)
{
    ASSERT_TRUE(Install().Succeeded());
    const std::string mine = m_root.Path() + "/my launchers/zyvane.desktop";
    // Its Path leads to another folder. An uninstall that read through the link could take the
    // entry for one of another install and keep it for the wrong reason.
    WriteAll(mine, "[Desktop Entry]\nPath=/somewhere/else\n");
    fs::remove(m_env.desktopDir + "/Zyvane.desktop");
    fs::create_symlink(mine, m_env.desktopDir + "/Zyvane.desktop");
    // A regular file this time, and its Path no longer names the install folder, so it cannot be
    // taken for the entry that was installed.
    WriteAll(Menu("Zyvane/Help Content.desktop"), "[Desktop Entry]\nExec=firefox\nPath=/home\n");

    const ZySetup::SetupResult result = Uninstall();
    ASSERT_TRUE(result.Succeeded()) << FailureList(result);
    EXPECT_FALSE(fs::exists(fs::symlink_status(m_env.desktopDir + "/Zyvane.desktop")));
    EXPECT_EQ(ReadAll(mine), "[Desktop Entry]\nPath=/somewhere/else\n");
    // Looking up a path that no step reported yields an empty message, so a missing step fails the
    // comparisons below too.
    std::map<std::string, std::string> messages;
    for (const ZySetup::StepResult& step : result.steps)
        messages[step.path] = step.message;
    EXPECT_EQ(messages[m_env.desktopDir + "/Zyvane.desktop"],
              "a link: the link was removed, the file it points to was kept");
    EXPECT_EQ(messages[Menu("Zyvane/Help Content.desktop")],
              "kept: it was changed after the install and does not start this install");
    EXPECT_TRUE(fs::is_regular_file(Menu("Zyvane/Help Content.desktop")));
}

TEST_F(ZySetupInstallTest, AStoreThatCannotBeReadIsNeverWrittenOver)
{
    // Two well-formed lines followed by 5 MiB of "#", 5242880 characters. Writing back a store
    // that was only read in part would lose data, which the exact comparison below would show.
    const std::string oversized = "[Editor]\nFont=Mono\n" + std::string(5u << 20, '#');
    WriteAll(m_env.storeFile, oversized);
    // The install goes on; its record steps fail with the reason.
    ZySetup::SetupResult result = Install();
    const std::vector<ZySetup::StepResult> failures = result.Failures();
    // One failure for each of the two sections the install records.
    ASSERT_EQ(failures.size(), 2u) << FailureList(result);
    for (const ZySetup::StepResult& step : failures)
    {
        EXPECT_EQ(step.action, "write store section");
        EXPECT_NE(step.message.find("cannot be read"), std::string::npos) << step.message;
    }
    EXPECT_EQ(ReadAll(m_env.storeFile), oversized);
    EXPECT_TRUE(fs::is_regular_file(I("Zyvane")));

    // The uninstaller says so and removes nothing, with a folder in place of the file too.
    const std::set<std::string> installed = TreeOf(m_root.Path());
    result = Uninstall();
    // The store tells which folder is installed and whether other installs remain, so the
    // uninstall stops before its first step when the store cannot be read.
    EXPECT_EQ(result.refusal, Refusal::StoreUnreadable);
    EXPECT_TRUE(result.steps.empty());
    EXPECT_NE(result.refusalText.find(m_env.storeFile + " cannot be read: "), std::string::npos) << result.refusalText;
    EXPECT_EQ(ReadAll(m_env.storeFile), oversized);
    fs::remove(m_env.storeFile);
    WriteAll(m_env.storeFile + "/inside.txt", "a folder where the store was");
    result = Uninstall();
    EXPECT_EQ(result.refusal, Refusal::StoreUnreadable);
    // The oversized file is put back so that the tree can be compared with the one taken before
    // the folder stood in its place.
    fs::remove_all(m_env.storeFile);
    WriteAll(m_env.storeFile, oversized);
    EXPECT_EQ(TreeOf(m_root.Path()), installed);
}

// The refusal text quotes a line of the manifest and may be printed to a terminal, where raw
// control characters would act as commands. They must appear as visible escapes.
TEST_F(ZySetupInstallTest, ADamagedManifestLineIsShownWithItsControlCharactersEscaped)
{
    ASSERT_TRUE(Install().Succeeded());
    const std::string manifest = ReadAll(I("InstallManifest.txt"));
    const struct
    {
        std::string line;
        std::string shown;
    } cases[] = {
        {"file I \x1b]0;title\x07\x1b[2J", "file I \\x1B]0;title\\x07\\x1B[2J"},
        {"bogus\x1b[31m red", "bogus\\x1B[31m red"},
        {"section Product\x7f", "section Product\\x7F"},
        {"file I a\xc2\x9b" "2J \xc3\xa9", "unsafe path: file I a\\u009B2J \xc3\xa9"},
        {"root X /opt/\xc2\x9b" "2J", "unusable root: root X /opt/\\u009B2J"},
    };
    for (const auto& c : cases)
    {
        WriteAll(I("InstallManifest.txt"), manifest + c.line + "\n");
        const ZySetup::SetupResult result = Uninstall();
        EXPECT_EQ(result.refusal, Refusal::NoManifest);
        EXPECT_NE(result.refusalText.find(c.shown), std::string::npos) << result.refusalText;
        // Finding the escaped form is not enough, as the raw character could still stand elsewhere
        // in the text.
        EXPECT_EQ(result.refusalText.find('\x1b'), std::string::npos);
        EXPECT_EQ(result.refusalText.find("\xc2\x9b"), std::string::npos);
    }
}

// Reads a manifest from memory alone; the folders of the fixture are not used. Comparing each new
// line with all earlier ones would take about 200000 times 200000 / 2, or 20 thousand million,
// comparisons, so duplicates have to be found by a quicker lookup.
TEST_F(ZySetupInstallTest, ALargeManifestIsReadWholeWithEachEntryOnce)
{
    ZySetup::InstallManifest large;
    large.roots["I"] = "/opt/Zyvane";
    std::string text = "ZyvaneInstallManifest 1\nroot I /opt/Zyvane\n";
    constexpr int kEntries = 200000;
    for (int i = 0; i < kEntries; ++i)
        text += "file I Help/page" + std::to_string(i) + ".html\n";
    // page0 is listed a second time and must be dropped, while the folder is new. That gives
    // 200000 files plus 1 folder.
    text += "file I Help/page0.html\nfolder I Help\n";
    std::string error;
    ASSERT_TRUE(large.FromText(text, &error)) << error;
    ASSERT_EQ(large.entries.size(), std::size_t(kEntries) + 1);
    // The first and last files stand where they were written, so dropping the duplicate did not
    // disturb the order.
    EXPECT_EQ(large.entries.front().path, "Help/page0.html");
    EXPECT_EQ(large.entries[kEntries - 1].path, "Help/page" + std::to_string(kEntries - 1) + ".html");
    EXPECT_TRUE(large.Lists(ZySetup::ManifestEntry::Type::Folder, "I", "Help"));
    // The type is part of the lookup: "Help" is listed as a folder and must not be found as a
    // file.
    EXPECT_FALSE(large.Lists(ZySetup::ManifestEntry::Type::File, "I", "Help"));
}

TEST_F(ZySetupInstallTest, ARemovalThatFailsIsReportedAndTheRestStillGoes)
{
    ASSERT_TRUE(Install().Succeeded());
    fs::remove(I("License.txt"));
    // The manifest lists License.txt as a file, but a folder with contents now stands there. It
    // must be neither emptied nor removed, and the step fails.
    WriteAll(I("License.txt/kept.txt"), "a folder where the licence was");
    const ZySetup::SetupResult result = Uninstall();
    EXPECT_FALSE(result.Succeeded());
    const std::vector<ZySetup::StepResult> failures = result.Failures();
    // Only the one entry counts as a failure. The install folder has to stay because of it, but
    // that is not reported as a second one.
    ASSERT_EQ(failures.size(), 1u) << FailureList(result);
    EXPECT_EQ(failures[0].path, I("License.txt"));
    EXPECT_EQ(TreeOf(I()), (std::set<std::string>{"License.txt/", "License.txt/kept.txt"}));
}

} // namespace
