/*
 * A pair of integer extents with componentwise addition and subtraction, stored as CX and CY of a
 * Size element. The free operators work on a copy through the compound ones, so their operands
 * stay unchanged.
 */
#include "ZySize.h"

#include "ZyValueIO.h"

using namespace xercesc;

ZySize& ZySize::operator+=(const ZySize& other)
{
    cx += other.cx;
    cy += other.cy;
    return *this;
}

ZySize& ZySize::operator-=(const ZySize& other)
{
    cx -= other.cx;
    cy -= other.cy;
    return *this;
}

ZySize operator+(const ZySize& a, const ZySize& b)
{
    ZySize sum(a);
    sum += b;
    return sum;
}

ZySize operator-(const ZySize& a, const ZySize& b)
{
    ZySize difference(a);
    difference -= b;
    return difference;
}

ZySize ZySize::Read(const DOMNode* node)
{
    // A default size is what comes back if nothing is read.
    ZySize size;
    Read(node, size);
    return size;
}

void ZySize::Read(const DOMNode* node, ZySize& into)
{
    ZyValueIO::ReadGuarded(node, "Size", [&](const DOMElement* element) {
        ZyValueIO::ReadInt(element, "CX", into.cx);
        ZyValueIO::ReadInt(element, "CY", into.cy);
    });
}

DOMElement* ZySize::Save(DOMDocument* doc) const
{
    return ZyValueIO::BuildGuarded(doc, "Size", [&](DOMElement* element) {
        ZyXml::SetIntAttribute(element, "CX", cx);
        ZyXml::SetIntAttribute(element, "CY", cy);
    });
}
