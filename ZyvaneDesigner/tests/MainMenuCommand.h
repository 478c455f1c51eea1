#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "CMainFrame.h"
#include "CommandRegistry.h"

namespace maintest {

// A main menu's command as the user runs it: each menu opens (its commands
// take their states), then the item is chosen; false when no menu shows it
// enabled.
inline bool RunMenuItem(CMainFrame& frame, int id)
{
    QAction* wanted = frame.Registry().FindAction(id);
    for (QAction* popup : frame.menuBar()->actions()) {
        if (QMenu* menu = popup->menu()) {
            emit menu->aboutToShow();
            if (menu->actions().contains(wanted) && wanted->isEnabled()) {
                wanted->trigger();
                return true;
            }
        }
    }
    return false;
}

// Ctrl+S as the user presses it: in the main window, into the widget that
// has the focus.
inline void PressCtrlS(CMainFrame& frame)
{
    frame.activateWindow();
    QApplication::processEvents();
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &frame;
    QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
}

} // namespace maintest
