#include "CZyvaneDesignerApp.h"

#include <algorithm>
#include <malloc.h>
#include <cstdio>
#include <utility>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include "AltKeyText.h"
#include "CAboutDlg.h"
#include "CMainFrame.h"
#include "AppStartSheetActions.h"
#include "CNewModelPropertySheet.h"
#include "CSplashWnd.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneModelTreeView.h"
#include "CommandIds.h"
#include "CommandRegistry.h"
#include "DiagramMaker.h"
#include "DocumentSaver.h"
#include "FileFolderHelpers.h"
#include "FileKind.h"
#include "FrameSwitchboard.h"
#include "GraphClipboard.h"
#include "IDiagramView.h"
#include "IDiagramWindow.h"
#include "IModelTree.h"
#include "IUiServices.h"
#include "InterfaceLanguages.h"
#include "KeyboardContextMenu.h"
#include "LoadReportText.h"
#include "StringTable.h"
#include "TemplateList.h"
#include "WorkspaceFileCommands.h"
#include "ZyApplicationConfig.h"
#include "ZyLoadReport.h"
#include "ZyPackage.h"
#include "ZyUserMessage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

CZyvaneDesignerApp* CZyvaneDesignerApp::m_pInstance = nullptr;

namespace {

constexpr int kDefaultRight = 1000;
constexpr int kDefaultBottom = 700;
// Ten seconds of the start check's ticks.
constexpr int kQuitCloseAttempts = 100;

// The rectangle the configuration asks for; an empty one gives the default.
QRect WantedWindowRect(const QRect& stored)
{
    return stored.width() <= 0 || stored.height() <= 0 ? QRect(0, 0, kDefaultRight, kDefaultBottom) : stored;
}

void ShowLibraryMessage(const std::string& text, const std::string& caption)
{
    if (CZyvaneDesignerApp* app = CZyvaneDesignerApp::Instance())
        app->Services().ShowText(QString::fromStdString(text), QString::fromStdString(caption));
}

// A document whose linked library was found elsewhere than the path it
// stores: the place found is what its next save writes, so it holds a change
// the user is asked about and Save writes, instead of a report repeated at
// every opening.
void MarkIfFoundElsewhere(ZyDoc& document, const ZyLoadReport& report)
{
    if (report.Count(ZyLoadReport::Kind::FoundElsewhere) != 0)
        document.SetModifyFlag(true);
}

} // namespace

CZyvaneDesignerApp::CZyvaneDesignerApp(IUiServices& services, const QString& programDir)
    : m_pConfig(ZyApplicationConfig::GetCurrConfig()), m_services(services), m_strProgramDir(programDir),
      m_files(services)
{
    m_pInstance = this;
    FileFolderHelpers::SetProgramFolder(programDir.toStdString());
    ZyUserMessage::SetHandler(&ShowLibraryMessage);
    qApp->installEventFilter(this);
}

CZyvaneDesignerApp::~CZyvaneDesignerApp()
{
    qApp->removeEventFilter(this);
    // The tree goes with the main window, before the document.
    disconnect(m_selectionFollower);
    if (m_pMainFrame && m_pMainFrame->ModelTree())
        m_pMainFrame->ModelTree()->SetDocument(nullptr);
    m_pModelTreeView = nullptr;
    m_pMainFrame.reset();
    m_pWorkspaceDoc.reset();
    ZyUserMessage::SetHandler(nullptr);
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

QString CZyvaneDesignerApp::HomePageUrl()
{
    return QStringLiteral(ZYVANE_HOMEPAGE_URL);
}

bool CZyvaneDesignerApp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        m_nLastKeyDown = static_cast<QKeyEvent*>(event)->key();
    if (CSplashWnd::FilterAppMessage(event))
        return true;
    if (KeyboardContextMenu::FilterAppMessage(watched, event))
        return true;
    if (AltKeyText::FilterAppMessage(watched, event))
        return true;
    return QObject::eventFilter(watched, event);
}

