#pragma once

#include <string>

class IUiServices;
class QString;
class ZyApplicationConfig;

// The checks and choices around files that every save, generation and file
// dialog of the program uses. Messages go through the UI services.
class FileFolderHelpers
{
public:
    explicit FileFolderHelpers(IUiServices& services) : m_services(services) {}

    // The user's documents folder followed by "/".
    static std::string GetDefaultDirectory();
    // 1 when a file can be created in the folder; creates and removes one to
    // find out, which also catches read-only mounts.
    static int IsDirectoryWritable(std::string folder);
    // 1 when the folder exists or was created; else 0 after message 51552.
    int EnsureDirectoryExists(const std::string& folder);
    // 1 when a typed file path may be used, creating its folder; else 0 after
    // one message (51550, 51551 or 51552).
    int ValidateFilePath(const std::string& path);
    // The same checks of the text alone (51550, 51551): no folder is made.
    int ValidatePathText(const std::string& path);
    // 1 when the name of a model or library can also name its file; else 0
    // after the message `stringId` naming it: a "/" would make the file in
    // another folder, or outside the one chosen.
    int ValidateDocumentName(const std::string& name, int stringId);
    // The chosen folder, or empty when the user cancels.
    std::string BrowseForFolder();

    // The text before the last "/" of a path; empty when it has none.
    static std::string FolderOf(const std::string& path);
    // Where file dialogs start: the folder of the configuration's RecentPath,
    // else of the documents folder.
    static std::string RecentFolder(const ZyApplicationConfig& config);
    // The program's own folder, set once at start-up.
    static void SetProgramFolder(const std::string& folder);
    // Where a new file is proposed: the recent folder, unless that lies in
    // the program's folder (unwritable for a machine install, and removed
    // at uninstall, as the shipped example is), then the documents folder.
    // Without the trailing "/".
    static std::string NewDocumentFolder(const ZyApplicationConfig& config);
    // The folder itself when it exists, else the nearest folder above it
    // that does (the home folder for a relative one): a file dialog given a
    // folder that does not exist takes its last part for the file name.
    static std::string ExistingFolder(const std::string& folder);
    // A name from the model made fit for a file name: "/", a backslash,
    // control characters and the characters ValidateFilePath refuses become
    // "_".
    static std::string SafeFileName(const std::string& name);
    // The file an export or print offers: `name` made safe, with the
    // extension, in the folder where new documents start (the nearest
    // existing folder above it when it does not exist).
    static std::string ProposedFilePath(const ZyApplicationConfig& config, const std::string& name,
                                        const std::string& extension);
    // The core takes file names as wide strings.
    static std::wstring Wide(const std::string& path);
    // The save dialog started in the new-document folder; the chosen path becomes
    // RecentPath. Empty, with RecentPath as it was, when the user cancels.
    // The dialog does not ask whether to replace an existing file: the
    // caller asks once it has made sure that no open document owns it.
    static std::string ChooseSavePathInRecentFolder(IUiServices& services, ZyApplicationConfig& config,
                                                    const QString& filter, const QString& extension);

private:
    IUiServices& m_services;
};
