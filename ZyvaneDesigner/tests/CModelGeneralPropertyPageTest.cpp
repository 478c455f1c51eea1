// The model's General page over a real workspace: loading, the checks of a
// new name and identifier, writing back, the language chosen with
// "Browse...", and the page inside a real properties sheet.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "CModelGeneralPropertyPage.h"
#include "CPropertiesSettingPropertySheet.h"
#include "ClassDiagram.h"
#include "PropertyPageTestSupport.h"
#include "ZyClass.h"
#include "ZyFactory.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

// The fixture gives the name checks something to collide with: a second open model "Stock" and a
// library "Parts" beside the model "Shop" under test. The page is built only when a test calls
// Page(), so a test can alter the model first; the sheet tests never call it and leave page null.
class ModelGeneralPageTest : public testing::Test
{
protected:
    // env takes the workspace's address, so workspace has to be declared before env: members are
    // built in declaration order and destroyed in reverse.
    ModelGeneralPageTest() : env(&workspace)
    {
        model = workspace.CreateModel("Shop", "");
        workspace.CreateModel("Stock", "");
        workspace.CreateLibrary("Parts", L"");
        model->SetAuthor("Ann");
        model->SetVersion("1.2");
        model->SetLanguage(PageTestContext::kFirstKey);
        model->SetComment("Orders and bills");
        // Gives the model an element of its own, whose identifier the identifier check can then
        // run into.
        orderClass = factory.ProduceClass("Order", model->GetDefaultPkg());
        model->GetDefaultPkg()->AddClass(orderClass, false);
    }
    ~ModelGeneralPageTest() override { page.reset(); }

    // Replaces a page left from an earlier call and loads it. Controls are looked up on the
    // current page, so Edit() and Control() may be used only after this call.
    CModelGeneralPropertyPage& Page()
    {
        page = std::make_unique<CModelGeneralPropertyPage>(model, env.context);
        page->OnInitPage();
        return *page;
    }
    template <typename Widget>
    Widget* Control(const char* name)
    {
        // findChild matches the object name and the widget type, and yields null when nothing
        // fits. One test relies on that null to show that a control is absent.
        return page->findChild<Widget*>(name);
    }
    QLineEdit* Edit(const char* name) { return Control<QLineEdit>(name); }

    ZyFactory factory;
    ZyWorkspace workspace;
    PageTestContext env;
    ZyvaneModel* model;
    ZyClass* orderClass;
    std::unique_ptr<CModelGeneralPropertyPage> page;
};

TEST_F(ModelGeneralPageTest, OpensWithTheModelAndItsDocumentFields)
{
    model->SetUnicodeFileName(L"/home/ann/models/Shop.zmd");
    Page();
    EXPECT_EQ(Edit("NameEdit")->text(), "Shop");
    EXPECT_EQ(Edit("CodeEdit")->text(), "Shop");
    EXPECT_TRUE(Control<QCheckBox>("SameAsName")->isChecked());
    EXPECT_EQ(Edit("FileEdit")->text(), "/home/ann/models/Shop.zmd");
    EXPECT_EQ(Edit("AuthorEdit")->text(), "Ann");
    EXPECT_EQ(Edit("VersionEdit")->text(), "1.2");
    EXPECT_EQ(Edit("LanguageEdit")->text(), PageTestContext::kFirstKey);
    EXPECT_EQ(Edit("GuidEdit")->text().toStdString(), model->GetGuid().ToString());
    EXPECT_EQ(Control<QPlainTextEdit>("CommentEdit")->toPlainText(), "Orders and bills");
    // Read-only stops typing but not setText, which is how other tests put a new identifier into
    // GuidEdit.
    for (const char* name : {"FileEdit", "LanguageEdit", "GuidEdit"})
        EXPECT_TRUE(Edit(name)->isReadOnly()) << name;
    // Filling the controls while loading must not count as an edit by the user.
    EXPECT_FALSE(page->IsModified());
    EXPECT_EQ(Control<QComboBox>("StereotypeCombo"), nullptr);
}

