/*
 * Saves and reads a template node with two attributes of its own, a separator and a flag, each
 * written only when set.
 */
#include "ZyFgcRotativeNode.h"

#include "FgcNodeTypeCode.h"
#include "ZyXml.h"

using namespace xercesc;

ZyFgcRotativeNode::ZyFgcRotativeNode()
{
    SetType(FgcNodeRotative);
}

DOMElement* ZyFgcRotativeNode::Save(DOMDocument* doc)
{
    return SaveElement(doc, kNameIndex);
}

ZyFgcRotativeNode* ZyFgcRotativeNode::Read(const DOMNode* node, ZyFgcReadState& state)
{
    return ReadKind<ZyFgcRotativeNode>(node, state, kNameIndex);
}

void ZyFgcRotativeNode::SaveOwnAttributes(DOMElement* element) const
{
    if (!m_strSep.empty())
        ZyXml::SetAttribute(element, "strSep", m_strSep);
    // Any non-zero value is written as "true" and read back as 1, so the number itself does not
    // survive a round trip.
    if (m_iUnique != 0)
        ZyXml::SetAttribute(element, "Unique", "true");
}

void ZyFgcRotativeNode::ReadOwnAttributes(const DOMElement* element)
{
    std::string text;
    if (ZyXml::GetAttribute(element, "strSep", text))
        m_strSep = text;
    // The file form knows only presence: any value, "false" too, sets the flag.
    if (ZyXml::HasAttribute(element, "Unique"))
        m_iUnique = 1;
}
