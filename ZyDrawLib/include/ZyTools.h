#pragma once

// Plane geometry, hit tests and the drawing, text and label helpers that every
// graph and mouse tool of the drawing library shares. The functions keep no
// state. Coordinates are diagram coordinates (x right, y down); angles are
// radians in [0, 2*pi), counter-clockwise with the y axis turned up. Floating
// results come back to integers by truncation toward zero, never by rounding.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ZyDrawPoint.h"
#include "ZyDrawRect.h"

class ZyAttribute;
class ZyDrawContext;
class ZyMethod;
class ZyPoint;
struct ZyPen;
struct ZyBrush;

// ---------------------------------------------------------------------------
// Geometry and hit tests

int GetAbsValue(int v);
// Truncation toward zero that stays defined for NaN (0) and for values
// outside int (clamped), which hostile or damaged coordinates can produce.
int TruncToInt(double v);
// Edges included.
bool IsPointInRect(const ZyDrawPoint& p, const ZyDrawRect& r);
// Rectangles that only touch do not overlap.
bool IsRectOverlap(const ZyDrawRect& a, const ZyDrawRect& b);
bool IsRectInRect(const ZyDrawRect& inner, const ZyDrawRect& outer);

// 0 for two points closer than 1e-6.
double GetAngleOfLine(const ZyDrawPoint& from, const ZyDrawPoint& to);
double GetAngleOfVector(const ZyDrawPoint& from, const ZyDrawPoint& to);
double GetDistance(const ZyDrawPoint& a, const ZyDrawPoint& b);
double GetPointDistance(const ZyDrawPoint& a, const ZyDrawPoint& b);

// p := p + (to - from)
void MovePoint(ZyDrawPoint& p, const ZyDrawPoint& from, const ZyDrawPoint& to);
// A positive angle turns clockwise on screen.
void RotatePoint(ZyDrawPoint& p, const ZyDrawPoint& centre, double angle);
// Reflects p in the line through a and b; unchanged when a and b coincide.
void MirrorPoint(ZyDrawPoint& p, const ZyDrawPoint& a, const ZyDrawPoint& b);

ZyPoint& CPointToZyPoint(ZyPoint& dst, const ZyDrawPoint& src);
ZyDrawPoint& ZyPointToCPoint(ZyDrawPoint& dst, const ZyPoint& src);

// The hit area of a handle: p +- 3.
void GetCtrlPointRect(const ZyDrawPoint& p, ZyDrawRect& r);
// Closer than 3 pixels.
bool IsSamePoint(const ZyDrawPoint& a, const ZyDrawPoint& b);
bool IsPointOnLine(const ZyDrawPoint& p, const ZyDrawPoint& a, const ZyDrawPoint& b, double tolerance);
bool IsPointOnLineExact(const ZyDrawPoint& p, const ZyDrawPoint& a, const ZyDrawPoint& b);
// Distance of p from the infinite line through a and b.
double GetPointToLineDistance(const ZyDrawPoint& p, const ZyDrawPoint& a, const ZyDrawPoint& b);
void GetLineBoundRect(ZyDrawRect& r, const ZyDrawPoint& a, const ZyDrawPoint& b);
// Even-odd test over the first n points (n is clamped to the list).
bool IsPointInPolygon(int x, int y, const std::vector<ZyDrawPoint>& pts, int n);

// Head point sets: tip, first side point, third point (far end of a diamond,
// base centre of an arrow or triangle), second side point.
using ZyHeadPoints = std::array<ZyDrawPoint, 4>;
ZyHeadPoints GetDiamondPoints(const ZyDrawPoint& tip, const ZyDrawPoint& toward);
ZyHeadPoints GetArrowPoints(const ZyDrawPoint& tip, const ZyDrawPoint& toward);
ZyHeadPoints GetArrowPoints2(const ZyDrawPoint& tip, const ZyDrawPoint& toward);
ZyHeadPoints GetTrianglePoints(const ZyDrawPoint& tip, const ZyDrawPoint& toward);

// Index of the handle nearest to where segment a-b crosses the node outline
// formed by the handles.
int GetNearestCtrlPoint(const ZyDrawPoint& a, const ZyDrawPoint& b, const std::vector<ZyDrawPoint>& ctrl);
// Crossing of segment a-b, lengthened by 6 px before a, with segment c-d.
bool GetLineIntersectPoint(ZyDrawPoint& out, const ZyDrawPoint& a, const ZyDrawPoint& b, const ZyDrawPoint& c,
                           const ZyDrawPoint& d);
bool GetRectIntersectPoint(ZyDrawPoint& out, const ZyDrawPoint& a, const ZyDrawPoint& b, const ZyDrawPoint& p0,
                           const ZyDrawPoint& p1, const ZyDrawPoint& p2, const ZyDrawPoint& p3);
// First crossing with the closed polygon of the first n points (n is clamped to the list).
bool GetPolygonIntersectPoint(ZyDrawPoint& out, const ZyDrawPoint& a, const ZyDrawPoint& b,
                              const std::vector<ZyDrawPoint>& pts, int n);
// Moves p along its ray from the centre onto the circle through ref; always 0.
int ProjectPointOntoCircle(const ZyDrawPoint& centre, const ZyDrawPoint& ref, ZyDrawPoint& p);
ZyDrawPoint GetMidPoint(const ZyDrawPoint& a, const ZyDrawPoint& b);

