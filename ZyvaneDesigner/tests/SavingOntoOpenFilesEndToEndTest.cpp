// Saving through the real main window onto a file that already belongs to
// someone: a document open in this program (another model, a library, the
// workspace, a library file an open model links), or another running copy.
// The file of another open document is never replaced, and the refusal comes
// before any question; one that another copy holds (the document's own file
// too) is replaced only after the user says Overwrite, any other existing
// file after the question whether to replace it. A member saved under a new
// name makes the workspace changed, so that its file follows.

#include <csignal>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidgetItem>
#include <climits>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "CMainFrame.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "CommandIds.h"
#include "CommandRegistry.h"
#include "DesignerTestEnvironment.h"
#include "MainMenuCommand.h"
#include "StringTable.h"
#include "TypedText.h"
#include "UsingLibraryResult.h"
#include "ZyClass.h"
#include "ZyFactory.h"
#include "ZyFileLock.h"
#include "ZyPackage.h"
#include "ZySafeFile.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

// Another running copy of the program: a process of its own that runs until
// the test ends it, and the marks it leaves beside the files it holds.
class OtherCopy
{
public:
    OtherCopy()
    {
        m_pid = ::fork();
        if (m_pid == 0) {
            // It must not outlive a test that crashes, holding the runner's
            // output pipes open.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::pause();
            ::_exit(0);
        }
    }
    ~OtherCopy() { End(); }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    bool Started() const { return m_pid > 0; }
    pid_t Pid() const { return m_pid; }
    static std::string ThisHost()
    {
        char name[HOST_NAME_MAX + 1] = {};
        ::gethostname(name, sizeof name - 1);
        return name;
    }
    // The mark this copy leaves beside a file it holds.
    std::string Mark() const { return std::to_string(m_pid) + " " + ThisHost() + "\n"; }
    bool Holds(const QString& path) const
    {
        return ZySafeFile::WriteWhole(ZyFileLock::MarkPathOf(path.toStdString()), Mark());
    }
    // The copy quits without taking its marks away, as after a crash.
    void End()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
};

class SavingOntoOpenFilesEndToEndTest : public testing::Test
{
protected:
    SavingOntoOpenFilesEndToEndTest()
    {
        env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
        folder = QDir(env.Home()).filePath(QStringLiteral("Käse Läden 文档"));
        QDir().mkpath(folder);
    }

    static QByteArray BytesOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static bool FileHasClass(const QString& path, const char* packageName, const char* className)
    {
        std::unique_ptr<ZyvaneModel> model(ZyvaneModel::ReadModel(path.toStdString()));
        ZyPackage* package = model ? model->SearchPackage(packageName) : nullptr;
        return package && package->SearchClass(className);
    }
    QString In(const char* name) const { return QDir(folder).filePath(QString::fromUtf8(name)); }

    // A model whose package "Bücher" holds a class, written at `path`.
    static bool WriteModel(const QString& path, const char* name, const char* className)
    {
        ZyvaneModel model(name);
        model.CreatePackage("Bücher")->CreateClass(className);
        return model.SaveModelAs(path.toStdString()) == 1;
    }
    static bool WriteLibrary(const QString& path, const char* name)
    {
        ZyFactory factory;
        ZyPackage* library = factory.ProducePackage(name, nullptr, nullptr, 1);
        library->CreateClass("Regal");
        const bool written = library->SaveLibraryAs(path.toStdWString().c_str()) == 1;
        factory.DestoryPackage(&library);
        return written;
    }
    // The model "Käse" linking the library "Ext" of ext.zvk.
    bool WriteLinkingModel(const QString& path)
    {
        if (!WriteLibrary(In("ext.zvk"), "Ext"))
            return false;
        ZyvaneModel model("Käse");
        model.CreatePackage("Bücher")->CreateClass("Rind");
        ZyPackage* link = nullptr;
        return model.UsingLibrary(In("ext.zvk").toStdWString().c_str(), &link, 1) == UsingLibraryAttached && link &&
               model.SaveModelAs(path.toStdString()) == 1;
    }

