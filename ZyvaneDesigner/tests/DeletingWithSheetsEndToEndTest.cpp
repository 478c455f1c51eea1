// A deletion in the real main window while a property sheet of what it
// takes along holds changes not applied: after the deletion is confirmed
// the sheet asks, as before its document closes. Apply applies and the
// deletion goes on, Don't Apply drops the changes, Cancel keeps everything;
// a cut applies before the copy is taken. In English and in Chinese.
#include <ostream>
#include <string>
#include <tuple>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

#include "CMainFrame.h"
#include "CPropertiesSettingPropertySheet.h"
#include "CRelationLinkPropertyPage.h"
#include "CZyComboGridCtrl.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "CommandIds.h"
#include "DesignerTestEnvironment.h"
#include "FrameSwitchboard.h"
#include "MainMenuCommand.h"
#include "ModelTreeEditCommands.h"
#include "StringTable.h"
#include "TreeClicks.h"
#include "TypedText.h"
#include "ZyAssociationRelation.h"
#include "ZyClass.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace deleting {

// The names mix Latin and Chinese letters, so each passage between std::string and QString has to
// keep UTF-8 intact. Book lies in the package kStore, and the relation kBorrows lies in kTill.
const std::string kShop = "Shop 商店";
const std::string kStore = "Lager 仓库";
const std::string kTill = "Kasse 收银";
const std::string kBook = "图书 Book";
const std::string kBorrows = "借 borrows";
const QString kTyped = QStringLiteral("新名 New name");

// Whose sheet holds the typed name. This is kept apart from what is deleted, because the sheet may
// belong to something the deletion merely takes along.
enum class Shown { Book, Borrows };
enum class Target { Book, Store, Borrows };
// Remove relation on the Navigation page of the class's sheet, instead of a
// command of the tree.
constexpr int kRemoveOnPage = 0;

// One run of the test: which sheet is left unapplied, what is deleted and how, and what the user
// answers to the sheet's question. The deletion's own question is answered with Ok in each case.
struct DeletionCase
{
    const char* what;
    // The sheet holding a new name not applied.
    Shown sheet;
    Target target;
    int command;
    IUiServices::Answer answer;
};

// googletest finds this by argument-dependent lookup, so it has to stand in the namespace of
// DeletionCase. Failures then print the description instead of raw bytes.
void PrintTo(const DeletionCase& kind, std::ostream* out)
{
    *out << kind.what;
}

// Where sheet and target differ, the deletion reaches the sheet's object indirectly. Deleting the
// package kStore takes Book with it, and with Book the relation that ends there, although that
// relation lies in another package.
const DeletionCase kCases[] = {
    {"the class's own sheet, Apply", Shown::Book, Target::Book, ID_EDIT_DELETE, IUiServices::Answer::Ok},
    {"a class in the package, Don't Apply", Shown::Book, Target::Store, ID_EDIT_DELETE,
     IUiServices::Answer::Discard},
    {"the class's own sheet, Cancel", Shown::Book, Target::Book, ID_EDIT_DELETE, IUiServices::Answer::Cancel},
    {"a relation ending in the class, Don't Apply", Shown::Borrows, Target::Book, ID_EDIT_DELETE,
     IUiServices::Answer::Discard},
    {"a relation from outside into the package, Cancel", Shown::Borrows, Target::Store, ID_EDIT_DELETE,
     IUiServices::Answer::Cancel},
    {"a cut of the class, Apply", Shown::Book, Target::Book, ID_EDIT_CUT, IUiServices::Answer::Ok},
    {"a relation removed on the class's Navigation page, Cancel", Shown::Borrows, Target::Borrows, kRemoveOnPage,
     IUiServices::Answer::Cancel},
};

// The name the sheet's object has when the sheet closes.
class NameAtClose : public QObject
{
public:
    // Watches the sheet without changing it. The object is not owned and must still be alive when
    // the sheet first closes, for its name is read at that moment.
    NameAtClose(QObject* sheet, const ZyObjectRoot* object) : m_pObject(object) { sheet->installEventFilter(this); }
    std::string name;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The first close event with a name to read counts; later ones are ignored, as the object
        // may be gone by then. Returning false below lets the sheet handle the event as usual.
        if (event->type() == QEvent::Close && name.empty())
            name = m_pObject->GetName();
        return false;
    }

private:
    const ZyObjectRoot* m_pObject;
};