int CZyvaneDesignerApp::ReadConfig()
{
    const int result = m_pConfig->ReadApplicationConfig();
    const QString path = QString::fromStdWString(m_pConfig->m_wszFullPath);
    if (result == 0 && !path.isEmpty() && QFileInfo::exists(path)) {
        // The defaults are written over this file at exit: keep what the user
        // had, so that a damaged file can still be looked at or mended.
        const QString copy = path + QStringLiteral(".bad");
        QFile::remove(copy);
        QFile::copy(path, copy);
    }
    return result;
}

QRect CZyvaneDesignerApp::ClampToScreen(const QRect& stored)
{
    const QRect rect = WantedWindowRect(stored);
    // The screen under the rectangle's centre, else the primary one: a
    // window left on a screen that is gone comes back where it can be seen.
    QScreen* screen = QGuiApplication::screenAt(rect.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return rect;
    const QRect available = screen->availableGeometry();
    const int width = std::min(rect.width(), available.width());
    const int height = std::min(rect.height(), available.height());
    const int x = std::clamp(rect.x(), available.left(), available.left() + available.width() - width);
    const int y = std::clamp(rect.y(), available.top(), available.top() + available.height() - height);
    return QRect(x, y, width, height);
}

bool CZyvaneDesignerApp::InitInstance(const QStringList& arguments)
{
    if (!m_commandLine.Parse(arguments)) {
        std::fprintf(stderr, "Zyvane: %s\n", qPrintable(m_commandLine.Error()));
        return false;
    }
    CSplashWnd::SetEnabled(m_commandLine.m_bShowSplash);

    m_pLanguages = std::make_unique<InterfaceLanguages>(m_pConfig, [this]() {
        if (m_pMainFrame)
            m_pMainFrame->ReloadMenu();
        // The tree's folders are named in the interface language and found
        // again by their names, so they are made anew.
        if (m_pWorkspaceDoc)
            m_pWorkspaceDoc->RebuildTree();
        // Diagrams show words of the interface language too (an undefined
        // trigger, "Read only" in the caption).
        if (m_pMainFrame)
            for (IDiagramWindow* window : m_pMainFrame->Switchboard().DiagramWindows()) {
                window->RefreshContent();
                if (IDiagramView* view = window->GetView())
                    view->RedrawDiagram();
            }
    });
    m_pLanguages->LoadLanguageList(QDir(m_strProgramDir).filePath(QStringLiteral("Languages")));
    TemplateList::LoadTemplateList(QDir(m_strProgramDir).filePath(QStringLiteral("FgcConfigFiles")),
                                   m_listCodeLanguage);

    m_pConfig->UseStandardFolders();
    m_bConfigLocated = true;
    // Found at run time; a DefaultEditor in the configuration file wins.
    m_pConfig->m_strDefaultEditor = ZyApplicationConfig::FindDefaultEditor();
    ReadConfig();

    m_pMainFrame = std::make_unique<CMainFrame>(*this);
    if (!m_pMainFrame->Create())
        return false;
    CSplashWnd::ShowAtStartup(m_pMainFrame.get());

    m_pWorkspaceDoc = std::make_unique<CZyWorkspaceDoc>(*this);
    // The tree's Cut, Delete and context-menu commands go to the document.
    m_pMainFrame->ModelTree()->SetDocument(m_pWorkspaceDoc.get());
    // The current model, library and package follow the tree's selection;
    // the commands' states are taken again once they have.
    const auto follow = [this]() {
        m_pWorkspaceDoc->GetSelectedPackage();
        m_pMainFrame->Registry().UpdateAll();
    };
    m_selectionFollower =
        connect(m_pMainFrame->ModelTree(), &QTreeWidget::itemSelectionChanged, m_pWorkspaceDoc.get(), follow);
    // The chosen language first: a file named on the command line may ask
    // questions or list what it could not read while it opens.
    m_pMainFrame->ReloadMenu();
    m_pLanguages->ApplyLanguage(QString::fromWCharArray(m_pConfig->GetLanguageVersion()).toStdString());
    if (!ProcessShellCommand(m_commandLine))
        return false;

    CSplashWnd::StartupDone();

    ShowMainWindow();

    if (m_pConfig->m_bShowStartDialog)
        ShowStartSheet(CNewModelPropertySheet::kNewModelPage);
    return true;
}

void CZyvaneDesignerApp::ShowStartSheet(int page)
{
    AppStartSheetActions::RunSheet(*this, page);
}

int CZyvaneDesignerApp::ExitInstance()
{
    // Before start-up found the user's configuration there is nothing of
    // theirs to write, and the defaults must not replace their file.
    if (m_bConfigLocated)
        m_pConfig->SaveApplicationConfig();
    return 0;
}

int CZyvaneDesignerApp::Run(const QStringList& arguments)
{
    // The build's start check: answer the start sheet by closing it, then
    // report the main window and close it the way a user does. A question
    // about unsaved changes is answered "Discard": the check never writes the
    // user's files, and a file it was given may open marked changed.
    QTimer quitter;
    bool reported = false;
    int closeAttempts = 0;
    if (CommandLineInfo probe; probe.Parse(arguments) && probe.m_bQuitAfterStart) {
        connect(&quitter, &QTimer::timeout, this, [this, &quitter, &reported, &closeAttempts]() {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                if (QAbstractButton* discard = box ? box->button(QMessageBox::Discard) : nullptr)
                    discard->click();
                else
                    modal->close();
                return;
            }
            if (!m_pMainFrame || !m_bEventLoopRunning)
                return;
            if (!reported) {
                reported = true;
                QStringList menus;
                for (QAction* action : m_pMainFrame->menuBar()->actions())
                    menus.append(action->text());
                std::printf("window: %s\nmenus: %s\n", m_pMainFrame->isVisible() ? "shown" : "hidden",
                            qPrintable(menus.join(u'|')));
                std::fflush(stdout);
            }
            // A close that something keeps refusing ends the check as a
            // failure instead of leaving it running.
            if (++closeAttempts > kQuitCloseAttempts) {
                quitter.stop();
                std::fprintf(stderr, "Zyvane: the main window did not close\n");
                QApplication::exit(1);
                return;
            }
            // Queued, so that a question the closing asks runs in the event
            // loop, where this timer can still answer it.
            QMetaObject::invokeMethod(m_pMainFrame.get(), &QWidget::close, Qt::QueuedConnection);
        });
        quitter.start(100);
    }
    const bool started = InitInstance(arguments);
    int result = 1;
    if (started) {
        m_bEventLoopRunning = true;
        result = QApplication::exec();
    }
    // Also after a failed start, so that the configuration is never lost.
    ExitInstance();
    return started ? result : 1;
}

