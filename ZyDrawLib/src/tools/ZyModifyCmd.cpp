/*
 * Holds the graphs of a diagram, together with the selection, drawing and hit testing on them.
 * m_mapGraph sorts the graphs by layer and owns them; m_entryOfGraph leads from a graph to its
 * entry there, so the two must change together, through PutIn and TakeOut. Drawing walks the map
 * forwards and hit tests walk it backwards, so the graph painted last is found first. m_listHot is
 * the selection, and m_listChanged collects the graphs whose selection changed, for redrawing
 * their handles.
 */
#include "ZyModifyCmd.h"

#include <algorithm>

#include "ElementTypeCode.h"
#include "ZyDrawRoot.h"
#include "ZyGraphObject.h"
#include "ZyGraphRoot.h"
#include "ZyInteractiveObjectGraph.h"
#include "ZyObject.h"
#include "ZyObjectGraph.h"
#include "ZyStaticObjectGraph.h"
#include "ZySwimlaneGraph.h"
#include "ZyToolStrings.h"
#include "ZyTools.h"

namespace
{
// Passed to every Pick and IsInLife call here, so all hit tests are equally forgiving.
constexpr double kHitTolerance = 3.0;

// Gives the graph as a node, or null for lanes, for graphs of other kinds and for null. Lanes are
// static object graphs too, but they contain nodes and must not be counted as such.
ZyStaticObjectGraph* AsNode(ZyDrawRoot* graph)
{
    auto* node = dynamic_cast<ZyStaticObjectGraph*>(graph);
    return node != nullptr && dynamic_cast<ZySwimlaneGraph*>(graph) == nullptr ? node : nullptr;
}

// Whether graph's graphic object shows element.
bool Shows(ZyDrawRoot* graph, const ZyObjectRoot* element)
{
    const ZyGraphObject* object = graph->GetUMLGraphObj();
    return object != nullptr && object->GetObject() == element;
}

// The topmost graph for which test gives a non-null result, as that result.
template <class Result, class Map, class Test>
Result* Topmost(const Map& graphs, Test test)
{
    // Walks from the highest layer down and, within a layer, from the latest insertion back. A
    // null from test passes the search on to the graph below.
    for (auto it = graphs.rbegin(); it != graphs.rend(); ++it)
        if (Result* found = test(it->second))
            return found;
    return nullptr;
}
} // namespace

ZyModifyCmd::ZyModifyCmd()
{
    m_iType = ToolTypeModify;
    m_iMsgId = ZyToolStrings::MoveOrResizeIcons;
    m_strMsg = ZyToolStrings::Load(m_iMsgId);
}

ZyModifyCmd::~ZyModifyCmd()
{
    // No graph's destructor reaches another graph (lanes only forget their
    // lists), so the order in which they go does not matter.
    for (const auto& entry : m_mapGraph)
        delete entry.second;
}

int ZyModifyCmd::GetType()
{
    return ToolTypeModify;
}

// ---------------------------------------------------------------------------
// Container

ZyModifyCmd::GraphMap::const_iterator ZyModifyCmd::Find(ZyDrawRoot* graph) const
{
    // Looked up by the graph, not by its layer: a layer set on a held graph
    // behind the container's back leaves it under its old key, and missing it
    // there would hold it twice and delete it twice.
    const auto entry = m_entryOfGraph.find(graph);
    return entry == m_entryOfGraph.end() ? m_mapGraph.end() : GraphMap::const_iterator(entry->second);
}

// The graph must not be held already, or the map would get a second entry for it. AddObj checks
// this, and PutInDrawingOrder takes the graph out first.
void ZyModifyCmd::PutIn(ZyDrawRoot* graph)
{
    // A multimap inserts behind the entries of an equal key: drawing order.
    m_entryOfGraph.emplace(graph, m_mapGraph.insert({graph->GetLayer(), graph}));
}

bool ZyModifyCmd::TakeOut(ZyDrawRoot* graph)
{
    const auto entry = m_entryOfGraph.find(graph);
    if (entry == m_entryOfGraph.end())
        return false;
    // Erased through the stored iterator, so the entry is found even if the graph's layer has
    // changed since it was put in.
    m_mapGraph.erase(entry->second);
    m_entryOfGraph.erase(entry);
    return true;
}

bool ZyModifyCmd::HasLaneRules() const
{
    return m_iDiagramType == ActivityDiagramCode && m_pFirstSwimlane != nullptr;
}

