// The model tree's order through the real main window: a model given a
// diagram of every kind, a package, elements in new folders and a library
// link, and a library opened into the workspace, stand in the tree as they
// stand again after the workspace is saved and opened anew.

#include <functional>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QTreeWidgetItem>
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
#include "MainMenuCommand.h"
#include "TreeClicks.h"
#include "ViewMouse.h"
#include "ZyEnCrypt.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

class TreeOrderEndToEndTest : public testing::Test
{
protected:
    TreeOrderEndToEndTest() { env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\"")); }

    QString Home(const char* name) const { return QDir(env.Home()).filePath(QString::fromUtf8(name)); }

    static void WriteLibrary(const QString& path, const char* name)
    {
        ZyPackage library(name, nullptr, nullptr, 1);
        library.CreateClass("Wheel");
        ASSERT_EQ(library.SaveLibraryAs(path.toStdWString().c_str()), 1);
    }

    bool Run(int id)
    {
        const bool ran = maintest::RunMenuItem(*frame, id);
        QApplication::processEvents();
        return ran;
    }
    // New > ... on the model item's context menu.
    bool NewOnTheModel(int id)
    {
        bool offered = false;
        const std::function<QAction*(QMenu&)> find = [&](QMenu& menu) -> QAction* {
            for (QAction* action : menu.actions()) {
                if (action->menu())
                    if (QAction* inside = find(*action->menu()))
                        return inside;
                if (action->data().toInt() == id && action->isEnabled())
                    return action;
            }
            return nullptr;
        };
        tree->SetMenuRunner([&](QMenu& menu, const QPoint&) {
            QAction* chosen = find(menu);
            offered = chosen != nullptr;
            return chosen;
        });
        QTreeWidgetItem* item = tree->FindModelItem(Model());
        treeclicks::ClickItem(*tree, item);
        tree->OnRightClick(tree->visualItemRect(item).center());
        QApplication::processEvents();
        return offered;
    }
    void ChooseModel() { treeclicks::ClickItem(*tree, tree->FindModelItem(Model())); }
    ZyvaneModel* Model() const { return app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Shop"); }

    // A palette tool, then a click on the diagram in front.
    void Draw(int tool, QPoint at)
    {
        auto* window = qobject_cast<CZyDiagramWnd*>(frame->MdiArea()->activeSubWindow());
        ASSERT_NE(window, nullptr);
        QTest::mouseClick(frame->UmlBar()->widgetForAction(frame->Registry().Action(tool)), Qt::LeftButton);
        viewtest::Click(*window->DiagramView(), at);
        QApplication::processEvents();
    }

    // Every item below the root, one line each: its depth and its label
    // without the mark of a changed document.
    QStringList Lines() const
    {
        QStringList lines;
        const std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
            QString label = item->text(0);
            if (label.endsWith(u'*'))
                label.chop(1);
            lines << QString(depth * 2, u' ') + label;
            for (int i = 0; i < item->childCount(); ++i)
                walk(item->child(i), depth + 1);
        };
        walk(tree->topLevelItem(0), 0);
        return lines;
    }
    // The labels of the children of the item standing on that line.
    QStringList ChildrenOf(QTreeWidgetItem* item) const
    {
        QStringList labels;
        for (int i = 0; i < item->childCount(); ++i)
            labels << item->child(i)->text(0).remove(u'*');
        return labels;
    }

    DesignerTestEnvironment env;
    CZyvaneDesignerApp* app = nullptr;
    CMainFrame* frame = nullptr;
    CZyvaneModelTreeView* tree = nullptr;
};

} // namespace

