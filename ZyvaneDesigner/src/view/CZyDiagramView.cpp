#include "CZyDiagramView.h"

#include <algorithm>

#include <QMenu>
#include <QPainter>
#include <QPaintEvent>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>

#include "CZyDiagramWnd.h"
#include "CommandTable.h"
#include "DiagramBmpExporter.h"
#include "DiagramClipCopier.h"
#include "DiagramDrawingExtent.h"
#include "DiagramDrawingOrder.h"
#include "DiagramDropHandler.h"
#include "DiagramEditContext.h"
#include "DiagramGraphBuilder.h"
#include "DiagramGraphEditor.h"
#include "DiagramPrinter.h"
#include "DiagramViewCommands.h"
#include "GraphClipboard.h"
#include "DiagramToolMode.h"
#include "FrameSwitchboard.h"
#include "PageDecorations.h"
#include "PaletteCursors.h"
#include "PaletteModeTable.h"
#include "StringTable.h"
#include "ZyCreateBMPClip.h"
#include "ZyCreateCmd.h"
#include "ZyCreateMessageGraph.h"
#include "ZyDiagram.h"
#include "ZyGraphObject.h"
#include "ZyGraphRoot.h"
#include "ZyModifyCmd.h"
#include "ZyPainterDrawContext.h"

namespace {

// Moves at every real invalidation of any diagram view; a tool's echo
// survives only while it stays put.
int s_paintCounter = 0;

} // namespace

CZyDiagramView::CZyDiagramView(FrameSwitchboard& switchboard, QWidget* parent)
    : QAbstractScrollArea(parent), m_switchboard(switchboard), m_status(*this),
      m_pModifyCmd(std::make_unique<ZyModifyCmd>())
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    m_pModifyCmd->SetHWND(this);
    m_overlay = QImage(QSize(1, 1), QImage::Format_RGB32);
    m_overlay.fill(Qt::black);
    m_presentMenu = [](QMenu& menu, const QPoint& globalPosition) { menu.exec(globalPosition); };
    m_makeScreenshotTool = []() -> ZyCreateCmd* { return new ZyCreateBMPClip(); };
    m_onClipDone = [this](ZyCreateCmd& tool) { CopyClip(tool); };
    ApplyCursor();
}

CZyDiagramView::~CZyDiagramView()
{
    if (m_switchboard.GetActiveEditWnd() == this)
        m_switchboard.SetActiveEditWnd(nullptr);
    delete m_pCreateCmd;
    m_pCreateCmd = nullptr;
    // The commands refer to the list and the select tool: they go first.
    m_pDropHandler.reset();
    m_pCommands.reset();
    m_pExporter.reset();
    m_pPrinter.reset();
    m_pEditor.reset();
    m_pEditContext.reset();
    DiagramEditContext::ReleaseAllGraphs(*m_pModifyCmd, m_listGraph);
}

void CZyDiagramView::OnDestroy()
{
    SaveGraphsToModel();
    if (m_switchboard.GetActiveEditWnd() == this)
        m_switchboard.SetActiveEditWnd(nullptr);
}

int CZyDiagramView::PaintCounter()
{
    return s_paintCounter;
}

// Diagram and page

void CZyDiagramView::SetDiagramType(int diagramType)
{
    m_iDiagramType = diagramType;
    m_pModifyCmd->SetDiagramType(diagramType);
}

void CZyDiagramView::SetDiagram(ZyDiagram* diagram)
{
    if (m_pDiagram || !diagram)
        return;
    m_pDiagram = diagram;
    SetDiagramType(diagram->GetType());
    UpdatePageSize();
    DiagramBuildResult built = DiagramGraphBuilder::BuildGraphs(*diagram, m_iDiagramType, *m_pModifyCmd);
    for (const auto& [object, graph] : built.graphs)
        m_listGraph.push_back({object, graph});
    for (const auto& [object, graph] : built.otherGraphs)
        m_listGraph.push_back({object, graph});
    m_skipped = std::move(built.skipped);
    MakeEditing();
    RedrawDiagram();
    Invalidate();
}

