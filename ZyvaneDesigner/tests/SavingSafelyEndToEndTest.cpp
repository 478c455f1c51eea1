// Saving through the real main window when the file on disk is not simply
// there for the taking: made read-only by the user, in a folder that is gone,
// changed by another copy of the program, held open by another copy, or on a
// disk that is full. Nothing is replaced unasked, and the user is told why.
// Every save also shows that it works, as reading does: the window is painted
// again with the step in the status bar and the busy cursor before the file
// is written, and the prompt that was there comes back before the user is
// told anything.

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <climits>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "CMainFrame.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CommandIds.h"
#include "CommandRegistry.h"
#include "CZyvaneModelTreeView.h"
#include "DesignerTestEnvironment.h"
#include "MainMenuCommand.h"
#include "StatusPaneWatcher.h"
#include "StringTable.h"
#include "ZyFactory.h"
#include "ZyClass.h"
#include "ZyFileLock.h"
#include "ZyPackage.h"
#include "ZySafeFile.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

class SavingSafelyEndToEndTest : public testing::Test
{
protected:
    SavingSafelyEndToEndTest() { env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\"")); }

    void StartWith(const QString& path)
    {
        modelPath = path;
        app = &env.Start({QStringLiteral("--nologo"), modelPath});
        frame = app->MainFrame();
        // The workspace the model joined is not what these tests save.
        app->m_pWorkspaceDoc->m_pWorkspace->SetModifyFlag(false);
    }

    ZyvaneModel* Model(const char* name = "Shop2") const
    {
        return app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel(name);
    }

    // A change the user makes: a new class in the default package.
    void AddClass(const char* name)
    {
        Model()->GetDefaultPkg()->CreateClass(name);
        Model()->SetModifyFlag(true);
    }

    // The command as the user runs it from its menu, the menu's states
    // taken first.
    bool RunMenuItem(int id) { return maintest::RunMenuItem(*frame, id); }

    void PressCtrlS() { maintest::PressCtrlS(*frame); }

    std::string Log() const { return env.services.log.join(u',').toStdString(); }

    QString Path(const char* name) const { return QDir(env.Home()).filePath(QString::fromUtf8(name)); }
    ZyWorkspace& Workspace() const { return *app->m_pWorkspaceDoc->m_pWorkspace; }

    // The tree item clicked, as the user picks what a Model or Library
    // command acts on.
    void Click(QTreeWidgetItem* item)
    {
        CZyvaneModelTreeView* tree = frame->ModelTree();
        ASSERT_TRUE(item);
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
        QApplication::processEvents();
    }

    // The message pane of the status bar, showing the prompt the select
    // tool leaves there.
    QLabel* PaneShowingThePrompt()
    {
        frame->SetPaneText(0, kToolPrompt);
        return frame->findChild<QLabel*>(QStringLiteral("StatusPane0"));
    }

    const QString kToolPrompt = QStringLiteral("Please Select icon(s)");

    DesignerTestEnvironment env;
    QString modelPath;
    CZyvaneDesignerApp* app = nullptr;
    CMainFrame* frame = nullptr;
};

QByteArray BytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The classes of the model file at `path`, read as the next start reads it.
bool FileHasClass(const QString& path, const char* name)
{
    std::unique_ptr<ZyvaneModel> model(ZyvaneModel::ReadModel(path.toStdString()));
    return model && model->GetDefaultPkg()->SearchClass(name);
}

std::string ThisHost()
{
    char name[HOST_NAME_MAX + 1] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

} // namespace

