/*
 * Decides which nodes an aggregation may join: the source must be a classifier or object, and
 * IsPartOf judges the pair by their types, source first.
 */
#include "ZyCreateAggregationRelationGraph.h"

#include "ElementTypeCode.h"
#include "ZyRelationKindRules.h"
#include "ZyStaticObjectGraph.h"

int ZyCreateAggregationRelationGraph::RelationType() const
{
    return TypeAggregationRelation;
}

bool ZyCreateAggregationRelationGraph::IsSource(ZyStaticObjectGraph* node) const
{
    return IsClassifierOrObject(node->GetType());
}

bool ZyCreateAggregationRelationGraph::IsTarget(ZyStaticObjectGraph* source, ZyStaticObjectGraph* target) const
{
    return IsPartOf(source->GetType(), target->GetType());
}
