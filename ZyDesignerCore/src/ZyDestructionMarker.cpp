/*
 * Ties a destruction marker, which has a begin point and no end point, to the ZyObject it lies on
 * and stores it as XML. SetObject swaps the pointer and passes the old and new object to Rebind;
 * the destructor leaves by the same way. Save refuses a marker with no object, since Read needs
 * the ObjectGuid to find one. Read keeps what it got before a failure and leaves it to
 * FindReadObject to bind, queue or drop the marker.
 */
#include "ZyDestructionMarker.h"

#include <iostream>

#include <xercesc/util/XMLException.hpp>

#include "XStr.h"
#include "ZyElementIO.h"
#include "ZyErrorState.h"
#include "ZyGuid.h"
#include "ZyObject.h"
#include "ZyValueIO.h"
#include "ZyXml.h"

using namespace xercesc;

ZyDestructionMarker::ZyDestructionMarker(ZyDiagram* diagram)
    : ZySequenceMark(diagram)
{
    CreateDestructionMarker(diagram);
}

ZyDestructionMarker::ZyDestructionMarker(const ZyDestructionMarker& other)
    : ZySequenceMark(other)
    , m_BeginPoint(other.m_BeginPoint)
{
}

ZyDestructionMarker& ZyDestructionMarker::operator=(const ZyDestructionMarker& other)
{
    if (this != &other)
    {
        ZySequenceMark::operator=(other);
        m_BeginPoint = other.m_BeginPoint;
    }
    return *this;
}

ZyDestructionMarker::~ZyDestructionMarker()
{
    // Passing null lets Rebind know that the marker leaves, where ForgetElement would change the
    // pointer alone.
    SetObject(nullptr);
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

ZyObject* ZyDestructionMarker::SetObject(ZyObject* object)
{
    ZyObject* previous = m_pObject;
    m_pObject = object;
    Rebind(previous, object);
    return previous;
}

void ZyDestructionMarker::ForgetElement(const ZyObjectRoot* element)
{
    // Does nothing when the marker points elsewhere, so it can be told of an element that is not
    // its own.
    if (m_pObject == element)
        m_pObject = nullptr;
}

DOMElement* ZyDestructionMarker::Save(DOMDocument* doc)
{
    if (!m_pObject)
    {
        std::cerr << "Zyvane: a destruction marker lies on no object and is not saved\n";
        return nullptr;
    }
    DOMElement* element = nullptr;
    try
    {
        element = doc->createElement(XStr(kElementName).unicodeForm());
        ZyGraphObjectRoot::Save(element);
        ZyValueIO::AppendWrapped(element, "ObjectGuid", m_pObject->GetGuid());
        ZyValueIO::AppendWrapped(element, "Begin", m_BeginPoint);
        return element;
    }
    catch (...)
    {
        // Releasing the element also frees the children already appended to it.
        if (element)
            element->release();
        return nullptr;
    }
}

ZyDestructionMarker* ZyDestructionMarker::Read(const DOMNode* node)
{
    auto* mark = new ZyDestructionMarker();
    ZyGuid objectGuid;
    try
    {
        const DOMElement* element = ZyElementIO::AsElementNamed(node, kElementName);
        ZyGraphObjectRoot::Read(mark, element);
        for (const DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling())
        {
            const std::string name = ZyXml::NodeName(child);
            // Null for an empty child, which then counts as known but sets nothing; Begin keeps
            // its default point.
            const DOMNode* first = child->getFirstChild();
            if (name == "Begin")
            {
                if (first)
                    mark->m_BeginPoint = ZyPoint::Read(first);
            }
            else if (name == "ObjectGuid")
            {
                if (first)
                    ZyGuid::Read(first, objectGuid);
            }
            // The common part's own children are known, not strays to report.
            else if (name != "CenterPoint" && name != "CtrlPoint")
                SetZyLastError(ZyErrorUnknownChild);
        }
    }
    catch (const XMLException&)
    {
        ZyElementIO::ReportTranscoderError();
    }
    catch (...)
    {
        // The walk ends here; a marker without identifier is dropped below.
    }
    // Set on both the normal and the failed path, before FindReadObject gets the marker.
    mark->m_iType = kTypeCode;

    ZyObject* object = nullptr;
    switch (FindReadObject(mark, objectGuid, object))
    {
    case ReadBinding::Drop:
        delete mark;
        return nullptr;
    case ReadBinding::Bind:
        mark->SetObject(object);
        break;
    case ReadBinding::Queued:
        break;
    }
    return mark;
}
