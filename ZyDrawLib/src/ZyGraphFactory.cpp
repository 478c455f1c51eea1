#include "ZyGraphFactory.h"

#include "GraphTypeCode.h"
#include "ZyAggregationRelationGraph.h"
#include "ZyAssociationRelationGraph.h"
#include "ZyCompositionRelationGraph.h"
#include "ZyDependencyRelationGraph.h"
#include "ZyGeneralizationRelationGraph.h"
#include "ZyMessageGraph.h"
#include "ZyObjectLinkGraph.h"
#include "ZyRealizeRelationGraph.h"
#include "ZyRelationGraph.h"
#include "ZyRelationshipOfNodeGraph.h"
#include "ZyRelationshipOfNoteWithTheObjectGraph.h"
#include "ZyRelationshipOfUseCaseWithActorGraph.h"
#include "ZyStartGraph.h"
#include "ZyStateGraph.h"
#include "ZySwimlaneGraph.h"
#include "ZySynchronizationGraph.h"
#include "ZyTransitionGraph.h"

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
    case GraphTypeTransition:
        return new ZyTransitionGraph();
    case GraphTypeRelation:
        return new ZyRelationGraph();
    case GraphTypeAggregationRelation:
        return new ZyAggregationRelationGraph();
    case GraphTypeAssociationRelation:
        return new ZyAssociationRelationGraph();
    case GraphTypeCompositionRelation:
        return new ZyCompositionRelationGraph();
    case GraphTypeGeneralizationRelation:
        return new ZyGeneralizationRelationGraph();
    case GraphTypeRealizeRelation:
        return new ZyRealizeRelationGraph();
    case GraphTypeDependencyRelation:
        return new ZyDependencyRelationGraph();
    case GraphTypeRelationshipOfNode:
        return new ZyRelationshipOfNodeGraph();
    case GraphTypeRelationshipOfNoteWithTheObject:
        return new ZyRelationshipOfNoteWithTheObjectGraph();
    case GraphTypeRelationshipOfUseCaseWithActor:
        return new ZyRelationshipOfUseCaseWithActorGraph();
    default:
        return nullptr;
    }
}
