#pragma once

#include <cstdint>

#include <QPoint>

class QWidget;

// What the tree's dragging reads of the system: the tick count, the cursor
// and the window under a point. Tests replace it to make the timing rules
// exact.
class TreeDragEnvironment
{
public:
    virtual ~TreeDragEnvironment() = default;

    // Milliseconds from an arbitrary start; wraps around like a 32-bit tick count.
    virtual std::uint32_t TickCount();
    // The cursor in screen coordinates.
    virtual QPoint CursorPos();
    // The widget under a point in screen coordinates, or null.
    virtual QWidget* WidgetAt(const QPoint& screenPoint);
};
