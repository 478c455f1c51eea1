// The model tree's context menus: which menu each kind of item gets, its
// exact items, and where a chosen command goes.

#include <memory>

#include <QAction>
#include <QMap>
#include <QMenu>
#include <gtest/gtest.h>

#include "CommandIds.h"
#include "ModelTreeFixture.h"
#include "ModelTreeMenus.h"
#include "TreeClipboard.h"

namespace {

// Checks the model tree's context menus against a real tree: the menu id for an item, the
// captions, shortcuts and command ids of a built menu, which entries are enabled, and where a
// chosen command ends up. The static tables of ModelTreeMenus are tested directly, by item or menu
// id. The later tests go through the tree itself: a menu runner takes the place of the popup,
// looks into the menu it is handed and returns the chosen action, and the fixture's document and
// clipboard then show who ran the command. Each test gets a fresh fixture, so selections and
// recorded commands do not carry over.
class ModelTreeMenusTest : public testing::Test, public ModelTreeFixture
{
protected:
    // The base fixture has already filled the tree when this body runs, so a package created now
    // needs its own AddPackageItem call; without it "Shop/Ext/Inner" would not be found. It lies
    // inside the linked library, which gives the tests a linked package that is not itself the
    // library.
    ModelTreeMenusTest()
    {
        inner = ext->CreateChildPackage("Inner");
        tree->AddPackageItem(inner);
        tree->show();
    }
    ZyPackage* inner;
};

TEST_F(ModelTreeMenusTest, EachKindOfItemHasItsMenu)
{
    // The empty path stands for the workspace item, because At() only searches below the root and
    // cannot return the root itself.
    const std::pair<const char*, int> cases[] = {
        {"", 173},
        {"Shop", 172},
        {"Shop/Billing", 174},
        {"Shop/Overview", 175},
        {"Shop/Ext/RemoteView", 190},
        {"Shop/Class", 176},
        {"Shop/Class/Order", 184},
        {"Shop/Interface/IPay", 184},
        {"Shop/Object/o1:Order", 177},
        {"Shop/Start/Start1", 177},
        {"Shop/AssociationRelation/owns", 177},
        {"Shop/Ext/Class/Remote", 189},
        {"Parts", 187},
        {"Shop/Ext", 191},
        {"Shop/Ext/Inner", 192},
        {"Parts/Gears", 188},
    };
    for (const auto& [path, menu] : cases) {
        SCOPED_TRACE(path);
        const QString text = QString::fromLatin1(path);
        EXPECT_EQ(ModelTreeMenus::MenuIdFor(text.isEmpty() ? tree->RootItem() : At(text)), menu);
    }
    // No item yields 0, an id that none of the cases above uses.
    EXPECT_EQ(ModelTreeMenus::MenuIdFor(nullptr), 0);
}

TEST_F(ModelTreeMenusTest, CommandsShowTheKeysThatRunThemInTheTree)
{
    QMap<QString, QString> keys;
    const std::unique_ptr<QMenu> menu = ModelTreeMenus::Build(175, [](int) { return true; });
    QList<QAction*> actions = menu->actions();
    // The list grows while it is walked: a submenu's actions are appended and visited later, so
    // Cut from the Edit submenu comes up after the last top-level entry. The index and the
    // repeated size() call allow this; appending would invalidate iterators.
    for (int i = 0; i < actions.size(); ++i) {
        if (QMenu* sub = actions[i]->menu())
            actions.append(sub->actions());
        else if (!actions[i]->isSeparator())
            keys[actions[i]->text()] = actions[i]->shortcut().toString();
        // Submenus and actions without a shortcut pass; an action with a shortcut must also
        // display it in a context menu.
        EXPECT_TRUE(actions[i]->menu() || actions[i]->shortcut().isEmpty() ||
                    actions[i]->isShortcutVisibleInContextMenu());
    }
    const QMap<QString, QString> expected = {
        {"Open", ""},      {"Cut", "Ctrl+X"}, {"Paste", "Ctrl+V"},  {"Delete", "Del"},
        {"Copy", "Ctrl+C"}, {"Rename", "F2"},  {"Properties...", ""},
    };
    EXPECT_EQ(keys, expected);
}

TEST_F(ModelTreeMenusTest, MenusHaveTheirExactItems)
{
    // In these descriptions "|" separates entries, "-" is a separator line, and "Name>(...)" is a
    // submenu with its entries in the parentheses.
    const QString modelNew = "New>(Package|-|Use Case Diagram|Class Diagram|Object Diagram|Statechart Diagram|"
                             "Activity Diagram|Sequence Diagram|Collaboration Diagram|Component Diagram|"
                             "Deployment Diagram)";
    const QString libraryNew = "New>(Package|-|Class Diagram|Component Diagram)";
    const QString edit = "Edit>(Cut|Paste|Delete|Copy)";
    const std::tuple<int, const char*, QString> cases[] = {
        {173, "WORKSPACE", "Open...|Save|Save as...|Close|-|New>(Model...)|Add Model|Rename"},
        {172, "UMLMODEL",
         "Save|Save As...|Save As Library...|Close|-|Using Library...|-|" + modelNew + "|-|Rename|Properties..."},
        {174, "Package",
         modelNew + "|-|" + edit +
             "|Rename|Properties...|-|Convert to Library...|Save As Library...|Using Library..."},
        {175, "Diagram", "Open|-|" + edit + "|Rename|Properties..."},
        {190, "Link Diagram", "Open|-|Edit>(Copy)|Properties"},
        {176, "Text", "New"},
        {177, "Object", edit + "|-|Rename|Properties"},
        {184, "Class", edit + "|Rename|Properties...|-|Generate code"},
        {189, "Link Object", "Edit>(Copy)|-|Properties..."},
        {187, "Library",
         "Save|Save As...|Close|-|" + libraryNew + "|-|Rename|Properties...|-|Using Library..."},
        {188, "Package In Library",
         libraryNew + "|-|" + edit +
             "|Rename|Properties...|-|Save As Library...|Convert to Library...|Using Library..."},
        {191, "Link Library", "Change To Custom package|Edit>(Delete|Copy)|-|Properties..."},
        {192, "Link Package", "Edit>(Copy)|-|Properties..."},
    };
    for (const auto& [menu, title, items] : cases) {
        SCOPED_TRACE(menu);
        EXPECT_EQ(ModelTreeMenus::Title(menu), title);
        EXPECT_EQ(ModelTreeMenus::Describe(menu), items);
    }
}

TEST_F(ModelTreeMenusTest, BuiltMenusCarryTheCommandIds)
{
    // The callback decides by command id whether an entry is enabled; here it accepts every id.
    std::unique_ptr<QMenu> menu = ModelTreeMenus::Build(175, [](int) { return true; });
    EXPECT_EQ(menu->title(), "Diagram");
    // Ids are gathered in display order with a submenu's entries in its place: Open, then Cut,
    // Paste, Delete and Copy from Edit, then Rename and Properties.
    QList<int> ids;
    for (QAction* action : menu->actions()) {
        if (action->menu())
            for (QAction* inner : action->menu()->actions())
                ids << inner->data().toInt();
        else if (!action->isSeparator())
            ids << action->data().toInt();
    }
    EXPECT_EQ(ids, (QList<int>{32838, 32882, 32883, 32884, 32885, 32837, 32871}));
    for (QAction* action : menu->actions())
        EXPECT_TRUE(action->isEnabled());
}

TEST_F(ModelTreeMenusTest, EachItemIsEnabledByWhoeverRunsItsCommand)
{
    QMap<int, bool> offered;
    // Returning null means that nothing was chosen, so the test can look at the menu without
    // running a command.
    tree->SetMenuRunner([&](QMenu& menu, const QPoint&) -> QAction* {
        // Ids left from the previous case would otherwise satisfy the contains() check below.
        offered.clear();
        for (QAction* action : menu.actions()) {
            if (action->menu())
                for (QAction* inner : action->menu()->actions())
                    offered[inner->data().toInt()] = inner->isEnabled();
            else if (!action->isSeparator())
                offered[action->data().toInt()] = action->isEnabled();
        }
        return nullptr;
    });
    const auto rightClick = [&](const char* path) {
        QTreeWidgetItem* item = At(QString::fromLatin1(path));
        // The item must be scrolled into view first, so that the centre of its rectangle is a
        // point inside the viewport.
        tree->scrollToItem(item);
        tree->OnRightClick(tree->visualItemRect(item).center());
    };
    // The document refuses two of its commands and runs the rest.
    document.disabledCommands = {ID_MODEL_SAVE_AS_LIBRARY, ID_NEW_PACKAGE};
    const std::tuple<const char*, int, bool> cases[] = {
        {"Shop", ID_MODEL_SAVE_AS_LIBRARY, false},
        {"Shop", ID_MODEL_SAVE_AS, true},
        {"Shop/Billing", ID_NEW_PACKAGE, false},
        {"Shop/Billing", ID_NEW_CLASS_DIAGRAM, true},
        // The tree's own commands follow the tree.
        {"Shop/Billing", ID_TREE_COPY, true},
        {"Shop/Billing", ID_TREE_RENAME, true},
        // New of a folder has no handler anywhere.
        {"Shop/Class", ID_TREE_NEW_FOLDER_ITEM, false},
    };
    for (const auto& [path, id, enabled] : cases) {
        SCOPED_TRACE(std::string(path) + " " + std::to_string(id));
        rightClick(path);
        // operator[] on a QMap inserts false for a missing key, so without this check an absent
        // command would pass as a disabled one.
        ASSERT_TRUE(offered.contains(id));
        EXPECT_EQ(offered[id], enabled);
    }
}

TEST_F(ModelTreeMenusTest, ARightClickSelectsTheItemAndRunsTheChosenCommand)
{
    QStringList shown;
    int choose = 0;
    tree->SetMenuRunner([&](QMenu& menu, const QPoint&) -> QAction* {
        shown << menu.title();
        for (QAction* action : menu.actions()) {
            if (action->menu()) {
                for (QAction* inner : action->menu()->actions())
                    if (inner->data().toInt() == choose)
                        return inner;
            } else if (action->data().toInt() == choose) {
                return action;
            }
        }
        return nullptr;
    });
    const auto rightClick = [&](const char* path, int command) {
        // Set before the click, because the runner reads it by reference while OnRightClick is
        // running.
        choose = command;
        QTreeWidgetItem* item = At(QString::fromLatin1(path));
        tree->scrollToItem(item);
        tree->OnRightClick(tree->visualItemRect(item).center());
    };

    // The tree's own command: Copy of the clicked class, which is selected first.
    Select("Shop/Billing");
    rightClick("Shop/Class/Order", 32885);
    // "Shop/Billing" was current before the click, so this holds only if the right click moved the
    // selection.
    EXPECT_EQ(tree->currentItem(), At("Shop/Class/Order"));
    EXPECT_EQ(tree->Clipboard().GetCopy()->GetName(), "Order");
    // The document's commands go to the document, after it took the selection.
    rightClick("Shop/Billing", 32945);
    // Exactly one entry also shows that the earlier Copy was not passed to the document.
    EXPECT_EQ(document.commands, std::vector<int>{32945});
    EXPECT_EQ(document.currentPackage, billing);
    // "New" of a folder does nothing.
    rightClick("Shop/Class", 32835);
    EXPECT_EQ(document.commands.size(), 1u);
    // Nothing chosen.
    rightClick("Parts", 0);
    // Four clicks gave four menus, in click order; the folder's menu was shown although its
    // command had no effect.
    EXPECT_EQ(shown, (QStringList{"Class", "Package", "Text", "Library"}));

    // Empty space shows no menu but the document still takes the selection.
    const int taken = document.selectionsTaken;
    // The point lies 50 pixels below the viewport's bottom edge, where there is no item.
    tree->OnRightClick(QPoint(5, tree->viewport()->height() + 50));
    EXPECT_EQ(shown.size(), 4);
    EXPECT_EQ(document.selectionsTaken, taken + 1);
}

TEST_F(ModelTreeMenusTest, OpenOfADiagramOpensItsWindow)
{
    Select("Shop/Billing/Flow");
    tree->RunMenuCommand(CZyvaneModelTreeView::kOpenDiagram);
    // A fatal check, since the next line indexes the first window.
    ASSERT_EQ(host.windows.size(), 1u);
    EXPECT_EQ(host.windows[0]->diagram, flow);
    Select("Shop/Billing");
    tree->RunMenuCommand(CZyvaneModelTreeView::kOpenDiagram);
    // With a package selected the command opens nothing, so the count stays at 1.
    EXPECT_EQ(host.windows.size(), 1u);
}

} // namespace
