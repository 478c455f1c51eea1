// Pictures: every command a toolbar, palette or menu shows has a picture of
// its own from the program's resources, no two alike within one bar; the
// model tree and the program icon draw from the same set.

#include <map>
#include <set>
#include <vector>

#include <QAction>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <gtest/gtest.h>

#include "CMainFrame.h"
#include "ClassDiagram.h"
#include "CommandIds.h"
#include "CommandPictures.h"
#include "CommandTable.h"
#include "CZyvaneDesignerApp.h"
#include "DesignerTestEnvironment.h"
#include "DiagramToolMode.h"
#include "DiagramViewFixture.h"
#include "MenuIds.h"
#include "ModelTreeImages.h"
#include "ModelTreeMenus.h"
#include "ProgramPictures.h"
#include "ViewMouse.h"

namespace {

// Menu lines whose picture slot holds a check mark or that stand for a list
// (recent files, interface languages): they show no picture.
const std::set<int> kNoPictureSlot = {
    ID_FILE_MRU_FILE1,   ID_VIEW_TOOLBAR,   ID_VIEW_STATUS_BAR, ID_VIEW_NEW_DIAGRAM_BAR, ID_VIEW_SHAPE_BAR,
    ID_VIEW_UML_BAR,     ID_VIEW_ORDER_BAR, ID_VIEW_LAYOUT_BAR, ID_WORKSPACE_BAR,        ID_OUTPUT_BAR,
    ID_LANGUAGE_ORIGINAL,
};

// One place where pictures are compared with each other. The isMenu flag decides whether a command
// without a picture slot may appear there at all, and ids may hold the same command twice, which
// the uniqueness check allows.
struct Bar
{
    QString name;
    bool isMenu;
    std::vector<int> ids;
};

// Turns a button table into one bar. Entries with ID 0 are left out, because they name no command
// whose picture could be looked up.
void AddButtons(std::vector<Bar>& bars, const QString& name, const std::vector<CommandTable::Button>& buttons)
{
    Bar bar{name, false, {}};
    for (const CommandTable::Button& button : buttons)
        if (button.id != 0)
            bar.ids.push_back(button.id);
    bars.push_back(bar);
}

// Every toolbar and palette, and every menu's top-level popup with all its
// sub-menus: the places where pictures must tell commands apart.
std::vector<Bar> AllBars()
{
    std::vector<Bar> bars;
    for (int toolbar : {TOOLBAR_STANDARD, TOOLBAR_NEW_DIAGRAM, TOOLBAR_SHAPE, TOOLBAR_ORDER, TOOLBAR_LAYOUT}) {
        // The result is held in a named variable so that begin() and end() come from the same
        // object when it is copied into the vector AddButtons takes.
        const auto buttons = CommandTable::Toolbar(toolbar);
        AddButtons(bars, QStringLiteral("toolbar %1").arg(toolbar), {buttons.begin(), buttons.end()});
    }
    for (int palette : CommandTable::PaletteIds())
        AddButtons(bars, QStringLiteral("palette %1").arg(palette), CommandTable::Palette(palette));
    // The menu tables are flat lists with a depth per line. A line at depth 0 opens a new bar, and
    // the deeper lines after it land in that bar whatever their nesting, so entries at depths 1
    // and 2 are compared with each other. This relies on each table starting with a depth 0 line;
    // otherwise its first entries would join the bar before it. Lines whose ID is not positive are
    // skipped.
    for (int menu : {MENU_NO_DOCUMENT, MENU_MAIN, MENU_OUTPUT_BAR, MENU_VIEW_GRAPH, MENU_VIEW_SHAPE, MENU_VIEW_PAGE})
        for (const CommandTable::MenuLine& line : CommandTable::Menu(menu)) {
            if (line.depth == 0)
                bars.push_back({QStringLiteral("menu %1 %2").arg(menu).arg(QString::fromUtf8(line.text)), true, {}});
            else if (line.id > 0)
                bars.back().ids.push_back(line.id);
        }
    return bars;
}

constexpr int kTreeMenus[] = {
    MENU_TREE_MODEL,   MENU_TREE_WORKSPACE,       MENU_TREE_PACKAGE,         MENU_TREE_DIAGRAM,
    MENU_TREE_FOLDER,  MENU_TREE_ELEMENT,         MENU_TREE_CLASS,           MENU_TREE_LIBRARY,
    MENU_TREE_LIBRARY_PACKAGE, MENU_TREE_LINKED_ELEMENT, MENU_TREE_LINKED_DIAGRAM, MENU_TREE_LIBRARY_LINK,
    MENU_TREE_LINKED_PACKAGE,
};

// Flattens the nested entries into one list by recursion. An entry with a sub-menu adds its
// children but not its own ID, and an entry with neither sub-menu nor text adds nothing.
void AddTreeEntries(Bar& bar, const std::vector<ModelTreeMenus::Entry>& entries)
{
    for (const ModelTreeMenus::Entry& entry : entries) {
        if (!entry.sub.empty())
            AddTreeEntries(bar, entry.sub);
        else if (entry.text)
            bar.ids.push_back(entry.id);
    }
}

// The model tree's context menus, each one bar of its own.
std::vector<Bar> TreeMenuBars()
{
    std::vector<Bar> bars;
    for (int menu : kTreeMenus) {
        bars.push_back({QStringLiteral("tree menu %1").arg(menu), true, {}});
        // The reference to the last bar stays valid during the recursion, since that appends to
        // the bar's ids and not to the bars vector.
        AddTreeEntries(bars.back(), ModelTreeMenus::Entries(menu));
    }
    return bars;
}

// Opaque and transparent pixel counts of a picture.
std::pair<int, int> Coverage(const QImage& picture)
{
    // With one known format, the alpha value is read the same way whatever format the picture came
    // in.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    int clear = 0;
    // The conditional yields one of the two counters itself, so += raises exactly one per pixel;
    // for a 16 by 16 picture they add up to 256. Half-transparent edge pixels count as opaque,
    // because any alpha above 0 does.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            (qAlpha(image.pixel(x, y)) > 0 ? opaque : clear) += 1;
    return {opaque, clear};
}

// A drawing: something shows and the ground around it stays clear.
void ExpectDrawn(const QImage& image, int size, const QString& what)
{
    EXPECT_EQ(image.size(), QSize(size, size)) << what.toStdString();
    const auto [opaque, clear] = Coverage(image);
    // The side length is the lower limit, so at 16 pixels at least 17 of the 256 must show. A
    // stray dot fails here, and a fully filled square fails the next check.
    EXPECT_GT(opaque, size) << what.toStdString() << " at " << size;
    EXPECT_GT(clear, 0) << what.toStdString() << " at " << size;
}

// Sharp at 1x and 2x: drawn anew at 16 and at 32 pixels.
void ExpectDrawn(const QIcon& icon, const QString& what)
{
    // A fatal failure leaves just this helper; the calling test goes on with its next picture.
    ASSERT_FALSE(icon.isNull()) << what.toStdString();
    // QIcon may hand back a smaller pixmap than asked for, which the size check in the other
    // overload catches. An icon that holds nothing but a 16 pixel image therefore fails at 32.
    for (int size : {16, 32})
        ExpectDrawn(icon.pixmap(QSize(size, size)).toImage(), size, what);
}

// Fixes both size and format, so that comparing two results compares their pixels and is not upset
// by a difference in format.
QImage Rendered(const QIcon& icon)
{
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Gathers the leaf actions in display order, going down into sub-menus. The action that opens a
// sub-menu and the separators are left out. Results are appended, so the caller passes a fresh
// list for each bar.
void CollectActions(const QList<QAction*>& actions, std::vector<QAction*>& out)
{
    for (QAction* action : actions) {
        if (action->menu())
            CollectActions(action->menu()->actions(), out);
        else if (!action->isSeparator())
            out.push_back(action);
    }
}

// The action shows its command's picture, or none where the slot is not one.
void ExpectCommandPicture(QAction* action, const QString& where)
{
    // The command ID is carried in the action's data; toInt gives 0 if none was set.
    const int id = action->data().toInt();
    const QString what = QStringLiteral("%1: %2 %3").arg(where).arg(id).arg(action->text());
    // The interface languages take a range of IDs. The upper bound is excluded here because
    // ID_LANGUAGE_ORIGINAL itself is already in kNoPictureSlot.
    if (kNoPictureSlot.count(id) || (id >= ID_LANGUAGE_FIRST && id < ID_LANGUAGE_ORIGINAL)) {
        EXPECT_TRUE(action->icon().isNull()) << what.toStdString();
        return;
    }
    ASSERT_FALSE(action->icon().isNull()) << what.toStdString();
    // QIcon has no equality operator, so the two icons are compared by what they draw at 16
    // pixels.
    EXPECT_EQ(Rendered(action->icon()), Rendered(CommandPictures::Icon(id))) << what.toStdString();
}

} // namespace

TEST(CommandPicturesTest, EveryCommandOfABarHasADrawnPictureOfItsOwn)
{
    int checked = 0;
    std::vector<Bar> bars = AllBars();
    for (const Bar& bar : TreeMenuBars())
        bars.push_back(bar);
    // The owners map is made anew for each bar: two commands may share a picture across bars, but
    // not within one.
    for (const Bar& bar : bars) {
        std::map<QString, int> owners;
        for (int id : bar.ids) {
            const QString what = QStringLiteral("%1: %2 %3").arg(bar.name).arg(id).arg(CommandTable::Tip(id));
            // A command without a picture slot is accepted in a menu but not on a toolbar or
            // palette, where there would be nothing to show. It must also have no path, and it is
            // not counted as checked.
            if (kNoPictureSlot.count(id)) {
                EXPECT_TRUE(bar.isMenu) << what.toStdString();
                EXPECT_TRUE(CommandPictures::Path(id).isEmpty()) << what.toStdString();
                continue;
            }
            const QString path = CommandPictures::Path(id);
            // This check is fatal and stands in the test body itself, so a wrong path ends the
            // whole test instead of being drawn.
            ASSERT_TRUE(path.startsWith(QStringLiteral(":/pictures/")) && path.endsWith(QStringLiteral(".svg")))
                << what.toStdString() << " " << path.toStdString();
            EXPECT_TRUE(QFile::exists(path)) << what.toStdString();
            ExpectDrawn(CommandPictures::Icon(id), what);
            // emplace keeps the first owner of a path and reports whether the entry is new. The
            // first command with a path is fresh; the same command met again finds its own ID and
            // passes; a different command with that path fails, and the message names the first
            // owner.
            const auto [other, fresh] = owners.emplace(path, id);
            EXPECT_TRUE(fresh || other->second == id)
                << what.toStdString() << " shares " << path.toStdString() << " with " << other->second;
            ++checked;
        }
    }
    // Keeps the test from passing on empty tables, where the loops would check nothing. The count
    // is of showings, not of distinct commands: a command on a toolbar and in a menu counts twice.
    EXPECT_GT(checked, 250);
}

TEST(CommandPicturesTest, TheModelTreesContextMenusShowThePictures)
{
    for (int menuId : kTreeMenus) {
        // The predicate answers true for whatever ID it is asked about. The menu must live until
        // the loop below is done, because the collected actions are plain pointers into it.
        const std::unique_ptr<QMenu> menu = ModelTreeMenus::Build(menuId, [](int) { return true; });
        std::vector<QAction*> actions;
        CollectActions(menu->actions(), actions);
        EXPECT_FALSE(actions.empty()) << menuId;
        for (QAction* action : actions)
            ExpectCommandPicture(action, QStringLiteral("tree menu %1").arg(menuId));
    }
}

TEST(CommandPicturesTest, TheMainWindowsBarsAndMenusShowThePictures)
{
    DesignerTestEnvironment env;
    // The configuration is written before Start, so that the application comes up with it.
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    CMainFrame* frame = env.Start({QStringLiteral("--nologo")}).MainFrame();
    // findChildren searches the whole object tree, so toolbars nested in other widgets are found
    // as well. The object name tells in a failure which bar was meant.
    for (QToolBar* bar : frame->findChildren<QToolBar*>()) {
        std::vector<QAction*> actions;
        CollectActions(bar->actions(), actions);
        for (QAction* action : actions)
            ExpectCommandPicture(action, bar->objectName());
    }
    std::vector<QAction*> actions;
    CollectActions(frame->menuBar()->actions(), actions);
    // An empty or half-built menu bar would satisfy the loop below without checking much, hence
    // the lower limit.
    EXPECT_GT(actions.size(), 80u);
    for (QAction* action : actions)
        ExpectCommandPicture(action, QStringLiteral("menu bar"));
}

TEST(CommandPicturesTest, TheDiagramViewsContextMenusShowThePictures)
{
    viewtest::ViewHarness h;
    h.Open<ClassDiagram>();
    // Places a class near (40, 40), then goes back to the select tool so that the right clicks
    // below are made in select mode.
    h.view->SelectToolMode(ToolModeClass);
    viewtest::Click(*h.view, QPoint(40, 40));
    h.view->SelectToolMode(ToolModeSelect);
    std::vector<int> shown;
    // The presenter receives the finished menu by reference, so the pictures are checked inside
    // the call and just the IDs are kept for afterwards.
    h.view->SetMenuPresenter([&shown](QMenu& menu, const QPoint&) {
        std::vector<QAction*> actions;
        CollectActions(menu.actions(), actions);
        for (QAction* action : actions) {
            shown.push_back(action->data().toInt());
            ExpectCommandPicture(action, QStringLiteral("context menu"));
        }
    });
    // The first point is well away from the class and the second is 10 pixels from where it was
    // placed, so the two clicks ask for different menus.
    viewtest::RightClick(*h.view, QPoint(500, 500));
    viewtest::RightClick(*h.view, QPoint(50, 50));
    // Without these two checks the test would pass if the presenter were never called. They also
    // require that both an entry for pasting and one for cutting were shown.
    EXPECT_TRUE(std::count(shown.begin(), shown.end(), ID_VIEW_PASTE));
    EXPECT_TRUE(std::count(shown.begin(), shown.end(), ID_VIEW_CUT));
}

TEST(CommandPicturesTest, TreeItemsAndTheProgramIconDrawFromTheSameSet)
{
    for (int index = 0; index < ModelTreeImages::kCount; ++index) {
        if (index == 6) // no item uses it
            continue;
        const QString path = ModelTreeImages::Path(index);
        const QString what = QStringLiteral("tree picture %1 %2").arg(index).arg(path);
        EXPECT_TRUE(path.startsWith(QStringLiteral(":/pictures/"))) << what.toStdString();
        EXPECT_TRUE(QFile::exists(path)) << what.toStdString();
        ExpectDrawn(ModelTreeImages::Picture(index).toImage(), ModelTreeImages::kSize, what);
    }
    // A tree item shows the picture of the button that makes its kind.
    const std::pair<int, int> same[] = {
        {7, ID_NEW_USE_CASE_DIAGRAM}, {15, ID_NEW_DEPLOYMENT_DIAGRAM}, {16, ID_PALETTE_ROLE},
        {18, ID_PALETTE_CLASS},       {19, ID_PALETTE_INTERFACE},      {28, ID_PALETTE_NOTE},
        {29, ID_PALETTE_GENERALIZATION}, {39, ID_PALETTE_NODE_CONNECTION}, {42, ID_PALETTE_SYNCHRONIZATION},
    };
    // The paths are compared, not the pixels: the tree item and the button must use the same
    // resource, not merely two pictures that look alike.
    for (const auto& [index, id] : same)
        EXPECT_EQ(ModelTreeImages::Path(index), CommandPictures::Path(id)) << index;
    // A package item shows its open picture while selected.
    const QIcon package = ModelTreeImages::Icon(2, 3);
    // The first index given to Icon is the normal picture and the second the selected one.
    EXPECT_EQ(package.pixmap(16, 16, QIcon::Normal).toImage(), ModelTreeImages::Picture(2).toImage());
    EXPECT_EQ(package.pixmap(16, 16, QIcon::Selected).toImage(), ModelTreeImages::Picture(3).toImage());
    // Gives the two checks above their meaning: if pictures 2 and 3 were equal, an icon that
    // ignored the selection would pass them.
    EXPECT_NE(ModelTreeImages::Picture(2).toImage(), ModelTreeImages::Picture(3).toImage());

    EXPECT_TRUE(ProgramPictures::IconPath().startsWith(QStringLiteral(":/pictures/")));
    ExpectDrawn(ProgramPictures::ProgramIcon().toImage(), 32, QStringLiteral("program icon"));
}
