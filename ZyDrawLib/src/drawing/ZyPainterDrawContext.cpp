/*
 * Draws figures with a QPainter, matching the pixel coverage of the stored drawings rather than
 * Qt's own. DrawFigure sends each figure to a painter for its kind; the plain shapes become a fill
 * path plus a border and meet in PaintFigure, which picks integer fills, its own pixel walk or a
 * Qt stroke. PaintWithRop then puts the result on the device, through a layer in XOR mode. Text,
 * pixel blocks and smooth figures skip that route and draw on the painter directly. Pen, brush,
 * font and colours come from the base class, while transform and clip live in the painter, so both
 * sides must be saved and restored together.
 */
#include "ZyPainterDrawContext.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <mutex>
#include <numbers>

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygonF>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>

#include "ZyFigure.h"
#include "ZyTextMetric.h"
#include "ZyTextOutlineRecorder.h"
#include "ZyTransformStep.h"

namespace
{
// Red sits in the low byte, green in the next and blue above it, so 0x0000FF is pure red. The top
// byte is ignored and the result is opaque.
QColor ToQColor(std::uint32_t color)
{
    return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu));
}

QPolygonF ToPolygon(std::span<const ZyDrawPoint> points, double shift = 0.0)
{
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const ZyDrawPoint& p : points)
        polygon << QPointF(p.x + shift, p.y + shift);
    return polygon;
}

// Dash lengths of the styled pens, in pen widths.
QList<qreal> DashPattern(int style)
{
    // Entries alternate between drawn and skipped lengths, beginning with a drawn one, and each
    // list has an even count so that it repeats in step. Qt reads them as pen widths;
    // RasteriseOutline reads the same numbers as pixels, so style 1 gives 18 pixels on and 6 off.
    switch (style)
    {
    case 1:
        return {18, 6};
    case 2:
        return {3, 3};
    case 3:
        return {9, 6, 3, 6};
    case 4:
        return {9, 3, 3, 3, 3, 3};
    case 8:
        // Every other pixel: the alternate pen. Style 7, a user style with no
        // pattern of its own, stays solid.
        return {1, 1};
    // An empty list means a solid line, both for MakeQtPen and for RasteriseOutline, whose period
    // then stays 0.
    default:
        return {};
    }
}

// Font sizes beyond this many pixels come only from damaged or hostile files;
// drawing them would rasterise glyphs the size of a poster.
constexpr int kMaxFontPixels = 2048;

// Wider pens only come from damaged or hostile files.
constexpr int kMaxPenWidth = 1024;

