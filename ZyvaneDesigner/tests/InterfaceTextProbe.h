#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QStringList>
#include <QTabBar>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWidget>

// Finds the texts of a window that a user would read as English while
// another interface language is active: titles, labels, buttons and their
// tips, group and tab titles, grid and tree headers, toolbar tips. What the
// user typed or named (edit boxes, list entries, cells) is the user's own and
// is not looked at; the tests give their models Chinese names, so a label
// that shows a name reads Chinese too.
namespace InterfaceTextProbe {

inline bool HasChinese(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
            return true;
    return false;
}

// Words that stay as they are in every language: abbreviations, the
// program's own names and code-language names.
inline bool ReadsEnglish(QString text, const QStringList& names = {})
{
    // A name the user gave shows in titles and labels beside the program's
    // own words, which must still be translated.
    for (const QString& name : names)
        text.remove(name);
    static const QRegularExpression kept(QStringLiteral(
        "\\b(UML|GUID|Guid|ID|XML|HTML|PDF|RGB|Zyvane|ZyvaneDesigner|ZyDesigner|C\\+\\+|Java|C#|DejaVu Sans)\\b|&|%\\d"));
    text.remove(kept);
    // A path, an address or a colour is data.
    if (text.startsWith(u'/') || text.startsWith(u'#') || text.contains(QStringLiteral("://")))
        return false;
    return !HasChinese(text) && text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}")));
}

inline void Check(const QString& text, const QObject* where, QStringList& found, const QStringList& names = {})
{
    if (ReadsEnglish(text, names))
        found << QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(where->metaObject()->className()), text);
}

inline void CheckHeader(const QAbstractItemModel* model, Qt::Orientation orientation, int count, const QObject* where,
                        QStringList& found, const QStringList& names = {})
{
    for (int i = 0; i < count; ++i)
        Check(model->headerData(i, orientation).toString(), where, found, names);
}

// Every English text of the window and everything in it, shown or not (a
// page behind another tab counts).
inline QStringList EnglishIn(const QWidget& window, const QStringList& names = {})
{
    QStringList found;
    Check(window.windowTitle(), &window, found, names);
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->isWindow() && widget->windowTitle().size())
            Check(widget->windowTitle(), widget, found, names);
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            Check(label->text(), label, found, names);
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            Check(button->text(), button, found, names);
            Check(button->toolTip(), button, found, names);
        }
        if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            Check(group->title(), group, found, names);
        if (const auto* tabs = qobject_cast<const QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                Check(tabs->tabText(i), tabs, found, names);
        if (const auto* table = qobject_cast<const QTableWidget*>(widget)) {
            CheckHeader(table->model(), Qt::Horizontal, table->columnCount(), table, found, names);
            CheckHeader(table->model(), Qt::Vertical, table->rowCount(), table, found, names);
            // The property grids keep their column titles in their first
            // row and their row titles in their first column.
            if (table->inherits("CComboGridCtrl")) {
                for (int col = 0; col < table->columnCount(); ++col)
                    if (const QTableWidgetItem* item = table->item(0, col))
                        Check(item->text(), table, found, names);
                for (int row = 1; row < table->rowCount(); ++row)
                    if (const QTableWidgetItem* item = table->item(row, 0))
                        Check(item->text(), table, found, names);
                // A check cell's text is the program's, not the user's.
                for (int row = 1; row < table->rowCount(); ++row)
                    for (int col = 1; col < table->columnCount(); ++col)
                        if (const QTableWidgetItem* item = table->item(row, col);
                            item && (item->text() == QLatin1String("Yes") || item->text() == QLatin1String("No")))
                            Check(item->text(), table, found, names);
            }
        }
        if (const auto* tree = qobject_cast<const QTreeWidget*>(widget)) {
            if (!tree->isHeaderHidden())
                CheckHeader(tree->model(), Qt::Horizontal, tree->columnCount(), tree, found, names);
            for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
                for (int col = 0; col < tree->columnCount(); ++col)
                    Check((*it)->text(col), tree, found, names);
        }
        // The font styles and page sizes are the program's words; other lists
        // hold names, code keywords or stored values.
        if (const auto* styles = qobject_cast<const QComboBox*>(widget);
            styles && (styles->objectName() == QLatin1String("StyleCombo") ||
                       styles->objectName() == QLatin1String("PageSizeCombo")))
            for (int i = 0; i < styles->count(); ++i)
                Check(styles->itemText(i), styles, found, names);
        if (const auto* bar = qobject_cast<const QToolBar*>(widget))
            for (const QAction* action : bar->actions())
                if (!action->isSeparator()) {
                    Check(action->text(), action, found, names);
                    Check(action->toolTip(), action, found, names);
                }
    }
    found.removeDuplicates();
    return found;
}

} // namespace InterfaceTextProbe
