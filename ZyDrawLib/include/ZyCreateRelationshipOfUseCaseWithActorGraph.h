#pragma once

#include "ZyRelationshipOfUseCaseWithActorGraph.h"
#include "ZyCreateRelationKind.h"

// A link between an actor and a use case, drawn from either end.
class ZyCreateRelationshipOfUseCaseWithActorGraph : public ZyCreateRelationKind<ZyRelationshipOfUseCaseWithActorGraph, ToolTypeRelationshipOfUseCaseWithActor>
{
protected:
    int RelationType() const override;
    bool IsSource(ZyStaticObjectGraph* node) const override;
    bool IsTarget(ZyStaticObjectGraph* source, ZyStaticObjectGraph* target) const override;
    Lookup GetLookup() const override;
    bool ReversesBound() const override;
};
