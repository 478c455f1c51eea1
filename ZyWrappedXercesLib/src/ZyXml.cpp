/*
 * Wraps the Xerces-C DOM behind functions that take and return ordinary strings. Bytes come in
 * through ParseMemory, which hands them to Parse to build and tidy a tree, and go out through
 * Serialize; in between, callers read and change the tree with names given either wide or narrow.
 * Lookups by narrow name compare in place through Equals, while the setters convert names and
 * values with XStr. NewDocument, Parse and Serialize start the library themselves; the other
 * functions rely on nodes that already exist. Elements handed out belong to their document and end
 * with it.
 */
#include "ZyXml.h"

#include <cctype>
#include <cstdio>
#include <limits>
#include <mutex>
#include <vector>

#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/EntityResolver.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUniDefs.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "DOMTreeErrorReporter.h"
#include "StrX.h"
#include "XStr.h"

using namespace xercesc;

namespace {

// Every external entity or DTD resolves to nothing: files are read without them.
class NoExternalEntities : public EntityResolver
{
public:
    // A null result would hand the choice back to the parser, so a source of length zero is
    // returned instead. The parser takes ownership of the object.
    InputSource* resolveEntity(const XMLCh* const, const XMLCh* const) override
    {
        // The source points at this buffer without adopting it, so the buffer must outlive the
        // call; being static, it does.
        static const XMLByte empty[1] = {0};
        return new MemBufInputSource(empty, 0, "empty-entity", false);
    }
};

// Bound on entity expansions: the system's own files use none.
constexpr XMLSize_t kEntityExpansionLimit = 1000;

// Skips white space, takes at most one sign, then reads digits up to the first other character: "
// 42xyz" gives 42, while "- 5" gives no digits and returns false. Sign and magnitude are kept
// apart so that each caller can apply its own range.
bool ParseDigits(std::string_view text, bool& negative, std::uint64_t& magnitude, bool& overflow)
{
    std::size_t i = 0;
    // The cast matters: bytes above 0x7F may be negative as char, and the <cctype> functions are
    // undefined for such values.
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    {
        negative = text[i] == '-';
        ++i;
    }
    magnitude = 0;
    overflow = false;
    bool any = false;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
    {
        any = true;
        // Below this limit any next digit fits: 1844674407370955160 * 10 + 9 is still under the
        // 64-bit maximum. Once the limit is passed, magnitude stops changing, so the remaining
        // digits are consumed without wrapping.
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - 9) / 10)
            overflow = true;
        else
            magnitude = magnitude * 10 + static_cast<unsigned>(text[i] - '0');
    }
    return any;
}

// Empty text counts as blank. Only the four XML white space characters do, so a non-breaking space
// is content.
bool IsBlank(const XMLCh* text)
{
    for (; *text; ++text)
        if (*text != u' ' && *text != u'\t' && *text != u'\r' && *text != u'\n')
            return false;
    return true;
}

bool HoldsElements(const DOMNode* node)
{
    for (const DOMNode* child = node->getFirstChild(); child; child = child->getNextSibling())
        if (child->getNodeType() == DOMNode::ELEMENT_NODE)
            return true;
    return false;
}

// Indentation between elements is layout, not content: readers take a
// wrapper's first child as its value, so a file formatted by hand must reach
// them exactly as its one-line form does. Blank text that stands alone in an
// element is that element's value and stays. Walked without recursion, so
// nesting depth cannot exhaust the stack.
void DropLayout(DOMNode* top)
{
    std::vector<DOMNode*> pending{top};
    while (!pending.empty())
    {
        DOMNode* node = pending.back();
        pending.pop_back();
        // Settled before any child is removed, because blank text ahead of the first child element
        // must be judged by the whole element.
        const bool holdsElements = HoldsElements(node);
        for (DOMNode* child = node->getFirstChild(); child;)
        {
            // Fetched first, since the child may be removed and released below and could then no
            // longer lead to its sibling.
            DOMNode* next = child->getNextSibling();
            // Only plain text nodes are dropped; a blank CDATA section has another node type and
            // stays. In "<R>\n  <A>\t</A>\n</R>" both line breaks inside R go, but the tab stays
            // because A holds no element.
            if (child->getNodeType() == DOMNode::ELEMENT_NODE)
                pending.push_back(child);
            else if (holdsElements && child->getNodeType() == DOMNode::TEXT_NODE && IsBlank(child->getNodeValue()))
                node->removeChild(child)->release();
            child = next;
        }
    }
}

