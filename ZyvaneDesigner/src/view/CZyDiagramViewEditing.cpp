// The diagram view's editing commands: the graph clipboard, the view
// commands, the arrow keys, drops from the model tree, printing and the
// screenshot tool all work on the view's one list of graphs through the
// edit context, and the view repaints after each.

#include <QKeyEvent>
#include <QScrollBar>

#include "CZyDiagramView.h"
#include "DiagramClipCopier.h"
#include "DiagramDropHandler.h"
#include "DiagramEditContext.h"
#include "DiagramGraphEditor.h"
#include "DiagramPrinter.h"
#include "DiagramToolMode.h"
#include "DiagramViewCommands.h"
#include "FrameSwitchboard.h"
#include "ZyCreateBMPClip.h"
#include "ZyDiagram.h"
#include "ZyDrawSize.h"
#include "ZyGraphObject.h"
#include "ZyModifyCmd.h"
#include "ZyObjectRoot.h"
#include "ZyPainterDrawContext.h"

void CZyDiagramView::AfterCommand()
{
    Invalidate();
}

// Edit window

bool CZyDiagramView::CanCut() const
{
    return m_pEditor && m_pEditor->CanCut();
}

bool CZyDiagramView::CanCopy() const
{
    return m_pEditor && m_pEditor->CanCopy();
}

bool CZyDiagramView::CanPaste() const
{
    return m_pEditor && m_pEditor->CanPaste();
}

bool CZyDiagramView::CanDelete() const
{
    return m_pEditor && m_pEditor->CanDelete();
}

void CZyDiagramView::OnEditCommand(int id)
{
    if (m_pCommands && m_pCommands->ExecuteCommand(id))
        AfterCommand();
}

// Edit host

void CZyDiagramView::DrawNewGraph(ZyDrawRoot* graph)
{
    DrawIntoPage(graph);
    viewport()->update();
}

void CZyDiagramView::TreeElementAdded(ZyDiagram* diagram, ZyObjectRoot* element)
{
    m_switchboard.TreeElementAdded(diagram, element);
}

void CZyDiagramView::TreePackageAdded(ZyDiagram* diagram, ZyPackage* package)
{
    m_switchboard.TreePackageAdded(diagram, package);
}

void CZyDiagramView::ShowProperties(ZyRoot* object, std::uint32_t kindAndReadOnly)
{
    m_switchboard.ShowProperties(object, kindAndReadOnly);
}

void CZyDiagramView::ShowSymbolFormat(ZyDrawRoot* graph)
{
    if (m_openSymbolFormat)
        m_openSymbolFormat(graph);
}

// Frame requests

bool CZyDiagramView::RemoveGraphOfObject(ZyGraphObject* graphObject)
{
    ZyDrawRoot* graph = FindGraphByGraphObject(graphObject);
    if (!graph)
        return false;
    // Without the editing commands (no UI services yet) the graphs are built
    // again without the object, so none is left pointing at a deleted one.
    if (!m_pEditor)
        return RebuildWithout(graphObject);
    if (m_pEditor->DeleteGraph(graph) == 0)
        return false;
    // The diagram lost a graphic object: closing the model must ask to save.
    m_pEditContext->MarkModified();
    RedrawDiagram();
    AfterCommand();
    return true;
}

void CZyDiagramView::PrintDiagram()
{
    if (m_pPrinter)
        m_pPrinter->OnPrint();
}

void CZyDiagramView::AddDroppedElement(const QPoint& screenPt, ZyRoot* element)
{
    auto* dropped = dynamic_cast<ZyObjectRoot*>(element);
    if (!m_pDropHandler || !dropped)
        return;
    // Screen to window to page pixels, then to logical units, as a click.
    const QPoint device = viewport()->mapFromGlobal(screenPt) + ScrollPosition();
    const QPoint logical = m_mapping.DeviceToLogical(device);
    m_pDropHandler->AddDroppedElement(ZyDrawPoint(logical.x(), logical.y()), dropped);
    AfterCommand();
}

// Keys

void CZyDiagramView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Esc ends what is being drawn first; with nothing under way it puts
        // an armed tool down for Select, as the right button does.
        const bool drawing =
            (m_pCreateCmd ? static_cast<ZyCommand&>(*m_pCreateCmd) : *m_pModifyCmd).IsGestureUnderway();
        if (drawing || m_pCreateCmd || m_iToolMode != ToolModeSelect) {
            if (drawing) {
                EndGestureUnderway();
            } else {
                ReturnToSelectTool();
                ShowToolPrompt();
            }
            event->accept();
            return;
        }
    }
    // The arrow keys nudge the selection; they do not scroll the page.
    if (m_pCommands && m_pCommands->OnKeyDown(event->key())) {
        AfterCommand();
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

// Screenshot

void CZyDiagramView::CopyClip(ZyCreateCmd& tool)
{
    auto* clip = dynamic_cast<ZyCreateBMPClip*>(&tool);
    if (!clip)
        return;
    ZyDrawPoint topLeft;
    ZyDrawPoint bottomRight;
    clip->GetClipRect(&topLeft, &bottomRight);
    SetClipRect(QPoint(topLeft.x, topLeft.y), QPoint(bottomRight.x, bottomRight.y));
    const QSize logical = m_mapping.LogicalExtent();
    const ZyDrawSize page(logical.width(), logical.height());
    if (!m_page.IsNull() && !m_page.IsWindowed()) {
        DiagramClipCopier::CopyClipToClipboard(m_page.Image(), page, topLeft, bottomRight);
        return;
    }
    // The page image holds only the visible part of a large zoom: the copy
    // is drawn anew at true size, handles included, as the user sees it.
    QImage whole(logical, QImage::Format_RGB32);
    if (whole.isNull())
        return;
    whole.fill(Qt::white);
    ZyPainterDrawContext context(&whole);
    DrawPageContents(context, logical);
    DiagramClipCopier::CopyClipToClipboard(whole, page, topLeft, bottomRight);
}
