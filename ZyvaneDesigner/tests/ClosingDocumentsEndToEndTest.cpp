// Closing one of several open documents in the real main window closes the
// one the user chose, with its windows, whichever diagram window comes to
// the front meanwhile; the others keep their windows and unsaved work, and
// every menu and window goes on working.
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

#include "CMainFrame.h"
#include "CZyDiagramView.h"
#include "CZyDiagramWnd.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "ClassDiagram.h"
#include "CommandIds.h"
#include "CommandRegistry.h"
#include "DesignerTestEnvironment.h"
#include "ExampleInMainWindow.h"
#include "FrameSwitchboard.h"
#include "MainMenuCommand.h"
#include "StringTable.h"
#include "UsingLibraryResult.h"
#include "ViewMouse.h"
#include "ZyClass.h"
#include "ZyDiagram.h"
#include "ZyFactory.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

class ClosingDocumentsEndToEndTest : public testing::Test
{
protected:
    ClosingDocumentsEndToEndTest()
    {
        env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
        folder = QDir(env.Home()).filePath(QStringLiteral("Lager Käse 仓库"));
        QDir().mkpath(folder);
    }

    void Start()
    {
        app = &env.Start({QStringLiteral("--nologo")});
        frame = app->MainFrame();
        tree = frame->ModelTree();
        frame->resize(1400, 900);
        frame->show();
        QApplication::processEvents();
    }

    // A model with one class diagram "Classes" holding nothing, written into
    // the folder; `link` names a library file it uses as a link.
    QString WriteModel(const std::string& name, const QString& link = QString())
    {
        ZyvaneModel model(name);
        model.GetDefaultPkg()->AddDiagram(new ClassDiagram("Classes", model.GetDefaultPkg()), false);
        if (!link.isEmpty()) {
            ZyPackage* attached = nullptr;
            if (model.UsingLibrary(link.toStdWString().c_str(), &attached, 1) != UsingLibraryAttached)
                return QString();
        }
        const QString path = QDir(folder).filePath(QString::fromStdString(name) + QStringLiteral(".zvo"));
        return model.SaveModelAs(path.toStdString()) == 1 ? path : QString();
    }
    // The library "Goods 货物" with a class diagram "Stock 库存" holding a class.
    QString WriteLibrary()
    {
        ZyFactory factory;
        ZyPackage* library = factory.ProducePackage("Goods 货物", nullptr, nullptr, 1);
        library->AddDiagram(new ClassDiagram("Stock 库存", library), false);
        library->CreateClass("Crate");
        const QString path = QDir(folder).filePath(QStringLiteral("goods.zvk"));
        const bool written = library->SaveLibraryAs(path.toStdWString().c_str()) == 1;
        factory.DestoryPackage(&library);
        return written ? path : QString();
    }

    ZyWorkspace& Workspace() const { return *app->m_pWorkspaceDoc->m_pWorkspace; }
    ZyvaneModel* Model(const std::string& name) const { return Workspace().SearchUMLModel(name); }
    ZyDiagram* ClassesOf(ZyvaneModel* model) const
    {
        return model->GetDefaultPkg()->SearchDiagram("Classes", ClassDiagramCode);
    }
    ZyDiagram* StockOf(ZyvaneModel* model) const
    {
        ZyPackage* link = model->SearchPackage("Goods 货物");
        return link ? link->SearchDiagram("Stock 库存", ClassDiagramCode) : nullptr;
    }
    CZyDiagramWnd* WindowOf(ZyDiagram* diagram) const
    {
        return dynamic_cast<CZyDiagramWnd*>(frame->Switchboard().FindDiagramWnd(diagram));
    }

