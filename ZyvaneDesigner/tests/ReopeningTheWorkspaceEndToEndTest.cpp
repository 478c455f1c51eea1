// The workspace that is open, opened again over itself through every command
// that reads a workspace file, in the real main window, while two of its
// models hold unsaved work: Cancel to the closing question keeps everything
// as it is; Save writes the models, and the workspace read afterwards shows
// what was saved, so that the next save does not write the older state back.
#include <functional>
#include <ostream>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

#include "CMainFrame.h"
#include "CNewModelPropertySheet.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "ClassDiagram.h"
#include "CommandIds.h"
#include "CommandRegistry.h"
#include "DesignerTestEnvironment.h"
#include "ElementTypeCode.h"
#include "MainMenuCommand.h"
#include "StringTable.h"
#include "ZyDiagram.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

using Answer = IUiServices::Answer;

class DayInMainWindow;

// One way of naming day.zvx to the program; each leaves the answers to the
// closing questions to the test.
struct OpeningCommand
{
    const char* name;
    std::function<void(DayInMainWindow&)> run;
};

void PrintTo(const OpeningCommand& command, std::ostream* out)
{
    *out << command.name;
}

class DayInMainWindow
{
public:
    // day.zvx open with Inventory (its class diagram "Classes") and Orders.
    void StartWithDay()
    {
        env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
        const QString inventory = WriteModel("Inventory 库存");
        const QString orders = WriteModel("Orders");
        ASSERT_FALSE(inventory.isEmpty() || orders.isEmpty());
        app = &env.Start({QStringLiteral("--nologo")});
        frame = app->MainFrame();
        frame->show();
        QApplication::processEvents();
        ASSERT_EQ(app->OpenModelFile(inventory.toStdString()), 1);
        ASSERT_EQ(app->OpenModelFile(orders.toStdString()), 1);
        day = QDir(env.Home()).filePath(QStringLiteral("day 日.zvx"));
        env.services.paths = {day};
        ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_FILE_SAVE_WORKSPACE_AS));
        ASSERT_FALSE(Workspace().GetModifyFlag());
        env.services.log.clear();
    }
    // The day's work: Inventory's diagram renamed, a class added to Orders.
    void ChangeBothModels()
    {
        ZyvaneModel* inventory = Model("Inventory 库存");
        ZyvaneModel* orders = Model("Orders");
        ASSERT_TRUE(inventory && orders);
        ZyDiagram* classes = inventory->GetDefaultPkg()->SearchDiagram("Classes", ClassDiagramCode);
        ASSERT_NE(classes, nullptr);
        ASSERT_TRUE(classes->SetName("Comp view"));
        inventory->SetModifyFlag(true);
        ASSERT_NE(orders->GetDefaultPkg()->CreateClass("Invoice"), nullptr);
        ASSERT_TRUE(orders->IsDocumentModified());
    }

    QString WriteModel(const std::string& name) const
    {
        ZyvaneModel model(name);
        model.GetDefaultPkg()->AddDiagram(new ClassDiagram("Classes", model.GetDefaultPkg()), false);
        const QString path = QDir(env.Home()).filePath(QString::fromStdString(name) + QStringLiteral(".zvo"));
        return model.SaveModelAs(path.toStdString()) == 1 ? path : QString();
    }
    ZyWorkspace& Workspace() const { return *app->m_pWorkspaceDoc->m_pWorkspace; }
    ZyvaneModel* Model(const std::string& name) const { return Workspace().SearchUMLModel(name); }
    bool TreeShows(const QString& text) const
    {
        return !frame->ModelTree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive).isEmpty();
    }
    // What the day's files hold, read anew.
    static std::unique_ptr<ZyvaneModel> Stored(const QString& file)
    {
        return std::unique_ptr<ZyvaneModel>(ZyvaneModel::ReadModel(file.toStdWString()));
    }

    DesignerTestEnvironment env;
    CZyvaneDesignerApp* app = nullptr;
    CMainFrame* frame = nullptr;
    QString day;
};

class ReopeningTheWorkspace : public DayInMainWindow, public testing::TestWithParam<OpeningCommand>
{
};

class OpeningAnOpenModel : public DayInMainWindow, public testing::Test
{
};

void ChooseInFileDialog(DayInMainWindow& test, int command)
{
    test.env.services.paths = {test.day};
    ASSERT_TRUE(maintest::RunMenuItem(*test.frame, command));
}

void ChooseInRecentFileMenu(DayInMainWindow& test)
{
    QMenu* file = test.frame->menuBar()->actions().front()->menu();
    emit file->aboutToShow();
    QAction* recentLine = test.frame->Registry().FindAction(ID_FILE_MRU_FILE1);
    ASSERT_TRUE(recentLine && recentLine->isEnabled() && recentLine->menu());
    emit recentLine->menu()->aboutToShow();
    for (QAction* line : recentLine->menu()->actions())
        if (line->statusTip() == test.day) {
            line->trigger();
            return;
        }
    FAIL() << "day.zvx is not in File > Recent File";
}

