// The relation create tools driven through the view's event protocol over
// real node graphs and a real model: the pair rules of every tool, the path
// protocol with bend points, binding an existing relation, the model's
// refusals (which leave the model unchanged), anchoring and the echoes.

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CreateToolTestSupport.h"
#include "GraphTestSupport.h"
#include "ElementTypeCode.h"
#include "ZyActivityGraph.h"
#include "ZyActorGraph.h"
#include "ZyAggregationRelation.h"
#include "ZyAssociationRelation.h"
#include "ZyClassGraph.h"
#include "ZyComponentGraph.h"
#include "ZyCreateAggregationRelationGraph.h"
#include "ZyCreateAssociationRelationGraph.h"
#include "ZyCreateCompositionRelationGraph.h"
#include "ZyCreateDependencyRelationGraph.h"
#include "ZyCreateGeneralizationRelationGraph.h"
#include "ZyCreateRealizeRelationGraph.h"
#include "ZyCreateRelationshipOfNodeGraph.h"
#include "ZyCreateRelationshipOfNoteWithTheObjectGraph.h"
#include "ZyCreateRelationshipOfUseCaseWithActorGraph.h"
#include "ZyCreateTransitionGraph.h"
#include "ZyDecisionGraph.h"
#include "ZyDeviceGraph.h"
#include "ZyEndGraph.h"
#include "ZyGeneralizationRelation.h"
#include "ZyInterfaceGraph.h"
#include "ZyLineGraph.h"
#include "ZyNodeGraph.h"
#include "ZyNoteGraph.h"
#include "ZyObjectGraph.h"
#include "ZyPackageGraph.h"
#include "ZyRealizeRelation.h"
#include "ZyRelation.h"
#include "ZyRelationshipOfNoteWithTheObject.h"
#include "ZyStartGraph.h"
#include "ZyStateGraph.h"
#include "ZyStaticObject.h"
#include "ZySwimlaneGraph.h"
#include "ZySynchronizationGraph.h"
#include "ZyTools.h"
#include "ZyUseCaseGraph.h"

using namespace tooltest;

namespace
{
// Goes from a graph through its model handle to the element behind it. The cast yields null when
// that object is not a ZyStaticObject, and the helpers below use the result unchecked, so pass
// node graphs, not connectors.
ZyStaticObject* ElementOf(ZyDrawRoot* graph)
{
    return dynamic_cast<ZyStaticObject*>(graph->GetUMLGraphObj()->GetObject());
}

// A class diagram with its select tool, which owns the graphs, and a view.
struct Bench
{
    // Members are destroyed in reverse order of declaration, so view and graphs go first and the
    // diagram they work on goes last.
    Bench() : diagram(ClassDiagramCode), view(700, 400) {}

    // Places the node before its control points are generated, since those depend on the position,
    // and only then hands it to graphs, which owns it. The returned pointer is for looking and
    // must not be deleted.
    ZyStaticObjectGraph* Node(int type, const P& at)
    {
        ZyStaticObjectGraph* node = MakeNodeKind(diagram, type);
        node->SetStartPoint(at);
        if (type == GraphTypeSwimlane)
            node->SetLayer(50);
        diagram.Register(node);
        node->GenerateCtrlPoint();
        graphs.Add(diagram, node);
        return node;
    }

    // A relation between two elements as the model may hold it, shown by no graph.
    template <class R>
    R* Relation(ZyDrawRoot* from, ZyDrawRoot* to)
    {
        // Goes straight to the model, so neither a tool's pair rules nor its refusals apply. Cases
        // can therefore hold relations that the matching tool would not draw, such as a
        // realization between two classes.
        auto* relation = new R();
        relation->SetRelationObject(ElementOf(from), ElementOf(to));
        diagram.package->AddRelation(relation, true);
        return relation;
    }

    // What the view does with a connector the tool reports.
    void Accept(ZyCreateCmd& tool, int result)
    {
        // The ASSERT macros need a void function, which is why Accept returns nothing. Read what
        // is needed from the connector through the tool's GetEntity.
        auto* connector = dynamic_cast<ZyRelationGraph*>(tool.GetEntity());
        ASSERT_NE(connector, nullptr);
        ASSERT_EQ(graphs.AddObj(connector), 1);
        // A created relation gets its two ends here, from the nodes the connector runs between. A
        // bound one is left alone: it already has its ends in the model, and setting them again
        // would blur the check that binding adds no relation.
        if (result == ToolResultRelationCreated)
            static_cast<ZyRelation*>(connector->GetUMLGraphObj()->GetObject())
                ->SetRelationObject(ElementOf(connector->GetBaseObj()), ElementOf(connector->GetDesObj()));
        diagram.Register(connector);
    }

