#include "ZyPoint.h"

#include "ZySize.h"
#include "ZyValueIO.h"

using namespace xercesc;

ZyPoint& ZyPoint::operator+=(const ZySize& size)
{
    x += size.cx;
    y += size.cy;
    return *this;
}

ZyPoint& ZyPoint::operator-=(const ZySize& size)
{
    x -= size.cx;
    y -= size.cy;
    return *this;
}

ZyPoint operator+(const ZyPoint& point, const ZySize& size)
{
    ZyPoint shifted(point);
    shifted += size;
    return shifted;
}

ZyPoint operator-(const ZyPoint& point, const ZySize& size)
{
    ZyPoint shifted(point);
    shifted -= size;
    return shifted;
}

ZyPoint ZyPoint::Read(const DOMNode* node)
{
    ZyPoint point;
    Read(node, point);
    return point;
}

void ZyPoint::Read(const DOMNode* node, ZyPoint& into)
{
    ZyValueIO::ReadGuarded(node, u"Point", [&](const DOMElement* element) {
        ZyValueIO::ReadInt(element, u"X", into.x);
        ZyValueIO::ReadInt(element, u"Y", into.y);
    });
}

DOMElement* ZyPoint::Save(DOMDocument* doc) const
{
    return ZyValueIO::BuildGuarded(doc, "Point", [&](DOMElement* element) {
        ZyXml::SetIntAttribute(element, u"X", x);
        ZyXml::SetIntAttribute(element, u"Y", y);
    });
}
