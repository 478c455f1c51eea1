// The file commands of the workspace document: the road to each save (file
// name, folder test, dialog folder, recent entries), Save All, closing a
// model or library and the whole workspace with Save / Discard / Cancel, and
// failed writes that keep the work open.

#include <functional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "CZyWorkspaceDoc.h"
#include "ClassDiagram.h"
#include "DesignerTestEnvironment.h"
#include "FileFolderHelpers.h"
#include "IPropertySheet.h"
#include "StringTable.h"
#include "WorkspaceFileCommands.h"
#include "WorkspaceTestSupport.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

using Answer = IUiServices::Answer;

// Keeps the queue's order and turns the wide paths into UTF-8, so that the result compares
// directly with what Path() gives.
std::vector<std::string> RecentPaths(const ZyApplicationConfig::RecentFileQueue& queue)
{
    std::vector<std::string> paths;
    for (const RecentFile& file : queue)
        paths.push_back(QString::fromStdWString(file.m_wszFilePath).toStdString());
    return paths;
}

// Each test queues the user's replies in env.services.answers and env.services.paths, selects a
// document in the fake tree, runs a command and then reads env.services.log, the fake windows and
// the configuration. The queued replies are used up from the front, and a dialog that finds no
// path left, or an empty one, counts as cancelled.
class WorkspaceFileCommandsTest : public testing::Test
{
protected:
    WorkspaceFileCommandsTest() : host(env.services), doc(host), commands(doc.FileCommands())
    {
        // New workspaces count as changed; the tests say when one is.
        doc.m_pWorkspace->SetModifyFlag(false);
        // The folder "w" is where the tests save. "gone" is never made, so paths in it stand for a
        // folder that has disappeared.
        QDir(env.Home()).mkpath(QStringLiteral("w"));
        // Save dialogs open only in folders that exist.
        QDir().mkpath(QString::fromStdString(Documents()));
    }

    std::string Path(const char* relative) const { return QDir(env.Home()).filePath(QString::fromUtf8(relative)).toStdString(); }
    std::string Documents() const { return FileFolderHelpers::GetDefaultDirectory(); }
    // The tests read and change the current configuration itself, not a copy, so a loop that
    // checks the recent entries must clear them in each round.
    ZyApplicationConfig& Config() { return *ZyApplicationConfig::GetCurrConfig(); }

    // A model of the workspace, saved at `file` when one is given, then
    // marked changed or not.
    ZyvaneModel* AddModel(const std::string& name, const std::string& file, bool modified)
    {
        auto* model = new ZyvaneModel(name);
        if (!file.empty()) {
            EXPECT_EQ(model->SaveModelAs(file), 1);
        }
        // Set after the save, since saving clears the mark, so that the caller's value is the one
        // that holds.
        model->SetModifyFlag(modified);
        doc.m_pWorkspace->AddModel(model, false);
        // Adding a member must not count as a change here. A test that wants a changed workspace
        // has to set the flag after its last AddModel or AddLibrary.
        doc.m_pWorkspace->SetModifyFlag(false);
        return model;
    }
    // Unlike AddModel this writes no file, so the library starts out without a place on disk.
    ZyPackage* AddLibrary(const std::string& name, bool modified)
    {
        ZyPackage* library = doc.m_pFactory->ProducePackage(name, nullptr, nullptr, 1);
        library->SetModifyFlag(modified);
        doc.m_pWorkspace->AddLibrary(library, false);
        doc.m_pWorkspace->SetModifyFlag(false);
        return library;
    }
    // The commands act on what is selected in the tree, so a test selects before it runs one. A
    // model is selected together with its default package, while a library is passed as both the
    // library and the package.
    void Select(ZyvaneModel* model) { host.tree.Select(model, nullptr, model->GetDefaultPkg()); }
    void Select(ZyPackage* library) { host.tree.Select(nullptr, library, library); }
    // A diagram window showing a new class diagram of the package.
    FakeDiagramWindow* OpenWindowIn(ZyPackage* package)
    {
        // The diagram has to belong to the package before the window opens, as the commands find
        // the windows to save or close by the document they belong to. The returned fake counts
        // its closes and its view's saves.
        ClassDiagram* diagram = doc.m_pFactory->ProduceClassDiagram();
        EXPECT_EQ(package->AddDiagram(diagram, true), 1);
        return host.frames.Open(diagram);
    }