    // Press at `from`, a move, a release at each bend point, a release at `to`.
    int Path(ZyCreateCmd& tool, const P& from, const std::vector<P>& bends, const P& to)
    {
        // The move right after the press is what sets the tool's moved flag; without it a fresh
        // tool starts nothing. Its offset of (7, 5) is about 8.6 px, clear of the 3 px within
        // which a release is ignored.
        view.Send(tool, Ev::Down, from);
        view.Send(tool, Ev::Move, P(from.x + 7, from.y + 5));
        for (const P& bend : bends)
        {
            // A bend is a release without a press of its own, and it must report nothing yet.
            // EXPECT is used since ASSERT cannot stand in a function that returns a value.
            EXPECT_EQ(view.Send(tool, Ev::Up, bend), ToolResultNone);
            view.Send(tool, Ev::Move, P(bend.x + 7, bend.y + 5));
        }
        return view.Send(tool, Ev::Up, to);
    }

    std::size_t RelationCount(ZyDrawRoot* node)
    {
        // Adds outgoing and incoming relations of one element. Summed over two nodes, a relation
        // between them counts twice, once at each end, so compare such sums with one another or
        // with zero, not with a number of relations.
        ZyStaticObject* e = ElementOf(node);
        return e->GetSourceRelationList().size() + e->GetDestRelationList().size();
    }

    // Declared ahead of graphs and view so that it outlives both.
    ToolDiagram diagram;
    RecordingModifyCmd graphs;
    ToolView view;
};

// One row of the table that drives the two tests over all tools. The numbers live in separate
// ranges of meaning: 118 as toolType is the transition tool, while 118 inside a pair of allowed is
// a node kind.
struct ToolCase
{
    const char* name;
    // Gives a new tool at each call, which the caller must own; the tests put it in a unique_ptr.
    std::function<ZyCreateRelationCmd*()> make;
    int toolType;
    int connectorType;
    int relationType;
    // Ordered pairs of source kind and target kind. (101, 102) says nothing about (102, 101),
    // which needs its own entry.
    std::set<std::pair<int, int>> allowed;
};

// Wraps construction in a function so that a row can name a tool without creating one. Tool must
// derive from ZyCreateRelationCmd for the returned pointer to convert.
template <class Tool>
std::function<ZyCreateRelationCmd*()> Make()
{
    return [] { return new Tool(); };
}

// Every source combined with every target, in that order: {101, 102} with {101, 102} gives four
// pairs, while {101} with {102} gives the one pair (101, 102) and not its reverse.
std::set<std::pair<int, int>> Pairs(const std::vector<int>& sources, const std::vector<int>& targets)
{
    std::set<std::pair<int, int>> out;
    for (int s : sources)
        for (int t : targets)
            out.insert({s, t});
    return out;
}

// The union of the sets; a pair found in several of them is kept once, so overlapping groups do no
// harm.
std::set<std::pair<int, int>> Join(std::initializer_list<std::set<std::pair<int, int>>> sets)
{
    std::set<std::pair<int, int>> out;
    for (const auto& s : sets)
        out.insert(s.begin(), s.end());
    return out;
}

// The node kinds tried at both ends. With 17 of them each tool faces 289 ordered pairs. A kind
// added here is tried by every tool and also enters the note anchor's allowed pairs, which are
// built from this list. 115 is absent because it is the transition's connector type.
const std::vector<int> kKinds = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 111, 112, 113, 114, 116, 117, 118};

// Builds the expected rules afresh on each call. A pair missing from a row is an expectation too:
// the first test demands that the tool refuse it.
std::vector<ToolCase> ToolCases()
{
    // Pairs each kind with itself alone: {103, 104} gives (103, 103) and (104, 104) but no mix of
    // the two. In the tests these are two separate nodes of one kind, not a node joined to itself.
    const auto same = [](std::vector<int> kinds) {
        std::set<std::pair<int, int>> out;
        for (int k : kinds)
            out.insert({k, k});
        return out;
    };
    // Shared by aggregation and composition: the four mixes of 101 and 102, plus (112, 112).
    const auto part = Join({Pairs({101, 102}, {101, 102}), same({112})});
    std::set<std::pair<int, int>> note;
    // Kind 105 goes with each of the 16 other kinds in both directions, which makes 32 pairs, but
    // not with itself.
    for (int k : kKinds)
        if (k != 105)
        {
            note.insert({105, k});
            note.insert({k, 105});
        }
    // The transition row has two different lists on purpose: 116 may be a source but not a target,
    // and 117 a target but not a source.
    return {
        {"aggregation", Make<ZyCreateAggregationRelationGraph>(), 120, 202, TypeAggregationRelation, part},
        {"association", Make<ZyCreateAssociationRelationGraph>(), 121, 203, TypeAssociationRelation,
         Join({Pairs({101, 102}, {101, 102}), same({100, 103, 104, 112})})},
        {"composition", Make<ZyCreateCompositionRelationGraph>(), 122, 204, TypeCompositionRelation, part},
        {"dependency", Make<ZyCreateDependencyRelationGraph>(), 123, 207, TypeDependencyRelation,
         Join({Pairs({101, 102}, {101, 102}), Pairs({100, 107}, {100, 107}), same({103, 104, 112})})},
        {"generalization", Make<ZyCreateGeneralizationRelationGraph>(), 124, 205, TypeGeneralizationRelation,
         same({100, 101, 102, 103, 104})},
        {"realization", Make<ZyCreateRealizeRelationGraph>(), 125, 206, TypeRealizeRelation, Pairs({101}, {102})},
        {"node association", Make<ZyCreateRelationshipOfNodeGraph>(), 126, 208, TypeRelationshipOfNode,
         Pairs({109, 111}, {109, 111})},
        {"use case - actor", Make<ZyCreateRelationshipOfUseCaseWithActorGraph>(), 127, 210,
         TypeRelationshipOfUseCaseWithActor, Join({Pairs({103}, {104}), Pairs({104}, {103})})},
        {"note anchor", Make<ZyCreateRelationshipOfNoteWithTheObjectGraph>(), 128, 209,
         TypeRelationshipOfNoteWithTheObject, note},
        {"transition", Make<ZyCreateTransitionGraph>(), 118, 115, TypeTransition,
         Pairs({106, 108, 113, 116, 118}, {106, 108, 113, 117, 118})},
    };
}
} // namespace

