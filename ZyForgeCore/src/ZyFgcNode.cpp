#include "ZyFgcNode.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <xercesc/util/XMLException.hpp>

#include "ElementTypeCode.h"
#include "FgcNodeTypeCode.h"
#include "FgcRegulationCode.h"
#include "XStr.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyFgcAttributeNode.h"
#include "ZyFgcCaseNode.h"
#include "ZyFgcCustomNode.h"
#include "ZyFgcElementNode.h"
#include "ZyFgcEnumerators.h"
#include "ZyFgcFileNode.h"
#include "ZyFgcIdentifierRules.h"
#include "ZyFgcKinds.h"
#include "ZyFgcLeafNode.h"
#include "ZyFgcMethodNode.h"
#include "ZyFgcParameterNode.h"
#include "ZyFgcStateMachine.h"
#include "ZyFgcReadState.h"
#include "ZyFgcRotativeNode.h"
#include "ZyFgcTypeNames.h"
#include "ZyFgcTypeParameters.h"
#include "ZyMethod.h"
#include "ZyPackage.h"
#include "ZyPara.h"
#include "ZyXml.h"
#include "ZyvaneModel.h"

using namespace xercesc;

// Template nodes count in their own range, apart from model objects.
std::uint32_t ZyFgcNode::m_lIDCount = 0x8FFFFFFF;

const char* const ZyFgcNode::m_strNodeNameList[15] = {
    "ZyFgcElementNode", "ZyFgcAttributeNode", "ZyFgcCaseNode", "ZyFgcCustomNode", "ZyFgcLeafNode",
    "ZyFgcMethodNode",  "ZyFgcParameterNode", "ZyFgcRotativeNode", "ZyFgcFileNode", "ZyFgcNodeLink",
    "",                 "",                   "",                  "",              "",
};

