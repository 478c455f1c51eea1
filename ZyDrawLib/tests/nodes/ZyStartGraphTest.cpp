/*
 * Checks the start node: a 20 x 20 circle whose size cannot be changed and whose single handle, at
 * the centre, moves it. Moving the node carries the attached end of its connectors along, and a
 * straight connector to an end node also gets its far end placed anew on that node's circle. The
 * connector test runs the same moves on a state and a synchronization bar, which have to behave
 * alike. The last test covers generating a stored object, reading one back, and refusing one of
 * another kind.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChartTestSupport.h"
#include "ZyRecordingDrawContext.h"
#include "ZyStart.h"
#include "ZyStartGraph.h"
#include "ZyState.h"
#include "ZyStateGraph.h"
#include "ZySynchronizationGraph.h"

using charttest::Box;
using charttest::BoxOf;
using charttest::FakeEndNode;
using charttest::Record;
using graphtest::P;
using graphtest::RecordingConnector;

TEST(ZyStartGraph, OneHandleAtTheCentreAndAFixedSize)
{
    ZyStartGraph start(P(100, 50));
    EXPECT_EQ(BoxOf(start), (Box{100, 50, 20, 20}));
    EXPECT_EQ(start.GetType(), GraphTypeStart);
    start.GenerateCtrlPoint();
    EXPECT_EQ(start.GetCtrlPoints(), std::vector<P>({P(110, 60)}));
    // A new size is ignored, and so are the handle numbers 1 and 4 that a box shape would act on.
    start.SetSize(ZyDrawSize(60, 60));
    EXPECT_EQ(BoxOf(start), (Box{100, 50, 20, 20}));
    // Only the one handle does anything.
    start.ChangeSize(1, P(0, 0));
    start.ChangeSize(4, P(0, 0));
    EXPECT_EQ(BoxOf(start), (Box{100, 50, 20, 20}));

    ZyRecordingDrawContext dc;
    start.Draw(&dc, DrawModeNormal, 0);
    EXPECT_EQ(dc.CallsNamed({"Ellipse"}), std::vector<std::string>({"Ellipse(100,50,120,70)"}));
}

TEST(ZyStartGraph, DraggingTheHandleMovesTheNodeAndItsConnectors)
{
    ZyStartGraph start(P(100, 50));
    RecordingConnector out;
    out.SetCtrlPoints({P(110, 60), P(200, 60), P(200, 200)});
    out.SetBaseObj(&start);
    start.GenerateCtrlPoint();
    // The handle goes from (110,60) to (125,55), so node and attached connector end both shift by
    // (15,-5); the other two points stay.
    start.ChangeSize(0, P(125, 55));
    EXPECT_EQ(BoxOf(start), (Box{115, 45, 20, 20}));
    EXPECT_EQ(out.GetCtrlPoints(), std::vector<P>({P(125, 55), P(200, 60), P(200, 200)}));
    // Moving is not resizing: the end is not re-clipped.
    EXPECT_TRUE(out.calls.empty());
}

TEST(ZyStartGraph, TwoPointConnectorsToAnEndNodeStayOnItsCircle)
{
    // End node centre (212, 112), radius 12. After the move the source end is
    // at (92, 22): 120 left and 90 up, so the far end goes 9.6 left and 7.2 up.
    ZyStartGraph start(P(82, 2));
    ZyStateGraph state(P(32, 2));
    ZySynchronizationGraph bar(P(76, 2));
    for (ZyStaticObjectGraph* node : std::vector<ZyStaticObjectGraph*>{&start, &state, &bar})
    {
        FakeEndNode end(200, 100, 24);
        RecordingConnector toEnd;
        toEnd.SetCtrlPoints({P(92, 12), P(200, 112)});
        toEnd.SetBaseObj(node);
        toEnd.SetDesObj(&end);
        RecordingConnector bent;
        bent.SetCtrlPoints({P(92, 12), P(150, 12), P(200, 112)});
        bent.SetBaseObj(node);
        bent.SetDesObj(&end);
        node->Move(P(0, 0), P(0, 10));
        // The moved end is 150 px from the centre, sqrt(120² + 90²), so the radius of 12 gives the
        // 9.6 and 7.2 above. (202.4, 104.8) is then cut, not rounded, to (202,104).
        EXPECT_EQ(toEnd.GetCtrlPoints(), std::vector<P>({P(92, 22), P(202, 104)})) << node->GetType();
        // With a bend point only the node's own end moves.
        EXPECT_EQ(bent.GetCtrlPoints(), std::vector<P>({P(92, 22), P(150, 12), P(200, 112)}));
        // The node outlives both connectors, which end with this pass of the loop, so they are
        // unhooked from it first.
        toEnd.SetBaseObj(nullptr);
        bent.SetBaseObj(nullptr);
    }
}

TEST(ZyStartGraph, BindingRefusesOtherKinds)
{
    ZyStartGraph start;
    ASSERT_EQ(start.GenerateUMLGraphObj(), 1);
    EXPECT_EQ(start.GetUMLGraphObj()->GetObject()->GetType(), TypeStart);
    EXPECT_EQ(start.GetUMLGraphObj()->m_iWidth, 20);
    // A graph that already has its object does not generate a second one.
    EXPECT_EQ(start.GenerateUMLGraphObj(), 0);
    charttest::FreeGenerated(start);

    Record<ZyStart> stored;
    stored.object->m_StartPoint = ZyPoint(3, 4);
    ZyStartGraph read;
    read.SetUMLGraphObj(stored.object.get());
    EXPECT_EQ(read.GenerateGraphFromUMLGraphObj(), 1);
    EXPECT_EQ(read.GetStartPoint(), P(3, 4));

    Record<ZyState> state;
    ZyStartGraph wrong(P(9, 9));
    wrong.SetUMLGraphObj(state.object.get());
    // The refusal shows when the record is read: the result is 0 and the graph keeps its own
    // position and size.
    EXPECT_EQ(wrong.ReadFromUMLGraphObj(), 0);
    EXPECT_EQ(BoxOf(wrong), (Box{9, 9, 20, 20}));
}
