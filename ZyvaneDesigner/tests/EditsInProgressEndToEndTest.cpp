// What the user typed and has not confirmed yet (a name in the tree's label
// editor, a cell of a sheet's grid, fields of a sheet not applied) reaches
// the question asked before a document closes, changes kind or the program
// ends, in the real main window: nothing typed is dropped unasked.
#include <memory>
#include <string>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

#include "CAttributeGridPage.h"
#include "CMainFrame.h"
#include "CPropertiesSettingPropertySheet.h"
#include "CZyComboGridCtrl.h"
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
#include "ZyClass.h"
#include "ZyFactory.h"
#include "ZyLoadReport.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

const std::string kShop = "Shop 商店";
const std::string kStore = "Lager 仓库";
const std::string kBook = "图书 Book";

class EditsInProgressEndToEndTest : public testing::Test
{
protected:
    EditsInProgressEndToEndTest()
    {
        env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
        folder = QDir(env.Home()).filePath(QStringLiteral("Laden Käse 商店"));
        QDir().mkpath(folder);
    }

    // "Shop 商店" with the package "Lager 仓库" holding the class "图书 Book",
    // saved and opened: nothing in it is changed.
    void StartWithShop()
    {
        ZyvaneModel model(kShop);
        model.CreatePackage(kStore)->CreateClass(kBook);
        shopPath = QDir(folder).filePath(QStringLiteral("shop 商店.zvo"));
        ASSERT_EQ(model.SaveModelAs(shopPath.toStdString()), 1);
        app = &env.Start({QStringLiteral("--nologo")});
        frame = app->MainFrame();
        tree = frame->ModelTree();
        frame->resize(1200, 800);
        frame->show();
        QApplication::processEvents();
        ASSERT_EQ(app->OpenModelFile(shopPath.toStdString()), 1);
        ASSERT_TRUE(Shop() && Book());
        ASSERT_FALSE(Shop()->IsDocumentModified());
    }

    ZyvaneModel* Shop() const { return app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel(kShop); }
    ZyPackage* Store() const { return Shop() ? Shop()->SearchPackage(kStore) : nullptr; }
    ZyClass* Book() const { return Store() ? Store()->SearchClass(kBook) : nullptr; }

    void ClickItem(QTreeWidgetItem* item, bool twice = false) { treeclicks::ClickItem(*tree, item, twice); }
    // F2 on the class's item and a new name typed, without Enter.
    void TypeNewNameOfBook(const QString& name)
    {
        ClickItem(tree->FindElementItem(Book()));
        QTest::keyClick(tree, Qt::Key_F2);
        auto* editor = tree->viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(editor);
        editor->selectAll();
        typedtext::Type(editor, name);
        ASSERT_EQ(Book()->GetName(), kBook);
    }
    // The class's sheet, opened by a double click on its item.
    CPropertiesSettingPropertySheet* OpenSheetOfBook()
    {
        ClickItem(tree->FindElementItem(Book()), true);
        return dynamic_cast<CPropertiesSettingPropertySheet*>(frame->Switchboard().FindPropertySheet(Book()));
    }
    // In the attributes grid of the class's sheet, a new attribute typed into
    // the name cell of the empty last row, without Enter.
    void TypeAttributeInto(CPropertiesSettingPropertySheet& sheet, const QString& name)
    {
        CAttributeGridPage* page = nullptr;
        for (CPropertyPageBase* each : sheet.Pages())
            if ((page = dynamic_cast<CAttributeGridPage*>(each)))
                break;
        ASSERT_TRUE(page);
        sheet.Tabs()->setCurrentWidget(page);
        QApplication::processEvents();
        CZyComboGridCtrl* grid = page->Grid();
        // A press on the blank last row makes the new entry.
        const int row = grid->GetRowCount() - 1;
        const QPoint cell = grid->visualItemRect(grid->item(row, 1)).center();
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cell);
        grid->editItem(grid->item(row, 1));
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->model()->index(row, 1)));
        ASSERT_TRUE(editor);
        editor->selectAll();
        typedtext::Type(editor, name);
    }
    // The file as the next start reads it.
    std::unique_ptr<ZyvaneModel> ReadShopFile() const
    {
        ZyLoadReport report;
        return std::unique_ptr<ZyvaneModel>(ZyvaneModel::ReadModel(shopPath.toStdString(), &report));
    }
    static ZyClass* ClassIn(ZyvaneModel* model, const std::string& name)
    {
        ZyPackage* store = model ? model->SearchPackage(kStore) : nullptr;
        return store ? store->SearchClass(name) : nullptr;
    }
    int Asked(int stringId) const { return env.services.Count(QStringLiteral("ask:%1").arg(stringId)); }

    DesignerTestEnvironment env;
    QString folder;
    QString shopPath;
    CZyvaneDesignerApp* app = nullptr;
    CMainFrame* frame = nullptr;
    CZyvaneModelTreeView* tree = nullptr;
};

