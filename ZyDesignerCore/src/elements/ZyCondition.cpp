/*
 * Converts a condition, a pair of texts, to and from a "Condition" element. Saving leaves out
 * empty texts and reading starts from empty ones, so an absent attribute and an empty text mean
 * the same in the file.
 */
#include "ZyCondition.h"

#include "ZyElementIO.h"
#include "ZyValueIO.h"
#include "ZyXml.h"

using namespace xercesc;

DOMElement* ZyCondition::Save(DOMDocument* doc) const
{
    return ZyValueIO::BuildGuarded(doc, "Condition", [&](DOMElement* element) {
        if (!m_strCondition.empty())
            ZyXml::SetAttribute(element, "strCondition", m_strCondition);
        if (!m_strComment.empty())
            ZyXml::SetAttribute(element, "Comment", m_strComment);
    });
}

DOMElement* ZyCondition::ExportXMI(DOMDocument*, int) const
{
    return nullptr;
}

void ZyCondition::Read(const DOMNode* node, ZyCondition& condition)
{
    // Cleared before the node is checked, so a null or foreign node leaves an empty condition
    // rather than the previous values.
    condition.m_strCondition.clear();
    condition.m_strComment.clear();
    try
    {
        if (!node || node->getNodeType() != DOMNode::ELEMENT_NODE || !ZyXml::NameIs(node, "Condition"))
            return;
        const auto* element = static_cast<const DOMElement*>(node);
        ZyXml::GetAttribute(element, "strCondition", condition.m_strCondition);
        ZyXml::GetAttribute(element, "Comment", condition.m_strComment);
    }
    catch (const XMLException&)
    {
        ZyElementIO::ReportTranscoderError();
    }
    catch (...)
    {
    }
}
