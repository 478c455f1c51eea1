/*
 * Chooses a context menu for a tree item and builds it from a static table. MenuIdFor turns the
 * item's kind, and for some kinds the state of its object, into a menu id; Build looks up the
 * title and entries under that id and makes a QMenu of them, recursing into submenus. Describe
 * walks the same entries but writes text, so the table can be checked without a widget. Running a
 * command is left to the caller, who finds its id in the action's data.
 */
#include "ModelTreeMenus.h"

#include <map>
#include <utility>

#include <QKeySequence>
#include <QMenu>

#include "CommandIds.h"
#include "CommandPictures.h"
#include "CommandTable.h"
#include "ElementTypeCode.h"
#include "MenuIds.h"
#include "ModelTreeItem.h"
#include "ZyPackage.h"

namespace {

using Entry = ModelTreeMenus::Entry;

const Entry kSep{0, nullptr, {}};

// Shared by the model and package menus; each call returns a fresh list, which the table then
// holds as its own copy.
std::vector<Entry> ModelNewItems()
{
    return {{ID_NEW_PACKAGE, "Package", {}},
            kSep,
            {ID_NEW_USE_CASE_DIAGRAM, "Use Case Diagram", {}},
            {ID_NEW_CLASS_DIAGRAM, "Class Diagram", {}},
            {ID_NEW_OBJECT_DIAGRAM, "Object Diagram", {}},
            {ID_NEW_STATECHART_DIAGRAM, "Statechart Diagram", {}},
            {ID_NEW_ACTIVITY_DIAGRAM, "Activity Diagram", {}},
            {ID_NEW_SEQUENCE_DIAGRAM, "Sequence Diagram", {}},
            {ID_NEW_COLLABORATION_DIAGRAM, "Collaboration Diagram", {}},
            {ID_NEW_COMPONENT_DIAGRAM, "Component Diagram", {}},
            {ID_NEW_DEPLOYMENT_DIAGRAM, "Deployment Diagram", {}}};
}

std::vector<Entry> LibraryNewItems()
{
    return {{ID_NEW_PACKAGE, "Package", {}},
            kSep,
            {ID_NEW_CLASS_DIAGRAM, "Class Diagram", {}},
            {ID_NEW_COMPONENT_DIAGRAM, "Component Diagram", {}}};
}

// The full set of edit commands; the menus of linked items list Copy alone instead, and the
// library link's menu Delete and Copy.
std::vector<Entry> EditItems()
{
    return {{ID_TREE_CUT, "Cut", {}},
            {ID_TREE_PASTE, "Paste", {}},
            {ID_TREE_DELETE, "Delete", {}},
            {ID_TREE_COPY, "Copy", {}}};
}

// The list must not be empty: Fill and Describe recognise a submenu by its entries, so an empty
// one would be taken for a command with id 0.
Entry Sub(const char* text, std::vector<Entry> entries)
{
    return {0, text, std::move(entries)};
}

const std::map<int, std::vector<Entry>>& Menus()
{
    // Built once on first use and never changed, so the references that Entries returns stay valid
    // after the call.
    static const std::map<int, std::vector<Entry>> menus = {
        {MENU_TREE_WORKSPACE,
         {{ID_FILE_OPEN_WORKSPACE, "Open...", {}},
          {ID_FILE_SAVE_WORKSPACE, "Save", {}},
          {ID_FILE_SAVE_WORKSPACE_AS, "Save as...", {}},
          {ID_FILE_CLOSE_WORKSPACE, "Close", {}},
          kSep,
          Sub("New", {{ID_MODEL_NEW, "Model...", {}}}),
          {ID_MODEL_OPEN, "Add Model", {}},
          {ID_TREE_RENAME, "Rename", {}}}},
        {MENU_TREE_MODEL,
         {{ID_MODEL_SAVE, "Save", {}},
          {ID_MODEL_SAVE_AS, "Save As...", {}},
          {ID_MODEL_SAVE_AS_LIBRARY, "Save As Library...", {}},
          {ID_MODEL_CLOSE, "Close", {}},
          kSep,
          {ID_MODEL_USING_LIBRARY, "Using Library...", {}},
          kSep,
          Sub("New", ModelNewItems()),
          kSep,
          {ID_TREE_RENAME, "Rename", {}},
          {ID_MODEL_PROPERTIES, "Properties...", {}}}},
        {MENU_TREE_PACKAGE,
         {Sub("New", ModelNewItems()),
          kSep,
          Sub("Edit", EditItems()),
          {ID_TREE_RENAME, "Rename", {}},
          {ID_PACKAGE_PROPERTIES, "Properties...", {}},
          kSep,
          {ID_PACKAGE_CHANGE_TO_LIBRARY, "Convert to Library...", {}},
          {ID_PACKAGE_SAVE_AS_LIBRARY, "Save As Library...", {}},
          {ID_PACKAGE_USING_LIBRARY, "Using Library...", {}}}},
        {MENU_TREE_DIAGRAM,
         {{ID_TREE_OPEN_DIAGRAM, "Open", {}},
          kSep,
          Sub("Edit", EditItems()),
          {ID_TREE_RENAME, "Rename", {}},
          {ID_TREE_DIAGRAM_PROPERTIES, "Properties...", {}}}},
        {MENU_TREE_LINKED_DIAGRAM,
         {{ID_TREE_OPEN_DIAGRAM, "Open", {}},
          kSep,
          Sub("Edit", {{ID_TREE_COPY, "Copy", {}}}),
          {ID_TREE_DIAGRAM_PROPERTIES, "Properties", {}}}},
        {MENU_TREE_FOLDER, {{ID_TREE_NEW_FOLDER_ITEM, "New", {}}}},
        {MENU_TREE_ELEMENT,
         {Sub("Edit", EditItems()),
          kSep,
          {ID_TREE_RENAME, "Rename", {}},
          {ID_TREE_ELEMENT_PROPERTIES, "Properties", {}}}},
        {MENU_TREE_CLASS,
         {Sub("Edit", EditItems()),
          {ID_TREE_RENAME, "Rename", {}},
          {ID_TREE_ELEMENT_PROPERTIES, "Properties...", {}},
          kSep,
          {ID_TREE_GENERATE_CODE, "Generate code", {}}}},
        {MENU_TREE_LINKED_ELEMENT,
         {Sub("Edit", {{ID_TREE_COPY, "Copy", {}}}), kSep, {ID_TREE_ELEMENT_PROPERTIES, "Properties...", {}}}},
        {MENU_TREE_LIBRARY,
         {{ID_LIBRARY_SAVE, "Save", {}},
          {ID_LIBRARY_SAVE_AS, "Save As...", {}},
          {ID_LIBRARY_CLOSE, "Close", {}},
          kSep,
          Sub("New", LibraryNewItems()),
          kSep,
          {ID_TREE_RENAME, "Rename", {}},
          {ID_LIBRARY_PROPERTIES, "Properties...", {}},
          kSep,
          {ID_LIBRARY_USING_LIBRARY, "Using Library...", {}}}},
        {MENU_TREE_LIBRARY_PACKAGE,
         {Sub("New", LibraryNewItems()),
          kSep,
          Sub("Edit", EditItems()),
          {ID_TREE_RENAME, "Rename", {}},
          {ID_PACKAGE_PROPERTIES, "Properties...", {}},
          kSep,
          {ID_PACKAGE_SAVE_AS_LIBRARY, "Save As Library...", {}},
          {ID_PACKAGE_CHANGE_TO_LIBRARY, "Convert to Library...", {}},
          {ID_PACKAGE_USING_LIBRARY, "Using Library...", {}}}},
        {MENU_TREE_LIBRARY_LINK,
         {{ID_PACKAGE_CHANGE_TO_CUSTOM, "Change To Custom package", {}},
          Sub("Edit", {{ID_TREE_DELETE, "Delete", {}}, {ID_TREE_COPY, "Copy", {}}}),
          kSep,
          {ID_PACKAGE_PROPERTIES, "Properties...", {}}}},
        {MENU_TREE_LINKED_PACKAGE,
         {Sub("Edit", {{ID_TREE_COPY, "Copy", {}}}), kSep, {ID_PACKAGE_PROPERTIES, "Properties...", {}}}},
    };
    return menus;
}

// The keys that run an item's command while the tree has the focus: the
// main window's Edit keys reach the tree's own commands, F2 renames.
QList<QKeySequence> KeysOf(int id)
{
    // Answered before the table is asked, so F2 is the only key Rename gets here.
    if (id == ID_TREE_RENAME)
        return {QKeySequence(Qt::Key_F2)};
    return CommandTable::Keys(id);
}

void Fill(QMenu* menu, const std::vector<Entry>& entries, const std::function<bool(int)>& isEnabled)
{
    for (const Entry& entry : entries) {
        // A separator has an empty sub as well, so it must be sorted out before the last branch,
        // which would pass its null text to MenuText.
        if (!entry.text) {
            menu->addSeparator();
        } else if (!entry.sub.empty()) {
            // addMenu makes the submenu a child of this one, so deleting the outer menu that Build
            // returns frees the nested ones too.
            Fill(menu->addMenu(CommandTable::MenuText(entry.text)), entry.sub, isEnabled);
        } else {
            QAction* action = menu->addAction(CommandTable::MenuText(entry.text));
            action->setIcon(CommandPictures::Icon(entry.id));
            action->setData(entry.id);
            // Asked once, while the menu is built; a menu kept for later would show stale states,
            // so build it anew for each use.
            action->setEnabled(isEnabled(entry.id));
            if (const QList<QKeySequence> keys = KeysOf(entry.id); !keys.isEmpty()) {
                action->setShortcuts(keys);
                // Some desktops leave keys out of context menus.
                action->setShortcutVisibleInContextMenu(true);
            }
        }
    }
}

QString Describe(const std::vector<Entry>& entries)
{
    QStringList parts;
    // For MENU_TREE_LIBRARY_LINK the parts are "Change To Custom package", "Edit>(Delete|Copy)",
    // "-" and "Properties...", which join to "Change To Custom
    // package|Edit>(Delete|Copy)|-|Properties...".
    for (const Entry& entry : entries) {
        if (!entry.text)
            parts << QStringLiteral("-");
        else if (!entry.sub.empty())
            parts << QString::fromLatin1(entry.text) + QStringLiteral(">(") + Describe(entry.sub) + u')';
        else
            parts << QString::fromLatin1(entry.text);
    }
    return parts.join(u'|');
}

bool InLinkLibrary(const QTreeWidgetItem* item)
{
    // The cast gives null both for an item without an object and for an object of another class;
    // either counts as not linked.
    const auto* object = dynamic_cast<const ZyObjectRoot*>(ModelTreeItem::ObjectOf(item));
    return object && object->IsInLinkLibrary();
}

} // namespace

