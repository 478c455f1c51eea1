// The element and relation registers of a package, one table over every
// kind; the class and interface name spaces; object keys; what cutting an
// element takes with it; the registers by type code and the walks.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ClassDiagram.h"
#include "FakeClassifier.h"
#include "UseCaseDiagram.h"
#include "ZyActivity.h"
#include "ZyActor.h"
#include "ZyAggregationRelation.h"
#include "ZyAssociationRelation.h"
#include "ZyClass.h"
#include "ZyComponent.h"
#include "ZyCompositionRelation.h"
#include "ZyDecision.h"
#include "ZyDependencyRelation.h"
#include "ZyDevice.h"
#include "ZyEnd.h"
#include "ZyGeneralizationRelation.h"
#include "ZyGraphObject.h"
#include "ZyInterface.h"
#include "ZyMessage.h"
#include "ZyNode.h"
#include "ZyNote.h"
#include "ZyObject.h"
#include "ZyPackage.h"
#include "ZyRealizeRelation.h"
#include "ZyRelationshipOfNode.h"
#include "ZyRelationshipOfNoteWithTheObject.h"
#include "ZyRelationshipOfUseCaseWithActor.h"
#include "ZyStart.h"
#include "ZyState.h"
#include "ZySwimlane.h"
#include "ZySynchronization.h"
#include "ZyTransition.h"
#include "ZyUseCase.h"
#include "ZyvaneModel.h"