    void Start(const QStringList& files)
    {
        app = &env.Start(QStringList{QStringLiteral("--nologo")} + files);
        frame = app->MainFrame();
        tree = frame->ModelTree();
    }
    ZyWorkspace& Workspace() const { return *app->m_pWorkspaceDoc->m_pWorkspace; }
    ZyvaneModel* ModelNamed(const char* name) const { return Workspace().SearchUMLModel(name); }
    ZyPackage* LibraryNamed(const char* name) const { return Workspace().SearchLibrary(name); }

    void ClickItem(QTreeWidgetItem* item)
    {
        ASSERT_TRUE(item);
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
        QApplication::processEvents();
    }

    // A menu's command as the user runs it: the menu opens, then the item.
    bool RunMenuItem(int id)
    {
        QAction* wanted = frame->Registry().FindAction(id);
        for (QAction* popup : frame->menuBar()->actions())
            if (QMenu* menu = popup->menu()) {
                emit menu->aboutToShow();
                if (menu->actions().contains(wanted)) {
                    if (!wanted->isEnabled())
                        return false;
                    wanted->trigger();
                    QApplication::processEvents();
                    return true;
                }
            }
        return false;
    }
    // Opens a file through the kind's Open command.
    void OpenThroughMenu(int id, const QString& path)
    {
        env.services.paths = {path};
        ASSERT_TRUE(RunMenuItem(id));
    }

    std::string Log() const { return env.services.log.join(u',').toStdString(); }

    DesignerTestEnvironment env;
    QString folder;
    CZyvaneDesignerApp* app = nullptr;
    CMainFrame* frame = nullptr;
    CZyvaneModelTreeView* tree = nullptr;
};

} // namespace

