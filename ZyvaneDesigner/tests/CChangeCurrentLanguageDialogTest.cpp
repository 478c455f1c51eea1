// The code language dialogs: the change-language dialog over a real model
// and library, and the inert "Edit current Language" sheet.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "CChangeCurrentLanguageDialog.h"
#include "CEditLanguagePropertySheet.h"
#include "CGeneralCurrentLanguagePropertyPage.h"
#include "MemberGeneration.h"
#include "PropertyPageTestSupport.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyFactory.h"
#include "ZyMethod.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

namespace {

// Drives the change-language dialog through its named child widgets and checks what it writes to a
// model or library, then checks that the edit sheet opens empty and closes with the result of the
// button pressed. Open puts the model in a known state and builds the dialog on it; a test then
// picks from the combo and clicks OK or Cancel. The dialog takes its templates from env and
// reports the language through env.context.showLanguage, and those reports are read back from
// env.statusTexts.
class ChangeLanguageDialogTest : public testing::Test
{
protected:
    ChangeLanguageDialogTest() : model("Shop") {}

    std::unique_ptr<CChangeCurrentLanguageDialog> Open(const std::string& language)
    {
        model.SetLanguage(language);
        // Cleared after the language is set, whatever that did to the flag, so a raised flag later
        // on can only come from the dialog.
        model.SetModifyFlag(false);
        return std::make_unique<CChangeCurrentLanguageDialog>(&model, &env.languages, env.context.templateFolder,
                                                              env.context.showLanguage);
    }

    // Both outlive the dialogs, which the tests keep as locals and which are given pointers into
    // them.
    PageTestContext env;
    ZyvaneModel model;
};

TEST_F(ChangeLanguageDialogTest, ShowsTheTemplatesInListOrderTheFolderAndTheDocument)
{
    auto dialog = Open(PageTestContext::kSecondKey);
    auto* combo = dialog->findChild<QComboBox*>("LanguageCombo");
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), PageTestContext::kFirstKey);
    EXPECT_EQ(combo->itemText(1), PageTestContext::kSecondKey);
    // The second key is preselected because Open made it the model's language.
    EXPECT_EQ(combo->currentIndex(), 1);
    auto* folder = dialog->findChild<QLineEdit*>("LanguageFolderEdit");
    // Checked apart from the next line, because equality alone would also hold if both texts
    // lacked the slash.
    EXPECT_TRUE(folder->text().endsWith(u'/'));
    EXPECT_EQ(folder->text(), env.context.templateFolder);
    EXPECT_EQ(dialog->findChild<QLineEdit*>("ObjectNameEdit")->text(), "Shop");
    EXPECT_EQ(dialog->findChild<QLineEdit*>("CurrentLanguageEdit")->text(), PageTestContext::kSecondKey);
    for (const char* name : {"LanguageFolderEdit", "ObjectNameEdit", "CurrentLanguageEdit"})
        EXPECT_TRUE(dialog->findChild<QLineEdit*>(name)->isReadOnly()) << name;
    // isHidden tells a button that was hidden itself from one that is merely not visible because
    // its dialog is not on the screen.
    EXPECT_TRUE(dialog->findChild<QPushButton*>("BrowseFolder")->isHidden());
}

// One run of the dialog: the model's language at the start, the list index to pick, and the key
// and modify flag expected after OK. The stored key is also what NewLanguage and the single status
// text must be.
struct LanguageChoiceCase
{
    const char* current;
    int choose; // -1: OK without touching the list
    const char* stored;
    bool modified;
};

class ChangeLanguageChoiceTest : public ChangeLanguageDialogTest, public testing::WithParamInterface<LanguageChoiceCase>
{
};

// In the first case the model starts with the first key and index 1 is picked, so OK must store
// the second key and raise the modify flag.
TEST_P(ChangeLanguageChoiceTest, OkStoresTheChoiceAndShowsItInTheStatusBar)
{
    const LanguageChoiceCase& c = GetParam();
    auto dialog = Open(c.current);
    // Skipped for -1, because setCurrentIndex(-1) would clear the selection in Qt, which is not
    // the same as leaving the list alone.
    if (c.choose >= 0)
        dialog->findChild<QComboBox*>("LanguageCombo")->setCurrentIndex(c.choose);
    dialog->findChild<QPushButton*>("OkButton")->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(model.GetLanguage(), c.stored);
    EXPECT_EQ(dialog->NewLanguage(), c.stored);
    EXPECT_EQ(model.GetModifyFlag(), c.modified);
    // Comparing the whole list asks for exactly one report, even where the language stays the
    // same.
    EXPECT_EQ(env.statusTexts, QStringList{c.stored});
}

// Of these cases only the first changes the key, and only there may the modify flag go up.
INSTANTIATE_TEST_SUITE_P(
    Choices, ChangeLanguageChoiceTest,
    testing::Values(LanguageChoiceCase{PageTestContext::kFirstKey, 1, PageTestContext::kSecondKey, true},
                    // Choosing the current key changes nothing but still
                    // rewrites the status pane.
                    LanguageChoiceCase{PageTestContext::kFirstKey, 0, PageTestContext::kFirstKey, false},
                    LanguageChoiceCase{PageTestContext::kSecondKey, -1, PageTestContext::kSecondKey, false},
                    // A language no template has stays when nothing is chosen.
                    LanguageChoiceCase{"Old-Pascal-Ann-0.1", -1, "Old-Pascal-Ann-0.1", false},
                    LanguageChoiceCase{"", -1, "", false}));

