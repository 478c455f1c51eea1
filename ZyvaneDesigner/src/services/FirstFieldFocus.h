#pragma once

class QWidget;

// A dialog opens with the focus in its first field, so the user can type at
// once: not on a tab strip or a button, where the focus chain would
// otherwise put it first.
class FirstFieldFocus
{
public:
    // The first field inside `area` that Tab reaches (a box, list, grid or
    // check box, not a tab strip or push button), one the user can type
    // into before a read-only box; null when there is none.
    static QWidget* FirstField(QWidget& area);
    // Gives it the focus; false, and the focus left alone, without one.
    static bool Give(QWidget& area);
};
