/*
 * Shifts a point by a size and converts it to and from a "Point" XML element. The free operators
 * copy their argument and delegate to the compound ones, so the arithmetic stays in one place.
 */
#include "ZyPoint.h"

#include <xercesc/util/XMLException.hpp>

#include "XStr.h"
#include "ZyElementIO.h"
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
    // With no "Point" element, the caller gets the default-constructed point.
    Read(node, point);
    return point;
}

void ZyPoint::Read(const DOMNode* node, ZyPoint& into)
{
    try
    {
        const DOMElement* element = ZyValueIO::ElementNamed(node, "Point");
        // Leaves the caller's values as they were, so they act as defaults.
        if (!element)
            return;
        ZyValueIO::ReadInt(element, "X", into.x);
        ZyValueIO::ReadInt(element, "Y", into.y);
    }
    catch (const XMLException&)
    {
        ZyElementIO::ReportTranscoderError();
    }
    catch (...)
    {
    }
}

DOMElement* ZyPoint::Save(DOMDocument* doc) const
{
    DOMElement* element = nullptr;
    try
    {
        // The new element belongs to doc but is not yet in its tree; the caller must insert it.
        element = doc->createElement(XStr("Point").unicodeForm());
        ZyXml::SetIntAttribute(element, "X", x);
        ZyXml::SetIntAttribute(element, "Y", y);
        return element;
    }
    catch (...)
    {
        // Still null if createElement threw; otherwise the unattached, partly filled element is
        // released before null reports the failure.
        if (element)
            element->release();
        return nullptr;
    }
}
