#pragma once

#include <iostream>
#include <string>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/util/XMLException.hpp>

#include "XStr.h"
#include "ZyObjectRoot.h"
#include "ZyXml.h"

// The frame around each kind's XML: check the element, make the object,
// read the chain, and never let an exception out.
class ZyElementIO
{
public:
    // Reads an element of `Kind` that carries a "Name" attribute: checks the
    // element name exactly, makes the object from its name and runs
    // `Kind::Read(object, element)`. The kind's own type code is kept
    // whatever "Type" the file holds, so one kind cannot pass for another.
    template <class Kind>
    static Kind* ReadNamed(const xercesc::DOMNode* node)
    {
        Kind* object = nullptr;
        try
        {
            const xercesc::DOMElement* element = AsElementNamed(node, Kind::kElementName);
            std::string name;
            if (!ZyXml::GetAttribute(element, u"Name", name))
                throw 0;
            object = new Kind(name, nullptr);
            Kind::Read(object, element);
            KeepTypeCode(object, Kind::kTypeCode);
            return object;
        }
        catch (const xercesc::XMLException&)
        {
            ReportTranscoderError();
        }
        catch (...)
        {
        }
        delete object;
        return nullptr;
    }

    // The same for an object that the caller has already made (kinds whose
    // reader takes the name in some other way).
    template <class Kind>
    static Kind* ReadInto(Kind* object, const xercesc::DOMNode* node)
    {
        try
        {
            const xercesc::DOMElement* element = AsElementNamed(node, Kind::kElementName);
            Kind::Read(object, element);
            KeepTypeCode(object, Kind::kTypeCode);
            return object;
        }
        catch (const xercesc::XMLException&)
        {
            ReportTranscoderError();
        }
        catch (...)
        {
        }
        delete object;
        return nullptr;
    }

    // Makes the kind's element and writes the object into it; null on failure.
    template <class Kind>
    static xercesc::DOMElement* Save(Kind* object, xercesc::DOMDocument* doc)
    {
        xercesc::DOMElement* element = nullptr;
        try
        {
            element = doc->createElement(XStr(Kind::kElementName).unicodeForm());
            object->Save(element);
            return element;
        }
        catch (...)
        {
            if (element)
                element->release();
            return nullptr;
        }
    }

    // The element itself when it is an element with exactly that name; throws int 0 otherwise.
    template <class Name>
    static const xercesc::DOMElement* AsElementNamed(const xercesc::DOMNode* node, const Name& name)
    {
        if (!node || node->getNodeType() != xercesc::DOMNode::ELEMENT_NODE || !ZyXml::NameIs(node, name))
            throw 0;
        return static_cast<const xercesc::DOMElement*>(node);
    }

    static void KeepTypeCode(ZyObjectRoot* object, int typeCode) { object->ZyRoot::SetType(typeCode); }

    static void ReportTranscoderError() { std::cerr << "An error occurred during creation of output transcoder. "; }
};
