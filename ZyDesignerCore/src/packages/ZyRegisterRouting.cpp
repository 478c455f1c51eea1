/*
 * Passes search, add, cut and delete calls for an element on to the typed method of ZyPackage for
 * its kind. The public functions find a route by type code, check that its group is one the caller
 * asked for, and call through the route's function pointer, which casts the element to its class
 * before it uses a register. A null element, a code without a route or an excluded group ends in
 * null, 0 or false, and a failed cast ends in null or 0. The table is constant and holds nothing
 * about any package.
 */
#include "ZyRegisterRouting.h"

#include <array>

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

namespace {


// One register reached by type code. The real class is checked as well as
// the code: a forged code must not reach the register of another class.
struct KindRoute
{
    // Compared with what GetType returns. The first row with the code wins, so a second row for
    // the same code would never be reached.
    int code;
    // Selects the group bit the route answers to: kRelationKinds when true, kNodeKinds when false.
    bool relation;
    ZyObjectRoot* (*search)(const ZyPackage&, ZyObjectRoot*);
    // Takes no element, so there is no class to check here; the code alone picks the register.
    ZyObjectRoot* (*searchName)(const ZyPackage&, const std::string&);
    int (*add)(ZyPackage&, ZyObjectRoot*, bool);
    // Gives back the element that was cut, where del below gives only a result number.
    ZyObjectRoot* (*cut)(ZyPackage&, ZyObjectRoot*);
    int (*del)(ZyPackage&, ZyObjectRoot*);
};

// Short completes the method names: with Start the row calls SearchStart, AddStart, CutStart and
// DelStart. The search by name is a parameter of its own because classes and interfaces use a
// shared one. The lambdas capture nothing, which is what lets them convert to the plain function
// pointers of KindRoute.
#define ZY_ROUTE(Code, Kind, Short, Relation, SearchByName)                                          \
    KindRoute                                                                                        \
    {                                                                                                \
        Code, Relation,                                                                              \
            [](const ZyPackage& p, ZyObjectRoot* e) -> ZyObjectRoot* {                               \
                auto* kind = dynamic_cast<Kind*>(e);                                                 \
                return kind ? p.Search##Short(kind) : nullptr;                                       \
            },                                                                                       \
            [](const ZyPackage& p, const std::string& n) -> ZyObjectRoot* { return p.SearchByName(n); }, \
            [](ZyPackage& p, ZyObjectRoot* e, bool r) {                                              \
                auto* kind = dynamic_cast<Kind*>(e);                                                 \
                return kind ? p.Add##Short(kind, r) : 0;                                             \
            },                                                                                       \
            [](ZyPackage& p, ZyObjectRoot* e) -> ZyObjectRoot* {                                     \
                auto* kind = dynamic_cast<Kind*>(e);                                                 \
                return kind ? p.Cut##Short(kind) : nullptr;                                          \
            },                                                                                       \
            [](ZyPackage& p, ZyObjectRoot* e) {                                                      \
                auto* kind = dynamic_cast<Kind*>(e);                                                 \
                return kind ? p.Del##Short(kind) : 0;                                                \
            }                                                                                        \
    }
// Both searches get the same method name here, so ZyPackage needs two overloads of it, one taking
// the element and one taking a string.
#define ZY_NODE_ROUTE(Code, Kind, Short) ZY_ROUTE(Code, Kind, Short, false, Search##Short)
#define ZY_RELATION_ROUTE(Code, Kind, Short) ZY_ROUTE(Code, Kind, Short, true, Search##Short)

// The array size has to match the rows, 16 node kinds and 11 relation kinds. A row too many does
// not compile, but a row too few leaves an entry with code 0 and null function pointers that
// FindRoute could return. Diagrams and child packages have no row.
const std::array<KindRoute, 27>& Routes()
{
    // Classes and interfaces share one name space, so by name either code
    // searches both registers.
    static const std::array<KindRoute, 27> routes = {
        ZY_NODE_ROUTE(TypeActor, ZyActor, Actor),
        ZY_NODE_ROUTE(TypeUseCase, ZyUseCase, UseCase),
        ZY_ROUTE(TypeClass, ZyClass, Class, false, SearchClassOrInterface),
        ZY_ROUTE(TypeInterface, ZyInterface, Interface, false, SearchClassOrInterface),
        ZY_NODE_ROUTE(TypeObject, ZyObject, Object),
        ZY_NODE_ROUTE(TypeState, ZyState, State),
        ZY_NODE_ROUTE(TypeActivity, ZyActivity, Activity),
        ZY_NODE_ROUTE(TypeDecision, ZyDecision, Decision),
        ZY_NODE_ROUTE(TypeSwimlane, ZySwimlane, Swimlane),
        ZY_NODE_ROUTE(TypeComponent, ZyComponent, Component),
        ZY_NODE_ROUTE(TypeNode, ZyNode, Node),
        ZY_NODE_ROUTE(TypeDevice, ZyDevice, Device),
        ZY_NODE_ROUTE(TypeNote, ZyNote, Note),
        ZY_NODE_ROUTE(TypeStart, ZyStart, Start),
        ZY_NODE_ROUTE(TypeEnd, ZyEnd, End),
        ZY_NODE_ROUTE(TypeSynchronization, ZySynchronization, Synchronization),
        ZY_RELATION_ROUTE(TypeAssociationRelation, ZyAssociationRelation, AssociationRelation),
        ZY_RELATION_ROUTE(TypeAggregationRelation, ZyAggregationRelation, AggregationRelation),
        ZY_RELATION_ROUTE(TypeCompositionRelation, ZyCompositionRelation, CompositionRelation),
        ZY_RELATION_ROUTE(TypeDependencyRelation, ZyDependencyRelation, DependencyRelation),
        ZY_RELATION_ROUTE(TypeGeneralizationRelation, ZyGeneralizationRelation, GeneralizationRelation),
        ZY_RELATION_ROUTE(TypeRealizeRelation, ZyRealizeRelation, RealizeRelation),
        ZY_RELATION_ROUTE(TypeRelationshipOfNode, ZyRelationshipOfNode, RelationshipOfNode),
        ZY_RELATION_ROUTE(TypeRelationshipOfUseCaseWithActor, ZyRelationshipOfUseCaseWithActor,
                          RelationshipOfUseCaseWithActor),
        ZY_RELATION_ROUTE(TypeRelationshipOfNoteWithTheObject, ZyRelationshipOfNoteWithTheObject,
                          RelationshipOfNoteWithTheObject),
        ZY_RELATION_ROUTE(TypeMessage, ZyMessage, Message),
        ZY_RELATION_ROUTE(TypeTransition, ZyTransition, Transition),
    };
    return routes;
}
#undef ZY_RELATION_ROUTE
#undef ZY_NODE_ROUTE
#undef ZY_ROUTE

const KindRoute* FindRoute(int code, int groups)
{
    for (const KindRoute& route : Routes())
        if (route.code == code)
        {
            // groups is a bit mask, so passing both bits joined accepts nodes and relations alike.
            const int group = route.relation ? ZyRegisterRouting::kRelationKinds : ZyRegisterRouting::kNodeKinds;
            // The search ends at the matching code even when the group is excluded: TypeMessage
            // asked for with kNodeKinds alone gives null.
            return (groups & group) ? &route : nullptr;
        }
    return nullptr;
}

const KindRoute* RouteOf(const ZyObjectRoot* element, int groups)
{
    return element ? FindRoute(element->GetType(), groups) : nullptr;
}

} // namespace

