/*
 * Builds, copies, saves and reads a lifeline mark that is placed by its begin point alone. Saving
 * goes through the shared SaveMark without an end point. Reading collects the point and the object
 * identifier from the children, records an error for unknown ones, and lets BindRead decide what
 * is returned.
 */
#include "ZyDestructionMarker.h"

#include <xercesc/util/XMLException.hpp>

#include "ZyElementIO.h"
#include "ZyErrorState.h"
#include "ZyGuid.h"
#include "ZyObject.h"
#include "ZyXml.h"

using namespace xercesc;

ZyDestructionMarker::ZyDestructionMarker(ZyDiagram* diagram)
    : ZyLifelineMark(diagram)
{
    CreateDestructionMarker(diagram);
}

ZyDestructionMarker::ZyDestructionMarker(const ZyDestructionMarker& other)
    : ZyLifelineMark(other)
{
}

ZyDestructionMarker& ZyDestructionMarker::operator=(const ZyDestructionMarker& other)
{
    if (this != &other)
    {
        ZyLifelineMark::operator=(other);
    }
    return *this;
}

int ZyDestructionMarker::CreateDestructionMarker(ZyDiagram* diagram)
{
    CreateGraphObjectRoot(diagram);
    m_iType = kTypeCode;
    return 1;
}

ZyGraphObjectRoot* ZyDestructionMarker::Copy()
{
    auto* copy = new ZyDestructionMarker();
    *copy = *this;
    return copy;
}

DOMElement* ZyDestructionMarker::Save(DOMDocument* doc)
{
    return SaveMark(doc, kElementName, "a destruction marker");
}

ZyDestructionMarker* ZyDestructionMarker::Read(const DOMNode* node)
{
    auto* mark = new ZyDestructionMarker();
    // Stays as constructed when no ObjectGuid is read, and BindRead gets it in that state.
    ZyGuid objectGuid;
    try
    {
        const DOMElement* element = ZyElementIO::AsElementNamed(node, kElementName);
        ZyGraphObjectRoot::Read(mark, element);
        for (const DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling())
        {
            // Null for an empty element. It is tested inside the branches, not before them, so
            // that an empty Begin or ObjectGuid still counts as a known child and is not reported.
            const DOMNode* first = child->getFirstChild();
            if (ZyXml::NameIs(child, u"Begin"))
            {
                if (first)
                    mark->m_BeginPoint = ZyPoint::Read(first);
            }
            else if (ZyXml::NameIs(child, u"ObjectGuid"))
            {
                if (first)
                    ZyGuid::Read(first, objectGuid);
            }
            // The common part's own children are known, not strays to report.
            else if (child->getNodeType() != DOMNode::COMMENT_NODE && !ZyXml::NameIs(child, u"CenterPoint") &&
                     !ZyXml::NameIs(child, u"CtrlPoint"))
                SetZyLastError(ZyErrorUnknownChild);
        }
    }
    catch (const XMLException&)
    {
        // What was read before the error is kept, and the mark still goes on to BindRead.
        ZyElementIO::ReportTranscoderError();
    }
    catch (...)
    {
        // The walk ends here; a marker without identifier is dropped below.
    }
    // Set after reading, so a type code taken from the file cannot stay in place; it also applies
    // when the walk was cut short by an exception.
    mark->m_iType = kTypeCode;

    return BindRead(mark, objectGuid);
}
