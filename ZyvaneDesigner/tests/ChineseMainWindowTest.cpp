// The main window in Simplified Chinese: its bars, panes, tooltips, status
// prompt, the drawing tools' prompts and the model tree's context menus
// follow the interface language,
// and switching back to the built-in language brings every English text back.
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

#include "ActivityDiagram.h"
#include "CMainFrame.h"
#include "CZyDiagramView.h"
#include "CZyDiagramWnd.h"
#include "ClassDiagram.h"
#include "FrameSwitchboard.h"
#include "CZyvaneDesignerApp.h"
#include "CommandIds.h"
#include "CommandRegistry.h"
#include "DesignerTestEnvironment.h"
#include "InterfaceTextProbe.h"
#include "MenuIds.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneModelTreeView.h"
#include "ModelTreeItem.h"
#include "ModelTreeMenus.h"
#include "ZyAssociationRelation.h"
#include "ZyClass.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"
#include "ZyToolStrings.h"

namespace {

void CollectMenu(const QMenu& menu, QStringList& texts)
{
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        texts << action->text();
        if (action->menu())
            CollectMenu(*action->menu(), texts);
    }
}

// What the frame shows besides its menu bar, each text with where it is.
QStringList FrameTexts(CMainFrame& frame)
{
    QStringList texts;
    for (QDockWidget* dock : frame.findChildren<QDockWidget*>())
        texts << dock->windowTitle();
    for (QToolBar* bar : frame.findChildren<QToolBar*>()) {
        texts << bar->windowTitle();
        // The text shows beside the picture or in the bar's overflow menu.
        for (QAction* action : bar->actions())
            if (!action->isSeparator())
                texts << action->text() << action->toolTip() << action->statusTip();
    }
    for (QTabWidget* tabs : frame.findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    for (QTreeWidgetItemIterator it(frame.ModelTree()); *it; ++it)
        if (ModelTreeItem::KindOf(*it) == TreeNodeFolder)
            texts << (*it)->text(0);
    texts << frame.PaneText(0) << QString::fromStdString(ZyToolStrings::Load(ZyToolStrings::MoveOrResizeIcons));
    for (int menuId : {MENU_TREE_WORKSPACE, MENU_TREE_MODEL, MENU_TREE_PACKAGE, MENU_TREE_DIAGRAM, MENU_TREE_CLASS,
                       MENU_TREE_ELEMENT, MENU_TREE_LIBRARY, MENU_TREE_LIBRARY_LINK})
        CollectMenu(*ModelTreeMenus::Build(menuId, [](int) { return true; }), texts);
    return texts;
}

} // namespace

TEST(ChineseMainWindowTest, CoordinatePanesDoNotKeepTheOldLanguage)
{
    DesignerTestEnvironment env;
    ASSERT_TRUE(env.InstallChineseLanguage());
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    CZyvaneDesignerApp& app = env.Start({QStringLiteral("--nologo")});
    CMainFrame& frame = *app.MainFrame();
    ZyvaneModel* shop = app.m_pWorkspaceDoc->m_pWorkspace->CreateModel("Shop", "");
    auto* diagram = new ClassDiagram("Classes", shop->GetDefaultPkg());
    shop->GetDefaultPkg()->AddDiagram(diagram, false);
    frame.Switchboard().OpenDiagram(0, diagram);
    auto* window = dynamic_cast<CZyDiagramWnd*>(frame.Switchboard().FindDiagramWnd(diagram));
    ASSERT_TRUE(window);
    QWidget* area = window->DiagramView()->viewport();
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 60), area->mapToGlobal(QPointF(50, 60)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(area, &move);
    ASSERT_TRUE(frame.PaneText(1).startsWith(QStringLiteral("Screen Coord"))) << frame.PaneText(1).toStdString();

    frame.Registry().FindAction(ID_LANGUAGE_FIRST)->trigger();
    for (int pane = 0; pane <= 2; ++pane)
        EXPECT_FALSE(InterfaceTextProbe::ReadsEnglish(frame.PaneText(pane))) << frame.PaneText(pane).toStdString();
    // The next move writes them again: the select tool's prompt too, which
    // it had read in the old language.
    QApplication::sendEvent(area, &move);
    for (int pane = 0; pane <= 2; ++pane)
        EXPECT_FALSE(InterfaceTextProbe::ReadsEnglish(frame.PaneText(pane))) << frame.PaneText(pane).toStdString();
}

