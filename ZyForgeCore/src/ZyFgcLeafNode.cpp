/*
 * Keeps a leaf of the tree in XML and builds it back, leaving the common element work to
 * SaveElement and ReadKind and adding a text and a number of its own.
 */
#include "ZyFgcLeafNode.h"

#include "FgcNodeTypeCode.h"
#include "ZyXml.h"

using namespace xercesc;

ZyFgcLeafNode::ZyFgcLeafNode()
{
    SetType(FgcNodeLeaf);
}

DOMElement* ZyFgcLeafNode::Save(DOMDocument* doc)
{
    return SaveElement(doc, kNameIndex);
}

ZyFgcLeafNode* ZyFgcLeafNode::Read(const DOMNode* node, ZyFgcReadState& state)
{
    return ReadKind<ZyFgcLeafNode>(node, state, kNameIndex);
}

void ZyFgcLeafNode::SaveOwnAttributes(DOMElement* element) const
{
    // An empty text writes no attribute, whereas the number is always written.
    if (!m_strRegulation.empty())
        ZyXml::SetAttribute(element, "strRegulation", m_strRegulation);
    ZyXml::SetIntAttribute(element, "TabNum", m_iTabNum);
}

void ZyFgcLeafNode::ReadOwnAttributes(const DOMElement* element)
{
    std::string text;
    if (ZyXml::GetAttribute(element, "strRegulation", text))
        SetRegulationData(text);
    // Without the attribute, the number the node already has stays.
    if (ZyXml::GetAttribute(element, "TabNum", text))
        m_iTabNum = ZyXml::ParseAtoi(text);
}
