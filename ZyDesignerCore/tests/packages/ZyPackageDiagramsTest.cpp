// The diagram registers of a package and the binding of graphic objects to
// the package's registers: drawing, adding and cutting whole diagrams.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ActivityDiagram.h"
#include "ClassDiagram.h"
#include "FakeClassifier.h"
#include "SequenceDiagram.h"
#include "UseCaseDiagram.h"
#include "ZyActor.h"
#include "ZyAssociationRelation.h"
#include "ZyClass.h"
#include "ZyGraphObject.h"
#include "ZyInterface.h"
#include "ZyPackage.h"
#include "ZyUseCase.h"
#include "ZyvaneModel.h"

namespace {

// Looks first and creates only when nothing is found, so the tests get the package whether or not
// the model already holds it.
ZyPackage* DefaultOf(ZyvaneModel& model)
{
    if (ZyPackage* found = model.SearchPackage("Default"))
        return found;
    return model.CreatePackage("Default");
}

// Places an element on a diagram; with `draw` the diagram registers it in
// its package, as the drawing tools do.
ZyGraphObject* Show(ZyObjectRoot* element, ZyDiagram* diagram, bool draw = false)
{
    // The diagram takes the graphic object over, so the returned pointer is for looking and must
    // not be deleted while the diagram holds it. Without `draw` the element is shown but not put
    // into a package.
    auto* graph = new ZyGraphObject(nullptr, element);
    diagram->AddGraphObject(graph, draw);
    return graph;
}

} // namespace

// Follows diagrams of one name through adding, searching, visiting and cutting. A clash counts
// within one kind, so a class diagram and a use case diagram may both be called Main.
TEST(ZyPackageDiagrams, NamesAreUniquePerKindAndClashesRenameOnRequest)
{
    ZyPackage package("P", nullptr, nullptr, 0);
    auto* main = new ClassDiagram("Main", nullptr);
    ASSERT_EQ(package.AddClassDiagram(main, false), 1);
    EXPECT_EQ(main->GetParentPkg(), &package);
    EXPECT_EQ(package.AddClassDiagram(main, true), 0) << "held already";

    std::unique_ptr<ClassDiagram> again(new ClassDiagram("Main", nullptr));
    EXPECT_EQ(package.AddClassDiagram(again.get(), false), 0);
    EXPECT_EQ(again->GetName(), "Main");
    // The general AddDiagram chooses the register by the diagram's type, so it meets the same
    // clash as AddClassDiagram.
    ASSERT_EQ(package.AddDiagram(again.get(), true), 1);
    EXPECT_EQ(again.release()->GetName(), "Main_Copy");
    auto* third = new ClassDiagram("Main", nullptr);
    // The suffix is added until the name is free: Main is taken, Main_Copy is taken, so the result
    // is Main_Copy_Copy.
    ASSERT_EQ(package.AddClassDiagram(third, true), 1);
    EXPECT_EQ(third->GetName(), "Main_Copy_Copy");
    auto* useCases = new UseCaseDiagram("Main", nullptr);
    EXPECT_EQ(package.AddUseCaseDiagram(useCases, false), 1) << "another kind may share the name";

    EXPECT_EQ(package.SearchClassDiagram("Main"), main);
    EXPECT_EQ(package.SearchDiagram("Main", UseCaseDiagramCode), useCases);
    EXPECT_EQ(package.SearchDiagram("Main", ObjectDiagramCode), nullptr);
    EXPECT_EQ(package.SearchDiagram(third), third);
    // No register takes these type codes, so adding and both ways of searching must fail. The
    // diagram is a local object, which a package must not come to own.
    for (int code : {0, 10})
    {
        EXPECT_EQ(package.SearchDiagram("Main", code), nullptr) << code;
        ZyDiagram odd("Odd", nullptr, code);
        EXPECT_EQ(package.AddDiagram(&odd, true), 0) << code;
        EXPECT_EQ(package.SearchDiagram(&odd), nullptr) << code;
    }
    EXPECT_EQ(package.AddDiagram(nullptr, true), 0);

    // A diagram another package holds is refused.
    ZyPackage other("Other", nullptr, nullptr, 0);
    // The other package has no diagram of this name and renaming is allowed, so the refusal comes
    // from the present owner alone.
    EXPECT_EQ(other.AddClassDiagram(third, true), 0);
    EXPECT_EQ(third->GetParentPkg(), &package);

    std::vector<std::string> visited;
    // Captures nothing and reaches the vector through the data pointer. It joins type and name, so
    // a class diagram Main is recorded as 2Main.
    auto record = [](ZyDiagram* d, void* data) {
        static_cast<std::vector<std::string>*>(data)->push_back(std::to_string(d->GetType()) + d->GetName());
    };
    EXPECT_EQ(package.TraverseDiagram(record, &visited), 1);
    // The use case diagram was added last but is visited first: kinds come in order of their type,
    // and within a kind here in the order they were added.
    EXPECT_EQ(visited, (std::vector<std::string>{"1Main", "2Main", "2Main_Copy", "2Main_Copy_Copy"}));

    // The flag is off, so elements would be left alone. The cut diagram belongs to the caller,
    // which has to delete it.
    ClassDiagram* cut = package.CutClassDiagram("Main_Copy", false);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->GetParentPkg(), nullptr);
    delete cut;
    EXPECT_EQ(package.DelClassDiagram("Main_Copy"), 0);
    EXPECT_EQ(package.DelUseCaseDiagram("Main"), 1);
    // Cutting by pointer returns the diagram once; the second call no longer finds it and returns
    // null.
    EXPECT_EQ(package.CutDiagram(third), third);
    EXPECT_EQ(package.CutDiagram(third), nullptr);
    delete third;
}

