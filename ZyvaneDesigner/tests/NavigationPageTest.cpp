// The Navigation page: the relations an element is an end of, and the
// buttons that open the other end's or the relation's sheet or delete it.

#include <string>
#include <vector>

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "CRelationLinkPropertyPage.h"
#include "CZyComboGridCtrl.h"
#include "PropertyPageTestSupport.h"
#include "StringTable.h"
#include "ZyDesignerCore.h"

namespace {

// Each test joins relations between elements of one package, loads the page of one of them with
// PageOf, and then reads its grid or presses a button by its object name. Sheets, questions and
// messages end up in the fakes of the PageTestContext, where the tests look for them. Deletions
// come back through deleteElement, so a test can tell a row that merely left the grid from a
// relation the page asked to delete.
class NavigationPageTest : public testing::Test
{
protected:
    NavigationPageTest() : model("Shop")
    {
        package = model.CreatePackage("Orders");
        a = package->CreateClass("A");
        b = package->CreateClass("B");
        // Records the element before it is deleted. The tests only compare these pointers and
        // never follow them, so an entry may outlive its element.
        test.context.deleteElement = [this](ZyObjectRoot* element) {
            deleted.push_back(element);
            return package->DelObjectRoot(element);
        };
    }
    template <typename Relation>
    Relation* Join(Relation* relation, ZyStaticObject* source, ZyStaticObject* dest)
    {
        // The order of the ends decides the arrow: the page of source shows the relation as
        // ------> and the page of dest as <------.
        relation->SetRelationObject(source, dest);
        return relation;
    }
    // The page of an element, loaded.
    std::unique_ptr<CRelationLinkPropertyPage> PageOf(ZyStaticObject* element)
    {
        auto page = std::make_unique<CRelationLinkPropertyPage>(element, test.context);
        page->OnInitPage();
        return page;
    }
    static std::vector<std::string> Rows(const CRelationLinkPropertyPage& page)
    {
        std::vector<std::string> rows;
        const CZyComboGridCtrl& grid = *page.Grid();
        // Row 0 is the header, so a page without relations gives an empty vector. The five cells
        // are the row label, the kind, the direction, the other end and the relation's name.
        for (int row = 1; row < grid.GetRowCount(); ++row) {
            QStringList cells;
            for (int col = 0; col < 5; ++col)
                cells << grid.GetItemText(row, col);
            rows.push_back(cells.join(u'|').toStdString());
        }
        return rows;
    }
    static void Press(CRelationLinkPropertyPage& page, const char* button, int row)
    {
        // The buttons act on the row that has the focus, so the focus must be set before the
        // click. The button name must exist on the page: findChild gives null for an unknown one.
        page.Grid()->SetFocusCell(row, 1);
        page.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }

