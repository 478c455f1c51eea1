#pragma once

#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QMenu;

// The Window menu ends with the open diagram windows, one line each,
// numbered for the keyboard, the active one checked; choosing a line
// brings that window to the front and tells `chosen`, also when the window
// was the area's current one already. The lines are made afresh each time
// the menu opens.
namespace WindowListMenu {

void Attach(QMenu& menu, QMdiArea& area, std::function<void(QMdiSubWindow*)> chosen = {});

} // namespace WindowListMenu
