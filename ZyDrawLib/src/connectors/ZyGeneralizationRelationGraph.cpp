/*
 * Has the factory make the generalization relation for this connector, and instantiates its
 * ZyRelationGraphKind code here.
 */
#include "ZyGeneralizationRelationGraph.h"

#include "ZyFactory.h"
#include "ZyGeneralizationRelation.h"

template class ZyRelationGraphKind<ZyGeneralizationRelationGraph>;

ZyGeneralizationRelationGraph::~ZyGeneralizationRelationGraph() = default;

ZyRelation* ZyGeneralizationRelationGraph::ProduceRelation(ZyFactory& factory)
{
    return factory.ProduceGeneralizationRelation();
}
