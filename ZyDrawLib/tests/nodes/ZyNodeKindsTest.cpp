// Behaviour every node kind shares, one table row per kind.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <functional>
#include <utility>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "ElementTypeCode.h"
#include "GraphTestSupport.h"
#include "NodeTestSupport.h"
#include "ZyActivity.h"
#include "ZyActivityGraph.h"
#include "ZyActor.h"
#include "ZyActorGraph.h"
#include "ZyApplicationConfig.h"
#include "ZyAssociationRelationGraph.h"
#include "ZyClass.h"
#include "ZyClassGraph.h"
#include "ZyComponent.h"
#include "ZyComponentGraph.h"
#include "ZyDecision.h"
#include "ZyDecisionGraph.h"
#include "ZyDevice.h"
#include "ZyDeviceGraph.h"
#include "ZyEnd.h"
#include "ZyEndGraph.h"
#include "ZyFactory.h"
#include "ZyGraphFactory.h"
#include "ZyNodeBinding.h"
#include "ZyInterface.h"
#include "ZyInterfaceGraph.h"
#include "ZyNode.h"
#include "ZyNodeGraph.h"
#include "ZyNote.h"
#include "ZyNoteGraph.h"
#include "ZyPackage.h"
#include "ZyPackageGraph.h"
#include "ZyRecordingDrawContext.h"
#include "ZyUseCase.h"
#include "ZyUseCaseGraph.h"

using graphtest::P;
using graphtest::RecordingConnector;
using nodetest::InkIn;
using nodetest::ToQRect;

namespace
{
// Frees a graph through ZyRelease instead of delete. It takes the root type, so the same deleter
// serves the static object graphs and the plain ZyDrawRoot pointers that Create and Copy return.
struct Release
{
    void operator()(ZyDrawRoot* graph) const { graph->ZyRelease(); }
};
using GraphPtr = std::unique_ptr<ZyStaticObjectGraph, Release>;

// One row of the table the tests loop over: what a fresh graph of the kind must report, and how to
// make the graph, a matching element and the sample drawing. A new kind is covered by the loops
// once it has a row.
struct Kind
{
    const char* name;
    int graphType;
    int elementType;
    // The size of a default constructed graph, before any element is bound or any text is
    // measured.
    ZyDrawSize size;
    // Eight box handles plus any dividers: 9 for the interface, 10 for the class. The end node has
    // a single handle, and tests that rely on box handles skip it by kind or by this count.
    int handles;
    // The caller owns the new graph and has to release it, normally by putting it straight into a
    // GraphPtr.
    std::function<ZyStaticObjectGraph*()> make;
    std::function<std::unique_ptr<ZyObjectRoot>(const std::string&)> element;
    std::function<void(ZyDrawContext*, const ZyDrawSize&)> sample;
};

template <class Graph>
std::function<ZyStaticObjectGraph*()> Make()
{
    return [] { return new Graph(); };
}

// Fits elements whose constructor takes a name and one pointer. The package takes four arguments,
// so its row spells out a lambda of its own.
template <class E>
std::function<std::unique_ptr<ZyObjectRoot>(const std::string&)> Element()
{
    return [](const std::string& name) { return std::make_unique<E>(name, nullptr); };
}

// Built once, on the first call, and the same vector is returned from then on. Other relies on
// this, because it works out a row's index from its address.
const std::vector<Kind>& Kinds()
{
    static const std::vector<Kind> kinds = {
        {"package", GraphTypePackage, TypePackage, {100, 80}, 8, Make<ZyPackageGraph>(),
         [](const std::string& name) { return std::make_unique<ZyPackage>(name, nullptr, nullptr, 0); },
         &ZyPackageGraph::DrawSample},
        {"class", GraphTypeClass, TypeClass, {60, 60}, 10, Make<ZyClassGraph>(), Element<ZyClass>(),
         &ZyClassGraph::DrawSample},
        {"interface", GraphTypeInterface, TypeInterface, {120, 80}, 9, Make<ZyInterfaceGraph>(),
         Element<ZyInterface>(), &ZyInterfaceGraph::DrawSample},
        {"use case", GraphTypeUseCase, TypeUseCase, {100, 50}, 8, Make<ZyUseCaseGraph>(), Element<ZyUseCase>(),
         &ZyUseCaseGraph::DrawSample},
        {"actor", GraphTypeActor, TypeActor, {48, 64}, 8, Make<ZyActorGraph>(), Element<ZyActor>(),
         &ZyActorGraph::DrawSample},
        {"note", GraphTypeNote, TypeNote, {100, 100}, 8, Make<ZyNoteGraph>(), Element<ZyNote>(),
         &ZyNoteGraph::DrawSample},
        {"activity", GraphTypeActivity, TypeActivity, {120, 40}, 8, Make<ZyActivityGraph>(), Element<ZyActivity>(),
         &ZyActivityGraph::DrawSample},
        {"component", GraphTypeComponent, TypeComponent, {150, 80}, 8, Make<ZyComponentGraph>(),
         Element<ZyComponent>(), &ZyComponentGraph::DrawSample},
        {"decision", GraphTypeDecision, TypeDecision, {120, 60}, 8, Make<ZyDecisionGraph>(), Element<ZyDecision>(),
         &ZyDecisionGraph::DrawSample},
        {"device", GraphTypeDevice, TypeDevice, {100, 100}, 8, Make<ZyDeviceGraph>(), Element<ZyDevice>(),
         &ZyDeviceGraph::DrawSample},
        {"node", GraphTypeNode, TypeNode, {100, 100}, 8, Make<ZyNodeGraph>(), Element<ZyNode>(),
         &ZyNodeGraph::DrawSample},
        {"end", GraphTypeEnd, TypeEnd, {24, 24}, 1, Make<ZyEndGraph>(), Element<ZyEnd>(), &ZyEndGraph::DrawSample},
    };
    return kinds;
}

// An element of another kind than k, to bind k's graph to by mistake.
const Kind& Other(const Kind& k)
{
    const std::vector<Kind>& kinds = Kinds();
    // k has to be a reference into Kinds() itself; with a copy of a row this pointer difference
    // would be meaningless. The modulo wraps the last row round: "end" at index 11 gives 12 % 12 =
    // 0, the package.
    const std::size_t i = static_cast<std::size_t>(&k - kinds.data());
    return kinds[(i + 1) % kinds.size()];
}

ZyDrawRect BoxOf(ZyStaticObjectGraph& graph)
{
    ZyDrawRect box;
    graph.GetBox(&box);
    return box;
}
} // namespace

