#pragma once

// Helpers for the tests of template trees and template files.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "XmlTestSupport.h"
#include "ZyEnCrypt.h"
#include "ZyForgeCore.h"
#include "ZySafeFile.h"

namespace fgctest {

// A folder of its own for one test, removed afterwards.
class TempDir
{
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zyforge_XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~TempDir()
    {
        std::error_code ignored;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }
    std::wstring WideFile(const std::string& name) const { return ZyEnCrypt::ToWide(File(name)); }
    // Names of the entries in the folder, sorted, joined by spaces.
    std::string Entries() const
    {
        std::map<std::string, int> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            names[entry.path().filename().string()] = 1;
        std::string joined;
        for (const auto& [name, unused] : names)
            joined += (joined.empty() ? "" : " ") + name;
        return joined;
    }

private:
    std::string m_path;
};

// A node with a chosen identifier: word 1 as given, the others fixed.
template <class Kind>
Kind* Make(std::uint32_t id)
{
    Kind* node = new Kind();
    node->SetGuid(ZyGuid(id, 11, 22, 33));
    return node;
}

inline std::string KindLetter(const ZyFgcNode* node)
{
    if (dynamic_cast<const ZyFgcElementNode*>(node))
        return "E";
    if (dynamic_cast<const ZyFgcAttributeNode*>(node))
        return "A";
    if (dynamic_cast<const ZyFgcCaseNode*>(node))
        return "C";
    if (dynamic_cast<const ZyFgcCustomNode*>(node))
        return "U";
    if (dynamic_cast<const ZyFgcLeafNode*>(node))
        return "L";
    if (dynamic_cast<const ZyFgcMethodNode*>(node))
        return "M";
    if (dynamic_cast<const ZyFgcParameterNode*>(node))
        return "P";
    if (dynamic_cast<const ZyFgcRotativeNode*>(node))
        return "R";
    if (dynamic_cast<const ZyFgcFileNode*>(node))
        return "F";
    return "N";
}

inline int DefaultType(const std::string& letter)
{
    static const std::map<std::string, int> types = {{"E", 9}, {"A", 6}, {"C", 3}, {"U", 8}, {"L", 1},
                                                      {"M", 5}, {"P", 7}, {"R", 2}, {"F", 4}, {"N", 0}};
    return types.at(letter);
}

namespace detail {

inline void CollectOwned(const ZyFgcNode* node, std::map<std::uint32_t, const ZyFgcNode*>& owned)
{
    owned.emplace(node->GetGuid().GetWord(1), node);
    for (const ZyFgcNode* child : node->GetListChild())
        if (child->GetParent() == node)
            CollectOwned(child, owned);
}

inline std::string Describe(const ZyFgcNode* node, const std::map<std::uint32_t, const ZyFgcNode*>& owned)
{
    const std::string letter = KindLetter(node);
    std::string text = letter;
    if (node->GetType() != DefaultType(letter))
        text += std::to_string(node->GetType());
    text += "#" + std::to_string(node->GetGuid().GetWord(1));
    if (node->GetUsed() > 1)
        text += "*" + std::to_string(node->GetUsed());
    if (node->GetChildNodeCount() == 0)
        return text;
    text += "(";
    std::map<const ZyFgcNode*, int> seen;
    bool first = true;
    for (const ZyFgcNode* child : node->GetListChild())
    {
        if (!first)
            text += ",";
        first = false;
        if (child->GetParent() == node && seen[child]++ == 0)
            text += Describe(child, owned);
        else
        {
            // A link names its target; "!" marks one that is not the very
            // node written in full elsewhere in the tree.
            const std::uint32_t id = child->GetGuid().GetWord(1);
            auto found = owned.find(id);
            text += (found != owned.end() && found->second == child ? "^#" : "^!#") + std::to_string(id);
        }
    }
    return text + ")";
}

} // namespace detail

// The shape of a tree in one line: a kind letter (E element, A attribute,
// C case, U custom, L leaf, M method, P parameter, R rotative, F file), the
// Type when it is not the kind's own, "#" and GUID word 1, "*n" for a node
// with n uses, the children in parentheses and "^#id" for a shared use.
inline std::string Describe(const ZyFgcNode* node)
{
    if (!node)
        return "null";
    std::map<std::uint32_t, const ZyFgcNode*> owned;
    detail::CollectOwned(node, owned);
    return detail::Describe(node, owned);
}

// True when no node reaches itself through child lists.
inline bool IsAcyclic(const ZyFgcNode* root)
{
    std::map<const ZyFgcNode*, int> state; // 1 on the path, 2 done
    std::function<bool(const ZyFgcNode*)> visit = [&](const ZyFgcNode* node) {
        int& mark = state[node];
        if (mark == 1)
            return false;
        if (mark == 2)
            return true;
        mark = 1;
        for (const ZyFgcNode* child : node->GetListChild())
            if (!visit(child))
                return false;
        state[node] = 2;
        return true;
    };
    return !root || visit(root);
}

// Writes a template file in its scrambled form.
inline void WriteScrambled(const std::string& path, const std::string& xml)
{
    ASSERT_TRUE(ZyEnCrypt::EncryptMemoryToFile(xml, path, ZyEnCrypt::kProgramKey));
}

// The plain XML of a scrambled file, or "" when it is not one.
inline std::string PlainText(const std::string& path)
{
    std::string plain;
    if (!ZyEnCrypt::DecryptFileToMemory(path, ZyEnCrypt::kProgramKey, plain))
        return std::string();
    return plain;
}

// A template document around the given body, with a valid header block.
inline std::string TemplateXml(const std::string& body, const std::string& rootAttributes = std::string())
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ZyForgeCore" + rootAttributes +
           "><GenerateBy>ZyvaneDesigner</GenerateBy>" + body + "</ZyForgeCore>";
}

