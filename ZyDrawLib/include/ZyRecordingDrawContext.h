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

    void GetTextMetrics(ZyTextMetric& metrics) override;

    void MoveTo(int x, int y) override;

protected:
    void DrawFigure(const ZyFigure& figure) override;
    void ChangeTransform(const ZyTransformStep& step) override;

private:
    void Log(std::string call) { m_calls.push_back(std::move(call)); }

    std::vector<std::string> m_calls;
    ZyTextMetric m_metrics;
};
