/*
 * Holds the model attribute that a template subtree is expanded for, bound and rebound through
 * SetAttribute, while Save and Read carry the node to and from XML.
 */
#pragma once

#include "ZyFgcNode.h"

class ZyAttribute;

// Its children are expanded for one attribute of a class.
class ZyFgcAttributeNode : public ZyFgcNode
{
public:
    // Its element name in ZyFgcNode::m_strNodeNameList.
    static constexpr int kNameIndex = 1;
    int GetNameIndex() const override { return kNameIndex; }

    ZyFgcAttributeNode();
    ZyFgcAttributeNode(const ZyFgcAttributeNode&) = default;
    ZyFgcAttributeNode& operator=(const ZyFgcAttributeNode&) = default;
    ~ZyFgcAttributeNode() override = default;

    ZyAttribute* GetAttribute() const { return m_pAttribute; }
    void SetAttribute(ZyAttribute* attribute) { m_pAttribute = attribute; }

    using ZyFgcNode::Save;
    xercesc::DOMElement* Save(xercesc::DOMDocument* doc) override;
    static ZyFgcAttributeNode* Read(const xercesc::DOMNode* node, ZyFgcReadState& state);

private:
    // Not owned: the defaulted destructor leaves the attribute alone and a copied node points at
    // the same one. Null until SetAttribute is called.
    ZyAttribute* m_pAttribute = nullptr;
};
