/*
 * Draws swimlanes and keeps neighbouring lanes in step when one is moved or resized. Lanes form a
 * chain through m_pPreSwimlane and m_pNextSwimlane, and LanesToward is the walk that moving,
 * resizing and snapshots share. A resize looks up the dragged handle in kLaneRows, changes the
 * lane itself, then the neighbour on the shared edge, then the top or bottom of the other lanes.
 * If a lane refuses along the way, the geometry saved beforehand is put back for the whole chain.
 * Contained graphs follow a move but not a resize.
 */
#include "ZySwimlaneGraph.h"

#include <algorithm>
#include <cstdint>

#include "ZyApplicationConfig.h"
#include "ZyDrawContext.h"
#include "ZyFactory.h"
#include "ZyGraphObject.h"
#include "ZyObjectRoot.h"
#include "ZySwimlane.h"
#include "ZyTools.h"

namespace
{
constexpr unsigned kNameFlags =
    ZyDrawContext::TextCenter | ZyDrawContext::TextVCenter | ZyDrawContext::TextSingleLine;
constexpr int kNoHandle = -1;

// What dragging one handle of a lane does: which edges it carries, which
// neighbour's handle follows it (in which direction along the chain), and
// which handle carries the top or bottom to the other lanes.
struct LaneRow
{
    bool left;
    bool right;
    bool top;
    bool bottom;
    // -1 selects the previous lane, 1 the next one and 0 none.
    int neighbourDirection;
    int neighbourHandle;
    // Always a middle handle, 1 or 5, so the other lanes change in height and keep their widths.
    int verticalHandle;
};

// The row number is the handle index, so the order must match the control points. Bottom corners
// pass a side handle (7 or 3) to the neighbour, whose bottom then moves in the vertical carry; top
// corners pass the adjoining top corner.
constexpr LaneRow kLaneRows[8] = {
    {true, false, true, false, -1, 2, 1},            // 0 top-left
    {false, false, true, false, 0, kNoHandle, 1},    // 1 top middle
    {false, true, true, false, 1, 0, 1},             // 2 top-right
    {false, true, false, false, 1, 7, kNoHandle},    // 3 right middle
    {false, true, false, true, 1, 7, 5},             // 4 bottom-right
    {false, false, false, true, 0, kNoHandle, 5},    // 5 bottom middle
    {true, false, false, true, -1, 3, 5},            // 6 bottom-left
    {true, false, false, false, -1, 3, kNoHandle},   // 7 left middle
};

bool IsLaneHandle(int index)
{
    return index >= 0 && index < 8;
}
} // namespace

// The geometry of every lane of a chain, to put back when a drag is refused
// part way along the chain.
class ZySwimlaneGraph::ChainSnapshot
{
public:
    // Must be built before the first ApplyRow of a drag. LanesToward leaves out the starting lane,
    // which is therefore added here.
    explicit ChainSnapshot(ZySwimlaneGraph& lane)
    {
        std::vector<ZySwimlaneGraph*> lanes = lane.LanesToward(-1);
        lanes.push_back(&lane);
        for (ZySwimlaneGraph* next : lane.LanesToward(1))
            lanes.push_back(next);
        for (ZySwimlaneGraph* l : lanes)
            m_saved.push_back({l, l->m_ptStart, l->m_iWidth, l->m_iHeight, l->GetAutoAdjust()});
    }

    void Restore() const
    {
        for (const Saved& s : m_saved)
        {
            s.lane->m_ptStart = s.start;
            s.lane->m_iWidth = s.width;
            s.lane->m_iHeight = s.height;
            s.lane->SetAutoAdjust(s.autoAdjust);
            // Control points are derived from the geometry and would otherwise still show the
            // refused drag.
            s.lane->GenerateCtrlPoint();
        }
    }

private:
    struct Saved
    {
        ZySwimlaneGraph* lane;
        ZyDrawPoint start;
        int width;
        int height;
        int autoAdjust;
    };
    std::vector<Saved> m_saved;
};

int ZySwimlaneGraph::m_iNormalWidth = 150;
int ZySwimlaneGraph::m_iNormalHeight = 300;
int ZySwimlaneGraph::m_iNormalNameHeight = 40;

ZyObjectRoot* ZySwimlaneGraph::ProduceElement(ZyFactory& factory)
{
    return factory.ProduceSwimlane();
}

