/*
 * Keeps the list of open windows at the end of a menu that also holds other actions. Attach
 * connects the menu's opening to Refill, which drops the lines it added last time and appends new
 * ones. A property set on those lines, and on their separator, tells them from the menu's own
 * actions.
 */
#include "WindowListMenu.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

namespace {

constexpr const char* kListProperty = "zyWindowListLine";

void Refill(QMenu& menu, QMdiArea& area, const std::function<void(QMdiSubWindow*)>& chosen)
{
    // The loop runs over the list that actions() returned by value, so removing from the menu does
    // not disturb it.
    for (QAction* action : menu.actions())
        if (action->property(kListProperty).toBool()) {
            menu.removeAction(action);
            action->deleteLater();
        }
    // Creation order keeps a window's number the same when another window is activated.
    const QList<QMdiSubWindow*> windows = area.subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    QAction* separator = menu.addSeparator();
    separator->setProperty(kListProperty, true);
    int number = 0;
    for (QMdiSubWindow* window : windows) {
        ++number;
        QString title = window->windowTitle();
        title.replace(u'&', QStringLiteral("&&"));
        // The first nine take their number as the access key.
        const QString text = number <= 9 ? QStringLiteral("&%1 %2").arg(number).arg(title)
                                         : QStringLiteral("%1 %2").arg(number).arg(title);
        QAction* line = menu.addAction(text);
        line->setProperty(kListProperty, true);
        line->setCheckable(true);
        line->setChecked(window == area.activeSubWindow());
        // The window may be destroyed before the line is triggered; the pointer is then null and
        // the click does nothing.
        const QPointer<QMdiSubWindow> target(window);
        QObject::connect(line, &QAction::triggered, &area, [&area, target, chosen]() {
            if (!target)
                return;
            area.setActiveSubWindow(target);
            if (chosen)
                chosen(target);
        });
    }
}

} // namespace

namespace WindowListMenu {

void Attach(QMenu& menu, QMdiArea& area, std::function<void(QMdiSubWindow*)> chosen)
{
    QObject::connect(&menu, &QMenu::aboutToShow, &area,
                     [&menu, &area, chosen = std::move(chosen)]() { Refill(menu, area, chosen); });
}

} // namespace WindowListMenu