TEST(ZyNodeKinds, InitialStateAndFactory)
{
    for (const Kind& k : Kinds())
    {
        SCOPED_TRACE(k.name);
        GraphPtr graph(k.make());
        EXPECT_EQ(graph->GetType(), k.graphType);
        EXPECT_EQ(graph->GetSize(), k.size);
        EXPECT_EQ(graph->GetNormalSize(), k.size);
        EXPECT_EQ(graph->GetAutoAdjust(), 1);
        EXPECT_EQ(graph->GetUMLGraphObj(), nullptr);
        graph->GenerateCtrlPoint();
        EXPECT_EQ(graph->GetCtrlPointCount(), k.handles);
        EXPECT_EQ(static_cast<int>(graph->GetCtrlPoints().size()), k.handles);

        const std::unique_ptr<ZyDrawRoot, Release> made(ZyGraphFactory::Create(k.graphType));
        // Has to stop the test on null: typeid on a dereferenced null pointer of a polymorphic
        // type throws instead of comparing. Dereferencing also makes typeid report the dynamic
        // type, which is what the factory check is about.
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(typeid(*made), typeid(*graph));
        EXPECT_EQ(made->GetType(), k.graphType);

        // The constructor from a point places the box there.
        ZyStaticObjectGraph* placed = k.make();
        placed->SetStartPoint(P(7, 9));
        const std::unique_ptr<ZyDrawRoot, Release> copy(placed->Copy());
        // The source is released before the copy is examined, so the copy has to stand on its own.
        placed->ZyRelease();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(typeid(*copy), typeid(*graph));
        EXPECT_EQ(copy->GetLeftTopPoint(), P(7, 9));
        EXPECT_EQ(copy->GetSize(), k.size);
    }
}

