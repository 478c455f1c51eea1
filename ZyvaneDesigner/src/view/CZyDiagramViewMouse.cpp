// The diagram view's mouse dispatch: every event goes to the current tool in
// logical units, and the view acts on what the tool reports.

#include <algorithm>
#include <optional>
#include <utility>

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

#include "CZyDiagramView.h"
#include "CommandIds.h"
#include "CommandPictures.h"
#include "CommandTable.h"
#include "DiagramViewCommands.h"
#include "DiagramToolMode.h"
#include "EchoDrawContext.h"
#include "ElementTypeCode.h"
#include "FrameSwitchboard.h"
#include "GraphTypeCode.h"
#include "MenuIds.h"
#include "ZyCreateCmd.h"
#include "ZyDiagram.h"
#include "ZyDrawRect.h"
#include "ZyGraphObject.h"
#include "ZyGraphRoot.h"
#include "ZyMessageGraph.h"
#include "ZyModifyCmd.h"
#include "ZyObjectLink.h"
#include "ZyObjectLinkGraph.h"
#include "ZyOtherGraphRoot.h"
#include "ZyPackage.h"
#include "ZyRelation.h"
#include "ZyRelationGraph.h"
#include "PaletteModeTable.h"
#include "ZyInteractiveObjectGraph.h"
#include "ZyStaticObject.h"
#include "ZyStaticObjectGraph.h"

namespace {

constexpr int kSequenceDiagram = 6;

// The value seen by the last mouse move of any view.
int s_paintCounterSeen = CZyDiagramView::PaintCounter();

ZyObjectRoot* ElementOf(ZyDrawRoot* graph)
{
    ZyGraphObject* object = graph ? graph->GetUMLGraphObj() : nullptr;
    return object ? object->GetObject() : nullptr;
}

ZyStaticObject* StaticElementOf(ZyDrawRoot* graph)
{
    return dynamic_cast<ZyStaticObject*>(ElementOf(graph));
}

// Where the keys open a graph's menu: the middle of its box; on a line (no
// box of its own) its first bend, where Remove anchor point applies, else
// the middle of its first stretch, where Insert anchor point does.
std::optional<ZyDrawPoint> MenuPointOf(ZyDrawRoot& graph)
{
    constexpr ZyDrawRect kUnfilled(1, 1, 0, 0);
    ZyDrawRect box = kUnfilled;
    graph.GetBox(&box);
    if (!(box == kUnfilled))
        return ZyDrawPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    graph.GenerateCtrlPoint();
    const std::vector<ZyDrawPoint>& points = graph.GetCtrlPoints();
    if (points.size() > 2)
        return points[1];
    if (points.size() == 2)
        return ZyDrawPoint((points[0].x + points[1].x) / 2, (points[0].y + points[1].y) / 2);
    if (points.size() == 1)
        return points[0];
    return std::nullopt;
}

// The results with which a tool reports a graph made, moved or reshaped:
// what the next save writes differs from the file.
bool ChangesDiagram(int result)
{
    switch (result) {
    case ToolResultNodeCreated:
    case ToolResultShapeCreated:
    case ToolResultMoved:
    case ToolResultReshaped:
    case ToolResultRelationCreated:
    case ToolResultPackageCreated:
    case ToolResultMessageCreated:
    case ToolResultMessageAndLinkCreated:
    case ToolResultRelationBound:
        return true;
    default:
        return false;
    }
}

} // namespace

CZyDiagramView::ToolEvent CZyDiagramView::PrepareEvent(const QMouseEvent& event) const
{
    ToolEvent prepared;
    const QPoint scroll = ScrollPosition();
    prepared.logical = m_mapping.DeviceToLogical(event.position().toPoint() + scroll);
    prepared.scrollLogical = m_mapping.DeviceToLogical(scroll);
    if (event.modifiers() & Qt::ShiftModifier)
        prepared.flags |= MK_SHIFT;
    if (event.modifiers() & Qt::ControlModifier)
        prepared.flags |= MK_CONTROL;
    return prepared;
}

