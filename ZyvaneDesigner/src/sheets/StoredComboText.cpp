/*
 * Selects an exact, case-sensitive match; otherwise the index is cleared before the text is set,
 * since clearing empties the field.
 */
#include "StoredComboText.h"

#include <QComboBox>

namespace StoredComboText {

void Show(QComboBox* combo, const QString& stored)
{
    const int index = stored.isEmpty() ? -1 : combo->findText(stored, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(index);
    if (index < 0)
        combo->setEditText(stored);
}

} // namespace StoredComboText
