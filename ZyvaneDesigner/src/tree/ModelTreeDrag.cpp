/*
 * Follows the tree's mouse events from press to release and turns them into a drag of one item.
 * OnButtonDown records the press, OnMouseMove starts the drag through OnBeginDrag or carries it on
 * through MoveDrag, and OnButtonUp ends it and offers the object to the diagram view under the
 * cursor. MoveDrag and OnScrollTimer both write the drop target and the highlight, so whichever
 * ran last decides what OnButtonUp finds.
 */
#include "ModelTreeDrag.h"

#include <algorithm>

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScrollBar>

#include "CZyvaneModelTreeView.h"
#include "IDiagramView.h"
#include "ModelTreeItem.h"
#include "TreeDragEnvironment.h"

ModelTreeDrag::ModelTreeDrag(CZyvaneModelTreeView& tree, std::unique_ptr<TreeDragEnvironment> environment)
    : m_tree(tree), m_environment(std::move(environment))
{
    // Single shot, and restarted by each move, so it fires only once the mouse has been still for
    // the whole interval.
    m_hoverTimer.setSingleShot(true);
    m_hoverTimer.setInterval(kHoverMs);
    m_scrollTimer.setInterval(kScrollMs);
    connect(&m_hoverTimer, &QTimer::timeout, this, &ModelTreeDrag::OnHoverTimer);
    connect(&m_scrollTimer, &QTimer::timeout, this, &ModelTreeDrag::OnScrollTimer);
}

ModelTreeDrag::~ModelTreeDrag() = default;

void ModelTreeDrag::SetEnvironment(std::unique_ptr<TreeDragEnvironment> environment)
{
    m_environment = std::move(environment);
}

QWidget* ModelTreeDrag::DragImage() const
{
    return m_pDragImage.get();
}

// The result is a divisor in OnScrollTimer, so it must not fall below 1. At 45 pixels it is 6 - 2
// = 4, a scroll every fourth tick or 160 ms; at 200 pixels 6 - 10 is raised to 1.
int ModelTreeDrag::ScrollStep(int distance)
{
    return std::max(1, 6 - distance / 20);
}

void ModelTreeDrag::OnButtonDown(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_uPressTime = m_environment->TickCount();
    m_pressPoint = event->position().toPoint();
    m_pPressed = m_tree.itemAt(m_pressPoint);
    m_bBeginDragSent = false;
}

