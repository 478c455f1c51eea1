#include "CMainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QUrl>

#include "CommandIds.h"
#include "CommandRegistry.h"
#include "CommandTable.h"
#include "FrameSwitchboard.h"
#include "IDiagramView.h"
#include "IDiagramWindow.h"
#include "IEditWindow.h"
#include "IFrameApplication.h"
#include "InterfaceLanguages.h"
#include "IUiServices.h"
#include "RecentFileGone.h"
#include "RecentFileMenu.h"
#include "StatusPromptPane.h"
#include "StringTable.h"
#include "WindowListMenu.h"
#include "ToolBarShowBits.h"
#include "ZyApplicationConfig.h"
#include "ZyLanguageExports.h"

namespace {

// Where each Edit command goes on the two kinds of edit window.
struct EditRoute
{
    int id;
    int toDiagramView;
    int toModelTree;
    bool (IEditWindow::*test)() const;
};

constexpr EditRoute kEditRoutes[] = {
    {ID_EDIT_CUT, ID_VIEW_CUT, ID_TREE_CUT, &IEditWindow::CanCut},
    {ID_EDIT_COPY, ID_VIEW_COPY, ID_TREE_COPY, &IEditWindow::CanCopy},
    {ID_EDIT_PASTE, ID_VIEW_PASTE, ID_TREE_PASTE, &IEditWindow::CanPaste},
    {ID_EDIT_DELETE, ID_VIEW_DELETE, ID_TREE_DELETE, &IEditWindow::CanDelete},
    {ID_EDIT_UNDO, IEditWindow::kEditUndo, IEditWindow::kEditUndo, &IEditWindow::CanUndo},
    {ID_EDIT_REDO, IEditWindow::kEditRedo, IEditWindow::kEditRedo, &IEditWindow::CanRedo},
};

const EditRoute* RouteOf(int id)
{
    for (const EditRoute& route : kEditRoutes)
        if (route.id == id)
            return &route;
    return nullptr;
}

// The bar each toggle command shows or hides, by its bit.
struct BarToggle
{
    int id;
    int bit;
};

constexpr BarToggle kBarToggles[] = {
    {ID_VIEW_TOOLBAR, kShowStandardBar},    {ID_VIEW_STATUS_BAR, kShowStatusBar},
    {ID_VIEW_NEW_DIAGRAM_BAR, kShowNewDiagramBar}, {ID_VIEW_SHAPE_BAR, kShowShapeBar},
    {ID_VIEW_UML_BAR, kShowUmlBar},         {ID_VIEW_ORDER_BAR, kShowOrderBar},
    {ID_VIEW_LAYOUT_BAR, kShowLayoutBar},   {ID_WORKSPACE_BAR, kShowWorkspaceBar},
    {ID_OUTPUT_BAR, kShowOutputBar},
};

// In the order of the bits.
constexpr int kBarBits[] = {kShowStandardBar, kShowStatusBar, kShowNewDiagramBar, kShowShapeBar, kShowUmlBar,
                            kShowOrderBar,    kShowLayoutBar, kShowWorkspaceBar,  kShowOutputBar};

// The widest text the view writes into each fixed pane: coordinates turn
// negative while a drag leaves the window, the zoom stops at 1600 %.
constexpr const char* kPaneLongestText[CMainFrame::kStatusPaneCount] = {
    nullptr, "Screen Coord:(-99999,-99999)", "Logic Coord:(-99999,-99999)", "1600%", nullptr};
constexpr int kLanguagePaneWidth = 260;
const char* const kBarSeparatorName = "BarSeparator";

// Room for the text inside the label's frame and margins, with the indent a
// framed label puts before its text.
int PaneWidthFor(const QLabel& label, const QString& text)
{
    const QFontMetrics metrics = label.fontMetrics();
    return metrics.horizontalAdvance(text) + metrics.horizontalAdvance(u'x') + 2 * (label.frameWidth() + label.margin());
}

} // namespace

CMainFrame::CMainFrame(IFrameApplication& app)
    : m_app(app), m_switchboard(std::make_unique<FrameSwitchboard>(*this, app.Config()))
{
    setObjectName(QStringLiteral("MainFrame"));
    setWindowTitle(StringTable::Text(StringTable::kAppTitle));
    m_pRegistry = new CommandRegistry(this, [this]() { return m_app.CommandTargets(); });
    // Which commands may run follows the focus (Edit routing) as well as
    // the open menus.
    connect(qApp, &QApplication::focusChanged, m_pRegistry, [this]() { m_pRegistry->UpdateAll(); });
}

