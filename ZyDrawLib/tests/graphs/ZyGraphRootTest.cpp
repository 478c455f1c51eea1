/*
 * Exercises the common base of the diagram graphs: its starting values, its exchange with a bound
 * ZyGraphObject, its copy rules and what it draws for handles, echo lines and the sample box. The
 * exchange tests bind an object with SetUMLGraphObj first, since each transfer works on the bound
 * object and returns 0 without one. Drawing is checked in two ways: a ZyRecordingDrawContext gives
 * the calls as strings, and a ZyPainterDrawContext paints a QImage whose pixels are compared.
 * Several drawing tests also compare the context's state before and after, because a draw must
 * hand it back unchanged.
 */
#include <string>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "GraphTestSupport.h"
#include "ZyFormat.h"
#include "ZyGraphObject.h"
#include "ZyGraphRoot.h"
#include "ZyPainterDrawContext.h"
#include "ZyRecordingDrawContext.h"
#include "ZyStaticObjectGraph.h"

using graphtest::Boxed;
using graphtest::P;

namespace
{
using Calls = std::vector<std::string>;

// Every member of the 56-byte record, so that a field lost in a copy shows.
void ExpectSameMetrics(const ZyTextMetric& a, const ZyTextMetric& b)
{
    // EXPECT rather than ASSERT lets one run report every field that differs, not just the first.
    EXPECT_EQ(a.tmHeight, b.tmHeight);
    EXPECT_EQ(a.tmAscent, b.tmAscent);
    EXPECT_EQ(a.tmDescent, b.tmDescent);
    EXPECT_EQ(a.tmInternalLeading, b.tmInternalLeading);
    EXPECT_EQ(a.tmExternalLeading, b.tmExternalLeading);
    EXPECT_EQ(a.tmAveCharWidth, b.tmAveCharWidth);
    EXPECT_EQ(a.tmMaxCharWidth, b.tmMaxCharWidth);
    EXPECT_EQ(a.tmWeight, b.tmWeight);
    EXPECT_EQ(a.tmOverhang, b.tmOverhang);
    EXPECT_EQ(a.tmDigitizedAspectX, b.tmDigitizedAspectX);
    EXPECT_EQ(a.tmDigitizedAspectY, b.tmDigitizedAspectY);
    EXPECT_EQ(a.tmFirstChar, b.tmFirstChar);
    EXPECT_EQ(a.tmLastChar, b.tmLastChar);
    EXPECT_EQ(a.tmDefaultChar, b.tmDefaultChar);
    EXPECT_EQ(a.tmBreakChar, b.tmBreakChar);
    EXPECT_EQ(a.tmItalic, b.tmItalic);
    EXPECT_EQ(a.tmUnderlined, b.tmUnderlined);
    EXPECT_EQ(a.tmStruckOut, b.tmStruckOut);
    EXPECT_EQ(a.tmPitchAndFamily, b.tmPitchAndFamily);
    EXPECT_EQ(a.tmCharSet, b.tmCharSet);
}

// A graphic object as a saved diagram would hold it, every field off its default.
void FillGraphObject(ZyGraphObject& g)
{
    // The values serve as fingerprints. The integer metrics from tmHeight to tmDigitizedAspectY
    // all differ from one another, so a copy that swaps two of them shows as well as one that
    // drops them. A new field of the object needs a value here and a line in
    // ExpectSameGraphObject, or the round trip says nothing about it.
    g.m_iLayer = 99;
    g.m_iType = 101;
    // The line, fill and font colours share no byte, so a colour copied from the wrong format, or
    // with its bytes reordered, fails the comparison.
    g.m_LineFormat.m_ulColor = 0x00010203;
    g.m_LineFormat.m_uiStyle = 3;
    g.m_LineFormat.m_iWidth = 2;
    g.m_FillFormat.m_ulColor = 0x00040506;
    g.m_FillFormat.m_uiStyle = 4;
    g.m_FillFormat.m_iHollow = 1;
    g.m_FontFormat.m_ulColor = 0x00070809;
    g.m_FontFormat.m_LogFont.lfHeight = -21;
    g.m_FontFormat.m_LogFont.lfItalic = 1;
    g.m_iShadowType = 3;
    ZyTextMetric& tm = g.m_TextMetric;
    tm.tmHeight = 20;
    tm.tmAscent = 15;
    tm.tmDescent = 5;
    tm.tmInternalLeading = 1;
    tm.tmExternalLeading = 2;
    tm.tmAveCharWidth = 8;
    tm.tmMaxCharWidth = 17;
    tm.tmWeight = 400;
    tm.tmOverhang = 3;
    tm.tmDigitizedAspectX = 120;
    tm.tmDigitizedAspectY = 121;
    tm.tmFirstChar = 30;
    tm.tmLastChar = 250;
    tm.tmDefaultChar = 63;
    tm.tmBreakChar = 33;
    tm.tmItalic = 1;
    tm.tmUnderlined = 1;
    tm.tmStruckOut = 1;
    tm.tmPitchAndFamily = 0x31;
    // Zero is off the default here: a fresh metric has character set 134, as InitialState checks.
    tm.tmCharSet = 0;
    g.m_vecCtrlPoint = {ZyPoint(1, 2), ZyPoint(3, 4), ZyPoint(-5, 6)};
    // The count is a plain field beside the list and has to agree with it by hand. Saving writes
    // the real number of points, so any value but 3 would make the saved object differ from this
    // one.
    g.m_iCtrlPointCount = 3;
    g.m_CenterPoint = ZyPoint(40, 50);
    g.m_bAutoAdjust = 0;
    g.SetShortcut(1);
}

// Covers the fields that FillGraphObject sets. The object also has m_StartPoint and
// m_iHeightLayer, which are not compared here; the interactive object's tests check those.
void ExpectSameGraphObject(const ZyGraphObject& a, const ZyGraphObject& b)
{
    EXPECT_EQ(a.m_iLayer, b.m_iLayer);
    EXPECT_EQ(a.m_iType, b.m_iType);
    EXPECT_EQ(a.m_LineFormat.m_ulColor, b.m_LineFormat.m_ulColor);
    EXPECT_EQ(a.m_LineFormat.m_uiStyle, b.m_LineFormat.m_uiStyle);
    EXPECT_EQ(a.m_LineFormat.m_iWidth, b.m_LineFormat.m_iWidth);
    EXPECT_EQ(a.m_FillFormat.m_ulColor, b.m_FillFormat.m_ulColor);
    EXPECT_EQ(a.m_FillFormat.m_uiStyle, b.m_FillFormat.m_uiStyle);
    EXPECT_EQ(a.m_FillFormat.m_iHollow, b.m_FillFormat.m_iHollow);
    EXPECT_EQ(a.m_FontFormat.m_ulColor, b.m_FontFormat.m_ulColor);
    EXPECT_EQ(a.m_FontFormat.m_LogFont.lfHeight, b.m_FontFormat.m_LogFont.lfHeight);
    EXPECT_EQ(a.m_FontFormat.m_LogFont.lfItalic, b.m_FontFormat.m_LogFont.lfItalic);
    EXPECT_EQ(a.m_iShadowType, b.m_iShadowType);
    ExpectSameMetrics(a.m_TextMetric, b.m_TextMetric);
    EXPECT_EQ(a.m_vecCtrlPoint, b.m_vecCtrlPoint);
    EXPECT_EQ(a.m_iCtrlPointCount, b.m_iCtrlPointCount);
    EXPECT_EQ(a.m_CenterPoint, b.m_CenterPoint);
    EXPECT_EQ(a.m_bAutoAdjust, b.m_bAutoAdjust);
    EXPECT_EQ(a.GetShortcut(), b.GetShortcut());
}
} // namespace

