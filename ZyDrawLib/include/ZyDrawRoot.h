#pragma once

#include <cstdint>
#include <vector>

#include "DrawModeCode.h"
#include "GraphTypeCode.h"
#include "ZyBrush.h"
#include "ZyDrawPoint.h"
#include "ZyDrawRect.h"
#include "ZyDrawSize.h"
#include "ZyFillFormat.h"
#include "ZyLineFormat.h"
#include "ZyPen.h"
#include "ZySmoothPen.h"

class ZyDrawContext;
class ZyFontFormat;
class ZyFormat;
class ZyGraphObject;
class ZyGraphObjectRoot;

// The root of every graph: one model element, relation, free shape or
// sequence mark drawn on a diagram. It holds what every graph has and gives
// every operation the diagram view and the mouse tools call a neutral
// version. Points are diagram coordinates; the offset point is the view's
// scroll position, subtracted when a graph is drawn with UseOffsetScrolled.
// The control-point count always equals the length of the point list.
class ZyDrawRoot
{
public:
    ZyDrawRoot();
    // Copy construction and assignment copy every field, the kind code, the
    // offset point and the control points included.
    ZyDrawRoot(const ZyDrawRoot& other) = default;
    ZyDrawRoot& operator=(const ZyDrawRoot& other) = default;
    virtual ~ZyDrawRoot();

    virtual ZyDrawSize GetSize();
    virtual void SetSize(const ZyDrawSize& size);
    virtual ZyDrawSize GetNormalSize();
    virtual void SetNormalSize(const ZyDrawSize& size);
    virtual int GetHollow();
    virtual void SetHollow(int hollow);
    virtual ZyDrawPoint GetLeftTopPoint();
    // A new graph of the same kind, unbound; null where the kind cannot copy.
    virtual ZyDrawRoot* Copy();

    virtual void SetUMLGraphObj(ZyGraphObject* object);
    virtual ZyGraphObject* GetUMLGraphObj();
    virtual void SetUMLOtherGraphObj(ZyGraphObjectRoot* object);
    virtual ZyGraphObjectRoot* GetUMLOtherGraphObj();

    // Each class's Init runs its base's first, so a constructed graph carries
    // the values of its most derived Init.
    virtual void Init();
    virtual void ZyRelease();

    // 1 for done, 0 when the graph is not bound or the kind does not copy.
    virtual int GenerateUMLGraphObj();
    virtual int GenerateGraphFromUMLGraphObj();
    virtual int SaveToUMLGraphObj();
    virtual int ReadFromUMLGraphObj();

    // Rebuilds the handles from the geometry. This version makes the list
    // hold exactly 8 points; points it adds are (0, 0).
    virtual void GenerateCtrlPoint();
    virtual void Draw(ZyDrawContext* dc, int mode, int useOffset);
    virtual void DrawCtrlPoint(ZyDrawContext* dc, int mode, int useOffset);
    // The XOR outline through the handles, always minus the offset point.
    virtual void DrawCtrlLine(ZyDrawContext* dc, bool closed);
    // 1 for a hit.
    virtual int Pick(const ZyDrawPoint& point, double tolerance);
    virtual void GetBox(ZyDrawRect* box);
    virtual void Move(const ZyDrawPoint& from, const ZyDrawPoint& to);
    virtual void Rotate(const ZyDrawPoint& centre, double angle);
    virtual void Mirror(const ZyDrawPoint& a, const ZyDrawPoint& b);
    // Drags handle index to point.
    virtual void ChangeSize(int index, const ZyDrawPoint& point);
    virtual void ChangeSize(const ZyDrawPoint& from, const ZyDrawPoint& to);
    virtual int GetSnapPos(ZyDrawPoint& point);
    virtual void AutoAdjust();
    virtual int GetAutoAdjust();
    virtual void SetAutoAdjust(int autoAdjust);
    virtual void SetFontFormat(const ZyFontFormat& format);
    virtual void GetFontFormat(ZyFontFormat& format);
    // The line and fill parts; this version leaves the font part alone.
    virtual void SetFormat(const ZyFormat& format);
    virtual void GetFormat(ZyFormat& format);

