// A project folder as users get it from elsewhere, through the real main
// window: renamed, saved, copied into another folder as a clone does, with a
// member that is gone; and a linked library whose file moved, pointed at its
// file on the link's sheet.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "CMainFrame.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "FrameSwitchboard.h"
#include "CommandIds.h"
#include "DesignerTestEnvironment.h"
#include "MainMenuCommand.h"
#include "ZyEnCrypt.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"
#include "ZyXml.h"

namespace {

using Missing = IUiServices::MissingFileAnswer;

const char* const kHeader = "<GenerateBy>ZyvaneDesigner</GenerateBy><Warning>Don't modify this file by text "
                            "editer!</Warning><VersionInfo>2008.5.25</VersionInfo>";

class MovedProjectEndToEndTest : public testing::Test
{
protected:
    MovedProjectEndToEndTest() { env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\"")); }

    QString Home(const QString& name) const { return QDir(env.Home()).filePath(name); }

    // Proj/team.zvx with the models Shop and Yard beside it and the library
    // lib/Parts.zvk, which Shop links: every path absolute, as files were
    // written before.
    void WriteProject()
    {
        const QString proj = Home(QStringLiteral("Proj"));
        WriteLibrary(proj + QStringLiteral("/lib/Parts.zvk"), "Parts 零件", "Wheel");
        WriteModel(proj + QStringLiteral("/Shop.zvo"), "Shop", 9201, proj + QStringLiteral("/lib/Parts.zvk"));
        WriteModel(proj + QStringLiteral("/Yard.zvo"), "Yard", 9202, QString());
        WriteWorkspace(proj + QStringLiteral("/team.zvx"),
                       {{"Shop", proj + QStringLiteral("/Shop.zvo")}, {"Yard", proj + QStringLiteral("/Yard.zvo")}});
    }
    static void WriteLibrary(const QString& path, const char* name, const char* className)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        ZyPackage library(name, nullptr, nullptr, 1);
        library.CreateClass(className);
        ASSERT_EQ(library.SaveLibraryAs(path.toStdWString().c_str()), 1);
    }
    // A model file as files were written before: its link as it is given.
    static void WriteModel(const QString& path, const char* name, unsigned id, const QString& link)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        const std::string linkElement =
            link.isEmpty() ? "" : "<LibraryLink UnicodeFileName=\"" + link.toStdString() + "\"/>";
        const std::string xml = std::string("<UMLModel Name=\"") + name + "\">" + kHeader + linkElement +
                                "<Package Name=\"Default\" HasStereoType=\"false\" Type=\"44\" "
                                "UseNamespace=\"false\"><Guid ID1=\"" +
                                std::to_string(id) + "\" ID2=\"7\" ID3=\"7\" ID4=\"7\"/></Package></UMLModel>";
        ASSERT_TRUE(ZyEnCrypt::EncryptMemoryToFile(xml, path.toStdString(), ZyEnCrypt::kProgramKey));
    }
    static void WriteWorkspace(const QString& path, const std::vector<std::pair<const char*, QString>>& models)
    {
        QString xml = QStringLiteral("<ZyDesignerWorkspace Name=\"Team\">");
        for (const auto& [name, file] : models)
            xml += QStringLiteral("<UMLModel Name=\"%1\" UnicodeFileName=\"%2\"/>").arg(QString::fromUtf8(name), file);
        QFile workspace(path);
        ASSERT_TRUE(workspace.open(QIODevice::WriteOnly));
        workspace.write((xml + QStringLiteral("</ZyDesignerWorkspace>")).toUtf8());
    }
    // ~/proj A as files were written before (every path absolute): the
    // workspace Team.zvx with the models One.zvo beside it and sub/Two.zvo,
    // which both link lib/Parts.zvk.
    void WriteSiblingProject(const QString& root)
    {
        const QString parts = root + QStringLiteral("/lib/Parts.zvk");
        WriteLibrary(parts, "Parts", "Wheel");
        WriteModel(root + QStringLiteral("/One.zvo"), "One", 9211, parts);
        WriteModel(root + QStringLiteral("/sub/Two.zvo"), "Two", 9212, parts);
        WriteWorkspace(root + QStringLiteral("/Team.zvx"), {{"One", root + QStringLiteral("/One.zvo")},
                                                           {"Two", root + QStringLiteral("/sub/Two.zvo")}});
    }

    void Start()
    {
        app = &env.Start({QStringLiteral("--nologo")});
        frame = app->MainFrame();
        env.services.log.clear();
    }
    ZyWorkspace& Workspace() const { return *app->m_pWorkspaceDoc->m_pWorkspace; }

    // File > Open Workspace... with `path` chosen.
    void OpenWorkspace(const QString& path)
    {
        env.services.log.clear();
        env.services.paths = {path};
        ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_FILE_OPEN_WORKSPACE));
        QApplication::processEvents();
    }
    // The paths a workspace file (its members) or a model file (its links)
    // stores.
    static QStringList StoredMembers(const QString& path)
    {
        QString text;
        if (path.endsWith(QStringLiteral(".zvo"))) {
            std::string plain;
            if (!ZyEnCrypt::DecryptFileToMemory(path.toStdString(), ZyEnCrypt::kProgramKey, plain))
                return {};
            text = QString::fromStdString(plain);
        } else {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return {};
            text = QString::fromUtf8(file.readAll());
        }
        QStringList paths;
        for (qsizetype at = text.indexOf(QStringLiteral("UnicodeFileName=\"")); at >= 0;
             at = text.indexOf(QStringLiteral("UnicodeFileName=\""), at + 1)) {
            const qsizetype start = at + 17;
            paths << text.mid(start, text.indexOf(u'"', start) - start);
        }
        return paths;
    }

    void ClickItem(QTreeWidgetItem* item)
    {
        ASSERT_NE(item, nullptr);
        CZyvaneModelTreeView* tree = frame->ModelTree();
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
        QApplication::processEvents();
    }
    // The link's sheet, opened with Properties from its item's context menu.
    QWidget* OpenLinkSheet(ZyPackage* link)
    {
        CZyvaneModelTreeView* tree = frame->ModelTree();
        QTreeWidgetItem* item = tree->FindPackageItem(link);
        ClickItem(item);
        if (!item)
            return nullptr;
        tree->SetMenuRunner([](QMenu& menu, const QPoint&) -> QAction* {
            for (QAction* action : menu.actions())
                if (action->text().startsWith(QStringLiteral("Properties")))
                    return action;
            return nullptr;
        });
        tree->OnRightClick(tree->visualItemRect(item).center());
        QApplication::processEvents();
        if (frame->Switchboard().PropertySheets().size() != 1)
            return nullptr;
        return dynamic_cast<QWidget*>(frame->Switchboard().PropertySheets().front());
    }
    // Browse... on the link's sheet, `path` chosen.
    void BrowseLinkTo(ZyPackage* link, const QString& path)
    {
        QWidget* sheet = OpenLinkSheet(link);
        ASSERT_NE(sheet, nullptr);
        auto* browse = sheet->findChild<QPushButton*>(QStringLiteral("BrowseLinkFile"));
        ASSERT_NE(browse, nullptr);
        ASSERT_TRUE(browse->isVisible() && browse->isEnabled());
        env.services.paths = {path};
        browse->click();
        EXPECT_EQ(sheet->findChild<QLineEdit*>(QStringLiteral("FileEdit"))->text(), path);
    }

    DesignerTestEnvironment env;
    CZyvaneDesignerApp* app = nullptr;
    CMainFrame* frame = nullptr;
};

} // namespace

