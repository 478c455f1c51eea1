// A properties sheet in the real main window keeps to what its object is:
// its title follows a name applied, a ticked "Same as name" gives the code
// the name, and a sheet opened read-only on a library link's content does
// not outlive the link.
#include <memory>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

#include "CMainFrame.h"
#include "CPropertiesSettingPropertySheet.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "CommandIds.h"
#include "DesignerTestEnvironment.h"
#include "FrameSwitchboard.h"
#include "MainMenuCommand.h"
#include "StringTable.h"
#include "TreeClicks.h"
#include "TypedText.h"
#include "UsingLibraryResult.h"
#include "ZyClass.h"
#include "ZyFactory.h"
#include "ZyLoadReport.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

// Each test runs in the original interface language (false) and in Chinese.
class SheetsFollowTheirObjectTest : public testing::TestWithParam<bool>
{
protected:
    SheetsFollowTheirObjectTest()
    {
        folder = QDir(env.Home()).filePath(QStringLiteral("Modelle 模型"));
        QDir().mkpath(folder);
    }

    void Start(const QString& model)
    {
        if (GetParam()) {
            ASSERT_TRUE(env.InstallChineseLanguage());
            env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\" LanguageVersion=\"简体中文\""));
        } else {
            env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
        }
        app = &env.Start({QStringLiteral("--nologo"), model});
        frame = app->MainFrame();
        tree = frame->ModelTree();
        frame->resize(1200, 800);
        frame->show();
        QApplication::processEvents();
    }
    ZyvaneModel* Model(const std::string& name) const
    {
        return app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel(name);
    }
    void ClickItem(QTreeWidgetItem* item, bool twice = false)
    {
        ASSERT_TRUE(item);
        treeclicks::ClickItem(*tree, item, twice);
    }
    CPropertiesSettingPropertySheet* SheetOf(ZyRoot* object) const
    {
        return dynamic_cast<CPropertiesSettingPropertySheet*>(frame->Switchboard().FindPropertySheet(object));
    }
    // Model > Model Properties... on the model chosen in the tree.
    CPropertiesSettingPropertySheet* OpenModelSheet(ZyvaneModel* model)
    {
        ClickItem(tree->FindModelItem(model));
        if (!maintest::RunMenuItem(*frame, ID_MODEL_PROPERTIES))
            return nullptr;
        QApplication::processEvents();
        return SheetOf(model);
    }

    DesignerTestEnvironment env;
    QString folder;
    CZyvaneDesignerApp* app = nullptr;
    CMainFrame* frame = nullptr;
    CZyvaneModelTreeView* tree = nullptr;
};

// " X" typed after the name of "Shop 商店" with "Same as name" ticked: the
// code box waits while the name is typed, Apply gives the code the new
// name and the title shows it; saved, closed and opened again, the file
// holds that code and the sheet opens with the tick.
TEST_P(SheetsFollowTheirObjectTest, SameAsNameOfAModelCarriesTheCodeOnApply)
{
    const QString path = QDir(folder).filePath(QStringLiteral("shop 商店.zvo"));
    {
        ZyvaneModel model("Shop 商店");
        ASSERT_EQ(model.SaveModelAs(path.toStdString()), 1);
    }
    ASSERT_NO_FATAL_FAILURE(Start(path));
    const QString renamed = QStringLiteral("Shop 商店 X");
    CPropertiesSettingPropertySheet* sheet = OpenModelSheet(Model("Shop 商店"));
    ASSERT_TRUE(sheet);
    auto* name = sheet->findChild<QLineEdit*>(QStringLiteral("NameEdit"));
    auto* code = sheet->findChild<QLineEdit*>(QStringLiteral("CodeEdit"));
    auto* same = sheet->findChild<QCheckBox*>(QStringLiteral("SameAsName"));
    ASSERT_TRUE(name && code && same);
    ASSERT_TRUE(same->isChecked());
    name->setFocus();
    name->end(false);
    typedtext::Type(name, QStringLiteral(" X"));
    EXPECT_EQ(code->text(), QStringLiteral("Shop 商店"));

    sheet->findChild<QPushButton*>(QStringLiteral("Apply"))->click();
    QApplication::processEvents();

    ZyvaneModel* model = Model(renamed.toStdString());
    ASSERT_TRUE(model);
    EXPECT_EQ(model->GetStoredCodeName(), renamed.toStdString());
    EXPECT_EQ(code->text(), renamed);
    EXPECT_TRUE(same->isChecked());
    const QString dash = GetParam() ? QStringLiteral("——") : QStringLiteral(" -- ");
    EXPECT_TRUE(sheet->windowTitle().endsWith(dash + renamed)) << sheet->windowTitle().toStdString();

    sheet->findChild<QPushButton*>(QStringLiteral("OK"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ClickItem(tree->FindModelItem(model));
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_MODEL_SAVE));
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_MODEL_CLOSE));
    ASSERT_FALSE(Model(renamed.toStdString()));
    {
        ZyLoadReport report;
        std::unique_ptr<ZyvaneModel> saved(ZyvaneModel::ReadModel(path.toStdString(), &report));
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->GetModelName(), renamed.toStdString());
        EXPECT_EQ(saved->GetStoredCodeName(), renamed.toStdString());
    }
    ASSERT_EQ(app->OpenModelFile(path.toStdString()), 1);
    sheet = OpenModelSheet(Model(renamed.toStdString()));
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->findChild<QCheckBox*>(QStringLiteral("SameAsName"))->isChecked());
    EXPECT_EQ(sheet->findChild<QLineEdit*>(QStringLiteral("CodeEdit"))->text(), renamed);
}