// Takes three routes: deleting by pointer, cutting by pointer and deleting by name. The diagrams
// are empty, so a mark can only come from the diagram itself and not from an element deleted with
// it.
TEST(ZyPackageDiagrams, EveryCutOrDeleteOfADiagramMarksThePackage)
{
    ZyvaneModel model("M");
    ZyPackage* package = model.CreatePackage("P");
    package->AddSequenceDiagram(new SequenceDiagram("Empty", nullptr), false);
    package->AddClassDiagram(new ClassDiagram("Empty", nullptr), false);
    package->AddActivityDiagram(new ActivityDiagram("Empty", nullptr), false);

    model.SetModifyFlag(false);
    // All three diagrams are named Empty, so the type code is needed to pick the right one.
    EXPECT_EQ(package->DelDiagram(package->SearchDiagram("Empty", SequenceDiagramCode)), 1);
    EXPECT_TRUE(model.GetModifyFlag());
    model.SetModifyFlag(false);
    std::unique_ptr<ZyDiagram> cut(package->CutDiagram(package->SearchClassDiagram("Empty")));
    ASSERT_NE(cut, nullptr);
    EXPECT_TRUE(model.GetModifyFlag());
    model.SetModifyFlag(false);
    EXPECT_EQ(package->DelActivityDiagram("Empty", true), 1);
    EXPECT_TRUE(model.GetModifyFlag());
}

