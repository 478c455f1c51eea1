#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ZyBrush.h"
#include "ZyDrawPoint.h"
#include "ZyDrawRect.h"
#include "ZyLogFont.h"
#include "ZyPen.h"
#include "ZySmoothPen.h"

class ZyTextMetric;
struct ZyFigure;
struct ZyTransformStep;

// Everything a Draw may change and must give back: raster operation,
// background mode and colour, text colour, pen, brush and font.
struct ZyDrawState
{
    int rop = 0;
    int bkMode = 0;
    std::uint32_t bkColor = 0;
    std::uint32_t textColor = 0;
    ZyPen pen;
    ZyBrush brush;
    ZyLogFont font;

    bool operator==(const ZyDrawState& other) const;
};

// The device context every graph draws on. Coordinates are logical; the
// transform maps them to the device. Colours are 0x00BBGGRR. Figures cover
// [left, right) x [top, bottom) of their box; a line leaves out its end pixel.
// Pen strokes and brush fills follow the raster operation; text and pixel
// copies are always drawn plainly, and so is the anti-aliased connector drawing.
class ZyDrawContext
{
public:
    enum RasterOp : int
    {
        RopXor = 7,   // pixels := pixels XOR pen/brush colour: drawing twice restores them
        RopCopy = 13, // pixels := pen/brush colour
    };
    enum BackgroundMode : int
    {
        Transparent = 1,
        // Gaps of styled lines, hatch backgrounds and text cells take the background colour.
        Opaque = 2,
    };
    // Format flags of DrawText; 0 is left-aligned from the top.
    enum TextFormat : unsigned
    {
        TextCenter = 0x01,
        TextVCenter = 0x04, // only together with TextSingleLine
        TextWordBreak = 0x10,
        TextSingleLine = 0x20,
    };

    ZyDrawContext() = default;
    ZyDrawContext(const ZyDrawContext&) = delete;
    ZyDrawContext& operator=(const ZyDrawContext&) = delete;
    virtual ~ZyDrawContext();

    // State. Each setter returns the previous value. Unknown raster operations
    // and background modes are taken as copy and transparent.
    int GetROP2() const { return m_state.rop; }
    virtual int SetROP2(int rop);
    int GetBkMode() const { return m_state.bkMode; }
    virtual int SetBkMode(int mode);
    std::uint32_t GetBkColor() const { return m_state.bkColor; }
    virtual std::uint32_t SetBkColor(std::uint32_t color);
    std::uint32_t GetTextColor() const { return m_state.textColor; }
    virtual std::uint32_t SetTextColor(std::uint32_t color);
    const ZyPen& GetPen() const { return m_state.pen; }
    virtual ZyPen SelectPen(const ZyPen& pen);
    const ZyBrush& GetBrush() const { return m_state.brush; }
    virtual ZyBrush SelectBrush(const ZyBrush& brush);
    const ZyLogFont& GetFont() const { return m_state.font; }
    virtual ZyLogFont SelectFont(const ZyLogFont& font);
    const ZyDrawState& GetState() const { return m_state; }
    ZyDrawPoint GetCurrentPosition() const { return m_position; }

    // Saves and restores everything: the state above, the current position,
    // the transform and the clip. A restore without a save does nothing.
    virtual void SaveState();
    virtual void RestoreState();

    // Transform stack. Rotate turns the axes counter-clockwise on screen, as
    // the diagram's angles run; Scale maps logical units for zoom and printing.
    void PushTransform();
    void PopTransform();
    void Translate(double dx, double dy);
    void Rotate(double angle);
    void Scale(double sx, double sy);
    // Narrows the clip to [left, right) x [top, bottom) in logical units.
    void IntersectClipRect(const ZyDrawRect& r);

    // Metrics of the selected font, in logical units.
    virtual void GetTextMetrics(ZyTextMetric& metrics) = 0;
    // How wide text (UTF-8, one line) is drawn in the selected font, in
    // logical units. A context that cannot measure glyphs estimates every
    // character as tmAveCharWidth + 1 wide.
    virtual int GetTextWidth(const std::string& text);
    // That estimate for the font of metrics.
    static int EstimateTextWidth(const std::string& text, const ZyTextMetric& metrics);
    // How tall the tallest line of text (UTF-8) is laid out in the selected
    // font, in logical units: the font's own line (tmHeight +
    // tmExternalLeading), or more where characters the font lacks come from
    // a fallback font with a taller line (Chinese letters in a Latin font).
    // A context that cannot lay text out gives the font's own line.
    virtual int GetTextLineHeight(const std::string& text);
    // Metrics of the selected font whose line is as tall as the tallest line
    // of texts (tmHeight stays tmAscent + tmDescent), so that what is
    // measured with them holds every line as it is drawn.
    void GetTextMetricsOfLines(const std::vector<std::string>& texts, ZyTextMetric& metrics);

    // Figures, drawn with the selected pen (outline) and brush (inside).
    virtual void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Polyline(std::span<const ZyDrawPoint> points);
    // Filled by the even-odd rule and outlined closed.
    void Polygon(std::span<const ZyDrawPoint> points);
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    // Corner ellipse cornerWidth x cornerHeight.
    void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
    // Counter-clockwise on screen along the ellipse of the box, from its
    // crossing with the ray from the centre through start to the ray through end.
    void Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY);

    // Text in the selected font and the text colour, with no mnemonic
    // processing: an '&' is drawn as an '&'. TextOut puts the text's top-left
    // corner at (x, y); DrawText lays it out in r and clips it to r.
    void TextOut(int x, int y, const std::string& text);
    void DrawText(const std::string& text, const ZyDrawRect& r, unsigned format);

    // Copies width x height pixels (0x00BBGGRR, row by row) to (x, y).
    void DrawPixels(int x, int y, int width, int height, std::span<const std::uint32_t> pixels);

    // The anti-aliased connector drawing; always a plain copy whatever the raster operation.
    void DrawSmoothLines(std::span<const ZyDrawPoint> points, const ZySmoothPen& pen);
    void DrawSmoothPolygon(std::span<const ZyDrawPoint> points, const ZySmoothPen& pen);
    void FillSmoothPolygon(std::span<const ZyDrawPoint> points, std::uint32_t color);
    void DrawSmoothLine(const ZyDrawPoint& a, const ZyDrawPoint& b, const ZySmoothPen& pen);

    // Whether two logical fonts are the same font, field by field.
    static bool SameFont(const ZyLogFont& a, const ZyLogFont& b);

protected:
    // Every figure call above ends here, the current position already moved.
    virtual void DrawFigure(const ZyFigure& figure) = 0;
    // Every transform and clip call above ends here.
    virtual void ChangeTransform(const ZyTransformStep& step) = 0;

    // The save stack depth, for implementations that keep state of their own.
    std::size_t SavedStateCount() const { return m_saved.size(); }

private:
    struct Saved
    {
        ZyDrawState state;
        ZyDrawPoint position;
    };

    // The defaults of a fresh device context: black pen, white brush,
    // opaque white background, black text, copy.
    ZyDrawState m_state{RopCopy, Opaque, 0x00FFFFFF, 0x00000000, ZyPen::BlackPen(), ZyBrush::White(), ZyLogFont()};
    ZyDrawPoint m_position;
    std::vector<Saved> m_saved;
};