TEST(ZyGraphRoot, InitialState)
{
    ZyGraphRoot graph;
    EXPECT_EQ(graph.GetAutoAdjust(), 1);
    EXPECT_EQ(graph.GetShortcut(), 0);
    EXPECT_EQ(graph.GetHot(), 0);
    EXPECT_EQ(graph.GetUMLGraphObj(), nullptr);
    ExpectSameMetrics(graph.GetTextMetric(), ZyTextMetric());
    // The comparison above holds for whatever a default ZyTextMetric contains, so these two lines
    // pin real numbers.
    EXPECT_EQ(graph.GetTextMetric().tmHeight, 16);
    EXPECT_EQ(graph.GetTextMetric().tmCharSet, 134);
    // The general default format's font: the stored font defaults in black.
    EXPECT_EQ(graph.GetColorFont(), 0x00000000u);
    EXPECT_EQ(graph.GetPLogFont()->lfHeight, -16);
    EXPECT_STREQ(graph.GetPLogFont()->lfFaceName, "MS Sans Serif");
}

// Sends one filled object through the graph into a second one. The getters in between tell which
// half lost a field: if they fail, the read did; if only the last comparison fails, the save did.
TEST(ZyGraphRoot, ReadThenSaveCarriesEveryField)
{
    ZyGraphObject stored;
    FillGraphObject(stored);
    ZyGraphRoot graph;
    graph.SetUMLGraphObj(&stored);
    ASSERT_EQ(graph.ReadFromUMLGraphObj(), 1);
    EXPECT_EQ(graph.GetType(), 101);
    EXPECT_EQ(graph.GetLayer(), 99);
    EXPECT_EQ(graph.GetCtrlPointCount(), 3);
    EXPECT_EQ(graph.GetCtrlPoints(), std::vector<P>({P(1, 2), P(3, 4), P(-5, 6)}));
    EXPECT_EQ(graph.GetCenterPoint(), P(40, 50));
    EXPECT_EQ(graph.GetAutoAdjust(), 0);
    EXPECT_EQ(graph.GetShortcut(), 1);
    EXPECT_EQ(graph.GetColorFont(), 0x00070809u);
    ExpectSameMetrics(graph.GetTextMetric(), stored.m_TextMetric);

    // A fresh object still has its defaults, so a field that the save leaves out stays different
    // from the stored one. Saving back into the first object would hide that.
    ZyGraphObject saved;
    graph.SetUMLGraphObj(&saved);
    ASSERT_EQ(graph.SaveToUMLGraphObj(), 1);
    ExpectSameGraphObject(saved, stored);

    // Save then read on the same object changes nothing.
    ASSERT_EQ(graph.SaveToUMLGraphObj(), 1);
    ASSERT_EQ(graph.ReadFromUMLGraphObj(), 1);
    ExpectSameGraphObject(saved, stored);
    // Generating copies the same way on a graph of this class.
    ZyGraphObject generated;
    // Generating runs from graph to object, in the same direction as saving, so it too gets a
    // fresh target.
    graph.SetUMLGraphObj(&generated);
    ASSERT_EQ(graph.GenerateUMLGraphObj(), 1);
    ExpectSameGraphObject(generated, stored);
}

