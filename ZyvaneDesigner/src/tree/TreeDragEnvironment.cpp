/*
 * Reads time, cursor and widgets through Qt.
 */
#include "TreeDragEnvironment.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>

std::uint32_t TreeDragEnvironment::TickCount()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    // Counts from the first call; the cast wraps it after about 49.7 days.
    return static_cast<std::uint32_t>(clock.elapsed());
}

QPoint TreeDragEnvironment::CursorPos()
{
    return QCursor::pos();
}

QWidget* TreeDragEnvironment::WidgetAt(const QPoint& screenPoint)
{
    return QApplication::widgetAt(screenPoint);
}
