// The diagram view's page: extents, zoom, status texts, grid and ruler, the
// bounded page image, placing in its window, and focus.

#include <QApplication>
#include <QFocusEvent>
#include <QScrollBar>
#include <QStyle>
#include <gtest/gtest.h>

#include "ClassDiagram.h"
#include "DiagramToolMode.h"
#include "DiagramViewFixture.h"
#include "PageDecorations.h"
#include "SequenceDiagram.h"
#include "ViewMouse.h"

using namespace viewtest;

namespace {

const QColor kGrid(189, 186, 189);
const QColor kRuler(156, 0, 0);

// Counts exact matches in one row. If `last` is given it receives the x of the rightmost match,
// and it keeps its old value when there is none.
int CountInRow(const QImage& image, int y, const QColor& colour, int* last = nullptr)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) == colour) {
            ++count;
            if (last)
                *last = x;
        }
    return count;
}

int CountInColumn(const QImage& image, int x, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        count += image.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

// True as soon as one pixel is not pure white. The area has to lie inside the image, because it is
// not clipped.
bool AnyInk(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != Qt::white)
                return true;
    return false;
}

} // namespace

TEST(CZyDiagramViewTest, A4PageHasItsExtentsAtEveryZoom)
{
    ViewHarness h;
    h.Open<ClassDiagram>();
    EXPECT_EQ(h.view->Mapping().LogicalExtent(), QSize(724, 1024));
    EXPECT_EQ(h.view->ScrollSize(), QSize(724, 1024));
    EXPECT_EQ(h.view->PageImage().Image().size(), QSize(724, 1024));
    h.view->SetZoom(20);
    // Scaled sizes are cut down, not rounded: 20% of 724 by 1024 is 144.8 by 204.8, and 120% is
    // 868.8 by 1228.8.
    EXPECT_EQ(h.view->ScrollSize(), QSize(144, 204));
    h.view->SetZoom(120);
    EXPECT_EQ(h.view->ScrollSize(), QSize(868, 1228));
}

TEST(CZyDiagramViewTest, ZoomClicksStepWithinLimitsAndResetTo100)
{
    ViewHarness h;
    h.Open<ClassDiagram>();
    h.view->SelectToolMode(ToolModeZoomIn);
    Click(*h.view, QPoint(30, 30));
    EXPECT_EQ(h.view->GetZoom(), 120);
    EXPECT_EQ(h.Pane(3), QStringLiteral("120%"));
    // A click adds 20, so 74 more take 120 to 1600, the upper limit. The extra click after them
    // must change nothing.
    for (int i = 0; i < 74; ++i)
        Click(*h.view, QPoint(30, 30));
    EXPECT_EQ(h.view->GetZoom(), 1600);
    Click(*h.view, QPoint(30, 30));
    EXPECT_EQ(h.view->GetZoom(), 1600);
    EXPECT_EQ(h.Pane(3), QStringLiteral("1600%"));

    h.view->SelectToolMode(ToolModeZoomReset);
    Click(*h.view, QPoint(30, 30));
    EXPECT_EQ(h.view->GetZoom(), 100);
    h.view->SelectToolMode(ToolModeZoomOut);
    // Four steps of 20 lead from 100 down to 20, the lower limit.
    for (int i = 0; i < 4; ++i)
        Click(*h.view, QPoint(30, 30));
    EXPECT_EQ(h.view->GetZoom(), 20);
    Click(*h.view, QPoint(30, 30));
    EXPECT_EQ(h.view->GetZoom(), 20);

    // A rebuild takes the page size again and returns to true size.
    h.view->UpdatePageSize();
    EXPECT_EQ(h.view->GetZoom(), 100);
}

TEST(CZyDiagramViewTest, StatusShowsScreenAndLogicalCoordinates)
{
    ViewHarness h;
    h.Open<ClassDiagram>();
    h.view->SetZoom(200);
    // With the page unscrolled the view's coordinates are those of the zoomed page, so halving
    // (10,20) at 200% gives (5,10).
    ASSERT_EQ(h.view->ScrollPosition(), QPoint(0, 0));
    Send(*h.view, QEvent::MouseMove, QPoint(10, 20));
    EXPECT_EQ(h.Pane(1), QStringLiteral("Screen Coord:(10,20)"));
    EXPECT_EQ(h.Pane(2), QStringLiteral("Logic Coord:(5,10)"));
    EXPECT_EQ(h.Pane(3), QStringLiteral("200%"));
}

TEST(CZyDiagramViewTest, GridAndRulerAreDrawnAtTrueSizeOnly)
{
    ViewHarness h;
    h.Open<ClassDiagram>();
    h.view->SetShowGrid(true);
    const QImage& page = h.view->PageImage().Image();
    int last = -1;
    // Row 500 crosses the upright grid lines without lying on a level one, which would colour far
    // more than ten pixels.
    EXPECT_EQ(CountInRow(page, 500, kGrid, &last), 10);
    EXPECT_EQ(last, 689);
    EXPECT_EQ(CountInColumn(page, 700, kGrid), 14);

    h.view->SetShowRuler(true);
    const QImage& ruled = h.view->PageImage().Image();
    // The first tick, 1 mm in: 4 long; the one at 1 cm: 8 long.
    EXPECT_EQ(ruled.pixelColor(3, 3), kRuler);
    // The short tick covers y = 3 but has ended before 5, while the long one still shows at 7. The
    // next check swaps x and y for the ruler down the side.
    EXPECT_EQ(ruled.pixelColor(3, 5), Qt::white);
    EXPECT_EQ(ruled.pixelColor(34, 7), kRuler);
    EXPECT_EQ(ruled.pixelColor(7, 34), kRuler);

    h.view->SetZoom(120);
    // Row 600 at 120% is the place that row 500 has at true size.
    EXPECT_EQ(CountInRow(h.view->PageImage().Image(), 600, kGrid), 0);
    h.view->SetZoom(100);
    EXPECT_EQ(CountInRow(h.view->PageImage().Image(), 500, kGrid), 10);
}

