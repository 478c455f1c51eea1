#pragma once

// The select tool as the create tools use it: the real container (which owns
// what it holds), recording the placement calls the lane and lifeline tools
// make before it does the placing.

#include <vector>

#include "ToolTestSupport.h"
#include "ZyInteractiveObjectGraph.h"
#include "ZyModifyCmd.h"
#include "ZySwimlaneGraph.h"

namespace tooltest
{
class RecordingModifyCmd : public ZyModifyCmd
{
public:
    // Takes a graph made by `diagram` over; the diagram lets go of it.
    void Add(ToolDiagram& diagram, ZyDrawRoot* graph)
    {
        if (AddObj(graph) != 0)
            diagram.Release(graph);
    }

    void InsertSwimlane(ZySwimlaneGraph* lane) override
    {
        placed.push_back(lane);
        boundWhenPlaced.push_back(lane->GetUMLGraphObj() != nullptr);
        ZyModifyCmd::InsertSwimlane(lane);
    }
    void InsertInteractiveObjectInSequenceDiagram(ZyInteractiveObjectGraph* object) override
    {
        placed.push_back(object);
        boundWhenPlaced.push_back(object->GetUMLGraphObj() != nullptr);
        ZyModifyCmd::InsertInteractiveObjectInSequenceDiagram(object);
    }

    std::vector<ZyDrawRoot*> placed;
    std::vector<bool> boundWhenPlaced;
};

// The centre of a graph's box.
inline P CentreOf(ZyDrawRoot* graph)
{
    ZyDrawRect box;
    graph->GetBox(&box);
    return P((box.left + box.right) / 2, (box.top + box.bottom) / 2);
}
} // namespace tooltest
