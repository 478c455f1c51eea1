/*
 * Drives the clip tool with presses, moves and cancels sent through a test view, and reads the
 * marked rectangle back from it. The first press sets one corner, moves stretch a band from it,
 * and the second press ends the rectangle with ToolResultClipDone; releases change nothing. After
 * that result the rectangle is ready to be read, and the next press begins a new one. The drawing
 * is checked by comparing the view's image with an earlier copy or a fresh render.
 */
#include <gtest/gtest.h>

#include "ToolResult.h"
#include "ToolTestSupport.h"
#include "ToolTypeCode.h"
#include "ZyCreateBMPClip.h"

using namespace tooltest;

namespace
{
struct ClipCase
{
    const char* name;
    P first;
    P second;
};

// Reads the finished rectangle as one value; call it after a ToolResultClipDone, as it expects the
// tool to report success. It uses EXPECT because ASSERT cannot be used in a function that returns
// a value.
ZyDrawRect ClipOf(const ZyCreateBMPClip& tool)
{
    P topLeft;
    P bottomRight;
    EXPECT_EQ(tool.GetClipRect(&topLeft, &bottomRight), 1);
    return ZyDrawRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}
} // namespace

TEST(ZyCreateBMPClip, TypeIsTheScreenshotCode)
{
    ZyCreateBMPClip tool;
    EXPECT_EQ(tool.GetType(), 129);
    EXPECT_EQ(tool.GetType(), ToolTypeBMPClip);
}

// The corners are sorted separately in x and y: pressing (120, 30) and then (20, 90) must give
// left 20 and right 120, with top 30 and bottom 90.
TEST(ZyCreateBMPClip, EveryCornerOrderGivesTheSameNormalisedRectangle)
{
    const ClipCase cases[] = {
        {"top-left first", P(20, 30), P(120, 90)},
        {"bottom-right first", P(120, 90), P(20, 30)},
        {"top-right first", P(120, 30), P(20, 90)},
        {"bottom-left first", P(20, 90), P(120, 30)},
    };
    for (const ClipCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ToolView view;
        ZyCreateBMPClip tool;
        const std::vector<int> results = view.Run(tool, {{Ev::Down, c.first, 0, ToolResultNone},
                                                         {Ev::Up, c.first, 0, ToolResultNone},
                                                         {Ev::Move, P((c.first.x + c.second.x) / 2, (c.first.y + c.second.y) / 2)},
                                                         {Ev::Move, c.second},
                                                         {Ev::Down, c.second, 0, ToolResultClipDone}});
        EXPECT_EQ(results.back(), ToolResultClipDone);
        const ZyDrawRect clip = ClipOf(tool);
        EXPECT_EQ(clip.left, 20);
        EXPECT_EQ(clip.top, 30);
        EXPECT_EQ(clip.right, 120);
        EXPECT_EQ(clip.bottom, 90);
    }
}

TEST(ZyCreateBMPClip, TheBandFollowsThePointerAndLeavesNoTrace)
{
    ToolView view;
    // The copy keeps the empty picture: a QImage shares its pixels until one side is painted on,
    // and painting the view then leaves this copy alone.
    const QImage blank = view.image;
    ZyCreateBMPClip tool;
    view.Send(tool, Ev::Down, P(40, 40));
    view.Send(tool, Ev::Move, P(100, 80));
    EXPECT_GT(DiffPixels(view.image, blank), 0) << "the band shows while the rectangle is marked";
    view.Send(tool, Ev::Move, P(150, 120));
    EXPECT_EQ(view.Send(tool, Ev::Down, P(150, 120)), ToolResultClipDone);
    // Checked after the second press, so ending the rectangle must itself take the last band away.
    EXPECT_EQ(DiffPixels(view.image, blank), 0);
}

// The repaint has already removed the band at (100, 80), so the next move must not erase it again,
// which would leave marks. Both remaining steps must end with the picture a fresh render gives.
TEST(ZyCreateBMPClip, ARepaintMidwayIsNotErasedTwice)
{
    ToolView view;
    ZyCreateBMPClip tool;
    view.Send(tool, Ev::Down, P(40, 40));
    view.Send(tool, Ev::Move, P(100, 80));
    view.Repaint();
    view.Send(tool, Ev::Move, P(120, 90));
    view.Send(tool, Ev::Down, P(120, 90));
    EXPECT_EQ(DiffPixels(view.image, view.FreshRender()), 0);
}

// Two presses on one point are a valid rectangle of no size, not a refusal, so a caller must
// expect a width and height of 0.
TEST(ZyCreateBMPClip, AClickWithoutMovesDrawsNothingAndGivesAnEmptyRectangle)
{
    ToolView view;
    const QImage blank = view.image;
    ZyCreateBMPClip tool;
    view.Send(tool, Ev::Down, P(60, 60));
    EXPECT_EQ(view.Send(tool, Ev::Down, P(60, 60)), ToolResultClipDone);
    EXPECT_EQ(DiffPixels(view.image, blank), 0);
    const ZyDrawRect clip = ClipOf(tool);
    EXPECT_EQ(clip.right - clip.left, 0);
    EXPECT_EQ(clip.bottom - clip.top, 0);
}

TEST(ZyCreateBMPClip, StaysUsableForTheNextRectangleAndCancelRestarts)
{
    ToolView view;
    ZyCreateBMPClip tool;
    view.Run(tool, {{Ev::Down, P(10, 10)}, {Ev::Move, P(50, 50)}, {Ev::Down, P(50, 50), 0, ToolResultClipDone}});
    // The next click starts a new rectangle.
    EXPECT_EQ(view.Send(tool, Ev::Down, P(200, 200)), ToolResultNone);
    // Without this cancel the press at (5, 5) would be the second corner and end a rectangle begun
    // at (200, 200).
    EXPECT_EQ(view.Send(tool, Ev::RDown, P(200, 200)), ToolResultNone);
    // After the cancel a click is a first corner again.
    EXPECT_EQ(view.Send(tool, Ev::Down, P(5, 5)), ToolResultNone);
    view.Send(tool, Ev::Move, P(25, 15));
    EXPECT_EQ(view.Send(tool, Ev::Down, P(25, 15)), ToolResultClipDone);
    const ZyDrawRect clip = ClipOf(tool);
    // Left 5 and bottom 15 come from the two presses after the cancel.
    EXPECT_EQ(clip.left, 5);
    EXPECT_EQ(clip.bottom, 15);
}
