/*
 * Drives the property pages of relations and messages the way a user does, and checks what they
 * show, what they refuse and what they write back. A test relates elements of a small model, opens
 * a page on the relation through the fixture and edits its fields. OnKillActive then says whether
 * the input is accepted, and OnPageApply stores it, so the relation is compared only after that. A
 * refusal shows up as a message id in the log of the test's user interface, which stands in for
 * real message boxes.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "CMessagePropertyPages.h"
#include "CRelationDetailPropertyPage.h"
#include "CRelationGeneralPropertyPage.h"
#include "PropertyPageTestSupport.h"
#include "StringTable.h"
#include "ZyAggregationRelation.h"
#include "ZyAssociationRelation.h"
#include "ZyClass.h"
#include "ZyDependencyRelation.h"
#include "ZyMessage.h"
#include "ZyObject.h"
#include "ZyPackage.h"
#include "ZyState.h"
#include "ZyTransition.h"
#include "ZyvaneModel.h"

namespace {

// The form in which the test's user interface logs a message, so that a whole log can be compared
// with the one entry expected.
QString RelationPageMessage(int id)
{
    return QStringLiteral("message:%1").arg(id);
}

class RelationMessagePagesTest : public ::testing::Test
{
protected:
    // Finds a widget by its object name, so these names are part of what the tests rely on. A
    // missing one is reported with its name, which the failing line alone would not tell.
    template <typename W>
    static W* Child(QWidget& page, const char* name)
    {
        W* widget = page.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // OnInitPage has to follow the construction, since it is what fills the fields from the
    // relation. The caller owns the page but not the relation, which stays with its package.
    template <typename Page, typename Relation>
    std::unique_ptr<Page> Open(Relation* relation)
    {
        auto page = std::make_unique<Page>(relation, test.context);
        page->OnInitPage();
        return page;
    }

    // Gives back the relation it was handed, with its own type kept, so that creating and
    // connecting fit in one expression.
    template <typename Relation>
    Relation* Relate(Relation* relation, ZyStaticObject* source, ZyStaticObject* dest)
    {
        relation->SetRelationObject(source, dest);
        return relation;
    }

    // The label a form shows before a page's field.
    static QString LabelOf(QWidget& page, const char* field)
    {
        // Qt knows which label belongs to a field only in a form layout. Any other layout, or a
        // field without a label, gives an empty string, which then fails the comparison.
        auto* form = qobject_cast<QFormLayout*>(page.layout());
        auto* label = form ? qobject_cast<QLabel*>(form->labelForField(Child<QWidget>(page, field))) : nullptr;
        return label ? label->text() : QString();
    }

    PageTestContext test;
    // Members are set up in the order they are declared, and each of the next four starts from one
    // above it: the model, its default package, then the two classes. The raw pointers belong to
    // the model, so it must come first.
    std::unique_ptr<ZyvaneModel> model = std::make_unique<ZyvaneModel>("Shop");
    ZyPackage* pkg = model->GetDefaultPkg();
    ZyClass* order = pkg->CreateClass("Order");
    ZyClass* line = pkg->CreateClass("Line");
};

TEST_F(RelationMessagePagesTest, ANewNameMustBeFreeAmongRelationsOfTheSameKindOnly)
{
    ZyObject* buyer = pkg->CreateObject("buyer");
    ZyObject* seller = pkg->CreateObject("seller");
    ZyAssociationRelation* contains = Relate(pkg->CreateAssociationRelation("contains"), order, line);
    Relate(pkg->CreateAssociationRelation("lists"), order, line);
    Relate(pkg->CreateDependencyRelation("uses"), order, line);
    ZyMessage* ask = Relate(pkg->CreateMessage("ask"), buyer, seller);
    Relate(pkg->CreateMessage("reply"), seller, buyer);
    struct Case
    {
        const char* label;
        ZyRelation* relation;
        const char* name;
        int message;
    };
    // Each refusal has a counterpart that passes: "lists" is taken for an association but free for
    // a message, and a relation may keep its own name without clashing with itself. A message of 0
    // means the name is accepted.
    const Case cases[] = {
        {"another association's name", contains, "lists", StringTable::kNameExists},
        {"a dependency's name", contains, "uses", 0},
        {"a class's name", contains, "Order", 0},
        {"a message's name", contains, "ask", 0},
        {"empty", contains, "", StringTable::kNameEmpty},
        {"its own name", contains, "contains", 0},
        {"another message's name", ask, "reply", StringTable::kNameExists},
        {"an association's name for a message", ask, "lists", 0},
        {"empty message name", ask, "", StringTable::kNameEmpty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        test.ui.log.clear();
        std::unique_ptr<CRelationGeneralPropertyPage> page;
        // A message has a page class of its own, derived from the relations' page, so one pointer
        // serves both and the checks below are the same.
        if (c.relation == ask)
            page = Open<CMessageGeneralPropertyPage>(ask);
        else
            page = Open<CRelationGeneralPropertyPage>(c.relation);
        Child<QLineEdit>(*page, "NameEdit")->setText(c.name);
        // The page is asked but never applied, so the relations keep their names and no case
        // changes the ground for the next.
        EXPECT_EQ(page->OnKillActive(), c.message == 0);
        EXPECT_EQ(test.ui.log, c.message ? QStringList{RelationPageMessage(c.message)} : QStringList{});
    }
}

TEST_F(RelationMessagePagesTest, OnlyATransitionShowsAndWritesADescription)
{
    ZyState* open = pkg->CreateState("Open");
    ZyState* closed = pkg->CreateState("Closed");
    ZyTransition* close = Relate(pkg->CreateTransition("close"), open, closed);
    close->SetDesc("when paid");
    auto page = Open<CRelationGeneralPropertyPage>(close);
    EXPECT_EQ(Child<QLineEdit>(*page, "SourceEdit")->text(), "Open");
    EXPECT_EQ(Child<QLineEdit>(*page, "DestinationEdit")->text(), "Closed");
    EXPECT_TRUE(Child<QLineEdit>(*page, "SourceEdit")->isReadOnly());
    auto* description = Child<QLineEdit>(*page, "DescriptionEdit");
    EXPECT_EQ(description->text(), "when paid");
    // The old text is selected so that typing replaces it. Keys are sent rather than setText
    // called, because QLineEdit emits textEdited only for a user's input.
    description->selectAll();
    QTest::keyClicks(description, "on payment");
    EXPECT_TRUE(page->IsModified());
    ASSERT_TRUE(page->OnKillActive());
    page->OnPageApply();
    EXPECT_EQ(close->GetDesc(), "on payment");

    auto association = Open<CRelationGeneralPropertyPage>(Relate(pkg->CreateAssociationRelation("has"), order, line));
    // Searched for directly, as Child would report the missing field as a failure, and here it has
    // to be missing.
    EXPECT_EQ(association->findChild<QLineEdit*>("DescriptionEdit"), nullptr);
    EXPECT_EQ(LabelOf(*association, "SourceEdit"), "Source:");
}

TEST_F(RelationMessagePagesTest, AnEmptyCodeTakesTheNameAndARelationInALibraryShowsTheLibrary)
{
    // This package stands outside the fixture's model and has no parent. It is declared before the
    // page, so it outlives the page that shows its contents.
    ZyPackage library("Parts", nullptr, nullptr, 1);
    ZyPackage* shelf = library.CreateChildPackage("Shelf");
    ZyClass* a = shelf->CreateClass("A");
    ZyClass* b = shelf->CreateClass("B");
    ZyAssociationRelation* ab = Relate(shelf->CreateAssociationRelation("ab"), a, b);
    auto page = Open<CRelationGeneralPropertyPage>(ab);
    EXPECT_EQ(Child<QLabel>(*page, "ModelLabel")->text(), StringTable::Text(StringTable::kLibraryLabel));
    EXPECT_EQ(Child<QLineEdit>(*page, "ModelEdit")->text(), "Parts");
    // In a library the package path begins with the library's own name, while a relation in the
    // model's default package, checked at the end, shows an empty path.
    EXPECT_EQ(Child<QLineEdit>(*page, "PackageEdit")->text(), "Parts::Shelf");
    // No code was ever stored for "ab", so the box is ticked and the code field shows the name.
    EXPECT_TRUE(Child<QCheckBox>(*page, "SameAsName")->isChecked());
    auto* code = Child<QLineEdit>(*page, "CodeEdit");
    EXPECT_EQ(code->text(), "ab");
    code->selectAll();
    QTest::keyClicks(code, "link");
    // While the box is ticked the two fields follow each other: "link" typed as the code becomes
    // the name too, and applying stores it in both.
    EXPECT_EQ(Child<QLineEdit>(*page, "NameEdit")->text(), "link");
    ASSERT_TRUE(page->OnKillActive());
    page->OnPageApply();
    EXPECT_EQ(ab->GetName(), "link");
    EXPECT_EQ(ab->GetStoredCodeName(), "link");

    auto inModel = Open<CRelationGeneralPropertyPage>(Relate(pkg->CreateAssociationRelation("has"), order, line));
    EXPECT_EQ(Child<QLabel>(*inModel, "ModelLabel")->text(), "Model:");
    EXPECT_EQ(Child<QLineEdit>(*inModel, "ModelEdit")->text(), "Shop");
    EXPECT_EQ(Child<QLineEdit>(*inModel, "PackageEdit")->text(), "");
}

TEST_F(RelationMessagePagesTest, MultiplicitiesAndRolesAreStoredAsTypedAndAPresetIsSelectedOnlyOnAnExactMatch)
{
    struct Case
    {
        const char* label;
        const char* stored;
        // The list position expected when the page opens, or -1 when the stored text matches no
        // preset.
        int shownIndex;
        std::function<void(QComboBox*)> edit; // null: left alone
        const char* written;
    };
    // Makes an edit that replaces the combo's text with the given one. Only the pointer is
    // captured, which is enough for the string literals used here.
    const auto type = [](const char* text) {
        return [text](QComboBox* combo) {
            combo->lineEdit()->selectAll();
            QTest::keyClicks(combo->lineEdit(), text);
        };
    };
    // A stored "1" must not turn into the preset "1...1", nor an empty text into the first choice:
    // both show index -1 and are written back as they were. "*" is the preset at 4 and "1...*" the
    // one at 3, while "2..5" is in no list and is stored as typed.
    const Case cases[] = {
        {"a stored 1 is kept", "1", -1, nullptr, "1"},
        {"a stored 0 is kept", "0", -1, nullptr, "0"},
        {"a preset", "*", 4, nullptr, "*"},
        {"empty stays empty", "", -1, nullptr, ""},
        {"typed, not a preset", "1...1", 2, type("2..5"), "2..5"},
        {"picked from the list", "", -1, [](QComboBox* combo) { combo->setCurrentIndex(3); }, "1...*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ZyAggregationRelation* holds = Relate(pkg->CreateAggregationRelation(c.label), order, line);
        // The source end gets fixed values that no case edits; they are compared at the end to
        // show that the destination's fields write to their own end only.
        holds->SetSourceMultiplicity("1");
        holds->SetDestMultiplicity(c.stored);
        holds->SetSourceRole("owner");
        auto page = Open<CRelationDetailPropertyPage>(holds);
        EXPECT_EQ(Child<QGroupBox>(*page, "SourceGroup")->title(), "Order");
        EXPECT_EQ(Child<QGroupBox>(*page, "DestinationGroup")->title(), "Line");
        EXPECT_EQ(Child<QLineEdit>(*page, "SourceRoleEdit")->text(), "owner");
        auto* combo = Child<QComboBox>(*page, "DestinationMultiplicityCombo");
        // The combo can be edited, so it shows a stored text even where no preset is selected;
        // text and index are therefore checked apart.
        EXPECT_EQ(combo->currentText(), c.stored);
        EXPECT_EQ(combo->currentIndex(), c.shownIndex);
        EXPECT_FALSE(page->IsModified());
        if (c.edit)
            c.edit(combo);
        // Compared before the role is typed below, since that is an edit as well and would hide
        // whether the combo had marked the page.
        EXPECT_EQ(page->IsModified(), c.edit != nullptr);
        QTest::keyClicks(Child<QLineEdit>(*page, "DestinationRoleEdit"), "item");
        ASSERT_TRUE(page->OnKillActive());
        page->OnPageApply();
        EXPECT_EQ(holds->GetDestMultiplicity(), c.written);
        EXPECT_EQ(holds->GetSourceMultiplicity(), "1");
        EXPECT_EQ(holds->GetSourceRole(), "owner");
        EXPECT_EQ(holds->GetDestRole(), "item");
    }
}

TEST_F(RelationMessagePagesTest, AMessageShowsSenderAndReceiverAndTakesOnlyAWholeSequenceNumber)
{
    ZyObject* buyer = pkg->CreateObject("buyer");
    ZyObject* seller = pkg->CreateObject("seller");
    ZyMessage* ask = Relate(pkg->CreateMessage("ask"), buyer, seller);
    ask->SetSequenceNumber(4);
    struct Case
    {
        const char* typed;
        bool accepted;
        int stored;
    };
    // Text that is not a whole number is refused entirely: "2a" is not cut down to 2, and an empty
    // field does not count as 0. In both cases the 4 stays.
    const Case cases[] = {{"-3", true, -3}, {"12", true, 12}, {"2a", false, 4}, {"", false, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Set again for every case, because an accepted one has overwritten it: after the first
        // case the message holds -3.
        ask->SetSequenceNumber(4);
        test.ui.log.clear();
        auto page = Open<CMessageGeneralPropertyPage>(ask);
        EXPECT_EQ(Child<QLineEdit>(*page, "SourceEdit")->text(), "buyer");
        EXPECT_EQ(Child<QLineEdit>(*page, "DestinationEdit")->text(), "seller");
        EXPECT_EQ(LabelOf(*page, "SourceEdit"), "Sender:");
        EXPECT_EQ(LabelOf(*page, "DestinationEdit"), "Receiver:");
        auto* sequence = Child<QLineEdit>(*page, "SequenceEdit");
        EXPECT_EQ(sequence->text(), "4");
        sequence->selectAll();
        // Typing an empty string sends no key and would leave the selected 4 in place, so the
        // field is emptied with Delete.
        if (*c.typed)
            QTest::keyClicks(sequence, c.typed);
        else
            QTest::keyClick(sequence, Qt::Key_Delete);
        EXPECT_TRUE(page->IsModified());
        EXPECT_EQ(page->OnKillActive(), c.accepted);
        EXPECT_EQ(test.ui.log,
                  c.accepted ? QStringList{} : QStringList{RelationPageMessage(StringTable::kEnterInteger)});
        // A refused page is not applied, as a dialog would stay open on it, so the message keeps
        // its 4.
        if (c.accepted)
            page->OnPageApply();
        EXPECT_EQ(ask->GetSequenceNumber(), c.stored);
    }
}

TEST_F(RelationMessagePagesTest, TheControlFlowIsTheChoicesIndexAndAnUnknownStoredValueIsKept)
{
    ZyObject* buyer = pkg->CreateObject("buyer");
    ZyObject* seller = pkg->CreateObject("seller");
    struct Case
    {
        const char* label;
        // -100 is not stored: it marks the case where the message keeps the value it was created
        // with.
        int stored;
        int shown;
        int pick; // -1: left alone
        int written;
    };
    // The choices have the indexes 0 to 6, so a stored 9 selects none and shows -1. Left alone it
    // must still be 9 after applying; with the third choice picked it becomes 2.
    const Case cases[] = {
        {"a new message", -100, 0, 6, 6},
        {"out of range, untouched", 9, -1, -1, 9},
        {"out of range, then picked", 9, -1, 2, 2},
        {"in range, untouched", 5, 5, -1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ZyMessage* message = Relate(pkg->CreateMessage(c.label), buyer, seller);
        if (c.stored != -100)
            message->SetControlFlowType(c.stored);
        auto page = Open<CMessageDetailPropertyPage>(message);
        auto* combo = Child<QComboBox>(*page, "ControlFlowCombo");
        EXPECT_EQ(combo->count(), 7);
        EXPECT_EQ(combo->itemText(6), "Return");
        EXPECT_EQ(combo->currentIndex(), c.shown);
        if (c.pick >= 0)
            combo->setCurrentIndex(c.pick);
        // Opening the page must not mark it as changed, not even for a stored value it cannot
        // show.
        EXPECT_EQ(page->IsModified(), c.pick >= 0);
        // Applied in the untouched cases too, which is the point of them: a page that simply wrote
        // the combo's index would replace the 9 with -1.
        page->OnPageApply();
        EXPECT_EQ(message->GetControlFlowType(), c.written);
    }
}

} // namespace
