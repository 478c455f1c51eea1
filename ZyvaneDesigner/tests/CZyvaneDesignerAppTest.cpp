// Start-up and exit of the application: the start sheet, the configuration
// written at exit (also after a failed start), the window rectangle, the
// file named on the command line, the splash switch and the editor default.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include "CMainFrame.h"
#include "CSplashWnd.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "DesignerTestEnvironment.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

// A configuration holding the main window's rectangle, the start sheet off.
void WriteWindowConfig(const DesignerTestEnvironment& env, const QRect& stored)
{
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\" WindowX=\"%1\" WindowY=\"%2\" WindowWidth=\"%3\" "
                                   "WindowHeight=\"%4\"")
                        .arg(stored.left())
                        .arg(stored.top())
                        .arg(stored.right() + 1)
                        .arg(stored.bottom() + 1));
}

QRect StoredRect(const ZyApplicationConfig& config)
{
    return QRect(QPoint(config.m_iWindowX, config.m_iWindowY),
                 QPoint(config.m_iWindowWidth - 1, config.m_iWindowHeight - 1));
}

TEST(CZyvaneDesignerAppTest, PlainStartShowsTheStartSheetAndExitWritesTheConfiguration)
{
    DesignerTestEnvironment env;
    CZyvaneDesignerApp& app = env.Start();
    ASSERT_TRUE(app.MainFrame());
    EXPECT_TRUE(app.MainFrame()->isVisible());
    EXPECT_EQ(app.MainFrame()->WindowRect(), QRect(0, 0, 1000, 700));
    EXPECT_EQ(env.services.log, QStringList{QStringLiteral("dialog:CNewModelPropertySheet")});
    ASSERT_TRUE(app.m_pWorkspaceDoc->m_pWorkspace);
    EXPECT_EQ(app.m_pWorkspaceDoc->m_pWorkspace->GetModelCount(), 0);

    app.MainFrame()->close();
    EXPECT_FALSE(QFileInfo::exists(env.ConfigFile()));
    app.ExitInstance();
    EXPECT_TRUE(QFileInfo::exists(env.ConfigFile()));
}

TEST(CZyvaneDesignerAppTest, StartSheetOffShowsNothing)
{
    DesignerTestEnvironment env;
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    env.Start();
    EXPECT_TRUE(env.services.log.isEmpty()) << env.services.log.join(u',').toStdString();
}

TEST(CZyvaneDesignerAppTest, StoredRectangleIsRestoredAndClampedToTheScreen)
{
    struct Case
    {
        QRect stored;
        QRect shown;
    };
    const Case cases[] = {
        {QRect(QPoint(100, 50), QPoint(899, 649)), QRect(100, 50, 800, 600)},
        // Far off every screen, and larger than the screen.
        {QRect(QPoint(-32000, -32000), QPoint(-31001, -31301)), QRect(0, 0, 1000, 700)},
        {QRect(1500, 900, 1000, 700), QRect(920, 380, 1000, 700)},
        {QRect(10, 10, 3000, 2000), QRect(0, 0, 1920, 1080)},
    };
    for (const Case& c : cases) {
        DesignerTestEnvironment env;
        WriteWindowConfig(env, c.stored);
        CZyvaneDesignerApp& app = env.Start();
        EXPECT_EQ(app.MainFrame()->WindowRect(), c.shown);
        // Closing stores where it is shown, so the next start finds it
        // again, at the size it was given (one the screen could not hold
        // too: the next test).
        app.MainFrame()->close();
        EXPECT_EQ(StoredRect(*app.m_pConfig), QRect(c.shown.topLeft(), c.stored.size()));
    }
}