TEST_F(MovedProjectEndToEndTest, ARenamedAndClonedProjectFolderOpensWhole)
{
    WriteProject();
    const QString moved = Home(QStringLiteral("Moved Käse 中文"));
    ASSERT_TRUE(QDir().rename(Home(QStringLiteral("Proj")), moved));
    Start();

    OpenWorkspace(moved + QStringLiteral("/team.zvx"));
    ASSERT_NE(Workspace().SearchUMLModel("Shop"), nullptr) << env.services.log.join(u'\n').toStdString();
    ASSERT_NE(Workspace().SearchUMLModel("Yard"), nullptr);
    ZyPackage* link = Workspace().SearchUMLModel("Shop")->SearchPackage("Parts 零件");
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(link->IsLibraryPlaceholder());
    // Where each was found is said: the members, then Shop's link.
    const QStringList texts = env.services.log.filter(QStringLiteral("text:"));
    ASSERT_EQ(texts.size(), 2) << env.services.log.join(u'\n').toStdString();
    EXPECT_TRUE(texts[0].contains(moved + QStringLiteral("/Shop.zvo"))) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains(moved + QStringLiteral("/Yard.zvo")));
    EXPECT_TRUE(texts[1].contains(moved + QStringLiteral("/lib/Parts.zvk"))) << texts[1].toStdString();
    EXPECT_TRUE(env.services.log.filter(QStringLiteral("ask-missing:")).isEmpty());

    // Saved, the project stores where its files lie relative to it.
    Workspace().SetModifyFlag(true);
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_FILE_SAVE_WORKSPACE));
    Workspace().SearchUMLModel("Shop")->SetModifyFlag(true);
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_FILE_SAVE_ALL));
    EXPECT_EQ(StoredMembers(moved + QStringLiteral("/team.zvx")),
              (QStringList{QStringLiteral("Shop.zvo"), QStringLiteral("Yard.zvo")}));
    std::string plain;
    ASSERT_TRUE(ZyEnCrypt::DecryptFileToMemory((moved + QStringLiteral("/Shop.zvo")).toStdString(),
                                               ZyEnCrypt::kProgramKey, plain));
    EXPECT_NE(plain.find("UnicodeFileName=\"lib/Parts.zvk\""), std::string::npos);

    // A clone in another folder, the first copy gone: nothing to say.
    const QString clone = Home(QStringLiteral("Clone 克隆/Team"));
    ASSERT_TRUE(QDir().mkpath(clone + QStringLiteral("/lib")));
    for (const char* file : {"team.zvx", "Shop.zvo", "Yard.zvo", "lib/Parts.zvk"})
        ASSERT_TRUE(QFile::copy(moved + u'/' + QString::fromUtf8(file), clone + u'/' + QString::fromUtf8(file)));
    ASSERT_TRUE(QDir(moved).removeRecursively());
    OpenWorkspace(clone + QStringLiteral("/team.zvx"));
    ASSERT_NE(Workspace().SearchUMLModel("Shop"), nullptr) << env.services.log.join(u'\n').toStdString();
    EXPECT_NE(Workspace().SearchUMLModel("Yard"), nullptr);
    EXPECT_FALSE(Workspace().SearchUMLModel("Shop")->SearchPackage("Parts 零件")->IsLibraryPlaceholder());
    EXPECT_TRUE(env.services.log.filter(QStringLiteral("text:")).isEmpty()) << env.services.log.join(u'\n').toStdString();
    EXPECT_EQ(QString::fromWCharArray(Workspace().SearchUMLModel("Shop")->GetUnicodeFileName()),
              clone + QStringLiteral("/Shop.zvo"));
}

