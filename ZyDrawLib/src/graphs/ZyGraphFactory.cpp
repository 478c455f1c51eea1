/*
 * Turns a graph type code into a newly built graph object of the matching class, handed back
 * through the common ZyDrawRoot base. The factory keeps no state and no list of what it built, so
 * each call gives an independent object that belongs to the caller. An object comes back as its
 * constructor left it: no model record is attached here and no position or size is passed in. A
 * code that matches no case yields a null pointer rather than an exception.
 */
#include "ZyGraphFactory.h"

#include "GraphTypeCode.h"
#include "ZyActivationGraph.h"
#include "ZyActivityGraph.h"
#include "ZyActorGraph.h"
#include "ZyAggregationRelationGraph.h"
#include "ZyArcGraph.h"
#include "ZyAssociationRelationGraph.h"
#include "ZyClassGraph.h"
#include "ZyComponentGraph.h"
#include "ZyCompositionRelationGraph.h"
#include "ZyDecisionGraph.h"
#include "ZyDependencyRelationGraph.h"
#include "ZyDestructionMarkerGraph.h"
#include "ZyDeviceGraph.h"
#include "ZyEllipseGraph.h"
#include "ZyEndGraph.h"
#include "ZyGeneralizationRelationGraph.h"
#include "ZyInterfaceGraph.h"
#include "ZyLineGraph.h"
#include "ZyMessageGraph.h"
#include "ZyNodeGraph.h"
#include "ZyNoteGraph.h"
#include "ZyObjectGraph.h"
#include "ZyObjectLinkGraph.h"
#include "ZyPackageGraph.h"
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
#include "ZyUseCaseGraph.h"

// The caller takes over the returned raw pointer and must check it for null before use. A new kind
// of graph needs its header included above and a case here; without the case, its code falls to
// the default branch and nothing is built.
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
        // Four kinds pass a 0 to their constructor instead of using the default one: this one, the
        // activation, the destruction marker and the object link. Keep the argument when editing
        // these cases, as it selects which constructor runs.
        return new ZyEllipseGraph(0);
    case GraphTypeRoundedRectangle:
        return new ZyRoundedRectangleGraph();
    case GraphTypePolyLine:
        return new ZyPolyLineGraph();
    case GraphTypePolygon:
        return new ZyPolygonGraph();
    case GraphTypeText:
        return new ZyTextGraph();
    case GraphTypeActivation:
        return new ZyActivationGraph(0);
    case GraphTypeDestructionMarker:
        return new ZyDestructionMarkerGraph(0);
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
    case GraphTypeObject:
        return new ZyObjectGraph();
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
    // The plain relation has a code and class of its own. It is not a fallback for the specific
    // relation codes below, each of which builds its own class.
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
    // Codes outside the list end here, for example one read from data that holds a kind this
    // switch does not know.
    default:
        return nullptr;
    }
}