const ZyFormat& ZySwimlaneGraph::DefaultFormat()
{
    return ZyApplicationConfig::GetCurrConfig()->m_SwimlaneDefFormat;
}

ZySwimlaneGraph::ZySwimlaneGraph()
{
    ZySwimlaneGraph::Init();
}

ZySwimlaneGraph::ZySwimlaneGraph(const ZyDrawPoint& start)
{
    ZySwimlaneGraph::Init();
    m_ptStart = start;
}

// Chain links and contained graphs are not taken from the other lane: its neighbours point back to
// it, not to the copy.
ZySwimlaneGraph::ZySwimlaneGraph(const ZySwimlaneGraph& other)
    : ZyChartNodeKind(other)
    , m_iNameHeight(other.m_iNameHeight)
{
}

ZySwimlaneGraph& ZySwimlaneGraph::operator=(const ZySwimlaneGraph& other)
{
    if (this == &other)
        return *this;
    ZyChartNodeKind::operator=(other);
    m_iNameHeight = other.m_iNameHeight;
    return *this;
}

ZySwimlaneGraph::~ZySwimlaneGraph()
{
    // The list holds bare pointers, so clearing it deletes no graph.
    m_listContainObj.clear();
}

void ZySwimlaneGraph::Init()
{
    ZyChartNodeKind::Init();
    InitKind();
    m_iNameHeight = 40;
    // A new lane starts as a chain of its own, with no neighbour on either side.
    m_pPreSwimlane = nullptr;
    m_pNextSwimlane = nullptr;
}

int ZySwimlaneGraph::SaveToUMLGraphObj()
{
    if (ZyChartNodeKind::SaveToUMLGraphObj() == 0)
        return 0;
    m_pGraphObj->m_iHeightLayer[0] = m_iNameHeight;
    return 1;
}

int ZySwimlaneGraph::ReadFromUMLGraphObj()
{
    if (ZyChartNodeKind::ReadFromUMLGraphObj() == 0)
        return 0;
    m_iNameHeight = m_pGraphObj->m_iHeightLayer[0];
    return 1;
}

// A lane is not fitted to its name, since changing its box alone would part it from its
// neighbours' edges.
void ZySwimlaneGraph::AutoAdjust() {}

// Lists the lanes on one side, nearest first and without this one; a negative direction follows
// the previous links, any other the next links. In a chain A, B, C, calling C with -1 gives B, A.
std::vector<ZySwimlaneGraph*> ZySwimlaneGraph::LanesToward(int direction)
{
    std::vector<ZySwimlaneGraph*> lanes;
    for (ZySwimlaneGraph* lane = direction < 0 ? m_pPreSwimlane : m_pNextSwimlane; lane != nullptr && lane != this;
         lane = direction < 0 ? lane->m_pPreSwimlane : lane->m_pNextSwimlane)
    {
        // Ends the walk if the links loop without coming back to this lane, which the loop
        // condition alone would not catch.
        if (std::find(lanes.begin(), lanes.end(), lane) != lanes.end())
            break;
        lanes.push_back(lane);
    }
    return lanes;
}

void ZySwimlaneGraph::MoveLane(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    MovePoint(m_ptStart, from, to);
    for (ZyStaticObjectGraph* graph : m_listContainObj)
        graph->Move(from, to);
}

void ZySwimlaneGraph::Move(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    MoveLane(from, to);
    for (ZySwimlaneGraph* lane : LanesToward(-1))
        lane->MoveLane(from, to);
    for (ZySwimlaneGraph* lane : LanesToward(1))
        lane->MoveLane(from, to);
}

// Shifts this lane and those on one side only; lanes on the other side stay put.
void ZySwimlaneGraph::Move(int direction, const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    MoveLane(from, to);
    for (ZySwimlaneGraph* lane : LanesToward(direction))
        lane->MoveLane(from, to);
}