// Tries the full square of kinds for each tool, so it catches a pair wrongly accepted as well as
// one wrongly refused. Accepted pairs are then followed through the view's part of the work, to
// check what ends up on the diagram and in the model.
TEST(ZyCreateRelationCmd, EveryToolAcceptsExactlyItsPairs)
{
    for (const ToolCase& c : ToolCases())
    {
        SCOPED_TRACE(c.name);
        for (int s : kKinds)
            for (int t : kKinds)
            {
                SCOPED_TRACE(std::to_string(s) + " -> " + std::to_string(t));
                // A new bench for each pair, because a relation left from an earlier pair could
                // make the tool refuse or bind.
                Bench b;
                ZyStaticObjectGraph* source = b.Node(s, P(20, 40));
                ZyStaticObjectGraph* target = b.Node(t, P(420, 40));
                // Declared after the bench, so it is destroyed first, while the graphs it was
                // given still exist.
                std::unique_ptr<ZyCreateRelationCmd> tool(c.make());
                tool->SetModifyCmd(&b.graphs);
                ASSERT_EQ(tool->GetType(), c.toolType);
                const bool allowed = c.allowed.count({s, t}) != 0;
                const int result = b.Path(*tool, CentreOf(source), {}, CentreOf(target));
                // A fatal check: the lines below follow either the refused or the accepted course
                // and make sense only if the result agrees with the table.
                ASSERT_EQ(result, allowed ? ToolResultRelationCreated : ToolResultNone);
                if (!allowed)
                {
                    // Both counts are unsigned, so a sum of zero means that neither node gained a
                    // relation.
                    EXPECT_EQ(b.RelationCount(source) + b.RelationCount(target), 0u) << "model unchanged";
                    continue;
                }
                auto* connector = static_cast<ZyRelationGraph*>(tool->GetEntity());
                b.Accept(*tool, result);
                EXPECT_EQ(connector->GetType(), c.connectorType);
                EXPECT_EQ(connector->GetUMLGraphObj()->GetObject()->GetType(), c.relationType);
                EXPECT_EQ(connector->GetBaseObj(), source);
                EXPECT_EQ(connector->GetDesObj(), target);
                // No bend was given, so the path has just its two ends.
                EXPECT_EQ(connector->GetCtrlPointCount(), 2);
                // The connector must be known to both nodes, not just to the one it starts from.
                EXPECT_NE(source->SearchRelation(connector), nullptr);
                EXPECT_NE(target->SearchRelation(connector), nullptr);
                EXPECT_EQ(connector->GetUMLGraphObj()->GetObject()->GetParentPkg(), b.diagram.package);
            }
    }
}

namespace
{
// How far p lies from the outline that a connector's end sits on at `node`:
// the box, an actor's figure, and for the tools that know them (`special`)
// a start node's centre, an end node's circle and a decision's diamond.
double OffTheOutline(ZyStaticObjectGraph* node, const P& p, bool special)
{
    // Refreshes the control points first, as the outlines below are read from them by index.
    node->GenerateCtrlPoint();
    const std::vector<P>& h = node->GetCtrlPoints();
    const int type = node->GetType();
    // The expected end is the centre itself, so the plain distance is the error.
    if (special && type == GraphTypeStart)
        return GetDistance(p, CentreOf(node));
    // The gap between the distance to the centre and the radius, counted alike on both sides: with
    // a radius of 10, points 8 and 12 away from the centre are both 2 off.
    if (special && type == GraphTypeEnd)
        return std::abs(GetDistance(p, CentreOf(node)) - static_cast<ZyEndGraph*>(node)->GetRadius());
    std::vector<P> outline;
    // The four odd-numbered control points are the diamond's corners; the even ones do not lie on
    // it. The box corners further down are likewise listed in order round the shape.
    if (special && type == GraphTypeDecision)
        outline = {h[1], h[3], h[5], h[7]};
    else if (type == GraphTypeActor)
        outline = {h[0], h[2], h[4], h[5], h[6]};
    else
    {
        ZyDrawRect box;
        node->GetBox(&box);
        outline = {P(box.left, box.top), P(box.right, box.top), P(box.right, box.bottom), P(box.left, box.bottom)};
    }
    return graphtest::DistanceToOutline(p, outline);
}
} // namespace

