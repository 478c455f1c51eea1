// A model's properties sheet opened in the real main window: its General
// page checks a new name against the models open in the program's own
// workspace.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "CMainFrame.h"
#include "CPropertiesSettingPropertySheet.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "DesignerTestEnvironment.h"
#include "FrameSwitchboard.h"
#include "StoredDiagramFixtures.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

TEST(PropertySheetsEndToEndTest, AModelCannotTakeTheNameOfAnotherOpenModel)
{
    DesignerTestEnvironment env;
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    const QString path = QDir(env.Home()).filePath(QStringLiteral("shop.zvo"));
    QFile::copy(QString::fromStdString(fixtures::FixturePath("class-diagram")), path);
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    CZyvaneDesignerApp& app = env.Start({QStringLiteral("--nologo"), path});
    ZyWorkspace* workspace = app.m_pWorkspaceDoc->m_pWorkspace;
    ZyvaneModel* shop = workspace->SearchUMLModel("Shop");
    ASSERT_TRUE(shop);
    ASSERT_TRUE(workspace->CreateModel("Stock", ""));

    CMainFrame* frame = app.MainFrame();
    frame->Switchboard().ShowProperties(shop, PropertiesRequest(PropertySheetKind::Model));
    auto* sheet = frame->findChild<CPropertiesSettingPropertySheet*>();
    ASSERT_TRUE(sheet);
    auto* name = sheet->findChild<QLineEdit*>("NameEdit");
    ASSERT_TRUE(name);
    name->setText(QStringLiteral("Stock"));
    sheet->findChild<QPushButton*>("OK")->click();
    EXPECT_EQ(env.services.Count(QStringLiteral("message:51475")), 1);
    EXPECT_EQ(shop->GetModelName(), "Shop");

    name->setText(QStringLiteral("Warehouse"));
    sheet->findChild<QPushButton*>("OK")->click();
    EXPECT_EQ(shop->GetModelName(), "Warehouse");
    QApplication::processEvents();
}
