/*
 * Runs the same four checks over a table with one row per free-shape kind, codes 2 to 9, so a kind
 * is covered by its row rather than by tests of its own. A check makes the graph from the factory
 * by its code and, where a figure is needed, lets the row shape it. The graph then makes, reads or
 * saves a model object that it only points to: the tests own graph and object through separate
 * unique_ptrs. FigureOf turns a model object into a plain list of points, so two states can be
 * compared without knowing the kind.
 */
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "ZyArc.h"
#include "ZyArcGraph.h"
#include "ZyEllipse.h"
#include "ZyEllipseGraph.h"
#include "ZyGraphFactory.h"
#include "ZyLine.h"
#include "ZyLineGraph.h"
#include "ZyPolyLine.h"
#include "ZyPolyLineGraph.h"
#include "ZyPolygon.h"
#include "ZyPolygonGraph.h"
#include "ZyRectangle.h"
#include "ZyRectangleGraph.h"
#include "ZyRoundedRectangle.h"
#include "ZyRoundedRectangleGraph.h"
#include "ZyText.h"
#include "ZyTextGraph.h"

namespace
{
using P = ZyDrawPoint;
using GraphPtr = std::unique_ptr<ZyDrawRoot>;
using ObjectPtr = std::unique_ptr<ZyGraphObjectRoot>;

// One row per free-shape kind: how to give a graph of the kind its own
// figure, and a model object of the kind and of another kind.
struct Kind
{
    int code;
    // What typeid refers to lives until the program ends, so a row can keep a reference to it.
    const std::type_info& graphClass;
    std::function<void(ZyDrawRoot&)> shape;
    // Both makers hand out a new object that the caller has to own; the tests put it straight into
    // an ObjectPtr.
    std::function<ZyGraphObjectRoot*()> ownObject;
    std::function<ZyGraphObjectRoot*()> otherObject;
};

// Sets the two ends through the concrete class G. The cast is to a reference, so a graph of the
// wrong class throws std::bad_cast and fails the test instead of giving a null pointer.
template <class G>
void Ends(ZyDrawRoot& g, P b, P e)
{
    auto& graph = dynamic_cast<G&>(g);
    graph.SetBeginPos(b);
    graph.SetEndPos(e);
}

const std::vector<Kind>& Kinds()
{
    // Built on the first call and then shared by the tests. The rectangle row gives its corners in
    // reverse, (50, 30) before (10, 10), so the checks also run on a box that is not normalised.
    // The other object often holds its data in the same form as the own one, such as polygon for
    // polyline, so likeness of data must not be enough to be accepted.
    static const std::vector<Kind> kinds = {
        {2, typeid(ZyLineGraph), [](ZyDrawRoot& g) { Ends<ZyLineGraph>(g, P(10, 20), P(-30, 40)); },
         [] { return new ZyLine(); }, [] { return new ZyRectangle(); }},
        {3, typeid(ZyArcGraph),
         [](ZyDrawRoot& g) {
             // Both ends lie 50 from the centre (100, 100), one to its right and one above it, so
             // the arc fits a circle exactly.
             Ends<ZyArcGraph>(g, P(150, 100), P(100, 50));
             dynamic_cast<ZyArcGraph&>(g).SetArcCenter(P(100, 100));
         },
         [] { return new ZyArc(); }, [] { return new ZyLine(); }},
        {4, typeid(ZyRectangleGraph), [](ZyDrawRoot& g) { Ends<ZyRectangleGraph>(g, P(50, 30), P(10, 10)); },
         [] { return new ZyRectangle(); }, [] { return new ZyEllipse(); }},
        {5, typeid(ZyEllipseGraph), [](ZyDrawRoot& g) { Ends<ZyEllipseGraph>(g, P(1, 2), P(3, 4)); },
         [] { return new ZyEllipse(); }, [] { return new ZyRectangle(); }},
        {6, typeid(ZyRoundedRectangleGraph),
         [](ZyDrawRoot& g) {
             Ends<ZyRoundedRectangleGraph>(g, P(0, 0), P(80, 40));
             dynamic_cast<ZyRoundedRectangleGraph&>(g).SetRoundedPos(P(16, 12));
         },
         [] { return new ZyRoundedRectangle(); }, [] { return new ZyRectangle(); }},
        {7, typeid(ZyPolyLineGraph), [](ZyDrawRoot& g) { g.SetCtrlPoints({P(0, 0), P(50, 20), P(100, 0)}); },
         [] { return new ZyPolyLine(); }, [] { return new ZyPolygon(); }},
        {8, typeid(ZyPolygonGraph), [](ZyDrawRoot& g) { g.SetCtrlPoints({P(0, 0), P(50, 20), P(100, 0)}); },
         [] { return new ZyPolygon(); }, [] { return new ZyPolyLine(); }},
        {9, typeid(ZyTextGraph),
         [](ZyDrawRoot& g) {
             Ends<ZyTextGraph>(g, P(10, 10), P(70, 70));
             dynamic_cast<ZyTextGraph&>(g).SetText("hello");
         },
         [] { return new ZyText(); }, [] { return new ZyArc(); }},
    };
    return kinds;
}

// Line and fill get different colours, so a mix-up of the two shows when they are read back.
void Style(ZyDrawRoot& g)
{
    g.SetLayer(120);
    g.SetColor(0x00112233);
    g.SetLineWidth(2);
    g.SetColorFill(0x00445566);
    g.SetHollow(1);
}

// The figure of a graph as the model object of its kind holds it.
std::vector<ZyPoint> FigureOf(const ZyGraphObjectRoot& object)
{
    // The points are returned by value, so a list taken before a save keeps the old figure.
    if (auto* o = dynamic_cast<const ZyLine*>(&object))
        return {o->m_BeginPoint, o->m_EndPoint};
    if (auto* o = dynamic_cast<const ZyArc*>(&object))
        return {o->m_BeginPoint, o->m_EndPoint, o->m_ArcCenter};
    if (auto* o = dynamic_cast<const ZyRectangle*>(&object))
        return {o->m_BeginPoint, o->m_EndPoint};
    if (auto* o = dynamic_cast<const ZyEllipse*>(&object))
        return {o->m_BeginPoint, o->m_EndPoint};
    // The corner vector comes last, at index 2. The move check relies on that place to leave it
    // out.
    if (auto* o = dynamic_cast<const ZyRoundedRectangle*>(&object))
        return {o->m_BeginPoint, o->m_EndPoint, o->m_RoundedPoint};
    if (auto* o = dynamic_cast<const ZyText*>(&object))
        return {o->m_BeginPoint, o->m_EndPoint};
    // The polyline and polygon of the table end up here: their figure is the point list of the
    // base class.
    return object.m_vecCtrlPoint;
}
} // namespace

