/*
 * Checks the state, swimlane, start and synchronization graphs as one group: how the factory makes
 * them, what size they begin with and where they draw. A graph takes its content from a record
 * attached with SetUMLGraphObj. Drawing goes either to a painter over a white image, which is then
 * probed for ink, or to a recording context, which hands the calls back as text with exact
 * coordinates. The normal size is shared by the graphs of a kind, so the test that changes it has
 * to put it back.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GraphTestSupport.h"

#include "ChartTestSupport.h"
#include "ZyGraphFactory.h"
#include "ZyRecordingDrawContext.h"
#include "ZyStart.h"
#include "ZyStartGraph.h"
#include "ZyState.h"
#include "ZyStateGraph.h"
#include "ZySwimlane.h"
#include "ZySwimlaneGraph.h"
#include "ZySynchronization.h"
#include "ZySynchronizationGraph.h"

using charttest::InkNear;
using charttest::Record;
using charttest::WhiteImage;
using graphtest::GraphPtr;
using graphtest::P;

TEST(ZyChartNodeGraph, FactoryMakesEachKind)
{
    for (const int code : {GraphTypeState, GraphTypeSwimlane, GraphTypeStart, GraphTypeSynchronization})
    {
        const GraphPtr graph(ZyGraphFactory::Create(code));
        ASSERT_NE(graph, nullptr) << code;
        EXPECT_EQ(graph->GetType(), code);
        EXPECT_NE(dynamic_cast<ZyChartNodeGraph*>(graph.get()), nullptr);
    }
}

// A normal size set through one graph reaches the next graph of that kind from the factory, so it
// is state that outlives the graph it was set on.
TEST(ZyChartNodeGraph, NormalSizesAreClassWide)
{
    const struct
    {
        int code;
        ZyDrawSize normal;
    } cases[] = {
        {GraphTypeState, {120, 60}},
        {GraphTypeSwimlane, {150, 300}},
        {GraphTypeStart, {20, 20}},
        {GraphTypeSynchronization, {32, 20}},
    };
    for (const auto& c : cases)
    {
        const GraphPtr graph(ZyGraphFactory::Create(c.code));
        EXPECT_EQ(graph->GetNormalSize(), c.normal) << c.code;
        // 70 by 80 differs from the four defaults above, so the next graph can only have it from
        // the shared value.
        graph->SetNormalSize(ZyDrawSize(70, 80));
        const GraphPtr next(ZyGraphFactory::Create(c.code));
        EXPECT_EQ(next->GetSize(), ZyDrawSize(70, 80)) << c.code;
        // Without this step, graphs made later in the same process would start at 70 by 80. The
        // check before it is an EXPECT, so a mismatch there does not skip the restore.
        next->SetNormalSize(c.normal);
        EXPECT_EQ(GraphPtr(ZyGraphFactory::Create(c.code))->GetSize(), c.normal);
    }
}

TEST(ZyChartNodeGraph, EachKindRendersAtItsBox)
{
    Record<ZyState> state;
    state.element->SetName("Idle");
    Record<ZySwimlane> lane;
    lane.element->SetName("Lane");
    Record<ZyStart> start;
    Record<ZySynchronization> bar;

    ZySwimlaneGraph laneGraph(P(10, 10));
    laneGraph.SetUMLGraphObj(lane.object.get());
    ZyStateGraph stateGraph(P(200, 40));
    stateGraph.SetUMLGraphObj(state.object.get());
    ZyStartGraph startGraph(P(60, 200));
    startGraph.SetUMLGraphObj(start.object.get());
    startGraph.SetShortcut(1);
    ZySynchronizationGraph barGraph(P(250, 200));
    barGraph.SetUMLGraphObj(bar.object.get());

    QImage image = WhiteImage();
    {
        ZyPainterDrawContext dc(&image);
        for (ZyDrawRoot* graph : std::vector<ZyDrawRoot*>{&laneGraph, &stateGraph, &startGraph, &barGraph})
        {
            // Draw must hand the context back as it found it, because the next graph draws on the
            // same one.
            const ZyDrawState before = dc.GetState();
            graph->Draw(&dc, DrawModeNormal, 0);
            EXPECT_EQ(dc.GetState(), before) << graph->GetType();
        }
    }
    // The probes follow from origin and normal size. The lane starts at (10,10) and is 150 wide,
    // so its middle is x 85; the start disc is 20 by 20 from (60,200), centre (70,210); the bar is
    // 32 by 20 from (250,200), centre (266,210).
    const struct
    {
        const char* what;
        P probe;
    } inked[] = {
        {"lane left edge", P(10, 150)},
        {"lane header line", P(85, 50)},
        {"lane name", P(85, 30)},
        {"state top edge", P(200 + stateGraph.GetSize().cx / 2, 40)},
        {"state name", P(200 + stateGraph.GetSize().cx / 2, 40 + stateGraph.GetNameHeight() / 2)},
        {"start disc", P(70, 210)},
        {"bar line", P(266, 210)},
    };
    for (const auto& p : inked)
        EXPECT_TRUE(InkNear(image, p.probe)) << p.what;
    EXPECT_FALSE(InkNear(image, P(380, 280))) << "outside every box";

    // The shortcut marker sits at the bottom-left corner of the box.
    ZyRecordingDrawContext dc;
    // The box runs from (60,200) to (80,220), so a marker 11 pixels high that ends on the bottom
    // edge starts at y 209.
    startGraph.Draw(&dc, DrawModeNormal, 0);
    EXPECT_EQ(dc.CallsNamed({"DrawPixels"}), std::vector<std::string>({"DrawPixels(60,209,11,11)"}));
}

TEST(ZyChartNodeGraph, FormatSamplesCentreTheirBox)
{
    // A sample is centred by halving the spare room: a 120 by 60 state in 200 by 100 starts at
    // (40,20). In 100 by 50 the spare room is negative, so the origin stays at 0 and the figure
    // runs past the area. The swimlane sample is 150 by 150, not the lane's normal 150 by 300.
    const struct
    {
        std::function<void(ZyDrawContext*, const ZyDrawSize&)> draw;
        ZyDrawSize area;
        std::string figure;
    } cases[] = {
        {ZyStateGraph::DrawSample, {200, 100}, "RoundRect(40,20,160,80,60,30)"},
        {ZyStateGraph::DrawSample, {100, 50}, "RoundRect(0,0,120,60,60,30)"},
        {ZySwimlaneGraph::DrawSample, {300, 300}, "Rectangle(75,75,225,225)"},
        {ZyStartGraph::DrawSample, {100, 100}, "Ellipse(40,40,60,60)"},
        {ZySynchronizationGraph::DrawSample, {100, 100}, "LineTo(66,50)"},
    };
    for (const auto& c : cases)
    {
        ZyRecordingDrawContext dc;
        const ZyDrawState before = dc.GetState();
        c.draw(&dc, c.area);
        EXPECT_EQ(dc.GetState(), before);
        const std::vector<std::string> calls = dc.CallsNamed({"RoundRect", "Rectangle", "Ellipse", "LineTo"});
        ASSERT_FALSE(calls.empty()) << c.figure;
        EXPECT_EQ(calls.front(), c.figure);
    }
    ZyRecordingDrawContext dc;
    ZySwimlaneGraph::DrawSample(&dc, ZyDrawSize(300, 300));
    const std::vector<std::string> texts = dc.CallsNamed({"DrawText"});
    ASSERT_EQ(texts.size(), 1u);
    // The caption box is the sample's 40 pixel header, from (75,75) to (225,115), drawn in by 2 on
    // each side. Only the start of the call is compared, which leaves its remaining arguments
    // open.
    EXPECT_EQ(texts[0].rfind("DrawText(\"Zyvane\",77,77,223,113,", 0), 0u) << texts[0];
}

TEST(ZyChartNodeGraph, ZeroSizeBoxesGiveADefinedResult)
{
    Record<ZyState> state;
    state.element->SetName("Idle");
    state.element->SetStereoType("st");
    Record<ZySwimlane> lane;
    lane.element->SetName("Lane");
    Record<ZyStart> start;
    Record<ZySynchronization> bar;
    // The records are declared before this table, so they outlive the graphs that point at them.
    // The last column is the box expected after the resize, as left, top, width and height.
    const struct
    {
        GraphPtr graph;
        ZyGraphObject* object;
        charttest::Box resized;
    } cases[] = {
        {GraphPtr(new ZyStateGraph()), state.object.get(), {5, 5, 10, 10}},
        {GraphPtr(new ZySwimlaneGraph()), lane.object.get(), {5, 5, 10, 10}},
        {GraphPtr(new ZyStartGraph()), start.object.get(), {5, 5, 0, 0}},
        {GraphPtr(new ZySynchronizationGraph()), bar.object.get(), {5, 5, 32, 20}},
    };
    for (const auto& c : cases)
    {
        // The record is filled in before the graph reads it, since ReadFromUMLGraphObj is what
        // carries the zero size over.
        c.object->m_StartPoint = ZyPoint(5, 5);
        c.object->m_iWidth = 0;
        c.object->m_iHeight = 0;
        c.object->m_bAutoAdjust = 0;
        auto* node = dynamic_cast<ZyChartNodeGraph*>(c.graph.get());
        ASSERT_NE(node, nullptr);
        node->SetUMLGraphObj(c.object);
        ASSERT_EQ(node->ReadFromUMLGraphObj(), 1) << node->GetType();
        QImage image = WhiteImage(40, 40);
        {
            ZyPainterDrawContext dc(&image);
            node->Draw(&dc, DrawModeNormal, 0);
            node->DrawCtrlLine(&dc, true);
            node->DrawCtrlLine(&dc, true);
        }
        EXPECT_EQ(charttest::BoxOf(*node), (charttest::Box{5, 5, 0, 0})) << node->GetType();
        node->GenerateCtrlPoint();
        // Handle 4 acts as the bottom right corner: dragged to (15,15) with the origin at (5,5),
        // it gives the state and the lane a 10 by 10 box. The start graph keeps its zero size, and
        // the bar goes to its normal 32 by 20 whatever the drag asked for.
        node->ChangeSize(4, P(15, 15));
        EXPECT_EQ(charttest::BoxOf(*node), c.resized) << node->GetType();
    }
}
