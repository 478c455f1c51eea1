/*
 * Has the factory make the dependency relation for this connector, and instantiates its
 * ZyRelationGraphKind code here.
 */
#include "ZyDependencyRelationGraph.h"

#include "ZyFactory.h"
#include "ZyDependencyRelation.h"

template class ZyRelationGraphKind<ZyDependencyRelationGraph>;

ZyDependencyRelationGraph::~ZyDependencyRelationGraph() = default;

ZyRelation* ZyDependencyRelationGraph::ProduceRelation(ZyFactory& factory)
{
    return factory.ProduceDependencyRelation();
}
