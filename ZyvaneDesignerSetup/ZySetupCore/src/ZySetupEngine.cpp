#include "ZySetupEngine.h"

#include "ZyApplicationConfig.h"
#include "ZyDesktopEntry.h"
#include "ZyFileKinds.h"
#include "ZySafeFile.h"
#include "ZySafeTree.h"
#include "ZySettingsStore.h"
#include "ZySetupManifest.h"
#include "ZyTarArchive.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace ZySetup {

namespace {

constexpr const char* kInstallRoot = "I";
constexpr const char* kDesktopRoot = "D";
constexpr const char* kMenuRoot = "P";
constexpr const char* kMimeRoot = "M";
// The icon themes' folder (its hicolor/ theme takes the icons).
constexpr const char* kIconRoot = "H";
// The outermost folder an install made above its own folder ("~/My Apps"
// for "~/My Apps/Zyvane"); listed only when the install made it.
constexpr const char* kAboveRoot = "A";
// The payload's icons, laid out as in an icon theme folder.
constexpr const char* kIconPayloadFolder = "Icons";
// The name every desktop entry gives its icon; the theme folders hold it.
constexpr const char* kIconName = "zyvane";
// The folder of the settings store; listed only when the install made it.
constexpr const char* kConfigRoot = "C";
// Every install folder of this store, one per numbered entry: an install
// learns from it which folders the others made, and the uninstaller whether
// another install still uses the configuration.
constexpr const char* kInstallsSection = "Installs";
constexpr const char* kMimeFile = "packages/zyvane.xml";
constexpr const char* kExampleFile = "Examples/Zyvane Example1.zvo";
// The folders the program looks for next to itself.
constexpr const char* kInstallFolders[] = {"Languages", "FgcConfigFiles", "Help", "Examples"};
constexpr const char* kSharedLibraries[] = {"libZyDesignerCore.so", "libZyDrawLib.so", "libZyForgeCore.so"};
constexpr std::size_t kMostManifestBytes = 16u << 20;
constexpr std::size_t kMostDesktopFileBytes = 64u << 10;

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// An XDG variable counts only when it holds an absolute path.
std::string XdgFolder(const char* name, const std::string& fallback)
{
    const std::string value = Env(name);
    return !value.empty() && value.front() == '/' ? value : fallback;
}

std::string Normal(const std::string& path)
{
    std::string normal = fs::path(path).lexically_normal().string();
    while (normal.size() > 1 && normal.back() == '/')
        normal.pop_back();
    return normal;
}

// The folder of the settings store, as a manifest root; empty when the store
// has no absolute folder of its own.
std::string ConfigFolderOf(const std::string& storeFile)
{
    if (storeFile.empty())
        return {};
    std::error_code ec;
    const std::string folder = Normal(fs::absolute(storeFile, ec).parent_path().string());
    return folder.size() > 1 && folder.front() == '/' ? folder : std::string();
}

// The icon files of the payload, relative to its Icons folder, in name
// order; only plain files under safe names, never through a link.
std::vector<std::string> PayloadIcons(const std::string& payloadDir)
{
    std::vector<std::string> icons;
    std::error_code ec;
    const fs::path base = fs::path(payloadDir) / kIconPayloadFolder;
    if (!fs::is_directory(fs::symlink_status(base, ec)))
        return icons;
    for (fs::recursive_directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec))
    {
        const std::string rel = fs::path(it->path()).lexically_relative(base).string();
        if (it->is_regular_file(ec) && !it->is_symlink(ec) && InstallManifest::IsSafeRelative(rel))
            icons.push_back(rel);
    }
    std::sort(icons.begin(), icons.end());
    return icons;
}

struct PayloadFile
{
    std::string rel;
    unsigned mode;
};

// The payload as the build lays it out: fixed names, then the contents of
// the language, template and help folders in name order.
std::vector<PayloadFile> PayloadFiles(const std::string& payloadDir)
{
    std::vector<PayloadFile> files = {{kProgramName, 0755}, {kUninstallerName, 0755}};
    for (const char* library : kSharedLibraries)
        files.push_back({library, 0755});
    files.push_back({"License.txt", 0644});
    const auto folderContents = [&](const std::string& folder, const std::string& extension, unsigned mode) {
        std::vector<std::string> names;
        std::error_code ec;
        for (const fs::directory_entry& entry : fs::directory_iterator(payloadDir + "/" + folder, ec))
        {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file(ec) && !entry.is_symlink(ec) && InstallManifest::IsSafeRelative(name) &&
                (extension.empty() || name.ends_with(extension)))
                names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        for (const std::string& name : names)
            files.push_back({folder + "/" + name, mode});
    };
    folderContents("Languages", ".so", 0755);
    folderContents("FgcConfigFiles", ".fgc", 0644);
    folderContents("Help", "", 0644);
    files.push_back({kExampleFile, 0644});
    // The icons go with the program, so that an installed copy installs them too.
    for (const std::string& icon : PayloadIcons(payloadDir))
        files.push_back({std::string(kIconPayloadFolder) + "/" + icon, 0644});
    return files;
}

// A menu or desktop entry's name and comment, in English and in the
// languages the program ships an interface in.
struct EntryTexts
{
    const char* name;
    const char* comment;
    const char* chineseName;
    const char* chineseComment;
};

std::string DesktopFile(const EntryTexts& texts, const std::string& exec, const std::string& folder,
                        const std::string& extra)
{
    return "[Desktop Entry]\nType=Application\nVersion=1.5\nName=" + EscapeDesktopString(texts.name) +
           "\nName[zh_CN]=" + EscapeDesktopString(texts.chineseName) + "\nComment=" +
           EscapeDesktopString(texts.comment) + "\nComment[zh_CN]=" + EscapeDesktopString(texts.chineseComment) +
           "\nExec=" + EscapeDesktopString(exec) + "\nPath=" + EscapeDesktopString(folder) + "\nIcon=" + kIconName +
           "\nTerminal=false\n" + extra;
}

// The folders above `folder` that do not exist yet, outermost first.
std::vector<std::string> MissingFoldersAbove(const std::string& folder)
{
    std::vector<std::string> missing;
    std::error_code ec;
    for (fs::path above = fs::path(folder).parent_path();
         above != above.parent_path() && !fs::exists(fs::symlink_status(above, ec)); above = above.parent_path())
        missing.insert(missing.begin(), above.string());
    return missing;
}

