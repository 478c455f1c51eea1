// Deleting packages, diagrams, elements and relations through the workspace
// document: the relations hanging on an element go with it, objects and
// states that use it as their classifier keep living without it, open
// windows and sheets close first, graphs leave the diagrams, and nothing
// inside a linked library is touched.

#include <functional>

#include <gtest/gtest.h>

#include "CZyWorkspaceDoc.h"
#include "ClassDiagram.h"
#include "DesignerTestEnvironment.h"
#include "WorkspaceTestSupport.h"
#include "ZyAssociationRelation.h"
#include "ZyClass.h"
#include "ZyGeneralizationRelation.h"
#include "ZyGraphObject.h"
#include "ZyMessage.h"
#include "ZyObject.h"
#include "ZyPackage.h"
#include "ZyState.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

// Each test starts from the same model: package P holds two classes, a relation between them, a
// relation from one class to itself, a diagram showing all four, and a child package marked as a
// library link. Tests add further content directly on the model, send the deletions through doc,
// and then read the model and the counters of the fake windows and sheets.
class ModelDeletionTest : public testing::Test
{
protected:
    ModelDeletionTest() : host(env.services), doc(host)
    {
        model = new ZyvaneModel("M");
        top = model->CreatePackage("P");
        order = top->CreateClass("Order");
        customer = top->CreateClass("Customer");
        places = top->CreateAssociationRelation("places");
        // The customer is the source end and the order the destination, so this relation appears
        // in the customer's source list and in the order's destination list. The tests read both
        // lists after a deletion.
        places->SetRelationObject(customer, order);
        self = top->CreateGeneralizationRelation("self");
        // Both ends are the same class, so a deletion that walks the source relations and then the
        // destination relations of the order meets this one twice.
        self->SetRelationObject(order, order);
        diagram = new ClassDiagram("Classes", top);
        top->AddDiagram(diagram, false);
        // The braced list needs one common element type, hence the casts to the base class. The
        // diagram ends up with four graphs, the starting number for the graph counts in the tests.
        for (ZyObjectRoot* shown : {static_cast<ZyObjectRoot*>(order), static_cast<ZyObjectRoot*>(customer),
                                    static_cast<ZyObjectRoot*>(places), static_cast<ZyObjectRoot*>(self)})
            diagram->AddGraphObject(new ZyGraphObject(diagram, shown), false);
        link = top->CreateChildPackage("Link");
        // The mark sits on the child package only. P itself is an ordinary package, so its own
        // content can be deleted while that of Link cannot.
        link->SetLibraryLink(1);
        remote = link->CreateClass("Remote");
        remoteView = new ClassDiagram("RemoteView", link);
        link->AddDiagram(remoteView, false);
        doc.m_pWorkspace->AddModel(model, false);
    }

    // Declaration order matters: host is built from env.services and doc from host, so each must
    // come after the one it uses. Destruction runs in reverse, which lets doc go while its host
    // and services still exist.
    DesignerTestEnvironment env;
    FakeWorkspaceHost host;
    CZyWorkspaceDoc doc;
    ZyvaneModel* model = nullptr;
    ZyPackage* top = nullptr;
    ZyClass* order = nullptr;
    ZyClass* customer = nullptr;
    ZyAssociationRelation* places = nullptr;
    ZyGeneralizationRelation* self = nullptr;
    ClassDiagram* diagram = nullptr;
    ZyPackage* link = nullptr;
    ZyClass* remote = nullptr;
    ClassDiagram* remoteView = nullptr;
};

TEST_F(ModelDeletionTest, ElementTakesItsRelationsAndGraphsAlong)
{
    // Window and sheets are opened before the deletion, because their counters can only record
    // what happens while they are registered with the host.
    FakeDiagramWindow* window = host.frames.Open(diagram);
    FakePropertySheet* sheet = host.frames.Sheet(order, PropertySheetKind::Element);
    FakePropertySheet* relationSheet = host.frames.Sheet(self, PropertySheetKind::Element);

    // A result of 1 means the deletion was carried out. The refused deletions in the linked
    // library test return 0.
    EXPECT_EQ(doc.DeleteElement(order, nullptr), 1);

    EXPECT_FALSE(top->SearchClass("Order"));
    EXPECT_FALSE(top->SearchAssociationRelation("places"));
    // The relation to itself was deleted once.
    EXPECT_FALSE(top->SearchGeneralizationRelation("self"));
    // The surviving end must forget the relation too, otherwise the customer would keep a pointer
    // to a deleted object.
    EXPECT_TRUE(customer->GetSourceRelationList().empty());
    EXPECT_EQ(sheet->closes, 1);
    EXPECT_EQ(relationSheet->closes, 1);
    // The window's view showed none of them: the diagram dropped the records.
    EXPECT_EQ(window->view.removed.size(), 3u);
    // Four graphs were added and three went: the order and its two relations. The assertion stops
    // the test here if the list is empty, since the next line reads its front element.
    ASSERT_EQ(diagram->m_listGraphObject.size(), 1u);
    EXPECT_EQ(diagram->m_listGraphObject.front()->GetObject(), customer);
    EXPECT_TRUE(env.services.log.isEmpty());
}

