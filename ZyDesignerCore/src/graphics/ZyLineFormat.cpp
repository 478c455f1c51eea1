/*
 * Stores the colour, width and style of a line as attributes of a LineFormat element.
 */
#include "ZyLineFormat.h"

#include "ZyValueIO.h"

using namespace xercesc;

void ZyLineFormat::Read(const DOMNode* node, ZyLineFormat& into)
{
    ZyValueIO::ReadGuarded(node, "LineFormat", [&](const DOMElement* element) {
        // Colour and style go through the word helpers and width through the integer ones; Save
        // has to keep the same pairing and names.
        ZyValueIO::ReadWord(element, "Color", into.m_ulColor);
        ZyValueIO::ReadInt(element, "Width", into.m_iWidth);
        ZyValueIO::ReadWord(element, "Style", into.m_uiStyle);
    });
}

DOMElement* ZyLineFormat::Save(DOMDocument* doc) const
{
    return ZyValueIO::BuildGuarded(doc, "LineFormat", [&](DOMElement* element) {
        ZyValueIO::WriteWord(element, "Color", m_ulColor);
        ZyXml::SetIntAttribute(element, "Width", m_iWidth);
        ZyValueIO::WriteWord(element, "Style", m_uiStyle);
    });
}