int CZyDiagramView::RunTool(ZyCommand& tool, const ToolEvent& event, const std::function<int(ZyCommand&)>& handler)
{
    int result = ToolResultNone;
    {
        EchoDrawContext context(&m_overlay, m_mapping.ScaleX(), m_mapping.ScaleY());
        tool.SetScrollPoint(ZyDrawPoint(event.scrollLogical.x(), event.scrollLogical.y()));
        tool.SetDC(&context);
        const bool wasRunning = std::exchange(m_bRunningTool, true);
        result = handler(tool);
        m_bRunningTool = wasRunning;
        tool.SetDC(nullptr);
        m_lastDamage = context.Damage();
    }
    if (!m_lastDamage.isEmpty()) {
        m_bOverlayDirty = true;
        viewport()->update(m_lastDamage);
    }
    ShowToolPrompt();
    // Every tool's edit ends here, whatever kind of graph it made or changed
    // (free shapes and marks register no element that would mark the model
    // on their way): the diagram's document is marked at this one place.
    if (ChangesDiagram(result) && m_pDiagram)
        m_pDiagram->SetModifyFlag(true);
    return result;
}

int CZyDiagramView::CallTool(ZyCommand& tool, const ToolEvent& event,
                             int (ZyCommand::*handler)(unsigned, const ZyDrawPoint&))
{
    const ZyDrawPoint point(event.logical.x(), event.logical.y());
    return RunTool(tool, event, [&](ZyCommand& current) { return (current.*handler)(event.flags, point); });
}

bool CZyDiagramView::IsRefused() const
{
    return m_pDiagram && m_pDiagram->IsInLinkLibrary() && m_iToolMode != ToolModeScreenshot;
}

void CZyDiagramView::mousePressEvent(QMouseEvent* event)
{
    // Before the tool acts: what it opens works on this diagram's document.
    emit TakenUpByUser();
    const ToolEvent prepared = PrepareEvent(*event);
    if (event->button() == Qt::LeftButton) {
        m_bLeftHeld = true;
        OnLButtonDown(prepared);
    } else if (event->button() == Qt::RightButton) {
        OnRButtonDown(prepared, event->globalPosition().toPoint());
    }
    event->accept();
}

void CZyDiagramView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_bLeftHeld = false;
        OnLButtonUp(PrepareEvent(*event));
    }
    event->accept();
}

void CZyDiagramView::focusOutEvent(QFocusEvent* event)
{
    // A question, a dialog or a menu that comes up while the button is held
    // takes the mouse: its release may never reach the view, and the drag
    // would end at the next click, wherever that is. The drag ends here, as
    // Esc ends it.
    // A tool that asks something itself is in the middle of its handler,
    // and finishes its gesture on its own.
    if (m_bLeftHeld && !m_bRunningTool)
        EndGestureUnderway();
    QAbstractScrollArea::focusOutEvent(event);
}

void CZyDiagramView::EndGestureUnderway()
{
    m_bLeftHeld = false;
    ZyCommand& tool = m_pCreateCmd ? static_cast<ZyCommand&>(*m_pCreateCmd) : *m_pModifyCmd;
    if (!tool.IsGestureUnderway())
        return;
    ToolEvent none;
    none.scrollLogical = m_mapping.DeviceToLogical(ScrollPosition());
    RunTool(tool, none, [](ZyCommand& current) { return current.Cancel(); });
    // The echoes live in the overlay, which a repaint from the page clears.
    m_bOverlayDirty = true;
    RepaintChangedHandles();
    Invalidate();
}

void CZyDiagramView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const ToolEvent prepared = PrepareEvent(*event);
    if (event->button() == Qt::LeftButton)
        OnLButtonDblClk(prepared);
    else if (event->button() == Qt::RightButton)
        OnRButtonDown(prepared, event->globalPosition().toPoint());
    event->accept();
}

void CZyDiagramView::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseMove(PrepareEvent(*event), event->position().toPoint());
    event->accept();
}

