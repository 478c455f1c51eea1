#pragma once

#include <functional>
#include <string>
#include <vector>

// The installer's and uninstaller's work without any window: the wizard and
// the uninstaller's dialog drive these functions and show their results.
// Every location comes from SetupEnv, so a test runs the whole install and
// uninstall inside a temporary folder.
namespace ZySetup {

inline constexpr const char* kProgramName = "Zyvane";
inline constexpr const char* kUninstallerName = "ZyvaneUninstall";
inline constexpr const char* kManifestName = "InstallManifest.txt";
// The program's own configuration file, beside the user's settings store.
inline constexpr const char* kConfigFileName = "ZyvaneConfig.xml";
inline constexpr const char* kEditorArchiveName = "scite.tar";
inline constexpr const char* kEditorFolderName = "scite";
inline constexpr const char* kEditorProgramName = "SciTE";
// The help page, relative to the install folder.
inline constexpr const char* kHelpFileName = "Help/index.html";
inline constexpr const char* kDefaultGroupName = "Zyvane";
inline constexpr const char* kDisplayName = "Zyvane";
inline constexpr const char* kVersion = "2009.11.16";
inline constexpr const char* kProductSection = "Product";
// Display name and version without a separator, as the uninstall record is named.
inline constexpr const char* kUninstallSection = "Uninstall/Zyvane2009.11.16";
// Said by every way of uninstalling while the program runs.
inline constexpr const char* kProgramRunningText =
    "Zyvane is running. Please close Zyvane, then start the uninstall again.";

struct SetupEnv
{
    // The build's own output (the program, its libraries, templates,
    // languages, help, example model, optionally the editor archive).
    std::string payloadDir;
    std::string installDir;       // I
    std::string desktopDir;       // D
    std::string applicationsDir;  // P: .desktop files of the menu
    std::string mimeDir;          // the "mime" folder whose packages/ takes the file types
    std::string iconsDir;         // the icon themes' folder whose hicolor/ takes the program's icons
    std::string storeFile;        // the settings store that takes the records
    std::string groupName = kDefaultGroupName;  // G, may be nested ("Tools/Zyvane")
    std::string aboutAddress = "https://zyvane.invalid/";
    std::string publisher = "The Zyvane project";

    // Where an install goes for the effective user: the user's own folders
    // (~/.local/share/Zyvane, ~/.local/share/applications,
    // ~/.local/share/icons, the user's store), or, as root, the machine's
    // (/opt/Zyvane, /usr/share/applications, /usr/share/icons, the machine's
    // store). Environment variables HOME, XDG_DATA_HOME,
    // XDG_CONFIG_HOME and XDG_DESKTOP_DIR are honoured.
    static SetupEnv ForEffectiveUser(const std::string& payloadDir);
};

// The settings store that holds the records for the effective user.
std::string StoreFileForEffectiveUser();

struct StepResult
{
    // What the step did: "create folder", "write file", "unpack", "write
    // desktop entry", "write store section", "write manifest", "remove file",
    // "remove folder", "remove store section", ...
    std::string action;
    std::string path;
    bool ok = true;
    // Why it failed, or a note on a step that succeeded; a step that left
    // something in place says why after kKeptPrefix ("kept: it holds other
    // files"). Empty otherwise.
    std::string message;
};

// Why a run did nothing at all; the programs show their own message for each.
enum class Refusal
{
    None,
    InvalidDestination,
    InvalidGroupName,
    ProgramRunning,
    NotTheInstalledFolder,
    NoManifest,
    StoreUnreadable,
};

inline constexpr const char* kKeptPrefix = "kept: ";

struct SetupResult
{
    Refusal refusal = Refusal::None;
    std::string refusalText;
    std::vector<StepResult> steps;
    // After an uninstall: the folders of the installs of the same store that
    // are still in place, so the end message does not say the program left
    // the computer.
    std::vector<std::string> remainingInstalls;