// The sheet of a class seen through a library link opens read-only; after
// Package > Change To Custom package on the link, a double click on the
// class opens a sheet whose fields can be changed, and what is typed there
// is applied.
TEST_P(SheetsFollowTheirObjectTest, AReadOnlySheetDoesNotOutliveItsLink)
{
    const QString libraryPath = QDir(folder).filePath(QStringLiteral("teile 零件.zvk"));
    const QString modelPath = QDir(folder).filePath(QStringLiteral("werk 工厂.zvo"));
    {
        ZyFactory factory;
        ZyPackage* library = factory.ProducePackage("Teile 零件", nullptr, nullptr, 1);
        library->CreateClass("零件 Part");
        const bool written = library->SaveLibraryAs(libraryPath.toStdWString().c_str()) == 1;
        factory.DestoryPackage(&library);
        ASSERT_TRUE(written);
        ZyvaneModel model("Werk 工厂");
        ZyPackage* link = nullptr;
        ASSERT_EQ(model.UsingLibrary(libraryPath.toStdWString().c_str(), &link, 1), UsingLibraryAttached);
        ASSERT_EQ(model.SaveModelAs(modelPath.toStdString()), 1);
    }
    ASSERT_NO_FATAL_FAILURE(Start(modelPath));
    ZyvaneModel* model = Model("Werk 工厂");
    ASSERT_TRUE(model);
    ZyPackage* link = model->SearchPackage("Teile 零件");
    ASSERT_TRUE(link && link->GetIsLibraryLink());
    ZyClass* part = link->SearchClass("零件 Part");
    ASSERT_TRUE(part);
    const QString readOnly = StringTable::Text(StringTable::kReadOnly);

    ClickItem(tree->FindElementItem(part), true);
    CPropertiesSettingPropertySheet* sheet = SheetOf(part);
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->windowTitle().contains(readOnly)) << sheet->windowTitle().toStdString();
    EXPECT_FALSE(sheet->findChild<QLineEdit*>(QStringLiteral("NameEdit"))->isEnabled());

    ClickItem(tree->FindPackageItem(link));
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_PACKAGE_CHANGE_TO_CUSTOM));
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(link->GetIsLibraryLink());

    ClickItem(tree->FindElementItem(part), true);
    sheet = SheetOf(part);
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->windowTitle().contains(readOnly)) << sheet->windowTitle().toStdString();
    auto* name = sheet->findChild<QLineEdit*>(QStringLiteral("NameEdit"));
    ASSERT_TRUE(name->isEnabled());
    name->selectAll();
    typedtext::Type(name, QStringLiteral("零件 Gear"));
    auto* ok = sheet->findChild<QPushButton*>(QStringLiteral("OK"));
    ASSERT_TRUE(ok->isVisible());
    ok->click();
    EXPECT_EQ(part->GetName(), "零件 Gear");
}

INSTANTIATE_TEST_SUITE_P(EnglishAndChinese, SheetsFollowTheirObjectTest, testing::Bool());

} // namespace