    void ClickItem(QTreeWidgetItem* item)
    {
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
        QApplication::processEvents();
    }
    // A click into the diagram's window, on an empty spot of its page.
    void ClickInto(ZyDiagram* diagram)
    {
        CZyDiagramWnd* window = WindowOf(diagram);
        ASSERT_NE(window, nullptr);
        frame->MdiArea()->setActiveSubWindow(window);
        viewtest::Click(*window->DiagramView(), QPoint(40, 40));
        QApplication::processEvents();
    }
    // Close Model on the model's item: from the Model menu, or from the
    // item's own context menu.
    void CloseModel(ZyvaneModel* model, bool fromContextMenu)
    {
        QTreeWidgetItem* item = tree->FindModelItem(model);
        ASSERT_NE(item, nullptr);
        ClickItem(item);
        if (!fromContextMenu) {
            ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_MODEL_CLOSE));
        } else {
            tree->SetMenuRunner([](QMenu& menu, const QPoint&) -> QAction* {
                for (QAction* action : menu.actions())
                    if (action->data().toInt() == ID_MODEL_CLOSE)
                        return action;
                return nullptr;
            });
            tree->OnRightClick(tree->visualItemRect(item).center());
        }
        QApplication::processEvents();
    }
    // Alpha and "Beta Ü 乙" opened, each with its class diagram's window,
    // Beta's in front.
    void StartWithAlphaAndBeta()
    {
        const QString alphaPath = WriteModel("Alpha");
        const QString betaPath = WriteModel("Beta Ü 乙");
        ASSERT_FALSE(alphaPath.isEmpty());
        ASSERT_FALSE(betaPath.isEmpty());
        Start();
        ASSERT_EQ(app->OpenModelFile(alphaPath.toStdString()), 1);
        ASSERT_EQ(app->OpenModelFile(betaPath.toStdString()), 1);
        alpha = Model("Alpha");
        beta = Model("Beta Ü 乙");
        ASSERT_TRUE(alpha && beta);
        ASSERT_NE(exampletest::OpenFromTree(*frame, ClassesOf(alpha)), nullptr);
        ASSERT_NE(exampletest::OpenFromTree(*frame, ClassesOf(beta)), nullptr);
    }
    // Every menu of the menu bar opened, so that each item takes its state.
    void OpenEveryMenu()
    {
        for (QAction* popup : frame->menuBar()->actions())
            if (QMenu* menu = popup->menu())
                emit menu->aboutToShow();
        QApplication::processEvents();
    }

    DesignerTestEnvironment env;
    QString folder;
    CZyvaneDesignerApp* app = nullptr;
    CMainFrame* frame = nullptr;
    CZyvaneModelTreeView* tree = nullptr;
    ZyvaneModel* alpha = nullptr;
    ZyvaneModel* beta = nullptr;
};

// Alpha has unsaved work; the user works in Beta's diagram, chooses Beta in
// the tree and closes it, from the Model menu or from Beta's context menu.
// Beta goes with its window; Alpha, its window and its unsaved class stay,
// and the menus and Alpha's window go on working.
class CloseChosenModelTest : public ClosingDocumentsEndToEndTest, public testing::WithParamInterface<bool>
{
};

TEST_P(CloseChosenModelTest, ClosesTheChosenModelAndKeepsTheOthersWork)
{
    ASSERT_NO_FATAL_FAILURE(StartWithAlphaAndBeta());
    ZyDiagram* alphaClasses = ClassesOf(alpha);
    alpha->GetDefaultPkg()->CreateClass("Unsaved 未存");
    ASSERT_TRUE(alpha->IsDocumentModified());

    ClickInto(ClassesOf(beta));
    CloseModel(beta, GetParam());

    EXPECT_EQ(Model("Beta Ü 乙"), nullptr);
    ASSERT_EQ(Model("Alpha"), alpha);
    EXPECT_TRUE(alpha->IsDocumentModified());
    EXPECT_NE(alpha->GetDefaultPkg()->SearchClass("Unsaved 未存"), nullptr);
    ASSERT_NE(WindowOf(alphaClasses), nullptr);
    EXPECT_EQ(frame->Switchboard().DiagramWindows().size(), 1u);
    EXPECT_TRUE(app->m_pWorkspaceDoc->GetCurrentModel() == nullptr ||
                app->m_pWorkspaceDoc->GetCurrentModel() == alpha);
    OpenEveryMenu();
    ClickInto(alphaClasses);
    OpenEveryMenu();
    EXPECT_EQ(app->m_pWorkspaceDoc->GetCurrentModel(), alpha);
}

INSTANTIATE_TEST_SUITE_P(ModelMenuOrContextMenu, CloseChosenModelTest, testing::Bool());

// A new empty workspace, at start and after File > Close Workspace, shows no
// change: its item has no "*" and Exit asks nothing. Opening a model into it
// is a change, shown at once.
TEST_F(ClosingDocumentsEndToEndTest, ANewEmptyWorkspaceShowsNoChange)
{
    const QString alphaPath = WriteModel("Alpha 甲");
    ASSERT_FALSE(alphaPath.isEmpty());
    Start();
    const auto rootText = [this] { return tree->topLevelItem(0)->text(0); };
    const QString first = QString::fromStdString(Workspace().GetName());
    EXPECT_FALSE(Workspace().GetModifyFlag());
    EXPECT_EQ(rootText(), first);

    env.services.paths = {alphaPath};
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_MODEL_OPEN));
    QApplication::processEvents();
    ASSERT_NE(Model("Alpha 甲"), nullptr);
    EXPECT_EQ(rootText(), first + u'*');

    // The changed workspace is asked about; Discard closes it.
    env.services.log.clear();
    env.services.answers = {IUiServices::Answer::Discard};
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_FILE_CLOSE_WORKSPACE));
    QApplication::processEvents();
    EXPECT_EQ(env.services.log, QStringList{QStringLiteral("ask:%1").arg(StringTable::kWorkspaceChanged)});
    const QString second = QString::fromStdString(Workspace().GetName());
    EXPECT_NE(second, first);
    EXPECT_EQ(Workspace().GetModelCount(), 0);
    EXPECT_FALSE(Workspace().GetModifyFlag());
    EXPECT_EQ(rootText(), second);

    env.services.log.clear();
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_APP_EXIT));
    QApplication::processEvents();
    EXPECT_TRUE(env.services.log.filter(QStringLiteral("ask")).isEmpty()) << env.services.log.join(u' ').toStdString();
}

