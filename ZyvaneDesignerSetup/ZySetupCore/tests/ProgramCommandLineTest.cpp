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

} // namespace
