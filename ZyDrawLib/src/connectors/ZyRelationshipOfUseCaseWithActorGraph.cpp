/*
 * Instantiates the shared connector template for this kind and supplies its relation, which the
 * factory makes with ProduceRelationshipOfUseCaseWithActor.
 */
#include "ZyRelationshipOfUseCaseWithActorGraph.h"

#include "ZyFactory.h"
#include "ZyRelationshipOfUseCaseWithActor.h"

template class ZyRelationGraphKind<ZyRelationshipOfUseCaseWithActorGraph>;

ZyRelationshipOfUseCaseWithActorGraph::~ZyRelationshipOfUseCaseWithActorGraph() = default;

ZyRelation* ZyRelationshipOfUseCaseWithActorGraph::ProduceRelation(ZyFactory& factory)
{
    return factory.ProduceRelationshipOfUseCaseWithActor();
}
