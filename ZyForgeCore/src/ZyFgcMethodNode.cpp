/*
 * Gives a method node its type code and hands saving and reading to SaveElement and ReadKind under
 * the same name index.
 */
#include "ZyFgcMethodNode.h"

#include "FgcNodeTypeCode.h"

using namespace xercesc;

ZyFgcMethodNode::ZyFgcMethodNode()
{
    SetType(FgcNodeMethod);
}

DOMElement* ZyFgcMethodNode::Save(DOMDocument* doc)
{
    return SaveElement(doc, kNameIndex);
}

ZyFgcMethodNode* ZyFgcMethodNode::Read(const DOMNode* node, ZyFgcReadState& state)
{
    return ReadKind<ZyFgcMethodNode>(node, state, kNameIndex);
}
