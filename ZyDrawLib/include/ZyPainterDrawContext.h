#pragma once

#include <functional>
#include <vector>

#include <QFont>
#include <QPainter>
#include <QPolygon>
#include <QRawFont>
#include <QTransform>

#include "ZyDrawContext.h"

class QPaintDevice;
class QPainterPath;

// Draws on any QPaintDevice with QPainter; the diagram view's backing store,
// bitmap export and printing all go through it. Figures are drawn aliased so
// that every pixel is either painted or not, which keeps XOR echoes exact.
class ZyPainterDrawContext : public ZyDrawContext
{
public:
    explicit ZyPainterDrawContext(QPaintDevice* device);
    ~ZyPainterDrawContext() override;

    void SaveState() override;
    void RestoreState() override;

    void GetTextMetrics(ZyTextMetric& metrics) override;
    // The advance of the text as DrawText lays it out, or its ink where that
    // reaches further (an italic overhang), rounded up.
    int GetTextWidth(const std::string& text) override;
    // Each line as Qt lays it out with the fonts that draw its characters.
    int GetTextLineHeight(const std::string& text) override;

    // The Qt font a stored logical font is drawn with: the face name goes
    // through substitutes for faces this system lacks ("MS Sans Serif" and kin).
    static QFont MakeFont(const ZyLogFont& font);
    // Faces the stored fonts name that this system has no copy of, with the
    // installed families that stand in for them (once per process).
    static void InstallFaceSubstitutes();

protected:
    void DrawFigure(const ZyFigure& figure) override;
    void ChangeTransform(const ZyTransformStep& step) override;
    // The map from logical units to device pixels that figures are drawn through.
    QTransform CurrentTransform() const;

private:
    // The figures that DrawFigure hands on; a line is a polyline of its two ends.
    void PaintPolyline(const ZyFigure& figure);
    void PaintPolygon(const ZyFigure& figure);
    void PaintRectangle(const ZyFigure& figure);
    void PaintEllipse(const ZyFigure& figure);
    void PaintRoundRect(const ZyFigure& figure);
    void PaintArc(const ZyFigure& figure);
    void PaintTextAt(const ZyFigure& figure);
    void PaintTextInBox(const ZyFigure& figure);
    void PaintPixels(const ZyFigure& figure);
    // The anti-aliased connector drawing: lines, polygon outline or fill.
    void PaintSmooth(const ZyFigure& figure);
    void PaintOpenArrow(std::span<const ZyDrawPoint> points, const ZySmoothPen& pen);

    // Paints the inside (fill) and the outline of one figure, in logical
    // units. The outline is either a curve or a chain of points through pixel
    // positions (closed or open).
    void PaintFigure(const QPainterPath& fill, const QPainterPath& curve, const std::vector<QPointF>& outline,
                     bool closed);
    // The pixels of a one-pixel outline on the device, split into the pen's
    // dashes and the gaps between them.
    void RasteriseOutline(const std::vector<QPointF>& outline, bool closed, QPolygon& ink, QPolygon& gaps) const;
    // The target painter and the map from device pixels to its coordinates.
    using PaintFunction = std::function<void(QPainter&, const QTransform&)>;
    // Runs paint straight onto the device in copy mode, through a layer
    // XORed once onto the device otherwise.
    void PaintWithRop(const QRectF& logicalBounds, const PaintFunction& paint);
    QPen MakeQtPen(bool closedFigure) const;
    QBrush MakeQtBrush() const;
    void ApplyBackground(QPainter& painter) const;
    void DrawTextIn(const QRectF& box, int flags, const std::string& text, bool clip);
    // The Qt font of the selected logical font, made once per font.
    const QFont& SelectedQtFont();
    // The face that font names, without the fonts Qt falls back to.
    const QRawFont& SelectedRawFont();

    // Whether the device is a raster image, whose pixels the drawing places
    // one by one; a printer or a recording gets lines and fills as such.
    bool DrawsOnRasterImage() const;
    // Whole-pixel shortcuts for copy mode on a raster image under a
    // whole-pixel translation:
    // solid fills and solid one-pixel outlines of axis-aligned figures are
    // filled as integer rectangles, which gives the pixels the general path
    // gives them without walking the outline pixel by pixel. Each returns
    // false, having drawn nothing, when its figure does not qualify.
    bool CanUseIntegerPrimitives() const;
    bool RectangleByIntegerFills(int left, int top, int right, int bottom);
    bool OutlineByIntegerFills(const std::vector<QPointF>& outline, bool closed);
    // Fills [x0, x1) x [y0, y1) in logical units, cut to the device.
    void FillSpan(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, const QColor& color);

    QPainter m_painter;
    std::vector<QTransform> m_transforms;
    std::vector<std::size_t> m_transformDepthAtSave;
    bool m_hasQtFont = false;
    ZyLogFont m_qtFontSource;
    QFont m_qtFont;
    bool m_hasRawFont = false;
    QFont m_rawFontOf;
    QRawFont m_rawFont;
};
