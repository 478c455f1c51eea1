#include "EchoDrawContext.h"

#include <algorithm>

#include <QPaintDevice>

#include "ZySmoothPen.h"

namespace {

// Rounding of the zoom and the pen's caps may reach a pixel beyond the box.
constexpr int kMargin = 2;

} // namespace

EchoDrawContext::EchoDrawContext(QPaintDevice* device, double scaleX, double scaleY)
    : ZyPainterDrawContext(device), m_device(0, 0, device->width(), device->height())
{
    ZyPainterDrawContext::Scale(scaleX, scaleY);
}

QRect EchoDrawContext::Damage() const
{
    return m_damage.intersected(m_device);
}

void EchoDrawContext::Touch(double left, double top, double right, double bottom, double penWidth)
{
    const double pad = std::max(1.0, penWidth);
    const QRectF logical(QPointF(std::min(left, right) - pad, std::min(top, bottom) - pad),
                         QPointF(std::max(left, right) + pad, std::max(top, bottom) + pad));
    const QRect device =
        CurrentTransform().mapRect(logical).toAlignedRect().adjusted(-kMargin, -kMargin, kMargin, kMargin);
    m_damage = m_damage.united(device);
}

void EchoDrawContext::TouchPoints(std::span<const ZyDrawPoint> points, double penWidth)
{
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

void EchoDrawContext::LineTo(int x, int y)
{
    const ZyDrawPoint from = GetCurrentPosition();
    ZyPainterDrawContext::LineTo(x, y);
    Touch(from.x, from.y, x, y, GetPen().width);
}

void EchoDrawContext::Polyline(std::span<const ZyDrawPoint> points)
{
    ZyPainterDrawContext::Polyline(points);
    TouchPoints(points, GetPen().width);
}

void EchoDrawContext::Polygon(std::span<const ZyDrawPoint> points)
{
    ZyPainterDrawContext::Polygon(points);
    TouchPoints(points, GetPen().width);
}

void EchoDrawContext::Rectangle(int left, int top, int right, int bottom)
{
    ZyPainterDrawContext::Rectangle(left, top, right, bottom);
    Touch(left, top, right, bottom, GetPen().width);
}

void EchoDrawContext::Ellipse(int left, int top, int right, int bottom)
{
    ZyPainterDrawContext::Ellipse(left, top, right, bottom);
    Touch(left, top, right, bottom, GetPen().width);
}

void EchoDrawContext::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    ZyPainterDrawContext::RoundRect(left, top, right, bottom, cornerWidth, cornerHeight);
    Touch(left, top, right, bottom, GetPen().width);
}

void EchoDrawContext::Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY)
{
    ZyPainterDrawContext::Arc(left, top, right, bottom, startX, startY, endX, endY);
    Touch(left, top, right, bottom, GetPen().width);
}

void EchoDrawContext::TextOut(int x, int y, const std::string& text)
{
    ZyPainterDrawContext::TextOut(x, y, text);
    m_damage = m_device;
}

void EchoDrawContext::DrawText(const std::string& text, const ZyDrawRect& r, unsigned format)
{
    ZyPainterDrawContext::DrawText(text, r, format);
    Touch(r.left, r.top, r.right, r.bottom, 1);
}

void EchoDrawContext::DrawPixels(int x, int y, int width, int height, std::span<const std::uint32_t> pixels)
{
    ZyPainterDrawContext::DrawPixels(x, y, width, height, pixels);
    Touch(x, y, x + width, y + height, 1);
}

void EchoDrawContext::DrawSmoothLines(std::span<const ZyDrawPoint> points, const ZySmoothPen& pen)
{
    ZyPainterDrawContext::DrawSmoothLines(points, pen);
    TouchPoints(points, pen.width + 1);
}

void EchoDrawContext::DrawSmoothPolygon(std::span<const ZyDrawPoint> points, const ZySmoothPen& pen)
{
    ZyPainterDrawContext::DrawSmoothPolygon(points, pen);
    TouchPoints(points, pen.width + 1);
}

void EchoDrawContext::FillSmoothPolygon(std::span<const ZyDrawPoint> points, std::uint32_t color)
{
    ZyPainterDrawContext::FillSmoothPolygon(points, color);
    TouchPoints(points, 1);
}
