#include "FirstFieldFocus.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QWidget>

namespace {

bool Reachable(QWidget& area, QWidget* widget)
{
    return area.isAncestorOf(widget) && widget->isEnabled() && widget->isVisibleTo(&area) &&
           (widget->focusPolicy() & Qt::TabFocus) != 0 && !widget->focusProxy();
}

// Tabs and buttons act; a field holds what the user enters or picks.
bool IsField(QWidget* widget)
{
    if (qobject_cast<QTabBar*>(widget))
        return false;
    if (qobject_cast<QAbstractButton*>(widget))
        return qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget);
    return true;
}

// A box that only shows (where a note's model is, a folder chosen with a
// button) is passed over for one the user can type into.
bool IsReadOnly(QWidget* widget)
{
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return plain->isReadOnly();
    return false;
}

} // namespace

QWidget* FirstFieldFocus::FirstField(QWidget& area)
{
    QWidget* readOnly = nullptr;
    // The chain is circular and runs through the whole window.
    for (QWidget* widget = area.nextInFocusChain(); widget && widget != &area; widget = widget->nextInFocusChain()) {
        if (!Reachable(area, widget) || !IsField(widget))
            continue;
        if (!IsReadOnly(widget))
            return widget;
        if (!readOnly)
            readOnly = widget;
    }
    return readOnly;
}

bool FirstFieldFocus::Give(QWidget& area)
{
    QWidget* field = FirstField(area);
    if (!field)
        return false;
    field->setFocus(Qt::OtherFocusReason);
    return true;
}
