#pragma once

#include <string>

#include "ZyFgcNode.h"

class ZyActionOfState;
class ZyAttribute;
class ZyMethod;
class ZyPara;

// A condition on the model: its children are expanded only when it holds.
class ZyFgcCaseNode : public ZyFgcNode
{
public:
    // Its element name in ZyFgcNode::m_strNodeNameList.
    static constexpr int kNameIndex = 2;
    int GetNameIndex() const override { return kNameIndex; }

    ZyFgcCaseNode();
    ZyFgcCaseNode(const ZyFgcCaseNode&) = default;
    ZyFgcCaseNode& operator=(const ZyFgcCaseNode&) = default;
    ~ZyFgcCaseNode() override = default;

    // The condition code.
    int GetEPara() const { return m_iEPara; }
    void SetEPara(int para) { m_iEPara = para; }
    // 1 keeps the condition's sense; any other value inverts it.
    int GetEOP() const { return m_iEOP; }
    void SetEOP(int op) { m_iEOP = op; }
    void SetCase(int para, int op, const std::string& value);
    void SetCase(int para, int op, int value);
    // The text and the flag mask that some conditions compare with.
    const std::string& GetCaseText() const { return m_strValue; }
    int GetCaseNumber() const { return m_iValue; }
    void SetCaseValue(const std::string& value) { m_strValue = value; }
    void SetCaseValue(int value) { m_iValue = value; }

    ZyMethod* GetMethod() const { return m_pMethod; }
    void SetMethod(ZyMethod* method) { m_pMethod = method; }
    ZyAttribute* GetAttribute() const { return m_pAttribute; }
    void SetAttribute(ZyAttribute* attribute) { m_pAttribute = attribute; }
    ZyPara* GetPara() const { return m_pPara; }
    void SetPara(ZyPara* para) { m_pPara = para; }
    // The action of a state that a loop over actions is at.
    const ZyActionOfState* GetAction() const { return m_pAction; }
    void SetAction(const ZyActionOfState* action) { m_pAction = action; }

    // The condition (FgcCaseParaCode) on the node's binding; non-zero when
    // it holds. Always false without a current object.
    int GetCaseResult() const;

    using ZyFgcNode::Save;
    xercesc::DOMElement* Save(xercesc::DOMDocument* doc) override;
    static ZyFgcCaseNode* Read(const xercesc::DOMNode* node, ZyFgcReadState& state);

protected:
    void SaveOwnAttributes(xercesc::DOMElement* element) const override;
    void ReadOwnAttributes(const xercesc::DOMElement* element) override;

private:
    int m_iEPara = 0;
    int m_iEOP = 0;
    std::string m_strValue;
    int m_iValue = 0;
    ZyMethod* m_pMethod = nullptr;
    ZyAttribute* m_pAttribute = nullptr;
    ZyPara* m_pPara = nullptr;
    const ZyActionOfState* m_pAction = nullptr;
};