TEST(ZyGraphRoot, PointListsAreMadeToMatch)
{
    ZyGraphObject g;
    ZyGraphRoot graph;
    graph.SetUMLGraphObj(&g);

    // Longer and shorter lists on the model side are cut or grown to the graph's.
    for (const std::size_t stored : {std::size_t{0}, std::size_t{2}, std::size_t{12}})
    {
        // (9, 9) is not among the graph's points, so a leftover entry shows. With 12 stored points
        // seven must go, with 2 three must be added, and with 0 the whole list is built.
        g.m_vecCtrlPoint.assign(stored, ZyPoint(9, 9));
        graph.SetCtrlPoints({P(1, 1), P(2, 2), P(3, 3), P(4, 4), P(5, 5)});
        ASSERT_EQ(graph.SaveToUMLGraphObj(), 1);
        EXPECT_EQ(g.m_vecCtrlPoint, std::vector<ZyPoint>({ZyPoint(1, 1), ZyPoint(2, 2), ZyPoint(3, 3),
                                                          ZyPoint(4, 4), ZyPoint(5, 5)}));
        EXPECT_EQ(g.m_iCtrlPointCount, 5);
    }

    // No points saves an empty list and a count of 0; reading it empties the graph.
    graph.SetCtrlPoints({});
    ASSERT_EQ(graph.SaveToUMLGraphObj(), 1);
    EXPECT_TRUE(g.m_vecCtrlPoint.empty());
    EXPECT_EQ(g.m_iCtrlPointCount, 0);
    // One point is put back first, so that the read has something to clear; on an empty graph the
    // check below would pass without any work done.
    graph.SetCtrlPoints({P(1, 1)});
    ASSERT_EQ(graph.ReadFromUMLGraphObj(), 1);
    EXPECT_TRUE(graph.GetCtrlPoints().empty());

    // A stored count that disagrees with the stored points: the points decide.
    g.m_vecCtrlPoint = {ZyPoint(1, 1), ZyPoint(2, 2)};
    // Taking the 8 at its word would index six entries past the end of a list of two.
    g.m_iCtrlPointCount = 8;
    ASSERT_EQ(graph.ReadFromUMLGraphObj(), 1);
    EXPECT_EQ(graph.GetCtrlPointCount(), 2);
}

