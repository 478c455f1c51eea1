#include "ZyGraphFactory.h"

#include "GraphTypeCode.h"
#include "ZyActivityGraph.h"
#include "ZyActorGraph.h"
#include "ZyClassGraph.h"
#include "ZyComponentGraph.h"
#include "ZyDecisionGraph.h"
#include "ZyDeviceGraph.h"
#include "ZyEndGraph.h"
#include "ZyInterfaceGraph.h"
#include "ZyMessageGraph.h"
#include "ZyNodeGraph.h"
#include "ZyNoteGraph.h"
#include "ZyObjectLinkGraph.h"
#include "ZyPackageGraph.h"
#include "ZyRelationGraph.h"
#include "ZyUseCaseGraph.h"

ZyDrawRoot* ZyGraphFactory::Create(int graphTypeCode)
{
    switch (graphTypeCode)
    {
    case GraphTypeObjectLink:
        return new ZyObjectLinkGraph(0);
    case GraphTypeMessage:
        return new ZyMessageGraph();
    case GraphTypePackage:
        return new ZyPackageGraph();
    case GraphTypeClass:
        return new ZyClassGraph();
    case GraphTypeInterface:
        return new ZyInterfaceGraph();
    case GraphTypeUseCase:
        return new ZyUseCaseGraph();
    case GraphTypeActor:
        return new ZyActorGraph();
    case GraphTypeNote:
        return new ZyNoteGraph();
    case GraphTypeActivity:
        return new ZyActivityGraph();
    case GraphTypeComponent:
        return new ZyComponentGraph();
    case GraphTypeDecision:
        return new ZyDecisionGraph();
    case GraphTypeDevice:
        return new ZyDeviceGraph();
    case GraphTypeNode:
        return new ZyNodeGraph();
    case GraphTypeEnd:
        return new ZyEndGraph();
    case GraphTypeRelation:
        return new ZyRelationGraph();
    default:
        return nullptr;
    }
}
