// The General page of a class: loading, "Same as name", Abstract and Final,
// the stereotype list by code language, the class kind and the sheet's
// member tabs, the checks before writing, and the write itself.

#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "CClassGeneralPropertyPage.h"
#include "CGetGuidDlg.h"
#include "CPropertiesSettingPropertySheet.h"
#include "ElementTypeCode.h"
#include "FrameFakes.h"
#include "PropertySheetContext.h"
#include "ScriptedUiServices.h"
#include "ZyClass.h"
#include "ZyFactory.h"
#include "ZyInterface.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

namespace {

// Records what a class page asks of its sheet.
class ClassPageSheetLog : public IPropertyPageSheet
{
public:
    void PageModified(bool) override {}
    // Only showing, hiding and the kind change are logged, in the order they arrive and as plain
    // text, so a test can compare a whole sequence with one string list. PageModified and
    // SetClassTabText leave no trace in the log.
    int ShowClassTab(int tab, const QString& caption) override
    {
        calls.append(QStringLiteral("show %1 %2").arg(tab).arg(caption));
        return 1;
    }
    int HideClassTab(int tab) override
    {
        calls.append(QStringLiteral("hide %1").arg(tab));
        return 1;
    }
    int SetClassTabText(int, const QString&) override { return 1; }
    // The text after the five characters of "kind " is the number alone, which the stereotype test
    // relies on when it reads it back with mid(5).
    void ClassKindChanged(int classKind) override { calls.append(QStringLiteral("kind %1").arg(classKind)); }

    QStringList calls;
};

CodeLanguageEntry ClassPageTemplate(const std::string& name, const std::string& language)
{
    CodeLanguageEntry entry;
    entry.m_strName = name;
    entry.m_strLanguage = language;
    entry.m_strAuthor = "A";
    entry.m_strVersion = "1";
    // The result is dropped, so the call matters only for what it leaves in the entry; the tests
    // read m_strKey from it afterwards.
    entry.GetKey();
    return entry;
}

class ClassGeneralPageTest : public testing::Test
{
protected:
    ClassGeneralPageTest() : model("M")
    {
        // The order counts: the stereotype test picks its templates by index, 0 for C++ up to 3
        // for Python. The context holds a pointer to this vector, not a copy of it.
        languages = {ClassPageTemplate("Cpp", "C++"), ClassPageTemplate("Sharp", "CSharp"),
                     ClassPageTemplate("J", "java"), ClassPageTemplate("Py", "Python")};
        context.switchboard = &host.switchboard;
        context.services = &ui;
        context.languages = &languages;
        // Tests that set no language of their own therefore run with the C++ template.
        model.SetLanguage(languages[0].m_strKey);
        package = model.CreatePackage("P");
        element = package->CreateClass("C");
    }

