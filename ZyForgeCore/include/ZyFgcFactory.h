#pragma once

class ZyFgcAttributeNode;
class ZyFgcCaseNode;
class ZyFgcElementNode;
class ZyFgcFileNode;
class ZyFgcLeafNode;
class ZyFgcMethodNode;
class ZyFgcParameterNode;
class ZyFgcRotativeNode;

// Makes and destroys template nodes inside the library that owns their heap.
// Each Destory operation deletes a non-null node and nulls the pointer.
class ZyFgcFactory
{
public:
    static ZyFgcElementNode* CreateElementNode();
    static ZyFgcRotativeNode* CreateRotativeNode();
    static ZyFgcFileNode* CreateFileNode();
    static ZyFgcLeafNode* CreateLeafNode();
    static ZyFgcCaseNode* CreateCaseNode();
    static ZyFgcMethodNode* CreateMethodNode();
    static ZyFgcAttributeNode* CreateAttributeNode();
    static ZyFgcParameterNode* CreateParameterNode();

    static void DestoryElementNode(ZyFgcElementNode** node);
    static void DestoryRotativeNode(ZyFgcRotativeNode** node);
    static void DestoryFileNode(ZyFgcFileNode** node);
    static void DestoryLeafNode(ZyFgcLeafNode** node);
    static void DestoryCaseNode(ZyFgcCaseNode** node);
    static void DestoryMethodNode(ZyFgcMethodNode** node);
    static void DestoryAttributeNode(ZyFgcAttributeNode** node);
    static void DestoryParameterNode(ZyFgcParameterNode** node);
};
