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
#include "ZyRealizeRelation.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

// Clicks the model in the model tree, then Code > Generate Code; the files
// the Result List shows, or "not run" when the command was not enabled.
QStringList GenerateFromTheCodeMenu(DesignerTestEnvironment& env, CZyvaneDesignerApp& app, ZyvaneModel* model)
{
    app.m_pWorkspaceDoc->RebuildTree();
    CMainFrame* frame = app.MainFrame();
    CZyvaneModelTreeView* tree = frame->ModelTree();
    QTreeWidgetItem* modelItem = tree->FindModelItem(model);
    if (!modelItem)
        return {QStringLiteral("no tree item")};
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
    for (QAction* popup : frame->menuBar()->actions()) {
        QMenu* menu = popup->menu();
        if (!menu)
            continue;
        emit menu->aboutToShow();
        QAction* generate = frame->Registry().FindAction(ID_CODE_GENERATE);
        if (menu->actions().contains(generate) && generate->isEnabled()) {
            generate->trigger();
            return files;
        }
    }
    return {QStringLiteral("not run")};
}

// javac on the files, the classes into `classes`: its exit code and output.
std::pair<int, std::string> Javac(const QStringList& files, const QString& classes)
{
    QProcess javac;
    javac.setProcessEnvironment(codetools::Utf8Environment());
    javac.setProcessChannelMode(QProcess::MergedChannels);
    javac.start(QStringLiteral("javac"),
                QStringList{QStringLiteral("-encoding"), QStringLiteral("UTF-8"), QStringLiteral("-d"), classes} + files);
    if (!javac.waitForFinished(120000))
        return {-1, "javac did not finish"};
    return {javac.exitCode(), javac.readAll().toStdString()};
}

// The program started with the shipped Java template as its only language.
class CodeGenerationEndToEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("javac")).isEmpty())
            GTEST_SKIP() << "javac is not installed";
        env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
        const QString templates = QDir(env.ProgramDir()).filePath(QStringLiteral("FgcConfigFiles"));
        ASSERT_TRUE(QDir().mkpath(templates));
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(ZY_SHIPPED_TEMPLATES "/java.fgc"), templates + QStringLiteral("/java.fgc")));
        app = &env.Start({QStringLiteral("--nologo")});
        ASSERT_EQ(app->CodeLanguages().size(), 1u);
    }

    // A new model of the workspace in Java, its code going to `codeFolder`.
    ZyvaneModel* NewJavaModel(const char* name, const QString& codeFolder)
    {
        ZyvaneModel* model = app->m_pWorkspaceDoc->m_pWorkspace->CreateModel(name, "");
        if (model) {
            model->SetLanguage(app->CodeLanguages().front().m_strKey);
            model->SetCodePath(codeFolder.toStdWString().c_str());
        }
        return model;
    }

    DesignerTestEnvironment env;
    CZyvaneDesignerApp* app = nullptr;
};

} // namespace

TEST_F(CodeGenerationEndToEndTest, GenerateCodeFromTheCodeMenuWritesJavaThatCompiles)
{
    // A small store: a package with an interface and a class that holds
    // attributes of Java's types and operations without results.
    QTemporaryDir code;
    ZyvaneModel* store = NewJavaModel("Store", code.path());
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

    const QStringList files = GenerateFromTheCodeMenu(env, *app, store);
    EXPECT_EQ(env.services.log.filter(QStringLiteral("dialog:")), QStringList{QStringLiteral("dialog:CGenerateCodeListDialog")});
    EXPECT_TRUE(env.services.log.filter(QStringLiteral("message:")).isEmpty()) << env.services.log.join(u' ').toStdString();
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files)
        EXPECT_TRUE(file.startsWith(code.path() + u'/')) << file.toStdString();

    const auto [status, output] = Javac(files, code.filePath(QStringLiteral("classes")));
    EXPECT_EQ(status, 0) << output;
    QApplication::processEvents();
}

// A model named with a blank, as the start sheet takes it: the code folder
// keeps the blank (and a file of the user's named like the model), while
// the Java package and its folder are a name javac takes.
TEST_F(CodeGenerationEndToEndTest, AModelNamedWithABlankGivesJavaThatCompiles)
{
    QTemporaryDir temp;
    const QString code = temp.filePath(QStringLiteral("Käse Code"));
    ASSERT_TRUE(QDir().mkpath(code));
    QFile notes(code + QStringLiteral("/Library System"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    ZyvaneModel* library = NewJavaModel("Library System", code);
    ASSERT_TRUE(library);
    ZyPackage* standard = library->GetDefaultPkg();
    ZyInterface* face = standard->CreateInterface("Interface_1");
    face->AddMethod(new ZyMethod("due", "int"));
    ZyClass* book = standard->CreateClass("Book");
    standard->CreateRealizeRelation("r1")->SetRelationObject(book, face);

    const QStringList files = GenerateFromTheCodeMenu(env, *app, library);
    // No settings sheet: the files go to the folder "Library_System".
    EXPECT_EQ(env.services.log.filter(QStringLiteral("dialog:")), QStringList{QStringLiteral("dialog:CGenerateCodeListDialog")});
    const QString bookFile = code + QStringLiteral("/Library_System/Book.java");
    ASSERT_TRUE(files.contains(bookFile)) << files.join(u' ').toStdString();
    QFile written(bookFile);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("\npackage Library_System;\n\nimport Library_System.Interface_1;\n")))
        << text.toStdString();

    const auto [status, output] = Javac(files, temp.filePath(QStringLiteral("classes")));
    EXPECT_EQ(status, 0) << output;
    QApplication::processEvents();
}

// A model whose code language names no template: the message says which
// setting missed and where it is chosen, and nothing is written.
TEST_F(CodeGenerationEndToEndTest, AMissingTemplateNamesTheModelsLanguageAndTheCommandThatChangesIt)
{
    QTemporaryDir code;
    ZyvaneModel* library = NewJavaModel("Library System", code.path());
    ASSERT_TRUE(library);
    library->CreatePackage("Käse")->CreateClass("Book");
    library->SetLanguage("Käse-Sprache 1.0");

    EXPECT_TRUE(GenerateFromTheCodeMenu(env, *app, library).isEmpty());
    ASSERT_EQ(env.services.log.size(), 1) << env.services.log.join(u' ').toStdString();
    const QString& shown = env.services.log.front();
    EXPECT_TRUE(shown.startsWith(QStringLiteral(
        "text:Can not find the language define file for the language your model using!\n")))
        << shown.toStdString();
    for (const QString& part : {QStringLiteral("\"Library System\""), QStringLiteral("\"Käse-Sprache 1.0\""),
                                QStringLiteral("Code > Change Current Object Language...")})
        EXPECT_TRUE(shown.contains(part)) << part.toStdString() << " in " << shown.toStdString();
    EXPECT_TRUE(QDir(code.path()).isEmpty());
}