TEST_F(MovedProjectEndToEndTest, AMemberThatIsGoneIsKeptFoundOrRemovedAsTheUserSays)
{
    WriteProject();
    const QString proj = Home(QStringLiteral("Proj"));
    const QString team = proj + QStringLiteral("/team.zvx");
    const QString elsewhere = Home(QStringLiteral("Elsewhere 别处/Yard.zvo"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(elsewhere).path()));
    ASSERT_TRUE(QFile::rename(proj + QStringLiteral("/Yard.zvo"), elsewhere));
    Start();

    // Kept: it stays in the file when the workspace is saved.
    OpenWorkspace(team);
    ASSERT_EQ(env.services.log.filter(QStringLiteral("ask-missing:")).size(), 1);
    EXPECT_TRUE(env.services.log.filter(QStringLiteral("ask-missing:"))[0].contains(proj + QStringLiteral("/Yard.zvo")));
    EXPECT_EQ(Workspace().GetModelCount(), 1);
    Workspace().SetModifyFlag(true);
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_FILE_SAVE_WORKSPACE));
    EXPECT_EQ(StoredMembers(team), (QStringList{QStringLiteral("Shop.zvo"), QStringLiteral("Yard.zvo")}));

    // Found: the user points it at its file; saving stores the new place.
    env.services.missingFileAnswers = {Missing::Find};
    env.services.paths = {team, elsewhere};
    env.services.log.clear();
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_FILE_OPEN_WORKSPACE));
    ASSERT_NE(Workspace().SearchUMLModel("Yard"), nullptr) << env.services.log.join(u'\n').toStdString();
    EXPECT_TRUE(Workspace().GetModifyFlag());
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_FILE_SAVE_WORKSPACE));
    EXPECT_EQ(StoredMembers(team), (QStringList{QStringLiteral("Shop.zvo"), elsewhere}));

    // Removed: gone from the file at the next save.
    ASSERT_TRUE(QFile::remove(elsewhere));
    env.services.missingFileAnswers = {Missing::Remove};
    OpenWorkspace(team);
    EXPECT_TRUE(Workspace().GetModifyFlag());
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_FILE_SAVE_WORKSPACE));
    EXPECT_EQ(StoredMembers(team), QStringList{QStringLiteral("Shop.zvo")});
}

