// The General page of a loaded package library: its document fields, the
// language chosen with "Browse...", writing back, and a linked library that
// is shown but never written.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "CLibraryGeneralPropertyPage.h"
#include "ClassDiagram.h"
#include "PropertyPageTestSupport.h"
#include "ZyFactory.h"
#include "ZyPackage.h"

namespace {

// Opens the page over a library with known fields, edits it through its named widgets and calls
// OnInitPage, OnKillActive, OnPageSave and OnPageCancel by hand. The constructor fills the library
// before Open builds the page, so a test that needs another starting state changes the library
// first. Edits stay in the widgets until OnPageSave, except the language, which reaches the
// library as soon as its dialog is accepted. Messages are read back from env.ui, and refreshes
// from the fake windows of env.host.
class LibraryGeneralPageTest : public testing::Test
{
protected:
    LibraryGeneralPageTest()
    {
        library = factory.ProducePackage("Lib", nullptr, nullptr, 1);
        parts = library->CreateChildPackage("Parts");
        library->SetUnicodeFileName(L"/home/ann/libs/Lib.zvk");
        library->SetAuthor("Ann");
        library->SetVersion("3");
        library->SetLanguage(PageTestContext::kFirstKey);
        library->SetComment("Shared parts");
    }
    // The page and the fake windows go first, because they refer to the library and to a diagram
    // inside it. Left to the members' own destruction, they would outlive what DestoryPackage
    // takes away.
    ~LibraryGeneralPageTest() override
    {
        page.reset();
        env.host.windows.clear();
        factory.DestoryPackage(&library);
    }

    // The widgets are filled by OnInitPage, so the library has to be ready before this call.
    // Opening again replaces the former page.
    CLibraryGeneralPropertyPage& Open()
    {
        page = std::make_unique<CLibraryGeneralPropertyPage>(library, env.context);
        page->OnInitPage();
        return *page;
    }
    // Needs Open to have run, as page is empty before. findChild gives null unless both the object
    // name and the widget type match.
    template <typename Widget>
    Widget* Control(const char* name)
    {
        return page->findChild<Widget*>(name);
    }
    QLineEdit* Edit(const char* name) { return Control<QLineEdit>(name); }

