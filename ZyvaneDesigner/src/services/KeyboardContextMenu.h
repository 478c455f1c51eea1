#pragma once

class QEvent;
class QObject;

// Shift+F10 opens the context menu of the widget with the focus, as the Menu
// key does: the desktops this program runs on send the Menu key's request
// themselves but leave Shift+F10 a plain key. The widget gets the same
// keyboard request, so each widget that has a menu shows it where its
// selection is.
class KeyboardContextMenu
{
public:
    // For the application's event filter: true when the event was Shift+F10
    // and the request went to `watched` instead.
    static bool FilterAppMessage(QObject* watched, QEvent* event);
};