// A workspace named on the command line with a member gone, the Chinese
// interface chosen: what its opening lists and asks is in Chinese already.
TEST_F(MovedProjectEndToEndTest, AWorkspaceOpenedAtStartAsksInTheChosenLanguage)
{
    WriteProject();
    const QString proj = Home(QStringLiteral("Proj"));
    ASSERT_TRUE(QFile::remove(proj + QStringLiteral("/Yard.zvo")));
    ASSERT_TRUE(env.InstallChineseLanguage());
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\" LanguageVersion=\"简体中文\""));
    app = &env.Start({QStringLiteral("--nologo"), proj + QStringLiteral("/team.zvx")});
    frame = app->MainFrame();
    const QStringList asked = env.services.log.filter(QStringLiteral("ask-missing:"));
    ASSERT_EQ(asked.size(), 1) << env.services.log.join(u'\n').toStdString();
    EXPECT_TRUE(asked[0].contains(QStringLiteral("要查找它的文件"))) << asked[0].toStdString();
    EXPECT_FALSE(asked[0].contains(QStringLiteral("Find its file"))) << asked[0].toStdString();
}

TEST_F(MovedProjectEndToEndTest, TheLinksSheetPointsALinkWhoseFileMovedAtItsFile)
{
    WriteProject();
    const QString proj = Home(QStringLiteral("Proj"));
    // Nowhere the model could find it by itself.
    const QString moved = Home(QStringLiteral("Teile 零件/Parts.zvk"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(moved).path()));
    ASSERT_TRUE(QFile::rename(proj + QStringLiteral("/lib/Parts.zvk"), moved));
    app = &env.Start({QStringLiteral("--nologo"), proj + QStringLiteral("/Shop.zvo")});
    frame = app->MainFrame();
    ZyvaneModel* shop = Workspace().SearchUMLModel("Shop");
    ASSERT_NE(shop, nullptr);
    ZyPackage* link = nullptr;
    for (ZyPackage* package : shop->GetPackageList())
        if (package->IsLibraryPlaceholder())
            link = package;
    ASSERT_NE(link, nullptr);

    env.services.log.clear();
    BrowseLinkTo(link, moved);
    ASSERT_EQ(env.services.log.filter(QStringLiteral("text:")).size(), 1);
    EXPECT_TRUE(env.services.log.filter(QStringLiteral("text:"))[0].contains(moved));
    EXPECT_TRUE(shop->GetModifyFlag());
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_FILE_SAVE_ALL));
    EXPECT_FALSE(shop->GetModifyFlag());

    // Opened again, the model reads its library from there.
    std::unique_ptr<ZyvaneModel> reread(ZyvaneModel::ReadModel((proj + QStringLiteral("/Shop.zvo")).toStdWString()));
    ASSERT_TRUE(reread);
    ZyPackage* found = reread->SearchPackage("Parts 零件");
    ASSERT_NE(found, nullptr);
    EXPECT_FALSE(found->IsLibraryPlaceholder());
    EXPECT_NE(found->SearchClass("Wheel"), nullptr);
}