TEST(ZyFreeShapeGraph, FactoryMakesEachShapeKind)
{
    for (const Kind& kind : Kinds())
    {
        const GraphPtr graph(ZyGraphFactory::Create(kind.code));
        ASSERT_NE(graph, nullptr) << kind.code;
        // Dereferencing makes typeid report the class of the object itself, not the base class of
        // the pointer.
        EXPECT_EQ(typeid(*graph), kind.graphClass) << kind.code;
        EXPECT_EQ(graph->GetType(), kind.code);
        EXPECT_EQ(graph->GetUMLOtherGraphObj(), nullptr);
        // A graph the view builds from a shape is filled by reading it.
        const ObjectPtr stored(kind.ownObject());
        // The graph gets a borrowed pointer. The object is destroyed before the graph, as it was
        // declared later, so the graph's destructor must not use or delete it.
        graph->SetUMLOtherGraphObj(stored.get());
        EXPECT_EQ(graph->ReadFromUMLGraphObj(), 1) << kind.code;
    }
}

TEST(ZyFreeShapeGraph, GenerateSaveAndReadCarryTheKindsFigure)
{
    for (const Kind& kind : Kinds())
    {
        const GraphPtr graph(ZyGraphFactory::Create(kind.code));
        kind.shape(*graph);
        Style(*graph);
        graph->GenerateCtrlPoint();
        ASSERT_EQ(graph->GenerateUMLGraphObj(), 1) << kind.code;
        // The graph made the object but does not delete it; from here on this pointer owns it.
        const ObjectPtr made(graph->GetUMLOtherGraphObj());
        ASSERT_NE(made, nullptr);
        // The object is the kind's own, on no diagram, with the shared part.
        const ObjectPtr probe(kind.ownObject());
        // A fresh object of the kind serves only to name the expected class.
        EXPECT_EQ(typeid(*made), typeid(*probe)) << kind.code;
        EXPECT_EQ(made->GetDiagram(), nullptr);
        EXPECT_EQ(made->m_iType, kind.code);
        EXPECT_EQ(made->m_iLayer, 120);
        EXPECT_EQ(made->m_LineFormat.m_ulColor, 0x00112233u);
        EXPECT_EQ(made->m_FillFormat.m_iHollow, 1);
        EXPECT_EQ(made->m_iCtrlPointCount, static_cast<int>(made->m_vecCtrlPoint.size()));
        // A bound graph makes no second object.
        EXPECT_EQ(graph->GenerateUMLGraphObj(), 0);
        EXPECT_EQ(graph->GetUMLOtherGraphObj(), made.get());

        // Reading gives back the same figure and formats.
        const GraphPtr read(ZyGraphFactory::Create(kind.code));
        read->SetUMLOtherGraphObj(made.get());
        ASSERT_EQ(read->ReadFromUMLGraphObj(), 1);
        EXPECT_EQ(read->GetLayer(), 120);
        EXPECT_EQ(read->GetColorFill(), 0x00445566u);
        // A read fills in the figure and the formats; the handles are then worked out afresh, as
        // was done for the first graph, so both lists come about in the same way.
        read->GenerateCtrlPoint();
        EXPECT_EQ(read->GetCtrlPoints(), graph->GetCtrlPoints()) << kind.code;
        ZyDrawRect a;
        ZyDrawRect b;
        graph->GetBox(&a);
        read->GetBox(&b);
        EXPECT_EQ(a, b) << kind.code;

        // Saving after a move writes the moved figure.
        const std::vector<ZyPoint> before = FigureOf(*made);
        // Move shifts by the difference of its two points, here (5, 7): a begin point stored as
        // (10, 20) is expected back as (15, 27).
        graph->Move(P(0, 0), P(5, 7));
        ASSERT_EQ(graph->SaveToUMLGraphObj(), 1);
        const std::vector<ZyPoint> after = FigureOf(*made);
        // The loop below indexes both lists with one counter, so a difference in length has to
        // stop the test here.
        ASSERT_EQ(after.size(), before.size());
        // The rounded rectangle's corner vector is a size and does not move.
        const std::size_t moved = kind.code == 6 ? 2 : after.size();
        for (std::size_t i = 0; i < moved; ++i)
            EXPECT_EQ(after[i], ZyPoint(before[i].x + 5, before[i].y + 7)) << kind.code << " point " << i;
    }
}

