#include "ZySetupTexts.h"

#include <iterator>

#include "ZySetupEngine.h"

namespace ZySetupTexts {

namespace {

struct SetupTextEntry
{
    int id;
    const char* text;
};

constexpr SetupTextEntry kSetupTexts[] = {
    {kUninstallConfirm, "Do you want to completely remove Zyvane and all of its features from this folder?"},
    {kUninstallSucceeded, "Zyvane has been successfully uninstalled from your computer!"},
    {kDefaultGroup, "Zyvane"},
    {kNowRemoving, "Now removing"},
    {kProgramRunning, ZySetup::kProgramRunningText},
    {kChooseFolderTitle, "Please select your Zyvane path"},
    {kProductName, "Zyvane"},
    {kGroupInvalid, "Please input a valid directory!"},
    {kDestinationEmpty, "The directory can't be null!"},
    {kDestinationInvalid, "Invalid destination directory!"},
    {kUninstallFailed, "Zyvane was not completely removed from your computer. These steps failed:"},
    {kUninstallRefused, "Zyvane cannot be uninstalled from here; nothing was removed."},
    {kUninstallKept, "These were kept:"},
    {kUninstallRemovedFromFolder, "Zyvane has been removed from this folder:"},
    {kStillInstalledIn, "Zyvane is still installed in:"},
};

} // namespace

QString Text(int id)
{
    for (const SetupTextEntry& entry : kSetupTexts)
        if (entry.id == id)
            return QString::fromUtf8(entry.text);
    return {};
}

} // namespace ZySetupTexts
