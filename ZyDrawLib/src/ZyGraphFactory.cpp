/*
 * Turns a graph type code into a new, empty graph object of the matching class, so that callers
 * can create any listed kind of shape, node or connector through the common ZyDrawRoot pointer.
 */
#include "ZyGraphFactory.h"

#include "GraphTypeCode.h"
#include "ZyAggregationRelationGraph.h"
#include "ZyArcGraph.h"
#include "ZyAssociationRelationGraph.h"
#include "ZyCompositionRelationGraph.h"
#include "ZyDependencyRelationGraph.h"
#include "ZyEllipseGraph.h"
#include "ZyGeneralizationRelationGraph.h"
#include "ZyLineGraph.h"
#include "ZyMessageGraph.h"
#include "ZyObjectLinkGraph.h"
#include "ZyPolyLineGraph.h"
#include "ZyPolygonGraph.h"
#include "ZyRealizeRelationGraph.h"
#include "ZyRectangleGraph.h"
#include "ZyRelationGraph.h"
#include "ZyRelationshipOfNodeGraph.h"
#include "ZyRelationshipOfNoteWithTheObjectGraph.h"
#include "ZyRelationshipOfUseCaseWithActorGraph.h"
#include "ZyRoundedRectangleGraph.h"
#include "ZyStartGraph.h"
#include "ZyStateGraph.h"
#include "ZySwimlaneGraph.h"
#include "ZySynchronizationGraph.h"
#include "ZyTextGraph.h"
#include "ZyTransitionGraph.h"

// Each call allocates a fresh object and keeps no pointer to it, so the caller has to take
// ownership. Nothing is read from the model and no position is passed in; the caller fills the
// graph afterwards. A new kind needs its include and a case here.
ZyDrawRoot* ZyGraphFactory::Create(int graphTypeCode)
{
    switch (graphTypeCode)
    {
    case GraphTypeLine:
        return new ZyLineGraph();
    case GraphTypeArc:
        return new ZyArcGraph();
    case GraphTypeRectangle:
        return new ZyRectangleGraph();
    case GraphTypeEllipse:
        return new ZyEllipseGraph(0);
    case GraphTypeRoundedRectangle:
        return new ZyRoundedRectangleGraph();
    case GraphTypePolyLine:
        return new ZyPolyLineGraph();
    case GraphTypePolygon:
        return new ZyPolygonGraph();
    case GraphTypeText:
        return new ZyTextGraph();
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
    // The class declares this same code as its kGraphType, and the two must stay in step. Its
    // other constructor takes a start point; this one leaves placing the bar to the caller.
    case GraphTypeSynchronization:
        return new ZySynchronizationGraph();
    // The class has to match the code: a transition graph reads nothing from a graphic object that
    // shows another kind.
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
