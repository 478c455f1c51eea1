/*
 * Decides whether the diagram view's commands are available and carries them out on the current
 * selection. ExecuteCommand first asks UpdateCommand, so the state shown in a menu and the state
 * that guards the action come from one place. Commands that change graphs mostly run through
 * OnSelection, which marks the document modified and redraws; clipboard, printing and export work
 * is passed on to the editor, printer and exporter. The point of the last right click is kept
 * between calls for anchors and for a paste.
 */
#include "DiagramViewCommands.h"

#include <QImage>
#include <Qt>

#include "DiagramBmpExporter.h"
#include "DiagramEditContext.h"
#include "DiagramPrinter.h"
#include "IDiagramEditHost.h"
#include "PropertySheetKind.h"
#include "ZyDiagram.h"
#include "ZyGraphObject.h"
#include "ZyModifyCmd.h"
#include "ZyObjectLinkGraph.h"
#include "ZyOtherGraphRoot.h"
#include "ZyPainterDrawContext.h"
#include "ZyRelationGraph.h"

namespace
{
// Property sheet kinds of the frame.
} // namespace

// The printer and the exporter may be null; UpdateCommand then reports their commands as not
// handled.
DiagramViewCommands::DiagramViewCommands(DiagramEditContext& context, DiagramGraphEditor& editor,
                                         DiagramPrinter* printer, DiagramBmpExporter* exporter)
    : m_context(context), m_editor(editor), m_pPrinter(printer), m_pExporter(exporter)
{
}

bool DiagramViewCommands::HasSelection() const
{
    return !m_context.selectTool.GetAllHotObjs().empty();
}

// Stricter than HasSelection. OnSelection does not repeat this test, so the align, space and
// same-size commands depend on ExecuteCommand asking UpdateCommand first.
bool DiagramViewCommands::CanArrange() const
{
    return m_context.selectTool.IsSelect2StaticGraphObjects() != 0;
}

void DiagramViewCommands::SetContextMenuPoint(const ZyDrawPoint& point)
{
    m_ptContextMenu = point;
    m_bContextMenu = true;
}

// Returns false for an id not handled here, which is different from true with state.enabled false,
// a known command that is off at the moment.
bool DiagramViewCommands::UpdateCommand(int id, State& state)
{
    // Reset first, so nothing is left from the caller's last use; ids that set nothing below keep
    // the defaults of State.
    state = State();
    switch (id)
    {
    case IdBringToFront:
    case IdSendToBack:
    case IdBringForward:
    case IdSendBackward:
    case IdVerticalCenter:
    case IdHorizontalCenter:
    case IdAutoSize:
        state.enabled = HasSelection();
        return true;
    case IdLeftAlign:
    case IdRightAlign:
    case IdTopAlign:
    case IdBottomAlign:
    case IdHorizontalSpace:
    case IdVerticalSpace:
    case IdSameWidth:
    case IdSameHeight:
    case IdSameSize:
        state.enabled = CanArrange();
        return true;
    case IdShowGrid:
    case IdShowRuler:
        state.checkable = true;
        state.checked = id == IdShowGrid ? m_bShowGrid : m_bShowRuler;
        return true;
    // Not tied to the selection here. The handlers check it themselves and do nothing when it does
    // not suit them.
    case IdAdjustToText:
    case IdInsertAnchor:
    case IdRemoveAnchor:
    case IdFormat:
    case IdProperties:
    case IdRefresh:
    case IdDiagramProperties:
        return true;
    case IdCut: state.enabled = m_editor.CanCut(); return true;
    case IdCopy: state.enabled = m_editor.CanCopy(); return true;
    case IdDelete: state.enabled = m_editor.CanDelete(); return true;
    case IdPaste: state.enabled = m_editor.CanPaste(); return true;
    case IdPrint:
    case IdPrintPreview: return m_pPrinter != nullptr;
    case IdSaveAsBmp: return m_pExporter != nullptr;
    default: return false;
    }
}

// Runs operation on the select tool and then marks the document modified, whether or not the
// operation moved anything. With nothing selected it does neither and does not redraw.
template <class Operation>
void DiagramViewCommands::OnSelection(Operation operation)
{
    if (!HasSelection())
        return;
    operation(m_context.selectTool);
    m_context.MarkModified();
    m_context.host.RedrawDiagram();
}

