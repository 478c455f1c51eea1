#pragma once

#include "ZyRelationshipOfNoteWithTheObjectGraph.h"
#include "ZyCreateRelationKind.h"

// Anchors a note to another node, drawn from either end. A note takes part
// in one anchor at most; an undrawn anchor between the two is bound.
class ZyCreateRelationshipOfNoteWithTheObjectGraph : public ZyCreateRelationKind<ZyRelationshipOfNoteWithTheObjectGraph, ToolTypeRelationshipOfNoteWithTheObject>
{
protected:
    int RelationType() const override;
    bool IsSource(ZyStaticObjectGraph* node) const override;
    bool IsTarget(ZyStaticObjectGraph* source, ZyStaticObjectGraph* target) const override;
    Lookup GetLookup() const override;
    bool ReversesBound() const override;
    bool AllowsNew(ZyStaticObject* source, ZyStaticObject* target) const override;
    Anchor SourceAnchor() const override;
    Anchor TargetAnchor() const override;
};
