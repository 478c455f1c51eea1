#include "SetupTestSupport.h"

using namespace ZySetupTest;

namespace {

// Each program the user runs from a terminal answers --help with its usage
// and --version with its version, both with status 0, without a display and
// without opening a window; an unknown argument is refused by name.
TEST(ProgramCommandLine, HelpAndVersionAnswerOnTheTerminalWithoutAnyWindow)
{
    TempRoot root;
    const std::string bin = ZY_BUILD_OUTPUT;
    const struct
    {
        const char* program;
        const char* usage;
        std::vector<std::string> options;  // each must be explained
    } programs[] = {
        {"Zyvane", "Usage: Zyvane [--nologo] [FILE]\n", {"--nologo", "FILE"}},
        {"ZyvaneSetup", "Usage: ZyvaneSetup [--dest FOLDER] [--group GROUP]\n", {"--dest FOLDER", "--group GROUP"}},
        {"zysetup", "Usage: zysetup [--dest FOLDER] [--group GROUP]\n", {"--dest FOLDER", "--group GROUP"}},
        {"ZyvaneUninstall", "Usage: ZyvaneUninstall [--yes] [--store FILE]\n", {"--yes", "--store FILE"}},
    };
    // No display at all: a window would fail to open, or wait for a user.
    const std::vector<std::string> environment = {"PATH=/usr/bin:/bin", "HOME=" + root.Path()};
    const std::string out = root.Path() + "/out.txt";
    const std::string err = root.Path() + "/err.txt";
    for (const auto& p : programs)
    {
        const std::string program = bin + "/" + p.program;
        for (const char* help : {"--help", "-h"})
        {
            ASSERT_EQ(RunProgram({program, help}, environment, out, err, 60), 0) << p.program << ReadAll(err);
            const std::string usage = ReadAll(out);
            EXPECT_TRUE(usage.starts_with(p.usage)) << usage;
            for (const std::string& option : p.options)
                EXPECT_NE(usage.find("\n  " + option + " "), std::string::npos) << p.program << ": " << option;
            EXPECT_NE(usage.find("--version"), std::string::npos) << usage;
            EXPECT_EQ(ReadAll(err), "") << p.program;
        }
        ASSERT_EQ(RunProgram({program, "--version"}, environment, out, err, 60), 0) << p.program << ReadAll(err);
        EXPECT_EQ(ReadAll(out), std::string(p.program) + " 2009.11.16\n");

        // Offscreen, so that a program that went on to its window would show
        // it instead of failing for want of a display.
        std::vector<std::string> offscreen = environment;
        offscreen.push_back("QT_QPA_PLATFORM=offscreen");
        EXPECT_NE(RunProgram({program, "--no-such-option"}, offscreen, out, err, 60), 0) << p.program;
        EXPECT_NE(ReadAll(err).find("no-such-option"), std::string::npos) << p.program << ": " << ReadAll(err);
    }
}

// A value option at the end of the command line says what it needs, and an
// unknown option is named as it was typed; the program ends with an error
// status before it does anything else.
TEST(ProgramCommandLine, AMissingValueIsAskedForAndAnUnknownOptionIsNamedAsTyped)
{
    TempRoot root;
    const std::string bin = ZY_BUILD_OUTPUT;
    const struct
    {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{"zysetup", "--dest"}, "zysetup: the option '--dest' needs a folder after it; see zysetup --help\n"},
        {{"zysetup", "--dest", "/tmp/Zyvane Käse", "--group"},
         "zysetup: the option '--group' needs a menu group after it; see zysetup --help\n"},
        {{"zysetup", "--dest=/tmp/x"}, "zysetup: unknown argument '--dest=/tmp/x'; see zysetup --help\n"},
        {{"ZyvaneSetup", "--dest"},
         "ZyvaneSetup: the option '--dest' needs a folder after it; see ZyvaneSetup --help\n"},
        {{"ZyvaneSetup", "--group"},
         "ZyvaneSetup: the option '--group' needs a menu group after it; see ZyvaneSetup --help\n"},
        {{"ZyvaneUninstall", "--yes", "--store"},
         "ZyvaneUninstall: the option '--store' needs a file after it; see ZyvaneUninstall --help\n"},
        {{"Zyvane", "--bogus"}, "Zyvane: Unknown option '--bogus'.\n"},
        {{"Zyvane", "--nologo", "-x", "model.zvo"}, "Zyvane: Unknown option '-x'.\n"},
        {{"Zyvane", "-nologo"}, "Zyvane: Unknown option '-nologo'.\n"},
    };
    // Offscreen, so that a program that went on to its window would show
    // it instead of failing for want of a display.
    const std::vector<std::string> environment = {"PATH=/usr/bin:/bin", "HOME=" + root.Path(),
                                                  "XDG_CONFIG_HOME=" + root.Path() + "/config",
                                                  "QT_QPA_PLATFORM=offscreen"};
    const std::string out = root.Path() + "/out.txt";
    const std::string err = root.Path() + "/err.txt";
    for (const auto& c : cases)
    {
        std::vector<std::string> argv = c.arguments;
        argv.front() = bin + "/" + argv.front();
        EXPECT_NE(RunProgram(argv, environment, out, err, 60), 0) << c.error;
        EXPECT_NE(ReadAll(err).find(c.error), std::string::npos) << ReadAll(err);
        EXPECT_EQ(ReadAll(out), "") << c.error;
    }
    EXPECT_FALSE(fs::exists(root.Path() + "/.local"));
}

} // namespace