// The first parameter chooses Chinese, the second is the case. The model is written to a file and
// opened through the application, so the tests work on loaded objects.
class DeletingWithSheetsEndToEndTest : public testing::TestWithParam<std::tuple<bool, DeletionCase>>
{
protected:
    void SetUp() override
    {
        // The language is installed before the configuration names it, and both happen before the
        // application starts.
        if (std::get<0>(GetParam())) {
            ASSERT_TRUE(env.InstallChineseLanguage());
            env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\" LanguageVersion=\"简体中文\""));
        } else {
            env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
        }
        const QString path = QDir(env.Home()).filePath(QStringLiteral("shop 商店.zvo"));
        {
            // The inner block destroys this model once it is saved. Objects made here must not be
            // kept; the accessors below find their loaded counterparts.
            ZyvaneModel model(kShop);
            ZyClass* book = model.CreatePackage(kStore)->CreateClass(kBook);
            ZyPackage* till = model.CreatePackage(kTill);
            // The relation runs from a customer in kTill to Book in kStore, so it crosses the
            // package border and is at stake when either Book or its package is deleted.
            till->CreateAssociationRelation(kBorrows)->SetRelationObject(till->CreateClass("客户 Kunde"), book);
            ASSERT_EQ(model.SaveModelAs(path.toStdString()), 1);
        }
        app = &env.Start({QStringLiteral("--nologo")});
        frame = app->MainFrame();
        tree = frame->ModelTree();
        // The window is sized and shown and its events are processed first, because the clicks on
        // the tree need items with a real position.
        frame->resize(1200, 800);
        frame->show();
        QApplication::processEvents();
        ASSERT_EQ(app->OpenModelFile(path.toStdString()), 1);
        ASSERT_TRUE(Book() && Borrows());
    }

    // The accessors search anew at each call instead of keeping pointers, so after a deletion they
    // give null and not a stale object.
    ZyvaneModel* Shop() const { return app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel(kShop); }
    ZyPackage* Store() const { return Shop()->SearchPackage(kStore); }
    ZyPackage* Till() const { return Shop()->SearchPackage(kTill); }
    // The package itself may be the thing deleted, hence the check; kTill is never a target, so
    // Borrows can do without one.
    ZyClass* Book() const { return Store() ? Store()->SearchClass(kBook) : nullptr; }
    ZyAssociationRelation* Borrows() const { return Till()->SearchAssociationRelation(kBorrows); }

    void ClickItem(QTreeWidgetItem* item, bool twice = false) { treeclicks::ClickItem(*tree, item, twice); }
    // The object's sheet, opened by a double click on its item, with a new
    // name typed and not applied.
    CPropertiesSettingPropertySheet* RenameUnapplied(ZyObjectRoot* object)
    {
        ClickItem(tree->FindElementItem(object), true);
        auto* sheet = dynamic_cast<CPropertiesSettingPropertySheet*>(frame->Switchboard().FindPropertySheet(object));
        auto* name = sheet ? sheet->findChild<QLineEdit*>(QStringLiteral("NameEdit")) : nullptr;
        if (!name)
            return nullptr;
        name->selectAll();
        typedtext::Type(name, kTyped);
        // Null stands for three failures alike: no sheet opened, no name field in it, or Apply
        // still disabled after typing. A returned sheet therefore does hold changes not applied.
        return sheet->findChild<QPushButton*>(QStringLiteral("Apply"))->isEnabled() ? sheet : nullptr;
    }
    // The class's sheet on its Navigation page, the relation's row chosen
    // and Remove relation pressed.
    void RemoveOnNavigationPage()
    {
        // This opens the class's sheet as a second one, while the relation's sheet stays open with
        // its typed name.
        ClickItem(tree->FindElementItem(Book()), true);
        auto* sheet = dynamic_cast<CPropertiesSettingPropertySheet*>(frame->Switchboard().FindPropertySheet(Book()));
        ASSERT_TRUE(sheet);
        auto* page = sheet->findChild<CRelationLinkPropertyPage*>();
        ASSERT_TRUE(page);
        sheet->Tabs()->setCurrentWidget(page);
        QApplication::processEvents();
        page->Grid()->SetFocusCell(1, 1);
        // Makes sure that row 1 really is the relation before the button acts on the chosen row.
        ASSERT_EQ(page->Grid()->GetItemText(1, 4).toStdString(), kBorrows);
        page->findChild<QPushButton*>(QStringLiteral("RemoveRelation"))->click();
        QApplication::processEvents();
    }
    // Both helpers use fatal checks, which leave just the helper; callers wrap them in
    // ASSERT_NO_FATAL_FAILURE so that the test stops as well.
    void EditFromTree(QTreeWidgetItem* item, int id)
    {
        ASSERT_TRUE(treeclicks::EditFromTree(*frame, *tree, item, id));
        // Carries out pending deletes now, so that a closed sheet is gone before the test looks
        // for it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    DesignerTestEnvironment env;
    CZyvaneDesignerApp* app = nullptr;
    CMainFrame* frame = nullptr;
    CZyvaneModelTreeView* tree = nullptr;
};

} // namespace deleting

using namespace deleting;

