// File > Recent File in the real main window: greyed while no file is
// recent; otherwise a submenu of the recent models and workspaces, newest
// first, whose lines open their files, or name a file that is gone and
// offer to take it out of the list.
#include <ostream>
#include <string>
#include <tuple>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QDialog>
#include <QTreeWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "CMainFrame.h"
#include "CNewModelPropertySheet.h"
#include "CRecentModelPropertyPage.h"
#include "CRecentWorkspacePropertyPage.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "CommandIds.h"
#include "CommandRegistry.h"
#include "DesignerTestEnvironment.h"
#include "MainMenuCommand.h"
#include "RecentFile.h"
#include "RecentFileMenu.h"
#include "StringTable.h"
#include "ZyApplicationConfig.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

// The main window with its recent files, in English or Chinese.
class RecentFilesInMainWindow
{
protected:
    // Brings the program up in the chosen language. The config has to be written before env.Start,
    // which runs the program on it. A failed ASSERT in here leaves only this helper, so the tests
    // call it inside ASSERT_NO_FATAL_FAILURE to stop as well.
    void Start(bool chinese)
    {
        if (chinese) {
            ASSERT_TRUE(env.InstallChineseLanguage());
            env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\" LanguageVersion=\"简体中文\""));
        } else {
            env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
        }
        app = &env.Start({QStringLiteral("--nologo")});
        frame = app->MainFrame();
        frame->show();
        QApplication::processEvents();
    }
    // Saves a model of that name in the test's home folder and gives back its path, or an empty
    // string when SaveModelAs returns anything but 1. The model object dies with this call: only
    // the file is left, to be opened by the program later.
    QString WriteModel(const QString& file, const std::string& name) const
    {
        ZyvaneModel model(name);
        const QString path = QDir(env.Home()).filePath(file);
        return model.SaveModelAs(path.toStdString()) == 1 ? path : QString();
    }
    // Null means that no model of this name is open. The workspace is reached through app at each
    // call, so the answer is about the one open at that moment, even after a close.
    ZyvaneModel* Model(const std::string& name) const
    {
        return app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel(name);
    }
    QAction* RecentLine() const { return frame->Registry().FindAction(ID_FILE_MRU_FILE1); }
    // The File menu opened, and Recent File's submenu if it has one.
    QMenu* OpenRecentFileMenu() const
    {
        // No menu is put on the screen. aboutToShow is emitted by hand, as Qt does before a menu
        // pops up, so that the lines are brought up to date before they are looked at. This relies
        // on File being the first menu of the bar.
        QMenu* file = frame->menuBar()->actions().front()->menu();
        emit file->aboutToShow();
        // Null covers three cases: the line is not in the File menu, it is greyed, or it has no
        // submenu. Tests that need to tell them apart look at RecentLine() themselves.
        if (!file->actions().contains(RecentLine()) || !RecentLine()->isEnabled() || !RecentLine()->menu())
            return nullptr;
        QMenu* recent = RecentLine()->menu();
        emit recent->aboutToShow();
        return recent;
    }
    static QStringList Lines(const QMenu& menu)
    {
        QStringList lines;
        for (QAction* action : menu.actions())
            lines << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return lines;
    }
    // The status tip holds the plain path, while the text has a number in front and doubled
    // ampersands. Looking for the tip finds a file wherever it stands in the list.
    static QAction* LineNamed(const QMenu& menu, const QString& path)
    {
        for (QAction* action : menu.actions())
            if (action->statusTip() == path)
                return action;
        return nullptr;
    }

    DesignerTestEnvironment env;
    // Both pointers are null until Start has run and are only borrowed: the test goes through them
    // but deletes neither.
    CZyvaneDesignerApp* app = nullptr;
    CMainFrame* frame = nullptr;
};

// The parameter is the language: true runs the test in Chinese, false in English.
class RecentFileMenuEndToEndTest : public RecentFilesInMainWindow, public testing::TestWithParam<bool>
{
protected:
    // This Start hides the one with the parameter, hence the qualified call; without it the name
    // would find this method again.
    void Start() { RecentFilesInMainWindow::Start(GetParam()); }
};