void DiagramViewCommands::Reorder(int id)
{
    OnSelection([id](ZyModifyCmd& tool) {
        auto graphs = tool.GetAllHotObjs();
        switch (id)
        {
        case IdBringToFront: tool.BringToFront(graphs); break;
        case IdSendToBack: tool.SendToBack(graphs); break;
        case IdBringForward: tool.BringForward(graphs); break;
        // Stands for IdSendBackward, the one remaining id that ExecuteCommand passes here.
        default: tool.SendBackward(graphs); break;
        }
    });
}

void DiagramViewCommands::ChangeAnchor(bool insert)
{
    const auto selection = m_context.selectTool.GetAllHotObjs();
    // An anchor belongs to one line, so no selection or several graphs end the command here.
    if (selection.size() != 1)
        return;
    int changed = 0;
    // The stored right-click point says where the anchor is added or removed. A graph that is
    // neither a connector nor an object link leaves changed at 0, and the document is then not
    // marked modified.
    if (auto* connector = dynamic_cast<ZyRelationGraph*>(selection.front()))
        changed = insert ? connector->AddAnchorPoint(m_ptContextMenu) : connector->RemoveAnchorPoint(m_ptContextMenu);
    else if (auto* link = dynamic_cast<ZyObjectLinkGraph*>(selection.front()))
        changed = insert ? link->AddAnchorPoint(m_ptContextMenu) : link->RemoveAnchorPoint(m_ptContextMenu);
    if (changed != 0)
        m_context.MarkModified();
    m_context.host.RedrawDiagram();
}

void DiagramViewCommands::OnFormat()
{
    const auto selection = m_context.selectTool.GetAllHotObjs();
    // With several graphs selected, the first one is formatted.
    if (!selection.empty())
        m_context.host.ShowSymbolFormat(selection.front());
}

// With nothing selected the diagram's own sheet opens; with several graphs nothing happens. A
// single free shape has no element to describe, so its format is shown instead.
void DiagramViewCommands::OnProperties()
{
    const auto selection = m_context.selectTool.GetAllHotObjs();
    if (selection.empty())
    {
        m_context.host.ShowProperties(&m_context.diagram, PropertiesRequest(PropertySheetKind::Diagram));
        return;
    }
    if (selection.size() != 1)
        return;
    ZyDrawRoot* graph = selection.front();
    if (dynamic_cast<ZyOtherGraphRoot*>(graph) != nullptr)
        m_context.host.ShowSymbolFormat(graph);
    else if (ZyGraphObject* record = graph->GetUMLGraphObj(); record != nullptr && record->GetObject() != nullptr)
        m_context.host.ShowProperties(record->GetObject(), PropertiesRequest(PropertySheetKind::Element));
}

