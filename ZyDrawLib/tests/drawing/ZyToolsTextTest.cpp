#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZyAttribute.h"
#include "ZyMethod.h"
#include "ZyPara.h"
#include "ZyRecordingDrawContext.h"
#include "ZyTools.h"

namespace
{
using P = ZyDrawPoint;
using R = ZyDrawRect;
using Calls = std::vector<std::string>;
} // namespace

TEST(ZyToolsText, LinesAndColumns)
{
    struct Case
    {
        std::string text;
        int wrap;
        int lines;
        int columns;
    };
    const Case cases[] = {
        {"", 0, 0, 0},
        {"\t", 0, 1, 4},
        {"\n", 0, 2, 1},
        {std::string(25, 'a'), 10, 3, 10},
        {std::string(21, 'a'), 10, 2, 10},
        {std::string(25, 'a'), 0, 1, 25}, // wrap 0 never wraps
        {std::string(25, 'a'), -3, 1, 25},
        {"ab\ncdef", 0, 2, 4},
        {"a\r\nb", 0, 2, 2}, // a carriage return is an ordinary character
        {"a\tb", 0, 1, 6},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" wrap " << c.wrap);
        int lines = -1;
        int columns = -1;
        GetTextLinesAndColumns(c.text, &lines, &columns, c.wrap);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(columns, c.columns);
    }
}

TEST(ZyToolsText, TextRectangles)
{
    R inner(-1, -1, -1, -1);
    EXPECT_TRUE(GetInnerRect(inner, {10, 10, 14, 14}));
    EXPECT_EQ(inner, R(12, 12, 12, 12));
    R untouched(1, 2, 3, 4);
    EXPECT_FALSE(GetInnerRect(untouched, {10, 10, 13, 40}));
    EXPECT_FALSE(GetInnerRect(untouched, {10, 10, 40, 13}));
    EXPECT_EQ(untouched, R(1, 2, 3, 4));

    struct CentreCase
    {
        R src;
        int lines;
        bool ok;
        R expected;
    };
    const CentreCase centres[] = {
        {{0, 0, 100, 40}, 2, true, {2, 4, 98, 36}},
        {{0, 0, 100, 36}, 2, true, {2, 2, 98, 34}}, // needs exactly the height
        {{0, 0, 100, 35}, 2, false, {1, 2, 3, 4}},  // one pixel short
        {{0, 0, 3, 100}, 1, false, {1, 2, 3, 4}},   // too narrow
        {{10, 20, 110, 61}, 1, true, {12, 32, 108, 48}},
    };
    for (const CentreCase& c : centres)
    {
        SCOPED_TRACE(testing::Message() << "height " << c.src.Height());
        R dst(1, 2, 3, 4);
        EXPECT_EQ(GetCenterTextRect(dst, c.src, c.lines, 16), c.ok);
        EXPECT_EQ(dst, c.expected);
    }

    struct LineCase
    {
        int index;
        R src;
        bool ok;
        R expected;
    };
    const LineCase lines[] = {
        {0, {0, 0, 100, 50}, true, {0, 0, 100, 16}},
        {2, {0, 0, 100, 50}, true, {0, 32, 100, 48}},
        {3, {0, 0, 100, 50}, true, {0, 48, 100, 50}},  // does not fit: clipped to the box
        {4, {0, 0, 100, 50}, false, {1, 2, 3, 4}},     // starts below the box
        {3, {0, 10, 100, 58}, true, {0, 58, 100, 58}}, // starts exactly at the bottom: empty
    };
    for (const LineCase& c : lines)
    {
        SCOPED_TRACE(testing::Message() << "line " << c.index);
        R dst(1, 2, 3, 4);
        EXPECT_EQ(GetLineRect(dst, c.index, 16, c.src), c.ok);
        EXPECT_EQ(dst, c.expected);
    }
}

