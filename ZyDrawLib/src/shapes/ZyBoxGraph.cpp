#include "ZyBoxGraph.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "ZyDrawContext.h"
#include "ZyPen.h"
#include "ZyTools.h"

namespace
{
// Corners read from a file can lie anywhere in 32 bits: box arithmetic is
// done wide and brought back within int.
int Clamp(std::int64_t v)
{
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}
} // namespace

ZyBoxGraph::ZyBoxGraph(const ZyDrawPoint& begin, const ZyDrawPoint& end)
    : ZyTwoPointGraph(begin, end)
{
}

ZyBoxGraph::~ZyBoxGraph() = default;

void ZyBoxGraph::GenerateCtrlPoint()
{
    const std::int64_t bx = m_ptBegin.x;
    const std::int64_t by = m_ptBegin.y;
    const std::int64_t w = static_cast<std::int64_t>(m_ptEnd.x) - bx;
    const std::int64_t h = static_cast<std::int64_t>(m_ptEnd.y) - by;
    // Halves truncate toward zero, so a box 41 wide has handle 1 at +20 and
    // one -41 wide at -20.
    const std::int64_t offsets[8][2] = {{0, 0}, {w / 2, 0}, {w, 0}, {w, h / 2}, {w, h}, {w / 2, h}, {0, h}, {0, h / 2}};
    ResizeCtrlPoints(8);
    for (std::size_t i = 0; i < 8; ++i)
        m_vecCtrlPoint[i] = ZyDrawPoint(Clamp(bx + offsets[i][0]), Clamp(by + offsets[i][1]));
}

void ZyBoxGraph::DrawCtrlLine(ZyDrawContext* dc, bool)
{
    DrawBoxOutline(dc, ZyPen::Make(ZyPen::Solid, 1, 0x0000C0C0));
}

int ZyBoxGraph::Pick(const ZyDrawPoint& point, double tolerance)
{
    ZyDrawRect box;
    GetBox(&box);
    const ZyDrawRect grown(TruncToInt(box.left - tolerance), TruncToInt(box.top - tolerance),
                           TruncToInt(box.right + tolerance), TruncToInt(box.bottom + tolerance));
    return IsPointInRect(point, grown) ? 1 : 0;
}

void ZyBoxGraph::ChangeSize(int index, const ZyDrawPoint& point)
{
    ResizeBox(index, point);
}

ZyDrawSize ZyBoxGraph::GetSize()
{
    ZyDrawRect box;
    GetBox(&box);
    return ZyDrawSize(Clamp(static_cast<std::int64_t>(box.right) - box.left),
                      Clamp(static_cast<std::int64_t>(box.bottom) - box.top));
}

void ZyBoxGraph::SetSize(const ZyDrawSize& size)
{
    if (size.cx == 0 || size.cy == 0)
        return;
    ZyDrawRect box;
    GetBox(&box);
    m_ptBegin = ZyDrawPoint(box.left, box.top);
    m_ptEnd = ZyDrawPoint(box.right, box.bottom);
    GenerateCtrlPoint();
    ResizeBox(4, ZyDrawPoint(Clamp(static_cast<std::int64_t>(box.left) + size.cx),
                             Clamp(static_cast<std::int64_t>(box.top) + size.cy)));
}

bool ZyBoxGraph::ResizeBox(int index, const ZyDrawPoint& point)
{
    if (index < 0 || index > 7)
        return false;
    // The handle dragged is where the handles were last drawn; a graph whose
    // handles were never made has them made now.
    if (m_vecCtrlPoint.size() < 8)
        GenerateCtrlPoint();
    const ZyDrawPoint c = m_vecCtrlPoint[static_cast<std::size_t>(index)];
    const std::int64_t dx = static_cast<std::int64_t>(point.x) - c.x;
    const std::int64_t dy = static_cast<std::int64_t>(point.y) - c.y;
    if (dx == 0 && dy == 0)
        return false;
    const std::int64_t bx = m_ptBegin.x;
    const std::int64_t by = m_ptBegin.y;
    const std::int64_t ex = m_ptEnd.x;
    const std::int64_t ey = m_ptEnd.y;
    const std::int64_t w = ex - bx;
    const std::int64_t h = ey - by;

    // Along each axis a handle moves the begin side (-1), the end side (+1)
    // or neither (0); the side-middle handles leave the other axis alone.
    static constexpr int kSideX[8] = {-1, 0, 1, 1, 1, 0, -1, -1};
    static constexpr int kSideY[8] = {-1, -1, -1, 0, 1, 1, 1, 0};
    const int sx = kSideX[index];
    const int sy = kSideY[index];
    // A refused drag leaves a side of zero length: the moved side onto the
    // fixed one, or a side-middle handle moved only along its own side.
    if ((sx < 0 && dx == w) || (sx > 0 && dx == -w) || (sy < 0 && dy == h) || (sy > 0 && dy == -h) ||
        (sx == 0 && dy == 0) || (sy == 0 && dx == 0))
        return false;

    // The new start and extent along one axis. A moved side may pass the
    // other one: the start is then the smaller edge and the extent positive.
    // An axis the handle does not move keeps its start and signed extent.
    using Span = std::pair<std::int64_t, std::int64_t>;
    const auto axis = [](int side, std::int64_t begin, std::int64_t end, std::int64_t extent, std::int64_t d) {
        if (side < 0)
            return Span(std::min(begin + d, end), std::abs(extent - d));
        if (side > 0)
            return Span(std::min(begin, end + d), std::abs(extent + d));
        return Span(begin, extent);
    };
    const auto [nbx, nw] = axis(sx, bx, ex, w, dx);
    const auto [nby, nh] = axis(sy, by, ey, h, dy);
    m_ptBegin = ZyDrawPoint(Clamp(nbx), Clamp(nby));
    m_ptEnd = ZyDrawPoint(Clamp(nbx + nw), Clamp(nby + nh));
    return true;
}

void ZyBoxGraph::DrawBoxOutline(ZyDrawContext* dc, const ZyPen& pen)
{
    if (dc == nullptr)
        return;
    GenerateCtrlPoint();
    // Handle 8 of a rounded rectangle is no corner of the outline.
    const std::vector<ZyDrawPoint> points = GetActualCtrlPoint(8, UseOffsetScrolled);
    dc->SaveState();
    dc->SetROP2(ZyDrawContext::RopXor);
    dc->SetBkMode(ZyDrawContext::Opaque);
    dc->SelectPen(pen);
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        const ZyDrawPoint& to = points[(i + 1) % points.size()];
        dc->MoveTo(points[i].x, points[i].y);
        dc->LineTo(to.x, to.y);
    }
    dc->RestoreState();
}
