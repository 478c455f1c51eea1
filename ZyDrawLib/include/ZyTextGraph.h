#pragma once

#include <cstdint>
#include <string>

#include "ZyBoxGraph.h"
#include "ZyFontFormat.h"
#include "ZyTextMetric.h"

// A free text, bound to a ZyText of the model: the text drawn word-wrapped
// in the box of its two corners, in a font and colour of its own, with no
// outline and no fill. Its handles, hit test and resizing are the box
// shapes'. The auto-size flag stays with the graph (it is not saved): a text
// starts with it on, and the first handle resize turns it off.
class ZyTextGraph : public ZyBoxGraph
{
public:
    ZyTextGraph();
    // A copy keeps its source's font, metrics and flag.
    ZyTextGraph(const ZyTextGraph& other) = default;
    ZyTextGraph& operator=(const ZyTextGraph& other) = default;
    ~ZyTextGraph() override;

    const std::string& GetText() const { return m_strText; }
    void SetText(const std::string& text) { m_strText = text; }
    std::uint32_t GetColorFont() const { return m_fmtFont.m_ulColor; }
    void SetColorFont(std::uint32_t color) { m_fmtFont.m_ulColor = color; }
    // The font inside the font format; callers edit it in place.
    ZyLogFont* GetPLogFont() { return &m_fmtFont.m_LogFont; }
    const ZyTextMetric& GetTextMetric() const { return m_tmFont; }

    // Width and height of the box, whichever way its corners lie.
    ZyDrawSize GetSize() override;
    // Puts the end point at the begin point plus size.
    void SetSize(const ZyDrawSize& size) override;
    // The normal size is shared by every text.
    ZyDrawSize GetNormalSize() override;
    void SetNormalSize(const ZyDrawSize& size) override;
    ZyDrawRoot* Copy() override;
    // Type 9, the general default font, auto-size on and the default
    // metrics; the text stays.
    void Init() override;
    // Text only, in its font colour, in every draw mode. While auto-size is
    // on the metrics are refreshed from the font as drawn.
    void Draw(ZyDrawContext* dc, int mode, int useOffset) override;
    // The box rule; a drag that changes the box turns auto-size off.
    void ChangeSize(int index, const ZyDrawPoint& point) override;
    using ZyBoxGraph::ChangeSize;
    // The box is never fitted to the text.
    void AutoAdjust() override;
    int GetAutoAdjust() override;
    void SetAutoAdjust(int autoAdjust) override;
    void SetFontFormat(const ZyFontFormat& format) override;
    void GetFontFormat(ZyFontFormat& format) override;
    // Line, fill and font.
    void SetFormat(const ZyFormat& format) override;
    void GetFormat(ZyFormat& format) override;

    static int m_iNormalWidth;
    static int m_iNormalHeight;

protected:
    ZyGraphObjectRoot* ProduceShape(ZyFactory& factory) const override;
    bool IsOwnKind(const ZyGraphObjectRoot& object) const override;
    void SaveFigureTo(ZyGraphObjectRoot& object) const override;
    void ReadFigureFrom(const ZyGraphObjectRoot& object) override;

    std::string m_strText;
    ZyTextMetric m_tmFont;
    ZyFontFormat m_fmtFont;
    std::int32_t m_iAutoAdjust = 1;
};
