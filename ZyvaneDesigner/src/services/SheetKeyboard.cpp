#include "SheetKeyboard.h"

#include <algorithm>

#include <QKeySequence>
#include <QShortcut>
#include <QTabWidget>
#include <QWidget>

namespace {

void TurnPage(QTabWidget& tabs, int step)
{
    const int count = tabs.count();
    if (count > 1)
        tabs.setCurrentIndex((tabs.currentIndex() + step + count) % count);
}

void AddPageKey(QWidget& sheet, QTabWidget& tabs, QKeySequence::StandardKey key, int step)
{
    auto* shortcut = new QShortcut(key, &sheet);
    // A grid takes Ctrl+Tab for its cells, an edit box would type it and a
    // list box would search for it: the sheet has it first, from whatever
    // field.
    QObject::connect(shortcut, &QShortcut::activated, &tabs, [&tabs, step] { TurnPage(tabs, step); });
}

} // namespace

void SheetKeyboard::InstallPageKeys(QWidget& sheet, QTabWidget& tabs)
{
    // Ctrl+Tab and Ctrl+Shift+Tab, with what else the desktop binds.
    AddPageKey(sheet, tabs, QKeySequence::NextChild, 1);
    AddPageKey(sheet, tabs, QKeySequence::PreviousChild, -1);
}

void SheetKeyboard::Install(QWidget& sheet, QTabWidget& tabs, std::initializer_list<QWidget*> buttons)
{
    InstallPageKeys(sheet, tabs);

    // Pages added after the buttons were made follow them in the focus
    // chain; the buttons move behind the last field of the last page.
    const auto moved = [&buttons](QWidget* widget) {
        return std::find(buttons.begin(), buttons.end(), widget) != buttons.end();
    };
    QWidget* previous = nullptr;
    for (QWidget* widget = sheet.previousInFocusChain(); widget && widget != &sheet;
         widget = widget->previousInFocusChain()) {
        if (widget->focusPolicy() != Qt::NoFocus && !moved(widget)) {
            previous = widget;
            break;
        }
    }
    for (QWidget* button : buttons) {
        if (!button)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, button);
        previous = button;
    }
}