namespace {

// A variable's number: the characters after a "?" read the way atoi reads
// them (leading blanks, a sign, digits up to the first other character).
int ReadVariableNumber(std::string_view digits)
{
    std::size_t at = 0;
    while (at < digits.size() && std::isspace(static_cast<unsigned char>(digits[at])))
        ++at;
    bool negative = false;
    if (at < digits.size() && (digits[at] == '+' || digits[at] == '-'))
        negative = digits[at++] == '-';
    int value = 0;
    for (; at < digits.size() && std::isdigit(static_cast<unsigned char>(digits[at])); ++at)
        value = value * 10 + (digits[at] - '0');
    return negative ? -value : value;
}

bool IsModel(const ZyRoot* object)
{
    return object && object->GetType() == TypeModel;
}

// The package that holds `object`; a package holds itself.
ZyPackage* PackageOf(ZyObjectRoot* object)
{
    if (object->GetType() == TypePackage)
        return dynamic_cast<ZyPackage*>(object);
    return object->GetParentPkg();
}

ZyvaneModel* OwningModel(ZyRoot* object)
{
    if (IsModel(object))
        return dynamic_cast<ZyvaneModel*>(object);
    ZyObjectRoot* element = dynamic_cast<ZyObjectRoot*>(object);
    ZyPackage* package = element ? PackageOf(element) : nullptr;
    return package ? package->GetModel() : nullptr;
}

// Templates are outside input: a tab count beyond any real indentation
// would only serve to blow up the generated text.
constexpr int kMaxTabNum = 256;

// An operation body with LF line ends, every line led by `tabs` tabs; a
// final line break does not start an indented empty line.
std::string IndentBody(std::string body, int tabs)
{
    if (body.empty())
        return body;
    ZyFgcNode::string_replace(body, "\r\n", "\n");
    if (tabs <= 0)
        return body;
    const std::string indent(static_cast<std::size_t>(std::min(tabs, kMaxTabNum)), '\t');
    body.insert(0, indent);
    const bool finalBreak = body.back() == '\n';
    if (finalBreak)
        body.pop_back();
    ZyFgcNode::string_replace(body, "\n", "\n" + indent);
    if (finalBreak)
        body.push_back('\n');
    return body;
}

// "public " for a public class, then "abstract ", or else "sealed " for a
// final one.
std::string ClassModifiers(const ZyClass& cls)
{
    const int flags = cls.GetAttr();
    std::string text;
    if ((flags & VisibilityMask) == VisibilityPublic)
        text = "public ";
    if (flags & FlagAbstract)
        text += "abstract ";
    else if (flags & FlagFinal)
        text += "sealed ";
    return text;
}

// The value of `enumerator` among the class's attributes as C counts it:
// its own initial value; else the last one given before it plus the steps
// from there ("(1 << 4) + 2" unless that value is a decimal number); else
// its place, counted from 0.
std::string EnumeratorValue(const ZyClass& cls, const ZyAttribute& enumerator)
{
    const auto& attributes = cls.m_vecAttributes;
    const auto found = std::find(attributes.begin(), attributes.end(), &enumerator);
    if (found == attributes.end())
        return enumerator.GetInitialValue();
    long long steps = 0;
    for (auto at = found;; --at, ++steps)
    {
        const std::string& given = (*at)->GetInitialValue();
        const std::size_t first = given.find_first_not_of(" \t");
        if (first != std::string::npos)
        {
            const std::string value = given.substr(first, given.find_last_not_of(" \t") - first + 1);
            if (steps == 0)
                return value;
            const std::size_t digits = value.find_first_not_of("0123456789", value[0] == '-' ? 1 : 0);
            const bool decimal = digits == std::string::npos && value.size() < 18 && value != "-" &&
                                 (value.size() == 1 || value[value[0] == '-' ? 1 : 0] != '0');
            if (decimal)
                return std::to_string(std::stoll(value) + steps);
            return "(" + value + ") + " + std::to_string(steps);
        }
        if (at == attributes.begin())
            return std::to_string(steps);
    }
}

// Where a model object's name stands when code uses it; none for a
// relation, whose name templates write as text (an event name), not as an
// identifier.
bool PlaceOfObject(const ZyRoot* object, ZyFgcIdentifierRules::Place& place)
{
    switch (object->GetType())
    {
    case TypeModel:
    case TypePackage: place = ZyFgcIdentifierRules::Place::Type; return true;
    case TypeClass:
    case TypeInterface:
    {
        // Outside a namespace the class is declared beside the language's
        // own top-level names.
        const ZyPackage* package = dynamic_cast<const ZyObjectRoot&>(*object).GetParentPkg();
        place = package && package->GetUseNamespace() ? ZyFgcIdentifierRules::Place::Type
                                                      : ZyFgcIdentifierRules::Place::TopLevelType;
        return true;
    }
    default:
        place = ZyFgcIdentifierRules::Place::Field;
        return object->GetType() < TypeAssociationRelation;
    }
}

// Joins the parts of a full code name while they are made identifiers: no
// name a modeller types holds it.
const std::string kPartMark = "\x1f";

} // namespace

ZyFgcNode::ZyFgcNode()
{
    // Every construction takes a number, also that of a node whose
    // identifier a reader then replaces with the stored one.
    m_guid.SetGuid(m_lIDCount);
    ++m_lIDCount;
}

ZyFgcNode::ZyFgcNode(const ZyFgcNode& other)
    : m_iType(other.m_iType)
    , m_pUMLObj(other.m_pUMLObj)
{
}

ZyFgcNode& ZyFgcNode::operator=(const ZyFgcNode& other)
{
    if (this != &other)
    {
        m_iType = other.m_iType;
        m_pUMLObj = other.m_pUMLObj;
    }
    return *this;
}

ZyFgcNode::~ZyFgcNode()
{
    // Nodes whose last use goes are freed from a list, not by recursion:
    // shared children can chain as many nodes as a file holds, however
    // shallow its nesting, and a recursive free would follow that chain.
    std::vector<ZyFgcNode*> unused;
    ReleaseChildren(unused);
    while (!unused.empty())
    {
        ZyFgcNode* node = unused.back();
        unused.pop_back();
        node->ReleaseChildren(unused);
        delete node;
    }
}

void ZyFgcNode::ReleaseChildren(std::vector<ZyFgcNode*>& unused)
{
    for (ZyFgcNode* child : m_listChild)
    {
        if (child->SubUsed() <= 0)
            unused.push_back(child);
        else if (child->m_pParent == this)
            // The child lives on in another list; it must not keep pointing
            // at freed memory. The next save gives it a new owner.
            child->m_pParent = nullptr;
    }
    m_listChild.clear();
}

