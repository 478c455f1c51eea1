#include "ZyGraphFactory.h"

#include "GraphTypeCode.h"
#include "ZyMessageGraph.h"
#include "ZyObjectLinkGraph.h"
#include "ZyRelationGraph.h"
#include "ZyStartGraph.h"
#include "ZyStateGraph.h"
#include "ZySwimlaneGraph.h"
#include "ZySynchronizationGraph.h"

ZyDrawRoot* ZyGraphFactory::Create(int graphTypeCode)
{
    switch (graphTypeCode)
    {
    case GraphTypeObjectLink:
        return new ZyObjectLinkGraph(0);
    case GraphTypeMessage:
        return new ZyMessageGraph();
    case GraphTypeState:
        return new ZyStateGraph();
    case GraphTypeSwimlane:
        return new ZySwimlaneGraph();
    case GraphTypeStart:
        return new ZyStartGraph();
    case GraphTypeSynchronization:
        return new ZySynchronizationGraph();
    case GraphTypeRelation:
        return new ZyRelationGraph();
    default:
        return nullptr;
    }
}
