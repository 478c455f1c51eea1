/*
 * Draws an end node as a filled disc inside a white circle and keeps connectors attached to that
 * circle. Its single handle, at the centre, moves the node; SetSize and AutoAdjust do nothing. A
 * move shifts the node and its connector ends first, then places each end anew by looking from the
 * neighbouring point. AnchorStraightConnectors does this for other nodes, whose moves change the
 * direction of a two-point connector.
 */
#include "ZyEndGraph.h"

#include <vector>

#include "ElementTypeCode.h"
#include "ZyApplicationConfig.h"
#include "ZyDrawContext.h"
#include "ZyEnd.h"
#include "ZyNodeBinding.h"
#include "ZyNodeDrawing.h"
#include "ZyNodeKinds.h"
#include "ZyRelationGraph.h"

std::int32_t ZyEndGraph::m_iNormalWidth = 24;
std::int32_t ZyEndGraph::m_iNormalHeight = 24;

namespace
{
const ZyFormat& DefaultFormat()
{
    return ZyApplicationConfig::GetCurrConfig()->m_EndDefFormat;
}
} // namespace

const ZyNodeKindDescription ZyEndGraph::kKind{
    GraphTypeEnd, TypeEnd, &DefaultFormat,
    &ZyNodeBinding::BindNewWith<ZyEnd, &ZyFactory::ProduceEnd, &ZyFactory::DestoryEnd>};

void ZyEndGraph::SetSize(const ZyDrawSize&) {}

void ZyEndGraph::GenerateCtrlPoint()
{
    ResizeCtrlPoints(1);
    m_vecCtrlPoint[0] = m_ptStart + ZyDrawPoint(m_iWidth / 2, m_iHeight / 2);
}

void ZyEndGraph::DrawFigureWith(ZyDrawContext* dc, const ZyBrush& fill, int x, int y, int w, int h)
{
    dc->SelectBrush(ZyBrush::White());
    dc->Ellipse(x, y, x + w, y + h);
    dc->SelectBrush(fill);
    // The outer circle is drawn with the caller's pen and the disc without one, so this must come
    // after the first ellipse. Both the null pen and the fill brush are still selected on return.
    dc->SelectPen(ZyPen::NullPen());
    // The inset of 4 on each side leaves a disc 16 across in a node of 24.
    dc->Ellipse(x + 4, y + 4, x + w - 4, y + h - 4);
}

void ZyEndGraph::DrawFigure(ZyDrawContext* dc, int x, int y, int w, int h) const
{
    // Both brushes are chosen after the hollow test: a hollow end node looks the same.
    DrawFigureWith(dc, MakeFillBrush(), x, y, w, h);
}

void ZyEndGraph::DrawBody(ZyDrawContext* dc, const ZyDrawPoint& origin)
{
    DrawFigure(dc, origin.x, origin.y, m_iWidth, m_iHeight);
}

void ZyEndGraph::DrawSampleFigure(ZyDrawContext* dc, const ZyDrawRect& box)
{
    const ZyFormat& format = DefaultFormat();
    DrawFigureWith(dc, ZyBrush::FromFillStyle(static_cast<int>(format.m_FillFormat.m_uiStyle),
                                              format.m_FillFormat.m_ulColor),
                   box.left, box.top, box.Width(), box.Height());
}

ZyDrawPoint ZyEndGraph::GetAnchorPoint(const ZyDrawPoint& q)
{
    return ZyNodeKinds::OnEndNodeCircle(*this, q);
}

void ZyEndGraph::AnchorRelationEnd(ZyRelationGraph* relation, int first)
{
    const std::vector<ZyDrawPoint>& points = relation->GetCtrlPoints();
    if (points.size() < 2)
        return;
    // The end is aimed from the point next to it: points[1] for the first end, the last but one
    // for the other. A connector with fewer than two points has no such neighbour.
    if (first != 0)
        relation->SetCtrlPointAt(0, GetAnchorPoint(points[1]));
    else
        relation->SetCtrlPointAt(static_cast<int>(points.size()) - 1, GetAnchorPoint(points[points.size() - 2]));
}

void ZyEndGraph::Move(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    MovePoint(m_ptStart, from, to);
    MoveRelationEnds(from, to);
    for (ZyRelationGraph* relation : m_listRelation)
    {
        // Two separate tests, because a relation from this node to itself needs both ends placed.
        if (relation->GetBaseObj() == this)
            AnchorRelationEnd(relation, 1);
        if (relation->GetDesObj() == this)
            AnchorRelationEnd(relation, 0);
    }
}

void ZyEndGraph::AnchorStraightConnectors(ZyStaticObjectGraph& node, bool incomingToo)
{
    for (ZyRelationGraph* relation : node.GetAllRelationGraphs())
    {
        std::vector<ZyDrawPoint> points = relation->GetCtrlPoints();
        // With more points, the end node's neighbour is a bend and not this node's end, so the
        // direction at the circle does not hang on this node.
        if (points.size() != 2)
            continue;
        if (ZyStaticObjectGraph* end = relation->GetDesObj();
            ZyNodeKinds::IsEndNode(end) && relation->GetBaseObj() == &node)
            relation->SetCtrlPointAt(1, ZyNodeKinds::OnEndNodeCircle(*end, points[0]));
        // Read again because point 1 may just have moved, and the other end is aimed from it.
        points = relation->GetCtrlPoints();
        if (ZyStaticObjectGraph* end = relation->GetBaseObj();
            incomingToo && ZyNodeKinds::IsEndNode(end) && relation->GetDesObj() == &node)
            relation->SetCtrlPointAt(0, ZyNodeKinds::OnEndNodeCircle(*end, points[1]));
    }
}

void ZyEndGraph::ChangeSize(int index, const ZyDrawPoint& point)
{
    if (index != 0)
        return;
    // The move is the distance from handle to point, so the handle must be at the present centre
    // first.
    GenerateCtrlPoint();
    Move(m_vecCtrlPoint[0], point);
}

void ZyEndGraph::AutoAdjust() {}
