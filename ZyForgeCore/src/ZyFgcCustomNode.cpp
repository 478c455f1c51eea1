/*
 * Gives the custom kind of node its type code and passes saving and reading to SaveElement and
 * ReadKind.
 */
#include "ZyFgcCustomNode.h"

#include "FgcNodeTypeCode.h"

using namespace xercesc;

ZyFgcCustomNode::ZyFgcCustomNode()
{
    SetType(FgcNodeCustom);
}

DOMElement* ZyFgcCustomNode::Save(DOMDocument* doc)
{
    return SaveElement(doc, kNameIndex);
}

ZyFgcCustomNode* ZyFgcCustomNode::Read(const DOMNode* node, ZyFgcReadState& state)
{
    return ReadKind<ZyFgcCustomNode>(node, state, kNameIndex);
}
