/*
 * Draws with ZyPainterDrawContext onto small images in memory and reads the pixels back, so that
 * the rules of drawing are pinned to exact columns and rows: boxes, line ends, XOR, hatches,
 * dashes, transforms, clips and text. The helpers supply the backgrounds, the bounding boxes of
 * what was painted, and shared tables of figures and styles that two of the tests walk through. A
 * test usually sets pen, brush and mode on a fresh context, draws, lets the context go out of
 * scope and then compares pixels. Text depends on the installed fonts, so its checks allow
 * tolerances, and those that need Chinese letters skip without such a font.
 */
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <gtest/gtest.h>

#include "ZyPainterDrawContext.h"
#include "ZyTextMetric.h"
#include "ZyTools.h"

namespace
{
using P = ZyDrawPoint;

// QRgb is 0xAARRGGBB, while the colours handed to pens and brushes here keep red in the lowest
// byte. So 0x000000FF given to a brush reads back as kRed. The alpha must be FF, because pixel()
// returns it so for an RGB32 image.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRed = 0xFFFF0000;

QImage Canvas(int width = 64, int height = 48)
{
    // RGB32 has no transparency, so a pixel read back can be compared with == against the
    // constants above.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kWhite);
    return image;
}

// A background where every pixel differs, so that an XOR that is not undone shows.
QImage NoisyCanvas(int width = 64, int height = 48)
{
    // The colour depends on x and y alone, so two calls give equal images. Neighbours in a row
    // differ by 37 in red and by 5 in green, modulo 256; pixel (1, 0), for instance, is (37, 5,
    // 91).
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 37 + y * 11) & 0xFF, (x * 5 + y * 53) & 0xFF, (x * y + 91) & 0xFF));
    return image;
}

// The bounding box of the pixels that differ between two images; empty when none.
QRect ChangedArea(const QImage& before, const QImage& after)
{
    // The loops follow the size of the first image, so the second must be at least as large.
    // Uniting a null QRect with a pixel gives that pixel, so the box starts at the first
    // difference, and equal images return QRect().
    QRect area;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                area |= QRect(x, y, 1, 1);
    return area;
}

// The bounding box of pixels that are not white.
QRect InkArea(const QImage& image)
{
    // Compares with pure white, so the palest anti-aliased edge counts as ink. Tests that measure
    // text with it allow a pixel or more for that reason.
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kWhite)
                area |= QRect(x, y, 1, 1);
    return area;
}

// The sign of the height chooses its meaning, as TextMetricsDescribeTheFont checks: negative is
// the letter height without internal leading, positive is an upper limit for the whole cell. The
// face name stays at the default unless the caller copies one in.
ZyLogFont Font(int height, int weight = 400, bool underline = false)
{
    ZyLogFont font;
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfUnderline = underline ? 1 : 0;
    return font;
}

// One drawing call with its expected bounds. It sets neither pen nor mode, so the same entry
// serves copy and XOR and every style.
struct Figure
{
    const char* name;
    std::function<void(ZyDrawContext&)> draw;
    QRect box; // where the figure may paint
};

// The boxes follow from which pixels are left out. The line from (3, 4) to (50, 30) omits its end
// column, so it covers columns 3 to 49, 47 wide, and at most rows 4 to 30, 27 high. The rectangle
// 4, 6, 44, 30 excludes its right and bottom edges: 40 by 24.
std::vector<Figure> Figures()
{
    // The lambdas capture these vectors by value, since they outlive this function; a reference
    // would dangle once the table is returned.
    const std::vector<P> zigzag{{5, 5}, {30, 20}, {10, 30}, {40, 40}};
    const std::vector<P> star{{10, 5}, {40, 40}, {5, 20}, {45, 20}, {10, 40}};
    return {
        {"line", [](ZyDrawContext& dc) { dc.MoveTo(3, 4); dc.LineTo(50, 30); }, QRect(3, 4, 47, 27)},
        {"polyline", [zigzag](ZyDrawContext& dc) { dc.Polyline(zigzag); }, QRect(5, 5, 36, 36)},
        {"polygon", [star](ZyDrawContext& dc) { dc.Polygon(star); }, QRect(5, 5, 41, 36)},
        {"rectangle", [](ZyDrawContext& dc) { dc.Rectangle(4, 6, 44, 30); }, QRect(4, 6, 40, 24)},
        {"ellipse", [](ZyDrawContext& dc) { dc.Ellipse(4, 6, 44, 30); }, QRect(4, 6, 40, 24)},
        {"round rectangle", [](ZyDrawContext& dc) { dc.RoundRect(4, 6, 44, 30, 12, 8); }, QRect(4, 6, 40, 24)},
        {"arc", [](ZyDrawContext& dc) { dc.Arc(4, 6, 44, 30, 44, 18, 24, 6); }, QRect(4, 6, 40, 24)},
    };
}

// Pens and brushes the figures are drawn with.
struct Style
{
    const char* name;
    ZyPen pen;
    ZyBrush brush;
    // Decides whether the gaps of a dotted line or a hatch are left alone or painted in the
    // background colour.
    int bkMode;
};

// The dotted pen is black, and black XORed changes nothing. With the opaque mode its gaps take the
// background colour, and that is what makes an unfilled figure such as the line show a change in
// the XOR test.
std::vector<Style> Styles()
{
    return {
        {"thin pen, solid brush", ZyPen::Make(ZyPen::Solid, 1, 0x0000C0C0), ZyBrush::Solid(0x00FF0000),
         ZyDrawContext::Transparent},
        {"dotted pen, hatch, opaque", ZyPen::Make(ZyPen::Dot, 1, 0x00000000),
         ZyBrush::Hatched(ZyBrush::DiagonalCross, 0x000000FF), ZyDrawContext::Opaque},
        {"wide pen, no brush", ZyPen::Make(ZyPen::Solid, 3, 0x00336699), ZyBrush::Null(), ZyDrawContext::Transparent},
        {"wide inside frame", ZyPen::Make(ZyPen::InsideFrame, 4, 0x00FFFFFF), ZyBrush::Solid(0x0000FF00),
         ZyDrawContext::Transparent},
    };
}
} // namespace

