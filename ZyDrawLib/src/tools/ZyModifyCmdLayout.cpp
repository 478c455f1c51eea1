// The select tool's order and layout commands, the swimlane chain of an
// activity diagram and the row of lifelines of a sequence diagram.

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

#include "ElementTypeCode.h"
#include "ZyInteractiveObjectGraph.h"
#include "ZyModifyCmd.h"
#include "ZyStaticObjectGraph.h"
#include "ZySwimlaneGraph.h"
#include "ZyTools.h"

namespace
{
// The start values of the smallest and the largest edge of the spacing and
// centring commands.
constexpr int kEdgeStart = 268435455;

// Gap between neighbouring lifelines placed by the row rule.
constexpr int kLifelineGap = 20;

// The values AlignEdges switches on to tell which side of the nodes is lined up.
enum Edge
{
    LeftEdge,
    RightEdge,
    TopEdge,
    BottomEdge,
};

// With Extent and WithCoord this lets one routine serve both axes: true works on x and width,
// false on y and height.
int Coord(const ZyDrawPoint& p, bool horizontal)
{
    return horizontal ? p.x : p.y;
}

int Extent(const ZyDrawSize& s, bool horizontal)
{
    return horizontal ? s.cx : s.cy;
}

// Works on its own copy of the point and keeps the other coordinate: (7,9) with horizontal false
// and value 30 gives (7,30).
ZyDrawPoint WithCoord(ZyDrawPoint p, bool horizontal, int value)
{
    (horizontal ? p.x : p.y) = value;
    return p;
}

ZyDrawRect BoxOf(ZyDrawRoot* graph)
{
    ZyDrawRect box;
    graph->GetBox(&box);
    return box;
}
} // namespace

// ---------------------------------------------------------------------------
// Drawing order

void ZyModifyCmd::Reorder(std::deque<ZyDrawRoot*>& graphs, int fixedLayer, int step)
{
    // Every graph comes out before any goes back, so graphs put on one layer
    // keep their queue order behind what that layer held.
    std::vector<ZyDrawRoot*> taken;
    // Only graphs that TakeOut really removed are put back, so one it refuses is neither relayered
    // nor inserted.
    for (ZyDrawRoot* graph : graphs)
        if (TakeOut(graph))
            taken.push_back(graph);
    for (ZyDrawRoot* graph : taken)
    {
        // A step of 0 means the fixed layer; any other step counts from the graph's own layer, so
        // layer 4 with step -1 becomes 3. The layer is set while the graph is out, before PutIn.
        graph->SetLayer(step == 0 ? fixedLayer : graph->GetLayer() + step);
        PutIn(graph);
    }
}

void ZyModifyCmd::BringToFront(std::deque<ZyDrawRoot*>& graphs)
{
    // The highest layer is read before Reorder takes anything out. With 7 as the highest, the
    // graphs all go to layer 8.
    Reorder(graphs, GetMaxLayer() + 1, 0);
}

void ZyModifyCmd::BringForward(std::deque<ZyDrawRoot*>& graphs)
{
    // Each graph moves up from its own layer, so differences in layer within the group stay.
    Reorder(graphs, 0, 1);
}

void ZyModifyCmd::SendToBack(std::deque<ZyDrawRoot*>& graphs)
{
    // Layers may go below zero: a lowest layer of 0 sends the graphs to -1.
    Reorder(graphs, GetMinLayer() - 1, 0);
}

void ZyModifyCmd::SendBackward(std::deque<ZyDrawRoot*>& graphs)
{
    Reorder(graphs, 0, -1);
}

// ---------------------------------------------------------------------------
// Layout

std::vector<ZyStaticObjectGraph*> ZyModifyCmd::SelectedNodes() const
{
    std::vector<ZyStaticObjectGraph*> nodes;
    // Keeps the order of selection. Connectors and swimlanes are left out, so the layout commands
    // never move or resize a lane directly.
    for (ZyDrawRoot* graph : m_listHot)
        if (auto* node = dynamic_cast<ZyStaticObjectGraph*>(graph); node != nullptr &&
                                                                   dynamic_cast<ZySwimlaneGraph*>(graph) == nullptr)
            nodes.push_back(node);
    return nodes;
}

