/*
 * Holds what drawn graphs share: line and fill formats, layer, type, centre, view offset and a
 * list of control points with its count. Many operations are neutral defaults that do nothing or
 * return zero or null. The rest set up a drawing context, draw handles, and copy the shared state
 * to and from a stored record. Code that changes the control point list also updates the count,
 * because the handle drawing passes that count on.
 */
#include "ZyDrawRoot.h"

#include <algorithm>

#include "ZyDrawContext.h"
#include "ZyFontFormat.h"
#include "ZyFormat.h"
#include "ZyGraphObjectRoot.h"
#include "ZyTools.h"

// The qualified call makes plain that this class's own Init runs, since a constructor does not
// dispatch to a derived override.
ZyDrawRoot::ZyDrawRoot()
{
    ZyDrawRoot::Init();
}

ZyDrawRoot::~ZyDrawRoot() = default;

ZyDrawSize ZyDrawRoot::GetSize()
{
    return ZyDrawSize(0, 0);
}

void ZyDrawRoot::SetSize(const ZyDrawSize&) {}

ZyDrawSize ZyDrawRoot::GetNormalSize()
{
    return ZyDrawSize(0, 0);
}

void ZyDrawRoot::SetNormalSize(const ZyDrawSize&) {}

int ZyDrawRoot::GetHollow()
{
    return m_fmtFill.m_iHollow;
}

void ZyDrawRoot::SetHollow(int hollow)
{
    m_fmtFill.m_iHollow = hollow;
}

ZyDrawPoint ZyDrawRoot::GetLeftTopPoint()
{
    return ZyDrawPoint(0, 0);
}

ZyDrawRoot* ZyDrawRoot::Copy()
{
    return nullptr;
}

void ZyDrawRoot::SetUMLGraphObj(ZyGraphObject*) {}

ZyGraphObject* ZyDrawRoot::GetUMLGraphObj()
{
    return nullptr;
}

void ZyDrawRoot::SetUMLOtherGraphObj(ZyGraphObjectRoot*) {}

ZyGraphObjectRoot* ZyDrawRoot::GetUMLOtherGraphObj()
{
    return nullptr;
}

void ZyDrawRoot::Init()
{
    m_iLayer = 100;
    m_iType = GraphTypeNone;
    m_iShadowType = 0;
    m_ptCenter = ZyDrawPoint(0, 0);
    m_ptOffset = ZyDrawPoint(0, 0);
    // The count follows the list, so the list goes with it.
    m_vecCtrlPoint.clear();
    m_iCtrlPointCount = 0;
}

// The object deletes itself, so it must have been created with new and must not be touched after
// this call.
void ZyDrawRoot::ZyRelease()
{
    delete this;
}

int ZyDrawRoot::GenerateUMLGraphObj()
{
    return 0;
}

int ZyDrawRoot::GenerateGraphFromUMLGraphObj()
{
    return 0;
}

int ZyDrawRoot::SaveToUMLGraphObj()
{
    return 0;
}

int ZyDrawRoot::ReadFromUMLGraphObj()
{
    return 0;
}

// Only fixes the number of points at eight; points already in the list keep their positions.
void ZyDrawRoot::GenerateCtrlPoint()
{
    ResizeCtrlPoints(8);
}

void ZyDrawRoot::Draw(ZyDrawContext*, int, int) {}

void ZyDrawRoot::DrawCtrlPoint(ZyDrawContext*, int, int) {}

void ZyDrawRoot::DrawCtrlLine(ZyDrawContext*, bool) {}

int ZyDrawRoot::Pick(const ZyDrawPoint&, double)
{
    return 0;
}

void ZyDrawRoot::GetBox(ZyDrawRect*) {}

void ZyDrawRoot::Move(const ZyDrawPoint&, const ZyDrawPoint&) {}

void ZyDrawRoot::Rotate(const ZyDrawPoint&, double) {}

void ZyDrawRoot::Mirror(const ZyDrawPoint&, const ZyDrawPoint&) {}

void ZyDrawRoot::ChangeSize(int, const ZyDrawPoint&) {}

void ZyDrawRoot::ChangeSize(const ZyDrawPoint&, const ZyDrawPoint&) {}

int ZyDrawRoot::GetSnapPos(ZyDrawPoint&)
{
    return 0;
}

void ZyDrawRoot::AutoAdjust() {}

int ZyDrawRoot::GetAutoAdjust()
{
    return 1;
}

void ZyDrawRoot::SetAutoAdjust(int) {}

void ZyDrawRoot::SetFontFormat(const ZyFontFormat&) {}

void ZyDrawRoot::GetFontFormat(ZyFontFormat&) {}