TEST(ZyNodeKinds, GenerateMakesTheKindsElementOnce)
{
    for (const Kind& k : Kinds())
    {
        SCOPED_TRACE(k.name);
        GraphPtr graph(k.make());
        graph->SetStartPoint(P(30, 40));
        ASSERT_EQ(graph->GenerateUMLGraphObj(), 1);
        ZyGraphObject* object = graph->GetUMLGraphObj();
        ASSERT_NE(object, nullptr);
        ASSERT_NE(object->GetObject(), nullptr);
        EXPECT_EQ(object->GetObject()->GetType(), k.elementType);
        // Generating also writes the graph's kind, position and size into the new object, without
        // a separate call to SaveToUMLGraphObj.
        EXPECT_EQ(object->m_iType, k.graphType);
        EXPECT_EQ(object->m_StartPoint, ZyPoint(30, 40));
        EXPECT_EQ(object->m_iWidth, k.size.cx);
        EXPECT_EQ(object->m_iHeight, k.size.cy);
        // Bound already: nothing more is made.
        EXPECT_EQ(graph->GenerateUMLGraphObj(), 0);
        EXPECT_EQ(graph->GetUMLGraphObj(), object);

        // The copy is unbound.
        const std::unique_ptr<ZyDrawRoot, Release> copy(graph->Copy());
        EXPECT_EQ(copy->GetUMLGraphObj(), nullptr);

        // The element is fetched before the graphic object is destroyed, because it can only be
        // reached through that object. The two are freed separately.
        std::unique_ptr<ZyObjectRoot> element(object->GetObject());
        ZyFactory factory;
        factory.DestoryGraphObject(&object);
    }
}

TEST(ZyNodeKinds, ReadRefusesAnotherKindOfElement)
{
    for (const Kind& k : Kinds())
    {
        SCOPED_TRACE(k.name);
        GraphPtr graph(k.make());
        graph->SetStartPoint(P(5, 6));
        // With nothing bound yet, saving and reading both report 0.
        EXPECT_EQ(graph->SaveToUMLGraphObj(), 0);
        EXPECT_EQ(graph->ReadFromUMLGraphObj(), 0);

        const std::unique_ptr<ZyObjectRoot> wrong = Other(k).element("Wrong");
        ZyGraphObject object(nullptr, wrong.get());
        // Position and size differ from the graph's own, so the checks below would catch a read
        // that copies the geometry before it looks at the element's type.
        object.m_StartPoint = ZyPoint(300, 400);
        object.m_iWidth = 33;
        object.m_iHeight = 44;
        graph->SetUMLGraphObj(&object);
        EXPECT_EQ(graph->ReadFromUMLGraphObj(), 0);
        EXPECT_EQ(graph->GenerateGraphFromUMLGraphObj(), 0);
        EXPECT_EQ(graph->GetStartPoint(), P(5, 6));
        EXPECT_EQ(graph->GetSize(), k.size);

        // A graphic object that shows nothing is refused as well.
        ZyGraphObject empty;
        graph->SetUMLGraphObj(&empty);
        EXPECT_EQ(graph->ReadFromUMLGraphObj(), 0);
        // The graph is declared before both records and so outlives them; it lets go of them here
        // while they still exist.
        graph->SetUMLGraphObj(nullptr);
    }
}

TEST(ZyNodeKinds, SaveAndReadRoundTrip)
{
    for (const Kind& k : Kinds())
    {
        SCOPED_TRACE(k.name);
        const std::unique_ptr<ZyObjectRoot> element = k.element("Shown");
        ZyGraphObject object(nullptr, element.get());
        GraphPtr graph(k.make());
        graph->SetStartPoint(P(12, 34));
        graph->SetUMLGraphObj(&object);
        ASSERT_EQ(graph->SaveToUMLGraphObj(), 1);

        // A second, fresh graph does the reading. Its start point can only come from the record,
        // whereas the first graph would show (12, 34) even if nothing had been saved.
        GraphPtr read(k.make());
        read->SetUMLGraphObj(&object);
        ASSERT_EQ(read->GenerateGraphFromUMLGraphObj(), 1);
        EXPECT_EQ(read->GetStartPoint(), P(12, 34));
        EXPECT_EQ(read->GetSize(), k.size);
        EXPECT_EQ(read->GetType(), k.graphType);
    }
}

