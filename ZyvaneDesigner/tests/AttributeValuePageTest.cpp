// The Attribute Values page of an object: copies of its values in a grid,
// Add and Remove, and nothing reaching the object before Apply or OK.

#include <string>
#include <vector>

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "CObjectAttributeValuePropertyPage.h"
#include "CZyComboGridCtrl.h"
#include "PropertyPageTestSupport.h"
#include "ZyDesignerCore.h"

namespace {

// Builds a small model in which an object holds values for its class's attributes, opens the
// Attribute Values page on that object and drives it through its handlers, its buttons and mouse
// clicks. The grid's rows and the object's own attributes are read separately, so a test can tell
// an edit still on the page from one already stored. Each test creates its page after the object
// is in the wanted state and calls OnInitPage before it looks at the grid.
ZyAttribute* Value(const std::string& name, const std::string& type, const std::string& value)
{
    auto* attribute = new ZyAttribute();
    attribute->SetName(name);
    attribute->SetType(type);
    attribute->SetInitialValue(value);
    return attribute;
}

class AttributeValuePageTest : public testing::Test
{
protected:
    // The unqualified "plain" stands third, between qualified names, so the expected rows also
    // show that the object's order is kept and not regrouped by class. Each value is "v-" and the
    // full name, which ties a row to its attribute.
    AttributeValuePageTest() : model("Shop")
    {
        ZyPackage* package = model.CreatePackage("Orders");
        order = package->CreateClass("Order");
        for (const char* name : {"number", "total", "state"})
            order->AddAttribute(Value(name, "int", ""));
        object = package->CreateObject("o1");
        object->SetClassifier(order);
        for (const char* name : {"Order::number", "Order::total", "plain", "Order::state"})
            object->AddAttribute(Value(name, "int", std::string("v-") + name));
    }
    // Reads the object directly and never the page, so it changes only when the page has written
    // something back.
    std::vector<std::string> Stored() const
    {
        std::vector<std::string> values;
        for (const ZyAttribute* value : object->m_vecAttribute)
            values.push_back(value->GetName() + "=" + value->GetInitialValue());
        return values;
    }
    // Starts at row 1 because row 0 is the header. Column 0 is the row label, and an empty class
    // cell leaves two bars together, as in "Row 3||plain|int|v-plain".
    static std::vector<std::string> Rows(const CObjectAttributeValuePropertyPage& page)
    {
        std::vector<std::string> rows;
        const CZyComboGridCtrl& grid = *page.Grid();
        for (int row = 1; row < grid.GetRowCount(); ++row) {
            QStringList cells;
            for (int col = 0; col < 5; ++col)
                cells << grid.GetItemText(row, col);
            rows.push_back(cells.join(u'|').toStdString());
        }
        return rows;
    }

