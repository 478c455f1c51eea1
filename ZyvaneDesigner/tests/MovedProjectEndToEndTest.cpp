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

#include <memory>
#include <ostream>
#include <string>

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
        ASSERT_TRUE(QDir().mkpath(proj + QStringLiteral("/lib")));
        ZyPackage parts("Parts 零件", nullptr, nullptr, 1);
        parts.CreateClass("Wheel");
        ASSERT_EQ(parts.SaveLibraryAs((proj + QStringLiteral("/lib/Parts.zvk")).toStdWString().c_str()), 1);
        const auto model = [&](const char* name, unsigned id, const QString& link) {
            const std::string linkElement =
                link.isEmpty() ? "" : "<LibraryLink UnicodeFileName=\"" + link.toStdString() + "\"/>";
            const std::string xml = std::string("<UMLModel Name=\"") + name + "\">" + kHeader + linkElement +
                                    "<Package Name=\"Default\" HasStereoType=\"false\" Type=\"44\" "
                                    "UseNamespace=\"false\"><Guid ID1=\"" +
                                    std::to_string(id) + "\" ID2=\"7\" ID3=\"7\" ID4=\"7\"/></Package></UMLModel>";
            ASSERT_TRUE(ZyEnCrypt::EncryptMemoryToFile(
                xml, (proj + u'/' + QString::fromUtf8(name) + QStringLiteral(".zvo")).toStdString(),
                ZyEnCrypt::kProgramKey));
        };
        model("Shop", 9201, proj + QStringLiteral("/lib/Parts.zvk"));
        model("Yard", 9202, QString());
        QFile workspace(proj + QStringLiteral("/team.zvx"));
        ASSERT_TRUE(workspace.open(QIODevice::WriteOnly));
        workspace.write(QStringLiteral("<ZyDesignerWorkspace Name=\"Team\">"
                                       "<UMLModel Name=\"Shop\" UnicodeFileName=\"%1/Shop.zvo\"/>"
                                       "<UMLModel Name=\"Yard\" UnicodeFileName=\"%1/Yard.zvo\"/>"
                                       "</ZyDesignerWorkspace>")
                            .arg(proj)
                            .toUtf8());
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
    // The members' paths as the workspace file stores them.
    static QStringList StoredMembers(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QString text = QString::fromUtf8(file.readAll());
        QStringList paths;
        for (qsizetype at = text.indexOf(QStringLiteral("UnicodeFileName=\"")); at >= 0;
             at = text.indexOf(QStringLiteral("UnicodeFileName=\""), at + 1)) {
            const qsizetype start = at + 17;
            paths << text.mid(start, text.indexOf(u'"', start) - start);
        }
        return paths;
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

    CZyvaneModelTreeView* tree = frame->ModelTree();
    QTreeWidgetItem* item = tree->FindPackageItem(link);
    ASSERT_NE(item, nullptr);
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
    tree->SetMenuRunner([](QMenu& menu, const QPoint&) -> QAction* {
        for (QAction* action : menu.actions())
            if (action->text().startsWith(QStringLiteral("Properties")))
                return action;
        return nullptr;
    });
    tree->OnRightClick(tree->visualItemRect(item).center());
    QApplication::processEvents();
    ASSERT_EQ(frame->Switchboard().PropertySheets().size(), 1u);
    auto* sheet = dynamic_cast<QWidget*>(frame->Switchboard().PropertySheets().front());
    ASSERT_NE(sheet, nullptr);
    auto* browse = sheet->findChild<QPushButton*>(QStringLiteral("BrowseLinkFile"));
    ASSERT_NE(browse, nullptr);
    ASSERT_TRUE(browse->isVisible() && browse->isEnabled());

    env.services.log.clear();
    env.services.paths = {moved};
    browse->click();
    EXPECT_EQ(sheet->findChild<QLineEdit*>(QStringLiteral("FileEdit"))->text(), moved);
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
