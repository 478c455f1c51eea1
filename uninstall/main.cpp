// ZyvaneUninstall [--yes] [--store FILE]
// Removes the install this program belongs to: asks first (unless --yes),
// logs each removal, and says at the end whether everything went. --store
// names the settings store that holds the install's records (default: the
// effective user's).
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "ZySetupEngine.h"

int main(int argc, char** argv)
{
    bool confirmed = false;
    ZySetup::UninstallEnv env;
    env.storeFile = ZySetup::StoreFileForEffectiveUser();
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--yes") == 0)
            confirmed = true;
        else if (std::strcmp(argv[i], "--store") == 0 && i + 1 < argc)
            env.storeFile = argv[++i];
        else if (std::strcmp(argv[i], "nus53987") != 0)
        {
            std::fprintf(stderr, "usage: ZyvaneUninstall [--yes] [--store FILE]\n");
            return 2;
        }
    }
    std::error_code ec;
    env.uninstallerPath = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    if (ZySetup::IsProgramRunning(std::filesystem::path(env.uninstallerPath).parent_path() / ZySetup::kProgramName))
    {
        std::fprintf(stderr, "Zyvane already run,please exit Zyvane before you uninstall it!\n");
        return 1;
    }
    if (!confirmed)
    {
        std::printf("Do you want to completely remove Zyvane and all of its features? [y/N] ");
        std::fflush(stdout);
        std::string answer;
        std::getline(std::cin, answer);
        if (answer != "y" && answer != "Y" && answer != "yes")
            return 1;
    }
    const ZySetup::SetupResult result = ZySetup::Uninstall(env, [](const ZySetup::StepResult& step, int) {
        std::printf("Now removing %s%s%s\n", step.path.c_str(), step.message.empty() ? "" : ": ",
                    step.message.c_str());
    });
    if (result.refusal != ZySetup::Refusal::None)
    {
        std::fprintf(stderr, "%s\n", result.refusalText.c_str());
        return 1;
    }
    if (!result.Succeeded())
    {
        std::printf("Zyvane was not completely removed; these steps failed:\n");
        for (const ZySetup::StepResult& step : result.Failures())
            std::printf("  %s %s: %s\n", step.action.c_str(), step.path.c_str(), step.message.c_str());
        return 1;
    }
    std::printf("Zyvane has successfully Uninstalled from your computer!\n");
    return 0;
}
