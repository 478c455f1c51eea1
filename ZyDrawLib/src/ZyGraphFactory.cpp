#include "ZyGraphFactory.h"

#include "GraphTypeCode.h"
#include "ZyLineGraph.h"
#include "ZyMessageGraph.h"
#include "ZyObjectLinkGraph.h"
#include "ZyRelationGraph.h"

ZyDrawRoot* ZyGraphFactory::Create(int graphTypeCode)
{
    switch (graphTypeCode)
    {
    case GraphTypeLine:
        return new ZyLineGraph();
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
