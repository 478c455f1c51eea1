/*
 * Has the factory make the composition relation for this connector, and instantiates its
 * ZyRelationGraphKind code here.
 */
#include "ZyCompositionRelationGraph.h"

#include "ZyFactory.h"
#include "ZyCompositionRelation.h"

template class ZyRelationGraphKind<ZyCompositionRelationGraph>;

ZyCompositionRelationGraph::~ZyCompositionRelationGraph() = default;

ZyRelation* ZyCompositionRelationGraph::ProduceRelation(ZyFactory& factory)
{
    return factory.ProduceCompositionRelation();
}