// Whichever tool draws it and wherever the target lies, a new connector's
// ends stand on the outlines of its two nodes, not where the mouse was
// pressed and let go inside them.
TEST(ZyCreateRelationCmd, EveryToolEndsItsConnectorOnBothOutlines)
{
    // The four placements make the connector leave and arrive in different directions. "above" is
    // "below" with the two positions exchanged, so each node takes both roles.
    const struct
    {
        const char* name;
        P source;
        P target;
    } layouts[] = {
        {"beside", P(20, 40), P(420, 40)},
        {"below", P(20, 40), P(60, 300)},
        {"above", P(60, 300), P(20, 40)},
        {"up and left", P(420, 300), P(20, 40)},
    };
    for (const ToolCase& c : ToolCases())
    {
        SCOPED_TRACE(c.name);
        // The transition tool (118) and the note anchor tool (128) end on a node's real shape.
        // These numbers must stay in step with the toolType column of the table, or the wrong
        // outline is measured.
        const bool special = c.toolType == 118 || c.toolType == 128;
        for (const auto& [s, t] : c.allowed)
            for (const auto& layout : layouts)
            {
                SCOPED_TRACE(std::to_string(s) + " -> " + std::to_string(t) + ", " + layout.name);
                Bench b;
                ZyStaticObjectGraph* source = b.Node(s, layout.source);
                ZyStaticObjectGraph* target = b.Node(t, layout.target);
                // A swimlane is tall: the other node can stand on it.
                ZyDrawRect sourceBox;
                ZyDrawRect targetBox;
                source->GetBox(&sourceBox);
                target->GetBox(&targetBox);
                // Overlapping nodes have no clear gap for a connector to cross, so that layout is
                // passed over for this pair; the other layouts still run.
                if (IsRectOverlap(sourceBox, targetBox))
                    continue;
                std::unique_ptr<ZyCreateRelationCmd> tool(c.make());
                tool->SetModifyCmd(&b.graphs);
                ASSERT_EQ(b.Path(*tool, CentreOf(source), {}, CentreOf(target)), ToolResultRelationCreated);
                auto* connector = static_cast<ZyRelationGraph*>(tool->GetEntity());
                b.Accept(*tool, ToolResultRelationCreated);
                // A created connector runs from source to target, so its first point belongs to
                // the source and its last to the target. Both are read after Accept, as the
                // diagram then holds them.
                const P first = connector->GetCtrlPoints().front();
                const P last = connector->GetCtrlPoints().back();
                EXPECT_LE(OffTheOutline(source, first, special), 1.5) << first.x << "," << first.y;
                EXPECT_LE(OffTheOutline(target, last, special), 1.5) << last.x << "," << last.y;
            }
    }
}