TEST_F(TreeOrderEndToEndTest, TheTreeStandsInOneOrderBeforeAndAfterSaveAndReopen)
{
    WriteLibrary(Home("Parts.zvk"), "Parts");
    WriteLibrary(Home("Aardvark.zvk"), "Aardvark");
    {
        ZyvaneModel shop("Shop");
        shop.CreatePackage("Shop")->CreateClass("Order");
        ASSERT_EQ(shop.SaveModelAs(Home("Shop.zvo").toStdString()), 1);
    }
    app = &env.Start({QStringLiteral("--nologo"), Home("Shop.zvo")});
    frame = app->MainFrame();
    frame->resize(1200, 800);
    frame->show();
    tree = frame->ModelTree();
    ASSERT_NE(Model(), nullptr);

    // A diagram of every kind, made in an order unlike either sort.
    for (int id : {ID_NEW_DEPLOYMENT_DIAGRAM, ID_NEW_STATECHART_DIAGRAM, ID_NEW_COLLABORATION_DIAGRAM,
                   ID_NEW_USE_CASE_DIAGRAM, ID_NEW_SEQUENCE_DIAGRAM, ID_NEW_COMPONENT_DIAGRAM, ID_NEW_OBJECT_DIAGRAM,
                   ID_NEW_CLASS_DIAGRAM, ID_NEW_ACTIVITY_DIAGRAM})
        ASSERT_TRUE(NewOnTheModel(id)) << id;
    // On the activity diagram, in front: a note, then an activity and a
    // decision, whose folders sort before the note's.
    Draw(ID_PALETTE_NOTE, {300, 80});
    Draw(ID_PALETTE_DECISION, {120, 200});
    Draw(ID_PALETTE_ACTIVITY, {120, 80});
    ASSERT_TRUE(NewOnTheModel(ID_NEW_PACKAGE));
    ChooseModel();
    env.services.onDialog = [this](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("LibraryFileEdit"))->setText(Home("Parts.zvk"));
        dialog.findChild<QRadioButton*>(QStringLiteral("UseAsLink"))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
        return dialog.result();
    };
    ASSERT_TRUE(Run(ID_MODEL_USING_LIBRARY));
    env.services.onDialog = nullptr;
    ASSERT_NE(Model()->SearchPackage("Parts"), nullptr) << env.services.log.join(u'\n').toStdString();
    // Library > Open Library...: a library whose name sorts before the model's.
    env.services.paths = {Home("Aardvark.zvk")};
    ASSERT_TRUE(Run(ID_LIBRARY_OPEN));
    ASSERT_NE(app->m_pWorkspaceDoc->m_pWorkspace->SearchLibrary("Aardvark"), nullptr);

    // The order the user's guide states: the models by name, then the
    // libraries by name; below a model its packages, its diagrams, its
    // folders in their fixed order, then its linked libraries, each kind by name.
    const QStringList during = Lines();
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(ChildrenOf(root), (QStringList{QStringLiteral("Shop"), QStringLiteral("Aardvark")}));
    // The model holds the package Shop and gets a new one.
    const QStringList modelChildren = ChildrenOf(tree->FindModelItem(Model()));
    ASSERT_EQ(modelChildren.size(), 2 + 9 + 3 + 1) << modelChildren.join(u'\n').toStdString();
    for (const QStringList& kind : {modelChildren.mid(0, 2), modelChildren.mid(2, 9)}) {
        QStringList sorted = kind;
        sorted.sort(Qt::CaseSensitive);
        EXPECT_EQ(kind, sorted);
    }
    EXPECT_TRUE(modelChildren[2].startsWith(QStringLiteral("ActivityDiagram")));
    EXPECT_EQ(modelChildren.mid(11),
              (QStringList{QStringLiteral("Activity"), QStringLiteral("Decision"), QStringLiteral("Note"),
                           QStringLiteral("Parts")}))
        << modelChildren.join(u'\n').toStdString();

    // Saved, closed and opened anew: the same tree.
    env.services.paths = {Home("Team.zvx")};
    ASSERT_TRUE(Run(ID_FILE_SAVE_ALL));
    ASSERT_FALSE(Model()->GetModifyFlag());
    env.services.paths = {Home("Team.zvx")};
    ASSERT_TRUE(Run(ID_FILE_OPEN_WORKSPACE));
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Lines(), during) << Lines().join(u'\n').toStdString() << "\n---\n" << during.join(u'\n').toStdString();
}
