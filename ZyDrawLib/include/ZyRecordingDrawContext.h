#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "ZyDrawContext.h"
#include "ZyTextMetric.h"

// A drawing context that draws nothing and logs every call as one line of
// text, such as "Rectangle(10,10,110,60)". Tests read the log and compare
// GetState() before and after a Draw to see that it gave back what it changed.
// Text metrics are fixed; by default those of a fresh ZyTextMetric.
class ZyRecordingDrawContext : public ZyDrawContext
{
public:
    ZyRecordingDrawContext() = default;

    const std::vector<std::string>& Calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }
    // The logged calls whose name (the text before '(') is one of names.
    std::vector<std::string> CallsNamed(std::initializer_list<const char*> names) const;
    void SetTextMetrics(const ZyTextMetric& metrics) { m_metrics = metrics; }

    int SetROP2(int rop) override;
    int SetBkMode(int mode) override;
    std::uint32_t SetBkColor(std::uint32_t color) override;
    std::uint32_t SetTextColor(std::uint32_t color) override;
    ZyPen SelectPen(const ZyPen& pen) override;
    ZyBrush SelectBrush(const ZyBrush& brush) override;
    ZyLogFont SelectFont(const ZyLogFont& font) override;
    void SaveState() override;
    void RestoreState() override;

    void PushTransform() override;
    void PopTransform() override;
    void Translate(double dx, double dy) override;
    void Rotate(double angle) override;
    void Scale(double sx, double sy) override;
    void IntersectClipRect(const ZyDrawRect& r) override;

    void GetTextMetrics(ZyTextMetric& metrics) override;

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polyline(std::span<const ZyDrawPoint> points) override;
    void Polygon(std::span<const ZyDrawPoint> points) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) override;
    void Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY) override;

    void TextOut(int x, int y, const std::string& text) override;
    void DrawText(const std::string& text, const ZyDrawRect& r, unsigned format) override;

    void DrawPixels(int x, int y, int width, int height, std::span<const std::uint32_t> pixels) override;

    void DrawSmoothLines(std::span<const ZyDrawPoint> points, const ZySmoothPen& pen) override;
    void DrawSmoothPolygon(std::span<const ZyDrawPoint> points, const ZySmoothPen& pen) override;
    void FillSmoothPolygon(std::span<const ZyDrawPoint> points, std::uint32_t color) override;

private:
    void Log(std::string call) { m_calls.push_back(std::move(call)); }

    std::vector<std::string> m_calls;
    ZyTextMetric m_metrics;
};
