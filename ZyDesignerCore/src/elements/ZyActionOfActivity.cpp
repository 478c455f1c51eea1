/*
 * Turns an activity's action into an "Action" element and back. Both directions use the same four
 * attributes, and since Read starts from a default action, whatever Save left out comes back as
 * the default.
 */
#include "ZyActionOfActivity.h"

#include "ZyElementIO.h"
#include "ZyValueIO.h"
#include "ZyXml.h"

using namespace xercesc;

// The caller appends the result to its own element. The two numbers are written even when 0, the
// texts only when not empty.
DOMElement* ZyActionOfActivity::Save(DOMDocument* doc) const
{
    return ZyValueIO::BuildGuarded(doc, "Action", [&](DOMElement* element) {
        ZyXml::SetIntAttribute(element, "Duration", m_iDuration);
        ZyXml::SetIntAttribute(element, "TimeOut", m_iTimeOut);
        if (!m_strComment.empty())
            ZyXml::SetAttribute(element, "Comment", m_strComment);
        if (!m_strActionType.empty())
            ZyXml::SetAttribute(element, "ActionType", m_strActionType);
    });
}

DOMElement* ZyActionOfActivity::ExportXMI(DOMDocument*, int) const
{
    return nullptr;
}

void ZyActionOfActivity::Read(const DOMNode* node, ZyActionOfActivity& action)
{
    // Clears what an earlier read left, so a node that is null or has another name yields a
    // default action.
    action = ZyActionOfActivity();
    try
    {
        if (!node || node->getNodeType() != DOMNode::ELEMENT_NODE || !ZyXml::NameIs(node, "Action"))
            return;
        const auto* element = static_cast<const DOMElement*>(node);
        std::string text;
        if (ZyXml::GetAttribute(element, "Duration", text))
            action.m_iDuration = ZyXml::ParseAtoi(text);
        if (ZyXml::GetAttribute(element, "TimeOut", text))
            action.m_iTimeOut = ZyXml::ParseAtoi(text);
        ZyXml::GetAttribute(element, "ActionType", action.m_strActionType);
        ZyXml::GetAttribute(element, "Comment", action.m_strComment);
    }
    catch (const XMLException&)
    {
        ZyElementIO::ReportTranscoderError();
    }
    catch (...)
    {
    }
}