TEST(ChineseMainWindowTest, BarsPanesTipsAndTreeMenusFollowTheLanguageBothWays)
{
    DesignerTestEnvironment env;
    ASSERT_TRUE(env.InstallChineseLanguage());
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    CZyvaneDesignerApp& app = env.Start({QStringLiteral("--nologo")});
    // A model whose tree shows an element folder and a relation folder.
    ZyvaneModel* shop = app.m_pWorkspaceDoc->m_pWorkspace->CreateModel("商店", "");
    ASSERT_TRUE(shop);
    ZyPackage* sales = shop->GetDefaultPkg();
    ZyAssociationRelation* holds = sales->CreateAssociationRelation("持有");
    holds->SetRelationObject(sales->CreateClass("订单"), sales->CreateClass("商品"));
    app.m_pWorkspaceDoc->RebuildTree();
    CMainFrame& frame = *app.MainFrame();
    const QStringList english = FrameTexts(frame);
    EXPECT_TRUE(english.contains(QStringLiteral("AssociationRelation")));
    EXPECT_TRUE(english.contains(QStringLiteral("Workspace")));
    EXPECT_TRUE(english.contains(QStringLiteral("Ready")));

    frame.Registry().FindAction(ID_LANGUAGE_FIRST)->trigger();
    QStringList left;
    for (const QString& text : FrameTexts(frame))
        if (InterfaceTextProbe::ReadsEnglish(text))
            left << text;
    EXPECT_TRUE(left.isEmpty()) << "left in English: " << left.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(frame.PaneText(0), QStringLiteral("就绪"));

    frame.Registry().FindAction(ID_LANGUAGE_ORIGINAL)->trigger();
    EXPECT_EQ(FrameTexts(frame), english);
}

namespace {

// The texts the status bar draws, pane by pane: the message a hovered
// button or menu item leaves is drawn where the first pane is.
QStringList StatusTexts(CMainFrame& frame)
{
    QStringList drawn;
    QStatusBar* bar = frame.statusBar();
    if (!bar->currentMessage().isEmpty())
        drawn << QStringLiteral("message: ") + bar->currentMessage();
    for (int pane = 0; pane < CMainFrame::kStatusPaneCount; ++pane)
        if (auto* label = bar->findChild<QLabel*>(QStringLiteral("StatusPane%1").arg(pane));
            label && label->isVisible() && !label->text().isEmpty())
            drawn << QStringLiteral("pane %1: %2").arg(pane).arg(label->text());
    return drawn;
}

} // namespace

// A button's tip shown in the status bar, then the language switched both
// ways with a diagram window in front: the old tip does not stay drawn over
// the first pane; each pane shows one text, in the chosen language.
TEST(ChineseMainWindowTest, EachStatusPaneShowsOneTextAcrossALanguageSwitch)
{
    DesignerTestEnvironment env;
    ASSERT_TRUE(env.InstallChineseLanguage());
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    CZyvaneDesignerApp& app = env.Start({QStringLiteral("--nologo")});
    CMainFrame& frame = *app.MainFrame();
    ZyvaneModel* shop = app.m_pWorkspaceDoc->m_pWorkspace->CreateModel("商店 模型", "");
    auto* diagram = new ActivityDiagram("下单 流程", shop->GetDefaultPkg());
    shop->GetDefaultPkg()->AddDiagram(diagram, false);
    frame.Switchboard().OpenDiagram(0, diagram);
    ASSERT_TRUE(frame.Switchboard().FindDiagramWnd(diagram));
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QWidget* activityButton = nullptr;
    for (QToolBar* bar : frame.findChildren<QToolBar*>())
        if (QWidget* button = bar->widgetForAction(frame.Registry().Action(ID_NEW_ACTIVITY_DIAGRAM)))
            activityButton = button;
    ASSERT_TRUE(activityButton);
    // The button's tip shows while the pointer is on it; the switch comes
    // from the keyboard or a menu the pointer has not reached yet.
    const auto switchWithTipShown = [&](int id, const QString& tip) {
        QTest::mouseMove(activityButton);
        EXPECT_EQ(frame.statusBar()->currentMessage(), tip);
        frame.Registry().Action(id)->trigger();
        return StatusTexts(frame);
    };
    EXPECT_EQ(switchWithTipShown(ID_LANGUAGE_FIRST, QStringLiteral("Activity Diagram")),
              (QStringList{QStringLiteral("pane 0: 就绪"), QStringLiteral("pane 3: 100%")}));
    // Moving on writes the select tool's prompt and the coordinates, in the
    // chosen language.
    QTest::mouseMove(frame.centralWidget());
    const QStringList moved = StatusTexts(frame);
    EXPECT_TRUE(moved.contains(QStringLiteral("pane 0: 移动图标或调整图标大小"))) << moved.join(u'\n').toStdString();
    EXPECT_EQ(switchWithTipShown(ID_LANGUAGE_ORIGINAL, QStringLiteral("活动图")),
              (QStringList{QStringLiteral("pane 0: Ready"), QStringLiteral("pane 3: 100%")}));
}
