/*
 * Instantiates the shared connector template for this kind and supplies its relation through the
 * factory's ProduceRelationshipOfNode.
 */
#include "ZyRelationshipOfNodeGraph.h"

#include "ZyFactory.h"
#include "ZyRelationshipOfNode.h"

template class ZyRelationGraphKind<ZyRelationshipOfNodeGraph>;

ZyRelationshipOfNodeGraph::~ZyRelationshipOfNodeGraph() = default;

ZyRelation* ZyRelationshipOfNodeGraph::ProduceRelation(ZyFactory& factory)
{
    return factory.ProduceRelationshipOfNode();
}
