// Code > Edit Current Object Language... in the real main window, in both
// interface languages: the sheet opens on the chosen model's code language
// and the template file that carries it, and with nothing changed there is
// nothing to apply and the model stays unchanged.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

#include "CMainFrame.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "CommandIds.h"
#include "CommandRegistry.h"
#include "DesignerTestEnvironment.h"
#include "MainMenuCommand.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

// Each parameter gives one run of the test: the program starts with a saved model file as its
// argument, a mouse click selects that model in the tree, and the menu command then opens the
// sheet. The checks on the sheet sit in a callback that has to be set before the command runs,
// because it is called while the command is still at work. A counter shows afterwards that the
// callback ran at all.
struct SheetLanguage
{
    // Becomes the suffix of the generated test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    bool chinese;
    const char* title;
};

class CodeLanguageSheetEndToEndTest : public testing::TestWithParam<SheetLanguage>
{
};

} // namespace

TEST_P(CodeLanguageSheetEndToEndTest, OpensOnTheModelsLanguageWithNothingToApply)
{
    const SheetLanguage& language = GetParam();
    DesignerTestEnvironment env;
    if (language.chinese) {
        ASSERT_TRUE(env.InstallChineseLanguage());
        env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\" LanguageVersion=\"简体中文\""));
    } else {
        env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    }
    const QString templates = QDir(env.ProgramDir()).filePath(QStringLiteral("FgcConfigFiles"));
    ASSERT_TRUE(QDir().mkpath(templates));
    const QString cpp = templates + QStringLiteral("/c++.fgc");
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZY_SHIPPED_TEMPLATES "/c++.fgc"), cpp));
    // The Chinese letters and the blank are used in both runs, so the English interface has to
    // cope with such a path and model name too.
    const QString modelFile = QDir(env.Home()).filePath(QStringLiteral("图书馆 Library.zvo"));
    {
        // The block destroys this model before the program starts; the one looked up later is a
        // separate object loaded from the file.
        ZyvaneModel written("图书馆 Library");
        written.SetLanguage("Standard-C++-Zyvane-1.0");
        ASSERT_EQ(written.SaveModelAs(modelFile.toStdString()), 1);
    }

    CZyvaneDesignerApp& app = env.Start({QStringLiteral("--nologo"), modelFile});
    ASSERT_EQ(app.CodeLanguages().size(), 1u);
    // The key equals the language text stored in the model, not the template's file name, and this
    // match ties the two together.
    ASSERT_EQ(app.CodeLanguages().front().m_strKey, "Standard-C++-Zyvane-1.0");
    CMainFrame* frame = app.MainFrame();
    CZyvaneModelTreeView* tree = frame->ModelTree();
    ZyvaneModel* model = app.m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("图书馆 Library");
    ASSERT_TRUE(model);
    QTreeWidgetItem* item = tree->FindModelItem(model);
    ASSERT_TRUE(item);
    // The click goes to viewport coordinates, so the item must be scrolled into view first or the
    // click could miss it.
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
    QApplication::processEvents();

    int opened = 0;
    env.services.onDialog = [&](QDialog& sheet) {
        ++opened;
        EXPECT_EQ(sheet.windowTitle(), QString::fromUtf8(language.title));
        auto* languageBox = sheet.findChild<QLineEdit*>(QStringLiteral("LanguageEdit"));
        auto* profileBox = sheet.findChild<QLineEdit*>(QStringLiteral("ProfileEdit"));
        auto* apply = sheet.findChild<QPushButton*>(QStringLiteral("ApplyButton"));
        EXPECT_EQ(languageBox->text(), QStringLiteral("Standard-C++-Zyvane-1.0"));
        // Comparing as QFileInfo asks whether both paths mean the same file, so a different
        // spelling of the path does no harm.
        EXPECT_EQ(QFileInfo(profileBox->text()), QFileInfo(cpp)) << profileBox->text().toStdString();
        EXPECT_FALSE(apply->isEnabled());
        // Nothing here is stored: what the user might type would be lost.
        QTest::keyClicks(languageBox, "Java");
        QTest::keyClicks(sheet.findChild<QPlainTextEdit*>(QStringLiteral("CommentEdit")), "Note");
        EXPECT_EQ(languageBox->text(), QStringLiteral("Standard-C++-Zyvane-1.0"));
        EXPECT_FALSE(apply->isEnabled());
        // OK ends the dialog, so the result returned below is the one a user's click would leave.
        sheet.findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
        return sheet.result();
    };
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_CODE_EDIT_LANGUAGE));
    QApplication::processEvents();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(model->GetLanguage(), "Standard-C++-Zyvane-1.0");
    // Catches an OK that writes the same language back and marks the model as changed.
    EXPECT_FALSE(model->GetModifyFlag());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CodeLanguageSheetEndToEndTest,
                         testing::Values(SheetLanguage{"English", false, "Edit current Language"},
                                         SheetLanguage{"Chinese", true, "编辑当前代码语言"}),
                         [](const testing::TestParamInfo<SheetLanguage>& info) { return info.param.name; });
