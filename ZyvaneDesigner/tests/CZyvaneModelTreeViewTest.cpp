// The model tree over a fixture workspace of two models and a library:
// shape, labels, pictures, order, finding, selection, double clicks and the
// diagram views' messages.

#include <vector>

#include <QApplication>
#include <QTreeWidget>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "ModelTreeFixture.h"
#include "TimedClicks.h"
#include "ZyActivity.h"
#include "ZyActor.h"
#include "ZyAggregationRelation.h"
#include "ZyComponent.h"
#include "ZyCompositionRelation.h"
#include "ZyDecision.h"
#include "ZyDependencyRelation.h"
#include "ZyDevice.h"
#include "ZyGeneralizationRelation.h"
#include "ZyMessage.h"
#include "ZyNode.h"
#include "ZyNote.h"
#include "ZyRealizeRelation.h"
#include "ZyRelationshipOfNode.h"
#include "ZyRelationshipOfNoteWithTheObject.h"
#include "ZyRelationshipOfUseCaseWithActor.h"
#include "ZyState.h"
#include "ZySwimlane.h"
#include "ZyTransition.h"

namespace {

// Drives the model tree through its public calls and checks what its items then show. The fixture
// builds the workspace and the tree; At finds an item by its path of labels, and Children joins
// the labels below an item with bars, so one string checks both content and order. Tests change
// model objects first, then let the tree follow by an Add, Insert or Update call or by a
// switchboard message, and compare the result. Selection and double click tests also read what the
// fixture's document and host recorded. The last test needs no fixture: it deletes items from a
// bare tree widget and watches the selection signal.
class ModelTreeViewTest : public testing::Test, public ModelTreeFixture
{
};

// Kind outranks name at each level: Parts comes last in the root although P sorts before S, and
// under Shop the package, the diagram, the folders and the linked library follow one another in
// that order.
TEST_F(ModelTreeViewTest, ShowsTheWorkspaceInTheTreesOneOrder)
{
    QTreeWidgetItem* root = tree->RootItem();
    ASSERT_TRUE(root);
    EXPECT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(root->text(0), "Desk");
    // The models by name, then the libraries; not the workspace's order.
    EXPECT_EQ(Children(root), "Admin|Shop|Parts");
    // "Default" has no item: its diagrams and folders stand below the model,
    // after its packages and before its linked libraries.
    EXPECT_EQ(Children(At("Shop")),
              "Billing|Overview|Class|Interface|Object|Start|End|Synchronization|AssociationRelation|Ext");
    EXPECT_EQ(Children(At("Shop/Class")), "Customer|Order");
    EXPECT_EQ(Children(At("Shop/Object")), "o1:Order");
    EXPECT_EQ(Children(At("Shop/Billing")), "Invoices|Flow|UseCase");
    EXPECT_EQ(Children(At("Shop/Billing/UseCase")), "Pay");
    EXPECT_EQ(Children(At("Shop/Ext")), "RemoteView|Class");
    EXPECT_EQ(Children(At("Admin")), "Class");
    EXPECT_EQ(Children(At("Admin/Class")), "User");
    // A library's packages are library packages: after its folders.
    EXPECT_EQ(Children(At("Parts")), "Class|Gears");
    EXPECT_EQ(Children(At("Parts/Gears")), "Assembly|Class");
    // The workspace and its models start open; later tests rely on this when they check that a
    // sort or a double click has not closed them.
    EXPECT_TRUE(root->isExpanded());
    EXPECT_TRUE(At("Shop")->isExpanded());
    EXPECT_FALSE(tree->rootIsDecorated());
}

TEST_F(ModelTreeViewTest, EveryItemCarriesItsKindObjectAndPictures)
{
    struct Case
    {
        const char* path;
        TreeNodeKind kind;
        // Null for a folder, which groups items but stands for no object of its own.
        ZyRoot* object;
        int image;
        // Differs from the plain picture only for folders, packages and libraries, such as 4 and 5
        // for a folder. Library packages share a kind but not their pictures: linked below a model
        // they use 45 and 46, inside a library 43 and 44.
        int selectedImage;
    };
    const Case cases[] = {
        {"Shop", TreeNodeModel, shop, 1, 1},
        {"Shop/Overview", TreeNodeDiagram, overview, 8, 8},
        {"Shop/Class", TreeNodeFolder, nullptr, 4, 5},
        {"Shop/Class/Order", TreeNodeElement, order, 18, 18},
        {"Shop/Interface/IPay", TreeNodeElement, pay, 19, 19},
        {"Shop/Object/o1:Order", TreeNodeElement, object, 20, 20},
        {"Shop/Start/Start1", TreeNodeElement, start, 40, 40},
        {"Shop/End/End1", TreeNodeElement, end, 41, 41},
        {"Shop/Synchronization/Bar1", TreeNodeElement, bar, 42, 42},
        {"Shop/AssociationRelation/owns", TreeNodeRelation, owns, 30, 30},
        {"Shop/Billing", TreeNodePackage, billing, 2, 3},
        {"Shop/Billing/Flow", TreeNodeDiagram, flow, 12, 12},
        {"Shop/Billing/UseCase/Pay", TreeNodeElement, payCase, 17, 17},
        {"Shop/Ext", TreeNodeLibraryPackage, ext, 45, 46},
        {"Parts", TreeNodeLibrary, parts, 43, 44},
        {"Parts/Gears", TreeNodeLibraryPackage, gears, 43, 44},
        {"Parts/Gears/Assembly", TreeNodeDiagram, assembly, 14, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto* item = ModelTreeItem::Cast(At(QString::fromLatin1(c.path)));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->Kind(), c.kind);
        EXPECT_EQ(item->Object(), c.object);
        EXPECT_EQ(item->Image(), c.image);
        EXPECT_EQ(item->SelectedImage(), c.selectedImage);
    }
    // The workspace item is checked apart from the table because its pointer is read through
    // Workspace(), not Object().
    auto* root = ModelTreeItem::Cast(tree->RootItem());
    EXPECT_EQ(root->Kind(), TreeNodeWorkspace);
    EXPECT_EQ(root->Workspace(), &workspace);
    EXPECT_EQ(root->Image(), 0);
}

// No Update call is made here: changing the flag alone must relabel the item. Because At matches
// labels, the path itself needs the star while the flag is set.
TEST_F(ModelTreeViewTest, DocumentLabelsShowAStarWhileModified)
{
    shop->SetModifyFlag(true);
    EXPECT_EQ(At("Shop*")->text(0), "Shop*");
    shop->SetModifyFlag(false);
    EXPECT_EQ(At("Shop")->text(0), "Shop");
    // This flag is not cleared again, so the star of Parts is still expected in the last check.
    parts->SetModifyFlag(true);
    EXPECT_EQ(Children(tree->RootItem()), "Admin|Shop|Parts*");
    workspace.SetModifyFlag(true);
    EXPECT_EQ(tree->RootItem()->text(0), "Desk*");
    workspace.SetModifyFlag(false);
    EXPECT_EQ(tree->RootItem()->text(0), "Desk");
    // An element's change marks its model.
    order->SetComment("changed");
    EXPECT_EQ(Children(tree->RootItem()), "Admin|Shop*|Parts*");
}

// The package gets one object of each of 27 kinds, created in an order unlike the expected one, so
// the folders cannot pass by keeping the order of insertion. Thirteen element kinds come first,
// then Start, End and Synchronization, then eleven relations.
TEST_F(ModelTreeViewTest, FoldersFollowTheFirstYieldOrderWithTheirTexts)
{
    ZyPackage* all = shop->CreatePackage("All");
    Add(all, factory.ProduceActor("a", all));
    Add(all, factory.ProduceUseCase("a", all));
    Add(all, factory.ProduceClass("a", all));
    // Classes and interfaces share their names.
    Add(all, factory.ProduceInterface("i", all));
    Add(all, factory.ProduceObject("a", all));
    Add(all, factory.ProduceState("a", all));
    Add(all, factory.ProduceActivity("a", all));
    Add(all, factory.ProduceDecision("a", all));
    Add(all, factory.ProduceSwimlane("a", all));
    Add(all, factory.ProduceComponent("a", all));
    Add(all, factory.ProduceNode("a", all));
    Add(all, factory.ProduceDevice("a", all));
    Add(all, factory.ProduceNote("a", all));
    Add(all, factory.ProduceStart("a", all));
    Add(all, factory.ProduceEnd("a", all));
    Add(all, factory.ProduceSynchronization("a", all));
    Add(all, factory.ProduceAssociationRelation("a", all));
    Add(all, factory.ProduceAggregationRelation("a", all));
    Add(all, factory.ProduceCompositionRelation("a", all));
    Add(all, factory.ProduceDependencyRelation("a", all));
    Add(all, factory.ProduceGeneralizationRelation("a", all));
    Add(all, factory.ProduceRealizeRelation("a", all));
    Add(all, factory.ProduceRelationshipOfNode("a", all));
    Add(all, factory.ProduceRelationshipOfUseCaseWithActor("a", all));
    Add(all, factory.ProduceRelationshipOfNoteWithTheObject("a", all));
    Add(all, factory.ProduceMessage("a", all));
    Add(all, factory.ProduceTransition("a", all));
    // The package is filled before it gets an item, so this one call has to build all the folders
    // and their contents.
    tree->AddPackageItem(all);

    QTreeWidgetItem* item = At("Shop/All");
    ASSERT_TRUE(item);
    EXPECT_EQ(Children(item), "Activity|Actor|Class|Component|Decision|Device|Interface|Node|Note|Object|State|"
                              "Swimlane|UseCase|Start|End|Synchronization|AggregationRelation|AssociationRelation|"
                              "CompositionRelation|DependencyRelation|GeneralizationRelation|RealizeRelation|"
                              "NodeAssociation|AnchorNoteToItem|ActorWithUseCaseAssociation|Message|Transition");
    // One picture for each folder, in the order of the names above: index 0 is Activity with 22,
    // index 16 is AggregationRelation with 31. A folder added to the list needs its number at the
    // same position here.
    const int images[] = {22, 16, 18, 25, 23, 27, 19, 26, 28, 20, 21, 24, 17, 40,
                          41, 42, 31, 30, 32, 33, 29, 34, 39, 37, 38, 36, 35};
    // Guards the loop, which indexes the pictures by the child's position.
    ASSERT_EQ(item->childCount(), static_cast<int>(std::size(images)));
    for (int i = 0; i < item->childCount(); ++i) {
        SCOPED_TRACE(item->child(i)->text(0).toStdString());
        const auto* folder = ModelTreeItem::Cast(item->child(i));
        EXPECT_EQ(folder->Kind(), TreeNodeFolder);
        EXPECT_EQ(folder->Image(), 4);
        ASSERT_EQ(folder->childCount(), 1);
        const auto* inside = ModelTreeItem::Cast(folder->child(0));
        EXPECT_EQ(inside->Image(), images[i]);
        // Indexes 0 to 15 are the element folders; 16, AggregationRelation, is the first relation.
        EXPECT_EQ(inside->Kind(), i < 16 ? TreeNodeElement : TreeNodeRelation);
    }
}

TEST_F(ModelTreeViewTest, ModelsAndLibrariesAddedLaterAreSortedByKindAndName)
{
    auto* beta = new ZyvaneModel("Beta");
    workspace.AddModel(beta, false);
    tree->AddModelItem(beta);
    EXPECT_EQ(Children(tree->RootItem()), "Admin|Beta*|Shop|Parts");
    // Adding a model also makes its item the current one. The new model already counts as
    // modified, hence the star in its path.
    EXPECT_EQ(tree->currentItem(), At("Beta*"));
    ZyPackage* axles = factory.ProducePackage("Axles", nullptr, nullptr, 1);
    workspace.AddLibrary(axles, false);
    tree->AddLibraryItem(axles);
    // Axles goes before Parts but stays behind Shop: names are compared only among the libraries.
    EXPECT_EQ(Children(tree->RootItem()), "Admin|Beta*|Shop|Axles*|Parts");
    // The open models stay open after the sort.
    EXPECT_TRUE(At("Shop")->isExpanded());
}

TEST_F(ModelTreeViewTest, TheDiagramViewsMessagesInsertItemsWhereTheyBelong)
{
    // The messages reach the tree only while it is registered here; the last lines of the test
    // take it out again.
    FrameSwitchboard& board = host.switchboard;
    board.SetModelTree(tree.get());
    // The first class of a package makes its folder in its place among the
    // folders, where it stands after a reopen too.
    ZyClass* zeta = Add(billing, factory.ProduceClass("Zeta", billing));
    // The sender passes the diagram, not the package: flow stands in billing, so the class has to
    // appear under Shop/Billing.
    EXPECT_EQ(board.TreeElementAdded(flow, zeta), 0);
    EXPECT_EQ(Children(At("Shop/Billing")), "Invoices|Flow|Class|UseCase");
    ZyClass* alpha = Add(billing, factory.ProduceClass("Alpha", billing));
    // The folder exists by now, so only the element is inserted, and before Zeta, which was added
    // earlier.
    board.TreeElementAdded(flow, alpha);
    EXPECT_EQ(Children(At("Shop/Billing/Class")), "Alpha|Zeta");

    ZyPackage* archive = billing->CreateChildPackage("Archive");
    EXPECT_EQ(board.TreePackageAdded(flow, archive), 0);
    // A new package takes its place by name among the packages, ahead of the diagram and the
    // folders.
    EXPECT_EQ(Children(At("Shop/Billing")), "Archive|Invoices|Flow|Class|UseCase");

    ZyDependencyRelation* uses = Add(shop->GetDefaultPkg(), factory.ProduceDependencyRelation("uses", nullptr));
    // The overview diagram is in the default package, which has no item, so the new folder appears
    // directly below the model.
    EXPECT_EQ(board.TreeRelationAdded(overview, uses), 0);
    EXPECT_EQ(Children(At("Shop/DependencyRelation")), "uses");
    EXPECT_EQ(ModelTreeItem::KindOf(At("Shop/DependencyRelation/uses")), TreeNodeRelation);

    // A diagram outside any package, or a kind without a folder, adds nothing.
    ClassDiagram* loose = factory.ProduceClassDiagram();
    ZyClass* lost = factory.ProduceClass();
    // The answer is 0 here as well as for the successful insertions above, so it does not tell
    // whether an item was made; the search below does.
    EXPECT_EQ(board.TreeElementAdded(loose, lost), 0);
    EXPECT_EQ(board.TreeRelationAdded(overview, order), 0);
    EXPECT_FALSE(tree->FindElementItem(lost));
    // Neither object was handed to a package, so the test destroys both itself.
    factory.DestoryClass(&lost);
    factory.DestoryClassDiagram(&loose);
    // With no tree registered, the same message must still be accepted and answer 0.
    board.SetModelTree(nullptr);
    EXPECT_EQ(board.TreeElementAdded(flow, alpha), 0);
}

// The item pointers are taken before the insertion and compared afterwards. Equal labels would not
// be enough, since a rebuilt tree shows the same texts with new items, and callers holding the old
// pointers would be left with deleted ones.
TEST_F(ModelTreeViewTest, AnInsertionChangesOnlyItsFolder)
{
    QTreeWidgetItem* orderItem = At("Shop/Class/Order");
    QTreeWidgetItem* billingItem = At("Shop/Billing");
    ZyClass* middle = Add(shop->GetDefaultPkg(), factory.ProduceClass("Dealer", nullptr));
    QTreeWidgetItem* added = tree->InsertElementItem(At("Shop"), middle);
    EXPECT_EQ(Children(At("Shop/Class")), "Customer|Dealer|Order");
    // The call is given the package's item as parent but returns the new element's item, one level
    // deeper in its folder.
    EXPECT_EQ(At("Shop/Class/Dealer"), added);
    EXPECT_EQ(At("Shop/Class/Order"), orderItem);
    EXPECT_EQ(At("Shop/Billing"), billingItem);
}

// Renaming Customer to Zed has to move it behind Order, not just change its label. Were it left in
// front, the folder would read Zed, Order, and a search for the place of Mid that counts on sorted
// neighbours could go wrong.
TEST_F(ModelTreeViewTest, ARenamedItemTakesItsPlaceAndTheNextInsertionFindsOrder)
{
    customer->SetName("Zed");
    tree->UpdateElementItem(customer);
    EXPECT_EQ(Children(At("Shop/Class")), "Order|Zed");
    tree->InsertElementItem(At("Shop"), Add(shop->GetDefaultPkg(), factory.ProduceClass("Mid", nullptr)));
    EXPECT_EQ(Children(At("Shop/Class")), "Mid|Order|Zed");
}

// The results are compared with exactly -1, 0 and 1, not just by sign, and pairs are tried both
// ways round so that the order is known to be symmetric.
TEST_F(ModelTreeViewTest, CompareItemsIsAThreeWayCompare)
{
    QTreeWidgetItem* classFolder = At("Shop/Class");
    QTreeWidgetItem* objectFolder = At("Shop/Object");
    QTreeWidgetItem* customerItem = At("Shop/Class/Customer");
    QTreeWidgetItem* orderItem = At("Shop/Class/Order");
    QTreeWidgetItem* billingItem = At("Shop/Billing");
    QTreeWidgetItem* overviewItem = At("Shop/Overview");
    struct Case
    {
        QTreeWidgetItem* left;
        QTreeWidgetItem* right;
        int result;
    };
    const Case cases[] = {
        {customerItem, orderItem, -1}, {orderItem, customerItem, 1}, {orderItem, orderItem, 0},
        {classFolder, objectFolder, -1}, {objectFolder, classFolder, 1}, {billingItem, overviewItem, -1},
        {overviewItem, billingItem, 1}, {At("Shop"), At("Admin"), 1}, {At("Admin"), At("Parts"), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left->text(0).toStdString() + " vs " + c.right->text(0).toStdString());
        EXPECT_EQ(CZyvaneModelTreeView::CompareItems(c.left, c.right), c.result);
    }
    // Names compare byte by byte: capitals before small letters.
    order->SetName("apple");
    customer->SetName("Zoo");
    // The byte of Z is 90 and that of a is 97, so Zoo comes before apple and the result is -1. A
    // compare that ignores case would give 1.
    EXPECT_EQ(CZyvaneModelTreeView::CompareItems(customerItem, orderItem), -1);

    // Kinds first, folders in their fixed order, names within a kind.
    tree->SortChildItems(At("Shop"));
    // The renamed elements are one level further down, so sorting the model's direct children must
    // give the same list as a freshly built tree.
    EXPECT_EQ(Children(At("Shop")),
              "Billing|Overview|Class|Interface|Object|Start|End|Synchronization|AssociationRelation|Ext");
}

TEST_F(ModelTreeViewTest, FindsTheItemOfEveryKindOfObject)
{
    EXPECT_EQ(tree->FindModelItem(shop), At("Shop"));
    EXPECT_EQ(tree->FindLibraryItem(parts), At("Parts"));
    // The default package has no item, so the search answers with the model's item.
    EXPECT_EQ(tree->FindPackageItem(shop->GetDefaultPkg()), At("Shop"));
    EXPECT_EQ(tree->FindPackageItem(invoices), At("Shop/Billing/Invoices"));
    EXPECT_EQ(tree->FindPackageItem(ext), At("Shop/Ext"));
    // A library is itself a package and is found by both calls, with the same item as the answer.
    EXPECT_EQ(tree->FindPackageItem(parts), At("Parts"));
    EXPECT_EQ(tree->FindPackageItem(gears), At("Parts/Gears"));
    EXPECT_EQ(tree->FindDiagramItem(flow), At("Shop/Billing/Flow"));
    EXPECT_EQ(tree->FindDiagramItem(assembly), At("Parts/Gears/Assembly"));
    EXPECT_EQ(tree->FindElementItem(order), At("Shop/Class/Order"));
    EXPECT_EQ(tree->FindElementItem(object), At("Shop/Object/o1:Order"));
    EXPECT_EQ(tree->FindElementItem(start), At("Shop/Start/Start1"));
    EXPECT_EQ(tree->FindElementItem(end), At("Shop/End/End1"));
    EXPECT_EQ(tree->FindElementItem(bar), At("Shop/Synchronization/Bar1"));
    // Relations have no search of their own and are looked up as elements.
    EXPECT_EQ(tree->FindElementItem(owns), At("Shop/AssociationRelation/owns"));
    EXPECT_EQ(tree->FindElementItem(gear), At("Parts/Gears/Class/Gear"));

    // Objects outside the workspace, or without a package, have no item.
    ZyvaneModel stranger("Stranger");
    // Models are matched by the object, and this one was never added to the workspace; its default
    // package must then lead nowhere either.
    EXPECT_FALSE(tree->FindModelItem(&stranger));
    EXPECT_FALSE(tree->FindPackageItem(stranger.GetDefaultPkg()));
    ZyClass* loose = factory.ProduceClass();
    EXPECT_FALSE(tree->FindElementItem(loose));
    factory.DestoryClass(&loose);
    EXPECT_FALSE(tree->FindDiagramItem(nullptr));
}

TEST_F(ModelTreeViewTest, SelectionQueriesGiveTheModelLibraryAndPackage)
{
    struct Case
    {
        const char* path;
        ZyvaneModel* model;
        ZyPackage* library;
        ZyPackage* package;
        // Path of the item the query writes to its out argument: the selected package's own item,
        // or the nearest one above a selected folder, diagram or element. Null when no package is
        // selected.
        const char* packageItem;
    };
    // The empty path stands for the workspace. A linked library package counts as part of the
    // model that links it: Shop/Ext/Class/Remote gives the model shop, the package ext and no
    // library, while items below Parts give a library and no model.
    const Case cases[] = {
        {"", nullptr, nullptr, nullptr, nullptr},
        {"Shop", shop, nullptr, shop->GetDefaultPkg(), "Shop"},
        {"Shop/Class/Order", shop, nullptr, shop->GetDefaultPkg(), "Shop"},
        {"Shop/Class", shop, nullptr, shop->GetDefaultPkg(), "Shop"},
        {"Shop/Billing", shop, nullptr, billing, "Shop/Billing"},
        {"Shop/Billing/Invoices", shop, nullptr, invoices, "Shop/Billing/Invoices"},
        {"Shop/Billing/Flow", shop, nullptr, billing, "Shop/Billing"},
        {"Shop/Billing/UseCase/Pay", shop, nullptr, billing, "Shop/Billing"},
        {"Shop/Ext/Class/Remote", shop, nullptr, ext, "Shop/Ext"},
        {"Parts", nullptr, parts, parts, "Parts"},
        {"Parts/Class/Bolt", nullptr, parts, parts, "Parts"},
        {"Parts/Gears/Assembly", nullptr, parts, gears, "Parts/Gears"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const QString path = QString::fromLatin1(c.path);
        tree->setCurrentItem(path.isEmpty() ? tree->RootItem() : At(path));
        // Reset for each case, so that the workspace row cannot be answered by an item left from
        // an earlier one.
        QTreeWidgetItem* out = nullptr;
        EXPECT_EQ(tree->GetSelectedModel(), c.model);
        EXPECT_EQ(tree->GetSelectedLibrary(), c.library);
        EXPECT_EQ(tree->GetSelectedPackage(&out), c.package);
        EXPECT_EQ(out, c.packageItem ? At(QString::fromLatin1(c.packageItem)) : nullptr);
        // The document took the same answers when the selection moved.
        EXPECT_EQ(document.currentPackage, c.package);
        EXPECT_EQ(document.currentModel, c.model);
        EXPECT_EQ(document.currentLibrary, c.library);
    }
    // No current item at all is a different case from the workspace being selected; the out
    // argument is left off here too.
    tree->setCurrentItem(nullptr);
    EXPECT_FALSE(tree->GetSelectedPackage());
}

TEST_F(ModelTreeViewTest, OnlyTheCurrentSelectionIsBold)
{
    // Two selections are needed: the second has to take the bold font away from the first.
    Select("Shop/Class/Order");
    Select("Shop/Billing");
    EXPECT_TRUE(At("Shop/Billing")->font(0).bold());
    EXPECT_FALSE(At("Shop/Class/Order")->font(0).bold());
    int bold = 0;
    // Walks the whole tree, since looking at the two selected items alone would miss a bold item
    // elsewhere.
    for (QTreeWidgetItemIterator it(tree.get()); *it; ++it)
        bold += (*it)->font(0).bold() ? 1 : 0;
    EXPECT_EQ(bold, 1);
}

TEST_F(ModelTreeViewTest, DoubleClickOpensDiagramsAndPropertySheets)
{
    struct Case
    {
        const char* path;
        int result;
        std::uint32_t sheetValue; // 0: no sheet
    };
    // Shop/Ext and the element below it give the value of their kind with 0x10000 added: Parts
    // gives 5 and Shop/Ext 5 | 0x10000, Order 4 and Remote 4 | 0x10000. Parts/Gears, inside its
    // own library, gives 2 like an ordinary package.
    const Case cases[] = {
        {"Shop", 1, 1},
        {"Shop/Billing", 1, 2},
        {"Shop/Class/Order", 1, 4},
        {"Shop/AssociationRelation/owns", 1, 4},
        {"Shop/Ext/Class/Remote", 1, 4 | 0x10000},
        {"Parts", 1, 5},
        {"Shop/Ext", 1, 5 | 0x10000},
        {"Parts/Gears", 1, 2},
        {"Shop/Class", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Select(QString::fromLatin1(c.path));
        host.sheetValues.clear();
        // Read after Select, so that only what the double click itself takes is counted.
        const int taken = document.selectionsTaken;
        EXPECT_EQ(tree->OnDoubleClick(), c.result);
        if (c.sheetValue) {
            ASSERT_EQ(host.sheetValues.size(), 1u);
            EXPECT_EQ(host.sheetValues[0], c.sheetValue);
            // The sheet must be for the object of the clicked item, which the value alone would
            // not show.
            EXPECT_EQ(host.sheets.back()->object, ModelTreeItem::ObjectOf(At(QString::fromLatin1(c.path))));
        } else {
            EXPECT_TRUE(host.sheetValues.empty());
        }
        // Holds for the folder as well, which opens no sheet: a double click takes the selection
        // first, whatever follows.
        EXPECT_EQ(document.selectionsTaken, taken + 1);
    }
    Select("Shop/Billing/Flow");
    // A diagram answers 0 although it opens a window, while the workspace below answers 1 although
    // it opens no sheet. The result therefore does not say whether something was opened.
    EXPECT_EQ(tree->OnDoubleClick(), 0);
    ASSERT_EQ(host.windows.size(), 1u);
    EXPECT_EQ(host.windows[0]->diagram, flow);
    tree->setCurrentItem(tree->RootItem());
    host.sheetValues.clear();
    EXPECT_EQ(tree->OnDoubleClick(), 1);
    EXPECT_TRUE(host.sheetValues.empty());
}

TEST_F(ModelTreeViewTest, DoubleClickingTheWorkspaceKeepsItOpenAndAFolderToggles)
{
    // The clicks go to real positions in the viewport, so the tree has to be shown and laid out
    // first.
    tree->show();
    const auto doubleClick = [this](QTreeWidgetItem* item) {
        // Worked out anew for each double click, because opening or closing items may move the
        // rows.
        const QPoint point = tree->visualItemRect(item).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, point);
    };
    // The workspace is open at the start, so a plain toggle would close it here.
    doubleClick(tree->RootItem());
    EXPECT_TRUE(tree->RootItem()->isExpanded());
    QTreeWidgetItem* folder = At("Shop/Class");
    // The two double clicks below check opening and then closing, which only works from a closed
    // folder.
    ASSERT_FALSE(folder->isExpanded());
    doubleClick(folder);
    EXPECT_TRUE(folder->isExpanded());
    doubleClick(folder);
    EXPECT_FALSE(folder->isExpanded());
    // No label edit was started by the clicks.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // The label editor is a line edit inside the viewport. A rename starts with a delay, so it is
    // looked for only after more than one double-click interval has passed.
    EXPECT_FALSE(tree->viewport()->findChild<QLineEdit*>());
}

TEST_F(ModelTreeViewTest, OnlyAClickWellAfterTheLastDoubleClickRenamesTheSelectedItem)
{
    using enum ClickStep;
    struct Case
    {
        const char* clicks;
        // Each step with its time in milliseconds from the start of the case.
        std::vector<TimedClick> events;
        int opens;
        bool renames;
    };
    // The second and third cases begin alike, with clicks at 0 and 1000. In the second, the double
    // click at 1150 calls off the rename that the click at 1000 would have started. In the fourth,
    // the click at 1500 comes 1350 after the double click, far enough to count as a click of its
    // own.
    const Case cases[] = {
        {"a click that merges with the first of a double click", kClickThenQuickDoubleClick, 1, false},
        {"a click, then a double click later",
         {{Press, 0}, {Release, 50}, {Press, 1000}, {Release, 1050}, {Press, 1150}, {DoubleClick, 1150}, {Release, 1200}},
         1, false},
        {"a click, a wait and a click", {{Press, 0}, {Release, 50}, {Press, 1000}, {Release, 1050}}, 0, true},
        {"a double click, a wait and a click",
         {{Press, 0}, {Release, 50}, {Press, 150}, {DoubleClick, 150}, {Release, 200}, {Press, 1500}, {Release, 1550}},
         1, true},
    };
    tree->show();
    QTreeWidgetItem* item = At("Shop/Billing/Flow");
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    // Every open of the diagram activates its window.
    const auto opens = [this]() {
        int count = 0;
        for (const auto& window : host.windows)
            count += window->activations;
        return count;
    };
    quint64 start = 100000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicks);
        // Moves the selection away, so that the first click of a case selects the item and does
        // not already find it selected.
        tree->setCurrentItem(tree->RootItem());
        // The windows and their counters live on from case to case, so only the difference belongs
        // to this one.
        const int opensBefore = opens();
        SendTimedClicks(tree->viewport(), at, start, c.events);
        // The cases are 100000 milliseconds apart in event time and the longest lasts 1550, so the
        // last click of one and the first of the next cannot merge into a double click.
        start += 100000;
        EXPECT_EQ(opens() - opensBefore, c.opens);
        // A rename waits one double-click interval for a double click that would call it off.
        if (c.renames) {
            EXPECT_TRUE(QTest::qWaitFor([this]() { return tree->viewport()->findChild<QLineEdit*>() != nullptr; }));
        } else {
            // That no editor comes can only be seen by waiting until one would have come.
            QTest::qWait(QApplication::doubleClickInterval() + 100);
            EXPECT_FALSE(tree->viewport()->findChild<QLineEdit*>());
        }
        // Escape closes the editor without taking its text. The editor is deleted later, and
        // processEvents may leave such deletions waiting, so they are sent explicitly; otherwise
        // the next case would find the old editor.
        if (QLineEdit* editor = tree->viewport()->findChild<QLineEdit*>()) {
            QTest::keyClick(editor, Qt::Key_Escape);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        ASSERT_FALSE(tree->viewport()->findChild<QLineEdit*>());
    }
    // The renames were all cancelled, so the diagram keeps its name.
    EXPECT_EQ(flow->GetName(), "Flow");
}

// Setting a name is followed by the matching Update call, which relabels the item. An object's
// label joins its own name with its class's, so o2 reads o2:Order.
TEST_F(ModelTreeViewTest, UpdatesRelabelOnlyItemsThatExist)
{
    flow->SetName("Steps");
    tree->UpdateDiagramItem(flow);
    invoices->SetName("Bills");
    tree->UpdatePackageItem(invoices);
    object->SetName("o2");
    tree->UpdateElementItem(object);
    EXPECT_EQ(Children(At("Shop/Billing")), "Bills|Steps|UseCase");
    EXPECT_EQ(Children(At("Shop/Object")), "o2:Order");
    // The default package's item is the model's: its label stays the model's.
    tree->UpdatePackageItem(shop->GetDefaultPkg());
    // At searches by label, so finding Shop shows that the item was not renamed to Default.
    EXPECT_TRUE(At("Shop"));
    // A null element has no item and must simply be ignored.
    tree->UpdateElementItem(nullptr);
}

TEST_F(ModelTreeViewTest, FocusMakesTheTreeTheActiveEditWindow)
{
    tree->show();
    tree->activateWindow();
    tree->setFocus();
    QCoreApplication::processEvents();
    // Some platforms do not give a test window the focus; the check is then left out and does not
    // fail.
    if (tree->hasFocus()) {
        EXPECT_EQ(host.switchboard.GetActiveEditWnd(), tree.get());
    }
    // The switchboard keeps a plain pointer to the active window, so a destroyed tree must no
    // longer be returned.
    tree.reset();
    EXPECT_EQ(host.switchboard.GetActiveEditWnd(), nullptr);
}

} // namespace