// Every save command refuses a target that is the file of another open
// document, before it writes a byte, and names that document and its file;
// the same file reached by a link or an untidy path is the same file. A
// document saved onto its own file is still saved.
TEST_F(SavingOntoOpenFilesEndToEndTest, EverySaveCommandRefusesTheFileOfAnotherOpenDocument)
{
    const QString source = In("Library System.zvo");
    const QString other = In("Käse Laden.zvo");
    const QString library = In("Lager.zvk");
    const QString workspace = In("Arbeit.zvx");
    ASSERT_TRUE(WriteModel(source, "Library System", "Buch"));
    ASSERT_TRUE(WriteLinkingModel(other));
    ASSERT_TRUE(WriteLibrary(library, "Lager"));
    ASSERT_TRUE(QFile::link(other, In("alias.zvo")));
    ASSERT_TRUE(QDir().mkpath(In("sub")));
    Start({source});
    OpenThroughMenu(ID_MODEL_OPEN, other);
    OpenThroughMenu(ID_LIBRARY_OPEN, library);
    env.services.paths = {workspace};
    ASSERT_TRUE(RunMenuItem(ID_FILE_SAVE_WORKSPACE_AS));
    ASSERT_TRUE(ModelNamed("Library System") && ModelNamed("Käse") && LibraryNamed("Lager")) << Log();
    ZyPackage* books = ModelNamed("Library System")->SearchPackage("Bücher");
    ASSERT_TRUE(books);
    const std::map<std::string, std::function<void()>> select = {
        {"model", [&] { ClickItem(tree->FindModelItem(ModelNamed("Library System"))); }},
        {"library", [&] { ClickItem(tree->FindLibraryItem(LibraryNamed("Lager"))); }},
        {"package", [&] { ClickItem(tree->FindPackageItem(books)); }},
        {"nothing", [] {}},
    };
    const QString ext = In("ext.zvk");
    const std::string workspaceName = Workspace().GetName();

    struct Case
    {
        const char* name;
        const char* selected;
        int command;
        QString target;
        // What the refusal names: the other document and its file.
        const char* document;
        QString file;
        const char* linkedBy;
    };
    const Case cases[] = {
        {"save model as onto another model", "model", ID_MODEL_SAVE_AS, other, "Käse", other, ""},
        {"save model as onto a link to it", "model", ID_MODEL_SAVE_AS, In("alias.zvo"), "Käse", other, ""},
        {"save model as by an untidy path", "model", ID_MODEL_SAVE_AS,
         folder + QStringLiteral("/./sub/../Käse Laden.zvo"), "Käse", other, ""},
        {"save model as onto a library", "model", ID_MODEL_SAVE_AS, library, "Lager", library, ""},
        {"save model as onto the workspace", "model", ID_MODEL_SAVE_AS, workspace, workspaceName.c_str(), workspace,
         ""},
        {"save model as onto a linked library", "model", ID_MODEL_SAVE_AS, ext, "Ext", ext, "Käse"},
        {"save library as onto a model", "library", ID_LIBRARY_SAVE_AS, other, "Käse", other, ""},
        {"save workspace as onto a model", "nothing", ID_FILE_SAVE_WORKSPACE_AS, other, "Käse", other, ""},
        {"save model as new library onto a library", "model", ID_MODEL_SAVE_AS_LIBRARY, library, "Lager", library,
         ""},
        {"save model as new library onto its own model file", "model", ID_MODEL_SAVE_AS_LIBRARY, source,
         "Library System", source, ""},
        {"save library as new model onto a model", "library", ID_LIBRARY_SAVE_AS_MODEL, other, "Käse", other, ""},
        {"save as library onto a linked library", "package", ID_PACKAGE_SAVE_AS_LIBRARY, ext, "Ext", ext, "Käse"},
        {"change to library onto a library", "package", ID_PACKAGE_CHANGE_TO_LIBRARY, library, "Lager", library, ""},
    };
    const QStringList files = {source, other, library, workspace, ext};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<QString, QByteArray> before;
        for (const QString& file : files)
            before[file] = BytesOf(file);
        ModelNamed("Library System")->SetModifyFlag(true);
        select.at(c.selected)();
        env.services.log.clear();
        env.services.paths = {c.target};

        ASSERT_TRUE(RunMenuItem(c.command));

        const QStringList told = env.services.log.filter(QStringLiteral("warning:"));
        ASSERT_EQ(told.size(), 1) << Log();
        EXPECT_TRUE(told.front().contains(u'"' + c.file + u'"')) << Log();
        EXPECT_TRUE(told.front().contains(u'"' + QString::fromUtf8(c.document) + u'"')) << Log();
        // Refused first: a file that cannot be replaced is not offered for
        // replacing.
        EXPECT_EQ(env.services.log.filter(QStringLiteral("ask-replace:")).size(), 0) << Log();
        if (*c.linkedBy) {
            EXPECT_TRUE(told.front().contains(u'"' + QString::fromUtf8(c.linkedBy) + u'"')) << Log();
        }
        for (const QString& file : files)
            EXPECT_EQ(BytesOf(file), before[file]) << file.toStdString();
        EXPECT_EQ(QString::fromStdString(ModelNamed("Library System")->GetDocumentFileName()), source);
        EXPECT_EQ(QString::fromStdString(LibraryNamed("Lager")->GetDocumentFileName()), library);
        EXPECT_EQ(QString::fromStdString(Workspace().GetDocumentFileName()), workspace);
        EXPECT_FALSE(books->GetIsLibraryLink());
    }

    // Its own file is the document's to replace.
    ModelNamed("Library System")->SearchPackage("Bücher")->CreateClass("Zeitschrift");
    ModelNamed("Library System")->SetModifyFlag(true);
    select.at("model")();
    env.services.log.clear();
    env.services.paths = {source};
    ASSERT_TRUE(RunMenuItem(ID_MODEL_SAVE_AS));
    EXPECT_TRUE(env.services.log.filter(QStringLiteral("warning:")).isEmpty()) << Log();
    EXPECT_EQ(env.services.Count(QStringLiteral("ask-replace:") + source), 1) << Log();
    EXPECT_TRUE(FileHasClass(source, "Bücher", "Zeitschrift"));
    EXPECT_FALSE(ModelNamed("Library System")->GetModifyFlag());
    env.services.paths = {workspace};
    Workspace().SetModifyFlag(true);
    ASSERT_TRUE(RunMenuItem(ID_FILE_SAVE_WORKSPACE_AS));
    EXPECT_TRUE(env.services.log.filter(QStringLiteral("warning:")).isEmpty()) << Log();
    EXPECT_FALSE(Workspace().GetModifyFlag());
}

