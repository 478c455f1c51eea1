/*
 * Sets the rules for drawing a generalization. The end checks compare the type codes of the graph
 * nodes, and both ends must have the same type. AllowsNew then asks the underlying static objects,
 * where existing relations and the class or interface rules can still forbid it.
 */
#include "ZyCreateGeneralizationRelationGraph.h"

#include "ElementTypeCode.h"
#include "ZyClass.h"
#include "ZyInterface.h"
#include "ZyRelationKindRules.h"
#include "ZyStaticObject.h"
#include "ZyStaticObjectGraph.h"

int ZyCreateGeneralizationRelationGraph::RelationType() const
{
    return TypeGeneralizationRelation;
}

bool ZyCreateGeneralizationRelationGraph::IsSource(ZyStaticObjectGraph* node) const
{
    const int type = node->GetType();
    return type >= GraphTypePackage && type <= GraphTypeActor;
}

bool ZyCreateGeneralizationRelationGraph::IsTarget(ZyStaticObjectGraph* source, ZyStaticObjectGraph* target) const
{
    // Strict equality makes a range check on the target needless, provided the source has already
    // passed IsSource.
    return source->GetType() == target->GetType();
}

ZyCreateRelationCmd::Lookup ZyCreateGeneralizationRelationGraph::GetLookup() const
{
    return Lookup::Either;
}

bool ZyCreateGeneralizationRelationGraph::RefusesOpposite() const
{
    return true;
}

bool ZyCreateGeneralizationRelationGraph::AllowsNew(ZyStaticObject* source, ZyStaticObject* target) const
{
    // A realization found from the source to the target rules out a generalization between the
    // same two.
    if (source->SearchSpecificRelation(target, TypeRealizeRelation) != nullptr)
        return false;
    auto* sourceClass = dynamic_cast<ZyClass*>(source);
    auto* targetClass = dynamic_cast<ZyClass*>(target);
    // A failed dynamic_cast gives null, so this rule applies when both ends are classes; the
    // interface rule below works alike.
    if (sourceClass != nullptr && targetClass != nullptr)
        return sourceClass->CanGeneralizationFromTheOtherClass(targetClass) != 0;
    auto* sourceInterface = dynamic_cast<ZyInterface*>(source);
    auto* targetInterface = dynamic_cast<ZyInterface*>(target);
    if (sourceInterface != nullptr && targetInterface != nullptr)
        return sourceInterface->CanGeneralizationOrRealizeFromTheOtherInterface(targetInterface) != 0;
    // Reached by pairs that are neither two classes nor two interfaces; no further rule holds for
    // them here.
    return true;
}
