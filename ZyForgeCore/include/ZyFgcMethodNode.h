/*
 * Declares the template node that carries a borrowed operation alongside the objects bound in its
 * base, and that is saved to and read from its own XML element.
 */
#pragma once

#include "ZyFgcNode.h"

class ZyMethod;

// Its children are expanded for one operation.
class ZyFgcMethodNode : public ZyFgcNode
{
public:
    // Its element name in ZyFgcNode::m_strNodeNameList.
    static constexpr int kNameIndex = 5;
    int GetNameIndex() const override { return kNameIndex; }

    ZyFgcMethodNode();
    // The operation pointer is copied as well, though the base copy drops identifier, parent and
    // children.
    ZyFgcMethodNode(const ZyFgcMethodNode&) = default;
    ZyFgcMethodNode& operator=(const ZyFgcMethodNode&) = default;
    ~ZyFgcMethodNode() override = default;

    ZyMethod* GetMethod() const { return m_pMethod; }
    void SetMethod(ZyMethod* method) { m_pMethod = method; }

    using ZyFgcNode::Save;
    xercesc::DOMElement* Save(xercesc::DOMDocument* doc) override;
    static ZyFgcMethodNode* Read(const xercesc::DOMNode* node, ZyFgcReadState& state);

private:
    ZyMethod* m_pMethod = nullptr;
};
