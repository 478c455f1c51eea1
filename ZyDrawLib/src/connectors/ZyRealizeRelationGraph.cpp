/*
 * Has the factory make the realize relation for this connector, and instantiates its
 * ZyRelationGraphKind code here.
 */
#include "ZyRealizeRelationGraph.h"

#include "ZyFactory.h"
#include "ZyRealizeRelation.h"

template class ZyRelationGraphKind<ZyRealizeRelationGraph>;

ZyRealizeRelationGraph::~ZyRealizeRelationGraph() = default;

ZyRelation* ZyRealizeRelationGraph::ProduceRelation(ZyFactory& factory)
{
    return factory.ProduceRealizeRelation();
}
