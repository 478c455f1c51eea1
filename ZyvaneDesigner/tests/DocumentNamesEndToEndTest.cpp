// The name of a model or library may also name its file, where "/" would
// lead into another folder. Through the real main window: New Model and New
// Library refuse such a name before any folder or file is made, and so do
// the commands that make a library or a model named after a model, library
// or package.

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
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
#include "StringTable.h"
#include "TypedText.h"
#include "ZyFactory.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

class DocumentNamesEndToEndTest : public testing::Test
{
protected:
    DocumentNamesEndToEndTest() { env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\"")); }

    void Start(const QStringList& arguments)
    {
        app = &env.Start(QStringList{QStringLiteral("--nologo")} + arguments);
        frame = app->MainFrame();
    }

    // The command as the user runs it: each menu that holds it opens (its
    // states are taken), then it is chosen; false when it is disabled.
    bool RunCommand(int id)
    {
        QAction* command = frame->Registry().FindAction(id);
        if (!command)
            return false;
        for (QObject* holder : command->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(holder))
                emit menu->aboutToShow();
        if (!command->isEnabled())
            return false;
        command->trigger();
        return true;
    }

    void ClickTreeItem(QTreeWidgetItem* item)
    {
        CZyvaneModelTreeView* tree = frame->ModelTree();
        ASSERT_TRUE(item);
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
        QApplication::processEvents();
    }

    // Every file and folder below the home, with its size: what a command
    // wrote shows as a difference.
    QStringList HomeContents() const
    {
        QStringList entries;
        QDirIterator it(env.Home(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            entries.append(it.filePath() + u' ' + QString::number(it.fileInfo().size()));
        }
        entries.sort();
        return entries;
    }

    ZyWorkspace& Workspace() const { return *app->m_pWorkspaceDoc->m_pWorkspace; }

    DesignerTestEnvironment env;
    CZyvaneDesignerApp* app = nullptr;
    CMainFrame* frame = nullptr;
};

// Each name is refused on the sheet, which stays open with what was typed;
// a name without "/" is then taken in the same sheet and its file made in
// the folder the sheet proposed.
TEST_F(DocumentNamesEndToEndTest, NewModelOrLibraryNamedWithASlashIsRefusedBeforeAnythingIsWritten)
{
    Start({});
    const struct
    {
        int command;
        const char* refused;
        const char* taken;
        const char* extension;
    } cases[] = {
        {ID_MODEL_NEW, "Shop/Test", "Library System", ".zvo"},
        {ID_MODEL_NEW, "../Käse", "Shop", ".zvo"},
        {ID_LIBRARY_NEW, "文档/Parts", "Parts Library", ".zvk"},
        {ID_LIBRARY_NEW, "../../x", "x", ".zvk"},
    };
    for (const auto& c : cases) {
        const QString refused = QString::fromUtf8(c.refused);
        const QString taken = QString::fromUtf8(c.taken);
        env.services.log.clear();
        QString folder;
        QStringList afterRefusal;
        QString refusedFile;
        bool stayedOpen = false;
        env.services.onDialog = [&](QDialog& dialog) {
            dialog.show();
            QWidget* page = dialog.findChild<QTabWidget*>()->currentWidget();
            auto* name = page->findChild<QLineEdit*>(QStringLiteral("name"));
            auto* file = page->findChild<QLineEdit*>(QStringLiteral("fileName"));
            QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            folder = file->text();
            typedtext::Type(name, refused);
            refusedFile = file->text();
            QTest::mouseClick(ok, Qt::LeftButton);
            stayedOpen = dialog.isVisible() && dialog.result() != QDialog::Accepted;
            afterRefusal = HomeContents();
            name->clear();
            typedtext::Type(name, taken);
            QTest::mouseClick(ok, Qt::LeftButton);
            return dialog.result();
        };
        const QStringList before = HomeContents();
        ASSERT_TRUE(RunCommand(c.command)) << c.refused;
        EXPECT_EQ(refusedFile, folder + refused + QString::fromUtf8(c.extension)) << c.refused;
        EXPECT_TRUE(stayedOpen) << c.refused;
        ASSERT_GE(env.services.log.size(), 2) << c.refused;
        EXPECT_EQ(env.services.log.mid(0, 2),
                  (QStringList{QStringLiteral("dialog:CNewModelPropertySheet"),
                               QStringLiteral("text:") + StringTable::Text(StringTable::kNameHoldsSlash).arg(refused)}))
            << c.refused;
        EXPECT_EQ(afterRefusal, before) << c.refused;
        EXPECT_FALSE(Workspace().SearchUMLModel(refused.toStdString())) << c.refused;
        EXPECT_FALSE(Workspace().SearchLibrary(refused.toStdString())) << c.refused;

        const QString made = folder + taken + QString::fromUtf8(c.extension);
        EXPECT_TRUE(QFileInfo(made).isFile()) << made.toStdString();
        EXPECT_TRUE(c.command == ID_MODEL_NEW ? Workspace().SearchUMLModel(taken.toStdString()) != nullptr
                                              : Workspace().SearchLibrary(taken.toStdString()) != nullptr)
            << c.taken;
    }
    EXPECT_TRUE(StringTable::Text(StringTable::kNameHoldsSlash).contains(QStringLiteral("Nothing was created")));
}

