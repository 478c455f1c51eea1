#pragma once

#include "ZyAggregationRelationGraph.h"
#include "ZyCreateRelationKind.h"

// A whole-part relation between classes or interfaces, or between objects.
class ZyCreateAggregationRelationGraph : public ZyCreateRelationKind<ZyAggregationRelationGraph, ToolTypeAggregationRelation>
{
protected:
    int RelationType() const override;
    bool IsSource(ZyStaticObjectGraph* node) const override;
    bool IsTarget(ZyStaticObjectGraph* source, ZyStaticObjectGraph* target) const override;
};