// First shows Only, Shared and a shortcut to Foreign; Second shows Shared as well; Third shows
// Kept. Deleting First with the flag may therefore take Only and nothing else.
TEST(ZyPackageDiagrams, DeletingADiagramDeletesElementsOnlyWithTheFlagAndNothingShowsThem)
{
    ZyPackage package("P", nullptr, nullptr, 0);
    ZyClass* only = package.CreateClass("Only");
    ZyClass* shared = package.CreateClass("Shared");
    ZyClass* kept = package.CreateClass("Kept");
    ZyPackage elsewhere("Elsewhere", nullptr, nullptr, 0);
    ZyClass* foreign = elsewhere.CreateClass("Foreign");

    auto* first = new ClassDiagram("First", nullptr);
    auto* second = new ClassDiagram("Second", nullptr);
    auto* third = new ClassDiagram("Third", nullptr);
    package.AddClassDiagram(first, false);
    package.AddClassDiagram(second, false);
    package.AddClassDiagram(third, false);
    Show(only, first);
    Show(shared, first);
    Show(shared, second);
    ZyGraphObject* shortcut = Show(foreign, first);
    // Marks the graphic object as a mere pointer to an element of another package, which the
    // deletion has to leave in place.
    shortcut->SetShortcut(1);
    Show(kept, third);

    EXPECT_EQ(package.DelClassDiagram(first, true), 1);
    EXPECT_EQ(package.SearchClass("Only"), nullptr);
    EXPECT_EQ(package.SearchClass("Shared"), shared) << "still shown on another diagram";
    EXPECT_EQ(elsewhere.SearchClass("Foreign"), foreign) << "shortcut elements survive";
    // The element survives but its graphic object went with the diagram, so it must no longer
    // count as shown.
    EXPECT_FALSE(foreign->HaveGraphObject());

    EXPECT_EQ(package.DelDiagram(third), 1);
    EXPECT_EQ(package.SearchClass("Kept"), kept) << "DelDiagram never deletes elements";
    EXPECT_FALSE(kept->HaveGraphObject());
}

// Deleting an element with the diagram also deletes its relations, whose
// graphic objects may lie on the very diagram being cut.
TEST(ZyPackageDiagrams, CuttingADiagramSurvivesRelationsDeletedWithTheirEnds)
{
    ZyPackage package("P", nullptr, nullptr, 0);
    ZyClass* a = package.CreateClass("A");
    ZyClass* b = package.CreateClass("B");
    ZyAssociationRelation* link = package.CreateAssociationRelation("Link");
    // Ties the relation to both classes, so deleting either of them deletes the relation too.
    link->SetRelationObject(a, b);
    auto* diagram = new ClassDiagram("D", nullptr);
    package.AddClassDiagram(diagram, false);
    // The relation is placed between its two ends. Deleting the first class then removes the next
    // entry of the list while the cut is still working through it.
    Show(a, diagram);
    Show(link, diagram);
    Show(b, diagram);

    std::unique_ptr<ClassDiagram> cut(package.CutClassDiagram(diagram, true));
    ASSERT_NE(cut, nullptr);
    EXPECT_TRUE(package.m_listClass.empty());
    EXPECT_TRUE(package.m_listAssociationRelation.empty());
    // Three graphic objects were placed; those of the two classes remain.
    EXPECT_EQ(cut->m_listGraphObject.size(), 2u) << "the relation's graphic object went with it";
}

// Drawing must always end with the element in the package, so clashes are settled by renaming. A
// clash can come from another class, from an interface of the same name or from a code name alone.
TEST(ZyPackageDiagrams, DrawingRegistersWithCopyNames)
{
    ZyPackage package("P", nullptr, nullptr, 0);
    auto* diagram = new ClassDiagram("D", nullptr);
    package.AddClassDiagram(diagram, false);

    // Made free, and made with the package recorded but not registered.
    auto* first = new ZyClass("Order", nullptr);
    // Names the package as its parent without being in its list. Drawing must still register it
    // and not take the parent pointer as proof.
    auto* second = new ZyClass("Order", &package);
    auto* third = new ZyClass("Order", nullptr);
    // The order matters for the names: the first keeps Order, the second becomes Order_Copy and
    // the third Order_Copy_Copy.
    for (ZyClass* cls : {first, second, third})
        Show(cls, diagram, true);
    EXPECT_EQ(first->GetName(), "Order");
    EXPECT_EQ(second->GetName(), "Order_Copy");
    EXPECT_EQ(third->GetName(), "Order_Copy_Copy");
    EXPECT_EQ(package.m_listClass.size(), 3u);
    for (ZyClass* cls : {first, second, third})
        EXPECT_EQ(cls->GetParentPkg(), &package);

    // An interface holds the name: the drawn class is renamed, never left
    // outside every package.
    package.CreateInterface("Shape");
    auto* shape = new ZyClass("Shape", nullptr);
    Show(shape, diagram, true);
    EXPECT_EQ(shape->GetName(), "Shape_Copy");
    // Searching by pointer shows that this very class is in the register, whatever name it ended
    // up with.
    EXPECT_EQ(package.SearchClass(shape), shape);

    // An interface holds the code name the new class takes from its name.
    package.CreateInterface("IBrush")->SetCodeName("Brush");
    auto* brush = new ZyClass("Brush", nullptr);
    // The name Brush is free, since the interface is called IBrush, but its code name Brush is
    // taken. So the class keeps its name and only its code name gets the suffix.
    Show(brush, diagram, true);
    EXPECT_EQ(brush->GetName(), "Brush");
    EXPECT_EQ(brush->GetCodeName(), "Brush_Copy");
    EXPECT_EQ(package.SearchClass(brush), brush);
}

