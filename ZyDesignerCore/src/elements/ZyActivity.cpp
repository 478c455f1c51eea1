/*
 * Stores an activity's composite status and its one action, and saves and reads both after the
 * ZyStaticObject part. The setters raise the modify flag; Read goes through the status setter but
 * fills the action directly.
 */
#include "ZyActivity.h"

#include "ZyXml.h"

using namespace xercesc;

template class ZyTempNamed<ZyActivity>;
template class ZyNodeKind<ZyActivity>;

void ZyActivity::SetCompositeStatus(int status)
{
    m_iCompositeStatus = status;
    SetModifyFlag(true);
}

void ZyActivity::SetAction(const ZyActionOfActivity& action)
{
    m_action = action;
    SetModifyFlag(true);
}

void ZyActivity::Save(DOMElement* element)
{
    ZyStaticObject::Save(element);
    ZyXml::SetIntAttribute(element, "CompositeStatus", m_iCompositeStatus);
    // The action must be created by this element's own document, as a DOM refuses nodes of another
    // one.
    if (DOMElement* action = m_action.Save(element->getOwnerDocument()))
        element->appendChild(action);
}

void ZyActivity::Read(ZyObjectRoot* object, const DOMElement* element)
{
    ZyStaticObject::Read(object, element);
    // The cast is unchecked, so the caller must pass a ZyActivity.
    auto* activity = static_cast<ZyActivity*>(object);
    std::string text;
    if (ZyXml::GetAttribute(element, "CompositeStatus", text))
        activity->SetCompositeStatus(ZyXml::ParseAtoi(text));
    // Each "Action" is read over the previous one, so the last one wins.
    for (const DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling())
        if (child->getNodeType() == DOMNode::ELEMENT_NODE && ZyXml::NameIs(child, "Action"))
            ZyActionOfActivity::Read(child, activity->m_action);
}