TEST(ZyNodeKinds, DrawGivesTheContextBackInEveryMode)
{
    for (const Kind& k : Kinds())
    {
        SCOPED_TRACE(k.name);
        const std::unique_ptr<ZyObjectRoot> element = k.element("Shown & told");
        element->SetStereoType("st");
        ZyGraphObject object(nullptr, element.get());
        GraphPtr graph(k.make());
        graph->SetUMLGraphObj(&object);
        graph->SetShortcut(1);
        // Each mode gets its own recording context, so the state comparison and the count of one
        // DrawPixels call apply to a single Draw.
        for (int mode = -1; mode <= 6; ++mode)
        {
            ZyRecordingDrawContext dc;
            const ZyDrawState before = dc.GetState();
            graph->Draw(&dc, mode, UseOffsetScrolled);
            EXPECT_EQ(dc.GetState(), before) << "mode " << mode;
            // Names are drawn as typed.
            if (k.graphType != GraphTypeEnd)
            {
                // The quotes in the search string demand a text call that shows the whole name and
                // nothing else, with the ampersand kept. The stereotype is drawn as text too, so
                // one matching call is enough. The note is let through whatever its texts are.
                bool named = false;
                for (const std::string& call : nodetest::Texts(dc.Calls()))
                    named = named || call.find("\"Shown & told\"") != std::string::npos ||
                            call.find("Default note") != std::string::npos;
                EXPECT_TRUE(named || k.graphType == GraphTypeNote) << mode;
            }
            EXPECT_EQ(dc.CallsNamed({"DrawPixels"}).size(), 1u) << "the shortcut marker";
        }
        ZyRecordingDrawContext dc;
        const ZyDrawState before = dc.GetState();
        // The echo, the handles and the sample share one context and are checked together at the
        // end, so a state left behind by one of them must not be hidden by a reset between the
        // calls.
        graph->DrawCtrlLine(&dc, true);
        graph->DrawCtrlPoint(&dc, DrawModeNormal, 0);
        k.sample(&dc, ZyDrawSize(300, 300));
        EXPECT_EQ(dc.GetState(), before);
    }
}

TEST(ZyNodeKinds, EachKindRendersInsideItsBox)
{
    for (const Kind& k : Kinds())
    {
        SCOPED_TRACE(k.name);
        const std::unique_ptr<ZyObjectRoot> element = k.element("Ab");
        ZyGraphObject object(nullptr, element.get());
        GraphPtr graph(k.make());
        graph->SetUMLGraphObj(&object);
        graph->SetStartPoint(P(80, 60));
        graph->SetOffsetPoint(P(20, 10));
        QImage image = nodetest::WhiteImage(400, 300);
        {
            ZyPainterDrawContext dc(&image);
            graph->Draw(&dc, DrawModeNormal, UseOffsetScrolled);
        }
        // The box is read after Draw, since a draw with auto adjust on may have resized it to the
        // text. The offset (20, 10) is subtracted on the way to the image, so a box starting at
        // (80, 60) appears at (60, 50).
        ZyDrawRect box = BoxOf(*graph);
        box.Offset(-20, -10);
        EXPECT_GT(InkIn(image, ToQRect(box)), 0);
        // Nothing lands outside the box (a pen pixel of slack on each side).
        ZyDrawRect grown = box;
        // A negative deflate grows the rectangle, here by 2 on each side.
        grown.Deflate(-2);
        EXPECT_TRUE(ToQRect(grown).contains(nodetest::InkArea(image)))
            << nodetest::InkArea(image).x() << "," << nodetest::InkArea(image).y() << " "
            << nodetest::InkArea(image).width() << "x" << nodetest::InkArea(image).height();
    }
}

