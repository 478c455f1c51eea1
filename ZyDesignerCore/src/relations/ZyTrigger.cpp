/*
 * Saves a trigger as an empty element, since it has no data, and checks only the element's name
 * when reading.
 */
#include "ZyTrigger.h"

#include "XStr.h"
#include "ZyElementIO.h"
#include "ZyXml.h"

using namespace xercesc;

DOMElement* ZyTrigger::Save(DOMDocument* doc) const
{
    try
    {
        return doc->createElement(XStr("Trigger").unicodeForm());
    }
    catch (...)
    {
        // Null tells the caller that no element could be made, so a failure here does not abort
        // the save.
        return nullptr;
    }
}

void ZyTrigger::Read(const DOMNode* node, ZyTrigger&)
{
    try
    {
        // Only the name is checked: a trigger holds nothing to read.
        if (!node || !ZyXml::NameIs(node, "Trigger"))
            return;
    }
    catch (const XMLException&)
    {
        // A failed text conversion is reported and other exceptions are dropped, so a bad trigger
        // does not stop the load.
        ZyElementIO::ReportTranscoderError();
    }
    catch (...)
    {
    }
}
