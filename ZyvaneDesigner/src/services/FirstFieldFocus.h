#pragma once

class QAbstractButton;
class QWidget;

// A dialog opens with the focus in its first field, so the user can type at
// once: not on a tab strip or a button, where the focus chain would
// otherwise put it first.
class FirstFieldFocus
{
public:
    // The first field inside `area` that Tab reaches: a box one can type
    // into, a list, grid or check box, or a chooser; not a tab strip, a push
    // button or a box that only shows. Null when there is none.
    static QWidget* FirstField(QWidget& area);
    // A button that fills a box the user cannot type into (Browse... beside
    // a folder, Font... above a font's name) is where that field is set: it
    // counts as a field.
    static void MarkChooser(QAbstractButton& button);
    // Gives it the focus; false, and the focus left alone, without one.
    static bool Give(QWidget& area);
};