// Applies one handle to this lane alone. Refused is returned before any geometry is changed, and
// Nothing means there was no movement to apply; callers treat only Refused as failure.
ZySwimlaneGraph::Step ZySwimlaneGraph::ApplyRow(int index, const ZyDrawPoint& point, bool* movedVertically)
{
    *movedVertically = false;
    GenerateCtrlPoint();
    if (!IsLaneHandle(index))
    {
        SetAutoAdjust(0);
        return Step::Nothing;
    }
    const ZyDrawPoint handle = m_vecCtrlPoint[static_cast<std::size_t>(index)];
    const std::int64_t dx = static_cast<std::int64_t>(point.x) - handle.x;
    const std::int64_t dy = static_cast<std::int64_t>(point.y) - handle.y;
    // The old geometry is copied first, so the assignments below can change the members in any
    // order. 64 bits keep the sums from overflowing.
    const std::int64_t x = m_ptStart.x;
    const std::int64_t y = m_ptStart.y;
    const std::int64_t w = m_iWidth;
    const std::int64_t h = m_iHeight;
    const LaneRow& row = kLaneRows[index];
    if (dx == 0 && dy == 0)
        return Step::Nothing;
    // The width never flips: a left edge stays left of the right one. The
    // height may flip, but never collapse.
    if ((row.left && dx >= w) || (row.right && dx <= -w) || (row.top && dy == h) || (row.bottom && dy == -h))
        return Step::Refused;
    // A middle handle dragged only along its own edge.
    if ((index == 1 || index == 5) ? dy == 0 : (index == 3 || index == 7) && dx == 0)
        return Step::Nothing;

    if (row.left)
    {
        m_ptStart.x = static_cast<int>(x + dx);
        m_iWidth = static_cast<int>(w - dx);
    }
    if (row.right)
        m_iWidth = static_cast<int>(w + dx);
    // Dragging the top past the bottom turns the box over: with y = 200, h = 300 and dy = 400, the
    // lane then runs from 500 to 600.
    if (row.top)
    {
        m_ptStart.y = static_cast<int>(std::min(y + dy, y + h));
        m_iHeight = static_cast<int>(h - dy < 0 ? dy - h : h - dy);
    }
    // Likewise for the bottom: with y = 200, h = 300 and dy = -400, the lane then runs from 100 to
    // 200.
    if (row.bottom)
    {
        m_ptStart.y = static_cast<int>(std::min(y, y + h + dy));
        m_iHeight = static_cast<int>(h + dy < 0 ? -(h + dy) : h + dy);
    }
    SetAutoAdjust(0);
    GenerateCtrlPoint();
    *movedVertically = (row.top || row.bottom) && dy != 0;
    return Step::Applied;
}

// Each lane measures the drag from its own handle, so one whose edge is already at point.y stays
// as it is. Lanes before a refusing one remain changed, and the caller has to restore them.
bool ZySwimlaneGraph::CarryVertically(int direction, int handle, const ZyDrawPoint& point)
{
    bool moved = false;
    for (ZySwimlaneGraph* lane : LanesToward(direction))
        if (lane->ApplyRow(handle, point, &moved) == Step::Refused)
            return false;
    return true;
}

bool ZySwimlaneGraph::ApplyChainStep(int direction, int index, const ZyDrawPoint& point)
{
    bool verticalMove = false;
    const Step step = ApplyRow(index, point, &verticalMove);
    if (step == Step::Refused)
        return false;
    // Testing for Nothing first also keeps an index outside 0 to 7 away from the table.
    if (step == Step::Nothing || !verticalMove || kLaneRows[index].verticalHandle == kNoHandle)
        return true;
    return CarryVertically(direction < 0 ? -1 : 1, kLaneRows[index].verticalHandle, point);
}

// Returns 1 if the step was applied or there was nothing to do, and 0 after a refusal, with the
// chain put back.
int ZySwimlaneGraph::ChangeSize(int direction, int index, const ZyDrawPoint& point)
{
    const ChainSnapshot snapshot(*this);
    if (ApplyChainStep(direction, index, point))
        return 1;
    snapshot.Restore();
    return 0;
}