    PageTestContext test;
    ZyvaneModel model;
    ZyPackage* package = nullptr;
    ZyClass* a = nullptr;
    ZyClass* b = nullptr;
    std::vector<ZyObjectRoot*> deleted;
};

TEST_F(NavigationPageTest, RowsListLeavingRelationsFirstThenArrivingOnes)
{
    Join(package->CreateGeneralizationRelation("isA"), a, b);
    // Both ends are a, yet the relation must be listed once, among the leaving ones.
    Join(package->CreateAssociationRelation("self"), a, a);
    ZyNote* note = package->CreateNote("Remember");
    Join(package->CreateRelationshipOfNoteWithTheObject("pin"), note, a);
    ZyObject* order = package->CreateObject("order");
    // With a classifier set, the object is shown as order:B instead of by its bare name.
    order->SetClassifier(b);
    Join(package->CreateDependencyRelation("uses"), order, a);

    EXPECT_EQ(Rows(*PageOf(a)), (std::vector<std::string>{
                                    "Row 1|Generalization|------>|B|isA",
                                    "Row 2|Association|------>|A|self",
                                    "Row 3|Note|<------|Remember|pin",
                                    "Row 4|Dependency|<------|order:B|uses",
                                }));
    // The dependency starts at the object order and not at its classifier b, so b lists only the
    // generalization.
    EXPECT_EQ(Rows(*PageOf(b)), (std::vector<std::string>{"Row 1|Generalization|<------|A|isA"}));
    // Nothing to list: only the header row, and every button does nothing.
    auto empty = PageOf(package->CreateClass("Alone"));
    EXPECT_EQ(empty->Grid()->GetRowCount(), 1);
    Press(*empty, "GotoElement", 1);
    Press(*empty, "RemoveRelation", 1);
    EXPECT_TRUE(test.ui.log.isEmpty());
    EXPECT_TRUE(test.host.sheets.empty());
}

TEST_F(NavigationPageTest, ALongElementNameIsShownWhole)
{
    Join(package->CreateAssociationRelation("buys"), a, package->CreateClass("PremiumCustomerWithAWideName"));
    // The page is never shown here, so the column must get its width while the page loads.
    auto page = PageOf(a);
    const CZyComboGridCtrl& grid = *page->Grid();
    const QString name = grid.GetItemText(1, 3);
    ASSERT_EQ(name, QStringLiteral("PremiumCustomerWithAWideName"));
    // The cell's text fits inside its column, with the cell's own margins.
    EXPECT_GT(grid.columnWidth(3), grid.fontMetrics().horizontalAdvance(name));
    EXPECT_EQ(grid.columnWidth(1), 95) << "a column with short texts keeps its usual width";
}

TEST_F(NavigationPageTest, GotoOpensTheOtherEndOrTheRelationButNotOnASelfRelation)
{
    Join(package->CreateGeneralizationRelation("isA"), a, b);
    ZyRelation* self = Join(package->CreateAssociationRelation("self"), a, a);
    ZyPackage* inner = package->CreateChildPackage("Inner");
    Join(package->CreateDependencyRelation("needs"), a, inner);
    auto page = PageOf(a);

    // Row 1 leads to b, row 2 is the self relation and row 3 leads to inner. Of the five presses,
    // the one for the other end of row 2 and the one on header row 0 open nothing, which leaves
    // three sheets.
    Press(*page, "GotoElement", 1);
    Press(*page, "GotoElement", 2);
    Press(*page, "GotoElement", 3);
    Press(*page, "GotoRelation", 2);
    Press(*page, "GotoElement", 0);
    ASSERT_EQ(test.host.sheets.size(), 3u);
    EXPECT_EQ(test.host.sheets[0]->object, b);
    EXPECT_EQ(test.host.sheets[0]->kind, PropertySheetKind::Element);
    EXPECT_EQ(test.host.sheets[1]->object, inner);
    EXPECT_EQ(test.host.sheets[1]->kind, PropertySheetKind::Package);
    EXPECT_EQ(test.host.sheets[2]->object, self);
}

TEST_F(NavigationPageTest, RemoveAsksDeletesAndRenumbers)
{
    // Kept in creation order, which is also the row order: row 2 is relations[1].
    std::vector<ZyRelation*> relations;
    for (const char* name : {"r1", "r2", "r3", "r4"})
        relations.push_back(Join(package->CreateDependencyRelation(name), a, b));
    auto page = PageOf(a);

    // Cancel at the question changes nothing.
    test.ui.answers.push_back(IUiServices::Answer::Cancel);
    Press(*page, "RemoveRelation", 2);
    EXPECT_TRUE(deleted.empty());
    EXPECT_EQ(Rows(*page).size(), 4u);

    // The first question used up the Cancel, so the second press needs an answer of its own.
    test.ui.answers.push_back(IUiServices::Answer::Ok);
    Press(*page, "RemoveRelation", 2);
    EXPECT_EQ(deleted, (std::vector<ZyObjectRoot*>{relations[1]}));
    // The label follows the position and not the relation: r3 moves from Row 3 to Row 2 once r2 is
    // gone.
    EXPECT_EQ(Rows(*page), (std::vector<std::string>{"Row 1|Dependency|------>|B|r1", "Row 2|Dependency|------>|B|r3",
                                                     "Row 3|Dependency|------>|B|r4"}));
}

// The grid only lists relations: a click in its last row adds no blank
// entry row, so Remove leaves exactly the relations that remain.
TEST_F(NavigationPageTest, AClickInTheLastRowAddsNoRowAndRemoveLeavesTheRest)
{
    Join(package->CreateDependencyRelation("r1"), a, b);
    ZyRelation* last = Join(package->CreateDependencyRelation("r2"), a, b);
    auto page = PageOf(a);
    // Real mouse clicks need a laid-out grid, so the page gets a size and is shown before the
    // cell's rectangle is asked for.
    page->resize(640, 320);
    page->show();
    CZyComboGridCtrl* grid = page->Grid();
    // The grid's model counts the header as row 0 too, so index 2 is the second and last relation.
    const QPoint lastRow = grid->visualRect(grid->model()->index(2, 3)).center();
    // Repeated, so that clicks on a cell that already has the focus are covered as well as the
    // first one.
    for (int click = 0; click < 3; ++click)
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, lastRow);
    EXPECT_EQ(Rows(*page), (std::vector<std::string>{"Row 1|Dependency|------>|B|r1", "Row 2|Dependency|------>|B|r2"}));
    EXPECT_EQ(grid->GetFocusCell().row, 2);

