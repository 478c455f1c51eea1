#pragma once

#include "ZyDependencyRelationGraph.h"
#include "ZyCreateRelationKind.h"

// A dependency between two nodes of one kind; classes and interfaces count
// as one kind, and so do packages and components.
class ZyCreateDependencyRelationGraph : public ZyCreateRelationKind<ZyDependencyRelationGraph, ToolTypeDependencyRelation>
{
protected:
    int RelationType() const override;
    bool IsSource(ZyStaticObjectGraph* node) const override;
    bool IsTarget(ZyStaticObjectGraph* source, ZyStaticObjectGraph* target) const override;
};
