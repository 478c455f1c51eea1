/*
 * Tests the text graph: its defaults, size, font and formats, the auto-size flag, drawing, and the
 * way to the model object and back. While the flag is on, drawing also measures the font and
 * stores the result in the graph, so several tests depend on the order of drawing and setting the
 * flag. Layout is checked on real pixels by the rows that hold ink, with limits taken from the
 * metrics of the font in use. The normal size is shared by all text graphs, so the test that
 * changes it has to put it back.
 */
#include <memory>
#include <string>
#include <vector>

#include <QFontMetrics>
#include <QImage>
#include <gtest/gtest.h>

#include "ZyApplicationConfig.h"
#include "ZyPainterDrawContext.h"
#include "ZyRecordingDrawContext.h"
#include "ZyText.h"
#include "ZyTextGraph.h"

namespace
{
using P = ZyDrawPoint;
using Calls = std::vector<std::string>;

ZyTextGraph Text(P begin, P end, const std::string& text = "")
{
    ZyTextGraph graph;
    graph.SetBeginPos(begin);
    graph.SetEndPos(end);
    graph.SetText(text);
    return graph;
}

// Rows of the image holding a pixel that is not white, as [first, last]; -1, -1 when none.
std::pair<int, int> InkRows(const QImage& image)
{
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
            {
                // The first inked row is kept and the last one overwritten each time, so ink in
                // rows 12 to 25 gives {12, 25}. One pixel settles a row, and the break leaves only
                // the inner loop.
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

// The text is not const, because drawing can refresh its stored metrics. The offset flag is 0, so
// graph coordinates are pixel coordinates.
QImage Render(ZyTextGraph& text, int mode = DrawModeNormal)
{
    QImage image(240, 160, QImage::Format_RGB32);
    image.fill(Qt::white);
    ZyPainterDrawContext dc(&image);
    text.Draw(&dc, mode, 0);
    return image;
}
} // namespace

TEST(ZyTextGraph, NewTextStartsEmptyWithAutoSizeAndTheGeneralFont)
{
    ZyTextGraph text;
    EXPECT_EQ(text.GetType(), 9);
    EXPECT_EQ(text.GetText(), "");
    EXPECT_EQ(text.GetAutoAdjust(), 1);
    EXPECT_EQ(text.GetTextMetric().tmHeight, 16);
    EXPECT_EQ(text.GetTextMetric().tmCharSet, 134);
    ZyFontFormat font;
    text.GetFontFormat(font);
    // The expected font comes from the configuration, so the test holds whatever font is set
    // there. The face names are wrapped in strings to compare their characters and not their
    // addresses.
    const ZyFontFormat& general = ZyApplicationConfig::GetCurrConfig()->m_GeneralDefFormat.m_FontFormat;
    EXPECT_EQ(std::string(font.m_LogFont.lfFaceName), std::string(general.m_LogFont.lfFaceName));
    EXPECT_EQ(font.m_LogFont.lfHeight, general.m_LogFont.lfHeight);
    EXPECT_EQ(font.m_ulColor, general.m_ulColor);
    // Init leaves the text.
    text.SetText("kept");
    text.Init();
    EXPECT_EQ(text.GetText(), "kept");
}

TEST(ZyTextGraph, SizeAndNormalSize)
{
    ZyTextGraph text = Text(P(10, 10), P(70, 70));
    EXPECT_EQ(text.GetSize(), ZyDrawSize(60, 60));
    // The begin point stays and the end follows: (10 + 100, 10 + 20) = (110, 30).
    text.SetSize(ZyDrawSize(100, 20));
    EXPECT_EQ(text.GetEndPos(), P(110, 30));
    EXPECT_EQ(Text(P(70, 70), P(10, 10)).GetSize(), ZyDrawSize(60, 60));

    ZyTextGraph other;
    EXPECT_EQ(other.GetNormalSize(), ZyDrawSize(60, 60));
    // Set through one graph, the normal size shows in another that already exists and in one made
    // afterwards.
    text.SetNormalSize(ZyDrawSize(80, 40));
    EXPECT_EQ(other.GetNormalSize(), ZyDrawSize(80, 40));
    EXPECT_EQ(ZyTextGraph().GetNormalSize(), ZyDrawSize(80, 40));
    // Restores the shared value; otherwise it would carry over into later tests, and the 60 by 60
    // expected above would fail on a repeated run.
    text.SetNormalSize(ZyDrawSize(60, 60));
}

TEST(ZyTextGraph, OnlyAnAppliedHandleDragTurnsAutoSizeOff)
{
    ZyTextGraph text = Text(P(10, 10), P(50, 30));
    // The handles have to be in place before one is dragged. Handle 4 is the one at the end point,
    // (50, 30).
    text.GenerateCtrlPoint();
    text.ChangeSize(4, P(10, 45)); // zero width: refused
    EXPECT_EQ(text.GetAutoAdjust(), 1);
    text.ChangeSize(4, P(50, 30)); // no move
    EXPECT_EQ(text.GetAutoAdjust(), 1);
    text.ChangeSize(4, P(60, 45));
    EXPECT_EQ(text.GetEndPos(), P(60, 45));
    EXPECT_EQ(text.GetAutoAdjust(), 0);
    text.SetAutoAdjust(1);
    // Moving the whole text is not a resize, so the flag stays on.
    text.Move(P(0, 0), P(5, 5));
    EXPECT_EQ(text.GetAutoAdjust(), 1);
}

TEST(ZyTextGraph, FormatsRoundTrip)
{
    ZyTextGraph text;
    ZyFormat format;
    format.m_LineFormat.m_ulColor = 0x00010203;
    format.m_LineFormat.m_iWidth = 4;
    format.m_FillFormat.m_ulColor = 0x00040506;
    format.m_FillFormat.m_iHollow = 1;
    format.m_FontFormat.m_ulColor = 0x000000FF;
    format.m_FontFormat.m_LogFont.lfHeight = -24;
    text.SetFormat(format);
    ZyFormat back;
    text.GetFormat(back);
    EXPECT_EQ(back.m_LineFormat.m_ulColor, 0x00010203u);
    EXPECT_EQ(back.m_LineFormat.m_iWidth, 4);
    EXPECT_EQ(back.m_FillFormat.m_ulColor, 0x00040506u);
    EXPECT_EQ(back.m_FillFormat.m_iHollow, 1);
    EXPECT_EQ(back.m_FontFormat.m_ulColor, 0x000000FFu);
    EXPECT_EQ(back.m_FontFormat.m_LogFont.lfHeight, -24);
    EXPECT_EQ(text.GetColorFont(), 0x000000FFu);
    // The pointer leads into the graph's own font, so a write through it shows in the next
    // GetFontFormat.
    text.GetPLogFont()->lfWeight = 700;
    ZyFontFormat font;
    text.GetFontFormat(font);
    EXPECT_EQ(font.m_LogFont.lfWeight, 700);
}

TEST(ZyTextGraph, DrawsTextOnlyAndRefreshesMetricsWhileAutoSizeIsOn)
{
    // The height 21 differs from the 16 a new text starts with, so the check below can tell
    // refreshed metrics from old ones.
    ZyTextMetric measured;
    measured.tmHeight = 21;
    for (const int mode : {DrawModeNormal, DrawModeEcho})
    {
        for (const int autoSize : {1, 0})
        {
            // Corners reversed: drawn in the normalised box, stored as set.
            ZyTextGraph text = Text(P(70, 50), P(10, 10), "hello");
            text.SetColorFont(0x00FF0000);
            text.SetAutoAdjust(autoSize);
            text.SetOffsetPoint(P(5, 5));
            ZyRecordingDrawContext dc;
            dc.SetTextMetrics(measured);
            const ZyDrawState before = dc.GetState();
            text.Draw(&dc, mode, UseOffsetScrolled);
            // The list also names figure calls, so a frame drawn around the text would show. The
            // box (10, 10) to (70, 50) less the offset (5, 5) gives 5, 5, 65, 45.
            EXPECT_EQ(dc.CallsNamed({"SetTextColor", "DrawText", "Rectangle", "LineTo", "Polygon"}),
                      Calls({"SetTextColor(0x00FF0000)", "DrawText(\"hello\",5,5,65,45,0x00000010)"}))
                << mode;
            EXPECT_EQ(dc.GetState(), before);
            EXPECT_EQ(text.GetTextMetric().tmHeight, autoSize != 0 ? 21 : 16);
            EXPECT_EQ(text.GetBeginPos(), P(70, 50));
        }
    }
}

TEST(ZyTextGraph, LongLinesWrapAtABlankAndTextBelowTheBoxIsCut)
{
    ZyTextGraph probe;
    // Measures with the same font the painter context makes for a new text, so the limits fit
    // whatever font the machine supplies.
    const QFontMetrics metrics(ZyPainterDrawContext::MakeFont(*probe.GetPLogFont()));
    const int word = metrics.horizontalAdvance("held");
    const int line = metrics.height();
    // Both words have tall letters, so the first inked row should not depend on whether the second
    // word stays on the first line.
    const std::string twoWords = "held hold";

    // Wide enough for both words: one line.
    ZyTextGraph wide = Text(P(10, 10), P(230, 150), twoWords);
    const auto [wideFirst, wideLast] = InkRows(Render(wide));
    // This also rules out -1, the result for an image without ink.
    ASSERT_GE(wideFirst, 10);
    EXPECT_LT(wideLast, 10 + line);

    // Room for one word: the second goes to the next line.
    ZyTextGraph narrow = Text(P(10, 10), P(10 + word + 4, 150), twoWords);
    const auto [narrowFirst, narrowLast] = InkRows(Render(narrow));
    EXPECT_EQ(narrowFirst, wideFirst);
    // The second line starts one line height below the top of the box, so ink has to reach row 10
    // + line or lower.
    EXPECT_GE(narrowLast, 10 + line);

    // A box one line high keeps the second line out.
    ZyTextGraph low = Text(P(10, 10), P(10 + word + 4, 10 + line), twoWords);
    const auto [lowFirst, lowLast] = InkRows(Render(low));
    EXPECT_EQ(lowFirst, wideFirst);
    // The box has the width of the narrow one, so the second word wraps here too and is then cut
    // off.
    EXPECT_LT(lowLast, 10 + line);

    // A text whose begin point is its bottom-right corner still shows.
    ZyTextGraph reversed = Text(P(230, 150), P(10, 10), twoWords);
    EXPECT_EQ(InkRows(Render(reversed)), InkRows(Render(wide)));
    // The echo mode draws the text as it is.
    EXPECT_EQ(Render(wide, DrawModeEcho), Render(wide));
}

TEST(ZyTextGraph, ModelTextCarriesTextFontAndMetricsButNotTheFlag)
{
    ZyTextGraph text = Text(P(1, 2), P(3, 4), "note");
    text.SetColorFont(0x00123456);
    ZyRecordingDrawContext dc;
    ZyTextMetric measured;
    measured.tmAveCharWidth = 9;
    dc.SetTextMetrics(measured);
    // This has to come before the flag is turned off: drawing takes over the measured width 9 only
    // while auto-size is on.
    text.Draw(&dc, DrawModeNormal, 0);
    text.SetAutoAdjust(0);
    ASSERT_EQ(text.GenerateUMLGraphObj(), 1);
    const std::unique_ptr<ZyGraphObjectRoot> stored(text.GetUMLOtherGraphObj());
    // A borrowed view of the object that stored owns, so it must not be deleted.
    auto* model = dynamic_cast<ZyText*>(stored.get());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->m_strText, "note");
    EXPECT_EQ(model->m_FontFormat.m_ulColor, 0x00123456u);
    EXPECT_EQ(model->m_TextMetric.tmAveCharWidth, 9);
    EXPECT_EQ(model->m_BeginPoint, ZyPoint(1, 2));
    EXPECT_EQ(model->m_EndPoint, ZyPoint(3, 4));
    // The graph's flag is 0 by now, yet the model says 1: the flag is not passed on.
    EXPECT_EQ(model->m_bAutoAdjust, 1);

    // A text built from the model starts with auto-size on.
    ZyTextGraph read;
    read.SetUMLOtherGraphObj(model);
    ASSERT_EQ(read.ReadFromUMLGraphObj(), 1);
    EXPECT_EQ(read.GetText(), "note");
    EXPECT_EQ(read.GetColorFont(), 0x00123456u);
    EXPECT_EQ(read.GetTextMetric().tmAveCharWidth, 9);
    EXPECT_EQ(read.GetAutoAdjust(), 1);
}
