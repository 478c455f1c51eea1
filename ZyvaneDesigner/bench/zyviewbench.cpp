// The diagram view on a large class diagram, through the real widget: time
// to build the graphs and paint the first time, a full repaint, a hit test
// and a drag step (a mouse move with the select tool's echo). Run by hand
// with QT_QPA_PLATFORM=offscreen; prints medians in milliseconds.
//
// zyviewbench                                one row of 1,000 classes and
//                                            2,000 connectors, one of 10,000
//                                            and 20,000, and the ratio of
//                                            their build and first paint
// zyviewbench NODES [CONNECTORS [MOVES]]     one row (defaults 2 NODES, 1000)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "CZyDiagramView.h"
#include "FrameSwitchboard.h"
#include "IFrameHost.h"
#include "LargeDiagram.h"
#include "ZyDrawRect.h"
#include "ZyModifyCmd.h"
#include "ZySize.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct NoFrame : IFrameHost
{
    IDiagramWindow* CreateDiagramWindow() override { return nullptr; }
    IPropertySheet* CreatePropertySheet(ZyRoot*, std::uint32_t) override { return nullptr; }
    void LoadUmlPalette(int) override {}
};

void Send(CZyDiagramView& view, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QWidget* area = view.viewport();
    QMouseEvent event(type, QPointF(at), QPointF(area->mapToGlobal(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(area, &event);
}

// Opens a diagram of the given size in a fresh view, measures it and prints
// its row; returns the time to build the graphs and paint the first time.
double MeasureRow(FrameSwitchboard& switchboard, int nodes, int connectors, int moves)
{
    std::unique_ptr<ZyDiagram> diagram = MakeLargeClassDiagram(nodes, connectors);
    // Room for the whole grid of boxes, in millimetres.
    const int rows = (nodes + kLargeDiagramColumns - 1) / kLargeDiagramColumns;
    diagram->SetPageSize(ZySize(static_cast<int>((kLargeDiagramColumns * kLargeDiagramPitch + 40) * 0.2900390625) + 1,
                                static_cast<int>((rows * kLargeDiagramPitch + 40) * 0.2900390625) + 1));

    QWidget window;
    window.resize(1200, 900);
    auto* view = new CZyDiagramView(switchboard, &window);
    view->setGeometry(0, 0, 1200, 900);
    window.show();
    QApplication::processEvents();

    const Clock::time_point built = Clock::now();
    view->SetDiagram(diagram.get());
    view->viewport()->repaint();
    const double buildAndFirstPaint = Ms(Clock::now() - built);

    std::vector<double> fullRepaint;
    for (int i = 0; i < 10; ++i) {
        const Clock::time_point start = Clock::now();
        view->RedrawDiagram();
        view->viewport()->repaint();
        fullRepaint.push_back(Ms(Clock::now() - start));
    }
    std::vector<double> blit;
    for (int i = 0; i < 10; ++i) {
        const Clock::time_point start = Clock::now();
        view->viewport()->repaint();
        blit.push_back(Ms(Clock::now() - start));
    }

    std::mt19937 random(7);
    const QSize logical = view->Mapping().LogicalExtent();
    std::uniform_int_distribution<int> px(0, logical.width() - 1);
    std::uniform_int_distribution<int> py(0, logical.height() - 1);
    std::vector<double> hits;
    int found = 0;
    for (int i = 0; i < moves; ++i) {
        const ZyDrawPoint at(px(random), py(random));
        const Clock::time_point start = Clock::now();
        found += view->ModifyCmd().GetObjInAPoint(at) ? 1 : 0;
        hits.push_back(Ms(Clock::now() - start));
    }

    // Drag the class in the second column of the second row around.
    const QPoint grab(20 + kLargeDiagramPitch + kLargeDiagramBoxWidth / 2, 20 + kLargeDiagramPitch + 10);
    Send(*view, QEvent::MouseButtonPress, grab, Qt::LeftButton);
    QApplication::processEvents();
    std::vector<double> drags;
    for (int i = 0; i < moves; ++i) {
        const QPoint to = grab + QPoint((i * 7) % 400, (i * 3) % 300);
        const Clock::time_point start = Clock::now();
        Send(*view, QEvent::MouseMove, to, Qt::LeftButton);
        QApplication::processEvents();
        drags.push_back(Ms(Clock::now() - start));
    }
    Send(*view, QEvent::MouseButtonRelease, grab, Qt::NoButton);

    std::printf("diagram: %d classes, %d connectors, page %d x %d logical, window 1200 x 900\n", nodes, connectors,
                logical.width(), logical.height());
    std::printf("build graphs + first paint: %8.2f ms\n", buildAndFirstPaint);
    std::printf("full repaint (redraw page + paint), median of 10: %8.2f ms\n", Median(fullRepaint));
    std::printf("paint from the page image, median of 10: %8.3f ms\n", Median(blit));
    std::printf("hit test, median of %d: %8.4f ms (%d hits)\n", moves, Median(hits), found);
    std::printf("drag step (move + echo + repaint), median of %d: %8.4f ms\n", moves, Median(drags));
    std::fflush(stdout);
    delete view;
    return buildAndFirstPaint;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    NoFrame host;
    FrameSwitchboard switchboard(host, nullptr);

    if (argc > 1) {
        const int nodes = std::atoi(argv[1]);
        const int connectors = argc > 2 ? std::atoi(argv[2]) : 2 * nodes;
        const int moves = argc > 3 ? std::atoi(argv[3]) : 1000;
        MeasureRow(switchboard, nodes, connectors, moves);
        return 0;
    }

    // What the first view of a process pays once (fonts, the paint engine)
    // would otherwise weigh on the small row alone and flatter the ratio.
    std::printf("warm-up, not counted:\n");
    MeasureRow(switchboard, 100, 200, 10);
    std::printf("\n");
    const double small = MeasureRow(switchboard, 1000, 2000, 1000);
    std::printf("\n");
    const double large = MeasureRow(switchboard, 10000, 20000, 1000);
    std::printf("\nbuild graphs + first paint, 10,000 classes / 1,000 classes: %.1f\n", large / small);
    return 0;
}