// The rename of the safe writer needs only the folder's permission: a model
// the user made read-only must be refused by every save command, with the
// file named, and the changes kept open for Save As. No write bit at all
// makes the file read-only for the superuser as well.
TEST_F(SavingSafelyEndToEndTest, ReadOnlyModelIsNotReplacedByAnySaveCommand)
{
    StartWith(env.WriteModel(QStringLiteral("Shop2.zvo"), QStringLiteral("Shop2")));
    ASSERT_TRUE(Model());
    ASSERT_EQ(::chmod(modelPath.toUtf8().constData(), 0444), 0);
    const QByteArray before = BytesOf(modelPath);
    struct Case
    {
        const char* name;
        std::function<void()> save;
    };
    const Case cases[] = {
        {"Model > Save", [this] { ASSERT_TRUE(RunMenuItem(ID_MODEL_SAVE)); }},
        {"File > Save All", [this] { ASSERT_TRUE(RunMenuItem(ID_FILE_SAVE_ALL)); }},
        {"Ctrl+S", [this] { PressCtrlS(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddClass("Customer");
        env.services.log.clear();

        c.save();

        EXPECT_EQ(BytesOf(modelPath), before);
        struct stat info;
        ASSERT_EQ(::stat(modelPath.toUtf8().constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0444u);
        EXPECT_TRUE(Model()->GetModifyFlag());
        ASSERT_EQ(env.services.log.size(), 1) << Log();
        const QString told = env.services.log.front();
        EXPECT_TRUE(told.startsWith(QStringLiteral("warning:"))) << Log();
        EXPECT_TRUE(told.contains(modelPath)) << Log();
        EXPECT_TRUE(told.contains(QStringLiteral("read-only"))) << Log();
        EXPECT_TRUE(told.contains(QStringLiteral("Save As"))) << Log();
    }

    // Save As is the way out.
    const QString elsewhere = QDir(env.Home()).filePath(QStringLiteral("Shop2-mine.zvo"));
    env.services.paths.push_back(elsewhere);
    ASSERT_TRUE(RunMenuItem(ID_MODEL_SAVE_AS));
    EXPECT_FALSE(Model()->GetModifyFlag());
    EXPECT_TRUE(FileHasClass(elsewhere, "Customer"));
    EXPECT_EQ(BytesOf(modelPath), before);
}

// A model whose folder is gone, or cannot take a new file, is saved
// elsewhere: the user is told why before the save dialog opens.
TEST_F(SavingSafelyEndToEndTest, FolderThatIsGoneOrNotWritableIsExplainedBeforeTheSaveDialog)
{
    struct Case
    {
        const char* name;
        const char* says;
        std::function<void(const QString& folder)> spoil;
        std::function<void(const QString& folder)> mend;
    };
    std::vector<Case> cases = {
        {"folder is gone", "no longer exists",
         [](const QString& folder) { QDir().rename(folder, folder + QStringLiteral("-moved")); },
         [](const QString& folder) { QDir().rename(folder + QStringLiteral("-moved"), folder); }},
    };
    // Permissions do not stop the superuser.
    if (::geteuid() != 0)
        cases.push_back({"folder cannot be written", "cannot be written",
                         [](const QString& folder) { ::chmod(folder.toUtf8().constData(), 0555); },
                         [](const QString& folder) { ::chmod(folder.toUtf8().constData(), 0755); }});
    const QString folder = QDir(env.Home()).filePath(QStringLiteral("models"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("Shop2.zvo"));
    ASSERT_TRUE(QFile::rename(env.WriteModel(QStringLiteral("Shop2.zvo"), QStringLiteral("Shop2")), path));
    StartWith(path);
    ASSERT_TRUE(Model());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddClass("Customer");
        c.spoil(folder);
        env.services.log.clear();

        ASSERT_TRUE(RunMenuItem(ID_MODEL_SAVE));
        c.mend(folder);

        // Told first, then asked where; the user cancels.
        ASSERT_EQ(env.services.log.size(), 2) << Log();
        const QString told = env.services.log.at(0);
        EXPECT_TRUE(told.startsWith(QStringLiteral("warning:"))) << Log();
        EXPECT_TRUE(told.contains(folder)) << Log();
        EXPECT_TRUE(told.contains(QString::fromLatin1(c.says))) << Log();
        EXPECT_TRUE(env.services.log.at(1).startsWith(QStringLiteral("save-file:"))) << Log();
        EXPECT_TRUE(Model()->GetModifyFlag());
    }
}

// Two copies of the program on one model: the second save asks before it
// replaces what the other copy saved, and each answer keeps what it says.
TEST_F(SavingSafelyEndToEndTest, SaveAsksBeforeReplacingAFileAnotherCopySaved)
{
    using Answer = IUiServices::ChangedFileAnswer;
    struct Case
    {
        const char* name;
        Answer answer;
        bool fileHasOthers;
        bool fileHasMine;
        bool stillChanged;
    };
    const Case cases[] = {
        {"cancel", Answer::Cancel, true, false, true},
        {"overwrite", Answer::Overwrite, false, true, false},
        {"save as", Answer::SaveAs, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith(env.WriteModel(QStringLiteral("Shop2.zvo"), QStringLiteral("Shop2")));
        ASSERT_TRUE(Model());
        AddClass("Customer");

        // The other copy saves its own change, as its safe writer does: a new
        // file renamed over the old one.
        const QString others = QDir(env.Home()).filePath(QStringLiteral("others.zvo"));
        {
            ZyvaneModel other("Shop2");
            other.GetDefaultPkg()->CreateClass("Order");
            ASSERT_EQ(other.SaveModelAs(others.toStdString()), 1);
        }
        ASSERT_EQ(std::rename(others.toUtf8().constData(), modelPath.toUtf8().constData()), 0);

        env.services.log.clear();
        env.services.changedFileAnswers = {c.answer};
        const QString mine = QDir(env.Home()).filePath(QStringLiteral("Shop2-mine.zvo"));
        env.services.paths = {mine};
        PressCtrlS();

        ASSERT_GE(env.services.log.size(), 1) << Log();
        EXPECT_TRUE(env.services.log.front().startsWith(QStringLiteral("ask-changed:"))) << Log();
        EXPECT_TRUE(env.services.log.front().contains(modelPath)) << Log();
        EXPECT_EQ(FileHasClass(modelPath, "Order"), c.fileHasOthers);
        EXPECT_EQ(FileHasClass(modelPath, "Customer"), c.fileHasMine);
        EXPECT_EQ(Model()->GetModifyFlag(), c.stillChanged);
        if (c.answer == Answer::SaveAs) {
            EXPECT_TRUE(FileHasClass(mine, "Customer"));
            EXPECT_EQ(QString::fromStdString(Model()->GetDocumentFileName()), mine);
        }

        // Once this copy's version is on disk, the next save asks nothing.
        if (!c.stillChanged) {
            AddClass("Invoice");
            env.services.log.clear();
            PressCtrlS();
            EXPECT_TRUE(env.services.log.isEmpty()) << Log();
            EXPECT_FALSE(Model()->GetModifyFlag());
        }
        env.Stop();
        QFile::remove(mine);
    }
}

// A model open in this copy carries a mark beside it that another copy sees
// when it opens the same file; a mark whose process is gone is not believed.
TEST_F(SavingSafelyEndToEndTest, OpeningAModelAnotherCopyHoldsSaysSoAndStillOpensIt)
{
    const QString path = env.WriteModel(QStringLiteral("Shop2.zvo"), QStringLiteral("Shop2"));
    const std::string mark = ZyFileLock::MarkPathOf(path.toStdString());
    const pid_t ended = [] {
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(0);
        ::waitpid(child, nullptr, 0);
        return child;
    }();
    struct Case
    {
        const char* name;
        long holder; // 0: no mark
        bool told;
    };
    const Case cases[] = {
        {"no other copy", 0, false},
        {"another copy runs", static_cast<long>(::getppid()), true},
        {"the other copy ended", static_cast<long>(ended), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string others = std::to_string(c.holder) + " " + ThisHost() + "\n";
        if (c.holder) {
            ASSERT_TRUE(ZySafeFile::WriteWhole(mark, others));
        }
        env.services.log.clear();

        StartWith(path);

        ASSERT_TRUE(Model());
        const QStringList told = env.services.log.filter(QStringLiteral("warning:"));
        ASSERT_EQ(told.size(), c.told ? 1 : 0) << Log();
        std::string now;
        ASSERT_TRUE(ZySafeFile::ReadWhole(mark, now));
        if (c.told) {
            EXPECT_TRUE(told.front().contains(path)) << Log();
            EXPECT_TRUE(told.front().contains(QString::number(c.holder))) << Log();
            EXPECT_TRUE(told.front().contains(QStringLiteral("Save As"))) << Log();
            EXPECT_EQ(now, others);
            // The other copy lets go (closes it, saves it elsewhere): at the
            // next look this copy marks the file, without telling again.
            ::unlink(mark.c_str());
            ASSERT_TRUE(app->m_pWorkspaceDoc->WatchesFileLocks());
            app->m_pWorkspaceDoc->UpdateFileLocks();
            ASSERT_TRUE(ZySafeFile::ReadWhole(mark, now));
            EXPECT_EQ(now, std::to_string(::getpid()) + " " + ThisHost() + "\n");
            EXPECT_EQ(env.services.log.filter(QStringLiteral("warning:")).size(), 1) << Log();
            ASSERT_TRUE(ZySafeFile::WriteWhole(mark, others));
        } else {
            EXPECT_EQ(now, std::to_string(::getpid()) + " " + ThisHost() + "\n");
        }

        // Closing the model takes this copy's mark away and leaves another's.
        app->m_pWorkspaceDoc->m_pWorkspace->SetModifyFlag(false);
        ASSERT_TRUE(RunMenuItem(ID_MODEL_CLOSE));
        ASSERT_FALSE(Model());
        EXPECT_EQ(QFileInfo::exists(QString::fromStdString(mark)), c.told);
        env.Stop();
        ::unlink(mark.c_str());
    }

    // Quitting takes the mark away too.
    StartWith(path);
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(mark)));
    env.services.answers = {IUiServices::Answer::Discard};
    ASSERT_TRUE(RunMenuItem(ID_APP_EXIT));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(mark)));
}

// A workspace whose files another copy holds, opened in this one (in either
// interface language): one box names every file held, instead of one box
// after another; a single file held keeps its own message.
TEST_F(SavingSafelyEndToEndTest, OpeningAWorkspaceAnotherCopyHoldsTellsOnceForAllItsFiles)
{
    const QString shop = env.WriteModel(QStringLiteral("Shop2.zvo"), QStringLiteral("Shop2"));
    const QString yard = env.WriteModel(QStringLiteral("Yard 院子.zvo"), QStringLiteral("Yard"));
    const QString team = Path("team 团队.zvx");
    StartWith(shop);
    ASSERT_EQ(app->OpenModelFile(yard.toStdString()), 1);
    env.services.paths = {team};
    ASSERT_TRUE(RunMenuItem(ID_FILE_SAVE_WORKSPACE_AS));
    env.Stop();
    const std::string others = std::to_string(::getppid()) + " " + ThisHost() + "\n";
    for (const QString& held : {shop, yard, team})
        ASSERT_TRUE(ZySafeFile::WriteWhole(ZyFileLock::MarkPathOf(held.toStdString()), others));

    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese);
        if (chinese) {
            ASSERT_TRUE(env.InstallChineseLanguage());
            env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\" LanguageVersion=\"简体中文\""));
        }
        env.services.log.clear();
        StartWith(team);
        ASSERT_TRUE(Model("Yard"));
        const QStringList told = env.services.log.filter(QStringLiteral("warning:"));
        ASSERT_EQ(told.size(), 1) << Log();
        for (const QString& held : {shop, yard, team})
            EXPECT_TRUE(told.front().contains(held)) << told.front().toStdString();
        EXPECT_TRUE(told.front().contains(QString::number(::getppid())));
        EXPECT_TRUE(told.front().startsWith(QStringLiteral("warning:") +
                                            StringTable::Text(StringTable::kOpenInAnotherCopyList)));
        EXPECT_EQ(told.front().contains(QStringLiteral("另一个 Zyvane 副本")), chinese) << told.front().toStdString();
        env.Stop();
    }
    for (const QString& held : {shop, yard, team})
        ::unlink(ZyFileLock::MarkPathOf(held.toStdString()).c_str());
}

