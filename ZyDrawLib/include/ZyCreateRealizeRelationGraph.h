#pragma once

#include "ZyRealizeRelationGraph.h"
#include "ZyCreateRelationKind.h"

// A class realizes an interface. A generalization between the two, either
// way, or a cycle through the class refuses it.
class ZyCreateRealizeRelationGraph : public ZyCreateRelationKind<ZyRealizeRelationGraph, ToolTypeRealizeRelation>
{
protected:
    int RelationType() const override;
    bool IsSource(ZyStaticObjectGraph* node) const override;
    bool IsTarget(ZyStaticObjectGraph* source, ZyStaticObjectGraph* target) const override;
    Lookup GetLookup() const override;
    bool RefusesOpposite() const override;
    bool AllowsNew(ZyStaticObject* source, ZyStaticObject* target) const override;
};