// A file whose mark belongs to a running process of another copy: the user
// chooses before the file is written. Cancel leaves it as it was; Overwrite
// writes it, and the user is not told the same thing again afterwards.
TEST_F(SavingOntoOpenFilesEndToEndTest, SaveAsOntoAFileAnotherCopyHoldsAsksBeforeWriting)
{
    OtherCopy other;
    ASSERT_TRUE(other.Started());
    const pid_t otherCopy = other.Pid();

    const QString source = In("Library System.zvo");
    ASSERT_TRUE(WriteModel(source, "Library System", "Buch"));
    Start({source});
    ZyvaneModel* model = ModelNamed("Library System");
    ASSERT_TRUE(model);
    model->SearchPackage("Bücher")->CreateClass("Zeitschrift");
    model->SetModifyFlag(true);

    struct Case
    {
        const char* name;
        int command;
        bool overwrite;
    };
    const Case cases[] = {
        {"save model as, cancel", ID_MODEL_SAVE_AS, false},
        {"save model as new library, cancel", ID_MODEL_SAVE_AS_LIBRARY, false},
        {"save model as, overwrite", ID_MODEL_SAVE_AS, true},
    };
    const QString held = In("Geteilt.zvo");
    ASSERT_TRUE(WriteModel(held, "Geteilt", "Teil"));
    const std::string mark = ZyFileLock::MarkPathOf(held.toStdString());
    const std::string othersMark = other.Mark();
    ASSERT_TRUE(other.Holds(held));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray before = BytesOf(held);
        ClickItem(tree->FindModelItem(model));
        env.services.log.clear();
        env.services.paths = {held};
        env.services.overwriteAnswers = {c.overwrite};

        ASSERT_TRUE(RunMenuItem(c.command));

        const QStringList asked = env.services.log.filter(QStringLiteral("ask-overwrite:"));
        ASSERT_EQ(asked.size(), 1) << Log();
        EXPECT_TRUE(asked.front().contains(held)) << Log();
        // Overwrite or Cancel is the one question whether to replace it.
        EXPECT_EQ(env.services.log.filter(QStringLiteral("ask-replace:")).size(), 0) << Log();
        EXPECT_TRUE(asked.front().contains(QString::number(otherCopy))) << Log();
        EXPECT_TRUE(env.services.log.filter(QStringLiteral("warning:")).isEmpty()) << Log();
        if (!c.overwrite) {
            EXPECT_EQ(BytesOf(held), before);
            EXPECT_EQ(QString::fromStdString(model->GetDocumentFileName()), source);
            EXPECT_TRUE(model->GetModifyFlag());
        } else {
            EXPECT_TRUE(FileHasClass(held, "Bücher", "Zeitschrift"));
            EXPECT_EQ(QString::fromStdString(model->GetDocumentFileName()), held);
            EXPECT_FALSE(model->GetModifyFlag());
        }
    }

    // The other copy still holds its mark; once it is gone, this copy marks
    // the file at its next look, without telling anything.
    std::string now;
    ASSERT_TRUE(ZySafeFile::ReadWhole(mark, now));
    EXPECT_EQ(now, othersMark);
    other.End();
    env.services.log.clear();
    app->m_pWorkspaceDoc->UpdateFileLocks();
    ASSERT_TRUE(ZySafeFile::ReadWhole(mark, now));
    EXPECT_EQ(now, std::to_string(::getpid()) + " " + OtherCopy::ThisHost() + "\n");
    EXPECT_TRUE(env.services.log.isEmpty()) << Log();
}

