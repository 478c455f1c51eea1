/*
 * Supplies the rules for linking nodes and devices, in any pairing, through the shared relation
 * tool. An existing relation is found in either direction.
 */
#include "ZyCreateRelationshipOfNodeGraph.h"

#include "ElementTypeCode.h"
#include "ZyDeviceGraph.h"
#include "ZyNodeGraph.h"
#include "ZyRelationKindRules.h"
#include "ZyStaticObjectGraph.h"

int ZyCreateRelationshipOfNodeGraph::RelationType() const
{
    return TypeRelationshipOfNode;
}

bool ZyCreateRelationshipOfNodeGraph::IsSource(ZyStaticObjectGraph* node) const
{
    return dynamic_cast<ZyNodeGraph*>(node) != nullptr || dynamic_cast<ZyDeviceGraph*>(node) != nullptr;
}

bool ZyCreateRelationshipOfNodeGraph::IsTarget(ZyStaticObjectGraph*, ZyStaticObjectGraph* target) const
{
    return IsSource(target);
}

ZyCreateRelationCmd::Lookup ZyCreateRelationshipOfNodeGraph::GetLookup() const
{
    return Lookup::Either;
}

// A relation drawn against its stored direction is bound with its ends and points turned round,
// not refused.
bool ZyCreateRelationshipOfNodeGraph::ReversesBound() const
{
    return true;
}
