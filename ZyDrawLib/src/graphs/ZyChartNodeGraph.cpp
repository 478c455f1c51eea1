/*
 * Draws and edits a chart node and keeps the connectors attached to it in step. Moving or resizing
 * changes the box first and then carries the connector ends that belong to this node. The node
 * reaches its element through its record, which BindNew attaches and then fills by saving. Drawing
 * follows a fixed order: select tools, measure text, adjust, then draw the figure and the optional
 * shortcut marker.
 */
#include "ZyChartNodeGraph.h"

#include <tuple>
#include <vector>

#include "ZyDrawContext.h"
#include "ZyFormat.h"
#include "ZyGraphObject.h"
#include "ZyNodeKinds.h"
#include "ZyObjectRoot.h"
#include "ZyRelationGraph.h"
#include "ZyTools.h"

ZyChartNodeGraph::ZyChartNodeGraph() = default;

ZyChartNodeGraph::ZyChartNodeGraph(const ZyDrawPoint& start)
    : ZyStaticObjectGraph(start)
{
}

ZyChartNodeGraph::~ZyChartNodeGraph() = default;

void ZyChartNodeGraph::Draw(ZyDrawContext* dc, int mode, int useOffset)
{
    if (dc == nullptr)
        return;
    DrawScope scope(*this, *dc, mode, &m_fmtFont);
    ReadTextMetrics(dc);
    if (GetAutoAdjust() != 0)
        AutoAdjustIn(*dc);
    const ZyDrawPoint p = ApplyOffset(m_ptStart, useOffset);
    DrawFigure(*dc, p);
    if (GetShortcut() != 0)
        DrawBitmap(dc, ZyShortcutMarkerBitmap,
                   ZyDrawRect(p.x, p.y + m_iHeight - ZyShortcutMarkerSize, p.x + ZyShortcutMarkerSize, p.y + m_iHeight));
}

int ZyChartNodeGraph::GenerateGraphFromUMLGraphObj()
{
    return ReadFromUMLGraphObj();
}

void ZyChartNodeGraph::Move(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    // The box moves first; each connector then gets the same shift at the end attached here. A
    // connector that starts and ends on this node has both ends shifted.
    MovePoint(m_ptStart, from, to);
    for (ZyRelationGraph* relation : m_listRelation)
    {
        std::vector<ZyDrawPoint> points = relation->GetCtrlPoints();
        // A stored connector without points has no end to carry.
        if (points.empty())
            continue;
        if (relation->GetBaseObj() == this)
        {
            MovePoint(points.front(), from, to);
            ZyStaticObjectGraph* destination = relation->GetDesObj();
            // A straight two-point line into an end node is aimed again from its new start, so it
            // still meets the circle; bent lines keep their last point.
            if (points.size() == 2 && ZyNodeKinds::IsEndNode(destination))
                points.back() = ZyNodeKinds::OnEndNodeCircle(*destination, points.front());
        }
        if (relation->GetDesObj() == this)
            MovePoint(points.back(), from, to);
        relation->SetCtrlPoints(points);
    }
}

void ZyChartNodeGraph::ChangeSize(int index, const ZyDrawPoint& point)
{
    if (index < 0 || index >= 8 || static_cast<std::size_t>(index) >= m_vecCtrlPoint.size())
        return;
    // The tuple holds copies, so it still shows the old box after the base has changed the
    // members.
    const auto box = [this] { return std::tuple(m_ptStart, m_iWidth, m_iHeight); };
    const auto before = box();
    const ZyDrawRect beforeRect = BoxRect();

    // The node base applies the handle table; its own way of re-anchoring
    // connectors (by the handle an end sat on) is not this family's, so the
    // connectors sit out and follow below.
    std::vector<ZyRelationGraph*> relations;
    relations.swap(m_listRelation);
    ZyStaticObjectGraph::ChangeSize(index, point);
    // The list must come back before the early return below, or a refused drag would leave the
    // node without its connectors.
    relations.swap(m_listRelation);
    if (box() == before)
        return; // refused, or not moved at all

    // The handles are rebuilt from the normalised box, and the connector ends then follow from the
    // old rectangle to the new one.
    NormaliseBox();
    GenerateCtrlPoint();
    CarryRelationEnds(beforeRect);
}

int ZyChartNodeGraph::GetSnapPos(ZyDrawPoint&)
{
    return 0;
}

// Takes ownership of both arguments: if either is null, the other is deleted and 0 is returned.
// The element is attached before saving so that the save can reach it through the record.
int ZyChartNodeGraph::BindNew(ZyGraphObject* object, ZyObjectRoot* element)
{
    if (object == nullptr || element == nullptr)
    {
        delete object;
        delete element;
        return 0;
    }
    object->SetObject(element);
    m_pGraphObj = object;
    return SaveToUMLGraphObj();
}

bool ZyChartNodeGraph::IsBoundTo(int elementType) const
{
    const ZyObjectRoot* element = GetElement();
    return element != nullptr && element->GetType() == elementType;
}

const ZyObjectRoot* ZyChartNodeGraph::GetElement() const
{
    return m_pGraphObj != nullptr ? m_pGraphObj->GetObject() : nullptr;
}

// Copies the font as well as line and fill, unlike ZyDrawRoot::SetFormat.
void ZyChartNodeGraph::TakeFormat(const ZyFormat& format)
{
    m_fmtLine = format.m_LineFormat;
    m_fmtFill = format.m_FillFormat;
    m_fmtFont = format.m_FontFormat;
}