// Every save command that chooses its file in a save dialog asks once
// whether to replace an existing file that no open document owns: No keeps
// the file and the document as they were, Yes writes the file.
TEST_F(SavingOntoOpenFilesEndToEndTest, AnExistingFileNoDocumentOwnsIsReplacedAfterOneQuestion)
{
    const QString source = In("Library System.zvo");
    const QString library = In("Lager.zvk");
    ASSERT_TRUE(WriteModel(source, "Library System", "Buch"));
    ASSERT_TRUE(WriteLibrary(library, "Lager"));
    Start({source});
    OpenThroughMenu(ID_LIBRARY_OPEN, library);
    ZyvaneModel* model = ModelNamed("Library System");
    ASSERT_TRUE(model && LibraryNamed("Lager")) << Log();
    ZyPackage* books = model->SearchPackage("Bücher");
    ASSERT_TRUE(books);
    const std::map<std::string, std::function<void()>> select = {
        {"model", [&] { ClickItem(tree->FindModelItem(model)); }},
        {"library", [&] { ClickItem(tree->FindLibraryItem(LibraryNamed("Lager"))); }},
        {"package", [&] { ClickItem(tree->FindPackageItem(books)); }},
        {"nothing", [] {}},
    };
    const struct
    {
        const char* selected;
        int command;
        const char* target;
    } cases[] = {
        {"model", ID_MODEL_SAVE_AS, "Alt Modell.zvo"},
        {"library", ID_LIBRARY_SAVE_AS, "Alt Lager 仓库.zvk"},
        {"nothing", ID_FILE_SAVE_WORKSPACE_AS, "Alt Arbeit.zvx"},
        {"model", ID_MODEL_SAVE_AS_LIBRARY, "Alt Bibliothek.zvk"},
        {"library", ID_LIBRARY_SAVE_AS_MODEL, "Alt Lager Modell.zvo"},
        {"package", ID_PACKAGE_SAVE_AS_LIBRARY, "Alt Bücher.zvk"},
        // Last: the package becomes a link to the file.
        {"package", ID_PACKAGE_CHANGE_TO_LIBRARY, "Alt Bücher Link.zvk"},
    };
    const QByteArray placeholder("not yet replaced");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const QString target = In(c.target);
        {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(placeholder);
        }
        for (const bool replace : {false, true}) {
            SCOPED_TRACE(replace ? "Yes" : "No");
            const std::string modelFile = model->GetDocumentFileName();
            select.at(c.selected)();
            env.services.log.clear();
            env.services.answers = {IUiServices::Answer::Ok};
            env.services.paths = {target};
            env.services.replaceAnswers = {replace};

            ASSERT_TRUE(RunMenuItem(c.command));

            EXPECT_EQ(env.services.log.filter(QStringLiteral("ask-replace:")),
                      QStringList{QStringLiteral("ask-replace:") + target})
                << Log();
            EXPECT_TRUE(env.services.log.filter(QStringLiteral("warning:")).isEmpty()) << Log();
            EXPECT_EQ(BytesOf(target) == placeholder, !replace);
            if (!replace) {
                EXPECT_EQ(model->GetDocumentFileName(), modelFile);
                EXPECT_FALSE(books->GetIsLibraryLink());
            }
        }
    }
    EXPECT_TRUE(FileHasClass(In("Alt Modell.zvo"), "Bücher", "Buch"));
    EXPECT_TRUE(books->GetIsLibraryLink());
}