// All four transfers must report 0 and leave the graph alone. The layer and the point are set
// beforehand so that a read which resets the graph before it looks for its object would show.
TEST(ZyGraphRoot, UnboundBindingChangesNothing)
{
    ZyGraphRoot graph;
    graph.SetCtrlPoints({P(1, 1)});
    graph.SetLayer(42);
    EXPECT_EQ(graph.SaveToUMLGraphObj(), 0);
    EXPECT_EQ(graph.ReadFromUMLGraphObj(), 0);
    EXPECT_EQ(graph.GenerateUMLGraphObj(), 0);
    EXPECT_EQ(graph.GenerateGraphFromUMLGraphObj(), 0);
    EXPECT_EQ(graph.GetLayer(), 42);
    EXPECT_EQ(graph.GetCtrlPoints(), std::vector<P>({P(1, 1)}));
}

TEST(ZyGraphRoot, CopiesAreUnboundAndNoShortcut)
{
    ZyGraphObject g;
    ZyStaticObjectGraph original;
    original.SetUMLGraphObj(&g);
    original.SetShortcut(1);
    // The hot flag and the colour travel with a copy, while the binding and the shortcut flag,
    // both set here as well, must not. Each is off its default so that the two groups can be told
    // apart.
    original.SetHot(1);
    original.SetAutoAdjust(0);
    original.SetColorFont(0x00ABCDEF);

    const ZyStaticObjectGraph constructed(original);
    EXPECT_EQ(constructed.GetShortcut(), 0);
    EXPECT_EQ(const_cast<ZyStaticObjectGraph&>(constructed).GetUMLGraphObj(), nullptr);
    EXPECT_EQ(constructed.GetHot(), 1);
    EXPECT_EQ(constructed.GetColorFont(), 0x00ABCDEFu);

    ZyDrawRoot* copied = original.Copy();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetUMLGraphObj(), nullptr);
    EXPECT_EQ(dynamic_cast<ZyGraphRoot*>(copied)->GetShortcut(), 0);
    EXPECT_EQ(copied->GetAutoAdjust(), 0);
    // The copy is given up through ZyRelease rather than delete.
    copied->ZyRelease();

    // Assignment keeps the target's own binding and shortcut flag.
    ZyGraphObject other;
    ZyStaticObjectGraph target;
    target.SetUMLGraphObj(&other);
    // The target has 0 and the source 1, so an assignment that took the flag over would turn it to
    // 1.
    target.SetShortcut(0);
    target = original;
    EXPECT_EQ(target.GetUMLGraphObj(), &other);
    EXPECT_EQ(target.GetShortcut(), 0);
    EXPECT_EQ(target.GetAutoAdjust(), 0);
    EXPECT_EQ(target.GetColorFont(), 0x00ABCDEFu);
}

TEST(ZyGraphRoot, FormatIncludesTheFont)
{
    ZyGraphRoot graph;
    ZyFormat in;
    in.m_LineFormat.m_iWidth = 3;
    in.m_FontFormat.m_ulColor = 0x00123456;
    in.m_FontFormat.m_LogFont.lfWeight = 700;
    graph.SetFormat(in);
    EXPECT_EQ(graph.GetLineWidth(), 3);
    EXPECT_EQ(graph.GetColorFont(), 0x00123456u);
    // A second format object is filled from the graph, so the weight and width read below have
    // made the whole way in and out, not just stayed in the object they were set on.
    ZyFormat out;
    graph.GetFormat(out);
    EXPECT_EQ(out.m_FontFormat.m_LogFont.lfWeight, 700);
    EXPECT_EQ(out.m_LineFormat.m_iWidth, 3);
}

