#include "ZyRecordingDrawContext.h"

#include <cstdio>
#include <cstring>

namespace
{
std::string Hex(std::uint32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08X", value);
    return buffer;
}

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
        if (!out.empty())
            out += ',';
        out += std::to_string(v);
    }
    return out;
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
    return Hex(pen.color) + ',' + Number(pen.width) + ",dash " + std::to_string(pen.dash) +
           (pen.openArrowEnd ? ",arrow" : "");
}
} // namespace

std::vector<std::string> ZyRecordingDrawContext::CallsNamed(std::initializer_list<const char*> names) const
{
    std::vector<std::string> out;
    for (const std::string& call : m_calls)
    {
        const std::string name = call.substr(0, call.find('('));
        for (const char* wanted : names)
        {
            if (name == wanted)
            {
                out.push_back(call);
                break;
            }
        }
    }
    return out;
}

int ZyRecordingDrawContext::SetROP2(int rop)
{
    Log("SetROP2(" + std::to_string(rop) + ")");
    return ZyDrawContext::SetROP2(rop);
}

int ZyRecordingDrawContext::SetBkMode(int mode)
{
    Log("SetBkMode(" + std::to_string(mode) + ")");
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
    Log("SelectFont(" + std::string(font.lfFaceName, strnlen(font.lfFaceName, ZyLogFont::kFaceNameSize)) + ',' + Ints({font.lfHeight, font.lfWeight}) +
        (font.lfUnderline ? ",underline" : "") + ")");
    return ZyDrawContext::SelectFont(font);
}

void ZyRecordingDrawContext::SaveState()
{
    Log("SaveState()");
    ZyDrawContext::SaveState();
}

void ZyRecordingDrawContext::RestoreState()
{
    Log("RestoreState()");
    ZyDrawContext::RestoreState();
}

void ZyRecordingDrawContext::PushTransform()
{
    Log("PushTransform()");
}

void ZyRecordingDrawContext::PopTransform()
{
    Log("PopTransform()");
}

void ZyRecordingDrawContext::Translate(double dx, double dy)
{
    Log("Translate(" + Number(dx) + ',' + Number(dy) + ")");
}

void ZyRecordingDrawContext::Rotate(double angle)
{
    Log("Rotate(" + Number(angle) + ")");
}

void ZyRecordingDrawContext::Scale(double sx, double sy)
{
    Log("Scale(" + Number(sx) + ',' + Number(sy) + ")");
}

void ZyRecordingDrawContext::IntersectClipRect(const ZyDrawRect& r)
{
    Log("IntersectClipRect(" + Ints({r.left, r.top, r.right, r.bottom}) + ")");
}

void ZyRecordingDrawContext::GetTextMetrics(ZyTextMetric& metrics)
{
    metrics = m_metrics;
    metrics.tmUnderlined = GetFont().lfUnderline;
    metrics.tmItalic = GetFont().lfItalic;
}

void ZyRecordingDrawContext::MoveTo(int x, int y)
{
    Log("MoveTo(" + Ints({x, y}) + ")");
    ZyDrawContext::MoveTo(x, y);
}

void ZyRecordingDrawContext::LineTo(int x, int y)
{
    Log("LineTo(" + Ints({x, y}) + ")");
    SetCurrentPosition(x, y);
}

void ZyRecordingDrawContext::Polyline(std::span<const ZyDrawPoint> points)
{
    Log("Polyline(" + Points(points) + ")");
}

void ZyRecordingDrawContext::Polygon(std::span<const ZyDrawPoint> points)
{
    Log("Polygon(" + Points(points) + ")");
}

void ZyRecordingDrawContext::Rectangle(int left, int top, int right, int bottom)
{
    Log("Rectangle(" + Ints({left, top, right, bottom}) + ")");
}

void ZyRecordingDrawContext::Ellipse(int left, int top, int right, int bottom)
{
    Log("Ellipse(" + Ints({left, top, right, bottom}) + ")");
}

void ZyRecordingDrawContext::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    Log("RoundRect(" + Ints({left, top, right, bottom, cornerWidth, cornerHeight}) + ")");
}

void ZyRecordingDrawContext::Arc(int left, int top, int right, int bottom, int startX, int startY, int endX,
                                 int endY)
{
    Log("Arc(" + Ints({left, top, right, bottom, startX, startY, endX, endY}) + ")");
}

void ZyRecordingDrawContext::TextOut(int x, int y, const std::string& text)
{
    Log("TextOut(" + Ints({x, y}) + ",\"" + text + "\")");
}

void ZyRecordingDrawContext::DrawText(const std::string& text, const ZyDrawRect& r, unsigned format)
{
    Log("DrawText(\"" + text + "\"," + Ints({r.left, r.top, r.right, r.bottom}) + ',' + Hex(format) + ")");
}

void ZyRecordingDrawContext::DrawPixels(int x, int y, int width, int height, std::span<const std::uint32_t>)
{
    Log("DrawPixels(" + Ints({x, y, width, height}) + ")");
}

void ZyRecordingDrawContext::DrawSmoothLines(std::span<const ZyDrawPoint> points, const ZySmoothPen& pen)
{
    Log("DrawSmoothLines(" + Points(points) + ',' + SmoothPen(pen) + ")");
}

void ZyRecordingDrawContext::DrawSmoothPolygon(std::span<const ZyDrawPoint> points, const ZySmoothPen& pen)
{
    Log("DrawSmoothPolygon(" + Points(points) + ',' + SmoothPen(pen) + ")");
}

void ZyRecordingDrawContext::FillSmoothPolygon(std::span<const ZyDrawPoint> points, std::uint32_t color)
{
    Log("FillSmoothPolygon(" + Points(points) + ',' + Hex(color) + ")");
}
