// Package, use case, activity, decision, component, node and device: their
// figures, where their texts go and their own sizing and moving rules.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GraphTestSupport.h"
#include "NodeTestSupport.h"
#include "ZyActivity.h"
#include "ZyActivityGraph.h"
#include "ZyComponent.h"
#include "ZyComponentGraph.h"
#include "ZyDecision.h"
#include "ZyDecisionGraph.h"
#include "ZyDevice.h"
#include "ZyDeviceGraph.h"
#include "ZyEndGraph.h"
#include "ZyNode.h"
#include "ZyNodeGraph.h"
#include "ZyPackage.h"
#include "ZyPackageGraph.h"
#include "ZyRecordingDrawContext.h"
#include "ZyUseCase.h"
#include "ZyUseCaseGraph.h"

using graphtest::Boxed;
using graphtest::P;
using graphtest::RecordingConnector;
using Calls = std::vector<std::string>;

namespace
{
// Draws once in normal mode at the stored position and keeps the shape, pen and brush calls,
// leaving the texts out. The list opens with the frame's pen and brush, so callers erase those two
// or look at the last entry only.
template <class Graph>
Calls FigureOf(Graph& graph)
{
    ZyRecordingDrawContext dc;
    graph.Draw(&dc, DrawModeNormal, 0);
    return dc.CallsNamed({"Rectangle", "Ellipse", "RoundRect", "Polygon", "MoveTo", "LineTo", "SelectBrush",
                          "SelectPen"});
}

// Draws into a fresh context on each call, so the result holds the texts of this one draw and a
// test can call it again after changing the element.
template <class Graph>
Calls TextsOf(Graph& graph)
{
    ZyRecordingDrawContext dc;
    graph.Draw(&dc, DrawModeNormal, 0);
    return nodetest::Texts(dc.Calls());
}
} // namespace

// The tab is 15 high and half the width, cut to an integer: 101 / 2 = 50. The body takes the rest,
// from 15 down to the full height. At a height of 15 nothing is left for it, and only the tab is
// drawn.
TEST(ZyPackageGraph, TabAndBody)
{
    const struct
    {
        int w;
        int h;
        Calls figure;
    } cases[] = {
        {100, 80, {"Rectangle(0,0,50,15)", "Rectangle(0,15,100,80)"}},
        {101, 80, {"Rectangle(0,0,50,15)", "Rectangle(0,15,101,80)"}},
        {100, 15, {"Rectangle(0,0,50,15)"}},
    };
    for (const auto& c : cases)
    {
        Boxed<ZyPackageGraph> package;
        package.SetBox(0, 0, c.w, c.h);
        Calls figure = FigureOf(package);
        figure.erase(figure.begin(), figure.begin() + 2); // the frame's pen and brush
        EXPECT_EQ(figure, c.figure) << c.w << "x" << c.h;
    }
    // A package never sizes itself, and AutoAdjust leaves the flag alone.
    ZyPackageGraph package;
    package.SetAutoAdjust(0);
    package.AutoAdjust();
    EXPECT_EQ(package.GetAutoAdjust(), 0);
}

TEST(ZyPackageGraph, TextsShareTheBody)
{
    // The graphic object gets a bare pointer from get(), so the element has to outlive it;
    // declared first, it is destroyed last.
    auto element = std::make_unique<ZyPackage>("Shop", nullptr, nullptr, 0);
    element->SetStereoType("system");
    ZyGraphObject object(nullptr, element.get());
    // The body starts at 15 and the texts keep 2 pixels clear of its edges. At height 55 that
    // leaves 17 to 53, or 36 pixels; two lines need 32, and half the spare 4 puts the first at 19.
    // At 34 the inside is 17 to 32, less than one line, so the stereotype is cut at 32. At 15
    // there is no body and so no text.
    const struct
    {
        int h;
        Calls texts;
    } cases[] = {
        // Body 40: two lines of 16 centred (36 needed).
        {55, {"DrawText(\"<<system>>\",2,19,98,35,0x00000025)", "DrawText(\"Shop\",2,35,98,51,0x00000025)"}},
        // Body 30: the inner 26 px give the stereotype 16 and the name 10.
        {45, {"DrawText(\"<<system>>\",2,17,98,33,0x00000025)", "DrawText(\"Shop\",2,33,98,43,0x00000025)"}},
        // Body 19: 15 px, one line: the stereotype alone.
        {34, {"DrawText(\"<<system>>\",2,17,98,32,0x00000025)"}},
        {15, {}},
    };
    for (const auto& c : cases)
    {
        Boxed<ZyPackageGraph> package;
        package.SetUMLGraphObj(&object);
        package.SetBox(0, 0, 100, c.h);
        EXPECT_EQ(TextsOf(package), c.texts) << c.h;
    }
}

