// Saving through the real main window onto a file that already belongs to
// someone: a document open in this program (another model, a library, the
// workspace, a library file an open model links), or another running copy.
// The file of another open document is never replaced; one that another copy
// holds is replaced only after the user says Overwrite. A member saved under
// a new name makes the workspace changed, so that its file follows.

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
    static std::string ThisHost()
    {
        char name[HOST_NAME_MAX + 1] = {};
        ::gethostname(name, sizeof name - 1);
        return name;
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
    // The other copy: a process of its own that runs until the test ends it.
    const pid_t otherCopy = ::fork();
    ASSERT_GE(otherCopy, 0);
    if (otherCopy == 0) {
        // It must not outlive a test that crashes, holding the runner's
        // output pipes open.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::pause();
        ::_exit(0);
    }
    struct EndOtherCopy
    {
        pid_t pid;
        ~EndOtherCopy()
        {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    } endOtherCopy{otherCopy};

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
    const std::string othersMark = std::to_string(otherCopy) + " " + ThisHost() + "\n";
    ASSERT_TRUE(ZySafeFile::WriteWhole(mark, othersMark));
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
    ::kill(otherCopy, SIGKILL);
    ::waitpid(otherCopy, nullptr, 0);
    env.services.log.clear();
    app->m_pWorkspaceDoc->UpdateFileLocks();
    ASSERT_TRUE(ZySafeFile::ReadWhole(mark, now));
    EXPECT_EQ(now, std::to_string(::getpid()) + " " + ThisHost() + "\n");
    EXPECT_TRUE(env.services.log.isEmpty()) << Log();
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
// kept in a file named otherwise) is refused after the question whether to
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
        const QStringList told = env.services.log.filter(QStringLiteral("warning:"));
        ASSERT_EQ(told.size(), 1) << Log();
        EXPECT_TRUE(told.front().contains(u'"' + c.file + u'"')) << Log();
        EXPECT_TRUE(told.front().contains(u'"' + QString::fromUtf8(c.owner) + u'"')) << Log();
        EXPECT_EQ(BytesOf(c.file), before);
    }
    EXPECT_EQ(Workspace().GetModelCount(), 1);
    EXPECT_TRUE(FileHasClass(open, "Bücher", "Buch"));
}
