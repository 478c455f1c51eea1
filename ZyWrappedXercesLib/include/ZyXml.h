#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include <xercesc/dom/DOM.hpp>

// `u"..."` literals are the library's strings only when its character is char16_t.
static_assert(std::is_same_v<XMLCh, char16_t>, "Xerces-C built with another XMLCh");

// Small DOM helpers shared by every reader and writer of the system.
class ZyXml
{
public:
    struct DocumentRelease
    {
        void operator()(xercesc::DOMDocument* doc) const;
    };
    using DocumentPtr = std::unique_ptr<xercesc::DOMDocument, DocumentRelease>;

    // Starts Xerces-C once for the whole process; safe to call often.
    static void EnsureInitialized();

    // A new empty document whose root element has the given name.
    static DocumentPtr NewDocument(const char* rootName);

    // Parses a document held in memory. No external DTD or entity is ever
    // loaded and entity expansion is limited, so a hostile file cannot reach
    // other files or the network. Blank text between elements (indentation)
    // is dropped, so a formatted file reads as its one-line form; comments
    // and any other text stay. Returns null when the parse failed, with
    // the reason ("empty file", or the parser's line, column and message) in
    // `error` when it is given. Nothing is printed: the caller decides who is
    // told, and a caller trying a file as one kind before another tells no one.
    static DocumentPtr ParseMemory(std::string_view bytes, const std::string& sourceName,
                                   std::string* error = nullptr);

    // The whole document as UTF-8 text, without indentation.
    static bool Serialize(const xercesc::DOMNode* node, std::string& out);

    static std::string NodeName(const xercesc::DOMNode* node);
    // Names are compared as they stand, never converted: `u"Name"` literals
    // are the library's own strings, made once by the compiler, and a narrow
    // name is compared character by character (names are plain ASCII).
    static bool Equals(const XMLCh* text, const char* ascii);
    static bool NameIs(const xercesc::DOMNode* node, const XMLCh* name);
    // Index of `name` among the first `count` names of a table that may end
    // early with an empty name; -1 when absent.
    static int IndexOf(const XMLCh* name, const char* const* table, int count);
    static bool NameIs(const xercesc::DOMNode* node, const char* name);
    static bool HasAttribute(const xercesc::DOMElement* element, const XMLCh* name);
    static bool HasAttribute(const xercesc::DOMElement* element, const char* name);
    // True and the value when the attribute exists; one lookup each.
    static bool GetAttribute(const xercesc::DOMElement* element, const XMLCh* name, std::string& value);
    static bool GetAttribute(const xercesc::DOMElement* element, const char* name, std::string& value);
    // The attribute's value without the library's generic path, which pays
    // for two run-time type checks per value read.
    static const XMLCh* AttributeValue(const xercesc::DOMAttr* attribute);
    static void SetAttribute(xercesc::DOMElement* element, const XMLCh* name, const std::string& value);
    static void SetAttribute(xercesc::DOMElement* element, const char* name, const std::string& value);
    static void SetIntAttribute(xercesc::DOMElement* element, const XMLCh* name, std::int32_t value);
    static void SetIntAttribute(xercesc::DOMElement* element, const char* name, std::int32_t value);
    static void SetBoolAttribute(xercesc::DOMElement* element, const XMLCh* name, bool value);
    static void SetBoolAttribute(xercesc::DOMElement* element, const char* name, bool value);
    // Creates an element in the element's document and appends it.
    static xercesc::DOMElement* AppendElement(xercesc::DOMElement* parent, const char* name);
    static xercesc::DOMElement* AppendTextElement(xercesc::DOMElement* parent, const char* name, const std::string& text);
    // The first direct child element with that name, or null.
    static xercesc::DOMElement* FirstChildElement(const xercesc::DOMNode* parent, const XMLCh* name);
    static xercesc::DOMElement* FirstChildElement(const xercesc::DOMNode* parent, const char* name);
    // The text of an element's first child when that child is a text node.
    static bool GetFirstText(const xercesc::DOMNode* element, std::string& text);

    // C atoi rules (leading white space, optional sign, digits up to the first
    // other character, 0 without digits), any length, saturated to 32 bits.
    static std::int32_t ParseAtoi(std::string_view text);
    // C atol rules for a 32-bit word written signed or unsigned: values from
    // -2^31 to 2^32-1 are taken modulo 2^32, anything outside gives 0.
    static std::uint32_t ParseWord32(std::string_view text);
    static std::string FormatInt(std::int32_t value);

private:
    // ParseMemory's parse of non-empty bytes; `why` is left empty only when
    // the parser gave no reason.
    static DocumentPtr Parse(std::string_view bytes, const std::string& sourceName, std::string& why);
};
