// The whole program driven through the widgets of its real main window: a
// model named on the command line, its diagram opened from the model tree,
// a class drawn with the palette and the mouse, Save from the File menu and
// quitting; deletions from the tree reaching the model, the open diagram
// windows and the tree.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QInputMethodEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>
#include <unistd.h>

#include "CAttributeGridPage.h"
#include "CClassOperationGridPage.h"
#include "CMainFrame.h"
#include "CPropertiesSettingPropertySheet.h"
#include "CRecentModelPropertyPage.h"
#include "CRelationLinkPropertyPage.h"
#include "CZyComboGridCtrl.h"
#include "CZyDiagramView.h"
#include "CZyDiagramWnd.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "ClassDiagram.h"
#include "CommandIds.h"
#include "CommandTable.h"
#include "CommandRegistry.h"
#include "DesignerTestEnvironment.h"
#include "DiagramGraphPair.h"
#include "DiagramToolMode.h"
#include "ElementTypeCode.h"
#include "FrameSwitchboard.h"
#include "ModelTreeItem.h"
#include "QtUiServices.h"
#include "RecentFileMenu.h"
#include "StoredDiagramFixtures.h"
#include "StringTable.h"
#include "TreeClicks.h"
#include "TimedClicks.h"
#include "UsingLibraryResult.h"
#include "ViewMouse.h"
#include "ZyActor.h"
#include "ZyModifyCmd.h"
#include "ZyState.h"
#include "UseCaseDiagram.h"
#include "ZyApplicationConfig.h"
#include "ZyAssociationRelation.h"
#include "ZyClass.h"
#include "ZyDiagram.h"
#include "ZyDrawPoint.h"
#include "ZyDrawRect.h"
#include "ZyDrawRoot.h"
#include "ZyEnCrypt.h"
#include "ZyFactory.h"
#include "ZyGeneralizationRelation.h"
#include "ZyGraphObject.h"
#include "ZyInterface.h"
#include "ZyLoadReport.h"
#include "ZyMethod.h"
#include "ZyPackage.h"
#include "ZyRelation.h"
#include "ZyStaticObject.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

constexpr int kClassButton = 32772;
constexpr int kSelectButton = 32773;
constexpr int kSaveModel = 32844;
constexpr int kCloseModel = 32843;
constexpr int kOpenModel = 32842;

class MainWindowEndToEndTest : public testing::Test
{
protected:
    MainWindowEndToEndTest() { env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\"")); }

    // The program started with a model file as its argument.
    void StartWith(const QString& model)
    {
        modelPath = model;
        app = &env.Start({QStringLiteral("--nologo"), modelPath});
        frame = app->MainFrame();
        tree = frame->ModelTree();
    }
    // The class diagram fixture, where the user keeps models.
    void StartWithClassDiagram()
    {
        const QString path = env.CopyFixture("class-diagram", QStringLiteral("shop.zvo"));
        StartWith(path);
    }

    ZyvaneModel* Model() const { return app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Shop"); }
    ZyPackage* Shop() const { return Model() ? Model()->SearchPackage("Shop") : nullptr; }
    ZyDiagram* Classes() const { return Shop() ? Shop()->SearchDiagram("Classes", ClassDiagramCode) : nullptr; }

    // Brings an item into sight and clicks it, as the user picks it.
    void ClickItem(QTreeWidgetItem* item, bool twice = false) { treeclicks::ClickItem(*tree, item, twice); }

    // Opens the diagram the way the user does: a double click on its item.
    CZyDiagramView* OpenFromTree(ZyDiagram* diagram)
    {
        QTreeWidgetItem* item = tree->FindDiagramItem(diagram);
        if (!item)
            return nullptr;
        ClickItem(item, true);
        auto* window = dynamic_cast<CZyDiagramWnd*>(frame->Switchboard().FindDiagramWnd(diagram));
        return window ? window->DiagramView() : nullptr;
    }

    // A menu's command as the user runs it: the menu opens (its commands'
    // states are taken), then the item is chosen.
    bool RunMenuItem(int id)
    {
        for (QAction* popup : frame->menuBar()->actions()) {
            QMenu* menu = popup->menu();
            if (!menu)
                continue;
            emit menu->aboutToShow();
            for (QAction* action : menu->actions())
                if (action == frame->Registry().FindAction(id)) {
                    if (!action->isEnabled())
                        return false;
                    action->trigger();
                    return true;
                }
        }
        return false;
    }

    // A model "Linked" (linked.zvo) that uses the library "Ext" (ext.zvk)
    // as `fillLibrary` made it; `fillModel` adds to the model before it is
    // written. Empty when a file could not be written.
    QString WriteLinkedModel(const std::function<void(ZyPackage&)>& fillLibrary,
                             const std::function<void(ZyvaneModel&, ZyPackage&)>& fillModel = {})
    {
        ZyFactory factory;
        const QString libraryPath = QDir(env.Home()).filePath(QStringLiteral("ext.zvk"));
        ZyPackage* library = factory.ProducePackage("Ext", nullptr, nullptr, 1);
        fillLibrary(*library);
        const bool written = library->SaveLibraryAs(libraryPath.toStdWString().c_str()) == 1;
        factory.DestoryPackage(&library);
        if (!written)
            return QString();
        const QString path = QDir(env.Home()).filePath(QStringLiteral("linked.zvo"));
        ZyvaneModel model("Linked");
        ZyPackage* link = nullptr;
        if (model.UsingLibrary(libraryPath.toStdWString().c_str(), &link, 1) != UsingLibraryAttached || !link)
            return QString();
        if (fillModel)
            fillModel(model, *link);
        return model.SaveModelAs(path.toStdString()) == 1 ? path : QString();
    }

    // The select tool's click on the graph at a logical point of the view,
    // which then has the focus.
    void SelectGraphAt(CZyDiagramView& view, QPoint logical)
    {
        QTest::mouseClick(frame->UmlBar()->widgetForAction(frame->Registry().Action(kSelectButton)), Qt::LeftButton);
        viewtest::Click(view, view.Mapping().LogicalToDevice(logical) - view.ScrollPosition());
        view.setFocus();
        QApplication::processEvents();
    }
    // An Edit menu command with the tree as the window last focused.
    void EditFromTree(QTreeWidgetItem* item, int id) { ASSERT_TRUE(treeclicks::EditFromTree(*frame, *tree, item, id)); }
    // The Edit > Delete command, confirmed.
    void DeleteFromTree(QTreeWidgetItem* item)
    {
        env.services.answers.push_back(IUiServices::Answer::Ok);
        EditFromTree(item, ID_EDIT_DELETE);
    }

    DesignerTestEnvironment env;
    QString modelPath;
    CZyvaneDesignerApp* app = nullptr;
    CMainFrame* frame = nullptr;
    CZyvaneModelTreeView* tree = nullptr;
};

using fixtures::RecordCount;

const ZyGraphObject* GraphObjectOf(const ZyDiagram& diagram, const std::string& elementName)
{
    for (const ZyGraphObject* record : diagram.m_listGraphObject)
        if (record->GetObject() && record->GetObject()->GetName() == elementName)
            return record;
    return nullptr;
}

bool ListsRecentModel(ZyApplicationConfig& config, const QString& path)
{
    struct Search
    {
        std::wstring path;
        bool found = false;
    } search{path.toStdWString()};
    config.TraverseRecentModel(
        [](RecentFile file, void* context) {
            auto* s = static_cast<Search*>(context);
            s->found = s->found || file.m_wszFilePath == s->path;
        },
        &search);
    return search.found;
}

} // namespace

TEST_F(MainWindowEndToEndTest, ClassDrawnWithTheMouseIsSavedFromTheMenuAndReloads)
{
    StartWithClassDiagram();
    ASSERT_TRUE(Classes());
    CZyDiagramView* view = OpenFromTree(Classes());
    ASSERT_TRUE(view);
    // The diagram's package is the document's current one.
    EXPECT_EQ(app->m_pWorkspaceDoc->GetCurrentPackage(), Shop());
    const std::size_t shown = view->Graphs().size();

    QAction* classButton = frame->Registry().Action(kClassButton);
    QWidget* button = frame->UmlBar()->widgetForAction(classButton);
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(view->GetToolMode(), ToolModeClass);
    const QPoint click(520, 300);
    const QPoint logical = view->Mapping().DeviceToLogical(click + view->ScrollPosition());
    viewtest::Click(*view, click);
    ASSERT_EQ(view->Graphs().size(), shown + 1);
    const ZyGraphObject* drawn = view->Graphs().back().graph->GetUMLGraphObj();
    ASSERT_TRUE(drawn && drawn->GetObject());
    const std::string name = drawn->GetObject()->GetName();
    EXPECT_EQ(drawn->GetObject()->GetParentPkg(), Shop());
    // The tree was told.
    EXPECT_TRUE(tree->FindElementItem(drawn->GetObject()));

    // A class moved with the select tool: only the view knows where it went
    // until the save writes the graphs back.
    QTest::mouseClick(frame->UmlBar()->widgetForAction(frame->Registry().Action(kSelectButton)), Qt::LeftButton);
    ASSERT_EQ(view->GetToolMode(), ToolModeSelect);
    const QPoint baseCentre = view->Mapping().LogicalToDevice(QPoint(80, 60)) - view->ScrollPosition();
    viewtest::Drag(*view, baseCentre, baseCentre + QPoint(100, 60));
    const ZyGraphObject* base = GraphObjectOf(*Classes(), "Base");
    ASSERT_TRUE(base);
    ZyDrawRoot* baseGraph = view->FindGraphByGraphObject(const_cast<ZyGraphObject*>(base));
    ASSERT_TRUE(baseGraph);
    const ZyDrawPoint moved = baseGraph->GetCtrlPoints().front();
    EXPECT_NE(moved.x, 20);

    ASSERT_TRUE(RunMenuItem(kSaveModel));
    EXPECT_FALSE(Model()->GetModifyFlag());
    const ZyGraphObject* saved = GraphObjectOf(*Classes(), name);
    ASSERT_TRUE(saved);
    ASSERT_FALSE(saved->m_vecCtrlPoint.empty());
    // Where the mouse went down.
    const ZyPoint placed = saved->m_vecCtrlPoint.front();
    EXPECT_EQ(placed.x, logical.x());
    EXPECT_EQ(placed.y, logical.y());

    // Quitting offers the workspace the model joined; it is not kept.
    env.services.answers.push_back(IUiServices::Answer::Discard);
    ASSERT_TRUE(RunMenuItem(ID_APP_EXIT));
    EXPECT_FALSE(frame->isVisible()) << env.services.log.join(u',').toStdString();
    EXPECT_EQ(env.services.Count(QStringLiteral("ask:51547")), 0);
    app->ExitInstance();
    env.Stop();

    ZyLoadReport report;
    std::unique_ptr<ZyvaneModel> reloaded(ZyvaneModel::ReadModel(modelPath.toStdString(), &report));
    ASSERT_TRUE(reloaded);
    EXPECT_TRUE(report.IsEmpty()) << report.GetEntries().size();
    ZyPackage* shop = reloaded->SearchPackage("Shop");
    ASSERT_TRUE(shop);
    EXPECT_TRUE(shop->SearchObjectRoot(name, TypeClass));
    const ZyDiagram* diagram = shop->SearchDiagram("Classes", ClassDiagramCode);
    ASSERT_TRUE(diagram);
    EXPECT_EQ(RecordCount(*diagram), shown + 1);
    const ZyGraphObject* record = GraphObjectOf(*diagram, name);
    ASSERT_TRUE(record);
    ASSERT_FALSE(record->m_vecCtrlPoint.empty());
    EXPECT_EQ(record->m_vecCtrlPoint.front().x, placed.x);
    EXPECT_EQ(record->m_vecCtrlPoint.front().y, placed.y);
    // Base came without handles in its record and goes back without them;
    // its place is where it was moved.
    const ZyGraphObject* baseRecord = GraphObjectOf(*diagram, "Base");
    ASSERT_TRUE(baseRecord);
    EXPECT_EQ(baseRecord->m_StartPoint.x, moved.x);
    EXPECT_EQ(baseRecord->m_StartPoint.y, moved.y);

    ZyApplicationConfig* config = ZyApplicationConfig::GetCurrConfig();
    config->ReadApplicationConfig();
    EXPECT_TRUE(ListsRecentModel(*config, modelPath));
}

// A model saved under a new name, another opened and the renamed one opened
// again: the recent list names each file once, newest last, the start
// sheet's page shows exactly that list (the newest first), and so does the
// file at exit.
TEST_F(MainWindowEndToEndTest, RecentModelsListEachFileOnce)
{
    const QString shop = env.WriteModel(QStringLiteral("shop.zvo"), QStringLiteral("Shop"));
    const QString other = env.WriteModel(QStringLiteral("other.zvo"), QStringLiteral("Other"));
    const QString shop2 = QDir(env.Home()).filePath(QStringLiteral("shop2.zvo"));
    StartWith(shop);
    ClickItem(tree->FindModelItem(Model()));
    env.services.paths.push_back(shop2);
    ASSERT_TRUE(RunMenuItem(ID_MODEL_SAVE_AS));
    env.services.paths.push_back(other);
    ASSERT_TRUE(RunMenuItem(kOpenModel));
    ClickItem(tree->FindModelItem(Model()));
    ASSERT_TRUE(RunMenuItem(kCloseModel));
    ASSERT_FALSE(Model());
    // The same file by another spelling of its path.
    ASSERT_TRUE(QDir(env.Home()).mkdir(QStringLiteral("sub")));
    env.services.paths.push_back(QDir(env.Home()).filePath(QStringLiteral("./sub/../shop2.zvo")));
    ASSERT_TRUE(RunMenuItem(kOpenModel));
    ASSERT_TRUE(Model());

    const std::vector<std::pair<std::string, QString>> expected = {{"Shop", shop}, {"Other", other}, {"Shop", shop2}};
    std::vector<std::pair<std::string, QString>> stored;
    for (const RecentFile& file : app->m_pConfig->m_queRecentModel)
        stored.emplace_back(file.m_strName, QString::fromStdWString(file.m_wszFilePath));
    EXPECT_EQ(stored, expected);

    std::vector<std::pair<std::string, QString>> shown;
    env.services.onDialog = [&shown](QDialog& dialog) {
        if (auto* page = dialog.findChild<CRecentModelPropertyPage*>())
            for (int row = 0; row < page->List()->topLevelItemCount(); ++row) {
                const QTreeWidgetItem* item = page->List()->topLevelItem(row);
                shown.emplace_back(item->text(0).toStdString(), item->text(1));
            }
        return int(QDialog::Rejected);
    };
    ASSERT_TRUE(RunMenuItem(ID_MODEL_NEW));
    // The page lists the newest first.
    EXPECT_EQ(shown, decltype(expected)(expected.rbegin(), expected.rend()));

    env.services.answers.push_back(IUiServices::Answer::Discard);
    ASSERT_TRUE(RunMenuItem(ID_APP_EXIT));
    app->ExitInstance();
    env.Stop();
    QFile file(env.ConfigFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_EQ(text.count(QStringLiteral("shop2.zvo</RecentModel>")), 1) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("<RecentModel ")), 3) << text.toStdString();
}

