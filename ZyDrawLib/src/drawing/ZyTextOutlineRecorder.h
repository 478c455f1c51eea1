#pragma once

#include <vector>

#include <QBrush>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

class QPainter;

// A paint device that keeps what is drawn on it as outlines: text drawn here
// is laid out as on the device it stands for and becomes the glyphs' paths.
// A print preview records each run of text as a string and lays it out anew
// when the page is shown, each run on its own: a run of Chinese letters then
// loses the line's baseline. Outlines keep every glyph where the line put it.
class ZyTextOutlineRecorder : public QPaintDevice, public QPaintEngine
{
public:
    // Lays text out at the resolution of like.
    explicit ZyTextOutlineRecorder(const QPaintDevice& like);

    // Draws what was recorded onto painter, through its own transform.
    void Replay(QPainter& painter) const;

    QPaintEngine* paintEngine() const override;
    bool begin(QPaintDevice* device) override;
    bool end() override;
    void updateState(const QPaintEngineState& state) override;
    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) override;
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override;
    Type type() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    struct Piece
    {
        QPainterPath path;
        QPen pen;
        QBrush brush;
        QTransform transform;
        bool antialiased = false;
    };

    int m_dpiX;
    int m_dpiY;
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
    bool m_antialiased = false;
    std::vector<Piece> m_pieces;
};