// F2 in the tree, a new name typed and no Enter; then Model > Close Model
// on the model, unchanged until then: the name is taken, the model is asked
// about, and Save keeps the name in its file.
TEST_F(EditsInProgressEndToEndTest, CloseModelAsksAboutANameTypedInTheTree)
{
    ASSERT_NO_FATAL_FAILURE(StartWithShop());
    // The class chosen in the tree chose its model too.
    ASSERT_NO_FATAL_FAILURE(TypeNewNameOfBook(QStringLiteral("图书 Book 二")));
    env.services.answers.push_back(IUiServices::Answer::Save);

    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_MODEL_CLOSE));
    QApplication::processEvents();

    EXPECT_EQ(Asked(StringTable::kModelChanged), 1) << env.services.log.join(u',').toStdString();
    EXPECT_EQ(env.services.questionNames.value(0), QString::fromStdString(kShop));
    EXPECT_EQ(Shop(), nullptr);
    std::unique_ptr<ZyvaneModel> saved = ReadShopFile();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(ClassIn(saved.get(), "图书 Book 二"));
    EXPECT_FALSE(ClassIn(saved.get(), kBook));
}

// The same edit left open while the workspace, changed by the model it
// took in, is closed or the program ends: the model is asked about before
// the workspace, and what the user saves holds the name.
class EditLeftOpenAtTheEndTest : public EditsInProgressEndToEndTest, public testing::WithParamInterface<int>
{
};

TEST_P(EditLeftOpenAtTheEndTest, AsksAboutTheModelBeforeTheWorkspace)
{
    ASSERT_NO_FATAL_FAILURE(StartWithShop());
    ASSERT_TRUE(app->m_pWorkspaceDoc->m_pWorkspace->GetModifyFlag());
    ASSERT_NO_FATAL_FAILURE(TypeNewNameOfBook(QStringLiteral("Buch 书")));
    env.services.answers = {IUiServices::Answer::Save, IUiServices::Answer::Discard};

    ASSERT_TRUE(maintest::RunMenuItem(*frame, GetParam()));
    QApplication::processEvents();

    const QStringList asked = env.services.log.filter(QStringLiteral("ask:"));
    EXPECT_EQ(asked, QStringList({QStringLiteral("ask:%1").arg(StringTable::kModelChanged),
                                  QStringLiteral("ask:%1").arg(StringTable::kWorkspaceChanged)}))
        << env.services.log.join(u',').toStdString();
    EXPECT_EQ(Shop(), nullptr);
    std::unique_ptr<ZyvaneModel> saved = ReadShopFile();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(ClassIn(saved.get(), "Buch 书"));
}

INSTANTIATE_TEST_SUITE_P(CloseWorkspaceOrExit, EditLeftOpenAtTheEndTest,
                         testing::Values(int(ID_FILE_CLOSE_WORKSPACE), int(ID_APP_EXIT)));

