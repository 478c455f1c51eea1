/*
 * Converts a fill format to and from a "FillFormat" element whose attributes hold the colour, the
 * hollow flag and the style.
 */
#include "ZyFillFormat.h"

#include "ZyValueIO.h"

using namespace xercesc;

// ZyFormat::Read offers each child node to this method, so a node of another name has to be passed
// over.
void ZyFillFormat::Read(const DOMNode* node, ZyFillFormat& into)
{
    ZyValueIO::ReadGuarded(node, "FillFormat", [&](const DOMElement* element) {
        ZyValueIO::ReadWord(element, "Color", into.m_ulColor);
        // A number here, unlike the "true"/"false" of a graphic object.
        ZyValueIO::ReadInt(element, "Hollow", into.m_iHollow);
        ZyValueIO::ReadWord(element, "Style", into.m_uiStyle);
    });
}

DOMElement* ZyFillFormat::Save(DOMDocument* doc) const
{
    return ZyValueIO::BuildGuarded(doc, "FillFormat", [&](DOMElement* element) {
        ZyValueIO::WriteWord(element, "Color", m_ulColor);
        ZyXml::SetIntAttribute(element, "Hollow", m_iHollow);
        ZyValueIO::WriteWord(element, "Style", m_uiStyle);
    });
}
