#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>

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

} // namespace maintest
