// zysetup [--dest FOLDER] [--group GROUP]
// Installs the build output that lies beside this program for the effective
// user (root: the whole machine) and lists every step that failed.
#include <cstdio>
#include <filesystem>
#include <string>

#include "ZySetupCommandLine.h"
#include "ZySetupEngine.h"

namespace {

constexpr const char* kUsage =
    "Usage: zysetup [--dest FOLDER] [--group GROUP]\n"
    "Installs Zyvane without windows, from the files beside this program, for this user\n"
    "(as root, for the whole machine), and lists every step that failed.\n"
    "\n"
    "Options:\n"
    "  --dest FOLDER   Install into FOLDER.\n"
    "  --group GROUP   Put the menu entries into the menu group GROUP.\n";

} // namespace

int main(int argc, char** argv)
{
    if (ZySetup::AnswerHelpOrVersion(argc, argv, "zysetup", kUsage))
        return 0;
    std::error_code ec;
    const std::string payload = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().string();
    ZySetup::SetupEnv env = ZySetup::SetupEnv::ForEffectiveUser(payload);
    if (!ZySetup::ParseOptions(argc, argv, "zysetup",
                               {{"--dest", "a folder", &env.installDir}, {"--group", "a menu group", &env.groupName}}))
        return 2;
    // A quoted "~", or one that a script passes on, reaches us as typed.
    env.installDir = ZySetup::ExpandHome(env.installDir);
    const ZySetup::SetupResult result = ZySetup::Install(env);
    if (result.refusal != ZySetup::Refusal::None)
    {
        std::fprintf(stderr, "%s\n", result.refusalText.c_str());
        return 1;
    }
    for (const ZySetup::StepResult& step : result.Failures())
        std::fprintf(stderr, "failed: %s %s: %s\n", step.action.c_str(), step.path.c_str(), step.message.c_str());
    std::printf(result.Succeeded() ? "Zyvane is installed in %s\n" : "Zyvane was installed in %s with failures\n",
                env.installDir.c_str());
    return result.Succeeded() ? 0 : 1;
}