// Uses one tool for several connectors in a row, so the order of the steps matters: the check
// without a move has to come first, while the tool is fresh and its moved flag still clear.
TEST(ZyCreateRelationCmd, PathProtocolBendPointsAndEndsOnTheOutlines)
{
    Bench b;
    ZyStaticObjectGraph* a = b.Node(GraphTypeClass, P(20, 40));
    ZyStaticObjectGraph* c = b.Node(GraphTypeClass, P(420, 40));
    ZyCreateAggregationRelationGraph tool;
    tool.SetModifyCmd(&b.graphs);
    const P pa = CentreOf(a);
    const P pc = CentreOf(c);
    ZyDrawRect boxA;
    ZyDrawRect boxC;
    a->GetBox(&boxA);
    c->GetBox(&boxC);

    // A fresh tool: press and release without a move starts nothing.
    std::vector<std::string> failures;
    // The last value of each step is the result expected from it. The release over C would finish
    // a connector if the press on A had started one.
    b.view.Run(tool, {{Ev::Down, pa, 0, 0}, {Ev::Up, pa, 0, 0}, {Ev::Up, pc, 0, 0}}, &failures);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(failures.empty()) << failures.front();
    EXPECT_EQ(tool.GetEntity(), nullptr);

    // Straight from A to C: the ends sit on the facing edges.
    ASSERT_EQ(b.Path(tool, pa, {}, pc), ToolResultRelationCreated);
    auto* straight = static_cast<ZyRelationGraph*>(tool.GetEntity());
    b.Accept(tool, ToolResultRelationCreated);
    // Both nodes are classes placed at the same height, so the line between the centres is level:
    // it leaves A through its right edge and enters C through its left one.
    EXPECT_EQ(straight->GetCtrlPoints().front(), P(boxA.right, pa.y));
    EXPECT_EQ(straight->GetCtrlPoints().back(), P(boxC.left, pc.y));

    // The moved flag stays set: a plain click on the source starts the next
    // one, and a release within 3 px of the last point is ignored. (A second
    // A->C would be refused: that relation is drawn here already.)
    ZyStaticObjectGraph* d = b.Node(GraphTypeClass, P(420, 200));
    const P pd = CentreOf(d);
    ZyDrawRect boxD;
    d->GetBox(&boxD);
    // Straight below A's centre, which makes the first segment vertical and its crossing with A's
    // outline easy to state.
    const P bend(pa.x, 350);
    // The release 2 px from the press adds no point. The next two releases add the bends at y =
    // 350 and the last one lands on D, so the path has four points: an end, two bends and an end.
    b.view.Run(tool,
               {{Ev::Down, pa, 0, 0},
                {Ev::Up, P(pa.x + 2, pa.y), 0, 0},
                {Ev::Down, bend, 0, 0},
                {Ev::Up, bend, 0, 0},
                {Ev::Down, P(pd.x, 350), 0, 0},
                {Ev::Up, P(pd.x, 350), 0, 0},
                {Ev::Down, pd, 0, 0},
                {Ev::Up, pd, 0, ToolResultRelationCreated}},
               &failures);
    EXPECT_TRUE(failures.empty()) << failures.front();
    auto* bent = static_cast<ZyRelationGraph*>(tool.GetEntity());
    b.Accept(tool, ToolResultRelationCreated);
    ASSERT_EQ(bent->GetCtrlPointCount(), 4);
    // Both outer segments are vertical and come from below, so the ends sit on the bottom edges of
    // A and D, at the x of each centre.
    EXPECT_EQ(bent->GetCtrlPoints()[0], P(pa.x, boxA.bottom));
    EXPECT_EQ(bent->GetCtrlPoints()[1], bend);
    EXPECT_EQ(bent->GetCtrlPoints()[2], P(pd.x, 350));
    EXPECT_EQ(bent->GetCtrlPoints()[3], P(pd.x, boxD.bottom));
    EXPECT_NE(straight, bent) << "the first connector is the view's, untouched";

    // Back onto the source: ignored without a bend point, a self relation of
    // three points with one.
    b.view.Send(tool, Ev::Down, pa);
    b.view.Send(tool, Ev::Move, P(pa.x + 20, pa.y));
    // This release is about 11 px from the press, well past the 3 px limit. It is ignored because
    // it falls on the source with no bend yet, not because it is too near.
    EXPECT_EQ(b.view.Send(tool, Ev::Up, P(pa.x + 10, pa.y + 5)), ToolResultNone);
    EXPECT_EQ(b.view.Send(tool, Ev::Up, P(pa.x, 250)), ToolResultNone);
    // The same release point as before now completes the connector, since the bend at y = 250 lies
    // between.
    ASSERT_EQ(b.view.Send(tool, Ev::Up, P(pa.x + 10, pa.y + 5)), ToolResultRelationCreated);
    auto* self = static_cast<ZyRelationGraph*>(tool.GetEntity());
    b.Accept(tool, ToolResultRelationCreated);
    EXPECT_EQ(self->GetCtrlPointCount(), 3);
    EXPECT_EQ(self->GetBaseObj(), a);
    EXPECT_EQ(self->GetDesObj(), a);
}

