#pragma once

#include <string>
#include <vector>

#include "ZyDoc.h"

class ZyFgcElementNode;
class ZyFgcNode;

// A code-generation template: the document (author, version, language from
// ZyDoc, plus a display name and a comment) and its node tree. The tree owns
// its root; a template cannot be copied, since two trees would delete one root.
class ZyFgcTree : public ZyDoc
{
public:
    // The result of a save whose file could not be written.
    static constexpr int kSaveFailedNoAuthority = 5000;

    ZyFgcTree() = default;
    explicit ZyFgcTree(ZyFgcElementNode* root);
    ZyFgcTree(const ZyFgcTree&) = delete;
    ZyFgcTree& operator=(const ZyFgcTree&) = delete;
    // Deletes the root, whatever its use count.
    ~ZyFgcTree() override;

    const std::string& GetName() const { return m_strName; }
    void SetName(const std::string& name) { m_strName = name; }
    const std::string& GetComment() const { return m_strComment; }
    void SetComment(const std::string& comment) { m_strComment = comment; }

    ZyFgcElementNode* GetRoot() const { return m_pRoot; }
    // Does not delete the previous root; returns it to the caller.
    ZyFgcElementNode* SetRoot(ZyFgcElementNode* root);
    // Null without a root, else the root's FindFirstElementNode.
    ZyFgcNode* FindFirstElementNode(int type) const;

    // Writes the scrambled template file to the document's file name; the
    // old file stays intact on any failure. 1 when written (the modified flag
    // is then cleared); 0 without a file name or when the document cannot be
    // built (a text that is not valid UTF-8); kSaveFailedNoAuthority when
    // the file cannot be written, after telling the user.
    int Save();
    // Takes the path as the document's file name, then Save.
    int SaveAs(const wchar_t* path);

    // A new tree owned by the caller, or null when the file is missing, not a
    // scrambled template, not well-formed or lacks the header block. What the
    // reader had to leave out is listed in the tree's load report.
    static ZyFgcTree* Read(const wchar_t* path);
    const std::vector<std::string>& GetLoadReport() const { return m_listLoadReport; }

private:
    bool BuildText(std::string& text) const;

    ZyFgcElementNode* m_pRoot = nullptr;
    std::string m_strName;
    std::string m_strComment;
    std::vector<std::string> m_listLoadReport;
};
