#pragma once

#include <QString>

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
};

// The text of an id; empty for an unknown one.
QString Text(int id);

} // namespace ZySetupTexts
