// The General page of a diagram: loading, the kind names, the page-size
// presets, the checks before writing and what a write tells the frame.

#include <memory>
#include <string>
#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "CDiagramGeneralPropertyPage.h"
#include "ClassDiagram.h"
#include "FrameFakes.h"
#include "ObjectDiagram.h"
#include "PropertySheetContext.h"
#include "ScriptedUiServices.h"
#include "ZyClass.h"
#include "ZyFactory.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

namespace {

// Gives each test a fresh model M with package P and class diagram D, and a context wired to a
// fake frame and scripted message boxes. A test opens a page, works its controls by object name,
// then compares the controls, ui.log, the fake window or the diagram.
class DiagramGeneralPageTest : public testing::Test
{
protected:
    DiagramGeneralPageTest() : model("M")
    {
        context.switchboard = &host.switchboard;
        context.services = &ui;
        package = model.CreatePackage("P");
        diagram = new ClassDiagram("D", package);
        package->AddDiagram(diagram, false);
    }

    CDiagramGeneralPropertyPage& Open(ZyDiagram* shown = nullptr)
    {
        // The new page is built before the old one is destroyed. Control pointers found on the old
        // page are dead afterwards, so look controls up again after each Open.
        page = std::make_unique<CDiagramGeneralPropertyPage>(shown ? shown : diagram, context);
        page->OnInitPage();
        return *page;
    }
    // Matches object name and type together, subclasses included, so Find<QWidget> reaches a
    // control by name alone. A miss is recorded as a failure and returns null.
    template <typename T>
    T* Find(const char* name)
    {
        T* control = page->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QLineEdit* Field(const char* name) { return Find<QLineEdit>(name); }
    // Setting the index in code does not emit activated, which Qt keeps for choices by the user,
    // so the signal is emitted by hand. A preset missing from the list gives index -1.
    void ChoosePageSize(const QString& preset)
    {
        QComboBox* combo = Find<QComboBox>("PageSizeCombo");
        const int index = combo->findText(preset);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    FakeFrameHost host;
    ScriptedUiServices ui;
    PropertySheetContext context;
    ZyvaneModel model;
    ZyPackage* package = nullptr;
    ZyDiagram* diagram = nullptr;
    // Declared last and so destroyed first, while the model, the context and both fakes still
    // exist.
    std::unique_ptr<CDiagramGeneralPropertyPage> page;
};

TEST_F(DiagramGeneralPageTest, OpensWithTheDiagramItsKindAndSize)
{
    diagram->SetCodeName("DCode");
    diagram->SetComment("about D");
    diagram->SetPageSize(ZySize(297, 210));
    Open();
    EXPECT_EQ(Field("NameEdit")->text(), "D");
    EXPECT_EQ(Field("CodeEdit")->text(), "DCode");
    EXPECT_FALSE(Find<QCheckBox>("SameAsName")->isChecked());
    EXPECT_EQ(Find<QPlainTextEdit>("CommentEdit")->toPlainText(), "about D");
    EXPECT_EQ(Field("TypeEdit")->text(), "Class Diagram");
    EXPECT_EQ(Field("ModelEdit")->text(), "M");
    EXPECT_EQ(Field("PackageEdit")->text().toStdString(), package->GetPackagePath());
    EXPECT_EQ(Field("GuidEdit")->text(), QString::fromUtf8(diagram->GetGuid().GetStrGuid()));
    EXPECT_EQ(Find<QComboBox>("PageSizeCombo")->currentText(), "A4");
    EXPECT_EQ(Field("WidthEdit")->text(), "297");
    EXPECT_EQ(Field("HeightEdit")->text(), "210");
    EXPECT_FALSE(Field("WidthEdit")->isReadOnly());
    for (const char* name : {"TypeEdit", "ModelEdit", "PackageEdit", "GuidEdit"})
        EXPECT_TRUE(Field(name)->isReadOnly()) << name;
    EXPECT_FALSE(page->IsModified());

    const char* const names[] = {"Use Case Diagram",       "Class Diagram",         "Object Diagram",
                                 "Statechart Diagram",     "Activity Diagram",      "Sequence Diagram",
                                 "Collaboratory Diagram",  "Component Diagram",     "Deployment Diagram"};
    // Codes start at 1 and the array at 0, so code 2 is compared with names[1], Class Diagram. The
    // unlisted code 33 gives an empty name.
    for (int code = 1; code <= 9; ++code)
        EXPECT_EQ(CDiagramGeneralPropertyPage::DiagramKindName(code), names[code - 1]) << code;
    EXPECT_EQ(CDiagramGeneralPropertyPage::DiagramKindName(33), "");
}

// The list names the listed paper a stored or typed size is, upright or
// across, also when a side was rounded to whole millimetres; the fields
// stay editable.
TEST_F(DiagramGeneralPageTest, TheListNamesThePaperOfTheSize)
{
    struct Case
    {
        int width;
        int height;
        const char* shown;
    };
    // One millimetre off still counts: 149 x 210 is A5 and 209 x 297 is A4, while 210 x 295, two
    // short, is Custom. 297 is a side of both A4 and A3, but 297 x 297 fits neither as a whole.
    const Case cases[] = {
        {210, 297, "A4"}, {297, 210, "A4"}, {420, 297, "A3"},     {297, 420, "A3"},     {148, 210, "A5"},
        {149, 210, "A5"}, {210, 149, "A5"}, {209, 297, "A4"},     {210, 295, "Custom"}, {297, 297, "Custom"},
        {500, 400, "Custom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        diagram->SetPageSize(ZySize(c.width, c.height));
        Open();
        EXPECT_EQ(Find<QComboBox>("PageSizeCombo")->currentText(), c.shown);
        EXPECT_FALSE(Field("WidthEdit")->isReadOnly());
        EXPECT_FALSE(page->IsModified());
    }

    // Typing a size names its paper, or none.
    diagram->SetPageSize(ZySize(500, 400));
    Open();
    QLineEdit* width = Field("WidthEdit");
    QLineEdit* height = Field("HeightEdit");
    for (const Case& typed : {Case{210, 400, "Custom"}, Case{210, 297, "A4"}, Case{210, 29, "Custom"}}) {
        for (auto [field, value] : {std::pair{width, typed.width}, std::pair{height, typed.height}}) {
            // Selecting first makes the typed digits replace the old value. The keys arrive one by
            // one, so the page also sees 2 and 29 on the way to 297.
            field->selectAll();
            QTest::keyClicks(field, QString::number(value));
        }
        EXPECT_EQ(Find<QComboBox>("PageSizeCombo")->currentText(), typed.shown) << typed.height;
    }
    EXPECT_TRUE(page->IsModified());
}

TEST_F(DiagramGeneralPageTest, PresetsFillTheSizeAndLockItUntilCustom)
{
    Open();
    struct Case
    {
        QString preset;
        QString width;
        QString height;
        bool locked;
    };
    Field("WidthEdit")->setText("500");
    Field("HeightEdit")->setText("400");
    // The rows build on one another on the same page. Presets fill in the paper lying across, A3
    // as 420 x 297, and lock both fields; the last Custom unlocks them but keeps the 297 x 210
    // that A4 put there.
    const Case cases[] = {
        {"Custom", "500", "400", false}, {"A3", "420", "297", true},   {"A5", "210", "148", true},
        {"A4", "297", "210", true},      {"Custom", "297", "210", false},
    };
    for (const Case& c : cases) {
        ChoosePageSize(c.preset);
        EXPECT_EQ(Field("WidthEdit")->text(), c.width) << c.preset.toStdString();
        EXPECT_EQ(Field("HeightEdit")->text(), c.height) << c.preset.toStdString();
        EXPECT_EQ(Field("WidthEdit")->isReadOnly(), c.locked) << c.preset.toStdString();
        EXPECT_EQ(Field("HeightEdit")->isReadOnly(), c.locked) << c.preset.toStdString();
    }
    EXPECT_TRUE(page->IsModified());
    // Nothing was applied, so the diagram still has the size it was created with.
    EXPECT_EQ(diagram->GetPageSize(), ZySize());
}

TEST_F(DiagramGeneralPageTest, SameAsNameLinksNameAndCodeBothWays)
{
    Open();
    ASSERT_TRUE(Find<QCheckBox>("SameAsName")->isChecked());
    QTest::keyClicks(Field("NameEdit"), "x");
    EXPECT_EQ(Field("CodeEdit")->text(), "Dx");
    // Typing goes on at the end of the linked text: x made the code Dx, and y typed there gives
    // Dxy in the name too.
    QTest::keyClicks(Field("CodeEdit"), "y");
    EXPECT_EQ(Field("NameEdit")->text(), "Dxy");
    EXPECT_TRUE(page->IsModified());
}

TEST_F(DiagramGeneralPageTest, LeavingChecksSizeNameAndIdentifier)
{
    // Same package and same kind as D, so D may not take its name. The object diagram below shares
    // the package but not the kind, and its name is allowed.
    auto* sameKind = new ClassDiagram("Taken", package);
    package->AddDiagram(sameKind, false);
    auto* otherKind = new ObjectDiagram("OfObjects", package);
    package->AddDiagram(otherKind, false);
    // Belongs to no package, so the test has to delete it itself.
    auto* unnamed = new ClassDiagram("", nullptr);
    ZyClass* element = package->CreateClass("E");
    const QString own = QString::fromUtf8(diagram->GetGuid().GetStrGuid());
    const QString range = QStringLiteral("text:Please enter an integer between 1 and 10000.");
    struct Case
    {
        ZyDiagram* shown;
        QString name;
        QString width;
        QString height;
        QString guid;
        // The one entry expected in ui.log, with text: before a literal message and message:
        // before a numbered one. Empty means that leaving the page succeeds in silence.
        QString expected;
    };
    // A row breaks at most one rule, so the logged message tells which check refused it. Sizes 1
    // and 10000 pass, 0 and 10001 fail, and text that is no number is answered like a number out
    // of range. The identifier of class E is refused because another object of the model already
    // has it.
    const Case cases[] = {
        {diagram, "D", "1", "10000", own, ""},
        {diagram, "D", "0", "210", own, range},
        {diagram, "D", "297", "10001", own, range},
        {diagram, "D", "wide", "210", own, range},
        {diagram, "", "297", "210", own, "message:51473"},
        {diagram, "Taken", "297", "210", own, "message:51475"},
        {diagram, "OfObjects", "297", "210", own, ""},
        {diagram, "D", "297", "210", QString::fromUtf8(element->GetGuid().GetStrGuid()), "message:51572"},
        // Only a change to an empty name is refused.
        {unnamed, "", "297", "210", QString::fromUtf8(unnamed->GetGuid().GetStrGuid()), ""},
    };
    for (const Case& c : cases) {
        Open(c.shown);
        Field("NameEdit")->setText(c.name);
        Field("WidthEdit")->setText(c.width);
        Field("HeightEdit")->setText(c.height);
        Field("GuidEdit")->setText(c.guid);
        // Drops whatever opening and filling logged, so that just the answer of OnKillActive is
        // compared.
        ui.log.clear();
        EXPECT_EQ(page->OnKillActive(), c.expected.isEmpty()) << c.name.toStdString() << " " << c.width.toStdString();
        EXPECT_EQ(ui.log.join(','), c.expected) << c.name.toStdString() << " " << c.width.toStdString();
    }
    // OnKillActive checks without writing, so even the accepted name OfObjects has not reached the
    // diagram.
    EXPECT_EQ(diagram->GetName(), "D");
    // The last row left a page that shows the unnamed diagram, so the page has to go before the
    // diagram does.
    page.reset();
    delete unnamed;
}

TEST_F(DiagramGeneralPageTest, ApplyTellsTheFrameOnlyAboutSizeAndNameChanges)
{
    FakeDiagramWindow* window = host.Open(diagram);
    struct Case
    {
        QString name;
        QString comment;
        QString width;
        int retitles;
        int rebuilds;
    };
    // Every row starts from what the row before applied. Width 210 is the starting width and
    // causes no rebuild, 420 causes one, and the third row repeats 420, so just the new name is
    // announced. The changed comment in the first row causes no notice.
    const Case cases[] = {
        {"D", "only a comment", "210", 0, 0},
        {"D", "only a comment", "420", 0, 1},
        {"Renamed", "only a comment", "420", 1, 0},
        {"Again", "other", "300", 1, 1},
    };
    for (const Case& c : cases) {
        Open();
        Field("NameEdit")->setText(c.name);
        Find<QPlainTextEdit>("CommentEdit")->setPlainText(c.comment);
        Field("WidthEdit")->setText(c.width);
        // The window's counters run on across the rows, so differences are compared.
        const int refreshes = window->refreshes;
        const int rebuilds = window->view.pageUpdates;
        page->OnPageApply();
        EXPECT_EQ(window->refreshes - refreshes, c.retitles) << c.name.toStdString();
        EXPECT_EQ(window->view.pageUpdates - rebuilds, c.rebuilds) << c.name.toStdString();
        EXPECT_EQ(diagram->GetName(), c.name.toStdString());
        EXPECT_EQ(diagram->GetComment(), c.comment.toStdString());
        EXPECT_EQ(diagram->GetPageSize(), ZySize(c.width.toInt(), 297));
    }
}

TEST_F(DiagramGeneralPageTest, DiagramOfALinkedLibraryCannotBeEdited)
{
    ZyPackage* link = package->CreateChildPackage("Link");
    // The link flag sits on the package and not on the diagram, so the page has to look at the
    // owner to know that editing is barred.
    link->SetLibraryLink(1);
    auto* linked = new ClassDiagram("Linked", link);
    link->AddDiagram(linked, false);
    Open(linked);
    for (const char* name : {"NameEdit", "CodeEdit", "SameAsName", "PageSizeCombo", "WidthEdit", "HeightEdit",
                             "SetGuid"})
        EXPECT_FALSE(Find<QWidget>(name)->isEnabled()) << name;
    // Read-only instead of disabled, so a long comment can still be scrolled and selected.
    EXPECT_TRUE(Find<QPlainTextEdit>("CommentEdit")->isReadOnly());
}

} // namespace
