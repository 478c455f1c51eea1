/*
 * Decides which nodes a dependency may join: both ends must be of an accepted type and share one
 * dependency kind.
 */
#include "ZyCreateDependencyRelationGraph.h"

#include "ElementTypeCode.h"
#include "ZyRelationKindRules.h"
#include "ZyStaticObjectGraph.h"

int ZyCreateDependencyRelationGraph::RelationType() const
{
    return TypeDependencyRelation;
}

namespace
{
int DependencyKind(int type)
{
    // A component is filed under the package code and does not go through ClassifierKind, so two
    // components match each other.
    return type == GraphTypeComponent ? GraphTypePackage : ClassifierKind(type);
}
} // namespace

bool ZyCreateDependencyRelationGraph::IsSource(ZyStaticObjectGraph* node) const
{
    const int type = node->GetType();
    return (type >= GraphTypePackage && type <= GraphTypeActor) || type == GraphTypeComponent ||
           type == GraphTypeObject;
}

bool ZyCreateDependencyRelationGraph::IsTarget(ZyStaticObjectGraph* source, ZyStaticObjectGraph* target) const
{
    return IsSource(target) && DependencyKind(source->GetType()) == DependencyKind(target->GetType());
}
