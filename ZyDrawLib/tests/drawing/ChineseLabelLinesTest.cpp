// Labels holding Chinese letters, drawn in DejaVu Sans: the letters come from
// a fallback font whose line is taller than DejaVu Sans's, its baseline
// lower. Each kind of label keeps every dark pixel inside its own rectangle
// and shows whole.

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "ChartTestSupport.h"
#include "DrawModeCode.h"
#include "ZyDrawRoot.h"
#include "ZyFigure.h"
#include "ZyFontFormat.h"
#include "ZyPainterDrawContext.h"
#include "ZySwimlane.h"
#include "ZySwimlaneGraph.h"
#include "ZyTextGraph.h"
#include "ZyTextMetric.h"
#include "ZyTools.h"

namespace
{

const std::string kLabel = "\u4e66\u540d K\u00e4se";

ZyLogFont DejaVuSans()
{
    ZyLogFont font;
    font.lfHeight = -13;
    font.lfWeight = 400;
    std::strncpy(font.lfFaceName, "DejaVu Sans", ZyLogFont::kFaceNameSize - 1);
    return font;
}

// The graph's texts in black DejaVu Sans.
void UseDejaVuSans(ZyDrawRoot& graph)
{
    ZyFontFormat font;
    graph.GetFontFormat(font);
    font.m_LogFont = DejaVuSans();
    font.m_ulColor = 0;
    graph.SetFontFormat(font);
}

// Draws the texts as the view does, and nothing else: every dark pixel is a
// label's. Keeps each text it lays out in a box, so that it can be drawn
// again alone, not clipped.
class BoxCatcher : public ZyPainterDrawContext
{
public:
    struct Line
    {
        ZyDrawRect box;
        unsigned format = 0;
    };
    using ZyPainterDrawContext::ZyPainterDrawContext;
    std::vector<Line> lines;

protected:
    void DrawFigure(const ZyFigure& figure) override
    {
        if (figure.kind != ZyFigure::Text && figure.kind != ZyFigure::TextInBox)
            return;
        ZyPainterDrawContext::DrawFigure(figure);
        if (figure.kind == ZyFigure::TextInBox)
            lines.push_back({figure.box, figure.format});
    }
};

// Anti-aliased edges count from half dark.
bool Dark(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y)).lightness() < 128;
}

// The text of a box drawn by Qt alone where the graph laid it out, nothing clipped.
QImage Unclipped(QSize size, const BoxCatcher::Line& line)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    int flags = (line.format & ZyDrawContext::TextCenter) ? Qt::AlignHCenter : Qt::AlignLeft;
    if (line.format & ZyDrawContext::TextSingleLine)
        flags |= Qt::TextSingleLine | ((line.format & ZyDrawContext::TextVCenter) ? Qt::AlignVCenter : Qt::AlignTop);
    else
        flags |= Qt::AlignTop | ((line.format & ZyDrawContext::TextWordBreak) ? Qt::TextWordWrap : 0);
    QPainter painter(&image);
    painter.setFont(ZyPainterDrawContext::MakeFont(DejaVuSans()));
    painter.setPen(Qt::black);
    const ZyDrawRect& r = line.box;
    painter.drawText(QRectF(r.left, r.top, r.Width(), r.Height()), flags | Qt::TextDontClip,
                     QString::fromStdString(kLabel));
    return image;
}

} // namespace