// Two models opened and closed, a workspace saved: the submenu lists the
// models newest first, then the workspace; a line opens its model again.
TEST_P(RecentFileMenuEndToEndTest, ListsTheRecentFilesAndOpensTheChosenOne)
{
    const QString shop = WriteModel(QStringLiteral("shop 商店.zvo"), "Shop 商店");
    const QString depot = WriteModel(QStringLiteral("depot & co.zvo"), "Depot & Co");
    ASSERT_FALSE(shop.isEmpty() || depot.isEmpty());
    ASSERT_NO_FATAL_FAILURE(Start());
    // Nothing has been opened yet, so there is no submenu to give back.
    EXPECT_EQ(OpenRecentFileMenu(), nullptr);
    EXPECT_FALSE(RecentLine()->isEnabled());

    // The order of these two calls decides the expected list: the depot is opened last and so
    // comes first.
    ASSERT_EQ(app->OpenModelFile(shop.toStdString()), 1);
    ASSERT_EQ(app->OpenModelFile(depot.toStdString()), 1);
    const QString workspace = QDir(env.Home()).filePath(QStringLiteral("arbeit 工作.zvx"));
    // The path the save dialog is to give back is queued before the command runs, since the
    // command asks for it on the way.
    env.services.paths.push_back(workspace);
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_FILE_SAVE_WORKSPACE_AS));
    ASSERT_TRUE(QFile::exists(workspace));
    // With the workspace closed, a model found afterwards can only have come from the line chosen
    // in the menu.
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_FILE_CLOSE_WORKSPACE));
    ASSERT_FALSE(Model("Shop 商店"));

    QMenu* recent = OpenRecentFileMenu();
    ASSERT_TRUE(recent);
    // Models come before workspaces, so the last entry is the workspace saved above. Its name is
    // read from the entry because the test did not choose it.
    const QString workspaceName = RecentFileMenu::EntriesOf(*app->m_pConfig).back().name;
    // A single & in an action's text marks a shortcut letter, so a real one has to be doubled:
    // "depot & co.zvo" is shown as "depot && co.zvo".
    QString depotLine = depot;
    depotLine.replace(u'&', QStringLiteral("&&"));
    // The numbers run on across the separator: the models are 1 and 2, and the workspace after the
    // line is 3.
    EXPECT_EQ(Lines(*recent), QStringList({QStringLiteral("&1 Depot && Co (%1)").arg(depotLine),
                                           QStringLiteral("&2 Shop 商店 (%1)").arg(shop), QStringLiteral("-"),
                                           QStringLiteral("&3 %1 (%2)").arg(workspaceName, workspace)}));

    // The second line is chosen on purpose: had the menu opened its first file whatever was
    // clicked, Depot & Co would be open instead.
    QAction* line = LineNamed(*recent, shop);
    ASSERT_TRUE(line);
    line->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(Model("Shop 商店"));
    EXPECT_FALSE(Model("Depot & Co"));
}

// The start sheet's recent pages list the files in the menu's order, the
// newest first, and Enter on the row the list offers opens the newest.
TEST_P(RecentFileMenuEndToEndTest, TheStartSheetListsAndOffersAsTheMenuDoes)
{
    const QString shop = WriteModel(QStringLiteral("shop 商店.zvo"), "Shop 商店");
    const QString depot = WriteModel(QStringLiteral("depot.zvo"), "Depot");
    ASSERT_FALSE(shop.isEmpty() || depot.isEmpty());
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_EQ(app->OpenModelFile(shop.toStdString()), 1);
    ASSERT_EQ(app->OpenModelFile(depot.toStdString()), 1);
    // One workspace is saved under two names in turn, which makes two entries, with "zwei" the
    // newer one.
    for (const QString& name : {QStringLiteral("eins.zvx"), QStringLiteral("zwei 二.zvx")}) {
        env.services.paths.push_back(QDir(env.Home()).filePath(name));
        ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_FILE_SAVE_WORKSPACE_AS));
    }
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_FILE_CLOSE_WORKSPACE));
    ASSERT_FALSE(Model("Depot"));

    QStringList menuOrder;
    for (const RecentFileMenu::Entry& entry : RecentFileMenu::EntriesOf(*app->m_pConfig))
        menuOrder << entry.path;
    ASSERT_EQ(menuOrder, (QStringList{depot, shop, QDir(env.Home()).filePath(QStringLiteral("zwei 二.zvx")),
                                      QDir(env.Home()).filePath(QStringLiteral("eins.zvx"))}));
    QStringList sheetOrder;
    // Called in place of showing a dialog, with its return value as the dialog's result. Dialogs
    // other than the start sheet are turned down at once, so none of them can hold up the test.
    env.services.onDialog = [&sheetOrder](QDialog& dialog) {
        auto* sheet = dynamic_cast<CNewModelPropertySheet*>(&dialog);
        if (!sheet)
            return static_cast<int>(QDialog::Rejected);
        sheet->show();
        // Workspaces are read first and models second. The order matters twice: it is the order of
        // sheetOrder, and it leaves the models' tab in front, where the Enter below needs it.
        for (QTreeWidget* list : {sheet->RecentWorkspacePage()->List(), sheet->RecentModelPage()->List()}) {
            sheet->Tabs()->setCurrentWidget(list->parentWidget());
            // Column 1 is the one compared with the paths of the menu's entries.
            for (int row = 0; row < list->topLevelItemCount(); ++row)
                sheetOrder << list->topLevelItem(row)->text(1);
        }
        // The models' list has the keyboard: Enter opens the row it offers.
        QTreeWidget* models = sheet->RecentModelPage()->List();
        // A widget gets the keyboard only in an active window, so the sheet is activated first,
        // and the events are handled before the key is sent.
        sheet->activateWindow();
        models->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(models, Qt::Key_Return);
        return dialog.result();
    };
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_MODEL_NEW));
    // The handler holds a reference to sheetOrder, a local of this test, so it is taken out as
    // soon as the sheet is done.
    env.services.onDialog = nullptr;
    // menuOrder is depot, shop, zwei, eins at 0 to 3. The sheet was read workspaces first, which
    // gives 2, 3, 0, 1; within each kind the order is the same.
    EXPECT_EQ(sheetOrder, (QStringList{menuOrder[2], menuOrder[3], menuOrder[0], menuOrder[1]}));
    EXPECT_TRUE(Model("Depot"));
    EXPECT_FALSE(Model("Shop 商店"));
}

