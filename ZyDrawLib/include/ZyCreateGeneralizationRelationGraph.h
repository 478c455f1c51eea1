#pragma once

#include "ZyGeneralizationRelationGraph.h"
#include "ZyCreateRelationKind.h"

// A generalization between two nodes of the same kind. A realization between
// the two, either way, or a cycle of classes or interfaces refuses it.
class ZyCreateGeneralizationRelationGraph : public ZyCreateRelationKind<ZyGeneralizationRelationGraph, ToolTypeGeneralizationRelation>
{
protected:
    int RelationType() const override;
    bool IsSource(ZyStaticObjectGraph* node) const override;
    bool IsTarget(ZyStaticObjectGraph* source, ZyStaticObjectGraph* target) const override;
    Lookup GetLookup() const override;
    bool RefusesOpposite() const override;
    bool AllowsNew(ZyStaticObject* source, ZyStaticObject* target) const override;
};
