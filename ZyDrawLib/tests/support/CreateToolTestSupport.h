#pragma once

// The select tool as the create tools use it: the real container (which owns
// what it holds), recording the placement calls the lane and lifeline tools
// make before it does the placing; and a node graph of any kind.

#include <vector>

#include "ToolTestSupport.h"
#include "ZyActivityGraph.h"
#include "ZyActorGraph.h"
#include "ZyClassGraph.h"
#include "ZyComponentGraph.h"
#include "ZyDecisionGraph.h"
#include "ZyDeviceGraph.h"
#include "ZyEndGraph.h"
#include "ZyInteractiveObjectGraph.h"
#include "ZyInterfaceGraph.h"
#include "ZyModifyCmd.h"
#include "ZyNodeGraph.h"
#include "ZyNoteGraph.h"
#include "ZyObjectGraph.h"
#include "ZyPackageGraph.h"
#include "ZyStartGraph.h"
#include "ZyStateGraph.h"
#include "ZySwimlaneGraph.h"
#include "ZySynchronizationGraph.h"
#include "ZyUseCaseGraph.h"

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
// A node graph of the kind, made by (and owned by) the diagram, not bound.
inline ZyStaticObjectGraph* MakeNodeKind(ToolDiagram& d, int type)
{
    switch (type)
    {
    case GraphTypePackage: return d.Make<ZyPackageGraph>();
    case GraphTypeClass: return d.Make<ZyClassGraph>();
    case GraphTypeInterface: return d.Make<ZyInterfaceGraph>();
    case GraphTypeUseCase: return d.Make<ZyUseCaseGraph>();
    case GraphTypeActor: return d.Make<ZyActorGraph>();
    case GraphTypeNote: return d.Make<ZyNoteGraph>();
    case GraphTypeActivity: return d.Make<ZyActivityGraph>();
    case GraphTypeComponent: return d.Make<ZyComponentGraph>();
    case GraphTypeDecision: return d.Make<ZyDecisionGraph>();
    case GraphTypeDevice: return d.Make<ZyDeviceGraph>();
    case GraphTypeNode: return d.Make<ZyNodeGraph>();
    case GraphTypeObject: return d.Make<ZyObjectGraph>();
    case GraphTypeState: return d.Make<ZyStateGraph>();
    case GraphTypeSwimlane: return d.Make<ZySwimlaneGraph>();
    case GraphTypeStart: return d.Make<ZyStartGraph>();
    case GraphTypeEnd: return d.Make<ZyEndGraph>();
    case GraphTypeSynchronization: return d.Make<ZySynchronizationGraph>();
    default: return nullptr;
    }
}

} // namespace tooltest
