#include "KeyboardContextMenu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

bool KeyboardContextMenu::FilterAppMessage(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier)
        return false;
    // An open menu keeps its keys.
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || QApplication::activePopupWidget() || !target->isEnabled())
        return false;
    // Where a text box has its caret or a list its current row, as for the
    // Menu key; a widget that places its menu itself goes by the reason.
    QPoint at = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    if (!target->rect().contains(at))
        at = target->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at), Qt::NoModifier);
    QApplication::sendEvent(target, &request);
    return true;
}
