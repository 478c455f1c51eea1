#pragma once

class ZyDrawContext;

// The page image's optional helpers, drawn in logical units under the
// graphs: the 20 mm grid and the millimetre ruler along the top and left
// edges. Each leaves the context's pen and text colour as it found them.
class PageDecorations
{
public:
    static constexpr unsigned kGridColor = 0x00BDBABD;  // RGB(189, 186, 189)
    static constexpr unsigned kRulerColor = 0x0000009C; // RGB(156, 0, 0)
    // 20 mm and 1 mm in logical units.
    static constexpr double kGridStep = 20.0 / 0.2900390625;
    static constexpr double kMillimetre = 1.0 / 0.2900390625;

    static void DrawGrid(ZyDrawContext& dc, int logicalWidth, int logicalHeight);
    static void DrawRuler(ZyDrawContext& dc, int logicalWidth, int logicalHeight);
};