TEST(ZyUseCaseActivityDecision, Figures)
{
    Boxed<ZyUseCaseGraph> useCase;
    useCase.SetBox(10, 10, 100, 50);
    Boxed<ZyActivityGraph> activity;
    activity.SetBox(10, 10, 121, 40);
    Boxed<ZyDecisionGraph> decision;
    decision.SetBox(10, 10, 120, 61);
    const Calls useCaseFigure = FigureOf(useCase);
    // The shape itself is the last call, after pen and brush, so back() is enough.
    EXPECT_EQ(useCaseFigure.back(), "Ellipse(10,10,110,60)");
    // The last two numbers are the corner's width and height: 30 matches 121 / 4 cut to an
    // integer, and 40 is the full height.
    EXPECT_EQ(FigureOf(activity).back(), "RoundRect(10,10,131,50,30,40)");
    // The diamond's points are the middles of the four sides. With a height of 61 the side points
    // lie at 10 + 61 / 2 = 40 in integers, while the bottom stays at 71.
    EXPECT_EQ(FigureOf(decision).back(), "Polygon((70,10),(130,40),(70,71),(10,40))");
}

TEST(ZyUseCaseActivityDecision, StereotypeAndName)
{
    ZyUseCase element("Check out", nullptr);
    ZyGraphObject object(nullptr, &element);
    // The lines are centred as a block: one line in a height of 50 starts at (50 - 16) / 2 = 17,
    // two start at (50 - 32) / 2 = 9. At height 20 the inset of 2 leaves 16, exactly one line. At
    // height 3 the inset leaves nothing, and no text is drawn at all.
    const struct
    {
        const char* stereotype;
        int h;
        Calls texts;
    } cases[] = {
        {"", 50, {"DrawText(\"Check out\",2,17,98,33,0x00000025)"}},
        {"ui", 50, {"DrawText(\"<<ui>>\",2,9,98,25,0x00000025)", "DrawText(\"Check out\",2,25,98,41,0x00000025)"}},
        // The inner box is one line high: only the stereotype shows.
        {"ui", 20, {"DrawText(\"<<ui>>\",2,2,98,18,0x00000025)"}},
        {"ui", 3, {}},
    };
    for (const auto& c : cases)
    {
        // The element is shared by the cases and changed in place, while the graph is new each
        // time.
        element.SetStereoType(c.stereotype);
        Boxed<ZyUseCaseGraph> useCase;
        useCase.SetUMLGraphObj(&object);
        useCase.SetBox(0, 0, 100, c.h);
        EXPECT_EQ(TextsOf(useCase), c.texts) << c.stereotype << " " << c.h;
    }
}

TEST(ZyUseCaseActivityDecision, DecisionShowsItsConditionWhenSet)
{
    ZyDecision element("Paid?", nullptr);
    ZyGraphObject object(nullptr, &element);
    Boxed<ZyDecisionGraph> decision;
    decision.SetUMLGraphObj(&object);
    decision.SetBox(0, 0, 120, 60);
    EXPECT_EQ(TextsOf(decision), Calls({"DrawText(\"Paid?\",2,22,118,38,0x00000025)"}));
    ZyCondition condition;
    condition.m_strCondition = "amount > 0 && paid";
    // Changed behind the graph's back, with no call on the graph itself: the next draw must pick
    // up the condition from the element and show it in place of the name, in the same line.
    element.SetCondition(condition);
    EXPECT_EQ(TextsOf(decision), Calls({"DrawText(\"amount > 0 && paid\",2,22,118,38,0x00000025)"}));
}