// Removing an item sends the tree's selection signals while the item is
// still in it; whoever follows the selection then finds the selected item
// and the items above it whole, with their kinds, not half taken apart.
TEST(ModelTreeItemTest, ItemsDeletedAroundTheSelectionAreWholeForTheSelectionSignals)
{
    enum class Deleted { TheSelectedItem, ItsFolder, ItsFoldersFolder };
    for (const Deleted deleted : {Deleted::TheSelectedItem, Deleted::ItsFolder, Deleted::ItsFoldersFolder}) {
        SCOPED_TRACE(static_cast<int>(deleted));
        QTreeWidget tree;
        auto* package = new ModelTreeItem(TreeNodePackage, nullptr);
        tree.addTopLevelItem(package);
        auto* folder = new ModelTreeItem(TreeNodeFolder, nullptr);
        package->addChild(folder);
        auto* element = new ModelTreeItem(TreeNodeElement, nullptr);
        folder->addChild(element);
        tree.expandAll();
        tree.show();
        tree.setCurrentItem(element);
        // Without a selected item the deletion would send no selection signal, and there would be
        // nothing to check.
        ASSERT_TRUE(element->isSelected());
        // The listener is connected after the selection is made, so the kinds collected here come
        // from the deletion alone.
        std::vector<TreeNodeKind> seen;
        // As the main window follows the selection: from the current item up.
        QObject::connect(&tree, &QTreeWidget::itemSelectionChanged, [&seen, &tree] {
            for (QTreeWidgetItem* up = tree.currentItem(); up; up = up->parent())
                seen.push_back(ModelTreeItem::KindOf(up));
        });
        QTreeWidgetItem* doomed = deleted == Deleted::TheSelectedItem ? element
                                  : deleted == Deleted::ItsFolder     ? static_cast<QTreeWidgetItem*>(folder)
                                                                      : static_cast<QTreeWidgetItem*>(package);
        // An item takes its children with it, so the three passes remove one, two or three levels,
        // with the selected element among them each time.
        delete doomed;
        // The loop below passes on an empty list, so the signal has to be shown to have come.
        EXPECT_FALSE(seen.empty()) << "the selection did not change";
        for (const TreeNodeKind kind : seen)
            EXPECT_TRUE(kind == TreeNodeElement || kind == TreeNodeFolder || kind == TreeNodePackage) << kind;
        // Only deleting the package empties the tree; in the other two passes it stays as the one
        // top-level item.
        EXPECT_EQ(tree.topLevelItemCount(), deleted == Deleted::ItsFoldersFolder ? 0 : 1);
    }
}