// A disk that fills during the save: the user gets the system's reason with
// the warning icon, and the file and the changes are kept. A small file
// system of its own makes the disk full; mounting one needs the superuser.
TEST_F(SavingSafelyEndToEndTest, SaveOnAFullDiskGivesTheReason)
{
    const QString disk = QDir(env.Home()).filePath(QStringLiteral("small-disk"));
    ASSERT_TRUE(QDir().mkpath(disk));
    if (::mount("tmpfs", disk.toUtf8().constData(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "a small file system cannot be mounted here";
    struct Unmount
    {
        QString at;
        ~Unmount() { ::umount2(at.toUtf8().constData(), MNT_DETACH); }
    } unmount{disk};
    const QString path = QDir(disk).filePath(QStringLiteral("Shop2.zvo"));
    ASSERT_TRUE(QFile::copy(env.WriteModel(QStringLiteral("Shop2.zvo"), QStringLiteral("Shop2")), path));
    StartWith(path);
    ASSERT_TRUE(Model());
    const QByteArray before = BytesOf(path);
    // The rest of the disk taken by another file.
    {
        QFile filler(QDir(disk).filePath(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    AddClass("Customer");
    env.services.log.clear();

    ASSERT_TRUE(RunMenuItem(ID_MODEL_SAVE));

    ASSERT_EQ(env.services.log.size(), 1) << Log();
    const QString told = env.services.log.front();
    EXPECT_TRUE(told.startsWith(QStringLiteral("warning:"))) << Log();
    EXPECT_TRUE(told.contains(path)) << Log();
    EXPECT_TRUE(told.contains(QStringLiteral("No space left on device"))) << Log();
    EXPECT_EQ(BytesOf(path), before);
    EXPECT_TRUE(Model()->GetModifyFlag());
    env.Stop();
}

TEST_F(SavingSafelyEndToEndTest, EverySaveShowsItsStepWhileItWritesAndThenThePromptAgain)
{
    {
        ZyFactory factory;
        ZyPackage* shapes = factory.ProducePackage("Shapes", nullptr, nullptr, 1);
        ASSERT_EQ(shapes->SaveLibraryAs(Path("Shapes.zvk").toStdWString().c_str()), 1);
        factory.DestoryPackage(&shapes);
    }
    StartWith(env.WriteModel(QStringLiteral("Shop2.zvo"), QStringLiteral("Shop2")));
    ASSERT_EQ(app->OpenFileByPath(Path("Shapes.zvk").toStdString()), 1);
    ZyPackage* library = Workspace().SearchLibrary("Shapes");
    ASSERT_TRUE(library);
    ASSERT_TRUE(Model());
    struct Case
    {
        const char* name;
        // Picks and changes what is saved; the user's answers.
        std::function<void()> prepare;
        std::function<void()> save;
        int step;
        // Whether the file is written yet.
        std::function<bool()> written;
    };
    const auto modelSaved = [this] { return !Model()->GetModifyFlag(); };
    const auto changeModel = [this] {
        Click(frame->ModelTree()->FindModelItem(Model()));
        Model()->SetModifyFlag(true);
    };
    const Case cases[] = {
        {"Model > Save", changeModel, [this] { ASSERT_TRUE(RunMenuItem(ID_MODEL_SAVE)); }, StringTable::kSavingModel,
         modelSaved},
        {"Model > Save As",
         [&] {
             changeModel();
             env.services.paths.push_back(Path("Shop2-copy.zvo"));
         },
         [this] { ASSERT_TRUE(RunMenuItem(ID_MODEL_SAVE_AS)); }, StringTable::kSavingModel,
         [this] { return QFileInfo::exists(Path("Shop2-copy.zvo")); }},
        {"File > Save All", changeModel, [this] { ASSERT_TRUE(RunMenuItem(ID_FILE_SAVE_ALL)); },
         StringTable::kSavingModel, modelSaved},
        {"Ctrl+S", changeModel, [this] { PressCtrlS(); }, StringTable::kSavingModel, modelSaved},
        {"Library > Save",
         [this, library] {
             Click(frame->ModelTree()->FindLibraryItem(library));
             library->SetModifyFlag(true);
         },
         [this] { ASSERT_TRUE(RunMenuItem(ID_LIBRARY_SAVE)); }, StringTable::kSavingLibrary,
         [library] { return !library->GetModifyFlag(); }},
        {"Model > Save As Library",
         [&] {
             changeModel();
             env.services.paths.push_back(Path("Shop2-library.zvk"));
         },
         [this] { ASSERT_TRUE(RunMenuItem(ID_MODEL_SAVE_AS_LIBRARY)); }, StringTable::kSavingLibrary,
         [this] { return QFileInfo::exists(Path("Shop2-library.zvk")); }},
        {"File > Save Workspace",
         [this] {
             Workspace().SetModifyFlag(true);
             env.services.paths.push_back(Path("Work.zvw"));
         },
         [this] { ASSERT_TRUE(RunMenuItem(ID_FILE_SAVE_WORKSPACE)); }, StringTable::kSavingWorkspace,
         [this] { return QFileInfo::exists(Path("Work.zvw")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        // Only what the case saves is changed.
        Workspace().SetModifyFlag(std::string(c.name) == "File > Save Workspace");
        ASSERT_FALSE(c.written());
        QLabel* pane = PaneShowingThePrompt();
        env.services.log.clear();
        StatusPaneWatcher watcher(pane, c.written);

        c.save();

        EXPECT_TRUE(c.written());
        EXPECT_TRUE(watcher.SawBeforeTheWork(StringTable::Text(c.step)));
        EXPECT_EQ(frame->PaneText(0), kToolPrompt);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// A save that fails tells the user so once the step is over: no busy cursor
// behind the message, and the prompt is back.
TEST_F(SavingSafelyEndToEndTest, AFailedSaveEndsItsStepBeforeTheWarning)
{
    StartWith(env.WriteModel(QStringLiteral("Shop2.zvo"), QStringLiteral("Shop2")));
    Click(frame->ModelTree()->FindModelItem(Model()));
    AddClass("Customer");
    ASSERT_EQ(::chmod(modelPath.toUtf8().constData(), 0444), 0);
    QLabel* pane = PaneShowingThePrompt();
    env.services.log.clear();
    bool busy = true;
    QString shown;
    env.services.onMessage = [&](int) {
        busy = QApplication::overrideCursor() != nullptr;
        shown = frame->PaneText(0);
    };
    StatusPaneWatcher watcher(pane, [] { return false; });

    ASSERT_TRUE(RunMenuItem(ID_MODEL_SAVE));

    ASSERT_EQ(env.services.log.size(), 1);
    EXPECT_TRUE(env.services.log.front().startsWith(QStringLiteral("warning:")));
    EXPECT_TRUE(watcher.SawBeforeTheWork(StringTable::Text(StringTable::kSavingModel)));
    EXPECT_FALSE(busy);
    EXPECT_EQ(shown, kToolPrompt);
    EXPECT_TRUE(Model()->GetModifyFlag());
}
