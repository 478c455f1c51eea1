/*
 * Converts points by the ratio of the whole-pixel page size to the logical one, not by the zoom
 * itself, so that the page's edges map onto each other exactly. Both setters end in Recompute,
 * which keeps the device size in step; the conversions only read.
 */
#include "ZoomMapping.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

int ZoomMapping::MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    // The product is taken in 64 bits, since two int factors can overflow an int. Rounding the
    // magnitude sends halves away from zero: 5 * 1 / 2 is (5 + 1) / 2 = 3, and -5 gives -3.
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const bool negative = (product < 0) != (c < 0);
    const std::int64_t magnitude = std::llabs(product);
    const std::int64_t divisor = std::llabs(static_cast<std::int64_t>(c));
    const std::int64_t rounded = (magnitude + divisor / 2) / divisor;
    return static_cast<int>(negative ? -rounded : rounded);
}

void ZoomMapping::SetLogicalExtent(QSize logical)
{
    m_logical = QSize(std::max(0, logical.width()), std::max(0, logical.height()));
    Recompute();
}

void ZoomMapping::SetZoom(int zoom)
{
    m_iZoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    Recompute();
}

void ZoomMapping::Recompute()
{
    // A width of 33 at zoom 20 gives 6.6, cut to 6, so ScaleX returns 6 / 33 and not 0.2.
    m_device = QSize(static_cast<int>(m_logical.width() * m_iZoom / 100.0),
                     static_cast<int>(m_logical.height() * m_iZoom / 100.0));
}

double ZoomMapping::ScaleX() const
{
    return m_logical.width() > 0 ? static_cast<double>(m_device.width()) / m_logical.width() : m_iZoom / 100.0;
}

double ZoomMapping::ScaleY() const
{
    return m_logical.height() > 0 ? static_cast<double>(m_device.height()) / m_logical.height() : m_iZoom / 100.0;
}

QPoint ZoomMapping::DeviceToLogical(QPoint device) const
{
    // An empty page maps by the zoom alone.
    if (m_device.width() <= 0 || m_device.height() <= 0)
        return QPoint(MulDiv(device.x(), 100, m_iZoom), MulDiv(device.y(), 100, m_iZoom));
    return QPoint(MulDiv(device.x(), m_logical.width(), m_device.width()),
                  MulDiv(device.y(), m_logical.height(), m_device.height()));
}

QPoint ZoomMapping::LogicalToDevice(QPoint logical) const
{
    if (m_logical.width() <= 0 || m_logical.height() <= 0)
        return QPoint(MulDiv(logical.x(), m_iZoom, 100), MulDiv(logical.y(), m_iZoom, 100));
    return QPoint(MulDiv(logical.x(), m_device.width(), m_logical.width()),
                  MulDiv(logical.y(), m_device.height(), m_logical.height()));
}