    test.ui.answers.push_back(IUiServices::Answer::Ok);
    // Clicked directly and not through Press, which would set the focus itself. The row removed
    // must be the one the mouse chose.
    page->findChild<QPushButton*>(QStringLiteral("RemoveRelation"))->click();
    EXPECT_EQ(deleted, (std::vector<ZyObjectRoot*>{last}));
    EXPECT_EQ(Rows(*page), (std::vector<std::string>{"Row 1|Dependency|------>|B|r1"}));
}

TEST_F(NavigationPageTest, ARowWhoseRelationWentElsewhereIsInert)
{
    ZyRelation* gone = Join(package->CreateDependencyRelation("gone"), a, b);
    // The page is loaded while the relation still exists. The deletion that follows goes straight
    // to the package, past deleteElement, so deleted stays empty unless the page itself asks for a
    // deletion.
    auto page = PageOf(a);
    package->DelObjectRoot(gone);

    Press(*page, "GotoElement", 1);
    Press(*page, "GotoRelation", 1);
    EXPECT_TRUE(test.host.sheets.empty());
    // Remove still asks, then only drops the row.
    test.ui.answers.push_back(IUiServices::Answer::Ok);
    Press(*page, "RemoveRelation", 1);
    EXPECT_TRUE(deleted.empty());
    EXPECT_EQ(page->Grid()->GetRowCount(), 1);
}

TEST_F(NavigationPageTest, ARelationOfALinkedLibraryIsNotRemovedAndTheUserIsTold)
{
    ZyPackage* link = package->CreateChildPackage("Ext");
    ZyClass* remote = link->CreateClass("Remote");
    ZyClass* other = link->CreateClass("Other");
    Join(link->CreateDependencyRelation("fixed"), remote, other);
    // Set last, once the package has its classes and their relation. From here on they belong to a
    // linked library.
    link->SetLibraryLink(1);
    auto page = PageOf(remote);
    // An Ok is waiting, so a relation that stays was refused and not cancelled.
    test.ui.answers.push_back(IUiServices::Answer::Ok);
    Press(*page, "RemoveRelation", 1);
    EXPECT_TRUE(deleted.empty());
    EXPECT_TRUE(test.ui.log.contains(QStringLiteral("message:%1").arg(StringTable::kInLinkingLibrary)));
    // The header and the one relation: a refused removal must keep its row too.
    EXPECT_EQ(page->Grid()->GetRowCount(), 2);
}

} // namespace
