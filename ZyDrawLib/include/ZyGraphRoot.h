#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ZyDrawRoot.h"
#include "ZyFontFormat.h"
#include "ZyTextMetric.h"

class ZyGraphObject;

// The base of every graph that shows a model element or relation: node
// graphs and connectors. It is bound to a graphic object of the model, which
// the diagram owns, and copies its geometry and formats into that object and
// back; that copy is how a diagram reaches the model file. It also carries
// what text-drawing graphs share: a font, the cached metrics of that font,
// the auto-adjust, shortcut and hot flags.
class ZyGraphRoot : public ZyDrawRoot
{
public:
    ZyGraphRoot();
    // A copy is never bound and never a shortcut.
    ZyGraphRoot(const ZyGraphRoot& other);
    // Keeps the target's binding and shortcut flag.
    ZyGraphRoot& operator=(const ZyGraphRoot& other);
    ~ZyGraphRoot() override;

    ZyDrawRoot* Copy() override;
    // Stores the pointer only: nothing is copied and the object is not told.
    void SetUMLGraphObj(ZyGraphObject* object) override;
    ZyGraphObject* GetUMLGraphObj() override;
    void Init() override;
    // The concrete kinds make the graphic object and the element first, then
    // run this copy.
    int GenerateUMLGraphObj() override;
    int GenerateGraphFromUMLGraphObj() override;
    int SaveToUMLGraphObj() override;
    int ReadFromUMLGraphObj() override;
    void GenerateCtrlPoint() override;
    void DrawCtrlPoint(ZyDrawContext* dc, int mode, int useOffset) override;
    void DrawCtrlLine(ZyDrawContext* dc, bool closed) override;
    // Connectors keep this version; node kinds that fit their texts replace it.
    void AutoAdjust() override;
    int GetAutoAdjust() override;
    void SetAutoAdjust(int autoAdjust) override;
    void SetFontFormat(const ZyFontFormat& format) override;
    void GetFontFormat(ZyFontFormat& format) override;
    // Line, fill and font.
    void SetFormat(const ZyFormat& format) override;
    void GetFormat(ZyFormat& format) override;

    int GetHot() const { return m_iHot; }
    void SetHot(int hot) { m_iHot = hot; }
    std::uint32_t GetColorFont() const { return m_fmtFont.m_ulColor; }
    void SetColorFont(std::uint32_t color) { m_fmtFont.m_ulColor = color; }
    // The font inside the font format; callers may change it in place.
    ZyLogFont* GetPLogFont() { return &m_fmtFont.m_LogFont; }
    int GetShortcut() const { return m_iShortcut; }
    void SetShortcut(int shortcut) { m_iShortcut = shortcut; }
    const ZyTextMetric& GetTextMetric() const { return m_tmFont; }
    // Adjust to Text with the texts measured by dc in the graph's font, as
    // the graph draws them there; dc's state comes back unchanged.
    void AutoAdjustMeasuredBy(ZyDrawContext& dc);
    // What Adjust to Text does: AutoAdjust, unless the kind fits its texts
    // only when asked and not at every Draw.
    virtual void AdjustToText();

    // The format preview of the general default format: a 100 x 100 box,
    // centred in size where size is larger, with "Zyvane" centred in it.
    static void DrawSample(ZyDrawContext* dc, const ZyDrawSize& size);

protected:
    // The height of one text line: tmHeight + tmExternalLeading of the cache.
    int GetLineHeight() const;
    // Refreshes the metrics cache from the font selected in dc. Where one of
    // the graph's texts takes letters from a taller fallback font, every line
    // of the graph is as tall as that text's line, so that it is measured as
    // it is drawn.
    void ReadTextMetrics(ZyDrawContext* dc);
    // The texts the graph draws in its lines (each a line, or several at its
    // line breaks); none by default.
    virtual void ListLineTexts(std::vector<std::string>& texts) const;
    // AutoAdjust, its texts measured by dc, whose selected font is the graph's.
    void AutoAdjustIn(ZyDrawContext& dc);
    // How wide text is drawn in the graph's font: measured while AutoAdjust
    // runs under a device context, otherwise estimated from the cached
    // metrics (tmAveCharWidth + 1 a character).
    long long TextWidth(const std::string& text) const;
    // The wider of the name line and, when there is a stereotype, the
    // "<<stereotype>>" line above it.
    long long NameLinesWidth(const std::string& name, const std::string& stereotype) const;
    // The format that new graphs take their font from and the sample shows.
    static const ZyFormat& GeneralDefFormat();

    std::int32_t m_iAutoAdjust = 1;
    std::int32_t m_iShortcut = 0;
    // Until a Draw measures the font: a bold font 16 high, as ZyTextMetric starts.
    ZyTextMetric m_tmFont;
    ZyFontFormat m_fmtFont;
    std::int32_t m_iHot = 0;
    // Not owned: the diagram owns it.
    ZyGraphObject* m_pGraphObj = nullptr;

private:
    // The device context that measures texts, set only while AutoAdjustIn runs.
    ZyDrawContext* m_pMeasureDC = nullptr;
};