// Whether the parsed tree can hold blank text between elements. Such text
// always starts right after the '>' that ends a tag, as white space or as a
// character reference; the files the program writes have none, so their
// trees need no second walk. Bytes that are not a single-byte-compatible
// encoding (UTF-16 holds NULs) are always walked.
bool MayHoldLayout(std::string_view bytes)
{
    if (bytes.find('\0') != std::string_view::npos)
        return true;
    // A '>' inside a comment or an attribute value can also match. That costs one needless walk of
    // the tree and changes nothing in it.
    for (std::size_t at = bytes.find('>'); at != std::string_view::npos && at + 1 < bytes.size();
         at = bytes.find('>', at + 1))
    {
        const char next = bytes[at + 1];
        if (next == ' ' || next == '\t' || next == '\r' || next == '\n' || next == '&')
            return true;
    }
    return false;
}

} // namespace

// Xerces documents are given back through release(), which also frees their nodes; they must not
// be deleted directly.
void ZyXml::DocumentRelease::operator()(DOMDocument* doc) const
{
    if (doc)
        doc->release();
}

// Threads that arrive together wait until the first has finished initializing. If that attempt
// throws, the flag stays unset and the next call tries again.
void ZyXml::EnsureInitialized()
{
    static std::once_flag once;
    std::call_once(once, [] { XMLPlatformUtils::Initialize(); });
}

// The document starts with one empty root element, no namespace and no document type. A name that
// XML does not allow makes Xerces throw, and nothing is caught here.
ZyXml::DocumentPtr ZyXml::NewDocument(const char* rootName)
{
    EnsureInitialized();
    DOMImplementation* impl = DOMImplementationRegistry::getDOMImplementation(XStr("Core").unicodeForm());
    return DocumentPtr(impl->createDocument(nullptr, XStr(rootName).unicodeForm(), nullptr));
}

// Writes to `error` only on failure, and `error` may be null. The reason is "empty file" for no
// bytes, else what Parse reported, else a general text when Parse failed without a message.
ZyXml::DocumentPtr ZyXml::ParseMemory(std::string_view bytes, const std::string& sourceName, std::string* error)
{
    std::string why;
    DocumentPtr doc = bytes.empty() ? nullptr : Parse(bytes, sourceName, why);
    if (!doc && error)
        *error = bytes.empty() ? "empty file" : why.empty() ? "unreadable XML" : why;
    return doc;
}

ZyXml::DocumentPtr ZyXml::Parse(std::string_view bytes, const std::string& sourceName, std::string& why)
{
    EnsureInitialized();
    try
    {
        // The parser keeps plain pointers to the resolver, the security manager and the reporter,
        // so all three must live until parsing is over.
        XercesDOMParser parser;
        NoExternalEntities resolver;
        SecurityManager security;
        security.setEntityExpansionLimit(kEntityExpansionLimit);
        DOMTreeErrorReporter reporter;

        parser.setValidationScheme(XercesDOMParser::Val_Never);
        // With namespaces off, a prefixed name stays one plain name, which is how the lookups in
        // this class compare it.
        parser.setDoNamespaces(false);
        parser.setDoSchema(false);
        parser.setLoadExternalDTD(false);
        // Keeps the parser from opening an entity by itself, even if a resolver were to return
        // null.
        parser.setDisableDefaultEntityResolution(true);
        // Expanded entity text then lands in the tree as text, where GetFirstText can find it, and
        // not beneath a reference node.
        parser.setCreateEntityReferenceNodes(false);
        parser.setSecurityManager(&security);
        parser.setEntityResolver(&resolver);
        parser.setErrorHandler(&reporter);

        // The bytes are read in place, not copied. The source name serves as the system id of the
        // input.
        MemBufInputSource source(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(),
                                 sourceName.c_str(), false);
        parser.parse(source);
        // Parsing can return normally after a reported error and leave a partial tree. That tree
        // stays with the parser and is freed along with it.
        if (reporter.getSawErrors() || parser.getErrorCount() > 0)
        {
            why = reporter.getFirstError();
            return nullptr;
        }
        // Takes the tree out of the parser, whose destructor would otherwise free it on return.
        DocumentPtr doc(parser.adoptDocument());
        if (DOMElement* root = doc && MayHoldLayout(bytes) ? doc->getDocumentElement() : nullptr)
            DropLayout(root);
        return doc;
    }
    catch (const XMLException& e)
    {
        why = StrX(e.getMessage()).str();
    }
    catch (const DOMException& e)
    {
        why = StrX(e.getMessage()).str();
    }
    catch (...)
    {
    }
    // Reached only after an exception. One of any other type leaves `why` empty, which ParseMemory
    // replaces with its general text.
    return nullptr;
}