// An attribute typed into the grid of the class's sheet, neither confirmed
// nor applied, when Close Model comes: the sheet names itself in a question
// of its own before the model's. Apply takes the attribute into the model,
// which the user then saves; Cancel keeps the sheet and the model open.
TEST_F(EditsInProgressEndToEndTest, ASheetWithChangesNotAppliedAsksBeforeItsModelCloses)
{
    ASSERT_NO_FATAL_FAILURE(StartWithShop());
    CPropertiesSettingPropertySheet* sheet = OpenSheetOfBook();
    ASSERT_TRUE(sheet);
    ASSERT_NO_FATAL_FAILURE(TypeAttributeInto(*sheet, QStringLiteral("m_标题")));

    ClickItem(tree->FindModelItem(Shop()));
    env.services.answers = {IUiServices::Answer::Cancel};
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_MODEL_CLOSE));
    QApplication::processEvents();
    EXPECT_EQ(Asked(StringTable::kSheetChangesNotApplied), 1) << env.services.log.join(u',').toStdString();
    EXPECT_EQ(env.services.questionNames.value(0), sheet->windowTitle());
    EXPECT_TRUE(env.services.questionNames.value(0).contains(QString::fromStdString(kBook)));
    EXPECT_EQ(Asked(StringTable::kModelChanged), 0);
    ASSERT_TRUE(Shop());
    ASSERT_EQ(frame->Switchboard().FindPropertySheet(Book()), sheet);

    ClickItem(tree->FindModelItem(Shop()));
    env.services.answers = {IUiServices::Answer::Ok, IUiServices::Answer::Save};
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_MODEL_CLOSE));
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(Asked(StringTable::kSheetChangesNotApplied), 2);
    EXPECT_EQ(Asked(StringTable::kModelChanged), 1);
    EXPECT_EQ(Shop(), nullptr);
    EXPECT_TRUE(frame->Switchboard().PropertySheets().empty());
    std::unique_ptr<ZyvaneModel> saved = ReadShopFile();
    ASSERT_TRUE(saved);
    ZyClass* book = ClassIn(saved.get(), kBook);
    ASSERT_TRUE(book);
    EXPECT_TRUE(book->SearchAttribute("m_标题"));
}

// Package > Change To Library on the package while the class's sheet holds
// a new name not applied: the sheet asks; Apply puts the name into the
// library file the package becomes, Don't Apply leaves it out; either way
// the sheet has closed with the package's content.
class ChangeToLibraryWithASheetTest : public EditsInProgressEndToEndTest,
                                      public testing::WithParamInterface<IUiServices::Answer>
{
};

TEST_P(ChangeToLibraryWithASheetTest, TheSheetAsksBeforeTheContentBecomesALibrary)
{
    ASSERT_NO_FATAL_FAILURE(StartWithShop());
    CPropertiesSettingPropertySheet* sheet = OpenSheetOfBook();
    ASSERT_TRUE(sheet);
    auto* name = sheet->findChild<QLineEdit*>(QStringLiteral("NameEdit"));
    ASSERT_TRUE(name);
    name->selectAll();
    typedtext::Type(name, QStringLiteral("图书 Buch"));
    ASSERT_TRUE(sheet->findChild<QPushButton*>(QStringLiteral("Apply"))->isEnabled());

    ClickItem(tree->FindPackageItem(Store()));
    const QString libraryPath = QDir(folder).filePath(QStringLiteral("lager 仓库.zvk"));
    env.services.paths.push_back(libraryPath);
    env.services.answers = {GetParam()};
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_PACKAGE_CHANGE_TO_LIBRARY));
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(Asked(StringTable::kSheetChangesNotApplied), 1) << env.services.log.join(u',').toStdString();
    EXPECT_TRUE(frame->Switchboard().PropertySheets().empty());
    ZyLoadReport report;
    ZyPackage* library = ZyPackage::ReadLibrary(libraryPath.toStdWString().c_str(), 0, &report);
    ASSERT_TRUE(library);
    const bool applied = GetParam() == IUiServices::Answer::Ok;
    EXPECT_EQ(library->SearchClass("图书 Buch") != nullptr, applied);
    EXPECT_EQ(library->SearchClass(kBook) != nullptr, !applied);
    ZyFactory().DestoryPackage(&library);
}

INSTANTIATE_TEST_SUITE_P(ApplyOrNot, ChangeToLibraryWithASheetTest,
                         testing::Values(IUiServices::Answer::Ok, IUiServices::Answer::Discard));

} // namespace
