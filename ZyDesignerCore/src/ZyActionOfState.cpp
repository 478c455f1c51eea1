/*
 * Carries a state's action, a trigger code with a name and a code name, to and from an "Action"
 * XML element. Save and Read mirror each other through the attributes TriggerEvent, Name and
 * CodeName, and neither lets an exception out: Save answers a failure with null, Read with
 * whatever fields it had filled by then.
 */
#include "ZyActionOfState.h"

#include "XStr.h"
#include "ZyElementIO.h"
#include "ZyXml.h"

using namespace xercesc;

const char* ZyActionOfState::GetTriggerWord(int trigger)
{
    switch (trigger)
    {
    case TriggerEntry:
        return "entry";
    case TriggerDo:
        return "do";
    case TriggerExit:
        return "exit";
    default:
        return "undefined";
    }
}

DOMElement* ZyActionOfState::Save(DOMDocument* doc) const
{
    DOMElement* element = nullptr;
    try
    {
        element = doc->createElement(XStr("Action").unicodeForm());
        ZyXml::SetIntAttribute(element, "TriggerEvent", m_iTriggerEvent);
        if (!m_strName.empty())
            ZyXml::SetAttribute(element, "Name", m_strName);
        if (!m_strCodeName.empty())
            ZyXml::SetAttribute(element, "CodeName", m_strCodeName);
        return element;
    }
    catch (...)
    {
        // The element has no parent yet, so nothing else would free it.
        if (element)
            element->release();
        return nullptr;
    }
}

DOMElement* ZyActionOfState::ExportXMI(DOMDocument*, int) const
{
    return nullptr;
}

void ZyActionOfState::Read(const DOMNode* node, ZyActionOfState& action)
{
    // Resets first, so a reused action keeps no old value when the node is null, has another name
    // or lacks an attribute.
    action = ZyActionOfState();
    try
    {
        if (!node || node->getNodeType() != DOMNode::ELEMENT_NODE || !ZyXml::NameIs(node, "Action"))
            return;
        const auto* element = static_cast<const DOMElement*>(node);
        std::string text;
        if (ZyXml::GetAttribute(element, "TriggerEvent", text))
            action.m_iTriggerEvent = ZyXml::ParseAtoi(text);
        ZyXml::GetAttribute(element, "Name", action.m_strName);
        ZyXml::GetAttribute(element, "CodeName", action.m_strCodeName);
    }
    catch (const XMLException&)
    {
        ZyElementIO::ReportTranscoderError();
    }
    catch (...)
    {
    }
}
