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

protected:
    void DrawFigure(const ZyFigure& figure) override;

private:
    void Touch(double left, double top, double right, double bottom, double penWidth);
    void TouchPoints(std::span<const ZyDrawPoint> points, double penWidth);

    QRect m_device;
    QRect m_damage;
};