// Takes over the graph and returns 1, or returns 0 for null and for a graph already held. On an
// activity diagram with lanes, a node is also entered in the lane it belongs to.
int ZyModifyCmd::AddObj(ZyDrawRoot* graph)
{
    if (graph == nullptr || Find(graph) != m_mapGraph.end())
        return 0;
    PutIn(graph);
    if (ZyStaticObjectGraph* node = AsNode(graph); node != nullptr && HasLaneRules())
        if (ZySwimlaneGraph* lane = GetSwimlaneOfAObj(node))
            lane->AddContainObj(node);
    return 1;
}

// Lets go of the graph without deleting it, so the caller owns it again. Returns 0 when it was not
// held.
int ZyModifyCmd::RemoveObj(ZyDrawRoot* graph)
{
    if (!TakeOut(graph))
        return 0;
    // Must come before the graph is removed from m_listChanged, because deselecting adds it to
    // that list.
    DelHotObj(graph);
    // The caller may delete the graph at once: no list here may keep it.
    m_listChanged.remove(graph);
    if (m_pDrawRoot == graph)
        m_pDrawRoot = nullptr;
    // A lane the caller did not unlink first would stay reachable from the
    // chain after it is deleted.
    if (auto* lane = dynamic_cast<ZySwimlaneGraph*>(graph))
    {
        // Only a lane still in the chain is unlinked; one already taken out by the caller is left
        // alone.
        const std::vector<ZySwimlaneGraph*> lanes = ChainLanes();
        if (std::find(lanes.begin(), lanes.end(), lane) != lanes.end())
            RemoveSwimlane(lane);
    }
    // The first lane that contains the node drops it, and the search ends there.
    if (ZyStaticObjectGraph* node = AsNode(graph); node != nullptr && m_iDiagramType == ActivityDiagramCode)
        for (ZySwimlaneGraph* lane : ChainLanes())
            if (lane->SearchContainObj(node) != nullptr)
            {
                lane->RemoveContainObj(node);
                break;
            }
    return 1;
}

// Returns the graph itself when it is held, otherwise null.
ZyDrawRoot* ZyModifyCmd::SearchObj(ZyDrawRoot* graph) const
{
    return Find(graph) == m_mapGraph.end() ? nullptr : graph;
}

// Puts the given graphs back in the given order, each behind the others of its layer. With A, B, C
// on one layer, the order C, A gives B, C, A. The layer still comes first, read afresh from each
// graph.
void ZyModifyCmd::PutInDrawingOrder(const std::vector<ZyDrawRoot*>& order)
{
    std::vector<ZyDrawRoot*> taken;
    // All are taken out before the first goes back. Graphs not held, and repeats in the list, fail
    // TakeOut and are skipped.
    for (ZyDrawRoot* graph : order)
        if (TakeOut(graph))
            taken.push_back(graph);
    for (ZyDrawRoot* graph : taken)
        PutIn(graph);
}

// A copy in drawing order, so a caller can add or remove graphs while walking through it.
std::vector<ZyDrawRoot*> ZyModifyCmd::GetAllObjs() const
{
    std::vector<ZyDrawRoot*> graphs;
    graphs.reserve(m_mapGraph.size());
    for (const auto& entry : m_mapGraph)
        graphs.push_back(entry.second);
    return graphs;
}

// ---------------------------------------------------------------------------
// Selection

int ZyModifyCmd::AddHotObj(ZyDrawRoot* graph)
{
    if (graph == nullptr || SearchHotObj(graph))
        return 0;
    // Noted as changed as well as selected, so the handles can be redrawn. A graph selected and
    // then deselected appears twice in this list.
    m_listChanged.push_back(graph);
    m_listHot.push_back(graph);
    return 1;
}

int ZyModifyCmd::DelHotObj(ZyDrawRoot* graph)
{
    if (graph == nullptr || !SearchHotObj(graph))
        return 0;
    m_listChanged.push_back(graph);
    m_listHot.remove(graph);
    return 1;
}

int ZyModifyCmd::ClearHotObjs()
{
    // The selection is copied to the changed list before it is cleared; afterwards it would be
    // lost which handles have to go.
    m_listChanged.insert(m_listChanged.end(), m_listHot.begin(), m_listHot.end());
    m_listHot.clear();
    return 1;
}

bool ZyModifyCmd::SearchHotObj(ZyDrawRoot* graph) const
{
    return std::find(m_listHot.begin(), m_listHot.end(), graph) != m_listHot.end();
}

std::deque<ZyDrawRoot*> ZyModifyCmd::GetAllHotObjs() const
{
    return std::deque<ZyDrawRoot*>(m_listHot.begin(), m_listHot.end());
}

// Answers 1 for two or more selected nodes, not exactly two; lanes do not count.
int ZyModifyCmd::IsSelect2StaticGraphObjects() const
{
    const auto nodes = std::count_if(m_listHot.begin(), m_listHot.end(),
                                     [](ZyDrawRoot* graph) { return AsNode(graph) != nullptr; });
    return nodes >= 2 ? 1 : 0;
}

