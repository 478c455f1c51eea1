/*
 * Implements an activation bar, a rectangle between two corners that sits on the lifeline of an
 * object graph. The lifeline sets the horizontal place anew at each draw, while the vertical place
 * belongs to the bar and is limited by the lifeline when the user moves it. A bar is constructed
 * unattached, and it needs its object graph before it can be drawn, moved or given a core record.
 * The record is created once, then filled by saving and read back into the corners.
 */
#include "ZyActivationGraph.h"

#include <algorithm>
#include <array>

#include "ZyActivation.h"
#include "ZyApplicationConfig.h"
#include "ZyBoxHandles.h"
#include "ZyDrawContext.h"
#include "ZyFactory.h"
#include "ZyFormat.h"
#include "ZyFormatScope.h"
#include "ZyGraphObject.h"
#include "ZyObject.h"
#include "ZyObjectGraph.h"
#include "ZyTools.h"

// Both values are static and can be changed, so a new width reaches each attached bar at its next
// draw.
int ZyActivationGraph::m_iNormalWidth = 20;
int ZyActivationGraph::m_iNormalHeight = 60;

namespace
{
const ZyFormat& ActivationDefFormat()
{
    return ZyApplicationConfig::GetCurrConfig()->m_ActivationDefFormat;
}
} // namespace

ZyActivationGraph::ZyActivationGraph(int)
{
    ZyActivationGraph::Init();
}

ZyActivationGraph::ZyActivationGraph(const ZyDrawPoint& topLeft, const ZyDrawPoint& bottomRight, int)
    : m_ptBegin(topLeft)
    , m_ptEnd(bottomRight)
{
    ZyActivationGraph::Init();
}

ZyActivationGraph::ZyActivationGraph(const ZyActivationGraph& other)
    : ZyOtherGraphRoot(other)
    , m_ptBegin(other.m_ptBegin)
    , m_ptEnd(other.m_ptEnd)
{
}

ZyActivationGraph& ZyActivationGraph::operator=(const ZyActivationGraph& other)
{
    if (this == &other)
        return *this;
    ZyOtherGraphRoot::operator=(other);
    m_ptBegin = other.m_ptBegin;
    m_ptEnd = other.m_ptEnd;
    return *this;
}

ZyActivationGraph::~ZyActivationGraph() = default;

ZyDrawPoint ZyActivationGraph::GetLeftTopPoint()
{
    return m_ptBegin;
}

ZyDrawRoot* ZyActivationGraph::Copy()
{
    auto* copy = new ZyActivationGraph(0);
    *copy = *this;
    return copy;
}

// Leaves the corners alone, so the constructor that takes them can call this afterwards. The line
// and fill formats are copied from the current configuration, and later changes there do not reach
// an existing bar's copy by themselves.
void ZyActivationGraph::Init()
{
    ZyOtherGraphRoot::Init();
    m_iType = GraphTypeActivation;
    m_pObjectGraph = nullptr;
    m_fmtLine = ActivationDefFormat().m_LineFormat;
    m_fmtFill = ActivationDefFormat().m_FillFormat;
}

int ZyActivationGraph::GenerateUMLGraphObj()
{
    // The core record is written only with the object it lies on: a record
    // on no object could not be read back.
    ZyObject* object = ZyObjectGraph::BoundObjectOf(m_pObjectGraph);
    if (m_pUMLOtherGraphObj != nullptr || object == nullptr)
        return 0;
    ZyFactory factory;
    ZyActivation* record = factory.ProduceActivation();
    if (record == nullptr)
        return 0;
    // The record must be bound before the save, which finds its target through this pointer. A
    // later call then returns 0 at the first test, so no second record is made.
    m_pUMLOtherGraphObj = record;
    return SaveToUMLGraphObj();
}

int ZyActivationGraph::SaveToUMLGraphObj()
{
    // The cast gives null both for no record and for a record of another kind, and it is tested
    // before the base writes anything.
    auto* record = dynamic_cast<ZyActivation*>(m_pUMLOtherGraphObj);
    if (record == nullptr || ZyOtherGraphRoot::SaveToUMLGraphObj() == 0)
        return 0;
    CPointToZyPoint(record->m_BeginPoint, m_ptBegin);
    CPointToZyPoint(record->m_EndPoint, m_ptEnd);
    if (ZyObject* object = ZyObjectGraph::BoundObjectOf(m_pObjectGraph); object != nullptr)
        record->SetObject(object);
    return 1;
}

// Only the common data and the corners come back; m_pObjectGraph is not set here, so attaching the
// bar is a separate step.
int ZyActivationGraph::ReadFromUMLGraphObj()
{
    const auto* record = dynamic_cast<const ZyActivation*>(m_pUMLOtherGraphObj);
    if (record == nullptr || ZyOtherGraphRoot::ReadFromUMLGraphObj() == 0)
        return 0;
    ZyPointToCPoint(m_ptBegin, record->m_BeginPoint);
    ZyPointToCPoint(m_ptEnd, record->m_EndPoint);
    return 1;
}

void ZyActivationGraph::GenerateCtrlPoint()
{
    const std::array<ZyDrawPoint, 8> handles =
        ZyBoxHandles::Handles(m_ptBegin, m_ptEnd.x - m_ptBegin.x, m_ptEnd.y - m_ptBegin.y);
    SetCtrlPoints(std::vector<ZyDrawPoint>(handles.begin(), handles.end()));
}