// Each handle is a square reaching 3 to either side of its point: (10, 10) gives
// Rectangle(7,7,13,13). With UseOffsetScrolled the offset (5, 5) comes off first, which leaves (5,
// 5) and so Rectangle(2,2,8,8). The other offset values, 0, 2 and 4, draw at the stored point.
TEST(ZyGraphRoot, HandlesAreXorSquaresOnEveryPoint)
{
    ZyGraphRoot graph;
    graph.SetCtrlPoints({P(10, 10), P(20, 30)});
    graph.SetOffsetPoint(P(5, 5));
    const struct
    {
        int mode;
        int useOffset;
        const char* pen;
        Calls rectangles;
    } cases[] = {
        {DrawModeNormal, UseOffsetScrolled, "SelectPen(0,1,0x00FFFFFF)",
         {"Rectangle(2,2,8,8)", "Rectangle(12,22,18,28)"}},
        {DrawModeNormal, 2, "SelectPen(0,1,0x00FFFFFF)", {"Rectangle(7,7,13,13)", "Rectangle(17,27,23,33)"}},
        {DrawModeEcho, 4, "SelectPen(0,1,0x0000C0C0)", {"Rectangle(7,7,13,13)", "Rectangle(17,27,23,33)"}},
        {DrawModeErase, 0, "SelectPen(0,1,0x00FFFFFF)", {"Rectangle(7,7,13,13)", "Rectangle(17,27,23,33)"}},
        {DrawModeDash, UseOffsetScrolled, "SelectPen(0,1,0x00FFFFFF)",
         {"Rectangle(2,2,8,8)", "Rectangle(12,22,18,28)"}},
    };
    for (const auto& c : cases)
    {
        ZyRecordingDrawContext dc;
        const ZyDrawState before = dc.GetState();
        graph.DrawCtrlPoint(&dc, c.mode, c.useOffset);
        EXPECT_EQ(dc.CallsNamed({"Rectangle"}), c.rectangles) << c.mode << "/" << c.useOffset;
        // SetROP2(7) is the XOR operation. The modes here differ in pen colour only: echo has its
        // own and the others use white, which under XOR flips every colour bit and so stands out
        // on any background.
        EXPECT_EQ(dc.CallsNamed({"SelectPen", "SelectBrush", "SetROP2", "SetBkMode"}),
                  Calls({"SetROP2(7)", "SetBkMode(2)", c.pen, "SelectBrush(0,0,0x00FF0000)"}));
        EXPECT_EQ(dc.GetState(), before);
    }
}

