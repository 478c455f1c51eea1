#pragma once

#include "ZyTransitionGraph.h"
#include "ZyCreateRelationKind.h"

// A transition between states of a statechart or activity diagram. Every
// accepted target makes a new transition; the tool looks through connectors
// and shapes, and a lane counts as empty space.
class ZyCreateTransitionGraph : public ZyCreateRelationKind<ZyTransitionGraph, ToolTypeTransition>
{
protected:
    int RelationType() const override;
    bool IsSource(ZyStaticObjectGraph* node) const override;
    bool IsTarget(ZyStaticObjectGraph* source, ZyStaticObjectGraph* target) const override;
    Lookup GetLookup() const override;
    Anchor SourceAnchor() const override;
    Anchor TargetAnchor() const override;
    ZyDrawRoot* FindGraph(const ZyDrawPoint& point) override;
    bool IsPassedOver(ZyStaticObjectGraph* node) const override;
};