int ZyFgcNode::SetType(int type)
{
    m_iType = type;
    return m_iType;
}

int ZyFgcNode::SetGuid(const ZyGuid& guid)
{
    m_guid = guid;
    return 0;
}

ZyFgcNode* ZyFgcNode::SetParent(ZyFgcNode* parent)
{
    ZyFgcNode* previous = m_pParent;
    m_pParent = parent;
    return previous;
}

void ZyFgcNode::InsertChild(ZyFgcNode* child, ChildList::iterator where)
{
    m_listChild.insert(where, child);
    child->AddUsed();
    child->m_pUMLObj = m_pUMLObj;
    if (!child->m_pParent)
        child->m_pParent = this;
}

void ZyFgcNode::AppendChild(ZyFgcNode* child)
{
    InsertChild(child, m_listChild.end());
}

int ZyFgcNode::AddChild(ZyFgcNode* child, ZyFgcNode* before)
{
    if (!child || child->Reaches(this))
        return 0;
    auto where = m_listChild.end();
    if (before)
        for (auto it = m_listChild.begin(); it != m_listChild.end(); ++it)
            if (*it == before)
            {
                where = it;
                break;
            }
    InsertChild(child, where);
    return 1;
}

int ZyFgcNode::AddChildInPos(ZyFgcNode* child, int position)
{
    if (!child || child->Reaches(this))
        return 0;
    auto where = m_listChild.end();
    if (position >= 1)
    {
        where = m_listChild.begin();
        for (int number = 1; number < position && where != m_listChild.end(); ++number)
            ++where;
    }
    InsertChild(child, where);
    return 1;
}

int ZyFgcNode::IsElementNode() const
{
    switch (m_iType)
    {
    case FgcNodeLeaf:
    case FgcNodeRotative:
    case FgcNodeCase:
    case FgcNodeFile:
    case FgcNodeCustom:
        return 0;
    default:
        return 1;
    }
}

int ZyFgcNode::IsLinkSon(const ZyFgcNode* node) const
{
    return node && node->m_pParent != this ? 1 : 0;
}

bool ZyFgcNode::Reaches(const ZyFgcNode* node) const
{
    if (!node)
        return false;
    // Shared children make the graph a DAG: remember what was seen, so the
    // search stays linear however often a node is shared.
    std::vector<const ZyFgcNode*> pending{this};
    std::unordered_set<const ZyFgcNode*> seen{this};
    while (!pending.empty())
    {
        const ZyFgcNode* current = pending.back();
        pending.pop_back();
        if (current == node)
            return true;
        for (const ZyFgcNode* child : current->m_listChild)
            if (seen.insert(child).second)
                pending.push_back(child);
    }
    return false;
}

ZyFgcNode* ZyFgcNode::FindFirstElementNode(int type)
{
    if (m_iType == type)
        return this;
    for (ZyFgcNode* child : m_listChild)
        if (child->m_pParent == this)
            if (ZyFgcNode* found = child->FindFirstElementNode(type))
                return found;
    return nullptr;
}

int ZyFgcNode::GetNodeNameIndex(const std::string& name)
{
    for (int index = 0; index < 15 && m_strNodeNameList[index][0] != '\0'; ++index)
        if (name == m_strNodeNameList[index])
            return index;
    return -1;
}

void ZyFgcNode::string_replace(std::string& text, const std::string& search, const std::string& replacement)
{
    if (search.empty())
        return;
    std::size_t position = 0;
    while ((position = text.find(search, position)) != std::string::npos)
    {
        text.replace(position, search.size(), replacement);
        position += replacement.size();
    }
}

DOMElement* ZyFgcNode::Save(DOMDocument*)
{
    return nullptr;
}

DOMElement* ZyFgcNode::SaveElement(DOMDocument* doc, int nameIndex)
{
    DOMElement* element = nullptr;
    try
    {
        element = doc->createElement(XStr(m_strNodeNameList[nameIndex]).unicodeForm());
        SaveOwnAttributes(element);
        if (Save(element))
            return element;
    }
    catch (...)
    {
    }
    if (element)
        element->release();
    return nullptr;
}