    // Shows the given class, or the fixture's own class C when none is given. Each call replaces
    // the page, so the returned reference and controls found earlier are valid only until the next
    // call.
    CClassGeneralPropertyPage& Open(ZyClass* shown = nullptr)
    {
        page = std::make_unique<CClassGeneralPropertyPage>(shown ? shown : element, context);
        // The sheet is set before the page loads, so requests made while loading reach the log
        // too; a test that compares the log clears it first.
        page->SetSheet(&sheet);
        page->OnInitPage();
        return *page;
    }
    template <typename T>
    T* Find(const char* name)
    {
        // Both the object name and the type must match. With T as QWidget the type excludes no
        // control, which lets the linked library test walk over edits, boxes and buttons in one
        // loop.
        T* control = page->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QLineEdit* Field(const char* name) { return Find<QLineEdit>(name); }
    QStringList StereotypeItems()
    {
        QStringList items;
        QComboBox* combo = Find<QComboBox>("StereotypeCombo");
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i));
        return items;
    }
    // Types a stereotype and finishes editing as leaving the field does.
    void TypeStereotype(const QString& text)
    {
        QLineEdit* edit = Find<QComboBox>("StereotypeCombo")->lineEdit();
        // clear() empties the field without key events and the text then arrives as real key
        // presses. For an empty text nothing is typed, and Return alone finishes the edit.
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    FakeFrameHost host;
    ScriptedUiServices ui;
    std::vector<CodeLanguageEntry> languages;
    PropertySheetContext context;
    ClassPageSheetLog sheet;
    ZyvaneModel model;
    ZyPackage* package = nullptr;
    ZyClass* element = nullptr;
    // As the last member the page is destroyed first, while the sheet, the model and everything
    // the context points to still exist.
    std::unique_ptr<CClassGeneralPropertyPage> page;
};

TEST_F(ClassGeneralPageTest, OpensWithTheClassAndItsPlace)
{
    element->SetCodeName("CCode");
    element->SetComment("about C");
    element->SetStereoType("struct");
    // Abstract and Final are stored together here, a pair that clicking the boxes cannot produce.
    element->SetAttr(192 | VisibilityProtected | FlagAbstract | FlagFinal);
    Open();

    EXPECT_EQ(Field("NameEdit")->text(), "C");
    EXPECT_EQ(Field("CodeEdit")->text(), "CCode");
    // The box is derived from the two texts: "C" and "CCode" differ, so it opens unticked. Class D
    // further down, which is given no code name, shows "D" in both fields and opens ticked.
    EXPECT_FALSE(Find<QCheckBox>("SameAsName")->isChecked());
    EXPECT_EQ(Find<QPlainTextEdit>("CommentEdit")->toPlainText(), "about C");
    EXPECT_EQ(Find<QComboBox>("StereotypeCombo")->currentText(), "struct");
    EXPECT_EQ(Find<QComboBox>("VisibilityCombo")->currentText(), "protected");
    // Both stored bits show until one of the boxes is clicked.
    EXPECT_TRUE(Find<QCheckBox>("AbstractCheck")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>("FinalCheck")->isChecked());
    EXPECT_EQ(Find<QLabel>("ModelLabel")->text(), "Model:");
    EXPECT_EQ(Field("ModelEdit")->text(), "M");
    EXPECT_EQ(Field("PackageEdit")->text().toStdString(), package->GetPackagePath());
    EXPECT_EQ(Field("GuidEdit")->text(), QString::fromUtf8(element->GetGuid().GetStrGuid()));
    EXPECT_TRUE(Field("GuidEdit")->isReadOnly());
    // Filling the controls while loading must not count as an edit.
    EXPECT_FALSE(page->IsModified());

    // A class of a library names the library; directly in a model's
    // "Default" package the package field is empty.
    ZyPackage* library = ZyFactory().ProducePackage("Lib", nullptr, nullptr, 1);
    Open(library->CreateClass("L"));
    EXPECT_EQ(Find<QLabel>("ModelLabel")->text(), "Library:");
    EXPECT_EQ(Field("ModelEdit")->text(), "Lib");
    Open(model.GetDefaultPkg()->CreateClass("D"));
    EXPECT_EQ(Field("PackageEdit")->text(), "");
    EXPECT_TRUE(Find<QCheckBox>("SameAsName")->isChecked());
    EXPECT_EQ(Field("CodeEdit")->text(), "D");
    // The page on L went when D was opened, and this drops the last one, so no page is left when
    // the library is destroyed.
    page.reset();
    ZyFactory().DestoryPackage(&library);
}

TEST_F(ClassGeneralPageTest, StereotypeListFollowsTheModelsCodeLanguage)
{
    struct Case
    {
        std::string key;
        QStringList items;
    };
    // The lists are compared in order as well as in content. The last key matches no template and
    // must give an empty list.
    const Case cases[] = {
        {languages[0].m_strKey,
         {"class_template", "func_template", "enum", "macro", "union", "function", "typedef", "struct"}},
        {languages[1].m_strKey, {"enum", "struct"}},
        // The template's language is upper-cased before it is looked up.
        {languages[2].m_strKey, {"enum"}},
        {languages[3].m_strKey, {"function"}},
        {"no such template", {}},
    };
    for (const Case& c : cases) {
        model.SetLanguage(c.key);
        Open();
        EXPECT_EQ(StereotypeItems(), c.items) << c.key;
    }
    // A typed stereotype counts whatever the list offers.
    TypeStereotype("struct");
    // The page still open is the one of the unknown template, whose list is empty, yet "struct"
    // gives kind 9.
    EXPECT_EQ(sheet.calls.last(), "kind 9");
}

TEST_F(ClassGeneralPageTest, StereotypeDecidesTheKindAndTheMemberTabs)
{
    struct Case
    {
        QString stereotype;
        QStringList calls;
    };
    // Matching is case-sensitive: "Enum" gets the tabs and kind of a class without a stereotype,
    // while "enum" gives kind 4. In each row the tab requests come first and the kind last.
    const Case cases[] = {
        {"Enum", {"show 1 Attribute", "show 2 Method", "hide 3", "kind 1"}},
        {"class_template", {"show 1 Attribute", "show 2 Method", "show 3 Template Parameters", "kind 2"}},
        {"func_template", {"hide 1", "show 2 Functions", "show 3 Template Parameters", "kind 3"}},
        {"enum", {"show 1 Enum", "hide 3", "hide 2", "kind 4"}},
        {"macro", {"show 2 Macro", "hide 3", "hide 1", "kind 5"}},
        {"union", {"show 1 Union", "hide 3", "hide 2", "kind 6"}},
        {"function", {"show 1 Variant", "show 2 Functions", "hide 3", "kind 7"}},
        {"typedef", {"show 2 Typedef", "hide 3", "hide 1", "kind 8"}},
        {"struct", {"show 1 Struct", "hide 3", "hide 2", "kind 9"}},
        {"", {"show 1 Attribute", "show 2 Method", "hide 3", "kind 1"}},
    };
    Open();
    // One page serves all the rows, so each starts from the tabs of the row before. The full
    // sequence is expected every time, including a hide for a tab that is hidden already: "union"
    // repeats both hides of "macro"'s neighbours only where its own row lists them.
    for (const Case& c : cases) {
        sheet.calls.clear();
        TypeStereotype(c.stereotype);
        EXPECT_EQ(sheet.calls, c.calls) << c.stereotype.toStdString();
        // The static lookup must agree with what the page reported: "kind 2" gives 2 for
        // "class_template".
        EXPECT_EQ(CClassGeneralPropertyPage::GetClassKind(c.stereotype), c.calls.last().mid(5).toInt());
    }
    // Nothing reached the class.
    EXPECT_EQ(element->GetStereoType(), "");
    EXPECT_TRUE(page->IsModified());

    // A refresh follows the stored stereotype, not the typed one.
    element->SetStereoType("macro");
    sheet.calls.clear();
    page->OnSheetRefresh();
    EXPECT_EQ(sheet.calls, QStringList({"show 2 Macro", "hide 3", "hide 1", "kind 5"}));
}

TEST_F(ClassGeneralPageTest, SameAsNameLinksNameAndCodeBothWays)
{
    Open();
    ASSERT_TRUE(Find<QCheckBox>("SameAsName")->isChecked());
    // The keys are appended to "C", so both fields read "Car"; the Backspace in the code field
    // then brings both to "Ca".
    QTest::keyClicks(Field("NameEdit"), "ar");
    EXPECT_EQ(Field("CodeEdit")->text(), "Car");
    EXPECT_TRUE(page->IsModified());
    QTest::keyClick(Field("CodeEdit"), Qt::Key_Backspace);
    EXPECT_EQ(Field("NameEdit")->text(), "Ca");

    // Unticking changes nothing and marks nothing.
    page->SetModified(false);
    // The typing above had marked the page, so the mark is reset first; otherwise the check below
    // could not tell what unticking does.
    Find<QCheckBox>("SameAsName")->click();
    EXPECT_FALSE(page->IsModified());
    QTest::keyClicks(Field("NameEdit"), "t");
    EXPECT_EQ(Field("CodeEdit")->text(), "Ca");
    // Ticking copies the name into the code.
    Find<QCheckBox>("SameAsName")->click();
    EXPECT_EQ(Field("CodeEdit")->text(), "Cat");
}

TEST_F(ClassGeneralPageTest, AbstractAndFinalExcludeEachOther)
{
    element->SetAttr(192 | FlagAbstract | FlagFinal);
    Open();
    QCheckBox* abstract = Find<QCheckBox>("AbstractCheck");
    QCheckBox* final = Find<QCheckBox>("FinalCheck");
    // With both boxes ticked this click only unticks Final and leaves Abstract alone. It is
    // ticking a box that clears the other one, as the next two clicks show.
    final->click();
    EXPECT_FALSE(final->isChecked());
    EXPECT_TRUE(abstract->isChecked());
    final->click();
    EXPECT_TRUE(final->isChecked());
    EXPECT_FALSE(abstract->isChecked());
    abstract->click();
    EXPECT_TRUE(abstract->isChecked());
    EXPECT_FALSE(final->isChecked());
    EXPECT_TRUE(page->IsModified());
}

TEST_F(ClassGeneralPageTest, LeavingChecksNamesCodesAndIdentifier)
{
    package->CreateClass("Other")->SetCodeName("OtherCode");
    package->CreateInterface("Face")->SetCodeName("Face");
    // This class lies in another package: its name and code are free for C, but its identifier is
    // not.
    ZyClass* elsewhere = model.CreatePackage("Q")->CreateClass("Elsewhere");
    struct Case
    {
        QString name;
        QString code;
        QString guid;
        QString expected;
    };
    const QString own = QString::fromUtf8(element->GetGuid().GetStrGuid());
    const QString taken = QString::fromUtf8(elsewhere->GetGuid().GetStrGuid());
    // Names and codes must be unique among the classes and interfaces of the package, identifiers
    // across the model, including the model's own. The class's own values never count as taken,
    // and an empty code is accepted where an empty name is not.
    const Case cases[] = {
        {"C", "C", own, ""},
        {"C", "", own, ""},
        {"", "C", own, "message:51473"},
        {"Other", "Free", own, "message:51475"},
        {"Face", "Free", own, "message:51475"},
        {"New", "OtherCode", own, "message:51475"},
        {"New", "Face", own, "message:51475"},
        {"Elsewhere", "Elsewhere", own, ""},
        {"C", "C", taken, "message:51572"},
        {"C", "C", QString::fromUtf8(model.GetGuid().GetStrGuid()), "message:51572"},
    };
    for (const Case& c : cases) {
        Open();
        // Setting text from code does not link the fields as typing does: in the row with an empty
        // code, the name must still be "C" at the end although "Same as name" opened ticked.
        Field("NameEdit")->setText(c.name);
        Field("CodeEdit")->setText(c.code);
        Field("GuidEdit")->setText(c.guid);
        ui.log.clear();
        EXPECT_EQ(page->OnKillActive(), c.expected.isEmpty()) << c.name.toStdString() << "/" << c.code.toStdString();
        EXPECT_EQ(ui.log.join(','), c.expected) << c.name.toStdString();
        // The user's text stays.
        EXPECT_EQ(Field("NameEdit")->text(), c.name);
    }
    // The checks only decide whether the page may be left; even the rows that pass write nothing.
    EXPECT_EQ(element->GetName(), "C");
}

TEST_F(ClassGeneralPageTest, ApplyWritesEveryField)
{
    // 192 and FlagStatic must survive the write, since no step below changes them, while the
    // private bit has to give way to the chosen visibility.
    element->SetAttr(192 | FlagStatic | VisibilityPrivate);
    Open();
    Find<QCheckBox>("SameAsName")->click();
    Field("NameEdit")->setText("Renamed");
    Field("CodeEdit")->setText("RenamedCode");
    Find<QComboBox>("StereotypeCombo")->setEditText("enum");
    Find<QPlainTextEdit>("CommentEdit")->setPlainText("new comment");
    Find<QCheckBox>("AbstractCheck")->click();
    const ZyGuid fresh = ZyGuid::GetRandomGuid();
    Field("GuidEdit")->setText(QString::fromUtf8(fresh.GetStrGuid()));

    struct Case
    {
        QString visibility;
        int bits;
    };
    // The same page is applied four times, so the bits of the previous visibility must be cleared
    // each time. "friend" is not a visibility the page knows and is written as public.
    for (const Case& c : {Case{"protected", VisibilityProtected}, Case{"private", VisibilityPrivate},
                          Case{"public", VisibilityPublic}, Case{"friend", VisibilityPublic}}) {
        Find<QComboBox>("VisibilityCombo")->setEditText(c.visibility);
        page->OnPageApply();
        EXPECT_EQ(element->GetAttr(), 192 | FlagStatic | FlagAbstract | c.bits) << c.visibility.toStdString();
    }
    EXPECT_EQ(element->GetName(), "Renamed");
    EXPECT_EQ(element->GetCodeName(), "RenamedCode");
    EXPECT_EQ(element->GetStereoType(), "enum");
    EXPECT_EQ(element->GetComment(), "new comment");
    EXPECT_EQ(element->GetGuid(), fresh);
    EXPECT_FALSE(page->IsModified());
}

TEST_F(ClassGeneralPageTest, SetGuidTakesTheLastRandomIdentifier)
{
    Open();
    QString offered;
    // Plays the user while the dialog is open. It writes to a local by reference, so it may run
    // only during this test.
    ui.onDialog = [&](QDialog& dialog) {
        auto* random = dialog.findChild<QPushButton*>(QStringLiteral("Random"));
        for (int i = 0; i < 3; ++i)
            random->click();
        offered = dialog.findChild<QLineEdit*>(QStringLiteral("NewGuid"))->text();
        return int(QDialog::Accepted);
    };
    Find<QPushButton>("SetGuid")->click();
    EXPECT_EQ(Field("GuidEdit")->text(), offered);
    EXPECT_TRUE(page->IsModified());
    // Accepting the dialog fills the field only; the class keeps its old identifier until
    // OnPageSave.
    EXPECT_NE(element->GetGuid().GetStrGuid(), offered.toStdString());
    page->OnPageSave();
    EXPECT_EQ(element->GetGuid().GetStrGuid(), offered.toStdString());
}

// The sheet of a class in a linked library writes nothing back, so the page
// must not take edits it would then drop.
TEST_F(ClassGeneralPageTest, ClassOfALinkedLibraryCannotBeEdited)
{
    ZyPackage* link = package->CreateChildPackage("Link");
    link->SetLibraryLink(1);
    Open(link->CreateClass("Linked"));
    for (const char* name : {"NameEdit", "CodeEdit", "SameAsName", "StereotypeCombo", "VisibilityCombo",
                             "AbstractCheck", "FinalCheck", "SetGuid"})
        EXPECT_FALSE(Find<QWidget>(name)->isEnabled()) << name;
    // The comment is read-only instead of disabled, so it is checked apart from the controls
    // above.
    EXPECT_TRUE(Find<QPlainTextEdit>("CommentEdit")->isReadOnly());
}

QStringList ClassSheetTabs(CPropertiesSettingPropertySheet& sheet)
{
    QStringList tabs;
    for (int i = 0; i < sheet.Tabs()->count(); ++i)
        tabs.append(sheet.Tabs()->tabText(i));
    return tabs;
}

TEST_F(ClassGeneralPageTest, ClassSheetShowsTheTabsOfTheStoredKind)
{
    // The stereotype is stored before the sheet is built, because the first set of tabs and the
    // title come from the stored kind.
    element->SetStereoType("enum");
    auto* classSheet = new CPropertiesSettingPropertySheet(host.switchboard, context, element,
                                                           PropertiesRequest(PropertySheetKind::Element), nullptr);
    EXPECT_EQ(ClassSheetTabs(*classSheet), QStringList({"General", "Enum", "Navigation"}));
    EXPECT_EQ(classSheet->windowTitle(), "Enum Properties -- C");
    classSheet->RefreshContent();
    EXPECT_EQ(classSheet->windowTitle(), "Enum Properties -- C");

    // Clearing the stereotype gives back the class's tabs before anything is saved.
    auto* general = classSheet->findChild<CClassGeneralPropertyPage*>();
    ASSERT_NE(general, nullptr);
    QLineEdit* stereotype = general->findChild<QComboBox*>(QStringLiteral("StereotypeCombo"))->lineEdit();
    stereotype->clear();
    QTest::keyClick(stereotype, Qt::Key_Return);
    // Attribute and Method come back between General and Navigation, not at the end; the
    // comparison covers the order.
    EXPECT_EQ(ClassSheetTabs(*classSheet), QStringList({"General", "Attribute", "Method", "Navigation"}));
    EXPECT_EQ(classSheet->windowTitle(), "Class Properties -- C");
    EXPECT_EQ(element->GetStereoType(), "enum");

    classSheet->close();
    // Closing leaves the sheet's deletion as a posted event, and no event loop runs here to
    // deliver it. Sending it now destroys the sheet before the fixture's context and model go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