CMainFrame::~CMainFrame()
{
    // The focus still moves while the base class takes the widgets down; by
    // then this is no frame any more and must not be reached through it.
    QObject::disconnect(qApp, &QApplication::focusChanged, m_pRegistry, nullptr);
    DestroyWindows();
}

QToolBar* CMainFrame::MakeToolBar(const QString& name, const char* title, Qt::ToolBarArea area)
{
    auto* bar = new QToolBar(CommandTable::InterfaceText(title), this);
    m_barTitles.emplace_back(bar, title);
    bar->setObjectName(name);
    bar->setIconSize(QSize(16, 16));
    addToolBar(area, bar);
    return bar;
}

void CMainFrame::FillBar(QToolBar* bar, std::span<const CommandTable::Button> buttons)
{
    bar->clear();
    for (const CommandTable::Button& button : buttons) {
        if (button.id == 0) {
            QWidget* separator = bar->widgetForAction(bar->addSeparator());
            separator->setObjectName(QString::fromLatin1(kBarSeparatorName));
            separator->installEventFilter(this);
        } else
            bar->addAction(m_pRegistry->Action(button.id));
    }
}

bool CMainFrame::Create()
{
    m_pMdiArea = new QMdiArea(this);
    m_pMdiArea->setObjectName(QStringLiteral("DiagramArea"));
    setCentralWidget(m_pMdiArea);
    connect(m_pMdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        if (!window && m_pMdiArea->subWindowList().isEmpty())
            ShowNoDiagram();
        if (window && window != m_pFrontWindow)
            DiagramWindowInFront(window);
        m_pRegistry->UpdateAll();
    });

    m_wndToolBar = MakeToolBar(QStringLiteral("ToolBar128"), ZY_INTERFACE_TEXT("Standard"), Qt::TopToolBarArea);
    FillBar(m_wndToolBar, CommandTable::Toolbar(TOOLBAR_STANDARD));

    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->installEventFilter(this);
    for (int pane = 0; pane < kStatusPaneCount; ++pane) {
        auto* label = pane == 0 ? new StatusPromptPane(this) : new QLabel(this);
        label->setObjectName(QStringLiteral("StatusPane%1").arg(pane));
        m_panes[pane] = label;
        if (pane == 0) {
            statusBar()->addWidget(label, 1);
            label->setText(StringTable::Text(StringTable::kIdleMessage));
            // The prompt steps back for a tip and comes back after it.
            connect(statusBar(), &QStatusBar::messageChanged, label, [label] { label->update(); });
        } else {
            label->setFrameShape(QFrame::Panel);
            label->setFrameShadow(QFrame::Sunken);
            label->setFixedWidth(kPaneLongestText[pane]
                                     ? PaneWidthFor(*label, QString::fromLatin1(kPaneLongestText[pane]))
                                     : kLanguagePaneWidth);
            statusBar()->addPermanentWidget(label);
        }
    }

    m_wndNewDiagramBar =
        MakeToolBar(QStringLiteral("ToolBar145"), ZY_INTERFACE_TEXT("New Diagram"), Qt::TopToolBarArea);
    FillBar(m_wndNewDiagramBar, CommandTable::Toolbar(TOOLBAR_NEW_DIAGRAM));
    m_wndShapeBar = MakeToolBar(QStringLiteral("ToolBar179"), ZY_INTERFACE_TEXT("Shape"), Qt::TopToolBarArea);
    FillBar(m_wndShapeBar, CommandTable::Toolbar(TOOLBAR_SHAPE));
    m_wndOrderBar = MakeToolBar(QStringLiteral("ToolBar180"), ZY_INTERFACE_TEXT("Order"), Qt::TopToolBarArea);
    FillBar(m_wndOrderBar, CommandTable::Toolbar(TOOLBAR_ORDER));
    m_wndLayoutBar = MakeToolBar(QStringLiteral("ToolBar181"), ZY_INTERFACE_TEXT("Layout"), Qt::TopToolBarArea);
    FillBar(m_wndLayoutBar, CommandTable::Toolbar(TOOLBAR_LAYOUT));

    m_wndWorkspace = new QDockWidget(CommandTable::InterfaceText(ZY_INTERFACE_TEXT("Workspace")), this);
    m_barTitles.emplace_back(m_wndWorkspace, "Workspace");
    m_wndWorkspace->setObjectName(QStringLiteral("WorkspaceBar"));
    auto* tabs = new QTabWidget(m_wndWorkspace);
    tabs->addTab(CreateModelTree(tabs), StringTable::Text(StringTable::kWorkspaceTab));
    m_wndWorkspace->setWidget(tabs);
    addDockWidget(Qt::LeftDockWidgetArea, m_wndWorkspace);

    m_wndOutput = new QDockWidget(CommandTable::InterfaceText(ZY_INTERFACE_TEXT("Output")), this);
    m_barTitles.emplace_back(m_wndOutput, "Output");
    m_wndOutput->setObjectName(QStringLiteral("OutputBar"));
    m_pOutputEdit = new QPlainTextEdit(m_wndOutput);
    m_pOutputEdit->setObjectName(QStringLiteral("OutputEdit"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(16);
    m_pOutputEdit->setFont(font);
    m_wndOutput->setWidget(m_pOutputEdit);
    m_wndOutput->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_wndOutput, &QWidget::customContextMenuRequested, this, &CMainFrame::ShowOutputMenu);
    addDockWidget(Qt::BottomDockWidgetArea, m_wndOutput);

    m_wndUMLBar = MakeToolBar(QStringLiteral("UMLBar"), ZY_INTERFACE_TEXT("UML Bar"), Qt::LeftToolBarArea);
    ShowNoDiagram();

    m_pRecentFiles = new RecentFileMenu(
        *m_pRegistry->Action(ID_FILE_MRU_FILE1), *m_app.Config(),
        [this](const RecentFileMenu::Entry& entry) { OpenRecentFile(entry.path.toStdString(), entry.model); }, this);

    // Keys whose commands no menu or toolbar shows work all the same.
    for (const CommandTable::Accelerator& accelerator : CommandTable::Accelerators())
        m_pRegistry->Action(accelerator.id);
    BuildMenuBar(MENU_NO_DOCUMENT);
    setAcceptDrops(true);
    ApplyToolBarShowBits(m_app.Config()->m_iStatusOfToolBarShow);
    return true;
}