bool CZyDiagramView::RebuildWithout(ZyGraphObject* graphObject)
{
    if (!m_pDiagram || !FindGraphByGraphObject(graphObject))
        return false;
    // Connectors, messages and marks point at the graphs of their ends: the
    // graphs are built again from the diagram without the object rather than
    // leave one pointing at a deleted graph. What depended on it is then
    // skipped and stays in the diagram.
    if (m_pCreateCmd) {
        CancelPendingTool();
        EndPendingTool();
    }
    SaveGraphsToModel();
    DiagramEditContext::ReleaseAllGraphs(*m_pModifyCmd, m_listGraph);
    m_skipped.clear();
    m_pDiagram->DelGraphObject(graphObject, false);
    ZyDiagram* diagram = std::exchange(m_pDiagram, nullptr);
    const int zoom = GetZoom();
    SetDiagram(diagram);
    if (zoom != GetZoom())
        SetZoom(zoom);
    return true;
}

ZyDiagram* CZyDiagramView::CreateNewDiagram()
{
    // The new diagram is the one this view edits, as an opened one is.
    ZyDiagram* made = m_switchboard.MakeNewDiagram(m_iDiagramType);
    if (made)
        SetDiagram(made);
    return made;
}

void CZyDiagramView::SetUiServices(IUiServices* services)
{
    if (m_pUi || !services)
        return;
    m_pUi = services;
    MakeEditing();
}

void CZyDiagramView::MakeEditing()
{
    if (m_pEditContext || !m_pDiagram || !m_pUi)
        return;
    m_pEditContext = std::make_unique<DiagramEditContext>(*m_pDiagram, *m_pModifyCmd, m_listGraph, *m_pUi, *this);
    m_pEditor = std::make_unique<DiagramGraphEditor>(*m_pEditContext, GraphClipboard::Instance());
    m_pPrinter = std::make_unique<DiagramPrinter>(*m_pEditContext);
    m_pExporter = std::make_unique<DiagramBmpExporter>(*m_pEditContext);
    m_pCommands =
        std::make_unique<DiagramViewCommands>(*m_pEditContext, *m_pEditor, m_pPrinter.get(), m_pExporter.get());
    m_pDropHandler = std::make_unique<DiagramDropHandler>(*m_pEditContext);
}

void CZyDiagramView::UpdatePageSize()
{
    if (!m_pDiagram)
        return;
    const ZyDrawSize logical = DiagramEditContext::LogicalPageSize(m_pDiagram->GetPageSize());
    m_mapping.SetLogicalExtent(QSize(logical.cx, logical.cy));
    m_mapping.SetZoom(ZoomMapping::kDefaultZoom);
    m_pModifyCmd->SetPageSize(logical);
    ApplyZoom();
}

void CZyDiagramView::ApplyZoom()
{
    if (!m_pDiagram)
        return;
    m_scrollArea = ContentExtent();
    UpdateScrollBars();
    AllocatePage();
    RedrawDiagram();
    emit RecenterRequested();
    ShowZoomInStatus();
    Invalidate();
}

void CZyDiagramView::SetZoom(int zoom)
{
    m_mapping.SetZoom(zoom);
    ApplyZoom();
}

void CZyDiagramView::UpdateScrollBars()
{
    const QSize page = m_scrollArea.size();
    const QSize visible = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, page.width() - visible.width()));
    horizontalScrollBar()->setPageStep(std::max(1, visible.width()));
    horizontalScrollBar()->setSingleStep(16);
    verticalScrollBar()->setRange(0, std::max(0, page.height() - visible.height()));
    verticalScrollBar()->setPageStep(std::max(1, visible.height()));
    verticalScrollBar()->setSingleStep(16);
}