ZyStaticObjectGraph* ZyModifyCmd::DominantNode() const
{
    // The node selected last, looking no further back than the second entry.
    if (m_listHot.size() < 2)
        return nullptr;
    auto it = m_listHot.end();
    // Counting from size - 1 down to 1 leaves the first entry out: with three selected, the third
    // and then the second are tried.
    for (std::size_t left = m_listHot.size() - 1; left > 0; --left)
    {
        --it;
        if (auto* node = dynamic_cast<ZyStaticObjectGraph*>(*it);
            node != nullptr && dynamic_cast<ZySwimlaneGraph*>(*it) == nullptr)
            return node;
    }
    // No node from the second entry on: AlignEdges and MakeSameSize then change nothing.
    return nullptr;
}

void ZyModifyCmd::MoveNodeTo(ZyStaticObjectGraph* node, const ZyDrawPoint& to)
{
    // The lane is found by position, so it has to be looked up before the move; afterwards the old
    // one could no longer be told.
    ZySwimlaneGraph* old = HasLaneRules() ? GetSwimlaneOfAObj(node) : nullptr;
    node->Move(node->GetLeftTopPoint(), to);
    if (!HasLaneRules())
        return;
    RelistMovedNode(node, old);
}

// To be called after the move, with the lane found before it. A node that stays in its lane is not
// listed again; one that leaves for open ground is only removed.
void ZyModifyCmd::RelistMovedNode(ZyStaticObjectGraph* node, ZySwimlaneGraph* old)
{
    ZySwimlaneGraph* now = GetSwimlaneOfAObj(node);
    if (now == old)
        return;
    if (old != nullptr)
        old->RemoveContainObj(node);
    if (now != nullptr)
        now->AddContainObj(node);
}

void ZyModifyCmd::AlignEdges(int edge)
{
    if (IsSelect2StaticGraphObjects() == 0)
        return;
    ZyStaticObjectGraph* dominant = DominantNode();
    if (dominant == nullptr)
        return;
    // Place and size are taken once before the loop, which also passes over the dominant node;
    // that one is moved onto its own place.
    const ZyDrawPoint ref = dominant->GetLeftTopPoint();
    const ZyDrawSize refSize = dominant->GetSize();
    for (ZyStaticObjectGraph* node : SelectedNodes())
    {
        ZyDrawPoint to = node->GetLeftTopPoint();
        const ZyDrawSize size = node->GetSize();
        switch (edge)
        {
        case LeftEdge: to.x = ref.x; break;
        // Lines up right edges by way of the left one: a reference at 100 with width 50 and a node
        // of width 30 give 100 + 50 - 30 = 120.
        case RightEdge: to.x = ref.x + refSize.cx - size.cx; break;
        case TopEdge: to.y = ref.y; break;
        case BottomEdge: to.y = ref.y + refSize.cy - size.cy; break;
        }
        MoveNodeTo(node, to);
    }
}

void ZyModifyCmd::SetLeftAlign()
{
    AlignEdges(LeftEdge);
}

void ZyModifyCmd::SetRightAlign()
{
    AlignEdges(RightEdge);
}

void ZyModifyCmd::SetTopAlign()
{
    AlignEdges(TopEdge);
}

void ZyModifyCmd::SetBottomAlign()
{
    AlignEdges(BottomEdge);
}