TEST(ZyCreateRelationCmd, ExistingRelationsAreBoundOnlyWhereTheToolBindsThem)
{
    // Aggregation looks source to target only: B->A undrawn gives a new A->B.
    {
        Bench b;
        ZyStaticObjectGraph* a = b.Node(GraphTypeClass, P(20, 40));
        ZyStaticObjectGraph* c = b.Node(GraphTypeClass, P(420, 40));
        // Runs from c to a, against the direction drawn below. The node called B in these comments
        // is the variable c.
        b.Relation<ZyAggregationRelation>(c, a);
        ZyCreateAggregationRelationGraph tool;
        tool.SetModifyCmd(&b.graphs);
        EXPECT_EQ(b.Path(tool, CentreOf(a), {}, CentreOf(c)), ToolResultRelationCreated);
        b.Accept(tool, ToolResultRelationCreated);
        // The old relation and the new one both touch a, one coming in and one going out.
        EXPECT_EQ(b.RelationCount(a), 2u);
    }
    // Association binds B->A and runs from B to A.
    {
        Bench b;
        ZyStaticObjectGraph* a = b.Node(GraphTypeClass, P(20, 40));
        ZyStaticObjectGraph* c = b.Node(GraphTypeClass, P(420, 40));
        auto* existing = b.Relation<ZyAssociationRelation>(c, a);
        ZyCreateAssociationRelationGraph tool;
        tool.SetModifyCmd(&b.graphs);
        // Straight below the second node, so the segment that reaches it is vertical and meets the
        // bottom edge.
        const P below(CentreOf(c).x, 300);
        ASSERT_EQ(b.Path(tool, CentreOf(a), {below}, CentreOf(c)), ToolResultRelationBound);
        auto* connector = static_cast<ZyRelationGraph*>(tool.GetEntity());
        b.Accept(tool, ToolResultRelationBound);
        // Compares pointers: the connector must show the very relation already in the model, not
        // an equal copy.
        EXPECT_EQ(connector->GetUMLGraphObj()->GetObject(), existing);
        EXPECT_EQ(connector->GetBaseObj(), c);
        EXPECT_EQ(connector->GetDesObj(), a);
        ASSERT_EQ(connector->GetCtrlPointCount(), 3);
        // The middle of three points keeps its index when the path is reversed, so this shows that
        // the bend survived; the reversal itself shows in the first point.
        EXPECT_EQ(connector->GetCtrlPoints()[1], below);
        ZyDrawRect boxC;
        c->GetBox(&boxC);
        EXPECT_EQ(connector->GetCtrlPoints()[0], P(below.x, boxC.bottom)) << "points reversed: the first lies on B";
        EXPECT_EQ(b.RelationCount(a), 1u) << "no new relation";

        // Drawn now on this diagram: a second graph of it is refused.
        ZyCreateAssociationRelationGraph again;
        // A second tool is used because the first still returns its finished connector from
        // GetEntity, so a null there would prove nothing.
        again.SetModifyCmd(&b.graphs);
        EXPECT_EQ(b.Path(again, CentreOf(a), {}, CentreOf(c)), ToolResultNone);
        EXPECT_EQ(again.GetEntity(), nullptr);
        EXPECT_EQ(b.RelationCount(a), 1u);
    }
}