void CZyDiagramView::OnMouseMove(const ToolEvent& event, const QPoint& client)
{
    if (m_pCommands)
        m_pCommands->ClearContextMenu();
    m_status.SetText(ViewStatusPanes::kScreen, tr("Screen Coord:(%1,%2)").arg(client.x()).arg(client.y()));
    m_status.SetText(ViewStatusPanes::kLogical,
                     tr("Logic Coord:(%1,%2)").arg(event.logical.x()).arg(event.logical.y()));
    const int refresh = PaintCounter() != s_paintCounterSeen ? 1 : 0;
    s_paintCounterSeen = PaintCounter();
    if (IsRefused())
        return;
    ZyCommand& tool = m_pCreateCmd ? static_cast<ZyCommand&>(*m_pCreateCmd) : *m_pModifyCmd;
    RunTool(tool, event, [&](ZyCommand& current) {
        current.SetRefresh(refresh);
        return current.OnMouseMove(event.flags, ZyDrawPoint(event.logical.x(), event.logical.y()));
    });
}

void CZyDiagramView::OnLButtonDown(const ToolEvent& event)
{
    if (PaletteModeTable::IsZoomMode(m_iToolMode)) {
        ZoomClick();
        return;
    }
    if (m_iToolMode == ToolModeProperties) {
        PropertiesClick(event);
        return;
    }
    if (IsRefused())
        return;
    if (m_pCreateCmd) {
        const int result = CallTool(*m_pCreateCmd, event, &ZyCommand::OnLButtonDown);
        if (result == ToolResultShapeCreated) {
            AddShape(false);
        } else if (result == ToolResultClipDone) {
            if (m_onClipDone)
                m_onClipDone(*m_pCreateCmd);
            Invalidate();
        }
        return;
    }
    CallTool(*m_pModifyCmd, event, &ZyCommand::OnLButtonDown);
    // The page image takes the selection the press left; the window is then
    // painted from the page alone.
    RepaintChangedHandles();
    Invalidate();
}

void CZyDiagramView::OnLButtonUp(const ToolEvent& event)
{
    if (IsRefused())
        return;
    if (m_pCreateCmd) {
        const int result =
            CallTool(*m_pCreateCmd, event, &ZyCommand::OnLButtonUp);
        ActOnResult(result, true);
        return;
    }
    const int result =
        CallTool(*m_pModifyCmd, event, &ZyCommand::OnLButtonUp);
    if (result == ToolResultMoved || result == ToolResultReshaped) {
        RedrawDiagram();
        Invalidate();
    } else if (m_bOverlayDirty) {
        // A finished selection rectangle changed the handles on the window.
        RedrawDiagram();
        Invalidate();
    }
}

void CZyDiagramView::OnLButtonDblClk(const ToolEvent& event)
{
    if (IsRefused())
        return;
    if (m_pCreateCmd) {
        const int result =
            CallTool(*m_pCreateCmd, event, &ZyCommand::OnLButtonDblClk);
        if (result == ToolResultShapeCreated)
            AddShape(false);
        return;
    }
    const int result =
        CallTool(*m_pModifyCmd, event, &ZyCommand::OnLButtonDblClk);
    RepaintChangedHandles();
    Invalidate();
    if (result != ToolResultObjectOpen)
        return;
    const std::deque<ZyDrawRoot*> selected = m_pModifyCmd->GetAllHotObjs();
    if (selected.empty())
        return;
    ZyObjectRoot* element = ElementOf(selected.front());
    OpenGraph(selected.front(),
              element && element->GetType() == TypePackage ? PropertySheetKind::Package : PropertySheetKind::Element,
              false);
}

void CZyDiagramView::OnRButtonDown(const ToolEvent& event, const QPoint& globalPosition)
{
    if (m_pCreateCmd) {
        CallTool(*m_pCreateCmd, event, &ZyCommand::OnRButtonDown);
        Invalidate();
        EndPendingTool();
        return;
    }
    if (PaletteModeTable::IsZoomMode(m_iToolMode) || m_iToolMode == ToolModeProperties ||
        m_iToolMode == ToolModeScreenshot) {
        m_iToolMode = ToolModeSelect;
        ApplyCursor();
        ShowToolPrompt();
        return;
    }
    if (IsRefused())
        return;
    const int result =
        CallTool(*m_pModifyCmd, event, &ZyCommand::OnRButtonDown);
    RepaintChangedHandles();
    Invalidate();
    if (m_pCommands)
        m_pCommands->SetContextMenuPoint(ZyDrawPoint(event.logical.x(), event.logical.y()));
    ShowContextMenu(result, event.logical, globalPosition);
}