TEST(ZyNodeKinds, PickHitsTheBoxGrownByTheTolerance)
{
    for (const Kind& k : Kinds())
    {
        SCOPED_TRACE(k.name);
        GraphPtr graph(k.make());
        graph->SetStartPoint(P(100, 100));
        const ZyDrawRect box = BoxOf(*graph);
        // Halfway down the box, so that the side checks depend on x alone.
        const int midY = (box.top + box.bottom) / 2;
        // The corner itself counts as a hit even with no tolerance.
        EXPECT_EQ(graph->Pick(P(box.left, box.top), 0.0), 1);
        // For the class, 60 wide from 100, the right edge grows to 163.5 and is cut to 163: 163
        // hits and 164 misses. The left edge grows to 96.5 and is cut to 96, so it reaches one
        // pixel further out: 96 hits and 95 misses.
        EXPECT_EQ(graph->Pick(P(box.right + 3, midY), 3.5), 1);
        EXPECT_EQ(graph->Pick(P(box.right + 4, midY), 3.5), 0);
        // Each grown edge is truncated toward zero.
        EXPECT_EQ(graph->Pick(P(box.left - 4, midY), 3.5), 1);
        EXPECT_EQ(graph->Pick(P(box.left - 5, midY), 3.5), 0);
        EXPECT_EQ(graph->Pick(P(box.left, box.bottom + 4), 3.5), 0);
    }
}

TEST(ZyNodeKinds, ConnectorEndsFollowTheDraggedHandle)
{
    // Every kind with box handles; the end node's one handle moves it instead.
    const struct
    {
        int handle;
        P by;
    } drags[] = {
        {4, P(10, 20)},
        {5, P(7, 20)},
        {3, P(9, 5)},
        {0, P(-6, -8)},
    };
    for (const Kind& k : Kinds())
    {
        if (k.graphType == GraphTypeEnd)
            continue;
        for (const auto& d : drags)
        {
            SCOPED_TRACE(std::string(k.name) + " handle " + std::to_string(d.handle));
            GraphPtr graph(k.make());
            graph->SetStartPoint(P(100, 100));
            graph->GenerateCtrlPoint();
            RecordingConnector out;
            RecordingConnector in;
            // Both attached ends, (110, 110) and (120, 105), lie inside every kind's box in this
            // loop: the narrowest is 48 wide and the lowest 40 high. The other points lie outside
            // and belong to no node.
            out.SetCtrlPoints({P(110, 110), P(400, 400)});
            in.SetCtrlPoints({P(0, 0), P(50, 50), P(120, 105)});
            out.SetBaseObj(graph.get());
            in.SetDesObj(graph.get());
            // The handle, start and size are copied before the drag, because ChangeSize alters
            // them and the expected positions are worked out from the old values.
            const P handle = graph->GetCtrlPoints()[static_cast<std::size_t>(d.handle)];
            const P start = graph->GetStartPoint();
            const ZyDrawSize size = graph->GetSize();
            graph->ChangeSize(d.handle, handle + d.by);
            // Each end keeps its share of the box's width and height.
            const P newStart = graph->GetStartPoint();
            const ZyDrawSize newSize = graph->GetSize();
            // Scales a point's offset from the old start by new size over old size and rounds to
            // the nearest pixel. If a 60 by 60 box at (100, 100) becomes 70 by 80 from the same
            // start, (110, 110) goes to 100 + 10 * 70 / 60 = 111.67, so 112, and 100 + 10 * 80 /
            // 60 = 113.33, so 113. The cast to double keeps the division from dropping the
            // fraction.
            const auto carried = [&](const P& p) {
                return P(static_cast<int>(std::lround(newStart.x + double(p.x - start.x) * newSize.cx / size.cx)),
                         static_cast<int>(std::lround(newStart.y + double(p.y - start.y) * newSize.cy / size.cy)));
            };
            // An accepted drag turns auto adjust off; otherwise the next draw could fit the box to
            // its text again and undo the chosen size.
            EXPECT_EQ(graph->GetAutoAdjust(), 0);
            EXPECT_EQ(out.GetCtrlPoints(), std::vector<P>({carried(P(110, 110)), P(400, 400)}));
            // One notice per connector and drag: Adjust(1) when the base end at the front moved,
            // Adjust(0) when the destination end at the back moved.
            EXPECT_EQ(out.calls, std::vector<std::string>({"Adjust(1)"}));
            EXPECT_EQ(in.GetCtrlPoints().back(), carried(P(120, 105)));
            EXPECT_EQ(in.calls, std::vector<std::string>({"Adjust(0)"}));
            out.SetBaseObj(nullptr);
            in.SetDesObj(nullptr);
        }
    }
}