TEST(CZyDiagramViewTest, PageImageStaysBoundedAtHighZoomAndStillDraws)
{
    ViewHarness h;
    h.Open<ClassDiagram>();
    h.view->SelectToolMode(ToolModeClass);
    Click(*h.view, QPoint(20, 20));
    ASSERT_EQ(h.view->Graphs().size(), 1u);

    h.view->SetZoom(1600);
    const DiagramPageImage& page = h.view->PageImage();
    // At 16 times, 724 by 1024 becomes 11584 by 16384, about 190 million pixels. The scroll range
    // has that full size, while the image holds just a window of it.
    EXPECT_EQ(h.view->ScrollSize(), QSize(11584, 16384));
    ASSERT_FALSE(page.IsNull());
    EXPECT_TRUE(page.IsWindowed());
    // Widened before multiplying, so that the product cannot overflow an int.
    EXPECT_LE(static_cast<std::int64_t>(page.Image().width()) * page.Image().height(), DiagramPageImage::kMaxPixels);
    EXPECT_LE(page.Image().width(), h.view->viewport()->width());
    // The class's outline at (20, 20) logical is at (320, 320) on the zoomed page.
    EXPECT_TRUE(AnyInk(page.Image(), QRect(330, 316, 20, 9)));
    EXPECT_FALSE(AnyInk(page.Image(), QRect(100, 100, 50, 50)));

    // Scrolling moves the window over the page.
    h.view->horizontalScrollBar()->setValue(5000);
    // The image's origin follows the scroll bar in pixels of the zoomed page.
    EXPECT_EQ(h.view->PageImage().Origin().x(), 5000);

    // A huge page at true size is kept the same way.
    ZyDiagram* diagram = h.view->GetDiagram();
    diagram->SetPageSize(ZySize(10000, 10000));
    h.view->UpdatePageSize();
    EXPECT_TRUE(h.view->PageImage().IsWindowed());
    EXPECT_FALSE(h.view->PageImage().IsNull());
}

TEST(CZyDiagramViewTest, CenterInRectCentresOnlyWhenTheWindowIsLarger)
{
    ViewHarness h;
    h.Open<ClassDiagram>();
    const int bar = h.view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, h.view);
    h.view->CenterInRect(QRect(0, 0, 2000, 2000));
    // The size at which the page fits without scrolling: the page, room for a scroll bar, and 3
    // pixels more each way.
    const QSize needed(724 + bar + 3, 1024 + bar + 3);
    EXPECT_EQ(h.view->geometry(), QRect(QPoint((2000 - needed.width()) / 2, (2000 - needed.height()) / 2), needed));
    h.view->CenterInRect(QRect(0, 0, 300, 200));
    EXPECT_EQ(h.view->geometry(), QRect(0, 0, 300, 200));
    // Wider only: centred across, filling down.
    h.view->CenterInRect(QRect(0, 0, 2000, 500));
    // The two directions are decided separately: the width is centred as before, while a height of
    // 500 is less than needed and is filled from 0.
    EXPECT_EQ(h.view->geometry(), QRect((2000 - needed.width()) / 2, 0, needed.width(), 500));
}

TEST(CZyDiagramViewTest, FocusLoadsThePaletteOfTheKindAndRegistersTheView)
{
    struct Case
    {
        bool sequence;
        int palette;
    };
    for (const Case c : {Case{true, 153}, Case{false, 140}}) {
        ViewHarness h;
        if (c.sequence)
            h.Open<SequenceDiagram>();
        else
            h.Open<ClassDiagram>();
        QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(h.view, &focus);
        // back() is read next and needs at least one entry.
        ASSERT_FALSE(h.host.palettes.empty());
        EXPECT_EQ(h.host.palettes.back(), c.palette);
        EXPECT_EQ(h.switchboard.GetActiveEditWnd(), h.view);
        EXPECT_EQ(h.Pane(3), QStringLiteral("100%"));
        // Ending the view must also clear it from the switchboard. The pointer is set to null so
        // that the harness is not left with one to a deleted view.
        delete h.view;
        h.view = nullptr;
        EXPECT_EQ(h.switchboard.GetActiveEditWnd(), nullptr);
    }
}

TEST(CZyDiagramViewTest, WithoutDiagramZoomChangesNothingButTheValue)
{
    ViewHarness h;
    h.view->SelectToolMode(ToolModeZoomIn);
    // Nothing has been opened, so the click can raise the zoom value but has no page to draw.
    Click(*h.view, QPoint(5, 5));
    EXPECT_EQ(h.view->GetZoom(), 120);
    EXPECT_TRUE(h.view->PageImage().IsNull());
}
