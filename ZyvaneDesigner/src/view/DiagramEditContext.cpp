/*
 * Keeps the two holders of an open diagram's graphs in step: the select tool and the list of
 * record and graph pairs. Graphs enter both through AddGraph and leave both through
 * ReleaseAllGraphs. The rest answers questions about the diagram, among them its page size
 * converted from millimetres to logical units, which the drawing extent is built with.
 */
#include "DiagramEditContext.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "DiagramDrawingExtent.h"
#include "ZyDiagram.h"
#include "ZyInteractiveObjectGraph.h"
#include "ZyMessageGraph.h"
#include "ZyModifyCmd.h"
#include "ZyRelationGraph.h"
#include "ZySize.h"

bool DiagramEditContext::IsReadOnly() const
{
    return diagram.IsInLinkLibrary();
}

int DiagramEditContext::DiagramType() const
{
    return diagram.GetType();
}

void DiagramEditContext::AddGraph(ZyGraphObjectRoot* object, ZyDrawRoot* graph)
{
    graphs.push_back({object, graph});
    selectTool.AddObj(graph);
}

DiagramGraphList::iterator DiagramEditContext::FindPair(ZyDrawRoot* graph)
{
    return std::find_if(graphs.begin(), graphs.end(),
                        [graph](const DiagramGraphPair& pair) { return pair.graph == graph; });
}

void DiagramEditContext::ReleaseAllGraphs()
{
    ReleaseAllGraphs(selectTool, graphs);
}

void DiagramEditContext::ReleaseAllGraphs(ZyModifyCmd& selectTool, DiagramGraphList& graphs)
{
    // A copy, so the loops do not walk a list that RemoveObj is changing. The tool's list decides
    // what is released; a graph known only to the pairs would be dropped without a release.
    const std::vector<ZyDrawRoot*> held = selectTool.GetAllObjs();
    // Connectors and messages leave their ends' lists first, and every graph
    // leaves the select tool before any is deleted: nothing reaches a graph
    // that has gone.
    for (ZyDrawRoot* graph : held)
    {
        if (auto* message = dynamic_cast<ZyMessageGraph*>(graph))
        {
            if (message->GetSource())
                message->GetSource()->RemoveMessageGraph(message);
            // A message from an object to itself has the same graph at both ends and is taken out
            // of it once.
            if (message->GetDest() && message->GetDest() != message->GetSource())
                message->GetDest()->RemoveMessageGraph(message);
        }
        else if (auto* connector = dynamic_cast<ZyRelationGraph*>(graph))
        {
            connector->SetBaseObj(nullptr);
            connector->SetDesObj(nullptr);
        }
    }
    for (ZyDrawRoot* graph : held)
        selectTool.RemoveObj(graph);
    for (ZyDrawRoot* graph : held)
        graph->ZyRelease();
    graphs.clear();
}

void DiagramEditContext::MarkModified()
{
    diagram.SetModifyFlag(true);
}

ZyDrawSize DiagramEditContext::LogicalPageSize() const
{
    return LogicalPageSize(diagram.GetPageSize());
}

ZyDrawSize DiagramEditContext::LogicalPageSize(const ZySize& pageMillimetres)
{
    // 0.2900390625 is exactly 297/1024: integer arithmetic truncates alike.
    // Clamped: a forged page size must not overflow the extents.
    const auto units = [](std::int64_t mm) {
        // The product is taken in 64 bits, since above 2097151 mm it no longer fits a 32-bit int.
        // 420 mm gives 430080 / 297 = 1448, and a negative size becomes 0.
        return static_cast<int>(std::clamp<std::int64_t>(mm * 1024 / 297, 0, INT_MAX));
    };
    return ZyDrawSize(units(pageMillimetres.cx), units(pageMillimetres.cy));
}

DiagramDrawingExtent DiagramEditContext::DrawingExtent() const
{
    const ZyDrawSize page = LogicalPageSize();
    return DiagramDrawingExtent(graphs, QSize(page.cx, page.cy));
}