// A plain save onto the document's own file, which another running copy
// opened first and still holds: every save command asks Overwrite or Cancel
// before it writes. Cancel writes nothing and keeps the document changed;
// Overwrite writes, and holds for later saves of that file while it stays
// open here, since a save of the other copy in between is told as a change
// on disk.
TEST_F(SavingOntoOpenFilesEndToEndTest, SavingItsOwnFileThatAnotherCopyHoldsAsksFirst)
{
    const QString modelFile = In("Mini Käse.zvo");
    const QString libraryFile = In("Lager 仓库.zvk");
    const QString workspaceFile = In("Arbeit 工作.zvx");
    ASSERT_TRUE(WriteModel(modelFile, "Mini", "Buch"));
    ASSERT_TRUE(WriteLibrary(libraryFile, "Lager"));
    Start({modelFile});
    OpenThroughMenu(ID_LIBRARY_OPEN, libraryFile);
    env.services.paths = {workspaceFile};
    ASSERT_TRUE(RunMenuItem(ID_FILE_SAVE_WORKSPACE_AS));
    env.Stop();

    OtherCopy other;
    ASSERT_TRUE(other.Started());
    for (const QString& file : {modelFile, libraryFile, workspaceFile})
        ASSERT_TRUE(other.Holds(file));
    env.services.log.clear();
    Start({workspaceFile});
    ZyvaneModel* model = ModelNamed("Mini");
    ZyPackage* library = LibraryNamed("Lager");
    ASSERT_TRUE(model && library) << Log();
    // Opening told about every file, once, in one box.
    const QStringList told = env.services.log.filter(QStringLiteral("warning:"));
    ASSERT_EQ(told.size(), 1) << Log();
    for (const QString& file : {modelFile, libraryFile, workspaceFile})
        EXPECT_TRUE(told.front().contains(file)) << Log();

    int changes = 0;
    const auto lastClass = [&] { return "Zeitschrift " + std::to_string(changes); };
    const auto changeModel = [&] {
        ++changes;
        model->SearchPackage("Bücher")->CreateClass(lastClass());
        model->SetModifyFlag(true);
    };
    const auto changeLibrary = [&] {
        library->CreateClass("Kiste");
        library->SetModifyFlag(true);
    };
    const auto changeWorkspace = [&] { Workspace().SetModifyFlag(true); };
    const std::function<bool()> modelChanged = [&] { return model->GetModifyFlag(); };
    const std::function<bool()> libraryChanged = [&] { return library->GetModifyFlag(); };
    const std::function<bool()> workspaceChanged = [&] { return Workspace().GetModifyFlag(); };
    const auto run = [&](const char* selected, int command) {
        return [this, selected, command, &model, &library] {
            if (std::string(selected) == "model")
                ClickItem(tree->FindModelItem(model));
            else if (std::string(selected) == "library")
                ClickItem(tree->FindLibraryItem(library));
            ASSERT_TRUE(RunMenuItem(command));
        };
    };
    struct Case
    {
        const char* name;
        std::function<void()> change;
        std::function<void()> save;
        // The document's question at close or exit, answered Save.
        bool offered;
        QString file;
        std::function<bool()> changed;
    };
    const Case cases[] = {
        {"Ctrl+S", changeModel, [this] { maintest::PressCtrlS(*frame); }, false, modelFile, modelChanged},
        {"Model > Save Model", changeModel, run("model", ID_MODEL_SAVE), false, modelFile, modelChanged},
        {"File > Save All", changeModel, run("", ID_FILE_SAVE_ALL), false, modelFile, modelChanged},
        {"Library > Save Library", changeLibrary, run("library", ID_LIBRARY_SAVE), false, libraryFile, libraryChanged},
        {"File > Save Workspace", changeWorkspace, run("", ID_FILE_SAVE_WORKSPACE), false, workspaceFile,
         workspaceChanged},
        {"Model > Close Model", changeModel, run("model", ID_MODEL_CLOSE), true, modelFile, modelChanged},
        {"File > Exit", changeModel, run("", ID_APP_EXIT), true, modelFile, modelChanged},
    };
    const QString otherPid = QString::number(other.Pid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        const QByteArray before = BytesOf(c.file);
        env.services.log.clear();
        env.services.answers = {IUiServices::Answer::Save};
        env.services.overwriteAnswers = {false};

        c.save();

        const QStringList asked = env.services.log.filter(QStringLiteral("ask-overwrite:"));
        ASSERT_EQ(asked.size(), 1) << Log();
        EXPECT_TRUE(asked.front().contains(c.file)) << Log();
        EXPECT_TRUE(asked.front().contains(otherPid)) << Log();
        EXPECT_EQ(env.services.log.filter(QStringLiteral("ask:")).size(), c.offered ? 1 : 0) << Log();
        EXPECT_EQ(BytesOf(c.file), before);
        EXPECT_TRUE(c.changed());
        ASSERT_EQ(ModelNamed("Mini"), model);
        ASSERT_EQ(LibraryNamed("Lager"), library);
        // The next command meets only its own change.
        model->SetModifyFlag(false);
        library->SetModifyFlag(false);
        Workspace().SetModifyFlag(false);
    }

    // Overwrite writes the file, and the next save of it is not asked again.
    for (const bool firstSave : {true, false}) {
        SCOPED_TRACE(firstSave ? "first save" : "next save");
        changeModel();
        env.services.log.clear();
        env.services.overwriteAnswers = {true};
        maintest::PressCtrlS(*frame);
        EXPECT_EQ(env.services.log.filter(QStringLiteral("ask-overwrite:")).size(), firstSave ? 1 : 0) << Log();
        EXPECT_FALSE(model->GetModifyFlag());
        EXPECT_TRUE(FileHasClass(modelFile, "Bücher", lastClass().c_str()));
    }
    // The library was not agreed to: it is still asked about.
    changeLibrary();
    env.services.log.clear();
    env.services.overwriteAnswers = {false};
    run("library", ID_LIBRARY_SAVE)();
    EXPECT_EQ(env.services.log.filter(QStringLiteral("ask-overwrite:")).size(), 1) << Log();
    EXPECT_TRUE(library->GetModifyFlag());
}

