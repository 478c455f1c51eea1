// Every edit of a diagram that the next save writes marks its model changed,
// in the real main window: each tool of each diagram kind's palette and of
// the shape bar, and the graph commands (Symbol Format, the Order and Layout
// commands, Adjust to Text, the arrow keys, Delete). After each, the tree
// shows the model with its "*" and Model > Close Model asks about it.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "CFormatSettingPropertySheet.h"
#include "CommandTable.h"
#include "DiagramModelInMainWindow.h"
#include "DiagramToolMode.h"
#include "MenuIds.h"
#include "PaletteModeTable.h"
#include "ViewMouse.h"
#include "ZyClassGraph.h"
#include "ZyCreateCmd.h"
#include "ZyDrawRect.h"
#include "ZyDrawRoot.h"
#include "ZyInteractiveObjectGraph.h"
#include "ZyModifyCmd.h"
#include "ZyOtherGraphRoot.h"
#include "ZyStaticObjectGraph.h"

namespace {

using modeltest::DiagramModelInMainWindow;

// How a tool is drawn with: a click for a node; two clicks for a shape
// spanned by two points; clicks ended by a double click for a polyline or
// polygon; a drag from one graph (or its lifeline) to another, or along a
// lifeline, for connectors, messages, links and sequence marks.
enum class Gesture { Click, TwoClicks, Points, Connect };

Gesture GestureOf(int mode)
{
    switch (mode) {
    case ToolModeText:
    case ToolModeLine:
    case ToolModeArc:
    case ToolModeRectangle:
    case ToolModeEllipse:
    case ToolModeRoundedRectangle:
        return Gesture::TwoClicks;
    case ToolModePolyLine:
    case ToolModePolygon:
        return Gesture::Points;
    case ToolModeActivation:
    case ToolModeDestructionMarker:
    case ToolModeObjectLink:
        return Gesture::Connect;
    default:
        return mode >= ToolModeGeneralization && mode <= ToolModeNodeConnection ? Gesture::Connect : Gesture::Click;
    }
}

class EditsMarkTheirModelEndToEndTest : public testing::Test
{
protected:
    EditsMarkTheirModelEndToEndTest() : model(env) {}

    QPoint Device(int x, int y) const { return modeltest::Device(*view, x, y); }
    QPoint Centre(ZyDrawRoot* graph) const { return modeltest::InBox(*view, graph); }

    // Saved, the tool put down and the diagram in front: nothing to mark.
    void StartClean()
    {
        QTest::keyClick(view->viewport(), Qt::Key_Escape);
        QTest::keyClick(view->viewport(), Qt::Key_Escape);
        ASSERT_TRUE(model.RunOnModel(ID_MODEL_SAVE));
        ASSERT_FALSE(model.Model()->IsDocumentModified());
        ASSERT_FALSE(model.ModelLabel().endsWith(u'*'));
        model.BackToDiagram();
    }

    void ExpectMarkedAndAsked()
    {
        EXPECT_TRUE(model.Model()->IsDocumentModified());
        EXPECT_TRUE(model.ModelLabel().endsWith(u'*')) << model.ModelLabel().toStdString();
        EXPECT_TRUE(model.CloseModelAsks());
        ASSERT_NE(model.Model(), nullptr) << "Cancel closed the model";
        model.BackToDiagram();
    }

    void Arm(int commandId)
    {
        if (view->GetToolMode() != PaletteModeTable::ByCommand(commandId)->mode)
            model.frame->Registry().Action(commandId)->trigger();
        QApplication::processEvents();
    }

    // Where a connector may start or end: the middle of every node, and two
    // points down the lifeline of every actor and object.
    std::vector<QPoint> Ends() const
    {
        std::vector<QPoint> ends;
        for (const auto& pair : view->Graphs()) {
            auto* node = dynamic_cast<ZyStaticObjectGraph*>(pair.graph);
            if (!node)
                continue;
            ends.push_back(Centre(node));
            if (auto* lifeline = dynamic_cast<ZyInteractiveObjectGraph*>(node)) {
                const int x = (view->Mapping().DeviceToLogical(Centre(node) + view->ScrollPosition())).x();
                const int top = lifeline->GetTopOfLifeLine();
                const int bottom = lifeline->GetBottomOfLifeLine();
                if (bottom > top + 40) {
                    ends.push_back(Device(x, top + (bottom - top) / 3));
                    ends.push_back(Device(x, top + 2 * (bottom - top) / 3));
                }
            }
        }
        return ends;
    }

