#pragma once

// Synthetic mouse events delivered to a diagram view's window area, as the
// windowing system would deliver them.

#include <QApplication>
#include <QMouseEvent>

#include "CZyDiagramView.h"

namespace viewtest {

inline void Send(CZyDiagramView& view, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* area = view.viewport();
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : button;
    QMouseEvent event(type, QPointF(at), QPointF(area->mapToGlobal(at)), type == QEvent::MouseMove ? Qt::NoButton : button,
                      held, modifiers);
    QApplication::sendEvent(area, &event);
}

inline void Click(CZyDiagramView& view, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    Send(view, QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
    Send(view, QEvent::MouseButtonRelease, at, Qt::LeftButton, modifiers);
}

// Press at from, a few moves, release at to.
inline void Drag(CZyDiagramView& view, QPoint from, QPoint to)
{
    Send(view, QEvent::MouseButtonPress, from);
    for (int step = 1; step <= 4; ++step)
        Send(view, QEvent::MouseMove, from + (to - from) * step / 4);
    Send(view, QEvent::MouseButtonRelease, to);
}

inline void RightClick(CZyDiagramView& view, QPoint at)
{
    Send(view, QEvent::MouseButtonPress, at, Qt::RightButton);
    Send(view, QEvent::MouseButtonRelease, at, Qt::RightButton);
}

} // namespace viewtest