// Keeps the outer span of the selection and shares the free room in it evenly between neighbours,
// in order of their left or top edges.
void ZyModifyCmd::SpaceEqually(bool horizontal)
{
    if (IsSelect2StaticGraphObjects() == 0)
        return;
    // The limits start crossed, so the first node replaces both as long as its edges stay within
    // kEdgeStart.
    std::int64_t smallest = kEdgeStart;
    std::int64_t largest = -kEdgeStart;
    std::int64_t sum = 0;
    std::multimap<int, ZyStaticObjectGraph*> byEdge;
    for (ZyStaticObjectGraph* node : SelectedNodes())
    {
        const int edge = Coord(node->GetLeftTopPoint(), horizontal);
        const int extent = Extent(node->GetSize(), horizontal);
        sum += extent;
        smallest = std::min<std::int64_t>(smallest, edge);
        // Widened before adding, so that edge plus extent cannot overflow an int.
        largest = std::max<std::int64_t>(largest, static_cast<std::int64_t>(edge) + extent);
        // A multimap, since nodes may share an edge; a map would drop the second one.
        byEdge.insert({edge, node});
    }
    // Between n nodes lie n - 1 gaps. Nodes of width 20 at 0, 30 and 100 span 120 and fill 60, so
    // the gap is 30 and they go to 0, 50 and 100. A remainder is lost: 100 over three gaps gives
    // 33, and the last node ends 1 short of the old span.
    const auto n = static_cast<std::int64_t>(byEdge.size());
    // Negative when the nodes overlap; truncated toward zero.
    const std::int64_t gap = (largest - smallest - sum) / (n - 1);
    // One gap before the start, so that the first node lands on the smallest edge again.
    std::int64_t cursor = smallest - gap;
    for (const auto& [edge, node] : byEdge)
    {
        const ZyDrawPoint from = node->GetLeftTopPoint();
        MoveNodeTo(node, WithCoord(from, horizontal, static_cast<int>(cursor + gap)));
        // Read back from the moved node, so the next one follows the place it really took.
        cursor = Coord(node->GetLeftTopPoint(), horizontal) + Extent(node->GetSize(), horizontal);
    }
}

void ZyModifyCmd::SetHorizontalEqualSpace()
{
    SpaceEqually(true);
}

void ZyModifyCmd::SetVerticalEqualSpace()
{
    SpaceEqually(false);
}

void ZyModifyCmd::MakeSameSize(bool width, bool height)
{
    if (IsSelect2StaticGraphObjects() == 0)
        return;
    ZyStaticObjectGraph* dominant = DominantNode();
    if (dominant == nullptr)
        return;
    const ZyDrawSize ref = dominant->GetSize();
    for (ZyStaticObjectGraph* node : SelectedNodes())
    {
        // The reference gives its size and keeps following its texts: fixed
        // here, it would be cut by the next Same Size that takes a smaller one.
        if (node == dominant)
            continue;
        // The node's own size stands in for the side that is not asked for: a reference of 120 x
        // 40 and a node of 80 x 60 give 120 x 60 for Same Width.
        const ZyDrawSize own = node->GetSize();
        ZyDrawSize size(width ? ref.cx : own.cx, height ? ref.cy : own.cy);
        // Such a box was fitted to its texts when it was last drawn: smaller, it would cut them.
        if (node->FitsItsTexts() && node->GetAutoAdjust() != 0)
            size = ZyDrawSize(std::max(size.cx, own.cx), std::max(size.cy, own.cy));
        node->GenerateCtrlPoint();
        // Handle 4 is dragged to the point one size away from the top left corner, which is how
        // the new size is set. The control points are generated first, as before the other
        // ChangeSize calls.
        node->ChangeSize(4, node->GetLeftTopPoint() + ZyDrawPoint(size.cx, size.cy));
        // With automatic fitting left on, the texts could change the size just given.
        node->SetAutoAdjust(0);
    }
}

void ZyModifyCmd::SetSameWidth()
{
    MakeSameSize(true, false);
}

void ZyModifyCmd::SetSameHeight()
{
    MakeSameSize(false, true);
}

void ZyModifyCmd::SetSameSize()
{
    MakeSameSize(true, true);
}

