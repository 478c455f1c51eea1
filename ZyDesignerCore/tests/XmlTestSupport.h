#pragma once

// Small helpers for tests that write and read XML elements.

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <xercesc/dom/DOM.hpp>

#include "StrX.h"
#include "XStr.h"
#include "ZyXml.h"

namespace zytest {

// Parses a document given as text; fails the test when it does not parse.
inline ZyXml::DocumentPtr Parse(const std::string& xml)
{
    ZyXml::DocumentPtr doc = ZyXml::ParseMemory(xml, "test");
    EXPECT_TRUE(doc) << xml;
    return doc;
}

// The root element of a parsed snippet.
inline xercesc::DOMElement* Root(const ZyXml::DocumentPtr& doc)
{
    return doc ? doc->getDocumentElement() : nullptr;
}

// A scratch document that elements can be created in.
inline ZyXml::DocumentPtr NewDoc()
{
    return ZyXml::NewDocument("Test");
}

// The XML text of one node, without the declaration.
inline std::string ToXml(const xercesc::DOMNode* node)
{
    std::string text;
    if (!node)
        return text;
    ZyXml::Serialize(node, text);
    const std::size_t end = text.find("?>");
    if (text.rfind("<?xml", 0) == 0 && end != std::string::npos)
        text.erase(0, end + 2);
    return text;
}

// Names of the element's child elements, in order, joined by spaces.
inline std::string ChildNames(const xercesc::DOMElement* element)
{
    std::string names;
    for (const xercesc::DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling())
        if (child->getNodeType() == xercesc::DOMNode::ELEMENT_NODE)
        {
            if (!names.empty())
                names += ' ';
            names += ZyXml::NodeName(child);
        }
    return names;
}

// The element's attribute names, sorted (the DOM keeps no written order).
inline std::vector<std::string> AttributeNameList(const xercesc::DOMElement* element)
{
    std::vector<std::string> names;
    const xercesc::DOMNamedNodeMap* attributes = element->getAttributes();
    for (XMLSize_t i = 0; i < attributes->getLength(); ++i)
        names.push_back(ZyXml::NodeName(attributes->item(i)));
    std::sort(names.begin(), names.end());
    return names;
}

// Space-separated names, sorted.
inline std::string SortedNames(const std::string& names)
{
    std::istringstream in(names);
    std::vector<std::string> list;
    for (std::string name; in >> name;)
        list.push_back(name);
    std::sort(list.begin(), list.end());
    std::string joined;
    for (const std::string& name : list)
        joined += (joined.empty() ? "" : " ") + name;
    return joined;
}

// The element's attribute names, sorted and joined by spaces.
inline std::string AttributeNames(const xercesc::DOMElement* element)
{
    std::string joined;
    for (const std::string& name : AttributeNameList(element))
        joined += (joined.empty() ? "" : " ") + name;
    return joined;
}

inline std::string Attr(const xercesc::DOMElement* element, const char* name)
{
    std::string value;
    ZyXml::GetAttribute(element, name, value);
    return value;
}

} // namespace zytest
