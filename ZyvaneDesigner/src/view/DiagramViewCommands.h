#pragma once

#include "CommandIds.h"
#include "DiagramGraphEditor.h"
#include "ICommandTarget.h"
#include "ZyDrawPoint.h"

class DiagramBmpExporter;
class DiagramEditContext;
class DiagramPrinter;

// The commands of a diagram view other than the tools: the Order and
// Layout bars, the graph and diagram context menus, the Edit commands, the
// arrow-key nudges, printing and the bitmap export. Each works on the
// select tool's selection, lets the drawing library do the geometry and has
// the view redraw. Every command that changes saved geometry on a non-empty
// selection marks the diagram modified, so that closing the model asks to
// save it.
class DiagramViewCommands : public ICommandTarget
{
public:
    enum Id
    {
        IdAdjustToText = ID_VIEW_ADJUST_TO_TEXT,
        IdFormat = ID_VIEW_FORMAT,
        IdPrintPreview = ID_VIEW_PRINT_PREVIEW,
        IdPrint = ID_VIEW_PRINT,
        IdProperties = ID_VIEW_PROPERTIES,
        IdCut = ID_VIEW_CUT,
        IdCopy = ID_VIEW_COPY,
        IdDelete = ID_VIEW_DELETE,
        IdPaste = ID_VIEW_PASTE,
        IdBringToFront = ID_ORDER_BRING_TO_FRONT,
        IdSendToBack = ID_ORDER_SEND_TO_BACK,
        IdBringForward = ID_ORDER_BRING_FORWARD,
        IdSendBackward = ID_ORDER_SEND_BACKWARD,
        IdInsertAnchor = ID_VIEW_INSERT_ANCHOR,
        IdRemoveAnchor = ID_VIEW_REMOVE_ANCHOR,
        IdLeftAlign = ID_LAYOUT_LEFT_ALIGN,
        IdRightAlign = ID_LAYOUT_RIGHT_ALIGN,
        IdTopAlign = ID_LAYOUT_TOP_ALIGN,
        IdBottomAlign = ID_LAYOUT_BOTTOM_ALIGN,
        IdAutoSize = ID_LAYOUT_AUTO_SIZE,
        IdSameWidth = ID_LAYOUT_SAME_WIDTH,
        IdSameHeight = ID_LAYOUT_SAME_HEIGHT,
        IdSameSize = ID_LAYOUT_SAME_SIZE,
        IdShowRuler = ID_LAYOUT_SHOW_RULER,
        IdShowGrid = ID_LAYOUT_SHOW_GRID,
        IdVerticalCenter = ID_LAYOUT_VERTICAL_CENTER,
        IdHorizontalCenter = ID_LAYOUT_HORIZONTAL_CENTER,
        IdVerticalSpace = ID_LAYOUT_VERTICAL_SPACE,
        IdHorizontalSpace = ID_LAYOUT_HORIZONTAL_SPACE,
        IdRefresh = ID_LAYOUT_REFRESH,
        IdSaveAsBmp = ID_DIAGRAM_SAVE_AS_BMP,
        IdDiagramProperties = ID_DIAGRAM_PROPERTIES,
    };

    // The printer and the exporter may be null: their commands are then
    // not handled here.
    DiagramViewCommands(DiagramEditContext& context, DiagramGraphEditor& editor, DiagramPrinter* printer,
                        DiagramBmpExporter* exporter);

    bool UpdateCommand(int id, State& state) override;
    bool ExecuteCommand(int id) override;

    // Arrow keys (Qt key codes) move the selection by one logical unit;
    // false for every other key, which the view handles as before.
    bool OnKeyDown(int key);

    // The view records where its context menu opened; a mouse move forgets
    // it. Paste and the anchor-point commands use it.
    void SetContextMenuPoint(const ZyDrawPoint& point);
    void ClearContextMenu() { m_bContextMenu = false; }
    bool HasContextMenuPoint() const { return m_bContextMenu; }
    const ZyDrawPoint& ContextMenuPoint() const { return m_ptContextMenu; }

    // At least two node graphs other than lanes are selected.
    bool CanArrange() const;
    // Drawn into the page image at zoom 100; neither is saved.
    bool ShowGrid() const { return m_bShowGrid; }
    bool ShowRuler() const { return m_bShowRuler; }

private:
    bool HasSelection() const;
    // Runs a selection command: nothing on an empty selection; otherwise
    // the operation, a modified mark and a redraw.
    template <class Operation>
    void OnSelection(Operation operation);
    void Reorder(int id);
    void ChangeAnchor(bool insert);
    void OnFormat();
    void OnProperties();

    DiagramEditContext& m_context;
    DiagramGraphEditor& m_editor;
    DiagramPrinter* m_pPrinter;
    DiagramBmpExporter* m_pExporter;
    ZyDrawPoint m_ptContextMenu;
    bool m_bContextMenu = false;
    bool m_bShowGrid = false;
    bool m_bShowRuler = false;
};