// Every case starts from relations placed in the model without any graph and draws one the model
// must refuse. The same checks then serve all of them: no result, no connector, equal relation
// counts, and a path still under way.
TEST(ZyCreateRelationCmd, ModelRulesRefuseAndLeaveTheModelUnchanged)
{
    struct Case
    {
        const char* name;
        // Sets up the model; returns the source and target to draw between.
        std::function<std::pair<ZyDrawRoot*, ZyDrawRoot*>(Bench&)> setUp;
        std::function<ZyCreateRelationCmd*()> make;
        // Adds one bend to the path, needed where source and target are the same node.
        bool withBend;
    };
    const Case cases[] = {
        {"generalization over a realization",
         [](Bench& b) {
             auto* x = b.Node(GraphTypeClass, P(20, 40));
             auto* y = b.Node(GraphTypeClass, P(420, 40));
             b.Relation<ZyRealizeRelation>(x, y);
             return std::make_pair<ZyDrawRoot*, ZyDrawRoot*>(x, y);
         },
         Make<ZyCreateGeneralizationRelationGraph>(), false},
        {"generalization over a reverse realization",
         [](Bench& b) {
             auto* x = b.Node(GraphTypeClass, P(20, 40));
             auto* y = b.Node(GraphTypeClass, P(420, 40));
             // The realization runs opposite to the generalization being drawn, so a check of one
             // direction alone would miss it.
             b.Relation<ZyRealizeRelation>(y, x);
             return std::make_pair<ZyDrawRoot*, ZyDrawRoot*>(x, y);
         },
         Make<ZyCreateGeneralizationRelationGraph>(), false},
        {"realization over a generalization",
         [](Bench& b) {
             auto* x = b.Node(GraphTypeClass, P(20, 40));
             auto* y = b.Node(GraphTypeInterface, P(420, 40));
             b.Relation<ZyGeneralizationRelation>(y, x);
             return std::make_pair<ZyDrawRoot*, ZyDrawRoot*>(x, y);
         },
         Make<ZyCreateRealizeRelationGraph>(), false},
        {"generalization in the opposite direction",
         [](Bench& b) {
             auto* x = b.Node(GraphTypeUseCase, P(20, 40));
             auto* y = b.Node(GraphTypeUseCase, P(420, 40));
             b.Relation<ZyGeneralizationRelation>(y, x);
             return std::make_pair<ZyDrawRoot*, ZyDrawRoot*>(x, y);
         },
         Make<ZyCreateGeneralizationRelationGraph>(), false},
        {"generalization cycle",
         [](Bench& b) {
             auto* x = b.Node(GraphTypeClass, P(20, 40));
             auto* y = b.Node(GraphTypeClass, P(420, 40));
             // Stands below the straight line between x and y, out of the way of the path.
             auto* z = b.Node(GraphTypeClass, P(220, 250));
             // With x to z and z to y in place, drawing y to x would close the loop x, z, y, x. No
             // relation joins x and y directly, so the refusal has to come from following the
             // chain.
             b.Relation<ZyGeneralizationRelation>(x, z);
             b.Relation<ZyGeneralizationRelation>(z, y);
             return std::make_pair<ZyDrawRoot*, ZyDrawRoot*>(y, x);
         },
         Make<ZyCreateGeneralizationRelationGraph>(), false},
        {"class generalized from itself",
         [](Bench& b) {
             // A release on the source without a bend is ignored by the path protocol, so this
             // case draws with one; otherwise the model's rule would not be reached.
             auto* x = b.Node(GraphTypeClass, P(20, 40));
             return std::make_pair<ZyDrawRoot*, ZyDrawRoot*>(x, x);
         },
         Make<ZyCreateGeneralizationRelationGraph>(), true},
        {"second anchor of a note",
         [](Bench& b) {
             auto* n = b.Node(GraphTypeNote, P(20, 40));
             auto* x = b.Node(GraphTypeClass, P(420, 40));
             auto* other = b.Node(GraphTypeClass, P(220, 250));
             // The note is already tied to another node. The path is drawn from x to the note, so
             // the limit must hold when the note is the target as well.
             b.Relation<ZyRelationshipOfNoteWithTheObject>(n, other);
             return std::make_pair<ZyDrawRoot*, ZyDrawRoot*>(x, n);
         },
         Make<ZyCreateRelationshipOfNoteWithTheObjectGraph>(), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Bench b;
        auto [from, to] = c.setUp(b);
        // Taken after the set-up, so it includes the relations placed there. For the self relation
        // the same node is counted twice, which is harmless as the later sum does so too.
        const std::size_t before = b.RelationCount(from) + b.RelationCount(to);
        std::unique_ptr<ZyCreateRelationCmd> tool(c.make());
        tool->SetModifyCmd(&b.graphs);
        const std::vector<P> bends = c.withBend ? std::vector<P>{P(300, 350)} : std::vector<P>{};
        EXPECT_EQ(b.Path(*tool, CentreOf(from), bends, CentreOf(to)), ToolResultNone);
        EXPECT_EQ(tool->GetEntity(), nullptr);
        EXPECT_EQ(b.RelationCount(from) + b.RelationCount(to), before);
        // The relations from the set-up have no graphs, so a connector found here could only come
        // from the refused attempt.
        EXPECT_EQ(static_cast<ZyStaticObjectGraph*>(from)->GetAllRelationGraphs().size(), 0u);
        // The refused target leaves the path under way: a cancel must repaint.
        tool->Cancel();
        EXPECT_EQ(tool->GetNeedRedraw(), 1);
    }
}

TEST(ZyCreateRelationCmd, NoteAnchorBindsAnUndrawnAnchor)
{
    Bench b;
    auto* n = b.Node(GraphTypeNote, P(20, 40));
    auto* x = b.Node(GraphTypeClass, P(420, 40));
    // Unlike the refused second anchor above, this one already joins the same two elements and is
    // merely not drawn yet, so the tool takes it over. It runs from note to class, against the
    // direction drawn.
    auto* existing = b.Relation<ZyRelationshipOfNoteWithTheObject>(n, x);
    ZyCreateRelationshipOfNoteWithTheObjectGraph tool;
    tool.SetModifyCmd(&b.graphs);
    ASSERT_EQ(b.Path(tool, CentreOf(x), {}, CentreOf(n)), ToolResultRelationBound);
    auto* connector = static_cast<ZyRelationGraph*>(tool.GetEntity());
    b.Accept(tool, ToolResultRelationBound);
    EXPECT_EQ(connector->GetUMLGraphObj()->GetObject(), existing);
    EXPECT_EQ(connector->GetBaseObj(), n) << "runs in the anchor's direction";
}

TEST(ZyCreateRelationCmd, TransitionsAreAlwaysNewAndEndOnStartCentreAndEndCircle)
{
    Bench b;
    auto* start = b.Node(GraphTypeStart, P(20, 40));
    auto* state = b.Node(GraphTypeState, P(220, 40));
    auto* end = b.Node(GraphTypeEnd, P(520, 40));
    ZyCreateTransitionGraph tool;
    tool.SetModifyCmd(&b.graphs);
    // Two transitions between the same nodes by the same tool. Both must report a created
    // relation, where an association would be refused the second time because it is already drawn.
    ZyRelationGraph* made[2] = {};
    for (ZyRelationGraph*& m : made)
    {
        ASSERT_EQ(b.Path(tool, CentreOf(state), {}, CentreOf(end)), ToolResultRelationCreated);
        m = static_cast<ZyRelationGraph*>(tool.GetEntity());
        b.Accept(tool, ToolResultRelationCreated);
    }
    EXPECT_NE(made[0]->GetUMLGraphObj()->GetObject(), made[1]->GetUMLGraphObj()->GetObject());
    const P centre = CentreOf(end);
    const double r = static_cast<ZyEndGraph*>(end)->GetRadius();
    EXPECT_NEAR(GetDistance(made[0]->GetCtrlPoints().back(), centre), r, 1.5) << "on the end node's circle";

    ASSERT_EQ(b.Path(tool, CentreOf(start), {}, CentreOf(state)), ToolResultRelationCreated);
    auto* fromStart = static_cast<ZyRelationGraph*>(tool.GetEntity());
    b.Accept(tool, ToolResultRelationCreated);
    // Refreshes the start node's points before they are compared, as the check is an exact one.
    start->GenerateCtrlPoint();
    EXPECT_EQ(fromStart->GetCtrlPoints().front(), start->GetCtrlPoints().front()) << "begins at the start's centre";

    // A lane under the path counts as empty space: a bend point.
    auto* lane = b.Node(GraphTypeSwimlane, P(0, 0));
    // Large enough to cover the whole 700 by 400 view, so every point used below lies on the lane.
    // The release at (300, 300) must still count as a bend, and the state and end nodes must still
    // be found.
    static_cast<ZySwimlaneGraph*>(lane)->SetSize(ZyDrawSize(700, 400));
    b.view.Send(tool, Ev::Down, CentreOf(state));
    b.view.Send(tool, Ev::Move, P(300, 300));
    EXPECT_EQ(b.view.Send(tool, Ev::Up, P(300, 300)), ToolResultNone);
    EXPECT_EQ(b.view.Send(tool, Ev::Up, CentreOf(end)), ToolResultRelationCreated);
    b.Accept(tool, ToolResultRelationCreated);
    EXPECT_EQ(static_cast<ZyRelationGraph*>(tool.GetEntity())->GetCtrlPointCount(), 3);
}

TEST(ZyCreateRelationCmd, RightClickAsksForARedrawOnlyWhileDrawing)
{
    Bench b;
    auto* a = b.Node(GraphTypeClass, P(20, 40));
    ZyCreateDependencyRelationGraph tool;
    tool.SetModifyCmd(&b.graphs);
    EXPECT_EQ(b.view.Send(tool, Ev::RDown, P(5, 5)), ToolResultNone);
    // Nothing was under way, so there is no echo on the screen to clear away.
    EXPECT_EQ(tool.GetNeedRedraw(), 0);
    b.view.Send(tool, Ev::Down, CentreOf(a));
    b.view.Send(tool, Ev::Move, P(300, 300));
    EXPECT_EQ(b.view.Send(tool, Ev::RDown, P(300, 300)), ToolResultNone);
    EXPECT_EQ(tool.GetNeedRedraw(), 1);
    // Cancel cleared the moved flag: a plain click starts nothing again.
    b.view.Send(tool, Ev::Down, CentreOf(a));
    // Contrast with a finished connector, after which the flag stays set and a plain click does
    // start the next path.
    EXPECT_EQ(b.view.Send(tool, Ev::Up, CentreOf(a)), ToolResultNone);
    EXPECT_EQ(b.view.Send(tool, Ev::Up, P(300, 300)), ToolResultNone);
    EXPECT_EQ(tool.GetEntity(), nullptr);
}

TEST(ZyCreateRelationCmd, RubberBandIsOneXorEchoWithOrWithoutARepaint)
{
    Bench b;
    auto* a = b.Node(GraphTypeClass, P(20, 40));
    // The scene is the node alone, so any other difference in the image comes from the tool's
    // echo.
    b.view.render = [&](ZyDrawContext& dc, const P&) { a->Draw(&dc, DrawModeNormal, UseOffsetScrolled); };
    b.view.Repaint();
    ZyCreateAssociationRelationGraph tool;
    tool.SetModifyCmd(&b.graphs);
    const P start = CentreOf(a);
    // Counts the pixels in which the view differs from a fresh scene with exactly one echo line. A
    // leftover of an older echo and a missing new one both give a count above zero.
    auto expectOnly = [&](const P& from, const P& to) {
        QImage expected = b.view.FreshRender();
        ZyPainterDrawContext dc(&expected);
        ZyLineGraph line(from, to);
        line.Draw(&dc, DrawModeEcho, UseOffsetScrolled);
        return DiffPixels(b.view.image, expected);
    };
    b.view.Send(tool, Ev::Down, start);
    b.view.Send(tool, Ev::Move, P(200, 200));
    // An XOR line vanishes when drawn a second time. This move must therefore redraw the line to
    // (200, 200) before it draws its own.
    b.view.Send(tool, Ev::Move, P(250, 120));
    EXPECT_EQ(expectOnly(start, P(250, 120)), 0) << "the move erased the old echo";
    // The repaint wipes the echo along with the rest. If the next move still tried to erase the
    // line to (250, 120), XOR would bring it back instead.
    b.view.Repaint();
    b.view.Send(tool, Ev::Move, P(300, 150));
    EXPECT_EQ(expectOnly(start, P(300, 150)), 0) << "after a repaint only the new echo";
    // A further move without a repaint has an echo to erase again, so the tool must have returned
    // to its normal course.
    b.view.Send(tool, Ev::Move, P(320, 160));
    EXPECT_EQ(expectOnly(start, P(320, 160)), 0);
}