namespace {

// A command that writes what the opening found elsewhere than stored.
struct SavingFoundPlaces
{
    const char* name;
    // Shop.zvo opened by itself instead of the workspace.
    bool modelAlone;
    int command;
    int saveAnswers;
    // Whether the command writes the workspace file and Shop's file.
    bool writesWorkspace;
    bool writesShop;
};

void PrintTo(const SavingFoundPlaces& row, std::ostream* out)
{
    *out << row.name;
}

class FoundPlacesSavedTest : public MovedProjectEndToEndTest, public testing::WithParamInterface<SavingFoundPlaces>
{
protected:
    static bool StoresLinkBesideIt(const QString& model)
    {
        std::string plain;
        return ZyEnCrypt::DecryptFileToMemory(model.toStdString(), ZyEnCrypt::kProgramKey, plain) &&
               plain.find("UnicodeFileName=\"lib/Parts.zvk\"") != std::string::npos;
    }
};

} // namespace

// The project folder renamed: the members and Shop's library are found
// beside the workspace, and what found them elsewhere is marked changed, in
// the tree too, so that the save commands and the closing questions write
// the places found, and the next opening has nothing to report.
TEST_P(FoundPlacesSavedTest, WhatWasFoundElsewhereIsMarkedAndSaved)
{
    const SavingFoundPlaces& row = GetParam();
    WriteProject();
    const QString moved = Home(QStringLiteral("Moved Käse 中文"));
    ASSERT_TRUE(QDir().rename(Home(QStringLiteral("Proj")), moved));
    Start();
    frame->show();
    if (row.modelAlone) {
        env.services.paths = {moved + QStringLiteral("/Shop.zvo")};
        ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_MODEL_OPEN));
    } else {
        OpenWorkspace(moved + QStringLiteral("/team.zvx"));
        EXPECT_TRUE(Workspace().GetModifyFlag());
        EXPECT_TRUE(frame->ModelTree()->topLevelItem(0)->text(0).endsWith(u'*'));
        EXPECT_FALSE(Workspace().SearchUMLModel("Yard")->GetModifyFlag());
    }
    ZyvaneModel* shop = Workspace().SearchUMLModel("Shop");
    ASSERT_NE(shop, nullptr) << env.services.log.join(u'\n').toStdString();
    EXPECT_TRUE(shop->GetModifyFlag());
    EXPECT_EQ(frame->ModelTree()->FindModelItem(shop)->text(0), QStringLiteral("Shop*"));

    env.services.log.clear();
    env.services.answers.assign(row.saveAnswers, IUiServices::Answer::Save);
    ASSERT_TRUE(maintest::RunMenuItem(*frame, row.command));
    QApplication::processEvents();
    EXPECT_EQ(env.services.log.filter(QStringLiteral("ask:")).size(), row.saveAnswers)
        << env.services.log.join(u'\n').toStdString();
    const QStringList stored = row.writesWorkspace
                                   ? QStringList{QStringLiteral("Shop.zvo"), QStringLiteral("Yard.zvo")}
                                   : QStringList{Home(QStringLiteral("Proj/Shop.zvo")), Home(QStringLiteral("Proj/Yard.zvo"))};
    EXPECT_EQ(StoredMembers(moved + QStringLiteral("/team.zvx")), stored);
    EXPECT_EQ(StoresLinkBesideIt(moved + QStringLiteral("/Shop.zvo")), row.writesShop);
    if (row.command == ID_FILE_SAVE_WORKSPACE) {
        EXPECT_TRUE(Workspace().SearchUMLModel("Shop")->GetModifyFlag());
    }
    if (row.command == ID_APP_EXIT || !row.writesWorkspace || !row.writesShop)
        return;
    OpenWorkspace(moved + QStringLiteral("/team.zvx"));
    EXPECT_TRUE(env.services.log.filter(QStringLiteral("text:")).isEmpty()) << env.services.log.join(u'\n').toStdString();
    EXPECT_FALSE(Workspace().GetModifyFlag());
}

