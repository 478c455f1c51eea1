/*
 * Draws figures through the base painter context and, after each one, adds the device pixels it
 * may have covered to one growing rectangle. Touch maps logical coordinates through the transform
 * in force at that moment, so a figure has to be recorded before the transform changes.
 */
#include "EchoDrawContext.h"

#include <algorithm>

#include <QPaintDevice>

#include "ZyFigure.h"
#include "ZySmoothPen.h"

namespace {

// Rounding of the zoom and the pen's caps may reach a pixel beyond the box.
constexpr int kMargin = 2;

} // namespace

EchoDrawContext::EchoDrawContext(QPaintDevice* device, double scaleX, double scaleY)
    : ZyPainterDrawContext(device), m_device(0, 0, device->width(), device->height())
{
    Scale(scaleX, scaleY);
}

QRect EchoDrawContext::Damage() const
{
    return m_damage.intersected(m_device);
}

void EchoDrawContext::Touch(double left, double top, double right, double bottom, double penWidth)
{
    // A pen width below 1 still pads by one unit, so a level or upright line gets a box with some
    // area.
    const double pad = std::max(1.0, penWidth);
    const QRectF logical(QPointF(std::min(left, right) - pad, std::min(top, bottom) - pad),
                         QPointF(std::max(left, right) + pad, std::max(top, bottom) + pad));
    // Under a transform that halves coordinates, a line from (10,10) to (20,10) with pen width 1
    // is padded to x 9..21, y 9..11, maps to x 4.5..10.5, y 4.5..5.5, is aligned outward to 4..11
    // and 4..6, and with the margin covers 2..13 and 2..8.
    const QRect device =
        CurrentTransform().mapRect(logical).toAlignedRect().adjusted(-kMargin, -kMargin, kMargin, kMargin);
    m_damage = m_damage.united(device);
}

void EchoDrawContext::TouchPoints(std::span<const ZyDrawPoint> points, double penWidth)
{
    // Without this return, front() would be called on an empty span.
    if (points.empty())
        return;
    int left = points.front().x, right = left, top = points.front().y, bottom = top;
    for (const ZyDrawPoint& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    Touch(left, top, right, bottom, penWidth);
}

void EchoDrawContext::DrawFigure(const ZyFigure& figure)
{
    ZyPainterDrawContext::DrawFigure(figure);
    const ZyDrawRect& box = figure.box;
    switch (figure.kind)
    {
    case ZyFigure::Line:
    case ZyFigure::Polyline:
    case ZyFigure::Polygon:
        return TouchPoints(figure.points, GetPen().width);
    case ZyFigure::Rectangle:
    case ZyFigure::Ellipse:
    case ZyFigure::RoundRect:
    case ZyFigure::Arc:
        return Touch(box.left, box.top, box.right, box.bottom, GetPen().width);
    case ZyFigure::Text:
        m_damage = m_device;
        return;
    case ZyFigure::TextInBox:
        return Touch(box.left, box.top, box.right, box.bottom, 1);
    case ZyFigure::Pixels:
        // The extent comes from the figure's size; the box gives just the top left corner.
        return Touch(box.left, box.top, box.left + figure.size.cx, box.top + figure.size.cy, 1);
    case ZyFigure::SmoothLines:
    case ZyFigure::SmoothPolygon:
        // The width comes from the smooth pen, not from GetPen(), so figures of these two kinds
        // must carry one.
        return TouchPoints(figure.points, figure.smoothPen->width + 1);
    case ZyFigure::SmoothFill:
        return TouchPoints(figure.points, 1);
    }
}
