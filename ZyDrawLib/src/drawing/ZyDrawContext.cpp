/*
 * Turns drawing calls into small records: figures go to DrawFigure, changes of coordinates and
 * clipping to ChangeTransform. Pen, brush, font, colours and modes are kept in m_state and the
 * current position in m_position; SaveState stacks the two together and RestoreState brings them
 * back. The setters return the former value so that a caller can restore a single one. Figures
 * refer to the caller's points, text, pixels and pens without copying them, so a record must not
 * be kept beyond the call.
 */
#include "ZyDrawContext.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "ZyFigure.h"
#include "ZyTextMetric.h"
#include "ZyTransformStep.h"

bool ZyDrawContext::SameFont(const ZyLogFont& a, const ZyLogFont& b)
{
    return a.SameAs(b);
}

bool ZyDrawState::operator==(const ZyDrawState& other) const
{
    return rop == other.rop && bkMode == other.bkMode && bkColor == other.bkColor && textColor == other.textColor &&
           pen == other.pen && brush == other.brush && ZyDrawContext::SameFont(font, other.font);
}

ZyDrawContext::~ZyDrawContext() = default;

int ZyDrawContext::GetTextWidth(const std::string& text)
{
    ZyTextMetric metrics;
    GetTextMetrics(metrics);
    return EstimateTextWidth(text, metrics);
}

// The text is ignored here, so this version gives one height for all texts.
int ZyDrawContext::GetTextLineHeight(const std::string&)
{
    ZyTextMetric metrics;
    GetTextMetrics(metrics);
    return metrics.tmHeight + metrics.tmExternalLeading;
}

void ZyDrawContext::GetTextMetricsOfLines(const std::vector<std::string>& texts, ZyTextMetric& metrics)
{
    GetTextMetrics(metrics);
    const int own = metrics.tmHeight + metrics.tmExternalLeading;
    // Starting from the font's own height means that an empty list, or lines no taller than the
    // font, change nothing.
    int tallest = own;
    for (const std::string& text : texts)
        tallest = std::max(tallest, GetTextLineHeight(text));
    // Height and ascent grow by the same amount, so the extra room lies above the baseline: own 16
    // and tallest 20 add 4 to both.
    metrics.tmHeight += tallest - own;
    metrics.tmAscent += tallest - own;
}

int ZyDrawContext::EstimateTextWidth(const std::string& text, const ZyTextMetric& metrics)
{
    // Columns, not bytes: a Chinese letter is reckoned two average letters wide.
    const long long width = static_cast<long long>(ZyTextColumns(text)) * (metrics.tmAveCharWidth + 1LL);
    // Each column takes the average width plus one, so 6 columns at an average of 7 give 48. The
    // product is made in 64 bits and stops at INT_MAX instead of overflowing.
    return static_cast<int>(std::clamp<long long>(width, 0, INT_MAX));
}

int ZyDrawContext::SetROP2(int rop)
{
    const int previous = m_state.rop;
    // Any value other than RopXor is stored as RopCopy, so an unknown mode cannot enter the state
    // here. SetBkMode treats unknown values the same way, with Transparent as its fallback.
    m_state.rop = rop == RopXor ? RopXor : RopCopy;
    return previous;
}

int ZyDrawContext::SetBkMode(int mode)
{
    const int previous = m_state.bkMode;
    m_state.bkMode = mode == Opaque ? Opaque : Transparent;
    return previous;
}

std::uint32_t ZyDrawContext::SetBkColor(std::uint32_t color)
{
    const std::uint32_t previous = m_state.bkColor;
    // The top byte is dropped, 0xFF123456 becoming 0x00123456, so colours that differ only there
    // compare equal in ZyDrawState.
    m_state.bkColor = color & 0x00FFFFFFu;
    return previous;
}

std::uint32_t ZyDrawContext::SetTextColor(std::uint32_t color)
{
    const std::uint32_t previous = m_state.textColor;
    m_state.textColor = color & 0x00FFFFFFu;
    return previous;
}

ZyPen ZyDrawContext::SelectPen(const ZyPen& pen)
{
    const ZyPen previous = m_state.pen;
    m_state.pen = pen;
    return previous;
}

ZyBrush ZyDrawContext::SelectBrush(const ZyBrush& brush)
{
    const ZyBrush previous = m_state.brush;
    m_state.brush = brush;
    return previous;
}

ZyLogFont ZyDrawContext::SelectFont(const ZyLogFont& font)
{
    ZyLogFont previous = m_state.font;
    m_state.font = font;
    return previous;
}

void ZyDrawContext::SaveState()
{
    // The transform is not part of the saved pair; it needs its own PushTransform and
    // PopTransform.
    m_saved.push_back({m_state, m_position});
}

void ZyDrawContext::RestoreState()
{
    // A restore without a matching save changes nothing.
    if (m_saved.empty())
        return;
    m_state = m_saved.back().state;
    m_position = m_saved.back().position;
    m_saved.pop_back();
}

void ZyDrawContext::MoveTo(int x, int y)
{
    m_position = {x, y};
}

namespace
{
ZyTransformStep Step(ZyTransformStep::Kind kind, double x = 0.0, double y = 0.0)
{
    ZyTransformStep step;
    step.kind = kind;
    step.x = x;
    step.y = y;
    return step;
}
} // namespace

