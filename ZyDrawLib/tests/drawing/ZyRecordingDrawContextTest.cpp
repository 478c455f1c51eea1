/*
 * Checks a drawing context that logs calls as text while tracking the current drawing state. One
 * test issues a fixed sequence, then compares the log, a filtered view of it and the current
 * position. The other takes a snapshot of an unused context and measures later states against it.
 */
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZyRecordingDrawContext.h"

namespace
{
using Calls = std::vector<std::string>;
}

TEST(ZyRecordingDrawContext, LogsEveryCallInOrder)
{
    ZyRecordingDrawContext dc;
    const std::vector<ZyDrawPoint> points{{1, 2}, {3, 4}};
    dc.SelectPen(ZyPen::Make(ZyPen::Dot, 1, 0x0000C0C0));
    dc.SelectBrush(ZyBrush::Null());
    dc.SetROP2(ZyDrawContext::RopXor);
    dc.MoveTo(1, 2);
    dc.LineTo(5, 6);
    dc.Polyline(points);
    dc.Rectangle(10, 10, 110, 60);
    dc.DrawText("a & b", {0, 0, 50, 20}, ZyDrawContext::TextCenter | ZyDrawContext::TextSingleLine);
    // Colours and text flags are logged as eight hex digits, other numbers in decimal; the two
    // text flags combine to 0x21.
    EXPECT_EQ(dc.Calls(), Calls({"SelectPen(2,1,0x0000C0C0)", "SelectBrush(2,0,0x00000000)", "SetROP2(7)",
                                 "MoveTo(1,2)", "LineTo(5,6)", "Polyline((1,2),(3,4))", "Rectangle(10,10,110,60)",
                                 "DrawText(\"a & b\",0,0,50,20,0x00000021)"}));
    EXPECT_EQ(dc.CallsNamed({"LineTo", "Rectangle"}), Calls({"LineTo(5,6)", "Rectangle(10,10,110,60)"}));
    // LineTo set this position; the Polyline, Rectangle and DrawText calls after it must leave it
    // alone.
    EXPECT_EQ(dc.GetCurrentPosition(), ZyDrawPoint(5, 6));
}

TEST(ZyRecordingDrawContext, StateComparesAndRestores)
{
    ZyRecordingDrawContext dc;
    const ZyDrawState fresh = dc.GetState();
    EXPECT_EQ(fresh.rop, ZyDrawContext::RopCopy);
    EXPECT_EQ(fresh.bkMode, ZyDrawContext::Opaque);
    EXPECT_EQ(fresh.pen, ZyPen::BlackPen());
    EXPECT_EQ(fresh.brush, ZyBrush::White());

    dc.SaveState();
    dc.SetROP2(ZyDrawContext::RopXor);
    dc.SetBkMode(ZyDrawContext::Transparent);
    dc.SetTextColor(0x00123456);
    ZyLogFont underlined;
    underlined.lfUnderline = 1;
    // SelectFont returns the font it replaces, so the underline flag is still 0 here.
    EXPECT_EQ(dc.SelectFont(underlined).lfUnderline, 0);
    EXPECT_FALSE(dc.GetState() == fresh);
    dc.RestoreState();
    EXPECT_EQ(dc.GetState(), fresh);

    // A font that differs only in its face name is a different font.
    ZyLogFont other;
    std::snprintf(other.lfFaceName, sizeof other.lfFaceName, "%s", "Arial");
    dc.SelectFont(other);
    EXPECT_FALSE(dc.GetState() == fresh);

    // Values the context does not know fall back to copy and transparent.
    EXPECT_EQ(dc.SetROP2(99), ZyDrawContext::RopCopy);
    EXPECT_EQ(dc.GetROP2(), ZyDrawContext::RopCopy);
    // The restored mode is Opaque, so reading Transparent afterwards proves that 0 was mapped, not
    // ignored.
    dc.SetBkMode(0);
    EXPECT_EQ(dc.GetBkMode(), ZyDrawContext::Transparent);
}