// Leaves the font part of the format unused; GetFormat likewise leaves the caller's font part as
// it was.
void ZyDrawRoot::SetFormat(const ZyFormat& format)
{
    m_fmtLine = format.m_LineFormat;
    m_fmtFill = format.m_FillFormat;
}

void ZyDrawRoot::GetFormat(ZyFormat& format)
{
    format.m_LineFormat = m_fmtLine;
    format.m_FillFormat = m_fmtFill;
}

void ZyDrawRoot::SetCtrlPoints(const std::vector<ZyDrawPoint>& points)
{
    m_vecCtrlPoint = points;
    m_iCtrlPointCount = static_cast<std::int32_t>(m_vecCtrlPoint.size());
}

// Replaces an existing point only and never grows the list. The negative test comes first because
// the cast would turn -1 into a huge index.
bool ZyDrawRoot::SetCtrlPointAt(int index, const ZyDrawPoint& point)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_vecCtrlPoint.size())
        return false;
    m_vecCtrlPoint[static_cast<std::size_t>(index)] = point;
    return true;
}

ZySmoothPen ZyDrawRoot::GetPen() const
{
    return ZySmoothPen::FromLineFormat(static_cast<int>(m_fmtLine.m_uiStyle), m_fmtLine.m_iWidth,
                                       m_fmtLine.m_ulColor);
}

// Returns shifted copies and leaves the stored points alone. Asking for 10 points when 8 are held
// gives 8, and a zero or negative count gives none.
std::vector<ZyDrawPoint> ZyDrawRoot::GetActualCtrlPoint(int n, int useOffset) const
{
    // Callers pass a count that can be stale after points were removed; never
    // read past the list.
    const std::size_t count = n <= 0 ? 0 : std::min(static_cast<std::size_t>(n), m_vecCtrlPoint.size());
    std::vector<ZyDrawPoint> points;
    points.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        points.push_back(ApplyOffset(m_vecCtrlPoint[i], useOffset));
    return points;
}

// Subtracts the offset only for UseOffsetScrolled: point (120, 80) with offset (100, 50) becomes
// (20, 30). Any other value returns the point unchanged.
ZyDrawPoint ZyDrawRoot::ApplyOffset(const ZyDrawPoint& p, int useOffset) const
{
    return useOffset == UseOffsetScrolled ? p - m_ptOffset : p;
}

void ZyDrawRoot::ResizeCtrlPoints(int n)
{
    m_vecCtrlPoint.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    m_iCtrlPointCount = static_cast<std::int32_t>(m_vecCtrlPoint.size());
}

ZyPen ZyDrawRoot::MakeLinePen() const
{
    return ZyPen::Make(static_cast<int>(m_fmtLine.m_uiStyle), m_fmtLine.m_iWidth, m_fmtLine.m_ulColor);
}

ZyBrush ZyDrawRoot::MakeFillBrush() const
{
    return ZyBrush::FromFillStyle(static_cast<int>(m_fmtFill.m_uiStyle), m_fmtFill.m_ulColor);
}

// Saves the context before changing it, so the destructor can undo every selection made here. The
// context is held by reference and must outlive the scope. Without a font, the context keeps its
// current font and text colour.
ZyDrawRoot::DrawScope::DrawScope(const ZyDrawRoot& graph, ZyDrawContext& dc, int mode, const ZyFontFormat* font)
    : m_dc(dc)
{
    m_dc.SaveState();
    m_dc.SetBkMode(ZyDrawContext::Transparent);
    ZyPen pen = graph.MakeLinePen();
    // Runs before the pen is selected because SetDrawMode is handed the pen's address and can
    // alter it.
    if (mode != DrawModeNormal)
        SetDrawMode(&m_dc, mode, &pen, nullptr);
    m_dc.SelectPen(pen);
    // A null brush leaves the inside of a hollow figure unpainted, so whatever lies beneath stays
    // visible.
    m_dc.SelectBrush(graph.m_fmtFill.m_iHollow != 0 ? ZyBrush::Null() : graph.MakeFillBrush());
    if (font != nullptr)
    {
        m_dc.SelectFont(font->m_LogFont);
        m_dc.SetTextColor(font->m_ulColor);
    }
}

ZyDrawRoot::DrawScope::~DrawScope()
{
    m_dc.RestoreState();
}