QPoint CZyDiagramView::ScrollPosition() const
{
    return m_scrollArea.topLeft() + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void CZyDiagramView::AllocatePage()
{
    m_page.Allocate(m_scrollArea, viewport()->size(), ScrollPosition());
}

QRect CZyDiagramView::ContentExtent() const
{
    // A graph past any edge of the page, above or left of it too, is reached
    // by scrolling there, with room to bring it clear of the scroll bar.
    const DiagramDrawingExtent drawing(m_listGraph, m_mapping.LogicalExtent());
    const QRect device(QPoint(0, 0), m_mapping.DeviceExtent());
    if (!drawing.PastThePage())
        return device;
    const QRect logical = drawing.Bounds(DiagramDrawingExtent::kMargin);
    const QPoint nearCorner = m_mapping.LogicalToDevice(logical.topLeft());
    const QPoint farCorner = m_mapping.LogicalToDevice(logical.bottomRight() + QPoint(1, 1));
    return device.united(QRect(nearCorner, farCorner - QPoint(1, 1)));
}

void CZyDiagramView::FitScrollExtent()
{
    const QRect extent = ContentExtent();
    if (extent == m_scrollArea)
        return;
    // The part of the page in sight stays in sight when the area grows or
    // shrinks on the left or at the top.
    const QPoint shown = ScrollPosition();
    m_scrollArea = extent;
    UpdateScrollBars();
    horizontalScrollBar()->setValue(shown.x() - m_scrollArea.left());
    verticalScrollBar()->setValue(shown.y() - m_scrollArea.top());
    AllocatePage();
    RenderPage();
    emit RecenterRequested();
}

void CZyDiagramView::MapToPage(ZyDrawContext& context) const
{
    context.Translate(-m_page.Origin().x(), -m_page.Origin().y());
    context.Scale(m_mapping.ScaleX(), m_mapping.ScaleY());
}

void CZyDiagramView::RedrawDiagram()
{
    if (m_page.NeedsMove(m_scrollArea, viewport()->size(), ScrollPosition()))
        AllocatePage();
    RenderPage();
    // Drawing fits boxes to their texts, which can take them past the page.
    FitScrollExtent();
    // The frame asks for redraws too and leaves the window to the view. An
    // echo on the overlay stays valid over the new page, so this is no
    // invalidation of the tools' echoes.
    viewport()->update();
}

void CZyDiagramView::RenderPage()
{
    if (m_page.IsNull())
        return;
    m_page.Image().fill(Qt::white);
    ZyPainterDrawContext context(&m_page.Image());
    MapToPage(context);
    DrawPageContents(context, m_mapping.LogicalExtent());
}

void CZyDiagramView::DrawPageContents(ZyDrawContext& context, const QSize& logical) const
{
    // The grid and the ruler belong to the true-size page only.
    if (m_mapping.Zoom() == ZoomMapping::kDefaultZoom) {
        if (ShowGrid())
            PageDecorations::DrawGrid(context, logical.width(), logical.height());
        if (ShowRuler())
            PageDecorations::DrawRuler(context, logical.width(), logical.height());
    }
    m_pModifyCmd->SetDC(&context);
    m_pModifyCmd->DrawGraphObj(DrawModeNormal, 2);
    // The page is drawn afresh wherever its handles change: they need no XOR.
    m_pModifyCmd->DrawHotCtrlPoint(DrawModeSelection, 2);
    m_pModifyCmd->SetDC(nullptr);
}

void CZyDiagramView::DrawIntoPage(ZyDrawRoot* graph)
{
    if (m_page.IsNull() || !graph)
        return;
    {
        ZyPainterDrawContext context(&m_page.Image());
        MapToPage(context);
        graph->Draw(&context, DrawModeNormal, 2);
    }
    FitScrollExtent();
}

void CZyDiagramView::RepaintChangedHandles()
{
    if (m_page.IsNull())
        return;
    const double sx = m_mapping.ScaleX();
    const double sy = m_mapping.ScaleY();
    QRegion damage;
    for (const ZyDrawRect& area : m_pModifyCmd->GetChangedCtrlPointAreas()) {
        const QRectF device(area.left * sx, area.top * sy, area.Width() * sx, area.Height() * sy);
        // A pixel more each way for the rounding of the handles' corners.
        damage += device.toAlignedRect().adjusted(-1, -1, 1, 1).translated(-m_page.Origin()) & m_page.Image().rect();
    }
    for (const QRect& rect : damage)
        RenderPageArea(rect);
}

void CZyDiagramView::RenderPageArea(const QRect& area)
{
    if (area.isEmpty())
        return;
    // Drawn apart and copied in: the handles are XORed, so the graphs under
    // them must be drawn again first, and anything drawn over the page since
    // the last full render (a pasted graph) is drawn again in its place.
    QImage fresh(area.size(), QImage::Format_RGB32);
    if (fresh.isNull())
        return;
    fresh.fill(Qt::white);
    {
        ZyPainterDrawContext context(&fresh);
        context.Translate(-(m_page.Origin().x() + area.left()), -(m_page.Origin().y() + area.top()));
        context.Scale(m_mapping.ScaleX(), m_mapping.ScaleY());
        DrawPageContents(context, m_mapping.LogicalExtent());
    }
    QPainter copy(&m_page.Image());
    copy.setCompositionMode(QPainter::CompositionMode_Source);
    copy.drawImage(area.topLeft(), fresh);
}

// The commands keep the grid and ruler switches: the Layout bar's buttons
// and these setters toggle the same flags.
bool CZyDiagramView::ShowGrid() const
{
    return m_pCommands && m_pCommands->ShowGrid();
}

bool CZyDiagramView::ShowRuler() const
{
    return m_pCommands && m_pCommands->ShowRuler();
}

bool CZyDiagramView::HasContextMenuPoint() const
{
    return m_pCommands && m_pCommands->HasContextMenuPoint();
}

QPoint CZyDiagramView::ContextMenuPoint() const
{
    if (!m_pCommands)
        return {};
    const ZyDrawPoint& point = m_pCommands->ContextMenuPoint();
    return QPoint(point.x, point.y);
}

void CZyDiagramView::SetShowGrid(bool show)
{
    if (m_pCommands && show != ShowGrid())
        ExecuteCommand(DiagramViewCommands::IdShowGrid);
}

void CZyDiagramView::SetShowRuler(bool show)
{
    if (m_pCommands && show != ShowRuler())
        ExecuteCommand(DiagramViewCommands::IdShowRuler);
}

void CZyDiagramView::SaveGraphsToModel()
{
    for (const GraphPair& pair : m_listGraph)
        pair.graph->SaveToUMLGraphObj();
    if (m_pDiagram)
        DiagramDrawingOrder::Record(*m_pDiagram, *m_pModifyCmd, m_listGraph);
}

void CZyDiagramView::CenterInRect(const QRect& client)
{
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QSize page = m_scrollArea.size();
    const QSize needed(page.width() + bar + 3, page.height() + bar + 3);
    if (client.width() <= needed.width() && client.height() <= needed.height()) {
        setGeometry(client);
        return;
    }
    QRect placed = client;
    if (client.width() > needed.width()) {
        placed.setX(client.x() + (client.width() - needed.width()) / 2);
        placed.setWidth(needed.width());
    }
    if (client.height() > needed.height()) {
        placed.setY(client.y() + (client.height() - needed.height()) / 2);
        placed.setHeight(needed.height());
    }
    setGeometry(placed);
    Invalidate();
}

// Graph list

void CZyDiagramView::AddGraph(ZyGraphObjectRoot* object, ZyDrawRoot* graph)
{
    if (!graph)
        return;
    m_listGraph.push_back({object, graph});
    m_pModifyCmd->AddObj(graph);
}

ZyDrawRoot* CZyDiagramView::FindGraphByGraphObject(ZyGraphObjectRoot* object) const
{
    for (const GraphPair& pair : m_listGraph)
        if (pair.object == object)
            return pair.graph;
    return nullptr;
}

ZyDrawRoot* CZyDiagramView::FindGraphOfElement(ZyObjectRoot* element) const
{
    for (const GraphPair& pair : m_listGraph) {
        auto* graph = dynamic_cast<ZyGraphRoot*>(pair.graph);
        if (graph && graph->GetUMLGraphObj() && graph->GetUMLGraphObj()->GetObject() == element)
            return graph;
    }
    return nullptr;
}

void CZyDiagramView::SetClipRect(const QPoint& topLeft, const QPoint& bottomRight)
{
    m_ptClipTopLeft = topLeft;
    m_ptClipBottomRight = bottomRight;
}

// Palette

bool CZyDiagramView::UpdateCommand(int id, State& state)
{
    const PaletteModeTable::Row* row = PaletteModeTable::ByCommand(id);
    if (!row)
        return m_pCommands && m_pCommands->UpdateCommand(id, state);
    state.checkable = true;
    state.checked = row->mode == m_iToolMode;
    // A diagram holds one start state.
    if (row->mode == ToolModeStart)
        state.enabled = m_pModifyCmd->HasStartState() == 0;
    return true;
}

bool CZyDiagramView::ExecuteCommand(int id)
{
    const PaletteModeTable::Row* row = PaletteModeTable::ByCommand(id);
    if (row) {
        SelectToolMode(row->mode);
        return true;
    }
    if (!m_pCommands || !m_pCommands->ExecuteCommand(id))
        return false;
    AfterCommand();
    return true;
}

void CZyDiagramView::SelectToolMode(int mode)
{
    const PaletteModeTable::Row* row = PaletteModeTable::ByMode(mode);
    if (!row)
        return;
    m_iToolMode = mode;
    ApplyCursor();
    if (row->toolType == 0) {
        CancelPendingTool();
        ShowToolPrompt();
        // The button itself returns to true size: waiting for a click in
        // the diagram made it look as if it did nothing.
        if (mode == ToolModeZoomReset && m_pDiagram && m_mapping.Zoom() != ZoomMapping::kDefaultZoom)
            SetZoom(ZoomMapping::kDefaultZoom);
        return;
    }
    if (m_pCreateCmd && m_pCreateCmd->GetType() == row->toolType) {
        // Message and self message share one tool: only its kind changes.
        if (row->self >= 0)
            static_cast<ZyCreateMessageGraph*>(m_pCreateCmd)->SetSelf(row->self);
        m_pCreateCmd->SetCreatePrompt(CommandTable::InterfaceText(row->prompt).toStdString());
        ShowToolPrompt();
        return;
    }
    CancelPendingTool();
    ZyCreateCmd* tool = nullptr;
    if (row->create)
        tool = row->create();
    else if (mode == ToolModeScreenshot && m_makeScreenshotTool)
        tool = m_makeScreenshotTool();
    if (!tool)
        return;
    tool->SetHWND(this);
    tool->SetNotifier(m_pNotifier);
    m_pCreateCmd = tool;
    PaletteModeTable::ApplySetUp(*row, *tool, *m_pModifyCmd, m_pDiagram ? m_pDiagram->GetType() : m_iDiagramType);
    tool->SetCreatePrompt(CommandTable::InterfaceText(row->prompt).toStdString());
    ShowToolPrompt();
}

void CZyDiagramView::ReturnToSelectTool()
{
    if (m_iToolMode == ToolModeSelect && !m_pCreateCmd)
        return;
    CancelPendingTool();
    m_iToolMode = ToolModeSelect;
    ApplyCursor();
}

void CZyDiagramView::CancelPendingTool()
{
    if (!m_pCreateCmd)
        return;
    ToolEvent none;
    none.scrollLogical = m_mapping.DeviceToLogical(ScrollPosition());
    RunTool(*m_pCreateCmd, none, [](ZyCommand& tool) { return tool.Cancel(); });
    const bool repaint = m_pCreateCmd->GetNeedRedraw() != 0;
    delete m_pCreateCmd;
    m_pCreateCmd = nullptr;
    if (repaint)
        Invalidate();
}

void CZyDiagramView::EndPendingTool()
{
    delete m_pCreateCmd;
    m_pCreateCmd = nullptr;
    m_iToolMode = ToolModeSelect;
    ApplyCursor();
    ShowToolPrompt();
}

void CZyDiagramView::ApplyCursor()
{
    viewport()->setCursor(PaletteCursors::ForMode(m_iToolMode));
    emit CommandStateChanged();
}

// Status

void CZyDiagramView::SetStatusText(const QString& text)
{
    m_status.SetText(ViewStatusPanes::kPrompt, text);
}

void CZyDiagramView::ShowToolPrompt()
{
    // A cancelled create tool leaves its own prompt behind, and the select
    // tool, which follows the mouse in the zoom and Properties modes too,
    // its own: the status bar names the tool that takes the next press.
    if (m_pCreateCmd)
        SetStatusText(QString::fromStdString(m_pCreateCmd->GetMsg()));
    else if (m_iToolMode == ToolModeSelect)
        SetStatusText(QString::fromStdString(m_pModifyCmd->GetMsg()));
    else if (const PaletteModeTable::Row* row = PaletteModeTable::ByMode(m_iToolMode))
        SetStatusText(CommandTable::InterfaceText(row->prompt));
    else
        SetStatusText(StringTable::Text(StringTable::kIdleMessage));
}

void CZyDiagramView::ShowZoomInStatus()
{
    m_status.SetText(ViewStatusPanes::kZoom, QStringLiteral("%1%").arg(m_mapping.Zoom()));
}

// Painting

void CZyDiagramView::Invalidate()
{
    ++s_paintCounter;
    if (m_bOverlayDirty) {
        m_overlay.fill(Qt::black);
        m_bOverlayDirty = false;
    }
    viewport()->update();
    // Graphs or the selection may have changed (a start state, for one).
    emit CommandStateChanged();
}

void CZyDiagramView::paintEvent(QPaintEvent* event)
{
    const QRect area = event->rect();
    const QPoint scroll = ScrollPosition();
    // The page and the echoes are put together off screen: the overlay
    // holds XOR echoes, which only mean something XORed onto the page.
    QImage composed(area.size(), QImage::Format_RGB32);
    composed.fill(Qt::white);
    if (!m_page.IsNull()) {
        const QRect source = area.translated(scroll).intersected(m_page.Covered());
        if (!source.isEmpty()) {
            QPainter copy(&composed);
            copy.drawImage(source.topLeft() - scroll - area.topLeft(), m_page.Image(),
                           source.translated(-m_page.Origin()));
        }
    }
    if (m_bOverlayDirty) {
        const QRect echo = area.intersected(m_overlay.rect());
        for (int y = echo.top(); y <= echo.bottom(); ++y) {
            const auto* from = reinterpret_cast<const quint32*>(m_overlay.constScanLine(y)) + echo.left();
            auto* to = reinterpret_cast<quint32*>(composed.scanLine(y - area.top())) + (echo.left() - area.left());
            for (int x = 0; x < echo.width(); ++x)
                to[x] ^= from[x] & 0x00FFFFFFu;
        }
    }
    QPainter painter(viewport());
    painter.drawImage(area.topLeft(), composed);
}

void CZyDiagramView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
    m_overlay = QImage(viewport()->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_overlay.fill(Qt::black);
    m_bOverlayDirty = false;
    if (m_page.IsWindowed())
        RedrawDiagram();
    Invalidate();
}

void CZyDiagramView::scrollContentsBy(int, int)
{
    // The overlay is in window pixels: scrolled away, its echoes are gone.
    if (m_page.IsWindowed())
        RedrawDiagram();
    Invalidate();
}

void CZyDiagramView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    const int palette = CZyDiagramWnd::PaletteOf(m_iDiagramType);
    if (palette != 0)
        m_switchboard.LoadUmlPalette(palette);
    ApplyCursor();
    ShowZoomInStatus();
    m_switchboard.SetActiveEditWnd(this);
}