TEST_F(ModelDeletionTest, UsersOfAClassifierKeepLivingWithoutIt)
{
    ZyObject* first = top->CreateObject("first");
    ZyObject* second = top->CreateObject("second");
    ZyState* waiting = top->CreateState("waiting");
    // Two objects and a state share the classifier, so clearing only the first user, or only one
    // kind of user, would show up below.
    first->SetClassifier(order);
    second->SetClassifier(order);
    waiting->SetClassifier(order);
    diagram->AddGraphObject(new ZyGraphObject(diagram, first), false);
    FakeDiagramWindow* window = host.frames.Open(diagram);
    FakePropertySheet* sheet = host.frames.Sheet(first, PropertySheetKind::Element);

    EXPECT_EQ(doc.DeleteElement(order, nullptr), 1);

    EXPECT_EQ(first->GetClassifier(), nullptr);
    EXPECT_EQ(second->GetClassifier(), nullptr);
    EXPECT_EQ(waiting->GetClassifier(), nullptr);
    EXPECT_TRUE(top->SearchObject("first") && top->SearchObject("second") && top->SearchState("waiting"));
    // The object lost its classifier but still exists, so its open sheet is refreshed once and not
    // closed.
    EXPECT_EQ(sheet->refreshes, 1);
    EXPECT_EQ(sheet->closes, 0);
    // Only a lower bound is checked: the view has to redraw, but how often it does so is left
    // open.
    EXPECT_GE(window->view.redraws, 1);
}

TEST_F(ModelDeletionTest, RelationIsDetachedFromItsEnds)
{
    EXPECT_EQ(doc.DeleteElement(places, nullptr), 1);
    EXPECT_FALSE(top->SearchAssociationRelation("places"));
    EXPECT_TRUE(customer->GetSourceRelationList().empty());
    // The order was the destination of two relations. With "places" gone, the relation to itself
    // is the one left, which shows that only the deleted relation was unhooked.
    EXPECT_EQ(order->GetDestRelationList().size(), 1u);
    EXPECT_TRUE(top->SearchClass("Order") && top->SearchClass("Customer"));
    EXPECT_EQ(diagram->m_listGraphObject.size(), 3u);
}

TEST_F(ModelDeletionTest, PackageClosesItsWindowsAndSheetsFirst)
{
    ZyPackage* other = model->CreatePackage("Other");
    auto* elsewhere = new ClassDiagram("Elsewhere", other);
    other->AddDiagram(elsewhere, false);
    // This diagram belongs to the surviving package but shows P itself, so the graph has to be
    // removed without closing the diagram or its window.
    elsewhere->AddGraphObject(new ZyGraphObject(elsewhere, top), false);
    FakeDiagramWindow* inside = host.frames.Open(diagram);
    FakeDiagramWindow* outside = host.frames.Open(elsewhere);
    FakePropertySheet* sheet = host.frames.Sheet(customer, PropertySheetKind::Element);

    EXPECT_EQ(doc.DeletePackage(top, nullptr), 1);

    EXPECT_FALSE(model->SearchPackage("P"));
    EXPECT_EQ(inside->closes, 1);
    // The window shows a diagram of the other package, which stays, so it must remain open
    // although one of its graphs disappears.
    EXPECT_EQ(outside->closes, 0);
    EXPECT_EQ(sheet->closes, 1);
    // The package's own graph on a diagram of another package leaves it.
    EXPECT_TRUE(elsewhere->m_listGraphObject.empty());
}