int ZyFgcNode::Save(DOMElement* element)
{
    DOMDocument* doc = element->getOwnerDocument();
    if (!m_strInfo.empty())
        ZyXml::SetAttribute(element, "Info", m_strInfo);
    ZyXml::SetIntAttribute(element, "Type", m_iType);
    DOMElement* guid = m_guid.Save(doc);
    if (!guid)
        return 0;
    element->appendChild(guid);

    std::unordered_set<const ZyFgcNode*> writtenInFull;
    for (ZyFgcNode* child : m_listChild)
    {
        // A child whose owner was destroyed is owned by the first node that
        // still lists it, so that it is written in full somewhere.
        if (!child->m_pParent)
            child->m_pParent = this;
        // An owned child listed twice is written in full once: two full
        // copies would read back as two nodes with one identifier.
        DOMElement* childElement = nullptr;
        if (child->m_pParent == this && writtenInFull.insert(child).second)
            childElement = child->Save(doc);
        else
            childElement = child->SaveAsLink(doc);
        // A part that cannot be written fails the whole save rather than
        // silently leaving it out of the file.
        if (!childElement)
            return 0;
        element->appendChild(childElement);
    }
    return 1;
}

DOMElement* ZyFgcNode::SaveAsLink(DOMDocument* doc) const
{
    DOMElement* element = nullptr;
    try
    {
        element = doc->createElement(XStr(m_strNodeNameList[kLinkNameIndex]).unicodeForm());
        DOMElement* guid = m_guid.Save(doc);
        if (guid)
        {
            element->appendChild(guid);
            return element;
        }
    }
    catch (...)
    {
    }
    if (element)
        element->release();
    return nullptr;
}

const DOMElement* ZyFgcNode::ElementNamed(const DOMNode* xml, int nameIndex)
{
    if (!xml || xml->getNodeType() != DOMNode::ELEMENT_NODE || !ZyXml::NameIs(xml, m_strNodeNameList[nameIndex]))
        return nullptr;
    return static_cast<const DOMElement*>(xml);
}

bool ZyFgcNode::ReadFrame(ZyFgcNode* node, const DOMElement* element, ZyFgcReadState& state)
{
    if (state.m_iDepth >= kMaxNodeDepth)
    {
        state.Report("a template node nested deeper than " + std::to_string(kMaxNodeDepth) +
                     " levels was left out with its subtree");
        return false;
    }
    ++state.m_iDepth;
    struct Leave
    {
        int& depth;
        ~Leave() { --depth; }
    } leave{state.m_iDepth};

    try
    {
        node->ReadOwnAttributes(element);
    }
    catch (const XMLException&)
    {
        state.Report("a template node (" + ZyXml::NodeName(element) +
                     ") with unreadable attributes was left out with its subtree");
        return false;
    }
    return Read(node, element, state) != 0;
}

int ZyFgcNode::Read(ZyFgcNode* node, const DOMElement* element, ZyFgcReadState& state)
{
    if (!node || !element)
        return 0;
    std::string text;
    if (ZyXml::GetAttribute(element, "Info", text))
        node->m_strInfo = text;
    if (ZyXml::GetAttribute(element, "Type", text))
        node->m_iType = ZyXml::ParseAtoi(text);

    // Files written by Save have the node's own "Guid" first. A node without
    // one keeps its new identifier: a "Guid" further down is a child's. Only
    // the direct children are searched; a search of the whole subtree at
    // every node made reading quadratic in the nesting depth.
    if (const DOMElement* guid = ZyXml::FirstChildElement(element, "Guid"))
    {
        ZyGuid::Read(guid, node->m_guid);
        if (node->m_guid.IsNull())
        {
            state.Report("a template node (" + ZyXml::NodeName(element) +
                         ") with a null identifier was left out with its subtree");
            return 0;
        }
    }
    node->ReadChildren(element, state);
    return 1;
}