    // Draws with the armed tool of commandId; the number of node cells
    // used so far places a node where no other lies.
    void Draw(int commandId, Gesture gesture, int& cell, int& shape)
    {
        const std::size_t before = view->Graphs().size();
        Arm(commandId);
        switch (gesture) {
        case Gesture::Click:
            // Two of each node, so that the connectors that join only nodes
            // of one kind find a pair.
            for (int twice = 0; twice < 2; ++twice, ++cell)
                viewtest::Click(*view, QPoint(90 + (cell % 5) * 190, 80 + (cell / 5) * 150));
            break;
        case Gesture::TwoClicks: {
            // Two corners; an arc takes a third point, its bulge.
            const QPoint at(40 + (shape % 8) * 110, 560);
            for (const QPoint& point : {at, at + QPoint(80, 50), at + QPoint(20, 60)}) {
                if (view->Graphs().size() > before)
                    break;
                viewtest::Send(*view, QEvent::MouseMove, point);
                viewtest::Click(*view, point);
            }
            ++shape;
            break;
        }
        case Gesture::Points: {
            // A vertex where the button goes down, one where it comes up
            // after a move, and a double click on a third after a move.
            const QPoint at(40 + (shape % 8) * 110, 640);
            viewtest::Send(*view, QEvent::MouseButtonPress, at);
            viewtest::Send(*view, QEvent::MouseMove, at + QPoint(60, 10));
            viewtest::Send(*view, QEvent::MouseButtonRelease, at + QPoint(60, 10));
            viewtest::Send(*view, QEvent::MouseMove, at + QPoint(30, 50));
            viewtest::Send(*view, QEvent::MouseButtonPress, at + QPoint(30, 50));
            viewtest::Send(*view, QEvent::MouseButtonRelease, at + QPoint(30, 50));
            viewtest::Send(*view, QEvent::MouseButtonDblClick, at + QPoint(30, 50));
            viewtest::Send(*view, QEvent::MouseButtonRelease, at + QPoint(30, 50));
            ++shape;
            break;
        }
        case Gesture::Connect: {
            // The pairs of ends in turn, then short drags along one end,
            // until the tool makes something: which pair a tool takes is
            // that tool's own rule.
            const std::vector<QPoint> ends = Ends();
            std::vector<std::pair<QPoint, QPoint>> tries;
            for (const QPoint& from : ends)
                for (const QPoint& to : ends)
                    if (from != to)
                        tries.emplace_back(from, to);
            for (const QPoint& from : ends)
                tries.emplace_back(from, from + QPoint(0, 40));
            for (const auto& [from, to] : tries) {
                if (view->Graphs().size() > before)
                    break;
                if (view->PendingTool() && view->PendingTool()->IsGestureUnderway())
                    QTest::keyClick(view->viewport(), Qt::Key_Escape);
                Arm(commandId);
                viewtest::Drag(*view, from, to);
            }
            break;
        }
        }
        QApplication::processEvents();
        ASSERT_GT(view->Graphs().size(), before) << "the tool made nothing";
    }

