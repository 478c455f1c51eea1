// The palette end to end in the real main window: the buttons reach the
// active diagram view, show its mode and follow its start state.

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <gtest/gtest.h>

#include "ActivityDiagram.h"
#include "CMainFrame.h"
#include "CZyDiagramView.h"
#include "CZyDiagramWnd.h"
#include "CZyvaneDesignerApp.h"
#include "ClassDiagram.h"
#include "CommandIds.h"
#include "CommandRegistry.h"
#include "DesignerTestEnvironment.h"
#include "DiagramToolMode.h"
#include "FrameSwitchboard.h"
#include "ViewMouse.h"
#include "ZyCreateCmd.h"
#include "ZyDrawRoot.h"
#include "ZyFactory.h"
#include "ZyGraphObject.h"
#include "ZyPackage.h"
#include "ZySize.h"

namespace {

// Starts the designer with its real main window for each test. The tests open a diagram through
// the frame's switchboard, press palette actions from its registry and send mouse input to the
// view.
class DiagramViewFrameTest : public testing::Test
{
protected:
    DiagramViewFrameTest()
    {
        // Written before Start, so the application comes up without its start dialog, which would
        // stand in the way of an unattended test.
        env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
        frame = env.Start({QStringLiteral("--nologo")}).MainFrame();
        package = factory.ProducePackage("Pkg", nullptr, nullptr, 0);
    }
    ~DiagramViewFrameTest() override
    {
        // The application stops first, since its windows may still show diagrams of the package
        // deleted next.
        env.Stop();
        factory.DestoryPackage(&package);
    }

    // Opens the diagram the way the program does, through the switchboard. Returns null when no
    // diagram window was found, so callers assert the result before they use it.
    template <class Diagram>
    CZyDiagramView* Open(const char* name)
    {
        auto* diagram = new Diagram(name, package);
        diagram->SetPageSize(ZySize(210, 297));
        package->AddDiagram(diagram, false);
        frame->Switchboard().OpenDiagram(0, diagram);
        auto* window = dynamic_cast<CZyDiagramWnd*>(frame->Switchboard().FindDiagramWnd(diagram));
        // Palette commands go to the active view, so the new window is activated and its events
        // are run before a button is pressed.
        frame->MdiArea()->setActiveSubWindow(window);
        QApplication::processEvents();
        return window ? window->DiagramView() : nullptr;
    }

    // Brings the action up to date before returning it, so its checked and enabled states are
    // those of this moment. Fetch it again after each change instead of keeping the pointer's old
    // state.
    QAction* Button(int id)
    {
        QAction* action = frame->Registry().Action(id);
        frame->Registry().Update(action);
        return action;
    }

    DesignerTestEnvironment env;
    CMainFrame* frame = nullptr;
    ZyFactory factory;
    ZyPackage* package = nullptr;
};

} // namespace

TEST_F(DiagramViewFrameTest, PaletteButtonsReachTheActiveView)
{
    CZyDiagramView* view = Open<ClassDiagram>("Classes");
    ASSERT_TRUE(view);
    Button(32772)->trigger();
    EXPECT_EQ(view->GetToolMode(), ToolModeClass);
    ASSERT_TRUE(view->PendingTool());
    EXPECT_EQ(view->PendingTool()->GetType(), 101);
    // Exactly one of the two buttons is expected to be down: 32772 is the class tool and 32773 is
    // Select.
    EXPECT_TRUE(Button(32772)->isChecked());
    EXPECT_FALSE(Button(32773)->isChecked());

    // A right click ends the tool: the Select button is pressed again.
    viewtest::RightClick(*view, QPoint(300, 300));
    EXPECT_TRUE(Button(32773)->isChecked());
    EXPECT_FALSE(Button(32772)->isChecked());
}

// Zoom Reset 1:1 acts when its button is pressed, without a click in the
// diagram.
TEST_F(DiagramViewFrameTest, ZoomResetButtonReturnsToTrueSizeAtOnce)
{
    CZyDiagramView* view = Open<ClassDiagram>("Classes");
    ASSERT_TRUE(view);
    Button(ID_PALETTE_ZOOM_IN)->trigger();
    viewtest::Click(*view, QPoint(30, 30));
    viewtest::Click(*view, QPoint(30, 30));
    // Two clicks with the same tool raise the zoom from 100 by 20 each, to 120 and then 140.
    ASSERT_EQ(view->GetZoom(), 140);
    const QSize zoomed = view->ScrollSize();

    Button(ID_PALETTE_ZOOM_RESET)->trigger();
    EXPECT_EQ(view->GetZoom(), 100);
    // The scroll area has to shrink with the zoom; a changed number alone would leave the old
    // range.
    EXPECT_LT(view->ScrollSize().width(), zoomed.width());
    EXPECT_TRUE(Button(ID_PALETTE_ZOOM_RESET)->isChecked());
}

TEST_F(DiagramViewFrameTest, StartButtonFollowsTheStartState)
{
    CZyDiagramView* view = Open<ActivityDiagram>("Flow");
    ASSERT_TRUE(view);
    EXPECT_TRUE(Button(32889)->isEnabled());
    Button(32889)->trigger();
    // The press only arms the tool; the state is made by this click.
    viewtest::Click(*view, QPoint(100, 100));
    EXPECT_EQ(view->Graphs().size(), 1u);
    // The diagram now has its start state, so the button goes grey, and the tool ends by itself in
    // favour of Select.
    EXPECT_FALSE(Button(32889)->isEnabled());
    EXPECT_TRUE(Button(32773)->isChecked());
}

TEST_F(DiagramViewFrameTest, ClosingTheWindowSavesTheGraphsAndUnregistersTheView)
{
    CZyDiagramView* view = Open<ClassDiagram>("Saved");
    ASSERT_TRUE(view);
    // The view becomes the switchboard's active edit window through focus, which is checked before
    // closing.
    view->setFocus();
    QApplication::processEvents();
    view->SelectToolMode(ToolModeClass);
    viewtest::Click(*view, QPoint(40, 40));
    view->SelectToolMode(ToolModeSelect);
    ZyDrawRoot* graph = view->Graphs().at(0).graph;
    // The record belongs to the diagram and is still there after the window has closed, unlike the
    // graph.
    ZyGraphObject* record = graph->GetUMLGraphObj();
    viewtest::Drag(*view, QPoint(60, 50), QPoint(160, 250));
    // Copied by value, because the graph is not to be read after the close. The drag from (60, 50)
    // to (160, 250) adds 200 to y, so the corner placed at 40 must be at 240.
    const ZyDrawPoint moved = graph->GetCtrlPoints().front();
    ASSERT_EQ(moved.y, 240);
    EXPECT_EQ(frame->Switchboard().GetActiveEditWnd(), view);

    // No explicit save: closing the window alone has to write the moved points into the record.
    frame->Switchboard().FindDiagramWnd(view->GetDiagram())->CloseWindow();
    QApplication::processEvents();
    ASSERT_FALSE(record->m_vecCtrlPoint.empty());
    EXPECT_EQ(record->m_vecCtrlPoint.front().x, moved.x);
    EXPECT_EQ(record->m_vecCtrlPoint.front().y, moved.y);
    EXPECT_NE(frame->Switchboard().GetActiveEditWnd(), static_cast<IEditWindow*>(view));
}
