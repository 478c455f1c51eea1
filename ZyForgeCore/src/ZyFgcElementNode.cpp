/*
 * Saves and reads the element kind of node, which adds a stereotype and a direction number to what
 * SaveElement and ReadKind handle.
 */
#include "ZyFgcElementNode.h"

#include "FgcNodeTypeCode.h"
#include "ZyXml.h"

using namespace xercesc;

ZyFgcElementNode::ZyFgcElementNode()
{
    SetType(FgcNodeElement);
}

DOMElement* ZyFgcElementNode::Save(DOMDocument* doc)
{
    return SaveElement(doc, kNameIndex);
}

ZyFgcElementNode* ZyFgcElementNode::Read(const DOMNode* node, ZyFgcReadState& state)
{
    return ReadKind<ZyFgcElementNode>(node, state, kNameIndex);
}

void ZyFgcElementNode::SaveOwnAttributes(DOMElement* element) const
{
    // An empty stereotype is not written, while Dir is written even when zero.
    if (!m_strStereoType.empty())
        ZyXml::SetAttribute(element, "strStereoType", m_strStereoType);
    ZyXml::SetIntAttribute(element, "Dir", m_iDir);
}

void ZyFgcElementNode::ReadOwnAttributes(const DOMElement* element)
{
    // Attributes that are missing leave their members as they were.
    std::string text;
    if (ZyXml::GetAttribute(element, "strStereoType", text))
        m_strStereoType = text;
    if (ZyXml::GetAttribute(element, "Dir", text))
        m_iDir = ZyXml::ParseAtoi(text);
}
