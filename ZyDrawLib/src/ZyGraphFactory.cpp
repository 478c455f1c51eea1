#include "ZyGraphFactory.h"

#include "GraphTypeCode.h"
#include "ZyActivationGraph.h"
#include "ZyDestructionMarkerGraph.h"
#include "ZyMessageGraph.h"
#include "ZyObjectGraph.h"
#include "ZyObjectLinkGraph.h"
#include "ZyRelationGraph.h"

ZyDrawRoot* ZyGraphFactory::Create(int graphTypeCode)
{
    switch (graphTypeCode)
    {
    case GraphTypeActivation:
        return new ZyActivationGraph(0);
    case GraphTypeDestructionMarker:
        return new ZyDestructionMarkerGraph(0);
    case GraphTypeObjectLink:
        return new ZyObjectLinkGraph(0);
    case GraphTypeMessage:
        return new ZyMessageGraph();
    case GraphTypeObject:
        return new ZyObjectGraph();
    case GraphTypeRelation:
        return new ZyRelationGraph();
    default:
        return nullptr;
    }
}
