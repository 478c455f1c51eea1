#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

#include "CodeLanguageEntry.h"
#include "CommandLineInfo.h"
#include "FileFolderHelpers.h"
#include "FileKind.h"
#include "ICommandTarget.h"
#include "IFrameApplication.h"
#include "IWorkspaceHost.h"

class CMainFrame;
class CZyWorkspaceDoc;
class IModelTree;
class IUiServices;
class InterfaceLanguages;
class ZyApplicationConfig;
class ZyWorkspace;

// The one application object: it starts the program (languages, templates,
// configuration, main window, the file named on the command line, the start
// sheet), holds what the rest of the program reaches through it, opens files
// by path and writes the configuration at exit.
class CZyvaneDesignerApp : public QObject, public ICommandTarget, public IWorkspaceHost, public IFrameApplication
{
    Q_OBJECT

public:
    // `programDir` is the folder of the program, which holds Languages and
    // FgcConfigFiles.
    CZyvaneDesignerApp(IUiServices& services, const QString& programDir);
    ~CZyvaneDesignerApp() override;

    // The running application object, or null.
    static CZyvaneDesignerApp* Instance() { return m_pInstance; }
    static QString HomePageUrl();

    // Start-up; false ends the program (ExitInstance still runs).
    bool InitInstance(const QStringList& arguments);
    // Writes the configuration; returns the exit code.
    int ExitInstance();
    // InitInstance, the event loop, ExitInstance.
    int Run(const QStringList& arguments);

    bool ProcessShellCommand(const CommandLineInfo& commandLine);
    int ReadConfig();

    // The one way a file enters the workspace: tried as a model, then as a
    // workspace, then as a package library. 0 after message 51553 when none
    // of the three reads it; the Output bar then says why.
    int OpenFileByPath(std::string path) override;
    // Each: 1 when the file was read as that kind (also when it was then
    // refused, or when the user kept the current workspace), else 0. What
    // the read left out is shown to the user.
    int OpenModelFile(std::string path) override;
    int OpenWorkspaceFile(std::string path) override;
    int OpenLibraryFile(std::string path) override;
    void DocumentFilesChanged() override;
    // Offers every changed document for saving, closes the windows and
    // sheets of the workspace and puts an empty workspace in its place.
    // False, with everything left open, when the user cancels.
    bool SaveAndCloseWorkspace() override;
    void ShowStartSheet(int page) override;

    void OnAppAbout();
    void OnFileOpen();
    void OnHelpContent();
    void OnHomePage();

    // The targets asked for a command, in order: the active diagram window,
    // the frame, the application, the workspace document.
    std::vector<ICommandTarget*> CommandTargets() override;
    bool UpdateCommand(int id, State& state) override;
    bool ExecuteCommand(int id) override;

    // The placement the main window gets from the stored rectangle: moved and
    // shrunk onto the screen that holds most of it.
    static QRect ClampToScreen(const QRect& stored);

    CMainFrame* MainFrame() const { return m_pMainFrame.get(); }
    InterfaceLanguages* Languages() const override { return m_pLanguages.get(); }
    QString HomePage() const override { return HomePageUrl(); }
    const std::vector<CodeLanguageEntry>& CodeLanguages() const override { return m_listCodeLanguage; }
    QString TemplateFolder() const override;
    void RegisterModelTree(IModelTree* tree) override { m_pModelTreeView = tree; }
    ZyDiagram* MakeNewDiagram(int diagramType) override;
    void MainWindowClosed() override;
    IUiServices& Services() override { return m_services; }
    ZyApplicationConfig* Config() override { return m_pConfig; }
    IModelTree* ModelTree() override { return m_pModelTreeView; }
    FrameSwitchboard* Switchboard() override;
    void ShowCodeLanguage(const std::string& language) override;
    void ChooseDiagramInFront() override;
    ZyDiagram* DiagramInFront() const override;
    void ShowStatus(int stringId) override;
    FileFolderHelpers& Files() { return m_files; }
    const QString& ProgramDir() const { return m_strProgramDir; }

    std::vector<CodeLanguageEntry> m_listCodeLanguage;
    std::unique_ptr<CZyWorkspaceDoc> m_pWorkspaceDoc;
    ZyApplicationConfig* m_pConfig;
    // Registered by the model tree when the main window makes it.
    IModelTree* m_pModelTreeView = nullptr;
    int m_nLastKeyDown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows and places the main window once.
    void ShowMainWindow();
    void ResolveLanguageOf(class ZyDoc& document);
    void ShowLoadReport(const class ZyLoadReport& report, const std::string& path);
    // Asks about each member of the workspace read from `path` that did not
    // join it: find its file, keep it listed, or remove it.
    void SettleUnreadMembers(ZyWorkspace& workspace, const std::string& path);
    // Reads `file` as a model (or library) and adds it; false, after telling
    // the user, when it cannot join.
    bool AddFoundMember(ZyWorkspace& workspace, bool library, const std::string& file);
    // Keeps why the file could not be read as that kind, for OpenFileByPath.
    void NoteOpenFailure(FileKind::Kind kind, const std::string& path, const class ZyLoadReport& report);
    void NoteOpenFailure(FileKind::Kind kind, const std::string& path, const std::string& reason);
    // The Output bar's lines for a file no reader took: the reason of the
    // kind its extension names, else the reason of each kind tried.
    QStringList OpenFailureLines(const std::string& path) const;

    static CZyvaneDesignerApp* m_pInstance;

    IUiServices& m_services;
    QString m_strProgramDir;
    FileFolderHelpers m_files;
    std::unique_ptr<InterfaceLanguages> m_pLanguages;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    CommandLineInfo m_commandLine;
    QMetaObject::Connection m_selectionFollower;
    bool m_bEventLoopRunning = false;
    bool m_bConfigLocated = false;
    bool m_bBusy = false;
    // The message pane's text when the running long step began.
    QString m_strPromptBeforeStep;
    // Filled by the Open...File readers that fail, in the order they tried.
    std::vector<std::pair<FileKind::Kind, QString>> m_openFailures;
};