// The icon theme's name of a file type's icon: its type with "-" for "/".
std::string MimeIconName(std::string mimeType)
{
    std::replace(mimeType.begin(), mimeType.end(), '/', '-');
    return mimeType;
}

std::string MimeTypesXml()
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    for (const ZyFileKinds::Entry& kind : ZyFileKinds::All())
    {
        xml += std::string("  <mime-type type=\"") + kind.mimeType + "\">\n    <comment>" + kind.typeName +
               "</comment>\n";
        xml += "    <icon name=\"" + MimeIconName(kind.mimeType) + "\"/>\n";
        for (const ZyFileKinds::LocalName& local : kind.localTypeNames)
            xml += std::string("    <comment xml:lang=\"") + local.language + "\">" + local.text + "</comment>\n";
        xml += std::string("    <glob pattern=\"*.") + kind.extension + "\"/>\n  </mime-type>\n";
    }
    return xml + "</mime-info>\n";
}

std::string MimeTypeList()
{
    std::string list;
    for (const ZyFileKinds::Entry& kind : ZyFileKinds::All())
        list += std::string(kind.mimeType) + ";";
    return list;
}

struct DesktopEntry
{
    const char* root;
    std::string rel;
    std::string text;
};

// The desktop and menu entries of the install in `folder`, the program's
// first; the menu's in the group `groupName`.
std::vector<DesktopEntry> DesktopEntriesOf(const std::string& folder, const std::string& groupName, bool withEditor)
{
    const std::string programEntry =
        DesktopFile({kDisplayName, "UML modelling tool", kDisplayName, "UML 建模工具"},
                    QuoteExecArgument(folder + "/" + kProgramName) + " %f", folder,
                    "Categories=Development;\nMimeType=" + MimeTypeList() + "\n");
    std::vector<DesktopEntry> entries = {
        {kDesktopRoot, "Zyvane.desktop", programEntry},
        {kMenuRoot, groupName + "/Zyvane.desktop", programEntry},
        {kMenuRoot, groupName + "/Uninstall Zyvane.desktop",
         DesktopFile({"Uninstall Zyvane", "Remove Zyvane", "卸载 Zyvane", "从计算机中删除 Zyvane"},
                     QuoteExecArgument(folder + "/" + kUninstallerName), folder, "")},
    };
    if (withEditor)
        entries.push_back({kMenuRoot, groupName + "/Scite.desktop",
                           DesktopFile({"Scite", "Text editor", "Scite", "文本编辑器"},
                                       QuoteExecArgument(folder + "/" + kEditorFolderName + "/" + kEditorProgramName) +
                                           " %F",
                                       folder + "/" + kEditorFolderName, "")});
    entries.push_back({kMenuRoot, groupName + "/Help Content.desktop",
                       DesktopFile({"Help Content", "Zyvane help", "帮助内容", "Zyvane 帮助"},
                                   "xdg-open " + QuoteExecArgument(folder + "/" + kHelpFileName), folder + "/Help",
                                   "")});
    return entries;
}

// Runs the planned steps in order and reports each with the position.
class StepRunner
{
public:
    StepRunner(SetupResult& result, const Progress& progress, std::size_t total)
        : m_result(result), m_progress(progress), m_total(std::max<std::size_t>(total, 1))
    {
    }
    StepResult& Run(StepResult step)
    {
        m_result.steps.push_back(std::move(step));
        ++m_done;
        if (m_progress)
            m_progress(m_result.steps.back(), static_cast<int>(std::min<std::size_t>(m_done, m_total) * 1000 / m_total));
        return m_result.steps.back();
    }

private:
    SetupResult& m_result;
    const Progress& m_progress;
    std::size_t m_total;
    std::size_t m_done = 0;
};

StepResult Step(const std::string& action, const std::string& path, bool ok, const std::string& message = {})
{
    return {action, path, ok, message};
}

struct OtherInstall
{
    std::string folder;
    InstallManifest manifest;
};

// The installs of this store other than `self` that are still in place:
// their folder holds a manifest that names it.
std::vector<OtherInstall> OtherInstalls(const ZySettingsStore& store, const std::string& self)
{
    std::vector<std::string> folders;
    const auto add = [&](const std::string& folder) {
        if (folder.empty() || folder.front() != '/')
            return;
        const std::string normal = Normal(folder);
        if (normal != self && std::find(folders.begin(), folders.end(), normal) == folders.end())
            folders.push_back(normal);
    };
    for (const std::string& entry : store.EntryNames(kInstallsSection))
        add(store.GetString(kInstallsSection, entry));
    // Installs made before the list was kept are known by their records.
    for (const char* section : {kProductSection, kUninstallSection})
        add(fs::path(store.GetString(section, "UninstallString")).parent_path().string());
    std::vector<OtherInstall> others;
    for (const std::string& folder : folders)
    {
        OtherInstall other{folder, {}};
        std::string text;
        if (ZySafeFile::ReadWhole(folder + "/" + kManifestName, text, kMostManifestBytes) &&
            other.manifest.FromText(text, nullptr) && other.manifest.roots[kInstallRoot] == folder)
            others.push_back(std::move(other));
    }
    return others;
}

// True when another install made the folder `rel` of the shared folder
// `rootPath`: whichever install goes last removes it.
bool MadeByAnother(const std::vector<OtherInstall>& others, const char* root, const std::string& rootPath,
                   const std::string& rel)
{
    return std::any_of(others.begin(), others.end(), [&](const OtherInstall& other) {
        const auto found = other.manifest.roots.find(root);
        return found != other.manifest.roots.end() && found->second == rootPath &&
               other.manifest.Lists(ManifestEntry::Type::Folder, root, rel);
    });
}

// True when the desktop entry's text starts a program of `folder`.
bool EntryOfInstall(const std::string& text, const std::string& folder)
{
    const std::string path = "\nPath=" + EscapeDesktopString(folder);
    for (std::size_t at = text.find(path); at != std::string::npos; at = text.find(path, at + 1))
    {
        const std::size_t after = at + path.size();
        if (after == text.size() || text[after] == '\n' || text[after] == '/')
            return true;
    }
    return false;
}

} // namespace

