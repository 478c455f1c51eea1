#pragma once

#include <initializer_list>

class QTabWidget;
class QWidget;

// The keys of a sheet over pages, as a dialog's keys run: Tab goes from the
// tab strip through the fields of the page in front, then to the sheet's
// buttons; Ctrl+Tab and Ctrl+Shift+Tab turn to the next and the previous
// page from any field, a grid's too.
class SheetKeyboard
{
public:
    // `buttons`: what follows the page's fields, in Tab order (OK, Cancel,
    // Apply and the like); null entries are passed over.
    static void Install(QWidget& sheet, QTabWidget& tabs, std::initializer_list<QWidget*> buttons);
    // Ctrl+Tab and Ctrl+Shift+Tab alone, for a sheet whose focus chain is
    // already in order.
    static void InstallPageKeys(QWidget& sheet, QTabWidget& tabs);
};
