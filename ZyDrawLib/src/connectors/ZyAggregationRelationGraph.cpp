/*
 * Has the factory make the aggregation relation for this connector, and instantiates its
 * ZyRelationGraphKind code here.
 */
#include "ZyAggregationRelationGraph.h"

#include "ZyFactory.h"
#include "ZyAggregationRelation.h"

template class ZyRelationGraphKind<ZyAggregationRelationGraph>;

ZyAggregationRelationGraph::~ZyAggregationRelationGraph() = default;

ZyRelation* ZyAggregationRelationGraph::ProduceRelation(ZyFactory& factory)
{
    return factory.ProduceAggregationRelation();
}