void ZyDrawContext::PushTransform()
{
    ChangeTransform(Step(ZyTransformStep::Push));
}

void ZyDrawContext::PopTransform()
{
    ChangeTransform(Step(ZyTransformStep::Pop));
}

void ZyDrawContext::Translate(double dx, double dy)
{
    ChangeTransform(Step(ZyTransformStep::Translate, dx, dy));
}

void ZyDrawContext::Rotate(double angle)
{
    // The angle travels in the step's x, while y stays 0.
    ChangeTransform(Step(ZyTransformStep::Rotate, angle));
}

void ZyDrawContext::Scale(double sx, double sy)
{
    ChangeTransform(Step(ZyTransformStep::Scale, sx, sy));
}

// Clipping takes the same way as the transforms, so ChangeTransform receives both in the order of
// the calls. The rectangle needs its own field because x and y hold only two numbers.
void ZyDrawContext::IntersectClipRect(const ZyDrawRect& r)
{
    ZyTransformStep step = Step(ZyTransformStep::Clip);
    step.clip = r;
    ChangeTransform(step);
}

namespace
{
// The figure holds a view of the points, so the caller's array has to outlive the DrawFigure call.
ZyFigure OfPoints(ZyFigure::Kind kind, std::span<const ZyDrawPoint> points)
{
    ZyFigure figure;
    figure.kind = kind;
    figure.points = points;
    return figure;
}

ZyFigure InBox(ZyFigure::Kind kind, int left, int top, int right, int bottom)
{
    ZyFigure figure;
    figure.kind = kind;
    figure.box = {left, top, right, bottom};
    return figure;
}
} // namespace

void ZyDrawContext::LineTo(int x, int y)
{
    // The old position has to be read before it is overwritten. Successive calls then draw a
    // joined line, each starting where the last one ended.
    const ZyDrawPoint ends[2] = {m_position, {x, y}};
    m_position = {x, y};
    DrawFigure(OfPoints(ZyFigure::Line, ends));
}

void ZyDrawContext::Polyline(std::span<const ZyDrawPoint> points)
{
    DrawFigure(OfPoints(ZyFigure::Polyline, points));
}

void ZyDrawContext::Polygon(std::span<const ZyDrawPoint> points)
{
    DrawFigure(OfPoints(ZyFigure::Polygon, points));
}

void ZyDrawContext::Rectangle(int left, int top, int right, int bottom)
{
    DrawFigure(InBox(ZyFigure::Rectangle, left, top, right, bottom));
}

void ZyDrawContext::Ellipse(int left, int top, int right, int bottom)
{
    DrawFigure(InBox(ZyFigure::Ellipse, left, top, right, bottom));
}

void ZyDrawContext::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    ZyFigure figure = InBox(ZyFigure::RoundRect, left, top, right, bottom);
    figure.size = {cornerWidth, cornerHeight};
    DrawFigure(figure);
}

void ZyDrawContext::Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY)
{
    ZyFigure figure = InBox(ZyFigure::Arc, left, top, right, bottom);
    figure.start = {startX, startY};
    figure.end = {endX, endY};
    DrawFigure(figure);
}

void ZyDrawContext::TextOut(int x, int y, const std::string& text)
{
    // The box shrinks to the point (x, y), because the caller gives a place and no extent.
    ZyFigure figure = InBox(ZyFigure::Text, x, y, x, y);
    figure.text = &text;
    DrawFigure(figure);
}

void ZyDrawContext::DrawText(const std::string& text, const ZyDrawRect& r, unsigned format)
{
    ZyFigure figure = InBox(ZyFigure::TextInBox, r.left, r.top, r.right, r.bottom);
    figure.text = &text;
    figure.format = format;
    DrawFigure(figure);
}

void ZyDrawContext::DrawPixels(int x, int y, int width, int height, std::span<const std::uint32_t> pixels)
{
    // The box again marks only the place; width and height go into size.
    ZyFigure figure = InBox(ZyFigure::Pixels, x, y, x, y);
    figure.size = {width, height};
    figure.pixels = pixels;
    DrawFigure(figure);
}

void ZyDrawContext::DrawSmoothLines(std::span<const ZyDrawPoint> points, const ZySmoothPen& pen)
{
    ZyFigure figure = OfPoints(ZyFigure::SmoothLines, points);
    figure.smoothPen = &pen;
    DrawFigure(figure);
}

void ZyDrawContext::DrawSmoothPolygon(std::span<const ZyDrawPoint> points, const ZySmoothPen& pen)
{
    ZyFigure figure = OfPoints(ZyFigure::SmoothPolygon, points);
    figure.smoothPen = &pen;
    DrawFigure(figure);
}

void ZyDrawContext::FillSmoothPolygon(std::span<const ZyDrawPoint> points, std::uint32_t color)
{
    ZyFigure figure = OfPoints(ZyFigure::SmoothFill, points);
    figure.color = color;
    DrawFigure(figure);
}

// A single line becomes a SmoothLines figure of two points, so DrawFigure needs no separate kind
// for it.
void ZyDrawContext::DrawSmoothLine(const ZyDrawPoint& a, const ZyDrawPoint& b, const ZySmoothPen& pen)
{
    const ZyDrawPoint points[2] = {a, b};
    DrawSmoothLines(points, pen);
}