TEST(ZyNodeKinds, RefusedDragsChangeNothing)
{
    for (const Kind& k : Kinds())
    {
        SCOPED_TRACE(k.name);
        GraphPtr graph(k.make());
        graph->SetStartPoint(P(10, 10));
        graph->GenerateCtrlPoint();
        // A copy, so the drags below start from the original handles whatever ChangeSize does to
        // the graph's own.
        const std::vector<P> handles = graph->GetCtrlPoints();
        // Dropping a handle where it already is counts as no drag, so auto adjust stays on. The
        // next two calls use indexes that no kind has.
        graph->ChangeSize(0, handles[0]);
        graph->ChangeSize(-1, P(0, 0));
        graph->ChangeSize(42, P(0, 0));
        // The end node is left out because its one handle moves the node, so such a drag would be
        // accepted there.
        if (k.handles >= 8)
        {
            // Onto the opposite edge exactly would leave no width.
            graph->ChangeSize(3, handles[3] - P(k.size.cx, 0));
            // The width would become 0 while the height stays positive. The drag is refused as a
            // whole, so the 3 pixels downwards are not applied either.
            graph->ChangeSize(0, handles[0] + P(k.size.cx, 3));
        }
        EXPECT_EQ(graph->GetSize(), k.size);
        EXPECT_EQ(graph->GetStartPoint(), P(10, 10));
        EXPECT_EQ(graph->GetAutoAdjust(), 1);
    }
}

namespace
{
// A factory that runs out of memory for one of the two objects.
struct NoElementFactory : ZyFactory
{
    ZyClass* ProduceNothing() { return nullptr; }
    void Destroy(ZyClass** cls) { DestoryClass(cls); }
};

// Makes a real class but no graphic object to show it, so the binding fails halfway and has an
// element to give back.
struct NoGraphObjectFactory : ZyFactory
{
    ZyGraphObject* ProduceGraphObject() { return nullptr; }
    ZyClass* ProduceIt() { return ProduceClass(); }
    void Destroy(ZyClass** cls)
    {
        ++destroyed;
        DestoryClass(cls);
    }
    // Static because the test hands BindNew only the factory type and has no instance to ask
    // afterwards.
    static inline int destroyed = 0;
};
} // namespace

TEST(ZyNodeKinds, AFactoryFailureLeavesTheGraphUnbound)
{
    ZyClassGraph graph;
    // Fails at the first step, before there is an element. The second call below fails one step
    // later, with the class already made.
    EXPECT_EQ((ZyNodeBinding::BindNew<ZyClass, NoElementFactory>(graph, &NoElementFactory::ProduceNothing,
                                                                 &NoElementFactory::Destroy)),
              0);
    EXPECT_EQ(graph.GetUMLGraphObj(), nullptr);
    EXPECT_EQ((ZyNodeBinding::BindNew<ZyClass, NoGraphObjectFactory>(graph, &NoGraphObjectFactory::ProduceIt,
                                                                     &NoGraphObjectFactory::Destroy)),
              0);
    EXPECT_EQ(graph.GetUMLGraphObj(), nullptr);
    // The class made for nothing is freed again (the sanitizer build sees any leak).
    EXPECT_EQ(NoGraphObjectFactory::destroyed, 1);
    // Saving still reports 0, which confirms that neither failed binding left a half-made record
    // behind.
    EXPECT_EQ(graph.SaveToUMLGraphObj(), 0);
}