// Accepts a whole document or a single element. `out` is assigned only after a successful write,
// so a failure leaves its old content.
bool ZyXml::Serialize(const DOMNode* node, std::string& out)
{
    EnsureInitialized();
    if (!node)
        return false;
    // Declared outside the try block so that both can be released on every path, including when
    // creating the second one throws.
    DOMLSSerializer* serializer = nullptr;
    DOMLSOutput* output = nullptr;
    bool ok = false;
    try
    {
        DOMImplementation* impl = DOMImplementationRegistry::getDOMImplementation(XStr("LS").unicodeForm());
        serializer = static_cast<DOMImplementationLS*>(impl)->createLSSerializer();
        output = static_cast<DOMImplementationLS*>(impl)->createLSOutput();
        MemBufFormatTarget target;
        output->setByteStream(&target);
        // Without an explicit encoding the serializer would fall back on the one recorded in the
        // document, such as UTF-16 for a file read in that form.
        output->setEncoding(XStr("UTF-8").unicodeForm());
        ok = serializer->write(node, output);
        if (ok)
            out.assign(reinterpret_cast<const char*>(target.getRawBuffer()), target.getLen());
    }
    catch (...)
    {
        ok = false;
    }
    if (output)
        output->release();
    if (serializer)
        serializer->release();
    return ok;
}

std::string ZyXml::NodeName(const DOMNode* node)
{
    return node ? StrX(node->getNodeName()).str() : std::string();
}

// Bytes are compared with UTF-16 units one to one, so `ascii` must really be ASCII: a two-byte
// UTF-8 letter never equals its single wide unit. A shorter `text` stops the loop at its own
// terminator, so nothing past it is read.
bool ZyXml::Equals(const XMLCh* text, const char* ascii)
{
    if (!text || !ascii)
        return false;
    for (; *ascii; ++text, ++ascii)
        if (*text != static_cast<unsigned char>(*ascii))
            return false;
    return *text == 0;
}

// The table ends at `count` or at its first empty string, whichever comes first. Entries behind an
// empty one are never reached, and an empty name matches nothing.
int ZyXml::IndexOf(const XMLCh* name, const char* const* table, int count)
{
    for (int i = 0; i < count && table[i][0]; ++i)
        if (Equals(name, table[i]))
            return i;
    return -1;
}

bool ZyXml::NameIs(const DOMNode* node, const XMLCh* name)
{
    return node && XMLString::equals(node->getNodeName(), name);
}

bool ZyXml::NameIs(const DOMNode* node, const char* name)
{
    return node && Equals(node->getNodeName(), name);
}

namespace {

// Walks the attributes and compares each name in place, which spares converting `name` to a wide
// string. The result belongs to the element's document.
const DOMAttr* FindAttribute(const DOMElement* element, const char* name)
{
    const DOMNamedNodeMap* attributes = element ? element->getAttributes() : nullptr;
    if (!attributes)
        return nullptr;
    const XMLSize_t count = attributes->getLength();
    for (XMLSize_t i = 0; i < count; ++i)
    {
        const DOMNode* attribute = attributes->item(i);
        if (ZyXml::Equals(attribute->getNodeName(), name))
            return static_cast<const DOMAttr*>(attribute);
    }
    return nullptr;
}

// Common end of both GetAttribute forms. An absent attribute returns false and leaves `value`
// alone; an empty one returns true and clears it.
bool TakeValue(const DOMAttr* attribute, std::string& value)
{
    if (!attribute)
        return false;
    StrX::Assign(ZyXml::AttributeValue(attribute), value);
    return true;
}

} // namespace

bool ZyXml::HasAttribute(const DOMElement* element, const XMLCh* name)
{
    return element && element->getAttributeNode(name);
}

bool ZyXml::HasAttribute(const DOMElement* element, const char* name)
{
    return FindAttribute(element, name) != nullptr;
}

bool ZyXml::GetAttribute(const DOMElement* element, const XMLCh* name, std::string& value)
{
    return element && TakeValue(element->getAttributeNode(name), value);
}

bool ZyXml::GetAttribute(const DOMElement* element, const char* name, std::string& value)
{
    return TakeValue(FindAttribute(element, name), value);
}

// The attribute must not be null; TakeValue checks that first. The returned text is owned by the
// document, so copy it before changing or releasing the tree.
const XMLCh* ZyXml::AttributeValue(const DOMAttr* attribute)
{
    // A parsed attribute holds its value as one text child, or none when it
    // is empty; anything else takes the library's general path.
    const DOMNode* first = attribute->getFirstChild();
    if (!first)
        return XMLUni::fgZeroLenString;
    if (first->getNodeType() == DOMNode::TEXT_NODE && !first->getNextSibling())
        return first->getNodeValue();
    return attribute->getValue();
}

// An existing attribute of that name gets the new value. The text is passed as a C string, so it
// ends at the first NUL character.
void ZyXml::SetAttribute(DOMElement* element, const XMLCh* name, const std::string& value)
{
    element->setAttribute(name, XStr(value.c_str()).unicodeForm());
}

