#pragma once

class QComboBox;
class QString;

// How an editable combo box of a page shows a stored text: the list entry
// that is exactly that text is selected; any other text, an empty one
// included, stands in the edit field as stored. A stored text is never
// shown as an entry it merely begins, since OK would then write the entry.
namespace StoredComboText {

void Show(QComboBox* combo, const QString& stored);

} // namespace StoredComboText
