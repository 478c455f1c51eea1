#pragma once

#include <string>

#include "ZyFgcNode.h"

// Stands for a kind of model item (its Type is an element type code); its
// children are expanded for that item. The stereotype and direction are
// kept and written back; nothing interprets them.
class ZyFgcElementNode : public ZyFgcNode
{
public:
    // Its element name in ZyFgcNode::m_strNodeNameList.
    static constexpr int kNameIndex = 0;
    int GetNameIndex() const override { return kNameIndex; }

    ZyFgcElementNode();
    ZyFgcElementNode(const ZyFgcElementNode&) = default;
    ZyFgcElementNode& operator=(const ZyFgcElementNode&) = default;
    ~ZyFgcElementNode() override = default;

    const std::string& GetStereoType() const { return m_strStereoType; }
    void SetStereoType(const std::string& stereoType) { m_strStereoType = stereoType; }
    bool HasStereoType() const { return !m_strStereoType.empty(); }
    int GetDir() const { return m_iDir; }
    void SetDir(int dir) { m_iDir = dir; }

    using ZyFgcNode::Save;
    xercesc::DOMElement* Save(xercesc::DOMDocument* doc) override;
    static ZyFgcElementNode* Read(const xercesc::DOMNode* node, ZyFgcReadState& state);

protected:
    void SaveOwnAttributes(xercesc::DOMElement* element) const override;
    void ReadOwnAttributes(const xercesc::DOMElement* element) override;

private:
    std::string m_strStereoType;
    int m_iDir = 0;
};