// A model renamed and saved in place: its recent entries, in File > Recent
// File and on the start sheet, carry the new name where they stood; the
// other file's entry keeps its own.
TEST_F(MainWindowEndToEndTest, RecentEntriesOfASavedModelFollowItsName)
{
    const QString shop = env.WriteModel(QStringLiteral("Laden 中文.zvo"), QStringLiteral("Shop"));
    const QString other = env.WriteModel(QStringLiteral("other.zvo"), QStringLiteral("Other"));
    StartWith(shop);
    env.services.paths.push_back(other);
    ASSERT_TRUE(RunMenuItem(kOpenModel));
    ZyvaneModel* model = Model();
    ASSERT_TRUE(model);
    ClickItem(tree->FindModelItem(model));
    QTest::keyClick(tree, Qt::Key_F2);
    auto* editor = tree->viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->setText(QStringLiteral("图书 Shop"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(model->GetModelName(), "图书 Shop");
    ClickItem(tree->FindModelItem(model));
    ASSERT_TRUE(RunMenuItem(kSaveModel));
    ASSERT_FALSE(model->GetModifyFlag());

    std::vector<std::pair<QString, QString>> listed;
    for (const RecentFileMenu::Entry& entry : RecentFileMenu::EntriesOf(*app->m_pConfig))
        if (entry.model)
            listed.emplace_back(entry.name, entry.path);
    const std::vector<std::pair<QString, QString>> expected = {{QStringLiteral("Other"), other},
                                                               {QStringLiteral("图书 Shop"), shop}};
    EXPECT_EQ(listed, expected);
}

// Started from the desktop menu, the working folder is the program's own:
// Print offers its file where the user's last model lies instead, and
// leaves the working folder alone.
TEST_F(MainWindowEndToEndTest, PrintToFileProposesTheUsersFolder)
{
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(env.ProgramDir()));
    StartWithClassDiagram();
    ASSERT_TRUE(OpenFromTree(Classes()));
    const bool ran = RunMenuItem(ID_FILE_PRINT);
    const QString afterwards = QDir::currentPath();
    QDir::setCurrent(working);
    ASSERT_TRUE(ran);
    EXPECT_EQ(env.services.Count(QStringLiteral("print-dialog")), 1);
    EXPECT_EQ(env.services.printProposal.toStdString(),
              QDir(env.Home()).filePath(QStringLiteral("Classes.pdf")).toStdString());
    EXPECT_EQ(QFileInfo(afterwards).canonicalFilePath(), QFileInfo(env.ProgramDir()).canonicalFilePath());
}

// A model file cut short, as a copy that stopped half way leaves it: Open
// Model says the file is damaged or incomplete, not that it cannot be told
// apart, and the Output bar names where reading stopped.
TEST_F(MainWindowEndToEndTest, TruncatedModelIsReportedAsDamaged)
{
    StartWithClassDiagram();
    // Of another model: a file of the open model's name is refused by that
    // name before its body is read.
    QFile whole(env.WriteModel(QStringLiteral("other.zvo"), QStringLiteral("Other")));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    const QString cut = env.WriteTextFile(QStringLiteral("cut.zvo"), bytes.left(bytes.size() / 2));
    env.services.log.clear();
    env.services.paths.push_back(cut);
    ASSERT_TRUE(RunMenuItem(kOpenModel));
    EXPECT_EQ(env.services.Count(QStringLiteral("message:51553")), 0);
    const QStringList texts = env.services.log.filter(QStringLiteral("text:"));
    ASSERT_EQ(texts.size(), 1) << env.services.log.join(u' ').toStdString();
    EXPECT_TRUE(texts.front().contains(QStringLiteral("damaged or incomplete"))) << texts.front().toStdString();
    EXPECT_TRUE(texts.front().contains(cut)) << texts.front().toStdString();
    auto* output = frame->findChild<QPlainTextEdit*>(QStringLiteral("OutputEdit"));
    ASSERT_NE(output, nullptr);
    EXPECT_TRUE(output->toPlainText().contains(cut)) << output->toPlainText().toStdString();
}

// Model > Save As into a folder that cannot take the file: the user is told
// which folder and why, and the model stays where it was, so that neither
// the workspace nor the next start is sent to a file that was never written.
TEST_F(MainWindowEndToEndTest, FailedSaveModelAsLeavesTheModelWhereItWasAndNamesTheFolder)
{
    StartWithClassDiagram();
    ASSERT_TRUE(Model());
    ClickItem(tree->FindModelItem(Model()));
    const QString workspacePath = QDir(env.Home()).filePath(QStringLiteral("shop.zvx"));
    env.services.paths.push_back(workspacePath);
    ASSERT_TRUE(RunMenuItem(ID_FILE_SAVE_WORKSPACE_AS));
    QFile workspaceFile(workspacePath);
    ASSERT_TRUE(workspaceFile.open(QIODevice::ReadOnly));
    const QString savedWorkspace = QString::fromUtf8(workspaceFile.readAll());
    workspaceFile.close();
    // Beside the workspace, the model is stored by its name.
    ASSERT_TRUE(savedWorkspace.contains(QStringLiteral("UnicodeFileName=\"shop.zvo\""))) << savedWorkspace.toStdString();

    // Permissions do not stop the superuser; /proc takes no new file from anyone.
    QString locked = QStringLiteral("/proc");
    if (geteuid() != 0) {
        locked = QDir(env.Home()).filePath(QStringLiteral("locked"));
        ASSERT_TRUE(QDir().mkpath(locked));
        QFile(locked).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    const QString gone = QDir(env.Home()).filePath(QStringLiteral("gone"));
    struct Case
    {
        const char* name;
        QString folder;
        QString says;
        QString neverSays;
    };
    const QString noAuthority = StringTable::Text(StringTable::kNoAuthorityToWrite);
    const QString missing = QStringLiteral("does not exist");
    const Case cases[] = {
        {"folder cannot be written", locked, noAuthority, missing},
        {"folder does not exist", gone, missing, noAuthority},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model()->SetModifyFlag(true);
        env.services.log.clear();
        const QString target = QDir(c.folder).filePath(QStringLiteral("moved.zvo"));
        env.services.paths = {target};

        ASSERT_TRUE(RunMenuItem(ID_MODEL_SAVE_AS));

        const QStringList shown = env.services.log.filter(QStringLiteral("text:"));
        ASSERT_EQ(shown.size(), 1) << env.services.log.join(u',').toStdString();
        EXPECT_TRUE(shown.front().contains(c.folder)) << shown.front().toStdString();
        EXPECT_TRUE(shown.front().contains(c.says)) << shown.front().toStdString();
        EXPECT_FALSE(shown.front().contains(c.neverSays)) << shown.front().toStdString();
        ASSERT_TRUE(Model());
        EXPECT_EQ(std::wstring(Model()->GetUnicodeFileName()), modelPath.toStdWString());
        EXPECT_EQ(Model()->GetModelName(), "Shop");
        EXPECT_TRUE(Model()->GetModifyFlag());
        EXPECT_FALSE(QFileInfo::exists(target));

        // Saving the workspace now writes the model's old place again.
        app->m_pWorkspaceDoc->m_pWorkspace->SetModifyFlag(true);
        ASSERT_TRUE(RunMenuItem(ID_FILE_SAVE_WORKSPACE));
        ASSERT_TRUE(workspaceFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(workspaceFile.readAll()), savedWorkspace);
        workspaceFile.close();
    }
}

// The Edit menu reaches the diagram view that last had the focus: Delete asks,
// takes the selected class's graph and record off the diagram, keeps the
// class in the model and marks the diagram modified.
TEST_F(MainWindowEndToEndTest, EditDeleteFromTheMenuRemovesTheSelectedGraphOfTheView)
{
    StartWithClassDiagram();
    CZyDiagramView* view = OpenFromTree(Classes());
    ASSERT_TRUE(view);
    const ZyGraphObject* base = GraphObjectOf(*Classes(), "Base");
    ASSERT_TRUE(base);
    ZyObjectRoot* baseClass = base->GetObject();
    Model()->SetModifyFlag(false);

    QTest::mouseClick(frame->UmlBar()->widgetForAction(frame->Registry().Action(kSelectButton)), Qt::LeftButton);
    viewtest::Click(*view, view->Mapping().LogicalToDevice(QPoint(80, 60)) - view->ScrollPosition());
    view->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(frame->Switchboard().GetActiveEditWnd(), static_cast<IEditWindow*>(view));

    env.services.answers.push_back(IUiServices::Answer::Ok);
    ASSERT_TRUE(RunMenuItem(ID_EDIT_DELETE));
    EXPECT_EQ(env.services.Count(QStringLiteral("ask:51980")), 1);
    // Nothing undoes it: Cancel is the question's default button.
    EXPECT_EQ(env.services.irreversible, QList<int>{51980});
    EXPECT_EQ(GraphObjectOf(*Classes(), "Base"), nullptr);
    EXPECT_EQ(Shop()->SearchClass("Base"), baseClass);
    EXPECT_TRUE(Model()->GetModifyFlag());
}

// The Del key, Cancel, and Del again: the graph is still selected, so the
// second press asks again and deletes. The question is the program's own
// modal box, answered with Escape; once it has closed the key goes wherever
// the focus is.
TEST_F(MainWindowEndToEndTest, DeleteKeyAsksAgainAfterCancelWhileTheGraphStaysSelected)
{
    StartWithClassDiagram();
    CZyDiagramView* view = OpenFromTree(Classes());
    ASSERT_TRUE(view);
    frame->activateWindow();
    QTest::mouseClick(frame->UmlBar()->widgetForAction(frame->Registry().Action(kSelectButton)), Qt::LeftButton);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->Mapping().LogicalToDevice(QPoint(80, 60)) - view->ScrollPosition());
    QApplication::processEvents();
    ASSERT_TRUE(GraphObjectOf(*Classes(), "Base"));
    QtUiServices real;
    real.SetParentWindow(frame);
    env.services.onAsk = [&real](int stringId) {
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                QTest::keyClick(box, Qt::Key_Escape);
        });
        real.AskIrreversible(stringId);
    };
    const auto pressDelete = [&](IUiServices::Answer answer) {
        env.services.answers.push_back(answer);
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : frame;
        QTest::keyClick(focus, Qt::Key_Delete);
        QApplication::processEvents();
    };

    pressDelete(IUiServices::Answer::Cancel);
    EXPECT_EQ(env.services.Count(QStringLiteral("ask:51980")), 1);
    ASSERT_TRUE(GraphObjectOf(*Classes(), "Base"));

    pressDelete(IUiServices::Answer::Ok);
    EXPECT_EQ(env.services.Count(QStringLiteral("ask:51980")), 2);
    EXPECT_EQ(GraphObjectOf(*Classes(), "Base"), nullptr);
}

// Edit > Copy and Edit > Paste from the menu bar: the selected class's graph
// is pasted beside it as a new class of the diagram's package, which the
// tree lists.
TEST_F(MainWindowEndToEndTest, EditCopyAndPasteFromTheMenuAddANewClassBesideTheSelectedOne)
{
    StartWithClassDiagram();
    CZyDiagramView* view = OpenFromTree(Classes());
    ASSERT_TRUE(view);
    const std::size_t shown = view->Graphs().size();
    const std::size_t classes = Shop()->m_listClass.size();

    SelectGraphAt(*view, QPoint(80, 60));
    ASSERT_TRUE(RunMenuItem(ID_EDIT_COPY));
    ASSERT_TRUE(RunMenuItem(ID_EDIT_PASTE));
    QApplication::processEvents();

    EXPECT_EQ(view->Graphs().size(), shown + 1);
    EXPECT_EQ(RecordCount(*Classes()), shown + 1);
    ASSERT_EQ(Shop()->m_listClass.size(), classes + 1);
    const ZyClass* pasted = Shop()->m_listClass.back();
    EXPECT_NE(pasted->GetName(), "Base");
    EXPECT_EQ(tree->findItems(QString::fromStdString(pasted->GetName()), Qt::MatchExactly | Qt::MatchRecursive).size(),
              1);
    EXPECT_TRUE(Model()->GetModifyFlag());
}

