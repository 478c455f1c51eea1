#pragma once

#include <cstdint>
#include <memory>

#include <QObject>
#include <QPoint>
#include <QTimer>

class CZyvaneModelTreeView;
class IDiagramView;
class QLabel;
class QMouseEvent;
class QTreeWidgetItem;
class QWidget;
class TreeDragEnvironment;

// Dragging an item of the model tree onto a diagram window. A drag starts
// only when at least 60 ms have passed since the button went down; while it
// runs the tree scrolls when the cursor nears its top or bottom edge, faster
// the farther it goes, and an item the cursor rests on for 800 ms opens. A
// package, element, relation or linked library dropped on a diagram view is
// handed to that view; a drop on a tree item only opens the item.
class ModelTreeDrag : public QObject
{
    Q_OBJECT

public:
    static constexpr std::uint32_t kMinPressMs = 60;
    static constexpr int kHoverMs = 800;
    static constexpr int kScrollMs = 40;
    // Closer than this to the left edge a drop has no target in the tree.
    static constexpr int kLeftMargin = 20;
    // The bands at the top and bottom edge where the tree scrolls.
    static constexpr int kEdgeBand = 10;
    static constexpr QPoint kHotSpot{8, 8};

    ModelTreeDrag(CZyvaneModelTreeView& tree, std::unique_ptr<TreeDragEnvironment> environment);
    ~ModelTreeDrag() override;

    void SetEnvironment(std::unique_ptr<TreeDragEnvironment> environment);
    TreeDragEnvironment& Environment() { return *m_environment; }

    // The tree's mouse events. OnMouseMove is true when the move belongs to
    // the drag (no default handling); OnButtonUp is true when the release
    // gets the default handling.
    void OnButtonDown(QMouseEvent* event);
    bool OnMouseMove(QMouseEvent* event);
    bool OnButtonUp(QMouseEvent* event);

    // The control's notice that the pressed item is being dragged, at a point
    // of the viewport. True when a drag starts.
    bool OnBeginDrag(QTreeWidgetItem* item, const QPoint& viewportPoint);
    // The two timers' ticks.
    void OnHoverTimer();
    void OnScrollTimer();
    // Scroll every this many ticks at `distance` pixels into the edge band
    // or beyond it: 6 for 1 to 19 pixels, down to 1 from 100 on.
    static int ScrollStep(int distance);

    bool IsDragging() const { return m_bDragging; }
    QTreeWidgetItem* DraggedItem() const { return m_pDragged; }
    QTreeWidgetItem* DropTarget() const { return m_pDropTarget; }
    QTreeWidgetItem* DropHighlight() const { return m_pHighlight; }
    std::uint32_t ScrollTicks() const { return m_uScrollTicks; }
    const QTimer& HoverTimer() const { return m_hoverTimer; }
    const QTimer& ScrollTimer() const { return m_scrollTimer; }
    QWidget* DragImage() const;

private:
    void MoveDrag(const QPoint& viewportPoint);
    void SetDropHighlight(QTreeWidgetItem* item);
    void ShowImage(bool show);
    // Clears the drag and its image, lets the mouse go and removes the highlight.
    void EndDrag();
    void DropOnView(const QPoint& screenPoint);
    static IDiagramView* DiagramViewAt(QWidget* widget, QWidget** viewWidget);
    int FullyVisibleItems() const;

    CZyvaneModelTreeView& m_tree;
    std::unique_ptr<TreeDragEnvironment> m_environment;
    bool m_bDragging = false;
    QTreeWidgetItem* m_pDragged = nullptr;
    QTreeWidgetItem* m_pDropTarget = nullptr;
    QTreeWidgetItem* m_pHighlight = nullptr;
    std::unique_ptr<QLabel> m_pDragImage;
    std::uint32_t m_uPressTime = 0;
    QPoint m_pressPoint;
    QTreeWidgetItem* m_pPressed = nullptr;
    // The control tells of a drag once per press.
    bool m_bBeginDragSent = true;
    QPoint m_lastPoint;
    QTimer m_hoverTimer;
    QTimer m_scrollTimer;
    std::uint32_t m_uScrollTicks = 0;
};
