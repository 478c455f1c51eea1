#include "DiagramEditContext.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "ZyDiagram.h"
#include "ZyModifyCmd.h"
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
        return static_cast<int>(std::clamp<std::int64_t>(mm * 1024 / 297, 0, INT_MAX));
    };
    return ZyDrawSize(units(pageMillimetres.cx), units(pageMillimetres.cy));
}
