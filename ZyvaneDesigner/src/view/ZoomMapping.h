#pragma once

#include <QPoint>
#include <QSize>

// The page's two coordinate systems: logical units (297/1024 mm, the unit of
// every graph and tool point) and device pixels at the current zoom. Point
// conversions round as the anisotropic mapping of the original platform did
// (a multiply-then-divide rounded half away from zero), so a click lands on
// the same logical point there and here.
class ZoomMapping
{
public:
    static constexpr int kMinZoom = 20;
    static constexpr int kMaxZoom = 1600;
    static constexpr int kZoomStep = 20;
    static constexpr int kDefaultZoom = 100;
    // a * b / c rounded half away from zero; -1 for c = 0.
    static int MulDiv(int a, int b, int c);

    void SetLogicalExtent(QSize logical);
    // Clamped to 20..1600.
    void SetZoom(int zoom);

    int Zoom() const { return m_iZoom; }
    QSize LogicalExtent() const { return m_logical; }
    // The zoomed page: logical size x zoom / 100, truncated.
    QSize DeviceExtent() const { return m_device; }
    double ScaleX() const;
    double ScaleY() const;

    QPoint DeviceToLogical(QPoint device) const;
    QPoint LogicalToDevice(QPoint logical) const;

private:
    void Recompute();

    QSize m_logical{0, 0};
    QSize m_device{0, 0};
    int m_iZoom = kDefaultZoom;
};
