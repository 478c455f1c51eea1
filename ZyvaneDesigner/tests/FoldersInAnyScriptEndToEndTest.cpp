// Users name their folders in their own script ("Käse", "文档"): the real
// main window opens, creates and saves models and workspaces there, keeps
// working afterwards, and lists those files in the configuration it writes
// at exit.

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

#include "CMainFrame.h"
#include "CNewModelPropertyPage.h"
#include "CNewModelPropertySheet.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "CommandIds.h"
#include "DesignerTestEnvironment.h"
#include "MainMenuCommand.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

// Drives the application as a user would, through menu commands, clicks and scripted answers. The
// constructor prepares the home folder, Start then launches the application and fills the pointers
// the other helpers rely on, and ExitAndReadConfig comes last because it shuts the application
// down.
class FoldersInAnyScriptEndToEndTest : public testing::Test
{
protected:
    FoldersInAnyScriptEndToEndTest()
    {
        // Both this setting and the folder entry below have to be on disk before Start, since the
        // application is launched there.
        env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
        // The documents folder of a user of the Chinese desktop.
        documents = QDir(env.Home()).filePath(QStringLiteral("文档"));
        QDir().mkpath(documents);
        QFile dirs(QDir(env.Home()).filePath(QStringLiteral(".config/user-dirs.dirs")));
        if (dirs.open(QIODevice::WriteOnly))
            dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/文档\"\n");
    }

    // The files follow the option as command line arguments, which is how the first test opens its
    // first model. Until this has run, app, frame and tree are null and the helpers below must not
    // be called.
    void Start(const QStringList& files = {})
    {
        app = &env.Start(QStringList(QStringLiteral("--nologo")) + files);
        frame = app->MainFrame();
        tree = frame->ModelTree();
    }

    // Looked up afresh by name at each use, so no test holds on to a model pointer across a
    // command. The tests check for null where a model should have appeared.
    ZyvaneModel* Model(const char* name) const { return app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel(name); }

    // Clicks the model's row in the tree, because the save commands act on the selected model. A
    // missing item ends this helper but not the calling test, as ASSERT returns from the function
    // it stands in.
    void Select(ZyvaneModel* model)
    {
        QTreeWidgetItem* item = tree->FindModelItem(model);
        ASSERT_TRUE(item);
        // The rectangle of an item is given in viewport coordinates and may lie outside the
        // visible part, where a click would miss it. Scrolling comes first for that reason.
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
        QApplication::processEvents();
    }

    bool RunMenuItem(int id) { return maintest::RunMenuItem(*frame, id); }

    // Model > New Model, named in the sheet where it proposes its file.
    QString NewModel(const QString& name, QString* proposedFolder = nullptr)
    {
        QString file;
        // Runs while the menu command below is still busy with its dialog, so the captured locals
        // are alive. A dialog other than the new model sheet is rejected, which leaves the file
        // name empty.
        env.services.onDialog = [&](QDialog& dialog) {
            auto* sheet = qobject_cast<CNewModelPropertySheet*>(&dialog);
            if (!sheet)
                return int(QDialog::Rejected);
            CNewModelPropertyPage& page = *sheet->NewModelPage();
            // Read before a name is typed, so it holds the bare proposal: the folder with its
            // closing slash.
            if (proposedFolder)
                *proposedFolder = QString::fromStdString(page.GetFileName());
            page.NameEdit()->setText(name);
            // Read after the name has been set, because typing the name completes the proposed
            // path. "Käse" gives a path ending in "Käse.zvo".
            file = page.FileNameEdit()->text();
            QTest::mouseClick(sheet->Buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
            return sheet->result();
        };
        const bool ran = RunMenuItem(ID_MODEL_NEW);
        // The handler refers to locals of this function and must not outlive the call.
        env.services.onDialog = nullptr;
        return ran ? file : QString();
    }

    // Quits through File > Exit, answering no question with a save, and
    // returns the configuration written on the way out.
    QString ExitAndReadConfig()
    {
        // Queued before the command, since the question about unsaved changes would come up while
        // the command runs.
        env.services.answers.push_back(IUiServices::Answer::Discard);
        EXPECT_TRUE(RunMenuItem(ID_APP_EXIT));
        app->ExitInstance();
        env.Stop();
        // Read once the application has been shut down. If the file cannot be opened the result is
        // an empty string, and the callers' searches in it fail.
        QFile file(env.ConfigFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QStringList LockMarksUnder(const QString& folder) const
    {
        QStringList marks;
        // The marks have names starting with a dot. Without the Hidden filter the search would
        // find none, and a check for an empty list would prove nothing.
        QDirIterator it(folder, {QStringLiteral(".*.zylock")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            marks << it.next();
        return marks;
    }

    DesignerTestEnvironment env;
    QString documents;
    // Borrowed pointers, filled by Start; the fixture does not delete them.
    CZyvaneDesignerApp* app = nullptr;
    CMainFrame* frame = nullptr;
    CZyvaneModelTreeView* tree = nullptr;
};

} // namespace

TEST_F(FoldersInAnyScriptEndToEndTest, ModelsAndWorkspacesAreOpenedAndSavedThereAndListedAtExit)
{
    const QString cheese = QDir(env.Home()).filePath(QStringLiteral("Käse 中文"));
    // Made beforehand because Save As later puts a model into this subfolder. The parent folder
    // comes into being in the same call.
    ASSERT_TRUE(QDir().mkpath(cheese + QStringLiteral("/备份")));
    const QString shop = env.WriteModel(QStringLiteral("Käse 中文/Shop.zvo"), QStringLiteral("Shop"));
    const QString library = env.WriteModel(QStringLiteral("Käse 中文/Library System.zvo"), QStringLiteral("Library System"));
    ASSERT_TRUE(QFileInfo::exists(shop) && QFileInfo::exists(library));

    // Two ways of opening are covered: this model comes from the command line, the next one
    // through the menu and a scripted file choice.
    Start({shop});
    ASSERT_TRUE(Model("Shop"));

    env.services.paths.push_back(library);
    ASSERT_TRUE(RunMenuItem(ID_MODEL_OPEN));
    ASSERT_TRUE(Model("Library System")) << env.services.log.join(u',').toStdString();

    const QString created = NewModel(QStringLiteral("Käse"));
    ASSERT_TRUE(Model("Käse")) << env.services.log.join(u',').toStdString();
    // The new model lands beside the models already open, not in the documents folder, which is
    // what the proposal falls back on in the second test.
    EXPECT_EQ(created, QDir(cheese).filePath(QStringLiteral("Käse.zvo")));
    EXPECT_TRUE(QFileInfo::exists(created));

    const QString moved = QDir(cheese).filePath(QStringLiteral("备份/Shop 2.zvo"));
    Select(Model("Shop"));
    env.services.paths.push_back(moved);
    ASSERT_TRUE(RunMenuItem(ID_MODEL_SAVE_AS));
    // The model keeps its name although its file is now called "Shop 2.zvo"; only the path
    // changes.
    ASSERT_TRUE(Model("Shop"));
    EXPECT_EQ(QString::fromStdWString(Model("Shop")->GetUnicodeFileName()), moved);
    EXPECT_TRUE(QFileInfo::exists(moved));

    const QString workspace = QDir(documents).filePath(QStringLiteral("工作区 Käse.zvx"));
    env.services.paths.push_back(workspace);
    ASSERT_TRUE(RunMenuItem(ID_FILE_SAVE_WORKSPACE_AS));
    QFile workspaceFile(workspace);
    ASSERT_TRUE(workspaceFile.open(QIODevice::ReadOnly));
    const QString workspaceText = QString::fromUtf8(workspaceFile.readAll());
    // The workspace must name the place Shop was moved to, not the one it was opened from. The
    // paths are looked for as plain text, so escaped or damaged characters would fail here.
    for (const QString& member : {moved, library, created})
        EXPECT_TRUE(workspaceText.contains(member)) << workspaceText.toStdString();

    // Still at work: one more change, saved where the model now lies.
    Model("Käse")->SetModifyFlag(true);
    Select(Model("Käse"));
    ASSERT_TRUE(RunMenuItem(ID_MODEL_SAVE));
    EXPECT_FALSE(Model("Käse")->GetModifyFlag());

    const QString config = ExitAndReadConfig();
    // Shop counts twice, under its old and its new path. The ">" in front and the closing tag
    // behind pin down the whole path, so a longer path with the same ending is no match.
    for (const QString& file : {shop, library, created, moved})
        EXPECT_TRUE(config.contains(u'>' + file + QStringLiteral("</RecentModel>"))) << file.toStdString() << '\n'
                                                                                   << config.toStdString();
    EXPECT_TRUE(config.contains(u'>' + workspace + QStringLiteral("</RecentWorkspace>"))) << config.toStdString();
    EXPECT_EQ(LockMarksUnder(env.Home()), QStringList());
}

// The first New Model of a user whose documents folder is "文档".
TEST_F(FoldersInAnyScriptEndToEndTest, FirstNewModelGoesIntoTheDocumentsFolder)
{
    // Started without files, so there is no open model whose folder could be proposed.
    Start();
    QString proposed;
    const QString created = NewModel(QStringLiteral("商店"), &proposed);
    EXPECT_EQ(proposed, documents + u'/');
    ASSERT_TRUE(Model("商店")) << env.services.log.join(u',').toStdString();
    EXPECT_EQ(created, QDir(documents).filePath(QStringLiteral("商店.zvo")));
    EXPECT_TRUE(QFileInfo::exists(created));

    const QString config = ExitAndReadConfig();
    // Here the Name attribute is matched along with the path, so the name has to survive the trip
    // into the configuration as well.
    EXPECT_TRUE(config.contains(QStringLiteral("<RecentModel Name=\"商店\">") + created + QStringLiteral("</RecentModel>")))
        << config.toStdString();
}