namespace {

// One register of a package, seen through plain functions.
struct Register
{
    // Printed by SCOPED_TRACE, so that a failure inside a loop over the table names the register
    // it came from.
    const char* kind;
    int typeCode;
    // Makes an element that has no owner and is in no register. The caller owns it until an add
    // succeeds.
    std::function<ZyObjectRoot*(const std::string&)> make;
    std::function<ZyObjectRoot*(ZyPackage&, const std::string&)> create;
    std::function<ZyObjectRoot*(const ZyPackage&, const std::string&)> search;
    // Looks for this very element, not for one of the same name. The pointer is cast to the
    // register's class unchecked, so pass an element of that kind or null; the same holds for add,
    // cut and del.
    std::function<ZyObjectRoot*(const ZyPackage&, ZyObjectRoot*)> searchPointer;
    // Returns 1 when the package took the element and 0 when it refused. After a 0 the caller
    // still owns it. The flag allows a clashing name to be changed.
    std::function<int(ZyPackage&, ZyObjectRoot*, bool)> add;
    // The key is the plain name, except for objects, which are cut and deleted by their full code
    // name, such as "P.A".
    std::function<ZyObjectRoot*(ZyPackage&, const std::string&)> cutByName;
    std::function<ZyObjectRoot*(ZyPackage&, ZyObjectRoot*)> cut;
    // Returns 1 after destroying the element, so the pointer must not be used again. On 0 the
    // element is untouched.
    std::function<int(ZyPackage&, ZyObjectRoot*)> del;
    std::function<int(ZyPackage&, const std::string&)> delByName;
    // Reads the size of the package's list directly, so it checks the registers without going
    // through their searches.
    std::function<std::size_t(const ZyPackage&)> count;
};

// Short is pasted onto Create, Search, Add, Cut, Del and m_list, so ZyActor with Actor gives
// p.CreateActor(n) and p.m_listActor.size(). A new kind fits the table when its package methods
// and its list follow this naming and it can be built from a name and a null owner.
#define ZY_TEST_REGISTER(Kind, Short)                                                                     \
    Register                                                                                              \
    {                                                                                                     \
        #Short, Kind::kTypeCode, [](const std::string& n) -> ZyObjectRoot* { return new Kind(n, nullptr); }, \
            [](ZyPackage& p, const std::string& n) -> ZyObjectRoot* { return p.Create##Short(n); },       \
            [](const ZyPackage& p, const std::string& n) -> ZyObjectRoot* { return p.Search##Short(n); }, \
            [](const ZyPackage& p, ZyObjectRoot* e) -> ZyObjectRoot* {                                    \
                return p.Search##Short(static_cast<Kind*>(e));                                            \
            },                                                                                            \
            [](ZyPackage& p, ZyObjectRoot* e, bool r) { return p.Add##Short(static_cast<Kind*>(e), r); }, \
            [](ZyPackage& p, const std::string& n) -> ZyObjectRoot* { return p.Cut##Short(n); },          \
            [](ZyPackage& p, ZyObjectRoot* e) -> ZyObjectRoot* { return p.Cut##Short(static_cast<Kind*>(e)); }, \
            [](ZyPackage& p, ZyObjectRoot* e) { return p.Del##Short(static_cast<Kind*>(e)); },            \
            [](ZyPackage& p, const std::string& n) { return p.Del##Short(n); },                           \
            [](const ZyPackage& p) { return p.m_list##Short.size(); }                                     \
    }

const std::vector<Register>& Registers()
{
    // Built on the first call and shared by the tests that loop over it. Sixteen element kinds
    // come first, then eleven relation kinds; a kind left out here is skipped by those loops
    // without any failure.
    static const std::vector<Register> registers = {
        ZY_TEST_REGISTER(ZyActor, Actor),
        ZY_TEST_REGISTER(ZyUseCase, UseCase),
        ZY_TEST_REGISTER(ZyClass, Class),
        ZY_TEST_REGISTER(ZyInterface, Interface),
        ZY_TEST_REGISTER(ZyObject, Object),
        ZY_TEST_REGISTER(ZyState, State),
        ZY_TEST_REGISTER(ZyActivity, Activity),
        ZY_TEST_REGISTER(ZyDecision, Decision),
        ZY_TEST_REGISTER(ZySwimlane, Swimlane),
        ZY_TEST_REGISTER(ZyComponent, Component),
        ZY_TEST_REGISTER(ZyNode, Node),
        ZY_TEST_REGISTER(ZyDevice, Device),
        ZY_TEST_REGISTER(ZyNote, Note),
        ZY_TEST_REGISTER(ZyStart, Start),
        ZY_TEST_REGISTER(ZyEnd, End),
        ZY_TEST_REGISTER(ZySynchronization, Synchronization),
        ZY_TEST_REGISTER(ZyAssociationRelation, AssociationRelation),
        ZY_TEST_REGISTER(ZyAggregationRelation, AggregationRelation),
        ZY_TEST_REGISTER(ZyCompositionRelation, CompositionRelation),
        ZY_TEST_REGISTER(ZyDependencyRelation, DependencyRelation),
        ZY_TEST_REGISTER(ZyGeneralizationRelation, GeneralizationRelation),
        ZY_TEST_REGISTER(ZyRealizeRelation, RealizeRelation),
        ZY_TEST_REGISTER(ZyRelationshipOfNode, RelationshipOfNode),
        ZY_TEST_REGISTER(ZyRelationshipOfUseCaseWithActor, RelationshipOfUseCaseWithActor),
        ZY_TEST_REGISTER(ZyRelationshipOfNoteWithTheObject, RelationshipOfNoteWithTheObject),
        ZY_TEST_REGISTER(ZyMessage, Message),
        ZY_TEST_REGISTER(ZyTransition, Transition),
    };
    return registers;
}
#undef ZY_TEST_REGISTER

bool IsRelation(const Register& r)
{
    // The split rests on the type codes alone: a kind whose code is 100 or less is tested as an
    // element, a higher one as a relation.
    return r.typeCode > 100;
}

// The model's "Default" package, whether or not the model made one itself.
ZyPackage* DefaultOf(ZyvaneModel& model)
{
    // A second call finds the package that the first one created, so repeated calls on one model
    // reach the same package.
    if (ZyPackage* found = model.SearchPackage("Default"))
        return found;
    return model.CreatePackage("Default");
}

ZyGraphObject* Show(ZyObjectRoot* element, ZyDiagram* diagram)
{
    // The graphic object is handed over to the diagram, so callers use the returned pointer just
    // for comparing and do not delete it.
    auto* graph = new ZyGraphObject(nullptr, element);
    diagram->AddGraphObject(graph, false);
    return graph;
}

void Record(ZyObjectRoot* element, void* data)
{
    // The data pointer must be a vector of strings, as the cast is unchecked. Names are copied
    // into it, so the list stays valid when the elements are gone.
    static_cast<std::vector<std::string>*>(data)->push_back(element->GetName());
}

} // namespace

TEST(ZyPackageRegisters, EveryKindCreatesSearchesAddsCutsAndDeletes)
{
    for (const Register& r : Registers())
    {
        SCOPED_TRACE(r.kind);
        // A library root keeps its own modify flag, so each step's mark shows.
        ZyPackage package("P", nullptr, nullptr, 1);
        package.SetModifyFlag(false);
        ZyObjectRoot* created = r.create(package, "A");
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(created->GetType(), r.typeCode);
        EXPECT_EQ(created->GetParentPkg(), &package);
        EXPECT_TRUE(package.GetModifyFlag());
        EXPECT_EQ(r.create(package, "A"), nullptr);
        EXPECT_EQ(r.count(package), 1u);
        EXPECT_EQ(r.search(package, "A"), created);
        EXPECT_EQ(r.search(package, "a"), nullptr) << "names compare case-sensitively";
        EXPECT_EQ(r.searchPointer(package, created), created);
        EXPECT_EQ(package.SearchObjectRoot(created), created);
        EXPECT_EQ(package.FindGuid(created->GetGuid()), created);

        // Adding: refused without renaming, "_Copy" appended with it.
        std::unique_ptr<ZyObjectRoot> clash(r.make("A"));
        // The clash has the same name as the registered element, yet the search by pointer returns
        // null: identity counts here, not the name.
        EXPECT_EQ(r.searchPointer(package, clash.get()), nullptr);
        EXPECT_EQ(r.add(package, clash.get(), false), 0);
        EXPECT_EQ(clash->GetName(), "A");
        EXPECT_EQ(clash->GetParentPkg(), nullptr);
        EXPECT_EQ(r.add(package, nullptr, true), 0);
        ASSERT_EQ(r.add(package, clash.get(), true), 1);
        // The unique_ptr lets go only after the add has succeeded. If the assertion above fails,
        // the element is still freed on return.
        ZyObjectRoot* copy = clash.release();
        EXPECT_EQ(copy->GetName(), "A_Copy");
        EXPECT_EQ(copy->GetParentPkg(), &package);
        EXPECT_EQ(r.add(package, copy, true), 0) << "listed already";
        EXPECT_EQ(r.add(package, copy, false), 0);
        auto* third = r.make("A");
        ASSERT_EQ(r.add(package, third, true), 1);
        // Traced: "A" is held by the first element and "A_Copy" by the second, so the third ends
        // as "A_Copy_Copy".
        EXPECT_EQ(third->GetName(), "A_Copy_Copy");
        EXPECT_EQ(r.count(package), 3u);

        // Another package listing it refuses it; the same name there is free.
        ZyPackage other("Other", nullptr, nullptr, 0);
        // Renaming does not help here, because the refusal is about the element being listed
        // elsewhere. It has to be cut from its package first, or two packages would list the same
        // element.
        EXPECT_EQ(r.add(other, third, true), 0);
        EXPECT_EQ(third->GetParentPkg(), &package);
        EXPECT_NE(r.create(other, "A"), nullptr);

        // Cutting, by name (objects: by full code name) and by pointer.
        package.SetModifyFlag(false);
        // An object's full code name starts with its package, so "A" in package P is "P.A". The
        // other kinds are cut by plain name.
        const std::string cutKey = r.typeCode == TypeObject ? "P.A" : "A";
        ZyObjectRoot* cut = r.cutByName(package, cutKey);
        ASSERT_EQ(cut, created);
        EXPECT_EQ(cut->GetParentPkg(), nullptr);
        EXPECT_TRUE(package.GetModifyFlag()) << "a cut must reach the file";
        EXPECT_EQ(r.search(package, "A"), nullptr);
        EXPECT_EQ(r.cutByName(package, cutKey), nullptr);
        EXPECT_EQ(r.cut(package, cut), nullptr);
        // Deleting an element that is no longer listed returns 0 and leaves it alive, which the
        // lines below depend on: they still use cut and add it again.
        EXPECT_EQ(r.del(package, cut), 0);
        EXPECT_EQ(package.FindGuid(cut->GetGuid()), nullptr);
        // The name "A" is free again after the cut, as the other two are "A_Copy" and
        // "A_Copy_Copy", so no renaming is needed.
        ASSERT_EQ(r.add(package, cut, false), 1) << "a cut element can come back";
        EXPECT_EQ(package.SearchObjectRoot("A", r.typeCode), cut);

        package.SetModifyFlag(false);
        EXPECT_EQ(r.cut(package, copy), copy);
        EXPECT_TRUE(package.GetModifyFlag());
        EXPECT_EQ(r.add(package, copy, false), 1);
        // Deletes the element that came back above. From here on neither created nor cut may be
        // used, as both point to it.
        EXPECT_EQ(r.delByName(package, cutKey), 1);
        EXPECT_EQ(r.delByName(package, cutKey), 0);
        EXPECT_EQ(r.del(package, copy), 1);
        EXPECT_EQ(r.del(package, third), 1);
        EXPECT_EQ(r.count(package), 0u);

        if (IsRelation(r))
        {
            // A relation keeps an empty name; the register holds it once.
            ZyObjectRoot* unnamed = r.create(package, "");
            ASSERT_NE(unnamed, nullptr);
            EXPECT_EQ(unnamed->GetName(), "");
            EXPECT_EQ(r.create(package, ""), nullptr);
        }
    }
}

TEST(ZyPackageRegisters, EachKindFindsOnlyItsOwnKindByName)
{
    ZyPackage package("P", nullptr, nullptr, 0);
    for (const Register& r : Registers())
    {
        // Interfaces are held back so that the class "Same" exists first. The other kinds all take
        // one name side by side, since creating checks just the kind's own register.
        if (r.typeCode != TypeInterface)
        {
            ASSERT_NE(r.create(package, "Same"), nullptr) << r.kind;
        }
    }
    // Created unchecked against classes: only adding guards their shared space.
    ZyInterface* face = package.CreateInterface("Same");
    ASSERT_NE(face, nullptr);
    for (const Register& r : Registers())
    {
        SCOPED_TRACE(r.kind);
        ZyObjectRoot* own = r.search(package, "Same");
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->GetType(), r.typeCode);
        // By code, classes and interfaces share a name space: the class comes first.
        ZyObjectRoot* byCode = package.SearchObjectRoot("Same", r.typeCode);
        // Asking by code for an interface returns the class of that name, since both exist here.
        // For the other kinds the lookup by code and the kind's own search agree.
        EXPECT_EQ(byCode, r.typeCode == TypeInterface ? package.SearchClass("Same") : own);
        if (IsRelation(r))
        {
            EXPECT_EQ(package.SearchRelation("Same", r.typeCode), own);
            // The routes for elements and for relations do not overlap: a relation is invisible to
            // SearchTheObject and refused by AddTheObject, and SearchRelation finds no element.
            EXPECT_EQ(package.SearchTheObject("Same", r.typeCode), nullptr);
            EXPECT_EQ(package.SearchTheObject(own), nullptr);
            EXPECT_EQ(package.AddTheObject(own, true), 0);
        }
        else
        {
            EXPECT_EQ(package.SearchRelation("Same", r.typeCode), nullptr);
            EXPECT_EQ(package.SearchTheObject("Same", r.typeCode), byCode);
        }
    }
    // These codes belong to no register of the table, so the lookup ends in null, although "Same"
    // exists under every kind. The int braces give the list a single type, which a range-based for
    // needs.
    for (int code : {int{TypePackage}, int{TypeClassDiagram}, int{TypeModel}, 0, 999})
        EXPECT_EQ(package.SearchObjectRoot("Same", code), nullptr) << code;
    EXPECT_EQ(package.SearchObjectRoot(nullptr), nullptr);
    EXPECT_EQ(package.AddObjectRoot(nullptr, true), 0);
    EXPECT_EQ(package.CutObjectRoot(nullptr), nullptr);
    EXPECT_EQ(package.DelObjectRoot(nullptr), 0);
    EXPECT_EQ(package.DelRelation(nullptr), 0);
}

TEST(ZyPackageRegisters, ClassesAndInterfacesShareNamesAndCodeNames)
{
    ZyPackage package("P", nullptr, nullptr, 0);
    ZyClass* shape = package.CreateClass("Shape");

    std::unique_ptr<ZyInterface> face(new ZyInterface("Shape", nullptr));
    // The new interface is refused because of a class, not another interface: adding looks at both
    // registers. The unique_ptr keeps it alive through the refusal.
    EXPECT_EQ(package.AddInterface(face.get(), false), 0);
    EXPECT_EQ(face->GetName(), "Shape");
    ASSERT_EQ(package.AddInterface(face.get(), true), 1);
    EXPECT_EQ(face.release()->GetName(), "Shape_Copy");
    EXPECT_NE(package.CreateInterface("Shape"), nullptr) << "create looks at its own register only";
    EXPECT_EQ(package.SearchClassOrInterface("Shape"), shape);
    // Asked for a class, the lookup goes on to the interfaces when no class has the name, so
    // TypeClass can return something that is not a class. Check the type before casting the
    // result.
    EXPECT_EQ(package.SearchTheObject("Shape_Copy", TypeClass), package.SearchInterface("Shape_Copy"));

    // A free name whose code name an interface holds: only the code name changes.
    ZyInterface* drawable = package.CreateInterface("Drawable");
    drawable->SetCodeName("IDraw");
    std::unique_ptr<ZyClass> canvas(new ZyClass("Canvas", nullptr));
    canvas->SetCodeName("IDraw");
    // The name "Canvas" is free, but the code name "IDraw" is taken by the interface, and that
    // alone is enough for a refusal.
    EXPECT_EQ(package.AddClass(canvas.get(), false), 0);
    EXPECT_EQ(canvas->GetCodeName(), "IDraw");
    ASSERT_EQ(package.AddClass(canvas.get(), true), 1);
    EXPECT_EQ(canvas->GetName(), "Canvas");
    EXPECT_EQ(canvas.release()->GetCodeName(), "IDraw_Copy");
    EXPECT_EQ(package.SearchClassOrInterfaceByCodeName("IDraw"), drawable);
    EXPECT_EQ(package.SearchInterfaceByCodeName("IDraw"), drawable);
    // The class now holds "IDraw_Copy", so the original code name still leads to the interface
    // alone.
    EXPECT_EQ(package.SearchClassByCodeName("IDraw"), nullptr);

    // The worked example: Order meets class Order and interface Order_Copy.
    ZyPackage shop("Shop", nullptr, nullptr, 0);
    shop.CreateClass("Order");
    shop.CreateInterface("Order_Copy");
    auto* order = new ZyClass("Order", nullptr);
    ASSERT_EQ(shop.AddClass(order, true), 1);
    // "Order" is held by the class and "Order_Copy" by the interface, so both registers are asked
    // again after each suffix. The code name follows the name to the same result.
    EXPECT_EQ(order->GetName(), "Order_Copy_Copy");
    EXPECT_EQ(order->GetCodeName(), "Order_Copy_Copy");
    EXPECT_EQ(shop.m_listClass.back(), order);
}

TEST(ZyPackageRegisters, ObjectsAreKeyedByFullObjectNameAndCutByFullCodeName)
{
    ZyvaneModel model("M");
    ZyPackage* package = model.CreatePackage("P");
    ZyClass* c = package->CreateClass("C");
    ZyClass* d = package->CreateClass("D");
    auto makeObject = [](const std::string& name, ZyClass* classifier) {
        auto* object = new ZyObject(name, nullptr);
        // The classifier is set before the object is added, because it is part of the key that the
        // add compares.
        object->SetClassifier(classifier);
        return object;
    };
    ZyObject* aC = makeObject("a", c);
    ZyObject* aD = makeObject("a", d);
    ASSERT_EQ(package->AddObject(aC, false), 1);
    // Both objects are named "a", but their keys are "a:C" and "a:D", so there is no clash. A
    // third "a" with class C does clash with the first.
    ASSERT_EQ(package->AddObject(aD, false), 1);
    std::unique_ptr<ZyObject> again(makeObject("a", c));
    EXPECT_EQ(package->AddObject(again.get(), false), 0);
    ASSERT_EQ(package->AddObject(again.get(), true), 1);
    ZyObject* copy = again.release();
    EXPECT_EQ(copy->GetName(), "a_Copy");
    // The suffix goes on the object's own name, before the colon, and the classifier part stays as
    // it was.
    EXPECT_EQ(copy->GetRegisterName(), "a_Copy:C");

    EXPECT_EQ(package->SearchObject("a:C"), aC);
    EXPECT_EQ(package->SearchObject("a"), nullptr) << "only an object without classifier is found as a";
    ZyObject* bare = package->CreateObject("a");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(package->SearchObject("a"), bare);
    EXPECT_NE(package->CreateObject("NoName"), nullptr);
    EXPECT_NE(package->CreateObject("NoName"), nullptr) << "\"NoName\" counts as no name";

    // Cut and delete by name take the full code name, not the object name.
    EXPECT_EQ(package->CutObject("a:C"), nullptr);
    EXPECT_EQ(package->CutObject("a"), nullptr);
    // Model, package and name make up this key, without the classifier. So aC, aD and bare all
    // answer to "M.P.a", and aC was listed first.
    ZyObject* first = package->CutObject("M.P.a");
    EXPECT_EQ(first, aC) << "the first of several with that full code name";
    delete first;

    ZyObject* inDefault = DefaultOf(model)->CreateObject("x");
    ASSERT_NE(inDefault, nullptr);
    // The "Default" package does not appear in the full code name: the object x in it is "M.x",
    // not "M.Default.x".
    EXPECT_EQ(DefaultOf(model)->DelObject("M.x"), 1);
}

TEST(ZyPackageRegisters, SearchesFollowRenamesAndListsChangedDirectly)
{
    ZyvaneModel model("M");
    ZyPackage* package = model.CreatePackage("P");
    ZyClass* c = package->CreateClass("C");
    ZyActor* actor = package->CreateActor("User");
    ZyObject* a = package->CreateObject("a");
    a->SetClassifier(c);
    // Searching once before the renames matters: an answer remembered from here would show up as
    // stale in the checks that follow.
    ASSERT_EQ(package->SearchObject("a:C"), a);
    ASSERT_EQ(package->SearchClassByCodeName("C"), c);

    // Renaming a registered element, or the classifier its object's key holds.
    actor->SetName("Admin");
    // Renaming the class changes the key of the object from "a:C" to "a:Customer", though nothing
    // is called on the object itself.
    c->SetName("Customer");
    EXPECT_EQ(package->SearchActor("User"), nullptr);
    EXPECT_EQ(package->SearchActor("Admin"), actor);
    EXPECT_EQ(package->SearchObject("a:C"), nullptr);
    EXPECT_EQ(package->SearchObject("a:Customer"), a);
    c->SetCodeName("Cust");
    EXPECT_EQ(package->SearchClassByCodeName("C"), nullptr);
    EXPECT_EQ(package->SearchClassByCodeName("Cust"), c);
    EXPECT_EQ(package->CreateActor("User")->GetName(), "User") << "the old name is free again";
    EXPECT_EQ(package->CreateActor("Admin"), nullptr);
    // A classifier outside every package still names its objects.
    ZyClass* cut = package->CutClass(c);
    cut->SetName("Gone");
    // Cutting the class leaves it as the object's classifier, so its new name still enters the
    // key.
    EXPECT_EQ(package->SearchObject("a:Gone"), a);
    delete cut;
    // Destroying the class clears the classifier of the object, whose key falls back to the bare
    // name.
    EXPECT_EQ(package->SearchObject("a"), a);

    // Lists changed behind the registers' back: searches still see the list.
    auto* direct = new ZyActor("Direct", package);
    package->m_listActor.push_back(direct);
    EXPECT_EQ(package->SearchActor("Direct"), direct);
    EXPECT_EQ(package->SearchActor(direct), direct);
    package->m_listActor.remove(direct);
    EXPECT_EQ(package->SearchActor("Direct"), nullptr);
    // The actor still has this package as its owner, but the search goes by the list, not by the
    // owner.
    EXPECT_EQ(package->SearchActor(direct), nullptr);
    delete direct;
    // Two members of one name (only a direct change makes them): the first
    // answers, and after it leaves, the second.
    auto* twin1 = new ZyActor("Twin", package);
    auto* twin2 = new ZyActor("Twin", package);
    package->m_listActor.push_back(twin1);
    package->m_listActor.push_back(twin2);
    EXPECT_EQ(package->SearchActor("Twin"), twin1);
    // Deleting by pointer removes exactly this twin; the other one moves up as the answer for the
    // name.
    EXPECT_EQ(package->DelActor(twin1), 1);
    EXPECT_EQ(package->SearchActor("Twin"), twin2);
}

TEST(ZyPackageRegisters, CuttingAnElementDeletesItsGraphicObjectsAndRelationsEverywhere)
{
    ZyvaneModel model("M");
    ZyPackage* home = model.CreatePackage("Home");
    ZyPackage* away = model.CreatePackage("Away");
    ZyActor* user = home->CreateActor("User");
    ZyUseCase* buy = home->CreateUseCase("Buy");
    ZyUseCase* pay = home->CreateUseCase("Pay");
    ZyActor* clerk = home->CreateActor("Clerk");

    auto* first = new UseCaseDiagram("First", nullptr);
    auto* second = new UseCaseDiagram("Second", nullptr);
    ASSERT_EQ(home->AddUseCaseDiagram(first, false), 1);
    ASSERT_EQ(away->AddUseCaseDiagram(second, false), 1);
    Show(user, first);
    Show(user, second);
    // This graphic object belongs to an element that is not cut, so it must be the one left in the
    // first diagram.
    ZyGraphObject* buyGraph = Show(buy, first);

    // Two relations out of the user (one listed by another package), one in,
    // and one from the user to itself.
    ZyRelationshipOfUseCaseWithActor* buys = home->CreateRelationshipOfUseCaseWithActor("buys");
    buys->SetRelationObject(user, buy);
    // Listed by the other package although its source lives in Home. A cut that looked only
    // through its own package's lists would miss it.
    ZyRelationshipOfUseCaseWithActor* pays = away->CreateRelationshipOfUseCaseWithActor("pays");
    pays->SetRelationObject(user, pay);
    Show(pays, second);
    ZyDependencyRelation* asks = home->CreateDependencyRelation("asks");
    asks->SetRelationObject(clerk, user);
    ZyGeneralizationRelation* self = home->CreateGeneralizationRelation("self");
    // This relation is in both the source and the destination list of the user, so the cut meets
    // it from two sides but may destroy it only once.
    self->SetRelationObject(user, user);

    // Building the scene may have marked the model as changed, so the flag is cleared to let the
    // cut's own mark show.
    model.SetModifyFlag(false);
    ZyActor* cut = home->CutActor(user);
    ASSERT_EQ(cut, user);
    // The cut actor belongs to the caller now, whereas its relations and graphic objects are
    // already destroyed.
    std::unique_ptr<ZyActor> owned(cut);
    EXPECT_TRUE(model.GetModifyFlag());
    EXPECT_EQ(user->GetParentPkg(), nullptr);
    EXPECT_FALSE(user->HaveGraphObject());
    EXPECT_TRUE(user->GetSourceRelationList().empty());
    EXPECT_TRUE(user->GetDestRelationList().empty());
    // The first diagram showed the user and the use case, so one of two is left. The second showed
    // the user and the relation "pays", and both go.
    ASSERT_EQ(first->m_listGraphObject.size(), 1u);
    EXPECT_EQ(first->m_listGraphObject.front(), buyGraph);
    EXPECT_TRUE(second->m_listGraphObject.empty()) << "the relation's graphic object went with it";

    // No relation is left anywhere with a missing end.
    EXPECT_TRUE(home->m_listRelationshipOfUseCaseWithActor.empty());
    EXPECT_TRUE(away->m_listRelationshipOfUseCaseWithActor.empty());
    EXPECT_TRUE(home->m_listDependencyRelation.empty());
    EXPECT_TRUE(home->m_listGeneralizationRelation.empty());
    // The far ends must drop the destroyed relations from their lists too, or they would keep
    // pointers to freed memory.
    EXPECT_TRUE(buy->GetDestRelationList().empty());
    EXPECT_TRUE(pay->GetDestRelationList().empty());
    EXPECT_TRUE(clerk->GetSourceRelationList().empty());
}

TEST(ZyPackageRegisters, ARelationThatNoPackageListsGoesWithItsEnd)
{
    ZyPackage package("P", nullptr, nullptr, 0);
    ZyActor* a = package.CreateActor("A");
    ZyActor* b = package.CreateActor("B");
    // Made with an owner that does not list it, and with none at all.
    auto* unlisted = new ZyAssociationRelation("unlisted", &package);
    // The relation names the package as its owner but is in none of its lists, so it can be
    // reached just through its ends.
    unlisted->SetRelationObject(a, b);
    auto* ownerless = new ZyAssociationRelation("ownerless", nullptr);
    // The ends are swapped here, so that actor a is the source of one relation and the destination
    // of the other, and both of its lists are tested.
    ownerless->SetRelationObject(b, a);
    // Deleting the actor destroys the two relations as well, which is why the test does not delete
    // them itself.
    EXPECT_EQ(package.DelActor(a), 1);
    EXPECT_TRUE(b->GetSourceRelationList().empty());
    EXPECT_TRUE(b->GetDestRelationList().empty());
}

TEST(ZyPackageRegisters, CuttingARelationKeepsItsEndsAndDeletingDetachesThem)
{
    ZyPackage package("P", nullptr, nullptr, 1);
    ZyClass* a = package.CreateClass("A");
    ZyClass* b = package.CreateClass("B");
    ZyAssociationRelation* link = package.CreateAssociationRelation("Link");
    link->SetRelationObject(a, b);
    auto* one = new ClassDiagram("One", nullptr);
    auto* two = new ClassDiagram("Two", nullptr);
    package.AddClassDiagram(one, false);
    package.AddClassDiagram(two, false);
    Show(link, one);
    Show(link, two);

    // Goes by type code to the register of the relation. Its graphic objects disappear from both
    // diagrams, but the relation itself survives.
    ZyObjectRoot* cut = package.CutObjectRoot(link);
    ASSERT_EQ(cut, link);
    std::unique_ptr<ZyRelation> owned(link);
    EXPECT_TRUE(one->m_listGraphObject.empty());
    EXPECT_TRUE(two->m_listGraphObject.empty());
    EXPECT_EQ(link->GetParentPkg(), nullptr);
    EXPECT_EQ(link->GetSource(), a);
    // A cut relation stays connected, so it can be added again without setting its ends anew.
    // Until then the lists of both classes still point to it.
    EXPECT_EQ(a->GetSourceRelationList().size(), 1u);
    EXPECT_EQ(b->GetDestRelationList().size(), 1u);

    ASSERT_EQ(package.AddRelation(owned.release(), false), 1);
    ZyPackage elsewhere("Elsewhere", nullptr, nullptr, 0);
    // A package that does not list the relation refuses to delete it and leaves it alone, as the
    // search on the next line confirms.
    EXPECT_EQ(elsewhere.DelRelation(link), 0);
    EXPECT_EQ(package.SearchRelation(link), link);
    EXPECT_EQ(package.DelObjectRoot(link), 1);
    EXPECT_TRUE(a->GetSourceRelationList().empty());
    EXPECT_TRUE(b->GetDestRelationList().empty());
}

TEST(ZyPackageRegisters, DeletingAClassClearsTheClassifierOfItsObjectsCuttingDoesNot)
{
    ZyPackage package("P", nullptr, nullptr, 0);
    ZyClass* c = package.CreateClass("C");
    ZyObject* object = package.CreateObject("o");
    object->SetClassifier(c);
    ZyClass* cut = package.CutClass("C");
    ASSERT_EQ(cut, c);
    // A cut class still exists, so the object may go on pointing to it, and the link is intact
    // when the class is added again.
    EXPECT_EQ(object->GetClassifier(), c);
    ASSERT_EQ(package.AddClass(cut, false), 1);
    EXPECT_EQ(package.DelClass("C"), 1);
    // After a delete the pointer would refer to freed memory, so it is cleared, while the object
    // itself stays.
    EXPECT_EQ(object->GetClassifier(), nullptr);
}

TEST(ZyPackageRegisters, TypeCodeRoutesHonourTheStartEndAndBarRule)
{
    ZyPackage package("P", nullptr, nullptr, 0);
    package.CreateStart("Begin");
    package.CreateEnd("Stop");
    package.CreateSynchronization("Bar");
    package.CreateActor("Who");
    struct Case
    {
        ZyObjectRoot* element;
        const char* renamed;
    };
    // Each element has the name of one already created above, so adding it needs a rename. None
    // has an owner until AddObjectRoot takes it.
    const std::vector<Case> cases = {
        {new ZyStart("Begin", nullptr), "Begin_Copy"},
        {new ZyEnd("Stop", nullptr), "Stop_Copy"},
        {new ZySynchronization("Bar", nullptr), "Bar_Copy"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.renamed);
        const std::string name = c.element->GetName();
        // AddTheObject refuses these three kinds on a clash even when renaming is allowed, and
        // leaves the name alone. AddObjectRoot accepts the same element and appends the suffix.
        EXPECT_EQ(package.AddTheObject(c.element, true), 0);
        EXPECT_EQ(c.element->GetName(), name);
        ASSERT_EQ(package.AddObjectRoot(c.element, true), 1);
        EXPECT_EQ(c.element->GetName(), c.renamed);
    }
    auto* who = new ZyActor("Who", nullptr);
    // An actor shows the contrast: the same route renames it and takes it in.
    ASSERT_EQ(package.AddTheObject(who, true), 1);
    EXPECT_EQ(who->GetName(), "Who_Copy");
    EXPECT_EQ(package.CutTheObject(who), who);
    EXPECT_EQ(package.AddTheObject(who, false), 1);
    EXPECT_EQ(package.DelTheObject(who), 1);

    // A forged code does not reach the register of another class.
    zytest::FakeClassifier forged("Who", TypeActor);
    EXPECT_EQ(package.AddObjectRoot(&forged, true), 0);
    EXPECT_EQ(package.SearchTheObject(&forged), nullptr);
}

TEST(ZyPackageRegisters, WalksVisitThisPackagesRegistersInTheirOrder)
{
    ZyPackage package("P", nullptr, nullptr, 0);
    std::vector<std::string> visited;
    // The return value is 1 even when there is nothing to visit, so it does not tell whether the
    // callback was called.
    EXPECT_EQ(package.TraverseObjectRoot(&Record, &visited), 1);
    EXPECT_TRUE(visited.empty());

    package.CreateMessage("message");
    package.CreateClass("class");
    package.CreateActor("actor");
    package.CreateInterface("interface");
    package.CreateTransition("transition");
    package.CreateAggregationRelation("aggregation");
    package.CreateActivity("activity");
    package.CreateChildPackage("child")->CreateActor("hidden");

    EXPECT_EQ(package.TraverseObjectRoot(&Record, &visited), 1);
    // The elements were created starting with the message, so this order comes from the registers
    // and not from creation. Elements precede relations, and the actor "hidden" is missing because
    // the walk does not enter child packages.
    EXPECT_EQ(visited, (std::vector<std::string>{"activity", "actor", "class", "interface", "aggregation", "message",
                                                 "transition"}));
    visited.clear();
    package.TraverseTheObjects(&Record, &visited);
    // The same walk without the relations; the one below has the relations without the elements.
    EXPECT_EQ(visited, (std::vector<std::string>{"activity", "actor", "class", "interface"}));
    visited.clear();
    package.TraverseRelation([](ZyRelation* r, void* data) { Record(r, data); }, &visited);
    EXPECT_EQ(visited, (std::vector<std::string>{"aggregation", "message", "transition"}));
    visited.clear();
    package.TraverseAllClassAndInterface([](ZyStaticObject* e, void* data) { Record(e, data); }, &visited);
    EXPECT_EQ(visited, (std::vector<std::string>{"class", "interface"}));
    // A null callback is accepted even though the package has elements to visit, and the result is
    // still 1.
    EXPECT_EQ(package.TraverseObjectRoot(nullptr, nullptr), 1);
}