// What lies inside a deleted package but shows outside it goes first: the
// graphs of its elements (nested ones too) on diagrams of other packages,
// and the relations of other packages that end on them, with their graphs,
// sheets and tree items, so nothing is left pointing at a deleted element.
TEST_F(ModelDeletionTest, PackageContentLeavesOtherPackagesClean)
{
    ZyPackage* other = model->CreatePackage("Other");
    ZyClass* buyer = other->CreateClass("Buyer");
    // The class sits one package deeper, so the search for outside references has to descend into
    // child packages and not stop at the elements directly in P.
    ZyClass* nested = top->CreateChildPackage("Inner")->CreateClass("Nested");
    ZyAssociationRelation* buys = other->CreateAssociationRelation("buys");
    // The source survives and the destination is deleted with P. The relation is owned by the
    // surviving package, so deleting the content of P alone would not reach it.
    buys->SetRelationObject(buyer, order);
    ZyGeneralizationRelation* deep = other->CreateGeneralizationRelation("deep");
    deep->SetRelationObject(buyer, nested);
    auto* elsewhere = new ClassDiagram("Elsewhere", other);
    other->AddDiagram(elsewhere, false);
    for (ZyObjectRoot* shown : {static_cast<ZyObjectRoot*>(buyer), static_cast<ZyObjectRoot*>(order),
                                static_cast<ZyObjectRoot*>(nested), static_cast<ZyObjectRoot*>(buys),
                                static_cast<ZyObjectRoot*>(deep)})
        elsewhere->AddGraphObject(new ZyGraphObject(elsewhere, shown), false);
    FakeDiagramWindow* outside = host.frames.Open(elsewhere);
    FakePropertySheet* relationSheet = host.frames.Sheet(buys, PropertySheetKind::Element);

    EXPECT_EQ(doc.DeletePackage(top, nullptr), 1);

    EXPECT_FALSE(model->SearchPackage("P"));
    EXPECT_EQ(outside->closes, 0);
    EXPECT_EQ(relationSheet->closes, 1);
    EXPECT_FALSE(other->SearchAssociationRelation("buys"));
    EXPECT_FALSE(other->SearchGeneralizationRelation("deep"));
    // The buyer was the source of both relations, so an empty list proves that each was detached
    // from its surviving end.
    EXPECT_TRUE(buyer->GetSourceRelationList().empty());
    // Only the class of the surviving package is still drawn there.
    ASSERT_EQ(elsewhere->m_listGraphObject.size(), 1u);
    EXPECT_EQ(elsewhere->m_listGraphObject.front()->GetObject(), buyer);
    // Five graphs were on the diagram and the buyer's remains. The four removed are those of the
    // two classes inside P and of the two relations that ended on them.
    EXPECT_EQ(outside->view.removed.size(), 4u);
}

TEST_F(ModelDeletionTest, NothingInsideALinkedLibraryIsDeleted)
{
    ZyPackage* inner = link->CreateChildPackage("Inner");
    FakeDiagramWindow* window = host.frames.Open(remoteView);
    // Each case wraps its call in a function, so the same checks run for a package, a diagram and
    // an element although the document has a separate method for each.
    const struct
    {
        const char* what;
        std::function<int()> remove;
    } cases[] = {
        {"package", [&] { return doc.DeletePackage(inner, nullptr); }},
        {"diagram", [&] { return doc.DeleteDiagram(remoteView, nullptr); }},
        {"element", [&] { return doc.DeleteElement(remote, nullptr); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is emptied for each case, so the exact comparison below proves one message per
        // refusal and not a total of several.
        env.services.log.clear();
        EXPECT_EQ(c.remove(), 0);
        EXPECT_EQ(env.services.log, QStringList{QStringLiteral("message:51559")});
    }
    EXPECT_TRUE(link->SearchChildPackage("Inner") && link->SearchClass("Remote"));
    EXPECT_TRUE(link->SearchDiagram("RemoteView", ClassDiagramCode));
    EXPECT_EQ(window->closes, 0);

    // The link itself goes as a whole.
    env.services.log.clear();
    EXPECT_EQ(doc.DeletePackage(link, nullptr), 1);
    EXPECT_FALSE(top->SearchChildPackage("Link"));
    // The count was still 0 after the refused deletions, so this one close comes from removing the
    // link as a whole.
    EXPECT_EQ(window->closes, 1);
    EXPECT_TRUE(env.services.log.isEmpty());
}

TEST_F(ModelDeletionTest, DiagramClosesItsWindowAndSheet)
{
    FakeDiagramWindow* window = host.frames.Open(diagram);
    // The sheet is registered for the diagram with the Diagram kind, where the other tests use the
    // Element kind. Deleting the diagram has to close this kind too.
    FakePropertySheet* sheet = host.frames.Sheet(diagram, PropertySheetKind::Diagram);

    EXPECT_EQ(doc.DeleteDiagram(diagram, nullptr), 1);

    EXPECT_FALSE(top->SearchDiagram("Classes", ClassDiagramCode));
    EXPECT_EQ(window->closes, 1);
    EXPECT_EQ(sheet->closes, 1);
    // Its elements stay in the package.
    EXPECT_TRUE(top->SearchClass("Order"));
}

} // namespace