void CZyDiagramView::ZoomClick()
{
    int zoom = m_mapping.Zoom();
    if (m_iToolMode == ToolModeZoomIn && zoom < ZoomMapping::kMaxZoom)
        zoom += ZoomMapping::kZoomStep;
    else if (m_iToolMode == ToolModeZoomOut && zoom > ZoomMapping::kMinZoom)
        zoom -= ZoomMapping::kZoomStep;
    else if (m_iToolMode == ToolModeZoomReset)
        zoom = ZoomMapping::kDefaultZoom;
    SetZoom(zoom);
}

void CZyDiagramView::PropertiesClick(const ToolEvent& event)
{
    ZyDrawRoot* graph = m_pModifyCmd->GetObjInAPoint(ZyDrawPoint(event.logical.x(), event.logical.y()));
    if (!graph)
        return;
    ZyObjectRoot* element = ElementOf(graph);
    OpenGraph(graph, PropertySheetKind::Element, element && element->IsInLinkLibrary());
}

void CZyDiagramView::OpenGraph(ZyDrawRoot* graph, PropertySheetKind sheetKind, bool readOnly)
{
    if (dynamic_cast<ZyOtherGraphRoot*>(graph)) {
        if (m_openSymbolFormat)
            m_openSymbolFormat(graph);
        return;
    }
    ZyObjectRoot* element = ElementOf(graph);
    if (!element)
        return;
    m_switchboard.ShowProperties(element, PropertiesRequest(sheetKind, readOnly));
}

void CZyDiagramView::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() != QContextMenuEvent::Keyboard) {
        QAbstractScrollArea::contextMenuEvent(event);
        return;
    }
    event->accept();
    ShowSelectionMenu();
}

void CZyDiagramView::ShowSelectionMenu()
{
    // A library's diagram offers no menu to the mouse either.
    if (IsRefused())
        return;
    const ZyCommand& tool = m_pCreateCmd ? static_cast<ZyCommand&>(*m_pCreateCmd) : *m_pModifyCmd;
    if (tool.IsGestureUnderway())
        return;
    // The keys leave the selection as it is: the menu's commands act on all
    // of it, as the toolbar's do.
    const std::deque<ZyDrawRoot*> selected = m_pModifyCmd->GetAllHotObjs();
    const QPoint scroll = ScrollPosition();
    const QRect visible(scroll, viewport()->size());
    std::optional<ZyDrawPoint> at;
    if (!selected.empty())
        at = MenuPointOf(*selected.front());
    QPoint logical = at ? QPoint(at->x, at->y) : m_mapping.DeviceToLogical(visible.center());
    const QPoint device = m_mapping.LogicalToDevice(logical);
    // A selection scrolled out of sight has its menu at the window's edge.
    const QPoint shown(std::clamp(device.x(), visible.left(), visible.right()),
                       std::clamp(device.y(), visible.top(), visible.bottom()));
    if (shown != device)
        logical = m_mapping.DeviceToLogical(shown);
    if (m_pCommands)
        m_pCommands->SetContextMenuPoint(ZyDrawPoint(logical.x(), logical.y()));
    ShowContextMenu(selected.empty() ? ToolResultNone : ToolResultObjectMenu, logical,
                    viewport()->mapToGlobal(shown - scroll));
}