// Model > New Model's sheet, its Recent workspaces page, day.zvx's row, OK.
void ChooseOnStartSheet(DayInMainWindow& test)
{
    test.env.services.onDialog = [&test](QDialog& dialog) {
        auto* tabs = dialog.findChild<QTabWidget*>();
        if (!tabs)
            return static_cast<int>(QDialog::Rejected);
        tabs->setCurrentIndex(CNewModelPropertySheet::kRecentWorkspacePage);
        auto* list = tabs->currentWidget()->findChild<QTreeWidget*>(QStringLiteral("recentList"));
        const QList<QTreeWidgetItem*> rows = list ? list->findItems(test.day, Qt::MatchExactly, 1) : QList<QTreeWidgetItem*>();
        if (rows.isEmpty())
            return static_cast<int>(QDialog::Rejected);
        list->setCurrentItem(rows.front());
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return dialog.result();
    };
    ASSERT_TRUE(maintest::RunMenuItem(*test.frame, ID_MODEL_NEW));
    test.env.services.onDialog = nullptr;
}

// Ctrl+O, File > Open's key, with day.zvx chosen.
void PressCtrlO(DayInMainWindow& test)
{
    test.env.services.paths = {test.day};
    test.frame->activateWindow();
    QApplication::processEvents();
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : test.frame;
    QTest::keyClick(focus, Qt::Key_O, Qt::ControlModifier);
}

void DropOnMainWindow(DayInMainWindow& test)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(test.day)});
    // Entering makes the window the drag's target, as a real drag does.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(test.frame, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(test.frame, &drop);
}

TEST_P(ReopeningTheWorkspace, TheWorkspaceInHandIsSettledBeforeTheFileIsRead)
{
    ASSERT_NO_FATAL_FAILURE(StartWithDay());
    ASSERT_NO_FATAL_FAILURE(ChangeBothModels());
    ZyvaneModel* inventory = Model("Inventory 库存");

    // Cancel: the workspace in hand stays, with its unsaved work.
    env.services.answers = {Answer::Cancel};
    ASSERT_NO_FATAL_FAILURE(GetParam().run(*this));
    QApplication::processEvents();
    ASSERT_EQ(Model("Inventory 库存"), inventory) << env.services.log.join(u'\n').toStdString();
    EXPECT_TRUE(inventory->IsDocumentModified());
    EXPECT_NE(Model("Orders")->GetDefaultPkg()->SearchClass("Invoice"), nullptr);

    // Save to both questions: what was saved is what the workspace shows.
    env.services.log.clear();
    env.services.answers = {Answer::Save, Answer::Save};
    ASSERT_NO_FATAL_FAILURE(GetParam().run(*this));
    QApplication::processEvents();
    EXPECT_EQ(env.services.log.filter(QStringLiteral("ask:")).size(), 2) << env.services.log.join(u'\n').toStdString();
    ASSERT_NE(Model("Inventory 库存"), nullptr);
    ASSERT_NE(Model("Orders"), nullptr);
    EXPECT_NE(Model("Inventory 库存")->GetDefaultPkg()->SearchDiagram("Comp view", ClassDiagramCode), nullptr);
    EXPECT_NE(Model("Orders")->GetDefaultPkg()->SearchClass("Invoice"), nullptr);
    EXPECT_TRUE(TreeShows(QStringLiteral("Comp view")));
    EXPECT_TRUE(TreeShows(QStringLiteral("Invoice")));
    EXPECT_FALSE(Model("Inventory 库存")->IsDocumentModified());

    // Saved once more, the files keep the day's work.
    Model("Orders")->SetModifyFlag(true);
    Model("Inventory 库存")->SetModifyFlag(true);
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_FILE_SAVE_ALL));
    const auto orders = Stored(QDir(env.Home()).filePath(QStringLiteral("Orders.zvo")));
    const auto stored = Stored(QDir(env.Home()).filePath(QStringLiteral("Inventory 库存.zvo")));
    ASSERT_TRUE(orders && stored);
    EXPECT_NE(orders->GetDefaultPkg()->SearchClass("Invoice"), nullptr);
    EXPECT_NE(stored->GetDefaultPkg()->SearchDiagram("Comp view", ClassDiagramCode), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    EveryCommandThatReadsAWorkspace, ReopeningTheWorkspace,
    testing::Values(
        OpeningCommand{"OpenWorkspace",
                       [](DayInMainWindow& test) { ChooseInFileDialog(test, ID_FILE_OPEN_WORKSPACE); }},
        OpeningCommand{"FileOpenByItsKey", &PressCtrlO},
        OpeningCommand{"RecentFileMenu", &ChooseInRecentFileMenu},
        OpeningCommand{"StartSheetRecentWorkspaces", &ChooseOnStartSheet},
        OpeningCommand{"DroppedOnTheMainWindow", &DropOnMainWindow}),
    [](const testing::TestParamInfo<OpeningCommand>& info) { return std::string(info.param.name); });

// Opening the file of a model that is open replaces nothing: it is refused,
// and the open model keeps its unsaved work without a question.
TEST_F(OpeningAnOpenModel, IsRefusedAndTheOpenModelKeepsItsWork)
{
    ASSERT_NO_FATAL_FAILURE(StartWithDay());
    ASSERT_NO_FATAL_FAILURE(ChangeBothModels());
    ZyvaneModel* orders = Model("Orders");
    env.services.paths = {QDir(env.Home()).filePath(QStringLiteral("Orders.zvo"))};
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_MODEL_OPEN));
    EXPECT_EQ(env.services.Count(QStringLiteral("message:%1").arg(StringTable::kModelNameExists)), 1);
    EXPECT_TRUE(env.services.log.filter(QStringLiteral("ask:")).isEmpty()) << env.services.log.join(u'\n').toStdString();
    ASSERT_EQ(Model("Orders"), orders);
    EXPECT_TRUE(orders->IsDocumentModified());
    EXPECT_NE(orders->GetDefaultPkg()->SearchClass("Invoice"), nullptr);
}

} // namespace