void ZyXml::SetAttribute(DOMElement* element, const char* name, const std::string& value)
{
    SetAttribute(element, XStr(name).unicodeForm(), value);
}

void ZyXml::SetIntAttribute(DOMElement* element, const XMLCh* name, std::int32_t value)
{
    SetAttribute(element, name, FormatInt(value));
}

void ZyXml::SetIntAttribute(DOMElement* element, const char* name, std::int32_t value)
{
    SetAttribute(element, name, FormatInt(value));
}

void ZyXml::SetBoolAttribute(DOMElement* element, const XMLCh* name, bool value)
{
    SetAttribute(element, name, value ? "true" : "false");
}

void ZyXml::SetBoolAttribute(DOMElement* element, const char* name, bool value)
{
    SetAttribute(element, name, value ? "true" : "false");
}

// The node is created by the parent's own document, because DOM refuses to append a node that
// belongs to another one.
DOMElement* ZyXml::AppendElement(DOMElement* parent, const char* name)
{
    DOMElement* child = parent->getOwnerDocument()->createElement(XStr(name).unicodeForm());
    parent->appendChild(child);
    return child;
}

// Empty text still adds a text node here, but after writing and parsing again there is none, and
// GetFirstText then returns false.
DOMElement* ZyXml::AppendTextElement(DOMElement* parent, const char* name, const std::string& text)
{
    DOMElement* child = AppendElement(parent, name);
    child->appendChild(parent->getOwnerDocument()->createTextNode(XStr(text.c_str()).unicodeForm()));
    return child;
}

namespace {

// One loop for both kinds of name; the type of `name` picks the NameIs overload. Only direct
// children are searched, in document order.
template <class Name>
DOMElement* FirstChildNamed(const DOMNode* parent, const Name& name)
{
    if (!parent)
        return nullptr;
    for (DOMNode* child = parent->getFirstChild(); child; child = child->getNextSibling())
        if (child->getNodeType() == DOMNode::ELEMENT_NODE && ZyXml::NameIs(child, name))
            return static_cast<DOMElement*>(child);
    return nullptr;
}

} // namespace

DOMElement* ZyXml::FirstChildElement(const DOMNode* parent, const XMLCh* name)
{
    return FirstChildNamed(parent, name);
}

DOMElement* ZyXml::FirstChildElement(const DOMNode* parent, const char* name)
{
    return FirstChildNamed(parent, name);
}

// Looks at the first child alone: if a comment, an element or a CDATA section comes first, the
// result is false even when text follows. `text` changes only on success.
bool ZyXml::GetFirstText(const DOMNode* element, std::string& text)
{
    if (!element)
        return false;
    const DOMNode* first = element->getFirstChild();
    if (!first || first->getNodeType() != DOMNode::TEXT_NODE)
        return false;
    StrX::Assign(first->getNodeValue(), text);
    return true;
}

// Out-of-range numbers are clamped to the nearest 32-bit limit, and text without digits gives 0.
std::int32_t ZyXml::ParseAtoi(std::string_view text)
{
    bool negative = false;
    bool overflow = false;
    std::uint64_t magnitude = 0;
    if (!ParseDigits(text, negative, magnitude, overflow))
        return 0;
    constexpr std::uint64_t kMaxPositive = std::numeric_limits<std::int32_t>::max();
    // The negative side reaches one further: 2147483648 is accepted here, and it is negated in 64
    // bits because it does not fit a positive int32.
    if (negative)
        return (overflow || magnitude > kMaxPositive + 1) ? std::numeric_limits<std::int32_t>::min()
                                                           : static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
    return (overflow || magnitude > kMaxPositive) ? std::numeric_limits<std::int32_t>::max()
                                                  : static_cast<std::int32_t>(magnitude);
}

// Accepts -2147483648 to 4294967295. Everything else gives 0, which callers cannot tell from a
// written zero.
std::uint32_t ZyXml::ParseWord32(std::string_view text)
{
    bool negative = false;
    bool overflow = false;
    std::uint64_t magnitude = 0;
    if (!ParseDigits(text, negative, magnitude, overflow) || overflow)
        return 0;
    // Gives the two's complement form: "-5" becomes 0x100000000 - 5 = 4294967291. For "-0" the
    // difference is 0x100000000, which the cast cuts to 0.
    if (negative)
        return magnitude <= 0x80000000ull ? static_cast<std::uint32_t>(0x100000000ull - magnitude) : 0;
    return magnitude <= 0xFFFFFFFFull ? static_cast<std::uint32_t>(magnitude) : 0;
}

std::string ZyXml::FormatInt(std::int32_t value)
{
    return std::to_string(value);
}
