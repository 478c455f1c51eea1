// The package's General page over a real model and package library: where
// the package lies, the checks of names among siblings, and writing back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "CPackageGeneralPropertyPage.h"
#include "CPropertiesSettingPropertySheet.h"
#include "ClassDiagram.h"
#include "PropertyPageTestSupport.h"
#include "ZyFactory.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

namespace {

// Every test starts from the same tree: the model "Shop" holds Orders (with Billing and Shipping
// below it) and Stock, while Lib with its child Parts stands outside the model. GoogleTest builds
// a new fixture for each test and parameter, so a test may rename packages without upsetting the
// next one.
class PackageGeneralPageTest : public testing::Test
{
protected:
    PackageGeneralPageTest() : model("Shop")
    {
        orders = model.CreatePackage("Orders");
        billing = orders->CreateChildPackage("Billing");
        shipping = orders->CreateChildPackage("Shipping");
        // Shipping's code differs from its name, so the name checks can provoke a clash of codes
        // ("ship") that is not a clash of names as well.
        shipping->SetCodeName("ship");
        stock = model.CreatePackage("Stock");
        library = factory.ProducePackage("Lib", nullptr, nullptr, 1);
        parts = library->CreateChildPackage("Parts");
    }
    ~PackageGeneralPageTest() override
    {
        // The order matters. The page was built on a package and on env.context, so it goes before
        // the library is destroyed. The windows are cleared here because env is declared before
        // model and so is destroyed after it; without this they would outlive the model whose
        // diagrams they show.
        page.reset();
        env.host.windows.clear();
        factory.DestoryPackage(&library);
    }

    // No property sheet hosts the page here, so OnInitPage is called by hand before a test touches
    // the controls. A second call replaces the earlier page.
    CPackageGeneralPropertyPage& Open(ZyPackage* package)
    {
        page = std::make_unique<CPackageGeneralPropertyPage>(package, env.context);
        page->OnInitPage();
        return *page;
    }
    // Looks a control up by its object name and type. It needs an earlier Open, and gives null
    // when nothing matches, which the tests do not check before using the result.
    template <typename Widget>
    Widget* Control(const char* name)
    {
        return page->findChild<Widget*>(name);
    }
    QLineEdit* Edit(const char* name) { return Control<QLineEdit>(name); }
    // The case tables are built before any fixture exists, so they name packages by text and this
    // turns the text into a pointer. It compares current names: a renamed package is no longer
    // found under its old one, and null comes back if none matches.
    ZyPackage* Named(const std::string& name)
    {
        for (ZyPackage* p : {orders, billing, shipping, stock, library, parts})
            if (p->GetName() == name)
                return p;
        return nullptr;
    }

