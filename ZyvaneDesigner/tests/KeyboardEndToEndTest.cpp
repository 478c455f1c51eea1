// The main window from the keyboard: Enter on a tree item does what its
// double click does; Shift+F10 and the Menu key open the menu of the tree's
// current item and of a diagram's selection, where it is, leaving the
// selection as it stands so that the menu's commands act on all of it;
// Ctrl+Tab and Ctrl+Shift+Tab turn the pages of every sheet from any field.

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

#include "CMainFrame.h"
#include "CZyDiagramView.h"
#include "CZyDiagramWnd.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "CommandIds.h"
#include "CommandRegistry.h"
#include "DesignerTestEnvironment.h"
#include "DiagramToolMode.h"
#include "ElementTypeCode.h"
#include "ExampleInMainWindow.h"
#include "FrameSwitchboard.h"
#include "ModelTreeItem.h"
#include "TreeNodeKind.h"
#include "ViewMouse.h"
#include "ZyDiagram.h"
#include "ZyDrawRect.h"
#include "ZyDrawRoot.h"
#include "ZyGraphObject.h"
#include "ZyModifyCmd.h"
#include "ZyObjectRoot.h"
#include "ZyPackage.h"
#include "ZyRelationGraph.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

constexpr int kBringToFront = 32897;
constexpr int kSendToBack = 32898;
constexpr int kBringForward = 32899;
constexpr int kSendBackward = 32901;
constexpr int kAdjustToText = 32873;
constexpr int kFormat = 32872;
constexpr int kProperties = 32878;
constexpr int kInsertAnchor = 32905;
constexpr int kRemoveAnchor = 32906;
constexpr int kCopy = 32887;
constexpr int kDelete = 32888;
constexpr int kPaste = 32892;

// How the user asks for a menu from the keyboard.
enum class MenuKey
{
    ShiftF10,
    // The desktop turns the Menu key into a keyboard request for the widget
    // with the focus; it is sent here as the window system hands it on.
    MenuKey,
};

void AskForMenu(QWidget& widget, MenuKey key)
{
    if (key == MenuKey::ShiftF10) {
        QTest::keyClick(&widget, Qt::Key_F10, Qt::ShiftModifier);
        return;
    }
    const QPoint at = widget.rect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &request);
}

const char* NameOf(MenuKey key)
{
    return key == MenuKey::ShiftF10 ? "Shift+F10" : "Menu key";
}

// Every command item of a menu and its sub-menus, by command id.
std::vector<QAction*> CommandsOf(QMenu& menu)
{
    std::vector<QAction*> commands;
    for (QAction* action : menu.actions()) {
        if (action->menu()) {
            const std::vector<QAction*> inner = CommandsOf(*action->menu());
            commands.insert(commands.end(), inner.begin(), inner.end());
        } else if (!action->isSeparator()) {
            commands.push_back(action);
        }
    }
    return commands;
}

QAction* CommandIn(QMenu& menu, int id)
{
    for (QAction* action : CommandsOf(menu))
        if (action->data().toInt() == id)
            return action;
    return nullptr;
}