void ZyModifyCmd::Centre(bool horizontal)
{
    std::int64_t smallest = kEdgeStart;
    std::int64_t largest = -kEdgeStart;
    std::multimap<int, ZyStaticObjectGraph*> byEdge;
    for (ZyStaticObjectGraph* node : SelectedNodes())
    {
        const int edge = Coord(node->GetLeftTopPoint(), horizontal);
        smallest = std::min<std::int64_t>(smallest, edge);
        largest = std::max<std::int64_t>(largest,
                                         static_cast<std::int64_t>(edge) + Extent(node->GetSize(), horizontal));
        byEdge.insert({edge, node});
    }
    // One node is enough here; only an empty selection stops the command, before the start values
    // could enter the sum.
    if (byEdge.empty())
        return;
    const std::int64_t page = horizontal ? m_sizePage.cx : m_sizePage.cy;
    // One shift for the whole block, so the nodes keep their distances. On a page of 1000 a block
    // from 100 to 400 gets (1000 - 300) / 2 - 100 = 250 and lies from 350 to 650. A block larger
    // than the page sticks out on both sides.
    const auto delta = static_cast<int>((page - (largest - smallest)) / 2 - smallest);
    for (const auto& [edge, node] : byEdge)
    {
        const ZyDrawPoint from = node->GetLeftTopPoint();
        MoveNodeTo(node, WithCoord(from, horizontal, Coord(from, horizontal) + delta));
    }
}

void ZyModifyCmd::SetHorizontalCenter()
{
    Centre(true);
}

void ZyModifyCmd::SetVerticalCenter()
{
    Centre(false);
}

// ---------------------------------------------------------------------------
// Swimlanes

int ZyModifyCmd::IsStaticObjectGraphInSwimlane(ZyStaticObjectGraph* graph, ZySwimlaneGraph* lane)
{
    // Null counts as outside, so callers can pass the result of a dynamic_cast untested. A lane
    // never lies in a lane.
    if (graph == nullptr || lane == nullptr || dynamic_cast<ZySwimlaneGraph*>(graph) != nullptr)
        return 0;
    // The node's whole box has to fit: one that straddles the border of two lanes belongs to
    // neither.
    return IsRectInRect(BoxOf(graph), BoxOf(lane)) ? 1 : 0;
}

std::vector<ZySwimlaneGraph*> ZyModifyCmd::ChainLanes() const
{
    std::vector<ZySwimlaneGraph*> lanes;
    std::set<ZySwimlaneGraph*> seen;
    // The set ends the walk at the first lane met twice, so links that form a ring cannot hang it:
    // A, B, A gives A and B.
    for (ZySwimlaneGraph* lane = m_pFirstSwimlane; lane != nullptr && seen.insert(lane).second;
         lane = lane->GetNextSwimlane())
        lanes.push_back(lane);
    return lanes;
}

ZySwimlaneGraph* ZyModifyCmd::GetSwimlaneOfAObj(ZyStaticObjectGraph* graph) const
{
    if (graph == nullptr || dynamic_cast<ZySwimlaneGraph*>(graph) != nullptr)
        return nullptr;
    // Goes by the boxes and not by the contain lists, so the answer follows a move at once. Where
    // lanes overlap, the first in the chain wins.
    for (ZySwimlaneGraph* lane : ChainLanes())
        if (IsStaticObjectGraphInSwimlane(graph, lane) != 0)
            return lane;
    return nullptr;
}