// The Diagram menu's export and print commands reach the open view: a BMP
// file of the page where the user chose, and a print to a PDF file.
TEST_F(MainWindowEndToEndTest, DiagramMenuSavesTheViewAsABitmapAndPrintsIt)
{
    StartWithClassDiagram();
    CZyDiagramView* view = OpenFromTree(Classes());
    ASSERT_TRUE(view);
    view->setFocus();
    QApplication::processEvents();

    const QString bitmap = QDir(env.Home()).filePath(QStringLiteral("classes.bmp"));
    env.services.paths.push_back(bitmap);
    ASSERT_TRUE(RunMenuItem(32927));
    const QImage image(bitmap);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), view->Mapping().LogicalExtent());

    const QString pdf = QDir(env.Home()).filePath(QStringLiteral("classes.pdf"));
    env.services.printPdfFile = pdf;
    ASSERT_TRUE(RunMenuItem(57607));
    EXPECT_EQ(env.services.Count(QStringLiteral("print-dialog")), 1);
    EXPECT_GT(QFile(pdf).size(), 0);
}

// Diagram > Print with the paper turned to landscape in the print dialog:
// the print says the paper is the diagram's page, then prints on it.
TEST_F(MainWindowEndToEndTest, PrintSaysATurnedPaperIsNotUsedAndPrintsTheDiagramsPage)
{
    StartWithClassDiagram();
    CZyDiagramView* view = OpenFromTree(Classes());
    ASSERT_TRUE(view);
    view->setFocus();
    QApplication::processEvents();
    const QString pdf = QDir(env.Home()).filePath(QStringLiteral("classes landscape.pdf"));
    env.services.printPdfFile = pdf;
    env.services.onPrinterChosen = [](QPrinter& printer) { printer.setPageOrientation(QPageLayout::Landscape); };
    const qsizetype before = env.services.log.size();
    ASSERT_TRUE(RunMenuItem(57607));
    const QStringList told = env.services.log.mid(before).filter(QStringLiteral("text:"));
    ASSERT_EQ(told.size(), 1) << env.services.log.mid(before).join(u'\n').toStdString();
    EXPECT_TRUE(told.front().contains(CommandTable::MenuPath(ID_DIAGRAM_PROPERTIES)))
        << told.front().toStdString();
    EXPECT_GT(QFile(pdf).size(), 0);
}

TEST_F(MainWindowEndToEndTest, TreeDeleteOfAClassRemovesItFromModelTreeAndOpenDiagram)
{
    StartWithClassDiagram();
    CZyDiagramView* view = OpenFromTree(Classes());
    ASSERT_TRUE(view);
    auto* order = dynamic_cast<ZyStaticObject*>(Shop()->SearchObjectRoot("Order", TypeClass));
    ASSERT_TRUE(order);
    // Its relations go with it, and their graphs with its own.
    std::set<std::pair<std::string, int>> relations;
    for (const auto* list : {&order->GetSourceRelationList(), &order->GetDestRelationList()})
        for (ZyRelation* relation : *list)
            relations.emplace(relation->GetName(), relation->GetType());
    ASSERT_FALSE(relations.empty());
    const std::size_t shown = view->Graphs().size();

    DeleteFromTree(tree->FindElementItem(order));

    EXPECT_FALSE(Shop()->SearchObjectRoot("Order", TypeClass));
    EXPECT_TRUE(tree->findItems(QStringLiteral("Order"), Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
    for (const auto& [name, type] : relations)
        EXPECT_FALSE(Shop()->SearchObjectRoot(name, type)) << name;
    EXPECT_EQ(view->Graphs().size(), shown - 1 - relations.size());
    EXPECT_EQ(RecordCount(*Classes()), shown - 1 - relations.size());
    for (const auto& [record, graph] : view->Graphs())
        EXPECT_EQ(graph->GetUMLGraphObj() ? graph->GetUMLGraphObj()->GetDiagram() : Classes(), Classes());
    EXPECT_TRUE(Model()->GetModifyFlag());
    // The view still draws what is left.
    view->RedrawDiagram();
}

TEST_F(MainWindowEndToEndTest, TreeDeleteOfADiagramClosesItsWindow)
{
    StartWithClassDiagram();
    ASSERT_TRUE(OpenFromTree(Classes()));
    ASSERT_EQ(frame->MdiArea()->subWindowList().size(), 1);

    DeleteFromTree(tree->FindDiagramItem(Classes()));

    EXPECT_FALSE(Classes());
    EXPECT_FALSE(frame->Switchboard().DiagramWindows().size());
    EXPECT_TRUE(frame->MdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(env.services.Count(QStringLiteral("ask:51522")), 1);
    EXPECT_EQ(env.services.irreversible, QList<int>{51522});
}

// A package renamed in the model tree shows its new name on the open
// diagram at once, not only after something else repaints it.
TEST_F(MainWindowEndToEndTest, PackageRenamedInTheTreeShowsItsNewNameOnTheOpenDiagram)
{
    StartWithClassDiagram();
    CZyDiagramView* view = OpenFromTree(Classes());
    ASSERT_TRUE(view);
    ZyPackage* sales = Shop()->SearchChildPackage("Sales");
    ASSERT_TRUE(sales);
    ASSERT_TRUE(view->FindGraphOfElement(sales));
    const QImage before = view->PageImage().Image().copy();

    const QString renamed = QStringLiteral("Marketing");
    tree->OnEndLabelEdit(tree->FindPackageItem(sales), &renamed);
    QApplication::processEvents();
    ASSERT_EQ(sales->GetName(), "Marketing");
    const QImage shown = view->PageImage().Image().copy();
    EXPECT_NE(shown, before);
    // What a full redraw draws now is what the view shows already.
    view->RedrawDiagram();
    EXPECT_EQ(view->PageImage().Image(), shown);
}

// Edit > Cut of a class in the tree and Edit > Paste on another package move
// it: its members come along, its relations follow it, and a save keeps them.
// Copy and Paste of an interface gives a copy with its operations and without
// relations.
TEST_F(MainWindowEndToEndTest, TreeCutAndPasteMoveAClassWithItsMembersAndRelations)
{
    StartWithClassDiagram();
    ASSERT_TRUE(OpenFromTree(Classes()));
    ZyPackage* sales = Shop()->SearchChildPackage("Sales");
    ASSERT_TRUE(sales);
    const auto relationsOf = [](const ZyStaticObject* element) {
        std::set<std::string> relations;
        for (const auto* list : {&element->GetSourceRelationList(), &element->GetDestRelationList()})
            for (const ZyRelation* relation : *list)
                relations.insert(relation->GetName() + ": " + relation->GetSource()->GetName() + " -> " +
                                 relation->GetDest()->GetName());
        return relations;
    };
    const std::set<std::string> relations{"holds: Order -> Invoice", "is: Order -> Base", "pays: Order -> Payable"};
    ASSERT_EQ(relationsOf(Shop()->SearchClass("Order")), relations);
    Model()->SetModifyFlag(false);
    env.services.log.clear();

    env.services.answers.push_back(IUiServices::Answer::Ok);
    EditFromTree(tree->FindElementItem(Shop()->SearchClass("Order")), ID_EDIT_CUT);
    EXPECT_FALSE(Shop()->SearchClass("Order"));
    EditFromTree(tree->FindPackageItem(sales), ID_EDIT_PASTE);

    ZyClass* moved = sales->SearchClass("Order");
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->GetAttributeCount(), 2);
    EXPECT_EQ(moved->GetMethodCount(), 1);
    EXPECT_EQ(relationsOf(moved), relations);
    for (const ZyRelation* relation : moved->GetSourceRelationList())
        EXPECT_TRUE(tree->FindElementItem(relation)) << relation->GetName();
    EXPECT_TRUE(tree->FindElementItem(moved));
    EXPECT_TRUE(Model()->GetModifyFlag());
    // Every relation followed: nothing was named as left out.
    EXPECT_EQ(env.services.log, QStringList{QStringLiteral("ask:51523")});

    ZyInterface* payable = Shop()->SearchInterface("Payable");
    ASSERT_TRUE(payable);
    EditFromTree(tree->FindElementItem(payable), ID_EDIT_COPY);
    EditFromTree(tree->FindPackageItem(sales), ID_EDIT_PASTE);
    ZyInterface* copy = sales->SearchInterface("Payable");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetMethodCount(), 1);
    EXPECT_TRUE(relationsOf(copy).empty());

    ASSERT_TRUE(RunMenuItem(kSaveModel));
    ZyLoadReport report;
    std::unique_ptr<ZyvaneModel> reloaded(ZyvaneModel::ReadModel(modelPath.toStdString(), &report));
    ASSERT_TRUE(reloaded);
    EXPECT_TRUE(report.IsEmpty()) << report.GetEntries().size();
    ZyPackage* reloadedSales = reloaded->SearchPackage("Shop")->SearchChildPackage("Sales");
    ASSERT_TRUE(reloadedSales);
    ASSERT_TRUE(reloadedSales->SearchClass("Order"));
    EXPECT_EQ(reloadedSales->SearchClass("Order")->GetAttributeCount(), 2);
    EXPECT_EQ(relationsOf(reloadedSales->SearchClass("Order")), relations);
}

// Copy and Paste of a class on its diagram: the new class is named after the
// copied one and has its members.
TEST_F(MainWindowEndToEndTest, DiagramCopyAndPasteOfAClassCopiesItsMembers)
{
    StartWithClassDiagram();
    CZyDiagramView* view = OpenFromTree(Classes());
    ASSERT_TRUE(view);
    const std::size_t classes = Shop()->m_listClass.size();
    // Order's box.
    SelectGraphAt(*view, QPoint(80, 220));
    ASSERT_TRUE(RunMenuItem(ID_EDIT_COPY));
    ASSERT_TRUE(RunMenuItem(ID_EDIT_PASTE));
    QApplication::processEvents();

    ASSERT_EQ(Shop()->m_listClass.size(), classes + 1);
    const ZyClass* pasted = Shop()->m_listClass.back();
    EXPECT_EQ(pasted->GetName().rfind("Order", 0), 0u) << pasted->GetName();
    EXPECT_NE(pasted->GetName(), "Order");
    EXPECT_EQ(pasted->GetAttributeCount(), 2);
    EXPECT_EQ(pasted->GetMethodCount(), 1);
    EXPECT_EQ(tree->FindElementItem(pasted)->text(0), QString::fromStdString(pasted->GetName()));
}

TEST_F(MainWindowEndToEndTest, QuickClickAndDoubleClickOnADiagramItemOpensItWithoutARename)
{
    StartWithClassDiagram();
    QTreeWidgetItem* item = tree->FindDiagramItem(Classes());
    ASSERT_TRUE(item);
    tree->scrollToItem(item);
    SendTimedClicks(tree->viewport(), tree->visualItemRect(item).center(), 100000, kClickThenQuickDoubleClick);

    EXPECT_TRUE(frame->Switchboard().FindDiagramWnd(Classes()));
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    EXPECT_FALSE(tree->viewport()->findChild<QLineEdit*>());
    EXPECT_EQ(tree->FindDiagramItem(Classes())->text(0), QStringLiteral("Classes"));
}

TEST_F(MainWindowEndToEndTest, DiagramOfALinkedLibraryRefusesEdits)
{
    // A library with a class on its diagram, linked into a model.
    const QString path = WriteLinkedModel([](ZyPackage& library) {
        ZyClass* remote = library.CreateClass("Remote");
        auto* view = new ClassDiagram("RemoteView", &library);
        library.AddDiagram(view, false);
        auto* record = new ZyGraphObject(view, remote);
        record->m_iType = 101;
        record->m_StartPoint = ZyPoint(40, 40);
        record->m_iWidth = 120;
        record->m_iHeight = 80;
        record->m_bAutoAdjust = 0;
        view->AddGraphObject(record, false);
    });
    ASSERT_FALSE(path.isEmpty());
    StartWith(path);
    ZyvaneModel* model = app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Linked");
    ASSERT_TRUE(model);
    ZyPackage* link = model->SearchPackage("Ext");
    ASSERT_TRUE(link && link->GetIsLibraryLink());
    ZyDiagram* diagram = link->SearchDiagram("RemoteView", ClassDiagramCode);
    ASSERT_TRUE(diagram && diagram->IsInLinkLibrary());
    CZyDiagramView* view = OpenFromTree(diagram);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->Graphs().size(), 1u);
    ZyDrawRoot* remoteGraph = view->Graphs().front().graph;
    const ZyDrawPoint before = remoteGraph->GetLeftTopPoint();

    QTest::mouseClick(frame->UmlBar()->widgetForAction(frame->Registry().Action(kClassButton)), Qt::LeftButton);
    viewtest::Click(*view, QPoint(400, 400));
    QTest::mouseClick(frame->UmlBar()->widgetForAction(frame->Registry().Action(kSelectButton)), Qt::LeftButton);
    const QPoint centre = view->Mapping().LogicalToDevice(QPoint(before.x + 20, before.y + 20)) - view->ScrollPosition();
    viewtest::Drag(*view, centre, centre + QPoint(100, 100));

    EXPECT_EQ(view->Graphs().size(), 1u);
    EXPECT_EQ(RecordCount(*diagram), 1u);
    EXPECT_EQ(remoteGraph->GetLeftTopPoint().x, before.x);
    EXPECT_EQ(remoteGraph->GetLeftTopPoint().y, before.y);
    EXPECT_FALSE(model->GetModifyFlag());
    // Nothing new reached the tree: the link's item holds the diagram and
    // the one class only.
    EXPECT_EQ(tree->findItems(QStringLiteral("Remote"), Qt::MatchExactly | Qt::MatchRecursive).size(), 1);

    // Its class's sheet can only be looked at.
    ZyObjectRoot* remote = link->SearchObjectRoot("Remote", TypeClass);
    ASSERT_TRUE(remote);
    ClickItem(tree->FindElementItem(remote), true);
    auto* sheet = dynamic_cast<CPropertiesSettingPropertySheet*>(frame->Switchboard().FindPropertySheet(remote));
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->IsReadOnly());
    EXPECT_TRUE(sheet->findChild<QPushButton*>(QStringLiteral("OK"))->isHidden());
    EXPECT_TRUE(sheet->findChild<QPushButton*>(QStringLiteral("Apply"))->isHidden());
    EXPECT_TRUE(sheet->windowTitle().endsWith(QStringLiteral(" (Read only) ")));
}

