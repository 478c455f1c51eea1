/*
 * Reads and writes a line format as the attributes Color, Width and Style of one LineFormat
 * element. Read leaves the fields alone when the node has another name, and after a failure it
 * keeps those already read; Save frees its half-built element and returns null when an exception
 * strikes.
 */
#include "ZyLineFormat.h"

#include <xercesc/util/XMLException.hpp>

#include "XStr.h"
#include "ZyElementIO.h"
#include "ZyValueIO.h"

using namespace xercesc;

void ZyLineFormat::Read(const DOMNode* node, ZyLineFormat& into)
{
    try
    {
        const DOMElement* element = ZyValueIO::ElementNamed(node, "LineFormat");
        if (!element)
            return;
        ZyValueIO::ReadWord(element, "Color", into.m_ulColor);
        ZyValueIO::ReadInt(element, "Width", into.m_iWidth);
        ZyValueIO::ReadWord(element, "Style", into.m_uiStyle);
    }
    catch (const XMLException&)
    {
        ZyElementIO::ReportTranscoderError();
    }
    catch (...)
    {
    }
}

DOMElement* ZyLineFormat::Save(DOMDocument* doc) const
{
    DOMElement* element = nullptr;
    try
    {
        element = doc->createElement(XStr("LineFormat").unicodeForm());
        ZyValueIO::WriteWord(element, "Color", m_ulColor);
        ZyXml::SetIntAttribute(element, "Width", m_iWidth);
        ZyValueIO::WriteWord(element, "Style", m_uiStyle);
        return element;
    }
    catch (...)
    {
        if (element)
            element->release();
        return nullptr;
    }
}
