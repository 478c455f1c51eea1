/*
 * Writes each drawing operation as one line of text in call form, so that a drawing can be
 * searched and compared as strings. The state setters log first and then hand over to
 * ZyDrawContext, whose result they return, while ChangeTransform and DrawFigure log and do nothing
 * else. The helpers at the top fix how colours, numbers, boxes and points are spelled, so a change
 * there alters many entries at once. CallsNamed reads the log back, going by the text before the
 * first parenthesis.
 */
#include "ZyRecordingDrawContext.h"

#include <cstdio>
#include <cstring>

#include "ZyFigure.h"
#include "ZyTransformStep.h"

namespace
{
// Padded to eight upper-case digits, so equal colours always give equal text: 255 becomes
// "0x000000FF". Ten characters and the terminator fit the buffer.
std::string Hex(std::uint32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08X", value);
    return buffer;
}

// %g keeps six significant digits and drops trailing zeros: 1.0 is logged as "1" and 0.1234567 as
// "0.123457". Values that differ only further on give the same entry.
std::string Number(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

std::string Ints(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
    {
        // An empty string means that no number has been added yet, because to_string never returns
        // empty text. This keeps a comma from leading the list.
        if (!out.empty())
            out += ',';
        out += std::to_string(v);
    }
    return out;
}

std::string Box(const ZyDrawRect& r)
{
    // The four numbers are edges, not a position and a size.
    return Ints({r.left, r.top, r.right, r.bottom});
}

std::string Points(std::span<const ZyDrawPoint> points)
{
    std::string out;
    for (const ZyDrawPoint& p : points)
    {
        if (!out.empty())
            out += ',';
        out += '(' + std::to_string(p.x) + ',' + std::to_string(p.y) + ')';
    }
    return out;
}

std::string SmoothPen(const ZySmoothPen& pen)
{
    // A pen of width 1.5 reads as colour, then "1.5", then the dash value. The arrow suffix
    // appears only when the flag is set, so entries without an open arrow end stay shorter.
    return Hex(pen.color) + ',' + Number(pen.width) + ",dash " + std::to_string(pen.dash) +
           (pen.openArrowEnd ? ",arrow" : "");
}
} // namespace

std::vector<std::string> ZyRecordingDrawContext::CallsNamed(std::initializer_list<const char*> names) const
{
    std::vector<std::string> out;
    for (const std::string& call : m_calls)
    {
        // The whole name must match, so asking for "Polygon" does not bring up
        // "DrawSmoothPolygon". An entry without a parenthesis is compared in full, since substr
        // then takes everything.
        const std::string name = call.substr(0, call.find('('));
        for (const char* wanted : names)
        {
            if (name == wanted)
            {
                out.push_back(call);
                // Stops at the first match, so a name listed twice in names does not return the
                // same call twice. The log's order is kept.
                break;
            }
        }
    }
    return out;
}

int ZyRecordingDrawContext::SetROP2(int rop)
{
    // An entry is written for every call, even one that sets the value already in force.
    Log("SetROP2(" + std::to_string(rop) + ")");
    return ZyDrawContext::SetROP2(rop);
}

int ZyRecordingDrawContext::SetBkMode(int mode)
{
    Log("SetBkMode(" + std::to_string(mode) + ")");
    // The base class supplies the result. DrawPlacedLabel takes it as the mode to put back after
    // drawing, so it must be passed on.
    return ZyDrawContext::SetBkMode(mode);
}

std::uint32_t ZyRecordingDrawContext::SetBkColor(std::uint32_t color)
{
    Log("SetBkColor(" + Hex(color) + ")");
    return ZyDrawContext::SetBkColor(color);
}

std::uint32_t ZyRecordingDrawContext::SetTextColor(std::uint32_t color)
{
    Log("SetTextColor(" + Hex(color) + ")");
    return ZyDrawContext::SetTextColor(color);
}

ZyPen ZyRecordingDrawContext::SelectPen(const ZyPen& pen)
{
    Log("SelectPen(" + Ints({pen.style, pen.width}) + ',' + Hex(pen.color) + ")");
    return ZyDrawContext::SelectPen(pen);
}

ZyBrush ZyRecordingDrawContext::SelectBrush(const ZyBrush& brush)
{
    Log("SelectBrush(" + Ints({brush.kind, brush.hatch}) + ',' + Hex(brush.color) + ")");
    return ZyDrawContext::SelectBrush(brush);
}

ZyLogFont ZyRecordingDrawContext::SelectFont(const ZyLogFont& font)
{
    // The face name is a fixed-size array that may be filled to its last character without a
    // terminator. strnlen stops at the array's size in that case.
    Log("SelectFont(" + std::string(font.lfFaceName, strnlen(font.lfFaceName, ZyLogFont::kFaceNameSize)) + ',' + Ints({font.lfHeight, font.lfWeight}) +
        (font.lfUnderline ? ",underline" : "") + ")");
    return ZyDrawContext::SelectFont(font);
}

void ZyRecordingDrawContext::SaveState()
{
    // Logged before the base call, so anything the base class might log through this object comes
    // after its cause.
    Log("SaveState()");
    ZyDrawContext::SaveState();
}

void ZyRecordingDrawContext::RestoreState()
{
    Log("RestoreState()");
    ZyDrawContext::RestoreState();
}

void ZyRecordingDrawContext::ChangeTransform(const ZyTransformStep& step)
{
    // Nothing here applies the step to coordinates: figures logged later carry the numbers they
    // arrive with. A kind without a case leaves no entry.
    switch (step.kind)
    {
    case ZyTransformStep::Push:
        return Log("PushTransform()");
    case ZyTransformStep::Pop:
        return Log("PopTransform()");
    case ZyTransformStep::Translate:
        return Log("Translate(" + Number(step.x) + ',' + Number(step.y) + ")");
    case ZyTransformStep::Rotate:
        // A rotation carries its angle in x; y is not used.
        return Log("Rotate(" + Number(step.x) + ")");
    case ZyTransformStep::Scale:
        return Log("Scale(" + Number(step.x) + ',' + Number(step.y) + ")");
    case ZyTransformStep::Clip:
        return Log("IntersectClipRect(" + Box(step.clip) + ")");
    }
}

void ZyRecordingDrawContext::GetTextMetrics(ZyTextMetric& metrics)
{
    // The copy must come first, as the next two lines overwrite parts of it. Only underline and
    // italic follow the selected font; the other values stay those of m_metrics whatever font size
    // is chosen.
    metrics = m_metrics;
    metrics.tmUnderlined = GetFont().lfUnderline;
    metrics.tmItalic = GetFont().lfItalic;
}

void ZyRecordingDrawContext::MoveTo(int x, int y)
{
    Log("MoveTo(" + Ints({x, y}) + ")");
    ZyDrawContext::MoveTo(x, y);
}

void ZyRecordingDrawContext::DrawFigure(const ZyFigure& figure)
{
    const ZyDrawRect& box = figure.box;
    // Each kind reads only its own fields of the figure. The text kinds dereference text and the
    // smooth line and outline kinds dereference smoothPen, so these pointers must be set for them.
    switch (figure.kind)
    {
    case ZyFigure::Line:
        // Needs two points. Only the end is logged, so points[0] does not show in the entry.
        return Log("LineTo(" + Ints({figure.points[1].x, figure.points[1].y}) + ")");
    case ZyFigure::Polyline:
        return Log("Polyline(" + Points(figure.points) + ")");
    case ZyFigure::Polygon:
        return Log("Polygon(" + Points(figure.points) + ")");
    case ZyFigure::Rectangle:
        return Log("Rectangle(" + Box(box) + ")");
    case ZyFigure::Ellipse:
        return Log("Ellipse(" + Box(box) + ")");
    case ZyFigure::RoundRect:
        return Log("RoundRect(" + Box(box) + ',' + Ints({figure.size.cx, figure.size.cy}) + ")");
    case ZyFigure::Arc:
        // Eight numbers: the box, then the start point, then the end point.
        return Log("Arc(" + Box(box) + ',' + Ints({figure.start.x, figure.start.y, figure.end.x, figure.end.y}) +
                   ")");
    case ZyFigure::Text:
        // The text goes in unchanged. Parentheses in it do not disturb CallsNamed, which stops at
        // the first one, right after the name.
        return Log("TextOut(" + Ints({box.left, box.top}) + ",\"" + *figure.text + "\")");
    case ZyFigure::TextInBox:
        return Log("DrawText(\"" + *figure.text + "\"," + Box(box) + ',' + Hex(figure.format) + ")");
    case ZyFigure::Pixels:
        // Only position and size are logged, so two pictures of the same size at the same place
        // give the same entry.
        return Log("DrawPixels(" + Ints({box.left, box.top, figure.size.cx, figure.size.cy}) + ")");
    case ZyFigure::SmoothLines:
        return Log("DrawSmoothLines(" + Points(figure.points) + ',' + SmoothPen(*figure.smoothPen) + ")");
    case ZyFigure::SmoothPolygon:
        return Log("DrawSmoothPolygon(" + Points(figure.points) + ',' + SmoothPen(*figure.smoothPen) + ")");
    case ZyFigure::SmoothFill:
        return Log("FillSmoothPolygon(" + Points(figure.points) + ',' + Hex(figure.color) + ")");
    }
}