void ZyActivationGraph::Draw(ZyDrawContext* dc, int mode, int useOffset)
{
    if (dc == nullptr || m_pObjectGraph == nullptr)
        return;
    // Drawing changes the bar: both x values are reset around the lifeline's current axis, so the
    // bar follows an object that was moved sideways. This has to precede the offset copies below.
    SetAxisOfX(m_pObjectGraph->GetAxisOfXOfLifeLine());
    DrawScope scope(*this, *dc, mode, nullptr);
    const ZyDrawPoint a = ApplyOffset(m_ptBegin, useOffset);
    const ZyDrawPoint b = ApplyOffset(m_ptEnd, useOffset);
    dc->Rectangle(a.x, a.y, b.x, b.y);
}

void ZyActivationGraph::DrawCtrlLine(ZyDrawContext* dc, bool)
{
    DrawHandleOutline(dc, true);
}

int ZyActivationGraph::Pick(const ZyDrawPoint& point, double tolerance)
{
    ZyDrawRect box;
    GetBox(&box);
    return ZyBoxHandles::HitsGrownBox(box, point, tolerance) ? 1 : 0;
}

void ZyActivationGraph::GetBox(ZyDrawRect* box)
{
    // The corners are sorted because Rotate can swap their order: corners (20,60) and (0,0) still
    // give the box from (0,0) to (20,60).
    if (box != nullptr)
        *box = ZyDrawRect(std::min(m_ptBegin.x, m_ptEnd.x), std::min(m_ptBegin.y, m_ptEnd.y),
                          std::max(m_ptBegin.x, m_ptEnd.x), std::max(m_ptBegin.y, m_ptEnd.y));
}

void ZyActivationGraph::Move(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    // A bar off any lifeline has no bounds to keep to; bars are attached
    // whenever the user can drag them.
    if (m_pObjectGraph == nullptr)
        return;
    // Only the vertical part of the drag counts; the horizontal place is the lifeline's.
    const int dy = to.y - from.y;
    const int top = m_pObjectGraph->GetStartPoint().y + m_pObjectGraph->GetHeight();
    const int bottom = m_pObjectGraph->GetPossibleBottom(this);
    // The move is refused as a whole and not cut short at the limit. With the top limit at 100 and
    // the bar starting at 110, a shift of -20 leaves it at 110; a shift of -10 is allowed, since
    // touching the limit is permitted.
    if (m_ptBegin.y + dy < top || m_ptEnd.y + dy > bottom)
        return;
    m_ptBegin.y += dy;
    m_ptEnd.y += dy;
}

void ZyActivationGraph::Rotate(const ZyDrawPoint& centre, double angle)
{
    RotatePoint(m_ptBegin, centre, angle);
    RotatePoint(m_ptEnd, centre, angle);
}

void ZyActivationGraph::Mirror(const ZyDrawPoint&, const ZyDrawPoint&) {}

void ZyActivationGraph::ChangeSize(int index, const ZyDrawPoint& point)
{
    if (index < 0 || index >= 8 || static_cast<std::size_t>(index) >= m_vecCtrlPoint.size())
        return;
    const ZyDrawPoint handle = m_vecCtrlPoint[static_cast<std::size_t>(index)];
    // The drag works on copies, so a refused one leaves the corners untouched.
    ZyDrawPoint start = m_ptBegin;
    std::int32_t width = m_ptEnd.x - m_ptBegin.x;
    std::int32_t height = m_ptEnd.y - m_ptBegin.y;
    if (!ZyBoxHandles::Drag(index, static_cast<std::int64_t>(point.x) - handle.x,
                            static_cast<std::int64_t>(point.y) - handle.y, start, width, height))
        return;
    // On an attached bar a change in x lasts only until the next draw, which centres the bar on
    // the axis at its normal width again.
    m_ptBegin = start;
    m_ptEnd = ZyDrawPoint(start.x + width, start.y + height);
}

// Tries the begin corner, the end corner and the middle in that order, and replaces the point by
// the first one closer than 0.5. The middle is summed as double to avoid int overflow and cut to
// whole numbers, so 10 and 15 give 12. With no match the point is unchanged.
int ZyActivationGraph::GetSnapPos(ZyDrawPoint& point)
{
    const ZyDrawPoint candidates[] = {
        m_ptBegin, m_ptEnd,
        ZyDrawPoint(static_cast<int>((static_cast<double>(m_ptBegin.x) + m_ptEnd.x) * 0.5),
                    static_cast<int>((static_cast<double>(m_ptBegin.y) + m_ptEnd.y) * 0.5))};
    for (const ZyDrawPoint& candidate : candidates)
    {
        if (GetDistance(candidate, point) < 0.5)
        {
            point = candidate;
            return 1;
        }
    }
    return 0;
}

// Half the normal width goes to either side: axis 100 and width 20 give 90 to 110. The halves are
// integer divisions, so an odd width of 21 also spans only 20.
void ZyActivationGraph::SetAxisOfX(int x)
{
    m_ptBegin.x = x - m_iNormalWidth / 2;
    m_ptEnd.x = x + m_iNormalWidth / 2;
}

// Shifts both corners in both directions without the lifeline limits that Move applies, so the
// caller answers for the result.
void ZyActivationGraph::PassiveMove(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    MovePoint(m_ptBegin, from, to);
    MovePoint(m_ptEnd, from, to);
}

void ZyActivationGraph::DrawSample(ZyDrawContext* dc, const ZyDrawSize& size)
{
    if (dc == nullptr)
        return;
    ZyFormatScope scope(*dc, ActivationDefFormat());
    // The sample is centred where there is room: a 100 by 100 area puts a 20 by 60 bar at (40,20).
    // In a smaller area it starts at 0 and runs past the edge at full size.
    const int x = size.cx > m_iNormalWidth ? (size.cx - m_iNormalWidth) / 2 : 0;
    const int y = size.cy > m_iNormalHeight ? (size.cy - m_iNormalHeight) / 2 : 0;
    dc->Rectangle(x, y, x + m_iNormalWidth, y + m_iNormalHeight);
}
