#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "RecentFile.h"
#include "ZyFormat.h"
#include "ZyLogFont.h"

// What the user's work environment remembers between runs: window placement,
// visible bars, interface language, external editor, recent files and the
// default drawing format of every symbol kind. There is one instance, reached
// through GetCurrConfig; the drawing library copies its default formats into
// every new graph. It is kept in "ZyvaneConfig.xml", a plain XML file.
class ZyApplicationConfig
{
public:
    using RecentFileQueue = std::deque<RecentFile>;
    using RecentFileVisitor = void (*)(RecentFile file, void* context);

    // The results of a save whose folder cannot be written, and of one whose
    // write failed (a full disk, a file-size limit).
    static constexpr int kSaveFailedNoAuthority = 5000;
    static constexpr int kSaveFailedIO = 5001;
    // Longest interface-language name kept, in characters.
    static constexpr std::size_t kLanguageVersionLimit = 255;
    // Recent lists hold at most this many entries after an add.
    static constexpr std::size_t kRecentFileLimit = 6;
    // A configuration file is a few kilobytes; anything far larger is not one.
    static constexpr std::uintmax_t kMaxFileSize = 16u * 1024u * 1024u;
    static constexpr int kNodeNameCount = 50;

    // Never null.
    static ZyApplicationConfig* GetCurrConfig();

    ZyApplicationConfig(const ZyApplicationConfig& other) = default;
    ZyApplicationConfig& operator=(const ZyApplicationConfig& other) = default;
    virtual ~ZyApplicationConfig() = default;

    // Reads the file at m_wszPath + m_strFileName into the members. 1 when
    // the file parsed and its root is right; 0 otherwise, and then nothing
    // has changed. The file's recent entries follow those already held.
    int ReadApplicationConfig();
    // Writes the file safely: on any failure the old file stays as it was.
    // 1 when written; 0 when there is no file name or the document cannot be
    // built; kSaveFailedNoAuthority when the folder cannot be written, after
    // telling the user; kSaveFailedIO when the write failed, with the
    // system's reason in GetSaveError (the caller tells the user). The recent
    // lists are kept.
    // After a read, the file as another copy of the program may have
    // written it since is read again and joined in first: a setting keeps
    // this copy's value only where this copy changed it, and the recent
    // lists hold both copies' files, each once, this copy's newest.
    int SaveApplicationConfig();
    // Why the last save failed; empty after a successful one.
    const std::string& GetSaveError() const { return m_strSaveError; }
    // Index of the child-element name in m_strNodeNameList, -1 when absent.
    static int GetNodeNameIndex(const std::string& name);

    const wchar_t* GetLanguageVersion() const { return m_wszLanguageVersion.c_str(); }
    // 1 when stored whole; a name of kLanguageVersionLimit characters or more
    // is cut to that many and gives 0. The narrow form is UTF-8.
    int SetLanguageVersion(const wchar_t* name);
    int SetLanguageVersion(const char* name);

    // The folder of the configuration file; a "/" is put between it and the
    // file name when the folder does not end with one.
    void SetPath(const wchar_t* path);
    static void SetTempDir(const wchar_t* dir);
    static void SetMyDocumentDir(const wchar_t* dir);
    static const wchar_t* GetTempDir() { return m_wszTempDir.c_str(); }
    static const wchar_t* GetMyDocumentDir() { return m_wszMyDocumentDir.c_str(); }

    // Sets the configuration folder ($XDG_CONFIG_HOME/zyvane/, created when
    // missing), the documents folder and the temporary folder to the user's
    // standard ones. 1 when the configuration folder exists afterwards.
    int UseStandardFolders();
    // "$XDG_CONFIG_HOME/zyvane/", or "~/.config/zyvane/" when that is unset
    // or not absolute.
    static std::wstring GetStandardConfigDir();
    // XDG_DOCUMENTS_DIR of the user's user-dirs.dirs, else "~/Documents/".
    static std::wstring GetStandardDocumentDir();
    // The user's desktop folder, without a final "/": XDG_DESKTOP_DIR of the
    // environment, else of user-dirs.dirs (both may start with $HOME), else
    // "~/Desktop".
    static std::string GetStandardDesktopDir();
    // The system's temporary folder ($TMPDIR, else /tmp), ending with "/".
    static std::wstring GetStandardTempDir();

    // The editor of the user's session: $VISUAL, then $EDITOR, then xdg-open.
    static std::string FindDefaultEditor();
    // The argument list that opens `file` with `editor`, for starting it
    // without a shell. The editor text is split into words at blanks; single
    // or double quotes keep blanks inside a word and are removed; nothing
    // else is special. The file is always one last argument of its own. An
    // editor text without words stands for FindDefaultEditor().
    static std::vector<std::string> GetEditorArguments(const std::string& editor, const std::string& file);

