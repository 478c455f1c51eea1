#pragma once

#include "ZyRelationshipOfNodeGraph.h"
#include "ZyCreateRelationKind.h"

// A link between deployment nodes and devices, either way round.
class ZyCreateRelationshipOfNodeGraph : public ZyCreateRelationKind<ZyRelationshipOfNodeGraph, ToolTypeRelationshipOfNode>
{
protected:
    int RelationType() const override;
    bool IsSource(ZyStaticObjectGraph* node) const override;
    bool IsTarget(ZyStaticObjectGraph* source, ZyStaticObjectGraph* target) const override;
    Lookup GetLookup() const override;
    bool ReversesBound() const override;
};
