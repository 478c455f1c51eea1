#include "ZyTransitionGraph.h"

#include <algorithm>

#include "ElementTypeCode.h"
#include "ZyCondition.h"
#include "ZyDrawContext.h"
#include "ZyFactory.h"
#include "ZyGraphObject.h"
#include "ZyNodeBoxes.h"
#include "ZyNodeKinds.h"
#include "ZyStaticObjectGraph.h"
#include "ZyTools.h"
#include "ZyTransition.h"

template class ZyRelationGraphKind<ZyTransitionGraph>;

namespace
{
// A point this close to the line through its neighbours is a redundant bend.
constexpr double kInLineTolerance = 3.0;
constexpr int kStereotypeGap = 8;
constexpr int kGuardGap = 15;
// The open head reaches 15 back from the tip and 8 to either side, scaled
// by the line width.
constexpr int kOpenHeadSize = 16;
} // namespace

ZyTransitionGraph::~ZyTransitionGraph() = default;

ZyRelation* ZyTransitionGraph::ProduceRelation(ZyFactory& factory)
{
    return factory.ProduceTransition();
}

int ZyTransitionGraph::ReadFromUMLGraphObj()
{
    // A record naming another kind of element would be drawn with another
    // kind's texts; it is refused as the generating read refuses it.
    return ReadIfShows(TypeTransition);
}

void ZyTransitionGraph::Draw(ZyDrawContext* dc, int, int useOffset)
{
    if (dc == nullptr || CanDraw() == 0)
        return;
    DrawConnector(dc, useOffset, Head::OpenArrow, Labels::None);
    dc->SaveState();
    DrawLabels(dc, GetActualCtrlPoint(m_iCtrlPointCount, useOffset),
               ZyNodeBoxes::AsDrawnBy(*this, {m_pBaseObj, m_pDesObj}, useOffset));
    dc->RestoreState();
}

std::string ZyTransitionGraph::GetGuardLabel(const ZyTransition& transition)
{
    const std::string& condition = transition.GetCondition().m_strCondition;
    if (condition.empty())
        return transition.GetDesc();
    return transition.GetDesc() + "[" + condition + "]";
}

void ZyTransitionGraph::DrawLabels(ZyDrawContext* dc, const std::vector<ZyDrawPoint>& path,
                                   const std::vector<ZyDrawRect>& boxes)
{
    const auto* transition =
        m_pGraphObj != nullptr ? dynamic_cast<const ZyTransition*>(m_pGraphObj->GetObject()) : nullptr;
    if (transition == nullptr || path.size() < 2)
        return;
    dc->SetBkMode(ZyDrawContext::Transparent);
    dc->SelectFont(m_fmtFont.m_LogFont);
    dc->SetTextColor(GetColorFont());
    const std::size_t n = path.size();
    if (!transition->GetStereoType().empty())
        DrawRelationLabel(dc, "<<" + transition->GetStereoType() + ">>", path[n / 2 - 1], path[n / 2], 0, 0,
                          kStereotypeGap);
    const std::string guard = GetGuardLabel(*transition);
    if (!guard.empty())
        // The guard is read beside its line, never over the states it joins
        // (their action lines) nor across the line itself.
        DrawClearRelationLabel(dc, guard, path[0], path[1], -1, 1, kGuardGap,
                               n == 2 ? kOpenHeadSize * std::max(1, GetLineWidth()) : 0, boxes, {path});
}

void ZyTransitionGraph::Move(const ZyDrawPoint&, const ZyDrawPoint&) {}

int ZyTransitionGraph::GetSnapPos(ZyDrawPoint&)
{
    return 0;
}

std::vector<ZyDrawPoint> ZyTransitionGraph::ClipOutline(ZyStaticObjectGraph* node)
{
    const std::vector<ZyDrawPoint>& h = node->GetCtrlPoints();
    if (ZyNodeKinds::IsDecisionNode(node) && h.size() >= 8)
        return {h[1], h[3], h[5], h[7]};
    // Box corners also for nodes with a single handle (start and end nodes).
    return GetNodeOutline(node);
}

