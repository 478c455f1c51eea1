/*
 * Explicitly instantiates both templates for ZyAggregationRelation, so their members are compiled
 * here.
 */
#include "ZyAggregationRelation.h"

template class ZyTempNamed<ZyAggregationRelation>;
template class ZyRelationKind<ZyAggregationRelation>;
