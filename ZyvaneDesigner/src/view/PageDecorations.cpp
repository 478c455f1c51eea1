/*
 * Draws the page's grid and ruler by stepping through multiples of a fixed distance until one
 * falls beyond the page. Each position is worked out from its index and then cut to a whole unit,
 * so the fractions cut off never add up. Both methods save what they change in the context and put
 * it back at the end, so neither depends on the other or on a call order.
 */
#include "PageDecorations.h"

#include <string>

#include "ZyDrawContext.h"

namespace {

// Ticks every millimetre: longest at whole centimetres, middling at 5 mm.
int TickLength(int millimetre)
{
    if (millimetre % 10 == 0)
        return 8;
    if (millimetre % 5 == 0)
        return 6;
    return 4;
}

} // namespace

void PageDecorations::DrawGrid(ZyDrawContext& dc, int logicalWidth, int logicalHeight)
{
    const ZyPen previous = dc.SelectPen(ZyPen::Make(ZyPen::Solid, 1, kGridColor));
    for (int k = 1;; ++k) {
        // k = 3 gives 206.87, cut to 206; adding a step already cut to 68 three times would reach
        // only 204.
        const int x = static_cast<int>(k * kGridStep);
        if (x > logicalWidth)
            break;
        dc.MoveTo(x, 0);
        dc.LineTo(x, logicalHeight);
    }
    for (int k = 1;; ++k) {
        const int y = static_cast<int>(k * kGridStep);
        if (y > logicalHeight)
            break;
        dc.MoveTo(0, y);
        dc.LineTo(logicalWidth, y);
    }
    dc.SelectPen(previous);
}

void PageDecorations::DrawRuler(ZyDrawContext& dc, int logicalWidth, int logicalHeight)
{
    const ZyPen previousPen = dc.SelectPen(ZyPen::Make(ZyPen::Solid, 1, kRulerColor));
    const std::uint32_t previousText = dc.SetTextColor(kRulerColor);
    const int previousMode = dc.SetBkMode(ZyDrawContext::Transparent);
    const unsigned labelFormat = ZyDrawContext::TextCenter | ZyDrawContext::TextSingleLine;
    dc.TextOut(8, 8, "mm");
    for (int i = 1;; ++i) {
        const double x = i * kMillimetre;
        if (x > logicalWidth)
            break;
        dc.MoveTo(static_cast<int>(x), 0);
        dc.LineTo(static_cast<int>(x), TickLength(i));
        // The label box starts at 8, where the longest tick ends; i = 20 gives x = 68.96 and a box
        // from 63 to 73.
        if (i % 20 == 0)
            dc.DrawText(std::to_string(i / 10), ZyDrawRect(static_cast<int>(x - 5), 8, static_cast<int>(x + 5), 18),
                        labelFormat);
    }
    for (int i = 1;; ++i) {
        const double y = i * kMillimetre;
        if (y > logicalHeight)
            break;
        dc.MoveTo(0, static_cast<int>(y));
        dc.LineTo(TickLength(i), static_cast<int>(y));
        if (i % 20 == 0)
            dc.DrawText(std::to_string(i / 10), ZyDrawRect(8, static_cast<int>(y - 5), 23, static_cast<int>(y + 5)),
                        labelFormat);
    }
    dc.SetBkMode(previousMode);
    dc.SetTextColor(previousText);
    dc.SelectPen(previousPen);
}