void CZyvaneDesignerApp::ShowMainWindow()
{
    if (m_pMainFrame->isVisible())
        return;
    m_pMainFrame->show();
    const QRect stored(m_pConfig->m_iWindowX, m_pConfig->m_iWindowY, m_pConfig->m_iWindowWidth - m_pConfig->m_iWindowX,
                       m_pConfig->m_iWindowHeight - m_pConfig->m_iWindowY);
    m_pMainFrame->PlaceWindow(ClampToScreen(stored), WantedWindowRect(stored).size());
    m_pMainFrame->update();
}

bool CZyvaneDesignerApp::ProcessShellCommand(const CommandLineInfo& commandLine)
{
    switch (commandLine.m_nShellCommand) {
    case CommandLineInfo::ShellCommand::FileNew:
        return m_pMainFrame != nullptr;
    case CommandLineInfo::ShellCommand::FileOpen:
        // A large file takes seconds to read: the window shows first, so that
        // the user sees the program working on it.
        ShowMainWindow();
        // The model, the recent lists and later file dialogs keep this path:
        // as typed it would mean another file once the folder differs.
        OpenFileByPath(QFileInfo(commandLine.m_strFileName).absoluteFilePath().toStdString());
        return true;
    }
    return true;
}

void CZyvaneDesignerApp::ShowStatus(int stringId)
{
    if (!m_pMainFrame)
        return;
    // Shown before a long step begins, not after it: the step in the status
    // bar, the busy cursor, and the window painted again where a closed menu
    // or dialog left its picture. Afterwards the prompt that was there (the
    // idle text, or the chosen tool's) comes back.
    if (stringId) {
        if (!m_bBusy) {
            m_strPromptBeforeStep = m_pMainFrame->PaneText(0);
            QApplication::setOverrideCursor(Qt::WaitCursor);
            m_bBusy = true;
        }
        m_pMainFrame->SetPaneText(0, StringTable::Text(stringId));
        if (m_pMainFrame->isVisible())
            m_pMainFrame->repaint();
    } else if (m_bBusy) {
        m_pMainFrame->SetPaneText(0, m_strPromptBeforeStep);
        QApplication::restoreOverrideCursor();
        m_bBusy = false;
    }
}