    // Each: 1 when appended; 0 when the file equals the newest entry.
    int AddRecentModel(const RecentFile& file);
    int AddRecentLibrary(const RecentFile& file);
    int AddRecentWorkspace(const RecentFile& file);
    // Each removes every entry with the file's path; always 1.
    int RemoveRecentModel(const RecentFile& file);
    int RemoveRecentLibrary(const RecentFile& file);
    int RemoveRecentWorkspace(const RecentFile& file);
    // Each calls the visitor with a copy of every entry, oldest first; always 1.
    int TraverseRecentModel(RecentFileVisitor visitor, void* context);
    int TraverseRecentLibrary(RecentFileVisitor visitor, void* context);
    int TraverseRecentWorkspace(RecentFileVisitor visitor, void* context);

    // Puts back the built-in default format of the symbol kind with that
    // ElementTypeCode (0 for the general format); other codes change nothing.
    void RestoreGraphObjectOrigFormat(int typeCode);
    // The same for free-shape kinds by GraphTypeCode: only the activation bar (10).
    void RestoreOtherGraphObjectOrigFormat(int graphTypeCode);

    // Child-element names the reader knows; the first empty entry ends the table.
    static const char* const m_strNodeNameList[kNodeNameCount];

    std::string m_strFileName = "ZyvaneConfig.xml";
    // Rebuilt at every read and save from m_wszPath and m_strFileName.
    std::wstring m_wszFullPath;
    std::wstring m_wszPath;
    // "Original Language" means the built-in texts.
    std::wstring m_wszLanguageVersion = L"Original Language";
    ZyLogFont m_LOGFONT;
    // 0x00BBGGRR, kept signed as the file writes it.
    std::int32_t m_lDefaultFontColor = 0;

    ZyFormat m_ClassDefFormat;
    // Its font format goes to every new graph and free text.
    ZyFormat m_GeneralDefFormat;
    ZyFormat m_ActorDefFormat;
    ZyFormat m_UseCaseDefFormat;
    ZyFormat m_InterfaceDefFormat;
    ZyFormat m_ObjectDefFormat;
    ZyFormat m_StateDefFormat;
    ZyFormat m_StartDefFormat;
    ZyFormat m_EndDefFormat;
    ZyFormat m_ActivityDefFormat;
    ZyFormat m_DecisionDefFormat;
    ZyFormat m_SynchronizationDefFormat;
    ZyFormat m_SwimlaneDefFormat;
    ZyFormat m_ObjectInSeqDefFormat;
    // The activation bar on a lifeline.
    ZyFormat m_ActivationDefFormat;
    ZyFormat m_ComponentDefFormat;
    ZyFormat m_NodeDefFormat;
    ZyFormat m_DeviceDefFormat;
    ZyFormat m_PackageDefFormat;
    ZyFormat m_NoteDefFormat;

    // The main window's rectangle as left, top, right, bottom.
    int m_iWindowX = 0;
    int m_iWindowY = 0;
    int m_iWindowWidth = 1000;
    int m_iWindowHeight = 700;
    // 3 maximised, 1 restored.
    int m_iDiagramWndStatus = 3;
    // One bit per toolbar, status bar and docking bar; all shown by default.
    int m_iStatusOfToolBarShow = 0x0FFFFFFF;
    bool m_bShowStartDialog = true;
    // The file last chosen in the open and save dialogs.
    std::string m_strRecentPath;
    // The workspace pane's rectangle as left, top, right, bottom.
    int m_iWorkspaceWndX = 0;
    int m_iWorkspaceWndY = 0;
    int m_iWorkspaceWndWidth = 200;
    int m_iWorkspaceWndHeight = 500;
    int m_iWorkspaceDocking = 1;
    // Oldest entry at the front.
    RecentFileQueue m_queRecentWorkspace;
    RecentFileQueue m_queRecentModel;
    // Never written to the file.
    RecentFileQueue m_queRecentLibrary;
    // The program that opens generated source files; see GetEditorArguments.
    std::string m_strDefaultEditor;

private:
    ZyApplicationConfig();

    void RebuildFullPath();
    int ReadFile();
    void TakeBaseline();
    void MergeWithFile();
    bool BuildDocument(std::string& text) const;
    void ApplyDocument(const xercesc::DOMElement* root);

    std::string m_strSaveError;
    // The members as last read from or written to the file; none before a read.
    std::shared_ptr<const ZyApplicationConfig> m_pBaseline;

    static std::wstring m_wszTempDir;
    static std::wstring m_wszMyDocumentDir;
};
