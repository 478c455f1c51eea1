#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include <QMainWindow>
#include <QPointer>

#include "CommandTable.h"
#include "ICommandTarget.h"
#include "IFrameHost.h"
#include "MenuIds.h"

class CZyvaneModelTreeView;
class CommandRegistry;
class FrameSwitchboard;
class IDiagramView;
class IFrameApplication;
class QDockWidget;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPlainTextEdit;
class QToolBar;
class RecentFileMenu;
class ZyDiagram;

// The main window: menus, toolbars, the UML palette bar, the status bar, the
// Workspace bar with the model tree and the Output bar around the diagram
// windows. It hosts the switchboard through which all windows meet, routes
// the Edit commands to the window that last had the focus, and offers every
// command nothing else handles to the workspace document.
class CMainFrame : public QMainWindow, public ICommandTarget, public IFrameHost
{
    Q_OBJECT

public:
    static constexpr int kStatusPaneCount = 5;

    explicit CMainFrame(IFrameApplication& app);
    ~CMainFrame() override;

    // The diagram window in front, if any, chooses its diagram in the tree.
    void ChooseDiagramInFront();

    // Builds the bars and the first menu (MENU_NO_DOCUMENT). False when a bar cannot be made.
    bool Create();
    // Loads the main menu (MENU_MAIN) in the active language and fills its
    // Language popup.
    bool ReloadMenu();

    // The window's outer rectangle, frame included, as the configuration
    // keeps it; the restored rectangle while maximised or minimised.
    QRect WindowRect() const;
    // Places the window at `outer`, fitted to the screen; `wanted` is the
    // size the user last gave it, kept while the window shows it cut down
    // (a smaller screen, a larger scale).
    void PlaceWindow(const QRect& outer, const QSize& wanted);
    // What the configuration keeps: the window where it is, at the size the
    // user gave it; a size changed since it was placed is the user's new one.
    QRect StoredWindowRect() const;

    FrameSwitchboard& Switchboard() { return *m_switchboard; }
    CommandRegistry& Registry() { return *m_pRegistry; }
    CZyvaneModelTreeView* ModelTree() const { return m_pModelTree; }
    QMdiArea* MdiArea() const { return m_pMdiArea; }
    QToolBar* UmlBar() const { return m_wndUMLBar; }
    int CurrentPalette() const { return m_iUmlPalette; }
    QWidget* Bar(int bit) const;

    // Shows or hides every bar by its bit; reads the bits back from the bars.
    void ApplyToolBarShowBits(int bits);
    int ComputeToolBarShowBits() const;
    int ToolBarShowBits() const { return m_iToolBarShowBits; }

    // Pane 0 is the message pane; panes 1 to 4 the screen and logical
    // coordinates, the zoom and the code language.
    void SetPaneText(int pane, const QString& text);
    QString PaneText(int pane) const;
    // Adds a line at the end of the Output bar, where it stays for the user
    // to read after a message box has gone.
    void AppendOutputLine(const QString& line);

    bool UpdateCommand(int id, State& state) override;
    bool ExecuteCommand(int id) override;

    // Made in CMainFrameWindows.cpp, the one place that names the concrete
    // windows of the other folders.
    IDiagramWindow* CreateDiagramWindow() override;
    IPropertySheet* CreatePropertySheet(ZyRoot* object, std::uint32_t value) override;
    void LoadUmlPalette(int paletteId) override;
    ZyDiagram* MakeNewDiagram(int diagramType) override;

    // File > Recent File's submenu.
    RecentFileMenu* RecentFiles() const { return m_pRecentFiles; }

    // The window that had the keyboard focus when Alt was pressed in the
    // model tree of a floating Workspace bar; null once the menu closes.
    QWidget* LastFocusWindow() const { return m_pLastFocus; }
    // The view of the active diagram window, or null.
    IDiagramView* ActiveDiagramView() const;
    // The diagram of the diagram window in front, also while another
    // program has the focus; null without diagram windows.
    ZyDiagram* CurrentDiagram() const;

protected:
    // Alt in a floating Workspace bar's tree: that bar is a window of its
    // own, so the frame records the focus and takes it for its menu.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildMenuBar(int resourceId);
    void CascadeDiagramWindows();
    QToolBar* MakeToolBar(const QString& name, const char* title, Qt::ToolBarArea area);
    // Bar and pane titles, the workspace tab and the idle prompt in the
    // interface language.
    void RetranslateBars();
    void ShowNoDiagram();
    void FillBar(QToolBar* bar, std::span<const CommandTable::Button> buttons);
    void ShowOutputMenu(const QPoint& position);
    // A recent file chosen in File > Recent File.
    void OpenRecentFile(const std::string& path, bool model);
    bool UpdateEditCommand(int id, State& state) const;
    void ExecuteEditCommand(int id);
    int BarBitOfCommand(int id) const;
    void StoreLayoutInConfig();
    // Makes the model tree and hands it to the switchboard and the application.
    QWidget* CreateModelTree(QWidget* parent);
    // Takes down the windows the frame made while the switchboard exists.
    void DestroyWindows();
    // A diagram window come to the front chooses its diagram in the model
    // tree, so that the model commands and the status bar's code language
    // are those of its model. Coming back after a dialog or another program
    // had the front is no change: what the user chose in the tree meanwhile
    // stays chosen.
    void DiagramWindowInFront(QMdiSubWindow* window);
    // Whether the tree's choice lies in the model or library of the diagram.
    bool TreeChoiceLiesIn(const ZyDiagram* diagram) const;

    IFrameApplication& m_app;
    std::unique_ptr<FrameSwitchboard> m_switchboard;
    CommandRegistry* m_pRegistry = nullptr;
    QMdiArea* m_pMdiArea = nullptr;
    QToolBar* m_wndToolBar = nullptr;
    QToolBar* m_wndNewDiagramBar = nullptr;
    QToolBar* m_wndShapeBar = nullptr;
    QToolBar* m_wndOrderBar = nullptr;
    QToolBar* m_wndLayoutBar = nullptr;
    QToolBar* m_wndUMLBar = nullptr;
    QDockWidget* m_wndWorkspace = nullptr;
    // Each bar with its English title, for a change of interface language.
    std::vector<std::pair<QWidget*, const char*>> m_barTitles;
    QPointer<QWidget> m_pLastFocus;
    QPointer<QMdiSubWindow> m_pFrontWindow;
    QDockWidget* m_wndOutput = nullptr;
    RecentFileMenu* m_pRecentFiles = nullptr;
    QPlainTextEdit* m_pOutputEdit = nullptr;
    CZyvaneModelTreeView* m_pModelTree = nullptr;
    QWidget* m_pModelTreeWidget = nullptr;
    std::array<QLabel*, kStatusPaneCount> m_panes{};
    int m_iToolBarShowBits = 0x0FFFFFFF;
    int m_iUmlPalette = PALETTE_CLASS;
    // The restored window's size inside its frame when it was placed, and
    // the outer size the user wanted.
    QSize m_placedClient;
    QSize m_wantedSize;
};