FrameSwitchboard* CZyvaneDesignerApp::Switchboard()
{
    return m_pMainFrame ? &m_pMainFrame->Switchboard() : nullptr;
}

QString CZyvaneDesignerApp::TemplateFolder() const
{
    return QDir(m_strProgramDir).filePath(QStringLiteral("FgcConfigFiles")) + u'/';
}

void CZyvaneDesignerApp::ChooseDiagramInFront()
{
    if (m_pMainFrame)
        m_pMainFrame->ChooseDiagramInFront();
}

ZyDiagram* CZyvaneDesignerApp::DiagramInFront() const
{
    return m_pMainFrame ? m_pMainFrame->CurrentDiagram() : nullptr;
}

void CZyvaneDesignerApp::ShowCodeLanguage(const std::string& language)
{
    if (m_pMainFrame)
        m_pMainFrame->SetPaneText(4, QString::fromStdString(language));
}

void CZyvaneDesignerApp::ResolveLanguageOf(ZyDoc& document)
{
    std::string language = document.GetLanguage();
    TemplateList::ResolveTemplateLanguage(m_listCodeLanguage, language);
    if (language != document.GetLanguage())
        document.SetLanguage(language);
}

void CZyvaneDesignerApp::ShowLoadReport(const ZyLoadReport& report, const std::string& path)
{
    if (!report.IsEmpty())
        m_services.ShowText(LoadReportText::OfLoadReport(report, path), StringTable::Text(StringTable::kAppTitle));
}

void CZyvaneDesignerApp::NoteOpenFailure(FileKind::Kind kind, const std::string& path, const ZyLoadReport& report)
{
    for (const ZyLoadReport::Entry& entry : report.GetEntries())
        if (entry.kind == ZyLoadReport::Kind::UnreadableFile) {
            m_openFailures.emplace_back(kind, LoadReportText::Line(entry));
            return;
        }
    NoteOpenFailure(kind, path, std::string());
}

void CZyvaneDesignerApp::NoteOpenFailure(FileKind::Kind kind, const std::string& path, const std::string& reason)
{
    const QString file = QString::fromStdString(path);
    m_openFailures.emplace_back(kind, reason.empty() ? tr("the file '%1' could not be read.").arg(file)
                                                     : tr("the file '%1' could not be read: %2.")
                                                           .arg(file, QString::fromStdString(reason)));
}

QStringList CZyvaneDesignerApp::OpenFailureLines(const std::string& path) const
{
    const QString suffix = QFileInfo(QString::fromStdString(path)).suffix();
    for (const auto& [kind, text] : m_openFailures)
        if (suffix.compare(QString::fromUtf8(FileKind::Of(kind).extension), Qt::CaseInsensitive) == 0)
            return {text};
    QStringList lines;
    for (const auto& [kind, text] : m_openFailures)
        lines << (kind == FileKind::Kind::Model       ? tr("As a model: %1")
                  : kind == FileKind::Kind::Workspace ? tr("As a workspace: %1")
                                                      : tr("As a library: %1"))
                     .arg(text);
    return lines;
}