// The counterpart of drawing: without the rename flag a clash is an answer of 0, and the element
// stays outside the package.
TEST(ZyPackageDiagrams, BindingRefusesWhatTheRegisterRefuses)
{
    ZyPackage package("P", nullptr, nullptr, 1);
    package.CreateInterface("Shape");
    ZyGraphObject graph(nullptr, new ZyClass("Shape", nullptr));
    package.SetModifyFlag(false);
    EXPECT_EQ(package.AddObjectOfGraphToPackage(&graph, false), 0);
    EXPECT_EQ(graph.GetObject()->GetParentPkg(), nullptr);
    EXPECT_EQ(package.m_listClass.size(), 0u);
    // The element has no parent package, so there is nothing to take it out of. The call still
    // returns the graphic object, unlike the cases it passes over, which give null.
    EXPECT_EQ(package.DelObjectOfGraphFromPackage(&graph, true), &graph) << "an unowned element stays bound";
    // SetObject hands back the element it replaces. Unbinding comes before the delete, so the
    // graphic object never points at freed memory.
    ZyObjectRoot* element = graph.SetObject(nullptr);
    delete element;
}

// Three graphic objects are none of the package's business: one without an element, one that is a
// shortcut and one whose element another package holds. Both calls must turn them down and change
// nothing.
TEST(ZyPackageDiagrams, BindingPassesOverShortcutsAndOtherPackagesElements)
{
    ZyPackage package("P", nullptr, nullptr, 1);
    ZyPackage other("Other", nullptr, nullptr, 0);
    ZyActor* mine = package.CreateActor("Mine");
    ZyActor* theirs = other.CreateActor("Theirs");

    ZyGraphObject empty;
    ZyGraphObject shortcut(nullptr, mine);
    shortcut.SetShortcut(1);
    ZyGraphObject foreign(nullptr, theirs);
    package.SetModifyFlag(false);
    for (ZyGraphObject* graph : {&empty, &shortcut, &foreign})
    {
        EXPECT_EQ(package.AddObjectOfGraphToPackage(graph, true), 0);
        EXPECT_EQ(package.DelObjectOfGraphFromPackage(graph, true), nullptr);
    }
    // Checked after the loop, so it covers adding and deleting for all three graphic objects.
    EXPECT_FALSE(package.GetModifyFlag());
    EXPECT_EQ(shortcut.GetObject(), mine);
    EXPECT_EQ(foreign.GetObject(), theirs);

    ZyGraphObject own(nullptr, mine);
    // Adding returns 1 although the actor is registered already, and the list does not grow.
    EXPECT_EQ(package.AddObjectOfGraphToPackage(&own, true), 1);
    EXPECT_TRUE(package.GetModifyFlag()) << "found itself: nothing changes but the mark";
    EXPECT_EQ(package.m_listActor.size(), 1u);

    // A kind no register takes: nothing registered, still handled.
    zytest::FakeClassifier odd("Odd", TypeCodeNone);
    ZyGraphObject oddGraph(nullptr, &odd);
    package.SetModifyFlag(false);
    EXPECT_EQ(package.AddObjectOfGraphToPackage(&oddGraph, true), 1);
    EXPECT_TRUE(package.GetModifyFlag());
    EXPECT_EQ(odd.GetParentPkg(), nullptr);
    // Takes the elements off the local graphic objects by hand, so none is still bound when they
    // are destroyed.
    oddGraph.SetObject(nullptr);
    own.SetObject(nullptr);
    shortcut.SetObject(nullptr);
    foreign.SetObject(nullptr);
}

