/*
 * Supplies the rules by which the shared relation tool draws a realization from a class to an
 * interface. The base class asks for the relation type, the permitted ends and the lookup, and
 * calls AllowsNew only when no such relation exists yet between the two elements.
 */
#include "ZyCreateRealizeRelationGraph.h"

#include "ElementTypeCode.h"
#include "ZyClass.h"
#include "ZyRelation.h"
#include "ZyRelationKindRules.h"
#include "ZyStaticObject.h"
#include "ZyStaticObjectGraph.h"

int ZyCreateRealizeRelationGraph::RelationType() const
{
    return TypeRealizeRelation;
}

bool ZyCreateRealizeRelationGraph::IsSource(ZyStaticObjectGraph* node) const
{
    return node->GetType() == GraphTypeClass;
}

bool ZyCreateRealizeRelationGraph::IsTarget(ZyStaticObjectGraph*, ZyStaticObjectGraph* target) const
{
    return target->GetType() == GraphTypeInterface;
}

ZyCreateRelationCmd::Lookup ZyCreateRealizeRelationGraph::GetLookup() const
{
    return Lookup::Either;
}

// With Lookup::Either a relation stored the other way round is found too; this answer makes Decide
// refuse it instead of binding to it.
bool ZyCreateRealizeRelationGraph::RefusesOpposite() const
{
    return true;
}

bool ZyCreateRealizeRelationGraph::AllowsNew(ZyStaticObject* source, ZyStaticObject* target) const
{
    // A generalization between the two, in whichever direction this search covers, rules out a
    // realization.
    if (source->SearchSpecificRelation(target, TypeGeneralizationRelation) != nullptr)
        return false;
    auto* sourceClass = dynamic_cast<ZyClass*>(source);
    if (sourceClass == nullptr)
        return false;
    // The class's cycle check walked from the interface: only the classes
    // the interface inherits from can lead back to the class.
    for (ZyRelation* relation : target->GetSourceRelationList())
    {
        const int type = relation->GetType();
        if (type != TypeGeneralizationRelation && type != TypeRealizeRelation)
            continue;
        // A destination that is not a ZyClass is skipped, and one failing base is enough to
        // refuse.
        if (auto* base = dynamic_cast<ZyClass*>(relation->GetDest()))
            if (sourceClass->CanGeneralizationFromTheOtherClass(base) == 0)
                return false;
    }
    return true;
}
