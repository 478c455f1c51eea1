// Code > Setting For Generate Code in the real main window: the code folder
// is stored in the model's file, so a folder chosen there makes the model
// changed (closing asks to save it), while looking, Cancel or the same
// folder again change nothing.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

#include "CMainFrame.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "CommandIds.h"
#include "CommandRegistry.h"
#include "DesignerTestEnvironment.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

// Drives the code folder sheet through the real main window, once for each row of a table, and
// compares the model's modify flag, its stored folder and the star at the end of its tree item
// with what the row expects. The test starts the application on a model file, selects the model in
// the tree and installs a dialog handler, which has to be in place before the menu action is
// triggered. The handler notes the folder shown, queues the answer for Browse and lets
// WorkTheSheet press the buttons.
struct SettingCase
{
    const char* what;
    bool browse;                     // Browse... is pressed and a folder chosen
    // Selects the path queued for Browse; it also switches off the last comparison of the stored
    // path, because the same folder may be spelled differently.
    bool chooseTheCurrentFolder;     // the folder chosen is the one shown
    std::vector<const char*> presses; // the sheet's buttons, in order
    bool changesTheModel;
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// SettingCase; without it a failing row would be printed as raw bytes.
void PrintTo(const SettingCase& setting, std::ostream* out)
{
    *out << setting.what;
}

class CodeFolderSettingEndToEndTest : public testing::TestWithParam<SettingCase>
{
};

// The sheet's buttons as the user presses them; the result is the sheet's own.
int WorkTheSheet(QDialog& sheet, const SettingCase& setting)
{
    // The click takes the path that the dialog handler has already queued, so the handler pushes
    // it before calling here.
    if (setting.browse)
        sheet.findChild<QPushButton*>(QStringLiteral("Browse"))->click();
    for (const char* button : setting.presses) {
        QPushButton* pressed = sheet.findChild<QPushButton*>(QString::fromLatin1(button));
        // A button that is absent or disabled ends the sequence, so the presses after it are not
        // made either.
        if (!pressed || !pressed->isEnabled())
            break;
        pressed->click();
    }
    return sheet.result();
}

} // namespace

TEST_P(CodeFolderSettingEndToEndTest, ChosenFolderMarksTheModelChanged)
{
    const SettingCase& setting = GetParam();
    DesignerTestEnvironment env;
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    const QString documents = QDir(env.Home()).filePath(QStringLiteral("文档"));
    const QString code = QDir(documents).filePath(QStringLiteral("代码"));
    ASSERT_TRUE(QDir().mkpath(code));
    const QString modelFile = env.WriteModel(QStringLiteral("文档/Library System.zvo"), QStringLiteral("Library System"));

    CZyvaneDesignerApp& app = env.Start({QStringLiteral("--nologo"), modelFile});
    CMainFrame* frame = app.MainFrame();
    CZyvaneModelTreeView* tree = frame->ModelTree();
    ZyvaneModel* model = app.m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Library System");
    ASSERT_TRUE(model);
    // The flag has to start clear, or the rows that expect a change would pass without one.
    ASSERT_FALSE(model->GetModifyFlag());
    QTreeWidgetItem* item = tree->FindModelItem(model);
    ASSERT_TRUE(item);
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
    QApplication::processEvents();

    const std::wstring before = model->GetCodePath();
    QString shown;
    env.services.onDialog = [&](QDialog& sheet) {
        shown = sheet.findChild<QLineEdit*>(QStringLiteral("DirectoryEdit"))->text();
        // Cleaning the path can alter its text, for instance by dropping a slash at its end, while
        // it still names the folder shown.
        if (setting.browse)
            env.services.paths.push_back(setting.chooseTheCurrentFolder ? QDir::cleanPath(shown) : code);
        return WorkTheSheet(sheet, setting);
    };
    QAction* settings = frame->Registry().FindAction(ID_CODE_GENERATE_SETTINGS);
    bool ran = false;
    for (QAction* popup : frame->menuBar()->actions())
        if (QMenu* menu = popup->menu(); menu && !ran) {
            // The menu is never opened on screen, so its signal is sent by hand; whatever is
            // connected to it runs before the action is asked whether it is enabled.
            emit menu->aboutToShow();
            if (menu->actions().contains(settings) && settings->isEnabled()) {
                settings->trigger();
                ran = true;
            }
        }
    QApplication::processEvents();
    // Without this check and the next, a sheet that never opened would satisfy the rows that
    // expect no change.
    ASSERT_TRUE(ran);
    ASSERT_FALSE(shown.isEmpty());

    EXPECT_EQ(model->GetModifyFlag(), setting.changesTheModel) << setting.what;
    // The item is looked up afresh, since the tree may have rebuilt its items while the events
    // were processed.
    EXPECT_EQ(tree->FindModelItem(model)->text(0).endsWith(u'*'), setting.changesTheModel)
        << setting.what << ": " << tree->FindModelItem(model)->text(0).toStdString();
    if (setting.changesTheModel) {
        EXPECT_EQ(QString::fromStdWString(model->GetCodePath()), code) << setting.what;
    } else if (!setting.chooseTheCurrentFolder) {
        EXPECT_EQ(model->GetCodePath(), before) << setting.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CodeFolderSettingEndToEndTest,
    testing::Values(SettingCase{"a new folder, OK", true, false, {"OkButton"}, true},
                    SettingCase{"a new folder, Apply, then Cancel", true, false, {"ApplyButton", "CancelButton"}, true},
                    SettingCase{"a new folder, Cancel", true, false, {"CancelButton"}, false},
                    SettingCase{"no folder chosen, OK", false, false, {"OkButton"}, false},
                    SettingCase{"the folder shown chosen again, OK", true, true, {"OkButton"}, false}));