// After Save As of a model and of a library of a saved workspace, the
// workspace is changed: the tree shows it, Exit asks to save it, its file
// names the new files, and opening it again brings the latest work.
TEST_F(SavingOntoOpenFilesEndToEndTest, WorkspaceFollowsItsMembersSavedUnderNewNames)
{
    const QString oldModel = In("Käse Laden.zvo");
    const QString oldLibrary = In("Lager.zvk");
    const QString workspacePath = In("ws1.zvx");
    ASSERT_TRUE(WriteModel(oldModel, "Käse", "Rind"));
    ASSERT_TRUE(WriteLibrary(oldLibrary, "Lager"));
    const QString elsewhere = QDir(env.Home()).filePath(QStringLiteral("备份 Library"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const QString newModel = QDir(elsewhere).filePath(QStringLiteral("Käse Laden.zvo"));
    const QString newLibrary = QDir(elsewhere).filePath(QStringLiteral("Lager.zvk"));
    Start({oldModel});
    OpenThroughMenu(ID_LIBRARY_OPEN, oldLibrary);
    env.services.paths = {workspacePath};
    ASSERT_TRUE(RunMenuItem(ID_FILE_SAVE_WORKSPACE_AS));
    ASSERT_FALSE(Workspace().GetModifyFlag());
    ZyvaneModel* model = ModelNamed("Käse");
    ZyPackage* library = LibraryNamed("Lager");
    ASSERT_TRUE(model && library) << Log();

    ClickItem(tree->FindModelItem(model));
    env.services.paths = {newModel};
    ASSERT_TRUE(RunMenuItem(ID_MODEL_SAVE_AS));
    EXPECT_TRUE(Workspace().GetModifyFlag());
    EXPECT_TRUE(tree->topLevelItem(0)->text(0).endsWith(u'*')) << tree->topLevelItem(0)->text(0).toStdString();
    ClickItem(tree->FindLibraryItem(library));
    env.services.paths = {newLibrary};
    ASSERT_TRUE(RunMenuItem(ID_LIBRARY_SAVE_AS));
    ASSERT_EQ(QString::fromStdString(library->GetDocumentFileName()), newLibrary);

    // Work goes on in the model's new file.
    model->SearchPackage("Bücher")->CreateClass("Bestellung");
    model->SetModifyFlag(true);
    env.services.log.clear();
    env.services.answers = {IUiServices::Answer::Save, IUiServices::Answer::Save};
    ASSERT_TRUE(RunMenuItem(ID_APP_EXIT));
    EXPECT_EQ(env.services.log,
              QStringList({QStringLiteral("ask:%1").arg(StringTable::kModelChanged),
                           QStringLiteral("ask:%1").arg(StringTable::kWorkspaceChanged)}));

    const QString saved = QString::fromUtf8(BytesOf(workspacePath));
    EXPECT_TRUE(saved.contains(newModel)) << saved.toStdString();
    EXPECT_TRUE(saved.contains(newLibrary)) << saved.toStdString();
    EXPECT_FALSE(saved.contains(oldModel)) << saved.toStdString();
    EXPECT_FALSE(saved.contains(oldLibrary)) << saved.toStdString();

    Start({workspacePath});
    ZyvaneModel* reopened = ModelNamed("Käse");
    ASSERT_TRUE(reopened) << Log();
    EXPECT_EQ(QString::fromStdString(reopened->GetDocumentFileName()), newModel);
    EXPECT_TRUE(reopened->SearchPackage("Bücher")->SearchClass("Bestellung"));
    ASSERT_TRUE(LibraryNamed("Lager"));
    EXPECT_EQ(QString::fromStdString(LibraryNamed("Lager")->GetDocumentFileName()), newLibrary);
}

// New Model and New Library make their file from the folder and the name
// typed: one that is the file of an open document (here the model "Käse",
// kept in a file named otherwise) is refused before any question whether to
// replace it, and nothing is written; the sheet stays open.
TEST_F(SavingOntoOpenFilesEndToEndTest, ANewModelOrLibraryDoesNotTakeTheFileOfAnOpenDocument)
{
    const QString open = In("Lager Bücher.zvo");
    const QString library = In("Teile.zvk");
    ASSERT_TRUE(WriteModel(open, "Käse", "Buch"));
    ASSERT_TRUE(WriteLibrary(library, "Teile"));
    Start({open});
    OpenThroughMenu(ID_LIBRARY_OPEN, library);
    ASSERT_TRUE(ModelNamed("Käse") && LibraryNamed("Teile")) << Log();
    const struct
    {
        int command;
        const char* name;
        QString file;
        const char* owner;
    } cases[] = {
        {ID_MODEL_NEW, "Lager Bücher", open, "Käse"},
        {ID_LIBRARY_NEW, "Regal", library, "Teile"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray before = BytesOf(c.file);
        env.services.log.clear();
        env.services.answers = {IUiServices::Answer::Ok};
        bool stayedOpen = false;
        env.services.onDialog = [&](QDialog& dialog) {
            dialog.show();
            QWidget* page = dialog.findChild<QTabWidget*>()->currentWidget();
            auto* name = page->findChild<QLineEdit*>(QStringLiteral("name"));
            auto* file = page->findChild<QLineEdit*>(QStringLiteral("fileName"));
            name->clear();
            typedtext::Type(name, QString::fromUtf8(c.name));
            file->setText(c.file);
            QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
            stayedOpen = dialog.isVisible() && dialog.result() != QDialog::Accepted;
            return int(QDialog::Rejected);
        };
        ASSERT_TRUE(RunMenuItem(c.command));

        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(env.services.Count(QStringLiteral("ask:%1").arg(StringTable::kFileExistsOverwrite)), 0) << Log();
        const QStringList told = env.services.log.filter(QStringLiteral("warning:"));
        ASSERT_EQ(told.size(), 1) << Log();
        EXPECT_TRUE(told.front().contains(u'"' + c.file + u'"')) << Log();
        EXPECT_TRUE(told.front().contains(u'"' + QString::fromUtf8(c.owner) + u'"')) << Log();
        EXPECT_EQ(BytesOf(c.file), before);
    }
    EXPECT_EQ(Workspace().GetModelCount(), 1);
    EXPECT_TRUE(FileHasClass(open, "Bücher", "Buch"));
}
