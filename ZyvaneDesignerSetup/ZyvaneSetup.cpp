// ZyvaneSetup [--dest FOLDER] [--group GROUP]
// The installer wizard: installs the build output that lies beside this
// program for the effective user (root: the whole machine). The options
// preset the folder and group the wizard offers.
#include <filesystem>

#include <QApplication>

#include "CZyvaneDesignerSetupDlg.h"
#include "ZySetupCommandLine.h"

namespace {

constexpr const char* kUsage =
    "Usage: ZyvaneSetup [--dest FOLDER] [--group GROUP]\n"
    "Installs Zyvane through the setup wizard, from the files beside this program, for this user\n"
    "(as root, for the whole machine).\n"
    "\n"
    "Options:\n"
    "  --dest FOLDER   Offer FOLDER as the install folder.\n"
    "  --group GROUP   Offer GROUP as the menu group.\n";

} // namespace

int main(int argc, char** argv)
{
    if (ZySetup::AnswerHelpOrVersion(argc, argv, "ZyvaneSetup", kUsage))
        return 0;
    // Takes the window system's own options (-style, -platform) off the list.
    QApplication app(argc, argv);
    std::error_code ec;
    const std::string payload = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().string();
    ZySetupInfo info = InitSetupDefaults(payload);
    if (!ZySetup::ParseOptions(argc, argv, "ZyvaneSetup",
                               {{"--dest", "a folder", &info.env.installDir},
                                {"--group", "a menu group", &info.env.groupName}}))
        return 2;
    QtSetupServices services;
    {
        CZyvaneDesignerSetupDlg wizard(info, services);
        wizard.exec();
    }
    ExitInstance(info, services);
    return info.installationComplete && info.result.Succeeded() ? 0 : 1;
}
