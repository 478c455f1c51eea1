// ZyvaneUninstall [--yes] [--store FILE]
// Removes the install this program belongs to. Without --yes it refuses in a
// message while Zyvane runs, asks first, shows each removal in its window and
// ends with a message saying whether everything went. --yes removes without
// any window or question, logging to the terminal, for scripts. --store names
// the settings store that holds the install's records (default: the
// effective user's).
#include <cstdio>
#include <filesystem>
#include <string>

#include <QApplication>

#include "CZyvaneDesignerUninstallDlg.h"
#include "ZySetupCommandLine.h"
#include "ZySetupEngine.h"
#include "ZySetupTexts.h"

namespace {

constexpr const char* kUsage =
    "Usage: ZyvaneUninstall [--yes] [--store FILE]\n"
    "Removes the Zyvane install this program belongs to, keeping the files the user made there.\n"
    "\n"
    "Options:\n"
    "  --yes           Remove without any window or question, for scripts.\n"
    "  --store FILE    The settings store that holds the install's records (default: this user's).\n";

int RunUnattended(const ZySetup::UninstallEnv& env)
{
    if (ZySetup::IsProgramRunning(std::filesystem::path(env.uninstallerPath).parent_path() / ZySetup::kProgramName))
    {
        std::fprintf(stderr, "%s\n", ZySetup::kProgramRunningText);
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
    const auto printKept = [&result] {
        for (const ZySetup::StepResult& step : result.Kept())
            std::printf("Kept: %s: %s\n", step.path.c_str(), step.message.c_str());
    };
    if (!result.Succeeded())
    {
        std::printf("Zyvane was not completely removed; these steps failed:\n");
        for (const ZySetup::StepResult& step : result.Failures())
            std::printf("  %s %s: %s\n", step.action.c_str(), step.path.c_str(), step.message.c_str());
        printKept();
        return 1;
    }
    const auto text = [](int id) { return ZySetupTexts::Text(id).toStdString(); };
    if (result.remainingInstalls.empty())
        std::printf("%s\n", text(ZySetupTexts::kUninstallSucceeded).c_str());
    else
    {
        std::printf("%s\n  %s\n%s\n", text(ZySetupTexts::kUninstallRemovedFromFolder).c_str(),
                    std::filesystem::path(env.uninstallerPath).parent_path().c_str(),
                    text(ZySetupTexts::kStillInstalledIn).c_str());
        for (const std::string& other : result.remainingInstalls)
            std::printf("  %s\n", other.c_str());
    }
    printKept();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (ZySetup::AnswerHelpOrVersion(argc, argv, "ZyvaneUninstall", kUsage))
        return 0;
    bool unattended = false;
    std::error_code ec;
    ZySetup::UninstallEnv env =
        ZySetup::UninstallEnv::ForEffectiveUser(std::filesystem::read_symlink("/proc/self/exe", ec).string());
    // The marker of a restart from a temporary copy is accepted and asks for
    // nothing: a running program may remove its own file here.
    bool restartMarker = false;
    if (!ZySetup::ParseOptions(argc, argv, "ZyvaneUninstall", {{"--store", "a file", &env.storeFile}},
                               {{"--yes", &unattended}, {"nus53987", &restartMarker}}))
        return 2;
    if (unattended)
        return RunUnattended(env);
    QApplication app(argc, argv);
    QtSetupServices services;
    return RunUninstaller(services, env);
}