INSTANTIATE_TEST_SUITE_P(
    EverySave, FoundPlacesSavedTest,
    testing::Values(SavingFoundPlaces{"SaveWorkspace", false, ID_FILE_SAVE_WORKSPACE, 0, true, false},
                    SavingFoundPlaces{"SaveAll", false, ID_FILE_SAVE_ALL, 0, true, true},
                    SavingFoundPlaces{"CloseWorkspace", false, ID_FILE_CLOSE_WORKSPACE, 2, true, true},
                    SavingFoundPlaces{"Exit", false, ID_APP_EXIT, 2, true, true},
                    SavingFoundPlaces{"ModelOpenedAloneSaveAll", true, ID_FILE_SAVE_ALL, 0, false, true}),
    [](const testing::TestParamInfo<SavingFoundPlaces>& info) { return std::string(info.param.name); });
// Every path one file stores to another, as the commands that write them
// store it: relative to the storing file's folder within the project
// ("../lib/Parts.zvk" from a model in a subfolder), absolute to a file that
// meets it only in the home folder.
TEST_F(MovedProjectEndToEndTest, APathBetweenFilesOfOneProjectIsStoredFromTheStoringFilesFolder)
{
    const QString root = Home(QStringLiteral("proj A"));
    WriteSiblingProject(root);
    WriteLibrary(root + QStringLiteral("/lib2/Parts.zvk"), "Parts", "Wheel");
    for (const char* folder : {"ws", "sub2"})
        ASSERT_TRUE(QDir().mkpath(root + u'/' + QString::fromUtf8(folder)));
    ASSERT_TRUE(QDir().mkpath(Home(QStringLiteral("Other"))));
    Start();
    OpenWorkspace(root + QStringLiteral("/Team.zvx"));
    ZyvaneModel* one = Workspace().SearchUMLModel("One");
    ZyvaneModel* two = Workspace().SearchUMLModel("Two");
    ASSERT_TRUE(one && two) << env.services.log.join(u'\n').toStdString();
    EXPECT_TRUE(env.services.log.filter(QStringLiteral("text:")).isEmpty()) << env.services.log.join(u'\n').toStdString();

    const auto saveAll = [&](ZyDoc* document) {
        document->SetModifyFlag(true);
        ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_FILE_SAVE_ALL));
    };
    const auto saveModelAs = [&](ZyvaneModel* model, const QString& path) {
        ClickItem(frame->ModelTree()->FindModelItem(model));
        env.services.paths = {path};
        ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_MODEL_SAVE_AS));
    };
    struct Row
    {
        const char* what;
        std::function<void()> act;
        QString file;
        QStringList stored;
    };
    const QString parts = root + QStringLiteral("/lib/Parts.zvk");
    const std::vector<Row> rows = {
        {"a workspace's members beside and below it",
         [&] {
             Workspace().SetModifyFlag(true);
             ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_FILE_SAVE_WORKSPACE));
         },
         root + QStringLiteral("/Team.zvx"), {QStringLiteral("One.zvo"), QStringLiteral("sub/Two.zvo")}},
        {"a model's link below its folder", [&] { saveAll(one); }, root + QStringLiteral("/One.zvo"),
         {QStringLiteral("lib/Parts.zvk")}},
        {"a link from a subfolder to a sibling folder", [&] { saveAll(two); }, root + QStringLiteral("/sub/Two.zvo"),
         {QStringLiteral("../lib/Parts.zvk")}},
        {"a link pointed at its file with Browse...",
         [&] {
             BrowseLinkTo(two->SearchPackage("Parts"), root + QStringLiteral("/lib2/Parts.zvk"));
             EXPECT_TRUE(two->GetModifyFlag());
             ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_FILE_SAVE_ALL));
         },
         root + QStringLiteral("/sub/Two.zvo"), {QStringLiteral("../lib2/Parts.zvk")}},
        {"Save Workspace As into a subfolder",
         [&] {
             env.services.paths = {root + QStringLiteral("/ws/Team.zvx")};
             ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_FILE_SAVE_WORKSPACE_AS));
         },
         root + QStringLiteral("/ws/Team.zvx"), {QStringLiteral("../One.zvo"), QStringLiteral("../sub/Two.zvo")}},
        {"Save Model As into a sibling folder", [&] { saveModelAs(one, root + QStringLiteral("/sub2/One.zvo")); },
         root + QStringLiteral("/sub2/One.zvo"), {QStringLiteral("../lib/Parts.zvk")}},
        // Meeting the project only in the home folder: no copy of the
        // project would have the library beside it.
        {"Save Model As outside the project", [&] { saveModelAs(one, Home(QStringLiteral("Other/One.zvo"))); },
         Home(QStringLiteral("Other/One.zvo")), {parts}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        env.services.log.clear();
        row.act();
        EXPECT_TRUE(env.services.log.filter(QStringLiteral("warning:")).isEmpty())
            << env.services.log.join(u'\n').toStdString();
        EXPECT_EQ(StoredMembers(row.file), row.stored);
        // What it stores names the file meant.
        if (row.file.endsWith(QStringLiteral(".zvo"))) {
            std::unique_ptr<ZyvaneModel> reread(ZyvaneModel::ReadModel(row.file.toStdWString()));
            ASSERT_TRUE(reread);
            ZyPackage* link = reread->SearchPackage("Parts");
            ASSERT_NE(link, nullptr);
            EXPECT_FALSE(link->IsLibraryPlaceholder());
        }
    }
}