// `levels` elements named `name`, each inside the one before; the
// identifier of each has its level as word 1.
inline std::string NestedNodesXml(const std::string& name, int levels)
{
    std::string xml;
    for (int i = 1; i <= levels; ++i)
        xml += "<" + name + "><Guid ID1=\"" + std::to_string(i) + "\" ID2=\"0\" ID3=\"0\" ID4=\"0\"/>";
    for (int i = 0; i < levels; ++i)
        xml += "</" + name + ">";
    return xml;
}

// Reads one node element given as text, with a read state of its own.
inline ZyFgcNode* ReadSnippet(const std::string& xml, ZyFgcReadState& state)
{
    ZyXml::DocumentPtr doc = zytest::Parse(xml);
    if (!doc)
        return nullptr;
    const xercesc::DOMElement* element = doc->getDocumentElement();
    const int index = ZyFgcNode::GetNodeNameIndex(ZyXml::NodeName(element));
    ZyFgcNode* node = nullptr;
    switch (index)
    {
    case ZyFgcElementNode::kNameIndex: node = ZyFgcElementNode::Read(element, state); break;
    case ZyFgcAttributeNode::kNameIndex: node = ZyFgcAttributeNode::Read(element, state); break;
    case ZyFgcCaseNode::kNameIndex: node = ZyFgcCaseNode::Read(element, state); break;
    case ZyFgcCustomNode::kNameIndex: node = ZyFgcCustomNode::Read(element, state); break;
    case ZyFgcLeafNode::kNameIndex: node = ZyFgcLeafNode::Read(element, state); break;
    case ZyFgcMethodNode::kNameIndex: node = ZyFgcMethodNode::Read(element, state); break;
    case ZyFgcParameterNode::kNameIndex: node = ZyFgcParameterNode::Read(element, state); break;
    case ZyFgcRotativeNode::kNameIndex: node = ZyFgcRotativeNode::Read(element, state); break;
    case ZyFgcFileNode::kNameIndex: node = ZyFgcFileNode::Read(element, state); break;
    default: break;
    }
    if (node)
        ZyFgcNode::AdjustRequest(state);
    return node;
}

// The XML text of a node's element with its subtree.
inline std::string NodeXml(ZyFgcNode* node)
{
    ZyXml::DocumentPtr doc = zytest::NewDoc();
    xercesc::DOMElement* element = node->Save(doc.get());
    if (!element)
        return "null";
    doc->getDocumentElement()->appendChild(element);
    return zytest::ToXml(element);
}

// Counts the live instances of a node kind, to see when nodes are freed.
template <class Kind>
struct Counted : Kind
{
    Counted() { ++alive; }
    ~Counted() override { --alive; }
    static inline int alive = 0;
};

} // namespace fgctest