    DesignerTestEnvironment env;
    DiagramModelInMainWindow model;
    CZyDiagramView* view = nullptr;
};

class EveryToolMarks : public EditsMarkTheirModelEndToEndTest, public testing::WithParamInterface<int>
{
};

// Each tool of the kind's palette and of the shape bar: nodes first, so that
// the connectors have their ends, then the connectors, then the shapes.
TEST_P(EveryToolMarks, EveryToolOfTheKindMarksTheModelAndCloseModelAsks)
{
    const int type = GetParam();
    ASSERT_TRUE(model.Start());
    view = model.Open(type);
    ASSERT_NE(view, nullptr);
    std::vector<CommandTable::Button> buttons = CommandTable::Palette(CZyDiagramWnd::PaletteOf(type));
    for (const CommandTable::Button& button : CommandTable::Toolbar(TOOLBAR_SHAPE))
        buttons.push_back(button);
    std::vector<std::pair<int, Gesture>> tools;
    for (const CommandTable::Button& button : buttons) {
        const PaletteModeTable::Row* row = button.id != 0 ? PaletteModeTable::ByCommand(button.id) : nullptr;
        if (row && row->create)
            tools.emplace_back(button.id, GestureOf(row->mode));
    }
    std::stable_sort(tools.begin(), tools.end(), [](const auto& a, const auto& b) {
        const auto rank = [](Gesture gesture) { return gesture == Gesture::Click ? 0 : gesture == Gesture::Connect ? 1 : 2; };
        return rank(a.second) < rank(b.second);
    });
    ASSERT_GE(tools.size(), 10u);

    int cell = 0;
    int shape = 0;
    for (const auto& [commandId, gesture] : tools) {
        SCOPED_TRACE(CommandTable::Tip(commandId).toStdString());
        ASSERT_NO_FATAL_FAILURE(StartClean());
        ASSERT_NO_FATAL_FAILURE(Draw(commandId, gesture, cell, shape));
        ExpectMarkedAndAsked();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDiagramKind, EveryToolMarks,
                         testing::Values(UseCaseDiagramCode, ClassDiagramCode, ObjectDiagramCode,
                                         StatechartDiagramCode, ActivityDiagramCode, SequenceDiagramCode,
                                         CollaboratoryDiagramCode, ComponentDiagramCode, DeploymentDiagramCode));

// A command on the graphs of a class diagram: two classes and a free
// rectangle, some of them selected.
struct GraphCommand
{
    const char* name;
    // What is selected: the rectangle, one class, or everything.
    enum Selection { Rectangle, OneClass, TwoClasses } selection;
    // A command of the Order or Layout bar, of the view's context menu
    // (Format, Adjust to Text), of the main menu (Delete), or an arrow key.
    enum Way { Bar, ContextMenu, MainMenu, Key } way;
    int id;
};

const GraphCommand kGraphCommands[] = {
    {"Symbol Format, OK", GraphCommand::Rectangle, GraphCommand::ContextMenu, ID_VIEW_FORMAT},
    {"Bring to front", GraphCommand::Rectangle, GraphCommand::Bar, ID_ORDER_BRING_TO_FRONT},
    {"Send to back", GraphCommand::Rectangle, GraphCommand::Bar, ID_ORDER_SEND_TO_BACK},
    {"Bring forward", GraphCommand::OneClass, GraphCommand::Bar, ID_ORDER_BRING_FORWARD},
    {"Send backward", GraphCommand::OneClass, GraphCommand::Bar, ID_ORDER_SEND_BACKWARD},
    {"Left Align", GraphCommand::TwoClasses, GraphCommand::Bar, ID_LAYOUT_LEFT_ALIGN},
    {"Right Align", GraphCommand::TwoClasses, GraphCommand::Bar, ID_LAYOUT_RIGHT_ALIGN},
    {"Top Align", GraphCommand::TwoClasses, GraphCommand::Bar, ID_LAYOUT_TOP_ALIGN},
    {"Bottom Align", GraphCommand::TwoClasses, GraphCommand::Bar, ID_LAYOUT_BOTTOM_ALIGN},
    {"Horizontal Space Evenly", GraphCommand::TwoClasses, GraphCommand::Bar, ID_LAYOUT_HORIZONTAL_SPACE},
    {"Vertical Space Evenly", GraphCommand::TwoClasses, GraphCommand::Bar, ID_LAYOUT_VERTICAL_SPACE},
    {"Same Width", GraphCommand::TwoClasses, GraphCommand::Bar, ID_LAYOUT_SAME_WIDTH},
    {"Same Height", GraphCommand::TwoClasses, GraphCommand::Bar, ID_LAYOUT_SAME_HEIGHT},
    {"Same Size", GraphCommand::TwoClasses, GraphCommand::Bar, ID_LAYOUT_SAME_SIZE},
    {"Vertical Center", GraphCommand::OneClass, GraphCommand::Bar, ID_LAYOUT_VERTICAL_CENTER},
    {"Horizontal Center", GraphCommand::OneClass, GraphCommand::Bar, ID_LAYOUT_HORIZONTAL_CENTER},
    {"Auto Size", GraphCommand::OneClass, GraphCommand::Bar, ID_LAYOUT_AUTO_SIZE},
    {"Adjust to Text", GraphCommand::OneClass, GraphCommand::ContextMenu, ID_VIEW_ADJUST_TO_TEXT},
    {"Right arrow key", GraphCommand::Rectangle, GraphCommand::Key, Qt::Key_Right},
    {"Delete", GraphCommand::Rectangle, GraphCommand::MainMenu, ID_EDIT_DELETE},
};

// Picks the command of that id from the view's context menu.
struct PickFromMenu
{
    int id;
    bool found = false;
    void operator()(QMenu& menu, const QPoint&)
    {
        const std::function<bool(QMenu&)> pick = [&](QMenu& in) {
            for (QAction* action : in.actions()) {
                if (action->menu() && pick(*action->menu()))
                    return true;
                if (action->data().toInt() == id && action->isEnabled()) {
                    action->trigger();
                    return true;
                }
            }
            return false;
        };
        found = pick(menu);
    }
};

TEST_F(EditsMarkTheirModelEndToEndTest, EveryGraphCommandMarksTheModelAndCloseModelAsks)
{
    ASSERT_TRUE(model.Start());
    view = model.Open(ClassDiagramCode);
    ASSERT_NE(view, nullptr);
    int cell = 0;
    int shape = 0;
    ASSERT_NO_FATAL_FAILURE(Draw(ID_PALETTE_CLASS, Gesture::Click, cell, shape));
    ASSERT_NO_FATAL_FAILURE(Draw(ID_SHAPE_RECTANGLE, Gesture::TwoClicks, cell, shape));
    std::vector<ZyDrawRoot*> classes;
    ZyDrawRoot* rectangle = nullptr;
    for (const auto& pair : view->Graphs()) {
        if (dynamic_cast<ZyClassGraph*>(pair.graph))
            classes.push_back(pair.graph);
        else if (dynamic_cast<ZyOtherGraphRoot*>(pair.graph))
            rectangle = pair.graph;
    }
    ASSERT_EQ(classes.size(), 2u);
    ASSERT_NE(rectangle, nullptr);
    env.services.onDialog = [](QDialog& dialog) {
        if (auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("OK")))
            ok->click();
        return dialog.result();
    };

    for (const GraphCommand& command : kGraphCommands) {
        SCOPED_TRACE(command.name);
        ASSERT_NO_FATAL_FAILURE(StartClean());
        // A click on the free page first: the selection is this case's alone.
        viewtest::Click(*view, QPoint(1000, 30));
        const QPoint target = Centre(command.selection == GraphCommand::Rectangle ? rectangle : classes[0]);
        // Both classes by a selection rectangle around the whole drawing:
        // aligned, one may lie over the other.
        if (command.selection == GraphCommand::TwoClasses)
            viewtest::Drag(*view, QPoint(4, 4), view->viewport()->rect().bottomRight() - QPoint(4, 4));
        else
            viewtest::Click(*view, target);
        ASSERT_FALSE(model.Model()->IsDocumentModified()) << "selecting marked the model";
        switch (command.way) {
        case GraphCommand::Bar:
            model.frame->Registry().Action(command.id)->trigger();
            break;
        case GraphCommand::ContextMenu: {
            PickFromMenu choice{command.id};
            view->SetMenuPresenter(std::ref(choice));
            viewtest::RightClick(*view, target);
            EXPECT_TRUE(choice.found);
            break;
        }
        case GraphCommand::MainMenu:
            env.services.answers.push_back(IUiServices::Answer::Ok);
            EXPECT_TRUE(maintest::RunMenuItem(*model.frame, command.id));
            break;
        case GraphCommand::Key:
            QTest::keyClick(view->viewport(), static_cast<Qt::Key>(command.id));
            break;
        }
        QApplication::processEvents();
        ExpectMarkedAndAsked();
    }
}

} // namespace