// The handles of a picture drawn afresh, over a box's corner, on images of
// device pixel ratio 1 and 2: each a whole black ring round a whole yellow
// inside, whatever lies beneath (XORed, they broke up over the box's border
// and fill), and the context given back as it was.
TEST(ZyGraphRoot, SelectionHandlesAreCleanSquaresAtAnyScale)
{
    Boxed<ZyStaticObjectGraph> node;
    node.SetBox(20, 15, 101, 61);
    for (const double ratio : {1.0, 2.0})
    {
        // The picture keeps a logical size of 160 x 100; at ratio 2 it has 320 x 200 device pixels
        // behind it.
        QImage image(int(160 * ratio), int(100 * ratio), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        {
            // The context lives in its own block so that painting has ended before the pixels are
            // read. The filled box comes first, which puts each handle across border, fill and
            // white ground at once.
            ZyPainterDrawContext dc(&image);
            dc.SelectBrush(ZyBrush::Solid(0x00C0FFFF));
            dc.Rectangle(20, 15, 101, 61);
            const ZyDrawState before = dc.GetState();
            node.DrawCtrlPoint(&dc, DrawModeSelection, 0);
            EXPECT_EQ(dc.GetState(), before);
        }
        // Without this check an empty handle list would let the pixel loops pass without looking
        // at anything.
        ASSERT_EQ(node.GetCtrlPointCount(), 8);
        for (const P& handle : node.GetCtrlPoints())
            for (int y = handle.y - 3; y < handle.y + 3; ++y)
                for (int x = handle.x - 3; x < handle.x + 3; ++x)
                {
                    // A handle covers six logical pixels each way, from -3 to +2, since the right
                    // and bottom edges are exclusive. For the handle at (20, 15) that is x 17 to
                    // 22 and y 12 to 17; the outermost row or column on each side is the ring, and
                    // the 4 x 4 inside is yellow.
                    const bool ring = x == handle.x - 3 || x == handle.x + 2 || y == handle.y - 3 || y == handle.y + 2;
                    const QRgb expected = ring ? qRgb(0, 0, 0) : qRgb(255, 255, 0);
                    // At ratio 2 a logical pixel is a block of 2 x 2 device pixels: (17, 12)
                    // becomes 34 to 35 by 24 to 25, and all four must have the colour. The ASSERT
                    // stops at the first wrong pixel instead of listing hundreds.
                    for (int dy = 0; dy < int(ratio); ++dy)
                        for (int dx = 0; dx < int(ratio); ++dx)
                            ASSERT_EQ(image.pixel(int(x * ratio) + dx, int(y * ratio) + dy), expected)
                                << "ratio " << ratio << " handle " << handle.x << "," << handle.y << " at " << x
                                << "," << y;
                }
    }
}

TEST(ZyGraphRoot, OutlineEchoJoinsTheHandles)
{
    Boxed<ZyStaticObjectGraph> node;
    node.SetBox(10, 10, 100, 50);
    node.SetOffsetPoint(P(10, 0));
    // The offset (10, 0) shifts the box to x 0 to 100 and y 10 to 60. The echo runs clockwise from
    // the top left corner through the eight handles, each segment with its own MoveTo. Eight
    // handles give seven segments, ending at the middle of the left side; closing adds the eighth,
    // back to the start.
    const Calls open = {"MoveTo(0,10)",  "LineTo(50,10)", "MoveTo(50,10)",  "LineTo(100,10)", "MoveTo(100,10)",
                        "LineTo(100,35)", "MoveTo(100,35)", "LineTo(100,60)", "MoveTo(100,60)", "LineTo(50,60)",
                        "MoveTo(50,60)", "LineTo(0,60)", "MoveTo(0,60)",  "LineTo(0,35)"};
    Calls closed = open;
    closed.insert(closed.end(), {"MoveTo(0,35)", "LineTo(0,10)"});

    for (const bool isClosed : {false, true})
    {
        ZyRecordingDrawContext dc;
        const ZyDrawState before = dc.GetState();
        node.DrawCtrlLine(&dc, isClosed);
        // The offset is always taken off: the echo is drawn into the scrolled view.
        EXPECT_EQ(dc.CallsNamed({"MoveTo", "LineTo"}), isClosed ? closed : open);
        EXPECT_EQ(dc.CallsNamed({"SetROP2", "SelectPen"}), Calls({"SetROP2(7)", "SelectPen(0,1,0x0000C0C0)"}));
        EXPECT_EQ(dc.GetState(), before);
    }
}

// XORing the same shape twice gives back the pixels beneath, which is how an echo is removed
// without a repaint. Any difference between the two draws, in position, pen or operation, would
// leave marks.
TEST(ZyGraphRoot, HandlesAndEchoDrawnTwiceLeaveThePicture)
{
    Boxed<ZyStaticObjectGraph> node;
    node.SetBox(20, 15, 101, 61);
    node.SetOffsetPoint(P(4, 3));
    const QImage original = graphtest::NoisyImage();
    for (int step = 0; step < 3; ++step)
    {
        QImage image = original;
        {
            ZyPainterDrawContext dc(&image);
            const auto draw = [&] {
                if (step == 0)
                    node.DrawCtrlPoint(&dc, DrawModeNormal, UseOffsetScrolled);
                else if (step == 1)
                    node.DrawCtrlPoint(&dc, DrawModeEcho, 2);
                else
                    node.DrawCtrlLine(&dc, true);
            };
            draw();
            // The picture must have changed in between, or a draw that does nothing would pass.
            ASSERT_NE(image, original) << step;
            draw();
        }
        EXPECT_EQ(image, original) << step;
    }
}

TEST(ZyGraphRoot, SampleBoxIsCentredWhereThereIsRoom)
{
    const struct
    {
        ZyDrawSize area;
        const char* box;
        const char* text;
    } cases[] = {
        {{60, 40}, "Rectangle(0,0,100,100)", "DrawText(\"Zyvane\",2,2,98,98,0x00000025)"},
        {{300, 200}, "Rectangle(100,50,200,150)", "DrawText(\"Zyvane\",102,52,198,148,0x00000025)"},
        {{100, 101}, "Rectangle(0,0,100,100)", "DrawText(\"Zyvane\",2,2,98,98,0x00000025)"},
    };
    for (const auto& c : cases)
    {
        ZyRecordingDrawContext dc;
        const ZyDrawState before = dc.GetState();
        ZyGraphRoot::DrawSample(&dc, c.area);
        EXPECT_EQ(dc.CallsNamed({"Rectangle", "DrawText"}), Calls({c.box, c.text}));
        // The general format: a black one-pixel pen and a solid fill.
        EXPECT_EQ(dc.CallsNamed({"SelectPen", "SelectBrush"}),
                  Calls({"SelectPen(0,1,0x00000000)", "SelectBrush(0,0,0x00CCFFFF)"}));
        EXPECT_EQ(dc.GetState(), before);
    }
}