// ---------------------------------------------------------------------------
// Draw modes, text layout, member lines, labels and the shortcut marker

// Sets the context's raster operation for a draw mode and fills in the pen
// and the solid brush of the mode's colour (either may be null). The caller
// selects them and restores the raster operation.
void SetDrawMode(ZyDrawContext* dc, int mode, ZyPen* pen, ZyBrush* brush);

// Lines and widest line of a text in character columns; a tab counts 4
// columns, a line feed starts a new line, wrap > 0 wraps at that many columns.
void GetTextLinesAndColumns(const std::string& text, int* lines, int* columns, int wrap);

// Deflated by 2 px; false (dst unchanged) when src is narrower or lower than 4 px.
bool GetInnerRect(ZyDrawRect& dst, const ZyDrawRect& src);
// A block of lineCount lines centred vertically in src.
bool GetCenterTextRect(ZyDrawRect& dst, const ZyDrawRect& src, int lineCount, int lineHeight);
// Text line index counted from src's top; a line that does not fit is clipped to src.
bool GetLineRect(ZyDrawRect& dst, int index, int lineHeight, const ZyDrawRect& src);

// The display lines of class members. A line whose static flag comes back 1
// is drawn with an underlined copy of the font. Texts stay as typed: they are
// drawn without mnemonic processing, so an '&' needs no escaping.
void GetAttributeText(std::string* out, int* isStatic, const ZyAttribute* attribute);
void GetMethodText(std::string* out, int* isStatic, const ZyMethod* method);

// Where a connector label goes: the top-left corner of the text in its own
// frame, and the angle that turns the text to run along the segment.
struct ZyLabelPlacement
{
    ZyDrawPoint origin;
    double angle = 0.0;
};
// along: -1 near p1, 0 middle, 1 near p2; side: 1 above, 0 on the line, -1 below.
// headSize: an arrowhead at p2 reaches that far back along the segment and
// half as far to either side of it; a label beside the line that would run
// into it is moved out past it (0: no head).
ZyLabelPlacement GetRelationLabelPlacement(const ZyDrawPoint& p1, const ZyDrawPoint& p2, int along, int side,
                                           int gap, int lineHeight, int textWidth, int headSize = 0);
// Draws text along segment p1-p2, never upside down, in the context's font and
// text colour; a label on the line (side 0) is drawn opaque.
void DrawRelationLabel(ZyDrawContext* dc, const std::string& text, const ZyDrawPoint& p1, const ZyDrawPoint& p2,
                       int along, int side, int gap, int headSize = 0);

// The four corners of a label of that width and line height placed at
// `placement`: its origin, then round the text in the text's own direction.
std::array<ZyDrawPoint, 4> GetLabelCorners(const ZyLabelPlacement& placement, int textWidth, int lineHeight);
// Whether a placed label of that width and line height overlaps one of the
// boxes (grown by `margin`) or a segment of one of the lines.
bool LabelMeetsBoxesOrLines(const ZyLabelPlacement& placement, int textWidth, int lineHeight,
                            const std::vector<ZyDrawRect>& boxes, const std::vector<std::vector<ZyDrawPoint>>& lines,
                            int margin);
// GetRelationLabelPlacement's place when the label stands there clear of the
// boxes and of the lines; else the first clear one of: along the segment on
// its other side, a few unturned places beside the middle of p1-p2; else the
// one that meets the fewest. textWidth places the label along its segment as
// GetRelationLabelPlacement does; shownWidth is how far the text really runs.
ZyLabelPlacement GetClearLabelPlacement(const ZyDrawPoint& p1, const ZyDrawPoint& p2, int along, int side, int gap,
                                        int lineHeight, int textWidth, int shownWidth, int headSize,
                                        const std::vector<ZyDrawRect>& boxes,
                                        const std::vector<std::vector<ZyDrawPoint>>& lines);
// DrawRelationLabel kept clear of the boxes a connector joins and of the lines
// drawn with it.
void DrawClearRelationLabel(ZyDrawContext* dc, const std::string& text, const ZyDrawPoint& p1, const ZyDrawPoint& p2,
                            int along, int side, int gap, int headSize, const std::vector<ZyDrawRect>& boxes,
                            const std::vector<std::vector<ZyDrawPoint>>& lines);

// Top-left corner of an unrotated label over a horizontal message line.
ZyDrawPoint GetMessageLabelOrigin(const ZyDrawPoint& p1, const ZyDrawPoint& p2, int along, int side,
                                  int lineHeight, int textWidth);
void DrawMessageLabel(ZyDrawContext* dc, const std::string& text, const ZyDrawPoint& p1, const ZyDrawPoint& p2,
                      int along, int side);

// The one bitmap the graphs draw: the 11 x 11 shortcut marker.
constexpr int ZyShortcutMarkerBitmap = 196;
constexpr int ZyShortcutMarkerSize = 11;
// The marker's pixels, row by row from the top, as 0x00BBGGRR colours.
const std::array<std::uint32_t, ZyShortcutMarkerSize * ZyShortcutMarkerSize>& GetShortcutMarkerPixels();
// Copies the bitmap to r's top-left corner, at most r's size; an unknown
// bitmap draws nothing. Always 0.
int DrawBitmap(ZyDrawContext* dc, int bitmapId, const ZyDrawRect& r);