// Example: two lanes 150 wide meet at x = 150, and handle 7 of the right one is dragged to 130.
// That lane gets start 130 and width 170; the left one takes the same point on handle 3 and
// shrinks to 130, so the edges still meet.
void ZySwimlaneGraph::ChangeSize(int index, const ZyDrawPoint& point)
{
    GenerateCtrlPoint();
    if (!IsLaneHandle(index))
    {
        SetAutoAdjust(0);
        return;
    }
    const ZyDrawPoint handle = m_vecCtrlPoint[static_cast<std::size_t>(index)];
    const std::int64_t dx = static_cast<std::int64_t>(point.x) - handle.x;
    const LaneRow& row = kLaneRows[index];
    // The neighbour whose shared edge follows must keep a width too.
    if (row.left && m_pPreSwimlane != nullptr && dx <= -static_cast<std::int64_t>(m_pPreSwimlane->m_iWidth))
        return;
    if (row.right && m_pNextSwimlane != nullptr && dx >= m_pNextSwimlane->m_iWidth)
        return;

    const ChainSnapshot snapshot(*this);
    bool verticalMove = false;
    const Step own = ApplyRow(index, point, &verticalMove);
    // No restore is needed here, as a lane that did not apply the drag has kept its geometry.
    if (own != Step::Applied)
        return;
    bool done = true;
    ZySwimlaneGraph* neighbour = row.neighbourDirection < 0 ? m_pPreSwimlane
                                 : row.neighbourDirection > 0 ? m_pNextSwimlane
                                                              : nullptr;
    if (neighbour != nullptr)
        done = neighbour->ApplyChainStep(row.neighbourDirection, row.neighbourHandle, point);
    if (done && verticalMove && row.verticalHandle != kNoHandle)
        done = CarryVertically(-1, row.verticalHandle, point) && CarryVertically(1, row.verticalHandle, point);
    if (!done)
        snapshot.Restore();
}

// Sets both ends of the link, because LanesToward must be able to walk it from either side.
// Passing null clears this lane's end only.
void ZySwimlaneGraph::SetNextSwimlane(ZySwimlaneGraph* lane)
{
    m_pNextSwimlane = lane;
    if (lane != nullptr)
        lane->m_pPreSwimlane = this;
}

void ZySwimlaneGraph::SetPreSwimlane(ZySwimlaneGraph* lane)
{
    m_pPreSwimlane = lane;
    if (lane != nullptr)
        lane->m_pNextSwimlane = this;
}

ZyStaticObjectGraph* ZySwimlaneGraph::SearchContainObj(ZyStaticObjectGraph* graph) const
{
    const auto it = std::find(m_listContainObj.begin(), m_listContainObj.end(), graph);
    return it == m_listContainObj.end() ? nullptr : *it;
}

// Returns 0 for null or a graph already listed; a second entry would make MoveLane shift that
// graph twice.
int ZySwimlaneGraph::AddContainObj(ZyStaticObjectGraph* graph)
{
    if (graph == nullptr || SearchContainObj(graph) != nullptr)
        return 0;
    m_listContainObj.push_back(graph);
    return 1;
}

// Takes the graph off the list without deleting it, and returns 0 if it was not there.
int ZySwimlaneGraph::RemoveContainObj(ZyStaticObjectGraph* graph)
{
    const auto it = std::find(m_listContainObj.begin(), m_listContainObj.end(), graph);
    if (graph == nullptr || it == m_listContainObj.end())
        return 0;
    m_listContainObj.erase(it);
    return 1;
}

void ZySwimlaneGraph::ClearAllContainObj()
{
    m_listContainObj.clear();
}

void ZySwimlaneGraph::DrawFigure(ZyDrawContext& dc, const ZyDrawPoint& p)
{
    dc.Rectangle(p.x, p.y, p.x + m_iWidth, p.y + m_iHeight);
    dc.MoveTo(p.x, p.y + m_iNameHeight);
    dc.LineTo(p.x + m_iWidth, p.y + m_iNameHeight);
    const ZyObjectRoot* element = GetElement();
    if (element == nullptr)
        return;
    // A lane lower than its header centres the name in the whole lane.
    const int textBottom = m_iHeight < m_iNameHeight ? m_iHeight : m_iNameHeight;
    dc.DrawText(element->GetName(), ZyDrawRect(p.x, p.y, p.x + m_iWidth, p.y + textBottom), kNameFlags);
}

void ZySwimlaneGraph::DrawSample(ZyDrawContext* dc, const ZyDrawSize& size)
{
    ZySwimlaneGraph sample;
    // The sample is half the normal height, 150 instead of 300, with the header at its full 40.
    sample.m_iHeight = m_iNormalHeight / 2;
    sample.m_iNameHeight = m_iNormalNameHeight;
    DrawSampleOf(sample, dc, size, [&sample](ZyDrawContext& context, const ZyDrawPoint& p) {
        sample.DrawFigure(context, p);
        ZyDrawRect inner;
        if (GetInnerRect(inner, ZyDrawRect(p.x, p.y, p.x + sample.m_iWidth, p.y + sample.m_iNameHeight)))
            context.DrawText("Zyvane", inner, kNameFlags);
    });
}