    bool Succeeded() const;
    std::vector<StepResult> Failures() const;
    // The steps that left something in place on purpose, each with the
    // reason alone ("the install in /opt/B still uses it").
    std::vector<StepResult> Kept() const;
};

// Called after each step with the step and the overall position, 0..1000.
using Progress = std::function<void(const StepResult& step, int position)>;

// Destination checks the wizard shows messages for: an absolute folder, not
// "/", without control characters or any of * ? & < > | ".
bool IsValidDestination(const std::string& installDir);

// Why a destination is refused.
enum class DestinationProblem
{
    None,
    Empty,
    Relative,
    Root,
    ForbiddenCharacter,
    UnknownUser,
    NotAFolder,
    FileInPath,
    CannotBeMade,
    NotWritable,
};

struct DestinationCheck
{
    // The folder as typed, with a leading "~" read as a shell reads it.
    std::string folder;
    DestinationProblem problem = DestinationProblem::None;
};

// A leading "~" or "~/" stands for HOME (the user's home from the password
// database when HOME is unset), "~name" for the home of the user "name". A
// name that names no user is left as it is.
std::string ExpandHome(const std::string& folder);
// The folder after ExpandHome, with the first reason it cannot take an
// install: the checks of IsValidDestination, then what is on disk; a link
// at the folder itself counts as no folder, since the install would write
// through it. A folder that does not exist yet must be one the user can make.
DestinationCheck CheckDestination(const std::string& typed);
// The reason in English, for the command line and the wizard's text table.
constexpr const char* DestinationProblemText(DestinationProblem problem)
{
    switch (problem)
    {
    case DestinationProblem::None:
        break;
    case DestinationProblem::Empty:
        return "No folder was given.";
    case DestinationProblem::Relative:
        return "The folder must be given from the root: begin it with \"/\" or \"~\".";
    case DestinationProblem::Root:
        return "The root folder cannot take the install: name a folder inside it.";
    case DestinationProblem::ForbiddenCharacter:
        return "The name holds a character that an install folder may not hold: * ? & < > | \" or a control "
               "character.";
    case DestinationProblem::UnknownUser:
        return "\"~\" is followed by a name that names no user of this computer.";
    case DestinationProblem::NotAFolder:
        return "Something other than a folder is there already.";
    case DestinationProblem::FileInPath:
        return "The folder cannot be made: a file stands in its path where a folder should be.";
    case DestinationProblem::CannotBeMade:
        return "The folder cannot be made: you may not write in the folder above it.";
    case DestinationProblem::NotWritable:
        return "You may not write in this folder.";
    }
    return "";
}
// A menu group: relative, "/" allowed between levels, no empty, "." or ".."
// level, no control characters.
bool IsValidGroupName(const std::string& groupName);

// Why a menu group is refused; None for a valid one.
enum class GroupProblem
{
    None,
    Empty,
    Absolute,
    EmptyLevel,
    DotLevel,
    ControlCharacter,
};
GroupProblem CheckGroupName(const std::string& groupName);
// The reason in English, for the command line and the wizard's text table.
constexpr const char* GroupProblemText(GroupProblem problem)
{
    switch (problem)
    {
    case GroupProblem::None:
        break;
    case GroupProblem::Empty:
        return "The program group has no name.";
    case GroupProblem::Absolute:
        return "The program group is a folder inside the applications menu: it cannot start with \"/\".";
    case GroupProblem::EmptyLevel:
        return "The program group cannot end with \"/\" or hold \"//\".";
    case GroupProblem::DotLevel:
        return "The program group cannot hold \".\" or \"..\" as a folder name: it would lie outside the "
               "applications menu.";
    case GroupProblem::ControlCharacter:
        return "The program group cannot hold control characters.";
    }
    return "";
}

// Where a Browse for the destination starts: the folder typed, "~" read as
// the home folder, or the nearest folder above it that exists; the home
// folder when the text names none.
std::string BrowseStartFolder(const std::string& typed);

// Copies the payload, unpacks the editor archive, writes the .desktop files,
// the file types, the icons (the payload's Icons/ tree, laid out as the icon
// theme folders are), the store records and the manifest. Folders made above
// the install folder are listed too, so that the uninstall takes them away
// again once empty. No failure stops the
// sequence; every step is in the result. Refused without any step when the
// destination or group name is invalid, or the destination exists as
// anything but a folder (a link included).
SetupResult Install(const SetupEnv& env, const Progress& progress = {});

// The folders outside its own that an install writes into (as SetupEnv).
struct SharedFolders
{
    std::string desktopDir;
    std::string applicationsDir;
    std::string mimeDir;
    std::string iconsDir;
};

struct UninstallEnv
{
    // The running uninstaller: its folder is the install folder to remove.
    std::string uninstallerPath;
    std::string storeFile;
    // The sets of folders an install of this user writes into: a manifest
    // naming any other folders is refused.
    std::vector<SharedFolders> acceptableFolders;
    // The program's configuration file of this user, removed with the rest.
    std::string configFile;
    // The program's own settings store of this user (the code editor's
    // settings; for an ordinary user also the store of the records), removed
    // with the configuration file.
    std::string settingsFile;

    // Root accepts both the machine's folders and its own user folders (an
    // install made through the engine for a home); anyone else only their own.
    static UninstallEnv ForEffectiveUser(const std::string& uninstallerPath);
};

// Removes what the manifest in the uninstaller's folder lists, the store
// records that name this folder and, unless another install of the store
// remains, the program's configuration file and settings store; then the
// uninstaller's own file
// and the folders the install made once empty. A shared folder that one
// install made is listed by every later install that found it, so the last
// to go removes it.
// Refused without any step when the program runs, when the store cannot be
// read, when the manifest is missing or damaged, names another install
// folder, or names a root other than the folders this user's install uses.
SetupResult Uninstall(const UninstallEnv& env, const Progress& progress = {});

// True while a process runs the given executable (by /proc/*/exe).
bool IsProgramRunning(const std::string& programPath);

} // namespace ZySetup
