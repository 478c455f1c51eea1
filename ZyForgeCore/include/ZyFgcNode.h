#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <xercesc/dom/DOM.hpp>

#include "ZyFgcIdentifierRules.h"
#include "ZyGuid.h"

class ZyDoc;
class ZyObjectRoot;
class ZyRoot;
class ZyFgcReadState;
class ZyFgcTypeNames;

// A node of a code-generation template. A node may stand in the child lists
// of several nodes (a shared child); the first node it was added to is its
// parent, owns it and writes it in full in the file, the others hold links.
// Children live as long as some child list refers to them (the use count).
// The node graph never has a cycle: AddChild refuses one and the reader
// drops links that would make one, so every walk of a tree ends.
class ZyFgcNode
{
public:
    using ChildList = std::list<ZyFgcNode*>;

    // Template files nest far less; deeper nodes of a file are left out, so
    // that reading, destroying and walking a tree stay within the stack.
    static constexpr int kMaxNodeDepth = 1000;

    // Element names of the node kinds in the template file, by index; the
    // entries after "ZyFgcNodeLink" are empty.
    static const char* const m_strNodeNameList[15];
    static constexpr int kLinkNameIndex = 9;

    ZyFgcNode();
    // A copy keeps the Type and the bound object only: no identifier (null
    // GUID), no parent, no children. It takes no number from the counter.
    ZyFgcNode(const ZyFgcNode& other);
    ZyFgcNode& operator=(const ZyFgcNode& other);
    // Releases one use of every child entry; a child whose last use goes is
    // deleted with it.
    virtual ~ZyFgcNode();

    // The node's kind: the index of its element name in m_strNodeNameList,
    // or -1 for the bare node.
    virtual int GetNameIndex() const { return -1; }
    // `node` as a node of `Kind`, or null when it is of another kind. The
    // engine asks this for every node it visits: a dynamic_cast across
    // libraries compares type names and cost a good part of a run.
    template <class Kind>
    static Kind* AsKind(ZyFgcNode* node)
    {
        return node && node->GetNameIndex() == Kind::kNameIndex ? static_cast<Kind*>(node) : nullptr;
    }
    template <class Kind>
    static const Kind* AsKind(const ZyFgcNode* node)
    {
        return node && node->GetNameIndex() == Kind::kNameIndex ? static_cast<const Kind*>(node) : nullptr;
    }

    int GetType() const { return m_iType; }
    int SetType(int type);
    const std::string& GetInfo() const { return m_strInfo; }
    void SetInfo(const std::string& info) { m_strInfo = info; }
    const ZyGuid& GetGuid() const { return m_guid; }
    ZyGuid& GetGuid() { return m_guid; }
    int SetGuid(const ZyGuid& guid);

    int GetUsed() const { return m_iUsed; }
    int AddUsed() { return ++m_iUsed; }
    int SubUsed() { return --m_iUsed; }
    ZyFgcNode* GetParent() const { return m_pParent; }
    ZyFgcNode* SetParent(ZyFgcNode* parent);

    ZyRoot* GetUMLObj() const { return m_pUMLObj; }
    // Both return the object bound before.
    ZyRoot* SetUMLObj(ZyRoot* object) { return std::exchange(m_pUMLObj, object); }
    ZyRoot* GetSuperiorUMLObj() const { return m_pSuperiorUMLObj; }
    ZyRoot* SetSuperiorUMLObj(ZyRoot* object) { return std::exchange(m_pSuperiorUMLObj, object); }
    // How the template's language writes names as identifiers; null writes
    // every name as it is. The engine binds it with the objects.
    const ZyFgcIdentifierRules* GetIdentifierRules() const { return m_pIdentifierRules; }
    void SetIdentifierRules(const ZyFgcIdentifierRules* rules) { m_pIdentifierRules = rules; }
    // The classifiers that type texts name, indexed once for a run; null
    // outside a run.
    ZyFgcTypeNames* GetTypeNames() const { return m_pTypeNames; }
    void SetTypeNames(ZyFgcTypeNames* names) { m_pTypeNames = names; }

    // The child list itself. Whoever edits it directly keeps use counts and
    // parents right and must not make a cycle.
    ChildList& GetListChild() { return m_listChild; }
    const ChildList& GetListChild() const { return m_listChild; }
    int GetChildNodeCount() const { return static_cast<int>(m_listChild.size()); }

    // Inserts `child` before the first entry equal to `before`, or appends it
    // when `before` is null or not listed. The first node a child is added to
    // becomes its parent. 0 for a null child and for a child that is this
    // node or one of its ancestors (it would make a cycle); else 1.
    int AddChild(ZyFgcNode* child, ZyFgcNode* before = nullptr);
    // The same at a 1-based position; a position below 1 or past the end
    // appends.
    int AddChildInPos(ZyFgcNode* child, int position);

    // 1 unless Type is leaf, rotative, case, file or custom.
    int IsElementNode() const;
    // 1 when this node lists `node` as a shared use (it is not its parent).
    int IsLinkSon(const ZyFgcNode* node) const;
    // True when `node` is this node or can be reached from it through child
    // lists, owned and shared entries alike.
    bool Reaches(const ZyFgcNode* node) const;
    // The first node whose Type is `type`: this node, else depth first
    // through the owned children in list order. Any node class can carry any
    // Type in a file, so callers check the class before using its fields.
    ZyFgcNode* FindFirstElementNode(int type);

    // The value of template variable `code` (FgcRegulationCode) for this
    // node's binding; empty for another code or when the binding lacks what
    // the variable reads.
    std::string GetRegulationData(int code);
    // The same, appended to `out`.
    void AppendRegulationData(int code, std::string& out);

