/*
 * Tests the general property page shared by actors, use cases, interfaces and other elements, and
 * the synchronization page with its extra time-out field. Each test opens a page on an element,
 * edits the widgets as a user would, and follows the values through OnKillActive, which accepts or
 * refuses them, and OnPageApply, which writes them. In between, the element itself must stay as it
 * was. The scripted services record messages and answer dialogs in place of a user. The fixture
 * for synchronizations extends the one for plain elements, so both use the same model, context and
 * widget lookup.
 */
#include <functional>
#include <memory>
#include <typeinfo>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "CGetGuidDlg.h"
#include "CSynchronizationGeneralPropertyPage.h"
#include "CTheObjectGeneralPropertyPage.h"
#include "PropertySheetContext.h"
#include "ScriptedUiServices.h"
#include "StringTable.h"
#include "ZyActor.h"
#include "ZyClass.h"
#include "ZyInterface.h"
#include "ZyPackage.h"
#include "ZySynchronization.h"
#include "ZyUseCase.h"
#include "ZyvaneModel.h"

namespace {

class ObjectGeneralPageTest : public ::testing::Test
{
protected:
    // Pages get the services through the context, so the pointer has to be in place before Open is
    // called.
    void SetUp() override { context.services = &services; }

    template <typename W>
    static W* Child(QWidget& page, const char* name)
    {
        W* widget = page.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Loads the widgets before it returns, so a test can compare them with the element straight
    // away.
    std::unique_ptr<CTheObjectGeneralPropertyPage> Open(ZyObjectRoot* element)
    {
        auto page = std::make_unique<CTheObjectGeneralPropertyPage>(element, context);
        page->OnInitPage();
        return page;
    }

    ScriptedUiServices services;
    PropertySheetContext context;
    std::unique_ptr<ZyvaneModel> model = std::make_unique<ZyvaneModel>("Shop");
    ZyPackage* pkg = model->GetDefaultPkg();
};

TEST_F(ObjectGeneralPageTest, ShowsWhereTheElementLiesAndLoadsItsFieldsWithoutMarkingModified)
{
    ZyPackage* outer = model->CreatePackage("Outer");
    ZyPackage* inner = outer->CreateChildPackage("Inner");
    // Built without a model; the final 1 makes it a library, and the page then names the library
    // as the owner.
    ZyPackage library("Lib", nullptr, nullptr, 1);
    ZyPackage* libraryChild = library.CreateChildPackage("Part");
    struct Case
    {
        const char* label;
        ZyObjectRoot* element;
        QString modelLabel;
        QString owner;
        QString packagePath;
    };
    // The path leaves out the model and its default package, so the first row expects an empty
    // one. A library does count as part of the path: Lib::Part, against Outer::Inner inside the
    // model.
    const Case cases[] = {
        {"default package", pkg->CreateActor("A"), "Model:", "Shop", ""},
        {"nested package", inner->CreateActor("B"), "Model:", "Shop", "Outer::Inner"},
        {"library", libraryChild->CreateActor("C"), StringTable::Text(StringTable::kLibraryLabel), "Lib", "Lib::Part"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.element->SetStereoType("boundary");
        c.element->SetComment("line one\nline two");
        auto page = Open(c.element);
        EXPECT_EQ(Child<QLabel>(*page, "ModelLabel")->text(), c.modelLabel);
        EXPECT_EQ(Child<QLineEdit>(*page, "ModelEdit")->text(), c.owner);
        EXPECT_EQ(Child<QLineEdit>(*page, "PackageEdit")->text(), c.packagePath);
        EXPECT_EQ(Child<QComboBox>(*page, "StereotypeCombo")->currentText(), "boundary");
        EXPECT_EQ(Child<QPlainTextEdit>(*page, "CommentEdit")->toPlainText(), "line one\nline two");
        EXPECT_EQ(Child<QLineEdit>(*page, "GuidEdit")->text().toStdString(), c.element->GetGuid().ToString());
        EXPECT_TRUE(Child<QLineEdit>(*page, "GuidEdit")->isReadOnly());
        EXPECT_TRUE(Child<QLineEdit>(*page, "ModelEdit")->isReadOnly());
        EXPECT_TRUE(Child<QLineEdit>(*page, "PackageEdit")->isReadOnly());
        // Filling the widgets while loading must not count as an edit by the user.
        EXPECT_FALSE(page->IsModified());
    }
}

TEST_F(ObjectGeneralPageTest, AnEmptyCodeOpensTickedWithTheNameAndADifferentCodeOpensUnticked)
{
    ZyActor* plain = pkg->CreateActor("Clerk");
    ZyActor* coded = pkg->CreateActor("Buyer");
    coded->SetCodeName("TheBuyer");

    auto plainPage = Open(plain);
    // The element has no code of its own, so the page fills the field with the name and ticks the
    // box.
    EXPECT_EQ(Child<QLineEdit>(*plainPage, "CodeEdit")->text(), "Clerk");
    EXPECT_TRUE(Child<QCheckBox>(*plainPage, "SameAsName")->isChecked());

    auto codedPage = Open(coded);
    EXPECT_EQ(Child<QLineEdit>(*codedPage, "CodeEdit")->text(), "TheBuyer");
    EXPECT_FALSE(Child<QCheckBox>(*codedPage, "SameAsName")->isChecked());
}

TEST_F(ObjectGeneralPageTest, SameAsNameMirrorsTypingAndOnlyATickCountsAsAnEdit)
{
    ZyActor* actor = pkg->CreateActor("Clerk");
    auto page = Open(actor);
    auto* name = Child<QLineEdit>(*page, "NameEdit");
    auto* code = Child<QLineEdit>(*page, "CodeEdit");
    auto* same = Child<QCheckBox>(*page, "SameAsName");

    // The box is ticked at this point, so replacing the code with Cashier renames the actor too.
    code->selectAll();
    QTest::keyClicks(code, "Cashier");
    EXPECT_EQ(name->text(), "Cashier");
    EXPECT_TRUE(page->IsModified());
    page->OnPageApply();
    EXPECT_EQ(actor->GetName(), "Cashier");
    EXPECT_EQ(actor->GetStoredCodeName(), "Cashier");
    EXPECT_FALSE(page->IsModified());

    // Unticking changes no value and so sets no edit mark. It only cuts the link, which is why
    // typing Teller next leaves the code at Cashier.
    same->click();
    EXPECT_FALSE(same->isChecked());
    EXPECT_FALSE(page->IsModified());
    name->selectAll();
    QTest::keyClicks(name, "Teller");
    EXPECT_EQ(code->text(), "Cashier");

    // Clears the mark left by the typed name, so that the tick below is tested alone.
    page->OnPageApply();
    // Ticking copies the name over the code, Cashier becoming Teller, and that is a change to
    // save.
    same->click();
    EXPECT_EQ(code->text(), "Teller");
    EXPECT_TRUE(page->IsModified());
}

TEST_F(ObjectGeneralPageTest, LeavingThePageChecksIdentifierNameAndInterfaceCode)
{
    ZyPackage* other = model->CreatePackage("Other");
    ZyActor* elsewhere = other->CreateActor("Far");
    ZyClass* klass = pkg->CreateClass("Order");
    klass->SetCodeName("OrderCode");
    pkg->CreateActor("Buyer");
    // Two actors whose names differ only in case live side by side here; the rows about case-only
    // renames need both.
    pkg->CreateActor("ALPHA");
    ZyActor* alpha = pkg->CreateActor("Alpha");
    ZyUseCase* useCase = pkg->CreateUseCase("Pay");
    ZyInterface* iface = pkg->CreateInterface("IShop");
    iface->SetCodeName("IShopCode");

    using Edit = std::function<void(QWidget&)>;
    // Builds an edit that runs later, once the page of its row exists. The text is captured by
    // value because the parameter is gone by then.
    auto setText = [](const char* control, QString text) {
        return [control, text](QWidget& page) { page.findChild<QLineEdit*>(control)->setText(text); };
    };
    // The box is cleared first, so the code can differ from the name whatever state the page
    // opened in.
    auto untickThenCode = [](QString text) {
        return [text](QWidget& page) {
            page.findChild<QCheckBox*>("SameAsName")->setChecked(false);
            page.findChild<QLineEdit*>("CodeEdit")->setText(text);
        };
    };
    struct Case
    {
        const char* label;
        ZyObjectRoot* element;
        Edit edit;
        int message; // 0: accepted
    };
    const QString farGuid = QString::fromStdString(elsewhere->GetGuid().ToString());
    const QString modelGuid = QString::fromStdString(model->GetGuid().ToString());
    // Interfaces share their names and codes with classes, whereas a use case may take the name of
    // an actor. Renaming Alpha to ALPHA hits an exact match and is refused; alpha matches Alpha
    // and ALPHA only when case is ignored and passes. An interface may have an empty code, but an
    // actor needs a name. Identifiers must be unique across the model, the model's own included.
    const Case cases[] = {
        {"nothing changed", alpha, [](QWidget&) {}, 0},
        {"empty name", alpha, setText("NameEdit", ""), StringTable::kNameEmpty},
        {"name of another actor", alpha, setText("NameEdit", "Buyer"), StringTable::kNameExists},
        {"case-only rename onto an exact match", alpha, setText("NameEdit", "ALPHA"), StringTable::kNameExists},
        {"case-only rename with no exact match", alpha, setText("NameEdit", "alpha"), 0},
        {"use case takes an actor's name", useCase, setText("NameEdit", "Buyer"), 0},
        {"interface takes a class's name", iface, setText("NameEdit", "Order"), StringTable::kNameExists},
        {"interface takes a class's code", iface, untickThenCode("OrderCode"), StringTable::kNameExists},
        {"interface code emptied", iface, untickThenCode(""), 0},
        {"identifier of an element in another package", alpha, setText("GuidEdit", farGuid),
         StringTable::kGuidConflict},
        {"identifier of the model", alpha, setText("GuidEdit", modelGuid), StringTable::kGuidConflict},
        {"identifier checked before the name", alpha,
         [&](QWidget& page) {
             // Both values are bad, yet the log may hold only the conflict, so the identifier
             // check has to come first and end the rest.
             setText("GuidEdit", farGuid)(page);
             setText("NameEdit", "")(page);
         },
         StringTable::kGuidConflict},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        services.log.clear();
        // The pages are never applied, so a rename accepted in one row does not reach the elements
        // that later rows use.
        auto page = Open(c.element);
        c.edit(*page);
        EXPECT_EQ(page->OnKillActive(), c.message == 0);
        EXPECT_EQ(services.log, c.message ? QStringList{QStringLiteral("message:%1").arg(c.message)} : QStringList{});
    }
}

TEST_F(ObjectGeneralPageTest, AnUnchangedNameIsNotCheckedEvenWhenAnotherElementHasIt)
{
    ZyActor* first = pkg->CreateActor("Twin");
    ZyActor* second = pkg->CreateActor("Other");
    // Sets the duplicate on the element directly, without going through the checks of a page.
    second->SetName("Twin");
    // Guards the set-up: if the name had not been taken over, the test would pass without a
    // duplicate to overlook.
    ASSERT_EQ(second->GetName(), "Twin");
    auto page = Open(first);
    EXPECT_TRUE(page->OnKillActive());
    EXPECT_TRUE(services.log.isEmpty());
}

TEST_F(ObjectGeneralPageTest, ApplyWritesEveryFieldAndAnEmptiedInterfaceCodeStaysEmpty)
{
    ZyInterface* iface = pkg->CreateInterface("IShop");
    iface->SetCodeName("IShopCode");
    auto page = Open(iface);
    auto* stereotype = Child<QComboBox>(*page, "StereotypeCombo");
    // A new interface starts with this stereotype, and the typed one below has to replace it.
    EXPECT_EQ(stereotype->currentText(), "interface");
    stereotype->lineEdit()->selectAll();
    QTest::keyClicks(stereotype->lineEdit(), "remote");
    // IShopCode differs from the name, so the page opened unticked and clearing the code leaves
    // IShop in place.
    Child<QLineEdit>(*page, "CodeEdit")->clear();
    Child<QPlainTextEdit>(*page, "CommentEdit")->setPlainText("the shop");
    ASSERT_TRUE(page->OnKillActive());
    page->OnPageApply();
    EXPECT_EQ(iface->GetName(), "IShop");
    // The empty code is stored as such and not filled up with the name.
    EXPECT_EQ(iface->GetStoredCodeName(), "");
    EXPECT_EQ(iface->GetStereoType(), "remote");
    EXPECT_EQ(iface->GetComment(), "the shop");
    EXPECT_FALSE(page->IsModified());
}

TEST_F(ObjectGeneralPageTest, SetGuidTakesARandomIdentifierKeepsItOnPlainOkAndIgnoresCancel)
{
    struct Case
    {
        const char* label;
        bool pressRandom;
        int result;
        bool changes;
    };
    // Plain OK keeps the identifier yet still marks the page as modified. In the Cancel row a
    // random identifier has been made as well, but the result code discards it.
    const Case cases[] = {
        {"Random then OK", true, QDialog::Accepted, true},
        {"OK alone", false, QDialog::Accepted, false},
        {"Cancel", true, QDialog::Rejected, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ZyActor* actor = pkg->CreateActor(c.label);
        const ZyGuid before = actor->GetGuid();
        auto page = Open(actor);
        // Captures the row by reference, which holds because the click below runs it within the
        // same pass and the next pass replaces it.
        services.onDialog = [&](QDialog& dialog) {
            if (c.pressRandom)
                dialog.findChild<QPushButton*>("Random")->click();
            return c.result;
        };
        Child<QPushButton>(*page, "SetGuid")->click();
        const QString shown = Child<QLineEdit>(*page, "GuidEdit")->text();
        // Compares two truth values: the shown identifier must differ from the old one exactly
        // when the row says so.
        EXPECT_EQ(shown.toStdString() != before.ToString(), c.changes);
        EXPECT_EQ(page->IsModified(), c.result == QDialog::Accepted);
        // The dialog touches the field only; the new identifier reaches the actor with
        // OnPageApply.
        EXPECT_EQ(actor->GetGuid(), before);
        ASSERT_TRUE(page->OnKillActive());
        page->OnPageApply();
        // Holds for unchanged rows as well, where the field still shows the old identifier.
        EXPECT_EQ(actor->GetGuid().ToString(), shown.toStdString());
    }
}

// A separate fixture type, so these tests form their own suite while the services and the model
// come from the base.
class SynchronizationPageTest : public ObjectGeneralPageTest
{
protected:
    std::unique_ptr<CSynchronizationGeneralPropertyPage> OpenBar(ZySynchronization* bar)
    {
        auto page = std::make_unique<CSynchronizationGeneralPropertyPage>(bar, context);
        page->OnInitPage();
        return page;
    }
};

TEST_F(SynchronizationPageTest, TimeOutTakesWholeNumbersOnlyAndKeepsTheLastValueOtherwise)
{
    struct Case
    {
        const char* label;
        const char* typed;
        int stored;
        QStringList log;
    };
    // Letters never enter the field, so the selected 15 stays and there is nothing to report.
    // Empty text and a lone minus sign can stand in the field but are no numbers, so leaving the
    // page reports them and goes back to 15.
    const Case cases[] = {
        {"negative number", "-3", -3, {}},
        {"letters are refused as typed", "abc", 15, {}},
        {"empty text", "", 15, {QStringLiteral("message:%1").arg(StringTable::kEnterInteger)}},
        {"a lone minus sign", "-", 15, {QStringLiteral("message:%1").arg(StringTable::kEnterInteger)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        services.log.clear();
        ZySynchronization* bar = pkg->CreateSynchronization(c.label);
        bar->SetTimeOut(15);
        auto page = OpenBar(bar);
        auto* edit = Child<QLineEdit>(*page, "TimeOutEdit");
        EXPECT_EQ(edit->text(), "15");
        edit->selectAll();
        // The earlier text is selected, so typing replaces it. The empty row needs a key of its
        // own, because keyClicks would send none.
        if (*c.typed)
            QTest::keyClicks(edit, c.typed);
        else
            QTest::keyClick(edit, Qt::Key_Backspace);
        // A bad time-out gives a message but does not hold the user on the page, unlike a bad
        // name.
        EXPECT_TRUE(page->OnKillActive());
        EXPECT_EQ(services.log, c.log);
        // By now the field shows the value that will be written, so applying cannot store a
        // half-typed number.
        EXPECT_EQ(edit->text(), QString::number(c.stored));
        page->OnPageApply();
        EXPECT_EQ(bar->GetTimeOut(), c.stored);
    }
}

TEST_F(SynchronizationPageTest, KeepsTheElementChecksAndWritesTheNameWithTheTimeOut)
{
    ZySynchronization* bar = pkg->CreateSynchronization("Fork");
    auto page = OpenBar(bar);
    auto* name = Child<QLineEdit>(*page, "NameEdit");
    name->clear();
    // The name is checked here just as on the page for other elements, and an empty one blocks
    // leaving.
    EXPECT_FALSE(page->OnKillActive());
    EXPECT_EQ(services.log, QStringList{QStringLiteral("message:%1").arg(StringTable::kNameEmpty)});
    // The refusal leaves the page open and usable, so the same page is corrected and then
    // accepted.
    QTest::keyClicks(name, "Join");
    QTest::keyClicks(Child<QLineEdit>(*page, "TimeOutEdit"), "7");
    ASSERT_TRUE(page->OnKillActive());
    page->OnPageApply();
    EXPECT_EQ(bar->GetName(), "Join");
    EXPECT_EQ(bar->GetTimeOut(), 7);
}

} // namespace