TEST_F(MainWindowEndToEndTest, ExitAsksAboutEachChangedModelUnderItsOwnName)
{
    const QString alpha = env.WriteModel(QStringLiteral("alpha.zvo"), QStringLiteral("Alpha"));
    const QString beta = env.WriteModel(QStringLiteral("beta.zvo"), QStringLiteral("Beta"));
    StartWith(alpha);
    env.services.paths.push_back(beta);
    ASSERT_TRUE(RunMenuItem(kOpenModel));
    ZyWorkspace* workspace = app->m_pWorkspaceDoc->m_pWorkspace;
    const char* const names[] = {"Alpha", "Beta"};
    for (const char* name : names) {
        ZyvaneModel* model = workspace->SearchUMLModel(name);
        ASSERT_TRUE(model) << name;
        model->SetModifyFlag(true);
    }
    env.services.log.clear();

    env.services.answers = {IUiServices::Answer::Discard, IUiServices::Answer::Discard, IUiServices::Answer::Discard};
    ASSERT_TRUE(RunMenuItem(ID_APP_EXIT));
    EXPECT_FALSE(frame->isVisible()) << env.services.log.join(u',').toStdString();

    // The same question for both, told apart by the title alone.
    ASSERT_EQ(env.services.log.filter(QStringLiteral("ask:51547")).size(), 2)
        << env.services.log.join(u',').toStdString();
    ASSERT_GE(env.services.questionCaptions.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QString caption = env.services.questionCaptions.at(i);
        EXPECT_TRUE(caption.contains(QString::fromLatin1(names[i]))) << caption.toStdString();
        EXPECT_FALSE(caption.contains(QString::fromLatin1(names[1 - i]))) << caption.toStdString();
    }
    EXPECT_EQ(env.services.questionNames.mid(0, 2), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}))
        << "each question names its model";
}

TEST_F(MainWindowEndToEndTest, ModelItemMenuRunsTheDocumentsCommands)
{
    StartWithClassDiagram();
    ZyvaneModel* model = Model();
    ASSERT_TRUE(model);
    QTreeWidgetItem* item = tree->FindModelItem(model);
    ASSERT_TRUE(item);
    // The user picks "Close" from the model item's menu.
    QStringList offered;
    tree->SetMenuRunner([&](QMenu& menu, const QPoint&) -> QAction* {
        QAction* close = nullptr;
        for (QAction* action : menu.actions()) {
            offered.append(action->text());
            if (action->data().toInt() == kCloseModel)
                close = action;
        }
        return close;
    });
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree->viewport(), &event);
    QApplication::processEvents();

    EXPECT_TRUE(offered.contains(QStringLiteral("Close"))) << offered.join(u',').toStdString();
    EXPECT_FALSE(app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Shop"));
    ASSERT_TRUE(tree->RootItem());
    EXPECT_EQ(tree->RootItem()->childCount(), 0);
    EXPECT_FALSE(app->m_pWorkspaceDoc->GetCurrentModel());
}

TEST_F(MainWindowEndToEndTest, TreeMenusEnableACommandExactlyWhenTheMainMenuDoes)
{
    StartWithClassDiagram();
    ASSERT_TRUE(tree->RootItem());
    // Each command item of the menu the user sees, with the state it is offered in.
    std::vector<std::pair<int, bool>> offered;
    std::function<void(const QList<QAction*>&)> collect = [&](const QList<QAction*>& actions) {
        for (QAction* action : actions) {
            if (action->menu())
                collect(action->menu()->actions());
            else if (!action->isSeparator())
                offered.emplace_back(action->data().toInt(), action->isEnabled());
        }
    };
    tree->SetMenuRunner([&](QMenu& menu, const QPoint&) -> QAction* {
        collect(menu.actions());
        return nullptr;
    });

    int menusSeen = 0;
    int enabledSeen = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        SCOPED_TRACE(item->text(0).toStdString());
        offered.clear();
        tree->scrollToItem(item);
        tree->OnRightClick(tree->visualItemRect(item).center());
        if (!offered.empty())
            ++menusSeen;
        // The main menu's twin of each item, taken with the same selection.
        for (const auto& [id, enabled] : offered) {
            QAction* twin = frame->Registry().Action(id);
            frame->Registry().Update(twin);
            EXPECT_EQ(enabled, twin->isEnabled()) << id;
            enabledSeen += enabled;
        }
    }
    // Workspace, model, package, diagram, folder and class items at least.
    EXPECT_GE(menusSeen, 6);
    EXPECT_GT(enabledSeen, 0);
}

namespace {

CPropertiesSettingPropertySheet* SheetOf(CMainFrame* frame, ZyRoot* object)
{
    return dynamic_cast<CPropertiesSettingPropertySheet*>(frame->Switchboard().FindPropertySheet(object));
}

// The Navigation page of the element's open sheet, brought to the front.
CRelationLinkPropertyPage* NavigationPageOf(CMainFrame* frame, ZyRoot* element)
{
    CPropertiesSettingPropertySheet* sheet = SheetOf(frame, element);
    auto* page = sheet ? dynamic_cast<CRelationLinkPropertyPage*>(sheet->Pages().back()) : nullptr;
    if (page)
        sheet->Tabs()->setCurrentWidget(page);
    return page;
}

// The page's row of the relation of that name; 0 when none.
int NavigationRowOf(const CRelationLinkPropertyPage& page, const QString& relation)
{
    for (int row = 1; row < page.Grid()->GetRowCount(); ++row)
        if (page.Grid()->GetItemText(row, 4) == relation)
            return row;
    return 0;
}

} // namespace

// A class renamed in its properties sheet, opened from the model tree: the
// tree and the open diagram show the new name, and it is saved.
TEST_F(MainWindowEndToEndTest, ClassRenamedInItsSheetReachesTreeDiagramAndFile)
{
    StartWithClassDiagram();
    CZyDiagramView* view = OpenFromTree(Classes());
    ASSERT_TRUE(view);
    auto* base = dynamic_cast<ZyClass*>(Shop()->SearchObjectRoot("Base", TypeClass));
    ASSERT_TRUE(base);
    const QImage before = view->grab().toImage();

    ClickItem(tree->FindElementItem(base), true);
    CPropertiesSettingPropertySheet* sheet = SheetOf(frame, base);
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Class Properties -- Base"));
    auto* name = sheet->findChild<QLineEdit*>(QStringLiteral("NameEdit"));
    ASSERT_TRUE(name);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Root"));
    // A second request for the same class brings up the same sheet.
    ClickItem(tree->FindElementItem(base), true);
    EXPECT_EQ(frame->Switchboard().PropertySheets().size(), 1u);

    sheet->findChild<QPushButton*>(QStringLiteral("OK"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame->Switchboard().PropertySheets().empty());
    EXPECT_EQ(base->GetName(), "Root");
    ASSERT_TRUE(tree->FindElementItem(base));
    EXPECT_EQ(tree->FindElementItem(base)->text(0), QStringLiteral("Root"));
    QApplication::processEvents();
    EXPECT_NE(view->grab().toImage(), before);

    ASSERT_TRUE(RunMenuItem(kSaveModel));
    ZyLoadReport report;
    std::unique_ptr<ZyvaneModel> reloaded(ZyvaneModel::ReadModel(modelPath.toStdString(), &report));
    ASSERT_TRUE(reloaded && reloaded->SearchPackage("Shop"));
    EXPECT_TRUE(reloaded->SearchPackage("Shop")->SearchObjectRoot("Root", TypeClass));
    EXPECT_FALSE(reloaded->SearchPackage("Shop")->SearchObjectRoot("Base", TypeClass));
}

// A sheet closed with Enter gives the activation back to the main window, so
// its keys work at once: Ctrl+S saves the change the sheet made. Without a
// window manager no window was active once the sheet had gone.
TEST_F(MainWindowEndToEndTest, CtrlSSavesRightAfterASheetClosedWithEnter)
{
    StartWithClassDiagram();
    auto* base = dynamic_cast<ZyClass*>(Shop()->SearchObjectRoot("Base", TypeClass));
    ASSERT_TRUE(base);
    frame->activateWindow();
    ClickItem(tree->FindElementItem(base), true);
    CPropertiesSettingPropertySheet* sheet = SheetOf(frame, base);
    ASSERT_TRUE(sheet);
    sheet->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), sheet);
    auto* name = sheet->findChild<QLineEdit*>(QStringLiteral("NameEdit"));
    ASSERT_TRUE(name);
    name->setFocus();
    name->selectAll();
    // Chinese letters come from the input method, the rest from the keys.
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("图书 "));
    QApplication::sendEvent(name, &typed);
    QTest::keyClicks(name, QStringLiteral("Item"));
    QTest::keyClick(name, Qt::Key_Return);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(frame->Switchboard().PropertySheets().empty());
    ASSERT_EQ(base->GetName(), "图书 Item");
    ASSERT_TRUE(Model()->GetModifyFlag());

    EXPECT_EQ(QApplication::activeWindow(), frame);
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : frame;
    QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(Model()->GetModifyFlag());
    ZyLoadReport report;
    std::unique_ptr<ZyvaneModel> reloaded(ZyvaneModel::ReadModel(modelPath.toStdString(), &report));
    ASSERT_TRUE(reloaded && reloaded->SearchPackage("Shop"));
    EXPECT_TRUE(reloaded->SearchPackage("Shop")->SearchObjectRoot("图书 Item", TypeClass));
}

// F2 in the tree renames the code with the name while the code was the name,
// as "Same as name" on the General page does; a code name of its own stays.
TEST_F(MainWindowEndToEndTest, TreeRenameTakesTheCodeNameAlongWhileItWasTheName)
{
    StartWithClassDiagram();
    ZyClass* base = Shop()->SearchClass("Base");
    ZyClass* invoice = Shop()->SearchClass("Invoice");
    ZyPackage* sales = Shop()->SearchChildPackage("Sales");
    ASSERT_TRUE(base && invoice && sales);
    invoice->SetCodeName("CInvoice");
    struct Case
    {
        ZyObjectRoot* object;
        QTreeWidgetItem* item;
        const char* name;
        const char* code;
    };
    const Case cases[] = {
        {base, tree->FindElementItem(base), "Root", "Root"},
        {invoice, tree->FindElementItem(invoice), "Bill", "CInvoice"},
        {sales, tree->FindPackageItem(sales), "Trade", "Trade"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.item);
        ClickItem(c.item);
        QTest::keyClick(tree, Qt::Key_F2);
        auto* editor = tree->viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(editor);
        editor->setText(QString::fromLatin1(c.name));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(c.object->GetName(), c.name);
        EXPECT_EQ(c.object->GetStoredCodeName(), c.code);
    }

    ClickItem(tree->FindElementItem(base), true);
    CPropertiesSettingPropertySheet* sheet = SheetOf(frame, base);
    ASSERT_TRUE(sheet);
    auto* same = sheet->findChild<QCheckBox*>(QStringLiteral("SameAsName"));
    auto* code = sheet->findChild<QLineEdit*>(QStringLiteral("CodeEdit"));
    ASSERT_TRUE(same && code);
    EXPECT_TRUE(same->isChecked());
    EXPECT_EQ(code->text(), QStringLiteral("Root"));
}

TEST_F(MainWindowEndToEndTest, DiagramPropertiesOpensTheDiagramsSheet)
{
    StartWithClassDiagram();
    // An upright A4 page, which the sheet names as the paper it is.
    Classes()->SetPageSize(ZySize(210, 297));
    CZyDiagramView* view = OpenFromTree(Classes());
    ASSERT_TRUE(view);
    view->setFocus();
    frame->Switchboard().SetActiveEditWnd(view);
    ASSERT_TRUE(RunMenuItem(ID_DIAGRAM_PROPERTIES));
    CPropertiesSettingPropertySheet* sheet = SheetOf(frame, Classes());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->GetKind(), PropertySheetKind::Diagram);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Diagram Properties -- Classes"));
    ASSERT_EQ(sheet->Tabs()->count(), 1);
    EXPECT_FALSE(sheet->Tabs()->widget(0)->inherits("CPlaceholderPropertyPage"));
    auto* pageSize = sheet->findChild<QComboBox*>(QStringLiteral("PageSizeCombo"));
    ASSERT_TRUE(pageSize);
    EXPECT_EQ(pageSize->currentText(), QStringLiteral("A4"));
    sheet->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
}

// A double click on an object of an object diagram opens its sheet, and no
// sheet of any kind is left with a stand-in page.
TEST_F(MainWindowEndToEndTest, ObjectOnItsDiagramOpensGeneralAttributeValuesAndNavigation)
{
    const QString path = env.CopyFixture("object-diagram", QStringLiteral("objects.zvo"));
    StartWith(path);
    ZyDiagram* objects = Shop()->SearchDiagram("Objects", ObjectDiagramCode);
    ASSERT_TRUE(objects);
    CZyDiagramView* view = OpenFromTree(objects);
    ASSERT_TRUE(view);
    ZyObjectRoot* current = Shop()->SearchObjectRoot("current:Order", TypeObject);
    ASSERT_TRUE(current);

    const QPoint centre = view->Mapping().LogicalToDevice(QPoint(100, 85)) - view->ScrollPosition();
    viewtest::Send(*view, QEvent::MouseButtonPress, centre);
    viewtest::Send(*view, QEvent::MouseButtonRelease, centre);
    viewtest::Send(*view, QEvent::MouseButtonDblClick, centre);
    viewtest::Send(*view, QEvent::MouseButtonRelease, centre);
    CPropertiesSettingPropertySheet* sheet = SheetOf(frame, current);
    ASSERT_TRUE(sheet);
    QStringList tabs;
    for (int i = 0; i < sheet->Tabs()->count(); ++i)
        tabs << sheet->Tabs()->tabText(i);
    EXPECT_EQ(tabs, (QStringList{QStringLiteral("General"), QStringLiteral("Attribute Values"),
                                 QStringLiteral("Navigation")}));
    for (CPropertyPageBase* page : sheet->Pages())
        EXPECT_FALSE(page->inherits("CPlaceholderPropertyPage")) << page->Caption().toStdString();
    sheet->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
}

