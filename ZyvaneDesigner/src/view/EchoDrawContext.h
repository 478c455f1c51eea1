#pragma once

#include <QRect>

#include "ZyPainterDrawContext.h"

// The context a tool draws its echoes on during one mouse event: the view's
// overlay image, zoomed. It remembers the device pixels every call may have
// touched, so the view repaints only that part of the window; text drawn at
// a point (whose extent is not known here) counts as the whole window.
class EchoDrawContext : public ZyPainterDrawContext
{
public:
    EchoDrawContext(QPaintDevice* device, double scaleX, double scaleY);

    // The touched device rectangle, cut to the device; empty when nothing was drawn.
    QRect Damage() const;

    void LineTo(int x, int y) override;
    void Polyline(std::span<const ZyDrawPoint> points) override;
    void Polygon(std::span<const ZyDrawPoint> points) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) override;
    void Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY) override;
    void TextOut(int x, int y, const std::string& text) override;
    void DrawText(const std::string& text, const ZyDrawRect& r, unsigned format) override;
    void DrawPixels(int x, int y, int width, int height, std::span<const std::uint32_t> pixels) override;
    void DrawSmoothLines(std::span<const ZyDrawPoint> points, const ZySmoothPen& pen) override;
    void DrawSmoothPolygon(std::span<const ZyDrawPoint> points, const ZySmoothPen& pen) override;
    void FillSmoothPolygon(std::span<const ZyDrawPoint> points, std::uint32_t color) override;

private:
    void Touch(double left, double top, double right, double bottom, double penWidth);
    void TouchPoints(std::span<const ZyDrawPoint> points, double penWidth);

    QRect m_device;
    QRect m_damage;
};