TEST(ZyUseCaseActivityDecision, ActivityWidthFollowsTheName)
{
    ZyActivity element("Pay orders", nullptr); // 10 characters
    ZyGraphObject object(nullptr, &element);
    ZyActivityGraph activity(P(5, 5));
    activity.SetUMLGraphObj(&object);
    ZyRecordingDrawContext dc;
    activity.Draw(&dc, DrawModeNormal, 0);
    // Drawing is what sets the width, since only there can the text be measured: 10 characters of
    // 8 pixels make 80, and 14 more give 94. The height stays at 40.
    EXPECT_EQ(activity.GetSize(), ZyDrawSize(94, 40));
    EXPECT_EQ(activity.GetAutoAdjust(), 1);
    // A dragged size is kept.
    activity.GenerateCtrlPoint();
    // Handle 4 is the bottom right corner, so the size becomes 150 x 60 from the start at (5, 5).
    // The drag also ends the automatic sizing; otherwise the next draw would bring the width back
    // to 94.
    activity.ChangeSize(4, P(5 + 150, 5 + 60));
    activity.Draw(&dc, DrawModeNormal, 0);
    EXPECT_EQ(activity.GetSize(), ZyDrawSize(150, 60));
    // Use cases and decisions never follow their text.
    ZyUseCase useCaseElement("A use case with a long name", nullptr);
    ZyGraphObject useCaseObject(nullptr, &useCaseElement);
    ZyUseCaseGraph useCase;
    useCase.SetUMLGraphObj(&useCaseObject);
    useCase.Draw(&dc, DrawModeNormal, 0);
    // The name has 27 characters, 216 pixels at 8 each, far over the width of 100 that stays.
    EXPECT_EQ(useCase.GetSize(), ZyDrawSize(100, 50));
}

TEST(ZyUseCaseActivityDecision, MoveKeepsAStraightTransitionOnAnEndState)
{
    for (const bool bend : {false, true})
    {
        ZyActivityGraph activity(P(0, 0));
        ZyDecisionGraph decision(P(0, 0));
        // The casts give the list one element type; with two different pointer types the loop
        // would not compile.
        for (ZyStaticObjectGraph* source : {static_cast<ZyStaticObjectGraph*>(&activity),
                                            static_cast<ZyStaticObjectGraph*>(&decision)})
        {
            ZyEndGraph end(P(200, 200));
            RecordingConnector transition;
            // A straight transition has two points, a bent one three. Both end at (205, 209),
            // which is deliberately off the place where the straight one has to land.
            transition.SetCtrlPoints(bend ? std::vector<P>{P(60, 212), P(100, 300), P(205, 209)}
                                          : std::vector<P>{P(60, 212), P(205, 209)});
            transition.SetBaseObj(source);
            transition.SetDesObj(&end);
            source->Move(P(0, 0), P(10, 0));
            EXPECT_EQ(transition.GetCtrlPoints().front(), P(70, 212));
            // Moving the source shifts the near end by 10 in both cases. The straight line's far
            // end is also set anew, on the end state's left edge at (200, 212), level with the
            // near end. With a bend in between the far end is left where it was.
            EXPECT_EQ(transition.GetCtrlPoints().back(), bend ? P(205, 209) : P(200, 212));
            // The activity and the decision live on after this pass, while the transition and the
            // end state do not. Detaching both ends keeps a source from holding a pointer to a
            // connector that is gone.
            transition.SetBaseObj(nullptr);
            transition.SetDesObj(nullptr);
        }
    }
}

TEST(ZyUseCaseActivityDecision, HandleZeroFlipsPastTheOppositeEdge)
{
    ZyUseCaseGraph useCase(P(10, 10));
    useCase.GenerateCtrlPoint();
    // Handle 0 is the top left corner, and the right edge at 110 stays fixed. Dragged to x = 130
    // it passes that edge by 20, so the old right edge becomes the left one and the width is 20
    // rather than negative.
    useCase.ChangeSize(0, P(130, 10));
    EXPECT_EQ(useCase.GetStartPoint(), P(110, 10));
    EXPECT_EQ(useCase.GetSize(), ZyDrawSize(20, 50));
}

