/*
 * Paints single entries of the fill-style, line-style and line-width lists. Each Draw gets its
 * colours for the selected state from FormatEntryColors, fills the background first and then draws
 * its sample over it.
 */
#include "CZyFormatPickers.h"

#include "ZyBrush.h"
#include "ZyDrawContext.h"
#include "ZyPen.h"

namespace {

void DrawFormatEntryLine(ZyDrawContext* dc, const ZyDrawRect& rc, const ZyPen& pen)
{
    // Integer middle of the entry: top 18 and bottom 36 give y 27.
    const int mid = (rc.top + rc.bottom) / 2;
    dc->SaveState();
    dc->SelectPen(pen);
    dc->MoveTo(rc.left, mid);
    dc->LineTo(rc.right, mid);
    dc->RestoreState();
}

} // namespace

void CZyFillStyleData::Draw(ZyDrawContext* dc, const ZyDrawRect& rc, bool selected) const
{
    const FormatEntryColors colors(selected);
    colors.FillBackground(dc, rc);
    // Pen, brush and background settings last only until RestoreState, so the next entry painted
    // through the same context does not inherit them.
    dc->SaveState();
    dc->SetBkMode(ZyDrawContext::Opaque);
    dc->SetBkColor(colors.background);
    dc->SelectPen(ZyPen::BlackPen());
    dc->SelectBrush(ZyBrush::FromFillStyle(m_iValue, colors.foreground));
    dc->Rectangle(rc.left, rc.top, rc.right, rc.bottom);
    dc->RestoreState();
}

void CZyLineStyleData::Draw(ZyDrawContext* dc, const ZyDrawRect& rc, bool selected) const
{
    const FormatEntryColors colors(selected);
    colors.FillBackground(dc, rc);
    DrawFormatEntryLine(dc, rc, ZyPen::Make(m_iValue, 1, colors.foreground));
}

void CZyLineWidthData::Draw(ZyDrawContext* dc, const ZyDrawRect& rc, bool selected) const
{
    const FormatEntryColors colors(selected);
    colors.FillBackground(dc, rc);
    DrawFormatEntryLine(dc, rc, ZyPen::Make(ZyPen::Solid, m_iValue, colors.foreground));
}
