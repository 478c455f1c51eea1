/*
 * Draws a word-wrapped text in the box between two corners and keeps its font and last measured
 * metrics. The font starts as the configured default and is replaced through SetFontFormat or
 * SetFormat. While the auto-adjust flag is set, each Draw with a context measures the text again;
 * a successful resize by handle clears the flag. Text, font and metrics travel to and from the
 * ZyText object, the flag does not.
 */
#include "ZyTextGraph.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "ZyApplicationConfig.h"
#include "ZyDrawContext.h"
#include "ZyFactory.h"
#include "ZyFormat.h"
#include "ZyText.h"

// Static, so SetNormalSize changes the size reported for all texts at once, without resizing any
// of them.
int ZyTextGraph::m_iNormalWidth = 60;
int ZyTextGraph::m_iNormalHeight = 60;

namespace
{
// The distance is taken in 64 bits because it can exceed int: from -2000000000 to 2000000000 is
// 4000000000, which is cut to INT_MAX. Swapped ends give the same result, 20 for both 10 to 30 and
// 30 to 10.
int Extent(int from, int to)
{
    return static_cast<int>(std::min<std::int64_t>(std::llabs(static_cast<std::int64_t>(to) - from), INT_MAX));
}
} // namespace

ZyTextGraph::ZyTextGraph()
{
    ZyTextGraph::Init();
}

ZyTextGraph::~ZyTextGraph() = default;

ZyDrawSize ZyTextGraph::GetSize()
{
    return ZyDrawSize(Extent(m_ptBegin.x, m_ptEnd.x), Extent(m_ptBegin.y, m_ptEnd.y));
}

void ZyTextGraph::SetSize(const ZyDrawSize& size)
{
    // The begin point stays and the end becomes begin plus size: begin (10,10) and size (60,40)
    // give end (70,50). Unlike ZyBoxGraph::SetSize, a zero width or height is accepted.
    m_ptEnd = m_ptBegin;
    MovePoint(m_ptEnd, ZyDrawPoint(), ZyDrawPoint(size.cx, size.cy));
}

ZyDrawSize ZyTextGraph::GetNormalSize()
{
    return ZyDrawSize(m_iNormalWidth, m_iNormalHeight);
}

void ZyTextGraph::SetNormalSize(const ZyDrawSize& size)
{
    m_iNormalWidth = size.cx;
    m_iNormalHeight = size.cy;
}

ZyDrawRoot* ZyTextGraph::Copy()
{
    return new ZyTextGraph(*this);
}

void ZyTextGraph::Init()
{
    ZyOtherGraphRoot::Init();
    m_iType = GraphTypeText;
    // The current configuration has to exist before the first text graph is made, as it is read
    // here from the constructor.
    m_fmtFont = ZyApplicationConfig::GetCurrConfig()->m_GeneralDefFormat.m_FontFormat;
    m_iAutoAdjust = 1;
    m_tmFont = ZyTextMetric();
}

void ZyTextGraph::Draw(ZyDrawContext* dc, int mode, int useOffset)
{
    if (dc == nullptr)
        return;
    // The scope selects the font and its colour as the text colour.
    DrawScope scope(*this, *dc, mode, &m_fmtFont);
    const ZyDrawPoint b = ApplyOffset(m_ptBegin, useOffset);
    const ZyDrawPoint e = ApplyOffset(m_ptEnd, useOffset);
    if (m_iAutoAdjust != 0)
    {
        // Measured after the scope has selected the font, or the metrics would belong to another
        // one. Drawing thus changes m_tmFont, which SaveFigureTo later stores.
        dc->GetTextMetricsOfLines({m_strText}, m_tmFont);
        AutoAdjust();
    }
    // A text whose begin point is not its top-left corner would be laid out
    // in an inverted box and not show at all: the box is normalised for
    // drawing; the stored corners stay as they are.
    ZyDrawRect box;
    GetLineBoundRect(box, b, e);
    dc->DrawText(m_strText, box, ZyDrawContext::TextWordBreak);
}

void ZyTextGraph::ChangeSize(int index, const ZyDrawPoint& point)
{
    // A refused drag, such as one that would leave a side of zero length, returns false and keeps
    // the flag as it was.
    if (ResizeBox(index, point))
        SetAutoAdjust(0);
}

void ZyTextGraph::AutoAdjust() {}

int ZyTextGraph::GetAutoAdjust()
{
    return m_iAutoAdjust;
}

void ZyTextGraph::SetAutoAdjust(int autoAdjust)
{
    m_iAutoAdjust = autoAdjust;
}

void ZyTextGraph::SetFontFormat(const ZyFontFormat& format)
{
    m_fmtFont = format;
}

void ZyTextGraph::GetFontFormat(ZyFontFormat& format)
{
    format = m_fmtFont;
}

void ZyTextGraph::SetFormat(const ZyFormat& format)
{
    ZyBoxGraph::SetFormat(format);
    m_fmtFont = format.m_FontFormat;
}

void ZyTextGraph::GetFormat(ZyFormat& format)
{
    // The base fills in its part first, so the font of this text is what ends up in the format.
    ZyBoxGraph::GetFormat(format);
    format.m_FontFormat = m_fmtFont;
}

ZyGraphObjectRoot* ZyTextGraph::ProduceShape(ZyFactory& factory) const
{
    return factory.ProduceText();
}

bool ZyTextGraph::IsOwnKind(const ZyGraphObjectRoot& object) const
{
    return dynamic_cast<const ZyText*>(&object) != nullptr;
}

void ZyTextGraph::SaveFigureTo(ZyGraphObjectRoot& object) const
{
    SaveEndsTo<ZyText>(object);
    auto& text = static_cast<ZyText&>(object);
    text.m_strText = m_strText;
    text.m_FontFormat = m_fmtFont;
    text.m_TextMetric = m_tmFont;
}

void ZyTextGraph::ReadFigureFrom(const ZyGraphObjectRoot& object)
{
    ReadEndsFrom<ZyText>(object);
    const auto& text = static_cast<const ZyText&>(object);
    m_strText = text.m_strText;
    m_fmtFont = text.m_FontFormat;
    m_tmFont = text.m_TextMetric;
}