void CZyDiagramView::ShowContextMenu(int result, const QPoint& logical, const QPoint& globalPosition)
{
    const std::deque<ZyDrawRoot*> selected = m_pModifyCmd->GetAllHotObjs();
    int menuId = MENU_VIEW_PAGE;
    if (result == ToolResultObjectMenu)
        menuId =
            !selected.empty() && dynamic_cast<ZyOtherGraphRoot*>(selected.front()) ? MENU_VIEW_SHAPE : MENU_VIEW_GRAPH;

    // The anchor items follow the one selected connector: 1 when a point can
    // be inserted at the click, 2 when one can be removed there.
    int anchorState = -1;
    if (selected.size() == 1) {
        const ZyDrawPoint at(logical.x(), logical.y());
        if (auto* relation = dynamic_cast<ZyRelationGraph*>(selected.front())) {
            if (relation->CanAddAnchorPoint(at))
                anchorState = 1;
            if (relation->CanRemoveAnchorPoint(at))
                anchorState = 2;
        } else if (auto* link = dynamic_cast<ZyObjectLinkGraph*>(selected.front())) {
            if (link->CanAddAnchorPoint(at))
                anchorState = 1;
            if (link->CanRemoveAnchorPoint(at))
                anchorState = 2;
        }
    }

    // The popup is the menu's first sub-menu: its lines are one level down.
    QMenu popup(this);
    std::vector<QMenu*> open{&popup};
    for (const CommandTable::MenuLine& line : CommandTable::Menu(menuId)) {
        if (line.depth == 0)
            continue;
        open.resize(static_cast<std::size_t>(line.depth));
        QMenu* into = open.back();
        if (line.id == CommandTable::kPopup) {
            open.push_back(into->addMenu(CommandTable::MenuText(line.text)));
        } else if (line.id == CommandTable::kSeparator) {
            into->addSeparator();
        } else {
            QAction* action = into->addAction(CommandTable::MenuText(line.text));
            action->setIcon(CommandPictures::Icon(line.id));
            action->setData(line.id);
            action->setObjectName(QStringLiteral("command%1").arg(line.id));
            if (const QList<QKeySequence> keys = CommandTable::Keys(line.id); !keys.isEmpty()) {
                action->setShortcuts(keys);
                // Some desktops leave keys out of context menus.
                action->setShortcutVisibleInContextMenu(true);
            }
            if ((line.id == ID_VIEW_REMOVE_ANCHOR && anchorState != 2) ||
                (line.id == ID_VIEW_INSERT_ANCHOR && anchorState != 1))
                action->setEnabled(false);
            const int id = line.id;
            connect(action, &QAction::triggered, this, [this, id]() {
                if (!ExecuteCommand(id))
                    emit ContextMenuCommand(id);
            });
        }
    }
    m_presentMenu(popup, globalPosition);
}

// Results of the create tools

void CZyDiagramView::ActOnResult(int result, bool afterButtonUp)
{
    if (!m_pCreateCmd)
        return;
    switch (result) {
    case ToolResultNodeCreated:
        AddNode();
        break;
    case ToolResultShapeCreated:
        AddShape(afterButtonUp);
        break;
    case ToolResultRelationCreated:
        AddRelation(m_pCreateCmd->GetEntity());
        break;
    case ToolResultPackageCreated:
        AddPackage();
        break;
    case ToolResultMessageCreated:
        AddMessage(m_pCreateCmd->GetEntity());
        break;
    case ToolResultMessageAndLinkCreated:
        AddMessageAndLink();
        break;
    case ToolResultRelationBound:
        AddBoundRelation();
        break;
    default:
        break;
    }
}

void CZyDiagramView::AddNode()
{
    ZyGraphRoot* graph = m_pCreateCmd->GetEntity();
    ZyGraphObject* object = graph ? graph->GetUMLGraphObj() : nullptr;
    if (!object || !m_pDiagram)
        return;
    m_pDiagram->AddGraphObject(object, true);
    m_switchboard.TreeElementAdded(m_pDiagram, object->GetObject());
    AddGraph(object, graph);
    const int type = graph->GetType();
    // A new lane or lifeline can move the graphs beside it.
    if (type == GraphTypeSwimlane ||
        (m_iDiagramType == kSequenceDiagram && (type == GraphTypeActor || type == GraphTypeObject))) {
        RedrawDiagram();
    } else {
        // A diagram has one start state: its tool is done.
        if (type == GraphTypeStart)
            EndPendingTool();
        DrawIntoPage(graph);
    }
    Invalidate();
}

