// The frame's switchboard over fake windows and sheets and a real model: a
// model with nested and sibling packages and a package library, each with
// diagrams and elements.

#include <memory>

#include <gtest/gtest.h>

#include "ClassDiagram.h"
#include "FrameFakes.h"
#include "IEditWindow.h"
#include "SequenceDiagram.h"
#include "ZyClass.h"
#include "ZyFactory.h"
#include "ZyGraphObject.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

namespace {

// Builds two separate trees. The model holds Orders, with Billing inside it, and Stock beside it;
// the library holds Parts. Orders, Billing, Stock and Parts have one diagram each, and the class
// Order lives in Orders, so every scope has something inside and something outside it.
class FrameSwitchboardTest : public testing::Test
{
protected:
    FrameSwitchboardTest()
    {
        model = std::make_unique<ZyvaneModel>("Shop");
        orders = model->CreatePackage("Orders");
        billing = orders->CreateChildPackage("Billing");
        stock = model->CreatePackage("Stock");
        // Made by the factory without a parent, so the library does not belong to the model and
        // the destructor has to free it.
        library = factory.ProducePackage("Lib", nullptr, nullptr, 1);
        libraryChild = library->CreateChildPackage("Parts");
        orderDiagram = Diagram(orders, "OrderFlow");
        billingDiagram = Diagram(billing, "Invoices");
        stockDiagram = Diagram(stock, "Shelves");
        libraryDiagram = Diagram(libraryChild, "Catalogue");
        orderClass = factory.ProduceClass("Order", orders);
        orders->AddClass(orderClass, false);
    }
    ~FrameSwitchboardTest() override
    {
        // The fakes keep bare pointers to diagrams, packages and classes, so they go first. The
        // library follows, and the model is freed after this body with the other members.
        host.windows.clear();
        host.sheets.clear();
        factory.DestoryPackage(&library);
    }

    ClassDiagram* Diagram(ZyPackage* package, const char* name)
    {
        ClassDiagram* diagram = factory.ProduceClassDiagram(name, package);
        package->AddDiagram(diagram, false);
        return diagram;
    }

    FrameSwitchboard& board() { return host.switchboard; }

