#include "FirstFieldFocus.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QWidget>

namespace {

constexpr char kChooserProperty[] = "zyChoosesField";

bool Reachable(QWidget& area, QWidget* widget)
{
    return area.isAncestorOf(widget) && widget->isEnabled() && widget->isVisibleTo(&area) &&
           (widget->focusPolicy() & Qt::TabFocus) != 0 && !widget->focusProxy();
}

// A box that only shows (where a note's model is, a folder chosen with a
// button) takes nothing the user types.
bool IsReadOnly(QWidget* widget)
{
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return plain->isReadOnly();
    return false;
}

// Tabs and buttons act; a field holds what the user enters or picks.
bool IsField(QWidget* widget)
{
    if (qobject_cast<QTabBar*>(widget))
        return false;
    if (qobject_cast<QAbstractButton*>(widget))
        return qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget) ||
               widget->property(kChooserProperty).toBool();
    return !IsReadOnly(widget);
}

} // namespace

QWidget* FirstFieldFocus::FirstField(QWidget& area)
{
    // The chain is circular and runs through the whole window.
    for (QWidget* widget = area.nextInFocusChain(); widget && widget != &area; widget = widget->nextInFocusChain())
        if (Reachable(area, widget) && IsField(widget))
            return widget;
    return nullptr;
}

void FirstFieldFocus::MarkChooser(QAbstractButton& button)
{
    button.setProperty(kChooserProperty, true);
}

bool FirstFieldFocus::Give(QWidget& area)
{
    QWidget* field = FirstField(area);
    if (!field)
        return false;
    field->setFocus(Qt::OtherFocusReason);
    return true;
}
