#pragma once

// Small helpers for tests that write and read XML elements.

#include <string>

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

inline std::string Attr(const xercesc::DOMElement* element, const char* name)
{
    std::string value;
    ZyXml::GetAttribute(element, name, value);
    return value;
}

} // namespace zytest
