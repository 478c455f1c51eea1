// Code > Generate Code in the real main window: a model selected in the
// model tree is generated with the shipped Java template into a folder of the
// user's, and what the Result List shows compiles with javac.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "CGenerateCodeListDialog.h"
#include "CMainFrame.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "CodeToolEnvironment.h"
#include "CommandIds.h"
#include "CommandRegistry.h"
#include "DesignerTestEnvironment.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyInterface.h"
#include "ZyMethod.h"
#include "ZyPackage.h"
#include "ZyPara.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

TEST(CodeGenerationEndToEndTest, GenerateCodeFromTheCodeMenuWritesJavaThatCompiles)
{
    if (QStandardPaths::findExecutable(QStringLiteral("javac")).isEmpty())
        GTEST_SKIP() << "javac is not installed";
    DesignerTestEnvironment env;
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    const QString templates = QDir(env.ProgramDir()).filePath(QStringLiteral("FgcConfigFiles"));
    ASSERT_TRUE(QDir().mkpath(templates));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZY_SHIPPED_TEMPLATES "/java.fgc"), templates + QStringLiteral("/java.fgc")));
    CZyvaneDesignerApp& app = env.Start({QStringLiteral("--nologo")});
    ASSERT_EQ(app.CodeLanguages().size(), 1u);
    // A small store: a package with an interface and a class that holds
    // attributes of Java's types and operations without results.
    ZyvaneModel* store = app.m_pWorkspaceDoc->m_pWorkspace->CreateModel("Store", "");
    ASSERT_TRUE(store);
    ZyPackage* sales = store->CreatePackage("sales");
    ZyInterface* priced = sales->CreateInterface("Priced");
    priced->AddMethod(new ZyMethod("total", "double"));
    ZyClass* item = sales->CreateClass("Item");
    for (const auto& [type, name] : {std::pair{"int", "count"}, std::pair{"String", "label"}}) {
        auto* attribute = new ZyAttribute(name);
        attribute->SetType(type);
        item->AddAttribute(attribute);
    }
    auto* restock = new ZyMethod("restock", "void");
    auto* amount = new ZyPara("amount");
    amount->SetType("int");
    restock->InsertPara(1, amount);
    item->AddMethod(restock);
    store->SetLanguage(app.CodeLanguages().front().m_strKey);
    QTemporaryDir code;
    store->SetCodePath(code.path().toStdWString().c_str());
    app.m_pWorkspaceDoc->RebuildTree();

    CMainFrame* frame = app.MainFrame();
    CZyvaneModelTreeView* tree = frame->ModelTree();
    QTreeWidgetItem* modelItem = tree->FindModelItem(store);
    ASSERT_TRUE(modelItem);
    tree->scrollToItem(modelItem);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(modelItem).center());
    QApplication::processEvents();

    QStringList files;
    env.services.onDialog = [&files](QDialog& dialog) {
        if (auto* table = dialog.findChild<QTableWidget*>("FileList"))
            for (int row = 0; row < table->rowCount(); ++row)
                files.append(table->item(row, 0)->text());
        return int(QDialog::Rejected);
    };
    bool ran = false;
    for (QAction* popup : frame->menuBar()->actions()) {
        QMenu* menu = popup->menu();
        if (!menu)
            continue;
        emit menu->aboutToShow();
        QAction* generate = frame->Registry().FindAction(ID_CODE_GENERATE);
        if (menu->actions().contains(generate) && generate->isEnabled()) {
            generate->trigger();
            ran = true;
            break;
        }
    }
    ASSERT_TRUE(ran);
    EXPECT_EQ(env.services.log.filter(QStringLiteral("dialog:")), QStringList{QStringLiteral("dialog:CGenerateCodeListDialog")});
    EXPECT_TRUE(env.services.log.filter(QStringLiteral("message:")).isEmpty()) << env.services.log.join(u' ').toStdString();
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files)
        EXPECT_TRUE(file.startsWith(code.path() + u'/')) << file.toStdString();

    QProcess javac;
    javac.setProcessEnvironment(codetools::Utf8Environment());
    javac.setProcessChannelMode(QProcess::MergedChannels);
    javac.start(QStringLiteral("javac"),
                QStringList{QStringLiteral("-encoding"), QStringLiteral("UTF-8"), QStringLiteral("-d"),
                            code.filePath(QStringLiteral("classes"))} +
                    files);
    ASSERT_TRUE(javac.waitForFinished(120000));
    EXPECT_EQ(javac.exitCode(), 0) << javac.readAll().toStdString();
    QApplication::processEvents();
}
