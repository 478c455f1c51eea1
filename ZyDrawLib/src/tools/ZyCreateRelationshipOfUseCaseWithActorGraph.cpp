/*
 * Supplies the rules for linking an actor with a use case through the shared relation tool.
 * Drawing may start at either of them, and the target must then be of the other kind. Existing
 * relations are found in both directions, and a line drawn against the stored one is turned round
 * when bound.
 */
#include "ZyCreateRelationshipOfUseCaseWithActorGraph.h"

#include "ElementTypeCode.h"
#include "ZyActorGraph.h"
#include "ZyRelationKindRules.h"
#include "ZyStaticObjectGraph.h"
#include "ZyUseCaseGraph.h"

int ZyCreateRelationshipOfUseCaseWithActorGraph::RelationType() const
{
    return TypeRelationshipOfUseCaseWithActor;
}

namespace
{
bool IsActor(ZyStaticObjectGraph* node)
{
    return dynamic_cast<ZyActorGraph*>(node) != nullptr;
}
bool IsUseCase(ZyStaticObjectGraph* node)
{
    return dynamic_cast<ZyUseCaseGraph*>(node) != nullptr;
}
} // namespace

bool ZyCreateRelationshipOfUseCaseWithActorGraph::IsSource(ZyStaticObjectGraph* node) const
{
    return IsActor(node) || IsUseCase(node);
}

bool ZyCreateRelationshipOfUseCaseWithActorGraph::IsTarget(ZyStaticObjectGraph* source,
                                                           ZyStaticObjectGraph* target) const
{
    // Both orders are spelled out, so actor to actor and use case to use case are refused.
    return (IsActor(target) && IsUseCase(source)) || (IsUseCase(target) && IsActor(source));
}

ZyCreateRelationCmd::Lookup ZyCreateRelationshipOfUseCaseWithActorGraph::GetLookup() const
{
    return Lookup::Either;
}

bool ZyCreateRelationshipOfUseCaseWithActorGraph::ReversesBound() const
{
    return true;
}
