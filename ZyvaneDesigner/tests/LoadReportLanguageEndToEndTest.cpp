// What a read left out, told in the interface's language: opening a library
// whose relation leads outside it, a workspace whose member file is gone,
// and a model whose read skipped, kept, dropped and found things elsewhere,
// through the real main window with the Chinese interface chosen (and, for
// the model, with the English one too).

#include <functional>
#include <string>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "CMainFrame.h"
#include "CZyvaneDesignerApp.h"
#include "CommandIds.h"
#include "CommandRegistry.h"
#include "DesignerTestEnvironment.h"
#include "ZyEnCrypt.h"
#include "ZyClass.h"
#include "ZyGeneralizationRelation.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

namespace {

class LoadReportLanguageEndToEndTest : public testing::Test
{
protected:
    void SetUp() override { Start(true); }

    void Start(bool chinese)
    {
        ASSERT_TRUE(env.InstallChineseLanguage());
        env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
        folder = QDir(env.Home()).filePath(QStringLiteral("文档"));
        ASSERT_TRUE(QDir().mkpath(folder));
        frame = env.Start({QStringLiteral("--nologo")}).MainFrame();
        if (chinese)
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

// Chinese when the parameter says so, else English.
class LoadReportLinesEndToEndTest : public LoadReportLanguageEndToEndTest, public testing::WithParamInterface<bool>
{
protected:
    void SetUp() override { Start(GetParam()); }
};

const char* const kReportedModelHeader = "<GenerateBy>ZyvaneDesigner</GenerateBy><Warning>Don't modify this file by text "
                            "editer!</Warning><VersionInfo>2008.5.25</VersionInfo>";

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

// Model > Open Model... on a model whose link names a project folder that is
// gone (its library lies beside the model), whose class holds an element of
// a newer version, whose package holds one it keeps, and whose relation
// names nothing: every line in the chosen language, only the names and paths
// as they stand; in English the lines the report always had.
TEST_P(LoadReportLinesEndToEndTest, EveryLineOfAModelsReadIsInTheChosenLanguage)
{
    const QString library = QDir(folder).filePath(QStringLiteral("lib/零件.zvk"));
    const QString stored = QDir(env.Home()).filePath(QStringLiteral("旧 项目/lib/零件.zvk"));
    ASSERT_TRUE(QDir().mkpath(QDir(folder).filePath(QStringLiteral("lib"))));
    {
        ZyPackage parts("零件", nullptr, nullptr, 1);
        parts.CreateClass("Rad");
        ASSERT_EQ(parts.SaveLibraryAs(library.toStdWString().c_str()), 1);
    }
    const auto guid = [](int id) { return "<Guid ID1=\"" + std::to_string(id) + "\" ID2=\"7\" ID3=\"7\" ID4=\"7\"/>"; };
    const std::string package = " HasStereoType=\"false\" Type=\"44\" UseNamespace=\"false\">";
    const std::string xml =
        std::string("<UMLModel Name=\"商店\">") + kReportedModelHeader + "<LibraryLink UnicodeFileName=\"" + stored.toStdString() +
        "\"/><Package Name=\"货架\"" + package + guid(10) + "<Class Name=\"Kiste\" HasStereoType=\"false\" Type=\"33\">" +
        guid(200) + "<Zukunft Stufe=\"2\"/></Class><DependencyRelation Name=\"依赖_1\" HasStereoType=\"false\" "
        "Type=\"104\">" + guid(211) + "<DestinationObjectGuid>" + guid(299) + "</DestinationObjectGuid><SourceObjectGuid>" +
        guid(200) + "</SourceObjectGuid></DependencyRelation><FutureThing Level=\"2\"><Part>Käse</Part></FutureThing>"
        "</Package><Package Name=\"Default\"" + package + guid(12) + "</Package></UMLModel>";
    const QString model = QDir(folder).filePath(QStringLiteral("商店.zvo"));
    ASSERT_TRUE(ZyEnCrypt::EncryptMemoryToFile(xml, model.toStdString(), ZyEnCrypt::kProgramKey));

    const QStringList shown = OpenThroughMenu(ID_MODEL_OPEN, model);
    ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
    const QString text = shown.front();
    if (!GetParam()) {
        EXPECT_EQ(text, QStringLiteral(
                            "text:\"%1\" was opened, but not everything in it could be read:\n"
                            "- the library '%2' was not found there; it was read from '%3', where it lies relative "
                            "to this file, and is saved by that place.\n"
                            "- In package '货架': a \"Zukunft\" element inside the class 'Kiste' was skipped: it has "
                            "no place there in this version.\n"
                            "- In package '货架': a \"FutureThing\" element of an unknown kind was kept unread; saving "
                            "writes it back as it was.\n"
                            "- the relation '依赖_1' was removed: one of its ends was not found.")
                            .arg(model, stored, library));
    } else {
    for (const QString& line :
         {QStringLiteral("text:“%1”已打开").arg(model),
          QStringLiteral("\n- 在原位置找不到库“%1”；已从“%2”读取，它相对于此文件位于该处，今后按该位置保存。\n").arg(stored, library),
          QStringLiteral("\n- 在包“货架”中：类“Kiste”中的“Zukunft”元素已跳过：此版本中它在那里没有位置。\n"),
          QStringLiteral("\n- 在包“货架”中：一个未知种类的“FutureThing”元素未经读取而保留；保存时按原样写回。\n"),
          QStringLiteral("\n- 关系“依赖_1”已删除：找不到它的一端。")})
        EXPECT_TRUE(text.contains(line)) << line.toStdString() << "\nnot in:\n" << text.toStdString();
    // Without the names and paths, no Latin letter is left.
    QString words = text.mid(QStringLiteral("text:").size());
    for (const QString& name : {model, stored, library, QStringLiteral("Kiste"), QStringLiteral("Zukunft"),
                                QStringLiteral("FutureThing"), QStringLiteral("依赖_1")})
        words.remove(name);
    EXPECT_FALSE(words.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << words.toStdString();
    }

    // Model > Save first asks whether to drop what the read skipped, naming
    // it in the same language.
    env.services.answers = {IUiServices::Answer::Cancel};
    OpenThroughMenu(ID_MODEL_SAVE, model);
    ASSERT_EQ(env.services.irreversibleDetails.size(), 1) << env.services.log.join(u'\n').toStdString();
    const QString asked = env.services.irreversibleDetails.front();
    const QString skipped =
        GetParam() ? QStringLiteral("\n- 在包“货架”中：类“Kiste”中的“Zukunft”元素已跳过：此版本中它在那里没有位置。")
                   : QStringLiteral("\n- In package '货架': a \"Zukunft\" element inside the class 'Kiste' was skipped: "
                                    "it has no place there in this version.");
    EXPECT_TRUE(asked.contains(skipped)) << asked.toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, LoadReportLinesEndToEndTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Chinese" : "English");
                         });