// A class's Navigation page: Goto Element opens the other end's sheet, and
// Remove relation takes the association out of the model, the tree and the
// open diagram.
TEST_F(MainWindowEndToEndTest, NavigationPageGoesToTheOtherEndAndRemovesARelation)
{
    StartWithClassDiagram();
    CZyDiagramView* view = OpenFromTree(Classes());
    ASSERT_TRUE(view);
    ZyObjectRoot* invoice = Shop()->SearchObjectRoot("Invoice", TypeClass);
    ZyObjectRoot* places = Shop()->SearchAssociationRelation("places");
    ZyObjectRoot* customer = Shop()->SearchObjectRoot("Customer", TypeActor);
    ASSERT_TRUE(invoice && places && customer);
    ASSERT_TRUE(tree->FindElementItem(places));
    ASSERT_TRUE(GraphObjectOf(*Classes(), "places"));

    ClickItem(tree->FindElementItem(invoice), true);
    CRelationLinkPropertyPage* page = NavigationPageOf(frame, invoice);
    ASSERT_TRUE(page);
    const int row = NavigationRowOf(*page, QStringLiteral("places"));
    ASSERT_GT(row, 0);

    page->Grid()->SetFocusCell(row, 1);
    page->findChild<QPushButton*>(QStringLiteral("GotoElement"))->click();
    EXPECT_TRUE(SheetOf(frame, customer));

    env.services.answers.push_back(IUiServices::Answer::Ok);
    page->Grid()->SetFocusCell(row, 1);
    page->findChild<QPushButton*>(QStringLiteral("RemoveRelation"))->click();
    QApplication::processEvents();
    EXPECT_FALSE(Shop()->SearchAssociationRelation("places"));
    EXPECT_TRUE(tree->findItems(QStringLiteral("places"), Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
    EXPECT_FALSE(GraphObjectOf(*Classes(), "places"));
    for (const auto& shown : view->Graphs())
        EXPECT_NE(shown.graph->GetUMLGraphObj() ? shown.graph->GetUMLGraphObj()->GetObject() : nullptr, places);
}

// An open sheet's Navigation page follows renames made elsewhere: the other
// end renamed in the sheet Goto Element opened, the relation in the tree.
TEST_F(MainWindowEndToEndTest, NavigationPageShowsNamesChangedElsewhere)
{
    StartWithClassDiagram();
    ZyObjectRoot* invoice = Shop()->SearchObjectRoot("Invoice", TypeClass);
    ZyObjectRoot* places = Shop()->SearchAssociationRelation("places");
    ZyObjectRoot* customer = Shop()->SearchObjectRoot("Customer", TypeActor);
    ASSERT_TRUE(invoice && places && customer);
    ClickItem(tree->FindElementItem(invoice), true);
    CRelationLinkPropertyPage* page = NavigationPageOf(frame, invoice);
    ASSERT_TRUE(page);
    const int row = NavigationRowOf(*page, QStringLiteral("places"));
    ASSERT_GT(row, 0);
    ASSERT_EQ(page->Grid()->GetItemText(row, 3), QStringLiteral("Customer"));

    page->Grid()->SetFocusCell(row, 1);
    page->findChild<QPushButton*>(QStringLiteral("GotoElement"))->click();
    CPropertiesSettingPropertySheet* other = SheetOf(frame, customer);
    ASSERT_TRUE(other);
    auto* name = other->findChild<QLineEdit*>(QStringLiteral("NameEdit"));
    ASSERT_TRUE(name);
    name->selectAll();
    name->insert(QStringLiteral("Stammkunde Käse"));
    other->findChild<QPushButton*>(QStringLiteral("OK"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(customer->GetName(), "Stammkunde Käse");
    EXPECT_EQ(page->Grid()->GetItemText(row, 3), QStringLiteral("Stammkunde Käse"));

    QTreeWidgetItem* relationItem = tree->FindElementItem(places);
    ASSERT_TRUE(relationItem);
    const QString renamed = QStringLiteral("bestellt 文档");
    tree->OnEndLabelEdit(relationItem, &renamed);
    ASSERT_EQ(places->GetName(), renamed.toStdString());
    EXPECT_EQ(page->Grid()->GetItemText(row, 4), renamed);
    SheetOf(frame, invoice)->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
}

TEST_F(MainWindowEndToEndTest, ChangeToLibraryAndBackRetitlesTheOpenDiagramAndKeepsThePackageSelected)
{
    // A model whose package holds a class drawn on a class diagram, all of
    // which a library can hold.
    const QString path = QDir(env.Home()).filePath(QStringLiteral("parts.zvo"));
    {
        ZyvaneModel model("Parts");
        ZyPackage* package = model.CreatePackage("Gears");
        ZyClass* gear = package->CreateClass("Gear");
        auto* view = new ClassDiagram("GearView", package);
        package->AddDiagram(view, false);
        auto* record = new ZyGraphObject(view, gear);
        record->m_iType = 101;
        record->m_StartPoint = ZyPoint(40, 40);
        record->m_iWidth = 120;
        record->m_iHeight = 80;
        view->AddGraphObject(record, false);
        ASSERT_EQ(model.SaveModelAs(path.toStdString()), 1);
    }
    StartWith(path);
    ZyPackage* gears = app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Parts")->SearchPackage("Gears");
    ZyDiagram* diagram = gears->SearchDiagram("GearView", ClassDiagramCode);
    ASSERT_TRUE(OpenFromTree(diagram));
    auto* window = dynamic_cast<CZyDiagramWnd*>(frame->Switchboard().FindDiagramWnd(diagram));
    ASSERT_TRUE(window);
    const QString title = window->windowTitle();
    ClickItem(tree->FindPackageItem(gears));
    const QString libraryPath = QDir(env.Home()).filePath(QStringLiteral("gears.zvk"));
    env.services.paths.push_back(libraryPath);

    ASSERT_TRUE(RunMenuItem(ID_PACKAGE_CHANGE_TO_LIBRARY));
    QApplication::processEvents();

    EXPECT_TRUE(QFileInfo::exists(libraryPath));
    EXPECT_TRUE(gears->GetIsLibraryLink());
    EXPECT_TRUE(diagram->IsInLinkLibrary());
    EXPECT_EQ(window->windowTitle(), title + QStringLiteral("(Read only)"));
    ASSERT_TRUE(tree->FindPackageItem(gears));
    EXPECT_EQ(tree->currentItem(), tree->FindPackageItem(gears));
    EXPECT_TRUE(tree->FindDiagramItem(diagram));
    EXPECT_FALSE(RunMenuItem(ID_PACKAGE_CHANGE_TO_LIBRARY));

    ASSERT_TRUE(RunMenuItem(ID_PACKAGE_CHANGE_TO_CUSTOM));
    QApplication::processEvents();

    EXPECT_FALSE(gears->GetIsLibraryLink());
    EXPECT_FALSE(diagram->IsInLinkLibrary());
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_EQ(tree->currentItem(), tree->FindPackageItem(gears));
}

namespace {

// A model "Parts" (parts.zvo, language "Java"): the package "Gears" holds the
// class Gear, the actor Fitter, the state Idle, a use case diagram and the
// association "drives" from Gear to the class Motor of the package "Motors".
QString WritePartsModel(const QString& home)
{
    const QString path = QDir(home).filePath(QStringLiteral("parts.zvo"));
    ZyvaneModel model("Parts");
    model.SetLanguage("Java");
    ZyPackage* gears = model.CreatePackage("Gears");
    ZyClass* gear = gears->CreateClass("Gear");
    gears->CreateActor("Fitter");
    gears->CreateState("Idle");
    gears->AddDiagram(new UseCaseDiagram("Fitting", gears), false);
    ZyClass* motor = model.CreatePackage("Motors")->CreateClass("Motor");
    gears->CreateAssociationRelation("drives")->SetRelationObject(gear, motor);
    return model.SaveModelAs(path.toStdString()) == 1 ? path : QString();
}

// The using-library dialog worked as the user does: the file typed, the way
// picked, OK pressed; Cancel when OK left it open.
std::function<int(QDialog&)> UseLibraryFile(const QString& file, bool asLink)
{
    return [file, asLink](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("LibraryFileEdit"))->setText(file);
        dialog.findChild<QRadioButton*>(QString::fromUtf8(asLink ? "UseAsLink" : "ImportAsPackage"))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
        return dialog.result();
    };
}

} // namespace

// Save As Library leaves the package as it is but writes only what a
// library holds: before the file is chosen the user is told what the file
// will not hold, by kind, and which relations lead out of the package.
TEST_F(MainWindowEndToEndTest, SavePackageAsLibraryNamesWhatTheLibraryWillNotHoldFirst)
{
    const QString path = WritePartsModel(env.Home());
    ASSERT_FALSE(path.isEmpty());
    StartWith(path);
    ZyPackage* gears = app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Parts")->SearchPackage("Gears");
    ClickItem(tree->FindPackageItem(gears));
    const QString libraryPath = QDir(env.Home()).filePath(QStringLiteral("gears.zvk"));
    env.services.log.clear();

    // Cancel on the question: no dialog, no file.
    ASSERT_TRUE(RunMenuItem(ID_PACKAGE_SAVE_AS_LIBRARY));
    EXPECT_EQ(env.services.log, QStringList{QStringLiteral("ask:51544")});
    ASSERT_EQ(env.services.askDetails.size(), 1);
    const QString details = env.services.askDetails.front();
    for (const char* named : {"Actor: 1", "State: 1", "Use Case Diagram: 1", "\"drives\" (Gear - Motor)", "\"Gears\""})
        EXPECT_TRUE(details.contains(QString::fromUtf8(named))) << named << " in " << details.toStdString();
    EXPECT_FALSE(details.contains(QStringLiteral("Class"))) << details.toStdString();
    EXPECT_FALSE(QFileInfo::exists(libraryPath));

    env.services.answers.push_back(IUiServices::Answer::Ok);
    env.services.paths.push_back(libraryPath);
    ASSERT_TRUE(RunMenuItem(ID_PACKAGE_SAVE_AS_LIBRARY));
    EXPECT_TRUE(QFileInfo::exists(libraryPath));
    EXPECT_TRUE(gears->SearchActor("Fitter"));
}

// A library whose relation leads to an element of the model it was written
// from: using it in another model says what it could not show, and opening
// it and saving it again keeps the relation in the file.
TEST_F(MainWindowEndToEndTest, LibraryRelationLeadingOutsideIsToldWhenUsedAndKeptWhenSaved)
{
    const QString libraryPath = QDir(env.Home()).filePath(QStringLiteral("gears.zvk"));
    {
        std::unique_ptr<ZyvaneModel> parts(ZyvaneModel::ReadModel(WritePartsModel(env.Home()).toStdString()));
        ASSERT_TRUE(parts);
        ZyPackage* gears = parts->SearchPackage("Gears");
        ASSERT_EQ(gears->SaveAsLibrary(libraryPath.toStdWString().c_str()), 1);
    }
    const QString other = env.WriteModel(QStringLiteral("other.zvo"), QStringLiteral("Other"));
    StartWith(other);
    ZyvaneModel* model = app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Other");
    ASSERT_TRUE(model);
    model->SetLanguage("Java");
    ClickItem(tree->FindModelItem(model));
    env.services.log.clear();

    env.services.onDialog = UseLibraryFile(libraryPath, true);
    ASSERT_TRUE(RunMenuItem(ID_MODEL_USING_LIBRARY));
    env.services.onDialog = nullptr;
    ASSERT_TRUE(model->SearchPackage("Gears"));
    const QStringList told = env.services.log.filter(QStringLiteral("text:"));
    ASSERT_EQ(told.size(), 1) << env.services.log.join(u'\n').toStdString();
    EXPECT_TRUE(told.front().contains(QStringLiteral("'drives'"))) << told.front().toStdString();
    EXPECT_TRUE(told.front().contains(libraryPath)) << told.front().toStdString();

    env.services.paths.push_back(libraryPath);
    ASSERT_TRUE(RunMenuItem(ID_LIBRARY_OPEN));
    ZyPackage* library = app->m_pWorkspaceDoc->m_pWorkspace->SearchLibrary("Gears");
    ASSERT_TRUE(library);
    ClickItem(tree->FindLibraryItem(library));
    ASSERT_TRUE(RunMenuItem(ID_LIBRARY_SAVE));

    std::unique_ptr<ZyPackage> saved(ZyPackage::ReadLibrary(libraryPath.toStdWString().c_str(), 0));
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->GetKeptRelationList().size(), 1u);
    EXPECT_EQ(saved->GetKeptRelationList().front()->GetName(), "drives");
}

namespace {

// A model "Library System" in `folder`: the package Package_1 holds Class_5
// and ClassDiagram_2, on which the root class Class_6 is placed and the
// generalization Class_5 -> Class_6 drawn. Also written as the model
// "Library Use" (`linking`), whose Package_1 is a link to `library`.
// Empty when a file could not be written.
QString WriteLibrarySystem(const QString& folder, const QString& library, const QString& linking)
{
    ZyvaneModel model("Library System");
    ZyPackage* package = model.CreatePackage("Package_1");
    ZyClass* inside = package->CreateClass("Class_5");
    ZyClass* outside = model.GetDefaultPkg()->CreateClass("Class_6");
    ZyGeneralizationRelation* generalization = package->CreateGeneralizationRelation("Generalization_1");
    generalization->SetRelationObject(inside, outside);
    auto* diagram = new ClassDiagram("ClassDiagram_2", package);
    if (package->AddDiagram(diagram, false) != 1)
        return QString();
    for (const auto& [element, x] : {std::pair<ZyObjectRoot*, int>{inside, 60}, {outside, 360}}) {
        auto* box = new ZyGraphObject(nullptr, element);
        box->m_StartPoint = ZyPoint(x, 80);
        box->m_iWidth = 160;
        box->m_iHeight = 90;
        box->SetShortcut(element == outside);
        diagram->AddGraphObject(box, false);
    }
    diagram->AddGraphObject(new ZyGraphObject(nullptr, generalization), false);
    const QString path = QDir(folder).filePath(QStringLiteral("Library System.zvo"));
    if (model.SaveModelAs(path.toStdString()) != 1)
        return QString();
    model.SetModelName("Library Use");
    package->TransToPackageLibrary();
    package->SetLibraryLink(1);
    package->SetUnicodeFileName(library.toStdWString().c_str());
    return model.SaveModelAs(linking.toStdString()) == 1 ? path : QString();
}

// Each "GraphObject" record of a scrambled file, as its text.
std::vector<std::string> GraphRecordsIn(const QString& path)
{
    std::string plain;
    std::vector<std::string> records;
    if (!ZyEnCrypt::DecryptFileToMemory(path.toStdString(), ZyEnCrypt::kProgramKey, plain, 1 << 20, nullptr))
        return records;
    const std::string end = "</GraphObject>";
    for (std::size_t at = plain.find("<GraphObject "); at != std::string::npos; at = plain.find("<GraphObject ", at)) {
        const std::size_t stop = plain.find(end, at);
        if (stop == std::string::npos)
            break;
        records.push_back(plain.substr(at, stop + end.size() - at));
        at = stop;
    }
    return records;
}

} // namespace

// A package's diagram that shows a root class and a generalization to it:
// Save As Library writes the three drawings; the library opened on its own
// says it keeps what it cannot show, and Save Library writes them back as
// they were; a model that holds the class and links the library shows the
// diagram whole.
TEST_F(MainWindowEndToEndTest, LibrarySavedOnItsOwnKeepsTheDrawingsOfWhatLiesOutside)
{
    const QString folder = QDir(env.Home()).filePath(QStringLiteral("Käse 文档"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString libraryPath = QDir(folder).filePath(QStringLiteral("Package_1.zvk"));
    const QString linkingPath = QDir(folder).filePath(QStringLiteral("Library Use.zvo"));
    const QString path = WriteLibrarySystem(folder, libraryPath, linkingPath);
    ASSERT_FALSE(path.isEmpty());
    StartWith(path);
    ZyvaneModel* model = app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Library System");
    ASSERT_TRUE(model);
    ClickItem(tree->FindPackageItem(model->SearchPackage("Package_1")));
    env.services.answers.push_back(IUiServices::Answer::Ok);
    env.services.paths.push_back(libraryPath);
    ASSERT_TRUE(RunMenuItem(ID_PACKAGE_SAVE_AS_LIBRARY));
    const std::vector<std::string> written = GraphRecordsIn(libraryPath);
    ASSERT_EQ(written.size(), 3u);

    env.services.log.clear();
    env.services.paths.push_back(libraryPath);
    ASSERT_TRUE(RunMenuItem(ID_LIBRARY_OPEN));
    ZyPackage* library = app->m_pWorkspaceDoc->m_pWorkspace->SearchLibrary("Package_1");
    ASSERT_TRUE(library);
    const QStringList told = env.services.log.filter(QStringLiteral("text:"));
    ASSERT_EQ(told.size(), 1) << env.services.log.join(u'\n').toStdString();
    EXPECT_EQ(told.front().count(QStringLiteral("'ClassDiagram_2'")), 2) << told.front().toStdString();
    EXPECT_TRUE(told.front().contains(QStringLiteral("kept"))) << told.front().toStdString();
    EXPECT_FALSE(told.front().contains(QStringLiteral("removed"))) << told.front().toStdString();
    ClickItem(tree->FindLibraryItem(library));
    ASSERT_TRUE(RunMenuItem(ID_LIBRARY_SAVE));
    EXPECT_EQ(GraphRecordsIn(libraryPath), written);

    env.services.paths.push_back(linkingPath);
    ASSERT_TRUE(RunMenuItem(kOpenModel));
    ZyvaneModel* linking = app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Library Use");
    ASSERT_TRUE(linking);
    ZyPackage* link = linking->SearchPackage("Package_1");
    ASSERT_TRUE(link && link->GetIsLibraryLink());
    ZyDiagram* diagram = link->SearchDiagram("ClassDiagram_2", ClassDiagramCode);
    ASSERT_TRUE(diagram);
    CZyDiagramView* view = OpenFromTree(diagram);
    ASSERT_TRUE(view);
    std::vector<const ZyObjectRoot*> drawn;
    for (const DiagramGraphPair& pair : view->Graphs())
        if (const auto* record = dynamic_cast<const ZyGraphObject*>(pair.object))
            drawn.push_back(record->GetObject());
    EXPECT_EQ(drawn, (std::vector<const ZyObjectRoot*>{link->SearchClass("Class_5"),
                                                        linking->GetDefaultPkg()->SearchClass("Class_6"),
                                                        link->SearchGeneralizationRelation("Generalization_1")}));
}

// Change To Library names what the package will lose before the file is
// chosen; the conversion and Change To Common Package both leave the model
// changed, so that closing asks to save them.
TEST_F(MainWindowEndToEndTest, ChangeToLibraryNamesTheLossAndBothConversionsMarkTheModelChanged)
{
    const QString path = WritePartsModel(env.Home());
    ASSERT_FALSE(path.isEmpty());
    StartWith(path);
    ZyvaneModel* model = app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Parts");
    ZyPackage* gears = model->SearchPackage("Gears");
    ClickItem(tree->FindPackageItem(gears));
    app->Config()->m_strRecentPath = QDir(env.Home()).filePath(QStringLiteral("parts.zvo")).toStdString();
    const QString libraryPath = QDir(env.Home()).filePath(QStringLiteral("gears.zvk"));
    env.services.log.clear();

    env.services.answers.push_back(IUiServices::Answer::Ok);
    env.services.paths.push_back(libraryPath);
    ASSERT_TRUE(RunMenuItem(ID_PACKAGE_CHANGE_TO_LIBRARY));
    QApplication::processEvents();
    EXPECT_EQ(env.services.log.mid(0, 2),
              (QStringList{QStringLiteral("ask:51544"), QStringLiteral("save-file:") + env.Home()}))
        << env.services.log.join(u'\n').toStdString();
    ASSERT_EQ(env.services.askDetails.size(), 1);
    for (const char* named : {"Actor: 1", "State: 1", "Use Case Diagram: 1"})
        EXPECT_TRUE(env.services.askDetails.front().contains(QString::fromUtf8(named))) << named;
    ASSERT_TRUE(gears->GetIsLibraryLink());
    EXPECT_TRUE(model->GetModifyFlag());

    ASSERT_EQ(model->SaveModel(), 1);
    ASSERT_FALSE(model->GetModifyFlag());
    ClickItem(tree->FindPackageItem(gears));
    ASSERT_TRUE(RunMenuItem(ID_PACKAGE_CHANGE_TO_CUSTOM));
    EXPECT_FALSE(gears->GetIsLibraryLink());
    EXPECT_TRUE(model->GetModifyFlag());

    env.services.log.clear();
    env.services.answers.push_back(IUiServices::Answer::Save);
    ClickItem(tree->FindModelItem(model));
    ASSERT_TRUE(RunMenuItem(kCloseModel));
    EXPECT_EQ(env.services.log.filter(QStringLiteral("ask:")), QStringList{QStringLiteral("ask:51547")});
    std::unique_ptr<ZyvaneModel> reread(ZyvaneModel::ReadModel(path.toStdString()));
    ASSERT_TRUE(reread);
    ASSERT_TRUE(reread->SearchPackage("Gears"));
    EXPECT_FALSE(reread->SearchPackage("Gears")->GetIsLibraryLink());
}

// The status bar names the code language of the chosen model; with the last
// model closed there is none left to name.
TEST_F(MainWindowEndToEndTest, ClosingTheLastModelClearsItsCodeLanguage)
{
    const QString path = QDir(env.Home()).filePath(QStringLiteral("shop.zvo"));
    {
        ZyvaneModel written("Shop");
        written.SetLanguage("Standard-Java-Zyvane-1.0");
        ASSERT_EQ(written.SaveModelAs(path.toStdString()), 1);
    }
    StartWith(path);
    ClickItem(tree->FindModelItem(Model()));
    ASSERT_FALSE(frame->PaneText(4).isEmpty());
    ASSERT_TRUE(RunMenuItem(kCloseModel));
    ASSERT_FALSE(Model());
    EXPECT_EQ(frame->PaneText(4), QString());
}

// A refused library is named, with what it clashes with.
TEST_F(MainWindowEndToEndTest, UsingLibraryRefusalsNameTheLibraryAndWhatItClashesWith)
{
    const auto writeLibrary = [this](const char* file, const char* name, const char* language) {
        ZyFactory factory;
        ZyPackage* library = factory.ProducePackage(name, nullptr, nullptr, 1);
        library->SetLanguage(language);
        library->CreateClass("Part");
        const QString path = QDir(env.Home()).filePath(QString::fromUtf8(file));
        EXPECT_EQ(library->SaveLibraryAs(path.toStdWString().c_str()), 1);
        factory.DestoryPackage(&library);
        return path;
    };
    const QString beans = writeLibrary("beans.zvk", "Beans", "C++");
    const QString kit = writeLibrary("kit.zvk", "Kit", "Java");
    StartWith(env.WriteModel(QStringLiteral("shop.zvo"), QStringLiteral("Shop")));
    ZyvaneModel* model = app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Shop");
    ASSERT_TRUE(model);
    model->SetLanguage("Java");
    ClickItem(tree->FindModelItem(model));
    env.services.onDialog = UseLibraryFile(kit, true);
    ASSERT_TRUE(RunMenuItem(ID_MODEL_USING_LIBRARY));
    ASSERT_TRUE(model->SearchPackage("Kit"));

    struct Case
    {
        QString file;
        QString told;
    };
    const Case cases[] = {
        {beans, QStringLiteral("text:The library \"Beans\" was not used: its language \"C++\" is different from the "
                               "current language \"Java\".")},
        {kit, QStringLiteral("text:The library \"Kit\" was not used: it, or a part of it, is already in \"Shop\".")},
    };
    for (const Case& c : cases) {
        env.services.log.clear();
        env.services.onDialog = [&](QDialog& dialog) {
            UseLibraryFile(c.file, true)(dialog);
            // The refusal leaves the dialog open; the user gives up.
            EXPECT_TRUE(dialog.result() != QDialog::Accepted);
            return int(QDialog::Rejected);
        };
        ASSERT_TRUE(RunMenuItem(ID_MODEL_USING_LIBRARY));
        EXPECT_EQ(env.services.log, (QStringList{QStringLiteral("dialog:CUsingLibraryDlg"), c.told}));
    }
    EXPECT_FALSE(model->SearchPackage("Beans"));
}

namespace {

template <class Page> Page* GridPageOf(CPropertiesSettingPropertySheet* sheet)
{
    for (CPropertyPageBase* page : sheet->Pages())
        if (auto* grid = dynamic_cast<Page*>(page))
            return grid;
    return nullptr;
}

} // namespace

// An attribute typed into the last row of a class's sheet, its accessors
// added: OK shows them in the class box of the open diagram, and they are
// saved.
TEST_F(MainWindowEndToEndTest, AttributeAndAccessorsAddedInTheClassSheetReachDiagramAndFile)
{
    StartWithClassDiagram();
    CZyDiagramView* view = OpenFromTree(Classes());
    ASSERT_TRUE(view);
    auto* base = dynamic_cast<ZyClass*>(Shop()->SearchObjectRoot("Base", TypeClass));
    ASSERT_TRUE(base);
    const int methodsBefore = base->GetMethodCount();
    const QImage before = view->grab().toImage();

    ClickItem(tree->FindElementItem(base), true);
    CPropertiesSettingPropertySheet* sheet = SheetOf(frame, base);
    ASSERT_TRUE(sheet);
    QStringList tabs;
    for (int tab = 0; tab < sheet->Tabs()->count(); ++tab)
        tabs << sheet->Tabs()->tabText(tab);
    EXPECT_TRUE(tabs.contains(QStringLiteral("Attribute")));
    EXPECT_TRUE(tabs.contains(QStringLiteral("Method")));
    auto* attributes = GridPageOf<CAttributeGridPage>(sheet);
    ASSERT_TRUE(attributes);
    sheet->Tabs()->setCurrentWidget(attributes);
    QApplication::processEvents();

    CZyComboGridCtrl* grid = attributes->Grid();
    const int row = grid->GetRowCount() - 1;
    const QPoint cell = grid->visualItemRect(grid->item(row, 1)).center();
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cell);
    grid->editItem(grid->item(row, 1));
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->model()->index(row, 1)));
    ASSERT_TRUE(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("m_count"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Enter commits through a queued call.
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->GetItemText(row, 1), QStringLiteral("m_count"));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, 5)).center());
    ASSERT_TRUE(attributes->FirstButton()->isEnabled());
    attributes->FirstButton()->click();

    sheet->findChild<QPushButton*>(QStringLiteral("OK"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(base->SearchAttribute("m_count"));
    ASSERT_EQ(base->GetMethodCount(), methodsBefore + 1);
    EXPECT_EQ(base->m_vecMethods.back()->GetName(), "Getcount");
    QApplication::processEvents();
    EXPECT_NE(view->grab().toImage(), before);

    ASSERT_TRUE(RunMenuItem(kSaveModel));
    ZyLoadReport report;
    std::unique_ptr<ZyvaneModel> reloaded(ZyvaneModel::ReadModel(modelPath.toStdString(), &report));
    ASSERT_TRUE(reloaded && reloaded->SearchPackage("Shop"));
    auto* saved = dynamic_cast<ZyClass*>(reloaded->SearchPackage("Shop")->SearchObjectRoot("Base", TypeClass));
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->SearchAttribute("m_count"));
    EXPECT_TRUE(saved->SearchMethod("Getcount"));
}