void CZyDiagramView::ShowCreated(ZyGraphObjectRoot* object, ZyDrawRoot* graph)
{
    AddGraph(object, graph);
    DrawIntoPage(graph);
    Invalidate();
}

void CZyDiagramView::AddShape(bool afterButtonUp)
{
    ZyDrawRoot* graph = m_pCreateCmd->GetOtherEntity();
    ZyGraphObjectRoot* object = graph ? graph->GetUMLOtherGraphObj() : nullptr;
    if (!object || !m_pDiagram)
        return;
    m_pDiagram->AddOtherGraphObject(object);
    if (afterButtonUp) {
        AddGraph(object, graph);
        RedrawDiagram();
        Invalidate();
    } else {
        ShowCreated(object, graph);
    }
}

void CZyDiagramView::AddConnector(ZyGraphRoot* graph, ZyDrawRoot* source, ZyDrawRoot* dest)
{
    ZyGraphObject* object = graph ? graph->GetUMLGraphObj() : nullptr;
    if (!object || !m_pDiagram)
        return;
    // The new relation or message joins the elements its ends show.
    auto* relation = dynamic_cast<ZyRelation*>(object->GetObject());
    if (relation) {
        relation->SetSource(StaticElementOf(source));
        relation->SetDest(StaticElementOf(dest));
    }
    m_pDiagram->AddGraphObject(object, true);
    m_switchboard.TreeRelationAdded(m_pDiagram, relation);
    ShowCreated(object, graph);
}

void CZyDiagramView::AddRelation(ZyGraphRoot* graph)
{
    if (auto* connector = dynamic_cast<ZyRelationGraph*>(graph))
        AddConnector(graph, connector->GetBaseObj(), connector->GetDesObj());
}

void CZyDiagramView::AddMessage(ZyGraphRoot* graph)
{
    if (auto* message = dynamic_cast<ZyMessageGraph*>(graph))
        AddConnector(graph, message->GetSource(), message->GetDest());
}

void CZyDiagramView::AddMessageAndLink()
{
    auto* linkGraph = dynamic_cast<ZyObjectLinkGraph*>(m_pCreateCmd->GetOtherEntity());
    auto* link = linkGraph ? dynamic_cast<ZyObjectLink*>(linkGraph->GetUMLOtherGraphObj()) : nullptr;
    if (link && m_pDiagram) {
        link->SetObject1(ElementOf(linkGraph->GetBaseObj()));
        link->SetObject2(ElementOf(linkGraph->GetDesObj()));
        m_pDiagram->AddOtherGraphObject(link);
        ShowCreated(link, linkGraph);
    }
    AddMessage(m_pCreateCmd->GetEntity());
}

void CZyDiagramView::AddPackage()
{
    ZyGraphRoot* graph = m_pCreateCmd->GetEntity();
    ZyGraphObject* object = graph ? graph->GetUMLGraphObj() : nullptr;
    if (!object || !m_pDiagram)
        return;
    m_pDiagram->AddGraphObject(object, true);
    m_switchboard.TreePackageAdded(m_pDiagram, dynamic_cast<ZyPackage*>(object->GetObject()));
    ShowCreated(object, graph);
}

void CZyDiagramView::AddBoundRelation()
{
    ZyGraphRoot* graph = m_pCreateCmd->GetEntity();
    ZyGraphObject* object = graph ? graph->GetUMLGraphObj() : nullptr;
    if (!object || !m_pDiagram)
        return;
    m_pDiagram->AddGraphObject(object, true);
    // A relation of another package is shown here as a shortcut to it.
    ZyObjectRoot* relation = object->GetObject();
    if (relation && relation->GetParentPkg() != m_pDiagram->GetParentPkg()) {
        object->SetShortcut(1);
        graph->SetShortcut(1);
    }
    ShowCreated(object, graph);
}