    PageTestContext test;
    ZyvaneModel model;
    ZyClass* order = nullptr;
    ZyObject* object = nullptr;
};

TEST_F(AttributeValuePageTest, RowsSplitTheNameAndOnlyTheValueIsEditable)
{
    CObjectAttributeValuePropertyPage page(object, test.context);
    page.OnInitPage();
    EXPECT_EQ(Rows(page), (std::vector<std::string>{
                              "Row 1|Order|number|int|v-Order::number",
                              "Row 2|Order|total|int|v-Order::total",
                              "Row 3||plain|int|v-plain",
                              "Row 4|Order|state|int|v-Order::state",
                          }));
    for (int col = 1; col < 5; ++col)
        EXPECT_EQ((page.Grid()->item(1, col)->flags() & Qt::ItemIsEditable) != 0, col == 4) << col;
}

TEST_F(AttributeValuePageTest, RemoveRenumbersAndOkStoresTheRowsInOrder)
{
    CObjectAttributeValuePropertyPage page(object, test.context);
    page.OnInitPage();
    // With the focus in the header row there is nothing to remove, and the page must not count as
    // modified.
    page.Grid()->SetFocusCell(0, 1);
    page.OnRemove();
    EXPECT_EQ(Rows(page).size(), 4u);
    EXPECT_FALSE(page.IsModified());

    page.Grid()->SetFocusCell(2, 3);
    page.OnRemove();
    EXPECT_TRUE(page.IsModified());
    // Row 2 was Order::total; once it is removed, "plain" moves up into row 2, so this empties the
    // value of "plain".
    page.Grid()->SetItemText(2, 4, QString());
    EXPECT_EQ(Stored().size(), 4u);
    // Index 2 is the third row, formerly labelled "Row 4".
    EXPECT_EQ(Rows(page)[2].substr(0, 6), "Row 3|");

    page.OnPageApply();
    EXPECT_EQ(Stored(), (std::vector<std::string>{"Order::number=v-Order::number", "plain=", "Order::state=v-Order::state"}));
    // Edits after Apply reach the object on OK.
    page.Grid()->SetItemText(1, 4, QStringLiteral("42"));
    page.OnPageSave();
    EXPECT_EQ(Stored()[0], "Order::number=42");
}

// Values exist only as the object's attributes: a press in the last row
// adds no editable row whose text OK would drop.
TEST_F(AttributeValuePageTest, AClickInTheLastValueRowAddsNoRow)
{
    CObjectAttributeValuePropertyPage page(object, test.context);
    page.OnInitPage();
    page.resize(640, 320);
    page.show();
    CZyComboGridCtrl* grid = page.Grid();
    const QPoint lastValue = grid->visualRect(grid->model()->index(4, 4)).center();
    for (int click = 0; click < 3; ++click)
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, lastValue);
    EXPECT_EQ(Rows(page).size(), 4u);
    // Shows that the clicks really landed on the last value cell; without this, clicks that missed
    // the grid would also leave four rows.
    EXPECT_EQ(grid->GetFocusCell(), CCellID(4, 4));
    EXPECT_FALSE(page.IsModified());
}

TEST_F(AttributeValuePageTest, AddOffersTheClassesOtherAttributesAndCancelKeepsTheObject)
{
    // Positions count from one: this removes Order::state, so "state" is the one class attribute
    // left without a value.
    object->DelAttribute(4);
    const std::vector<std::string> before = Stored();
    CObjectAttributeValuePropertyPage page(object, test.context);
    page.OnInitPage();
    QStringList offered;
    // Must be set before the button is clicked, as it plays the user inside the dialog: it notes
    // the name in column 2, ticks every entry and accepts.
    test.ui.onDialog = [&offered](QDialog& dialog) {
        auto* list = dialog.findChild<QTreeWidget*>();
        for (int i = 0; list && i < list->topLevelItemCount(); ++i) {
            offered << list->topLevelItem(i)->text(2);
            list->topLevelItem(i)->setCheckState(0, Qt::Checked);
        }
        dialog.accept();
        return static_cast<int>(QDialog::Accepted);
    };
    page.findChild<QPushButton*>(QStringLiteral("AddValue"))->click();
    EXPECT_EQ(offered, QStringList{QStringLiteral("state")});
    EXPECT_EQ(Rows(page).size(), 4u);
    EXPECT_EQ(Rows(page).back(), "Row 4|Order|state|int|");
    EXPECT_TRUE(page.IsModified());

    // Together with the added row this leaves two kinds of pending change, a new value and an
    // edited one, for Cancel to drop.
    page.Grid()->SetItemText(1, 4, QStringLiteral("changed"));
    page.OnPageCancel();
    EXPECT_EQ(Stored(), before);
}

TEST_F(AttributeValuePageTest, AnObjectOfAnInterfaceIsOfferedNothing)
{
    ZyInterface* face = model.SearchPackage("Orders")->CreateInterface("Face");
    object->SetClassifier(face);
    CObjectAttributeValuePropertyPage page(object, test.context);
    page.OnInitPage();
    // Starts at -1 so that the 0 expected below proves the dialog opened and its list was found
    // empty.
    int offered = -1;
    test.ui.onDialog = [&offered](QDialog& dialog) {
        auto* list = dialog.findChild<QTreeWidget*>();
        offered = list ? list->topLevelItemCount() : -1;
        return static_cast<int>(QDialog::Rejected);
    };
    page.findChild<QPushButton*>(QStringLiteral("AddValue"))->click();
    EXPECT_EQ(offered, 0);
    EXPECT_EQ(Rows(page).size(), 4u);
}

} // namespace