QString ToQString(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

void ZyPainterDrawContext::InstallFaceSubstitutes()
{
    static std::once_flag once;
    // Qt keeps one substitution table for the whole process, so a single run serves every context.
    // call_once also holds back other threads until the lists are in place.
    std::call_once(once, [] {
        const QStringList sans = {"DejaVu Sans", "Liberation Sans", "Noto Sans", "FreeSans"};
        const QStringList serif = {"DejaVu Serif", "Liberation Serif", "Noto Serif", "FreeSerif"};
        const QStringList mono = {"DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono", "FreeMono"};
        const QStringList cjk = {"Noto Sans CJK SC", "WenQuanYi Zen Hei", "AR PL UMing CN", "DejaVu Sans"};
        for (const char* face : {"MS Sans Serif", "Microsoft Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2", "Arial",
                                 "Tahoma", "Verdana", "Segoe UI", "System"})
            QFont::insertSubstitutions(QString::fromLatin1(face), sans);
        for (const char* face : {"Times New Roman", "MS Serif", "Georgia"})
            QFont::insertSubstitutions(QString::fromLatin1(face), serif);
        for (const char* face : {"Courier New", "Courier", "Consolas", "Lucida Console", "Fixedsys"})
            QFont::insertSubstitutions(QString::fromLatin1(face), mono);
        // Some of these names are UTF-8 byte sequences, so this loop needs fromUtf8 where the
        // others manage with fromLatin1.
        for (const char* face : {"SimSun", "NSimSun", "SimHei", "Microsoft YaHei", "\xE5\xAE\x8B\xE4\xBD\x93",
                                 "\xE6\x96\xB0\xE5\xAE\x8B\xE4\xBD\x93", "\xE9\xBB\x91\xE4\xBD\x93",
                                 "\xE5\xBE\xAE\xE8\xBD\xAF\xE9\x9B\x85\xE9\xBB\x91"})
            QFont::insertSubstitutions(QString::fromUtf8(face), cjk);
    });
}

ZyPainterDrawContext::ZyPainterDrawContext(QPaintDevice* device)
{
    InstallFaceSubstitutes();
    // The device must outlive this object, because the destructor still ends the painter on it.
    // begin can fail and leave the painter inactive; the paint methods test for that before they
    // draw.
    m_painter.begin(device);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
}

ZyPainterDrawContext::~ZyPainterDrawContext()
{
    if (m_painter.isActive())
        m_painter.end();
}

// The face name and the style hint choose the family, lfHeight the pixel size. An empty name keeps
// the application's default family.
QFont ZyPainterDrawContext::MakeFont(const ZyLogFont& logFont)
{
    InstallFaceSubstitutes();
    // A name that fills the whole array may have no terminating zero, so the search stops at the
    // array's size.
    const std::size_t faceLength = strnlen(logFont.lfFaceName, ZyLogFont::kFaceNameSize);
    QFont font;
    if (faceLength > 0)
        font.setFamily(QString::fromUtf8(logFont.lfFaceName, static_cast<qsizetype>(faceLength)));
    // The high nibble holds the family class. It only steers Qt's choice when the named face
    // cannot be found; 0, 0x20 and unknown values ask for sans serif.
    switch (logFont.lfPitchAndFamily & 0xF0)
    {
    case 0x10:
        font.setStyleHint(QFont::Serif);
        break;
    case 0x30:
        font.setStyleHint(QFont::Monospace);
        break;
    case 0x40:
        font.setStyleHint(QFont::Cursive);
        break;
    case 0x50:
        font.setStyleHint(QFont::Decorative);
        break;
    default:
        font.setStyleHint(QFont::SansSerif);
        break;
    }
    if ((logFont.lfPitchAndFamily & 0x03) == 1)
        font.setFixedPitch(true);
    // A negative height is the character height, a positive one the cell
    // height (character plus internal leading), 0 the default size.
    const std::int64_t height = logFont.lfHeight;
    // Widening to 64 bits first lets the smallest 32-bit height be negated without overflow. The
    // result lies between 0 and kMaxFontPixels.
    const int requested = static_cast<int>(std::clamp<std::int64_t>(height < 0 ? -height : height, 0, kMaxFontPixels));
    font.setPixelSize(requested == 0 ? 16 : requested);
    if (height > 0)
    {
        // For a cell height the font is measured at the requested size and then shrunk in
        // proportion. If 20 is asked for and the font measures 24, it gets 20 * 20 / 24 = 16
        // pixels. The clamp above keeps the product within an int.
        const int cell = QFontMetrics(font).height();
        if (cell > requested)
            font.setPixelSize(std::max(1, requested * requested / cell));
    }
    // A weight of 0 or less counts as unspecified and becomes 400, the normal weight; the rest is
    // held to 1..1000, the range Qt accepts.
    const int weight = logFont.lfWeight <= 0 ? 400 : std::clamp(static_cast<int>(logFont.lfWeight), 1, 1000);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(logFont.lfItalic != 0);
    font.setUnderline(logFont.lfUnderline != 0);
    font.setStrikeOut(logFont.lfStrikeOut != 0);
    // Without kerning a character keeps its own advance whatever its neighbour is.
    font.setKerning(false);
    return font;
}

void ZyPainterDrawContext::SaveState()
{
    ZyDrawContext::SaveState();
    m_painter.save();
    // Only the depth of the transform stack is noted. If it holds 2 entries now and 3 more are
    // pushed later, RestoreState cuts the 5 back to 2.
    m_transformDepthAtSave.push_back(m_transforms.size());
}

void ZyPainterDrawContext::RestoreState()
{
    // A restore without a matching save is ignored as a whole, so base class, painter and
    // transform stack stay in step.
    if (m_transformDepthAtSave.empty())
        return;
    ZyDrawContext::RestoreState();
    m_painter.restore();
    // Pops since the save may have left fewer entries than were noted; taking the smaller number
    // keeps resize from adding identity transforms. Entries popped in between do not come back.
    m_transforms.resize(std::min(m_transforms.size(), m_transformDepthAtSave.back()));
    m_transformDepthAtSave.pop_back();
}

// Translate, Rotate and Scale act in the coordinates already in force: after a translation by 10
// and a scale by 2, x = 3 lands on 3 * 2 + 10 = 16. Push and Pop cover the transform alone, so a
// clip set between them lasts until RestoreState.
void ZyPainterDrawContext::ChangeTransform(const ZyTransformStep& step)
{
    switch (step.kind)
    {
    case ZyTransformStep::Push:
        m_transforms.push_back(m_painter.transform());
        break;
    case ZyTransformStep::Pop:
        // A Pop with nothing pushed leaves the transform as it is.
        if (m_transforms.empty())
            break;
        m_painter.setTransform(m_transforms.back());
        m_transforms.pop_back();
        break;
    case ZyTransformStep::Translate:
        m_painter.translate(step.x, step.y);
        break;
    // The angle arrives in radians and counts counter-clockwise, so pi / 2 becomes -90 degrees for
    // Qt.
    case ZyTransformStep::Rotate:
        // Qt turns clockwise on screen for positive degrees.
        m_painter.rotate(-step.x * 180.0 / std::numbers::pi);
        break;
    case ZyTransformStep::Scale:
        m_painter.scale(step.x, step.y);
        break;
    case ZyTransformStep::Clip:
    {
        const ZyDrawRect& r = step.clip;
        // A box with swapped sides counts as empty rather than being turned round. Once a clip is
        // in force a new one can only narrow it; only a RestoreState widens it again.
        const QRectF box(r.left, r.top, std::max(0, r.Width()), std::max(0, r.Height()));
        m_painter.setClipRect(box, m_painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        break;
    }
    }
}

QTransform ZyPainterDrawContext::CurrentTransform() const
{
    return m_painter.transform();
}

// Keeps one Qt font together with the log font it was made from. The reference refers to the cache
// itself, so its contents change when another font is selected and asked for.
const QFont& ZyPainterDrawContext::SelectedQtFont()
{
    // Making a Qt font resolves its family and may measure it; graphs draw
    // many texts in one font.
    if (!m_hasQtFont || !SameFont(m_qtFontSource, GetFont()))
    {
        m_qtFontSource = GetFont();
        m_qtFont = MakeFont(m_qtFontSource);
        m_hasQtFont = true;
    }
    return m_qtFont;
}

// Going through SelectedQtFont first brings that cache up to date; the raw font is then rebuilt
// only if the Qt font differs from the one it was made from.
const QRawFont& ZyPainterDrawContext::SelectedRawFont()
{
    const QFont& font = SelectedQtFont();
    if (!m_hasRawFont || m_rawFontOf != font)
    {
        m_rawFont = QRawFont::fromFont(font);
        m_rawFontOf = font;
        m_hasRawFont = true;
    }
    return m_rawFont;
}

void ZyPainterDrawContext::GetTextMetrics(ZyTextMetric& metrics)
{
    const ZyLogFont& logFont = GetFont();
    const QFont font = SelectedQtFont();
    const QFontMetrics fm(font, m_painter.device());
    metrics.tmHeight = fm.height();
    metrics.tmAscent = fm.ascent();
    metrics.tmDescent = fm.descent();
    // The part of the line height beyond the character size: a height of 19 at pixel size 16 gives
    // 3. This relies on MakeFont sizing fonts in pixels, as Qt reports -1 for a font sized in
    // points.
    metrics.tmInternalLeading = std::max(0, fm.height() - font.pixelSize());
    metrics.tmExternalLeading = std::max(0, fm.leading());
    metrics.tmAveCharWidth = fm.averageCharWidth();
    metrics.tmMaxCharWidth = std::max(fm.maxWidth(), fm.averageCharWidth());
    metrics.tmWeight = font.weight();
    metrics.tmOverhang = 0;
    const QPaintDevice* device = m_painter.device();
    // An inactive painter has no device, and 96 stands in for its resolution.
    metrics.tmDigitizedAspectX = device ? device->logicalDpiX() : 96;
    metrics.tmDigitizedAspectY = device ? device->logicalDpiY() : 96;
    metrics.tmFirstChar = 32;
    metrics.tmLastChar = 255;
    metrics.tmDefaultChar = 128;
    metrics.tmBreakChar = 32;
    metrics.tmItalic = font.italic() ? 1 : 0;
    metrics.tmUnderlined = font.underline() ? 1 : 0;
    metrics.tmStruckOut = font.strikeOut() ? 1 : 0;
    // The low bit set means a variable-pitch font; the high nibble is the family.
    const bool fixedPitch = (logFont.lfPitchAndFamily & 0x03) == 1;
    // A missing family is reported as 0x20; MakeFont treats both values as sans serif. So 0x31 is
    // reported as 0x30, fixed pitch, and 0x12 as 0x11, variable pitch.
    const int family = (logFont.lfPitchAndFamily & 0xF0) != 0 ? (logFont.lfPitchAndFamily & 0xF0) : 0x20;
    metrics.tmPitchAndFamily = static_cast<std::uint8_t>(family | (fixedPitch ? 0 : 1));
    metrics.tmCharSet = logFont.lfCharSet;
}

int ZyPainterDrawContext::GetTextWidth(const std::string& text)
{
    if (text.empty())
        return 0;
    const QFontMetricsF fm(SelectedQtFont(), m_painter.device());
    const QString shown = ToQString(text);
    // The advance is where the next character would start, but the ink of a slanted last letter
    // can reach further, so the larger value counts. An advance of 40.2 with ink up to 41.5 gives
    // 42.
    const qreal width = std::max(fm.horizontalAdvance(shown), fm.boundingRect(shown).right());
    // Two widths at the upper limit still add up within an int.
    return static_cast<int>(std::clamp<qreal>(std::ceil(width), 0, INT_MAX / 2));
}

// Returns the height of the tallest single line, not the sum of the lines, and never less than the
// font's own height plus leading. An empty text gets the font's own height, since the character
// test holds for an empty list.
int ZyPainterDrawContext::GetTextLineHeight(const std::string& text)
{
    const QFont& font = SelectedQtFont();
    const QFontMetrics fm(font, m_painter.device());
    const int leading = std::max(0, fm.leading());
    const int own = fm.height() + leading;
    QString shown = ToQString(text);
    // Only characters the font's own face lacks come from another font: a
    // text of its own characters keeps its line, without a layout. (The
    // font's metrics would answer for its fallback fonts too.)
    const QRawFont& face = SelectedRawFont();
    // Whole code points are tested rather than UTF-16 units; a character stored as a surrogate
    // pair would otherwise look like two that the face lacks.
    const QList<uint> characters = shown.toUcs4();
    if (std::all_of(characters.begin(), characters.end(),
                    [&face](uint c) { return c == u'\n' || c == u'\r' || c == u'\t' || face.supportsCharacter(c); }))
        return own;
    // As DrawText lays it out: each line break starts a line of its own.
    shown.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(shown, font, m_painter.device());
    QTextOption option;
    // With wrapping off, only the line separators put in above start a new line.
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    int tallest = own;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A line is laid out when it gets its width, so this has to come before its ascent and
        // descent are read.
        line.setLineWidth(1.0e6);
        // Rounded as QFontMetrics rounds the font's own height.
        const long long height = std::llround(line.ascent()) + std::llround(line.descent()) + leading;
        // Using the tallest height so far as the lower limit makes the clamp a running maximum:
        // from 18, lines of 22 and 20 give 22 and 22.
        tallest = static_cast<int>(std::clamp<long long>(height, tallest, INT_MAX / 2));
    }
    layout.endLayout();
    return tallest;
}

// Turns the selected pen into a Qt pen. The flag matters only for pens wider than one: closed
// figures get sharp corners, open lines rounded ends and joins.
QPen ZyPainterDrawContext::MakeQtPen(bool closedFigure) const
{
    const ZyPen& pen = GetPen();
    if (pen.style == ZyPen::Null)
        return QPen(Qt::NoPen);
    QPen qpen(ToQColor(pen.color));
    if (pen.width <= 1)
    {
        // One device pixel whatever the zoom; a flat cap leaves out a line's end pixel.
        qpen.setWidth(1);
        qpen.setCosmetic(true);
        qpen.setCapStyle(Qt::FlatCap);
        qpen.setJoinStyle(Qt::MiterJoin);
    }
    else
    {
        // Unlike the one-pixel pen, this one is not cosmetic, so its width scales with the
        // transform.
        qpen.setWidth(std::min(pen.width, kMaxPenWidth));
        // Qt puts the cap on every dash too. At these widths a 3 and 3 pattern therefore shows
        // dashes of about 4 pen widths with gaps of 2.
        qpen.setCapStyle(closedFigure ? Qt::SquareCap : Qt::RoundCap);
        qpen.setJoinStyle(closedFigure ? Qt::MiterJoin : Qt::RoundJoin);
    }
    const QList<qreal> dashes = DashPattern(pen.style);
    if (!dashes.isEmpty())
        qpen.setDashPattern(dashes);
    return qpen;
}

QBrush ZyPainterDrawContext::MakeQtBrush() const
{
    const ZyBrush& brush = GetBrush();
    if (brush.kind == ZyBrush::KindNull)
        return QBrush(Qt::NoBrush);
    if (brush.kind == ZyBrush::KindHatch)
    {
        static constexpr Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                                     Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        // The hatch number is the index into the table above. Any number outside 0..5 drops
        // through to a solid brush of the same colour.
        if (brush.hatch >= 0 && brush.hatch < 6)
            return QBrush(ToQColor(brush.color), hatches[brush.hatch]);
    }
    return QBrush(ToQColor(brush.color), Qt::SolidPattern);
}

// The painter is a parameter because in XOR mode the figure is drawn by the layer's own painter,
// which inherits nothing from m_painter.
void ZyPainterDrawContext::ApplyBackground(QPainter& painter) const
{
    painter.setBackgroundMode(GetBkMode() == Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    painter.setBackground(QBrush(ToQColor(GetBkColor())));
}

// Runs the paint function on the device or on a layer. Its second argument maps device pixels to
// the target: the identity on the device, a shift on the layer. With the layer's corner at (100,
// 50), device pixel (103, 52) is layer pixel (3, 2). The bounds are logical and need not allow for
// the pen.
void ZyPainterDrawContext::PaintWithRop(const QRectF& logicalBounds, const PaintFunction& paint)
{
    if (!m_painter.isActive())
        return;
    if (GetROP2() != RopXor)
    {
        // The paint function may change pen, brush and transform as it likes; the restore below
        // undoes it all.
        m_painter.save();
        m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        ApplyBackground(m_painter);
        paint(m_painter, QTransform());
        m_painter.restore();
        return;
    }

    // XOR: the figure is first painted into a transparent layer, so that a
    // pixel both filled and outlined is XORed once, as the device would do
    // it; then the layer is XORed onto the device. Transparent pixels of the
    // layer are zero and leave the device as it is.
    const QPaintDevice* device = m_painter.device();
    // The bounds describe the geometry without its pen, so they grow by enough for the pen's half
    // width, caps and joins. A pen 5 wide adds 5 * 2 + 2 = 12 on each side.
    const double pad = std::clamp(GetPen().width, 1, kMaxPenWidth) * 2.0 + 2.0;
    QRect area = m_painter.transform().mapRect(logicalBounds.adjusted(-pad, -pad, pad, pad)).toAlignedRect();
    // Cutting to the device keeps the layer no larger than the device, however far the figure
    // reaches. A figure wholly outside needs no layer at all.
    area &= QRect(0, 0, device->width(), device->height());
    if (area.isEmpty())
        return;
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(0);
    {
        // The enclosing block ends this painter before the finished layer is drawn.
        QPainter layerPainter(&layer);
        layerPainter.setRenderHint(QPainter::Antialiasing, false);
        const QTransform toLayer =
            m_painter.transform() * QTransform::fromTranslate(-area.left(), -area.top());
        // The layer's painter starts without a clip. The clip region comes in logical coordinates,
        // so it is mapped to device pixels and set while only the shift to the layer is active.
        // The full transform follows afterwards and does not move a clip already set.
        if (m_painter.hasClipping())
        {
            layerPainter.setTransform(QTransform::fromTranslate(-area.left(), -area.top()));
            layerPainter.setClipRegion(m_painter.transform().map(m_painter.clipRegion()));
        }
        layerPainter.setTransform(toLayer);
        ApplyBackground(layerPainter);
        paint(layerPainter, QTransform::fromTranslate(-area.left(), -area.top()));
    }
    m_painter.save();
    // The layer already holds device pixels with the clip applied, so neither the transform nor
    // the clip may act on it a second time.
    m_painter.resetTransform();
    m_painter.setClipping(false);
    m_painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    m_painter.drawImage(area.topLeft(), layer);
    m_painter.restore();
}

// The border comes either as a ready curve or as corner points in `outline`, which win if both are
// given. Corner points allow a one-pixel border on an image to be placed pixel by pixel; on other
// devices, and for wider pens, they are turned into a path for Qt to stroke. A non-empty outline
// needs at least two points, since the open case reads the last two.
void ZyPainterDrawContext::PaintFigure(const QPainterPath& fill, const QPainterPath& curve,
                                       const std::vector<QPointF>& outline, bool closed)
{
    if (!m_painter.isActive())
        return;
    const QPen pen = MakeQtPen(closed);
    const QBrush brush = MakeQtBrush();
    if (pen.style() == Qt::NoPen && brush.style() == Qt::NoBrush)
        return;
    // Widths of 0 and below count as one pixel, as they do in MakeQtPen.
    const bool onePixel = pen.style() != Qt::NoPen && GetPen().width <= 1 && !outline.empty();
    const bool pixelLine = onePixel && DrawsOnRasterImage();
    QPainterPath stroke = curve;
    if (!outline.empty() && !pixelLine)
    {
        // A one-pixel line drawn as a line runs through the centres of the
        // pixels it would cover on an image, as curved outlines do.
        const QPointF centre = onePixel ? QPointF(0.5, 0.5) : QPointF();
        QPolygonF polygon;
        polygon.reserve(static_cast<qsizetype>(outline.size()));
        for (const QPointF& p : outline)
            polygon << p + centre;
        if (onePixel && !closed)
        {
            // An open line leaves out its last pixel: it ends one pixel step short.
            const QPointF step = outline.back() - outline[outline.size() - 2];
            // The larger distance is the number of pixel steps. A last segment from (0, 0) to (10,
            // 4) has 10 steps, so its end moves back by (1, 0.4). One shorter than a step is left
            // alone.
            const qreal steps = std::max(std::fabs(step.x()), std::fabs(step.y()));
            if (steps >= 1.0)
                polygon.back() -= step / steps;
        }
        stroke = QPainterPath();
        stroke.addPolygon(polygon);
        if (closed)
            stroke.closeSubpath();
    }
    QRectF bounds = fill.boundingRect().united(stroke.boundingRect());
    // For a pixel line the stroke path is empty, so the points themselves must supply the bounds.
    // Each counts as a 1 by 1 box because united() ignores a rectangle with neither width nor
    // height.
    for (const QPointF& p : outline)
        bounds = bounds.united(QRectF(p, QSizeF(1, 1)));

    // The shortcut paints at once, so it is open only to figures without a fill, which would have
    // to lie beneath the outline. If it returns false nothing has been painted yet.
    if (pixelLine && fill.isEmpty() && OutlineByIntegerFills(outline, closed))
        return;

    // One-pixel lines are rasterised here in device pixels, so that each
    // segment includes its first pixel and leaves out its last one whatever
    // its direction, and styles count pixels as the files' line styles mean.
    QPolygon ink;
    QPolygon gaps;
    if (pixelLine)
        RasteriseOutline(outline, closed, ink, gaps);

    // The fill goes first and the outline over it; in XOR mode both land in the same layer, where
    // the outline replaces the fill beneath it.
    PaintWithRop(bounds, [&](QPainter& painter, const QTransform& deviceToTarget) {
        if (brush.style() != Qt::NoBrush && !fill.isEmpty())
        {
            painter.setPen(Qt::NoPen);
            painter.setBrush(brush);
            painter.drawPath(fill);
        }
        if (pen.style() == Qt::NoPen)
            return;
        if (!pixelLine)
        {
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(stroke);
            return;
        }
        // The points are device pixels already, and the logical transform would move them a second
        // time.
        painter.setTransform(deviceToTarget);
        QPen dot(pen.color());
        dot.setWidth(1);
        dot.setCosmetic(true);
        // Gaps are coloured only in opaque background mode, and before the ink, so that a pixel
        // which is a gap of one segment and ink of another ends up inked.
        if (!gaps.isEmpty() && GetBkMode() == Opaque)
        {
            dot.setColor(ToQColor(GetBkColor()));
            painter.setPen(dot);
            painter.drawPoints(gaps);
            dot.setColor(pen.color());
        }
        painter.setPen(dot);
        painter.drawPoints(ink);
    });
}

// Pixels are placed one by one only on images; other devices receive their lines as paths. The
// active test comes first because an inactive painter has no device.
bool ZyPainterDrawContext::DrawsOnRasterImage() const
{
    return m_painter.isActive() && m_painter.device()->devType() == QInternal::Image;
}

// Whole-number fills need a transform that is at most a shift by whole pixels: (10, -3) qualifies,
// (10.5, 0) or any scale does not. XOR is ruled out because these fills bypass the layer in
// PaintWithRop. The 1.0e9 limit lets FillSpan turn the shift into integers without overflow.
bool ZyPainterDrawContext::CanUseIntegerPrimitives() const
{
    if (!DrawsOnRasterImage() || GetROP2() == RopXor)
        return false;
    const QTransform& t = m_painter.transform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::trunc(t.dx()) && t.dy() == std::trunc(t.dy()) &&
           std::fabs(t.dx()) < 1.0e9 && std::fabs(t.dy()) < 1.0e9;
}

// Fills the columns x0 up to but not including x1, and the rows likewise, in logical coordinates.
// Callers must have checked CanUseIntegerPrimitives, because only the shift of the transform is
// considered here.
void ZyPainterDrawContext::FillSpan(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                                    const QColor& color)
{
    // Far-off coordinates are cut to the device first, so that no width overflows.
    const QTransform& t = m_painter.transform();
    const QPaintDevice* device = m_painter.device();
    const auto dx = static_cast<std::int64_t>(t.dx());
    const auto dy = static_cast<std::int64_t>(t.dy());
    // Device column 0 lies at logical -dx and the far edge at width - dx: a device 800 wide
    // shifted by 100 keeps x from -100 up to 700. A span wholly outside ends up empty and is
    // dropped below.
    x0 = std::max(x0, -dx);
    y0 = std::max(y0, -dy);
    x1 = std::min(x1, device->width() - dx);
    y1 = std::min(y1, device->height() - dy);
    if (x0 >= x1 || y0 >= y1)
        return;
    m_painter.fillRect(QRect(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                             static_cast<int>(y1 - y0)),
                       color);
}

// Returns true when the rectangle is finished and false before anything is painted, so that
// PaintRectangle can then take the general route. Dashed or wide pens and hatched brushes are left
// to that route.
bool ZyPainterDrawContext::RectangleByIntegerFills(int left, int top, int right, int bottom)
{
    const ZyPen& pen = GetPen();
    const ZyBrush& brush = GetBrush();
    const bool outlined = pen.style != ZyPen::Null;
    if ((outlined && (pen.width > 1 || (pen.style != ZyPen::Solid && pen.style != ZyPen::InsideFrame))) ||
        brush.kind == ZyBrush::KindHatch || !CanUseIntegerPrimitives())
        return false;
    const std::int64_t x0 = std::min(left, right);
    const std::int64_t x1 = std::max(left, right);
    const std::int64_t y0 = std::min(top, bottom);
    const std::int64_t y1 = std::max(top, bottom);
    // A box a pixel thin has an outline of fewer pixels than its border.
    if (outlined && (x1 - x0 < 2 || y1 - y0 < 2))
        return false;
    if (brush.kind == ZyBrush::KindSolid)
        FillSpan(x0, y0, x1, y1, ToQColor(brush.color));
    if (outlined)
    {
        const QColor color = ToQColor(pen.color);
        // The four strips do not overlap: top and bottom take the full width, the sides only the
        // rows between. For a box from (0, 0) to (10, 5) these are rows 0 and 4, then rows 1 to 3
        // of columns 0 and 9.
        FillSpan(x0, y0, x1, y0 + 1, color);
        FillSpan(x0, y1 - 1, x1, y1, color);
        FillSpan(x0, y0 + 1, x0 + 1, y1 - 1, color);
        FillSpan(x1 - 1, y0 + 1, x1, y1 - 1, color);
    }
    return true;
}

// Takes solid one-pixel outlines whose segments all run straight across or down between whole
// coordinates. Every segment is checked before the first is painted, so false means the device is
// untouched.
bool ZyPainterDrawContext::OutlineByIntegerFills(const std::vector<QPointF>& outline, bool closed)
{
    const ZyPen& pen = GetPen();
    if (outline.size() < 2 || pen.width > 1 || (pen.style != ZyPen::Solid && pen.style != ZyPen::InsideFrame) ||
        !CanUseIntegerPrimitives())
        return false;
    // A closed outline has one segment more, from the last point back to the first, which the
    // modulo in `at` provides: four points give four segments closed and three open.
    const std::size_t segments = closed ? outline.size() : outline.size() - 1;
    const auto at = [&](std::size_t i) { return outline[i % outline.size()]; };
    for (std::size_t i = 0; i < segments; ++i)
    {
        const QPointF a = at(i);
        const QPointF b = at(i + 1);
        if ((a.x() != b.x() && a.y() != b.y()) || a.x() != std::trunc(a.x()) || a.y() != std::trunc(a.y()) ||
            b.x() != std::trunc(b.x()) || b.y() != std::trunc(b.y()))
            return false;
    }
    const QColor color = ToQColor(pen.color);
    for (std::size_t i = 0; i < segments; ++i)
    {
        // Each segment covers its first pixel up to, not including, its last.
        const auto x0 = static_cast<std::int64_t>(at(i).x());
        const auto y0 = static_cast<std::int64_t>(at(i).y());
        const auto x1 = static_cast<std::int64_t>(at(i + 1).x());
        const auto y1 = static_cast<std::int64_t>(at(i + 1).y());
        // Running right from 2 to 5 covers 2, 3, 4; running left from 5 to 2 covers 5, 4, 3, hence
        // the + 1 at both ends. A segment without length matches no branch and paints nothing.
        if (y0 == y1 && x1 > x0)
            FillSpan(x0, y0, x1, y0 + 1, color);
        else if (y0 == y1 && x1 < x0)
            FillSpan(x1 + 1, y0, x0 + 1, y0 + 1, color);
        else if (x0 == x1 && y1 > y0)
            FillSpan(x0, y0, x0 + 1, y1, color);
        else if (x0 == x1 && y1 < y0)
            FillSpan(x0, y1 + 1, x0 + 1, y0 + 1, color);
    }
    return true;
}

// Walks the outline in device pixels and sorts those on the device into ink and gaps. Each segment
// yields the pixels from its start to just before its end, so the next segment supplies the shared
// corner and an open line lacks its final pixel. The outline needs at least two points.
void ZyPainterDrawContext::RasteriseOutline(const std::vector<QPointF>& outline, bool closed, QPolygon& ink,
                                            QPolygon& gaps) const
{
    const QList<qreal> dashes = DashPattern(GetPen().style);
    std::int64_t period = 0;
    for (qreal d : dashes)
        period += static_cast<std::int64_t>(d);
    const QTransform& toDevice = m_painter.transform();
    const QPaintDevice* device = m_painter.device();
    const QRect deviceArea(0, 0, device->width(), device->height());
    // Counts the steps of the segments already walked, so that the dash pattern runs on round
    // corners instead of starting afresh.
    std::int64_t phase = 0;

    auto devicePoint = [&](const QPointF& p) {
        const QPointF d = toDevice.map(p);
        // The limit lies far beyond any device, yet keeps llround and the differences taken below
        // well within 64 bits.
        return std::pair<std::int64_t, std::int64_t>(std::llround(std::clamp(d.x(), -4.0e9, 4.0e9)),
                                                     std::llround(std::clamp(d.y(), -4.0e9, 4.0e9)));
    };
    const std::size_t segments = closed ? outline.size() : outline.size() - 1;
    for (std::size_t i = 0; i < segments; ++i)
    {
        const auto [x0, y0] = devicePoint(outline[i]);
        const auto [x1, y1] = devicePoint(outline[(i + 1) % outline.size()]);
        const std::int64_t dx = x1 - x0;
        const std::int64_t dy = y1 - y0;
        const std::int64_t steps = std::max(std::llabs(dx), std::llabs(dy));
        // Only the steps whose pixel can fall on the device are walked, so a
        // line with far-off ends costs no more than one across the device.
        std::int64_t first = 0;
        std::int64_t last = steps;
        // Works out at which steps one coordinate enters and leaves the device, with a pixel to
        // spare on each side, and tightens first and last to match. For x from -1000 to 1000 on a
        // device 100 wide, a is 999 and b is 1100, so about a hundred of the 2000 steps remain.
        // Both axes are applied in turn and can only shrink the range.
        auto narrow = [&](std::int64_t start, std::int64_t delta, std::int64_t low, std::int64_t high) {
            if (steps == 0)
                return;
            // The divisor 1 for a zero delta merely avoids a division by zero; that case returns
            // below without using a or b.
            const double a = (static_cast<double>(low - 1) - start) * steps / (delta == 0 ? 1 : delta);
            const double b = (static_cast<double>(high + 1) - start) * steps / (delta == 0 ? 1 : delta);
            if (delta == 0)
            {
                // A line parallel to these edges never crosses them: it keeps its whole range or,
                // lying outside, gets an empty one.
                if (start < low - 1 || start > high + 1)
                    last = first;
                return;
            }
            // The values are limited while still doubles, because converting one beyond the range
            // of a 64-bit integer is undefined. With a negative delta a and b change places, which
            // is why min and max sort them.
            const double limit = static_cast<double>(steps) + 1.0;
            first = std::max(first, static_cast<std::int64_t>(std::floor(std::clamp(std::min(a, b), -1.0, limit))));
            last = std::min(last, static_cast<std::int64_t>(std::ceil(std::clamp(std::max(a, b), -1.0, limit))) + 1);
        };
        narrow(x0, dx, deviceArea.left(), deviceArea.right());
        narrow(y0, dy, deviceArea.top(), deviceArea.bottom());
        // Stopping before `steps` leaves out the segment's last pixel. A segment whose ends fall
        // on the same pixel has no steps and adds nothing.
        for (std::int64_t step = std::max<std::int64_t>(first, 0); step < std::min(last, steps); ++step)
        {
            // Nearest pixel to the exact line, ties rounded up.
            using Wide = __int128;
            // Adding half the divisor, with the sign of the direction, turns the truncating
            // division into rounding. With 10 steps and dy = 4, step 1 gives (8 + 10) / 20 = 0 and
            // step 2 gives (16 + 10) / 20 = 1. The product can reach about 1.3e20, more than 64
            // bits hold.
            const auto x = static_cast<std::int64_t>(
                x0 + (static_cast<Wide>(dx) * step * 2 + (dx >= 0 ? steps : -steps)) / (2 * static_cast<Wide>(steps)));
            const auto y = static_cast<std::int64_t>(
                y0 + (static_cast<Wide>(dy) * step * 2 + (dy >= 0 ? steps : -steps)) / (2 * static_cast<Wide>(steps)));
            // Narrowing a far-off coordinate to int unclamped could wrap it round onto the device.
            if (!deviceArea.contains(static_cast<int>(std::clamp<std::int64_t>(x, INT_MIN, INT_MAX)),
                                     static_cast<int>(std::clamp<std::int64_t>(y, INT_MIN, INT_MAX))))
                continue;
            bool on = true;
            if (period > 0)
            {
                // Finds the dash entry this pixel falls in; even entries draw, odd ones skip. In
                // style 1, with period 24, position 20 passes the 18 drawn pixels and lands 2 into
                // the gap of 6.
                std::int64_t at = (phase + step) % period;
                for (int k = 0; k < dashes.size(); ++k)
                {
                    const auto length = static_cast<std::int64_t>(dashes[k]);
                    if (at < length)
                    {
                        on = k % 2 == 0;
                        break;
                    }
                    at -= length;
                }
            }
            (on ? ink : gaps) << QPoint(static_cast<int>(x), static_cast<int>(y));
        }
        // The full length counts, including steps skipped off the device, so the visible dashes do
        // not depend on how much of the line was walked.
        phase += steps;
    }
}

// The figure's text, points and pixels are read only during this call. A kind without a case draws
// nothing.
void ZyPainterDrawContext::DrawFigure(const ZyFigure& figure)
{
    switch (figure.kind)
    {
    case ZyFigure::Line:
    case ZyFigure::Polyline:
        return PaintPolyline(figure);
    case ZyFigure::Polygon:
        return PaintPolygon(figure);
    case ZyFigure::Rectangle:
        return PaintRectangle(figure);
    case ZyFigure::Ellipse:
        return PaintEllipse(figure);
    case ZyFigure::RoundRect:
        return PaintRoundRect(figure);
    case ZyFigure::Arc:
        return PaintArc(figure);
    case ZyFigure::Text:
        return PaintTextAt(figure);
    case ZyFigure::TextInBox:
        return PaintTextInBox(figure);
    case ZyFigure::Pixels:
        return PaintPixels(figure);
    case ZyFigure::SmoothLines:
    case ZyFigure::SmoothPolygon:
    case ZyFigure::SmoothFill:
        return PaintSmooth(figure);
    }
}

void ZyPainterDrawContext::PaintPolyline(const ZyFigure& figure)
{
    const std::span<const ZyDrawPoint> points = figure.points;
    if (points.size() < 2)
        return;
    const QPolygonF polygon = ToPolygon(points);
    PaintFigure(QPainterPath(), QPainterPath(), std::vector<QPointF>(polygon.begin(), polygon.end()), false);
}

void ZyPainterDrawContext::PaintPolygon(const ZyFigure& figure)
{
    const std::span<const ZyDrawPoint> points = figure.points;
    // Two points enclose no area, but their outline still runs there and back.
    if (points.size() < 2)
        return;
    const QPolygonF polygon = ToPolygon(points);
    QPainterPath fill;
    // Under this rule an area the outline winds round twice stays empty, such as the middle of a
    // five-pointed star drawn in one stroke.
    fill.setFillRule(Qt::OddEvenFill);
    fill.addPolygon(polygon);
    fill.closeSubpath();
    PaintFigure(fill, QPainterPath(), std::vector<QPointF>(polygon.begin(), polygon.end()), true);
}

namespace
{
// The corners may come in any order; the result has a width and height of 0 or more.
QRectF FillBox(int left, int top, int right, int bottom)
{
    // Widths in double: the difference of two far-apart ints overflows an int.
    return QRectF(std::min(left, right), std::min(top, bottom), std::fabs(static_cast<double>(right) - left),
                  std::fabs(static_cast<double>(bottom) - top));
}

// Curved outlines run through the centres of the box's border pixels, which
// keeps them inside [left, right) x [top, bottom). A wide inside-frame pen
// is pulled in so that it stays inside the box too.
QRectF CurveBox(int left, int top, int right, int bottom, const ZyPen& pen)
{
    // A box from 0 to 10 becomes 0.5 to 9.5, the centres of its first and last pixels.
    QRectF box = FillBox(left, top, right, bottom).adjusted(0.5, 0.5, -0.5, -0.5);
    if (pen.style == ZyPen::InsideFrame && pen.width > 1)
    {
        // The integer division makes this a whole number: a pen 5 wide moves the curve in by 2.
        const double inset = pen.width / 2;
        box.adjust(inset, inset, -inset, -inset);
    }
    return box;
}
} // namespace

void ZyPainterDrawContext::PaintRectangle(const ZyFigure& figure)
{
    const auto [left, top, right, bottom] = figure.box;
    // A box without width or height draws nothing, not even its outline. Otherwise the integer
    // fills get the first try, and the rest runs only if they decline.
    if (left == right || top == bottom || RectangleByIntegerFills(left, top, right, bottom))
        return;
    const QRectF box = FillBox(left, top, right, bottom);
    QPainterPath fill;
    fill.addRect(box);
    // The outline covers the border pixels: left .. right - 1, top .. bottom - 1.
    double inset = 0.0;
    if (GetPen().style == ZyPen::InsideFrame && GetPen().width > 1)
        inset = GetPen().width / 2;
    // For a box from 0 to 10 the outline lies at 0 and 9; an inside-frame pen 5 wide moves it in
    // to 2 and 7. The fill keeps the whole box.
    const double l = box.left() + inset;
    const double t = box.top() + inset;
    const double r = box.right() - 1 - inset;
    const double b = box.bottom() - 1 - inset;
    PaintFigure(fill, QPainterPath(), {QPointF(l, t), QPointF(r, t), QPointF(r, b), QPointF(l, b)}, true);
}

void ZyPainterDrawContext::PaintEllipse(const ZyFigure& figure)
{
    const auto [left, top, right, bottom] = figure.box;
    if (left == right || top == bottom)
        return;
    QPainterPath curve;
    curve.addEllipse(CurveBox(left, top, right, bottom, GetPen()));
    QPainterPath fill;
    // With no outline the fill takes the whole box. With one it ends on the outline's centre line,
    // and the pen covers its edge.
    if (GetPen().style == ZyPen::Null)
        fill.addEllipse(FillBox(left, top, right, bottom));
    else
        fill = curve;
    PaintFigure(fill, curve, {}, true);
}

void ZyPainterDrawContext::PaintRoundRect(const ZyFigure& figure)
{
    const auto [left, top, right, bottom] = figure.box;
    const auto [cornerWidth, cornerHeight] = figure.size;
    if (left == right || top == bottom)
        return;
    const QRectF box = CurveBox(left, top, right, bottom, GetPen());
    // The corner size is the full width of the corner ellipse, hence the halving, and its sign
    // does not matter. A radius stops at half the box: a corner width of 30 in a curve box 19 wide
    // gives 9.5, not 15.
    const double rx = std::min(std::abs(static_cast<double>(cornerWidth)) / 2.0, box.width() / 2.0);
    const double ry = std::min(std::abs(static_cast<double>(cornerHeight)) / 2.0, box.height() / 2.0);
    QPainterPath curve;
    curve.addRoundedRect(box, rx, ry);
    QPainterPath fill;
    if (GetPen().style == ZyPen::Null)
        fill.addRoundedRect(FillBox(left, top, right, bottom), rx, ry);
    else
        fill = curve;
    PaintFigure(fill, curve, {}, true);
}

void ZyPainterDrawContext::PaintArc(const ZyFigure& figure)
{
    const auto [left, top, right, bottom] = figure.box;
    // Start and end need not lie on the ellipse; only their directions from its centre are used.
    const auto [startX, startY] = figure.start;
    const auto [endX, endY] = figure.end;
    if (left == right || top == bottom)
        return;
    const QRectF box = CurveBox(left, top, right, bottom, GetPen());
    const QPointF centre = box.center();
    // Angles counter-clockwise on screen, with y turned up.
    const double startAngle = std::atan2(centre.y() - startY, startX - centre.x()) * 180.0 / std::numbers::pi;
    const double endAngle = std::atan2(centre.y() - endY, endX - centre.x()) * 180.0 / std::numbers::pi;
    // The arc runs counter-clockwise from start to end. A start at 90 degrees and an end at 0
    // differ by -90, which becomes a sweep of 270.
    double sweep = std::fmod(endAngle - startAngle, 360.0);
    if (sweep <= 0.0)
        sweep += 360.0; // equal rays draw the whole ellipse
    QPainterPath curve;
    curve.arcMoveTo(box, startAngle);
    curve.arcTo(box, startAngle, sweep);
    // The empty fill path means that an arc ignores the selected brush.
    PaintFigure(QPainterPath(), curve, {}, false);
}

// Shared end of both text painters. The clip, pen and font set here last only until the restore,
// so the caller's painter state is unchanged afterwards.
void ZyPainterDrawContext::DrawTextIn(const QRectF& box, int flags, const std::string& text, bool clip)
{
    if (!m_painter.isActive() || text.empty())
        return;
    // Text is never XORed: the composition stays the painter's plain copy.
    m_painter.save();
    if (clip)
        m_painter.setClipRect(box, m_painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    ApplyBackground(m_painter);
    m_painter.setPen(ToQColor(GetTextColor()));
    m_painter.setFont(SelectedQtFont());
    if (m_painter.paintEngine()->type() == QPaintEngine::Picture)
    {
        // A recording (the print preview's pages) would lay each run of
        // text out again when played, and a run of Chinese letters would
        // leave the line's baseline: it gets the glyphs' outlines instead.
        ZyTextOutlineRecorder outlines(*m_painter.device());
        // A new painter begins with its own defaults, so the settings the text depends on are
        // copied over one by one.
        QPainter recorder(&outlines);
        recorder.setRenderHints(m_painter.renderHints());
        recorder.setBackgroundMode(m_painter.backgroundMode());
        recorder.setBackground(m_painter.background());
        recorder.setPen(m_painter.pen());
        recorder.setFont(m_painter.font());
        recorder.drawText(box, flags, ToQString(text));
        recorder.end();
        outlines.Replay(m_painter);
    }
    else
        m_painter.drawText(box, flags, ToQString(text));
    m_painter.restore();
}

void ZyPainterDrawContext::PaintTextAt(const ZyFigure& figure)
{
    const int x = figure.box.left;
    const int y = figure.box.top;
    const std::string& text = *figure.text;
    // The box is only an anchor for the upper left corner; its size never cuts the text, as
    // clipping is off. Qt's single-line flag turns line breaks into spaces.
    DrawTextIn(QRectF(x, y, 1.0e6, 1.0e6), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
               text, false);
}

void ZyPainterDrawContext::PaintTextInBox(const ZyFigure& figure)
{
    const std::string& text = *figure.text;
    const ZyDrawRect& r = figure.box;
    const unsigned format = figure.format;
    if (r.Width() <= 0 || r.Height() <= 0)
        return;
    int flags = (format & TextCenter) ? Qt::AlignHCenter : Qt::AlignLeft;
    // Vertical centring counts only together with the single-line flag. A text with TextCenter and
    // TextVCenter but without TextSingleLine is centred across and starts at the top.
    if ((format & TextSingleLine) != 0)
    {
        flags |= Qt::TextSingleLine;
        flags |= (format & TextVCenter) ? Qt::AlignVCenter : Qt::AlignTop;
    }
    else
    {
        flags |= Qt::AlignTop;
        if ((format & TextWordBreak) != 0)
            flags |= Qt::TextWordWrap;
    }
    DrawTextIn(QRectF(r.left, r.top, r.Width(), r.Height()), flags, text, true);
}

void ZyPainterDrawContext::PaintPixels(const ZyFigure& figure)
{
    const int x = figure.box.left;
    const int y = figure.box.top;
    const auto [width, height] = figure.size;
    const std::span<const std::uint32_t> pixels = figure.pixels;
    // The signs are tested before the casts, which would turn a negative size into a huge one, and
    // the product is formed in size_t rather than int. A pixel list that is too short draws
    // nothing.
    if (!m_painter.isActive() || width <= 0 || height <= 0 ||
        pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return;
    QImage image(width, height, QImage::Format_RGB32);
    for (int row = 0; row < height; ++row)
    {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        // Rows follow each other from the top without padding. Each value has to be converted
        // because red is its low byte, whereas QRgb keeps red above green and blue.
        for (int col = 0; col < width; ++col)
            line[col] = ToQColor(pixels[static_cast<std::size_t>(row) * width + col]).rgb();
    }
    m_painter.save();
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The position is logical, so the current transform also scales the image, one logical unit to
    // a pixel.
    m_painter.drawImage(QPointF(x, y), image);
    m_painter.restore();
}

namespace
{
// Dash lengths count in pen widths, and a width of 0 or less is taken as 1. This pen is never
// cosmetic, so even a width of 1 grows with the transform, unlike the thin pen of MakeQtPen.
QPen MakeSmoothPen(const ZySmoothPen& pen)
{
    QPen qpen(ToQColor(pen.color));
    qpen.setWidthF(pen.width > 0.0f ? pen.width : 1.0);
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    switch (pen.dash)
    {
    case ZySmoothPen::Dash:
        qpen.setDashPattern({3, 1});
        break;
    case ZySmoothPen::Dot:
        qpen.setDashPattern({1, 1});
        break;
    case ZySmoothPen::DashDot:
        qpen.setDashPattern({3, 1, 1, 1});
        break;
    case ZySmoothPen::DashDotDot:
        qpen.setDashPattern({3, 1, 1, 1, 1, 1});
        break;
    default:
        break;
    }
    return qpen;
}

// The anti-aliased drawing puts pixel centres on integer coordinates.
constexpr double kSmoothShift = 0.5;
} // namespace

void ZyPainterDrawContext::PaintSmooth(const ZyFigure& figure)
{
    const std::span<const ZyDrawPoint> points = figure.points;
    const bool filled = figure.kind == ZyFigure::SmoothFill;
    // A fill needs three points to enclose an area. The minimum of two for lines is also what
    // PaintOpenArrow relies on.
    if (!m_painter.isActive() || points.size() < (filled ? 3u : 2u))
        return;
    m_painter.save();
    // Smooth figures are not XORed and ignore the selected pen and brush: a fill takes its colour
    // from the figure, a line from its smooth pen, which must be set for both line kinds.
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    const QPolygonF polygon = ToPolygon(points, kSmoothShift);
    if (filled)
    {
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(ToQColor(figure.color));
        m_painter.drawPolygon(polygon, Qt::OddEvenFill);
    }
    else if (figure.kind == ZyFigure::SmoothPolygon)
    {
        m_painter.setBrush(Qt::NoBrush);
        m_painter.setPen(MakeSmoothPen(*figure.smoothPen));
        m_painter.drawPolygon(polygon);
    }
    else
    {
        m_painter.setBrush(Qt::NoBrush);
        m_painter.setPen(MakeSmoothPen(*figure.smoothPen));
        m_painter.drawPolyline(polygon);
        // The arrow changes the painter's pen, so it is drawn last and before the restore.
        if (figure.smoothPen->openArrowEnd)
            PaintOpenArrow(points, *figure.smoothPen);
    }
    m_painter.restore();
}

void ZyPainterDrawContext::PaintOpenArrow(std::span<const ZyDrawPoint> points, const ZySmoothPen& pen)
{
    // The open arrow: two strokes from the end, 15 units back and 8 aside,
    // scaled by the pen width, drawn solid.
    const ZyDrawPoint& tip = points[points.size() - 1];
    // Only the last segment sets the arrow's direction.
    const ZyDrawPoint& prev = points[points.size() - 2];
    const double dx = tip.x - prev.x;
    const double dy = tip.y - prev.y;
    const double length = std::hypot(dx, dy);
    // Ends that coincide give no direction, so the arrow is left out; this also keeps the
    // divisions below away from zero.
    if (length <= 1e-6)
        return;
    const double scale = pen.width > 0.0f ? pen.width : 1.0;
    const double ux = dx / length;
    const double uy = dy / length;
    const QPointF end(tip.x + kSmoothShift, tip.y + kSmoothShift);
    // For a line running right to (100, 50) with a pen 1 wide, the tip is at (100.5, 50.5) and the
    // strokes start at x = 85.5, y = 58.5 and 42.5. A width of 2 doubles both distances.
    const QPointF back = end - QPointF(ux, uy) * (15.0 * scale);
    const QPointF aside = QPointF(-uy, ux) * (8.0 * scale);
    QPen capPen = MakeSmoothPen(pen);
    capPen.setStyle(Qt::SolidLine);
    m_painter.setPen(capPen);
    // Drawing both strokes as one polyline through the tip lets the mitre join give it a sharp
    // point.
    const QPointF cap[3] = {back + aside, end, back - aside};
    m_painter.drawPolyline(cap, 3);
}