// Red sits in the lowest byte and blue in the third, the reverse of QRgb. Three touching boxes in
// the pure colours show any swap of channels.
TEST(ZyPainterDrawContext, ColourOrderIsBlueGreenRed)
{
    QImage image = Canvas();
    {
        ZyPainterDrawContext dc(&image);
        // Without an outline the boxes hold the brush colour alone, so the sampled middles cannot
        // be confused with a border.
        dc.SelectPen(ZyPen::NullPen());
        dc.SelectBrush(ZyBrush::Solid(0x000000FF));
        dc.Rectangle(0, 0, 10, 10);
        dc.SelectBrush(ZyBrush::Solid(0x00FF0000));
        dc.Rectangle(10, 0, 20, 10);
        dc.SelectBrush(ZyBrush::Solid(0x0000FF00));
        dc.Rectangle(20, 0, 30, 10);
    }
    EXPECT_EQ(image.pixel(5, 5), kRed);
    EXPECT_EQ(image.pixel(15, 5), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(25, 5), qRgb(0, 255, 0));
}

// Left and top belong to the rectangle, right and bottom do not: 5, 4, 15, 12 paints columns 5 to
// 14 and rows 4 to 11. Without an outline the fill must reach those same edges and not stop a
// pixel short.
TEST(ZyPainterDrawContext, RectanglePaintsExactlyItsBox)
{
    struct Case
    {
        const char* name;
        ZyPen pen;
    };
    const Case cases[] = {{"outlined", ZyPen::BlackPen()}, {"no outline", ZyPen::NullPen()}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QImage image = Canvas(24, 20);
        {
            ZyPainterDrawContext dc(&image);
            dc.SelectPen(c.pen);
            dc.SelectBrush(ZyBrush::Solid(0x000000FF));
            dc.Rectangle(5, 4, 15, 12);
        }
        for (int y = 0; y < image.height(); ++y)
        {
            for (int x = 0; x < image.width(); ++x)
            {
                const bool inside = x >= 5 && x < 15 && y >= 4 && y < 12;
                // The border is the outermost ring inside the box. The same ring is expected in
                // the brush colour when the pen is null.
                const bool border = inside && (x == 5 || x == 14 || y == 4 || y == 11);
                const QRgb expected =
                    !inside ? kWhite : (border && c.pen.style != ZyPen::Null ? kBlack : kRed);
                // ASSERT ends the test at the first wrong pixel, which avoids hundreds of messages
                // for one shifted edge.
                ASSERT_EQ(image.pixel(x, y), expected) << "at " << x << "," << y;
            }
        }
    }
}

