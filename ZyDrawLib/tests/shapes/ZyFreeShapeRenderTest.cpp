/*
 * Checks real pixels: model shapes laid out on a 400 by 200 grid are read into graphs and painted
 * into a QImage. The first test draws them all into one white image, then looks for ink at chosen
 * points and in each shape's box, and for none in the gaps between the cells. The second draws
 * each figure twice in echo mode over a varied background and expects the background back. Both
 * take their shapes from Shapes, whose coordinates, probe points and gaps depend on one another
 * and have to be changed together.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "ZyArc.h"
#include "ZyDrawRoot.h"
#include "ZyEllipse.h"
#include "ZyFactory.h"
#include "ZyGraphFactory.h"
#include "ZyLine.h"
#include "ZyPainterDrawContext.h"
#include "ZyPolyLine.h"
#include "ZyPolygon.h"
#include "ZyRectangle.h"
#include "ZyRoundedRectangle.h"
#include "ZyText.h"

// Every free shape of the model drawn the way the view draws a diagram it
// opens: a graph from the factory by the shape's type code, bound to the
// shape and filled by reading it, then drawn into the view's image.
namespace
{
using P = ZyDrawPoint;

// Owns the model object, which a graph only points to, so a Shape has to outlive the graph bound
// to its object.
struct Shape
{
    std::string name;
    std::unique_ptr<ZyGraphObjectRoot> object;
    // Points where ink must be found, give or take one pixel. Empty for the text, whose glyph
    // pixels depend on the font.
    std::vector<P> probes;
};

// Takes ownership of the object after filling it. T has to be spelled out in the call, because it
// cannot be deduced from a lambda passed as a std::function.
template <class T>
std::unique_ptr<ZyGraphObjectRoot> Own(T* object, const std::function<void(T&)>& fill)
{
    fill(*object);
    return std::unique_ptr<ZyGraphObjectRoot>(object);
}

// The cells are 100 wide and 100 high with a margin of 10 on each side in x: the upper row spans y
// 10 to 70 and the lower one y 110 to 170. That leaves the strips free which the first test
// expects to be blank.
std::vector<Shape> Shapes()
{
    ZyFactory factory;
    std::vector<Shape> shapes;
    // The probe is the middle of the line: (10 + 90) / 2 = 50 and (10 + 70) / 2 = 40.
    shapes.push_back({"line", Own<ZyLine>(factory.ProduceLine(), [](ZyLine& s) {
                          s.m_BeginPoint = ZyPoint(10, 10);
                          s.m_EndPoint = ZyPoint(90, 70);
                      }),
                      {P(50, 40)}});
    // The radius is 40, from (150, 60) to (190, 60). Halfway along the quarter circle, x is 150 +
    // 28.3 and y is 60 - 28.3, which gives the probe (178, 32). The other three quarters of the
    // circle would miss it.
    shapes.push_back({"arc", Own<ZyArc>(factory.ProduceArc(), [](ZyArc& s) {
                          s.m_ArcCenter = ZyPoint(150, 60);
                          s.m_BeginPoint = ZyPoint(190, 60);
                          s.m_EndPoint = ZyPoint(150, 20);
                      }),
                      {P(178, 32), P(190, 55)}});
    // The centre has ink only if the rectangle is filled; the other two probes sit on the left
    // edge and at the bottom right corner.
    shapes.push_back({"rectangle", Own<ZyRectangle>(factory.ProduceRectangle(), [](ZyRectangle& s) {
                          s.m_BeginPoint = ZyPoint(210, 10);
                          s.m_EndPoint = ZyPoint(290, 70);
                      }),
                      {P(250, 40), P(210, 40), P(289, 69)}});
    // The probes are the centre, for the fill, and the leftmost point of the outline.
    shapes.push_back({"ellipse", Own<ZyEllipse>(factory.ProduceEllipse(), [](ZyEllipse& s) {
                          s.m_BeginPoint = ZyPoint(310, 10);
                          s.m_EndPoint = ZyPoint(390, 70);
                      }),
                      {P(350, 40), P(310, 40)}});
    shapes.push_back({"rounded rectangle",
                      Own<ZyRoundedRectangle>(factory.ProduceRoundedRectangle(), [](ZyRoundedRectangle& s) {
                          s.m_BeginPoint = ZyPoint(10, 110);
                          s.m_EndPoint = ZyPoint(90, 170);
                          s.m_RoundedPoint = ZyPoint(20, 20);
                      }),
                      {P(50, 140), P(50, 110)}});
    // The probes are the middles of the two segments. The point count is set along with the list,
    // as the model keeps the two separately.
    shapes.push_back({"polyline", Own<ZyPolyLine>(factory.ProducePolyLine(), [](ZyPolyLine& s) {
                          s.m_vecCtrlPoint = {ZyPoint(110, 110), ZyPoint(150, 170), ZyPoint(190, 110)};
                          s.m_iCtrlPointCount = 3;
                      }),
                      {P(130, 140), P(170, 140)}});
    // One probe lies inside the triangle, for the fill, and one in the middle of its left edge.
    shapes.push_back({"polygon", Own<ZyPolygon>(factory.ProducePolygon(), [](ZyPolygon& s) {
                          s.m_vecCtrlPoint = {ZyPoint(210, 170), ZyPoint(250, 110), ZyPoint(290, 170)};
                          s.m_iCtrlPointCount = 3;
                      }),
                      {P(250, 150), P(230, 140)}});
    shapes.push_back({"text", Own<ZyText>(factory.ProduceText(), [](ZyText& s) {
                          s.m_BeginPoint = ZyPoint(310, 110);
                          s.m_EndPoint = ZyPoint(390, 170);
                          s.m_strText = "HHHH HHHH HHHH";
                      }),
                      {}});
    return shapes;
}

// Looks at the 3 by 3 pixels around p, which allows for rounding and line placement. The point has
// to lie at least one pixel inside the image, since there is no bounds check.
bool InkNear(const QImage& image, const P& p)
{
    for (int y = p.y - 1; y <= p.y + 1; ++y)
        for (int x = p.x - 1; x <= p.x + 1; ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

int InkIn(const QImage& image, const QRect& area)
{
    int count = 0;
    // The bottom and right of a QRect are its last row and column, so the loops include them:
    // QRect(0, 85, 400, 20) covers rows 85 to 104.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    return count;
}
} // namespace

TEST(ZyFreeShapeRender, EveryShapeReadFromTheModelIsDrawnInItsBox)
{
    std::vector<Shape> shapes = Shapes();
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The graphs are kept because their boxes are asked for after the drawing. Declared after the
    // shapes, they are also destroyed before the objects they point to.
    std::vector<std::unique_ptr<ZyDrawRoot>> graphs;
    {
        ZyPainterDrawContext dc(&image);
        for (Shape& shape : shapes)
        {
            std::unique_ptr<ZyDrawRoot> graph(ZyGraphFactory::Create(shape.object->GetType()));
            ASSERT_NE(graph, nullptr) << shape.name;
            graph->SetUMLOtherGraphObj(shape.object.get());
            ASSERT_EQ(graph->ReadFromUMLGraphObj(), 1) << shape.name;
            // With a zero offset the model coordinates are the pixel coordinates, which the probes
            // rely on.
            graph->SetOffsetPoint(P(0, 0));
            graph->Draw(&dc, DrawModeNormal, UseOffsetScrolled);
            graphs.push_back(std::move(graph));
        }
    }
    for (std::size_t i = 0; i < shapes.size(); ++i)
    {
        ZyDrawRect box;
        graphs[i]->GetBox(&box);
        // A QRect is given in pixels, so one is added to take in the last column and row of the
        // box.
        const QRect cell(box.left, box.top, box.Width() + 1, box.Height() + 1);
        EXPECT_GT(InkIn(image, cell), 0) << shapes[i].name;
        for (const P& probe : shapes[i].probes)
            EXPECT_TRUE(InkNear(image, probe)) << shapes[i].name << " at " << probe.x << "," << probe.y;
    }
    // Each shape stays in its own cell of the grid: nothing is drawn between them.
    for (const QRect& gap : {QRect(0, 85, 400, 20), QRect(195, 0, 10, 200), QRect(295, 0, 10, 200)})
        EXPECT_EQ(InkIn(image, gap), 0) << gap.x() << "," << gap.y();
    // The text keeps to its box, top first.
    EXPECT_GT(InkIn(image, QRect(310, 110, 80, 16)), 0);
    // This is the strip to the right of the text box, columns 391 to 399, where a line that failed
    // to wrap would run on.
    EXPECT_EQ(InkIn(image, QRect(391, 105, 9, 95)), 0);
}

TEST(ZyFreeShapeRender, EchoOfEveryFigureDrawnTwiceRestoresTheImage)
{
    // The create tools echo a shape being dragged out in the echo mode; the
    // text is drawn as it is even then, so only the figures take part.
    QImage original(400, 200, QImage::Format_RGB32);
    // Neighbouring pixels differ, (0, 0, 91) at the origin and (37, 5, 91) to its right, so the
    // restoring is tried on many colours and not just on white.
    for (int y = 0; y < original.height(); ++y)
        for (int x = 0; x < original.width(); ++x)
            original.setPixel(x, y, qRgb((x * 37 + y * 11) & 0xFF, (x * 5 + y * 53) & 0xFF, (x * y + 91) & 0xFF));
    for (Shape& shape : Shapes())
    {
        if (shape.object->GetType() == 9)
            continue;
        // Filled and hollow figures are both tried, as the fill must cancel out just like the
        // outline.
        for (const int hollow : {0, 1})
        {
            std::unique_ptr<ZyDrawRoot> graph(ZyGraphFactory::Create(shape.object->GetType()));
            graph->SetUMLOtherGraphObj(shape.object.get());
            ASSERT_EQ(graph->ReadFromUMLGraphObj(), 1);
            graph->SetHollow(hollow);
            graph->SetLineWidth(3);
            graph->SetOffsetPoint(P(4, -3));
            // Writing to the copy detaches it from the shared pixel data, so the original stays as
            // the reference.
            QImage image = original;
            {
                ZyPainterDrawContext dc(&image);
                graph->Draw(&dc, DrawModeEcho, UseOffsetScrolled);
                // Without this check an echo that drew nothing would pass the test.
                ASSERT_NE(image, original) << shape.name;
                graph->Draw(&dc, DrawModeEcho, UseOffsetScrolled);
            }
            EXPECT_EQ(image, original) << shape.name << " hollow " << hollow;
        }
    }
}
