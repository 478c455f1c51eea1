// The select tool's mouse gestures.

#include <algorithm>
#include <memory>
#include <vector>

#include "ElementTypeCode.h"
#include "ZyDrawRoot.h"
#include "ZyModifyCmd.h"
#include "ZyRectangleGraph.h"
#include "ZyStaticObjectGraph.h"
#include "ZySwimlaneGraph.h"
#include "ZyToolStrings.h"
#include "ZyTools.h"

namespace
{
// Deletes through the ZyDrawRoot pointer, so a Scratch owns the graph that Copy() gives and frees
// it on each way out of a scope, early returns included.
struct Release
{
    void operator()(ZyDrawRoot* graph) const { delete graph; }
};
using Scratch = std::unique_ptr<ZyDrawRoot, Release>;

// The box a selection rectangle tests. Connectors have no box of their own
// (GetBox leaves it alone): they are taken by the box of their points, so
// that they qualify like every other graph and a rectangle over the origin
// does not pick them up by a box that was never filled.
bool SelectionBox(ZyDrawRoot* graph, ZyDrawRect& box)
{
    // An inside-out box (left 1, right 0) is the mark for "GetBox wrote nothing". A zero box would
    // not do, since a graph could lie at the origin.
    constexpr ZyDrawRect kUnfilled(1, 1, 0, 0);
    box = kUnfilled;
    graph->GetBox(&box);
    if (!(box == kUnfilled))
        return true;
    const std::vector<ZyDrawPoint>& points = graph->GetCtrlPoints();
    if (points.empty())
        return false;
    // Growing starts from the first point and not from zero, or the origin would be drawn into the
    // box. Points (30,10) and (5,40) give left 5, top 10, right 30, bottom 40.
    box = ZyDrawRect(points.front().x, points.front().y, points.front().x, points.front().y);
    for (const ZyDrawPoint& p : points)
    {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    return true;
}
} // namespace

// Picks the mode that OnMouseMove and OnLButtonUp then follow. The tests run in order: handle of a
// single selected graph, graph under the point, empty ground.
int ZyModifyCmd::OnLButtonDown(unsigned flags, const ZyDrawPoint& point)
{
    m_listChanged.clear();
    ++m_iClickCount;
    if (m_iClickCount == 2)
    {
        // A second press before any release: the gesture under way goes on.
        m_iClickCount = 1;
        return ToolResultNone;
    }
    if (m_iClickCount != 1)
        return ToolResultNone;
    m_ptStart = point;
    m_ptLast = point;
    m_bMoved = 0;
    // Forgotten without drawing: the new gesture has put nothing on the screen that EraseEcho
    // could take away.
    m_echoShown = Echo::None;

    // A handle of the single selected graph wins over any graph under it.
    if (m_listHot.size() == 1)
    {
        const int handle = GetCtrlPointSequence(m_listHot.front(), point);
        if (handle != -1)
        {
            m_iModifyMode = ModifyModeHandle;
            m_iCtrlPoint = handle;
            return ToolResultNone;
        }
    }

    if (ZyDrawRoot* hit = GetObjInAPoint(point))
    {
        // Only a mouse move turns Pressed into Moving, so a plain click changes the selection and
        // OnLButtonUp finds nothing to move.
        m_iModifyMode = ModifyModePressed;
        // With Ctrl the hit graph is toggled and the rest of the selection stays. A drag that
        // follows moves what is selected after the toggle.
        if ((flags & MK_CONTROL) != 0)
        {
            if (SearchHotObj(hit))
                DelHotObj(hit);
            else
                AddHotObj(hit);
        }
        else if (!SearchHotObj(hit))
        {
            // A selected graph keeps the selection, so a drag moves all of it.
            ClearHotObjs();
            AddHotObj(hit);
        }
    }
    else
    {
        m_bRubberBand = 1;
        ClearHotObjs();
        m_iModifyMode = ModifyModeRubberBand;
    }
    DrawChangeCtrlPoint(DrawModeNormal, UseOffsetScrolled);
    return ToolResultNone;
}

int ZyModifyCmd::OnMouseMove(unsigned, const ZyDrawPoint& point)
{
    if (m_iModifyMode == ModifyModeIdle)
    {
        m_iClickCount = 0;
        if (m_iMsgId != 0)
            m_strMsg = ZyToolStrings::Load(m_iMsgId);
        return ToolResultIdle;
    }
    // The mode outlives the release, so a move with no button press under way lands here and only
    // sets the hint text.
    if (m_iClickCount == 0)
    {
        m_iMsgId = ZyToolStrings::SelectIcons;
        m_strMsg = ZyToolStrings::Load(m_iMsgId);
        return ToolResultNone;
    }
    if (m_iClickCount != 1)
        return ToolResultNone;
    // Set by a move during a press and cleared on release. OnRButtonDown and OnLButtonDblClk read
    // it to tell a drag from a click.
    m_bMoved = 1;

    Echo echo = Echo::None;
    if (m_bRubberBand == 1 && m_iModifyMode == ModifyModeRubberBand)
        echo = Echo::RubberBand;
    else if (m_iModifyMode == ModifyModePressed || m_iModifyMode == ModifyModeMoving)
    {
        m_iModifyMode = ModifyModeMoving;
        echo = Echo::Move;
    }
    else if (m_iModifyMode == ModifyModeHandle)
        echo = Echo::Handle;

    // After a repaint the old echo is gone already.
    if (m_bRefresh == 1)
        m_echoShown = Echo::None;
    // The old echo goes before the new one is drawn, because erasing means drawing the same echo
    // once more at m_ptEcho.
    EraseEcho();
    if (echo != Echo::None)
    {
        DrawEcho(echo, point);
        m_echoShown = echo;
        m_ptEcho = point;
    }
    m_ptLast = point;
    return ToolResultNone;
}

int ZyModifyCmd::OnLButtonUp(unsigned, const ZyDrawPoint& point)
{
    int result = ToolResultNone;
    if (m_iClickCount == 1)
    {
        if (m_iModifyMode == ModifyModeMoving)
        {
            // The echo must go before FinishMove: it is rebuilt from the graphs where they stand
            // now, so after the move it would be drawn in another place and the old one would
            // stay.
            EraseEcho();
            FinishMove(point);
            result = ToolResultMoved;
        }
        else if (m_iModifyMode == ModifyModeHandle)
        {
            // Erased first for the same reason: the handle echo is built from the graph's present
            // shape.
            EraseEcho();
            FinishHandleDrag(point);
            result = ToolResultReshaped;
        }
        else if (m_iModifyMode == ModifyModeRubberBand && m_bRubberBand == 1)
        {
            EraseEcho();
            m_bRubberBand = 0;
            FinishRubberBand(point);
        }
    }
    m_iClickCount = 0;
    m_bMoved = 0;
    m_bRubberBand = 0;
    return result;
}

int ZyModifyCmd::OnRButtonDown(unsigned, const ZyDrawPoint& point)
{
    // A right press in the middle of a drag drops the drag; otherwise it selects what lies under
    // the point.
    if (m_bMoved == 1)
        return Cancel();
    return SelectForMenu(point, ToolResultObjectMenu);
}

int ZyModifyCmd::OnLButtonDblClk(unsigned flags, const ZyDrawPoint& point)
{
    // A double click that arrives during a drag ends it like a release and opens nothing.
    if (m_bMoved == 1)
    {
        OnLButtonUp(flags, point);
        m_bRubberBand = 0;
        return ToolResultNone;
    }
    return SelectForMenu(point, ToolResultObjectOpen);
}

// Drags work on copies until the release, so there is no graph to put back. The echo is erased and
// the selected graphs are redrawn; the selection itself stays.
int ZyModifyCmd::Cancel()
{
    if (m_iClickCount == 1)
    {
        EraseEcho();
        if (m_pDC != nullptr)
            for (ZyDrawRoot* graph : m_listHot)
            {
                graph->SetOffsetPoint(m_ptScroll);
                graph->Draw(m_pDC, DrawModeNormal, UseOffsetScrolled);
            }
    }
    m_echoShown = Echo::None;
    m_iClickCount = 0;
    m_bMoved = 0;
    m_bRubberBand = 0;
    return ToolResultNone;
}

// Replaces the whole selection by the graph under the point. A miss leaves the selection empty and
// returns ToolResultNone instead of hitResult.
int ZyModifyCmd::SelectForMenu(const ZyDrawPoint& point, int hitResult)
{
    m_listChanged.clear();
    ClearHotObjs();
    ZyDrawRoot* hit = GetObjInAPoint(point);
    if (hit != nullptr)
    {
        AddHotObj(hit);
        // Idle mode keeps the next mouse move from being taken for a drag of this graph.
        m_iModifyMode = ModifyModeIdle;
    }
    m_bRubberBand = 0;
    DrawChangeCtrlPoint(DrawModeNormal, UseOffsetScrolled);
    return hit != nullptr ? hitResult : ToolResultNone;
}

// ---------------------------------------------------------------------------
// Echoes

void ZyModifyCmd::DrawEcho(Echo echo, const ZyDrawPoint& p)
{
    if (m_pDC == nullptr)
        return;
    switch (echo)
    {
    case Echo::Move: DrawMoveEcho(p); break;
    case Echo::Handle: DrawHandleEcho(p); break;
    case Echo::RubberBand: DrawRubberBandEcho(p); break;
    case Echo::None: break;
    }
}

// Draws the shown echo a second time at its old point. This works only while m_ptStart, m_ptScroll
// and the selected graphs are as they were at the first drawing.
void ZyModifyCmd::EraseEcho()
{
    if (m_echoShown != Echo::None)
        DrawEcho(m_echoShown, m_ptEcho);
    m_echoShown = Echo::None;
}

void ZyModifyCmd::DrawMoveEcho(const ZyDrawPoint& p)
{
    for (ZyDrawRoot* graph : m_listHot)
    {
        Scratch copy(graph->Copy());
        if (!copy)
            continue;
        // Measured from the press point and not from the last move, since each copy starts at the
        // untouched place. A press at (10,10) and a pointer at (25,14) shift the copy by (15,4).
        copy->Move(m_ptStart, p);
        copy->SetOffsetPoint(m_ptScroll);
        copy->DrawCtrlLine(m_pDC, true);
    }
}

void ZyModifyCmd::DrawHandleEcho(const ZyDrawPoint& p)
{
    if (m_listHot.empty())
        return;
    Scratch copy(m_listHot.front()->Copy());
    if (!copy)
        return;
    // The same three calls as in FinishHandleDrag, so the echo shows the shape the release will
    // give.
    copy->GenerateCtrlPoint();
    copy->ChangeSize(m_iCtrlPoint, p);
    copy->GenerateCtrlPoint();
    copy->SetOffsetPoint(m_ptScroll);
    copy->DrawCtrlLine(m_pDC, true);
}

void ZyModifyCmd::DrawRubberBandEcho(const ZyDrawPoint& p)
{
    ZyRectangleGraph::DrawSelectionBand(m_pDC, m_ptStart, p, m_ptScroll);
}

// ---------------------------------------------------------------------------
// Releases

void ZyModifyCmd::FinishMove(const ZyDrawPoint& point)
{
    // Without lane rules no contain lists need care, and moving each graph once is enough.
    if (!HasLaneRules())
    {
        for (ZyDrawRoot* graph : m_listHot)
            graph->Move(m_ptStart, point);
        return;
    }

    // The lane each selected node lies in before the move.
    std::vector<ZySwimlaneGraph*> before;
    bool laneSelected = false;
    for (ZyDrawRoot* graph : m_listHot)
    {
        auto* node = dynamic_cast<ZyStaticObjectGraph*>(graph);
        laneSelected = laneSelected || dynamic_cast<ZySwimlaneGraph*>(graph) != nullptr;
        // One entry goes in per selected graph, nullptr for those that are no nodes, so the index
        // in the loops below keeps step with m_listHot.
        before.push_back(node != nullptr ? GetSwimlaneOfAObj(node) : nullptr);
    }

    if (laneSelected)
    {
        // The chain moves as a whole with every graph it lists; what lay in
        // no lane moves once on its own.
        m_pFirstSwimlane->Move(m_ptStart, point);
        std::size_t i = 0;
        for (ZyDrawRoot* graph : m_listHot)
        {
            // A node that lay in a lane has moved with the chain already; moving it again would
            // turn a drag of 30 into 60. The i++ stands first in the condition so that it counts
            // for each graph.
            if (before[i++] == nullptr && dynamic_cast<ZySwimlaneGraph*>(graph) == nullptr)
                graph->Move(m_ptStart, point);
        }
        // The whole diagram is tested and not just the selection, because the moved chain may now
        // cover nodes that were not selected.
        for (ZySwimlaneGraph* lane : ChainLanes())
            for (const auto& entry : m_mapGraph)
                if (auto* node = dynamic_cast<ZyStaticObjectGraph*>(entry.second);
                    IsStaticObjectGraphInSwimlane(node, lane) != 0)
                    lane->AddContainObj(node);
        return;
    }

    std::size_t i = 0;
    for (ZyDrawRoot* graph : m_listHot)
    {
        ZySwimlaneGraph* old = before[i++];
        graph->Move(m_ptStart, point);
        if (auto* node = dynamic_cast<ZyStaticObjectGraph*>(graph))
            RelistMovedNode(node, old);
    }
}

void ZyModifyCmd::FinishHandleDrag(const ZyDrawPoint& point)
{
    m_pDrawRoot = m_listHot.empty() ? nullptr : m_listHot.front();
    if (m_pDrawRoot == nullptr)
        return;
    m_pDrawRoot->GenerateCtrlPoint();
    m_pDrawRoot->ChangeSize(m_iCtrlPoint, point);
    m_pDrawRoot->GenerateCtrlPoint();
    // A resized lane may have gained or lost nodes, so the contain lists are built anew.
    if (dynamic_cast<ZySwimlaneGraph*>(m_pDrawRoot) != nullptr)
        ResetSwimlane();
}

void ZyModifyCmd::FinishRubberBand(const ZyDrawPoint& point)
{
    // Sorted corners let the band be drawn in any direction: a drag from (80,60) to (20,10) gives
    // 20, 10, 80, 60.
    const ZyDrawRect area(std::min(m_ptStart.x, point.x), std::min(m_ptStart.y, point.y),
                          std::max(m_ptStart.x, point.x), std::max(m_ptStart.y, point.y));
    for (const auto& entry : m_mapGraph)
    {
        ZyDrawRect box;
        // A graph must lie within the band, not just touch it. The press has emptied the
        // selection, so these become the new one.
        if (SelectionBox(entry.second, box) && IsRectInRect(box, area))
            AddHotObj(entry.second);
    }
    DrawHotCtrlPoint(DrawModeNormal, UseOffsetScrolled);
}