ZyFgcNode* ZyFgcNode::ReadChild(int nameIndex, const DOMNode* xml, ZyFgcReadState& state)
{
    switch (nameIndex)
    {
    case ZyFgcElementNode::kNameIndex: return ZyFgcElementNode::Read(xml, state);
    case ZyFgcAttributeNode::kNameIndex: return ZyFgcAttributeNode::Read(xml, state);
    case ZyFgcCaseNode::kNameIndex: return ZyFgcCaseNode::Read(xml, state);
    case ZyFgcCustomNode::kNameIndex: return ZyFgcCustomNode::Read(xml, state);
    case ZyFgcLeafNode::kNameIndex: return ZyFgcLeafNode::Read(xml, state);
    case ZyFgcMethodNode::kNameIndex: return ZyFgcMethodNode::Read(xml, state);
    case ZyFgcParameterNode::kNameIndex: return ZyFgcParameterNode::Read(xml, state);
    case ZyFgcRotativeNode::kNameIndex: return ZyFgcRotativeNode::Read(xml, state);
    case ZyFgcFileNode::kNameIndex: return ZyFgcFileNode::Read(xml, state);
    default: return nullptr;
    }
}

void ZyFgcNode::ReadChildren(const DOMElement* element, ZyFgcReadState& state)
{
    // Children are appended without the cycle check: a node read here is
    // new, and a node in m_mapIDWithNode is complete, so neither can reach a
    // node whose element is still being read. Links that wait for their
    // target are checked when AdjustRequest inserts them.
    for (const DOMNode* xml = element->getFirstChild(); xml; xml = xml->getNextSibling())
    {
        if (xml->getNodeType() != DOMNode::ELEMENT_NODE)
            continue;
        const std::string name = ZyXml::NodeName(xml);
        const int index = GetNodeNameIndex(name);
        if (index == kLinkNameIndex)
        {
            ZyGuid target;
            ReadLinkNode(xml, target);
            if (target.IsNull())
            {
                state.Report("a link without an identifier was left out");
                continue;
            }
            auto found = state.m_mapIDWithNode.find(target);
            if (found != state.m_mapIDWithNode.end())
                AppendChild(found->second);
            else
                state.m_listRequestInfo.push_back({this, GetChildNodeCount() + 1, target});
        }
        else if (index >= 0)
        {
            if (ZyFgcNode* child = ReadChild(index, xml, state))
            {
                AppendChild(child);
                state.m_mapIDWithNode.emplace(child->m_guid, child);
            }
        }
        else if (name != "Guid")
            state.Report("an unknown element \"" + name + "\" in a template node was skipped");
    }
}

void ZyFgcNode::ReadLinkNode(const DOMNode* node, ZyGuid& guid)
{
    if (!node || node->getNodeType() != DOMNode::ELEMENT_NODE || !ZyXml::NameIs(node, m_strNodeNameList[kLinkNameIndex]))
        return;
    if (const DOMElement* found = ZyXml::FirstChildElement(node, "Guid"))
        ZyGuid::Read(found, guid);
}

int ZyFgcNode::AdjustRequest(ZyFgcReadState& state)
{
    int result = 1;
    // Links of one parent are recorded in document order, each at the place
    // counted without the links still waiting before it; adding the number
    // already restored puts every one back where the file had it.
    std::unordered_map<ZyFgcNode*, int> restored;
    for (const ZyFgcRequestNodeInfo& request : state.m_listRequestInfo)
    {
        auto found = state.m_mapIDWithNode.find(request.m_guidTarget);
        if (found == state.m_mapIDWithNode.end())
        {
            state.Report("a link to node " + ZyFgcReadState::GuidText(request.m_guidTarget) +
                         ", which the template does not hold, was left out");
            result = 0;
            continue;
        }
        int& done = restored[request.m_pParent];
        if (!request.m_pParent->AddChildInPos(found->second, request.m_iPosition + done))
        {
            state.Report("a link to node " + ZyFgcReadState::GuidText(request.m_guidTarget) +
                         " from itself or from below it was left out");
            result = 0;
            continue;
        }
        ++done;
    }
    state.m_listRequestInfo.clear();
    return result;
}

std::string ZyFgcNode::GetRegulationData(int code)
{
    std::string text;
    AppendRegulationData(code, text);
    return text;
}

