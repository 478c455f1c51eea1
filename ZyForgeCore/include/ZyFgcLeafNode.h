#pragma once

#include <string>
#include <vector>

#include "ZyFgcNode.h"

class ZyActionOfState;
class ZyAttribute;
class ZyMethod;
class ZyPara;

// Writes its text, with template variables expanded, into the open file.
class ZyFgcLeafNode : public ZyFgcNode
{
public:
    // Its element name in ZyFgcNode::m_strNodeNameList.
    static constexpr int kNameIndex = 4;
    int GetNameIndex() const override { return kNameIndex; }

    ZyFgcLeafNode();
    ZyFgcLeafNode(const ZyFgcLeafNode&) = default;
    ZyFgcLeafNode& operator=(const ZyFgcLeafNode&) = default;
    ~ZyFgcLeafNode() override = default;

    // The text as the template holds it, variables unexpanded.
    const std::string& GetRegulation() const { return m_strRegulation; }
    void SetRegulationData(const std::string& regulation)
    {
        m_strRegulation = regulation;
        m_bPiecesMade = false;
    }
    // Tabs put before each line of an operation body.
    int GetTabNum() const { return m_iTabNum; }
    void SetTabNum(int tabs) { m_iTabNum = tabs; }
    ZyMethod* GetMethod() const { return m_pMethod; }
    void SetMethod(ZyMethod* method) { m_pMethod = method; }
    ZyAttribute* GetAttribute() const { return m_pAttribute; }
    void SetAttribute(ZyAttribute* attribute) { m_pAttribute = attribute; }
    ZyPara* GetPara() const { return m_pPara; }
    void SetPara(ZyPara* para) { m_pPara = para; }
    // The action of a state that a loop over actions is at.
    const ZyActionOfState* GetAction() const { return m_pAction; }
    void SetAction(const ZyActionOfState* action) { m_pAction = action; }

    // The text to write: the regulation with its variables expanded.
    std::string GetData()
    {
        std::string text;
        AppendData(text);
        return text;
    }
    // The same, appended to `out`.
    void AppendData(std::string& out)
    {
        // A leaf is written once per item of every loop around it: its text
        // is cut at its variables once.
        if (!m_bPiecesMade)
            SplitRegulation(m_strRegulation, m_vecPieces);
        m_bPiecesMade = true;
        AppendPieces(m_strRegulation, m_vecPieces, out);
    }

    using ZyFgcNode::Save;
    xercesc::DOMElement* Save(xercesc::DOMDocument* doc) override;
    static ZyFgcLeafNode* Read(const xercesc::DOMNode* node, ZyFgcReadState& state);

protected:
    void SaveOwnAttributes(xercesc::DOMElement* element) const override;
    void ReadOwnAttributes(const xercesc::DOMElement* element) override;

private:
    std::string m_strRegulation;
    std::vector<RegulationPiece> m_vecPieces;
    bool m_bPiecesMade = false;
    int m_iTabNum = 0;
    ZyMethod* m_pMethod = nullptr;
    ZyAttribute* m_pAttribute = nullptr;
    ZyPara* m_pPara = nullptr;
    const ZyActionOfState* m_pAction = nullptr;
};