int ModelTreeMenus::MenuIdFor(const QTreeWidgetItem* item)
{
    // A null item, or one that isn't a ModelTreeItem, reads as TreeNodeNone and ends in the
    // default branch with 0.
    switch (ModelTreeItem::KindOf(item)) {
    case TreeNodeWorkspace:
        return MENU_TREE_WORKSPACE;
    case TreeNodeModel:
        return MENU_TREE_MODEL;
    case TreeNodePackage:
        return MENU_TREE_PACKAGE;
    case TreeNodeDiagram:
        return InLinkLibrary(item) ? MENU_TREE_LINKED_DIAGRAM : MENU_TREE_DIAGRAM;
    case TreeNodeFolder:
        return MENU_TREE_FOLDER;
    case TreeNodeElement:
    case TreeNodeRelation: {
        // Tested before the type, so a class in a linked library gets the linked menu, without
        // Generate code, and not the class menu.
        if (InLinkLibrary(item))
            return MENU_TREE_LINKED_ELEMENT;
        // InLinkLibrary accepts a missing object, this call doesn't: element and relation items
        // must be made with one, as ModelTreeItem's constructor asserts.
        const int code = ModelTreeItem::ObjectOf(item)->GetType();
        return code == TypeClass || code == TypeInterface ? MENU_TREE_CLASS : MENU_TREE_ELEMENT;
    }
    case TreeNodeLibrary:
        return MENU_TREE_LIBRARY;
    case TreeNodeLibraryPackage: {
        const auto* package = static_cast<const ZyPackage*>(ModelTreeItem::ObjectOf(item));
        // The link itself comes first: its menu can delete it or change it to a custom package,
        // while a package that is merely in a link library offers just Copy and Properties.
        if (package->GetIsLibraryLink())
            return MENU_TREE_LIBRARY_LINK;
        return InLinkLibrary(item) ? MENU_TREE_LINKED_PACKAGE : MENU_TREE_LIBRARY_PACKAGE;
    }
    default:
        return 0;
    }
}