    ZyFactory factory;
    PageTestContext env;
    ZyvaneModel model;
    // These are plain pointers that own nothing. The destructor hands back only library; parts is
    // its child and is not released separately.
    ZyPackage* orders;
    ZyPackage* billing;
    ZyPackage* shipping;
    ZyPackage* stock;
    ZyPackage* library;
    ZyPackage* parts;
    std::unique_ptr<CPackageGeneralPropertyPage> page;
};

// The expected display for one package. owner is the text of ModelEdit, which is the library's
// name for a package in a library; parentPath is empty for a package at the top.
struct PackagePlaceCase
{
    const char* package;
    const char* label;
    const char* owner;
    const char* parentPath;
    bool inLibrary;
};

class PackagePlaceTest : public PackageGeneralPageTest, public testing::WithParamInterface<PackagePlaceCase>
{
};

TEST_P(PackagePlaceTest, ShowsItsModelOrLibraryItsParentAndWhetherItIsInALibrary)
{
    const PackagePlaceCase& c = GetParam();
    Open(Named(c.package));
    EXPECT_EQ(Control<QLabel>("ModelLabel")->text(), c.label);
    EXPECT_EQ(Edit("ModelEdit")->text(), c.owner);
    EXPECT_EQ(Edit("ParentPackageEdit")->text(), c.parentPath);
    auto* inLibrary = Control<QCheckBox>("IsInLibrary");
    EXPECT_EQ(inLibrary->isChecked(), c.inLibrary);
    // A click would normally toggle a check box. Here the state has to stay as it was, so for
    // Orders it is still clear afterwards and for Lib still ticked, and the page must not count as
    // modified.
    inLibrary->click();
    EXPECT_EQ(inLibrary->isChecked(), c.inLibrary);
    EXPECT_FALSE(page->IsModified());
    for (const char* name : {"ModelEdit", "ParentPackageEdit", "GuidEdit"})
        EXPECT_TRUE(Edit(name)->isReadOnly()) << name;
}

INSTANTIATE_TEST_SUITE_P(Places, PackagePlaceTest,
                         testing::Values(PackagePlaceCase{"Orders", "Model:", "Shop", "", false},
                                         PackagePlaceCase{"Billing", "Model:", "Shop", "Orders", false},
                                         PackagePlaceCase{"Lib", "Library:", "Lib", "", true},
                                         PackagePlaceCase{"Parts", "Library:", "Lib", "Lib", true}));

TEST_F(PackageGeneralPageTest, OpensWithItsOwnFields)
{
    billing->SetStereoType("layer");
    billing->SetComment("Invoices");
    billing->SetUseNamespace(1);
    Open(billing);
    EXPECT_EQ(Edit("NameEdit")->text(), "Billing");
    EXPECT_EQ(Edit("CodeEdit")->text(), "Billing");
    // Billing was never given a code of its own, so its code reads the same as its name and the
    // box starts ticked.
    EXPECT_TRUE(Control<QCheckBox>("SameAsName")->isChecked());
    EXPECT_EQ(Control<QComboBox>("StereotypeCombo")->currentText(), "layer");
    // The list has no entries, so "layer" has to appear as the combo box's edit text and not as a
    // selected item.
    EXPECT_EQ(Control<QComboBox>("StereotypeCombo")->count(), 0);
    EXPECT_TRUE(Control<QCheckBox>("UseNamespace")->isChecked());
    EXPECT_EQ(Control<QPlainTextEdit>("CommentEdit")->toPlainText(), "Invoices");
    EXPECT_EQ(Edit("GuidEdit")->text().toStdString(), billing->GetGuid().ToString());
}

enum class PackageField { Name, Code };

// messages is the exact log expected from the check. An empty list also stands for acceptance, as
// the test derives the expected result of OnKillActive from it.
struct PackageNameCase
{
    const char* package;
    PackageField field;
    const char* text;
    QStringList messages;
};

class PackageNameCheckTest : public PackageGeneralPageTest, public testing::WithParamInterface<PackageNameCase>
{
};

TEST_P(PackageNameCheckTest, NamesAndCodesAreUniqueAmongSiblings)
{
    const PackageNameCase& c = GetParam();
    Open(Named(c.package));
    // setText does not emit textEdited as typing does. The case with an empty code relies on the
    // name staying put: were Billing's name emptied along with it, message 51473 would appear.
    Edit(c.field == PackageField::Name ? "NameEdit" : "CodeEdit")->setText(c.text);
    EXPECT_EQ(page->OnKillActive(), c.messages.isEmpty());
    EXPECT_EQ(env.ui.log, c.messages);
}

// A clash with a sibling gives 51475 for names and codes alike, and an empty name gives 51473.
// Orders against Stock shows that packages at the top of the model count as siblings too, and
// Shipping with "ship" that a package does not clash with its own code.
INSTANTIATE_TEST_SUITE_P(
    Names, PackageNameCheckTest,
    testing::Values(PackageNameCase{"Billing", PackageField::Name, "Shipping", {"message:51475"}},
                    PackageNameCase{"Billing", PackageField::Code, "ship", {"message:51475"}},
                    PackageNameCase{"Billing", PackageField::Name, "", {"message:51473"}},
                    PackageNameCase{"Orders", PackageField::Name, "Stock", {"message:51475"}},
                    PackageNameCase{"Orders", PackageField::Code, "Stock", {"message:51475"}},
                    // Different parents may share a name.
                    PackageNameCase{"Billing", PackageField::Name, "Stock", {}},
                    PackageNameCase{"Shipping", PackageField::Code, "ship", {}},
                    PackageNameCase{"Billing", PackageField::Code, "", {}},
                    PackageNameCase{"Parts", PackageField::Name, "Orders", {}}));

TEST_F(PackageGeneralPageTest, AnIdentifierUsedInTheModelIsRefused)
{
    Open(billing);
    // Stock is not a sibling of Billing, so this check has to reach further than the one for
    // names.
    Edit("GuidEdit")->setText(QString::fromStdString(stock->GetGuid().ToString()));
    EXPECT_FALSE(page->OnKillActive());
    EXPECT_EQ(env.ui.log, QStringList{"message:51572"});
}

TEST_F(PackageGeneralPageTest, SetGuidPutsTheNewIdentifierOnThePageUntilItIsSaved)
{
    Open(billing);
    const ZyGuid before = billing->GetGuid();
    // The handler is set before the click because the click brings up the dialog. It plays the
    // user's part: press Random, accept, and return the result to the page.
    env.ui.onDialog = [](QDialog& dialog) {
        dialog.findChild<QPushButton*>("Random")->click();
        dialog.accept();
        return dialog.result();
    };
    Control<QPushButton>("SetGuid")->click();
    const QString text = Edit("GuidEdit")->text();
    EXPECT_NE(text.toStdString(), before.ToString());
    EXPECT_TRUE(page->IsModified());
    // The new identifier is so far only text on the page. The package keeps the old one until
    // OnPageSave, which is called after OnKillActive has accepted the page.
    EXPECT_EQ(billing->GetGuid(), before);
    ASSERT_TRUE(page->OnKillActive());
    page->OnPageSave();
    EXPECT_EQ(billing->GetGuid().ToString(), text.toStdString());
}

struct SheetPageCase
{
    PropertySheetKind kind;
    const char* package;
    const char* page;
};

class PackageSheetPagesTest : public PackageGeneralPageTest, public testing::WithParamInterface<SheetPageCase>
{
};

TEST_P(PackageSheetPagesTest, TheSheetOpensWithItsGeneralPageFirst)
{
    auto* sheet = new CPropertiesSettingPropertySheet(env.host.switchboard, env.context, Named(GetParam().package),
                                                      PropertiesRequest(GetParam().kind), nullptr);
    ASSERT_FALSE(sheet->Pages().empty());
    EXPECT_EQ(sheet->Pages().front()->objectName(), GetParam().page);
    EXPECT_EQ(sheet->Pages().front()->Caption(), "General");
    sheet->close();
    // Deferred deletions wait for an event loop, which this test does not run, so they are
    // delivered by hand. A sheet that deletes itself on closing would otherwise still be there
    // when the fixture takes its packages apart.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The Package and Element kinds both lead to the package's page, while the Library kind has a
// first page of its own.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PackageSheetPagesTest,
    testing::Values(SheetPageCase{PropertySheetKind::Package, "Orders", "CPackageGeneralPropertyPage"},
                    SheetPageCase{PropertySheetKind::Element, "Billing", "CPackageGeneralPropertyPage"},
                    SheetPageCase{PropertySheetKind::Library, "Lib", "CLibraryGeneralPropertyPage"}));

TEST_F(PackageGeneralPageTest, NameAndCodeFollowEachOtherWhileSameAsNameIsTicked)
{
    Open(billing);
    // Key clicks are used because they act as typing does and emit textEdited. "Billing" plus "s"
    // carries over to the code, then "X" typed into the code carries back, so both fields end as
    // "BillingsX".
    QTest::keyClicks(Edit("NameEdit"), "s");
    EXPECT_EQ(Edit("CodeEdit")->text(), "Billings");
    QTest::keyClicks(Edit("CodeEdit"), "X");
    EXPECT_EQ(Edit("NameEdit")->text(), "BillingsX");
    EXPECT_TRUE(page->IsModified());
}

TEST_F(PackageGeneralPageTest, SaveWritesTheFieldsAndRetitlesTheDiagramsBelowOnlyForANewName)
{
    // The three diagrams lie in the package itself, in its child and in an unrelated package, so
    // the refresh counts show how far a rename reaches.
    ClassDiagram* inOrders = factory.ProduceClassDiagram("Flow", orders);
    orders->AddDiagram(inOrders, false);
    ClassDiagram* inBilling = factory.ProduceClassDiagram("Invoices", billing);
    billing->AddDiagram(inBilling, false);
    ClassDiagram* inStock = factory.ProduceClassDiagram("Shelves", stock);
    stock->AddDiagram(inStock, false);
    FakeDiagramWindow* ordersWindow = env.host.Open(inOrders);
    FakeDiagramWindow* billingWindow = env.host.Open(inBilling);
    FakeDiagramWindow* stockWindow = env.host.Open(inStock);

    Open(orders);
    Control<QComboBox>("StereotypeCombo")->setEditText("subsystem");
    Control<QCheckBox>("UseNamespace")->click();
    Control<QPlainTextEdit>("CommentEdit")->setPlainText("All orders");
    // Unticked before the code is changed, so that the code can become "orders" while the name
    // stays "Orders". The first save then holds no new name and must refresh nothing.
    Control<QCheckBox>("SameAsName")->setChecked(false);
    Edit("CodeEdit")->setText("orders");
    page->OnPageSave();
    EXPECT_EQ(orders->GetStereoType(), "subsystem");
    EXPECT_EQ(orders->GetUseNamespace(), 1);
    EXPECT_EQ(orders->GetComment(), "All orders");
    EXPECT_EQ(orders->GetCodeName(), "orders");
    EXPECT_EQ(ordersWindow->refreshes + billingWindow->refreshes, 0);

    // Only the name changes before the second save. The counts run on from the first save, which
    // added none, so 1 means a single refresh for Orders and for Billing below it, and Stock stays
    // at 0.
    Edit("NameEdit")->setText("Sales");
    page->OnPageSave();
    EXPECT_EQ(orders->GetName(), "Sales");
    EXPECT_EQ(ordersWindow->refreshes, 1);
    EXPECT_EQ(billingWindow->refreshes, 1);
    EXPECT_EQ(stockWindow->refreshes, 0);
}

} // namespace
