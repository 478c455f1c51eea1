#include "ZyDrawContext.h"

#include <cstring>

bool ZyDrawContext::SameFont(const ZyLogFont& a, const ZyLogFont& b)
{
    return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfEscapement == b.lfEscapement &&
           a.lfOrientation == b.lfOrientation && a.lfWeight == b.lfWeight && a.lfItalic == b.lfItalic &&
           a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut && a.lfCharSet == b.lfCharSet &&
           a.lfOutPrecision == b.lfOutPrecision && a.lfClipPrecision == b.lfClipPrecision &&
           a.lfQuality == b.lfQuality && a.lfPitchAndFamily == b.lfPitchAndFamily &&
           std::strncmp(a.lfFaceName, b.lfFaceName, ZyLogFont::kFaceNameSize) == 0;
}

bool ZyDrawState::operator==(const ZyDrawState& other) const
{
    return rop == other.rop && bkMode == other.bkMode && bkColor == other.bkColor && textColor == other.textColor &&
           pen == other.pen && brush == other.brush && ZyDrawContext::SameFont(font, other.font);
}

ZyDrawContext::~ZyDrawContext() = default;

int ZyDrawContext::SetROP2(int rop)
{
    const int previous = m_state.rop;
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
    m_saved.push_back({m_state, m_position});
}

void ZyDrawContext::RestoreState()
{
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

void ZyDrawContext::DrawSmoothLine(const ZyDrawPoint& a, const ZyDrawPoint& b, const ZySmoothPen& pen)
{
    const ZyDrawPoint points[2] = {a, b};
    DrawSmoothLines(points, pen);
}
