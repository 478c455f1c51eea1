/*
 * Exercises a synchronization bar, which is drawn as a single line and keeps a thickness of 20 and
 * a length of at least 32 when resized. A drag first gives a raw box; its longer side then sets
 * the direction, and the box is trimmed to match. The cases check both the box and the drawn line,
 * then an attached connector, and finally binding to a stored record.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChartTestSupport.h"
#include "ZyRecordingDrawContext.h"
#include "ZyStart.h"
#include "ZySynchronization.h"
#include "ZySynchronizationGraph.h"

using charttest::Box;
using charttest::BoxOf;
using charttest::Record;
using graphtest::P;
using graphtest::RecordingConnector;

namespace
{
// Returns just the line calls, which show the bar's direction: the line runs along the middle, 10
// from either long side.
std::vector<std::string> LineOf(ZySynchronizationGraph& bar)
{
    ZyRecordingDrawContext dc;
    bar.Draw(&dc, DrawModeNormal, 0);
    return dc.CallsNamed({"MoveTo", "LineTo"});
}
} // namespace

TEST(ZySynchronizationGraph, ResizedBarsAreTwentyThickAndAtLeast32Long)
{
    // A new bar at (100, 100): 32 x 20, horizontal.
    const struct
    {
        // -1 stands for no drag, to check the new bar itself.
        int handle;
        P to;
        // Dragging the right edge to x 110 gives a raw box of 10 x 20, so the bar turns vertical:
        // 20 wide, with its length of 20 raised to 32. Dragging the bottom right corner to (200,
        // 130) gives 100 x 30, which is trimmed to 100 x 20.
        Box box;
        std::vector<std::string> line;
    } cases[] = {
        {-1, P(0, 0), {100, 100, 32, 20}, {"MoveTo(100,110)", "LineTo(132,110)"}},
        // Bottom middle down 100: vertical, left edge kept.
        {5, P(116, 220), {100, 100, 20, 120}, {"MoveTo(110,100)", "LineTo(110,220)"}},
        // Top middle up 10: the bar moves up 10.
        {1, P(116, 90), {100, 90, 32, 20}, {"MoveTo(100,100)", "LineTo(132,100)"}},
        // Right edge to 10 px from the left: narrower than high, so vertical.
        {3, P(110, 110), {100, 100, 20, 32}, {"MoveTo(110,100)", "LineTo(110,132)"}},
        // A square counts as horizontal.
        {5, P(116, 132), {100, 100, 32, 20}, {"MoveTo(100,110)", "LineTo(132,110)"}},
        {4, P(200, 130), {100, 100, 100, 20}, {"MoveTo(100,110)", "LineTo(200,110)"}},
        // Refused: the height would be 0.
        {5, P(116, 100), {100, 100, 32, 20}, {"MoveTo(100,110)", "LineTo(132,110)"}},
    };
    for (const auto& c : cases)
    {
        ZySynchronizationGraph bar(P(100, 100));
        EXPECT_EQ(bar.GetType(), GraphTypeSynchronization);
        bar.GenerateCtrlPoint();
        if (c.handle >= 0)
            bar.ChangeSize(c.handle, c.to);
        EXPECT_EQ(BoxOf(bar), c.box) << c.handle << " " << c.to.x << "," << c.to.y;
        EXPECT_EQ(LineOf(bar), c.line) << c.handle;
    }
}

TEST(ZySynchronizationGraph, ConnectorsFollowTheDraggedHandle)
{
    ZySynchronizationGraph bar(P(100, 100));
    RecordingConnector in;
    in.SetCtrlPoints({P(116, 0), P(116, 100)});
    in.SetDesObj(&bar);
    bar.GenerateCtrlPoint();
    // The raw box of 50 x 25 becomes 50 x 20. The connector was attached at 16 of 32 along the
    // top, so it moves to 100 + 25 = 125.
    bar.ChangeSize(4, P(150, 125));
    // Halfway along the top of the bar, as it was.
    EXPECT_EQ(in.GetCtrlPoints(), std::vector<P>({P(116, 0), P(125, 100)}));
    EXPECT_EQ(in.calls, std::vector<std::string>({"Adjust(0)"}));
    // The connector is declared after the bar and so destroyed first; it is detached here so that
    // the bar is not left pointing to it.
    in.SetDesObj(nullptr);
}

TEST(ZySynchronizationGraph, BindingRefusesOtherKinds)
{
    ZySynchronizationGraph bar;
    ASSERT_EQ(bar.GenerateUMLGraphObj(), 1);
    EXPECT_EQ(bar.GetUMLGraphObj()->GetObject()->GetType(), TypeSynchronization);
    charttest::FreeGenerated(bar);

    Record<ZySynchronization> stored;
    // Differs from the default 32 x 20, so the box below can only have come from the record.
    stored.object->m_iWidth = 20;
    stored.object->m_iHeight = 80;
    ZySynchronizationGraph read;
    read.SetUMLGraphObj(stored.object.get());
    ASSERT_EQ(read.ReadFromUMLGraphObj(), 1);
    EXPECT_EQ(BoxOf(read), (Box{0, 0, 20, 80}));

    Record<ZyStart> start;
    ZySynchronizationGraph wrong;
    wrong.SetUMLGraphObj(start.object.get());
    EXPECT_EQ(wrong.ReadFromUMLGraphObj(), 0);
    EXPECT_EQ(BoxOf(wrong), (Box{0, 0, 32, 20}));
}
