#pragma once

class QLineEdit;

// A text box the user reads but cannot type into looks so: the page's
// background behind the text instead of an input field's.
namespace ReadOnlyField {

void Show(QLineEdit* edit);

} // namespace ReadOnlyField