INSTANTIATE_TEST_SUITE_P(EnglishAndChinese, RecentFileMenuEndToEndTest, testing::Bool());

// A recent file of either kind whose file is gone, chosen in the menu.
struct GoneEntry
{
    const char* name;
    bool model;
    // What the user answers to the question; only Ok drops the entry.
    IUiServices::Answer answer;
};

class RecentFileGoneTest : public RecentFilesInMainWindow,
                           public testing::TestWithParam<std::tuple<bool, GoneEntry>>
{
};

// The line names the file, as the start sheet does, and OK takes it out of
// the list; Cancel leaves it there.
TEST_P(RecentFileGoneTest, TheLineNamesTheFileAndOffersToRemoveIt)
{
    const auto& [chinese, gone] = GetParam();
    const QString shop = WriteModel(QStringLiteral("shop 商店.zvo"), "Shop 商店");
    ASSERT_FALSE(shop.isEmpty());
    ASSERT_NO_FATAL_FAILURE(Start(chinese));
    ASSERT_EQ(app->OpenModelFile(shop.toStdString()), 1);
    QString file = shop;
    // For a workspace the model stays open and is only the content to save; the file that goes
    // missing is then the workspace's.
    if (!gone.model) {
        file = QDir(env.Home()).filePath(QStringLiteral("arbeit 工作.zvx"));
        env.services.paths.push_back(file);
        ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_FILE_SAVE_WORKSPACE_AS));
    }
    // The document is closed before its file is deleted, so that the menu line has to open the
    // file from disk.
    ASSERT_TRUE(maintest::RunMenuItem(*frame, gone.model ? ID_MODEL_CLOSE : ID_FILE_CLOSE_WORKSPACE));
    ASSERT_FALSE(Model("Shop 商店"));
    ASSERT_TRUE(QFile::remove(file));
    // Forgets what was logged while setting up, since the log is compared as a whole below.
    env.services.log.clear();

    QMenu* recent = OpenRecentFileMenu();
    ASSERT_TRUE(recent);
    QAction* line = LineNamed(*recent, file);
    ASSERT_TRUE(line);
    env.services.answers = {gone.answer};
    line->trigger();
    QApplication::processEvents();

    // Exactly one question and nothing else: no second message about a failed open may follow it.
    EXPECT_EQ(env.services.log, QStringList{QStringLiteral("ask:%1").arg(StringTable::kRecentFileGone)});
    EXPECT_EQ(env.services.askDetails, QStringList{file});
    bool listed = false;
    for (const RecentFileMenu::Entry& entry : RecentFileMenu::EntriesOf(*app->m_pConfig))
        listed = listed || entry.path == file;
    EXPECT_EQ(listed, gone.answer != IUiServices::Answer::Ok);
    // The submenu may be gone by now. When the model is removed, it was the only entry, the line
    // is greyed and the helper gives null; when the workspace is removed, the shop model keeps the
    // submenu alive.
    recent = OpenRecentFileMenu();
    EXPECT_EQ(recent && LineNamed(*recent, file), listed);
}