void ZyDrawRoot::DrawHandles(ZyDrawContext* dc, int mode, int useOffset)
{
    if (dc == nullptr)
        return;
    // Painted plainly, the square that the white pen and the blue brush XOR
    // onto white paper: XORed over a box's border and fill it falls apart
    // into bits of other colours, plain to see on a screen scaled up.
    const bool painted = mode == DrawModeSelection;
    // The painted colours equal the XOR result on white: white pen 0x00FFFFFF gives 0x00000000,
    // and blue brush 0x00FF0000 gives 0x0000FFFF.
    const std::uint32_t penColor = painted ? 0x00000000 : mode == DrawModeEcho ? 0x0000C0C0 : 0x00FFFFFF;
    // Refreshes the handles and their count before either is read in the loop below.
    GenerateCtrlPoint();
    dc->SaveState();
    dc->SetROP2(painted ? ZyDrawContext::RopCopy : ZyDrawContext::RopXor);
    dc->SetBkMode(ZyDrawContext::Opaque);
    dc->SelectPen(ZyPen::Make(ZyPen::Solid, 1, penColor));
    dc->SelectBrush(ZyBrush::Solid(painted ? 0x0000FFFF : 0x00FF0000));
    for (const ZyDrawPoint& p : GetActualCtrlPoint(m_iCtrlPointCount, useOffset))
        dc->Rectangle(p.x - 3, p.y - 3, p.x + 3, p.y + 3);
    dc->RestoreState();
}

// Joins the control points in list order, in scrolled coordinates. The lines are XORed, so an
// identical second call restores the pixels beneath.
void ZyDrawRoot::DrawHandleOutline(ZyDrawContext* dc, bool closed)
{
    if (dc == nullptr)
        return;
    GenerateCtrlPoint();
    const std::vector<ZyDrawPoint> points = GetActualCtrlPoint(m_iCtrlPointCount, UseOffsetScrolled);
    dc->SaveState();
    dc->SetROP2(ZyDrawContext::RopXor);
    dc->SetBkMode(ZyDrawContext::Opaque);
    dc->SelectPen(ZyPen::Make(ZyPen::Solid, 1, 0x0000C0C0));
    // Writing i + 1 on the left avoids size() - 1, which would wrap round to a huge number on an
    // empty list.
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
    {
        dc->MoveTo(points[i].x, points[i].y);
        dc->LineTo(points[i + 1].x, points[i + 1].y);
    }
    // Closing a single point would draw nothing but a dot.
    if (closed && points.size() >= 2)
    {
        dc->MoveTo(points.back().x, points.back().y);
        dc->LineTo(points.front().x, points.front().y);
    }
    dc->RestoreState();
}

// Copies the shared state into the record. Points that are the shape itself are stored as they
// stand, while derived handles are rebuilt first so that the record matches the current geometry.
void ZyDrawRoot::SaveCommonTo(ZyGraphObjectRoot& record)
{
    record.m_iLayer = m_iLayer;
    record.m_iType = m_iType;
    record.m_LineFormat = m_fmtLine;
    record.m_FillFormat = m_fmtFill;
    record.m_iShadowType = m_iShadowType;
    CPointToZyPoint(record.m_CenterPoint, m_ptCenter);
    const bool derived = !HandlesAreTheShape();
    // A record that was read without handles is written without them again, so loading and saving
    // does not add points to it.
    if (derived && m_bHandlesNotStored)
    {
        record.m_iCtrlPointCount = 0;
        record.m_vecCtrlPoint.clear();
        return;
    }
    if (derived)
        GenerateCtrlPoint();
    record.m_iCtrlPointCount = m_iCtrlPointCount;
    record.m_vecCtrlPoint.resize(m_vecCtrlPoint.size());
    for (std::size_t i = 0; i < m_vecCtrlPoint.size(); ++i)
        CPointToZyPoint(record.m_vecCtrlPoint[i], m_vecCtrlPoint[i]);
}

void ZyDrawRoot::ReadCommonFrom(const ZyGraphObjectRoot& record)
{
    m_iLayer = record.m_iLayer;
    m_iType = record.m_iType;
    m_fmtLine = record.m_LineFormat;
    m_fmtFill = record.m_FillFormat;
    m_iShadowType = record.m_iShadowType;
    ZyPointToCPoint(m_ptCenter, record.m_CenterPoint);
    m_vecCtrlPoint.resize(record.m_vecCtrlPoint.size());
    for (std::size_t i = 0; i < m_vecCtrlPoint.size(); ++i)
        ZyPointToCPoint(m_vecCtrlPoint[i], record.m_vecCtrlPoint[i]);
    // The count comes from the list actually copied, not from the record's own count field, so the
    // two cannot disagree here.
    m_iCtrlPointCount = static_cast<std::int32_t>(m_vecCtrlPoint.size());
    // Must follow the copy, since it tests the filled list. SaveCommonTo reads this flag; an empty
    // list whose points are the shape does not set it.
    m_bHandlesNotStored = m_vecCtrlPoint.empty() && !HandlesAreTheShape();
}