    void SetOffsetPoint(const ZyDrawPoint& offset) { m_ptOffset = offset; }
    ZyDrawPoint GetOffsetPoint() const { return m_ptOffset; }
    std::uint32_t GetColor() const { return m_fmtLine.m_ulColor; }
    void SetColor(std::uint32_t color) { m_fmtLine.m_ulColor = color; }
    int GetLayer() const { return m_iLayer; }
    void SetLayer(int layer) { m_iLayer = layer; }
    std::uint32_t GetColorFill() const { return m_fmtFill.m_ulColor; }
    void SetColorFill(std::uint32_t color) { m_fmtFill.m_ulColor = color; }
    int GetType() const { return m_iType; }
    unsigned GetLineStyle() const { return m_fmtLine.m_uiStyle; }
    void SetLineStyle(unsigned style) { m_fmtLine.m_uiStyle = style; }
    unsigned GetFillStyle() const { return m_fmtFill.m_uiStyle; }
    void SetFillStyle(unsigned style) { m_fmtFill.m_uiStyle = style; }
    int GetLineWidth() const { return m_fmtLine.m_iWidth; }
    void SetLineWidth(int width) { m_fmtLine.m_iWidth = width; }
    int GetShadowType() const { return m_iShadowType; }
    void SetShadowType(int shadowType) { m_iShadowType = shadowType; }
    void SetLineFormat(const ZyLineFormat& format) { m_fmtLine = format; }
    void GetLineFormat(ZyLineFormat& format) const { format = m_fmtLine; }
    void SetFillFormat(const ZyFillFormat& format) { m_fmtFill = format; }
    void GetFillFormat(ZyFillFormat& format) const { format = m_fmtFill; }
    ZyDrawPoint GetCenterPoint() const { return m_ptCenter; }

    // The handles as the last GenerateCtrlPoint (or the kind) left them.
    const std::vector<ZyDrawPoint>& GetCtrlPoints() const { return m_vecCtrlPoint; }
    int GetCtrlPointCount() const { return m_iCtrlPointCount; }
    // Replaces the whole list; the count follows.
    void SetCtrlPoints(const std::vector<ZyDrawPoint>& points);
    // False, changing nothing, for an index outside the list.
    bool SetCtrlPointAt(int index, const ZyDrawPoint& point);

protected:
    // What every graph writes to and reads from the model's graphic record:
    // layer, kind code, line and fill formats, shadow, centre and control
    // points. Reading makes the control-point count follow the points read:
    // a count that disagrees with them (a damaged or forged file) would make
    // later drawing read past the list. Handles worked out from the shape
    // are worked out again before they are written, as drawing the graph
    // selected does, so that what is written never depends on whether the
    // graph was ever selected; a record that came without them is written
    // without them (they are worked out again whenever they are needed).
    void SaveCommonTo(ZyGraphObjectRoot& record);
    void ReadCommonFrom(const ZyGraphObjectRoot& record);
    // Whether the control points are the shape itself (a connector's ends
    // and bends, a polyline's corners) rather than handles worked out from
    // the shape.
    virtual bool HandlesAreTheShape() const { return false; }

    // The pen of the anti-aliased connector drawing for the line format:
    // opaque line colour, the width as it is, styles 1 to 4 dashed, any other solid.
    ZySmoothPen GetPen() const;
    // The first n control points (never more than the list holds), each
    // minus the offset point when useOffset is UseOffsetScrolled.
    std::vector<ZyDrawPoint> GetActualCtrlPoint(int n, int useOffset) const;
    // p, minus the offset point when useOffset is UseOffsetScrolled.
    ZyDrawPoint ApplyOffset(const ZyDrawPoint& p, int useOffset) const;
    // Makes the list n points long (new points (0, 0)) and the count n.
    void ResizeCtrlPoints(int n);

    // The GDI-style pen of the line format and the brush of the fill format.
    ZyPen MakeLinePen() const;
    ZyBrush MakeFillBrush() const;

    // What every Draw does around its figure: saves the context, draws with a
    // transparent background, selects the fill brush (the null brush when
    // hollow), the font and its colour as text colour when a font is given,
    // and the line pen in mode 0 or the draw mode's pen and raster operation
    // in any other mode. The context gets everything back when the scope ends.
    class DrawScope
    {
    public:
        DrawScope(const ZyDrawRoot& graph, ZyDrawContext& dc, int mode, const ZyFontFormat* font);
        ~DrawScope();
        DrawScope(const DrawScope&) = delete;
        DrawScope& operator=(const DrawScope&) = delete;

    private:
        ZyDrawContext& m_dc;
    };

    // The selection squares on every handle, in XOR so that a second call
    // erases them: 0x0000C0C0 outline in the echo mode, white otherwise, blue
    // inside; in DrawModeSelection painted plainly, black round yellow.
    void DrawHandles(ZyDrawContext* dc, int mode, int useOffset);
    // The XOR outline through the handles, always minus the offset point.
    void DrawHandleOutline(ZyDrawContext* dc, bool closed);

    std::int32_t m_iLayer = 100;
    std::int32_t m_iType = GraphTypeNone;
    ZyLineFormat m_fmtLine;
    ZyFillFormat m_fmtFill;
    std::int32_t m_iShadowType = 0;
    ZyDrawPoint m_ptCenter;
    ZyDrawPoint m_ptOffset;
    std::vector<ZyDrawPoint> m_vecCtrlPoint;
    std::int32_t m_iCtrlPointCount = 0;
    // Read from a record that held no handles worked out from the shape.
    bool m_bHandlesNotStored = false;
};