TEST_F(ModelGeneralPageTest, AModelNeverSavedShowsNoFile)
{
    Page();
    EXPECT_EQ(Edit("FileEdit")->text(), "");
}

// One typed name and the log it must leave. An empty list also means that the page accepts the
// name.
struct ModelNameCase
{
    const char* name;
    QStringList messages;
};

class ModelNameCheckTest : public ModelGeneralPageTest, public testing::WithParamInterface<ModelNameCase>
{
};

TEST_P(ModelNameCheckTest, ANewNameMustBeGivenAndFreeAmongTheOpenModels)
{
    Page();
    Edit("NameEdit")->setText(GetParam().name);
    // Accepted exactly when no message is expected: "Stock" expects one, so OnKillActive must
    // return false; "Warehouse" expects none, so it must return true.
    EXPECT_EQ(page->OnKillActive(), GetParam().messages.isEmpty());
    EXPECT_EQ(env.ui.log, GetParam().messages);
}

// "Shop" is the model's own name and must not count as taken by itself.
INSTANTIATE_TEST_SUITE_P(Names, ModelNameCheckTest,
                         testing::Values(ModelNameCase{"Stock", {"message:51475"}},
                                         ModelNameCase{"", {"message:51473"}},
                                         // Only the open models count, not the libraries.
                                         ModelNameCase{"Parts", {}}, ModelNameCase{"Shop", {}},
                                         ModelNameCase{"Warehouse", {}}));

TEST_F(ModelGeneralPageTest, AnIdentifierOfOneOfItsElementsIsRefused)
{
    Page();
    // The identifier is well formed, so the refusal comes from its being in use by a class inside
    // this very model.
    Edit("GuidEdit")->setText(QString::fromStdString(orderClass->GetGuid().ToString()));
    EXPECT_FALSE(page->OnKillActive());
    EXPECT_EQ(env.ui.log, QStringList{"message:51572"});
}

TEST_F(ModelGeneralPageTest, SameAsNameCopiesOnlyCodeEditsIntoTheName)
{
    Page();
    // Real key events are sent, because QLineEdit reports them as user edits, unlike setText. The
    // name becomes "Shop2" and the code stays "Shop"; the "X" then makes the code "ShopX", which
    // overwrites the name, so the "2" is lost.
    QTest::keyClicks(Edit("NameEdit"), "2");
    EXPECT_EQ(Edit("NameEdit")->text(), "Shop2");
    EXPECT_EQ(Edit("CodeEdit")->text(), "Shop");
    QTest::keyClicks(Edit("CodeEdit"), "X");
    EXPECT_EQ(Edit("NameEdit")->text(), "ShopX");
    EXPECT_TRUE(page->IsModified());
}

TEST_F(ModelGeneralPageTest, SaveWritesEveryFieldAndRetitlesOnlyForANewName)
{
    ClassDiagram* diagram = factory.ProduceClassDiagram("Overview", model->GetDefaultPkg());
    model->GetDefaultPkg()->AddDiagram(diagram, false);
    // The diagram gets an open window so that its refreshes can be counted.
    FakeDiagramWindow* window = env.host.Open(diagram);
    Page();
    Edit("AuthorEdit")->setText("Bob");
    Edit("VersionEdit")->setText("2.0");
    Control<QPlainTextEdit>("CommentEdit")->setPlainText("All of it");
    Control<QCheckBox>("UseNamespace")->click();
    // With the box off, the code can become "shop_code" while the name stays as it was.
    Control<QCheckBox>("SameAsName")->setChecked(false);
    Edit("CodeEdit")->setText("shop_code");
    const ZyGuid fresh = ZyGuid::GetRandomGuid();
    Edit("GuidEdit")->setText(QString::fromStdString(fresh.ToString()));
    page->OnPageSave();
    EXPECT_EQ(model->GetAuthor(), "Bob");
    EXPECT_EQ(model->GetVersion(), "2.0");
    EXPECT_EQ(model->GetComment(), "All of it");
    EXPECT_EQ(model->GetCodeName(), "shop_code");
    EXPECT_EQ(model->GetGuid(), fresh);
    EXPECT_EQ(model->GetDefaultPkg()->GetUseNamespace(), 1);
    // The first save changes every field but the name, so the window is left alone. The second
    // save changes the name and must add exactly one refresh.
    EXPECT_EQ(window->refreshes, 0);

    Edit("NameEdit")->setText("Warehouse");
    page->OnPageSave();
    EXPECT_EQ(model->GetModelName(), "Warehouse");
    EXPECT_EQ(window->refreshes, 1);
    // Empties the host's window list while the diagram shown in it still exists, before the
    // fixture is taken down.
    env.host.windows.clear();
}