// Fits the lane into the chain by its left edge, makes it match the others in height and top, then
// lists the nodes inside it.
void ZyModifyCmd::InsertSwimlane(ZySwimlaneGraph* lane)
{
    if (lane == nullptr)
        return;
    // The first lane becomes the head of the chain and stays where it was dropped.
    if (m_pFirstSwimlane == nullptr)
        m_pFirstSwimlane = lane;
    else
    {
        std::multimap<int, ZySwimlaneGraph*> byLeft;
        int iLeft = 0;
        int iRight = 0;
        for (const auto& entry : m_mapGraph)
        {
            // The new lane may be in the map already and must not be taken as its own neighbour.
            if (entry.second->GetType() != GraphTypeSwimlane || entry.second == lane)
                continue;
            auto* other = dynamic_cast<ZySwimlaneGraph*>(entry.second);
            if (other == nullptr)
                continue;
            const int left = other->GetStartPoint().x;
            // The first lane found gives the height and top, and starts both limits with a real
            // value instead of 0.
            if (byLeft.empty())
            {
                lane->SetHeight(other->GetHeight());
                lane->SetAxisOfY(other->GetStartPoint().y);
                iLeft = iRight = left;
            }
            iLeft = std::min(iLeft, left);
            iRight = std::max(iRight, left);
            byLeft.insert({left, other});
        }
        if (!byLeft.empty())
        {
            const int x = lane->GetStartPoint().x;
            if (x <= iLeft)
            {
                ZySwimlaneGraph* leftmost = byLeft.begin()->second;
                // Placed flush against the leftmost lane: that one at 100 and a new width of 60
                // give 40.
                lane->SetAxisOfX(iLeft - lane->GetWidth());
                lane->SetNextSwimlane(leftmost);
                // The head has to be the leftmost lane, because ChainLanes walks from it by the
                // next links only.
                m_pFirstSwimlane = lane;
            }
            else if (x >= iRight)
            {
                ZySwimlaneGraph* rightmost = std::prev(byLeft.end())->second;
                // Starts where the rightmost lane ends: that one at 300 with width 100 gives 400.
                lane->SetAxisOfX(iRight + rightmost->GetWidth());
                lane->SetPreSwimlane(rightmost);
            }
            else
            {
                // After the last lane starting left of the drop point: the
                // lane it was dropped in, or the one left of a gap.
                ZySwimlaneGraph* before = nullptr;
                // Runs from left to right, so before ends up as the nearest lane that starts left
                // of x, and the loop stops at the first one that does not.
                for (const auto& [left, other] : byLeft)
                {
                    if (left < x)
                    {
                        before = other;
                        continue;
                    }
                    const ZyDrawPoint from = other->GetStartPoint();
                    // Makes room by the new lane's width: with a width of 80, a lane at 200 goes
                    // to 280.
                    other->Move(1, from, from + ZyDrawPoint(lane->GetWidth(), 0));
                    lane->SetNextSwimlane(other);
                    break;
                }
                if (before != nullptr)
                {
                    // The drop point only chose the neighbour; the lane is set flush to that
                    // neighbour's right edge.
                    lane->SetAxisOfX(before->GetStartPoint().x + before->GetWidth());
                    lane->SetPreSwimlane(before);
                }
            }
        }
    }
    // Comes last because the test uses the lane's box, which is final only now.
    for (const auto& entry : m_mapGraph)
        if (auto* node = dynamic_cast<ZyStaticObjectGraph*>(entry.second);
            IsStaticObjectGraphInSwimlane(node, lane) != 0)
            lane->AddContainObj(node);
}

// Returns 1 when the lane was taken out of the chain and 0 when it was not in it. The lane object
// is not deleted here.
int ZyModifyCmd::RemoveSwimlane(ZySwimlaneGraph* lane)
{
    if (m_pFirstSwimlane == nullptr || lane == nullptr)
        return 0;
    if (lane == m_pFirstSwimlane)
    {
        lane->ClearAllContainObj();
        // The second lane becomes the head and loses its link back. Unlike a removal further on,
        // this one moves no lane.
        m_pFirstSwimlane = lane->GetNextSwimlane();
        if (m_pFirstSwimlane != nullptr)
            m_pFirstSwimlane->SetPreSwimlane(nullptr);
        return 1;
    }
    const std::vector<ZySwimlaneGraph*> lanes = ChainLanes();
    // A lane outside the chain is refused before its list is emptied or its links are used.
    if (std::find(lanes.begin(), lanes.end(), lane) == lanes.end())
        return 0;
    lane->ClearAllContainObj();
    ZySwimlaneGraph* previous = lane->GetPreSwimlane();
    ZySwimlaneGraph* next = lane->GetNextSwimlane();
    previous->SetNextSwimlane(next);
    // Closes the hole: with the removed lane at 100 and the next at 180, the next one goes to 100.
    if (next != nullptr)
        next->Move(1, next->GetStartPoint(), lane->GetStartPoint());
    return 1;
}

