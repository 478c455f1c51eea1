/*
 * Checks how an object gets its classifier: from the combo box of its property page, from the tree
 * dialog behind Browse, or through a whole property sheet. The page keeps the choice as pending
 * until OnKillActive asks for confirmation and, on Ok, writes it to the object at once. Name,
 * flags and the like wait for OnPageSave. The tests therefore script the answer before they leave
 * a page with a changed classifier. The fixture supplies two classes and an interface in the
 * default package, and the expected lists depend on them.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "CObjectGeneralPropertyPage.h"
#include "CPropertiesSettingPropertySheet.h"
#include "CZySelectClassfierDlg.h"
#include "PropertyPageTestSupport.h"
#include "StringTable.h"
#include "ZyClass.h"
#include "ZyInterface.h"
#include "ZyObject.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

namespace {

QString ObjectPageMessage(int id)
{
    return QStringLiteral("message:%1").arg(id);
}

// Keeps the order of the entries, because the tests compare position as well as content.
QStringList ObjectPageComboTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

class ObjectClassifierPageTest : public ::testing::Test
{
protected:
    template <typename W>
    static W* Child(QWidget& page, const char* name)
    {
        W* widget = page.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    std::unique_ptr<CObjectGeneralPropertyPage> Open(ZyObject* object)
    {
        auto page = std::make_unique<CObjectGeneralPropertyPage>(object, test.context);
        page->OnInitPage();
        return page;
    }

    // An object of the default package, with a classifier when one is given.
    ZyObject* MakeObject(const std::string& name, ZyStaticObject* classifier)
    {
        // An anonymous object is created as "tmp1", "tmp2" and so on and loses that name
        // afterwards, so CreateObject is not handed an empty name.
        ZyObject* object = pkg->CreateObject(name.empty() ? "tmp" + std::to_string(++m_made) : name);
        object->SetClassifier(classifier);
        if (name.empty())
            object->SetName("");
        return object;
    }

    PageTestContext test;
    std::unique_ptr<ZyvaneModel> model = std::make_unique<ZyvaneModel>("Shop");
    ZyPackage* pkg = model->GetDefaultPkg();
    // These three initialisers need pkg, so they stay below it. Order is created before Invoice,
    // and the expected lists show the two classes in that sequence where neither is pending.
    ZyClass* order = pkg->CreateClass("Order");
    ZyClass* invoice = pkg->CreateClass("Invoice");
    ZyInterface* payable = pkg->CreateInterface("Payable");

private:
    int m_made = 0;
};

TEST_F(ObjectClassifierPageTest, TheListHoldsThePendingChoiceThenTheInterfacesAndClassesOfThePackageOnly)
{
    model->CreatePackage("Far")->CreateClass("Remote");
    ZyObject* object = MakeObject("o", invoice);
    auto page = Open(object);
    auto* combo = Child<QComboBox>(*page, "ClassifierCombo");
    // The object's own classifier leads, then come the interface and the remaining class. Invoice
    // is not repeated further down, and Remote is missing because it lies in another package.
    EXPECT_EQ(ObjectPageComboTexts(combo), (QStringList{"Invoice", "Payable", "Order"}));
    EXPECT_EQ(combo->currentIndex(), 0);

    // The chosen entry moves to the front when the list is rebuilt.
    combo->setCurrentIndex(2);
    EXPECT_TRUE(page->IsModified());
    EXPECT_EQ(page->PendingClassifier(), order);
    page->RebuildClassifierList();
    // Order was pending, so it leads now, and Invoice drops back among the classes.
    EXPECT_EQ(ObjectPageComboTexts(combo), (QStringList{"Order", "Payable", "Invoice"}));

    // Picking the entry that is already pending is no edit.
    auto fresh = Open(object);
    auto* freshCombo = Child<QComboBox>(*fresh, "ClassifierCombo");
    freshCombo->setCurrentIndex(1);
    freshCombo->setCurrentIndex(0);
    // The two picks before this went to Payable and back to Invoice. Clearing the mark by hand
    // leaves the next call as the only one that could set it again.
    fresh->SetModified(false);
    freshCombo->setCurrentIndex(0);
    EXPECT_FALSE(fresh->IsModified());
}

TEST_F(ObjectClassifierPageTest, AClassifierChangeIsWrittenOnlyWhenConfirmedAndSurvivesTheSheetsCancel)
{
    struct Case
    {
        const char* label;
        IUiServices::Answer answer;
        const char* firstButton;
        const char* secondButton; // may be null
        bool changed;
    };
    // The rows cross the answer with the button that triggers the question. In the first, Cancel
    // comes after a confirmed Apply and must not undo it. In the last, OK follows a declined Apply
    // and must not bring the choice back.
    const Case cases[] = {
        {"confirmed at Apply, then Cancel", IUiServices::Answer::Ok, "Apply", "Cancel", true},
        {"confirmed at OK", IUiServices::Answer::Ok, "OK", nullptr, true},
        {"declined at OK", IUiServices::Answer::Cancel, "OK", nullptr, false},
        {"declined at Apply, then OK", IUiServices::Answer::Cancel, "Apply", "OK", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ZyObject* object = MakeObject(c.label, invoice);
        test.ui.log.clear();
        // One answer is enough for a row, because the question may be asked only once.
        test.ui.answers = {c.answer};
        // A QPointer turns null when the sheet is destroyed, which the clean-up at the end of the
        // loop relies on.
        QPointer<CPropertiesSettingPropertySheet> sheet = new CPropertiesSettingPropertySheet(
            test.host.switchboard, test.context, object, PropertiesRequest(PropertySheetKind::Element), nullptr);
        sheet->show();
        auto* combo = Child<QComboBox>(*sheet, "ClassifierCombo");
        // The index is looked up by text because the order depends on the pending entry. Here the
        // list is Invoice, Payable, Order, which gives 2.
        combo->setCurrentIndex(static_cast<int>(ObjectPageComboTexts(combo).indexOf("Order")));
        Child<QPushButton>(*sheet, c.firstButton)->click();
        if (c.secondButton) {
            // With the sheet still open, a declined change must already have put Invoice back in
            // the combo box.
            EXPECT_EQ(combo->currentText(), c.changed ? "Order" : "Invoice");
            Child<QPushButton>(*sheet, c.secondButton)->click();
        }
        // Carries out any deletion the sheet has scheduled for itself, which would otherwise wait
        // for an event loop. The delete below then covers a sheet that is still alive, and on a
        // null pointer it does nothing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete sheet.data();
        EXPECT_EQ(object->GetClassifier(), c.changed ? order : invoice);
        // Asked once; a declined choice is not asked about again.
        EXPECT_EQ(test.ui.Count(QStringLiteral("ask:%1").arg(StringTable::kConfirmClassifierChange)), 1);
    }
}

TEST_F(ObjectClassifierPageTest, FullNamesAreUniquePerPackageAndOnlyAnObjectWithoutClassifierNeedsAName)
{
    // Order now has one anonymous object and one called "a". The rows below test against these
    // two.
    MakeObject("", order);
    MakeObject("a", order);
    ZyObject* free = MakeObject("loose", nullptr);
    struct Case
    {
        const char* label;
        ZyStaticObject* classifier;
        const char* name;
        int message;
    };
    // Name and classifier count together: a second "a" of Order is refused, while an "a" of
    // Invoice is accepted. An empty name is a valid one as long as there is a classifier; without
    // it the page reports the name as empty.
    const Case cases[] = {
        {"second anonymous object of a class", order, "", StringTable::kNameExists},
        {"same name, same class", order, "a", StringTable::kNameExists},
        {"same name, other class", invoice, "a", 0},
        {"anonymous with another class", invoice, "", 0},
        {"no classifier, no name", nullptr, "", StringTable::kNameEmpty},
        {"no classifier, a name the classed one has", nullptr, "a", 0},
        {"its own name", nullptr, "loose", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A row with a classifier gets its own object, whose starting name comes from the label
        // and so differs from the name under test. The rows without a classifier share one object.
        ZyObject* object = c.classifier ? MakeObject(std::string("x") + c.label, c.classifier) : free;
        test.ui.log.clear();
        auto page = Open(object);
        Child<QLineEdit>(*page, "NameEdit")->setText(c.name);
        EXPECT_EQ(page->OnKillActive(), c.message == 0);
        EXPECT_EQ(test.ui.log, c.message ? QStringList{ObjectPageMessage(c.message)} : QStringList{});
        if (c.message == 0) {
            page->OnPageSave();
            std::string name;
            // Returns the name through its argument, so the string has to exist before the call.
            object->GetObjectName(name);
            EXPECT_EQ(name, c.name);
        }
    }
}

TEST_F(ObjectClassifierPageTest, NoNameShowsEmptyStaticTouchesOnlyItsFlagAndAnotherClassKeepsTheValues)
{
    ZyObject* object = MakeObject("NoName", order);
    // The Static box stands for the bit of value 4. The object starts at 1 + 8 = 9, which leaves
    // the box unticked; ticking it gives 13 and unticking it later gives 9 again. The other two
    // bits must come through both saves.
    object->SetAttr(1 | 8);
    auto page = Open(object);
    EXPECT_EQ(Child<QLineEdit>(*page, "NameEdit")->text(), "");
    EXPECT_FALSE(Child<QCheckBox>(*page, "Static")->isChecked());
    Child<QCheckBox>(*page, "Static")->click();
    Child<QCheckBox>(*page, "Multiple")->click();
    EXPECT_TRUE(page->IsModified());
    ASSERT_TRUE(page->OnKillActive());
    page->OnPageSave();
    EXPECT_EQ(object->GetAttr(), 1 | 4 | 8);
    // Multiple is kept apart from the attribute bits, so the sum checked above does not contain
    // it.
    EXPECT_EQ(object->GetMultiple(), 1);
    // The field shows this name as empty, and saving the page with the empty field must leave the
    // stored name alone.
    EXPECT_EQ(object->GetName(), "NoName");

    auto again = Open(object);
    EXPECT_TRUE(Child<QCheckBox>(*again, "Static")->isChecked());
    Child<QCheckBox>(*again, "Static")->click();
    auto* combo = Child<QComboBox>(*again, "ClassifierCombo");
    combo->setCurrentIndex(static_cast<int>(ObjectPageComboTexts(combo).indexOf("Invoice")));
    // The pending class differs from the stored one, so leaving the page will ask for
    // confirmation.
    test.ui.answers = {IUiServices::Answer::Ok};
    ASSERT_TRUE(again->OnKillActive());
    again->OnPageSave();
    EXPECT_EQ(object->GetAttr(), 1 | 8);
    EXPECT_EQ(object->GetClassifier(), invoice);
}

TEST_F(ObjectClassifierPageTest, BrowsePicksAClassifierOfAnyPackageAndShowsItFirst)
{
    ZyPackage* far = model->CreatePackage("Far");
    ZyClass* remote = far->CreateChildPackage("Inner")->CreateClass("Remote");
    ZyObject* object = MakeObject("o", order);
    auto page = Open(object);
    struct Step
    {
        const char* label;
        int result;
        ZyStaticObject* pick; // null: the package item
        ZyStaticObject* pending;
    };
    // Steps share one page, so the order matters. The first two must leave Order pending, because
    // the dialog is expected to open on Order in all three.
    const Step steps[] = {
        {"cancelled", QDialog::Rejected, remote, order},
        {"a package picked", QDialog::Accepted, nullptr, order},
        {"a class of another package", QDialog::Accepted, remote, remote},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.label);
        test.ui.onDialog = [&](QDialog& dialog) {
            // The cast is not checked at run time; it relies on Browse opening this kind of dialog
            // and no other.
            auto& picker = static_cast<CZySelectClassfierDlg&>(dialog);
            QTreeWidget* tree = picker.Tree();
            EXPECT_EQ(tree->currentItem()->text(0), "Order");
            EXPECT_TRUE(tree->currentItem()->font(0).bold());
            const QString wanted = s.pick ? QString::fromStdString(s.pick->GetName()) : QStringLiteral("Far");
            // Searches all levels, since Remote sits two packages deep. When nothing matches,
            // value(0) yields a null item.
            tree->setCurrentItem(tree->findItems(wanted, Qt::MatchExactly | Qt::MatchRecursive).value(0));
            // In the cancelled step Remote has been selected in the tree by now, so only the
            // result code can keep it from being taken.
            return s.result;
        };
        Child<QPushButton>(*page, "Browse")->click();
        EXPECT_EQ(page->PendingClassifier(), s.pending);
    }
    // A choice made through Browse sets no edit mark, although the pending classifier has changed.
    EXPECT_FALSE(page->IsModified());
    auto* combo = Child<QComboBox>(*page, "ClassifierCombo");
    // After Browse the combo box holds the picked class alone. The rebuild below adds the entries
    // of the object's own package behind it.
    EXPECT_EQ(ObjectPageComboTexts(combo), QStringList{"Remote"});
    page->RebuildClassifierList();
    EXPECT_EQ(ObjectPageComboTexts(combo), (QStringList{"Remote", "Payable", "Order", "Invoice"}));
    test.ui.answers = {IUiServices::Answer::Ok};
    ASSERT_TRUE(page->OnKillActive());
    // No OnPageSave has run, so the confirmed check is what wrote the classifier.
    EXPECT_EQ(object->GetClassifier(), remote);
}

TEST_F(ObjectClassifierPageTest, ThePickerShowsPackagesLibrariesAndClassifiersWithTheDefaultContentsUnderTheModel)
{
    ZyPackage* sales = model->CreatePackage("Sales");
    sales->CreateChildPackage("Deep")->CreateInterface("Billable");
    // A node is no classifier, so Server must not turn up in the tree.
    sales->CreateNode("Server");
    ZyPackage* library = model->CreatePackage("Parts");
    library->SetPackageLibrary(1);
    ZyClass* part = library->CreateClass("Part");

    CZySelectClassfierDlg dialog;
    dialog.SetModel(model.get());
    dialog.SetSelectedClassfier(part);
    QTreeWidget* tree = dialog.Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), "Shop");
    QStringList shape;
    // The iterator visits a parent before its children. Counting the ancestors gives the indent,
    // two spaces for each, so Billable under Deep, Sales and Shop gets six.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        int depth = 0;
        for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
            ++depth;
        shape.append(QString(depth * 2, u' ') + (*it)->text(0));
    }
    // The contents of the default package stand directly below the model, with no item for the
    // package itself.
    EXPECT_EQ(shape, (QStringList{"Shop", "  Order", "  Invoice", "  Payable", "  Sales", "    Deep",
                                  "      Billable", "  Parts", "    Part"}));
    EXPECT_EQ(tree->currentItem()->text(0), "Part");
    EXPECT_EQ(dialog.GetSelectedClassfier(), part);
    // Child 3 of the model is Sales, after Order, Invoice and Payable. A package can be the
    // current item, but it yields no classifier.
    tree->setCurrentItem(root->child(3));
    EXPECT_EQ(dialog.GetSelectedClassfier(), nullptr);
    EXPECT_FALSE(tree->currentItem()->text(0).isEmpty());

    // The default package of this model is empty and must not appear either, so the one child is
    // Only, which has nothing below it.
    ZyvaneModel bare("Bare");
    bare.CreatePackage("Only");
    CZySelectClassfierDlg bareDialog;
    bareDialog.SetModel(&bare);
    EXPECT_EQ(bareDialog.Tree()->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(bareDialog.Tree()->topLevelItem(0)->child(0)->childCount(), 0);
    CZySelectClassfierDlg empty;
    empty.SetModel(nullptr);
    EXPECT_EQ(empty.Tree()->topLevelItemCount(), 0);
}

} // namespace