TEST(ChineseLabelLines, EachKindOfLabelDrawsInsideItsOwnRectangle)
{
    if (QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
        GTEST_SKIP() << "no font with Chinese letters is installed (fonts-noto-cjk has them)";
    // Relation labels run along a line from p1 to p2 at y = 100.
    const ZyDrawPoint p1(40, 100);
    const ZyDrawPoint p2(360, 100);
    constexpr int kGap = 8;
    charttest::Record<ZySwimlane> lane;
    lane.element->SetName(kLabel);

    // Each kind draws its label and gives the rectangle the label owns.
    const struct
    {
        const char* kind;
        std::function<QRect(ZyPainterDrawContext&, int lineHeight)> draw;
    } cases[] = {
        // Names, roles and multiplicities of relations, transitions' labels and
        // collaboration messages stand above, below or on their line.
        {"a label above its line",
         [&](ZyPainterDrawContext& dc, int h) {
             DrawRelationLabel(&dc, kLabel, p1, p2, 0, 1, kGap);
             return QRect(p1.x, p1.y - 3 - h, p2.x - p1.x, h);
         }},
        {"a label below its line",
         [&](ZyPainterDrawContext& dc, int h) {
             DrawRelationLabel(&dc, kLabel, p1, p2, 0, -1, kGap);
             return QRect(p1.x, p1.y + 3, p2.x - p1.x, h);
         }},
        {"a label on its line",
         [&](ZyPainterDrawContext& dc, int h) {
             DrawRelationLabel(&dc, kLabel, p1, p2, 0, 0, kGap);
             return QRect(p1.x, p1.y - h / 2, p2.x - p1.x, h + 1);
         }},
        // A message of a sequence diagram, above its arrow.
        {"a sequence message",
         [&](ZyPainterDrawContext& dc, int h) {
             DrawMessageLabel(&dc, kLabel, p1, p2, 0, 1);
             return QRect(p1.x, p1.y - 3 - h, p2.x - p1.x, h);
         }},
        // A free text at its normal size.
        {"a free text",
         [&](ZyPainterDrawContext& dc, int) {
             ZyTextGraph text;
             text.SetBeginPos(ZyDrawPoint(40, 40));
             text.SetEndPos(ZyDrawPoint(40, 40) + ZyDrawPoint(text.GetNormalSize().cx, text.GetNormalSize().cy));
             text.SetText(kLabel);
             UseDejaVuSans(text);
             text.Draw(&dc, DrawModeNormal, 0);
             return QRect(40, 40, text.GetNormalSize().cx, text.GetNormalSize().cy);
         }},
        // A swimlane's header.
        {"a swimlane's header",
         [&](ZyPainterDrawContext& dc, int) {
             ZySwimlaneGraph graph(ZyDrawPoint(40, 40));
             graph.SetUMLGraphObj(lane.object.get());
             UseDejaVuSans(graph);
             graph.Draw(&dc, DrawModeNormal, 0);
             // Inside the frame and above the header's line.
             return QRect(41, 41, graph.GetSize().cx - 2, graph.GetNameHeight() - 2);
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind);
        QImage page(400, 200, QImage::Format_RGB32);
        page.fill(Qt::white);
        BoxCatcher dc(&page);
        dc.SelectFont(DejaVuSans());
        dc.SetTextColor(0);
        const QRect own = c.draw(dc, dc.GetTextLineHeight(kLabel));
        int ink = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
            {
                if (!Dark(page, x, y))
                    continue;
                ++ink;
                if (!own.contains(x, y))
                {
                    ADD_FAILURE() << "ink outside the label's rectangle at " << x << "," << y;
                    y = page.height();
                    break;
                }
            }
        EXPECT_GT(ink, 20);
        // What a box holds shows whole: nothing of it is clipped.
        for (const BoxCatcher::Line& line : dc.lines)
            EXPECT_TRUE(Unclipped(page.size(), line) == page) << "cut off";
    }
}

// A free text keeps its font's metrics for the model: their line is the line
// the text is drawn in, the taller one where its letters need it.
TEST(ChineseLabelLines, AFreeTextKeepsTheLineHeightItIsDrawnWith)
{
    if (QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
        GTEST_SKIP() << "no font with Chinese letters is installed (fonts-noto-cjk has them)";
    for (const std::string& shown : {std::string("Default Text"), kLabel})
    {
        SCOPED_TRACE(shown);
        QImage page(200, 100, QImage::Format_RGB32);
        ZyPainterDrawContext dc(&page);
        ZyTextGraph text;
        text.SetText(shown);
        UseDejaVuSans(text);
        text.Draw(&dc, DrawModeNormal, 0);
        dc.SelectFont(DejaVuSans());
        const ZyTextMetric& kept = text.GetTextMetric();
        EXPECT_EQ(kept.tmHeight + kept.tmExternalLeading, dc.GetTextLineHeight(shown));
        EXPECT_EQ(kept.tmHeight, kept.tmAscent + kept.tmDescent);
    }
}