bool SetupResult::Succeeded() const
{
    return refusal == Refusal::None && Failures().empty();
}

std::vector<StepResult> SetupResult::Kept() const
{
    std::vector<StepResult> kept;
    std::copy_if(steps.begin(), steps.end(), std::back_inserter(kept),
                 [](const StepResult& s) { return s.ok && s.message.starts_with(kKeptPrefix); });
    for (StepResult& step : kept)
        step.message.erase(0, std::string_view(kKeptPrefix).size());
    return kept;
}

std::vector<StepResult> SetupResult::Failures() const
{
    std::vector<StepResult> failures;
    std::copy_if(steps.begin(), steps.end(), std::back_inserter(failures), [](const StepResult& s) { return !s.ok; });
    return failures;
}

std::string StoreFileForEffectiveUser()
{
    return ::geteuid() == 0 ? std::string("/etc/xdg/zyvane/settings.ini") : ZySettingsStore::StandardPath();
}

namespace {

// The install folder and the shared folders an install uses: the machine's,
// or those of the user of HOME.
SetupEnv FoldersFor(bool machine)
{
    SetupEnv env;
    const std::string home = Env("HOME");
    env.desktopDir = ZyApplicationConfig::GetStandardDesktopDir();
    if (machine)
    {
        env.installDir = "/opt/Zyvane";
        env.applicationsDir = "/usr/share/applications";
        env.mimeDir = "/usr/share/mime";
        env.iconsDir = "/usr/share/icons";
    }
    else
    {
        const std::string data = XdgFolder("XDG_DATA_HOME", home + "/.local/share");
        env.installDir = data + "/Zyvane";
        env.applicationsDir = data + "/applications";
        env.mimeDir = data + "/mime";
        env.iconsDir = data + "/icons";
    }
    return env;
}

} // namespace

SetupEnv SetupEnv::ForEffectiveUser(const std::string& payloadDir)
{
    SetupEnv env = FoldersFor(::geteuid() == 0);
    env.payloadDir = payloadDir;
    env.storeFile = StoreFileForEffectiveUser();
    return env;
}

UninstallEnv UninstallEnv::ForEffectiveUser(const std::string& uninstallerPath)
{
    UninstallEnv env;
    env.uninstallerPath = uninstallerPath;
    env.storeFile = StoreFileForEffectiveUser();
    for (bool machine : {false, true})
    {
        if (machine && ::geteuid() != 0)
            continue;
        const SetupEnv folders = FoldersFor(machine);
        env.acceptableFolders.push_back(
            {folders.desktopDir, folders.applicationsDir, folders.mimeDir, folders.iconsDir});
    }
    env.settingsFile = ZySettingsStore::StandardPath();
    env.configFile = fs::path(env.settingsFile).replace_filename(kConfigFileName).string();
    return env;
}

namespace {

// The home folder in the password database of the user `name`, or of the
// real user when `name` is empty; empty when there is none.
std::string HomeFromPasswordDatabase(const std::string& name)
{
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    const int error = name.empty() ? ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)
                                   : ::getpwnam_r(name.c_str(), &entry, buffer.data(), buffer.size(), &found);
    return error == 0 && found != nullptr && found->pw_dir != nullptr ? std::string(found->pw_dir) : std::string();
}

DestinationProblem TextProblem(const std::string& installDir)
{
    if (installDir.empty())
        return DestinationProblem::Empty;
    // ExpandHome leaves "~name" only when no user is so named.
    if (installDir.front() == '~')
        return DestinationProblem::UnknownUser;
    if (installDir.front() != '/')
        return DestinationProblem::Relative;
    if (Normal(installDir) == "/")
        return DestinationProblem::Root;
    if (HasControlCharacters(installDir) || installDir.find_first_of("*?&<>|\"") != std::string::npos)
        return DestinationProblem::ForbiddenCharacter;
    return DestinationProblem::None;
}

bool MayWriteIn(const fs::path& folder)
{
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

DestinationProblem DiskProblem(const fs::path& folder)
{
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(folder, ec);
    if (fs::exists(status))
    {
        // A link planted at the destination would carry every write elsewhere.
        if (!fs::is_directory(status))
            return DestinationProblem::NotAFolder;
        return MayWriteIn(folder) ? DestinationProblem::None : DestinationProblem::NotWritable;
    }
    // The install makes every missing level below the nearest that exists;
    // the folders above may be links (/home often is).
    fs::path above = folder.parent_path();
    while (!fs::exists(fs::symlink_status(above, ec)) && above != above.parent_path())
        above = above.parent_path();
    if (!fs::is_directory(fs::status(above, ec)))
        return DestinationProblem::FileInPath;
    return MayWriteIn(above) ? DestinationProblem::None : DestinationProblem::CannotBeMade;
}

} // namespace

bool IsValidDestination(const std::string& installDir)
{
    return TextProblem(installDir) == DestinationProblem::None;
}

std::string ExpandHome(const std::string& folder)
{
    if (folder.empty() || folder.front() != '~')
        return folder;
    const std::size_t slash = folder.find('/');
    const std::string name = folder.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
    std::string home = name.empty() ? Env("HOME") : std::string();
    if (home.empty())
        home = HomeFromPasswordDatabase(name);
    if (home.empty())
        return folder;
    return home + (slash == std::string::npos ? std::string() : folder.substr(slash));
}

DestinationCheck CheckDestination(const std::string& typed)
{
    DestinationCheck check;
    check.folder = ExpandHome(typed);
    check.problem = TextProblem(check.folder);
    if (check.problem == DestinationProblem::None)
        check.problem = DiskProblem(Normal(check.folder));
    return check;
}

bool IsValidGroupName(const std::string& groupName)
{
    return InstallManifest::IsSafeRelative(groupName);
}

GroupProblem CheckGroupName(const std::string& groupName)
{
    if (InstallManifest::IsSafeRelative(groupName))
        return GroupProblem::None;
    if (groupName.empty())
        return GroupProblem::Empty;
    if (groupName.front() == '/')
        return GroupProblem::Absolute;
    for (std::size_t start = 0; start <= groupName.size();)
    {
        std::size_t end = groupName.find('/', start);
        if (end == std::string::npos)
            end = groupName.size();
        const std::string_view level(groupName.data() + start, end - start);
        if (level == "." || level == "..")
            return GroupProblem::DotLevel;
        start = end + 1;
    }
    if (groupName.back() == '/' || groupName.find("//") != std::string::npos)
        return GroupProblem::EmptyLevel;
    // What is left is a control character, C1 controls included.
    return GroupProblem::ControlCharacter;
}