    // The order of these members matters: the host is built from env.services, the document from
    // the host, and the commands are a reference into the document. Members are built in this
    // order and destroyed in reverse, so nothing outlives what it refers to.
    DesignerTestEnvironment env;
    FakeWorkspaceHost host;
    CZyWorkspaceDoc doc;
    WorkspaceFileCommands& commands;
};

TEST_F(WorkspaceFileCommandsTest, SaveModelFindsItsWayByFileNameAndFolder)
{
    // One road of a save: where the model claims to be stored, what the user is shown and picks,
    // and where the file must end up.
    struct Case
    {
        const char* name;
        std::string file;
        bool onDisk; // saved there before, else only named
        bool modified;
        std::string dialogFolder; // empty: no dialog
        std::string chosen;
        std::string savedAt;
        bool listed;
    };
    const std::string documents = Documents();
    // The first case expects the documents folder without its last character and the third expects
    // it whole, because the two roads hand the same folder to the dialog spelled differently.
    const Case cases[] = {
        {"never saved: the recent folder", "", false, true, documents.substr(0, documents.size() - 1),
         Path("w/a.zvo"), Path("w/a.zvo"), true},
        {"writable folder: in place, also unchanged", Path("w/b.zvo"), true, false, "", "", Path("w/b.zvo"), false},
        {"folder gone: the documents folder", Path("gone/c.zvo"), false, true, documents, Path("w/c.zvo"),
         Path("w/c.zvo"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rounds share one configuration. Without this the second round, which expects an
        // empty recent path, would find the "w/a.zvo" left by the first.
        Config().m_strRecentPath.clear();
        Config().m_queRecentModel.clear();
        env.services.log.clear();
        ZyvaneModel* model = AddModel(c.name, c.onDisk ? c.file : "", c.modified);
        // Names the file without writing it, which is how the third case gets a path in a folder
        // that does not exist.
        model->SetUnicodeFileName(QString::fromStdString(c.file).toStdWString().c_str());
        // AddModel has already written the file of the second case. With it removed, finding it
        // again below proves that the command wrote it, although the model was unchanged.
        QFile::remove(QString::fromStdString(c.savedAt));
        FakeDiagramWindow* window = OpenWindowIn(model->GetDefaultPkg());
        if (!c.chosen.empty())
            env.services.paths.push_back(QString::fromStdString(c.chosen));
        Select(model);

        commands.OnSaveModel();

        QStringList dialogs =
            c.dialogFolder.empty() ? QStringList() : QStringList{QStringLiteral("save-file:") + QString::fromStdString(c.dialogFolder)};
        // A folder that is gone is named before the dialog opens elsewhere.
        if (!c.file.empty() && !QFileInfo::exists(QFileInfo(QString::fromStdString(c.file)).absolutePath()))
            dialogs.prepend(QStringLiteral("warning:") + StringTable::Text(StringTable::kFolderGoneChooseAnother)
                                                             .arg(QFileInfo(QString::fromStdString(c.file)).absolutePath()));
        // The whole log is compared, so an extra dialog or message fails the test as surely as a
        // missing one.
        EXPECT_EQ(env.services.log, dialogs);
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(c.savedAt)));
        EXPECT_FALSE(model->GetModifyFlag());
        // The open window stored its graphs before the write.
        EXPECT_EQ(window->view.saves, 1);
        // Only a file picked in the dialog enters the recent list here; a save in place adds no
        // entry.
        EXPECT_EQ(RecentPaths(Config().m_queRecentModel),
                  c.listed ? std::vector<std::string>{c.savedAt} : std::vector<std::string>{});
        EXPECT_EQ(Config().m_strRecentPath, c.chosen);
    }
}

TEST_F(WorkspaceFileCommandsTest, CancelledDialogChangesNothing)
{
    ZyvaneModel* model = AddModel("M", "", true);
    Config().m_strRecentPath = Path("w/old.zvo");
    Select(model);
    // No path is queued, so both dialogs end as cancelled.
    commands.OnSaveModel();
    commands.OnSaveModelAs();
    // Both dialogs open in "w", the folder part of the recent path, though "old.zvo" itself does
    // not exist.
    EXPECT_EQ(env.services.Count(QStringLiteral("save-file:") + QString::fromStdString(Path("w"))), 2);
    EXPECT_TRUE(model->GetModifyFlag());
    EXPECT_EQ(std::wstring(model->GetUnicodeFileName()), std::wstring());
    EXPECT_EQ(Config().m_strRecentPath, Path("w/old.zvo"));
    EXPECT_TRUE(Config().m_queRecentModel.empty());
}

