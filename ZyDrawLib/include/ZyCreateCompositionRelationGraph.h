/*
 * Supplies the shared relation tool with the composition's type and its tests for acceptable ends.
 */
#pragma once

#include "ZyCompositionRelationGraph.h"
#include "ZyCreateRelationKind.h"

// A composition: the aggregation's pairs.
class ZyCreateCompositionRelationGraph : public ZyCreateRelationKind<ZyCompositionRelationGraph, ToolTypeCompositionRelation>
{
protected:
    int RelationType() const override;
    bool IsSource(ZyStaticObjectGraph* node) const override;
    // Judged against the source, since acceptance depends on the pair.
    bool IsTarget(ZyStaticObjectGraph* source, ZyStaticObjectGraph* target) const override;
};