    ZyFactory factory;
    PageTestContext env;
    ZyPackage* library;
    // A child of library; the destructor hands back only the library itself.
    ZyPackage* parts;
    std::unique_ptr<CLibraryGeneralPropertyPage> page;
};

TEST_F(LibraryGeneralPageTest, OpensWithTheLibrarysDocumentFields)
{
    // Set before Open, since the page reads the library's fields when it opens.
    library->SetUseNamespace(1);
    Open();
    EXPECT_EQ(Edit("NameEdit")->text(), "Lib");
    EXPECT_EQ(Edit("CodeEdit")->text(), "Lib");
    // The library was only given a name, and its code name reads the same, so the box starts
    // checked.
    EXPECT_TRUE(Control<QCheckBox>("SameAsName")->isChecked());
    EXPECT_EQ(Edit("FileEdit")->text(), "/home/ann/libs/Lib.zvk");
    EXPECT_EQ(Edit("AuthorEdit")->text(), "Ann");
    EXPECT_EQ(Edit("VersionEdit")->text(), "3");
    EXPECT_EQ(Edit("LanguageEdit")->text(), PageTestContext::kFirstKey);
    EXPECT_TRUE(Control<QCheckBox>("UseNamespace")->isChecked());
    EXPECT_EQ(Control<QPlainTextEdit>("CommentEdit")->toPlainText(), "Shared parts");
    for (const char* name : {"FileEdit", "LanguageEdit", "GuidEdit"})
        EXPECT_TRUE(Edit(name)->isReadOnly()) << name;
    EXPECT_FALSE(Edit("NameEdit")->isReadOnly());
    EXPECT_TRUE(Control<QPushButton>("BrowseLanguage")->isEnabled());
}

// The copy runs one way. Typing 2 makes the name Lib2 and leaves the code at Lib; typing X then
// makes the code LibX, which overwrites the name, and the 2 is gone.
TEST_F(LibraryGeneralPageTest, SameAsNameCopiesOnlyCodeEditsIntoTheName)
{
    Open();
    QTest::keyClicks(Edit("NameEdit"), "2");
    EXPECT_EQ(Edit("CodeEdit")->text(), "Lib");
    QTest::keyClicks(Edit("CodeEdit"), "X");
    EXPECT_EQ(Edit("NameEdit")->text(), "LibX");
}

TEST_F(LibraryGeneralPageTest, BrowseStoresTheLanguageAtOnce)
{
    Open();
    // Plays the user's part when the page opens its dialog: picks the second template, clicks OK
    // and hands back the result. It has to be in place before the browse button is clicked.
    env.ui.onDialog = [](QDialog& dialog) {
        dialog.findChild<QComboBox*>("LanguageCombo")->setCurrentIndex(1);
        dialog.findChild<QPushButton*>("OkButton")->click();
        return dialog.result();
    };
    Control<QPushButton>("BrowseLanguage")->click();
    EXPECT_EQ(library->GetLanguage(), PageTestContext::kSecondKey);
    EXPECT_EQ(Edit("LanguageEdit")->text(), PageTestContext::kSecondKey);
    EXPECT_EQ(env.statusTexts, QStringList{PageTestContext::kSecondKey});
    EXPECT_TRUE(page->IsModified());
    // Cancelling the page does not take the language back, because it was stored when the dialog
    // was accepted and not kept for the save.
    page->OnPageCancel();
    EXPECT_EQ(library->GetLanguage(), PageTestContext::kSecondKey);
}

TEST_F(LibraryGeneralPageTest, AnIdentifierUsedInsideTheLibraryIsRefused)
{
    Open();
    Edit("NameEdit")->setText("");
    EXPECT_TRUE(page->OnKillActive());
    Edit("GuidEdit")->setText(QString::fromStdString(parts->GetGuid().ToString()));
    EXPECT_FALSE(page->OnKillActive());
    // One message in all: the empty name passed without any, and the identifier already held by
    // the child package was refused.
    EXPECT_EQ(env.ui.log, QStringList{"message:51572"});
}

TEST_F(LibraryGeneralPageTest, SaveWritesEveryFieldAndRetitlesOnlyForANewName)
{
    ClassDiagram* diagram = factory.ProduceClassDiagram("Catalogue", parts);
    parts->AddDiagram(diagram, false);
    // The diagram sits in the child package, so its window also shows whether a new library name
    // reaches diagrams further down.
    FakeDiagramWindow* window = env.host.Open(diagram);
    Open();
    Edit("AuthorEdit")->setText("Bob");
    Edit("VersionEdit")->setText("4");
    Control<QPlainTextEdit>("CommentEdit")->setPlainText("All parts");
    Control<QCheckBox>("UseNamespace")->click();
    // Unchecked before the code is edited. Otherwise lib_code would be copied into the name, and
    // the first save would already count as a renaming.
    Control<QCheckBox>("SameAsName")->setChecked(false);
    Edit("CodeEdit")->setText("lib_code");
    page->OnPageSave();
    EXPECT_EQ(library->GetAuthor(), "Bob");
    EXPECT_EQ(library->GetVersion(), "4");
    EXPECT_EQ(library->GetComment(), "All parts");
    EXPECT_EQ(library->GetUseNamespace(), 1);
    EXPECT_EQ(library->GetCodeName(), "lib_code");
    // Five fields were written, but the name is still Lib, so no window needs a new title.
    EXPECT_EQ(window->refreshes, 0);

    Edit("NameEdit")->setText("Components");
    page->OnPageSave();
    EXPECT_EQ(library->GetName(), "Components");
    // Exactly one refresh after two saves: only the save with the new name caused it.
    EXPECT_EQ(window->refreshes, 1);
}

TEST_F(LibraryGeneralPageTest, ALinkedLibraryIsReadOnlyAndSavesNothing)
{
    // Linked before Open, as the page settles which controls are locked when it opens.
    library->SetLibraryLink(1);
    Open();
    for (const char* name : {"NameEdit", "CodeEdit", "AuthorEdit", "VersionEdit"})
        EXPECT_TRUE(Edit(name)->isReadOnly()) << name;
    EXPECT_TRUE(Control<QPlainTextEdit>("CommentEdit")->isReadOnly());
    for (const char* name : {"BrowseLanguage", "SetGuid"})
        EXPECT_FALSE(Control<QPushButton>(name)->isEnabled()) << name;
    for (const char* name : {"SameAsName", "UseNamespace"})
        EXPECT_FALSE(Control<QCheckBox>(name)->isEnabled()) << name;

    // setText and setChecked change even a read-only or disabled widget, so the page now does hold
    // other values. The library keeps its own only if OnPageSave declines to write.
    Edit("NameEdit")->setText("Other");
    Edit("CodeEdit")->setText("other");
    Control<QCheckBox>("UseNamespace")->setChecked(true);
    page->OnPageSave();
    EXPECT_EQ(library->GetName(), "Lib");
    EXPECT_EQ(library->GetCodeName(), "Lib");
    EXPECT_EQ(library->GetUseNamespace(), 0);
}

} // namespace