void ZyModifyCmd::AutoAdjustAllHotObjs()
{
    for (ZyDrawRoot* graph : m_listHot)
    {
        // Graphs of type ZyGraphRoot are measured with the device context when there is one; the
        // rest adjust without it.
        if (auto* bound = dynamic_cast<ZyGraphRoot*>(graph); bound != nullptr && m_pDC != nullptr)
            bound->AutoAdjustMeasuredBy(*m_pDC);
        else
            graph->AutoAdjust();
    }
}

// ---------------------------------------------------------------------------
// Drawing

void ZyModifyCmd::DrawGraphObj(int mode, int useOffset)
{
    if (m_pDC == nullptr)
        return;
    // Ascending layers mean that later graphs paint over earlier ones. The scroll offset is set
    // anew before each draw.
    for (const auto& entry : m_mapGraph)
    {
        entry.second->SetOffsetPoint(m_ptScroll);
        entry.second->Draw(m_pDC, mode, useOffset);
    }
}

void ZyModifyCmd::DrawHotCtrlPoint(int mode, int useOffset)
{
    if (m_pDC == nullptr)
        return;
    for (ZyDrawRoot* graph : m_listHot)
    {
        graph->SetOffsetPoint(m_ptScroll);
        graph->DrawCtrlPoint(m_pDC, mode, useOffset);
    }
}

void ZyModifyCmd::DrawChangeCtrlPoint(int mode, int useOffset)
{
    if (m_pDC == nullptr)
        return;
    for (ZyDrawRoot* graph : m_listChanged)
    {
        graph->SetOffsetPoint(m_ptScroll);
        graph->DrawCtrlPoint(m_pDC, mode, useOffset);
    }
}

// Gives one rectangle around the handles of each changed graph, in the graph's own coordinates
// without the scroll offset. Handles at (10,20) and (50,60) give left 6, top 16, right 55, bottom
// 65. A graph listed twice yields its rectangle twice.
std::vector<ZyDrawRect> ZyModifyCmd::GetChangedCtrlPointAreas() const
{
    // A handle is a square 3 units around its point; one more for its pen.
    constexpr int kReach = 4;
    std::vector<ZyDrawRect> areas;
    for (ZyDrawRoot* graph : m_listChanged)
    {
        graph->GenerateCtrlPoint();
        const std::vector<ZyDrawPoint>& points = graph->GetCtrlPoints();
        // A negative count is raised to 0 before the conversion to an unsigned type, where it
        // would become huge; the size of the vector is the other limit.
        const auto count = std::min(points.size(), static_cast<std::size_t>(std::max(0, graph->GetCtrlPointCount())));
        if (count == 0)
            continue;
        ZyDrawRect area(points.front().x, points.front().y, points.front().x, points.front().y);
        for (std::size_t i = 0; i < count; ++i)
        {
            area.left = std::min(area.left, points[i].x);
            area.top = std::min(area.top, points[i].y);
            area.right = std::max(area.right, points[i].x);
            area.bottom = std::max(area.bottom, points[i].y);
        }
        areas.emplace_back(area.left - kReach, area.top - kReach, area.right + kReach + 1, area.bottom + kReach + 1);
    }
    return areas;
}

void ZyModifyCmd::DrawCtrlLine(bool closed)
{
    if (m_pDC == nullptr)
        return;
    for (ZyDrawRoot* graph : m_listHot)
    {
        graph->SetOffsetPoint(m_ptScroll);
        graph->DrawCtrlLine(m_pDC, closed);
    }
}

// ---------------------------------------------------------------------------
// Hit tests and lookups

ZyDrawRoot* ZyModifyCmd::GetObjInAPoint(const ZyDrawPoint& point) const
{
    return Topmost<ZyDrawRoot>(m_mapGraph, [&](ZyDrawRoot* graph) {
        return graph->Pick(point, kHitTolerance) != 0 ? graph : nullptr;
    });
}

// Considers only static object graphs, so other graphs above a node do not block it; lanes can
// still be returned.
ZyDrawRoot* ZyModifyCmd::GetStaticObjectInAPoint(const ZyDrawPoint& point) const
{
    return Topmost<ZyDrawRoot>(m_mapGraph, [&](ZyDrawRoot* graph) -> ZyDrawRoot* {
        auto* node = dynamic_cast<ZyStaticObjectGraph*>(graph);
        return node != nullptr && node->Pick(point, kHitTolerance) != 0 ? graph : nullptr;
    });
}