TEST_F(WorkspaceFileCommandsTest, EveryRecentFolderDialogOpensWhereTheLastPathWasChosen)
{
    ZyvaneModel* model = AddModel("M", "", true);
    ZyPackage* library = AddLibrary("L", true);
    env.services.paths = {QString::fromStdString(Path("w/a.zvo"))};
    Select(model);
    commands.OnSaveModelAs();
    // The rest of the test looks for dialogs in this folder, so it stops here when the path was
    // not taken over.
    ASSERT_EQ(Config().m_strRecentPath, Path("w/a.zvo"));

    env.services.log.clear();
    Select(library);
    // The only queued path is used up, so this dialog and the four after it are cancelled. That
    // leaves the recent path alone, and each of them starts from the same folder.
    commands.OnSaveLibraryAs();
    commands.OnSaveWorkspaceAs();
    commands.OnOpenModel();
    commands.OnOpenLibrary();
    commands.OnOpenWorkspace();
    const QString folder = QString::fromStdString(Path("w"));
    // The workspace, never saved, is offered under its own name there.
    const QString workspace = folder + u'/' + QString::fromStdString(doc.m_pWorkspace->GetDocumentName()) + QStringLiteral(".zvx");
    EXPECT_EQ(env.services.log, (QStringList{QStringLiteral("save-file:") + folder, QStringLiteral("save-file:") + workspace,
                                             QStringLiteral("open-file:") + folder, QStringLiteral("open-file:") + folder,
                                             QStringLiteral("open-file:") + folder}));
}

TEST_F(WorkspaceFileCommandsTest, SaveWorkspaceOnlyWhenChangedSaveAsAlways)
{
    // The fixture cleared the workspace's flag, so there is nothing to save and no dialog may
    // appear, even though the workspace has no file yet.
    commands.OnSaveWorkspace();
    EXPECT_TRUE(env.services.log.isEmpty());

    env.services.paths = {QString::fromStdString(Path("w/ws.zvx"))};
    commands.OnSaveWorkspaceAs();
    EXPECT_EQ(env.services.log.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(Path("w/ws.zvx"))));
    EXPECT_EQ(RecentPaths(Config().m_queRecentWorkspace), std::vector<std::string>{Path("w/ws.zvx")});

    // Saved in place when changed: no dialog, no new entry.
    doc.m_pWorkspace->SetModifyFlag(true);
    // Forgets the dialog of the first save, so that the empty log below speaks for the save in
    // place alone.
    env.services.log.clear();
    commands.OnSaveWorkspace();
    EXPECT_TRUE(env.services.log.isEmpty());
    EXPECT_FALSE(doc.m_pWorkspace->GetModifyFlag());
    EXPECT_EQ(Config().m_queRecentWorkspace.size(), 1u);
}

TEST_F(WorkspaceFileCommandsTest, SaveAllAsksOnlyForWhatIsChangedAndListsEverySave)
{
    // "New" has no file and needs a dialog, while "Kept" has one and is written without asking.
    // The workspace's dialog comes after the model's, which is why the empty path is queued first.
    ZyvaneModel* unsaved = AddModel("New", "", true);
    ZyvaneModel* inPlace = AddModel("Kept", Path("w/kept.zvo"), true);
    ZyPackage* library = AddLibrary("L", false);
    doc.m_pWorkspace->SetModifyFlag(true);
    // The model's dialog is cancelled: only that model is skipped.
    env.services.paths = {QString(), QString::fromStdString(Path("w/ws.zvx"))};

    commands.OnSaveAll();

    EXPECT_EQ(env.services.log.filter(QStringLiteral("save-file:")).size(), 2);
    EXPECT_TRUE(unsaved->GetModifyFlag());
    EXPECT_FALSE(inPlace->GetModifyFlag());
    EXPECT_FALSE(library->GetModifyFlag());
    EXPECT_FALSE(doc.m_pWorkspace->GetModifyFlag());
    // "Kept" is listed although it was saved in place, unlike with OnSaveModel, which adds no
    // entry for such a save.
    EXPECT_EQ(RecentPaths(Config().m_queRecentModel), std::vector<std::string>{Path("w/kept.zvo")});
    EXPECT_EQ(RecentPaths(Config().m_queRecentWorkspace), std::vector<std::string>{Path("w/ws.zvx")});
    EXPECT_TRUE(Config().m_queRecentLibrary.empty());
}