// The page in its sheet, made as the frame makes it.
class ModelSheetTest : public ModelGeneralPageTest
{
protected:
    CPropertiesSettingPropertySheet* OpenSheet()
    {
        sheet = new CPropertiesSettingPropertySheet(env.host.switchboard, env.context, model,
                                                    PropertiesRequest(PropertySheetKind::Model), nullptr);
        return sheet;
    }
    // Runs before the base destructor, so the sheet goes while the model and env still exist. No
    // event loop runs here, so the deferred deletion is delivered by hand. If a test has already
    // had the sheet deleted, the QPointer is null and nothing is left to do.
    ~ModelSheetTest() override
    {
        if (sheet) {
            sheet->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    QWidget* General() { return sheet->Pages().front(); }

    QPointer<CPropertiesSettingPropertySheet> sheet;
};

TEST_F(ModelSheetTest, TickingOnlyUseNamespaceEnablesApplyWhichStoresItOnTheDefaultPackage)
{
    OpenSheet();
    ASSERT_EQ(sheet->Pages().size(), 1u);
    auto* apply = sheet->findChild<QPushButton*>("Apply");
    EXPECT_FALSE(apply->isEnabled());
    General()->findChild<QCheckBox*>("UseNamespace")->click();
    EXPECT_TRUE(apply->isEnabled());
    apply->click();
    EXPECT_EQ(model->GetDefaultPkg()->GetUseNamespace(), 1);
    EXPECT_EQ(model->GetUseNamespace(), 1);
}

TEST_F(ModelSheetTest, ALanguageChosenWithBrowseStaysAfterTheSheetsCancel)
{
    OpenSheet();
    // Stands in for the user at the dialog: picks index 1, the second language, presses OK and
    // hands the dialog's result back to the page.
    env.ui.onDialog = [](QDialog& dialog) {
        dialog.findChild<QComboBox*>("LanguageCombo")->setCurrentIndex(1);
        dialog.findChild<QPushButton*>("OkButton")->click();
        return dialog.result();
    };
    General()->findChild<QPushButton*>("BrowseLanguage")->click();
    EXPECT_EQ(env.ui.log, QStringList{"dialog:CChangeCurrentLanguageDialog"});
    EXPECT_EQ(General()->findChild<QLineEdit*>("LanguageEdit")->text(), PageTestContext::kSecondKey);
    EXPECT_TRUE(sheet->findChild<QPushButton*>("Apply")->isEnabled());
    EXPECT_EQ(env.statusTexts, QStringList{PageTestContext::kSecondKey});
    sheet->findChild<QPushButton*>("Cancel")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The model still has the second language after Cancel, so the choice is written when it is
    // made and does not wait for Apply or OK.
    EXPECT_EQ(model->GetLanguage(), PageTestContext::kSecondKey);
}

TEST_F(ModelGeneralPageTest, BrowseCancelledKeepsTheLanguage)
{
    Page();
    // The scripted result ends the dialog as rejected, without a choice made in it.
    env.ui.dialogResult = QDialog::Rejected;
    Control<QPushButton>("BrowseLanguage")->click();
    EXPECT_EQ(Edit("LanguageEdit")->text(), PageTestContext::kFirstKey);
    EXPECT_FALSE(page->IsModified());
}

} // namespace
