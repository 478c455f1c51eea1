/*
 * Serves as paint device and paint engine at once, so a QPainter opened on it delivers shapes
 * instead of colouring pixels. updateState follows the painter's pen, brush, transform and
 * antialiasing, and drawPath and drawPolygon store a copy of them with each shape. Replay then
 * draws the pieces in the order they were recorded. metric answers the layout questions from the
 * resolution read in the constructor.
 */
#include "ZyTextOutlineRecorder.h"

#include <algorithm>
#include <climits>

#include <QPainter>

namespace
{
// Wide enough that no text is cut: the target's own clip applies on replay.
constexpr int kExtentPixels = 1 << 24;
} // namespace

// A resolution below 1 is raised to 1, because metric divides by it.
ZyTextOutlineRecorder::ZyTextOutlineRecorder(const QPaintDevice& like)
    : QPaintEngine(QPaintEngine::AllFeatures), m_dpiX(std::max(1, like.logicalDpiX())), m_dpiY(std::max(1, like.logicalDpiY()))
{
}

void ZyTextOutlineRecorder::Replay(QPainter& painter) const
{
    for (const Piece& piece : m_pieces)
    {
        painter.save();
        // Combined with the painter's own transform, not put in its place: the piece's transform
        // applies first, then the painter's. Without the save and restore around it, the
        // transforms would pile up from piece to piece.
        painter.setTransform(piece.transform, true);
        painter.setRenderHint(QPainter::Antialiasing, piece.antialiased);
        painter.setPen(piece.pen);
        painter.setBrush(piece.brush);
        painter.drawPath(piece.path);
        painter.restore();
    }
}

QPaintEngine* ZyTextOutlineRecorder::paintEngine() const
{
    // The device is its own engine; QPainter asks through a const device.
    return const_cast<ZyTextOutlineRecorder*>(this);
}

bool ZyTextOutlineRecorder::begin(QPaintDevice*)
{
    // False would make QPainter refuse to start. Pieces already recorded are kept, so painting a
    // second time adds to them.
    return true;
}

bool ZyTextOutlineRecorder::end()
{
    return true;
}

void ZyTextOutlineRecorder::updateState(const QPaintEngineState& state)
{
    // Only the parts flagged as changed are read; the others keep their last value.
    const DirtyFlags dirty = state.state();
    if (dirty & DirtyPen)
        m_pen = state.pen();
    if (dirty & DirtyBrush)
        m_brush = state.brush();
    if (dirty & DirtyTransform)
        m_transform = state.transform();
    if (dirty & DirtyHints)
        m_antialiased = state.renderHints().testFlag(QPainter::Antialiasing);
}

void ZyTextOutlineRecorder::drawPath(const QPainterPath& path)
{
    m_pieces.push_back({path, m_pen, m_brush, m_transform, m_antialiased});
}

void ZyTextOutlineRecorder::drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode)
{
    // Underlines and strike-outs come as lines.
    if (pointCount <= 0)
        return;
    QPainterPath path(points[0]);
    for (int i = 1; i < pointCount; ++i)
        path.lineTo(points[i]);
    if (mode == PolylineMode)
    {
        // An open line gets no brush, or the area between its ends would be filled.
        m_pieces.push_back({path, m_pen, Qt::NoBrush, m_transform, m_antialiased});
        return;
    }
    path.closeSubpath();
    // Convex outlines also take the odd-even rule, which fills them the same way.
    path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    m_pieces.push_back({path, m_pen, m_brush, m_transform, m_antialiased});
}

void ZyTextOutlineRecorder::drawPixmap(const QRectF&, const QPixmap&, const QRectF&)
{
    // Text never comes as a picture here: glyphs arrive as paths.
}

QPaintEngine::Type ZyTextOutlineRecorder::type() const
{
    return QPaintEngine::User;
}

int ZyTextOutlineRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric)
    {
    case PdmWidth:
    case PdmHeight:
        return kExtentPixels;
    case PdmWidthMM:
        // At 96 dpi this gives 4438971 mm. Even at 1 dpi the result still fits an int.
        return static_cast<int>(kExtentPixels * 25.4 / m_dpiX);
    case PdmHeightMM:
        return static_cast<int>(kExtentPixels * 25.4 / m_dpiY);
    case PdmDpiX:
    case PdmPhysicalDpiX:
        return m_dpiX;
    case PdmDpiY:
    case PdmPhysicalDpiY:
        return m_dpiY;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return INT_MAX;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // The same ratio of 1, in Qt's fixed-point form; the two answers must agree.
        return static_cast<int>(devicePixelRatioFScale());
    default:
        return 0;
    }
}
