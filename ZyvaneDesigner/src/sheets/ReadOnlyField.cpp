/*
 * Makes a line edit read-only and copies its palette's window colour over the base colour.
 */
#include "ReadOnlyField.h"

#include <QLineEdit>
#include <QPalette>

namespace ReadOnlyField {

void Show(QLineEdit* edit)
{
    edit->setReadOnly(true);
    QPalette look = edit->palette();
    look.setColor(QPalette::Base, look.color(QPalette::Window));
    edit->setPalette(look);
}

} // namespace ReadOnlyField
