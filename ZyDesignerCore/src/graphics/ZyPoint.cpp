/*
 * A point with integer coordinates that is shifted by a ZySize and stored as X and Y of a Point
 * element. The free operators copy their operand and reuse the compound ones, so the arithmetic
 * stands in one place.
 */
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
    // Starts from a default point, which is what comes back if nothing is read.
    ZyPoint point;
    Read(node, point);
    return point;
}

void ZyPoint::Read(const DOMNode* node, ZyPoint& into)
{
    ZyValueIO::ReadGuarded(node, "Point", [&](const DOMElement* element) {
        ZyValueIO::ReadInt(element, "X", into.x);
        ZyValueIO::ReadInt(element, "Y", into.y);
    });
}

DOMElement* ZyPoint::Save(DOMDocument* doc) const
{
    return ZyValueIO::BuildGuarded(doc, "Point", [&](DOMElement* element) {
        ZyXml::SetIntAttribute(element, "X", x);
        ZyXml::SetIntAttribute(element, "Y", y);
    });
}
