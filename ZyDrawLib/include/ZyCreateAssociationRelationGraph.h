#pragma once

#include "ZyAssociationRelationGraph.h"
#include "ZyCreateRelationKind.h"

// An association between two nodes of one kind (a class and an interface
// count as one kind). An undrawn association either way is bound.
class ZyCreateAssociationRelationGraph : public ZyCreateRelationKind<ZyAssociationRelationGraph, ToolTypeAssociationRelation>
{
protected:
    int RelationType() const override;
    bool IsSource(ZyStaticObjectGraph* node) const override;
    bool IsTarget(ZyStaticObjectGraph* source, ZyStaticObjectGraph* target) const override;
    Lookup GetLookup() const override;
    bool ReversesBound() const override;
};
