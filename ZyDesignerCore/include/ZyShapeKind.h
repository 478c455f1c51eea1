#pragma once

#include <xercesc/dom/DOM.hpp>
#include <xercesc/util/XMLException.hpp>

#include "XStr.h"
#include "ZyElementIO.h"
#include "ZyGraphObjectRoot.h"
#include "ZyPoint.h"
#include "ZyValueIO.h"
#include "ZyXml.h"

// What every free shape kind shares: its type code, copying and the XML
// frame around the common part. A kind names its type code and element and
// writes and reads its own figure (SaveFigure, ReadFigureChild and, for
// attributes of its own, ReadFigureAttributes).
template <class Kind>
class ZyShapeKind : public ZyGraphObjectRoot
{
public:
    using ZyGraphObjectRoot::Read;
    using ZyGraphObjectRoot::Save;

    // Same figure and formats, on no diagram.
    ZyGraphObjectRoot* Copy() override
    {
        Kind* copy = new Kind();
        *copy = *static_cast<const Kind*>(this);
        return copy;
    }

    xercesc::DOMElement* Save(xercesc::DOMDocument* doc) override
    {
        xercesc::DOMElement* element = nullptr;
        try
        {
            element = doc->createElement(XStr(Kind::kElementName).unicodeForm());
            ZyGraphObjectRoot::Save(element);
            static_cast<const Kind*>(this)->SaveFigure(element);
            return element;
        }
        catch (...)
        {
            if (element)
                element->release();
            return nullptr;
        }
    }

    // A new shape on no diagram, or null for another element. The kind keeps
    // its own type code whatever "Type" the file says, because the drawing
    // side picks its graph class by that code.
    static Kind* Read(const xercesc::DOMNode* node)
    {
        Kind* shape = new Kind();
        bool named = false;
        try
        {
            const xercesc::DOMElement* element = ZyElementIO::AsElementNamed(node, Kind::kElementName);
            named = true;
            ZyGraphObjectRoot::Read(shape, element);
            shape->m_iType = Kind::kTypeCode;
            shape->ReadFigureAttributes(element);
            // Children the kind does not know, the common part's among them,
            // are passed over without an error.
            for (const xercesc::DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling())
                shape->ReadFigureChild(ZyXml::NodeName(child), child);
            return shape;
        }
        catch (const xercesc::XMLException&)
        {
            ZyElementIO::ReportTranscoderError();
            // A shape is kept as far as it was read.
            if (named)
            {
                shape->m_iType = Kind::kTypeCode;
                return shape;
            }
        }
        catch (...)
        {
        }
        delete shape;
        return nullptr;
    }

protected:
    explicit ZyShapeKind(ZyDiagram* diagram) : ZyGraphObjectRoot(diagram) { m_iType = Kind::kTypeCode; }
    ZyShapeKind(const ZyShapeKind& other) = default;
    ZyShapeKind& operator=(const ZyShapeKind& other) = default;

    // A wrapper element named by the point's role, holding its "Point".
    static void SavePoint(xercesc::DOMElement* element, const char* wrapper, const ZyPoint& point)
    {
        ZyValueIO::AppendWrapped(element, wrapper, point);
    }
    // A wrapper without a child leaves the point as it was.
    static void ReadPoint(const xercesc::DOMNode* wrapper, ZyPoint& point)
    {
        if (const xercesc::DOMNode* first = wrapper->getFirstChild())
            point = ZyPoint::Read(first);
    }

    // Kinds with attributes of their own replace this.
    void ReadFigureAttributes(const xercesc::DOMElement*) {}
};
