#pragma once

#include <string>

#include "ZyFgcNode.h"

// Opens an output file, named by its rule, writes the banner and then the
// text of its children.
class ZyFgcFileNode : public ZyFgcNode
{
public:
    // Its element name in ZyFgcNode::m_strNodeNameList.
    static constexpr int kNameIndex = 8;

    ZyFgcFileNode();
    ZyFgcFileNode(const ZyFgcFileNode&) = default;
    ZyFgcFileNode& operator=(const ZyFgcFileNode&) = default;
    ~ZyFgcFileNode() override = default;

    // The file-name rule, variables unexpanded.
    const std::string& GetNamedRegulation() const { return m_strNamedRegulation; }
    void SetNamedRegulation(const std::string& rule) { m_strNamedRegulation = rule; }
    const std::string& GetCommentBegin() const { return m_strCommentBegin; }
    void SetCommentBegin(const std::string& text) { m_strCommentBegin = text; }
    const std::string& GetCommentEnd() const { return m_strCommentEnd; }
    void SetCommentEnd(const std::string& text) { m_strCommentEnd = text; }
    const std::string& GetLineComment() const { return m_strLineComment; }
    void SetLineComment(const std::string& text) { m_strLineComment = text; }
    // Written raw at the top and at the end of the file.
    const std::string& GetHeader() const { return m_strHeader; }
    void SetHeader(const std::string& text) { m_strHeader = text; }
    const std::string& GetTail() const { return m_strTail; }
    void SetTail(const std::string& text) { m_strTail = text; }
    // Banner style: any value but 0 uses the comment pair, 0 line comments.
    int GetHasMutiComment() const { return m_iHasMutiComment; }
    void SetHasMutiComment(int value) { m_iHasMutiComment = value; }

    // The output folder, kept in both forms; any length.
    void SetPath(const wchar_t* folder);
    void SetPath(const char* folder);
    const std::wstring& GetPath() const { return m_wstrPath; }
    const std::string& GetPathA() const { return m_strPath; }

    using ZyFgcNode::Save;
    xercesc::DOMElement* Save(xercesc::DOMDocument* doc) override;
    static ZyFgcFileNode* Read(const xercesc::DOMNode* node, ZyFgcReadState& state);

protected:
    void SaveOwnAttributes(xercesc::DOMElement* element) const override;
    void ReadOwnAttributes(const xercesc::DOMElement* element) override;

private:
    struct TextAttribute
    {
        const char* name;
        std::string ZyFgcFileNode::*field;
    };
    static const TextAttribute kTextAttributes[6];

    std::string m_strNamedRegulation;
    std::string m_strCommentBegin = "/*";
    std::string m_strCommentEnd = "*/";
    std::string m_strLineComment = "//";
    std::string m_strHeader;
    std::string m_strTail;
    int m_iHasMutiComment = 1;
    std::wstring m_wstrPath;
    std::string m_strPath;
};
