// Files reaching the workspace through the application: workspaces replace
// the open one only after its questions, libraries add no recent entry, an
// unknown file is reported once, languages are resolved, and whatever a read
// left out is shown to the user; a model whose linked library is missing
// saves back without losing the link. Also the main window's close.

#include <fstream>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <memory>

#include "CMainFrame.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "ClassDiagram.h"
#include "CommandIds.h"
#include "CommandRegistry.h"
#include "DesignerTestEnvironment.h"
#include "WorkspaceTestSupport.h"
#include "ZyClass.h"
#include "ZyEnCrypt.h"
#include "ZyGeneralizationRelation.h"
#include "ZyLoadReport.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"
#include "ZyXml.h"

namespace {

using Answer = IUiServices::Answer;

// Fixture for the tests below. Files are written under env.Home(), then Start() runs the
// application, and a test reads the outcome from the return value, the workspace, the config and
// env.services.log. Answers for questions have to be put in env.services.answers before the call
// that asks them. Path() and the Write helpers work before Start(); Workspace() and Config() go
// through env.App() and need it running.
class OpeningFilesTest : public testing::Test
{
protected:
    // Starts the application without logo or start dialog and empties the log, so a later
    // comparison with the whole log sees only what the test itself caused. The config must be
    // written before env.Start.
    CZyvaneDesignerApp& Start()
    {
        env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
        CZyvaneDesignerApp& app = env.Start({QStringLiteral("--nologo")});
        env.services.log.clear();
        return app;
    }
    // Takes and returns UTF-8, so a name such as "坏的.zvo" reaches the disk unchanged. The file
    // need not exist, and no folder is created for a name like "libs/shapes.zvk".
    std::string Path(const char* name) const { return QDir(env.Home()).filePath(QString::fromUtf8(name)).toStdString(); }
    // Follows the document's pointer afresh on every call, so it gives the workspace open at that
    // moment. Call it again after opening a workspace file instead of keeping the reference.
    ZyWorkspace& Workspace() { return *env.App()->m_pWorkspaceDoc->m_pWorkspace; }
    ZyApplicationConfig& Config() { return *env.App()->m_pConfig; }
    // A workspace file listing one new model file.
    std::string WriteWorkspace(const char* file, const char* modelName)
    {
        // The model file takes its name from the model, not from the workspace:
        // WriteWorkspace("next.zvx", "Next") leaves Next.zvo and next.zvx side by side. Tests that
        // remove the member file rely on this.
        ZyWorkspace workspace;
        auto* model = new ZyvaneModel(modelName);
        // Saved before the workspace, so the model already has its file when the workspace is
        // written.
        EXPECT_EQ(model->SaveModelAs(Path((std::string(modelName) + ".zvo").c_str())), 1);
        workspace.AddModel(model, false);
        EXPECT_EQ(workspace.SaveWorkspaceAs(Path(file)), 1);
        return Path(file);
    }
    // The library holds the single class Shape, which the linking tests look up by name. A
    // subfolder in the file name has to be made by the caller first.
    std::string WriteLibrary(const char* file, const char* name)
    {
        ZyFactory factory;
        ZyPackage* library = factory.ProducePackage(name, nullptr, nullptr, 1);
        library->CreateClass("Shape");
        EXPECT_EQ(library->SaveLibraryAs(QString::fromStdString(Path(file)).toStdWString().c_str()), 1);
        // The package came from this factory and goes back to it, after the save has put it on
        // disk.
        factory.DestoryPackage(&library);
        return Path(file);
    }

