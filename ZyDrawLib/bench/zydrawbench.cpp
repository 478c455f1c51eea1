// Draws N labelled rectangles (class-box sized, a name centred in each)
// through the drawing-context layer and with the same calls straight on a
// QPainter, and prints both times and their ratio; then the rectangles
// alone. Run it on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen zydrawbench [N] [REPEATS]
// Each figure is the best of REPEATS runs (default 5) into a 2000 x 1500 image.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "ZyDrawContext.h"
#include "ZyPainterDrawContext.h"

namespace
{
constexpr int kImageWidth = 2000;
constexpr int kImageHeight = 1500;
// Red sits in the low byte, so this is red 255, green 255, blue 192, as ToQColor unpacks it for
// the plain QPainter side.
constexpr std::uint32_t kFill = 0x00C0FFFF;

struct Box
{
    int left, top, right, bottom;
    std::string label;
};

std::vector<Box> MakeBoxes(int n)
{
    std::vector<Box> boxes;
    boxes.reserve(static_cast<std::size_t>(n));
    // The fixed seed gives every run with the same N the same boxes, so times can be compared
    // between runs. The unsigned arithmetic wraps by definition, and the result comes from the
    // upper bits because the low bits of such a generator repeat quickly. The first state is
    // 3554416254, whose upper half 54236 modulo 80 is 76, making the first box 156 wide.
    unsigned seed = 12345;
    const auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
    };
    for (int i = 0; i < n; ++i)
    {
        // Widths run from 80 to 159 and heights from 30 to 69. Size is drawn before position
        // because the position's range depends on it: x stays below 2000 - w, so the right edge is
        // at most 1999. Reordering these calls changes the whole picture.
        const int w = 80 + next(80);
        const int h = 30 + next(40);
        const int x = next(kImageWidth - w);
        const int y = next(kImageHeight - h);
        boxes.push_back({x, y, x + w, y + h, "Class" + std::to_string(i)});
    }
    return boxes;
}

QColor ToQColor(std::uint32_t c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

void DrawThroughLayer(QImage& image, const std::vector<Box>& boxes, bool labels)
{
    ZyPainterDrawContext dc(&image);
    dc.SetBkMode(ZyDrawContext::Transparent);
    dc.SelectPen(ZyPen::Make(ZyPen::Solid, 1, 0x00000000));
    dc.SelectBrush(ZyBrush::Solid(kFill));
    dc.SelectFont(ZyLogFont());
    dc.SetTextColor(0x00000000);
    for (const Box& b : boxes)
    {
        dc.Rectangle(b.left, b.top, b.right, b.bottom);
        if (labels)
            dc.DrawText(b.label, ZyDrawRect(b.left, b.top, b.right, b.bottom),
                        ZyDrawContext::TextCenter | ZyDrawContext::TextVCenter | ZyDrawContext::TextSingleLine);
    }
}

// Mirrors DrawThroughLayer step by step: same pen, fill, font and box order, with each label drawn
// before the next box may cover it. A change to one function needs its match in the other, or the
// pixel comparison in Compare loses its meaning.
void DrawStraight(QImage& image, const std::vector<Box>& boxes, bool labels)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QPen pen(Qt::black);
    pen.setWidth(1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(ToQColor(kFill));
    painter.setFont(ZyPainterDrawContext::MakeFont(ZyLogFont()));
    for (const Box& b : boxes)
    {
        // An aliased one-pixel outline of QRect(x, y, w - 1, h - 1) covers
        // the border pixels x .. x + w - 1, as the layer's rectangle does.
        const int w = b.right - b.left;
        const int h = b.bottom - b.top;
        painter.drawRect(QRect(b.left, b.top, w - 1, h - 1));
        if (labels)
            painter.drawText(QRect(b.left, b.top, w, h), Qt::AlignCenter | Qt::TextSingleLine,
                             QString::fromStdString(b.label));
    }
}

// Clearing to white stays outside the timed span and gives each run the same start. The context or
// painter is created and destroyed inside draw, so its setup and teardown count. At least one
// repeat is needed, or the result stays 1e300.
template <class Draw>
double BestMilliseconds(int repeats, QImage& image, Draw draw)
{
    double best = 1e300;
    for (int r = 0; r < repeats; ++r)
    {
        image.fill(Qt::white);
        const auto start = std::chrono::steady_clock::now();
        draw(image);
        const auto stop = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::milli>(stop - start).count());
    }
    return best;
}

void Compare(const char* what, const std::vector<Box>& boxes, bool labels, int repeats)
{
    QImage layer(kImageWidth, kImageHeight, QImage::Format_RGB32);
    QImage straight(kImageWidth, kImageHeight, QImage::Format_RGB32);
    const double layerMs =
        BestMilliseconds(repeats, layer, [&](QImage& image) { DrawThroughLayer(image, boxes, labels); });
    const double straightMs =
        BestMilliseconds(repeats, straight, [&](QImage& image) { DrawStraight(image, boxes, labels); });
    // A ratio above 1 means the layer is slower. The images hold the last run of each side, and ==
    // compares their pixels.
    std::printf("%-22s %7zu  layer %9.2f ms  QPainter %9.2f ms  ratio %5.2f  same pixels: %s\n", what, boxes.size(),
                layerMs, straightMs, layerMs / straightMs, layer == straight ? "yes" : "no");
}
} // namespace

int main(int argc, char** argv)
{
    // Qt needs the application object before fonts and text are used, so it precedes all drawing.
    QGuiApplication app(argc, argv);
    // atoi yields 0 for text that is no number, which max raises to 1; the default of 10000
    // applies only when the argument is absent.
    const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const std::vector<Box> boxes = MakeBoxes(n);
    Compare("labelled rectangles", boxes, true, repeats);
    Compare("rectangles alone", boxes, false, repeats);
    return 0;
}
