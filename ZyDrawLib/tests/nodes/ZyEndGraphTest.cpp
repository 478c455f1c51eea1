/*
 * Tests the end node, drawn as a white circle with a filled disc inside it and kept at 24 by 24
 * pixels. Geometry is checked through the single handle, drawing is checked both as recorded calls
 * and as pixels of a real image, and the last test moves the node with two connectors attached and
 * looks at where their ends land.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GraphTestSupport.h"
#include "NodeTestSupport.h"
#include "ZyEndGraph.h"
#include "ZyRecordingDrawContext.h"

using graphtest::P;
using graphtest::RecordingConnector;
using Calls = std::vector<std::string>;

TEST(ZyEndGraph, OneHandleAtTheCentre)
{
    ZyEndGraph end(P(100, 100));
    end.GenerateCtrlPoint();
    EXPECT_EQ(end.GetCtrlPoints(), std::vector<P>({P(112, 112)}));
    EXPECT_DOUBLE_EQ(end.GetRadius(), 12.0);
    // A forced 40 by 40 does not last: AutoAdjust puts the fixed 24 by 24 back.
    end.SetSize(ZyDrawSize(40, 40));
    end.AutoAdjust();
    EXPECT_EQ(end.GetSize(), ZyDrawSize(24, 24));
    // Dragging the handle moves the node.
    end.ChangeSize(0, P(122, 112));
    EXPECT_EQ(end.GetStartPoint(), P(110, 100));
    // There is no handle 1, so this call must leave the node where it is.
    end.ChangeSize(1, P(0, 0));
    EXPECT_EQ(end.GetStartPoint(), P(110, 100));
}

TEST(ZyEndGraph, BullseyeEvenWhenHollow)
{
    for (const int hollow : {0, 1})
    {
        ZyEndGraph end(P(100, 100));
        end.SetHollow(hollow);
        end.SetColorFill(0x00123456);
        ZyRecordingDrawContext dc;
        end.Draw(&dc, DrawModeNormal, 0);
        Calls calls = dc.CallsNamed({"SelectBrush", "SelectPen", "Ellipse"});
        calls.erase(calls.begin(), calls.begin() + 2); // the frame's pen and brush
        // The disc is the box inset by 4 on each side: 100..124 becomes 104..120. Fill styles up
        // to 5 show as "1,style", higher ones as "0,0".
        EXPECT_EQ(calls, Calls({"SelectBrush(0,0,0x00FFFFFF)", "Ellipse(100,100,124,124)",
                                "SelectBrush(" + std::string(end.GetFillStyle() <= 5 ? "1," : "0,") +
                                    std::to_string(end.GetFillStyle() <= 5 ? end.GetFillStyle() : 0) +
                                    ",0x00123456)",
                                "SelectPen(5,1,0x00000000)", "Ellipse(104,104,120,120)"}))
            << hollow;
    }

    // On an image: white ring, filled disc.
    ZyEndGraph end(P(10, 10));
    end.SetFillStyle(6);
    end.SetColorFill(0x00000000);
    QImage image = nodetest::WhiteImage(60, 60);
    {
        ZyPainterDrawContext dc(&image);
        end.Draw(&dc, DrawModeNormal, 0);
    }
    EXPECT_EQ(image.pixel(22, 22), 0xFF000000);
    EXPECT_EQ(image.pixel(12, 22), nodetest::kWhite);
    EXPECT_EQ(image.pixel(10, 22), 0xFF000000);
}

TEST(ZyEndGraph, MoveKeepsConnectorEndsOnTheCircle)
{
    ZyEndGraph end(P(100, 100));
    RecordingConnector in;
    in.SetCtrlPoints({P(112, 0), P(112, 100)});
    in.SetDesObj(&end);
    RecordingConnector out;
    // The first end aims at its neighbour (150, 160), not at the far point. From the moved centre
    // (112, 122) that is 38 across and 38 down, so 12 / sqrt(2) = 8.49 each way gives (120.49,
    // 130.49), stored as (120, 130).
    out.SetCtrlPoints({P(124, 112), P(150, 160), P(300, 112)});
    out.SetBaseObj(&end);
    end.Move(P(0, 0), P(0, 10));
    // Straight above the centre (112, 122): the top of the circle.
    EXPECT_EQ(in.GetCtrlPoints(), std::vector<P>({P(112, 0), P(112, 110)}));
    // Toward (150, 160): 45 degrees down to the right.
    EXPECT_EQ(out.GetCtrlPoints().front(), P(120, 130));
    in.SetDesObj(nullptr);
    out.SetBaseObj(nullptr);
}
