/*
 * Loads and stores a template: a tree of nodes under one root, with a few descriptive texts. Save
 * has BuildText turn the tree into XML in memory and then writes it encrypted; Read goes the other
 * way, decrypting, parsing, checking the top element, building the nodes and last resolving their
 * links. The tree owns its root node. Failures show as return values, with a line on the error
 * stream in most cases.
 */
#include "ZyFgcTree.h"

#include <iostream>
#include <memory>

#include "XStr.h"
#include "ZyCoreInfo.h"
#include "ZyEnCrypt.h"
#include "ZyFgcElementNode.h"
#include "ZyFgcReadState.h"
#include "ZyUserMessage.h"
#include "ZyXml.h"

using namespace xercesc;


namespace {

const char* const kRootName = "ZyForgeCore";

} // namespace

// Takes ownership: the destructor deletes `root`, which may be null.
ZyFgcTree::ZyFgcTree(ZyFgcElementNode* root)
    : m_pRoot(root)
{
}

ZyFgcTree::~ZyFgcTree()
{
    delete m_pRoot;
}

// The previous root passes to the caller, who must delete it or put it to use; the tree no longer
// refers to it.
ZyFgcElementNode* ZyFgcTree::SetRoot(ZyFgcElementNode* root)
{
    ZyFgcElementNode* previous = m_pRoot;
    m_pRoot = root;
    return previous;
}

ZyFgcNode* ZyFgcTree::FindFirstElementNode(int type) const
{
    return m_pRoot ? m_pRoot->FindFirstElementNode(type) : nullptr;
}

bool ZyFgcTree::BuildText(std::string& text) const
{
    try
    {
        ZyXml::DocumentPtr doc = ZyXml::NewDocument(kRootName);
        DOMElement* top = doc->getDocumentElement();
        // Holds addresses instead of copies, which relies on the getters returning references to
        // strings that last.
        const std::pair<const char*, const std::string*> attributes[] = {
            {"Name", &m_strName},         {"Author", &GetAuthor()},      {"Version", &GetVersion()},
            {"Language", &GetLanguage()}, {"Comment", &m_strComment},
        };
        // Empty texts are left out.
        for (const auto& [name, value] : attributes)
            if (!value->empty())
                ZyXml::SetAttribute(top, name, *value);
        ZyCoreInfo::Save(doc.get(), top);
        if (m_pRoot)
        {
            DOMElement* root = m_pRoot->Save(doc.get());
            if (!root)
                return false;
            // The element must come from this same document, since DOM refuses to append a node of
            // another one.
            top->appendChild(root);
        }
        return ZyXml::Serialize(doc.get(), text);
    }
    catch (...)
    {
        // Xerces exceptions do not derive from std::exception, hence the catch of everything.
        return false;
    }
}

// Returns 1 when written, 0 without a file name or when the text cannot be built, and
// kSaveFailedNoAuthority when the writing fails. The text is complete before the file is touched,
// and the modify flag is cleared only on success.
int ZyFgcTree::Save()
{
    const std::string file = GetFileNameUtf8();
    if (file.empty())
        return 0;
    std::string text;
    if (!BuildText(text))
    {
        std::cerr << file << ": the template holds a text that cannot be written\n";
        return 0;
    }
    std::string error;
    if (!ZyEnCrypt::EncryptMemoryToFile(text, file, ZyEnCrypt::kProgramKey, &error))
    {
        std::cerr << error << '\n';
        ZyUserMessage::Show(ZyUserMessage::kNoAuthorityText);
        return kSaveFailedNoAuthority;
    }
    SetModifyFlag(false);
    return 1;
}

int ZyFgcTree::SaveAs(const wchar_t* path)
{
    // Set before the write, so the tree keeps the new path even if Save fails.
    SetUnicodeFileName(path);
    return Save();
}

// The caller owns the tree returned; null means that the file could not be loaded.
ZyFgcTree* ZyFgcTree::Read(const wchar_t* path)
{
    if (!path || !*path)
        return nullptr;
    const std::string file = ZyEnCrypt::ToUtf8(path);
    std::string plain;
    // Unscrambled in memory: no plain copy of the template ever reaches the disk.
    if (!ZyEnCrypt::DecryptFileToMemory(file, ZyEnCrypt::kProgramKey, plain))
    {
        std::cerr << file << ": not a readable template file\n";
        return nullptr;
    }
    ZyXml::DocumentPtr doc = ZyXml::ParseMemory(plain, file);
    if (!doc)
        return nullptr;
    try
    {
        const DOMElement* top = doc->getDocumentElement();
        if (!ZyXml::NameIs(top, kRootName) || !ZyCoreInfo::Read(top))
        {
            std::cerr << file << ": not a template of this program\n";
            return nullptr;
        }
        // Held by a unique_ptr until release, so an exception below frees the tree together with a
        // root already attached.
        auto tree = std::make_unique<ZyFgcTree>();
        std::string text;
        if (ZyXml::GetAttribute(top, "Name", text))
            tree->SetName(text);
        if (ZyXml::GetAttribute(top, "Author", text))
            tree->SetAuthor(text);
        if (ZyXml::GetAttribute(top, "Language", text))
            tree->SetLanguage(text);
        if (ZyXml::GetAttribute(top, "Version", text))
            tree->SetVersion(text);
        if (ZyXml::GetAttribute(top, "Comment", text))
            tree->SetComment(text);

        ZyFgcReadState state;
        DOMNodeList* found = top->getElementsByTagName(XStr("ZyFgcElementNode").unicodeForm());
        // The list is in document order, where a parent precedes its children, so item 0 is the
        // outermost node.
        if (found && found->getLength() > 0)
            tree->m_pRoot = ZyFgcElementNode::Read(found->item(0), state);
        // Known to the link pass, so that a link to the root is refused as
        // the cycle it is.
        if (tree->m_pRoot)
            state.m_mapIDWithNode.emplace(tree->m_pRoot->GetGuid(), tree->m_pRoot);
        ZyFgcNode::AdjustRequest(state);

        // Taken after the reading and the link pass, which share `state`, so that reports from
        // either are included.
        tree->m_listLoadReport = state.TakeReport();
        for (const std::string& line : tree->m_listLoadReport)
            std::cerr << file << ": " << line << '\n';
        tree->SetUnicodeFileName(path);
        // Comes last, so that a tree just loaded counts as unmodified whatever the setters above
        // did.
        tree->SetModifyFlag(false);
        return tree.release();
    }
    catch (...)
    {
        std::cerr << file << ": An error occurred during parsing\n";
        return nullptr;
    }
}
