/*
 * Holds the wording of the setup programs in one constant table and finds it by number. The two
 * mapping functions turn an engine problem into such a number, which a caller then passes on to be
 * looked up as text. Reasons that the engine words itself are taken from it when the table is
 * built, so both share one wording.
 */
#include "ZySetupTexts.h"

#include <iterator>

#include "ZySetupEngine.h"

namespace ZySetupTexts {

namespace {

// One row of the table; `text` is a plain pointer, so it must point at characters that last as
// long as the program.
struct SetupTextEntry
{
    int id;
    const char* text;
};

// Being constexpr, the table accepts just constant expressions, so the engine's text functions
// used here must stay constexpr. An id added to the enum needs a row here too, or its text comes
// out empty.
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
    {kDestinationRelative, ZySetup::DestinationProblemText(ZySetup::DestinationProblem::Relative)},
    {kDestinationRoot, ZySetup::DestinationProblemText(ZySetup::DestinationProblem::Root)},
    {kDestinationForbiddenCharacter, ZySetup::DestinationProblemText(ZySetup::DestinationProblem::ForbiddenCharacter)},
    {kDestinationUnknownUser, ZySetup::DestinationProblemText(ZySetup::DestinationProblem::UnknownUser)},
    {kDestinationNotAFolder, ZySetup::DestinationProblemText(ZySetup::DestinationProblem::NotAFolder)},
    {kDestinationFileInPath, ZySetup::DestinationProblemText(ZySetup::DestinationProblem::FileInPath)},
    {kDestinationCannotBeMade, ZySetup::DestinationProblemText(ZySetup::DestinationProblem::CannotBeMade)},
    {kDestinationNotWritable, ZySetup::DestinationProblemText(ZySetup::DestinationProblem::NotWritable)},
    {kGroupEmpty, ZySetup::GroupProblemText(ZySetup::GroupProblem::Empty)},
    {kGroupAbsolute, ZySetup::GroupProblemText(ZySetup::GroupProblem::Absolute)},
    {kGroupEmptyLevel, ZySetup::GroupProblemText(ZySetup::GroupProblem::EmptyLevel)},
    {kGroupDotLevel, ZySetup::GroupProblemText(ZySetup::GroupProblem::DotLevel)},
    {kGroupControlCharacter, ZySetup::GroupProblemText(ZySetup::GroupProblem::ControlCharacter)},
};

} // namespace

// Searches row by row and takes the first match: 185 gives "Invalid destination directory!", while
// 186 has no row and gives an empty string. The bytes are read as UTF-8.
QString Text(int id)
{
    for (const SetupTextEntry& entry : kSetupTexts)
        if (entry.id == id)
            return QString::fromUtf8(entry.text);
    return {};
}

// Empty maps to 184, a message of its own; the other reasons map to the 521xx ids, for example
// Root to 52171.
int DestinationProblemId(ZySetup::DestinationProblem problem)
{
    using ZySetup::DestinationProblem;
    switch (problem)
    {
    case DestinationProblem::None:
        break;
    case DestinationProblem::Empty:
        return kDestinationEmpty;
    case DestinationProblem::Relative:
        return kDestinationRelative;
    case DestinationProblem::Root:
        return kDestinationRoot;
    case DestinationProblem::ForbiddenCharacter:
        return kDestinationForbiddenCharacter;
    case DestinationProblem::UnknownUser:
        return kDestinationUnknownUser;
    case DestinationProblem::NotAFolder:
        return kDestinationNotAFolder;
    case DestinationProblem::FileInPath:
        return kDestinationFileInPath;
    case DestinationProblem::CannotBeMade:
        return kDestinationCannotBeMade;
    case DestinationProblem::NotWritable:
        return kDestinationNotWritable;
    }
    // Reached for None. The switch has no default, so a compiler can warn when a new problem has
    // no case.
    return kDestinationInvalid;
}

// Works as DestinationProblemId does: DotLevel gives 52423, and None falls through to the general
// text 183.
int GroupProblemId(ZySetup::GroupProblem problem)
{
    using ZySetup::GroupProblem;
    switch (problem)
    {
    case GroupProblem::None:
        break;
    case GroupProblem::Empty:
        return kGroupEmpty;
    case GroupProblem::Absolute:
        return kGroupAbsolute;
    case GroupProblem::EmptyLevel:
        return kGroupEmptyLevel;
    case GroupProblem::DotLevel:
        return kGroupDotLevel;
    case GroupProblem::ControlCharacter:
        return kGroupControlCharacter;
    }
    return kGroupInvalid;
}

} // namespace ZySetupTexts