// Another entry is picked first, so that Cancel has a choice to throw away.
TEST_F(ChangeLanguageDialogTest, CancelLeavesTheDocumentAndTheStatusBar)
{
    auto dialog = Open(PageTestContext::kFirstKey);
    dialog->findChild<QComboBox*>("LanguageCombo")->setCurrentIndex(1);
    dialog->findChild<QPushButton*>("CancelButton")->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(model.GetLanguage(), PageTestContext::kFirstKey);
    EXPECT_FALSE(model.GetModifyFlag());
    EXPECT_TRUE(env.statusTexts.isEmpty());
}

// The same dialog over a package in place of a model. The library is given no language here, so
// the combo starts at -1, with nothing selected.
TEST_F(ChangeLanguageDialogTest, ALibraryGetsTheChosenLanguage)
{
    ZyFactory factory;
    ZyPackage* library = factory.ProducePackage("Parts", nullptr, nullptr, 1);
    {
        // The inner block ends the dialog before the library it points to is destroyed.
        CChangeCurrentLanguageDialog dialog(library, &env.languages, env.context.templateFolder,
                                            env.context.showLanguage);
        EXPECT_EQ(dialog.findChild<QLineEdit*>("ObjectNameEdit")->text(), "Parts");
        EXPECT_EQ(dialog.findChild<QComboBox*>("LanguageCombo")->currentIndex(), -1);
        dialog.findChild<QComboBox*>("LanguageCombo")->setCurrentIndex(0);
        dialog.findChild<QPushButton*>("OkButton")->click();
    }
    EXPECT_EQ(library->GetLanguage(), PageTestContext::kFirstKey);
    EXPECT_EQ(env.statusTexts, QStringList{PageTestContext::kFirstKey});
    factory.DestoryPackage(&library);
}

// The accessors of a library's packages follow it into the new language; a
// linked library's, which this document cannot write, keep their text.
TEST_F(ChangeLanguageDialogTest, ALibrarysAccessorsFollowItButNotThoseOfALinkedOne)
{
    ZyFactory factory;
    ZyPackage* library = factory.ProducePackage("Parts", nullptr, nullptr, 1);
    library->SetLanguage(PageTestContext::kFirstKey);
    // Builds a class with an int attribute and a getter generated from it, and returns that
    // getter. front() finds it because it is the one method added here.
    const auto classWithGetter = [](ZyPackage* package, const char* name) {
        ZyClass* owner = package->CreateClass(name);
        auto* teeth = new ZyAttribute("teeth");
        teeth->SetType("int");
        owner->AddAttribute(teeth);
        owner->AddMethod(MemberGeneration::MakeAccessor(MemberGeneration::Kind::Getter, *teeth));
        return owner->m_vecMethods.front();
    };
    const ZyMethod* own = classWithGetter(library->CreateChildPackage("Zahnräder 齿轮"), "Gear Wheel");
    ZyPackage* linked = library->CreateChildPackage("Linked");
    const ZyMethod* kept = classWithGetter(linked, "Bolt");
    linked->SetLibraryLink(1);
    // Building and linking the packages may have raised the flag. Cleared here, it tells at the
    // end only what the dialog did.
    library->SetModifyFlag(false);
    {
        CChangeCurrentLanguageDialog dialog(library, &env.languages, env.context.templateFolder,
                                            env.context.showLanguage);
        dialog.findChild<QComboBox*>("LanguageCombo")->setCurrentIndex(1);
        dialog.findChild<QPushButton*>("OkButton")->click();
    }
    EXPECT_EQ(library->GetLanguage(), PageTestContext::kSecondKey);
    // The second key's getter puts "this." before the attribute. The linked package's getter still
    // has the first key's text without it, so it was not generated again.
    EXPECT_EQ(own->GetContent(), "return this.teeth;\n");
    EXPECT_EQ(kept->GetContent(), "return teeth;\n");
    EXPECT_TRUE(library->GetModifyFlag());
    linked->SetLibraryLink(0);
    factory.DestoryPackage(&library);
}

TEST(EditLanguageSheetTest, IsAnInertFormUnderTheStringTablesCaption)
{
    for (const char* button : {"ApplyButton", "OkButton", "CancelButton"}) {
        // A new sheet for each button, since a click sets the sheet's result. The title passed in
        // differs from the one expected in the case of one letter, which shows that the caption
        // does not come from this argument.
        CEditLanguagePropertySheet sheet(QStringLiteral("Edit Current Language"));
        EXPECT_EQ(sheet.windowTitle(), "Edit current Language");
        CGeneralCurrentLanguagePropertyPage* page = sheet.GeneralPage();
        auto* language = page->findChild<QLineEdit*>("LanguageEdit");
        auto* profile = page->findChild<QLineEdit*>("ProfileEdit");
        auto* comment = page->findChild<QPlainTextEdit*>("CommentEdit");
        EXPECT_TRUE(language->text().isEmpty());
        EXPECT_TRUE(profile->text().isEmpty());
        EXPECT_TRUE(comment->toPlainText().isEmpty());
        QTest::keyClicks(language, "C++");
        page->findChild<QPushButton*>("BrowseProfile")->click();
        EXPECT_EQ(profile->text(), "");
        sheet.findChild<QPushButton*>(button)->click();
        // Rejected is 0, the result a QDialog starts with, so it also fits Apply, which does not
        // have to close the sheet.
        EXPECT_EQ(sheet.result(), QString(button) == "OkButton" ? QDialog::Accepted : QDialog::Rejected) << button;
    }
}

} // namespace
