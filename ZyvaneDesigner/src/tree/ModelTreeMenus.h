#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QString>

class QMenu;
class QTreeWidgetItem;

// The context menus of the model tree, one per kind of item, and the choice
// of the menu for an item.
class ModelTreeMenus
{
public:
    // One entry of a popup: a command (id and text), a separator (id 0, no
    // text, no entries) or a submenu (id 0, a text and its entries).
    struct Entry
    {
        int id;
        const char* text;
        std::vector<Entry> sub;
    };

    // The menu of an item (MENU_TREE_WORKSPACE ... MENU_TREE_LINKED_PACKAGE);
    // 0 for an item without a menu.
    static int MenuIdFor(const QTreeWidgetItem* item);
    // The popup's title ("WORKSPACE", "UMLMODEL", ...) and entries; empty for
    // an unknown menu.
    static QString Title(int menuId);
    static const std::vector<Entry>& Entries(int menuId);
    // A menu of those entries; each command's action carries its id as data
    // and is enabled only when `isEnabled` says the command may run now.
    static std::unique_ptr<QMenu> Build(int menuId, const std::function<bool(int)>& isEnabled);
    // The entries written out, for reading and comparing: "Open...|Save|-|
    // New>(Model...)|Rename".
    static QString Describe(int menuId);
};
