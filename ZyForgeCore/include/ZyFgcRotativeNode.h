#pragma once

#include <string>

#include "ZyFgcNode.h"

class ZyMethod;

// A loop: each child's Type selects a collection of the bound object, and
// the child is expanded once per item.
class ZyFgcRotativeNode : public ZyFgcNode
{
public:
    // Its element name in ZyFgcNode::m_strNodeNameList.
    static constexpr int kNameIndex = 7;
    int GetNameIndex() const override { return kNameIndex; }

    ZyFgcRotativeNode();
    ZyFgcRotativeNode(const ZyFgcRotativeNode&) = default;
    ZyFgcRotativeNode& operator=(const ZyFgcRotativeNode&) = default;
    ~ZyFgcRotativeNode() override = default;

    // Written raw after the items of some loops.
    const std::string& GetSep() const { return m_strSep; }
    void SetSep(const std::string& separator) { m_strSep = separator; }
    // In the loop over relations: each destination only once.
    int IsUnique() const { return m_iUnique; }
    void SetUnique(int unique) { m_iUnique = unique; }
    ZyMethod* GetMethod() const { return m_pMethod; }
    void SetMethod(ZyMethod* method) { m_pMethod = method; }

    using ZyFgcNode::Save;
    xercesc::DOMElement* Save(xercesc::DOMDocument* doc) override;
    static ZyFgcRotativeNode* Read(const xercesc::DOMNode* node, ZyFgcReadState& state);

protected:
    void SaveOwnAttributes(xercesc::DOMElement* element) const override;
    void ReadOwnAttributes(const xercesc::DOMElement* element) override;

private:
    int m_iUnique = 0;
    std::string m_strSep;
    ZyMethod* m_pMethod = nullptr;
};
