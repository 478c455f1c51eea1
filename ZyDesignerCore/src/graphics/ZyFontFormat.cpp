/*
 * Converts a font format to and from a "FontFormat" element, with the colour as an attribute and
 * the font as a nested "LOGFONT" element.
 */
#include "ZyFontFormat.h"

#include "XStr.h"
#include "ZyValueIO.h"

using namespace xercesc;

void ZyFontFormat::Read(const DOMNode* node, ZyFontFormat& into)
{
    ZyValueIO::ReadGuarded(node, "FontFormat", [&](const DOMElement* element) {
        ZyValueIO::ReadWord(element, "Color", into.m_ulColor);
        // Finds descendants at any depth; several matches are read one after another into the same
        // m_LogFont.
        DOMNodeList* fonts = element->getElementsByTagName(XStr("LOGFONT").unicodeForm());
        for (XMLSize_t i = 0; fonts && i < fonts->getLength(); ++i)
            ZyLogFont::Read(fonts->item(i), into.m_LogFont);
    });
}

DOMElement* ZyFontFormat::Save(DOMDocument* doc) const
{
    return ZyValueIO::BuildGuarded(doc, "FontFormat", [&](DOMElement* element) {
        ZyValueIO::WriteWord(element, "Color", m_ulColor);
        ZyValueIO::AppendIfAny(element, m_LogFont.Save(doc));
    });
}