// A window the screen cannot hold is shown cut down to it; closing keeps the
// size the user gave it, so that a start on a larger screen, or at a smaller
// scale, opens it at that size again. The suite also runs this with
// QT_SCALE_FACTOR=2, where the screen holds half as much and a window left
// at 1000 x 700 at scale 1 does not fit. A size the user changes is the new
// one.
TEST(CZyvaneDesignerAppTest, AWindowCutDownToTheScreenKeepsItsSizeForTheNextStart)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize larger = available.size() + QSize(300, 200);
    // A kept side of -1: as the window shows it after the user's resize.
    struct Case
    {
        const char* what;
        QRect stored;
        // Set: the user makes the window this much smaller before closing.
        QSize shrunk;
        QSize kept;
    };
    const Case cases[] = {
        {"left at 1000 x 700", QRect(100, 50, 1000, 700), {}, {1000, 700}},
        {"larger than the screen", QRect(QPoint(10, 10), larger), {}, larger},
        // Only the width changed: the height the screen cut down stays.
        {"made narrower by the user", QRect(QPoint(10, 10), larger), {100, 0}, {-1, larger.height()}},
        {"made smaller by the user", QRect(QPoint(10, 10), larger), {300, 200}, {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignerTestEnvironment env;
        WriteWindowConfig(env, c.stored);
        CZyvaneDesignerApp& app = env.Start();
        CMainFrame* frame = app.MainFrame();
        const QRect shown = frame->WindowRect();
        EXPECT_EQ(shown, CZyvaneDesignerApp::ClampToScreen(c.stored));
        EXPECT_TRUE(available.contains(shown));
        QSize kept = c.kept;
        if (c.shrunk.width() > 0) {
            frame->resize(frame->size() - c.shrunk);
            const QSize now = frame->WindowRect().size();
            ASSERT_NE(now, shown.size());
            kept = QSize(kept.width() < 0 ? now.width() : kept.width(), kept.height() < 0 ? now.height() : kept.height());
        }
        frame->close();
        EXPECT_EQ(StoredRect(*app.m_pConfig), QRect(shown.topLeft(), kept));
    }
}

TEST(CZyvaneDesignerAppTest, ModelArgumentOpensOnceBeforeTheStartSheet)
{
    DesignerTestEnvironment env;
    const QString model = env.WriteModel(QStringLiteral("shop.zvo"), QStringLiteral("Shop"));
    CZyvaneDesignerApp& app = env.Start({model});
    ZyWorkspace* workspace = app.m_pWorkspaceDoc->m_pWorkspace;
    ASSERT_TRUE(workspace);
    EXPECT_EQ(workspace->GetModelCount(), 1);
    EXPECT_TRUE(workspace->SearchUMLModel("Shop"));
    const QTreeWidgetItem* root = app.MainFrame()->ModelTree()->topLevelItem(0);
    ASSERT_TRUE(root);
    ASSERT_EQ(root->childCount(), 1);
    EXPECT_TRUE(root->child(0)->text(0).startsWith(QStringLiteral("Shop")));
    EXPECT_EQ(env.services.log, QStringList{QStringLiteral("dialog:CNewModelPropertySheet")});
    EXPECT_EQ(app.m_pConfig->m_strRecentPath, model.toStdString());
}

TEST(CZyvaneDesignerAppTest, TheWindowIsUpBeforeAFileNamedAtStartIsRead)
{
    // Reading a large file takes seconds; without the window the user sees
    // nothing at all meanwhile. What the read says is said over the window.
    DesignerTestEnvironment env;
    const QString damaged = QDir(env.Home()).filePath(QStringLiteral("damaged.zvo"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a model");
    file.close();
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    bool windowUp = false;
    bool busy = true;
    env.services.onMessage = [&](int) {
        windowUp = CZyvaneDesignerApp::Instance()->MainFrame()->isVisible();
        busy = QApplication::overrideCursor() != nullptr;
    };
    env.Start({QStringLiteral("--nologo"), damaged});
    ASSERT_GE(env.services.log.size(), 1);
    EXPECT_TRUE(windowUp);
    EXPECT_FALSE(busy) << "the busy cursor ends with the read";
}

TEST(CZyvaneDesignerAppTest, RelativeModelArgumentOpensUnderItsAbsolutePath)
{
    DesignerTestEnvironment env;
    const QString model = env.WriteModel(QStringLiteral("shop.zvo"), QStringLiteral("Shop"));
    const QString started = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(env.Home()));
    CZyvaneDesignerApp& app = env.Start({QStringLiteral("--nologo"), QStringLiteral("shop.zvo")});
    QDir::setCurrent(started);
    ZyvaneModel* shop = app.m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Shop");
    ASSERT_TRUE(shop);
    const QString absolute = QFileInfo(model).absoluteFilePath();
    EXPECT_EQ(QString::fromWCharArray(shop->GetUnicodeFileName()), absolute);
    EXPECT_EQ(QString::fromStdString(app.m_pConfig->m_strRecentPath), absolute);
    std::vector<std::wstring> recent;
    app.m_pConfig->TraverseRecentModel(
        [](RecentFile file, void* list) {
            static_cast<std::vector<std::wstring>*>(list)->push_back(file.m_wszFilePath);
        },
        &recent);
    EXPECT_EQ(recent, std::vector<std::wstring>{absolute.toStdWString()});
}

TEST(CZyvaneDesignerAppTest, UnknownFileArgumentIsReportedOnceAndStartUpGoesOn)
{
    DesignerTestEnvironment env;
    const QString text = env.WriteTextFile(QStringLiteral("notes.txt"), "plain words\n");
    CZyvaneDesignerApp& app = env.Start({text});
    EXPECT_EQ(env.services.Count(QStringLiteral("message:51553")), 1);
    EXPECT_EQ(env.services.log.last(), QStringLiteral("dialog:CNewModelPropertySheet"));
    EXPECT_TRUE(app.MainFrame()->isVisible());
    EXPECT_EQ(app.m_pWorkspaceDoc->m_pWorkspace->GetModelCount(), 0);
}

// An empty argument (a launcher's unset file) names no file: nothing is
// reported, and new files are still proposed where the user left off.
TEST(CZyvaneDesignerAppTest, AnEmptyArgumentIsNoFile)
{
    DesignerTestEnvironment env;
    const QString work = QDir(env.Home()).filePath(QStringLiteral("Arbeit 工作"));
    ASSERT_TRUE(QDir().mkpath(work));
    const QString recent = work + QStringLiteral("/last.zvo");
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\" RecentPath=\"%1\"").arg(recent));
    CZyvaneDesignerApp& app = env.Start({QStringLiteral("--nologo"), QString()});
    EXPECT_TRUE(env.services.log.isEmpty()) << env.services.log.join(u'\n').toStdString();
    ASSERT_TRUE(app.MainFrame() && app.MainFrame()->isVisible());
    EXPECT_EQ(QString::fromStdString(app.m_pConfig->m_strRecentPath), recent);
    EXPECT_EQ(app.m_pWorkspaceDoc->m_pWorkspace->GetModelCount(), 0);
}