TEST_P(DeletingWithSheetsEndToEndTest, TheSheetAsksBeforeItsChangesGoWithTheDeletion)
{
    const DeletionCase& kind = std::get<1>(GetParam());
    // The cast gives both branches the common base type; without it the conditional would have two
    // unrelated pointer types.
    ZyObjectRoot* shown = kind.sheet == Shown::Book ? static_cast<ZyObjectRoot*>(Book()) : Borrows();
    // Name and title are copied beforehand, since neither the object nor the sheet may exist after
    // the deletion.
    const std::string oldName = shown->GetName();
    CPropertiesSettingPropertySheet* sheet = RenameUnapplied(shown);
    ASSERT_TRUE(sheet);
    const QString title = sheet->windowTitle();
    NameAtClose closing(sheet, shown);
    // The deletion's own question stays as it was, then the sheet's.
    env.services.answers = {IUiServices::Answer::Ok, kind.answer};
    if (kind.command == kRemoveOnPage) {
        ASSERT_NO_FATAL_FAILURE(RemoveOnNavigationPage());
    } else {
        // The relation as a target is handled by the branch above, so Book and the package are
        // what is left to choose from.
        QTreeWidgetItem* item =
            kind.target == Target::Book ? tree->FindElementItem(Book()) : tree->FindPackageItem(Store());
        ASSERT_TRUE(item);
        ASSERT_NO_FATAL_FAILURE(EditFromTree(item, kind.command));
    }

    // Removing the relation on the Navigation page asks the same question as a deletion from the
    // tree; the cut alone has its own.
    const int confirm =
        kind.command == ID_EDIT_CUT ? ModelTreeEditCommands::kConfirmCut : ModelTreeEditCommands::kConfirmDelete;
    // Other log entries are filtered out, and the comparison is exact: two questions, the
    // deletion's first and the sheet's second, and no third.
    EXPECT_EQ(env.services.log.filter(QStringLiteral("ask:")),
              QStringList({QStringLiteral("ask:%1").arg(confirm),
                           QStringLiteral("ask:%1").arg(StringTable::kSheetChangesNotApplied)}))
        << env.services.log.join(u',').toStdString();
    // The sheet's question has to name the sheet by its title. value(0) gives an empty string when
    // nothing was recorded, so the check fails without reading past the end.
    EXPECT_EQ(env.services.questionNames.value(0), title);
    ASSERT_TRUE(Shop());
    // Apply and Don't Apply both let the deletion go on; they differ in what happens to the typed
    // name.
    const bool gone = kind.answer != IUiServices::Answer::Cancel;
    const bool targetGone = kind.target == Target::Book    ? Book() == nullptr
                            : kind.target == Target::Store ? Store() == nullptr
                                                           : Borrows() == nullptr;
    ASSERT_EQ(targetGone, gone);
    if (!gone) {
        // The very same sheet must still be open, not a new one that would have lost the typed
        // text.
        ASSERT_EQ(frame->Switchboard().FindPropertySheet(shown), sheet);
        // Nothing was deleted; the sheet still holds what was typed.
        EXPECT_TRUE(Book() && Borrows());
        EXPECT_EQ(shown->GetName(), oldName);
        EXPECT_EQ(sheet->findChild<QLineEdit*>(QStringLiteral("NameEdit"))->text(), kTyped);
        EXPECT_TRUE(sheet->findChild<QPushButton*>(QStringLiteral("Apply"))->isEnabled());
        return;
    }
    // From here on the object may be gone: the test uses its address for the lookup and takes the
    // name from what was noted at the close.
    EXPECT_FALSE(frame->Switchboard().FindPropertySheet(shown));
    const bool applied = kind.answer == IUiServices::Answer::Ok;
    // The name at the close tells the answers apart: Apply has written the new one by then, while
    // Don't Apply leaves the old one.
    EXPECT_EQ(closing.name, applied ? kTyped.toStdString() : oldName);
    if (kind.command != ID_EDIT_CUT)
        return;
    // The cut took the class as applied: the paste brings the new name.
    ASSERT_NO_FATAL_FAILURE(EditFromTree(tree->FindPackageItem(Till()), ID_EDIT_PASTE));
    // A class pasted under the new name shows that the changes were applied before the copy was
    // made; the other order would bring back the old name.
    EXPECT_TRUE(Till()->SearchClass(kTyped.toStdString()));
}

// Two languages times seven cases give 14 tests. The index runs on across the languages, from
// English_0 to English_6 and then Chinese_7 to Chinese_13. It is used for the name because the
// descriptions contain spaces, which test names may not.
INSTANTIATE_TEST_SUITE_P(EnglishAndChinese, DeletingWithSheetsEndToEndTest,
                         testing::Combine(testing::Bool(), testing::ValuesIn(kCases)),
                         [](const testing::TestParamInfo<std::tuple<bool, DeletionCase>>& info) {
                             return std::string(std::get<0>(info.param) ? "Chinese" : "English") + "_" +
                                    std::to_string(info.index);
                         });
