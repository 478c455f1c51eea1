// Diagram windows in the real main window: palette and icon per kind, the
// caption, the maximised state remembered for the next window and run, and
// closing without a question; Window > Cascade and the restore button leaving
// each diagram usable; the Window menu's list of open diagrams.

#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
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
#include "FrameSwitchboard.h"
#include "SequenceDiagram.h"
#include "ZyFactory.h"
#include "ZyPackage.h"

namespace {

// Runs the whole application for each test and drives diagram windows through the frame's
// switchboard, the menus and real mouse clicks. A test hangs a diagram in the shared package with
// Make, shows it with Open, then reads the result back from the window, the frame or the stored
// configuration. Window state lives in the running application, so within a test the order of
// opening, resizing and closing matters. Events that Qt queues are pumped by hand before geometry
// or window lists are read.
class CZyDiagramWndTest : public testing::Test
{
protected:
    CZyDiagramWndTest()
    {
        // The file has to exist before Start reads it. With the start sheet off, no dialog entry
        // gets into the services log, which ClosingAsksNothingAndLeavesTheList expects to be
        // empty.
        env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
        frame = env.Start({QStringLiteral("--nologo")}).MainFrame();
        package = factory.ProducePackage("Pkg", nullptr, nullptr, 0);
    }
    ~CZyDiagramWndTest() override
    {
        // Windows still open show diagrams of the package, so the application goes down before the
        // package does.
        env.Stop();
        factory.DestoryPackage(&package);
    }

    // The diagram gets the package as its parent and is also added to it, which is what makes the
    // caption read Pkg:: and lets CloseDiagramsOfPackage find it. Tests keep the pointer but never
    // delete it.
    template <class Diagram>
    Diagram* Make(const char* name)
    {
        auto* diagram = new Diagram(name, package);
        package->AddDiagram(diagram, false);
        return diagram;
    }

    // OpenDiagram's result is not used; the window is looked up again by its diagram. The result
    // is null when none is found or it is of another class, so a test that depends on the window
    // should assert it first.
    CZyDiagramWnd* Open(ZyDiagram* diagram)
    {
        frame->Switchboard().OpenDiagram(0, diagram);
        return dynamic_cast<CZyDiagramWnd*>(frame->Switchboard().FindDiagramWnd(diagram));
    }