TEST(ZyComponentNodeDevice, ComponentFigureAndTextArea)
{
    ZyComponent element("Billing", nullptr);
    ZyGraphObject object(nullptr, &element);
    Boxed<ZyComponentGraph> component;
    component.SetUMLGraphObj(&object);
    component.SetBox(0, 0, 150, 80);
    // The body comes first, then the two lugs on its left side. The lugs are a fifth of the height
    // each, 80 / 5 = 16, and lie at 16 to 32 and 48 to 64. The component test of DrawSample relies
    // on the same order when it takes the first polygon.
    const Calls polygons = [&] {
        ZyRecordingDrawContext dc;
        component.Draw(&dc, DrawModeNormal, 0);
        return dc.CallsNamed({"Polygon"});
    }();
    // 150 x 0.1 is just below 15 in double precision: the body starts at 14.
    EXPECT_EQ(polygons, Calls({"Polygon((14,0),(150,0),(150,80),(14,80))", "Polygon((0,16),(29,16),(29,32),(0,32))",
                               "Polygon((0,48),(29,48),(29,64),(0,64))"}));
    // The text area starts at 28.
    EXPECT_EQ(TextsOf(component), Calls({"DrawText(\"Billing\",30,32,148,48,0x00000025)"}));
}

TEST(ZyComponentNodeDevice, NodeAndDeviceFigures)
{
    Boxed<ZyNodeGraph> node;
    node.SetBox(0, 0, 100, 100);
    node.SetColor(0x00112233);
    Calls nodeFigure = FigureOf(node);
    nodeFigure.erase(nodeFigure.begin(), nodeFigure.begin() + 2);
    // The depth is a quarter of the size, so the front face is (0, 25) to (75, 100). The grey top
    // and right faces are filled first; the front outline and the edges follow with the null
    // brush, so that they lie over the grey and do not paint it out.
    EXPECT_EQ(nodeFigure,
              Calls({"SelectBrush(0,0,0x00808080)", "SelectPen(5,1,0x00000000)",
                     "Polygon((0,25),(75,25),(100,0),(25,0))",
                     "Polygon((75,100),(75,25),(100,0),(100,75))", "SelectBrush(2,0,0x00000000)",
                     "SelectPen(0,1,0x00112233)", "Polygon((0,25),(0,100),(75,100),(75,25))", "MoveTo(0,25)",
                     "LineTo(25,0)", "MoveTo(75,25)", "LineTo(100,0)", "MoveTo(75,100)", "LineTo(100,75)",
                     "MoveTo(25,0)", "LineTo(100,0)", "MoveTo(100,0)", "LineTo(100,75)"}));

    Boxed<ZyDeviceGraph> device;
    device.SetBox(0, 0, 100, 100);
    device.SetColor(0x00112233);
    Calls deviceFigure = FigureOf(device);
    // As with the node, the frame's pen and brush go first. The device then needs no second pen,
    // because the frame's pen was never replaced by one for grey faces.
    deviceFigure.erase(deviceFigure.begin(), deviceFigure.begin() + 2);
    // The same lines, no grey faces.
    Calls expected(nodeFigure.begin() + 4, nodeFigure.end());
    expected.erase(expected.begin() + 1); // the pen is selected once only
    EXPECT_EQ(deviceFigure, expected);
}