void ZyFgcNode::AppendRegulationData(int code, std::string& out)
{
    ZyRoot* object = m_pUMLObj;
    // The model is no package member: the variables that read names and
    // paths inside the package tree give nothing for it. Found only for the
    // variables that need them, since most text reads none of them.
    const auto packageMember = [](ZyRoot* bound) {
        return IsModel(bound) ? nullptr : dynamic_cast<ZyObjectRoot*>(bound);
    };
    // Members are bound to leaves only; a file-name rule never sees them.
    const ZyFgcLeafNode* leaf = AsKind<ZyFgcLeafNode>(this);
    const ZyMethod* method = leaf ? leaf->GetMethod() : nullptr;
    const ZyAttribute* attribute = leaf ? leaf->GetAttribute() : nullptr;
    const ZyPara* para = leaf ? leaf->GetPara() : nullptr;

    switch (code)
    {
    case FgcVarFullCodeName:
    case FgcVarFullCodeNameUnderscore:
    case FgcVarModelCodeName:
    case FgcVarRelativePath:
    case FgcVarStereoType:
    case FgcVarPackagePathDot:
    case FgcVarPackagePathUnderscore:
    case FgcVarPackagePathColons:
    case FgcVarPackagePathModules:
    case FgcVarRelativeFilePath:
        out += GetPackageMemberData(code, packageMember(object), packageMember(m_pSuperiorUMLObj), leaf != nullptr);
        return;
    case FgcVarCodeName:
        if (object)
            AppendObjectName(object, out);
        return;
    case FgcVarSuperiorCodeName:
        if (m_pSuperiorUMLObj)
            AppendObjectName(m_pSuperiorUMLObj, out);
        return;
    case FgcVarReturnType:
        if (method)
            AppendType(method->GetReturnType(), out);
        return;
    case FgcVarReturnTypeAndBlank:
        if (method && method->GetReturnType().find_first_not_of(" \t") != std::string::npos)
        {
            AppendType(method->GetReturnType(), out);
            out += ' ';
        }
        return;
    case FgcVarMethodCodeName:
        if (method)
            AppendName(method->GetCodeName(), ZyFgcIdentifierRules::Place::Method, out);
        return;
    case FgcVarMethodBody:
        if (method)
            out += IndentBody(method->GetContent(), leaf->GetTabNum());
        return;
    case FgcVarAttributeType:
        if (attribute)
            AppendType(attribute->GetType(), out);
        return;
    case FgcVarAttributeCodeName:
        if (attribute)
            AppendName(attribute->GetCodeName(), ZyFgcIdentifierRules::Place::Field, out);
        return;
    case FgcVarAttributeInitialValue:
        if (attribute)
            out += m_pIdentifierRules ? m_pIdentifierRules->Literal(attribute->GetInitialValue())
                                      : attribute->GetInitialValue();
        return;
    case FgcVarParaType:
        // A template parameter's type is the kind of parameter ("class",
        // "int"), no type of the model.
        if (para && method)
            AppendType(para->GetType(), out);
        else if (para)
            out += para->GetType();
        return;
    case FgcVarParaCodeName:
        if (para)
            AppendName(para->GetCodeName(), ZyFgcIdentifierRules::Place::Parameter, out);
        return;
    case FgcVarParaDefaultValue:
        if (para)
            out += m_pIdentifierRules ? m_pIdentifierRules->Literal(para->GetDefaultValue()) : para->GetDefaultValue();
        return;
    case FgcVarActionCodeName:
        if (leaf && leaf->GetAction())
        {
            auto* package = dynamic_cast<ZyPackage*>(object);
            if (const auto* member = dynamic_cast<ZyObjectRoot*>(object); member && !package)
                package = member->GetParentPkg();
            out += ZyFgcStateMachine::ActionIdentifier(*leaf->GetAction(), package, m_pIdentifierRules);
        }
        return;
    case FgcVarEnumeratorValue:
        if (attribute)
            if (const ZyClass* cls = As<ZyClass>(object))
                out += EnumeratorValue(*cls, *attribute);
        return;
    case FgcVarMacroBody:
    case FgcVarAliasedType:
        if (method)
        {
            std::string body = IndentBody(method->GetContent(), 0);
            body.erase(body.find_last_not_of(" \t\r\n") + 1);
            string_replace(body, "\n", " \\\n\t");
            if (code == FgcVarAliasedType)
                AppendType(body, out);
            else
                out += body;
        }
        return;
    case FgcVarEnumeratorName:
        if (attribute)
            AppendName(attribute->GetCodeName(),
                       m_pIdentifierRules ? m_pIdentifierRules->EnumeratorPlace() : ZyFgcIdentifierRules::Place::Field,
                       out);
        return;
    case FgcVarEnumeratorOwnName:
        if (attribute)
        {
            AppendName(attribute->GetCodeName(), ZyFgcIdentifierRules::Place::Field, out);
            if (const ZyClass* cls = As<ZyClass>(object);
                cls && ZyFgcEnumerators::TakenBefore(*cls, *attribute, m_pIdentifierRules))
                out += '_';
        }
        return;
    case FgcVarTypeParameters:
        if (const ZyClass* cls = leaf ? As<ZyClass>(object) : nullptr)
        {
            const char* separator = "";
            for (const ZyPara* type : ZyFgcTypeParameters::Of(*cls))
            {
                out += separator;
                AppendName(type->GetCodeName(), ZyFgcIdentifierRules::Place::Parameter, out);
                separator = ", ";
            }
        }
        return;
    case FgcVarClassModifiers:
        if (leaf)
            if (const ZyClass* cls = As<ZyClass>(object))
                out += ClassModifiers(*cls);
        return;
    default:
        return;
    }
}