    DesignerTestEnvironment env;
    // Borrowed from the application, so not to be used once env.Stop() has run.
    CMainFrame* frame = nullptr;
    ZyFactory factory;
    ZyPackage* package = nullptr;
};

TEST_F(CZyDiagramWndTest, EachKindLoadsItsPaletteAndIcon)
{
    CZyDiagramWnd* classWindow = Open(Make<ClassDiagram>("Classes"));
    ASSERT_TRUE(classWindow);
    // The palette belongs to the frame and follows the diagram opened last, so it is checked right
    // after each Open. The icon belongs to the window.
    EXPECT_EQ(frame->CurrentPalette(), 140);
    EXPECT_EQ(classWindow->GetIconId(), 137);
    CZyDiagramWnd* activity = Open(Make<ActivityDiagram>("Flow"));
    EXPECT_EQ(frame->CurrentPalette(), 150);
    EXPECT_EQ(activity->GetIconId(), 181);
    Open(Make<SequenceDiagram>("Calls"));
    EXPECT_EQ(frame->CurrentPalette(), 153);

    struct Case
    {
        int type;
        int palette;
        int icon;
    };
    // Columns are type, palette and icon. Row 2 holds the pair the class window showed above (140,
    // 137), row 5 the activity pair (150, 181) and row 6 the sequence palette 153. Type 12 has
    // palette 0; types 10 and 11 are not covered.
    const Case table[] = {{1, 146, 136}, {2, 140, 137}, {3, 147, 138}, {4, 148, 139}, {5, 150, 181},
                          {6, 153, 141}, {7, 151, 142}, {8, 149, 143}, {9, 152, 144}, {12, 0, 146}};
    for (const Case& c : table) {
        EXPECT_EQ(CZyDiagramWnd::PaletteOf(c.type), c.palette) << c.type;
        EXPECT_EQ(CZyDiagramWnd::IconOf(c.type), c.icon) << c.type;
    }
}

TEST_F(CZyDiagramWndTest, CaptionIsTheFullNameAndMarksLinkedLibraries)
{
    ClassDiagram* diagram = Make<ClassDiagram>("Diag");
    CZyDiagramWnd* window = Open(diagram);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pkg::Diag"));
    package->SetLibraryLink(1);
    // The window is already open when the link flag changes, so the caption is read after an
    // explicit retitle.
    frame->Switchboard().RetitleDiagram(diagram);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pkg::Diag(Read only)"));
}

TEST_F(CZyDiagramWndTest, MaximisedStateCarriesToTheNextWindowAndTheNextRun)
{
    CZyDiagramWnd* first = Open(Make<ClassDiagram>("One"));
    EXPECT_TRUE(first->isMaximized());
    first->showNormal();
    // The state is recorded at the moment it changes, not at closing: 1 after showNormal, 3 after
    // showMaximized. The second window opens normal because of the 1 stored here.
    EXPECT_EQ(env.App()->m_pConfig->m_iDiagramWndStatus, 1);
    CZyDiagramWnd* second = Open(Make<ClassDiagram>("Two"));
    EXPECT_FALSE(second->isMaximized());
    second->showMaximized();
    EXPECT_EQ(env.App()->m_pConfig->m_iDiagramWndStatus, 3);
    // Leaves 1 as the last state, which is the value ExitInstance writes to the file.
    second->showNormal();

    env.App()->ExitInstance();
    ZyApplicationConfig* config = ZyApplicationConfig::GetCurrConfig();
    // A value other than the one written, so that the 1 read back below can only come from the
    // file.
    config->m_iDiagramWndStatus = 3;
    ASSERT_EQ(config->ReadApplicationConfig(), 1);
    EXPECT_EQ(config->m_iDiagramWndStatus, 1);
}

TEST_F(CZyDiagramWndTest, RestoringMaximisedWindowsShowsEachDiagramInsideTheArea)
{
    // A fixed frame size keeps the half-of-the-area checks below meaningful; the events let the
    // layout settle first.
    frame->resize(1000, 750);
    QCoreApplication::processEvents();
    std::vector<CZyDiagramWnd*> windows;
    for (const char* name : {"A", "B", "C"})
        windows.push_back(Open(Make<ClassDiagram>(name)));
    // Only a maximised window puts its buttons into the menu bar, so without this the click below
    // would have no target.
    ASSERT_TRUE(windows.back()->isMaximized());
    // The restore button the maximised window puts at the right end of the menu bar.
    QWidget* buttons = frame->menuBar()->cornerWidget(Qt::TopRightCorner);
    ASSERT_TRUE(buttons && buttons->isVisible());
    QTest::mouseClick(buttons, Qt::LeftButton, {}, buttons->rect().center());
    QCoreApplication::processEvents();

    const QRect area = frame->MdiArea()->viewport()->rect();
    // One click must restore all three windows, not just the active one. Each must lie wholly
    // inside the area and leave its diagram at least half of it: an area 900 wide asks for a
    // viewport of 450 or more.
    for (CZyDiagramWnd* window : windows) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        EXPECT_FALSE(window->isMaximized());
        EXPECT_TRUE(area.contains(window->geometry()));
        const QSize viewport = window->DiagramView()->viewport()->size();
        EXPECT_GE(viewport.width(), area.width() / 2);
        EXPECT_GE(viewport.height(), area.height() / 2);
    }
    // Diagrams opened while windows open normal get the same room.
    CZyDiagramWnd* later = Open(Make<ClassDiagram>("D"));
    EXPECT_FALSE(later->isMaximized());
    EXPECT_TRUE(area.contains(later->geometry()));
    EXPECT_GE(later->DiagramView()->viewport()->width(), area.width() / 2);
}

TEST_F(CZyDiagramWndTest, WithNoDiagramOpenThePaletteHasNoToolsAndThePanesAreBlank)
{
    EXPECT_TRUE(frame->UmlBar()->actions().isEmpty()) << "a fresh start shows no tools";
    CZyDiagramWnd* window = Open(Make<ClassDiagram>("Classes"));
    ASSERT_TRUE(window);
    EXPECT_FALSE(frame->UmlBar()->actions().isEmpty());
    EXPECT_FALSE(frame->PaneText(3).isEmpty()) << "the zoom";
    window->close();
    // The bar and the panes are read only after pending events have run, so updates queued by the
    // closing count too.
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->UmlBar()->actions().isEmpty()) << "the closed diagram's tools are gone";
    for (int pane = 1; pane <= 3; ++pane)
        EXPECT_EQ(frame->PaneText(pane), QString()) << "pane " << pane;
}

TEST_F(CZyDiagramWndTest, ClosingAsksNothingAndLeavesTheList)
{
    ClassDiagram* diagram = Make<ClassDiagram>("Gone");
    CZyDiagramWnd* window = Open(diagram);
    window->close();
    // Dialogs and messages leave entries in this log, so an empty one means no question was asked.
    EXPECT_TRUE(env.services.log.isEmpty());
    EXPECT_EQ(frame->Switchboard().FindDiagramWnd(diagram), nullptr);
    // Closing a diagram that no longer has a window still returns 0.
    EXPECT_EQ(frame->Switchboard().CloseDiagram(diagram), 0);
}

