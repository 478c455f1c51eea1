#pragma once

#include <cstdint>
#include <string>

#include <xercesc/dom/DOM.hpp>

#include "XStr.h"
#include "ZyElementIO.h"
#include "ZyXml.h"

// Attribute and child helpers shared by the value classes and graphic
// objects of diagrams. Names are `u"..."` literals (or narrow ones), as
// ZyXml takes them. A reader leaves a field as it was when its attribute
// is missing, so every helper stores only what the element carries.
class ZyValueIO
{
public:
    // The node as an element when it is one with exactly that name, else null.
    template <class Name>
    static const xercesc::DOMElement* ElementNamed(const xercesc::DOMNode* node, const Name& name)
    {
        if (!node || node->getNodeType() != xercesc::DOMNode::ELEMENT_NODE || !ZyXml::NameIs(node, name))
            return nullptr;
        return static_cast<const xercesc::DOMElement*>(node);
    }

    // Signed 32-bit numbers, parsed as atoi does.
    template <class Name>
    static bool ReadInt(const xercesc::DOMElement* element, const Name& name, std::int32_t& field)
    {
        std::string text;
        if (!ZyXml::GetAttribute(element, name, text))
            return false;
        field = ZyXml::ParseAtoi(text);
        return true;
    }

    // Unsigned 32-bit words (colours, styles, identifiers): written signed,
    // so "-5" reads back as 4294967291.
    template <class Name>
    static bool ReadWord(const xercesc::DOMElement* element, const Name& name, std::uint32_t& field)
    {
        std::string text;
        if (!ZyXml::GetAttribute(element, name, text))
            return false;
        field = ZyXml::ParseWord32(text);
        return true;
    }

    // 8-bit fields keep the low 8 bits of the number.
    template <class Name>
    static bool ReadByte(const xercesc::DOMElement* element, const Name& name, std::uint8_t& field)
    {
        std::string text;
        if (!ZyXml::GetAttribute(element, name, text))
            return false;
        field = static_cast<std::uint8_t>(ZyXml::ParseAtoi(text));
        return true;
    }

    // "true" and "false" flags: only the exact text "true" is true.
    template <class Name>
    static bool IsTrue(const xercesc::DOMElement* element, const Name& name)
    {
        std::string text;
        return ZyXml::GetAttribute(element, name, text) && text == "true";
    }

    template <class Name>
    static void WriteWord(xercesc::DOMElement* element, const Name& name, std::uint32_t value)
    {
        ZyXml::SetIntAttribute(element, name, static_cast<std::int32_t>(value));
    }

    // Runs `read` on the node when it is an element of that name. A failure
    // part way keeps what was read so far: a value record never stops the
    // reading of the element around it.
    template <class Name, class Read>
    static void ReadGuarded(const xercesc::DOMNode* node, const Name& name, Read read)
    {
        try
        {
            if (const xercesc::DOMElement* element = ElementNamed(node, name))
                read(element);
        }
        catch (const xercesc::XMLException&)
        {
            ZyElementIO::ReportTranscoderError();
        }
        catch (...)
        {
        }
    }

    // A new element of that name filled by `write`; null when building it failed.
    template <class Write>
    static xercesc::DOMElement* BuildGuarded(xercesc::DOMDocument* doc, const char* name, Write write)
    {
        xercesc::DOMElement* element = nullptr;
        try
        {
            element = doc->createElement(XStr(name).unicodeForm());
            write(element);
            return element;
        }
        catch (...)
        {
            if (element)
                element->release();
            return nullptr;
        }
    }

    static void AppendIfAny(xercesc::DOMElement* parent, xercesc::DOMElement* child)
    {
        if (child)
            parent->appendChild(child);
    }

    // A wrapper element named by its role, holding the element that `value` writes.
    template <class Value>
    static xercesc::DOMElement* AppendWrapped(xercesc::DOMElement* parent, const char* wrapper, const Value& value)
    {
        xercesc::DOMElement* element = ZyXml::AppendElement(parent, wrapper);
        AppendIfAny(element, value.Save(parent->getOwnerDocument()));
        return element;
    }
};
