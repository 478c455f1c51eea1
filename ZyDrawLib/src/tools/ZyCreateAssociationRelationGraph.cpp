/*
 * Decides which nodes an association may join and how the shared relation command looks up
 * existing relations, working from node type codes alone and holding no state.
 */
#include "ZyCreateAssociationRelationGraph.h"

#include "ElementTypeCode.h"
#include "ZyRelationKindRules.h"
#include "ZyStaticObjectGraph.h"

int ZyCreateAssociationRelationGraph::RelationType() const
{
    return TypeAssociationRelation;
}

bool ZyCreateAssociationRelationGraph::IsSource(ZyStaticObjectGraph* node) const
{
    const int type = node->GetType();
    return (type >= GraphTypePackage && type <= GraphTypeActor) || type == GraphTypeObject;
}

bool ZyCreateAssociationRelationGraph::IsTarget(ZyStaticObjectGraph* source, ZyStaticObjectGraph* target) const
{
    // Both ends must be of an accepted type and also map to the same ClassifierKind, so the target
    // is tested for the range and for the match.
    return IsSource(target) && ClassifierKind(source->GetType()) == ClassifierKind(target->GetType());
}

ZyCreateRelationCmd::Lookup ZyCreateAssociationRelationGraph::GetLookup() const
{
    return Lookup::Either;
}

bool ZyCreateAssociationRelationGraph::ReversesBound() const
{
    return true;
}