std::string BrowseStartFolder(const std::string& typed)
{
    const std::string home = Env("HOME");
    const std::string expanded = ExpandHome(typed);
    if (expanded.empty() || expanded.front() != '/')
        return home;
    std::error_code ec;
    for (fs::path folder = fs::path(expanded).lexically_normal();; folder = folder.parent_path())
    {
        if (fs::is_directory(folder, ec))
            return Normal(folder.string());
        if (folder == folder.parent_path())
            return home;
    }
}

SetupResult Install(const SetupEnv& given, const Progress& progress)
{
    SetupResult result;
    const DestinationCheck destination = CheckDestination(given.installDir);
    if (destination.problem != DestinationProblem::None)
    {
        result.refusal = Refusal::InvalidDestination;
        result.refusalText = "Invalid destination directory: " + destination.folder + "\n" +
                             DestinationProblemText(destination.problem);
        return result;
    }
    if (!IsValidGroupName(given.groupName))
    {
        result.refusal = Refusal::InvalidGroupName;
        result.refusalText =
            "Invalid program group: " + given.groupName + "\n" + GroupProblemText(CheckGroupName(given.groupName));
        return result;
    }
    SetupEnv env = given;
    env.installDir = destination.folder;
    for (std::string* folder : {&env.payloadDir, &env.installDir, &env.desktopDir, &env.applicationsDir, &env.mimeDir})
        *folder = Normal(fs::absolute(*folder).string());
    if (!env.iconsDir.empty())
        env.iconsDir = Normal(fs::absolute(env.iconsDir).string());
    const std::string I = env.installDir;
    const std::string manifestPath = I + "/" + kManifestName;

    const std::vector<OtherInstall> others = OtherInstalls(ZySettingsStore(env.storeFile), I);

    // A reinstall keeps what the last install listed: its folders were made
    // by us, and a file it wrote that this payload lacks is still ours.
    InstallManifest manifest;
    {
        std::string text;
        InstallManifest old;
        if (ZySafeFile::ReadWhole(manifestPath, text, kMostManifestBytes) && old.FromText(text, nullptr) &&
            old.roots[kInstallRoot] == I)
            manifest = old;
    }
    manifest.roots[kInstallRoot] = I;
    manifest.roots[kDesktopRoot] = env.desktopDir;
    manifest.roots[kMenuRoot] = env.applicationsDir;
    manifest.roots[kMimeRoot] = env.mimeDir;
    if (!env.iconsDir.empty())
        manifest.roots[kIconRoot] = env.iconsDir;
    manifest.storeFile = env.storeFile;

    const std::vector<PayloadFile> payload = PayloadFiles(env.payloadDir);
    const std::string archive = env.payloadDir + "/" + kEditorArchiveName;
    const bool withEditor = fs::is_regular_file(archive);
    const std::vector<std::string> icons = env.iconsDir.empty() ? std::vector<std::string>() : PayloadIcons(env.payloadDir);
    const std::size_t total =
        1 + std::size(kInstallFolders) + 3 + payload.size() + (withEditor ? 2 : 1) + 3 + 1 + icons.size() + 2 + 1;
    StepRunner runner(result, progress, total);

    const auto record = [&](const std::string& root, const std::vector<std::string>& created) {
        for (const std::string& folder : created)
            manifest.Add(ManifestEntry::Type::Folder, root, folder);
    };
    std::string error;

    // The folders. Those made above the install folder are the install's
    // too: the uninstall takes them away again once they are empty.
    {
        std::error_code ec;
        const bool existed = fs::exists(fs::symlink_status(I, ec));
        std::vector<std::string> above = MissingFoldersAbove(I);
        fs::create_directories(fs::path(I).parent_path(), ec);
        if (!above.empty() && !fs::is_directory(fs::symlink_status(above.front(), ec)))
            above.clear();
        // The desktop's standard folders (~/.local/share) stay whoever made them.
        const std::string* const shared[] = {&env.desktopDir, &env.applicationsDir, &env.mimeDir, &env.iconsDir};
        std::erase_if(above, [&](const std::string& folder) {
            return std::any_of(std::begin(shared), std::end(shared), [&](const std::string* standard) {
                return *standard == folder || standard->starts_with(folder + "/");
            });
        });
        // A folder above that another install made goes with the last of them.
        for (const OtherInstall& other : others)
            for (const ManifestEntry& entry : other.manifest.entries)
                if (entry.root == kAboveRoot && other.manifest.roots.count(kAboveRoot) != 0)
                {
                    const std::string folder = Normal(other.manifest.PathOf(entry));
                    if (I.starts_with(folder + "/") && std::find(above.begin(), above.end(), folder) == above.end())
                        above.push_back(folder);
                }
        // Outermost first. A reinstall keeps the list its last install made.
        std::sort(above.begin(), above.end());
        if (!above.empty() && manifest.roots.count(kAboveRoot) == 0)
        {
            manifest.roots[kAboveRoot] = above.front();
            for (const std::string& folder : above)
                manifest.Add(ManifestEntry::Type::Folder, kAboveRoot,
                             folder == above.front() ? "." : fs::path(folder).lexically_relative(above.front()).string());
        }
        const bool made = !existed && ::mkdir(I.c_str(), 0755) == 0;
        const bool ok = fs::is_directory(fs::symlink_status(I, ec));
        if (made)
            manifest.Add(ManifestEntry::Type::Folder, kInstallRoot, ".");
        runner.Run(Step("create folder", I, ok, ok ? "" : "cannot make the folder, or it is not a folder"));
    }
    for (const char* folder : kInstallFolders)
    {
        std::vector<std::string> created;
        const bool ok = SafeTree::MakeFolders(I, folder, &created, &error);
        record(kInstallRoot, created);
        runner.Run(Step("create folder", I + "/" + folder, ok, ok ? "" : error));
    }
    for (const std::string* folder : {&env.desktopDir, &env.applicationsDir})
    {
        std::error_code ec;
        fs::create_directories(*folder, ec);
        const bool ok = fs::is_directory(*folder, ec);
        runner.Run(Step("create folder", *folder, ok, ok ? "" : "cannot make the folder: " + ec.message()));
    }
    {
        std::vector<std::string> created;
        const bool ok = SafeTree::MakeFolders(env.applicationsDir, env.groupName, &created, &error);
        // Outer levels first, so that the uninstaller removes the inner first.
        for (std::size_t end = env.groupName.find('/');; end = env.groupName.find('/', end + 1))
        {
            const std::string level = env.groupName.substr(0, end);
            if (std::find(created.begin(), created.end(), level) != created.end() ||
                MadeByAnother(others, kMenuRoot, env.applicationsDir, level))
                manifest.Add(ManifestEntry::Type::Folder, kMenuRoot, level);
            if (end == std::string::npos)
                break;
        }
        runner.Run(Step("create folder", env.applicationsDir + "/" + env.groupName, ok, ok ? "" : error));
    }

    // The payload, byte for byte.
    bool programWritten = false;
    for (const PayloadFile& file : payload)
    {
        const std::string source = env.payloadDir + "/" + file.rel;
        std::vector<std::string> created;
        bool ok = false;
        if (!fs::is_regular_file(source))
            error = "missing from the payload: " + source;
        else
            ok = SafeTree::CopyFile(I, file.rel, source, file.mode, &created, &error);
        record(kInstallRoot, created);
        if (ok)
            manifest.Add(ManifestEntry::Type::File, kInstallRoot, file.rel);
        programWritten = programWritten || (ok && file.rel == kProgramName);
        runner.Run(Step("write file", I + "/" + file.rel, ok, ok ? "" : error));
    }

    // The editor, unpacked beside the install folder's other entries first
    // and put in place only as a whole.
    bool editorInPlace = false;
    if (withEditor)
    {
        const std::string staging = I + "/." + kEditorFolderName + ".unpack";
        const std::string editorDir = I + "/" + kEditorFolderName;
        std::error_code ec;
        fs::remove_all(staging, ec);
        UnpackResult unpacked = UnpackTopFolder(archive, kEditorFolderName, staging);
        std::string message;
        for (const std::string& problem : unpacked.problems)
            message += (message.empty() ? "" : "\n") + problem;
        bool placed = false;
        if (unpacked.damaged)
            fs::remove_all(staging, ec);
        else if (fs::is_directory(fs::symlink_status(staging, ec)))
        {
            fs::remove_all(editorDir, ec);  // never follows a link: a link itself goes
            placed = !ec && ::rename(staging.c_str(), editorDir.c_str()) == 0;
            if (!placed)
            {
                fs::remove_all(staging, ec);
                message += (message.empty() ? "" : "\n") + std::string("cannot put the editor in place");
            }
        }
        if (placed)
        {
            manifest.Add(ManifestEntry::Type::Folder, kInstallRoot, kEditorFolderName);
            for (const std::string& folder : unpacked.folders)
                manifest.Add(ManifestEntry::Type::Folder, kInstallRoot, std::string(kEditorFolderName) + "/" + folder);
            for (const std::string& file : unpacked.files)
                manifest.Add(ManifestEntry::Type::File, kInstallRoot, std::string(kEditorFolderName) + "/" + file);
        }
        editorInPlace = placed && fs::is_regular_file(editorDir + "/" + kEditorProgramName);
        runner.Run(Step("unpack", editorDir, placed && unpacked.ok, message));
    }

    // The desktop entries.
    const std::vector<DesktopEntry> desktopEntries = DesktopEntriesOf(I, env.groupName, withEditor);
    const std::string& programEntry = desktopEntries.front().text;
    for (const DesktopEntry& entry : desktopEntries)
    {
        const std::string& root = manifest.roots[entry.root];
        std::vector<std::string> created;
        std::string note;
        if (entry.rel.ends_with("Scite.desktop") && !editorInPlace)
            note = "the editor it starts is missing";
        else if (entry.text == programEntry && !programWritten)
            note = "the program it starts is missing";
        const bool ok = note.empty() && SafeTree::WriteBytes(root, entry.rel, entry.text, 0755, &created, &error);
        record(entry.root, created);
        if (ok)
            manifest.Add(ManifestEntry::Type::File, entry.root, entry.rel);
        runner.Run(Step("write desktop entry", root + "/" + entry.rel, ok, ok ? "" : note.empty() ? error : note));
    }

    // The file types of the program's documents.
    {
        std::error_code ec;
        fs::create_directories(env.mimeDir, ec);
        std::vector<std::string> created;
        const bool ok = SafeTree::WriteBytes(env.mimeDir, kMimeFile, MimeTypesXml(), 0644, &created, &error);
        record(kMimeRoot, created);
        const std::string folder = fs::path(kMimeFile).parent_path().string();
        if (MadeByAnother(others, kMimeRoot, env.mimeDir, folder))
            manifest.Add(ManifestEntry::Type::Folder, kMimeRoot, folder);
        if (ok)
            manifest.Add(ManifestEntry::Type::File, kMimeRoot, kMimeFile);
        runner.Run(Step("write file types", env.mimeDir + "/" + kMimeFile, ok, ok ? "" : error));
    }

    // The icons of the program and of its file types, into the hicolor
    // theme, which every desktop looks in.
    for (const std::string& icon : icons)
    {
        std::error_code ec;
        fs::create_directories(env.iconsDir, ec);
        std::vector<std::string> created;
        const bool ok = SafeTree::CopyFile(env.iconsDir, icon, env.payloadDir + "/" + kIconPayloadFolder + "/" + icon,
                                           0644, &created, &error);
        record(kIconRoot, created);
        // Outer levels first, so that the uninstaller removes the inner first.
        std::vector<std::string> levels;
        for (fs::path folder = fs::path(icon).parent_path(); !folder.empty(); folder = folder.parent_path())
            levels.insert(levels.begin(), folder.string());
        for (const std::string& level : levels)
            if (MadeByAnother(others, kIconRoot, env.iconsDir, level))
                manifest.Add(ManifestEntry::Type::Folder, kIconRoot, level);
        if (ok)
            manifest.Add(ManifestEntry::Type::File, kIconRoot, icon);
        runner.Run(Step("write icon", env.iconsDir + "/" + icon, ok, ok ? "" : error));
    }

    // The records: the uninstall record and the product record, which alone
    // names the menu group.
    {
        const std::string configFolder = ConfigFolderOf(env.storeFile);
        std::error_code ec;
        const bool configFolderExisted = configFolder.empty() || fs::exists(fs::symlink_status(configFolder, ec));
        ZySettingsStore store(env.storeFile);
        {
            const std::vector<std::string> listed = store.EntryNames(kInstallsSection);
            if (std::none_of(listed.begin(), listed.end(), [&](const std::string& entry) {
                    return store.GetString(kInstallsSection, entry) == I;
                }))
            {
                int number = 1;
                while (store.Contains(kInstallsSection, std::to_string(number)))
                    ++number;
                store.SetString(kInstallsSection, std::to_string(number), I);
            }
        }
        for (const char* section : {kUninstallSection, kProductSection})
        {
            store.RemoveSection(section);
            store.SetString(section, "DisplayName", std::string(kDisplayName) + kVersion);
            store.SetString(section, "UninstallString", I + "/" + kUninstallerName);
            store.SetString(section, "DisplayIcon", I + "/" + kProgramName);
            store.SetString(section, "DisplayVersion", kVersion);
            store.SetString(section, "URLInfoAbout", env.aboutAddress);
            store.SetString(section, "Publisher", env.publisher);
            if (std::string(section) == kProductSection)
                store.SetString(section, "ProgramFolder", env.groupName);
            std::string why;
            const bool ok = store.Save(&why);
            if (ok && std::find(manifest.storeSections.begin(), manifest.storeSections.end(), section) ==
                          manifest.storeSections.end())
                manifest.storeSections.push_back(section);
            runner.Run(Step("write store section", env.storeFile + " [" + section + "]", ok, ok ? "" : why));
        }
        if (!configFolder.empty())
        {
            manifest.roots[kConfigRoot] = configFolder;
            if ((!configFolderExisted || MadeByAnother(others, kConfigRoot, configFolder, ".")) &&
                fs::is_directory(fs::symlink_status(configFolder, ec)))
                manifest.Add(ManifestEntry::Type::Folder, kConfigRoot, ".");
        }
    }

    {
        const bool ok = SafeTree::WriteBytes(I, kManifestName, manifest.ToText(), 0644, nullptr, &error);
        runner.Run(Step("write manifest", manifestPath, ok, ok ? "" : error));
    }
    return result;
}