// The element goes when two things meet: the flag is set and no other graphic object shows it. The
// steps below fail first one condition, then the other, before meeting both.
TEST(ZyPackageDiagrams, CuttingTheLastGraphicObjectWithTheFlagDeletesTheElement)
{
    ZyPackage package("P", nullptr, nullptr, 0);
    auto* diagram = new UseCaseDiagram("D", nullptr);
    package.AddUseCaseDiagram(diagram, false);
    ZyActor* actor = package.CreateActor("User");
    ZyGraphObject* one = Show(actor, diagram);
    ZyGraphObject* two = Show(actor, diagram);

    EXPECT_EQ(diagram->DelGraphObject(one, true), 1);
    EXPECT_EQ(package.SearchActor("User"), actor) << "another graphic object still shows it";
    // Nothing shows the actor after this, but the flag is off, so it stays in the package. The cut
    // graphic object comes back unbound and is owned by the test.
    std::unique_ptr<ZyGraphObject> cut(diagram->CutGraphObject(two, false));
    EXPECT_EQ(cut->GetObject(), nullptr);
    EXPECT_EQ(package.SearchActor("User"), actor) << "no delete flag";
    // The actor is shown once more, so that the next delete can remove its last graphic object
    // with the flag set.
    ZyGraphObject* last = Show(actor, diagram);
    EXPECT_EQ(diagram->DelGraphObject(last, true), 1);
    EXPECT_EQ(package.SearchActor("User"), nullptr);
}

// The diagram is filled before it belongs to a package, so its elements are free at first. Adding
// it registers them, and an element whose name the package already holds gives way to the
// registered one.
TEST(ZyPackageDiagrams, AddingADiagramMergesStandInsAndTheirRelations)
{
    ZyPackage package("P", nullptr, nullptr, 0);
    ZyActor* user = package.CreateActor("User");
    auto* diagram = new UseCaseDiagram("D", nullptr);
    // Bears the name of the registered actor but is a different object. After the diagram is
    // added, use the registered actor and not this pointer.
    auto* standIn = new ZyActor("User", nullptr);
    auto* buy = new ZyUseCase("Buy", nullptr);
    ZyGraphObject* userGraph = Show(standIn, diagram);
    Show(buy, diagram);
    auto* link = new ZyAssociationRelation("link", nullptr);
    link->SetRelationObject(standIn, buy);
    Show(link, diagram);

    ASSERT_EQ(package.AddUseCaseDiagram(diagram, false), 1);
    EXPECT_EQ(userGraph->GetObject(), user);
    EXPECT_EQ(package.m_listActor.size(), 1u);
    EXPECT_EQ(link->GetSource(), user) << "the registered namesake takes the relation over";
    EXPECT_EQ(link->GetParentPkg(), &package);
    // No use case called Buy was registered, so this one is taken in as it is.
    EXPECT_EQ(buy->GetParentPkg(), &package);
}