TEST_F(CZyDiagramWndTest, ClosingTheWorkspaceWindowsThroughTheSwitchboardDeletesThem)
{
    Open(Make<ClassDiagram>("A"));
    Open(Make<ClassDiagram>("B"));
    ASSERT_EQ(frame->MdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(frame->Switchboard().CloseDiagramsOfPackage(package), 0);
    EXPECT_TRUE(frame->Switchboard().DiagramWindows().empty());
    // No event loop runs in a test, so deferred deletions wait until they are sent by hand. Until
    // then the area may still list windows the switchboard has already dropped.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame->MdiArea()->subWindowList().isEmpty());
}

TEST_F(CZyDiagramWndTest, CascadeLeavesEveryDiagramAUsableViewport)
{
    struct Case
    {
        const char* before;
        int arrangeFirst;  // 0: one window maximised instead
    };
    const Case table[] = {{"maximised", 0}, {"tiled", ID_WINDOW_TILE_HORZ}};
    frame->resize(1000, 750);
    std::vector<CZyDiagramWnd*> windows;
    for (const char* name : {"A", "B", "C"})
        windows.push_back(Open(Make<ClassDiagram>(name)));
    // Both cases use the same three windows, so the tiling in the second starts from the cascade
    // the first one left.
    for (const Case& c : table) {
        if (c.arrangeFirst)
            frame->Registry().FindAction(c.arrangeFirst)->trigger();
        else
            windows.front()->showMaximized();
        frame->Registry().FindAction(ID_WINDOW_CASCADE)->trigger();
        QCoreApplication::processEvents();
        // Still a cascade: no window hides exactly behind another.
        for (size_t i = 1; i < windows.size(); ++i)
            EXPECT_NE(windows[i]->pos(), windows[i - 1]->pos()) << c.before;
        for (CZyDiagramWnd* window : windows) {
            EXPECT_FALSE(window->isMaximized()) << c.before;
            // Measures the drawing area inside the window, not its outer frame, since that is the
            // part the user works in.
            const QSize viewport = window->DiagramView()->viewport()->size();
            EXPECT_GE(viewport.width(), 200) << c.before << ' ' << window->windowTitle().toStdString();
            EXPECT_GE(viewport.height(), 150) << c.before << ' ' << window->windowTitle().toStdString();
        }
    }
}

} // namespace

// The Window menu ends with the open diagram windows, the active one
// checked; choosing another brings it to the front. Closing one takes its
// line away the next time the menu opens.
TEST_F(CZyDiagramWndTest, TheWindowMenuListsTheOpenDiagramsAndBringsTheChosenOneToTheFront)
{
    // The menu is recognised by the Cascade action it holds, so the test does not depend on its
    // title.
    QMenu* windowMenu = nullptr;
    for (QAction* popup : frame->menuBar()->actions())
        if (popup->menu() && popup->menu()->actions().contains(frame->Registry().FindAction(ID_WINDOW_CASCADE)))
            windowMenu = popup->menu();
    ASSERT_TRUE(windowMenu);
    // Emitting aboutToShow refreshes the list without popping the menu up. Checkable actions are
    // taken to be the window lines, and a checked one gets " *" appended.
    const auto lines = [&] {
        emit windowMenu->aboutToShow();
        QStringList shown;
        for (QAction* action : windowMenu->actions())
            if (action->isCheckable())
                shown << action->text() + (action->isChecked() ? QStringLiteral(" *") : QString());
        return shown;
    };
    // Also shows that the menu has no other checkable action, which the filter in lines() relies
    // on.
    EXPECT_TRUE(lines().isEmpty());

    CZyDiagramWnd* first = Open(Make<ClassDiagram>("A&B"));
    CZyDiagramWnd* second = Open(Make<SequenceDiagram>("Flow"));
    ASSERT_EQ(frame->MdiArea()->activeSubWindow(), second);
    const QStringList both = lines();
    ASSERT_EQ(both.size(), 2);
    // A single & in a menu text marks a shortcut letter, so one in a name must be doubled:
    // Pkg::A&B is listed as "&1 Pkg::A&&B".
    EXPECT_EQ(both[0], QStringLiteral("&1 ") + first->windowTitle().replace(u'&', QStringLiteral("&&")));
    EXPECT_EQ(both[1], QStringLiteral("&2 ") + second->windowTitle() + QStringLiteral(" *"));

    // lines() has just refreshed the marks and the second window is active, so the unchecked line
    // is the first diagram's.
    for (QAction* action : windowMenu->actions())
        if (action->isCheckable() && !action->isChecked())
            action->trigger();
    EXPECT_EQ(frame->MdiArea()->activeSubWindow(), first);

    second->close();
    // Carries out the deferred deletion, so that the closed window is really gone before the list
    // is built again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(lines().size(), 1);
}
