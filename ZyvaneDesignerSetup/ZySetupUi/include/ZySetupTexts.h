#pragma once

#include <QString>

namespace ZySetup {
enum class DestinationProblem;
enum class GroupProblem;
}

// The setup programs' own texts, by number. They are kept apart from the
// designer's string table: the installer and the uninstaller run without it.
namespace ZySetupTexts {

enum Id
{
    // Uninstaller
    kUninstallConfirm = 104,
    kUninstallSucceeded = 105,
    kDefaultGroup = 107,
    kNowRemoving = 108,
    kProgramRunning = 112,
    // Installer
    kChooseFolderTitle = 173,
    kProductName = 182,
    kGroupInvalid = 183,
    kDestinationEmpty = 184,
    kDestinationInvalid = 185,
    // Our own: outcomes the original texts do not cover.
    kUninstallFailed = 190,
    kUninstallRefused = 191,
    kUninstallKept = 192,
    // An uninstall that leaves another install of the same user (or
    // machine) in place names the folder it removed and those that remain.
    kUninstallRemovedFromFolder = 52150,
    kStillInstalledIn = 52151,
    // Why the wizard refuses an install folder, after kDestinationInvalid.
    kDestinationRelative = 52170,
    kDestinationRoot = 52171,
    kDestinationForbiddenCharacter = 52172,
    kDestinationUnknownUser = 52173,
    kDestinationNotAFolder = 52174,
    kDestinationFileInPath = 52175,
    kDestinationCannotBeMade = 52176,
    kDestinationNotWritable = 52177,
    // Why the wizard refuses a menu group, after kGroupInvalid.
    kGroupEmpty = 52420,
    kGroupAbsolute = 52421,
    kGroupEmptyLevel = 52422,
    kGroupDotLevel = 52423,
    kGroupControlCharacter = 52424,
};

// The text of an id; empty for an unknown one.
QString Text(int id);
// The id of the text that gives the reason; kDestinationInvalid for none.
int DestinationProblemId(ZySetup::DestinationProblem problem);
// The id of the text that says why a menu group is refused; kGroupInvalid for none.
int GroupProblemId(ZySetup::GroupProblem problem);

} // namespace ZySetupTexts
