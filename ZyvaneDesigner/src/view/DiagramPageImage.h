#pragma once

#include <cstdint>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

// The off-screen picture of the page the view paints from. A zoomed page
// can be far too large to keep whole (an A4 page at 1600 % is 11584 x 16384
// pixels, about 760 MB): up to kMaxPixels the image holds the whole zoomed
// page; above that, or when the whole page cannot be allocated, it holds only
// the visible part and is redrawn when the view scrolls. When even that
// cannot be allocated the image is null and nothing is drawn into it.
class DiagramPageImage
{
public:
    static constexpr std::int64_t kMaxPixels = 16LL * 1024 * 1024;

    // Replaces the image for the scrollable area `page` (device pixels; it
    // starts left of or above the page's corner when graphs lie there) seen
    // through a viewport of `viewport` pixels scrolled to `scroll`. The new
    // image is white and needs drawing.
    void Allocate(QRect page, QSize viewport, QPoint scroll);
    // For a windowed image: true when it no longer covers the viewport at
    // `scroll` and must be allocated and drawn again.
    bool NeedsMove(QRect page, QSize viewport, QPoint scroll) const;
    void Clear();

    bool IsNull() const { return m_image.isNull(); }
    bool IsWindowed() const { return m_bWindowed; }
    // The device point of the page at the image's top-left pixel.
    QPoint Origin() const { return m_origin; }
    // The device rectangle of the page the image holds.
    QRect Covered() const { return QRect(m_origin, m_image.size()); }
    QImage& Image() { return m_image; }
    const QImage& Image() const { return m_image; }

private:
    // The part of the page a windowed image holds.
    static QRect Window(QRect page, QSize viewport, QPoint scroll);

    QImage m_image;
    QPoint m_origin;
    bool m_bWindowed = false;
};
