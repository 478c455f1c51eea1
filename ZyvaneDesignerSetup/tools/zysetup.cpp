// zysetup [--dest FOLDER] [--group GROUP]
// Installs the build output that lies beside this program for the effective
// user (root: the whole machine) and lists every step that failed.
#include <cstdio>
#include <cstring>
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
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--dest") == 0 && i + 1 < argc)
            env.installDir = argv[++i];
        else if (std::strcmp(argv[i], "--group") == 0 && i + 1 < argc)
            env.groupName = argv[++i];
        else
        {
            std::fprintf(stderr, "zysetup: unknown argument '%s'; see zysetup --help\n", argv[i]);
            return 2;
        }
    }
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