    // A model "M" whose class Square derives from Shape of a linked library
    // that is then moved away; returns the model's path.
    std::string WriteModelWithMissingLibrary(const char* file)
    {
        const std::string libraryPath = WriteLibrary("shapes.zvk", "Shapes");
        ZyvaneModel model("M");
        ZyPackage* link = nullptr;
        // The library must still be in place here, since link is filled from it and Shape is
        // looked up in it below.
        EXPECT_EQ(model.UsingLibrary(QString::fromStdString(libraryPath).toStdWString().c_str(), &link, 1), 1);
        ZyPackage* root = model.GetDefaultPkg();
        ZyClass* square = root->CreateClass("Square");
        // Square is the source and the linked Shape the destination, so the saved model holds a
        // relation that reaches into the library.
        root->CreateGeneralizationRelation("is")->SetRelationObject(square, link->SearchClass("Shape"));
        EXPECT_EQ(model.SaveModelAs(Path(file)), 1);
        // Renaming comes last, once link and relation are saved. The file is moved and not deleted
        // so that a test can bring it back with another rename.
        EXPECT_TRUE(QFile::rename(QString::fromStdString(libraryPath), MovedLibrary()));
        return Path(file);
    }
    QString MovedLibrary() const { return QString::fromStdString(Path("moved.zvk")); }

