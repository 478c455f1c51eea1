/*
 * Adds a description, flow type, condition and trigger to a relation, and copies, saves and reads
 * them. All four are held by value, so copying needs no ownership handling. Save and Read leave
 * the ends and common texts to ZyRelation and handle only the transition's own data themselves.
 */
#include "ZyTransition.h"

#include "ZyStaticObject.h"
#include "ZyValueIO.h"
#include "ZyXml.h"

using namespace xercesc;

template class ZyTempNamed<ZyTransition>;
template class ZyRelationKind<ZyTransition>;

ZyTransition::ZyTransition(const ZyTransition& other)
    : ZyRelationKind(other)
{
    AssignTransitionPart(other);
}

ZyTransition& ZyTransition::operator=(const ZyTransition& other)
{
    if (this != &other)
    {
        ZyRelationKind::operator=(other);
        AssignTransitionPart(other);
    }
    return *this;
}

void ZyTransition::AssignTransitionPart(const ZyTransition& other)
{
    // The description is the transition's label on the diagram; a pasted
    // copy that lost it would show a different transition.
    m_strDesc = other.m_strDesc;
    m_iFlowType = other.m_iFlowType;
    m_condition = other.m_condition;
    m_trigger = other.m_trigger;
}

// The copy is constructed without a package and then filled by operator=. The caller owns it.
ZyObjectRoot* ZyTransition::Copy()
{
    auto* copy = new ZyTransition(GetName(), nullptr);
    *copy = *this;
    return copy;
}

void ZyTransition::SetDesc(const std::string& desc)
{
    // Edited on the relation page: a changed description must be offered for saving.
    if (m_strDesc == desc)
        return;
    m_strDesc = desc;
    SetModifyFlag(true);
}

// Unlike SetDesc, this raises the modify flag even when the value is unchanged, as do the two
// setters below.
void ZyTransition::SetFlowType(int flowType)
{
    m_iFlowType = flowType;
    SetModifyFlag(true);
}

void ZyTransition::SetCondition(const ZyCondition& condition)
{
    m_condition = condition;
    SetModifyFlag(true);
}

void ZyTransition::SetTrigger(const ZyTrigger& trigger)
{
    m_trigger = trigger;
    SetModifyFlag(true);
}

// Gives 1 only when the source is a start or a state and the destination is a state or an end.
// Start to state and state to end give 1, state to start gives 0, and so does a missing end.
int ZyTransition::IsSignalOfState() const
{
    const ZyStaticObject* source = GetSource();
    const ZyStaticObject* dest = GetDest();
    if (!source || !dest)
        return 0;
    const bool leavesState = source->GetType() == TypeStart || source->GetType() == TypeState;
    const bool entersState = dest->GetType() == TypeState || dest->GetType() == TypeEnd;
    return leavesState && entersState ? 1 : 0;
}

void ZyTransition::Save(DOMElement* element)
{
    // Written before the base part, so the attribute is already on the element if ZyRelation::Save
    // throws for a lost end.
    if (!m_strDesc.empty())
        ZyXml::SetAttribute(element, "Desc", m_strDesc);
    ZyRelation::Save(element);
    ZyXml::SetIntAttribute(element, "FlowType", m_iFlowType);
    DOMDocument* doc = element->getOwnerDocument();
    ZyValueIO::AppendIfAny(element, m_condition.Save(doc));
    ZyValueIO::AppendIfAny(element, m_trigger.Save(doc));
}

void ZyTransition::Read(ZyObjectRoot* object, const DOMElement* element)
{
    // Must come first: it throws when an end identifier is missing, and then none of the
    // transition's data is read.
    ZyRelation::Read(object, element);
    auto* transition = static_cast<ZyTransition*>(object);

    std::string desc;
    // Assigned directly, so reading a description does not raise the modify flag through SetDesc.
    if (ZyXml::GetAttribute(element, "Desc", desc))
        transition->m_strDesc = desc;
    std::int32_t flowType = 0;
    if (ZyValueIO::ReadInt(element, "FlowType", flowType))
        transition->SetFlowType(flowType);

    for (const DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling())
    {
        if (child->getNodeType() != DOMNode::ELEMENT_NODE)
            continue;
        // Both are read straight into the members; a file without these elements leaves them as
        // they were.
        if (ZyXml::NameIs(child, "Condition"))
            ZyCondition::Read(child, transition->m_condition);
        else if (ZyXml::NameIs(child, "Trigger"))
            ZyTrigger::Read(child, transition->m_trigger);
    }
}
