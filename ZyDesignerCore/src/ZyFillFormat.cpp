/*
 * Reads and writes a fill format as the attributes Color, Hollow and Style of one FillFormat
 * element. Read changes the target field by field and leaves it alone for a node of another name,
 * which lets ZyFormat offer it each child in turn; Save returns an element its caller must attach,
 * or null on failure.
 */
#include "ZyFillFormat.h"

#include <xercesc/util/XMLException.hpp>

#include "XStr.h"
#include "ZyElementIO.h"
#include "ZyValueIO.h"

using namespace xercesc;

void ZyFillFormat::Read(const DOMNode* node, ZyFillFormat& into)
{
    try
    {
        const DOMElement* element = ZyValueIO::ElementNamed(node, "FillFormat");
        if (!element)
            return;
        ZyValueIO::ReadWord(element, "Color", into.m_ulColor);
        // A number here, unlike the "true"/"false" of a graphic object.
        ZyValueIO::ReadInt(element, "Hollow", into.m_iHollow);
        ZyValueIO::ReadWord(element, "Style", into.m_uiStyle);
    }
    catch (const XMLException&)
    {
        ZyElementIO::ReportTranscoderError();
    }
    catch (...)
    {
    }
}

DOMElement* ZyFillFormat::Save(DOMDocument* doc) const
{
    DOMElement* element = nullptr;
    try
    {
        element = doc->createElement(XStr("FillFormat").unicodeForm());
        ZyValueIO::WriteWord(element, "Color", m_ulColor);
        ZyXml::SetIntAttribute(element, "Hollow", m_iHollow);
        ZyValueIO::WriteWord(element, "Style", m_uiStyle);
        return element;
    }
    catch (...)
    {
        if (element)
            element->release();
        return nullptr;
    }
}
