#pragma once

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
        IdAdjustToText = 32873,
        IdFormat = 32872,
        IdPrintPreview = 32875,
        IdPrint = 32876,
        IdProperties = 32878,
        IdCut = 32886,
        IdCopy = 32887,
        IdDelete = 32888,
        IdPaste = 32892,
        IdBringToFront = 32897,
        IdSendToBack = 32898,
        IdBringForward = 32899,
        IdSendBackward = 32901,
        IdInsertAnchor = 32905,
        IdRemoveAnchor = 32906,
        IdLeftAlign = 32911,
        IdRightAlign = 32912,
        IdTopAlign = 32913,
        IdBottomAlign = 32914,
        IdAutoSize = 32915,
        IdSameWidth = 32916,
        IdSameHeight = 32917,
        IdSameSize = 32918,
        IdShowRuler = 32919,
        IdShowGrid = 32920,
        IdVerticalCenter = 32921,
        IdHorizontalCenter = 32922,
        IdVerticalSpace = 32923,
        IdHorizontalSpace = 32924,
        IdRefresh = 32926,
        IdSaveAsBmp = 32927,
        IdDiagramProperties = 32944,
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