TEST(ZyToolsText, AttributeLines)
{
    struct Case
    {
        int flags;
        std::string name;
        std::string type;
        std::string line;
        int isStatic;
    };
    const Case cases[] = {
        {0, "count", "int", "count : int", 0}, // no visibility: no prefix at all
        {1, "count", "int", " - count : int", 0},
        {2, "count", "int", " # count : int", 0},
        {3, "count", "int", " + count : int", 0},
        {3 | 4, "instances", "long", " + instances : long", 1},
        // Drawn without mnemonic processing, so an '&' stays single.
        {1, "ref", "A&&B&", " - ref : A&&B&", 0},
        // an enumerator has no type and no colon
        {1, "Dark Green \u6df1\u7eff", "", " - Dark Green \u6df1\u7eff", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        ZyAttribute attribute(c.name);
        attribute.m_strType = c.type;
        attribute.m_iVisual = c.flags;
        std::string line = "stale";
        int isStatic = -1;
        GetAttributeText(&line, &isStatic, &attribute);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(isStatic, c.isStatic);
    }
}

TEST(ZyToolsText, MethodLines)
{
    struct Parameter
    {
        std::string type;
        std::string name;
    };
    struct Case
    {
        int flags;
        std::string name;
        std::vector<Parameter> parameters;
        std::string returnType;
        std::string line;
        int isStatic;
    };
    const Case cases[] = {
        {3, "Run", {}, "void", " + Run()  : void", 0},
        {0, "Run", {}, "void", "Run()  : void", 0},
        {2 | 4, "Make", {{"int", "a"}, {"char", "b"}}, "Item*", " # Make(int a,char b)  : Item*", 1},
        {1, "operator&=", {{"const Set&", "other"}}, "Set&", " - operator&=(const Set& other)  : Set&", 0},
        // constructors and destructors have no return type and no colon
        {3, "图书 Item", {{"const 图书 Item&", "copyObj"}}, "", " + 图书 Item(const 图书 Item& copyObj)", 0},
        {3 | 8, "~图书", {}, "", " + ~图书()", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        ZyMethod method(c.name, c.returnType);
        method.m_iVisual = c.flags;
        for (const Parameter& p : c.parameters)
        {
            auto* para = new ZyPara(p.name);
            para->m_strType = p.type;
            ASSERT_EQ(method.InsertPara(static_cast<int>(method.m_vecParas.size()) + 1, para), 1);
        }
        std::string line;
        int isStatic = -1;
        GetMethodText(&line, &isStatic, &method);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(isStatic, c.isStatic);
    }
}

TEST(ZyToolsText, DrawModes)
{
    struct Case
    {
        int mode;
        int rop;
        int style;
        std::uint32_t color;
    };
    const Case cases[] = {
        {1, ZyDrawContext::RopCopy, ZyPen::Solid, 0x000000FF},
        {2, ZyDrawContext::RopCopy, ZyPen::Solid, 0x00000000},
        {3, ZyDrawContext::RopCopy, ZyPen::Dash, 0x00FFFF00},
        {4, ZyDrawContext::RopXor, ZyPen::Solid, 0x0000C0C0},
        {5, ZyDrawContext::RopCopy, ZyPen::Solid, 0x00123456}, // the background colour
        {0, ZyDrawContext::RopCopy, ZyPen::Solid, 0x00000000},
        {7, ZyDrawContext::RopCopy, ZyPen::Solid, 0x00000000},
        {-1, ZyDrawContext::RopCopy, ZyPen::Solid, 0x00000000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        ZyRecordingDrawContext dc;
        dc.SetBkColor(0x00123456);
        dc.SetROP2(c.mode == 4 ? ZyDrawContext::RopCopy : ZyDrawContext::RopXor);
        ZyPen pen;
        ZyBrush brush;
        SetDrawMode(&dc, c.mode, &pen, &brush);
        EXPECT_EQ(dc.GetROP2(), c.rop);
        EXPECT_EQ(pen, ZyPen::Make(c.style, 1, c.color));
        EXPECT_EQ(brush, ZyBrush::Solid(c.color));
        // The pen and brush are only made; selecting them is the caller's.
        EXPECT_EQ(dc.GetPen(), ZyPen::BlackPen());
    }
    ZyRecordingDrawContext dc;
    SetDrawMode(&dc, 4, nullptr, nullptr);
    EXPECT_EQ(dc.GetROP2(), ZyDrawContext::RopXor);
}

TEST(ZyToolsText, RelationLabelPlacement)
{
    constexpr double kPi = std::numbers::pi;
    // Line height 16 and a 5-character text 35 wide (average width 7).
    struct Case
    {
        const char* name;
        P p1;
        P p2;
        int along;
        int side;
        P origin;
        double angle;
    };
    const Case cases[] = {
        // Along 1 on a right-to-left segment: the text's left edge lies gap px from p2 ...
        {"reversed, near the end", {200, 100}, {0, 100}, 1, 1, {8, 81}, 0.0},
        // ... and on the mirrored segment its right edge (157 + 35 = 192 = 200 - 8).
        {"forward, near the end", {0, 100}, {200, 100}, 1, 1, {157, 81}, 0.0},
        {"forward, near the start, below", {0, 100}, {200, 100}, -1, -1, {8, 103}, 0.0},
        {"reversed, near the start", {200, 100}, {0, 100}, -1, 1, {157, 81}, 0.0},
        {"centred on the line", {0, 100}, {200, 100}, 0, 0, {82, 92}, 0.0},
        // Shorter than the text plus two gaps: placed as near the start.
        {"short segment", {0, 100}, {40, 100}, 1, 1, {8, 81}, 0.0},
        {"no offsets", {0, 100}, {200, 100}, 5, 5, {0, 100}, 0.0},
        {"downward", {100, 0}, {100, 200}, -1, 1, {119, 8}, 3 * kPi / 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ZyLabelPlacement placement = GetRelationLabelPlacement(c.p1, c.p2, c.along, c.side, 8, 16, 35);
        EXPECT_EQ(placement.origin, c.origin);
        EXPECT_NEAR(placement.angle, c.angle, 1e-12);
    }
}

// A label beside a line that ends in an arrowhead moves out past the head's
// wings where it would reach them; clear of the head, or on the line, it
// stays where it was.
TEST(ZyToolsText, RelationLabelStandsClearOfAnArrowheadAtTheEnd)
{
    struct Case
    {
        const char* name;
        ZyDrawPoint p1;
        ZyDrawPoint p2;
        int along;
        int side;
        ZyDrawPoint origin;
    };
    const Case cases[] = {
        // Line height 16, text 35 wide, gap 8, head 16: 8 further out.
        {"above, over the head", {0, 100}, {60, 100}, 0, 1, {12, 73}},
        {"below, over the head", {0, 100}, {60, 100}, 0, -1, {12, 111}},
        {"reversed, over the head", {60, 100}, {0, 100}, 0, 1, {12, 73}},
        {"far from the head", {0, 100}, {300, 100}, -1, 1, {8, 81}},
        {"on the line", {0, 100}, {60, 100}, 0, 0, {12, 92}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetRelationLabelPlacement(c.p1, c.p2, c.along, c.side, 8, 16, 35, 16).origin, c.origin);
    }
}

TEST(ZyToolsText, RelationLabelDrawsRotatedAndGivesTheContextBack)
{
    struct Case
    {
        int side;
        const char* modeWhileDrawing;
    };
    // On the line the text is drawn opaque so that it interrupts the line; above and below transparently.
    const Case cases[] = {{0, "SetBkMode(2)"}, {1, "SetBkMode(1)"}, {-1, "SetBkMode(1)"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.side);
        ZyRecordingDrawContext dc;
        dc.SetBkMode(ZyDrawContext::Transparent);
        const ZyDrawState before = dc.GetState();
        dc.ClearCalls();
        DrawRelationLabel(&dc, "abcde", {0, 100}, {200, 100}, 1, c.side, 8);
        const Calls calls = dc.Calls();
        ASSERT_EQ(calls.size(), 7u);
        EXPECT_EQ(calls[0], "PushTransform()");
        EXPECT_EQ(calls[1].rfind("Translate(157,", 0), 0u) << calls[1];
        EXPECT_EQ(calls[2], "Rotate(0)");
        EXPECT_EQ(calls[3], c.modeWhileDrawing);
        EXPECT_EQ(calls[4], "TextOut(0,0,\"abcde\")");
        EXPECT_EQ(calls[5], "SetBkMode(1)");
        EXPECT_EQ(calls[6], "PopTransform()");
        EXPECT_EQ(dc.GetState(), before);
    }
}

TEST(ZyToolsText, MessageLabelPlacement)
{
    struct Case
    {
        const char* name;
        P p1;
        P p2;
        int along;
        int side;
        P origin;
    };
    // Line height 16, text 35 wide.
    const Case cases[] = {
        {"above, centred", {100, 100}, {300, 100}, 0, 1, {182, 81}},
        {"below", {100, 100}, {300, 100}, 0, -1, {182, 119}},
        {"on the line", {100, 100}, {300, 100}, 0, 0, {182, 92}},
        // With p1 right of p2 everything is measured from p2.
        {"leftward measures from p2", {300, 100}, {100, 120}, 0, 1, {182, 101}},
        {"near the left end", {300, 100}, {100, 100}, -1, 1, {105, 81}},
        {"near the right end", {300, 100}, {100, 100}, 1, 1, {260, 81}},
        {"other side", {300, 100}, {100, 120}, 0, 7, {100, 120}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetMessageLabelOrigin(c.p1, c.p2, c.along, c.side, 16, 35), c.origin);
    }

    ZyRecordingDrawContext dc;
    dc.ClearCalls();
    DrawMessageLabel(&dc, "abcde", {300, 100}, {100, 100}, 0, 1);
    EXPECT_EQ(dc.Calls(), Calls({"TextOut(182,81,\"abcde\")"}));
}

TEST(ZyToolsText, ShortcutMarkerBitmap)
{
    ZyRecordingDrawContext dc;
    dc.ClearCalls();
    EXPECT_EQ(DrawBitmap(&dc, ZyShortcutMarkerBitmap, {10, 39, 21, 50}), 0);
    EXPECT_EQ(DrawBitmap(&dc, ZyShortcutMarkerBitmap, {0, 0, 5, 40}), 0); // only what fits
    EXPECT_EQ(DrawBitmap(&dc, 123, {0, 0, 11, 11}), 0);                  // unknown: nothing drawn
    EXPECT_EQ(dc.Calls(), Calls({"DrawPixels(10,39,11,11)", "DrawPixels(0,0,5,11)"}));
}

// A label that the boxes a connector joins or the lines drawn with it would
// cross is moved where it meets none of them; one already clear stays where
// GetRelationLabelPlacement puts it.
TEST(ZyToolsText, ClearLabelStandsOffBoxesAndLines)
{
    using Lines = std::vector<std::vector<ZyDrawPoint>>;
    struct Case
    {
        const char* name;
        ZyDrawPoint p1;
        ZyDrawPoint p2;
        int along;
        int side;
        std::vector<ZyDrawRect> boxes;
        Lines lines;
        bool moved;
    };
    // Line height 16, text 150 wide (a guard as long as "spinUp()[sensorsReady]").
    const Case cases[] = {
        {"a long line, clear as it is", {0, 100}, {400, 100}, -1, 1, {{-100, 70, 0, 130}, {400, 70, 500, 130}},
         {{{0, 100}, {400, 100}}}, false},
        {"a short line between two boxes side by side", {220, 90}, {280, 90}, -1, 1,
         {{120, 60, 220, 120}, {280, 60, 380, 120}}, {{{220, 90}, {280, 90}}}, true},
        {"a short line between two boxes one above the other", {100, 120}, {100, 170}, -1, 1,
         {{50, 60, 150, 120}, {50, 170, 150, 230}}, {{{100, 120}, {100, 170}}}, true},
        {"a slanted arrow beside the line it runs along", {100, 100}, {180, 160}, 0, 1, {},
         {{{100, 100}, {180, 160}}, {{110, 86}, {190, 146}}}, true},
        {"a slanted arrow, the line on the other side", {100, 100}, {180, 160}, 0, 1, {},
         {{{100, 100}, {180, 160}}, {{90, 114}, {170, 174}}}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ZyLabelPlacement asked = GetRelationLabelPlacement(c.p1, c.p2, c.along, c.side, 8, 16, 150);
        const ZyLabelPlacement placed =
            GetClearLabelPlacement(c.p1, c.p2, c.along, c.side, 8, 16, 150, 150, 0, c.boxes, c.lines);
        EXPECT_EQ(LabelMeetsBoxesOrLines(asked, 150, 16, c.boxes, c.lines, 2), c.moved);
        EXPECT_FALSE(LabelMeetsBoxesOrLines(placed, 150, 16, c.boxes, c.lines, 2));
        if (!c.moved)
        {
            EXPECT_EQ(placed.origin, asked.origin);
            EXPECT_EQ(placed.angle, asked.angle);
        }
    }
    // A line inside a box: nothing beside the line is clear, past the box is.
    const std::vector<ZyDrawRect> around = {{-100, -100, 100, 100}};
    const ZyLabelPlacement outside = GetClearLabelPlacement({0, 0}, {50, 0}, -1, 1, 8, 16, 150, 150, 0, around, {});
    EXPECT_FALSE(LabelMeetsBoxesOrLines(outside, 150, 16, around, {}, 2));
    EXPECT_EQ(outside.origin, ZyDrawPoint(-50, -119));
}