// A model, library or package whose name holds "/" (from a file written
// elsewhere, or renamed so) keeps its name; a command that would make a new
// library or model of that name says so before its save dialog, and writes
// nothing.
TEST_F(DocumentNamesEndToEndTest, ALibraryOrModelMadeOfANameWithASlashIsRefusedBeforeTheSaveDialog)
{
    const QString modelPath = QDir(env.Home()).filePath(QStringLiteral("orders.zvo"));
    const QString libraryPath = QDir(env.Home()).filePath(QStringLiteral("parts.zvk"));
    {
        ZyvaneModel model("Orders/2024");
        model.CreatePackage("Gears/Box");
        ASSERT_EQ(model.SaveModelAs(modelPath.toStdString()), 1);
        ZyFactory factory;
        ZyPackage* library = factory.ProducePackage("../Parts", nullptr, nullptr, 1);
        const int written = library->SaveLibraryAs(libraryPath.toStdWString().c_str());
        factory.DestoryPackage(&library);
        ASSERT_EQ(written, 1);
    }
    Start({modelPath});
    env.services.paths.push_back(libraryPath);
    ASSERT_TRUE(RunCommand(ID_LIBRARY_OPEN));
    ZyvaneModel* model = Workspace().SearchUMLModel("Orders/2024");
    ZyPackage* library = Workspace().SearchLibrary("../Parts");
    ASSERT_TRUE(model && library);
    ZyPackage* gears = model->SearchPackage("Gears/Box");
    ASSERT_TRUE(gears);
    model->SetModifyFlag(false);
    CZyvaneModelTreeView* tree = frame->ModelTree();

    const struct
    {
        const char* what;
        QTreeWidgetItem* item;
        int command;
        const char* name;
    } cases[] = {
        {"Save Model As New Library", tree->FindModelItem(model), ID_MODEL_SAVE_AS_LIBRARY, "Orders/2024"},
        {"Save As Library", tree->FindPackageItem(gears), ID_PACKAGE_SAVE_AS_LIBRARY, "Gears/Box"},
        {"Change To Library", tree->FindPackageItem(gears), ID_PACKAGE_CHANGE_TO_LIBRARY, "Gears/Box"},
        {"Save Library As New Model", tree->FindLibraryItem(library), ID_LIBRARY_SAVE_AS_MODEL, "../Parts"},
    };
    for (const auto& c : cases) {
        ClickTreeItem(c.item);
        env.services.log.clear();
        // A path the save dialog would give, were it shown.
        env.services.paths.push_back(QDir(env.Home()).filePath(QStringLiteral("made.zvk")));
        const QStringList before = HomeContents();
        ASSERT_TRUE(RunCommand(c.command)) << c.what;
        EXPECT_EQ(env.services.log,
                  QStringList{QStringLiteral("text:") + StringTable::Text(StringTable::kNewNameHoldsSlash)
                                                            .arg(QString::fromUtf8(c.name))})
            << c.what;
        EXPECT_EQ(HomeContents(), before) << c.what;
        env.services.paths.clear();
    }
    EXPECT_FALSE(gears->GetIsLibraryLink());
    EXPECT_FALSE(model->GetModifyFlag());
}

} // namespace
