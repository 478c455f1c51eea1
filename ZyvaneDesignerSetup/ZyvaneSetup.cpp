// ZyvaneSetup [--dest FOLDER] [--group GROUP]
// The installer wizard: installs the build output that lies beside this
// program for the effective user (root: the whole machine). The options
// preset the folder and group the wizard offers.
#include <cstring>
#include <filesystem>

#include <QApplication>

#include "CZyvaneDesignerSetupDlg.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::error_code ec;
    const std::string payload = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().string();
    ZySetupInfo info = InitSetupDefaults(payload);
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--dest") == 0 && i + 1 < argc)
            info.env.installDir = argv[++i];
        else if (std::strcmp(argv[i], "--group") == 0 && i + 1 < argc)
            info.env.groupName = argv[++i];
    }
    QtSetupServices services;
    {
        CZyvaneDesignerSetupDlg wizard(info, services);
        wizard.exec();
    }
    ExitInstance(info, services);
    return info.installationComplete && info.result.Succeeded() ? 0 : 1;
}
