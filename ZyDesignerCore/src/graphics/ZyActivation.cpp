/*
 * Builds, copies, saves and reads a lifeline mark that has an end point besides its begin point.
 * Saving is left to the shared SaveMark, which is given the end point as an extra. Reading fills a
 * new mark from the element's children and then passes it to BindRead together with the object
 * identifier found on the way.
 */
#include "ZyActivation.h"

#include <xercesc/util/XMLException.hpp>

#include "ZyElementIO.h"
#include "ZyGuid.h"
#include "ZyObject.h"
#include "ZyXml.h"

using namespace xercesc;

ZyActivation::ZyActivation(ZyDiagram* diagram)
    : ZyLifelineMark(diagram)
{
    CreateActivation(diagram);
}

ZyActivation::ZyActivation(const ZyActivation& other)
    : ZyLifelineMark(other)
    , m_EndPoint(other.m_EndPoint)
{
}

ZyActivation& ZyActivation::operator=(const ZyActivation& other)
{
    if (this != &other)
    {
        ZyLifelineMark::operator=(other);
        m_EndPoint = other.m_EndPoint;
    }
    return *this;
}

int ZyActivation::CreateActivation(ZyDiagram* diagram)
{
    CreateGraphObjectRoot(diagram);
    m_iType = kTypeCode;
    return 1;
}

ZyGraphObjectRoot* ZyActivation::Copy()
{
    // The caller receives the new object and has to delete it.
    auto* copy = new ZyActivation();
    *copy = *this;
    return copy;
}

DOMElement* ZyActivation::Save(DOMDocument* doc)
{
    return SaveMark(doc, kElementName, "an activation", &m_EndPoint);
}

ZyActivation* ZyActivation::Read(const DOMNode* node)
{
    auto* mark = new ZyActivation();
    // Held back until the whole element is read, so the position of ObjectGuid among the children
    // does not matter.
    ZyGuid objectGuid;
    try
    {
        const DOMElement* element = ZyElementIO::AsElementNamed(node, kElementName);
        ZyGraphObjectRoot::Read(mark, element);
        for (const DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling())
        {
            const DOMNode* first = child->getFirstChild();
            // Text between the elements and empty elements have no child; skipping them leaves the
            // mark's current values in place.
            if (!first)
                continue;
            const std::string name = ZyXml::NodeName(child);
            if (name == "Begin")
                mark->m_BeginPoint = ZyPoint::Read(first);
            else if (name == "End")
                mark->m_EndPoint = ZyPoint::Read(first);
            else if (name == "ObjectGuid")
                ZyGuid::Read(first, objectGuid);
        }
    }
    catch (const XMLException&)
    {
        // Bound as far as it was read.
        ZyElementIO::ReportTranscoderError();
    }
    catch (...)
    {
        // Unlike a transcoder error, any other exception discards the partly read mark.
        delete mark;
        return nullptr;
    }
    // The adjusting pass and the drawing side tell marks apart by this code,
    // so a "Type" from the file never replaces it.
    mark->m_iType = kTypeCode;

    return BindRead(mark, objectGuid);
}