void ZyFgcNode::AppendName(const std::string& name, ZyFgcIdentifierRules::Place place, std::string& out) const
{
    if (m_pIdentifierRules)
        out += m_pIdentifierRules->Identifier(name, place);
    else
        out += name;
}

void ZyFgcNode::AppendObjectName(ZyRoot* object, std::string& out) const
{
    ZyFgcIdentifierRules::Place place;
    if (PlaceOfObject(object, place))
        AppendName(object->GetCodeName(), place, out);
    else
        out += object->GetCodeName();
}

void ZyFgcNode::AppendType(const std::string& type, std::string& out)
{
    const auto* element = IsModel(m_pUMLObj) ? nullptr : dynamic_cast<const ZyObjectRoot*>(m_pUMLObj);
    if (!m_pIdentifierRules || !element)
    {
        out += type;
        return;
    }
    ZyFgcTypeNames unindexed;
    out += (m_pTypeNames ? *m_pTypeNames : unindexed).Written(*element, type, *m_pIdentifierRules);
}

std::string ZyFgcNode::GetPackageMemberData(int code, ZyObjectRoot* element, ZyObjectRoot* superior, bool leaf)
{
    ZyRoot* object = m_pUMLObj;
    const ZyFgcIdentifierRules* rules = m_pIdentifierRules;
    // A path of code names, `build` given its separator; with rules, each
    // part as an identifier, so that a folder and the name that code finds
    // it by stay one.
    const auto namePath = [rules](const auto& build, const std::string& separator,
                                  ZyFgcIdentifierRules::Place place = ZyFgcIdentifierRules::Place::PathPart) {
        if (!rules)
            return std::string(build(separator));
        std::string text = rules->NamePath(build(kPartMark), kPartMark, place);
        string_replace(text, kPartMark, separator);
        return text;
    };
    const auto fullCodeName = [](ZyObjectRoot* named) {
        return [named](const std::string& separator) -> std::string { return named->GetFullCodeName(separator); };
    };
    switch (code)
    {
    case FgcVarFullCodeName:
        return element ? namePath(fullCodeName(element), kPathSeparator) : std::string();
    case FgcVarFullCodeNameUnderscore:
        return element ? namePath(fullCodeName(element), "_") : std::string();
    case FgcVarModelCodeName:
    {
        if (!object || (element && element->IsInLibrary()))
            return std::string();
        ZyvaneModel* model = OwningModel(object);
        std::string name;
        if (model)
            AppendName(model->GetCodeName(), ZyFgcIdentifierRules::Place::Type, name);
        return name;
    }
    case FgcVarRelativePath:
        if (!element || !superior)
            return std::string();
        return namePath(
            [element, superior](const std::string& separator) -> std::string {
                return superior->GetRelativePath(element, separator);
            },
            kPathSeparator);
    case FgcVarStereoType:
        return element ? element->GetStereoType() : std::string();
    case FgcVarRelativeFilePath:
    {
        if (!element || !superior)
            return std::string();
        const auto parts = [](const std::string& path) {
            std::vector<std::string> list;
            for (std::size_t start = 0;;)
            {
                const std::size_t end = path.find('/', start);
                list.push_back(path.substr(start, end == std::string::npos ? end : end - start));
                if (end == std::string::npos)
                    return list;
                start = end + 1;
            }
        };
        const std::vector<std::string> target = parts(namePath(fullCodeName(element), "/"));
        std::vector<std::string> from = parts(namePath(fullCodeName(superior), "/"));
        from.pop_back();
        std::size_t common = 0;
        while (common < from.size() && common + 1 < target.size() && from[common] == target[common])
            ++common;
        std::string path;
        for (std::size_t up = common; up < from.size(); ++up)
            path += "../";
        for (std::size_t at = common; at < target.size(); ++at)
            path += (at > common ? "/" : "") + target[at];
        return path;
    }
    case FgcVarPackagePathDot:
    case FgcVarPackagePathUnderscore:
    case FgcVarPackagePathColons:
    case FgcVarPackagePathModules:
    {
        ZyPackage* package = leaf && element ? PackageOf(element) : nullptr;
        if (!package)
            return std::string();
        if (code == FgcVarPackagePathDot || code == FgcVarPackagePathUnderscore)
            return namePath(fullCodeName(package), code == FgcVarPackagePathDot ? "." : "_");
        // Ruby's modules are constants; a Perl package path is no more than
        // a path.
        std::string path = namePath(fullCodeName(package), "::",
                                    code == FgcVarPackagePathModules ? ZyFgcIdentifierRules::Place::Type
                                                                     : ZyFgcIdentifierRules::Place::PathPart);
        // The outermost module is declared at the top level.
        if (code == FgcVarPackagePathModules && rules)
        {
            const std::size_t end = path.find("::");
            const std::string first = path.substr(0, end);
            path.replace(0, first.size(), rules->Identifier(first, ZyFgcIdentifierRules::Place::TopLevelType));
        }
        if (code == FgcVarPackagePathModules)
            for (std::size_t at = 0; at < path.size(); ++at)
                if ((at == 0 || path[at - 1] == ':') && path[at] >= 'a' && path[at] <= 'z')
                    path[at] = static_cast<char>(path[at] - 'a' + 'A');
        return path;
    }
    default:
        return std::string();
    }
}