void CZyvaneDesignerApp::DocumentFilesChanged()
{
    if (m_pWorkspaceDoc)
        m_pWorkspaceDoc->UpdateFileLocks();
}

int CZyvaneDesignerApp::OpenFileByPath(std::string path)
{
    m_openFailures.clear();
    if (OpenModelFile(path) || OpenWorkspaceFile(path) || OpenLibraryFile(path))
        return 1;
    // Written before the message box stops the program, so that the reason
    // is there to read while it is up.
    if (m_pMainFrame)
        for (const QString& line : OpenFailureLines(path))
            m_pMainFrame->AppendOutputLine(line);
    // A file named as one of ours that no reader could take is damaged,
    // most often cut short: "cannot distinguish" would send the user
    // looking for the wrong fault.
    const QFileInfo file(QString::fromStdString(path));
    const auto kinds = FileKind::All();
    const bool ours = std::any_of(kinds.begin(), kinds.end(), [&file](const FileKind::Entry& kind) {
        return file.suffix().compare(QString::fromUtf8(kind.extension), Qt::CaseInsensitive) == 0;
    });
    if (ours && file.isFile() && file.isReadable())
        m_services.ShowText(
            tr("The file \"%1\" is damaged or incomplete. The Output bar shows where reading stopped.")
                .arg(file.absoluteFilePath()),
            StringTable::Text(StringTable::kAppTitle));
    else
        m_services.ShowMessage(StringTable::kCannotDistinguishFile);
    return 0;
}

int CZyvaneDesignerApp::OpenModelFile(std::string path)
{
    ShowStatus(StringTable::kReadingModel);
    ZyLoadReport report;
    ZyWorkspace* workspace = m_pWorkspaceDoc->m_pWorkspace;
    // Most often the refusal comes before the file is parsed: a large model
    // read whole only to be refused took seconds and hundreds of megabytes.
    bool nameTaken = false;
    const auto acceptName = [workspace, &nameTaken](const std::string& name) {
        nameTaken = workspace->SearchUMLModel(name) != nullptr;
        return !nameTaken;
    };
    ZyvaneModel* model = ZyvaneModel::ReadModel(FileFolderHelpers::Wide(path), &report, acceptName);
    if (model && workspace->SearchUMLModel(model->GetModelName())) {
        nameTaken = true;
        m_pWorkspaceDoc->m_pFactory->DestoryUMLModel(&model);
        // A large model leaves hundreds of megabytes in the allocator's free
        // lists; hand them back before the user reads the refusal.
        malloc_trim(0);
    }
    ShowStatus(0);
    m_pConfig->m_strRecentPath = path;
    if (nameTaken) {
        m_services.ShowMessage(StringTable::kModelNameExists);
        return 1;
    }
    if (!model) {
        NoteOpenFailure(FileKind::Kind::Model, path, report);
        return 0;
    }
    ResolveLanguageOf(*model);
    MarkIfFoundElsewhere(*model, report);
    workspace->AddModel(model, false);
    m_pConfig->AddRecentModel(RecentFile{model->GetModelName(), FileFolderHelpers::Wide(path)});
    if (m_pModelTreeView)
        m_pModelTreeView->AddModelItem(model);
    DocumentFilesChanged();
    ShowLoadReport(report, path);
    return 1;
}

