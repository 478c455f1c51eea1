/*
 * Gives the composition relation its type code and its two end rules, both of which rest on shared
 * predicates over the node type codes.
 */
#include "ZyCreateCompositionRelationGraph.h"

#include "ElementTypeCode.h"
#include "ZyRelationKindRules.h"
#include "ZyStaticObjectGraph.h"

int ZyCreateCompositionRelationGraph::RelationType() const
{
    return TypeCompositionRelation;
}

bool ZyCreateCompositionRelationGraph::IsSource(ZyStaticObjectGraph* node) const
{
    return IsClassifierOrObject(node->GetType());
}

bool ZyCreateCompositionRelationGraph::IsTarget(ZyStaticObjectGraph* source, ZyStaticObjectGraph* target) const
{
    return IsPartOf(source->GetType(), target->GetType());
}