    DesignerTestEnvironment env;
};

// The same workspace file is opened twice over a workspace holding Old: first with Cancel, where
// nothing may change, then with Discard, where Next takes the place of Old.
TEST_F(OpeningFilesTest, WorkspaceReplacesTheOpenOneOnlyAfterItsQuestion)
{
    CZyvaneDesignerApp& app = Start();
    ASSERT_EQ(app.OpenFileByPath(env.WriteModel(QStringLiteral("old.zvo"), QStringLiteral("Old")).toStdString()), 1);
    // The address is kept to prove that Cancel leaves the very same object open, not an equal
    // copy.
    ZyWorkspace* before = &Workspace();
    const std::string file = WriteWorkspace("next.zvx", "Next");
    // Opening the model and writing files came first; emptying the log lets the comparison below
    // expect the one question alone.
    env.services.log.clear();

    // Cancel keeps the open workspace; the file was recognised all the same.
    env.services.answers = {Answer::Cancel};
    EXPECT_EQ(app.OpenFileByPath(file), 1);
    EXPECT_EQ(&Workspace(), before);
    EXPECT_EQ(env.services.log, QStringList{QStringLiteral("ask:51549")});
    // A cancelled open must not enter the recent list, even though the call returned 1.
    EXPECT_TRUE(Config().m_queRecentWorkspace.empty());

    env.services.answers = {Answer::Discard};
    EXPECT_EQ(app.OpenFileByPath(file), 1);
    EXPECT_TRUE(Workspace().SearchUMLModel("Next"));
    EXPECT_FALSE(Workspace().SearchUMLModel("Old"));
    ASSERT_FALSE(Config().m_queRecentWorkspace.empty());
    // The newest entry is at the back of the queue. It holds a wide string, while m_strRecentPath
    // holds the path as UTF-8.
    EXPECT_EQ(Config().m_queRecentWorkspace.back().m_wszFilePath, QString::fromStdString(file).toStdWString());
    EXPECT_EQ(Config().m_strRecentPath, file);
    // Only the first four characters are compared, the length of "Next", so anything the tree puts
    // after the name does not matter.
    EXPECT_EQ(app.MainFrame()->ModelTree()->topLevelItem(0)->child(0)->text(0).left(4), QStringLiteral("Next"));
}

// Trying the other kinds first is no failure: only the terminal would see it.
TEST_F(OpeningFilesTest, OpeningAWorkspaceOrModelByItsPathTellsTheErrorStreamNothing)
{
    // The order of the two files matters: the workspace comes first and the model is then added to
    // it. The other way round, the workspace would replace the one holding Other and the last
    // check would fail.
    CZyvaneDesignerApp& app = Start();
    const std::string workspace = WriteWorkspace("ws.zvx", "Quiet");
    const std::string model = env.WriteModel(QStringLiteral("other.zvo"), QStringLiteral("Other")).toStdString();
    for (const std::string& file : {workspace, model}) {
        // Set again in every round, so a question from either open finds an answer.
        env.services.answers = {Answer::Discard};
        testing::internal::CaptureStderr();
        const int opened = app.OpenFileByPath(file);
        // The capture ends before the checks, so a failure message from them is printed and not
        // swallowed.
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(opened, 1) << file;
        EXPECT_EQ(told, "") << file;
    }
    EXPECT_TRUE(Workspace().SearchUMLModel("Quiet"));
    EXPECT_TRUE(Workspace().SearchUMLModel("Other"));
}

TEST_F(OpeningFilesTest, UnreadableWorkspaceMembersAreShown)
{
    CZyvaneDesignerApp& app = Start();
    const std::string file = WriteWorkspace("ws.zvx", "Lost");
    // The workspace file still lists Lost, but its model file is gone before the application reads
    // it.
    QFile::remove(QString::fromStdString(Path("Lost.zvo")));
    // A missing member does not make the open fail: the result is still 1.
    EXPECT_EQ(app.OpenWorkspaceFile(file), 1);
    // Listed, then asked about: find it, keep it or remove it.
    ASSERT_EQ(env.services.log.size(), 2);
    EXPECT_TRUE(env.services.log[0].startsWith(QStringLiteral("text:The workspace")));
    EXPECT_TRUE(env.services.log[0].contains(QStringLiteral("\"Lost\""))) << env.services.log[0].toStdString();
    EXPECT_TRUE(env.services.log[1].startsWith(QStringLiteral("ask-missing:")));
}

TEST_F(OpeningFilesTest, WhatTheMembersReadsLeftOutIsShownToo)
{
    // The model is written, read and put in a workspace before the application starts, which works
    // because these steps need only the home folder.
    const std::string model = WriteModelWithMissingLibrary("m.zvo");
    ZyWorkspace workspace;
    workspace.AddModel(ZyvaneModel::ReadModel(model), false);
    ASSERT_EQ(workspace.SaveWorkspaceAs(Path("ws.zvx")), 1);
    CZyvaneDesignerApp& app = Start();
    EXPECT_EQ(app.OpenFileByPath(Path("ws.zvx")), 1);
    ASSERT_TRUE(Workspace().SearchUMLModel("M"));
    // One entry means the open asked no question and showed a single text. That text starts with
    // the member model's path and names the library file that was not found.
    ASSERT_EQ(env.services.log.size(), 1);
    EXPECT_TRUE(env.services.log[0].startsWith(QStringLiteral("text:\"") + QString::fromStdString(model)));
    EXPECT_TRUE(env.services.log[0].contains(QString::fromStdString(Path("shapes.zvk"))));
}

TEST_F(OpeningFilesTest, LibraryAddsNoRecentEntryButMovesTheOpenFolder)
{
    CZyvaneDesignerApp& app = Start();
    // The library goes into a subfolder so that its folder differs from the home folder; otherwise
    // the open dialog's starting folder would prove nothing.
    QDir(env.Home()).mkpath(QStringLiteral("libs"));
    const std::string library = WriteLibrary("libs/shapes.zvk", "Shapes");
    EXPECT_EQ(app.OpenFileByPath(library), 1);
    EXPECT_TRUE(Workspace().SearchLibrary("Shapes"));
    EXPECT_TRUE(Config().m_queRecentLibrary.empty());
    EXPECT_TRUE(Config().m_queRecentModel.empty());
    // The file dialog is only logged, with the folder it would start in. Comparing the whole log
    // also shows that opening the library before it raised no message.
    app.OnFileOpen();
    EXPECT_EQ(env.services.log,
              QStringList{QStringLiteral("open-file:") + QString::fromStdString(Path("libs"))});

    // The same name again: its message, nothing added.
    EXPECT_EQ(app.OpenLibraryFile(library), 1);
    EXPECT_EQ(env.services.Count(QStringLiteral("message:51566")), 1);
    EXPECT_EQ(Workspace().GetLibraryCount(), 1);
}

TEST_F(OpeningFilesTest, UnknownFileIsReportedOnceAndBecomesTheRecentPath)
{
    CZyvaneDesignerApp& app = Start();
    const QString text = env.WriteTextFile(QStringLiteral("notes.txt"), "just words\n");
    // Here the result is 0, unlike the cancelled workspace, because no reader accepted the file.
    // Several readers try it, yet one message is logged.
    EXPECT_EQ(app.OpenFileByPath(text.toStdString()), 0);
    EXPECT_EQ(env.services.log, QStringList{QStringLiteral("message:51553")});
    // The path is remembered even after a failed open.
    EXPECT_EQ(Config().m_strRecentPath, text.toStdString());
}

// The message box alone cannot say why; the Output bar keeps the reason.
TEST_F(OpeningFilesTest, FileThatDoesNotParseIsReportedWithItsReasonInTheOutputBar)
{
    CZyvaneDesignerApp& app = Start();
    // Open is never closed, so the parser fails when it meets the end tag of UMLModel.
    const std::string text = "<UMLModel Name=\"M\">\n  <Open>\n</UMLModel>";
    std::string reason;
    // The same text is parsed directly to obtain the parser's own reason, so the check further
    // down does not depend on a fixed wording.
    ASSERT_FALSE(ZyXml::ParseMemory(text, "expected", &reason));
    const std::string file = Path("broken.zvo");
    // Encrypted with the program key, the file can be decrypted and fails only at the parsing
    // step. Plain text would take the path of an unknown file instead.
    ASSERT_TRUE(ZyEnCrypt::EncryptMemoryToFile(text, file, ZyEnCrypt::kProgramKey));

    testing::internal::CaptureStderr();
    EXPECT_EQ(app.OpenFileByPath(file), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // A model file that does not parse is damaged: the program can tell what it is.
    ASSERT_EQ(env.services.log.size(), 1) << env.services.log.join(u' ').toStdString();
    EXPECT_EQ(env.services.log.front(),
              QStringLiteral("text:The file \"%1\" is damaged or incomplete. The Output bar shows where reading stopped.")
                  .arg(QString::fromStdString(file)));
    auto* output = app.MainFrame()->findChild<QPlainTextEdit*>(QStringLiteral("OutputEdit"));
    ASSERT_NE(output, nullptr);
    // Both the path and the parser's reason must be in the bar, since the text shown to the user
    // holds only the path.
    const QString shown = output->toPlainText();
    EXPECT_TRUE(shown.contains(QString::fromStdString(file))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QString::fromStdString(reason))) << shown.toStdString();
}

// What the Output bar says of a file no reader could take is in the
// interface language: the damaged model's line, and for a file of no kind
// of ours, what each reader met. Only names, paths and the parser's own
// reason stand as they are.
TEST_F(OpeningFilesTest, TheOutputBarSaysWhyAFileDidNotOpenInTheChosenLanguage)
{
    // Installed before the start, so that the language has its menu command when the test triggers
    // the first one.
    ASSERT_TRUE(env.InstallChineseLanguage());
    CZyvaneDesignerApp& app = Start();
    app.MainFrame()->Registry().FindAction(ID_LANGUAGE_FIRST)->trigger();
    // Lets events queued by the language change run before any text is checked.
    QApplication::processEvents();
    auto* output = app.MainFrame()->findChild<QPlainTextEdit*>(QStringLiteral("OutputEdit"));
    ASSERT_NE(output, nullptr);

    const std::string broken = Path("坏的.zvo");
    ASSERT_TRUE(ZyEnCrypt::EncryptMemoryToFile("<UMLModel Name=\"M\">\n  <Open>\n</UMLModel>", broken,
                                               ZyEnCrypt::kProgramKey));
    // A blank and Chinese characters in the name also check that paths come through unchanged.
    const std::string plain = Path("notes 笔记.txt");
    {
        // The inner block closes the stream, so the text is on disk before the application opens
        // the file.
        std::ofstream file(plain);
        file << "no model at all";
    }
    struct Case
    {
        std::string file;
        QStringList lines;
    };
    // The damaged model is recognised, so one line with its path in Chinese quotation marks is
    // expected. The plain text belongs to no kind and must show three lines, from trying it as a
    // model, a workspace and a library.
    const Case cases[] = {
        {broken, {QStringLiteral("“%1”").arg(QString::fromStdString(broken))}},
        {plain, {QStringLiteral("作为模型："), QStringLiteral("作为工作区："), QStringLiteral("作为库：")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Emptied for each file, so lines left by the first case cannot satisfy or spoil the
        // checks of the second.
        output->clear();
        EXPECT_EQ(app.OpenFileByPath(c.file), 0);
        const QString shown = output->toPlainText();
        for (const QString& line : c.lines)
            EXPECT_TRUE(shown.contains(line)) << line.toStdString() << " not in:\n" << shown.toStdString();
        // Finding the Chinese text is not enough: English pieces beside it would mean that part of
        // the message was left untranslated.
        EXPECT_FALSE(shown.contains(QStringLiteral("As a "))) << shown.toStdString();
        EXPECT_FALSE(shown.contains(QStringLiteral("could not be read"))) << shown.toStdString();
    }
}

// Trying a library after the other kinds tells the terminal nothing either,
// whether the library opens or not.
TEST_F(OpeningFilesTest, OpeningALibraryByItsPathTellsTheErrorStreamNothing)
{
    CZyvaneDesignerApp& app = Start();
    const std::string good = WriteLibrary("shapes.zvk", "Shapes");
    const std::string broken = Path("broken.zvk");
    // This file decrypts but does not parse, so the library reader fails after it has begun its
    // work.
    ASSERT_TRUE(ZyEnCrypt::EncryptMemoryToFile("<UMLLibrary><Open></UMLLibrary>", broken, ZyEnCrypt::kProgramKey));
    const std::pair<std::string, int> cases[] = {{good, 1}, {broken, 0}};
    for (const auto& [file, opens] : cases) {
        testing::internal::CaptureStderr();
        const int opened = app.OpenFileByPath(file);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << file;
        EXPECT_EQ(opened, opens) << file;
    }
    // Checked after the damaged file was tried: its failure must leave the library opened before
    // it in place.
    EXPECT_TRUE(Workspace().SearchLibrary("Shapes"));
}

TEST_F(OpeningFilesTest, PlainLanguageNameIsResolvedAndMarksTheModel)
{
    CZyvaneDesignerApp& app = Start();
    // Two versions of one language. Compared as text, "1.9" would come after "1.10" because 9 is
    // greater than 1; compared by number, 10 is greater than 9, so the plain name "C++" must
    // resolve to 1.10.
    CodeLanguageEntry older{"a", "T", "me", "C++", "1.9", ""};
    CodeLanguageEntry newer{"b", "T", "me", "C++", "1.10", ""};
    // The results are dropped: the calls are made for m_strKey, which the cases read directly.
    // They come before the entries are copied into the list, so the copies carry their keys too.
    older.GetKey();
    newer.GetKey();
    app.m_listCodeLanguage = {older, newer};
    // The first case stores the plain name, the second the full key. The key's c_str() stays valid
    // because newer is not changed during the loop.
    for (const auto& [name, language] : {std::pair{"Plain", "C++"}, std::pair{"Keyed", newer.m_strKey.c_str()}}) {
        ZyvaneModel model(name);
        model.SetLanguage(language);
        ASSERT_EQ(model.SaveModelAs(Path((std::string(name) + ".zvo").c_str())), 1);
        ASSERT_EQ(app.OpenModelFile(Path((std::string(name) + ".zvo").c_str())), 1);
        ZyvaneModel* read = Workspace().SearchUMLModel(name);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->GetLanguage(), newer.m_strKey);
        // Resolving "C++" changed the model, so Plain counts as modified. Keyed already had the
        // final value and must stay unmodified.
        EXPECT_EQ(read->GetModifyFlag(), std::string(name) == "Plain") << name;
    }

    // Models that come with a workspace keep their settings as stored.
    ZyWorkspace workspace;
    auto* member = new ZyvaneModel("Member");
    member->SetLanguage("C++");
    ASSERT_EQ(member->SaveModelAs(Path("member.zvo")), 1);
    workspace.AddModel(member, false);
    ASSERT_EQ(workspace.SaveWorkspaceAs(Path("ws.zvx")), 1);
    // Plain is still modified at this point, so opening the workspace may ask about it as well as
    // about the workspace itself; the answers discard both.
    env.services.answers = {Answer::Discard, Answer::Discard, Answer::Discard};
    ASSERT_EQ(app.OpenWorkspaceFile(Path("ws.zvx")), 1);
    ZyvaneModel* read = Workspace().SearchUMLModel("Member");
    ASSERT_TRUE(read);
    // The same language list is loaded as before, so the name staying "C++" shows that members of
    // a workspace skip the resolving step.
    EXPECT_EQ(read->GetLanguage(), "C++");
    EXPECT_FALSE(read->GetModifyFlag());
}

TEST_F(OpeningFilesTest, ModelWithAMissingLinkedLibraryOpensReportsAndSavesBackWhole)
{
    const std::string modelPath = WriteModelWithMissingLibrary("m.zvo");
    const std::string libraryPath = Path("shapes.zvk");

    CZyvaneDesignerApp& app = Start();
    // The open succeeds without the library and reports it in one text, which names the model and
    // the path where the library was expected.
    ASSERT_EQ(app.OpenFileByPath(modelPath), 1);
    ASSERT_EQ(env.services.log.size(), 1);
    EXPECT_TRUE(env.services.log[0].startsWith(QStringLiteral("text:\"") + QString::fromStdString(modelPath)));
    EXPECT_TRUE(env.services.log[0].contains(QString::fromStdString(libraryPath))) << env.services.log[0].toStdString();

    // Save Model through the command, with the model selected in the tree.
    ZyvaneModel* model = Workspace().SearchUMLModel("M");
    ASSERT_TRUE(model);
    // Set by hand so that the cleared flag after the command proves that the save took place.
    model->SetModifyFlag(true);
    FakeModelTree tree;
    tree.Select(model, nullptr, model->GetDefaultPkg());
    IModelTree* realTree = app.m_pModelTreeView;
    // The application works with the fake tree only during the command. The real one must be put
    // back before this test ends, because tree is a local object and the application outlives it.
    app.m_pModelTreeView = &tree;
    app.m_pWorkspaceDoc->GetSelectedPackage();
    // The library is still missing during this save, which is the case where the link could be
    // lost.
    EXPECT_TRUE(app.MainFrame()->Registry().Execute(32844));
    app.m_pModelTreeView = realTree;
    EXPECT_FALSE(model->GetModifyFlag());

    // Once the library is back, the saved model binds to it again.
    ASSERT_TRUE(QFile::rename(MovedLibrary(), QString::fromStdString(libraryPath)));
    ZyLoadReport report;
    std::unique_ptr<ZyvaneModel> back(ZyvaneModel::ReadModel(modelPath, &report));
    ASSERT_TRUE(back);
    // An empty report means this read left nothing out, so the link written without its library
    // was complete.
    EXPECT_TRUE(report.IsEmpty());
    ZyPackage* link = back->SearchPackage("Shapes");
    ASSERT_TRUE(link);
    EXPECT_EQ(link->GetIsLibraryLink(), 1);
    ASSERT_EQ(back->GetDefaultPkg()->m_listGeneralizationRelation.size(), 1u);
    // Compared as pointers: the relation must end at the Shape inside the linked package itself,
    // not at a stand-alone class of the same name.
    EXPECT_EQ(back->GetDefaultPkg()->m_listGeneralizationRelation.front()->GetDest(), link->SearchClass("Shape"));
}

TEST_F(OpeningFilesTest, MainWindowStaysOpenWhenTheUserCancels)
{
    CZyvaneDesignerApp& app = Start();
    ASSERT_EQ(app.OpenFileByPath(env.WriteModel(QStringLiteral("a.zvo"), QStringLiteral("A")).toStdString()), 1);
    ZyvaneModel* model = Workspace().SearchUMLModel("A");
    // An unmodified model would give closing nothing to ask about it.
    model->SetModifyFlag(true);
    env.services.log.clear();

    env.services.answers = {Answer::Cancel};
    EXPECT_FALSE(app.MainFrame()->close());
    EXPECT_TRUE(app.MainFrame()->isVisible());
    EXPECT_EQ(Workspace().SearchUMLModel("A"), model);

    // A save that fails keeps it open too.
    model->SetUnicodeFileName(L"");
    env.services.answers = {Answer::Save};
    env.services.paths = {QString::fromStdString(Path("no-such-folder/a.zvo"))};
    EXPECT_FALSE(app.MainFrame()->close());
    EXPECT_EQ(Workspace().SearchUMLModel("A"), model);
    // The failed save must leave the flag set, or the next close would drop the change without
    // asking.
    EXPECT_TRUE(model->GetModifyFlag());

    env.services.log.clear();
    // Two questions, two answers: the log shows the model's question first and the workspace's
    // second.
    env.services.answers = {Answer::Discard, Answer::Discard};
    EXPECT_TRUE(app.MainFrame()->close());
    EXPECT_EQ(env.services.log, (QStringList{QStringLiteral("ask:51547"), QStringLiteral("ask:51549")}));
    EXPECT_EQ(Workspace().GetModelCount(), 0);
}

TEST_F(OpeningFilesTest, EndToEndOpenChangeSaveAllFromTheMenuAndQuit)
{
    const QString modelFile = env.WriteModel(QStringLiteral("shop.zvo"), QStringLiteral("Shop"));
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    // Started directly and not through Start(), because the model has to be opened from the
    // command line.
    CZyvaneDesignerApp& app = env.Start({QStringLiteral("--nologo"), modelFile});
    ZyvaneModel* model = Workspace().SearchUMLModel("Shop");
    ASSERT_TRUE(model);
    model->GetDefaultPkg()->CreateClass("Added");
    ASSERT_TRUE(model->GetModifyFlag());
    // The workspace has no file yet, so Save All needs a path for it. The model already has one
    // and needs none.
    env.services.paths = {QString::fromStdString(Path("shop.zvx"))};

    QMenu* file = app.MainFrame()->menuBar()->actions().at(0)->menu();
    ASSERT_TRUE(file);
    // The menu is never shown here, so the signal is sent by hand to let its items be brought up
    // to date before they are searched.
    emit file->aboutToShow();
    QAction* saveAll = nullptr;
    for (QAction* action : file->actions())
        if (action->data().toInt() == 32832)
            saveAll = action;
    ASSERT_TRUE(saveAll && saveAll->isEnabled());
    saveAll->trigger();
    // Nothing is left to ask about, so the window closes at once.
    EXPECT_TRUE(app.MainFrame()->close());
    app.ExitInstance();
    // Only questions are filtered out of the log; Save All may have logged other entries, such as
    // its request for a path.
    EXPECT_EQ(env.services.log.filter(QStringLiteral("ask:")), QStringList());
    env.Stop();

    // Read afresh from disk, so the added class must have been written and not just kept in
    // memory.
    std::unique_ptr<ZyvaneModel> back(ZyvaneModel::ReadModel(modelFile.toStdString()));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->GetDefaultPkg()->SearchClass("Added"));
    ZyApplicationConfig* config = ZyApplicationConfig::GetCurrConfig();
    // The config object is still in memory after the stop. Emptying its queues first ensures that
    // the entries checked below come from the file just read.
    config->m_queRecentModel.clear();
    config->m_queRecentWorkspace.clear();
    config->UseStandardFolders();
    ASSERT_EQ(config->ReadApplicationConfig(), 1);
    ASSERT_FALSE(config->m_queRecentModel.empty());
    EXPECT_EQ(config->m_queRecentModel.back().m_wszFilePath, modelFile.toStdWString());
    ASSERT_FALSE(config->m_queRecentWorkspace.empty());
    EXPECT_EQ(config->m_queRecentWorkspace.back().m_wszFilePath, QString::fromStdString(Path("shop.zvx")).toStdWString());
}

} // namespace
