/*
 * Does arithmetic on a pair of integers, cx and cy, and carries it to and from a Size element with
 * CX and CY attributes.
 */
#include "ZySize.h"

#include <xercesc/util/XMLException.hpp>

#include "XStr.h"
#include "ZyElementIO.h"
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
    ZySize size;
    Read(node, size);
    return size;
}

// Without a Size element `into` keeps its values, which act as the caller's defaults. Exceptions
// from the lookup are swallowed.
void ZySize::Read(const DOMNode* node, ZySize& into)
{
    try
    {
        const DOMElement* element = ZyValueIO::ElementNamed(node, "Size");
        if (!element)
            return;
        ZyValueIO::ReadInt(element, "CX", into.cx);
        ZyValueIO::ReadInt(element, "CY", into.cy);
    }
    catch (const XMLException&)
    {
        ZyElementIO::ReportTranscoderError();
    }
    catch (...)
    {
    }
}

// The element is not attached to the tree: the caller places it, and must expect nullptr after a
// failure.
DOMElement* ZySize::Save(DOMDocument* doc) const
{
    DOMElement* element = nullptr;
    try
    {
        element = doc->createElement(XStr("Size").unicodeForm());
        ZyXml::SetIntAttribute(element, "CX", cx);
        ZyXml::SetIntAttribute(element, "CY", cy);
        return element;
    }
    catch (...)
    {
        // A half-built element would otherwise stay with the document until that is freed.
        if (element)
            element->release();
        return nullptr;
    }
}