TEST(ZyComponentNodeDevice, NodeShowsItsAddressWhenThereIsRoom)
{
    ZyNode element("Server", nullptr);
    element.SetStereoType("host");
    element.SetNetworkAddress("10.0.0.1");
    ZyGraphObject object(nullptr, &element);
    // The texts keep 2 pixels clear of the front face. At size 100 the inside runs from 27 to 98,
    // 71 pixels; three lines take 48, and half of the spare 23 puts the first at 27 + 11 = 38. At
    // size 24 the depth is 6, and the inside, 8 to 22, has less than one line, so the stereotype
    // is cut to 14.
    const struct
    {
        int size;
        Calls texts;
    } cases[] = {
        // Front face (0, 25)-(75, 100): three lines of 16 fit in 75.
        {100,
         {"DrawText(\"<<host>>\",2,38,73,54,0x00000025)", "DrawText(\"Server\",2,54,73,70,0x00000025)",
          "DrawText(\"10.0.0.1\",2,70,73,86,0x00000025)"}},
        // Front face (0, 12)-(37, 50): 34 px inside, a line each for the
        // stereotype and the name, the rest for the address.
        {50,
         {"DrawText(\"<<host>>\",2,14,35,30,0x00000025)", "DrawText(\"Server\",2,30,35,46,0x00000025)",
          "DrawText(\"10.0.0.1\",2,46,35,48,0x00000025)"}},
        // One line high inside: the stereotype alone.
        {24, {"DrawText(\"<<host>>\",2,8,16,22,0x00000025)"}},
    };
    for (const auto& c : cases)
    {
        Boxed<ZyNodeGraph> node;
        node.SetUMLGraphObj(&object);
        node.SetBox(0, 0, c.size, c.size);
        EXPECT_EQ(TextsOf(node), c.texts) << c.size;
    }
}

TEST(ZyComponentNodeDevice, SamplesAreCentredWhereTheAreaIsLarger)
{
    // The sample component is 150 x 80. In 200 x 200 it starts at ((200 - 150) / 2, (200 - 80) /
    // 2) = (25, 60). The second area is smaller both ways, so the sample starts at 0 and runs over
    // its edges.
    const struct
    {
        ZyDrawSize area;
        const char* body;
    } cases[] = {
        // The component at (25, 60); 25 + 150 x 0.1 comes to 40 in double precision.
        {{200, 200}, "Polygon((40,60),(175,60),(175,140),(40,140))"},
        {{100, 50}, "Polygon((14,0),(150,0),(150,80),(14,80))"},
    };
    for (const auto& c : cases)
    {
        ZyRecordingDrawContext dc;
        const ZyDrawState before = dc.GetState();
        ZyComponentGraph::DrawSample(&dc, c.area);
        EXPECT_EQ(dc.CallsNamed({"Polygon"}).front(), c.body);
        EXPECT_EQ(nodetest::Texts(dc.Calls()).size(), 1u);
        EXPECT_EQ(dc.GetState(), before);
    }
}

// A graph checks the kind of element behind the graphic object before it takes anything over: the
// same object that a component graph turns down with 0 is accepted by a node graph.
TEST(ZyComponentNodeDevice, ReadRefusesAnotherKind)
{
    ZyNode element("Server", nullptr);
    ZyGraphObject object(nullptr, &element);
    ZyComponentGraph component;
    component.SetUMLGraphObj(&object);
    EXPECT_EQ(component.GenerateGraphFromUMLGraphObj(), 0);
    ZyNodeGraph node;
    node.SetUMLGraphObj(&object);
    EXPECT_EQ(node.GenerateGraphFromUMLGraphObj(), 1);
    // AutoAdjust only sets the flag.
    node.SetAutoAdjust(0);
    // This differs from the package, whose AutoAdjust leaves a cleared flag at 0.
    node.AutoAdjust();
    EXPECT_EQ(node.GetAutoAdjust(), 1);
    EXPECT_EQ(node.GetSize(), ZyDrawSize(0, 0)); // as the graphic object had it
}

TEST(ZyComponentNodeDevice, BottomRightHandleResizesAndFlips)
{
    const struct
    {
        P to;
        P start;
        ZyDrawSize size;
    } cases[] = {
        {P(60, 50), P(10, 10), {50, 40}},
        {P(0, 0), P(0, 0), {10, 10}},
    };
    for (const auto& c : cases)
    {
        ZyNodeGraph node(P(10, 10));
        node.GenerateCtrlPoint();
        // The corner opposite handle 4, here (10, 10), stays fixed. Dragging to (60, 50) gives 50
        // x 40 from there. Dragging to (0, 0) goes past it both ways, so the fixed corner becomes
        // the bottom right one and the start moves to (0, 0) with a size of 10 x 10.
        node.ChangeSize(4, c.to);
        EXPECT_EQ(node.GetStartPoint(), c.start);
        EXPECT_EQ(node.GetSize(), c.size);
    }
}