// Depot and Yard link one library file, and the library's diagram is open
// through each. Closing Yard closes Yard and its window of the library's
// diagram; Depot keeps its own.
TEST_F(ClosingDocumentsEndToEndTest, ClosingOneOfTwoModelsLinkingALibraryKeepsTheOthersWindow)
{
    const QString library = WriteLibrary();
    ASSERT_FALSE(library.isEmpty());
    const QString depotPath = WriteModel("Depot", library);
    const QString yardPath = WriteModel("Yard 场院", library);
    ASSERT_FALSE(depotPath.isEmpty());
    ASSERT_FALSE(yardPath.isEmpty());
    Start();
    ASSERT_EQ(app->OpenModelFile(depotPath.toStdString()), 1);
    ASSERT_EQ(app->OpenModelFile(yardPath.toStdString()), 1);
    ZyvaneModel* depot = Model("Depot");
    ZyvaneModel* yard = Model("Yard 场院");
    ASSERT_TRUE(depot && yard && StockOf(depot) && StockOf(yard));
    ZyDiagram* depotStock = StockOf(depot);
    ASSERT_NE(exampletest::OpenFromTree(*frame, depotStock), nullptr);
    ASSERT_NE(exampletest::OpenFromTree(*frame, StockOf(yard)), nullptr);
    // The library's read-only sheet, opened from its item inside Yard.
    QTreeWidgetItem* link = tree->FindPackageItem(yard->SearchPackage("Goods 货物"));
    ASSERT_NE(link, nullptr);
    ClickItem(link);
    tree->SetMenuRunner([](QMenu& menu, const QPoint&) -> QAction* {
        for (QAction* action : menu.actions())
            if (action->text().startsWith(QStringLiteral("Properties")))
                return action;
        return nullptr;
    });
    tree->OnRightClick(tree->visualItemRect(link).center());
    QApplication::processEvents();
    ASSERT_EQ(frame->Switchboard().PropertySheets().size(), 1u);

    CloseModel(yard, false);

    EXPECT_EQ(Model("Yard 场院"), nullptr);
    ASSERT_EQ(Model("Depot"), depot);
    ASSERT_NE(WindowOf(depotStock), nullptr);
    EXPECT_EQ(frame->Switchboard().DiagramWindows().size(), 1u);
    EXPECT_EQ(frame->MdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(frame->Switchboard().PropertySheets().empty());
    OpenEveryMenu();
    ClickInto(depotStock);
    OpenEveryMenu();

    // And the last one the same way: nothing is left to reach it.
    CloseModel(depot, true);
    EXPECT_EQ(Model("Depot"), nullptr);
    EXPECT_TRUE(frame->Switchboard().DiagramWindows().empty());
    EXPECT_EQ(app->m_pWorkspaceDoc->GetCurrentModel(), nullptr);
    OpenEveryMenu();
}

// The user chooses Alpha in the tree, then turns back to Beta's diagram in
// front with a click: Close Model closes Beta, the last thing chosen.
TEST_F(ClosingDocumentsEndToEndTest, AClickIntoTheDiagramInFrontChoosesItsModelAgain)
{
    ASSERT_NO_FATAL_FAILURE(StartWithAlphaAndBeta());
    CZyDiagramWnd* betaWindow = WindowOf(ClassesOf(beta));
    ASSERT_NE(betaWindow, nullptr);
    ASSERT_EQ(frame->MdiArea()->currentSubWindow(), betaWindow);

    ClickItem(tree->FindModelItem(alpha));
    ASSERT_EQ(app->m_pWorkspaceDoc->GetCurrentModel(), alpha);
    tree->setFocus();
    // A real click, which moves the focus as the window system's does.
    QTest::mouseClick(betaWindow->DiagramView()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    QApplication::processEvents();
    EXPECT_EQ(app->m_pWorkspaceDoc->GetCurrentModel(), beta);
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_MODEL_CLOSE));
    QApplication::processEvents();

    EXPECT_EQ(Model("Beta Ü 乙"), nullptr);
    EXPECT_EQ(Model("Alpha"), alpha);
}

