/*
 * Extends the common node data with one condition, stored as a child element. The base class
 * writes and reads its part first, then the condition is appended or looked up among the children.
 */
#include "ZyDecision.h"

#include "ZyXml.h"

using namespace xercesc;

template class ZyTempNamed<ZyDecision>;
template class ZyNodeKind<ZyDecision>;

void ZyDecision::SetCondition(const ZyCondition& condition)
{
    m_condition = condition;
    SetModifyFlag(true);
}

void ZyDecision::Save(DOMElement* element)
{
    ZyStaticObject::Save(element);
    if (DOMElement* condition = m_condition.Save(element->getOwnerDocument()))
        element->appendChild(condition);
}

void ZyDecision::Read(ZyObjectRoot* object, const DOMElement* element)
{
    ZyStaticObject::Read(object, element);
    // The cast is unchecked, so the caller must pass a ZyDecision.
    auto* decision = static_cast<ZyDecision*>(object);
    // Each "Condition" is read over the previous one, so the last one wins.
    for (const DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling())
        if (child->getNodeType() == DOMNode::ELEMENT_NODE && ZyXml::NameIs(child, "Condition"))
            ZyCondition::Read(child, decision->m_condition);
}
