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
    int GetNameIndex() const override { return kNameIndex; }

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

    // The file-name rule with its variables expanded.
    std::string GetFileName();
    // The output folder and the expanded rule below it. An empty folder is
    // first set, once, to the code path of the document that owns the bound
    // object. "\" and "/" in the rule both separate folders, the result
    // uses "/", and control characters become "_". Generated files must stay
    // inside the code folder: GetFileNameProblem says when this name may not
    // be written.
    const std::string& GetFullFileNameA();
    // Why the last full file name must not be written; empty when it may.
    const std::string& GetFileNameProblem() const { return m_strFileNameProblem; }
    // The last full file name below its folder, as the banner shows it.
    const std::string& GetRelativeFileName() const { return m_strRelativeFileName; }
    // The full file name up to and including its last "/".
    std::string GetFullPathA();
    // The author of the document that owns the bound object, on one line.
    std::string GetAuthor();
    // The bound object's comment with LF line ends.
    std::string GetComment();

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
    std::string m_strFullFileName;
    std::string m_strRelativeFileName;
    std::string m_strFileNameProblem;
};
