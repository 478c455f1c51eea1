// What a read left out, told in the interface's language: opening a library
// whose relation leads outside it, and a workspace whose member file is
// gone, through the real main window with the Chinese interface chosen.

#include <functional>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "CMainFrame.h"
#include "CZyvaneDesignerApp.h"
#include "CommandIds.h"
#include "CommandRegistry.h"
#include "DesignerTestEnvironment.h"
#include "ZyClass.h"
#include "ZyGeneralizationRelation.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

namespace {

class LoadReportLanguageEndToEndTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.InstallChineseLanguage());
        env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
        folder = QDir(env.Home()).filePath(QStringLiteral("文档"));
        ASSERT_TRUE(QDir().mkpath(folder));
        frame = env.Start({QStringLiteral("--nologo")}).MainFrame();
        frame->Registry().FindAction(ID_LANGUAGE_FIRST)->trigger();
        QApplication::processEvents();
    }

    // The command as the user runs it from its menu, on a file chosen in
    // its dialog; the texts the program showed meanwhile.
    QStringList OpenThroughMenu(int id, const QString& path)
    {
        env.services.paths = {path};
        env.services.log.clear();
        QAction* wanted = frame->Registry().FindAction(id);
        for (QAction* popup : frame->menuBar()->actions())
            if (QMenu* menu = popup->menu()) {
                emit menu->aboutToShow();
                if (menu->actions().contains(wanted) && wanted->isEnabled()) {
                    wanted->trigger();
                    QApplication::processEvents();
                    return env.services.log.filter(QStringLiteral("text:"));
                }
            }
        ADD_FAILURE() << "no menu offers command " << id;
        return {};
    }

    DesignerTestEnvironment env;
    QString folder;
    CMainFrame* frame = nullptr;
};

} // namespace

TEST_F(LoadReportLanguageEndToEndTest, ALibraryWhoseRelationLeadsOutsideSaysSoInTheChosenLanguage)
{
    // Package "书库" of a model, saved as a library: its class generalizes
    // a class of the model outside the package.
    const QString library = QDir(folder).filePath(QStringLiteral("书库 一.zvk"));
    ZyvaneModel model("图书馆 系统");
    ZyPackage* package = model.CreatePackage("书库");
    ZyGeneralizationRelation* generalization = package->CreateGeneralizationRelation("Generalization_1");
    ASSERT_EQ(generalization->SetRelationObject(package->CreateClass("Buch"), model.GetDefaultPkg()->CreateClass("Werk")), 1);
    ASSERT_EQ(package->SaveAsLibrary(library.toStdWString().c_str()), 1);

    const QStringList shown = OpenThroughMenu(ID_LIBRARY_OPEN, library);
    ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
    EXPECT_TRUE(shown.front().startsWith(QStringLiteral("text:“%1”已打开").arg(library))) << shown.front().toStdString();
    EXPECT_FALSE(shown.front().contains(QStringLiteral("was opened"))) << shown.front().toStdString();
}

TEST_F(LoadReportLanguageEndToEndTest, AWorkspaceWithoutItsMemberFileSaysSoInTheChosenLanguage)
{
    const QString workspace = QDir(folder).filePath(QStringLiteral("工作区 一.zvx"));
    const QString gone = QDir(folder).filePath(QStringLiteral("商店.zvo"));
    QFile file(workspace);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ZyDesignerWorkspace Name=\"工作区\">"
                              "<UMLModel Name=\"商店\" UnicodeFileName=\"%1\"/></ZyDesignerWorkspace>")
                   .arg(gone)
                   .toUtf8());
    file.close();

    const QStringList shown = OpenThroughMenu(ID_FILE_OPEN_WORKSPACE, workspace);
    ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
    EXPECT_TRUE(shown.front().startsWith(QStringLiteral("text:工作区“%1”已打开").arg(workspace)))
        << shown.front().toStdString();
    EXPECT_TRUE(shown.front().contains(QStringLiteral("\n- 模型“商店”（%1）：").arg(gone))) << shown.front().toStdString();
    EXPECT_FALSE(shown.front().contains(QStringLiteral("workspace"))) << shown.front().toStdString();
}