// Returns true once the id is known, even when the command is off and nothing was done; false
// tells the caller that the id belongs elsewhere.
bool DiagramViewCommands::ExecuteCommand(int id)
{
    State state;
    if (!UpdateCommand(id, state))
        return false;
    if (!state.enabled)
        return true;
    const ZyDrawSize page = m_context.LogicalPageSize();
    switch (id)
    {
    case IdBringToFront:
    case IdSendToBack:
    case IdBringForward:
    case IdSendBackward: Reorder(id); break;
    case IdLeftAlign: OnSelection([](ZyModifyCmd& tool) { tool.SetLeftAlign(); }); break;
    case IdRightAlign: OnSelection([](ZyModifyCmd& tool) { tool.SetRightAlign(); }); break;
    case IdTopAlign: OnSelection([](ZyModifyCmd& tool) { tool.SetTopAlign(); }); break;
    case IdBottomAlign: OnSelection([](ZyModifyCmd& tool) { tool.SetBottomAlign(); }); break;
    case IdHorizontalSpace: OnSelection([](ZyModifyCmd& tool) { tool.SetHorizontalEqualSpace(); }); break;
    case IdVerticalSpace: OnSelection([](ZyModifyCmd& tool) { tool.SetVerticalEqualSpace(); }); break;
    case IdSameWidth: OnSelection([](ZyModifyCmd& tool) { tool.SetSameWidth(); }); break;
    case IdSameHeight: OnSelection([](ZyModifyCmd& tool) { tool.SetSameHeight(); }); break;
    case IdSameSize: OnSelection([](ZyModifyCmd& tool) { tool.SetSameSize(); }); break;
    case IdVerticalCenter:
        // The page size is captured by value and handed to the tool just before centring, so the
        // diagram's current page is used.
        OnSelection([page](ZyModifyCmd& tool) {
            tool.SetPageSize(page);
            tool.SetVerticalCenter();
        });
        break;
    case IdHorizontalCenter:
        OnSelection([page](ZyModifyCmd& tool) {
            tool.SetPageSize(page);
            tool.SetHorizontalCenter();
        });
        break;
    case IdAutoSize:
    case IdAdjustToText:
        // Both ids do the same work but differ when nothing is selected: UpdateCommand turns
        // IdAutoSize off, while IdAdjustToText gets as far as OnSelection, which returns at once.
        OnSelection([](ZyModifyCmd& tool) {
            // Texts are measured as the page draws them: on an image, in the graphs' own fonts.
            QImage probe(1, 1, QImage::Format_RGB32);
            // The image is declared before the context that draws on it and so outlives it. The
            // tool must give the context up again before the lambda ends, or it would keep a
            // pointer to a destroyed local.
            ZyPainterDrawContext measure(&probe);
            tool.SetDC(&measure);
            tool.AutoAdjustAllHotObjs();
            tool.SetDC(nullptr);
        });
        break;
    case IdShowGrid:
        // Grid and ruler are settings of the view, so the document is not marked modified.
        m_bShowGrid = !m_bShowGrid;
        m_context.host.RedrawDiagram();
        break;
    case IdShowRuler:
        m_bShowRuler = !m_bShowRuler;
        m_context.host.RedrawDiagram();
        break;
    case IdRefresh: m_context.host.RedrawDiagram(); break;
    case IdInsertAnchor: ChangeAnchor(true); break;
    case IdRemoveAnchor: ChangeAnchor(false); break;
    case IdFormat: OnFormat(); break;
    case IdProperties: OnProperties(); break;
    case IdDiagramProperties:
        m_context.host.ShowProperties(&m_context.diagram,
                                      PropertiesRequest(PropertySheetKind::Diagram, m_context.IsReadOnly()));
        break;
    case IdCut: m_editor.OnEditCut(); break;
    case IdCopy: m_editor.OnEditCopy(); break;
    case IdDelete: m_editor.OnEditDelete(); break;
    case IdPaste:
        // The flag is dropped after one paste. A second paste without a new right click passes
        // null and steps away from the copied graphs instead of landing on the same point.
        m_editor.OnEditPaste(m_bContextMenu ? &m_ptContextMenu : nullptr);
        m_bContextMenu = false;
        break;
    // The pointer needs no check here: with a null printer UpdateCommand has already returned
    // false. The same holds for the preview and the exporter.
    case IdPrint: m_pPrinter->OnPrint(); break;
    case IdPrintPreview: m_pPrinter->OnPrintPreview(); break;
    case IdSaveAsBmp: m_pExporter->OnSaveDiagramAsBmp(); break;
    default: break;
    }
    return true;
}

// Arrow keys nudge the selection by one logical unit, with y growing downwards. An arrow key
// counts as handled even when nothing is selected; other keys return false.
bool DiagramViewCommands::OnKeyDown(int key)
{
    ZyDrawPoint step;
    switch (key)
    {
    case Qt::Key_Left: step = ZyDrawPoint(-1, 0); break;
    case Qt::Key_Up: step = ZyDrawPoint(0, -1); break;
    case Qt::Key_Right: step = ZyDrawPoint(1, 0); break;
    case Qt::Key_Down: step = ZyDrawPoint(0, 1); break;
    default: return false;
    }
    // Move shifts a graph by the difference of its two points, so starting from (0, 0) makes step
    // the shift itself: the left key moves a graph at x 50 to 49.
    OnSelection([step](ZyModifyCmd& tool) {
        for (ZyDrawRoot* graph : tool.GetAllHotObjs())
            graph->Move(ZyDrawPoint(0, 0), step);
    });
    return true;
}
