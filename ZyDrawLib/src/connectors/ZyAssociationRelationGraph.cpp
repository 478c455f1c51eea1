/*
 * Has the factory make the association relation for this connector, and instantiates its
 * ZyRelationGraphKind code here.
 */
#include "ZyAssociationRelationGraph.h"

#include "ZyFactory.h"
#include "ZyAssociationRelation.h"

template class ZyRelationGraphKind<ZyAssociationRelationGraph>;

ZyAssociationRelationGraph::~ZyAssociationRelationGraph() = default;

ZyRelation* ZyAssociationRelationGraph::ProduceRelation(ZyFactory& factory)
{
    return factory.ProduceAssociationRelation();
}