// An operation made on the operations tab of a class's sheet, opened from
// the tree: Properties opens its own sheet over the class's, a body typed
// there and OK on both sheets reach the class, and Save keeps the body.
// Esc in the body (after Ctrl+F, which opens nothing) leaves the sheet open.
TEST_F(MainWindowEndToEndTest, OperationBodyTypedInItsSheetIsSavedWithTheClass)
{
    StartWithClassDiagram();
    auto* base = dynamic_cast<ZyClass*>(Shop()->SearchObjectRoot("Base", TypeClass));
    ASSERT_TRUE(base);
    ClickItem(tree->FindElementItem(base), true);
    CPropertiesSettingPropertySheet* sheet = SheetOf(frame, base);
    ASSERT_TRUE(sheet);
    auto* operations = GridPageOf<CClassOperationGridPage>(sheet);
    ASSERT_TRUE(operations);
    sheet->Tabs()->setCurrentWidget(operations);
    QApplication::processEvents();

    // A press in the blank last row makes a new operation there.
    CZyComboGridCtrl* grid = operations->Grid();
    const int row = grid->GetRowCount() - 1;
    const QPoint cell = grid->visualItemRect(grid->item(row, 1)).center();
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cell);
    ASSERT_EQ(operations->ShownMethods().size(), static_cast<size_t>(row));
    const std::string name = operations->ShownMethods().back()->GetName();
    QAction* properties = operations->Command("PropertiesAction");
    ASSERT_TRUE(properties->isEnabled());

    QString caption;
    bool closedByEsc = false;
    env.services.onDialog = [&](QDialog& dialog) {
        caption = dialog.windowTitle();
        auto* body = dialog.findChild<QPlainTextEdit*>(QStringLiteral("CodeEdit"));
        if (!body)
            return int(QDialog::Rejected);
        QObject::connect(&dialog, &QDialog::rejected, [&closedByEsc] { closedByEsc = true; });
        QTest::keyClicks(body, QStringLiteral("return 42;"));
        QTest::keyClick(body, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClick(body, Qt::Key_Escape);
        dialog.findChild<QPushButton*>(QStringLiteral("OK"))->click();
        return dialog.result();
    };
    properties->trigger();
    EXPECT_FALSE(closedByEsc);
    EXPECT_EQ(caption, QStringLiteral("Method Properties -- ") + QString::fromStdString(name));
    EXPECT_EQ(env.services.Count(QStringLiteral("dialog:CMethodPropertySheet")), 1);

    sheet->findChild<QPushButton*>(QStringLiteral("OK"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ZyMethod* method = base->SearchMethod(name);
    ASSERT_TRUE(method);
    EXPECT_EQ(method->GetContent(), "return 42;");

    ASSERT_TRUE(RunMenuItem(kSaveModel));
    ZyLoadReport report;
    std::unique_ptr<ZyvaneModel> reloaded(ZyvaneModel::ReadModel(modelPath.toStdString(), &report));
    ASSERT_TRUE(reloaded && reloaded->SearchPackage("Shop"));
    auto* saved = dynamic_cast<ZyClass*>(reloaded->SearchPackage("Shop")->SearchObjectRoot("Base", TypeClass));
    ASSERT_TRUE(saved);
    ASSERT_TRUE(saved->SearchMethod(name));
    EXPECT_EQ(saved->SearchMethod(name)->GetContent(), "return 42;");
}

namespace {

// A command of the menu bar, also inside a submenu such as Model > New, as
// the user reaches it: each menu on the way opens before the item is chosen.
bool RunNestedMenuItem(CMainFrame* frame, int id)
{
    QAction* wanted = frame->Registry().FindAction(id);
    std::function<int(QMenu*)> search = [&](QMenu* menu) {
        emit menu->aboutToShow();
        for (QAction* action : menu->actions()) {
            if (action == wanted) {
                if (!action->isEnabled())
                    return 0;
                action->trigger();
                return 1;
            }
            if (action->menu())
                if (const int found = search(action->menu()); found != -1)
                    return found;
        }
        return -1;
    };
    for (QAction* popup : frame->menuBar()->actions())
        if (QMenu* menu = popup->menu())
            if (const int found = search(menu); found != -1)
                return found == 1;
    return false;
}

} // namespace

TEST_F(MainWindowEndToEndTest, NewPackageThenNewClassDiagramThenModelPropertiesFromTheMenus)
{
    StartWithClassDiagram();
    ZyvaneModel* model = Model();
    ASSERT_TRUE(model && Shop());
    ClickItem(tree->FindPackageItem(Shop()));
    const std::string name = "Package_" + std::to_string(ZyPackage::GetTempNumber());

    ASSERT_TRUE(RunNestedMenuItem(frame, ID_NEW_PACKAGE));
    QApplication::processEvents();

    ZyPackage* added = Shop()->SearchChildPackage(name);
    ASSERT_TRUE(added);
    QTreeWidgetItem* item = tree->FindPackageItem(added);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->parent(), tree->FindPackageItem(Shop()));
    // The packages below stay in name order, which puts the new one first.
    QStringList names;
    for (int i = 0; i < item->parent()->childCount(); ++i)
        if (ModelTreeItem::KindOf(item->parent()->child(i)) == TreeNodePackage)
            names.append(item->parent()->child(i)->text(0));
    ASSERT_GE(names.size(), 2);
    EXPECT_EQ(names.front(), QString::fromStdString(name));
    QStringList sorted = names;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(names, sorted);

    ClickItem(item);
    const std::size_t windows = frame->Switchboard().DiagramWindows().size();
    ASSERT_TRUE(RunNestedMenuItem(frame, ID_NEW_CLASS_DIAGRAM));
    QApplication::processEvents();

    ASSERT_EQ(frame->Switchboard().DiagramWindows().size(), windows + 1);
    ZyDiagram* made = frame->Switchboard().DiagramWindows().back()->GetDiagram();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetType(), ClassDiagramCode);
    EXPECT_EQ(added->SearchDiagram(made), made);
    ASSERT_TRUE(tree->FindDiagramItem(made));
    EXPECT_EQ(tree->FindDiagramItem(made)->parent(), item);

    ASSERT_TRUE(RunNestedMenuItem(frame, ID_MODEL_PROPERTIES));
    CPropertiesSettingPropertySheet* sheet = SheetOf(frame, model);
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->GetKind(), PropertySheetKind::Model);
    ASSERT_GE(sheet->Tabs()->count(), 1);
    EXPECT_FALSE(sheet->Tabs()->widget(0)->inherits("CPlaceholderPropertyPage"));
    auto* nameEdit = sheet->findChild<QLineEdit*>(QStringLiteral("NameEdit"));
    ASSERT_TRUE(nameEdit);
    EXPECT_EQ(nameEdit->text(), QStringLiteral("Shop"));
    sheet->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame->Switchboard().PropertySheets().empty());
}