bool ZyRegisterRouting::Takes(const ZyObjectRoot* element, int groups)
{
    // Looks at the type code and group only. An element whose class does not match its code is
    // accepted here and still gets null or 0 from Search, Add, Cut and Del, so a true result does
    // not promise that they succeed.
    return RouteOf(element, groups) != nullptr;
}

ZyObjectRoot* ZyRegisterRouting::Search(const ZyPackage& package, ZyObjectRoot* element, int groups)
{
    const KindRoute* route = RouteOf(element, groups);
    return route ? route->search(package, element) : nullptr;
}

ZyObjectRoot* ZyRegisterRouting::SearchByName(const ZyPackage& package, const std::string& name, int code, int groups)
{
    // Works from a bare code, without an element. For TypeClass the result can be an interface,
    // and the other way round, so the caller should check the class of what it gets.
    const KindRoute* route = FindRoute(code, groups);
    return route ? route->searchName(package, name) : nullptr;
}

int ZyRegisterRouting::Add(ZyPackage& package, ZyObjectRoot* element, bool rename, int groups)
{
    const KindRoute* route = RouteOf(element, groups);
    // A 0 does not tell the cases apart: there may be no route, the cast may have failed, or the
    // package may have refused the element.
    return route ? route->add(package, element, rename) : 0;
}

ZyObjectRoot* ZyRegisterRouting::Cut(ZyPackage& package, ZyObjectRoot* element, int groups)
{
    const KindRoute* route = RouteOf(element, groups);
    // Null likewise covers both an element without a route and one the package did not cut.
    return route ? route->cut(package, element) : nullptr;
}

int ZyRegisterRouting::Del(ZyPackage& package, ZyObjectRoot* element, int groups)
{
    const KindRoute* route = RouteOf(element, groups);
    return route ? route->del(package, element) : 0;
}