class KeyboardEndToEndTest : public testing::Test
{
protected:
    KeyboardEndToEndTest() { env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\"")); }

    void Start()
    {
        const QString path = env.CopyFixture("class-diagram", QStringLiteral("Laden Käse 中文.zvo"));
        app = &env.Start({QStringLiteral("--nologo"), path});
        frame = app->MainFrame();
        frame->show();
        QApplication::setActiveWindow(frame);
        tree = frame->ModelTree();
    }

    ZyvaneModel* Model() const { return app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Shop"); }
    ZyPackage* Shop() const { return Model()->SearchPackage("Shop"); }
    ZyDiagram* Classes() const { return Shop()->SearchDiagram("Classes", ClassDiagramCode); }

    CZyDiagramView* OpenClasses()
    {
        CZyDiagramWnd* window = exampletest::OpenFromTree(*frame, Classes());
        if (!window)
            return nullptr;
        window->DiagramView()->setFocus();
        QApplication::processEvents();
        return window->DiagramView();
    }

    // The graph showing the element of that name.
    static ZyDrawRoot* GraphOf(CZyDiagramView& view, const char* name)
    {
        for (const auto& pair : view.Graphs()) {
            auto* object = dynamic_cast<ZyGraphObject*>(pair.object);
            if (object && object->GetObject() && object->GetObject()->GetName() == name)
                return pair.graph;
        }
        return nullptr;
    }

    // The middle of a graph's box, or of a line's first stretch, in the
    // window's pixels.
    static QPoint MiddleOf(CZyDiagramView& view, ZyDrawRoot* graph)
    {
        constexpr ZyDrawRect kUnfilled(1, 1, 0, 0);
        ZyDrawRect box = kUnfilled;
        graph->GetBox(&box);
        QPoint logical((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        if (box == kUnfilled && graph->GetCtrlPoints().size() >= 2) {
            const ZyDrawPoint& a = graph->GetCtrlPoints()[0];
            const ZyDrawPoint& b = graph->GetCtrlPoints()[1];
            logical = QPoint((a.x + b.x) / 2, (a.y + b.y) / 2);
        }
        return view.Mapping().LogicalToDevice(logical) - view.ScrollPosition();
    }

    static QRect ScreenBoxOf(CZyDiagramView& view, ZyDrawRoot* graph)
    {
        ZyDrawRect box;
        graph->GetBox(&box);
        const QPoint topLeft = view.Mapping().LogicalToDevice(QPoint(box.left, box.top)) - view.ScrollPosition();
        const QPoint bottomRight =
            view.Mapping().LogicalToDevice(QPoint(box.right, box.bottom)) - view.ScrollPosition();
        return QRect(view.viewport()->mapToGlobal(topLeft), view.viewport()->mapToGlobal(bottomRight));
    }

    // Where the window shows no graph.
    static QPoint EmptySpot(CZyDiagramView& view)
    {
        return QPoint(view.viewport()->width() - 10, view.viewport()->height() - 10);
    }

    // Selects the graphs as the user does: a click, then Ctrl+clicks.
    static void Select(CZyDiagramView& view, const std::vector<ZyDrawRoot*>& graphs)
    {
        viewtest::Click(view, EmptySpot(view));
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        for (ZyDrawRoot* graph : graphs) {
            viewtest::Click(view, MiddleOf(view, graph), modifiers);
            modifiers = Qt::ControlModifier;
        }
        view.setFocus();
        QApplication::processEvents();
    }

    DesignerTestEnvironment env;
    CZyvaneDesignerApp* app = nullptr;
    CMainFrame* frame = nullptr;
    CZyvaneModelTreeView* tree = nullptr;
};

} // namespace

// Enter on the tree's selected item does what a double click on it does:
// a diagram opens its window, an element, a package and the model their
// sheets, a folder opens and closes; the keypad's Enter alike.
TEST_F(KeyboardEndToEndTest, EnterOnATreeItemDoesWhatItsDoubleClickDoes)
{
    Start();
    QTreeWidgetItem* folder = nullptr;
    for (QTreeWidgetItemIterator it(tree); *it && !folder; ++it)
        if (ModelTreeItem::KindOf(*it) == TreeNodeFolder && (*it)->childCount() > 0)
            folder = *it;
    ASSERT_TRUE(folder);
    ZyObjectRoot* order = Shop()->SearchObjectRoot("Order", TypeClass);
    ASSERT_TRUE(order);
    const struct
    {
        const char* what;
        QTreeWidgetItem* item;
        Qt::Key key;
        std::function<bool()> opened;
    } cases[] = {
        {"the diagram", tree->FindDiagramItem(Classes()), Qt::Key_Return,
         [&] { return frame->Switchboard().FindDiagramWnd(Classes()) != nullptr; }},
        {"a class", tree->FindElementItem(order), Qt::Key_Enter,
         [&] { return frame->Switchboard().FindPropertySheet(order) != nullptr; }},
        {"the package", tree->FindPackageItem(Shop()), Qt::Key_Return,
         [&] { return frame->Switchboard().FindPropertySheet(Shop()) != nullptr; }},
        {"the model", tree->FindModelItem(Model()), Qt::Key_Return,
         [&] { return frame->Switchboard().FindPropertySheet(Model()) != nullptr; }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(row.item);
        ASSERT_FALSE(row.opened());
        tree->setFocus();
        tree->setCurrentItem(row.item);
        QTest::keyClick(tree, row.key, row.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QApplication::processEvents();
        EXPECT_TRUE(row.opened());
        QApplication::setActiveWindow(frame);
    }

    SCOPED_TRACE("a folder");
    tree->setFocus();
    tree->setCurrentItem(folder);
    const bool expanded = folder->isExpanded();
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_NE(folder->isExpanded(), expanded);
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(folder->isExpanded(), expanded);
}

// Shift+F10 and the Menu key open the menu of the tree's current item,
// beside the item, wherever the mouse is; the menu is the one a right click
// on the item opens.
TEST_F(KeyboardEndToEndTest, TheKeysOpenTheMenuOfTheCurrentTreeItemBesideIt)
{
    Start();
    ZyObjectRoot* order = Shop()->SearchObjectRoot("Order", TypeClass);
    for (QTreeWidgetItem* item : {tree->FindElementItem(order), tree->FindDiagramItem(Classes()),
                                  tree->FindModelItem(Model())}) {
        ASSERT_TRUE(item);
        SCOPED_TRACE(item->text(0).toStdString());
        QStringList byMouse;
        tree->SetMenuRunner([&](QMenu& menu, const QPoint&) -> QAction* {
            for (QAction* action : CommandsOf(menu))
                byMouse << action->text();
            return nullptr;
        });
        tree->scrollToItem(item);
        tree->OnRightClick(tree->visualItemRect(item).center());
        ASSERT_FALSE(byMouse.isEmpty());

        for (const MenuKey key : {MenuKey::ShiftF10, MenuKey::MenuKey}) {
            SCOPED_TRACE(NameOf(key));
            // The mouse rests on another item.
            tree->setCurrentItem(tree->RootItem());
            tree->setCurrentItem(item);
            tree->setFocus();
            QStringList byKeys;
            QPoint shownAt;
            tree->SetMenuRunner([&](QMenu& menu, const QPoint& screenPoint) -> QAction* {
                for (QAction* action : CommandsOf(menu))
                    byKeys << action->text();
                shownAt = screenPoint;
                return nullptr;
            });
            AskForMenu(*tree, key);
            EXPECT_EQ(byKeys, byMouse);
            const QRect itemOnScreen(tree->viewport()->mapToGlobal(tree->visualItemRect(item).topLeft()),
                                     tree->visualItemRect(item).size());
            EXPECT_TRUE(itemOnScreen.contains(shownAt));
        }
    }
}

// In a diagram the keys open the selection's menu on the selection and leave
// it selected: a class and a note get the graph menu, a free shape selected
// first the shape menu, nothing selected the page's menu in the window.
TEST_F(KeyboardEndToEndTest, TheKeysOpenTheMenuOfADiagramsSelectionWhereItIs)
{
    Start();
    CZyDiagramView* view = OpenClasses();
    ASSERT_TRUE(view);
    // A free rectangle beside the classes: two clicks, one on each corner.
    frame->Registry().Action(ID_SHAPE_RECTANGLE)->trigger();
    viewtest::Click(*view, QPoint(480, 260));
    viewtest::Click(*view, QPoint(600, 350));
    ZyDrawRoot* rectangle = view->Graphs().back().graph;
    frame->Registry().Action(ID_PALETTE_SELECT)->trigger();
    ZyDrawRoot* order = GraphOf(*view, "Order");
    ZyDrawRoot* remark = GraphOf(*view, "Remark");
    ASSERT_TRUE(rectangle && order && remark);

    const struct
    {
        const char* what;
        std::vector<ZyDrawRoot*> selection;
        // A command this menu offers.
        int offered;
    } cases[] = {
        {"a class and a note", {order, remark}, kAdjustToText},
        {"a free shape and a class", {rectangle, order}, kSendBackward},
        {"nothing", {}, kPaste},
    };
    for (const auto& row : cases) {
        for (const MenuKey key : {MenuKey::ShiftF10, MenuKey::MenuKey}) {
            SCOPED_TRACE(std::string(row.what) + ", " + NameOf(key));
            if (row.selection.empty())
                viewtest::Click(*view, EmptySpot(*view));
            else
                Select(*view, row.selection);
            const std::deque<ZyDrawRoot*> before = view->ModifyCmd().GetAllHotObjs();
            ASSERT_EQ(before.size(), row.selection.size());
            std::vector<int> offered;
            QPoint shownAt;
            view->SetMenuPresenter([&](QMenu& menu, const QPoint& screenPoint) {
                for (QAction* action : CommandsOf(menu))
                    offered.push_back(action->data().toInt());
                shownAt = screenPoint;
            });
            AskForMenu(*view, key);
            EXPECT_EQ(std::count(offered.begin(), offered.end(), row.offered), 1);
            const bool shape = row.selection.size() && row.selection.front() == rectangle;
            EXPECT_EQ(std::count(offered.begin(), offered.end(), kAdjustToText), row.offered == kAdjustToText);
            EXPECT_EQ(std::count(offered.begin(), offered.end(), kFormat), !row.selection.empty());
            EXPECT_EQ(std::count(offered.begin(), offered.end(), kProperties), !shape);
            EXPECT_EQ(view->ModifyCmd().GetAllHotObjs(), before);
            const QRect window(view->viewport()->mapToGlobal(QPoint(0, 0)), view->viewport()->size());
            if (row.selection.empty())
                EXPECT_TRUE(window.contains(shownAt));
            else
                EXPECT_TRUE(ScreenBoxOf(*view, row.selection.front()).contains(shownAt));
        }
    }
}

// Each command of the menus the keys open acts on the whole selection: the
// order commands on both graphs, Adjust to Text and Format on it, Copy and
// Delete on both; a connector's anchor points come and go; the page menu's
// Properties opens the diagram's sheet.
TEST_F(KeyboardEndToEndTest, EveryCommandOfTheKeysMenusActsOnTheWholeSelection)
{
    Start();
    CZyDiagramView* view = OpenClasses();
    ASSERT_TRUE(view);
    ZyDrawRoot* order = GraphOf(*view, "Order");
    ZyDrawRoot* remark = GraphOf(*view, "Remark");
    // The longest connector: room for a bend in its middle.
    ZyDrawRoot* line = nullptr;
    int longest = 0;
    for (const auto& pair : view->Graphs())
        if (auto* connector = dynamic_cast<ZyRelationGraph*>(pair.graph)) {
            const std::vector<ZyDrawPoint>& points = connector->GetCtrlPoints();
            if (points.size() != 2)
                continue;
            const int length = std::abs(points[1].x - points[0].x) + std::abs(points[1].y - points[0].y);
            if (length > longest) {
                longest = length;
                line = connector;
            }
        }
    ASSERT_TRUE(order && remark && line);
    ZyModifyCmd& tool = view->ModifyCmd();
    const auto layers = [&] { return std::vector<int>{order->GetLayer(), remark->GetLayer()}; };
    const auto maxLayer = [&] {
        int top = -1000000;
        for (ZyDrawRoot* graph : tool.GetAllObjs())
            top = std::max(top, graph->GetLayer());
        return top;
    };
    const auto minLayer = [&] {
        int bottom = 1000000;
        for (ZyDrawRoot* graph : tool.GetAllObjs())
            bottom = std::min(bottom, graph->GetLayer());
        return bottom;
    };
    env.services.onDialog = [](QDialog&) { return int(QDialog::Rejected); };

    // Runs the command from the menu the keys open; false when the menu did
    // not offer it enabled.
    const auto run = [&](int command) {
        bool ran = false;
        view->SetMenuPresenter([&](QMenu& menu, const QPoint&) {
            if (QAction* action = CommandIn(menu, command); action && action->isEnabled()) {
                ran = true;
                action->trigger();
            }
        });
        view->setFocus();
        QTest::keyClick(view, Qt::Key_F10, Qt::ShiftModifier);
        QApplication::processEvents();
        return ran;
    };

    const struct
    {
        const char* what;
        int command;
        std::function<void(const std::vector<int>& before)> check;
    } cases[] = {
        {"Bring to front", kBringToFront, [&](const std::vector<int>&) {
             EXPECT_EQ(layers(), std::vector<int>(2, maxLayer()));
         }},
        {"Send to back", kSendToBack, [&](const std::vector<int>&) {
             EXPECT_EQ(layers(), std::vector<int>(2, minLayer()));
         }},
        {"Bring forward", kBringForward, [&](const std::vector<int>& before) {
             EXPECT_EQ(layers(), (std::vector<int>{before[0] + 1, before[1] + 1}));
         }},
        {"Send backward", kSendBackward, [&](const std::vector<int>& before) {
             EXPECT_EQ(layers(), (std::vector<int>{before[0] - 1, before[1] - 1}));
         }},
        {"Adjust to Text", kAdjustToText, [&](const std::vector<int>&) {}},
        {"Format...", kFormat, [&](const std::vector<int>&) {
             EXPECT_EQ(env.services.Count(QStringLiteral("dialog:CFormatSettingPropertySheet")), 1);
         }},
        {"Copy", kCopy, [&](const std::vector<int>&) {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        Select(*view, {order, remark});
        const std::vector<int> before = layers();
        EXPECT_TRUE(run(row.command));
        row.check(before);
        EXPECT_EQ(tool.GetAllHotObjs().size(), 2u);
    }

    {
        SCOPED_TRACE("anchor points");
        Select(*view, {line});
        const std::size_t points = line->GetCtrlPoints().size();
        EXPECT_FALSE(run(kRemoveAnchor));
        EXPECT_TRUE(run(kInsertAnchor));
        EXPECT_EQ(line->GetCtrlPoints().size(), points + 1);
        EXPECT_FALSE(run(kInsertAnchor));
        EXPECT_TRUE(run(kRemoveAnchor));
        EXPECT_EQ(line->GetCtrlPoints().size(), points);
    }
    {
        SCOPED_TRACE("Delete");
        Select(*view, {order, remark});
        const std::size_t graphs = view->Graphs().size();
        env.services.answers.push_back(IUiServices::Answer::Ok);
        EXPECT_TRUE(run(kDelete));
        EXPECT_FALSE(GraphOf(*view, "Order"));
        EXPECT_FALSE(GraphOf(*view, "Remark"));
        EXPECT_LE(view->Graphs().size(), graphs - 2);
    }
    {
        SCOPED_TRACE("Properties of the page");
        viewtest::Click(*view, EmptySpot(*view));
        EXPECT_TRUE(run(kProperties));
        EXPECT_TRUE(frame->Switchboard().FindPropertySheet(Classes()));
    }
}