TEST_F(MainWindowEndToEndTest, NewPackageOnTheModelItemAddsASelectedPackageBelowIt)
{
    const QString path = QDir(env.Home()).filePath(QStringLiteral("parts.zvo"));
    {
        ZyvaneModel model("Parts");
        model.CreatePackage("Zebra");
        ASSERT_EQ(model.SaveModelAs(path.toStdString()), 1);
    }
    StartWith(path);
    ZyvaneModel* model = app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Parts");
    ASSERT_TRUE(model && model->GetDefaultPkg());
    ClickItem(tree->FindModelItem(model));
    const std::string name = "Package_" + std::to_string(ZyPackage::GetTempNumber());

    ASSERT_TRUE(RunNestedMenuItem(frame, ID_NEW_PACKAGE));
    QApplication::processEvents();

    ZyPackage* added = model->SearchPackage(name);
    ASSERT_TRUE(added);
    EXPECT_FALSE(added->GetParentPkg());
    QTreeWidgetItem* item = tree->FindPackageItem(added);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->parent(), tree->FindModelItem(model));
    EXPECT_EQ(tree->currentItem(), item);
    EXPECT_EQ(app->m_pWorkspaceDoc->GetCurrentPackage(), added);
    // Sorted: the new package comes before "Zebra".
    ASSERT_TRUE(tree->FindPackageItem(model->SearchPackage("Zebra")));
    EXPECT_LT(item->parent()->indexOfChild(item),
              item->parent()->indexOfChild(tree->FindPackageItem(model->SearchPackage("Zebra"))));
}

TEST_F(MainWindowEndToEndTest, CtrlSSavesTheModelOfTheDiagramInFrontOrElseEverything)
{
    StartWithClassDiagram();
    const QString other = env.WriteModel(QStringLiteral("stock.zvo"), QStringLiteral("Stock"));
    env.services.paths.push_back(other);
    ASSERT_TRUE(RunMenuItem(kOpenModel));
    ZyvaneModel* shop = Model();
    ZyvaneModel* stock = app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Stock");
    ASSERT_TRUE(shop && stock);
    CZyDiagramView* view = OpenFromTree(Classes());
    ASSERT_TRUE(view);
    const auto pressCtrlS = [&] {
        frame->activateWindow();
        QApplication::processEvents();
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : frame;
        QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);
        QApplication::processEvents();
    };
    shop->SetModifyFlag(true);
    stock->SetModifyFlag(true);
    env.services.log.clear();

    // The model whose diagram is in front, and only that one.
    pressCtrlS();
    EXPECT_FALSE(shop->GetModifyFlag());
    EXPECT_TRUE(stock->GetModifyFlag());
    EXPECT_TRUE(env.services.log.isEmpty()) << env.services.log.join(u',').toStdString();

    // Without a diagram window every changed document is saved.
    for (QMdiSubWindow* window : frame->MdiArea()->subWindowList())
        window->close();
    QApplication::processEvents();
    ASSERT_TRUE(frame->MdiArea()->subWindowList().isEmpty());
    shop->SetModifyFlag(true);
    pressCtrlS();
    EXPECT_FALSE(shop->GetModifyFlag());
    EXPECT_FALSE(stock->GetModifyFlag());
}

TEST_F(MainWindowEndToEndTest, MenusShowTheKeysOfTheirCommands)
{
    // A desktop that leaves keys out of context menus, where a menu
    // measured before it pops up would lose them too.
    struct DesktopWithoutKeysInContextMenus
    {
        DesktopWithoutKeysInContextMenus() { QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus); }
        ~DesktopWithoutKeysInContextMenus()
        {
            QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, false);
        }
    } desktop;
    StartWithClassDiagram();
    std::map<int, QString> shown;
    for (QAction* popup : frame->menuBar()->actions()) {
        QMenu* menu = popup->menu();
        if (!menu)
            continue;
        for (QAction* action : menu->actions()) {
            if (action->shortcut().isEmpty())
                continue;
            shown[action->data().toInt()] = action->shortcut().toString();
            EXPECT_TRUE(action->isShortcutVisibleInContextMenu()) << action->text().toStdString();
        }
    }
    const std::pair<int, const char*> expected[] = {
        {ID_EDIT_UNDO, "Ctrl+Z"}, {ID_EDIT_CUT, "Ctrl+X"},  {ID_EDIT_COPY, "Ctrl+C"},
        {ID_EDIT_PASTE, "Ctrl+V"}, {ID_EDIT_DELETE, "Del"}, {ID_FILE_PRINT, "Ctrl+P"},
    };
    for (const auto& [id, keys] : expected)
        EXPECT_EQ(shown[id], QString::fromLatin1(keys)) << id;

    // The diagram's context menus show the keys that do the same in the view.
    CZyDiagramView* view = OpenFromTree(Classes());
    ASSERT_TRUE(view);
    std::map<int, QString> inView;
    view->SetMenuPresenter([&](QMenu& menu, const QPoint&) {
        QList<QMenu*> levels = menu.findChildren<QMenu*>();
        levels.append(&menu);
        for (QMenu* level : levels)
            for (QAction* action : level->actions())
                if (!action->shortcut().isEmpty()) {
                    inView[action->data().toInt()] = action->shortcut().toString();
                    EXPECT_TRUE(action->isShortcutVisibleInContextMenu()) << action->text().toStdString();
                }
    });
    frame->Registry().Action(ID_PALETTE_SELECT)->trigger();
    ZyDrawRect box;
    view->Graphs().front().graph->GetBox(&box);
    const QPoint onGraph = view->Mapping().LogicalToDevice(QPoint((box.left + box.right) / 2, box.top + 4)) -
                           view->ScrollPosition();
    viewtest::Click(*view, onGraph);
    viewtest::RightClick(*view, onGraph);
    viewtest::RightClick(*view, QPoint(view->viewport()->width() - 5, view->viewport()->height() - 5));
    const std::pair<int, const char*> inViewExpected[] = {
        {ID_VIEW_CUT, "Ctrl+X"}, {ID_VIEW_COPY, "Ctrl+C"}, {ID_VIEW_DELETE, "Del"}, {ID_VIEW_PASTE, "Ctrl+V"}};
    for (const auto& [id, keys] : inViewExpected)
        EXPECT_EQ(inView[id], QString::fromLatin1(keys)) << id;
}