void CMainFrame::ShowOutputMenu(const QPoint& position)
{
    QMenu menu(this);
    for (const CommandTable::MenuLine& line : CommandTable::Menu(MENU_OUTPUT_BAR))
        if (line.depth == 1 && line.id > 0) {
            menu.addAction(m_pRegistry->MenuAction(line.id, line.text));
        }
    m_pRegistry->UpdateAll();
    menu.exec(m_wndOutput->mapToGlobal(position));
}

void CMainFrame::BuildMenuBar(int resourceId)
{
    QMenuBar* bar = menuBar();
    // The old menus may be the sender of the command that switched the
    // language: they go once control is back in the event loop.
    for (QAction* action : bar->actions())
        if (QMenu* menu = action->menu()) {
            menu->hide();
            menu->deleteLater();
        }
    bar->clear();

    std::vector<QMenu*> open;
    for (const CommandTable::MenuLine& line : CommandTable::Menu(resourceId)) {
        open.resize(static_cast<std::size_t>(line.depth));
        if (line.id == CommandTable::kPopup) {
            const QString title = CommandTable::MenuText(line.text);
            QMenu* menu = line.depth == 0 ? bar->addMenu(title) : open.back()->addMenu(title);
            connect(menu, &QMenu::aboutToShow, m_pRegistry, &CommandRegistry::UpdateAll);
            // The menu loop ends when a top-level menu closes.
            if (line.depth == 0)
                connect(menu, &QMenu::aboutToHide, this, [this]() { m_pLastFocus = nullptr; });
            open.push_back(menu);
        } else if (line.id == CommandTable::kSeparator) {
            open.back()->addSeparator();
        } else {
            open.back()->addAction(m_pRegistry->MenuAction(line.id, line.text));
        }
    }
    if (QAction* home = m_pRegistry->FindAction(ID_HELP_HOME_PAGE))
        home->setVisible(!m_app.HomePage().isEmpty());
    // The menu that holds Cascade lists the open windows too.
    if (QAction* cascade = m_pRegistry->FindAction(ID_WINDOW_CASCADE); cascade && m_pMdiArea)
        for (QAction* popup : bar->actions())
            if (QMenu* menu = popup->menu(); menu && menu->actions().contains(cascade))
                WindowListMenu::Attach(*menu, *m_pMdiArea, [this](QMdiSubWindow* window) { DiagramWindowInFront(window); });
    m_pRegistry->UpdateAll();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pModelTreeWidget && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt && m_wndWorkspace && m_wndWorkspace->isFloating()) {
        m_pLastFocus = QApplication::focusWidget();
        activateWindow();
        setFocus();
    }
    // A separator is no command: the prompt a tool left in the message pane
    // would read as the separator's own.
    if (event->type() == QEvent::Enter && watched->objectName() == QLatin1String(kBarSeparatorName))
        SetPaneText(0, QString());
    // A tip that came while the status bar was out of sight (turned off, or
    // the window hidden) left the message pane shown under it: Qt hides the
    // pane for a tip only while it is seen, and both texts were drawn over
    // each other once the bar came back. The tip is put up again (the bar
    // passes over the same text), which hides the pane now that it is seen.
    if (watched == statusBar() && event->type() == QEvent::Show && !statusBar()->currentMessage().isEmpty()) {
        const QString tip = statusBar()->currentMessage();
        statusBar()->clearMessage();
        statusBar()->showMessage(tip);
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::RetranslateBars()
{
    for (const auto& [bar, title] : m_barTitles)
        bar->setWindowTitle(CommandTable::InterfaceText(title));
    if (auto* tabs = qobject_cast<QTabWidget*>(m_wndWorkspace->widget()))
        tabs->setTabText(0, StringTable::Text(StringTable::kWorkspaceTab));
    // The tip a hovered button or menu item left is in the old language;
    // kept, it stayed drawn over the first pane, which Qt shows again.
    statusBar()->clearMessage();
    m_panes[0]->setText(StringTable::Text(StringTable::kIdleMessage));
    // The coordinates are written again, in the new language, at the next
    // mouse move; until then they would read in the old one.
    for (int pane = 1; pane <= 2; ++pane)
        m_panes[pane]->clear();
    m_pRegistry->Retranslate();
}

bool CMainFrame::ReloadMenu()
{
    RetranslateBars();
    BuildMenuBar(MENU_MAIN);
    const QList<QAction*> popups = menuBar()->actions();
    constexpr int kLanguagePopup = 10;
    if (popups.size() > kLanguagePopup && popups[kLanguagePopup]->menu() && m_app.Languages()) {
        m_app.Languages()->BuildLanguageMenu(*popups[kLanguagePopup]->menu(), [this](int id, const QString& text) {
            QAction* action = m_pRegistry->Action(id);
            action->setText(text);
            return action;
        });
    }
    m_pRegistry->UpdateAll();
    update();
    return true;
}

QWidget* CMainFrame::Bar(int bit) const
{
    switch (bit) {
    case kShowStandardBar:
        return m_wndToolBar;
    case kShowStatusBar:
        return statusBar();
    case kShowNewDiagramBar:
        return m_wndNewDiagramBar;
    case kShowShapeBar:
        return m_wndShapeBar;
    case kShowUmlBar:
        return m_wndUMLBar;
    case kShowOrderBar:
        return m_wndOrderBar;
    case kShowLayoutBar:
        return m_wndLayoutBar;
    case kShowWorkspaceBar:
        return m_wndWorkspace;
    case kShowOutputBar:
        return m_wndOutput;
    default:
        return nullptr;
    }
}

void CMainFrame::ApplyToolBarShowBits(int bits)
{
    m_iToolBarShowBits = bits;
    for (int bit : kBarBits)
        if (QWidget* bar = Bar(bit))
            bar->setVisible((bits & bit) != 0);
}

int CMainFrame::ComputeToolBarShowBits() const
{
    int bits = 0;
    for (int bit : kBarBits)
        if (QWidget* bar = Bar(bit); bar && !bar->isHidden())
            bits |= bit;
    return bits;
}

void CMainFrame::SetPaneText(int pane, const QString& text)
{
    if (pane >= 0 && pane < kStatusPaneCount && m_panes[pane])
        m_panes[pane]->setText(text);
}

QString CMainFrame::PaneText(int pane) const
{
    return pane >= 0 && pane < kStatusPaneCount && m_panes[pane] ? m_panes[pane]->text() : QString();
}

void CMainFrame::AppendOutputLine(const QString& line)
{
    if (m_pOutputEdit)
        m_pOutputEdit->appendPlainText(line);
}

ZyDiagram* CMainFrame::MakeNewDiagram(int diagramType)
{
    return m_app.MakeNewDiagram(diagramType);
}

void CMainFrame::ShowNoDiagram()
{
    // Tools, coordinates and zoom belong to a diagram: with none open the
    // palette is empty, the panes that describe one are blank, and the
    // prompt no longer names the last diagram's tool.
    if (m_wndUMLBar)
        m_wndUMLBar->clear();
    SetPaneText(0, StringTable::Text(StringTable::kIdleMessage));
    for (int pane = 1; pane <= 3; ++pane)
        SetPaneText(pane, QString());
}

void CMainFrame::LoadUmlPalette(int paletteId)
{
    const std::vector<CommandTable::Button> buttons = CommandTable::Palette(paletteId);
    if (buttons.empty() || !m_wndUMLBar)
        return;
    m_iUmlPalette = paletteId;
    FillBar(m_wndUMLBar, buttons);
}

int CMainFrame::BarBitOfCommand(int id) const
{
    for (const BarToggle& toggle : kBarToggles)
        if (toggle.id == id)
            return toggle.bit;
    return 0;
}

bool CMainFrame::UpdateEditCommand(int id, State& state) const
{
    const EditRoute* route = RouteOf(id);
    IEditWindow* window = m_switchboard->GetActiveEditWnd();
    state.enabled = window && window->GetEditKind() != IEditWindow::Kind::Other && (window->*(route->test))();
    return true;
}

void CMainFrame::ExecuteEditCommand(int id)
{
    const EditRoute* route = RouteOf(id);
    IEditWindow* window = m_switchboard->GetActiveEditWnd();
    if (!window)
        return;
    if (window->GetEditKind() == IEditWindow::Kind::DiagramView)
        window->OnEditCommand(route->toDiagramView);
    else if (window->GetEditKind() == IEditWindow::Kind::ModelTree)
        window->OnEditCommand(route->toModelTree);
}

bool CMainFrame::UpdateCommand(int id, State& state)
{
    if (const int bit = BarBitOfCommand(id)) {
        // The bits follow bars the user closed by other means.
        QWidget* bar = Bar(bit);
        if (bar && !bar->isHidden())
            m_iToolBarShowBits |= bit;
        else
            m_iToolBarShowBits &= ~bit;
        state.checkable = true;
        state.checked = (m_iToolBarShowBits & bit) != 0;
        return true;
    }
    if (RouteOf(id))
        return UpdateEditCommand(id, state);
    if (id >= ID_LANGUAGE_FIRST && id <= ID_LANGUAGE_ORIGINAL) {
        state.checkable = true;
        state.checked = m_app.Languages() && m_app.Languages()->Index() == id - ID_LANGUAGE_FIRST;
        return true;
    }
    switch (id) {
    case ID_FILE_PRINT:
        state.enabled = m_pMdiArea && m_pMdiArea->activeSubWindow();
        return true;
    case ID_WINDOW_CASCADE:
    case ID_WINDOW_TILE_HORZ:
        state.enabled = m_pMdiArea && !m_pMdiArea->subWindowList().isEmpty();
        return true;
    case ID_APP_EXIT:
        return true;
    case ID_FILE_MRU_FILE1:
        // The line opens its submenu of recent files; without one it is greyed.
        state.enabled = m_pRecentFiles && m_pRecentFiles->Update();
        return true;
    default:
        return false;
    }
}

bool CMainFrame::ExecuteCommand(int id)
{
    if (const int bit = BarBitOfCommand(id)) {
        const bool wasShown = (m_iToolBarShowBits & bit) != 0;
        m_iToolBarShowBits ^= bit;
        if (QWidget* bar = Bar(bit))
            bar->setVisible(!wasShown);
        return true;
    }
    if (RouteOf(id)) {
        ExecuteEditCommand(id);
        return true;
    }
    if (id >= ID_LANGUAGE_FIRST && id <= ID_LANGUAGE_ORIGINAL) {
        if (m_app.Languages())
            m_app.Languages()->SelectLanguage(static_cast<unsigned>(id - ID_LANGUAGE_FIRST));
        return true;
    }
    switch (id) {
    case ID_FILE_PRINT:
        if (IDiagramView* view = ActiveDiagramView())
            view->PrintDiagram();
        return true;
    case ID_WINDOW_CASCADE:
        CascadeDiagramWindows();
        return true;
    case ID_WINDOW_TILE_HORZ:
        m_pMdiArea->tileSubWindows();
        return true;
    case ID_APP_EXIT:
        close();
        return true;
    case ID_FILE_MRU_FILE1:
        return true;
    default:
        return false;
    }
}

void CMainFrame::OpenRecentFile(const std::string& path, bool model)
{
    // As the start sheet's recent pages do: the file is named, and the user
    // may take it out of the list.
    if (!QFileInfo::exists(QString::fromStdString(path))) {
        RecentFileGone::OfferRemoval(m_app.Services(), *m_app.Config(), path, model);
        return;
    }
    m_app.OpenFileByPath(path);
}

void CMainFrame::CascadeDiagramWindows()
{
    m_pMdiArea->cascadeSubWindows();
    // The cascade gives each window its size hint, which for a diagram window
    // is hardly more than its title bar: each keeps its cascade step but gets
    // two thirds of the area.
    const QSize area = m_pMdiArea->viewport()->size();
    const QSize usable(area.width() * 2 / 3, area.height() * 2 / 3);
    for (QMdiSubWindow* window : m_pMdiArea->subWindowList())
        if (window->isVisible() && !window->isMinimized())
            window->resize(usable.expandedTo(window->minimumSizeHint()));
}

IDiagramView* CMainFrame::ActiveDiagramView() const
{
    if (!m_pMdiArea)
        return nullptr;
    auto* window = dynamic_cast<IDiagramWindow*>(m_pMdiArea->activeSubWindow());
    return window ? window->GetView() : nullptr;
}

ZyDiagram* CMainFrame::CurrentDiagram() const
{
    if (!m_pMdiArea)
        return nullptr;
    auto* window = dynamic_cast<IDiagramWindow*>(m_pMdiArea->currentSubWindow());
    return window ? window->GetDiagram() : nullptr;
}

namespace {

// The restored rectangle, so that a maximised or minimised window does not
// store a place the next start cannot show.
QRect RestoredClient(const QWidget& window)
{
    return window.isMaximized() || window.isMinimized() || window.isFullScreen() ? window.normalGeometry()
                                                                                 : window.geometry();
}

} // namespace

QRect CMainFrame::WindowRect() const
{
    const QRect client = RestoredClient(*this);
    const QRect frame = frameGeometry();
    const QRect current = geometry();
    return client.adjusted(frame.left() - current.left(), frame.top() - current.top(),
                           frame.right() - current.right(), frame.bottom() - current.bottom());
}

void CMainFrame::PlaceWindow(const QRect& outer, const QSize& wanted)
{
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    move(outer.topLeft());
    resize(outer.width() - (frame.width() - client.width()), outer.height() - (frame.height() - client.height()));
    // Compared inside the frame: a window manager may add its frame later.
    m_placedClient = size();
    m_wantedSize = wanted;
}

QRect CMainFrame::StoredWindowRect() const
{
    QRect stored = WindowRect();
    if (!m_wantedSize.isValid())
        return stored;
    const QSize client = RestoredClient(*this).size();
    if (client.width() == m_placedClient.width())
        stored.setWidth(m_wantedSize.width());
    if (client.height() == m_placedClient.height())
        stored.setHeight(m_wantedSize.height());
    return stored;
}

void CMainFrame::StoreLayoutInConfig()
{
    ZyApplicationConfig* config = m_app.Config();
    const QRect window = StoredWindowRect();
    config->m_iWindowX = window.left();
    config->m_iWindowY = window.top();
    config->m_iWindowWidth = window.left() + window.width();
    config->m_iWindowHeight = window.top() + window.height();
    m_iToolBarShowBits = ComputeToolBarShowBits();
    config->m_iStatusOfToolBarShow = m_iToolBarShowBits;
    const QRect workspace(m_wndWorkspace->mapToGlobal(QPoint(0, 0)), m_wndWorkspace->size());
    config->m_iWorkspaceWndX = workspace.left();
    config->m_iWorkspaceWndY = workspace.top();
    config->m_iWorkspaceWndWidth = workspace.left() + workspace.width();
    config->m_iWorkspaceWndHeight = workspace.top() + workspace.height();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // The user may keep the window open rather than lose unsaved work.
    if (!m_app.SaveAndCloseWorkspace()) {
        event->ignore();
        return;
    }
    StoreLayoutInConfig();
    m_app.MainWindowClosed();
    event->accept();
    QMainWindow::closeEvent(event);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    for (const QUrl& url : urls)
        if (url.isLocalFile())
            m_app.OpenFileByPath(url.toLocalFile().toStdString());
}