// Two languages times four entries make eight runs, named for example "ModelRemovedEnglish" or
// "WorkspaceKeptChinese".
INSTANTIATE_TEST_SUITE_P(
    EveryKindAndAnswer, RecentFileGoneTest,
    testing::Combine(testing::Bool(),
                     testing::Values(GoneEntry{"ModelRemoved", true, IUiServices::Answer::Ok},
                                     GoneEntry{"ModelKept", true, IUiServices::Answer::Cancel},
                                     GoneEntry{"WorkspaceRemoved", false, IUiServices::Answer::Ok},
                                     GoneEntry{"WorkspaceKept", false, IUiServices::Answer::Cancel})),
    [](const testing::TestParamInfo<std::tuple<bool, GoneEntry>>& info) {
        return std::string(std::get<1>(info.param).name) + (std::get<0>(info.param) ? "Chinese" : "English");
    });

// A document saved under a new name through the question asked before it
// closes: the save dialog's file is listed as after Save As.
struct SavedWhileClosing
{
    const char* what;
    int command;
    // The model, changed and with its folder gone, gets the new name;
    // else the workspace, never saved.
    bool model;
};

// GoogleTest finds this by its name and parameter and prints the case's words in a failure in
// place of the bytes of the struct.
void PrintTo(const SavedWhileClosing& kind, std::ostream* out)
{
    *out << kind.what;
}

class RecentAfterClosingQuestionTest : public RecentFilesInMainWindow,
                                       public testing::TestWithParam<SavedWhileClosing>
{
};

TEST_P(RecentAfterClosingQuestionTest, TheFileSavedUnderANewNameIsListed)
{
    const SavedWhileClosing& kind = GetParam();
    const QString folder = QDir(env.Home()).filePath(QStringLiteral("Laden Käse 商店"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString shop = WriteModel(QStringLiteral("Laden Käse 商店/shop 商店.zvo"), "Shop 商店");
    ASSERT_FALSE(shop.isEmpty());
    ASSERT_NO_FATAL_FAILURE(Start(false));
    ASSERT_EQ(app->OpenModelFile(shop.toStdString()), 1);
    // Opening a model has already changed the workspace. Without that flag, closing would have no
    // reason to ask about it, and the workspace cases would test nothing.
    ASSERT_TRUE(app->m_pWorkspaceDoc->m_pWorkspace->GetModifyFlag());

    QString saved = QDir(env.Home()).filePath(QStringLiteral("arbeit 工作.zvx"));
    if (kind.model) {
        Model("Shop 商店")->SetModifyFlag(true);
        // With its folder gone the model cannot be saved where it was, so answering Save leads on
        // to the save dialog and a new name.
        ASSERT_TRUE(QDir(folder).removeRecursively());
        saved = QDir(env.Home()).filePath(QStringLiteral("neu 新.zvo"));
        // Save is for the model's question, Discard for the one about the workspace, where the
        // command asks it. The order of the answers is the order of the questions.
        env.services.answers = {IUiServices::Answer::Save, IUiServices::Answer::Discard};
    } else {
        env.services.answers = {IUiServices::Answer::Save};
    }
    env.services.paths.push_back(saved);
    ASSERT_TRUE(maintest::RunMenuItem(*frame, kind.command));
    QApplication::processEvents();
    ASSERT_TRUE(QFile::exists(saved)) << env.services.log.join(u',').toStdString();

    bool listed = false;
    // Path and kind must match in the same entry: a model listed as a workspace would not count.
    for (const RecentFileMenu::Entry& entry : RecentFileMenu::EntriesOf(*app->m_pConfig))
        listed = listed || (entry.path == saved && entry.model == kind.model);
    EXPECT_TRUE(listed);
    // After Exit the main window is not used any more, so only the stored list is checked.
    if (kind.command == ID_APP_EXIT)
        return;
    QMenu* recent = OpenRecentFileMenu();
    ASSERT_TRUE(recent);
    EXPECT_TRUE(LineNamed(*recent, saved));
}

// The runs are named by number, because the descriptions contain spaces, which GoogleTest does not
// take in a test name.
INSTANTIATE_TEST_SUITE_P(
    EveryClosingQuestion, RecentAfterClosingQuestionTest,
    testing::Values(SavedWhileClosing{"workspace at Close Workspace", ID_FILE_CLOSE_WORKSPACE, false},
                    SavedWhileClosing{"workspace at Exit", ID_APP_EXIT, false},
                    SavedWhileClosing{"model at Close Workspace", ID_FILE_CLOSE_WORKSPACE, true},
                    SavedWhileClosing{"model at Exit", ID_APP_EXIT, true},
                    SavedWhileClosing{"model at Close Model", ID_MODEL_CLOSE, true}),
    [](const testing::TestParamInfo<SavedWhileClosing>& info) { return std::to_string(info.index); });

} // namespace
