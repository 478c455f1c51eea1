#pragma once

#include "ZyFgcNode.h"

// A node kind with no fields of its own.
class ZyFgcCustomNode : public ZyFgcNode
{
public:
    // Its element name in ZyFgcNode::m_strNodeNameList.
    static constexpr int kNameIndex = 3;
    int GetNameIndex() const override { return kNameIndex; }

    ZyFgcCustomNode();
    ZyFgcCustomNode(const ZyFgcCustomNode&) = default;
    ZyFgcCustomNode& operator=(const ZyFgcCustomNode&) = default;
    ~ZyFgcCustomNode() override = default;

    using ZyFgcNode::Save;
    xercesc::DOMElement* Save(xercesc::DOMDocument* doc) override;
    static ZyFgcCustomNode* Read(const xercesc::DOMNode* node, ZyFgcReadState& state);
};
