/*
 * Stores a font format as a FontFormat element with a Color attribute and, where the font could be
 * saved, a nested font element.
 */
#include "ZyFontFormat.h"

#include <xercesc/util/XMLException.hpp>

#include "XStr.h"
#include "ZyElementIO.h"
#include "ZyValueIO.h"

using namespace xercesc;

void ZyFontFormat::Read(const DOMNode* node, ZyFontFormat& into)
{
    try
    {
        const DOMElement* element = ZyValueIO::ElementNamed(node, "FontFormat");
        if (!element)
            return;
        ZyValueIO::ReadWord(element, "Color", into.m_ulColor);
        // The search covers descendants at any depth, and each LOGFONT found is read into the same
        // m_LogFont, so a later one can override an earlier one, and with none the font stays as
        // it was.
        DOMNodeList* fonts = element->getElementsByTagName(XStr("LOGFONT").unicodeForm());
        for (XMLSize_t i = 0; fonts && i < fonts->getLength(); ++i)
            ZyLogFont::Read(fonts->item(i), into.m_LogFont);
    }
    catch (const XMLException&)
    {
        ZyElementIO::ReportTranscoderError();
    }
    catch (...)
    {
    }
}

DOMElement* ZyFontFormat::Save(DOMDocument* doc) const
{
    DOMElement* element = nullptr;
    try
    {
        element = doc->createElement(XStr("FontFormat").unicodeForm());
        ZyValueIO::WriteWord(element, "Color", m_ulColor);
        ZyValueIO::AppendIfAny(element, m_LogFont.Save(doc));
        return element;
    }
    catch (...)
    {
        if (element)
            element->release();
        return nullptr;
    }
}