namespace
{
// The distance from p to the nearest edge of the closed polygon.
double DistanceToOutline(const P& p, const std::vector<P>& outline)
{
    double best = 1e9;
    for (std::size_t i = 0; i < outline.size(); ++i)
    {
        const P& a = outline[i];
        // The modulo joins the last point to the first, so the outline need not repeat its start.
        const P& b = outline[(i + 1) % outline.size()];
        const double vx = b.x - a.x;
        const double vy = b.y - a.y;
        const double length2 = vx * vx + vy * vy;
        // Two equal neighbouring points make an edge of length 0; t = 0 then measures to that
        // point and avoids dividing by zero.
        const double t = length2 == 0 ? 0 : std::clamp(((p.x - a.x) * vx + (p.y - a.y) * vy) / length2, 0.0, 1.0);
        best = std::min(best, std::hypot(p.x - (a.x + t * vx), p.y - (a.y + t * vy)));
    }
    return best;
}
} // namespace

TEST(ZyNodeKinds, ConnectorEndsStayOnTheOutlineAfterAResize)
{
    for (const Kind& k : Kinds())
    {
        // The end node does not resize; its own tests check that connector ends stay on its
        // circle.
        if (k.graphType == GraphTypeEnd)
            continue;
        SCOPED_TRACE(k.name);
        ZyClassGraph left(P(0, 100));
        GraphPtr node(k.make());
        node->SetStartPoint(P(300, 90));
        left.GenerateCtrlPoint();
        node->GenerateCtrlPoint();
        ZyAssociationRelationGraph association;
        // Places the association between the two nodes. Its last point is the end at the node
        // under test.
        ASSERT_EQ(ZyRelationGraph::GetDefaultPos(&left, node.get(), &association), 1);
        // The drags add up on the same node, so a small error that grew with each resize would
        // show by the third one.
        for (const auto& drag : {std::pair{4, P(25, 30)}, std::pair{0, P(-20, 15)}, std::pair{7, P(12, 0)}})
        {
            // The handles are worked out again before each drag, since the one before has moved
            // them.
            node->GenerateCtrlPoint();
            const P handle = node->GetCtrlPoints()[static_cast<std::size_t>(drag.first)];
            node->ChangeSize(drag.first, handle + drag.second);
            // The outline is fetched after the resize, as the end has to lie on the new shape.
            // Points are whole pixels and can sit slightly off a slanted or curved edge, hence the
            // slack of 1.5.
            const std::vector<P> outline = ZyRelationGraph::GetNodeOutline(node.get());
            EXPECT_LE(DistanceToOutline(association.GetCtrlPoints().back(), outline), 1.5)
                << "handle " << drag.first << ": " << association.GetCtrlPoints().back().x << ","
                << association.GetCtrlPoints().back().y;
        }
        association.SetBaseObj(nullptr);
        association.SetDesObj(nullptr);
    }
}