std::string ZyFgcNode::ExpandRegulation(const std::string& text)
{
    std::string result;
    AppendExpanded(text, result);
    return result;
}

void ZyFgcNode::AppendExpanded(const std::string& text, std::string& out)
{
    if (text.find('?') == std::string::npos)
    {
        out += text;
        return;
    }
    std::vector<RegulationPiece> pieces;
    SplitRegulation(text, pieces);
    AppendPieces(text, pieces, out);
}

void ZyFgcNode::SplitRegulation(const std::string& text, std::vector<RegulationPiece>& pieces)
{
    pieces.clear();
    std::size_t at = 0;
    std::size_t mark = text.find('?');
    while (mark != std::string::npos)
    {
        if (mark > at)
            pieces.push_back({at, mark - at, false, 0});
        // A "?" at the very end has no number: it is dropped.
        if (mark + 1 >= text.size())
            return;
        const std::size_t digits = std::min<std::size_t>(2, text.size() - mark - 1);
        pieces.push_back({mark, 1 + digits, true, ReadVariableNumber(std::string_view(text).substr(mark + 1, digits))});
        at = mark + 1 + digits;
        mark = text.find('?', at);
    }
    if (at < text.size())
        pieces.push_back({at, text.size() - at, false, 0});
}

void ZyFgcNode::AppendPieces(const std::string& text, const std::vector<RegulationPiece>& pieces, std::string& out)
{
    for (const RegulationPiece& piece : pieces)
    {
        if (!piece.variable)
            out.append(text, piece.from, piece.length);
        else
            AppendRegulationData(piece.code, out);
    }
}

ZyDoc* ZyFgcNode::GetOwningDocument(ZyRoot* object)
{
    if (!object)
        return nullptr;
    if (IsModel(object))
        return dynamic_cast<ZyvaneModel*>(object);
    ZyObjectRoot* element = dynamic_cast<ZyObjectRoot*>(object);
    if (!element)
        return nullptr;
    if (element->IsInLibrary())
    {
        ZyPackage* package = PackageOf(element);
        return package ? package->GetTopPackage() : nullptr;
    }
    return OwningModel(object);
}
