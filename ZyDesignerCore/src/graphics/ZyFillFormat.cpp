#include "ZyFillFormat.h"

#include "ZyValueIO.h"

using namespace xercesc;

void ZyFillFormat::Read(const DOMNode* node, ZyFillFormat& into)
{
    ZyValueIO::ReadGuarded(node, u"FillFormat", [&](const DOMElement* element) {
        ZyValueIO::ReadWord(element, u"Color", into.m_ulColor);
        // A number here, unlike the "true"/"false" of a graphic object.
        ZyValueIO::ReadInt(element, u"Hollow", into.m_iHollow);
        ZyValueIO::ReadWord(element, u"Style", into.m_uiStyle);
    });
}

DOMElement* ZyFillFormat::Save(DOMDocument* doc) const
{
    return ZyValueIO::BuildGuarded(doc, "FillFormat", [&](DOMElement* element) {
        ZyValueIO::WriteWord(element, u"Color", m_ulColor);
        ZyXml::SetIntAttribute(element, u"Hollow", m_iHollow);
        ZyValueIO::WriteWord(element, u"Style", m_uiStyle);
    });
}
