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
