#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QAbstractScrollArea>
#include <QImage>
#include <QPoint>

#include "DiagramGraphPair.h"
#include "DiagramPageImage.h"
#include "ICommandTarget.h"
#include "IDiagramEditHost.h"
#include "IDiagramView.h"
#include "IEditWindow.h"
#include "PropertySheetKind.h"
#include "SkippedGraphObject.h"
#include "ViewStatusPanes.h"
#include "ZoomMapping.h"

class DiagramBmpExporter;
class DiagramDropHandler;
class DiagramEditContext;
class DiagramGraphEditor;
class DiagramPrinter;
class DiagramViewCommands;
class FrameSwitchboard;
class IUiServices;
class QMenu;
class ZyCommand;
class ZyCreateCmd;
class ZyDrawContext;
struct ZyDrawPoint;
class ZyDrawRoot;
class ZyGraphObjectRoot;
class ZyGraphRoot;
class ZyModifyCmd;
class ZyObjectRoot;
class ZyToolNotifier;

// The editing surface of one diagram. It draws nothing itself: its select
// tool holds every graph and draws them into the page image, and the
// pending create tool chosen from the palette draws its echoes into an
// overlay. A paint copies the page image and XORs the overlay over it, so
// the tools' XOR echoes keep their meaning: the overlay is cleared only by
// a real invalidation, which also moves the paint counter the tools' refresh
// flag is derived from. Mouse events reach the current tool in logical units.
class CZyDiagramView : public QAbstractScrollArea,
                       public IDiagramView,
                       public IEditWindow,
                       public ICommandTarget,
                       public IDiagramEditHost
{
    Q_OBJECT

signals:
    // A context-menu command the view does not handle itself.
    void ContextMenuCommand(int commandId);
    // The zoomed page changed size: the window places the view again.
    void RecenterRequested();
    // The tool mode or the selection changed: the palette buttons follow.
    void CommandStateChanged();
    // The user pressed a mouse button in the view: it turned to this diagram.
    void TakenUpByUser();

public:
    // One (graph object, graph) pair per graph, in the order added; the
    // select tool owns the graphs. The editing commands edit this list.
    using GraphPair = DiagramGraphPair;
    // A context menu ready to show at a global position; tests replace it.
    using MenuPresenter = std::function<void(QMenu& menu, const QPoint& globalPosition)>;

    CZyDiagramView(FrameSwitchboard& switchboard, QWidget* parent);
    ~CZyDiagramView() override;

    // IDiagramView
    void SetDiagramType(int diagramType) override;
    ZyDiagram* CreateNewDiagram() override;
    void SetDiagram(ZyDiagram* diagram) override;
    void SaveGraphsToModel() override;
    void RedrawDiagram() override;
    void UpdatePageSize() override;
    bool RemoveGraphOfObject(ZyGraphObject* graphObject) override;
    void PrintDiagram() override;
    void CenterInRect(const QRect& client) override;
    void AddDroppedElement(const QPoint& screenPt, ZyRoot* element) override;

    // The dialogs of the editing commands, printing and export; not owned.
    // Those commands work once both the services and a diagram are set.
    void SetUiServices(IUiServices* services);
    // The commands other than the tools; null until they work.
    DiagramViewCommands* Commands() const { return m_pCommands.get(); }

    // IDiagramEditHost (RedrawDiagram is shared with IDiagramView).
    void DrawNewGraph(ZyDrawRoot* graph) override;
    void TreeElementAdded(ZyDiagram* diagram, ZyObjectRoot* element) override;
    void TreePackageAdded(ZyDiagram* diagram, ZyPackage* package) override;
    void ShowProperties(ZyRoot* object, std::uint32_t kindAndReadOnly) override;
    void ShowSymbolFormat(ZyDrawRoot* graph) override;

    // The window is closing: the graphs are written back into the diagram and
    // the view stops being the frame's edit window at once, before the
    // window is deleted later.
    void OnDestroy();

    // IEditWindow: the graph clipboard's commands.
    Kind GetEditKind() const override { return Kind::DiagramView; }
    bool CanCut() const override;
    bool CanCopy() const override;
    bool CanPaste() const override;
    bool CanDelete() const override;
    bool CanUndo() const override { return false; }
    bool CanRedo() const override { return false; }
    void OnEditCommand(int id) override;

    // ICommandTarget: the palette commands, then the view's other commands.
    bool UpdateCommand(int id, State& state) override;
    bool ExecuteCommand(int id) override;

    // Zoom and page.
    void ApplyZoom();
    // Sets the zoom (clamped to 20..1600) and rebuilds the page image.
    void SetZoom(int zoom);
    int GetZoom() const { return m_mapping.Zoom(); }
    const ZoomMapping& Mapping() const { return m_mapping; }
    // The scrollable area in device pixels: the zoomed page, grown to take in
    // every graph that lies beyond it, to the left and above the page's
    // corner too (the area's top-left is then negative).
    QRect ScrollArea() const { return m_scrollArea; }
    QSize ScrollSize() const { return m_scrollArea.size(); }
    // The device point of the page at the viewport's top-left corner.
    QPoint ScrollPosition() const;
    const DiagramPageImage& PageImage() const { return m_page; }
    const QImage& Overlay() const { return m_overlay; }
    void SetShowGrid(bool show);
    void SetShowRuler(bool show);
    bool ShowGrid() const;
    bool ShowRuler() const;

    // Tools and graphs.
    int GetToolMode() const { return m_iToolMode; }
    ZyCreateCmd* PendingTool() const { return m_pCreateCmd; }
    ZyModifyCmd& ModifyCmd() { return *m_pModifyCmd; }
    ZyDiagram* GetDiagram() const { return m_pDiagram; }
    int GetDiagramType() const { return m_iDiagramType; }
    const DiagramGraphList& Graphs() const { return m_listGraph; }
    // The records of the diagram the view could not show; they stay in the
    // diagram and are saved back unchanged.
    const std::vector<SkippedGraphObject>& SkippedRecords() const { return m_skipped; }
    // Appends the pair and hands the graph to the select tool.
    void AddGraph(ZyGraphObjectRoot* object, ZyDrawRoot* graph);
    ZyDrawRoot* FindGraphByGraphObject(ZyGraphObjectRoot* object) const;
    ZyDrawRoot* FindGraphOfElement(ZyObjectRoot* element) const;
    void CancelPendingTool();
    // Ends a press-and-drag, a rubber band or a shape being drawn as if it
    // had never begun: its echo goes, nothing moves or is made, and the
    // next release does nothing. A create tool stays armed (a second Esc
    // puts it down).
    void EndGestureUnderway();
    // Runs the palette command of a mode, as its button does.
    void SelectToolMode(int mode);
    // Puts an armed tool down for the select tool, quietly: for a window
    // that another one has come in front of.
    void ReturnToSelectTool();
    // Where create tools tell the user something; not owned.
    void SetToolNotifier(ZyToolNotifier* notifier) { m_pNotifier = notifier; }
    // The screenshot tool belongs to the bitmap feature, which supplies it.
    void SetScreenshotToolFactory(std::function<ZyCreateCmd*()> factory) { m_makeScreenshotTool = std::move(factory); }
    // Opens the "Symbol Format" sheet on a free shape, mark or link.
    void SetSymbolFormatOpener(std::function<void(ZyDrawRoot*)> opener) { m_openSymbolFormat = std::move(opener); }
    void SetMenuPresenter(MenuPresenter presenter) { m_presentMenu = std::move(presenter); }
    // Takes a finished screenshot rectangle from the screenshot tool.
    void SetScreenshotHandler(std::function<void(ZyCreateCmd& tool)> handler) { m_onClipDone = std::move(handler); }

    // Context-menu state of the last right click on the select tool, as the
    // commands that use it keep it.
    bool HasContextMenuPoint() const;
    QPoint ContextMenuPoint() const;
    QPoint ClipTopLeft() const { return m_ptClipTopLeft; }
    QPoint ClipBottomRight() const { return m_ptClipBottomRight; }
    void SetClipRect(const QPoint& topLeft, const QPoint& bottomRight);

    // Status panes 0 (prompt) and 3 (zoom).
    void SetStatusText(const QString& text);
    // The prompt of the pending create tool, else of the select tool in
    // Select mode, else of the mode's palette button (Zoom In, Properties).
    void ShowToolPrompt();
    void ShowZoomInStatus();

    // Repaints the whole window from the page image: the overlay's echoes
    // go and the paint counter moves, so the tools know their echoes are gone.
    void Invalidate();
    // Shared by every diagram view of the program.
    static int PaintCounter();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The keys' menu (Shift+F10, the Menu key); a right click opens its
    // menu on the press.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // A tool event's device context and points, as the tools want them.
    struct ToolEvent
    {
        unsigned flags = 0;
        QPoint logical;
        QPoint scrollLogical;
    };

    // Mouse dispatch (mouse part of the view).
    ToolEvent PrepareEvent(const QMouseEvent& event) const;
    // Runs one handler of tool on the overlay and repaints what it touched.
    int RunTool(ZyCommand& tool, const ToolEvent& event, const std::function<int(ZyCommand&)>& handler);
    // One button handler of tool with the event's key flags and point.
    int CallTool(ZyCommand& tool, const ToolEvent& event, int (ZyCommand::*handler)(unsigned, const ZyDrawPoint&));
    bool IsRefused() const;
    void OnLButtonDown(const ToolEvent& event);
    void OnLButtonUp(const ToolEvent& event);
    void OnLButtonDblClk(const ToolEvent& event);
    void OnRButtonDown(const ToolEvent& event, const QPoint& globalPosition);
    void OnMouseMove(const ToolEvent& event, const QPoint& client);
    void ZoomClick();
    void PropertiesClick(const ToolEvent& event);
    void OpenGraph(ZyDrawRoot* graph, PropertySheetKind sheetKind, bool readOnly);
    void ShowContextMenu(int result, const QPoint& logical, const QPoint& globalPosition);
    // The menu of the selection as it stands, shown on the selection (the
    // page's menu in the middle of the window when nothing is selected).
    void ShowSelectionMenu();
    // What the view does with a create tool's result.
    void ActOnResult(int result, bool afterButtonUp);
    // Adds a new graph, draws it into the page and repaints.
    void ShowCreated(ZyGraphObjectRoot* object, ZyDrawRoot* graph);
    void AddShape(bool afterButtonUp);
    void AddConnector(ZyGraphRoot* graph, ZyDrawRoot* source, ZyDrawRoot* dest);
    void AddNode();
    void AddRelation(ZyGraphRoot* graph);
    void AddMessage(ZyGraphRoot* graph);
    void AddMessageAndLink();
    void AddPackage();
    void AddBoundRelation();
    void DrawIntoPage(ZyDrawRoot* graph);
    // Draws afresh the parts of the page image under the handles whose
    // selection the select tool changed.
    void RepaintChangedHandles();
    // Draws afresh a rectangle of the page image, in its pixels.
    void RenderPageArea(const QRect& area);
    void ApplyCursor();
    void EndPendingTool();

    // Page image.
    void AllocatePage();
    void RenderPage();
    // Gives context the page image's mapping: zoom, minus a window's origin.
    void MapToPage(ZyDrawContext& context) const;
    void UpdateScrollBars();
    // The zoomed page grown by every graph that reaches past it.
    QRect ContentExtent() const;
    // Takes in graphs that grew or were placed beyond the scrollable area;
    // the page image is rebuilt when the area changes.
    void FitScrollExtent();
    // Writes the graphs back, drops them, takes the object out of the
    // diagram and builds the graphs again at the same zoom; false when the
    // view shows no graph of it.
    bool RebuildWithout(ZyGraphObject* graphObject);
    // Draws the page decorations, the graphs and their handles.
    void DrawPageContents(ZyDrawContext& context, const QSize& logical) const;

    // Editing commands.
    // Makes the edit context and its commands once a diagram and the UI
    // services are both there.
    void MakeEditing();
    // A command changed graphs or the selection: the echoes go as well.
    void AfterCommand();
    // The screenshot tool's rectangle goes to the clipboard.
    void CopyClip(ZyCreateCmd& tool);

    FrameSwitchboard& m_switchboard;
    ViewStatusPanes m_status;
    int m_iToolMode = 1;
    ZyDiagram* m_pDiagram = nullptr;
    int m_iDiagramType = 0;
    ZoomMapping m_mapping;
    DiagramPageImage m_page;
    QRect m_scrollArea;
    QImage m_overlay;
    ZyCreateCmd* m_pCreateCmd = nullptr;
    std::unique_ptr<ZyModifyCmd> m_pModifyCmd;
    DiagramGraphList m_listGraph;
    std::vector<SkippedGraphObject> m_skipped;
    IUiServices* m_pUi = nullptr;
    std::unique_ptr<DiagramEditContext> m_pEditContext;
    std::unique_ptr<DiagramGraphEditor> m_pEditor;
    std::unique_ptr<DiagramPrinter> m_pPrinter;
    std::unique_ptr<DiagramBmpExporter> m_pExporter;
    std::unique_ptr<DiagramViewCommands> m_pCommands;
    std::unique_ptr<DiagramDropHandler> m_pDropHandler;
    QPoint m_ptClipTopLeft;
    QPoint m_ptClipBottomRight;
    ZyToolNotifier* m_pNotifier = nullptr;
    std::function<ZyCreateCmd*()> m_makeScreenshotTool;
    std::function<void(ZyDrawRoot*)> m_openSymbolFormat;
    MenuPresenter m_presentMenu;
    std::function<void(ZyCreateCmd&)> m_onClipDone;
    // Whether a tool drew into the overlay since the last invalidation.
    bool m_bOverlayDirty = false;
    // From a left press in the view to its release.
    bool m_bLeftHeld = false;
    // While a tool's handler runs.
    bool m_bRunningTool = false;
    // What the last tool event drew into the overlay, in window pixels.
    QRect m_lastDamage;
};