bool IsProgramRunning(const std::string& programPath)
{
    std::error_code ec;
    std::vector<std::string> names = {Normal(fs::absolute(programPath, ec).string())};
    const fs::path canonical = fs::weakly_canonical(programPath, ec);
    if (!ec)
        names.push_back(canonical.string());
    for (const fs::directory_entry& process : fs::directory_iterator("/proc", ec))
    {
        const std::string pid = process.path().filename().string();
        if (pid.empty() || !std::all_of(pid.begin(), pid.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        std::error_code readError;
        const std::string exe = fs::read_symlink(process.path() / "exe", readError).string();
        if (readError)
            continue;
        for (const std::string& name : names)
            if (exe == name || exe == name + " (deleted)")
                return true;
    }
    return false;
}

namespace {

// Why the manifest cannot be trusted to say what to remove: a root that is
// not one of the folders this user's install writes into (the file could
// name any folder), or an entry an install never writes. Empty when it is
// fine.
std::string ForeignManifestRoots(const InstallManifest& manifest, const UninstallEnv& env)
{
    const auto absolute = [](const std::string& folder) {
        std::error_code ec;
        return folder.empty() ? std::string() : Normal(fs::absolute(folder, ec).string());
    };
    const auto named = [&](const char* root) {
        const auto found = manifest.roots.find(root);
        return found == manifest.roots.end() ? std::string() : found->second;
    };
    // The shared folders come as one set: all those of the machine, or all of one user.
    const auto fits = [&](const std::string& name, const std::string& expected) {
        const std::string path = named(name.c_str());
        return path.empty() || path == absolute(expected);
    };
    const bool sharedFit =
        std::any_of(env.acceptableFolders.begin(), env.acceptableFolders.end(), [&](const SharedFolders& set) {
            return fits(kDesktopRoot, set.desktopDir) && fits(kMenuRoot, set.applicationsDir) &&
                   fits(kMimeRoot, set.mimeDir) && fits(kIconRoot, set.iconsDir);
        });
    const std::string installFolder = named(kInstallRoot);
    for (const auto& [name, path] : manifest.roots)
    {
        if (name == kAboveRoot)
        {
            // Only a folder the install folder lies in, below the root and
            // the home folder, which no install makes.
            const std::string home = absolute(Env("HOME"));
            if (path.empty() || path.front() != '/' || path == "/" || path == home ||
                !installFolder.starts_with(path + "/") || (!home.empty() && home.starts_with(path + "/")))
                return "it names " + PrintableText(path) + " as a folder made above the install folder " +
                       PrintableText(installFolder);
        }
        else if (name == kDesktopRoot || name == kMenuRoot || name == kMimeRoot || name == kIconRoot)
        {
            if (!sharedFit)
                return "it names " + PrintableText(path) + " as root " + name +
                       ", and that is not the folder an install of this user writes into";
        }
        else if (name == kConfigRoot)
        {
            if (path != ConfigFolderOf(env.storeFile))
                return "it names " + PrintableText(path) + " as the folder of the settings store " +
                       PrintableText(env.storeFile);
        }
        else if (name != kInstallRoot)
            return "it names an unknown root " + PrintableText(name) + " (" + PrintableText(path) + ")";
    }
    // Only the install and configuration folders can be made by an install
    // (the desktop and menu folders are the user's), and the configuration
    // folder holds nothing an install lists.
    for (const ManifestEntry& entry : manifest.entries)
    {
        const bool itself = entry.path == ".";
        // Above the install folder only the folders on its way were made.
        if (entry.root == kAboveRoot &&
            (entry.type != ManifestEntry::Type::Folder ||
             !installFolder.starts_with(Normal(manifest.PathOf(entry)) + "/")))
            return "it lists " + PrintableText(manifest.PathOf(entry)) + ", which no install writes";
        if (entry.root == kConfigRoot ? !itself || entry.type != ManifestEntry::Type::Folder
                                      : itself && entry.root != kInstallRoot && entry.root != kAboveRoot)
            return "it lists " + PrintableText(manifest.PathOf(entry)) + ", which no install writes";
    }
    return {};
}

} // namespace

SetupResult Uninstall(const UninstallEnv& env, const Progress& progress)
{
    SetupResult result;
    std::error_code ec;
    const std::string self = Normal(fs::absolute(env.uninstallerPath, ec).string());
    const std::string I = fs::path(self).parent_path().string();

    if (IsProgramRunning(I + "/" + kProgramName))
    {
        result.refusal = Refusal::ProgramRunning;
        result.refusalText = kProgramRunningText;
        return result;
    }
    ZySettingsStore store(env.storeFile);
    if (!store.GetReadError().empty())
    {
        result.refusal = Refusal::StoreUnreadable;
        result.refusalText =
            "The settings store " + PrintableText(env.storeFile) + " cannot be read: " + store.GetReadError();
        return result;
    }
    InstallManifest manifest;
    {
        std::string text;
        std::string error;
        if (!ZySafeFile::ReadWhole(I + "/" + kManifestName, text, kMostManifestBytes, &error) ||
            !manifest.FromText(text, &error))
        {
            result.refusal = Refusal::NoManifest;
            result.refusalText = "No usable install manifest in " + I + (error.empty() ? "" : ": " + error);
            return result;
        }
        if (manifest.roots[kInstallRoot] != I)
        {
            result.refusal = Refusal::NotTheInstalledFolder;
            result.refusalText = "The install manifest in " + I + " names " +
                                 PrintableText(manifest.roots[kInstallRoot]) + " as the installed folder";
            return result;
        }
        if (const std::string why = ForeignManifestRoots(manifest, env); !why.empty())
        {
            result.refusal = Refusal::NoManifest;
            result.refusalText = "The install manifest in " + I + " is not used: " + why;
            return result;
        }
    }

    const std::vector<OtherInstall> others = OtherInstalls(store, I);
    // This install's entry in the list, and those of installs that are gone.
    std::vector<std::string> goneInstallEntries;
    for (const std::string& entry : store.EntryNames(kInstallsSection))
    {
        const std::string folder = store.GetString(kInstallsSection, entry);
        if (std::none_of(others.begin(), others.end(), [&](const OtherInstall& other) {
                return !folder.empty() && folder.front() == '/' && other.folder == Normal(folder);
            }))
            goneInstallEntries.push_back(entry);
    }

    const std::string selfRel = fs::path(self).filename().string();
    std::vector<ManifestEntry> files;
    std::vector<ManifestEntry> folders;
    // Outside the install folder first, then inside it, deepest last written first.
    for (const char* root : {kDesktopRoot, kMenuRoot, kMimeRoot, kIconRoot, kInstallRoot})
    {
        for (auto it = manifest.entries.rbegin(); it != manifest.entries.rend(); ++it)
        {
            if (it->root != root || (it->root == kInstallRoot && (it->path == selfRel || it->path == ".")))
                continue;
            (it->type == ManifestEntry::Type::File ? files : folders).push_back(*it);
        }
    }
    const bool ownFileListed = manifest.Lists(ManifestEntry::Type::File, kInstallRoot, selfRel);
    const bool rootListed = manifest.Lists(ManifestEntry::Type::Folder, kInstallRoot, ".");
    const bool configFolderListed = manifest.Lists(ManifestEntry::Type::Folder, kConfigRoot, ".");
    // The folders made above the install folder, the innermost first.
    std::vector<ManifestEntry> foldersAbove;
    for (auto it = manifest.entries.rbegin(); it != manifest.entries.rend(); ++it)
        if (it->root == kAboveRoot)
            foldersAbove.push_back(*it);
    StepRunner runner(result, progress,
                      files.size() + folders.size() + manifest.storeSections.size() + !goneInstallEntries.empty() +
                          !env.settingsFile.empty() + !env.configFile.empty() + 1 + ownFileListed + rootListed +
                          foldersAbove.size() + configFolderListed);

    // The desktop, menu and file-type files have the same names for every
    // install of this user: once another install has written them over, they
    // are that install's, and the file types serve every install.
    // The manifest is the install's last write: a file of the install folder
    // written after it is the user's work (a shipped example saved over, a
    // template edited), not the install's.
    struct stat manifestStat;
    const bool manifestDated = ::stat((I + "/" + kManifestName).c_str(), &manifestStat) == 0;
    const auto changedSinceInstall = [&](const ManifestEntry& entry) {
        // Only a file reached without a link on the way: the removal refuses
        // the others and says why.
        std::error_code error;
        const fs::path relParent = fs::path(entry.path).parent_path();
        const fs::path parent = fs::canonical(relParent.empty() ? fs::path(I) : fs::path(I) / relParent, error);
        if (error)
            return false;
        const fs::path folder = fs::canonical(I, error);
        if (error || parent != (relParent.empty() ? folder : folder / relParent))
            return false;
        const std::string path = manifest.PathOf(entry);
        struct stat st;
        if (!manifestDated || ::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            return false;
        return st.st_mtim.tv_sec > manifestStat.st_mtim.tv_sec ||
               (st.st_mtim.tv_sec == manifestStat.st_mtim.tv_sec && st.st_mtim.tv_nsec > manifestStat.st_mtim.tv_nsec);
    };
    const auto keptBecause = [&](const ManifestEntry& entry) -> std::string {
        if (entry.type != ManifestEntry::Type::File)
            return {};
        if (entry.root == kInstallRoot)
            return entry.path != kManifestName && entry.path != selfRel && changedSinceInstall(entry)
                       ? "kept: it was changed after the install"
                       : std::string();
        if (entry.root == kMimeRoot || entry.root == kIconRoot)
            return others.empty() ? std::string() : "kept: the install in " + others.front().folder + " uses it too";
        struct stat st;
        std::string text;
        // A link in the entry's place is removed as a link.
        if (!entry.path.ends_with(".desktop") || ::lstat(manifest.PathOf(entry).c_str(), &st) != 0 ||
            S_ISLNK(st.st_mode) || !ZySafeFile::ReadWhole(manifest.PathOf(entry), text, kMostDesktopFileBytes) ||
            EntryOfInstall(text, I))
            return {};
        for (const OtherInstall& other : others)
            if (EntryOfInstall(text, other.folder))
                return "kept: the install in " + other.folder + " wrote it over";
        return "kept: it was changed after the install and does not start this install";
    };

    const auto remove = [&](const ManifestEntry& entry) {
        const std::string path = manifest.PathOf(entry);
        if (const std::string why = keptBecause(entry); !why.empty())
        {
            runner.Run(Step("remove file", path, true, why));
            return;
        }
        std::string error;
        const bool folder = entry.type == ManifestEntry::Type::Folder;
        struct stat st;
        const bool link = !folder && ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
        const SafeTree::Removal removal = folder ? SafeTree::RemoveFolder(manifest.roots[entry.root], entry.path, &error)
                                                 : SafeTree::RemoveFile(manifest.roots[entry.root], entry.path, &error);
        StepResult step = Step(folder ? "remove folder" : "remove file", path, removal != SafeTree::Removal::Failed);
        if (removal == SafeTree::Removal::KeptNotEmpty)
            step.message = "kept: it holds other files";
        else if (removal == SafeTree::Removal::AlreadyGone)
            step.message = "already gone";
        else if (removal == SafeTree::Removal::Failed)
            step.message = error.empty() ? "cannot remove" : error;
        else if (link)
            step.message = "a link: the link was removed, the file it points to was kept";
        runner.Run(step);
    };

    // An entry this install wrote over one of an install that remains is
    // that install's again once this one's is gone, so its desktop and menu
    // still start it.
    const auto giveBack = [&](const ManifestEntry& entry) {
        if (entry.type != ManifestEntry::Type::File || (entry.root != std::string(kDesktopRoot) &&
                                                        entry.root != std::string(kMenuRoot)))
            return;
        const std::string path = manifest.PathOf(entry);
        struct stat st;
        if (::lstat(path.c_str(), &st) == 0)
            return;
        const std::string group = fs::path(entry.path).parent_path().string();
        for (const OtherInstall& other : others)
        {
            const auto root = other.manifest.roots.find(entry.root);
            if (root == other.manifest.roots.end() || root->second != manifest.roots[entry.root] ||
                !other.manifest.Lists(ManifestEntry::Type::File, entry.root, entry.path))
                continue;
            for (const DesktopEntry& theirs : DesktopEntriesOf(other.folder, group, true))
            {
                if (theirs.root != entry.root || theirs.rel != entry.path)
                    continue;
                std::string error;
                const bool ok =
                    SafeTree::WriteBytes(manifest.roots[entry.root], entry.path, theirs.text, 0755, nullptr, &error);
                runner.Run(Step("write desktop entry", path, ok,
                                ok ? "written back for the install in " + other.folder + ", which remains" : error));
                return;
            }
        }
    };

    // The files first, then the folders they leave empty, root by root.
    std::size_t f = 0;
    std::size_t d = 0;
    for (const char* root : {kDesktopRoot, kMenuRoot, kMimeRoot, kIconRoot, kInstallRoot})
    {
        for (; f < files.size() && files[f].root == root; ++f)
        {
            remove(files[f]);
            giveBack(files[f]);
        }
        for (; d < folders.size() && folders[d].root == root; ++d)
            remove(folders[d]);
    }

    // A later install elsewhere owns the records once they name its folder.
    bool storeChanged = false;
    for (const std::string& section : manifest.storeSections)
    {
        StepResult step = Step("remove store section", env.storeFile + " [" + PrintableText(section) + "]", true);
        const std::string named = store.GetString(section, "UninstallString");
        if (!store.HasSection(section))
            step.message = "already gone";
        else if (named.empty() || Normal(fs::path(named).parent_path().string()) != I)
            step.message = "kept: it names another install";
        else
        {
            store.RemoveSection(section);
            step.ok = store.Save(&step.message);
            storeChanged = storeChanged || step.ok;
        }
        runner.Run(step);
    }
    if (!goneInstallEntries.empty())
    {
        for (const std::string& entry : goneInstallEntries)
            store.Remove(kInstallsSection, entry);
        StepResult step = Step("remove store entry", env.storeFile + " [" + kInstallsSection + "]", true);
        step.ok = store.Save(&step.message);
        storeChanged = storeChanged || step.ok;
        runner.Run(step);
    }
    // The settings store and the configuration are the program's own files:
    // they serve every install of this user and go with the last, whatever
    // the code editor wrote into the store. When the store of the records is
    // that store, its removal is a step of its own below.
    const bool storeIsProgramSettings =
        !env.settingsFile.empty() && Normal(fs::absolute(env.settingsFile, ec).string()) ==
                                         Normal(fs::absolute(env.storeFile, ec).string());
    if (storeChanged && store.IsEmpty() && !(others.empty() && storeIsProgramSettings))
        ::unlink(env.storeFile.c_str());
    const auto removeProgramFile = [&](const std::string& path) {
        if (path.empty())
            return;
        if (!others.empty())
        {
            runner.Run(Step("remove file", path, true, "kept: the install in " + others.front().folder +
                                                           " still uses it"));
            return;
        }
        const fs::path file(path);
        std::string error;
        const SafeTree::Removal removal =
            SafeTree::RemoveFile(file.parent_path().string(), file.filename().string(), &error);
        StepResult step = Step("remove file", path, removal != SafeTree::Removal::Failed);
        if (removal == SafeTree::Removal::AlreadyGone)
            step.message = "already gone";
        else if (removal == SafeTree::Removal::Failed)
            step.message = error.empty() ? "cannot remove" : error;
        runner.Run(step);
    };
    removeProgramFile(env.settingsFile);
    removeProgramFile(env.configFile);
    for (const OtherInstall& other : others)
        result.remainingInstalls.push_back(other.folder);

    // The manifest, the uninstaller's own file (a running program may unlink
    // its file) and the install folder when nothing else is left in it.
    remove({ManifestEntry::Type::File, kInstallRoot, kManifestName});
    if (ownFileListed)
        remove({ManifestEntry::Type::File, kInstallRoot, selfRel});
    if (rootListed)
        remove({ManifestEntry::Type::Folder, kInstallRoot, "."});
    for (const ManifestEntry& folder : foldersAbove)
        remove(folder);
    if (configFolderListed)
        remove({ManifestEntry::Type::Folder, kConfigRoot, "."});
    return result;
}

} // namespace ZySetup
