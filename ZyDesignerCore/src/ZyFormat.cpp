/*
 * Gathers fill, line and font formats under one Format element, leaving the content of each to its
 * own class. Read shows every child to all three readers, and the element names decide which one
 * takes it, so the order in the file does not matter; Save fixes the order as fill, font, line.
 */
#include "ZyFormat.h"

#include <xercesc/util/XMLException.hpp>

#include "XStr.h"
#include "ZyElementIO.h"
#include "ZyValueIO.h"

using namespace xercesc;

void ZyFormat::Read(const DOMNode* node, ZyFormat& into)
{
    try
    {
        const DOMElement* element = ZyValueIO::ElementNamed(node, "Format");
        if (!element)
            return;
        // Each part reads only its exactly named element and catches its own
        // failures, so one bad part does not stop the others.
        for (const DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling())
        {
            ZyFillFormat::Read(child, into.m_FillFormat);
            ZyLineFormat::Read(child, into.m_LineFormat);
            ZyFontFormat::Read(child, into.m_FontFormat);
        }
    }
    catch (const XMLException&)
    {
        ZyElementIO::ReportTranscoderError();
    }
    catch (...)
    {
    }
}

DOMElement* ZyFormat::Save(DOMDocument* doc) const
{
    DOMElement* element = nullptr;
    try
    {
        element = doc->createElement(XStr("Format").unicodeForm());
        // A part whose Save returned null is left out, and the others are still written.
        ZyValueIO::AppendIfAny(element, m_FillFormat.Save(doc));
        ZyValueIO::AppendIfAny(element, m_FontFormat.Save(doc));
        ZyValueIO::AppendIfAny(element, m_LineFormat.Save(doc));
        return element;
    }
    catch (...)
    {
        if (element)
            element->release();
        return nullptr;
    }
}