QString ModelTreeMenus::Title(int menuId)
{
    static const std::map<int, const char*> titles = {
        {MENU_TREE_WORKSPACE, "WORKSPACE"},
        {MENU_TREE_MODEL, "UMLMODEL"},
        {MENU_TREE_PACKAGE, "Package"},
        {MENU_TREE_DIAGRAM, "Diagram"},
        {MENU_TREE_LINKED_DIAGRAM, "Link Diagram"},
        {MENU_TREE_FOLDER, "Text"},
        {MENU_TREE_LINKED_ELEMENT, "Link Object"},
        {MENU_TREE_CLASS, "Class"},
        {MENU_TREE_ELEMENT, "Object"},
        {MENU_TREE_LIBRARY, "Library"},
        {MENU_TREE_LIBRARY_LINK, "Link Library"},
        {MENU_TREE_LINKED_PACKAGE, "Link Package"},
        {MENU_TREE_LIBRARY_PACKAGE, "Package In Library"}};
    const auto found = titles.find(menuId);
    return found == titles.end() ? QString() : QString::fromLatin1(found->second);
}

const std::vector<ModelTreeMenus::Entry>& ModelTreeMenus::Entries(int menuId)
{
    // Static because the function returns a reference, which must outlive the call even for an
    // unknown id.
    static const std::vector<Entry> none;
    const auto found = Menus().find(menuId);
    return found == Menus().end() ? none : found->second;
}

std::unique_ptr<QMenu> ModelTreeMenus::Build(int menuId, const std::function<bool(int)>& isEnabled)
{
    // Never null: an unknown id gives a menu with no title and no actions, so test the id, not the
    // pointer.
    auto menu = std::make_unique<QMenu>(Title(menuId));
    Fill(menu.get(), Entries(menuId), isEnabled);
    return menu;
}

QString ModelTreeMenus::Describe(int menuId)
{
    // The leading :: reaches the function above; a plain Describe would find this member, which
    // takes an id, not a list.
    return ::Describe(Entries(menuId));
}
