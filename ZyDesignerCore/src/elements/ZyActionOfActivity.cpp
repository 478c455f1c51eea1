#include "ZyActionOfActivity.h"

#include "ZyElementIO.h"
#include "ZyValueIO.h"
#include "ZyXml.h"

using namespace xercesc;

DOMElement* ZyActionOfActivity::Save(DOMDocument* doc) const
{
    return ZyValueIO::BuildGuarded(doc, "Action", [&](DOMElement* element) {
        ZyXml::SetIntAttribute(element, u"Duration", m_iDuration);
        ZyXml::SetIntAttribute(element, u"TimeOut", m_iTimeOut);
        if (!m_strComment.empty())
            ZyXml::SetAttribute(element, u"Comment", m_strComment);
        if (!m_strActionType.empty())
            ZyXml::SetAttribute(element, u"ActionType", m_strActionType);
    });
}

DOMElement* ZyActionOfActivity::ExportXMI(DOMDocument*, int) const
{
    return nullptr;
}

void ZyActionOfActivity::Read(const DOMNode* node, ZyActionOfActivity& action)
{
    action = ZyActionOfActivity();
    try
    {
        if (!node || node->getNodeType() != DOMNode::ELEMENT_NODE || !ZyXml::NameIs(node, u"Action"))
            return;
        const auto* element = static_cast<const DOMElement*>(node);
        std::string text;
        if (ZyXml::GetAttribute(element, u"Duration", text))
            action.m_iDuration = ZyXml::ParseAtoi(text);
        if (ZyXml::GetAttribute(element, u"TimeOut", text))
            action.m_iTimeOut = ZyXml::ParseAtoi(text);
        ZyXml::GetAttribute(element, u"ActionType", action.m_strActionType);
        ZyXml::GetAttribute(element, u"Comment", action.m_strComment);
    }
    catch (const XMLException&)
    {
        ZyElementIO::ReportTranscoderError();
    }
    catch (...)
    {
    }
}