bool ZyTransitionGraph::ClipEnd(std::size_t index, ZyStaticObjectGraph* node, const ZyDrawPoint& from,
                                std::size_t neighbour, bool retryFromCentre)
{
    const std::vector<ZyDrawPoint> outline = ClipOutline(node);
    const ZyDrawPoint toward = m_vecCtrlPoint[neighbour];
    ZyDrawPoint crossing;
    if (GetPolygonIntersectPoint(crossing, from, toward, outline, static_cast<int>(outline.size())) ||
        (retryFromCentre && GetPolygonIntersectPoint(crossing, GetNodeCentre(node), toward, outline,
                                                     static_cast<int>(outline.size()))))
    {
        m_vecCtrlPoint[index] = crossing;
        return true;
    }
    return false;
}

void ZyTransitionGraph::KeepOnEndNode(std::size_t index, std::size_t neighbour)
{
    if (ZyNodeKinds::IsEndNode(m_pDesObj))
        m_vecCtrlPoint[index] = ZyNodeKinds::OnEndNodeCircle(*m_pDesObj, m_vecCtrlPoint[neighbour]);
}

void ZyTransitionGraph::AdjustFirstOrLastPos(int first)
{
    const std::size_t n = m_vecCtrlPoint.size();
    ZyStaticObjectGraph* node = first != 0 ? m_pBaseObj : m_pDesObj;
    if (n < 2 || node == nullptr)
        return;
    node->GenerateCtrlPoint();
    if (first != 0)
    {
        if (ZyNodeKinds::IsStartNode(node))
        {
            if (!node->GetCtrlPoints().empty())
                m_vecCtrlPoint[0] = node->GetCtrlPoints().front();
        }
        else if (ZyNodeKinds::IsDecisionNode(node))
            ClipEnd(0, node, m_vecCtrlPoint[0], 1, true);
        else
            ZyRelationGraph::AdjustFirstOrLastPos(1);
        if (n == 2)
            KeepOnEndNode(1, 0);
        return;
    }
    if (ZyNodeKinds::IsEndNode(node))
        KeepOnEndNode(n - 1, n - 2);
    else if (ZyNodeKinds::IsDecisionNode(node))
        ClipEnd(n - 1, node, m_vecCtrlPoint[n - 1], n - 2, true);
    else
        ZyRelationGraph::AdjustFirstOrLastPos(0);
}

void ZyTransitionGraph::ChangeSize(int index, const ZyDrawPoint& point)
{
    const std::size_t n = m_vecCtrlPoint.size();
    if (n < 2 || index < 0 || static_cast<std::size_t>(index) >= n)
        return;
    const std::size_t i = static_cast<std::size_t>(index);
    std::vector<ZyDrawPoint>& p = m_vecCtrlPoint;
    if (i == 0)
    {
        // The end on a start node stays on its centre; any other end slides
        // along its node's outline or snaps back.
        if (m_pBaseObj != nullptr && !ZyNodeKinds::IsStartNode(m_pBaseObj))
        {
            m_pBaseObj->GenerateCtrlPoint();
            ClipEnd(0, m_pBaseObj, point, 1, false);
        }
        if (n > 2 && IsPointOnLine(p[0], p[1], p[2], kInLineTolerance))
            ErasePoint(1);
        if (p.size() == 2)
            KeepOnEndNode(1, 0);
    }
    else if (i == n - 1)
    {
        // The end on an end node stays on its circle.
        if (m_pDesObj != nullptr && !ZyNodeKinds::IsEndNode(m_pDesObj))
        {
            m_pDesObj->GenerateCtrlPoint();
            ClipEnd(n - 1, m_pDesObj, point, n - 2, false);
        }
        if (n > 2 && IsPointOnLine(p[n - 1], p[n - 2], p[n - 3], kInLineTolerance))
            ErasePoint(n - 2);
    }
    else
    {
        p[i] = point;
        if (i == n - 2)
            KeepOnEndNode(n - 1, i);
        if (IsPointOnLine(p[i], p[i - 1], p[i + 1], kInLineTolerance))
            ErasePoint(i);
    }
}