// Where a drawn package goes depends on the package that owns the diagram: from the model's
// Default package it goes to the model's top level, from another one it becomes a child.
TEST(ZyPackageDiagrams, PackagesGoToTheChildListOrTheModel)
{
    ZyvaneModel model("M");
    ZyPackage* defaultPackage = DefaultOf(model);
    auto* main = new ClassDiagram("Main", nullptr);
    ASSERT_EQ(defaultPackage->AddClassDiagram(main, false), 1);

    // "Default" drawn on the default package's diagram: a new top-level package.
    auto* drawnDefault = new ZyPackage("Default", nullptr, nullptr, 0);
    ZyGraphObject* drawnGraph = Show(drawnDefault, main, true);
    // The name clashes with the default package in the model's own list, so the suffix is added
    // there.
    EXPECT_EQ(drawnDefault->GetName(), "Default_Copy");
    EXPECT_EQ(model.SearchPackage("Default_Copy"), drawnDefault);
    // A top-level package has no parent; the model holds it directly.
    EXPECT_EQ(drawnDefault->GetParentPkg(), nullptr);
    auto* shapes = new ZyPackage("Shapes", nullptr, nullptr, 0);
    Show(shapes, main, true);
    EXPECT_EQ(model.SearchPackage("Shapes"), shapes);

    // Elsewhere packages become children, renamed on a clash when drawn.
    ZyPackage* top = model.CreatePackage("Top");
    auto* topDiagram = new ClassDiagram("Top", nullptr);
    top->AddClassDiagram(topDiagram, false);
    auto* sub = new ZyPackage("Sub", nullptr, nullptr, 0);
    auto* sub2 = new ZyPackage("Sub", nullptr, nullptr, 0);
    Show(sub, topDiagram, true);
    // Sub is already taken among the children, so the second package is renamed before it goes in.
    Show(sub2, topDiagram, true);
    EXPECT_EQ(top->SearchChildPackage("Sub"), sub);
    EXPECT_EQ(sub2->GetName(), "Sub_Copy");
    EXPECT_EQ(sub2->GetParentPkg(), top);

    // An ancestor, or a package the model holds, is refused.
    ZyGraphObject ancestor(nullptr, top);
    // Taking in its own parent would close a circle in the package tree. The next check covers the
    // shortest circle, a package inside itself.
    EXPECT_EQ(sub->AddObjectOfGraphToPackage(&ancestor, true), 0);
    EXPECT_EQ(top->AddObjectOfGraphToPackage(&ancestor, true), 0);
    ZyGraphObject modelHeld(nullptr, shapes);
    // Shapes already stands at the model's top level, so taking it in would give it two holders.
    EXPECT_EQ(top->AddObjectOfGraphToPackage(&modelHeld, true), 0);
    EXPECT_EQ(shapes->GetParentPkg(), nullptr);
    ancestor.SetObject(nullptr);
    modelHeld.SetObject(nullptr);

    // Cutting a package's graphic object lets go of it, never deletes it.
    EXPECT_EQ(defaultPackage->DelObjectOfGraphFromPackage(drawnGraph, true), drawnGraph);
    EXPECT_EQ(drawnGraph->GetObject(), nullptr);
    EXPECT_EQ(model.SearchPackage("Default_Copy"), drawnDefault);
    // Sub was drawn first, so its graphic object is at the front of the list.
    ZyGraphObject* subGraph = topDiagram->m_listGraphObject.front();
    // The delete flag is set and this was the last graphic object of Sub, yet the child package
    // stays: the rule for elements does not apply to packages.
    EXPECT_EQ(topDiagram->DelGraphObject(subGraph, true), 1);
    EXPECT_EQ(top->SearchChildPackage("Sub"), sub);

    // A "Default" root outside a model takes no packages.
    ZyPackage loose("Default", nullptr, nullptr, 0);
    ZyPackage stray("Stray", nullptr, nullptr, 0);
    ZyGraphObject looseGraph(nullptr, &stray);
    // The result is 1 although nothing takes the package in, as with an element of a kind no
    // register takes. The missing parent below is what shows it.
    EXPECT_EQ(loose.AddObjectOfGraphToPackage(&looseGraph, true), 1);
    EXPECT_EQ(stray.GetParentPkg(), nullptr);
    EXPECT_EQ(loose.DelObjectOfGraphFromPackage(&looseGraph, true), &looseGraph);
    // The stray package was never owned, so the delete left it bound; it has to be unbound by
    // hand.
    EXPECT_EQ(looseGraph.GetObject(), &stray);
    looseGraph.SetObject(nullptr);
}
