/*
 * Keeps the page picture within a pixel limit by holding either the whole page or a window of it.
 * Allocate tries the whole page first and falls back to Window; NeedsMove computes the same Window
 * again to see whether scrolling has left the image behind. The caller has to draw after each
 * Allocate.
 */
#include "DiagramPageImage.h"

#include <algorithm>

namespace {

QImage WhiteImage(QSize size)
{
    if (size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_RGB32);
    if (!image.isNull())
        image.fill(Qt::white);
    return image;
}

} // namespace

void DiagramPageImage::Allocate(QRect page, QSize viewport, QPoint scroll)
{
    m_image = QImage();
    m_origin = QPoint(0, 0);
    m_bWindowed = false;
    if (page.isEmpty())
        return;
    // Multiplied in 64 bits, as the product can exceed an int.
    const std::int64_t pixels = static_cast<std::int64_t>(page.width()) * page.height();
    if (pixels <= kMaxPixels) {
        m_image = WhiteImage(page.size());
        if (!m_image.isNull()) {
            m_origin = page.topLeft();
            return;
        }
    }
    m_bWindowed = true;
    const QRect window = Window(page, viewport, scroll);
    m_origin = window.topLeft();
    // If this fails, the null image covers an empty rectangle that matches no window, so NeedsMove
    // stays true.
    if (static_cast<std::int64_t>(window.width()) * window.height() <= kMaxPixels)
        m_image = WhiteImage(window.size());
}

QRect DiagramPageImage::Window(QRect page, QSize viewport, QPoint scroll)
{
    // The visible part only, never more than the page itself.
    const QSize visible(std::clamp(viewport.width(), 1, page.width()), std::clamp(viewport.height(), 1, page.height()));
    // The window stops at the page's edge: page 0 to 5000, viewport 800 and scroll 4500 give 4200.
    const QPoint origin(std::clamp(scroll.x(), page.left(), page.left() + page.width() - visible.width()),
                        std::clamp(scroll.y(), page.top(), page.top() + page.height() - visible.height()));
    return QRect(origin, visible);
}

bool DiagramPageImage::NeedsMove(QRect page, QSize viewport, QPoint scroll) const
{
    return m_bWindowed && Covered() != Window(page, viewport, scroll);
}

void DiagramPageImage::Clear()
{
    m_image = QImage();
    m_origin = QPoint(0, 0);
    m_bWindowed = false;
}
