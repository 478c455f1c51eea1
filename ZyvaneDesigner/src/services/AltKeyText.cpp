/*
 * Decides from modifiers, text and target whether a key press is to be dropped. Cheap tests on the
 * event come first, then TakesText judges the receiving widget, where a read-only box does not
 * count.
 */
#include "AltKeyText.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

bool TakesText(const QObject* widget)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(widget))
        return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return !plain->isReadOnly();
    if (const auto* list = qobject_cast<const QComboBox*>(widget))
        return list->isEditable();
    return qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

} // namespace

bool AltKeyText::FilterAppMessage(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    // Alt Gr can arrive as Ctrl+Alt, so Alt together with Ctrl or Meta passes through.
    if (!(modifiers & Qt::AltModifier) || (modifiers & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    const QString text = key->text();
    // Keys without printable text, such as Alt+Left or Alt+Backspace, still reach the box.
    if (text.isEmpty() || !text.front().isPrint())
        return false;
    // A text box's inner viewport receives the keys of a multi-line box.
    const QObject* box = watched;
    if (box && !TakesText(box) && box->parent())
        box = box->parent();
    return TakesText(box);
}
