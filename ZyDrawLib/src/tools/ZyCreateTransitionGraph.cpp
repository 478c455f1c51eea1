/*
 * Supplies the rules for drawing transitions between activities, decisions, states and
 * synchronizations through the shared relation tool. A start node can only be a source and an end
 * node only a target.
 */
#include "ZyCreateTransitionGraph.h"

#include "ElementTypeCode.h"
#include "ZyRelationKindRules.h"
#include "ZyStaticObjectGraph.h"
#include "ZyToolGraphs.h"

int ZyCreateTransitionGraph::RelationType() const
{
    return TypeTransition;
}

namespace
{
bool IsStep(int type)
{
    return type == GraphTypeActivity || type == GraphTypeDecision || type == GraphTypeState ||
           type == GraphTypeSynchronization;
}
} // namespace

bool ZyCreateTransitionGraph::IsSource(ZyStaticObjectGraph* node) const
{
    return IsStep(node->GetType()) || node->GetType() == GraphTypeStart;
}

bool ZyCreateTransitionGraph::IsTarget(ZyStaticObjectGraph*, ZyStaticObjectGraph* target) const
{
    return IsStep(target->GetType()) || target->GetType() == GraphTypeEnd;
}

// No search for an existing relation takes place, so two nodes can be joined by several
// transitions.
ZyCreateRelationCmd::Lookup ZyCreateTransitionGraph::GetLookup() const
{
    return Lookup::None;
}

ZyCreateRelationCmd::Anchor ZyCreateTransitionGraph::SourceAnchor() const
{
    return Anchor::FromState;
}

ZyCreateRelationCmd::Anchor ZyCreateTransitionGraph::TargetAnchor() const
{
    return Anchor::ToState;
}

// Looks only among static object graphs, so another kind of graph lying on top does not hide the
// node.
ZyDrawRoot* ZyCreateTransitionGraph::FindGraph(const ZyDrawPoint& point)
{
    return m_pModifyCmd != nullptr ? m_pModifyCmd->GetStaticObjectInAPoint(point) : nullptr;
}

// A release over a bare lane places a bend instead of ending the line.
bool ZyCreateTransitionGraph::IsPassedOver(ZyStaticObjectGraph* node) const
{
    return node->GetType() == GraphTypeSwimlane;
}