int CZyvaneDesignerApp::OpenWorkspaceFile(std::string path)
{
    // Whether the file is a workspace at all is learnt from the file alone,
    // with no member read: the members are read only once the workspace in
    // hand is settled, so that a member its closing questions save (the
    // same workspace opened over itself) is read as it was just saved, and
    // a later save does not write the older state back.
    ShowStatus(StringTable::kReadingWorkspace);
    std::string why;
    // A file without a name would take a temporary name: the counter is
    // left as it was, for the read that counts.
    const unsigned long tempNumber = ZyWorkspace::GetTempNumber();
    const bool isWorkspace =
        std::unique_ptr<ZyWorkspace>(
            ZyWorkspace::ReadWorkspace(FileFolderHelpers::Wide(path), nullptr, ZyWorkspace::MemberReaders{}, &why)) !=
        nullptr;
    ZyWorkspace::SetTempNumber(tempNumber);
    ShowStatus(0);
    if (!isWorkspace) {
        NoteOpenFailure(FileKind::Kind::Workspace, path, why);
        return 0;
    }
    // The user keeps the open workspace; the file was one all the same.
    if (!SaveAndCloseWorkspace())
        return 1;

    ShowStatus(StringTable::kReadingWorkspace);
    // What the reads of the members left out is shown as for files opened
    // by themselves.
    std::vector<std::pair<std::string, ZyLoadReport>> reports;
    ZyWorkspace::MemberReaders readers;
    readers.model = [&reports](const std::wstring& file) {
        ZyLoadReport report;
        ZyvaneModel* model = ZyvaneModel::ReadModel(file, &report);
        if (model)
            MarkIfFoundElsewhere(*model, report);
        if (model && !report.IsEmpty())
            reports.emplace_back(QString::fromStdWString(file).toStdString(), std::move(report));
        return model;
    };
    readers.library = [&reports](const std::wstring& file) {
        ZyLoadReport report;
        ZyPackage* library = ZyPackage::ReadLibrary(file.c_str(), 0, &report);
        if (library)
            MarkIfFoundElsewhere(*library, report);
        if (library && !report.IsEmpty())
            reports.emplace_back(QString::fromStdWString(file).toStdString(), std::move(report));
        return library;
    };
    std::vector<ZyWorkspace::UnreadMember> unread;
    ZyWorkspace* workspace = ZyWorkspace::ReadWorkspace(FileFolderHelpers::Wide(path), &unread, readers, &why);
    ShowStatus(0);
    if (!workspace) {
        // Gone or spoilt while the questions were up.
        NoteOpenFailure(FileKind::Kind::Workspace, path, why);
        return 0;
    }
    // The places the members were found at are written at the next save,
    // as the report below says: the workspace holds a change to save.
    if (!workspace->GetMovedMembers().empty())
        workspace->SetModifyFlag(true);
    m_pWorkspaceDoc->ReplaceWorkspace(workspace);
    m_pConfig->m_strRecentPath = path;
    m_pConfig->AddRecentWorkspace(RecentFile{workspace->GetName(), FileFolderHelpers::Wide(path)});
    if (!workspace->GetMovedMembers().empty())
        m_services.ShowText(LoadReportText::OfMovedMembers(workspace->GetMovedMembers(), path),
                            StringTable::Text(StringTable::kAppTitle));
    if (!unread.empty())
        m_services.ShowText(LoadReportText::OfUnreadMembers(unread, path), StringTable::Text(StringTable::kAppTitle));
    ShowLoadReport(workspace->GetReadReport(), path);
    for (const auto& [file, report] : reports) {
        // A member that was read but not kept is listed above already.
        const bool kept = std::none_of(unread.begin(), unread.end(), [&file](const ZyWorkspace::UnreadMember& member) {
            return QString::fromStdWString(member.fileName).toStdString() == file;
        });
        if (kept)
            ShowLoadReport(report, file);
    }
    SettleUnreadMembers(*workspace, path);
    return 1;
}