// The library's own diagram is in front while the user closes Yard, chosen
// in the tree: afterwards the window in front chooses its diagram, so the
// Library commands act on the library without another click.
TEST_F(ClosingDocumentsEndToEndTest, AfterAClosingTheDiagramInFrontChoosesItsDocument)
{
    const QString library = WriteLibrary();
    const QString yardPath = WriteModel("Yard 场院");
    ASSERT_FALSE(library.isEmpty());
    ASSERT_FALSE(yardPath.isEmpty());
    Start();
    ASSERT_EQ(app->OpenModelFile(yardPath.toStdString()), 1);
    ASSERT_EQ(app->OpenLibraryFile(library.toStdString()), 1);
    ZyvaneModel* yard = Model("Yard 场院");
    ZyPackage* goods = Workspace().SearchLibrary("Goods 货物");
    ASSERT_TRUE(yard && goods);
    ASSERT_NE(exampletest::OpenFromTree(*frame, ClassesOf(yard)), nullptr);
    ASSERT_NE(exampletest::OpenFromTree(*frame, goods->SearchDiagram("Stock 库存", ClassDiagramCode)), nullptr);

    CloseModel(yard, false);

    EXPECT_EQ(Model("Yard 场院"), nullptr);
    EXPECT_EQ(app->m_pWorkspaceDoc->GetCurrentLibrary(), goods);
    OpenEveryMenu();
    EXPECT_TRUE(frame->Registry().FindAction(ID_LIBRARY_CLOSE)->isEnabled());
}

// Gamma, Alpha and "Beta Ü 乙" opened in that order, each with two packages;
// the user folds Gamma, opens one of Alpha's packages and folds the other,
// scrolls, and closes Beta. The other items stay as they were: in their order, folded or open
// as the user left them, and the tree where it was scrolled to.
TEST_F(ClosingDocumentsEndToEndTest, ClosingAModelLeavesTheOtherItemsAsTheyWere)
{
    std::vector<QString> paths;
    for (const std::string name : {"Gamma 丙", "Alpha", "Beta Ü 乙"}) {
        ZyvaneModel model(name);
        for (const char* package : {"Kasse 收银", "Lager 仓库"})
            model.CreatePackage(package)->CreateClass(std::string("Ware ") + package);
        paths.push_back(QDir(folder).filePath(QString::fromStdString(name) + QStringLiteral(".zvo")));
        ASSERT_EQ(model.SaveModelAs(paths.back().toStdString()), 1);
    }
    Start();
    frame->resize(900, 360);
    QApplication::processEvents();
    for (const QString& path : paths)
        ASSERT_EQ(app->OpenModelFile(path.toStdString()), 1);
    ZyvaneModel* gamma = Model("Gamma 丙");
    alpha = Model("Alpha");
    beta = Model("Beta Ü 乙");
    ASSERT_TRUE(gamma && alpha && beta);
    tree->FindModelItem(gamma)->setExpanded(false);
    QTreeWidgetItem* alphaStore = tree->FindPackageItem(alpha->SearchPackage("Lager 仓库"));
    QTreeWidgetItem* alphaCash = tree->FindPackageItem(alpha->SearchPackage("Kasse 收银"));
    ASSERT_TRUE(alphaStore && alphaCash);
    alphaStore->setExpanded(false);
    alphaCash->setExpanded(true);
    const auto topLabels = [this] {
        QStringList labels;
        for (int i = 0; i < tree->RootItem()->childCount(); ++i)
            labels << tree->RootItem()->child(i)->text(0);
        return labels;
    };
    QStringList before = topLabels();
    ASSERT_EQ(before.size(), 3);
    // Beta chosen by the keyboard, which does not scroll.
    tree->setCurrentItem(tree->FindModelItem(beta));
    QApplication::processEvents();
    QScrollBar* scroll = tree->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 2);
    scroll->setValue(2);
    QApplication::processEvents();

    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_MODEL_CLOSE));
    QApplication::processEvents();

    ASSERT_EQ(Model("Beta Ü 乙"), nullptr);
    before.removeAll(QStringLiteral("Beta Ü 乙"));
    EXPECT_EQ(topLabels(), before);
    EXPECT_FALSE(tree->FindModelItem(gamma)->isExpanded());
    EXPECT_TRUE(tree->FindModelItem(alpha)->isExpanded());
    EXPECT_FALSE(tree->FindPackageItem(alpha->SearchPackage("Lager 仓库"))->isExpanded());
    EXPECT_TRUE(tree->FindPackageItem(alpha->SearchPackage("Kasse 收银"))->isExpanded());
    EXPECT_EQ(scroll->value(), 2);
    OpenEveryMenu();
}

} // namespace
