#include "ZyGraphFactory.h"

#include "GraphTypeCode.h"
#include "ZyMessageGraph.h"
#include "ZyObjectLinkGraph.h"
#include "ZyRelationGraph.h"

ZyDrawRoot* ZyGraphFactory::Create(int graphTypeCode)
{
    switch (graphTypeCode)
    {
    case GraphTypeObjectLink:
        return new ZyObjectLinkGraph(0);
    case GraphTypeMessage:
        return new ZyMessageGraph();
    case GraphTypeRelation:
        return new ZyRelationGraph();
    default:
        return nullptr;
    }
}