// Two clones of a project written before (the model in the subfolder names
// the library by the first clone's absolute path), side by side on one
// machine: each reads its own library, the second says where it read it
// from, and once saved the clones need nothing said.
TEST_F(MovedProjectEndToEndTest, EachCloneOfAProjectReadsItsOwnLibrary)
{
    const QString first = Home(QStringLiteral("proj A"));
    WriteSiblingProject(first);
    const QString second = Home(QStringLiteral("clone 克隆/proj A"));
    for (const char* file : {"Team.zvx", "One.zvo", "sub/Two.zvo", "lib/Parts.zvk"}) {
        const QString to = second + u'/' + QString::fromUtf8(file);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(to).path()));
        ASSERT_TRUE(QFile::copy(first + u'/' + QString::fromUtf8(file), to));
    }
    // The second clone's library has a class more.
    WriteLibrary(second + QStringLiteral("/lib/Parts.zvk"), "Parts", "Spoke");
    Start();

    OpenWorkspace(second + QStringLiteral("/Team.zvx"));
    const QString ownLibrary = second + QStringLiteral("/lib/Parts.zvk");
    for (const char* name : {"One", "Two"}) {
        SCOPED_TRACE(name);
        ZyvaneModel* model = Workspace().SearchUMLModel(name);
        ASSERT_NE(model, nullptr) << env.services.log.join(u'\n').toStdString();
        ZyPackage* link = model->SearchPackage("Parts");
        ASSERT_NE(link, nullptr);
        EXPECT_NE(link->SearchClass("Spoke"), nullptr);
        EXPECT_EQ(QString::fromWCharArray(link->GetUnicodeFileName()), ownLibrary);
    }
    // Said for the members, then once for each model's link, naming the
    // files read.
    const QStringList texts = env.services.log.filter(QStringLiteral("text:"));
    ASSERT_EQ(texts.size(), 3) << env.services.log.join(u'\n').toStdString();
    EXPECT_TRUE(texts[0].contains(second + QStringLiteral("/sub/Two.zvo"))) << texts[0].toStdString();
    for (const QString& text : texts.mid(1)) {
        EXPECT_TRUE(text.contains(ownLibrary)) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("another copy of this project"))) << text.toStdString();
    }
    // The link's sheet names this clone's library.
    QWidget* sheet = OpenLinkSheet(Workspace().SearchUMLModel("Two")->SearchPackage("Parts"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->findChild<QLineEdit*>(QStringLiteral("FileEdit"))->text(), ownLibrary);

    // Saved, and cloned once more beside both: read without a word.
    for (const char* name : {"One", "Two"})
        Workspace().SearchUMLModel(name)->SetModifyFlag(true);
    Workspace().SetModifyFlag(true);
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_FILE_SAVE_WORKSPACE));
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_FILE_SAVE_ALL));
    EXPECT_EQ(StoredMembers(second + QStringLiteral("/Team.zvx")),
              (QStringList{QStringLiteral("One.zvo"), QStringLiteral("sub/Two.zvo")}));
    EXPECT_EQ(StoredMembers(second + QStringLiteral("/sub/Two.zvo")), QStringList{QStringLiteral("../lib/Parts.zvk")});
    const QString third = Home(QStringLiteral("third/proj A"));
    for (const char* file : {"Team.zvx", "One.zvo", "sub/Two.zvo", "lib/Parts.zvk"}) {
        const QString to = third + u'/' + QString::fromUtf8(file);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(to).path()));
        ASSERT_TRUE(QFile::copy(second + u'/' + QString::fromUtf8(file), to));
    }
    WriteLibrary(third + QStringLiteral("/lib/Parts.zvk"), "Parts", "Rim");
    OpenWorkspace(third + QStringLiteral("/Team.zvx"));
    EXPECT_TRUE(env.services.log.filter(QStringLiteral("text:")).isEmpty()) << env.services.log.join(u'\n').toStdString();
    ZyvaneModel* two = Workspace().SearchUMLModel("Two");
    ASSERT_NE(two, nullptr);
    EXPECT_NE(two->SearchPackage("Parts")->SearchClass("Rim"), nullptr);
}

