// Renders a class diagram of N class boxes and 2N connectors (default
// 1,000 and 2,000) the way the diagram view will: graphs made from the
// stored graphic objects, joined, and drawn through the drawing-context
// layer. Beside it, the same picture drawn with plain QPainter calls: per
// box a filled rectangle, its two compartment lines and its centred name;
// per connector an anti-aliased line and a small head polygon. Prints the
// time to make the graphs, both render times (best of REPEATS, default 5)
// and their ratio, and the number of calls the graphs sent to the layer.
// Run it on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen zydiagrambench [N] [REPEATS]

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "DiagramGraphs.h"
#include "LargeDiagram.h"
#include "ZyDrawRoot.h"
#include "ZyGraphObject.h"
#include "ZyObjectRoot.h"
#include "ZyPainterDrawContext.h"
#include "ZyRecordingDrawContext.h"

namespace
{
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point start, Clock::time_point stop)
{
    return std::chrono::duration<double, std::milli>(stop - start).count();
}

template <class Draw>
double BestMilliseconds(int repeats, QImage& image, Draw draw)
{
    double best = 1e300;
    for (int r = 0; r < repeats; ++r)
    {
        image.fill(Qt::white);
        const auto start = Clock::now();
        draw(image);
        best = std::min(best, Milliseconds(start, Clock::now()));
    }
    return best;
}

// The boxes and connector paths of the diagram, read from its graphic objects.
struct Picture
{
    struct Box
    {
        QRect rect;
        QString name;
    };
    std::vector<Box> boxes;
    std::vector<std::pair<QPoint, QPoint>> lines;
};

Picture PictureOf(const ZyDiagram& diagram)
{
    Picture picture;
    for (const ZyGraphObject* record : diagram.m_listGraphObject)
    {
        if (record->m_vecCtrlPoint.size() >= 2)
        {
            const ZyPoint& a = record->m_vecCtrlPoint.front();
            const ZyPoint& b = record->m_vecCtrlPoint.back();
            picture.lines.emplace_back(QPoint(a.x, a.y), QPoint(b.x, b.y));
        }
        else
        {
            const ZyPoint p = record->GetStartPoint();
            const std::string name = record->GetObject() ? record->GetObject()->GetName() : std::string();
            picture.boxes.push_back({QRect(p.x, p.y, record->m_iWidth, record->m_iHeight), QString::fromStdString(name)});
        }
    }
    return picture;
}

void DrawStraight(QImage& image, const Picture& picture)
{
    QPainter painter(&image);
    painter.setFont(ZyPainterDrawContext::MakeFont(ZyLogFont()));
    painter.setPen(Qt::black);
    painter.setBrush(QColor(255, 0, 0));
    for (const Picture::Box& box : picture.boxes)
    {
        const QRect& r = box.rect;
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        const int third = r.height() / 3;
        painter.drawLine(r.left(), r.top() + third, r.right(), r.top() + third);
        painter.drawLine(r.left(), r.top() + 2 * third, r.right(), r.top() + 2 * third);
        painter.drawText(QRect(r.left(), r.top(), r.width(), third), Qt::AlignCenter | Qt::TextSingleLine, box.name);
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::white);
    for (const auto& [a, b] : picture.lines)
    {
        painter.drawLine(a, b);
        // A 10 x 16 head at the destination, along the line.
        const double angle = std::atan2(b.y() - a.y(), b.x() - a.x());
        const QPointF back(b.x() - 16 * std::cos(angle), b.y() - 16 * std::sin(angle));
        const QPointF side(5 * -std::sin(angle), 5 * std::cos(angle));
        const QPointF head[] = {QPointF(b), back + side, back - side};
        painter.drawPolygon(head, 3);
    }
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const int n = argc > 1 ? std::max(2, std::atoi(argv[1])) : 1000;
    const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    std::unique_ptr<ZyDiagram> diagram = MakeLargeClassDiagram(n, 2 * n);
    const auto start = Clock::now();
    auto graphs = std::make_unique<DiagramGraphs>(diagram.get());
    const double makeMs = Milliseconds(start, Clock::now());

    const int rows = (n + kLargeDiagramColumns - 1) / kLargeDiagramColumns;
    const int width = 40 + kLargeDiagramColumns * kLargeDiagramPitch;
    const int height = 40 + rows * kLargeDiagramPitch;
    QImage layer(width, height, QImage::Format_RGB32);
    QImage straight(width, height, QImage::Format_RGB32);
    const double layerMs = BestMilliseconds(repeats, layer, [&](QImage& image) {
        ZyPainterDrawContext dc(&image);
        graphs->DrawAll(&dc);
    });
    const Picture picture = PictureOf(*diagram);
    const double straightMs = BestMilliseconds(repeats, straight, [&](QImage& image) { DrawStraight(image, picture); });

    ZyRecordingDrawContext recorder;
    graphs->DrawAll(&recorder);

    std::printf("diagram: %d class boxes, %d connectors, %d x %d image\n", n, 2 * n, width, height);
    std::printf("make graphs           %9.2f ms\n", makeMs);
    std::printf("full render (graphs)  %9.2f ms  (%zu layer calls)\n", layerMs, recorder.Calls().size());
    std::printf("plain QPainter        %9.2f ms\n", straightMs);
    std::printf("ratio                 %9.2f\n", layerMs / straightMs);
    return 0;
}