// A record made by the model core alone has no kind and no format of its
// own (it starts with a red fill): its graph draws in the kind's defaults.
// A record with formats of its own keeps them, red or not.
TEST(ZyNodeKinds, ARecordWithoutAFormatOfItsOwnTakesTheKindsDefault)
{
    // Colours keep red in the lowest byte, so 0x000000FF is pure red.
    constexpr std::uint32_t kRed = 0x000000FF;
    for (const Kind& k : Kinds())
    {
        SCOPED_TRACE(k.name);
        const std::unique_ptr<ZyObjectRoot> element = k.element("Shown");
        GraphPtr fresh(k.make());
        // If a kind's default were red as well, the first and third cases below could not be told
        // apart by their fill.
        ASSERT_NE(fresh->GetColorFill(), kRed);

        ZyGraphObject bare(nullptr, element.get());
        // These two checks pin down what marks a record as having no formats: kind 0 together with
        // the red starting fill. Were either to change in the core, the cases below would no
        // longer test what they say.
        ASSERT_EQ(bare.m_iType, 0);
        ASSERT_EQ(bare.m_FillFormat.m_ulColor, kRed);
        ZyGraphObject chosen(nullptr, element.get());
        // Only the fill is changed and the kind stays 0. A fill other than red is enough for the
        // record's formats to count.
        chosen.m_FillFormat.m_ulColor = 0x00123456;
        ZyGraphObject written(nullptr, element.get());
        // The reverse case: the fill stays red, but a kind is recorded, so the red is a real
        // choice and has to be kept.
        written.m_iType = k.graphType;
        const struct
        {
            const char* what;
            ZyGraphObject* record;
            std::uint32_t fill;
            // The default pen colour is expected only for the bare record. The others bring their
            // own line colour, 0, along with their fill.
            std::uint32_t line;
            int type;
        } cases[] = {
            // A bare record leaves the graph its kind; any other gives it the kind it holds.
            {"no format of its own", &bare, fresh->GetColorFill(), fresh->GetColor(), k.graphType},
            {"a fill set through the core", &chosen, 0x00123456, 0, 0},
            {"a red fill written by a graph", &written, kRed, 0, k.graphType},
        };
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.what);
            GraphPtr graph(k.make());
            graph->SetUMLGraphObj(c.record);
            ASSERT_EQ(graph->ReadFromUMLGraphObj(), 1);
            EXPECT_EQ(graph->GetType(), c.type);
            EXPECT_EQ(graph->GetColorFill(), c.fill);
            EXPECT_EQ(graph->GetColor(), c.line);
            ZyRecordingDrawContext dc;
            graph->Draw(&dc, DrawModeNormal, 0);
            char fill[16];
            // Writes the colour the way the recording context does, so that it can be searched for
            // in the SelectBrush calls. The text takes 10 characters and a terminator.
            std::snprintf(fill, sizeof fill, "0x%08X", c.fill);
            const std::vector<std::string> brushes = dc.CallsNamed({"SelectBrush"});
            // Any brush may match, because a kind can select more than one; the end node, for
            // example, selects white before its fill.
            EXPECT_TRUE(std::any_of(brushes.begin(), brushes.end(),
                                    [&](const std::string& call) { return call.find(fill) != std::string::npos; }))
                << (brushes.empty() ? std::string("no brush") : brushes.front());
        }
    }
}

// What a user sees: a class from a record without formats is filled with the
// configured class fill, not red.
TEST(ZyNodeKinds, AClassWithoutAFormatOfItsOwnIsFilledWithTheConfiguredClassFill)
{
    // Changes the shared configuration for as long as it lives and puts it back when destroyed,
    // even if an ASSERT leaves the test early.
    struct ConfiguredFill
    {
        ConfiguredFill() { format.m_FillFormat.m_ulColor = 0x00CCEEFF; } // RGB FF EE CC
        ~ConfiguredFill() { format = saved; }
        // The order of these two members matters: saved is copied from format, so the reference
        // has to be bound first. Both are ready before the constructor body changes the fill.
        ZyFormat& format = ZyApplicationConfig::GetCurrConfig()->m_ClassDefFormat;
        const ZyFormat saved = format;
    };
    // Built in place, because the destructor of a temporary would restore the old fill straight
    // away. The optional allows the restore to happen before the end of the test.
    std::optional<ConfiguredFill> configured(std::in_place);
    nodetest::Shown<ZyClass> shown("Order");
    shown.object.m_StartPoint = ZyPoint(20, 20);
    shown.object.m_iWidth = 120;
    shown.object.m_iHeight = 80;
    // Keeps the box at 120 by 80, so it covers (20, 20) to (140, 100) and the pixel checked at
    // (130, 90) is inside it.
    shown.object.m_bAutoAdjust = 0;
    ZyClassGraph graph;
    graph.SetUMLGraphObj(&shown.object);
    ASSERT_EQ(graph.ReadFromUMLGraphObj(), 1);
    // The configuration is restored before drawing, so the colour in the image has to be the one
    // the graph already holds and not one looked up during Draw.
    configured.reset();
    QImage image = nodetest::WhiteImage(200, 150);
    {
        ZyPainterDrawContext dc(&image);
        graph.Draw(&dc, DrawModeNormal, 0);
    }
    // Inside the empty operation compartment, clear of the frame.
    EXPECT_EQ(QColor(image.pixel(130, 90)), QColor(0xFF, 0xEE, 0xCC));
}