void ZyModifyCmd::ResetSwimlane()
{
    const std::vector<ZySwimlaneGraph*> lanes = ChainLanes();
    // The lists are emptied before any is filled, so a node that changed lanes or left them does
    // not stay listed in its old one.
    for (ZySwimlaneGraph* lane : lanes)
        lane->ClearAllContainObj();
    for (ZySwimlaneGraph* lane : lanes)
        for (const auto& entry : m_mapGraph)
            if (auto* node = dynamic_cast<ZyStaticObjectGraph*>(entry.second);
                IsStaticObjectGraphInSwimlane(node, lane) != 0)
                lane->AddContainObj(node);
}

// ---------------------------------------------------------------------------
// Lifelines

void ZyModifyCmd::InsertInteractiveObjectInSequenceDiagram(ZyInteractiveObjectGraph* graph)
{
    // Matches the new object's lifeline to the row and, when it was dropped in or near the row,
    // gives it a place there.
    if (graph == nullptr || m_mapGraph.empty())
        return;
    std::multimap<int, ZyInteractiveObjectGraph*> row;
    int iTop = 0;
    int iBottom = 0;
    int iLeft = 0;
    int iRight = 0;
    for (const auto& entry : m_mapGraph)
    {
        auto* object = dynamic_cast<ZyInteractiveObjectGraph*>(entry.second);
        // The new object may be in the map already and must not count as part of the row.
        if (object == nullptr || object == graph)
            continue;
        const int left = object->GetStartPoint().x;
        const int right = left + object->GetWidth();
        // The first object sets all four limits; starting from 0 would pull the top and left to
        // the page edge.
        if (row.empty())
        {
            iTop = object->GetTopOfLifeLine();
            iBottom = object->GetBottomOfLifeLine();
            iLeft = left;
            iRight = right;
        }
        iTop = std::min(iTop, object->GetTopOfLifeLine());
        iBottom = std::max(iBottom, object->GetBottomOfLifeLine());
        iLeft = std::min(iLeft, left);
        iRight = std::max(iRight, right);
        row.insert({left, object});
    }
    if (row.empty())
        return;
    // The new lifeline takes the highest top and lowest bottom of the row; the others keep theirs.
    graph->SetTopOfLifeLine(iTop);
    graph->SetBottomOfLifeLine(iBottom);

    const int newLeft = graph->GetStartPoint().x;
    const int newRight = newLeft + graph->GetWidth();
    // An object clear of the row by the full gap stays where it was dropped. For a row from 100 to
    // 400, that means ending at 80 or before, or starting at 420 or after.
    if (!(newRight > iLeft - kLifelineGap && newLeft < iRight + kLifelineGap))
        return;
    // The new object follows the rightmost object starting at or left of it
    // (the leftmost when none does), and pushes the ones after that along.
    auto follow = row.upper_bound(newLeft);
    // upper_bound gives the first object starting right of newLeft, so one step back is the one at
    // or left of it. At begin there is no such object, and the leftmost is followed.
    if (follow != row.begin())
        --follow;
    ZyInteractiveObjectGraph* followed = follow->second;
    // Following an object at 100 with width 80 puts the new one at 100 + 80 + 20 = 200.
    graph->SetAxisOfX(followed->GetStartPoint().x + followed->GetWidth() + kLifelineGap);
    // The smallest left edge the next object may have: a new object at 200 with width 60 gives
    // 280.
    int iPrePos = graph->GetStartPoint().x + graph->GetWidth() + kLifelineGap;
    for (auto it = std::next(follow); it != row.end(); ++it)
    {
        ZyInteractiveObjectGraph* object = it->second;
        // The row is sorted by left edge, so once an object is far enough right, those after it
        // need no push either.
        if (object->GetStartPoint().x >= iPrePos)
            break;
        object->SetAxisOfX(iPrePos);
        // The limit moves on with each push: an object at 240 with width 80 goes to 280 and the
        // next may start at 380, so one at 400 stays.
        iPrePos = object->GetStartPoint().x + object->GetWidth() + kLifelineGap;
    }
}