ZyInteractiveObjectGraph* ZyModifyCmd::GetInteractiveObjectGraphInAPoint(const ZyDrawPoint& point) const
{
    return Topmost<ZyInteractiveObjectGraph>(m_mapGraph, [&](ZyDrawRoot* graph) {
        auto* object = dynamic_cast<ZyInteractiveObjectGraph*>(graph);
        return object != nullptr && object->Pick(point, kHitTolerance) != 0 ? object : nullptr;
    });
}

ZyInteractiveObjectGraph* ZyModifyCmd::GetInteractiveObjectInLifeLine(const ZyDrawPoint& point) const
{
    return Topmost<ZyInteractiveObjectGraph>(m_mapGraph, [&](ZyDrawRoot* graph) {
        auto* object = dynamic_cast<ZyInteractiveObjectGraph*>(graph);
        return object != nullptr && object->IsInLife(point, kHitTolerance) != 0 ? object : nullptr;
    });
}

ZyObjectGraph* ZyModifyCmd::GetObjectGraphInLifeLine(const ZyDrawPoint& point) const
{
    return Topmost<ZyObjectGraph>(m_mapGraph, [&](ZyDrawRoot* graph) -> ZyObjectGraph* {
        // The type is tested as well as the class, so a graph derived from ZyObjectGraph with
        // another type is passed over.
        if (graph->GetType() != GraphTypeObject)
            return nullptr;
        auto* object = dynamic_cast<ZyObjectGraph*>(graph);
        return object != nullptr && object->IsInLife(point, kHitTolerance) != 0 ? object : nullptr;
    });
}

ZyInteractiveObjectGraph* ZyModifyCmd::GetInteractiveGraphFromAUMLObject(ZyObjectRoot* element) const
{
    return Topmost<ZyInteractiveObjectGraph>(m_mapGraph, [&](ZyDrawRoot* graph) {
        auto* object = dynamic_cast<ZyInteractiveObjectGraph*>(graph);
        return object != nullptr && Shows(object, element) ? object : nullptr;
    });
}

ZyObjectGraph* ZyModifyCmd::GetObjectGraphFromAUMLObject(ZyObject* element) const
{
    // Converted to the base pointer first, because Shows compares by address with the element held
    // in the graphic object.
    const ZyObjectRoot* root = element;
    return Topmost<ZyObjectGraph>(m_mapGraph, [&](ZyDrawRoot* graph) -> ZyObjectGraph* {
        if (graph->GetType() != GraphTypeObject)
            return nullptr;
        auto* object = dynamic_cast<ZyObjectGraph*>(graph);
        return object != nullptr && Shows(object, root) ? object : nullptr;
    });
}

// Finds the topmost graph that shows the element, or null when the element is not drawn here.
ZyGraphRoot* ZyModifyCmd::GetGraphRootFromAUMLObject(ZyObjectRoot* element) const
{
    return Topmost<ZyGraphRoot>(m_mapGraph, [&](ZyDrawRoot* graph) {
        auto* bound = dynamic_cast<ZyGraphRoot*>(graph);
        return bound != nullptr && Shows(bound, element) ? bound : nullptr;
    });
}

int ZyModifyCmd::HasStartState() const
{
    return std::any_of(m_mapGraph.begin(), m_mapGraph.end(),
                       [](const auto& entry) { return entry.second->GetType() == GraphTypeStart; })
               ? 1
               : 0;
}

// Returns the index of the handle under the point, or -1 for none and for a null graph. Where
// handles overlap, the lowest index wins.
int ZyModifyCmd::GetCtrlPointSequence(ZyDrawRoot* graph, const ZyDrawPoint& point)
{
    if (graph == nullptr)
        return -1;
    // The handles are regenerated first, so the test uses the graph's present shape.
    graph->GenerateCtrlPoint();
    const std::vector<ZyDrawPoint>& handles = graph->GetCtrlPoints();
    for (std::size_t i = 0; i < handles.size(); ++i)
    {
        ZyDrawRect area;
        GetCtrlPointRect(handles[i], area);
        if (IsPointInRect(point, area))
            return static_cast<int>(i);
    }
    return -1;
}

// Reads the lowest key, that is, the layer the graph had when it was put in. An empty container
// answers 100; with layers 50, 100 and 110 the result is 50.
int ZyModifyCmd::GetMinLayer() const
{
    return m_mapGraph.empty() ? 100 : m_mapGraph.begin()->first;
}

// The counterpart for the highest key: 110 in the same example, and again 100 when there are no
// graphs.
int ZyModifyCmd::GetMaxLayer() const
{
    return m_mapGraph.empty() ? 100 : m_mapGraph.rbegin()->first;
}