TEST(ZyFreeShapeGraph, ObjectsOfAnotherKindAreRefused)
{
    for (const Kind& kind : Kinds())
    {
        const GraphPtr graph(ZyGraphFactory::Create(kind.code));
        kind.shape(*graph);
        // Layer 77 here and layer 5 on the object differ, so a copy in either direction would show
        // even if the call still returned 0.
        graph->SetLayer(77);
        graph->GenerateCtrlPoint();
        const std::vector<P> points = graph->GetCtrlPoints();

        // Unbound: nothing to copy.
        EXPECT_EQ(graph->SaveToUMLGraphObj(), 0);
        EXPECT_EQ(graph->ReadFromUMLGraphObj(), 0);

        const ObjectPtr other(kind.otherObject());
        other->m_iLayer = 5;
        other->m_vecCtrlPoint.assign(4, ZyPoint(1, 1));
        // Taken before binding, since a save that got through would overwrite the type code.
        const int otherType = other->m_iType;
        graph->SetUMLOtherGraphObj(other.get());
        EXPECT_EQ(graph->ReadFromUMLGraphObj(), 0) << kind.code;
        EXPECT_EQ(graph->SaveToUMLGraphObj(), 0) << kind.code;
        // Neither side changed: the object keeps its own type code.
        EXPECT_EQ(graph->GetLayer(), 77);
        EXPECT_EQ(graph->GetType(), kind.code);
        EXPECT_EQ(graph->GetCtrlPoints(), points);
        EXPECT_EQ(other->m_iType, otherType);
        EXPECT_EQ(other->m_iLayer, 5);
        EXPECT_EQ(other->m_vecCtrlPoint.size(), 4u);
        // Binding to another object is the view's business; generating is refused.
        EXPECT_EQ(graph->GenerateUMLGraphObj(), 0);
    }
}

TEST(ZyFreeShapeGraph, CopiesAreUnboundAndIndependent)
{
    for (const Kind& kind : Kinds())
    {
        const GraphPtr graph(ZyGraphFactory::Create(kind.code));
        kind.shape(*graph);
        Style(*graph);
        graph->SetOffsetPoint(P(4, 6));
        // The source is bound before it is copied; otherwise the null pointer expected of the copy
        // would prove nothing.
        ASSERT_EQ(graph->GenerateUMLGraphObj(), 1);
        const ObjectPtr first(graph->GetUMLOtherGraphObj());

        const GraphPtr copy(graph->Copy());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(typeid(*copy), kind.graphClass);
        EXPECT_EQ(copy->GetUMLOtherGraphObj(), nullptr);
        EXPECT_EQ(copy->GetOffsetPoint(), P(4, 6));
        EXPECT_EQ(copy->GetColor(), 0x00112233u);
        // No handles have been generated for the source in this test, so both graphs build theirs
        // before they are compared.
        copy->GenerateCtrlPoint();
        graph->GenerateCtrlPoint();
        EXPECT_EQ(copy->GetCtrlPoints(), graph->GetCtrlPoints()) << kind.code;

        // This succeeds because the copy is unbound; a graph that already has an object returns 0.
        ASSERT_EQ(copy->GenerateUMLGraphObj(), 1);
        const ObjectPtr second(copy->GetUMLOtherGraphObj());
        EXPECT_NE(second.get(), first.get());
        // Only the copy moves, by 100 to the right. If both graphs wrote to one object, or the
        // save did nothing, the two figures would still be equal.
        copy->Move(P(0, 0), P(100, 0));
        copy->SaveToUMLGraphObj();
        EXPECT_NE(FigureOf(*second), FigureOf(*first)) << kind.code;
    }
}