TEST_F(WorkspaceFileCommandsTest, CloseModelAnswersDecideWhetherItCloses)
{
    struct Case
    {
        const char* name;
        Answer answer;
        QString chosen;
        bool closes;
        bool written;
    };
    // Between them the cases show that a model closes only after Discard or after a save that went
    // through; giving up the save dialog has the same outcome as Cancel.
    const Case cases[] = {
        {"discard closes without writing", Answer::Discard, QString(), true, false},
        {"cancel keeps it", Answer::Cancel, QString(), false, false},
        {"save, dialog cancelled, keeps it", Answer::Save, QString(), false, false},
        {"save writes, then closes", Answer::Save, QStringLiteral("w/saved.zvo"), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.services.log.clear();
        // Models kept open by earlier rounds stay in the workspace, so each round uses its case's
        // name to tell its own model from them.
        ZyvaneModel* model = AddModel(c.name, "", true);
        FakeDiagramWindow* first = OpenWindowIn(model->GetDefaultPkg());
        FakeDiagramWindow* second = OpenWindowIn(model->GetDefaultPkg());
        FakePropertySheet* sheet = host.frames.Sheet(model, PropertySheetKind::Model);
        // An empty string is queued as a cancelled dialog. With Discard or Cancel no dialog opens,
        // and the unused path is replaced in the next round.
        const QString chosen = c.chosen.isEmpty() ? QString() : QDir(env.Home()).filePath(c.chosen);
        env.services.answers = {c.answer};
        env.services.paths = {chosen};
        Select(model);
        // The tree's counters run on through all rounds, so the checks below compare with their
        // values from just before the command.
        const int shows = host.tree.shows;
        const std::size_t removed = host.tree.removed.size();

        commands.OnCloseModel();

        EXPECT_EQ(env.services.log.first(), QStringLiteral("ask:51547"));
        EXPECT_EQ(doc.m_pWorkspace->SearchUMLModel(c.name) == nullptr, c.closes);
        // Two diagram windows and one property sheet show the model, so closing it must close all
        // three once, and keeping it must close none.
        EXPECT_EQ(first->closes + second->closes + sheet->closes, c.closes ? 3 : 0);
        // Only the closed model's item goes; the tree is not built anew.
        EXPECT_EQ(host.tree.shows, shows);
        EXPECT_EQ(host.tree.removed.size(), removed + (c.closes ? 1 : 0));
        EXPECT_EQ(!chosen.isEmpty() && QFileInfo::exists(chosen), c.written);
        if (c.closes) {
            // The model pointer is left alone on this branch, because the model has gone from the
            // workspace; the other branch may still read it.
            EXPECT_EQ(doc.GetCurrentModel(), nullptr);
        } else {
            EXPECT_TRUE(model->GetModifyFlag());
        }
    }
}

TEST_F(WorkspaceFileCommandsTest, FailedWriteKeepsTheDocumentOpenChangedAndUnlisted)
{
    // A plain file stands where a folder is expected, so nothing can be saved below it, whatever
    // rights the user running the test has.
    ASSERT_TRUE(QFile(QString::fromStdString(Path("plain-file"))).open(QIODevice::WriteOnly));
    // A folder takes the name of the file to be written: "w" itself passes the folder test, and
    // the failure comes only with the write.
    QDir(env.Home()).mkpath(QStringLiteral("w/taken.zvo"));
    struct Case
    {
        const char* name;
        std::string chosen;
        int shownTexts;
    };
    const Case cases[] = {
        // Refused before the write, told with the folder's name.
        {"folder cannot be written (5000)", Path("plain-file/m.zvo"), 1},
        {"write fails (5001)", Path("w/taken.zvo"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.services.log.clear();
        ZyvaneModel* model = AddModel(c.name, "", true);
        FakeDiagramWindow* window = OpenWindowIn(model->GetDefaultPkg());
        env.services.answers = {Answer::Save};
        env.services.paths = {QString::fromStdString(c.chosen)};
        Select(model);

        // What the failing write prints on the error stream is caught and dropped, to keep it out
        // of the test's own output.
        testing::internal::CaptureStderr();
        commands.OnCloseModel();
        testing::internal::GetCapturedStderr();

        EXPECT_EQ(doc.m_pWorkspace->SearchUMLModel(model), model);
        EXPECT_TRUE(model->GetModifyFlag());
        // The chosen name must not stick to the model when the write fails, or a later save would
        // take it for the model's place.
        EXPECT_EQ(std::wstring(model->GetUnicodeFileName()), std::wstring());
        EXPECT_EQ(window->closes, 0);
        EXPECT_TRUE(Config().m_queRecentModel.empty());
        // The two failures may be told by different kinds of message, so both kinds are counted
        // together; exactly one has to appear.
        EXPECT_EQ(env.services.log.filter(QStringLiteral("text:")).size() +
                      env.services.log.filter(QStringLiteral("warning:")).size(),
                  c.shownTexts);
    }
}

TEST_F(WorkspaceFileCommandsTest, ClosingTheWorkspaceAsksInOrderAndCancelKeepsEverything)
{
    ZyvaneModel* first = AddModel("A", "", true);
    AddModel("Unchanged", "", false);
    ZyvaneModel* second = AddModel("B", Path("w/b.zvo"), true);
    ZyPackage* library = AddLibrary("L", true);
    FakeDiagramWindow* window = OpenWindowIn(first->GetDefaultPkg());
    doc.m_pWorkspace->SetModifyFlag(true);

    // Cancel at the library: the first model was saved, nothing closed.
    env.services.answers = {Answer::Save, Answer::Discard, Answer::Cancel};
    env.services.paths = {QString::fromStdString(Path("w/a.zvo"))};
    // The questions follow the order model A, model B, library, and "Unchanged" is passed over.
    // Cancel at the library ends the run before the workspace's own question, 51549.
    EXPECT_FALSE(commands.SaveAndCloseWorkspace());
    EXPECT_EQ(env.services.log.filter(QStringLiteral("ask:")),
              (QStringList{QStringLiteral("ask:51547"), QStringLiteral("ask:51547"), QStringLiteral("ask:51548")}));
    // A cancel does not undo what was done before it: A stays saved, while B, answered with
    // Discard, keeps its changes and is asked about again.
    EXPECT_FALSE(first->GetModifyFlag());
    EXPECT_TRUE(second->GetModifyFlag());
    EXPECT_EQ(window->closes, 0);

    env.services.log.clear();
    env.services.answers = {Answer::Discard, Answer::Discard, Answer::Discard};
    EXPECT_TRUE(commands.SaveAndCloseWorkspace());
    // A was saved in the first run, so only B brings up the model question this time, followed by
    // the library and the workspace.
    EXPECT_EQ(env.services.log.filter(QStringLiteral("ask:")),
              (QStringList{QStringLiteral("ask:51547"), QStringLiteral("ask:51548"), QStringLiteral("ask:51549")}));
    EXPECT_EQ(window->closes, 1);
    // Discard drops the question, not the mark: the library still counts as changed after the
    // windows have closed.
    EXPECT_TRUE(library->GetModifyFlag());
}

TEST_F(WorkspaceFileCommandsTest, WorkspaceQuestionNeedsAMemberAndComesAlsoForLibrariesOnly)
{
    doc.m_pWorkspace->SetModifyFlag(true);
    // The workspace is marked as changed but has no model or library, so it closes without a
    // question.
    EXPECT_TRUE(commands.SaveAndCloseWorkspace());
    EXPECT_TRUE(env.services.log.isEmpty());

    AddLibrary("L", false);
    // Set again, because AddLibrary clears the flag. The library is unchanged, so the workspace's
    // question is the only one left.
    doc.m_pWorkspace->SetModifyFlag(true);
    env.services.answers = {Answer::Discard};
    EXPECT_TRUE(commands.SaveAndCloseWorkspace());
    EXPECT_EQ(env.services.log, QStringList{QStringLiteral("ask:51549")});
}

TEST_F(WorkspaceFileCommandsTest, ClosingSavesAModelWhoseFolderIsGoneWhereTheUserChooses)
{
    ZyvaneModel* model = AddModel("M", "", true);
    model->SetUnicodeFileName(QString::fromStdString(Path("gone/m.zvo")).toStdWString().c_str());
    // One answer is enough, since the workspace itself is unchanged and only the model is asked
    // about.
    env.services.answers = {Answer::Save};
    env.services.paths = {QString::fromStdString(Path("w/m.zvo"))};
    EXPECT_TRUE(commands.SaveAndCloseWorkspace());
    // Question, warning and dialog, in that order. The test stops when the count is wrong, as the
    // checks below index into the log.
    ASSERT_EQ(env.services.log.size(), 3);
    EXPECT_TRUE(env.services.log.at(1).startsWith(QStringLiteral("warning:")));
    EXPECT_TRUE(env.services.log.at(1).contains(QFileInfo(QString::fromStdString(Path("gone/m.zvo"))).absolutePath()));
    EXPECT_EQ(env.services.log.at(2), QStringLiteral("save-file:") + QString::fromStdString(Documents()));
    EXPECT_EQ(Config().m_strRecentPath, Path("w/m.zvo"));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(Path("w/m.zvo"))));
}

TEST_F(WorkspaceFileCommandsTest, CloseWorkspaceInstallsAnEmptyOneUnlessCancelled)
{
    ZyvaneModel* model = AddModel("M", "", true);
    Select(model);
    doc.GetSelectedPackage();
    ZyWorkspace* old = doc.m_pWorkspace;

    // Cancel must leave the very same workspace object in place, with its model still the current
    // one.
    env.services.answers = {Answer::Cancel};
    commands.OnCloseWorkspace();
    EXPECT_EQ(doc.m_pWorkspace, old);
    EXPECT_EQ(doc.GetCurrentModel(), model);

    env.services.answers = {Answer::Discard, Answer::Discard};
    commands.OnCloseWorkspace();
    ASSERT_NE(doc.m_pWorkspace, nullptr);
    // The new workspace is known by being empty; the tree must also have been handed it, and the
    // current model must not point back into the closed one.
    EXPECT_EQ(doc.m_pWorkspace->GetModelCount(), 0);
    EXPECT_EQ(host.tree.shown, doc.m_pWorkspace);
    EXPECT_EQ(doc.GetCurrentModel(), nullptr);
}

TEST_F(WorkspaceFileCommandsTest, OpenCommandsTryTheirKindThenEveryKind)
{
    struct Case
    {
        std::function<void()> command;
        const char* reader;
    };
    // Each command is paired with the prefix the fake host records when it is asked to read that
    // kind of file.
    const Case cases[] = {{[this] { commands.OnOpenModel(); }, "model:"},
                          {[this] { commands.OnOpenLibrary(); }, "library:"},
                          {[this] { commands.OnOpenWorkspace(); }, "workspace:"}};
    const std::string file = Path("w/x.any");
    for (const Case& c : cases)
        for (int readResult : {1, 0}) {
            // With a read result of 1 the command's own reader is enough. With 0 the same path is
            // tried once more as any kind, so OnOpenModel records "model:" and then "any:", each
            // followed by the path.
            host.reads.clear();
            host.readResult = readResult;
            env.services.paths = {QString::fromStdString(file)};
            c.command();
            std::vector<std::string> expected{c.reader + file};
            if (!readResult)
                expected.push_back("any:" + file);
            EXPECT_EQ(host.reads, expected);
        }
    // A cancelled dialog opens nothing, and choosing never moves the recent folder.
    host.reads.clear();
    // The loop has used up its paths, so this dialog is cancelled and no reader may be called.
    commands.OnOpenModel();
    EXPECT_TRUE(host.reads.empty());
    EXPECT_TRUE(Config().m_strRecentPath.empty());
}

TEST_F(WorkspaceFileCommandsTest, NewModelShowsTheStartSheetAtItsFirstPage)
{
    commands.OnNewModel();
    // Compares the whole list, so the sheet must be shown exactly once, at page index 0.
    EXPECT_EQ(host.startPages, std::vector<int>{0});
}

} // namespace
