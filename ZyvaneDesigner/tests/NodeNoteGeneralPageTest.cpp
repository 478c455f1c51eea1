/*
 * Drives the property pages of nodes and notes through their own widgets and checks what an edit
 * does to the element behind them. A test builds elements in a model or in a free-standing
 * package, opens a page on one of them, which loads the widgets, and then edits those widgets by
 * object name. OnKillActive is the check that can refuse the values and OnPageApply the step that
 * writes them, so tests call them in that order. Messages and dialogs go to a scripted service
 * object shared by the pages of a test, and its log shows why a page refused.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "CNodeGeneralPropertyPage.h"
#include "CNoteGeneralPropertyPage.h"
#include "PropertySheetContext.h"
#include "ScriptedUiServices.h"
#include "StringTable.h"
#include "ZyComponent.h"
#include "ZyDevice.h"
#include "ZyNode.h"
#include "ZyNote.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

namespace {

// The log entry expected for a message id, so that id 7 reads "message:7".
QString NodeNoteMessage(int id)
{
    return QStringLiteral("message:%1").arg(id);
}

class NodeNoteGeneralPageTest : public ::testing::Test
{
protected:
    // The context holds a plain pointer to the services, so it has to be set before a test opens
    // its first page.
    void SetUp() override { context.services = &services; }

    template <typename W>
    static W* Child(QWidget& page, const char* name)
    {
        W* widget = page.findChild<W*>(QString::fromLatin1(name));
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void. The
        // caller still gets the null pointer after the failure is recorded.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    std::unique_ptr<CNodeGeneralPropertyPage> OpenNode(ZyNode* node)
    {
        auto page = std::make_unique<CNodeGeneralPropertyPage>(node, context);
        page->OnInitPage();
        return page;
    }
    std::unique_ptr<CNoteGeneralPropertyPage> OpenNote(ZyNote* note)
    {
        auto page = std::make_unique<CNoteGeneralPropertyPage>(note, context);
        page->OnInitPage();
        return page;
    }

    ScriptedUiServices services;
    PropertySheetContext context;
    // Has to stay above pkg, whose initialiser asks this model for its default package; members
    // are initialised in the order they are declared.
    std::unique_ptr<ZyvaneModel> model = std::make_unique<ZyvaneModel>("Plant");
    ZyPackage* pkg = model->GetDefaultPkg();
};

TEST_F(NodeNoteGeneralPageTest, NodeNamesAreUniqueAmongNodesOnly)
{
    pkg->CreateNode("Server");
    pkg->CreateDevice("Printer");
    pkg->CreateComponent("Billing");
    ZyNode* node = pkg->CreateNode("Client");
    struct Case
    {
        const char* name;
        int message;
    };
    // Only the other node's name and the empty name are refused. A device or a component may share
    // its name with a node, and Client is the name the node already has.
    const Case cases[] = {
        {"Server", StringTable::kNameExists},
        {"", StringTable::kNameEmpty},
        {"Printer", 0},
        {"Billing", 0},
        {"Client", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.log.clear();
        // Each row gets a new page. Nothing is applied, so the node is still called Client and the
        // rows all start from the same state.
        auto page = OpenNode(node);
        Child<QLineEdit>(*page, "NameEdit")->setText(c.name);
        EXPECT_EQ(page->OnKillActive(), c.message == 0);
        EXPECT_EQ(services.log, c.message ? QStringList{NodeNoteMessage(c.message)} : QStringList{});
    }
}

TEST_F(NodeNoteGeneralPageTest, NodeCardinalityTakesAnyTextAndEveryChangeCountsAsAnEdit)
{
    struct Case
    {
        const char* label;
        int pick; // -1: typed
        const char* typed;
        const char* stored;
    };
    // The first row picks index 3 of the five choices, "1...*". The other two replace the loaded
    // "0...1" by keyboard, and their text is stored as it stands, even when it is empty or not in
    // the list.
    const Case cases[] = {
        {"picked", 3, "", "1...*"},
        {"typed, not a choice", -1, "2..5", "2..5"},
        {"emptied", -1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ZyNode* node = pkg->CreateNode(c.label);
        node->SetCardinality("0...1");
        node->SetNetworkAddress("10.0.0.1");
        auto page = OpenNode(node);
        auto* combo = Child<QComboBox>(*page, "CardinalityCombo");
        EXPECT_EQ(combo->count(), 5);
        EXPECT_EQ(combo->itemText(4), "*");
        EXPECT_EQ(combo->currentText(), "0...1");
        EXPECT_EQ(Child<QLineEdit>(*page, "NetworkAddressEdit")->text(), "10.0.0.1");
        EXPECT_FALSE(page->IsModified());
        if (c.pick >= 0) {
            combo->setCurrentIndex(c.pick);
        } else {
            combo->lineEdit()->selectAll();
            // keyClicks sends no key for an empty string, so the empty row removes the selected
            // text with Backspace instead.
            if (*c.typed)
                QTest::keyClicks(combo->lineEdit(), c.typed);
            else
                QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
        }
        EXPECT_TRUE(page->IsModified());
        ASSERT_TRUE(page->OnKillActive());
        page->OnPageApply();
        EXPECT_EQ(node->GetCardinality(), c.stored);
        // The address was loaded but not edited, so applying the page must leave it as it was.
        EXPECT_EQ(node->GetNetworkAddress(), "10.0.0.1");
    }
}

TEST_F(NodeNoteGeneralPageTest, NodeWritesNameAndCodeTogetherAndUntickingIsNoEdit)
{
    ZyNode* node = pkg->CreateNode("Server");
    auto page = OpenNode(node);
    auto* same = Child<QCheckBox>(*page, "SameAsName");
    // No code name was set on the node, so the page opens with the box ticked, and typing a code
    // then changes the name as well.
    EXPECT_TRUE(same->isChecked());
    auto* code = Child<QLineEdit>(*page, "CodeEdit");
    code->selectAll();
    QTest::keyClicks(code, "Host");
    EXPECT_EQ(Child<QLineEdit>(*page, "NameEdit")->text(), "Host");
    QTest::keyClicks(Child<QLineEdit>(*page, "NetworkAddressEdit"), "db.local");
    ASSERT_TRUE(page->OnKillActive());
    page->OnPageApply();
    EXPECT_EQ(node->GetName(), "Host");
    EXPECT_EQ(node->GetStoredCodeName(), "Host");
    EXPECT_EQ(node->GetNetworkAddress(), "db.local");
    // The page was just applied, so an edit mark seen after this click could only come from
    // unticking the box.
    same->click();
    EXPECT_FALSE(page->IsModified());
}

TEST_F(NodeNoteGeneralPageTest, ANodeOutsideAModelShowsItsLibraryOrNothing)
{
    // The last constructor argument tells the two packages apart: with 1 the page shows the
    // library label and "Racks", with 0 the owner field stays empty. Neither package has a model,
    // yet leaving the page must still succeed. Both are declared before the pages and so outlive
    // them.
    ZyPackage library("Racks", nullptr, nullptr, 1);
    ZyPackage loose("Loose", nullptr, nullptr, 0);
    ZyNode* inLibrary = library.CreateNode("Rack");
    ZyNode* inLoose = loose.CreateNode("Spare");

    auto libraryPage = OpenNode(inLibrary);
    EXPECT_EQ(Child<QLabel>(*libraryPage, "ModelLabel")->text(), StringTable::Text(StringTable::kLibraryLabel));
    EXPECT_EQ(Child<QLineEdit>(*libraryPage, "ModelEdit")->text(), "Racks");
    EXPECT_TRUE(libraryPage->OnKillActive());

    auto loosePage = OpenNode(inLoose);
    EXPECT_EQ(Child<QLineEdit>(*loosePage, "ModelEdit")->text(), "");
    EXPECT_TRUE(loosePage->OnKillActive());
}

TEST_F(NodeNoteGeneralPageTest, NodeAndNoteRefuseAnIdentifierTheirModelUses)
{
    ZyPackage* other = model->CreatePackage("Other");
    // One identifier belongs to an element of another package and one to the model itself, so the
    // search has to reach beyond the package of the edited element.
    const QString usedGuids[] = {
        QString::fromStdString(other->CreateDevice("Far")->GetGuid().ToString()),
        QString::fromStdString(model->GetGuid().ToString()),
    };
    ZyNode* node = pkg->CreateNode("Server");
    ZyNote* note = pkg->CreateNote("Remark");
    for (const QString& guid : usedGuids) {
        services.log.clear();
        auto nodePage = OpenNode(node);
        Child<QLineEdit>(*nodePage, "GuidEdit")->setText(guid);
        EXPECT_FALSE(nodePage->OnKillActive());
        auto notePage = OpenNote(note);
        Child<QLineEdit>(*notePage, "GuidEdit")->setText(guid);
        EXPECT_FALSE(notePage->OnKillActive());
        // Two equal entries, one from the node page and one from the note page, since the log is
        // cleared once per identifier.
        EXPECT_EQ(services.log, QStringList(2, NodeNoteMessage(StringTable::kGuidConflict)));
    }
}

TEST_F(NodeNoteGeneralPageTest, NoteLoadsAndWritesContentEvenEmpty)
{
    ZyNote* note = pkg->CreateNote("Remark");
    note->SetContent("check stock");
    note->SetStereoType("todo");
    auto page = OpenNote(note);
    // Looked up directly because Child would record a failure, and here the field is meant to be
    // absent.
    EXPECT_EQ(page->findChild<QLineEdit*>("NameEdit"), nullptr);
    EXPECT_EQ(Child<QLabel>(*page, "ModelLabel")->text(), "Model:");
    EXPECT_EQ(Child<QLineEdit>(*page, "ModelEdit")->text(), "Plant");
    EXPECT_EQ(Child<QLineEdit>(*page, "PackageEdit")->text(), "");
    EXPECT_EQ(Child<QComboBox>(*page, "StereotypeCombo")->currentText(), "todo");
    auto* content = Child<QPlainTextEdit>(*page, "ContentEdit");
    EXPECT_EQ(content->toPlainText(), "check stock");
    EXPECT_FALSE(page->IsModified());
    content->selectAll();
    QTest::keyClick(content, Qt::Key_Delete);
    EXPECT_TRUE(page->IsModified());
    ASSERT_TRUE(page->OnKillActive());
    page->OnPageApply();
    // Empty text is a value to write, so "check stock" must be gone and not kept as if nothing had
    // been entered.
    EXPECT_EQ(note->GetContent(), "");
    EXPECT_EQ(note->GetStereoType(), "todo");
    EXPECT_FALSE(page->IsModified());
}

TEST_F(NodeNoteGeneralPageTest, ANoteInALibraryShowsTheOutermostPackageAndChecksOnlyThatLibrary)
{
    // This library stands outside the fixture's model. The owner field shows the outermost
    // package, Parts, while the path names the packages from there down to the note: Parts::Shelf.
    ZyPackage library("Parts", nullptr, nullptr, 1);
    ZyPackage* shelf = library.CreateChildPackage("Shelf");
    ZyNote* note = shelf->CreateNote("Remark");
    ZyNote* neighbour = library.CreateNote("Other");
    const QString modelGuid = QString::fromStdString(pkg->CreateNode("Server")->GetGuid().ToString());

    auto page = OpenNote(note);
    EXPECT_EQ(Child<QLabel>(*page, "ModelLabel")->text(), StringTable::Text(StringTable::kLibraryLabel));
    EXPECT_EQ(Child<QLineEdit>(*page, "ModelEdit")->text(), "Parts");
    EXPECT_EQ(Child<QLineEdit>(*page, "PackageEdit")->text(), "Parts::Shelf");

    auto* guid = Child<QLineEdit>(*page, "GuidEdit");
    guid->setText(QString::fromStdString(neighbour->GetGuid().ToString()));
    EXPECT_FALSE(page->OnKillActive());
    EXPECT_EQ(services.log, QStringList{NodeNoteMessage(StringTable::kGuidConflict)});
    // The same field now takes the identifier of a node in the fixture's model. It is accepted
    // because the conflict search stays within the library, so both elements end up with the same
    // identifier.
    guid->setText(modelGuid);
    EXPECT_TRUE(page->OnKillActive());
    page->OnPageApply();
    EXPECT_EQ(QString::fromStdString(note->GetGuid().ToString()), modelGuid);
}

TEST_F(NodeNoteGeneralPageTest, NoteSetGuidShowsTheNewIdentifierAndMarksAnEdit)
{
    ZyNote* note = pkg->CreateNote("Remark");
    const ZyGuid before = note->GetGuid();
    auto page = OpenNote(note);
    // Plays the user in the dialog that SetGuid opens, so it must be in place before the click.
    // The returned code says how the dialog was closed.
    services.onDialog = [](QDialog& dialog) {
        dialog.findChild<QPushButton*>("Random")->click();
        return int(QDialog::Accepted);
    };
    Child<QPushButton>(*page, "SetGuid")->click();
    EXPECT_NE(Child<QLineEdit>(*page, "GuidEdit")->text().toStdString(), before.ToString());
    EXPECT_TRUE(page->IsModified());
    // Accepting the dialog changes the field alone; the note keeps its identifier because the page
    // is not applied.
    EXPECT_EQ(note->GetGuid(), before);
}

} // namespace