TEST_F(MainWindowEndToEndTest, DeletingALinkedLibraryTakesTheRelationFolderItEmptied)
{
    // A class of the model specialises the library's class.
    const QString path = WriteLinkedModel([](ZyPackage& library) { library.CreateClass("Remote"); },
                                          [](ZyvaneModel& model, ZyPackage& link) {
                                              ZyClass* local = model.GetDefaultPkg()->CreateClass("Local");
                                              auto* remote = dynamic_cast<ZyStaticObject*>(
                                                  link.SearchObjectRoot("Remote", TypeClass));
                                              model.GetDefaultPkg()
                                                  ->CreateGeneralizationRelation("extends")
                                                  ->SetRelationObject(local, remote);
                                          });
    ASSERT_FALSE(path.isEmpty());
    StartWith(path);
    ZyvaneModel* model = app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Linked");
    ASSERT_TRUE(model);
    ZyPackage* link = model->SearchPackage("Ext");
    ASSERT_TRUE(link);
    const auto folders = [&] {
        return tree->findItems(QStringLiteral("GeneralizationRelation"), Qt::MatchExactly | Qt::MatchRecursive).size();
    };
    ASSERT_EQ(folders(), 1);

    DeleteFromTree(tree->FindPackageItem(link));

    EXPECT_FALSE(model->SearchPackage("Ext"));
    EXPECT_FALSE(model->GetDefaultPkg()->SearchObjectRoot("extends", TypeGeneralizationRelation));
    EXPECT_EQ(folders(), 0);
    // The class folder keeps its class.
    EXPECT_EQ(tree->findItems(QStringLiteral("Local"), Qt::MatchExactly | Qt::MatchRecursive).size(), 1);
}

// The handles of a selected class, as the window shows them at the screen's
// scale (the suite also runs this with QT_SCALE_FACTOR=2): each a whole black
// ring round a whole yellow inside, also where it lies over the box's corner,
// border and fill.
// The select tool's prompt in the status bar's message pane, drawn in DejaVu
// Sans: shown whole where the window leaves room for it; in a window too
// narrow for it (or at a large scale factor), ended with "…" within the pane
// and shown whole in the pane's tool tip, never cut mid-letter.
TEST_F(MainWindowEndToEndTest, TheStatusPromptShowsWholeOrEndsInAnEllipsisWithItsWholeTextInItsTip)
{
    StartWithClassDiagram();
    CZyDiagramView* view = OpenFromTree(Classes());
    ASSERT_TRUE(view);
    SelectGraphAt(*view, QPoint(80, 60));
    auto* pane = frame->findChild<QLabel*>(QStringLiteral("StatusPane0"));
    ASSERT_TRUE(pane);
    ASSERT_EQ(pane->text(), QStringLiteral("Move icon(s) or Resize icon(s)"));
    ASSERT_EQ(QFontInfo(pane->font()).family(), QStringLiteral("DejaVu Sans"));
    const int needed = pane->fontMetrics().horizontalAdvance(pane->text());
    const auto layOut = [&](int width) {
        frame->resize(width, frame->height());
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
    };
    int others = 0;
    for (int i = 1; i < CMainFrame::kStatusPaneCount; ++i)
        others += frame->findChild<QLabel*>(QStringLiteral("StatusPane%1").arg(i))->width();

    // Room to spare: the text as it is.
    layOut(frame->width() - pane->width() + needed + 200);
    ASSERT_GE(pane->contentsRect().width(), needed);
    EXPECT_EQ(pane->property("shownText").toString(), pane->text());

    // Half the room it needs: the drawn text fits, ends in "…", and the tip
    // names the whole prompt.
    layOut(others + needed / 2 + 40);
    const int room = pane->contentsRect().width();
    ASSERT_LT(room, needed) << "the window kept room for the whole prompt";
    const QString shown = pane->property("shownText").toString();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_LE(pane->fontMetrics().horizontalAdvance(shown), room);
    QHelpEvent help(QEvent::ToolTip, pane->rect().center(), pane->mapToGlobal(pane->rect().center()));
    QApplication::sendEvent(pane, &help);
    EXPECT_EQ(QToolTip::text(), pane->text());
    QToolTip::hideText();
}

// With no diagram left open, whether its window was closed or the whole
// workspace, the prompt pane no longer names the last diagram's tool: it
// reads as at start.
TEST_F(MainWindowEndToEndTest, WithNoDiagramLeftThePromptPaneShowsTheIdleText)
{
    StartWithClassDiagram();
    auto* pane = frame->findChild<QLabel*>(QStringLiteral("StatusPane0"));
    auto* area = frame->findChild<QMdiArea*>(QStringLiteral("DiagramArea"));
    ASSERT_TRUE(pane && area);
    for (const bool wholeWorkspace : {false, true}) {
        SCOPED_TRACE(wholeWorkspace ? "Close Workspace" : "the diagram window closed");
        CZyDiagramView* view = OpenFromTree(Classes());
        ASSERT_TRUE(view);
        SelectGraphAt(*view, QPoint(80, 60));
        ASSERT_EQ(pane->text(), QStringLiteral("Move icon(s) or Resize icon(s)"));
        if (wholeWorkspace) {
            // The workspace was never saved; it is let go.
            env.services.answers.push_back(IUiServices::Answer::Discard);
            ASSERT_TRUE(RunMenuItem(ID_FILE_CLOSE_WORKSPACE));
        } else
            area->closeAllSubWindows();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(area->subWindowList().isEmpty());
        EXPECT_EQ(pane->text(), QStringLiteral("Ready"));
    }
}

// With a zoom or the Properties tool armed, the status bar names that tool
// after a click in the diagram and while the mouse moves on, in English and
// in Chinese; back on the Selection Tool it names the select tool again.
TEST_F(MainWindowEndToEndTest, ThePromptNamesThePaletteToolThatIsArmed)
{
    ASSERT_TRUE(env.InstallChineseLanguage());
    StartWithClassDiagram();
    CZyDiagramView* view = OpenFromTree(Classes());
    ASSERT_TRUE(view);
    const QPoint empty(view->viewport()->width() - 10, view->viewport()->height() - 10);
    auto* pane = frame->findChild<QLabel*>(QStringLiteral("StatusPane0"));
    ASSERT_TRUE(pane);
    for (const int language : {int(ID_LANGUAGE_ORIGINAL), int(ID_LANGUAGE_FIRST)}) {
        SCOPED_TRACE(language);
        frame->Registry().FindAction(language)->trigger();
        QApplication::processEvents();
        for (const int command : {int(ID_PALETTE_ZOOM_IN), int(ID_PALETTE_ZOOM_OUT), int(ID_PALETTE_ZOOM_RESET),
                                  int(ID_PALETTE_PROPERTIES)}) {
            QAction* button = frame->Registry().Action(command);
            SCOPED_TRACE(button->statusTip().toStdString());
            button->trigger();
            QApplication::processEvents();
            EXPECT_EQ(pane->text(), button->statusTip());
            viewtest::Click(*view, empty);
            viewtest::Send(*view, QEvent::MouseMove, empty - QPoint(5, 5));
            EXPECT_EQ(pane->text(), button->statusTip());
        }
        frame->Registry().Action(ID_PALETTE_SELECT)->trigger();
        viewtest::Send(*view, QEvent::MouseMove, empty);
        EXPECT_EQ(pane->text().toStdString(), view->ModifyCmd().GetMsg());
    }
}

// A button's tip that comes while the status bar is out of sight (View >
// Status Bar off, or the window hidden) is the one text the bar shows once
// it is back, not drawn over the prompt; when the pointer leaves the button
// the prompt is shown again.
TEST_F(MainWindowEndToEndTest, ATipThatCameWhileTheStatusBarWasOutOfSightIsItsOnlyText)
{
    StartWithClassDiagram();
    frame->show();
    QApplication::processEvents();
    auto* pane = frame->findChild<QLabel*>(QStringLiteral("StatusPane0"));
    ASSERT_TRUE(pane && pane->isVisible());
    QWidget* button = frame->findChild<QToolBar*>(QStringLiteral("ToolBar128"))
                          ->widgetForAction(frame->Registry().Action(ID_MODEL_NEW));
    ASSERT_TRUE(button && !button->statusTip().isEmpty());
    const struct
    {
        const char* what;
        std::function<void()> away;
        std::function<void()> back;
    } ways[] = {
        {"View > Status Bar", [&] { ASSERT_TRUE(RunMenuItem(ID_VIEW_STATUS_BAR)); },
         [&] { ASSERT_TRUE(RunMenuItem(ID_VIEW_STATUS_BAR)); }},
        {"the window hidden", [&] { frame->hide(); }, [&] { frame->show(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        way.away();
        QApplication::processEvents();
        ASSERT_FALSE(pane->isVisible());
        // The pointer comes over the button, as a hover sends its tip.
        QStatusTipEvent tip(button->statusTip());
        QApplication::sendEvent(button, &tip);
        way.back();
        QApplication::processEvents();
        ASSERT_TRUE(frame->statusBar()->isVisible());
        EXPECT_EQ(frame->statusBar()->currentMessage(), button->statusTip());
        EXPECT_FALSE(pane->isVisible()) << "the prompt is drawn under the tip";
        QStatusTipEvent leave{QString()};
        QApplication::sendEvent(button, &leave);
        QApplication::processEvents();
        EXPECT_TRUE(pane->isVisible());
    }
}

// The language switched while the pointer rests on a button of the New
// Diagram bar: the bar's tip, as the pointer gives it again, is the one text
// the status bar shows, never drawn over the prompt.
TEST_F(MainWindowEndToEndTest, AfterALanguageSwitchTheHoveredButtonsTipIsTheOnlyText)
{
    ASSERT_TRUE(env.InstallChineseLanguage());
    StartWithClassDiagram();
    frame->show();
    QApplication::processEvents();
    auto* pane = frame->findChild<QLabel*>(QStringLiteral("StatusPane0"));
    ASSERT_TRUE(pane);
    auto* bar = frame->findChild<QToolBar*>(QStringLiteral("ToolBar145"));
    ASSERT_TRUE(bar && !bar->actions().isEmpty());
    for (const int language : {int(ID_LANGUAGE_FIRST), int(ID_LANGUAGE_ORIGINAL), int(ID_LANGUAGE_FIRST)}) {
        SCOPED_TRACE(language);
        QWidget* button = bar->widgetForAction(bar->actions().last());
        ASSERT_TRUE(button);
        QStatusTipEvent hover(button->statusTip());
        QApplication::sendEvent(button, &hover);
        frame->Registry().FindAction(language)->trigger();
        QApplication::processEvents();
        // The pointer still rests there: the button's tip, in the new language.
        QStatusTipEvent again(button->statusTip());
        QApplication::sendEvent(button, &again);
        QApplication::processEvents();
        ASSERT_FALSE(frame->statusBar()->currentMessage().isEmpty());
        EXPECT_TRUE(!pane->isVisible() || pane->property("shownText").toString().isEmpty())
            << "the prompt '" << pane->text().toStdString() << "' is drawn under the tip '"
            << frame->statusBar()->currentMessage().toStdString() << "'";
        QStatusTipEvent leave{QString()};
        QApplication::sendEvent(button, &leave);
        QApplication::processEvents();
        EXPECT_TRUE(pane->isVisible());
        EXPECT_FALSE(pane->property("shownText").toString().isEmpty());
    }
}

// A workspace never saved is offered under its own name, alike in File >
// Save Workspace As and in the dialog Close Workspace opens for it.
TEST_F(MainWindowEndToEndTest, TheWorkspaceSaveDialogOffersTheWorkspaceName)
{
    StartWithClassDiagram();
    ZyWorkspace& workspace = *app->m_pWorkspaceDoc->m_pWorkspace;
    ASSERT_TRUE(workspace.GetDocumentFileName().empty());
    const QString name = QString::fromStdString(workspace.GetDocumentName()) + QStringLiteral(".zvx");
    workspace.SetModifyFlag(true);
    for (const int id : {int(ID_FILE_SAVE_WORKSPACE_AS), int(ID_FILE_CLOSE_WORKSPACE)}) {
        SCOPED_TRACE(id);
        env.services.log.clear();
        if (id == ID_FILE_CLOSE_WORKSPACE)
            env.services.answers.push_back(IUiServices::Answer::Save);
        env.services.paths.push_back(QString());
        ASSERT_TRUE(RunMenuItem(id));
        QApplication::processEvents();
        const QStringList dialogs = env.services.log.filter(QStringLiteral("save-file:"));
        ASSERT_EQ(dialogs.size(), 1) << env.services.log.join(u'\n').toStdString();
        EXPECT_TRUE(dialogs.front().endsWith(u'/' + name)) << dialogs.front().toStdString();
    }
}

TEST_F(MainWindowEndToEndTest, SelectionHandlesAreCleanSquaresOverTheBoxTheyMark)
{
    StartWithClassDiagram();
    CZyDiagramView* view = OpenFromTree(Classes());
    ASSERT_TRUE(view);
    SelectGraphAt(*view, QPoint(80, 60));
    ASSERT_EQ(view->ModifyCmd().GetAllHotObjs().size(), 1u);
    ZyDrawRoot* selected = view->ModifyCmd().GetAllHotObjs().front();
    selected->GenerateCtrlPoint();
    const QImage shot = view->viewport()->grab().toImage();
    const int ratio = qRound(shot.devicePixelRatio());
    int probed = 0;
    for (const ZyDrawPoint& handle : selected->GetCtrlPoints()) {
        const QPoint centre = view->Mapping().LogicalToDevice(QPoint(handle.x, handle.y)) - view->ScrollPosition();
        for (int y = centre.y() - 3; y < centre.y() + 3; ++y)
            for (int x = centre.x() - 3; x < centre.x() + 3; ++x) {
                const bool ring = x == centre.x() - 3 || x == centre.x() + 2 || y == centre.y() - 3 || y == centre.y() + 2;
                for (int dy = 0; dy < ratio; ++dy)
                    for (int dx = 0; dx < ratio; ++dx) {
                        const QColor seen = shot.pixelColor(x * ratio + dx, y * ratio + dy);
                        ASSERT_EQ(seen, ring ? QColor(0, 0, 0) : QColor(255, 255, 0))
                            << "handle " << handle.x << "," << handle.y << " at " << x << "," << y << " scale " << ratio;
                        ++probed;
                    }
            }
    }
    EXPECT_EQ(probed, static_cast<int>(selected->GetCtrlPoints().size()) * 36 * ratio * ratio);
}