bool ModelTreeDrag::OnMouseMove(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    m_hoverTimer.start();
    m_lastPoint = point;
    if (m_bDragging) {
        MoveDrag(point);
        return true;
    }
    if (!(event->buttons() & Qt::LeftButton) || !m_pPressed)
        return false;
    if (!m_bBeginDragSent && (point - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
        // Set before the attempt, so a press refused for being too short is not tried again on
        // later moves; a new press is needed.
        m_bBeginDragSent = true;
        OnBeginDrag(m_pPressed, point);
    }
    return true;
}

// A press at count 0xFFFFFFF0 tested at 0x00000030 gives a difference of 0x40, 64 ms, which is
// long enough.
bool ModelTreeDrag::OnBeginDrag(QTreeWidgetItem* item, const QPoint& viewportPoint)
{
    // Unsigned arithmetic keeps the test right across a wrap of the count.
    if (!item || m_environment->TickCount() - m_uPressTime < kMinPressMs)
        return false;
    m_pDragged = item;
    m_pDropTarget = nullptr;
    // A parentless window can follow the cursor outside the tree. It lets input through and does
    // not activate, so it neither catches the mouse nor takes the focus.
    auto image = std::make_unique<QLabel>(nullptr, Qt::ToolTip | Qt::FramelessWindowHint |
                                                       Qt::WindowTransparentForInput);
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    image->setAttribute(Qt::WA_ShowWithoutActivating);
    image->setObjectName(QStringLiteral("TreeDragImage"));
    image->setText(item->text(0));
    m_pDragImage = std::move(image);
    m_bDragging = true;
    m_pDragImage->adjustSize();
    m_pDragImage->move(m_tree.viewport()->mapToGlobal(viewportPoint) - kHotSpot);
    ShowImage(true);
    // With the mouse grabbed, moves and the release still arrive here when the cursor is over
    // another window, where a diagram drop ends. EndDrag must release it.
    m_tree.viewport()->grabMouse();
    m_scrollTimer.start();
    return true;
}

void ModelTreeDrag::ShowImage(bool show)
{
    if (m_pDragImage)
        m_pDragImage->setVisible(show);
}

// An invalid QVariant removes the item's own background, so the view paints its default one again.
void ModelTreeDrag::SetDropHighlight(QTreeWidgetItem* item)
{
    if (m_pHighlight == item)
        return;
    if (m_pHighlight)
        m_pHighlight->setData(0, Qt::BackgroundRole, QVariant());
    m_pHighlight = item;
    if (m_pHighlight)
        m_pHighlight->setBackground(0, m_tree.palette().brush(QPalette::Highlight));
}

void ModelTreeDrag::MoveDrag(const QPoint& viewportPoint)
{
    if (m_pDragImage)
        m_pDragImage->move(m_tree.viewport()->mapToGlobal(viewportPoint) - kHotSpot);
    ShowImage(false);
    // Over empty space there is no item, and the last target and highlight stay.
    if (QTreeWidgetItem* item = m_tree.itemAt(viewportPoint)) {
        SetDropHighlight(item);
        m_pDropTarget = item;
    }
    ShowImage(true);
    // Only the target is cleared: at x = 12 an item is still highlighted, but the release finds no
    // target.
    if (viewportPoint.x() < kLeftMargin)
        m_pDropTarget = nullptr;
}

void ModelTreeDrag::OnHoverTimer()
{
    m_hoverTimer.stop();
    QTreeWidgetItem* item = m_tree.itemAt(m_lastPoint);
    if (item && m_bDragging) {
        m_tree.setCurrentItem(item);
        item->setExpanded(true);
    }
}

// Takes the top row's height for all rows: a viewport of 205 pixels with rows of 20 gives 10. An
// empty tree gives 0.
int ModelTreeDrag::FullyVisibleItems() const
{
    const QTreeWidgetItem* first = m_tree.itemAt(QPoint(0, 0));
    const int rowHeight = first ? m_tree.visualItemRect(first).height() : 0;
    return rowHeight > 0 ? m_tree.viewport()->height() / rowHeight : 0;
}

// Polls the cursor, since a mouse held still in an edge band sends no moves. The bands have no
// outer limit, so the tree also scrolls while the cursor is above or below it.
void ModelTreeDrag::OnScrollTimer()
{
    ++m_uScrollTicks;
    const QPoint cursor = m_environment->CursorPos();
    const int top = m_tree.viewport()->mapToGlobal(QPoint(0, 0)).y();
    const int bottom = top + m_tree.viewport()->height();
    // Read before the scroll, so the target becomes the row that was at the top until then.
    QTreeWidgetItem* first = m_tree.itemAt(QPoint(0, 0));
    if (cursor.y() < top + kEdgeBand) {
        const int step = ScrollStep(top + kEdgeBand - cursor.y());
        if (m_uScrollTicks % static_cast<std::uint32_t>(step) != 0)
            return;
        ShowImage(false);
        m_tree.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        SetDropHighlight(first);
        m_pDropTarget = first;
        ShowImage(true);
    } else if (cursor.y() > bottom - kEdgeBand) {
        const int step = ScrollStep(cursor.y() - bottom + kEdgeBand);
        if (m_uScrollTicks % static_cast<std::uint32_t>(step) != 0)
            return;
        ShowImage(false);
        m_tree.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        // The last item that was fully visible before the scroll.
        QTreeWidgetItem* item = first;
        const int visible = FullyVisibleItems();
        for (int i = 1; i < visible && item; ++i)
            item = m_tree.itemBelow(item);
        if (item)
            SetDropHighlight(item);
        m_pDropTarget = item;
        ShowImage(true);
    }
}

// Leaves the dragged item and the target in place, because OnButtonUp still reads them, and leaves
// the scroll timer for OnButtonUp to stop.
void ModelTreeDrag::EndDrag()
{
    m_bDragging = false;
    m_pDragImage.reset();
    m_tree.viewport()->releaseMouse();
    SetDropHighlight(nullptr);
}

// The widget under the cursor may be a child deep inside a view, so the parents are climbed until
// one implements the interface. viewWidget is written only on success.
IDiagramView* ModelTreeDrag::DiagramViewAt(QWidget* widget, QWidget** viewWidget)
{
    for (QWidget* at = widget; at; at = at->parentWidget())
        if (auto* view = dynamic_cast<IDiagramView*>(at)) {
            *viewWidget = at;
            return view;
        }
    return nullptr;
}

void ModelTreeDrag::DropOnView(const QPoint& screenPoint)
{
    switch (ModelTreeItem::KindOf(m_pDragged)) {
    case TreeNodeElement:
    case TreeNodePackage:
    case TreeNodeLibraryPackage:
    case TreeNodeRelation:
        break;
    default:
        // Models, diagrams, folders and libraries are not shown on diagrams.
        return;
    }
    QWidget* widget = nullptr;
    IDiagramView* view = DiagramViewAt(m_environment->WidgetAt(screenPoint), &widget);
    if (!view)
        return;
    // The subwindow and its top-level window come to the front first, so the view is active when
    // it receives the object.
    for (QWidget* at = widget; at; at = at->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(at)) {
            if (sub->mdiArea())
                sub->mdiArea()->setActiveSubWindow(sub);
            break;
        }
    widget->window()->raise();
    widget->activateWindow();
    widget->setFocus();
    view->AddDroppedElement(screenPoint, ModelTreeItem::ObjectOf(m_pDragged));
}

bool ModelTreeDrag::OnButtonUp(QMouseEvent* event)
{
    if (!m_bDragging) {
        m_pPressed = nullptr;
        m_tree.TakeSelection();
        return true;
    }
    const QPoint screenPoint = m_tree.viewport()->mapToGlobal(event->position().toPoint());
    // The image and the mouse are let go before the view acts: it may ask
    // the user something.
    EndDrag();
    DropOnView(screenPoint);
    m_pPressed = nullptr;
    if (m_pDropTarget == m_pDragged) {
        m_scrollTimer.stop();
        return false;
    }
    if (m_pDropTarget)
        m_pDropTarget->setExpanded(true);
    // A target beneath the dragged item, such as a child of a dragged package, is treated like the
    // item itself: no default handling and no new selection taken.
    for (QTreeWidgetItem* at = m_pDropTarget ? m_pDropTarget->parent() : nullptr; at; at = at->parent())
        if (at == m_pDragged) {
            m_scrollTimer.stop();
            return false;
        }
    m_scrollTimer.stop();
    m_tree.TakeSelection();
    return true;
}
