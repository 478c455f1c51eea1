/*
 * Gives the parameter kind of template node its type code and routes its saving and reading
 * through the shared node helpers.
 */
#include "ZyFgcParameterNode.h"

#include "FgcNodeTypeCode.h"

using namespace xercesc;

ZyFgcParameterNode::ZyFgcParameterNode()
{
    SetType(FgcNodeParameter);
}

DOMElement* ZyFgcParameterNode::Save(DOMDocument* doc)
{
    return SaveElement(doc, kNameIndex);
}

ZyFgcParameterNode* ZyFgcParameterNode::Read(const DOMNode* node, ZyFgcReadState& state)
{
    return ReadKind<ZyFgcParameterNode>(node, state, kNameIndex);
}