// A link whose library could not be read: Change To Custom package says why
// it cannot, and the link's sheet shows no identifier made up for the
// session (the link stores none).
TEST_F(MovedProjectEndToEndTest, ALinkNotReadSaysWhyItStaysALinkAndShowsNoMadeUpIdentifier)
{
    WriteProject();
    const QString proj = Home(QStringLiteral("Proj"));
    ASSERT_TRUE(QFile::remove(proj + QStringLiteral("/lib/Parts.zvk")));
    app = &env.Start({QStringLiteral("--nologo"), proj + QStringLiteral("/Shop.zvo")});
    frame = app->MainFrame();
    ZyvaneModel* shop = Workspace().SearchUMLModel("Shop");
    ASSERT_NE(shop, nullptr);
    ZyPackage* link = nullptr;
    for (ZyPackage* package : shop->GetPackageList())
        if (package->IsLibraryPlaceholder())
            link = package;
    ASSERT_NE(link, nullptr);

    ClickItem(frame->ModelTree()->FindPackageItem(link));
    env.services.log.clear();
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_PACKAGE_CHANGE_TO_CUSTOM));
    const QStringList warnings = env.services.log.filter(QStringLiteral("warning:"));
    ASSERT_EQ(warnings.size(), 1) << env.services.log.join(u'\n').toStdString();
    EXPECT_TRUE(warnings[0].contains(proj + QStringLiteral("/lib/Parts.zvk"))) << warnings[0].toStdString();
    EXPECT_TRUE(link->GetIsLibraryLink());
    EXPECT_FALSE(shop->GetModifyFlag());

    QWidget* sheet = OpenLinkSheet(link);
    ASSERT_NE(sheet, nullptr);
    auto* guid = sheet->findChild<QLineEdit*>(QStringLiteral("GuidEdit"));
    ASSERT_NE(guid, nullptr);
    EXPECT_TRUE(guid->text().isEmpty()) << guid->text().toStdString();
}