    // Index of an element name in m_strNodeNameList (exact match), or -1.
    static int GetNodeNameIndex(const std::string& name);
    // Replaces every occurrence of `search`, never rescanning inserted text;
    // an empty search text changes nothing.
    static void string_replace(std::string& text, const std::string& search, const std::string& replacement);

    // The node's element with its owned subtree, to be appended by the
    // caller; null when it could not be built (the bare node has no element).
    virtual xercesc::DOMElement* Save(xercesc::DOMDocument* doc);
    // Writes Info, Type, the "Guid" element and the child entries into
    // `element`: owned children in full, each only once, other entries as
    // links. 0 when some part could not be built.
    virtual int Save(xercesc::DOMElement* element);
    // A "ZyFgcNodeLink" element holding this node's "Guid"; null on failure.
    xercesc::DOMElement* SaveAsLink(xercesc::DOMDocument* doc) const;

    // Reads Info, Type, the identifier and the children of `element` into
    // `node`. 0 when the node must be left out (its identifier is null).
    static int Read(ZyFgcNode* node, const xercesc::DOMElement* element, ZyFgcReadState& state);
    // Fills `guid` from the first "Guid" child of a "ZyFgcNodeLink" element.
    static void ReadLinkNode(const xercesc::DOMNode* node, ZyGuid& guid);
    // Inserts the links that were met before their targets, each at the
    // place it had in its parent's element. Links whose target is missing or
    // would make a cycle are left out and reported. 1 when all were restored.
    static int AdjustRequest(ZyFgcReadState& state);

    // The first GUID word of the next node constructed.
    static std::uint32_t GetIDCount() { return m_lIDCount; }
    static void SetIDCount(std::uint32_t count) { m_lIDCount = count; }

    // Separator of full code names and relative paths in generated text and
    // file names: this platform's.
    static constexpr const char* kPathSeparator = "/";

protected:
    // `text` with its variables expanded. Each "?" takes the two characters
    // after it as the variable's number, whatever they are, so a "?" never
    // stands for itself.
    std::string ExpandRegulation(const std::string& text);
    // The same, appended to `out`.
    void AppendExpanded(const std::string& text, std::string& out);
    // A text cut at its variables: a run of plain text, or a variable (its
    // number in `code`) and the characters it takes.
    struct RegulationPiece
    {
        std::size_t from;
        std::size_t length;
        bool variable;
        int code;
    };
    static void SplitRegulation(const std::string& text, std::vector<RegulationPiece>& pieces);
    // The pieces of `text` expanded, appended to `out`.
    void AppendPieces(const std::string& text, const std::vector<RegulationPiece>& pieces, std::string& out);
    // The document that owns `object`: the model itself, the top package of
    // a package library, or the model of the object's package; else null.
    static ZyDoc* GetOwningDocument(ZyRoot* object);

    // Builds the element named m_strNodeNameList[nameIndex] with the kind's
    // attributes and the common part.
    xercesc::DOMElement* SaveElement(xercesc::DOMDocument* doc, int nameIndex);
    virtual void SaveOwnAttributes(xercesc::DOMElement*) const {}
    // Attributes that are absent leave the constructor's defaults.
    virtual void ReadOwnAttributes(const xercesc::DOMElement*) {}

    // The read frame of every kind: null for a missing element or another
    // element name, else a new node of that kind with its subtree, or null
    // when the node is left out.
    template <class Kind>
    static Kind* ReadKind(const xercesc::DOMNode* xml, ZyFgcReadState& state, int nameIndex)
    {
        const xercesc::DOMElement* element = ElementNamed(xml, nameIndex);
        if (!element)
            return nullptr;
        // Owned until the read succeeds, so that an exception thrown below
        // releases the part of the subtree already read.
        std::unique_ptr<Kind> node(new Kind());
        if (!ReadFrame(node.get(), element, state))
            return nullptr;
        return node.release();
    }

private:
    // The variables that read the package tree, for the bound element and
    // superior object when they are package members.
    std::string GetPackageMemberData(int code, ZyObjectRoot* element, ZyObjectRoot* superior, bool leaf);
    // A name at `place`, as the identifier rules write it when there are any.
    void AppendName(const std::string& name, ZyFgcIdentifierRules::Place place, std::string& out) const;
    // An object's code name where code uses it.
    void AppendObjectName(ZyRoot* object, std::string& out) const;
    // A member's type text, with the model's classes it names as the
    // identifier rules write them when there are any.
    void AppendType(const std::string& type, std::string& out);
    static const xercesc::DOMElement* ElementNamed(const xercesc::DOMNode* xml, int nameIndex);
    static bool ReadFrame(ZyFgcNode* node, const xercesc::DOMElement* element, ZyFgcReadState& state);
    static ZyFgcNode* ReadChild(int nameIndex, const xercesc::DOMNode* xml, ZyFgcReadState& state);
    void ReadChildren(const xercesc::DOMElement* element, ZyFgcReadState& state);
    // Releases one use of every child entry and empties the list; children
    // whose last use went are added to `unused`, for the caller to free.
    void ReleaseChildren(std::vector<ZyFgcNode*>& unused);
    // Appends without the cycle check, for the reader: see ReadChildren.
    void AppendChild(ZyFgcNode* child);
    void InsertChild(ZyFgcNode* child, ChildList::iterator where);

    int m_iType = 0;
    int m_iUsed = 0;
    ZyFgcNode* m_pParent = nullptr;
    ZyRoot* m_pUMLObj = nullptr;
    ZyRoot* m_pSuperiorUMLObj = nullptr;
    const ZyFgcIdentifierRules* m_pIdentifierRules = nullptr;
    ZyFgcTypeNames* m_pTypeNames = nullptr;
    std::string m_strInfo;
    ZyGuid m_guid;
    ChildList m_listChild;

    static std::uint32_t m_lIDCount;
};
