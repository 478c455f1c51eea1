#include "ZyLineFormat.h"

#include "ZyValueIO.h"

using namespace xercesc;

void ZyLineFormat::Read(const DOMNode* node, ZyLineFormat& into)
{
    ZyValueIO::ReadGuarded(node, u"LineFormat", [&](const DOMElement* element) {
        ZyValueIO::ReadWord(element, u"Color", into.m_ulColor);
        ZyValueIO::ReadInt(element, u"Width", into.m_iWidth);
        ZyValueIO::ReadWord(element, u"Style", into.m_uiStyle);
    });
}

DOMElement* ZyLineFormat::Save(DOMDocument* doc) const
{
    return ZyValueIO::BuildGuarded(doc, "LineFormat", [&](DOMElement* element) {
        ZyValueIO::WriteWord(element, u"Color", m_ulColor);
        ZyXml::SetIntAttribute(element, u"Width", m_iWidth);
        ZyValueIO::WriteWord(element, u"Style", m_uiStyle);
    });
}