void CZyvaneDesignerApp::SettleUnreadMembers(ZyWorkspace& workspace, const std::string& path)
{
    const std::vector<ZyWorkspace::UnreadMember> unread = workspace.GetUnreadMembers();
    for (const ZyWorkspace::UnreadMember& member : unread) {
        const QString text =
            StringTable::Text(StringTable::kUnreadMemberQuestion).arg(LoadReportText::UnreadMemberLine(member));
        switch (m_services.AskFindKeepRemove(text, StringTable::Text(StringTable::kAppTitle))) {
        case IUiServices::MissingFileAnswer::Remove:
            workspace.ForgetUnreadMember(member.library, member.fileName);
            break;
        case IUiServices::MissingFileAnswer::Find:
            if (AddFoundMember(workspace, member.library,
                               m_services.ChooseOpenFile(QString::fromStdString(FileFolderHelpers::FolderOf(path)),
                                                         FileKind::OpenFilter())
                                   .toStdString()))
                workspace.ForgetUnreadMember(member.library, member.fileName);
            break;
        case IUiServices::MissingFileAnswer::Keep:
            break;
        }
    }
}

bool CZyvaneDesignerApp::AddFoundMember(ZyWorkspace& workspace, bool library, const std::string& file)
{
    if (file.empty())
        return false;
    ZyLoadReport report;
    const std::wstring wide = FileFolderHelpers::Wide(file);
    bool added = false;
    int refusal = StringTable::kCannotDistinguishFile;
    // Adding without rename refuses a name that a member already has.
    if (library) {
        ZyPackage* read = ZyPackage::ReadLibrary(wide.c_str(), 0, &report);
        if (read)
            MarkIfFoundElsewhere(*read, report);
        added = read && workspace.AddLibrary(read, false);
        if (added && m_pModelTreeView)
            m_pModelTreeView->AddLibraryItem(read);
        else if (read && !added) {
            refusal = StringTable::kLibraryNameExists;
            m_pWorkspaceDoc->m_pFactory->DestoryPackage(&read);
        }
    } else {
        ZyvaneModel* read = ZyvaneModel::ReadModel(wide, &report);
        if (read)
            MarkIfFoundElsewhere(*read, report);
        added = read && workspace.AddModel(read, false);
        if (added && m_pModelTreeView)
            m_pModelTreeView->AddModelItem(read);
        else if (read && !added) {
            refusal = StringTable::kModelNameExists;
            m_pWorkspaceDoc->m_pFactory->DestoryUMLModel(&read);
        }
    }
    if (!added) {
        m_services.ShowMessage(refusal);
        return false;
    }
    DocumentFilesChanged();
    ShowLoadReport(report, file);
    return true;
}

int CZyvaneDesignerApp::OpenLibraryFile(std::string path)
{
    ShowStatus(StringTable::kReadingLibrary);
    ZyLoadReport report;
    ZyPackage* library = ZyPackage::ReadLibrary(FileFolderHelpers::Wide(path).c_str(), 0, &report);
    ShowStatus(0);
    if (!library) {
        NoteOpenFailure(FileKind::Kind::Library, path, report);
        return 0;
    }
    ResolveLanguageOf(*library);
    MarkIfFoundElsewhere(*library, report);
    m_pConfig->m_strRecentPath = path;
    ZyWorkspace* workspace = m_pWorkspaceDoc->m_pWorkspace;
    if (workspace->SearchLibrary(library->ZyRoot::GetName())) {
        m_services.ShowMessage(StringTable::kLibraryNameExists);
        m_pWorkspaceDoc->m_pFactory->DestoryPackage(&library);
        return 1;
    }
    workspace->AddLibrary(library, false);
    if (m_pModelTreeView)
        m_pModelTreeView->AddLibraryItem(library);
    DocumentFilesChanged();
    ShowLoadReport(report, path);
    return 1;
}

bool CZyvaneDesignerApp::SaveAndCloseWorkspace()
{
    if (!m_pWorkspaceDoc)
        return true;
    if (!m_pWorkspaceDoc->FileCommands().SaveAndCloseWorkspace())
        return false;
    m_pWorkspaceDoc->ReplaceWorkspace(nullptr);
    return true;
}

