#pragma once

class QMdiArea;
class QMenu;

// The Window menu ends with the open diagram windows, one line each,
// numbered for the keyboard, the active one checked; choosing a line
// brings that window to the front. The lines are made afresh each time the
// menu opens.
namespace WindowListMenu {

void Attach(QMenu& menu, QMdiArea& area);

} // namespace WindowListMenu