TEST(CZyvaneDesignerAppTest, NoLogoSkipsTheSplash)
{
    {
        DesignerTestEnvironment env;
        env.Start({QStringLiteral("--nologo")});
        EXPECT_EQ(CSplashWnd::Current(), nullptr);
        EXPECT_TRUE(env.App()->MainFrame()->isVisible());
    }
    {
        DesignerTestEnvironment env;
        env.Start({QStringLiteral("/nologo")});
        EXPECT_EQ(CSplashWnd::Current(), nullptr);
    }
    {
        DesignerTestEnvironment env;
        env.Start();
        ASSERT_NE(CSplashWnd::Current(), nullptr);
        EXPECT_TRUE(CSplashWnd::IsStartupDone());
    }
}

TEST(CZyvaneDesignerAppTest, DefaultEditorIsFoundAtRunTimeUnlessConfigured)
{
    {
        DesignerTestEnvironment env;
        CZyvaneDesignerApp& app = env.Start();
        EXPECT_EQ(app.m_pConfig->m_strDefaultEditor, ZyApplicationConfig::FindDefaultEditor());
        EXPECT_NE(app.m_pConfig->m_strDefaultEditor, "NOTEPAD.EXE");
    }
    {
        DesignerTestEnvironment env;
        env.WriteConfig(QStringLiteral("DefaultEditor=\"/opt/editor/bin/edit --new\""));
        CZyvaneDesignerApp& app = env.Start();
        EXPECT_EQ(app.m_pConfig->m_strDefaultEditor, "/opt/editor/bin/edit --new");
    }
}

TEST(CZyvaneDesignerAppTest, RefusedCommandLineLeavesTheUsersConfigurationAlone)
{
    DesignerTestEnvironment env;
    env.WriteConfig(QStringLiteral("WindowX=\"123\""));
    QFile before(env.ConfigFile());
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray text = before.readAll();
    before.close();
    CZyvaneDesignerApp app(env.services, env.ProgramDir());
    // Two files: refused before the configuration is read.
    EXPECT_EQ(app.Run({QStringLiteral("Zyvane"), QStringLiteral("a.zvo"), QStringLiteral("b.zvo")}), 1);
    EXPECT_FALSE(app.MainFrame());
    QFile after(env.ConfigFile());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), text);
}

TEST(CZyvaneDesignerAppTest, ExitWritesWhatTheRunChanged)
{
    DesignerTestEnvironment env;
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\" StatusOfToolBarShow=\"129\""));
    CZyvaneDesignerApp& app = env.Start();
    EXPECT_EQ(app.MainFrame()->ComputeToolBarShowBits(), 0x81);
    app.MainFrame()->close();
    app.ExitInstance();
    env.Stop();
    ZyApplicationConfig* config = ZyApplicationConfig::GetCurrConfig();
    config->m_iStatusOfToolBarShow = 0;
    config->UseStandardFolders();
    ASSERT_EQ(config->ReadApplicationConfig(), 1);
    EXPECT_EQ(config->m_iStatusOfToolBarShow, 0x81);
    EXPECT_EQ(config->m_iWindowWidth, 1000);
}

TEST(CZyvaneDesignerAppTest, MalformedConfigurationIsKeptBesideTheNewOne)
{
    DesignerTestEnvironment env;
    env.WriteConfig(QStringLiteral("WindowX=\"5\""));
    QFile file(env.ConfigFile());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("<unclosed");
    file.close();
    CZyvaneDesignerApp& app = env.Start();
    app.ExitInstance();
    QFile kept(env.ConfigFile() + QStringLiteral(".bad"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().contains("<unclosed"));
}

} // namespace
