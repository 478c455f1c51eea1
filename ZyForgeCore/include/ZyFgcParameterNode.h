/*
 * Declares the template node that carries a borrowed parameter and, separately, the operation it
 * belongs to; setting one leaves the other unchanged, so rebinding a node means setting both.
 */
#pragma once

#include "ZyFgcNode.h"

class ZyMethod;
class ZyPara;

// Its children are expanded for one parameter of an operation.
class ZyFgcParameterNode : public ZyFgcNode
{
public:
    // Its element name in ZyFgcNode::m_strNodeNameList.
    static constexpr int kNameIndex = 6;
    int GetNameIndex() const override { return kNameIndex; }

    ZyFgcParameterNode();
    ZyFgcParameterNode(const ZyFgcParameterNode&) = default;
    ZyFgcParameterNode& operator=(const ZyFgcParameterNode&) = default;
    ~ZyFgcParameterNode() override = default;

    ZyPara* GetPara() const { return m_pPara; }
    void SetPara(ZyPara* para) { m_pPara = para; }
    ZyMethod* GetMethod() const { return m_pMethod; }
    // Null for a template parameter, which belongs to no operation.
    void SetMethod(ZyMethod* method) { m_pMethod = method; }

    using ZyFgcNode::Save;
    // Declaring this overload would hide Save(DOMElement*) from callers without the
    // using-declaration above.
    xercesc::DOMElement* Save(xercesc::DOMDocument* doc) override;
    static ZyFgcParameterNode* Read(const xercesc::DOMNode* node, ZyFgcReadState& state);

private:
    ZyPara* m_pPara = nullptr;
    ZyMethod* m_pMethod = nullptr;
};