    // Members are destroyed from the bottom up: the model goes before the factory, and the host
    // with its switchboard goes last.
    FakeFrameHost host;
    ZyFactory factory;
    std::unique_ptr<ZyvaneModel> model;
    ZyPackage* orders;
    ZyPackage* billing;
    ZyPackage* stock;
    ZyPackage* library;
    ZyPackage* libraryChild;
    ClassDiagram* orderDiagram;
    ClassDiagram* billingDiagram;
    ClassDiagram* stockDiagram;
    ClassDiagram* libraryDiagram;
    ZyClass* orderClass;
};

TEST_F(FrameSwitchboardTest, ClosingAModelClosesItsWindowsAndSheets)
{
    FakeDiagramWindow* a = host.Open(orderDiagram);
    FakeDiagramWindow* b = host.Open(billingDiagram);
    FakeDiagramWindow* c = host.Open(stockDiagram);
    FakeDiagramWindow* lib = host.Open(libraryDiagram);
    FakePropertySheet* packageSheet = host.Sheet(orders, PropertySheetKind::Package);
    FakePropertySheet* classSheet = host.Sheet(orderClass, PropertySheetKind::Element);
    FakePropertySheet* librarySheet = host.Sheet(library, PropertySheetKind::Library);

    // Windows and sheets are closed by separate calls; neither call does the work of the other.
    board().CloseDiagramsOfModel(model.get());
    EXPECT_EQ(board().ClosePropertiesOfModel(model.get()), 0);
    // Exactly one close each, including the window of the nested Billing package. A window that
    // was not dropped from the list after closing could be counted twice.
    for (FakeDiagramWindow* w : {a, b, c})
        EXPECT_EQ(w->closes, 1);
    EXPECT_EQ(packageSheet->closes, 1);
    EXPECT_EQ(classSheet->closes, 1);
    EXPECT_EQ(lib->closes, 0);
    EXPECT_EQ(librarySheet->closes, 0);
    EXPECT_EQ(board().DiagramWindows(), std::vector<IDiagramWindow*>{lib});
    EXPECT_EQ(board().PropertySheets(), std::vector<IPropertySheet*>{librarySheet});
    // Without a model the call reports -1, while the successful call above returned 0.
    EXPECT_EQ(board().ClosePropertiesOfModel(nullptr), -1);
}

TEST_F(FrameSwitchboardTest, ClosingAPackageClosesItsSubtreeButNotItsSiblings)
{
    FakeDiagramWindow* a = host.Open(orderDiagram);
    FakeDiagramWindow* b = host.Open(billingDiagram);
    FakeDiagramWindow* c = host.Open(stockDiagram);
    FakePropertySheet* billingSheet = host.Sheet(billing, PropertySheetKind::Package);
    FakePropertySheet* stockSheet = host.Sheet(stock, PropertySheetKind::Package);
    // A sheet about a diagram belongs to the package holding that diagram, so this one falls under
    // Orders through Billing.
    FakePropertySheet* diagramSheet = host.Sheet(billingDiagram, PropertySheetKind::Diagram);

    // Billing is reached because it lies inside Orders. Stock has the same model but not the same
    // branch, so its window and sheet stay.
    board().CloseDiagramsOfPackage(orders);
    board().ClosePropertiesOfPackage(orders);
    EXPECT_EQ(a->closes, 1);
    EXPECT_EQ(b->closes, 1);
    EXPECT_EQ(c->closes, 0);
    EXPECT_EQ(billingSheet->closes, 1);
    EXPECT_EQ(diagramSheet->closes, 1);
    EXPECT_EQ(stockSheet->closes, 0);
    EXPECT_EQ(board().DiagramWindows().size(), 1u);
    EXPECT_EQ(board().ClosePropertiesOfPackage(nullptr), -1);
}

TEST_F(FrameSwitchboardTest, ClosingALibraryLeavesModelWindowsOpen)
{
    FakeDiagramWindow* modelWindow = host.Open(orderDiagram);
    FakeDiagramWindow* libraryWindow = host.Open(libraryDiagram);
    FakePropertySheet* partsSheet = host.Sheet(libraryChild, PropertySheetKind::Package);
    FakePropertySheet* librarySheet = host.Sheet(library, PropertySheetKind::Library);
    FakePropertySheet* modelSheet = host.Sheet(model.get(), PropertySheetKind::Model);

    board().CloseDiagramsOfLibrary(library);
    // The scope takes in the library's own sheet as well as that of its child package; the sheet
    // of the model stays.
    board().ClosePropertiesOfLibrary(library);
    EXPECT_EQ(libraryWindow->closes, 1);
    EXPECT_EQ(modelWindow->closes, 0);
    EXPECT_EQ(partsSheet->closes, 1);
    EXPECT_EQ(librarySheet->closes, 1);
    EXPECT_EQ(modelSheet->closes, 0);
    EXPECT_EQ(board().DiagramWindows(), std::vector<IDiagramWindow*>{modelWindow});
}

TEST_F(FrameSwitchboardTest, RetitlingAndSavingReachExactlyTheWindowsInScope)
{
    FakeDiagramWindow* a = host.Open(orderDiagram);
    FakeDiagramWindow* b = host.Open(billingDiagram);
    FakeDiagramWindow* lib = host.Open(libraryDiagram);
    // The scopes overlap on purpose. The Orders window is hit by the model and by the single
    // diagram, Billing by its package and by the model, and the library by its own call only,
    // which gives 2, 2 and 1.
    board().RetitleDiagramsOfPackage(billing);
    board().RetitleDiagramsOfModel(model.get());
    board().RetitleDiagramsOfLibrary(library);
    board().RetitleDiagram(orderDiagram);
    EXPECT_EQ(a->refreshes, 2);
    EXPECT_EQ(b->refreshes, 2);
    EXPECT_EQ(lib->refreshes, 1);

    // Counted the same way: the model call reaches Orders and Billing, the package call reaches
    // Billing again, and the library call reaches only the library, which gives 1, 2 and 1.
    board().SaveGraphsOfModel(model.get());
    board().SaveGraphsOfPackage(billing);
    board().SaveGraphsOfLibrary(library);
    EXPECT_EQ(a->view.saves, 1);
    EXPECT_EQ(b->view.saves, 2);
    EXPECT_EQ(lib->view.saves, 1);

    board().RedrawDiagram(orderDiagram);
    // Rebuilding updates the page size and redraws, whereas the plain redraw above leaves the page
    // size alone.
    board().RebuildDiagram(billingDiagram);
    EXPECT_EQ(a->view.redraws, 1);
    EXPECT_EQ(b->view.redraws, 1);
    EXPECT_EQ(b->view.pageUpdates, 1);
}

TEST_F(FrameSwitchboardTest, OpenDiagramActivatesAnOpenWindowAndWithoutADiagramAlwaysOpensANewOne)
{
    FakeDiagramWindow* first = host.Open(orderDiagram);
    EXPECT_EQ(first->diagramType, orderDiagram->GetType());
    EXPECT_EQ(first->showState, 3);
    EXPECT_EQ(board().OpenDiagram(0, orderDiagram), 0);
    EXPECT_EQ(host.windows.size(), 1u);
    // One activation from the first opening and one from the repeated request, which finds the
    // window instead of creating another.
    EXPECT_EQ(first->activations, 2);

    // Both new windows show a null diagram here, since the fake view supplies none. The second
    // request must still not be matched to the first window.
    board().OpenDiagram(6, nullptr);
    board().OpenDiagram(6, nullptr);
    // Guards the indexing below; entry 0 is the window opened first, entries 1 and 2 are the new
    // ones.
    ASSERT_EQ(host.windows.size(), 3u);
    EXPECT_TRUE(host.windows[1]->madeNew);
    EXPECT_EQ(host.windows[1]->diagramType, 6);
    EXPECT_EQ(board().DiagramWindows().size(), 3u);
}

TEST_F(FrameSwitchboardTest, CloseDiagramReportsWhetherAWindowWasClosed)
{
    host.Open(orderDiagram);
    // The results read against habit: 0 means that no window showed the diagram, -1 that one was
    // closed. The second close of the same diagram therefore gives 0.
    EXPECT_EQ(board().CloseDiagram(stockDiagram), 0);
    EXPECT_EQ(board().CloseDiagram(orderDiagram), -1);
    EXPECT_EQ(board().CloseDiagram(orderDiagram), 0);
    // A window the list does not hold.
    EXPECT_EQ(board().DiagramWndClosed(nullptr), 0);
}

TEST_F(FrameSwitchboardTest, RemovingAGraphWithoutAWindowRemovesItFromTheModel)
{
    auto* graph = new ZyGraphObject(nullptr, orderClass);
    // The graph is placed on a diagram in Stock while its class lives in Orders, so removing the
    // graph can be told apart from touching the element.
    ASSERT_EQ(stockDiagram->AddGraphObject(graph, true), 1);
    ASSERT_EQ(stockDiagram->m_listGraphObject.size(), 1u);
    board().RemoveGraphOfObject(stockDiagram, graph);
    EXPECT_TRUE(stockDiagram->m_listGraphObject.empty());
    // The element stays in its package.
    EXPECT_TRUE(orders->SearchClass("Order"));
}

TEST_F(FrameSwitchboardTest, RemovingAGraphOfAnOpenDiagramGoesThroughItsView)
{
    auto* graph = new ZyGraphObject(nullptr, orderClass);
    ASSERT_EQ(orderDiagram->AddGraphObject(graph, true), 1);
    FakeDiagramWindow* window = host.Open(orderDiagram);
    // The fake view now answers that it handled the graph, and the switchboard then has to leave
    // the diagram's list alone.
    window->view.showsGraphs = true;
    board().RemoveGraphOfObject(orderDiagram, graph);
    EXPECT_EQ(window->view.removed, std::vector<ZyGraphObject*>{graph});
    // The view deletes it; the fake did not, so it is still listed.
    EXPECT_EQ(orderDiagram->m_listGraphObject.size(), 1u);

    // A view that shows no graph of it leaves the work to the switchboard.
    window->view.showsGraphs = false;
    // The same graph can be used again because the fake view deleted nothing the first time.
    board().RemoveGraphOfObject(orderDiagram, graph);
    EXPECT_TRUE(orderDiagram->m_listGraphObject.empty());
}

TEST_F(FrameSwitchboardTest, ShowPropertiesKeepsOneSheetPerObject)
{
    // A missing object is refused with -1; with an object the calls below return 0, whether or not
    // a sheet was made.
    EXPECT_EQ(board().ShowProperties(nullptr, PropertiesRequest(PropertySheetKind::Element)), -1);
    FakePropertySheet* sheet = host.Sheet(orderClass, PropertySheetKind::Element);
    EXPECT_EQ(sheet->shows, 1);
    EXPECT_EQ(board().ShowProperties(orderClass, PropertiesRequest(PropertySheetKind::Element)), 0);
    // Another kind for the same object activates the sheet it has.
    EXPECT_EQ(board().ShowProperties(orderClass, PropertiesRequest(PropertySheetKind::Package, true)), 0);
    EXPECT_EQ(host.sheets.size(), 1u);
    // One activation when the sheet was made and one for each of the two repeated requests. It was
    // shown only once.
    EXPECT_EQ(sheet->activations, 3);

    host.refuseSheets = true;
    // The host returns no sheet, yet the call still gives 0. What matters is that the null does
    // not enter the list, which keeps its one entry.
    EXPECT_EQ(board().ShowProperties(orders, PropertiesRequest(PropertySheetKind::Package)), 0);
    EXPECT_EQ(board().PropertySheets().size(), 1u);
}

TEST_F(FrameSwitchboardTest, SingleSheetMessagesActOnTheFirstMatchOfTheirKind)
{
    FakePropertySheet* diagramSheet = host.Sheet(orderDiagram, PropertySheetKind::Diagram);
    FakePropertySheet* classSheet = host.Sheet(orderClass, PropertySheetKind::Element);
    // The diagram has a sheet, but of the Diagram kind, so the element call does not match it and
    // leaves it open for the checks below.
    EXPECT_EQ(board().CloseElementProperties(orderDiagram), 0);
    // The last argument chooses the action: 0 refreshes the sheet and 1, used further down, closes
    // it. The result is 0 both times.
    EXPECT_EQ(board().UpdateElementProperties(orderClass, 0), 0);
    EXPECT_EQ(classSheet->refreshes, 1);
    // Here -1 means that a sheet was found and refreshed, and 0 that the object has none, as for
    // the Stock package below.
    EXPECT_EQ(board().RefreshProperties(orderDiagram), -1);
    EXPECT_EQ(diagramSheet->refreshes, 1);
    EXPECT_EQ(board().RefreshProperties(stock), 0);
    EXPECT_EQ(board().CloseDiagramProperties(orderDiagram), -1);
    EXPECT_EQ(board().CloseDiagramProperties(orderDiagram), 0);
    EXPECT_EQ(board().UpdateElementProperties(orderClass, 1), 0);
    EXPECT_EQ(classSheet->closes, 1);
    EXPECT_TRUE(board().PropertySheets().empty());
    // The sheet reported itself when it closed and is no longer listed, so a second report finds
    // nothing. The pointer is still valid because the host keeps closed sheets.
    EXPECT_EQ(board().PropertiesClosed(classSheet), 0);
}

TEST_F(FrameSwitchboardTest, SheetWithoutAParentPackageIsInNoScope)
{
    // Produced without a package, so no chain of parents leads to a model, a package or a library,
    // and none of the three scopes may claim its sheet.
    ZyClass* loose = factory.ProduceClass();
    FakePropertySheet* sheet = host.Sheet(loose, PropertySheetKind::Element);
    board().ClosePropertiesOfModel(model.get());
    board().ClosePropertiesOfPackage(orders);
    board().ClosePropertiesOfLibrary(library);
    EXPECT_EQ(sheet->closes, 0);
    // The sheet still points to the class, so it is dropped before the class is freed. No package
    // owns the class, which leaves freeing it to the test.
    host.sheets.clear();
    factory.DestoryClass(&loose);
}

} // namespace
