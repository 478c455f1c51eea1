#include "ZyActionOfState.h"

#include "ZyElementIO.h"
#include "ZyValueIO.h"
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
    return ZyValueIO::BuildGuarded(doc, "Action", [&](DOMElement* element) {
        ZyXml::SetIntAttribute(element, "TriggerEvent", m_iTriggerEvent);
        if (!m_strName.empty())
            ZyXml::SetAttribute(element, "Name", m_strName);
        if (!m_strCodeName.empty())
            ZyXml::SetAttribute(element, "CodeName", m_strCodeName);
    });
}

DOMElement* ZyActionOfState::ExportXMI(DOMDocument*, int) const
{
    return nullptr;
}

void ZyActionOfState::Read(const DOMNode* node, ZyActionOfState& action)
{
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