ZyDiagram* CZyvaneDesignerApp::MakeNewDiagram(int diagramType)
{
    if (!m_pWorkspaceDoc)
        return nullptr;
    return DiagramMaker::CreateNewDiagram(diagramType, m_pWorkspaceDoc->GetCurrentPackage(),
                                          *m_pWorkspaceDoc->m_pFactory, ModelTree());
}

void CZyvaneDesignerApp::MainWindowClosed()
{
    // The copied graphs belong to diagrams that are closed now.
    GraphClipboard::Instance().Clear();
}

void CZyvaneDesignerApp::OnAppAbout()
{
    CAboutDlg about(m_services, HomePageUrl(), m_pMainFrame.get());
    m_services.RunDialog(about);
}

void CZyvaneDesignerApp::OnFileOpen()
{
    const QString start = QString::fromStdString(m_pWorkspaceDoc->FileCommands().Saver().RecentFolder());
    const QString path = m_services.ChooseOpenFile(start, FileKind::OpenFilter());
    if (!path.isEmpty())
        OpenFileByPath(path.toStdString());
}

void CZyvaneDesignerApp::OnHelpContent()
{
    const QString page = QDir(m_strProgramDir).filePath(QStringLiteral("Help/index.html"));
    if (!m_services.OpenUrl(QUrl::fromLocalFile(page)))
        m_services.ShowText(StringTable::Text(StringTable::kHelpNotOpened).arg(QDir::toNativeSeparators(page)),
                            StringTable::Text(StringTable::kAppTitle));
}

void CZyvaneDesignerApp::OnHomePage()
{
    // As Help Content does: without a browser the user gets the address.
    if (!HomePageUrl().isEmpty() && !m_services.OpenUrl(QUrl(HomePageUrl())))
        m_services.ShowText(StringTable::Text(StringTable::kHomePageNotOpened).arg(HomePageUrl()),
                            StringTable::Text(StringTable::kAppTitle));
}

std::vector<ICommandTarget*> CZyvaneDesignerApp::CommandTargets()
{
    std::vector<ICommandTarget*> targets;
    // The active diagram view first: the palette and its tools are its own.
    if (m_pMainFrame)
        if (IDiagramView* view = m_pMainFrame->ActiveDiagramView())
            targets.push_back(dynamic_cast<ICommandTarget*>(view));
    if (m_pMainFrame)
        targets.push_back(m_pMainFrame.get());
    targets.push_back(this);
    // The tree's own context-menu commands, before the document's.
    if (m_pMainFrame && m_pMainFrame->ModelTree())
        targets.push_back(m_pMainFrame->ModelTree());
    if (m_pWorkspaceDoc)
        targets.push_back(m_pWorkspaceDoc.get());
    return targets;
}

bool CZyvaneDesignerApp::UpdateCommand(int id, State& state)
{
    switch (id) {
    case ID_APP_ABOUT:
    case ID_FILE_OPEN:
    case ID_FILE_SAVE:
    case ID_HELP_CONTENT:
        return true;
    case ID_HELP_HOME_PAGE:
        state.enabled = !HomePageUrl().isEmpty();
        return true;
    default:
        return false;
    }
}

bool CZyvaneDesignerApp::ExecuteCommand(int id)
{
    switch (id) {
    case ID_APP_ABOUT:
        OnAppAbout();
        return true;
    case ID_FILE_OPEN:
        OnFileOpen();
        return true;
    case ID_FILE_SAVE:
        // Ctrl+S while a label or cell is still edited saves what was typed.
        if (m_pMainFrame)
            m_pMainFrame->Switchboard().TakeEditsInProgress();
        if (m_pWorkspaceDoc)
            m_pWorkspaceDoc->FileCommands().OnSaveDocumentOf(m_pMainFrame ? m_pMainFrame->CurrentDiagram() : nullptr);
        return true;
    case ID_HELP_CONTENT:
        OnHelpContent();
        return true;
    case ID_HELP_HOME_PAGE:
        OnHomePage();
        return true;
    default:
        return false;
    }
}
