/*
 * Gives the attribute kind of tree node its type code and routes saving and reading through
 * SaveElement and ReadKind with kNameIndex.
 */
#include "ZyFgcAttributeNode.h"

#include "FgcNodeTypeCode.h"

using namespace xercesc;

ZyFgcAttributeNode::ZyFgcAttributeNode()
{
    SetType(FgcNodeAttribute);
}

DOMElement* ZyFgcAttributeNode::Save(DOMDocument* doc)
{
    return SaveElement(doc, kNameIndex);
}

ZyFgcAttributeNode* ZyFgcAttributeNode::Read(const DOMNode* node, ZyFgcReadState& state)
{
    return ReadKind<ZyFgcAttributeNode>(node, state, kNameIndex);
}