// Leaving out the end lets joined segments share a corner without painting it twice, which matters
// under XOR. The rule must hold in each direction, not just for growing coordinates.
TEST(ZyPainterDrawContext, LinesLeaveOutTheirEndPixel)
{
    struct Case
    {
        const char* name;
        P from;
        P to;
        P first;
        P beforeEnd;
    };
    // Whatever the direction: the first pixel drawn, the last one, the end left out.
    const Case cases[] = {
        {"rightward", {2, 2}, {10, 2}, {2, 2}, {9, 2}},
        {"leftward", {10, 4}, {2, 4}, {10, 4}, {3, 4}},
        {"downward", {12, 2}, {12, 10}, {12, 2}, {12, 9}},
        {"upward", {14, 10}, {14, 2}, {14, 10}, {14, 3}},
        {"diagonal", {2, 8}, {8, 14}, {2, 8}, {7, 13}},
        {"diagonal back", {20, 14}, {14, 8}, {20, 14}, {15, 9}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QImage image = Canvas(24, 20);
        {
            ZyPainterDrawContext dc(&image);
            // No pen is selected, so this also relies on a fresh context drawing in solid black,
            // one pixel wide.
            dc.MoveTo(c.from.x, c.from.y);
            dc.LineTo(c.to.x, c.to.y);
            // The position moves to the end although that pixel is not painted, so a following
            // LineTo starts there and paints it.
            EXPECT_EQ(dc.GetCurrentPosition(), c.to);
        }
        EXPECT_EQ(image.pixel(c.first.x, c.first.y), kBlack);
        EXPECT_EQ(image.pixel(c.beforeEnd.x, c.beforeEnd.y), kBlack);
        EXPECT_EQ(image.pixel(c.to.x, c.to.y), kWhite);
        // The longer of the two distances is the number of pixels expected. From (2, 2) to (10, 2)
        // it is 8, columns 2 to 9; the diagonal from (2, 8) to (8, 14) gives 6.
        const int length = std::max(std::abs(c.to.x - c.from.x), std::abs(c.to.y - c.from.y));
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                inked += image.pixel(x, y) == kBlack ? 1 : 0;
        // The count catches stray pixels beside the line, which the three samples above would
        // miss.
        EXPECT_EQ(inked, length);
    }

    // A polyline draws its corners once and leaves out only its last end.
    QImage image = Canvas(24, 20);
    {
        ZyPainterDrawContext dc(&image);
        // White XORed onto white gives black, and a second time gives white again. A corner
        // painted by both of its segments would therefore read white below.
        dc.SetROP2(ZyDrawContext::RopXor);
        dc.SelectPen(ZyPen::WhitePen());
        const std::vector<P> path{{2, 5}, {10, 5}, {10, 12}, {2, 12}};
        dc.Polyline(path);
    }
    EXPECT_EQ(image.pixel(10, 5), kBlack);
    EXPECT_EQ(image.pixel(10, 12), kBlack);
    EXPECT_EQ(image.pixel(3, 12), kBlack);
    // The path's last point stays white, while the corners at (10, 5) and (10, 12), which end one
    // segment and start the next, are black.
    EXPECT_EQ(image.pixel(2, 12), kWhite);
}

TEST(ZyPainterDrawContext, WholePixelShortcutsGiveTheGeneralPixels)
{
    // In copy mode axis-aligned figures are filled as integer rectangles; in
    // XOR mode every figure takes the general path. XOR onto black paints the
    // colours copy mode paints, so both must give the same image.
    const std::vector<P> steps{{3, 30}, {20, 30}, {20, 12}, {8, 12}, {8, 40}};
    // The shapes are picked where a shortcut could part from the general path: corners in reverse
    // order, a box without an interior, one whose two side edges coincide, and coordinates beyond
    // the image. Where edges coincide a double XOR would turn the pixel black again and differ
    // from the copy.
    const struct
    {
        const char* name;
        std::function<void(ZyDrawContext&)> draw;
    } cases[] = {
        {"outlined and filled", [](ZyDrawContext& dc) { dc.Rectangle(5, 4, 45, 30); }},
        {"corners given backwards", [](ZyDrawContext& dc) { dc.Rectangle(45, 30, 5, 4); }},
        {"two by two", [](ZyDrawContext& dc) { dc.Rectangle(10, 10, 12, 12); }},
        {"a pixel thin", [](ZyDrawContext& dc) { dc.Rectangle(10, 10, 11, 30); }},
        {"off the device", [](ZyDrawContext& dc) { dc.Rectangle(-20, -10, 30, 70); }},
        {"far off", [](ZyDrawContext& dc) { dc.Rectangle(-100000, 5, 100000, 25); }},
        {"no outline",
         [](ZyDrawContext& dc) {
             // The loop selects its green pen before calling the figure, so this replaces it for
             // this case only; each run has a new context.
             dc.SelectPen(ZyPen::NullPen());
             dc.Rectangle(5, 4, 45, 30);
         }},
        {"hollow",
         [](ZyDrawContext& dc) {
             dc.SelectBrush(ZyBrush::Null());
             dc.Rectangle(5, 4, 45, 30);
         }},
        {"moved by whole pixels",
         [](ZyDrawContext& dc) {
             // The box moves to 12, 1, 52, 27 and the line to row 32, both still on whole pixels.
             dc.Translate(7, -3);
             dc.Rectangle(5, 4, 45, 30);
             dc.MoveTo(0, 35);
             dc.LineTo(40, 35);
         }},
        {"lines each way",
         [](ZyDrawContext& dc) {
             // Runs right, down, left and up, each segment starting on the pixel the last one left
             // out. The final call goes from (2, 3) to itself, a line of length zero, and both
             // modes must agree on what it paints.
             dc.MoveTo(2, 2);
             dc.LineTo(30, 2);
             dc.LineTo(30, 20);
             dc.LineTo(2, 20);
             dc.LineTo(2, 3);
             dc.LineTo(2, 3);
         }},
        {"polyline", [steps](ZyDrawContext& dc) { dc.Polyline(steps); }},
        {"clipped",
         [](ZyDrawContext& dc) {
             // The clip lies wholly inside the outline of the box, so only fill should be left, in
             // columns 10 to 29 and rows 8 to 24.
             dc.IntersectClipRect(ZyDrawRect(10, 8, 30, 25));
             dc.Rectangle(5, 4, 45, 30);
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        QImage images[2];
        for (int i = 0; i < 2; ++i)
        {
            images[i] = QImage(64, 48, QImage::Format_RGB32);
            // Black is zero in each colour channel, so XOR onto it yields the source colour
            // itself. On another background the two modes could not be compared.
            images[i].fill(kBlack);
            ZyPainterDrawContext dc(&images[i]);
            dc.SetROP2(i == 0 ? ZyDrawContext::RopCopy : ZyDrawContext::RopXor);
            dc.SelectPen(ZyPen::Make(ZyPen::Solid, 1, 0x0000FF00));
            dc.SelectBrush(ZyBrush::Solid(0x000000FF));
            // Called after pen, brush and mode are set, so that a case can override them.
            c.draw(dc);
        }
        EXPECT_NE(images[0], QImage(64, 48, QImage::Format_RGB32)); // something was drawn
        EXPECT_EQ(ChangedArea(images[0], images[1]), QRect());
    }

    // A box whose width does not fit an int still paints its rows exactly.
    QImage image = Canvas();
    {
        ZyPainterDrawContext dc(&image);
        dc.SelectBrush(ZyBrush::Solid(0x000000FF));
        // The width is 4000000000, more than the 2147483647 an int holds, so a width computed in
        // int would overflow. The side edges lie far outside the image, which leaves black rows 5
        // and 24 with red between them.
        dc.Rectangle(-2000000000, 5, 2000000000, 25);
    }
    for (const int x : {0, 31, 63})
    {
        EXPECT_EQ(image.pixel(x, 4), kWhite);
        EXPECT_EQ(image.pixel(x, 5), kBlack);
        EXPECT_EQ(image.pixel(x, 15), kRed);
        EXPECT_EQ(image.pixel(x, 24), kBlack);
        EXPECT_EQ(image.pixel(x, 25), kWhite);
    }
}

// An upper bound only: the figure may paint less than its box but nothing beyond it, in copy mode
// as in XOR, where the figures take different paths.
TEST(ZyPainterDrawContext, FiguresStayInsideTheirBoxInBothModes)
{
    for (const Figure& figure : Figures())
    {
        for (int rop : {ZyDrawContext::RopCopy, ZyDrawContext::RopXor})
        {
            SCOPED_TRACE(testing::Message() << figure.name << (rop == ZyDrawContext::RopXor ? " xor" : " copy"));
            const QImage before = NoisyCanvas();
            QImage image = before;
            {
                ZyPainterDrawContext dc(&image);
                dc.SetROP2(rop);
                dc.SelectPen(ZyPen::Make(ZyPen::Solid, 1, 0x0000C0C0)); // black would XOR to nothing
                dc.SelectBrush(ZyBrush::Solid(0x00FF0000));
                figure.draw(dc);
            }
            const QRect changed = ChangedArea(before, image);
            // Without this a figure that paints nothing would pass, since an empty area breaks no
            // bound worth noticing.
            EXPECT_FALSE(changed.isEmpty());
            EXPECT_TRUE(figure.box.contains(changed)) << changed.x() << "," << changed.y() << " "
                                                      << changed.width() << "x" << changed.height();
        }
    }
}

// The second drawing must hit exactly the pixels of the first with the same colours. The line
// figure begins with MoveTo, so it does not depend on the position the first drawing left behind.
TEST(ZyPainterDrawContext, XorDrawnTwiceRestoresTheImage)
{
    for (const Figure& figure : Figures())
    {
        for (const Style& style : Styles())
        {
            SCOPED_TRACE(testing::Message() << figure.name << ", " << style.name);
            const QImage before = NoisyCanvas();
            QImage image = before;
            // One context serves both drawings, so state that leaks from the first into the
            // second, such as a shifted dash pattern, would show as a leftover.
            ZyPainterDrawContext dc(&image);
            dc.SetROP2(ZyDrawContext::RopXor);
            dc.SetBkMode(style.bkMode);
            dc.SetBkColor(0x00406080);
            dc.SelectPen(style.pen);
            dc.SelectBrush(style.brush);
            figure.draw(dc);
            // Guards the check below: a figure that drew nothing would restore the image
            // trivially.
            EXPECT_FALSE(ChangedArea(before, image).isEmpty());
            figure.draw(dc);
            EXPECT_TRUE(ChangedArea(before, image).isEmpty());
            EXPECT_EQ(image, before);
        }
    }
}

// Outline and fill must not overlap. If the fill also ran under the border, the corner would read
// white XOR pen XOR blue, (3F, 3F, 00), and not (3F, 3F, FF).
TEST(ZyPainterDrawContext, XorPaintsEachPixelOfAFilledFigureOnce)
{
    QImage image = Canvas(24, 20);
    {
        ZyPainterDrawContext dc(&image);
        dc.SetROP2(ZyDrawContext::RopXor);
        dc.SelectPen(ZyPen::Make(ZyPen::Solid, 1, 0x0000C0C0));
        dc.SelectBrush(ZyBrush::Solid(0x00FF0000));
        dc.Rectangle(2, 2, 12, 12);
    }
    // White XOR the pen colour on the border, white XOR blue inside.
    EXPECT_EQ(image.pixel(2, 2), qRgb(0x3F, 0x3F, 0xFF));
    // The pen 0x0000C0C0 is red C0 and green C0, and FF XOR C0 is 3F, so blue alone stays at FF.
    // Column 11 is the last one inside, column 12 the excluded right edge.
    EXPECT_EQ(image.pixel(11, 6), qRgb(0x3F, 0x3F, 0xFF));
    EXPECT_EQ(image.pixel(6, 6), qRgb(0xFF, 0xFF, 0x00));
    EXPECT_EQ(image.pixel(12, 6), kWhite);
}

// Describes each hatch by its geometry and not by a stored bitmap, so its spacing and phase may
// change while its direction may not.
TEST(ZyPainterDrawContext, HatchPatterns)
{
    using Pixel = std::function<bool(int, int)>;
    struct Case
    {
        int style;
        std::function<bool(const Pixel&)> holds;
    };
    constexpr int kSize = 32;
    // True when each row has a single colour, as with horizontal stripes. A blank or solid square
    // passes too, which is why the cases pair it with the opposite test.
    auto rowsUniform = [](const Pixel& ink) {
        for (int y = 0; y < kSize; ++y)
            for (int x = 1; x < kSize; ++x)
                if (ink(x, y) != ink(0, y))
                    return false;
        return true;
    };
    auto columnsUniform = [](const Pixel& ink) {
        for (int x = 0; x < kSize; ++x)
            for (int y = 1; y < kSize; ++y)
                if (ink(x, y) != ink(x, 0))
                    return false;
        return true;
    };
    // With step 1 a pixel must equal its neighbour to the lower right, with -1 the one to the
    // upper right. The outer rows are left out as starting points so that y + step stays within
    // the square.
    auto diagonal = [](int step) {
        return [step](const Pixel& ink) {
            for (int y = 1; y + 1 < kSize; ++y)
                for (int x = 0; x + 1 < kSize; ++x)
                    if (ink(x, y) != ink(x + 1, y + step))
                        return false;
            return true;
        };
    };
    // One row inked from end to end is enough. Together with fullColumn this recognises a cross,
    // while a solid square is ruled out by rowsUniform in the case itself.
    auto fullRow = [](const Pixel& ink) {
        for (int y = 0; y < kSize; ++y)
        {
            bool all = true;
            for (int x = 0; x < kSize; ++x)
                all = all && ink(x, y);
            if (all)
                return true;
        }
        return false;
    };
    auto fullColumn = [](const Pixel& ink) {
        for (int x = 0; x < kSize; ++x)
        {
            bool all = true;
            for (int y = 0; y < kSize; ++y)
                all = all && ink(x, y);
            if (all)
                return true;
        }
        return false;
    };
    const Case cases[] = {
        {ZyBrush::Horizontal, [&](const Pixel& ink) { return rowsUniform(ink) && !columnsUniform(ink); }},
        {ZyBrush::Vertical, [&](const Pixel& ink) { return columnsUniform(ink) && !rowsUniform(ink); }},
        {ZyBrush::ForwardDiagonal, [&](const Pixel& ink) { return diagonal(1)(ink) && !diagonal(-1)(ink); }},
        {ZyBrush::BackwardDiagonal, [&](const Pixel& ink) { return diagonal(-1)(ink) && !diagonal(1)(ink); }},
        {ZyBrush::Cross, [&](const Pixel& ink) { return fullRow(ink) && fullColumn(ink) && !rowsUniform(ink); }},
        // Both diagonals: every inked pixel continues diagonally, in both directions somewhere.
        {ZyBrush::DiagonalCross,
         [&](const Pixel& ink) {
             bool falling = false;
             bool rising = false;
             for (int y = 1; y + 1 < kSize; ++y)
                 for (int x = 1; x + 1 < kSize; ++x)
                 {
                     if (!ink(x, y))
                         continue;
                     falling = falling || (ink(x + 1, y + 1) && ink(x - 1, y - 1));
                     rising = rising || (ink(x + 1, y - 1) && ink(x - 1, y + 1));
                     // An inked pixel without an inked diagonal neighbour belongs to neither set
                     // of lines, so it fails the pattern.
                     if (!ink(x + 1, y + 1) && !ink(x - 1, y - 1) && !ink(x + 1, y - 1) && !ink(x - 1, y + 1))
                         return false;
                 }
             // A solid square would satisfy both directions; it is excluded because it has full
             // rows and columns.
             return falling && rising && !fullRow(ink) && !fullColumn(ink);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.style);
        QImage image = Canvas(kSize, kSize);
        {
            ZyPainterDrawContext dc(&image);
            dc.SetBkMode(ZyDrawContext::Transparent);
            dc.SelectPen(ZyPen::NullPen());
            dc.SelectBrush(ZyBrush::FromFillStyle(c.style, 0x00000000));
            dc.Rectangle(0, 0, kSize, kSize);
        }
        int inked = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
            {
                const QRgb px = image.pixel(x, y);
                // Only the two pure colours are allowed, so a smoothed hatch fails here.
                ASSERT_TRUE(px == kBlack || px == kWhite);
                inked += px == kBlack ? 1 : 0;
            }
        EXPECT_GT(inked, 0);
        // Fewer than 512 of the 1024 pixels may be inked, so a pattern with ink and gaps swapped
        // is caught.
        EXPECT_LT(inked, kSize * kSize / 2);
        EXPECT_TRUE(c.holds([&](int x, int y) { return image.pixel(x, y) == kBlack; }));
    }

    // Style 6 and any other paints solid; an opaque background fills the hatch's gaps.
    QImage image = Canvas(kSize, kSize);
    {
        ZyPainterDrawContext dc(&image);
        dc.SelectPen(ZyPen::NullPen());
        dc.SelectBrush(ZyBrush::FromFillStyle(6, 0x00000000));
        dc.Rectangle(0, 0, 16, 16);
        dc.SetBkMode(ZyDrawContext::Opaque);
        dc.SetBkColor(0x000000FF);
        dc.SelectBrush(ZyBrush::FromFillStyle(ZyBrush::Horizontal, 0x00000000));
        dc.Rectangle(16, 16, 32, 32);
    }
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(image.pixel(x, y), kBlack);
    // The second box may hold hatch or background colour but no white, which would be a gap left
    // unpainted.
    for (int y = 16; y < 32; ++y)
        for (int x = 16; x < 32; ++x)
            ASSERT_TRUE(image.pixel(x, y) == kBlack || image.pixel(x, y) == kRed);
}

// The path walks a square from 0 to 60, returns to its start and goes on to a square from 40 to
// 100. The bridge between them is walked out and back, so it encloses nothing. The overlap from 40
// to 60 is enclosed twice and stays empty: (50, 50) is white, while (20, 20) and (80, 80) are red.
TEST(ZyPainterDrawContext, PolygonsFillEvenOdd)
{
    const std::vector<P> twice{{0, 0}, {60, 0}, {60, 60}, {0, 60}, {0, 0}, {40, 40}, {100, 40}, {100, 100}, {40, 100},
                               {40, 40}};
    QImage image = Canvas(110, 110);
    {
        ZyPainterDrawContext dc(&image);
        dc.SelectPen(ZyPen::NullPen());
        dc.SelectBrush(ZyBrush::Solid(0x000000FF));
        dc.Polygon(twice);
    }
    EXPECT_EQ(image.pixel(20, 20), kRed);
    EXPECT_EQ(image.pixel(50, 50), kWhite);
    EXPECT_EQ(image.pixel(80, 80), kRed);
}

// The pattern has to start with a full dash at the line's first pixel. The runs need not reach the
// end of the line: those of the dot cover its first 12 pixels only.
TEST(ZyPainterDrawContext, PenStyles)
{
    struct Case
    {
        int style;
        std::vector<int> runs; // alternating lengths of ink and gap from the start
    };
    const Case cases[] = {
        {ZyPen::Solid, {60}},
        {ZyPen::Dash, {18, 6, 18, 6}},
        {ZyPen::Dot, {3, 3, 3, 3}},
        {ZyPen::DashDot, {9, 6, 3, 6, 9}},
        {ZyPen::DashDotDot, {9, 3, 3, 3, 3, 3, 9}},
        {ZyPen::Null, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.style);
        QImage image = Canvas(64, 4);
        {
            ZyPainterDrawContext dc(&image);
            dc.SetBkMode(ZyDrawContext::Transparent);
            dc.SelectPen(ZyPen::Make(c.style, 1, 0x00000000));
            dc.MoveTo(0, 1);
            dc.LineTo(60, 1);
        }
        int x = 0;
        // Flips after each run while x carries on. For the dash, columns 0 to 17 are black, 18 to
        // 23 are not, and 24 starts the next dash.
        bool ink = true;
        for (int run : c.runs)
        {
            for (int i = 0; i < run; ++i, ++x)
                ASSERT_EQ(image.pixel(x, 1) == kBlack, ink) << "at " << x;
            ink = !ink;
        }
        if (c.runs.empty())
        {
            EXPECT_TRUE(InkArea(image).isEmpty());
        }
    }

    // An opaque background fills the gaps of a styled line.
    QImage image = Canvas(64, 4);
    {
        ZyPainterDrawContext dc(&image);
        dc.SetBkMode(ZyDrawContext::Opaque);
        dc.SetBkColor(0x000000FF);
        dc.SelectPen(ZyPen::Make(ZyPen::Dot, 1, 0x00000000));
        dc.MoveTo(0, 1);
        dc.LineTo(60, 1);
    }
    // The dot's first run covers columns 0 to 2 and its first gap 3 to 5, so column 1 is pen and
    // column 4 background.
    EXPECT_EQ(image.pixel(1, 1), kBlack);
    EXPECT_EQ(image.pixel(4, 1), kRed);
}

TEST(ZyPainterDrawContext, TransformsAndClipping)
{
    QImage image = Canvas(80, 80);
    {
        ZyPainterDrawContext dc(&image);
        dc.SelectPen(ZyPen::NullPen());
        dc.SelectBrush(ZyBrush::Solid(0x00000000));
        // Zoom: logical units become two pixels.
        dc.PushTransform();
        // The box 1, 1, 3, 3 becomes 2, 2, 6, 6 on the image, hence the 4 by 4 ink expected at (2,
        // 2).
        dc.Scale(2, 2);
        dc.Rectangle(1, 1, 3, 3);
        dc.PopTransform();
        // Rotation is counter-clockwise on screen: the x axis turns upward.
        dc.PushTransform();
        // Translating first puts the centre of the rotation at (50, 50). In the reverse order the
        // offset itself would be rotated and the line would land elsewhere.
        dc.Translate(50, 50);
        dc.Rotate(std::numbers::pi / 2);
        dc.SelectPen(ZyPen::BlackPen());
        dc.MoveTo(0, 0);
        dc.LineTo(10, 0);
        dc.PopTransform();
        // After the pop, identity again.
        dc.SelectPen(ZyPen::NullPen());
        dc.Rectangle(70, 70, 72, 72);
    }
    EXPECT_EQ(InkArea(image.copy(0, 0, 10, 10)), QRect(2, 2, 4, 4));
    EXPECT_EQ(image.pixel(50, 50), kBlack);
    // The local line from (0, 0) to (10, 0) runs up from row 50 towards row 40. Its end is left
    // out as on an unrotated line, so row 41 is the last black one.
    EXPECT_EQ(image.pixel(50, 41), kBlack);
    EXPECT_EQ(image.pixel(50, 40), kWhite);
    EXPECT_EQ(image.pixel(55, 50), kWhite);
    // The copy starts at (60, 60), so the box drawn at 70 shows at 10. Its size of 2 by 2 proves
    // that neither scale nor rotation is left over.
    EXPECT_EQ(InkArea(image.copy(60, 60, 20, 20)), QRect(10, 10, 2, 2));

    QImage clipped = Canvas(40, 40);
    {
        ZyPainterDrawContext dc(&clipped);
        dc.SelectPen(ZyPen::NullPen());
        dc.SelectBrush(ZyBrush::Solid(0x00000000));
        // Taken before SaveState, so the comparison after RestoreState covers brush and mode, both
        // changed in between.
        const ZyDrawState before = dc.GetState();
        dc.SaveState();
        dc.IntersectClipRect({0, 0, 10, 10});
        dc.SelectBrush(ZyBrush::Solid(0x000000FF));
        dc.SetROP2(ZyDrawContext::RopXor);
        dc.Rectangle(0, 0, 20, 20);
        dc.RestoreState();
        EXPECT_EQ(dc.GetState(), before);
        // Lies outside the earlier clip, so a clip left in place would keep it white. So would a
        // leftover XOR mode, since the restored brush is black.
        dc.Rectangle(20, 20, 30, 30); // the clip is gone again
        dc.RestoreState();            // unmatched: nothing happens
    }
    EXPECT_EQ(InkArea(clipped.copy(0, 0, 20, 20)), QRect(0, 0, 10, 10));
    EXPECT_EQ(clipped.pixel(25, 25), kBlack);
}

TEST(ZyPainterDrawContext, TextMetricsDescribeTheFont)
{
    QImage image = Canvas();
    ZyPainterDrawContext dc(&image);
    struct Case
    {
        ZyLogFont font;
    };
    // The order matters: the height at -30 is compared with that of the font before it, the bold
    // one at -16.
    const ZyLogFont fonts[] = {Font(-16), Font(-16, 700, true), Font(-30), Font(20)};
    int previousHeight = 0;
    for (const ZyLogFont& font : fonts)
    {
        SCOPED_TRACE(font.lfHeight);
        dc.SelectFont(font);
        ZyTextMetric tm;
        dc.GetTextMetrics(tm);
        EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
        EXPECT_GT(tm.tmAveCharWidth, 0);
        EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
        EXPECT_GE(tm.tmExternalLeading, 0);
        EXPECT_EQ(tm.tmUnderlined, font.lfUnderline);
        EXPECT_EQ(tm.tmWeight, font.lfWeight);
        EXPECT_EQ(tm.tmCharSet, font.lfCharSet);
        if (font.lfHeight < 0)
        {
            // For a negative height, the cell without its internal leading must be exactly the
            // size asked for: 16 for -16.
            EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, -font.lfHeight);
        }
        else
        {
            // A positive height limits the whole cell, so a font may come out smaller than 20 but
            // not taller.
            EXPECT_LE(tm.tmHeight, font.lfHeight);
        }
        if (font.lfHeight == -30)
        {
            EXPECT_GT(tm.tmHeight, previousHeight);
        }
        previousHeight = tm.tmHeight;
    }

    // The stored default face is one this system lacks; it is drawn with a substitute.
    const QFontInfo info(ZyPainterDrawContext::MakeFont(ZyLogFont()));
    EXPECT_FALSE(info.family().isEmpty());
    EXPECT_EQ(info.pixelSize(), 16);
    // Hostile sizes are bounded.
    ZyLogFont huge;
    // The extreme input for a height whose sign carries meaning: its negation does not fit an int.
    huge.lfHeight = INT32_MIN;
    EXPECT_LE(ZyPainterDrawContext::MakeFont(huge).pixelSize(), 2048);
}

// The box covers columns 10 to 109 and rows 10 to 49. Whatever the format, no ink may leave it;
// each case then checks its own placement.
TEST(ZyPainterDrawContext, TextInARectangle)
{
    const ZyDrawRect box(10, 10, 110, 50);
    struct Case
    {
        const char* name;
        std::string text;
        unsigned format;
        std::function<void(const QRect& ink, int lineHeight)> check;
    };
    const Case cases[] = {
        {"centred single line", "Zyvane", ZyDrawContext::TextCenter | ZyDrawContext::TextVCenter |
                                              ZyDrawContext::TextSingleLine,
         [&](const QRect& ink, int) {
             // Compares the margins left and right of the ink. The vertical tolerance below is
             // wider, because the line is centred as a cell and its ink does not fill ascent and
             // descent evenly.
             EXPECT_NEAR(ink.left() - box.left, box.right - 1 - ink.right(), 3);
             EXPECT_NEAR(ink.top() - box.top, box.bottom - 1 - ink.bottom(), 6);
         }},
        {"top-left", "Zyvane", 0,
         [&](const QRect& ink, int lineHeight) {
             EXPECT_LE(ink.left() - box.left, 2);
             EXPECT_LE(ink.bottom(), box.top + lineHeight);
         }},
        {"word-wrapped", "one two three four five six", ZyDrawContext::TextWordBreak,
         [&](const QRect& ink, int lineHeight) { EXPECT_GT(ink.height(), lineHeight); }},
        {"clipped", "a text far longer than the box it is drawn in", ZyDrawContext::TextSingleLine,
         [&](const QRect& ink, int) { EXPECT_EQ(ink.right(), box.right - 1); }},
        {"an ampersand is drawn", "&", 0, [&](const QRect& ink, int) { EXPECT_FALSE(ink.isEmpty()); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QImage image = Canvas(140, 70);
        int lineHeight = 0;
        {
            ZyPainterDrawContext dc(&image);
            dc.SelectFont(Font(-16));
            ZyTextMetric tm;
            dc.GetTextMetrics(tm);
            // External leading is part of the distance from line to line, so the wrapped case must
            // exceed this sum to prove a second line.
            lineHeight = tm.tmHeight + tm.tmExternalLeading;
            dc.SetBkMode(ZyDrawContext::Transparent);
            dc.SetROP2(ZyDrawContext::RopXor); // text is never XORed: black stays black
            dc.DrawText(c.text, box, c.format);
        }
        const QRect ink = InkArea(image);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_TRUE(QRect(box.left, box.top, box.Width(), box.Height()).contains(ink));
        c.check(ink, lineHeight);
    }

    // TextOut puts the top-left corner of the text cell at the point.
    QImage image = Canvas(140, 70);
    {
        ZyPainterDrawContext dc(&image);
        dc.SelectFont(Font(-16));
        dc.SetTextColor(0x000000FF);
        dc.TextOut(20, 30, "Hello");
    }
    const QRect ink = InkArea(image);
    ASSERT_FALSE(ink.isEmpty());
    // One column before the start is allowed, since a smoothed edge may reach over it. Above row
    // 30 there must be nothing, because the point is the top of the cell and not the baseline.
    EXPECT_GE(ink.left(), 19);
    EXPECT_GE(ink.top(), 30);
    EXPECT_LE(ink.bottom(), 30 + 20);
}

// A print preview keeps its pages as recordings and shows them scaled. Text
// drawn into a recording shows where it shows drawn straight onto an image at
// that scale: Chinese letters on the line's baseline, the underline, the
// opaque background and the clip of the box included.
TEST(ZyPainterDrawContext, TextInARecordingShowsAsOnAnImage)
{
    if (QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
        GTEST_SKIP() << "no font with Chinese letters is installed (fonts-noto-cjk has them)";
    struct Case
    {
        const char* name;
        std::string text;
        unsigned format;
        bool underline;
        int bkMode;
    };
    const Case cases[] = {
        {"mixed line", "Reader \u8bfb\u8005 \u5df2\u6539", ZyDrawContext::TextSingleLine, false,
         ZyDrawContext::Transparent},
        {"underlined on an opaque background", "Get\u4e66\u540d()", ZyDrawContext::TextCenter, true,
         ZyDrawContext::Opaque},
        {"wrapped", "\u5728\u9986 On shelf entry/\u767b\u8bb0\u5165\u5e93 and more words", ZyDrawContext::TextWordBreak,
         false, ZyDrawContext::Transparent},
        {"clipped", "a text far longer than \u56fe\u4e66 and its box", ZyDrawContext::TextSingleLine, false,
         ZyDrawContext::Opaque},
    };
    // The box of 4, 4, 124, 44 grows to 12, 12, 372, 132, which still fits the 400 by 150 images.
    constexpr double kScale = 3.0;
    const ZyDrawRect box(4, 4, 124, 44);
    // Takes the general paint device, so the same calls go to an image and to a recording. The
    // context ends on return, which completes the recording before it is played.
    const auto draw = [&](QPaintDevice& device, const Case& c) {
        ZyPainterDrawContext dc(&device);
        dc.Scale(kScale, kScale);
        ZyLogFont font = Font(-13, 400, c.underline);
        std::strncpy(font.lfFaceName, "DejaVu Sans", ZyLogFont::kFaceNameSize - 1);
        dc.SelectFont(font);
        dc.SetBkMode(c.bkMode);
        // As QRgb this is (FF, C0, C0), with a qGray of 213. That is above both thresholds used
        // below, so the background does not count as dark.
        dc.SetBkColor(0x00C0C0FF); // pink: light grey, not dark
        dc.DrawText(c.text, box, c.format);
    };
    // Every dark pixel of one has a dark pixel of the other within a pixel.
    const auto darkNear = [](const QImage& of, const QImage& in) {
        for (int y = 0; y < of.height(); ++y)
            for (int x = 0; x < of.width(); ++x)
            {
                // The thresholds differ on purpose: a pixel must be under 100 to be looked for,
                // but one under 160 answers it. Slightly different smoothing of the same stroke
                // then does not count as missing.
                if (qGray(of.pixel(x, y)) >= 100)
                    continue;
                bool near = false;
                // Searches the 3 by 3 square around the pixel; valid() keeps the search inside the
                // image at its edges.
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    for (int dx = -1; dx <= 1 && !near; ++dx)
                        near = in.valid(x + dx, y + dy) && qGray(in.pixel(x + dx, y + dy)) < 160;
                if (!near)
                    return QPoint(x, y);
            }
        // No pixel has these coordinates, so they stand for nothing missing. Otherwise the first
        // dark pixel without a partner is returned and shows in the failure message.
        return QPoint(-1, -1);
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QImage straight = Canvas(400, 150);
        draw(straight, c);
        QPicture recording;
        draw(recording, c);
        QImage played = Canvas(400, 150);
        {
            QPainter painter(&played);
            painter.drawPicture(0, 0, recording);
        }
        ASSERT_FALSE(InkArea(straight).isEmpty());
        // Both directions are needed: the first finds text the recording lost, the second text it
        // shows in a wrong or additional place.
        EXPECT_EQ(darkNear(straight, played), QPoint(-1, -1)) << "missing from the recording";
        EXPECT_EQ(darkNear(played, straight), QPoint(-1, -1)) << "not where the image has it";
        // The dark pixels say nothing about the pink background. These bounds include it, so they
        // also check the extent of the opaque cell and its clip, within one pixel.
        const QRect ink = InkArea(straight);
        const QRect playedInk = InkArea(played);
        EXPECT_LE(std::abs(ink.left() - playedInk.left()), 1);
        EXPECT_LE(std::abs(ink.top() - playedInk.top()), 1);
        EXPECT_LE(std::abs(ink.right() - playedInk.right()), 1);
        EXPECT_LE(std::abs(ink.bottom() - playedInk.bottom()), 1);
    }
}

TEST(ZyPainterDrawContext, ShortcutMarkerPixels)
{
    // One letter for each pixel: G is mid grey, W white and K black.
    const char* const rows[ZyShortcutMarkerSize] = {
        "GGGGGGGGGGK", "GWWWWWWWWWK", "GWWWKKKKWWK", "GWWWWKKKWWK", "GWWWKKKKWWK", "GWWKKKWKWWK",
        "GWWKKWWWWWK", "GWWKWWWWWWK", "GWWWKWWWWWK", "GWWWWWWWWWK", "KKKKKKKKKKK",
    };
    QImage image = Canvas(20, 20);
    // A colour the marker does not contain, so a pixel that was not painted cannot pass for one
    // that was.
    image.fill(qRgb(1, 2, 3));
    {
        ZyPainterDrawContext dc(&image);
        dc.SetROP2(ZyDrawContext::RopXor); // copied, never XORed
        // The box is 11 by 11, the size of the marker, so each bitmap pixel lands on one image
        // pixel without scaling.
        DrawBitmap(&dc, ZyShortcutMarkerBitmap, {3, 4, 14, 15});
    }
    for (int row = 0; row < ZyShortcutMarkerSize; ++row)
    {
        for (int col = 0; col < ZyShortcutMarkerSize; ++col)
        {
            const char code = rows[row][col];
            const QRgb expected = code == 'G' ? qRgb(128, 128, 128) : code == 'W' ? kWhite : kBlack;
            ASSERT_EQ(image.pixel(3 + col, 4 + row), expected) << "row " << row << " col " << col;
        }
    }
    // One pixel left of the marker, then the one diagonally beyond its lower right corner, must
    // keep the background.
    EXPECT_EQ(image.pixel(2, 4), qRgb(1, 2, 3));
    EXPECT_EQ(image.pixel(14, 15), qRgb(1, 2, 3));
}

TEST(ZyPainterDrawContext, SmoothDrawingIsAlwaysACopy)
{
    QImage image = Canvas(80, 60);
    {
        ZyPainterDrawContext dc(&image);
        dc.SetROP2(ZyDrawContext::RopXor);
        ZySmoothPen pen = ZySmoothPen::FromLineFormat(0, 3, 0x000000FF);
        dc.DrawSmoothLine({5, 10}, {70, 10}, pen);
        // Set only after the first line is drawn, so the plain line has no arrow and the second
        // does.
        pen.openArrowEnd = true;
        dc.DrawSmoothLines(std::vector<P>{{5, 40}, {70, 40}}, pen);
        const std::vector<P> triangle{{10, 50}, {30, 50}, {20, 58}};
        dc.FillSmoothPolygon(triangle, 0x00000000);
    }
    EXPECT_EQ(image.pixel(40, 10), kRed); // XOR would have made it cyan
    // The open arrow's wings reach back 15 * 3 and aside 8 * 3 from the end.
    EXPECT_NE(image.pixel(70 - 22, 40 - 12), kWhite);
    // The two samples lie about halfway along the wings, one above and one below the line. They
    // are tested as not white only, because a smoothed edge may be paler than the pen.
    EXPECT_NE(image.pixel(70 - 22, 40 + 12), kWhite);
    EXPECT_EQ(image.pixel(20, 52), kBlack);

    // The numbers 5 and 6 give a solid line rather than an error, while 3 keeps its own dash
    // pattern.
    EXPECT_EQ(ZySmoothPen::FromLineFormat(5, 2, 0).dash, ZySmoothPen::Solid);
    EXPECT_EQ(ZySmoothPen::FromLineFormat(6, 2, 0).dash, ZySmoothPen::Solid);
    EXPECT_EQ(ZySmoothPen::FromLineFormat(3, 3, 0).dash, ZySmoothPen::DashDot);
    EXPECT_EQ(ZySmoothPen::FromLineFormat(3, 3, 0).width, 3.0f);
}

// A caller that sizes a box by GetTextWidth relies on the ink fitting into it, so the measured
// width must hold for bold as well as plain letters.
TEST(ZyPainterDrawContext, TextWidthHoldsTheInkOfTheText)
{
    // DejaVu Sans, plain and bold: wide capitals, narrow letters, a stereotype
    // line and letters beyond ASCII.
    const char* texts[] = {"PremiumCustomer", "WMWMWMWMWM", "<<interface>>", "iiiiil", "\xC2\xAB\xC3\x9C\x62\xC3\xA9r\xC2\xBB"};
    for (const int weight : {400, 700})
    {
        // In the last text the b is written as \x62, because a plain b after \x9C would be read as
        // a further digit of that escape.
        for (const char* text : texts)
        {
            SCOPED_TRACE(std::string(text) + " " + std::to_string(weight));
            QImage image = Canvas(400, 40);
            ZyPainterDrawContext dc(&image);
            ZyLogFont font = Font(-16, weight);
            std::strncpy(font.lfFaceName, "DejaVu Sans", ZyLogFont::kFaceNameSize - 1);
            dc.SelectFont(font);
            dc.SetBkMode(ZyDrawContext::Transparent);
            const int width = dc.GetTextWidth(text);
            dc.TextOut(10, 5, text);
            const QRect ink = InkArea(image);
            ASSERT_FALSE(ink.isEmpty());
            EXPECT_GE(ink.left(), 10);
            // A pixel of anti-aliasing may reach past the advance.
            EXPECT_LE(ink.right(), 10 + width);
        }
    }

    // Capitals are wider than the average character that an estimate counts with.
    QImage image = Canvas();
    ZyPainterDrawContext dc(&image);
    ZyLogFont font = Font(-16, 700);
    std::strncpy(font.lfFaceName, "DejaVu Sans", ZyLogFont::kFaceNameSize - 1);
    dc.SelectFont(font);
    ZyTextMetric metrics;
    dc.GetTextMetrics(metrics);
    // The estimate works from the font's metrics alone and falls short for wide capitals, so it
    // must not stand in for a measured width where text has to fit.
    EXPECT_GT(dc.GetTextWidth("WMWMWMWMWM"), ZyDrawContext::EstimateTextWidth("WMWMWMWMWM", metrics));
    EXPECT_EQ(dc.GetTextWidth(""), 0);
}

// A line is as tall as the fonts that draw it: DejaVu Sans's own line for
// its own letters, the fallback font's taller line for Chinese letters, on
// whichever line of the text they stand. The height holds what Qt draws: the
// text drawn at the top of a box that high leaves its last row white.
TEST(ZyPainterDrawContext, LineHeightFollowsTheFontsThatDrawTheLine)
{
    QImage image = Canvas(400, 80);
    ZyPainterDrawContext dc(&image);
    ZyLogFont font = Font(-13, 400);
    std::strncpy(font.lfFaceName, "DejaVu Sans", ZyLogFont::kFaceNameSize - 1);
    dc.SelectFont(font);
    ZyTextMetric metrics;
    dc.GetTextMetrics(metrics);
    const int own = metrics.tmHeight + metrics.tmExternalLeading;
    // These texts stay with the font's own line: the empty one, plain ASCII, and one with an
    // umlaut that DejaVu Sans has itself. They run before the skip below, so they are checked on
    // systems without Chinese fonts too.
    for (const char* text : {"", "std::string", "\xC3\x84pfel (copyObj) : gj"})
        EXPECT_EQ(dc.GetTextLineHeight(text), own) << text;
    if (QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
        GTEST_SKIP() << "no font with Chinese letters is installed (fonts-noto-cjk has them)";

    const std::string chinese = "\u4e66\u540d : std::string";
    const int tall = dc.GetTextLineHeight(chinese);
    EXPECT_GT(tall, own);
    // The plain line comes first and the Chinese one second, so measuring only the first line
    // would give the smaller height.
    EXPECT_EQ(dc.GetTextLineHeight("copyObj\n" + chinese), tall);
    // Other letters from the fallback font give the same height, as it follows the fonts in use
    // and not the shapes of single letters.
    EXPECT_EQ(dc.GetTextLineHeight("\u767b\u8bb0\u5165\u5e93"), tall);
    dc.SetBkMode(ZyDrawContext::Transparent);
    // The box is exactly one tall line high, rows 10 to 10 + tall - 1. A height too small would
    // cut the text at the bottom.
    dc.DrawText(chinese, ZyDrawRect(10, 10, 390, 10 + tall), 0);
    const QRect ink = InkArea(image);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LT(ink.bottom(), 10 + tall - 1) << "the descender of the g stays inside the line";
    QImage whole = Canvas(400, 80);
    {
        ZyPainterDrawContext free(&whole);
        free.SelectFont(font);
        free.SetBkMode(ZyDrawContext::Transparent);
        // TextOut takes no box that could clip, so equal ink areas show that the box above cut
        // nothing away.
        free.TextOut(10, 10, chinese);
    }
    EXPECT_EQ(InkArea(whole), ink) << "nothing of the line is cut off";

    // A context that cannot lay text out gives the font's own line.
    class FontLineOnly : public ZyPainterDrawContext
    {
    public:
        using ZyPainterDrawContext::ZyPainterDrawContext;
        // The qualified name skips any override and runs the base class's version on a context
        // that could otherwise measure the text.
        int Base(const std::string& text) { return ZyDrawContext::GetTextLineHeight(text); }
    } plain(&whole);
    plain.SelectFont(font);
    // The base version returns the smaller height even for Chinese text, so a context relying on
    // it gives no extra room for the fallback font.
    EXPECT_EQ(plain.Base(chinese), own);
}

