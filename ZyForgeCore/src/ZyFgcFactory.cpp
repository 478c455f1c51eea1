/*
 * Creates and deletes the node kinds of the generation tree, one pair of methods for each concrete
 * class. Nodes come from plain new and belong to the caller until they are handed on or destroyed;
 * the destroying methods share one template, so they treat null alike.
 */
#include "ZyFgcFactory.h"

#include "ZyFgcElementNode.h"
#include "ZyFgcRotativeNode.h"
#include "ZyFgcFileNode.h"
#include "ZyFgcLeafNode.h"
#include "ZyFgcCaseNode.h"
#include "ZyFgcMethodNode.h"
#include "ZyFgcAttributeNode.h"
#include "ZyFgcParameterNode.h"

namespace {

// Takes the address of the caller's pointer so that it can be cleared after the delete. A null
// address is ignored, and a second call on the same pointer deletes null, which does nothing.
// Other copies of the pointer are not cleared and must not be used afterwards.
template <class Kind>
void Destroy(Kind** node)
{
    if (!node)
        return;
    delete *node;
    *node = nullptr;
}

} // namespace

ZyFgcElementNode* ZyFgcFactory::CreateElementNode()
{
    return new ZyFgcElementNode();
}

ZyFgcRotativeNode* ZyFgcFactory::CreateRotativeNode()
{
    return new ZyFgcRotativeNode();
}

ZyFgcFileNode* ZyFgcFactory::CreateFileNode()
{
    return new ZyFgcFileNode();
}

ZyFgcLeafNode* ZyFgcFactory::CreateLeafNode()
{
    return new ZyFgcLeafNode();
}

ZyFgcCaseNode* ZyFgcFactory::CreateCaseNode()
{
    return new ZyFgcCaseNode();
}

ZyFgcMethodNode* ZyFgcFactory::CreateMethodNode()
{
    return new ZyFgcMethodNode();
}

ZyFgcAttributeNode* ZyFgcFactory::CreateAttributeNode()
{
    return new ZyFgcAttributeNode();
}

ZyFgcParameterNode* ZyFgcFactory::CreateParameterNode()
{
    return new ZyFgcParameterNode();
}

void ZyFgcFactory::DestoryElementNode(ZyFgcElementNode** node)
{
    Destroy(node);
}

void ZyFgcFactory::DestoryRotativeNode(ZyFgcRotativeNode** node)
{
    Destroy(node);
}

void ZyFgcFactory::DestoryFileNode(ZyFgcFileNode** node)
{
    Destroy(node);
}

void ZyFgcFactory::DestoryLeafNode(ZyFgcLeafNode** node)
{
    Destroy(node);
}

void ZyFgcFactory::DestoryCaseNode(ZyFgcCaseNode** node)
{
    Destroy(node);
}

void ZyFgcFactory::DestoryMethodNode(ZyFgcMethodNode** node)
{
    Destroy(node);
}

void ZyFgcFactory::DestoryAttributeNode(ZyFgcAttributeNode** node)
{
    Destroy(node);
}

void ZyFgcFactory::DestoryParameterNode(ZyFgcParameterNode** node)
{
    Destroy(node);
}
