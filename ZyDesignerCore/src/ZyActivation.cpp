/*
 * Ties an activation, a mark with a begin and an end point, to the ZyObject it lies on and moves
 * it to and from XML. A change of object made through SetObject goes on to Rebind, while
 * ForgetElement just clears the pointer. Save writes the object's identifier rather than the
 * object; Read collects that identifier and the points, then lets FindReadObject decide whether
 * the mark is bound now, left queued or deleted.
 */
#include "ZyActivation.h"

#include <iostream>

#include <xercesc/util/XMLException.hpp>

#include "XStr.h"
#include "ZyElementIO.h"
#include "ZyGuid.h"
#include "ZyObject.h"
#include "ZyValueIO.h"
#include "ZyXml.h"

using namespace xercesc;

ZyActivation::ZyActivation(ZyDiagram* diagram)
    : ZySequenceMark(diagram)
{
    CreateActivation(diagram);
}

ZyActivation::ZyActivation(const ZyActivation& other)
    : ZySequenceMark(other)
    , m_BeginPoint(other.m_BeginPoint)
    , m_EndPoint(other.m_EndPoint)
{
}

ZyActivation& ZyActivation::operator=(const ZyActivation& other)
{
    if (this != &other)
    {
        ZySequenceMark::operator=(other);
        m_BeginPoint = other.m_BeginPoint;
        m_EndPoint = other.m_EndPoint;
    }
    return *this;
}

ZyActivation::~ZyActivation()
{
    // Detaches through SetObject so that Rebind is told the mark leaves its object before the mark
    // is gone.
    SetObject(nullptr);
}

int ZyActivation::CreateActivation(ZyDiagram* diagram)
{
    CreateGraphObjectRoot(diagram);
    m_iType = kTypeCode;
    return 1;
}

ZyGraphObjectRoot* ZyActivation::Copy()
{
    auto* copy = new ZyActivation();
    *copy = *this;
    return copy;
}

ZyObject* ZyActivation::SetObject(ZyObject* object)
{
    // The pointer changes before Rebind runs, so Rebind is called with the mark already holding
    // its new object; null detaches.
    ZyObject* previous = m_pObject;
    m_pObject = object;
    Rebind(previous, object);
    return previous;
}

void ZyActivation::ForgetElement(const ZyObjectRoot* element)
{
    if (m_pObject == element)
        m_pObject = nullptr;
}

DOMElement* ZyActivation::Save(DOMDocument* doc)
{
    // Read binds by ObjectGuid, so a mark without an object would have nothing to write there.
    if (!m_pObject)
    {
        std::cerr << "Zyvane: an activation lies on no object and is not saved\n";
        return nullptr;
    }
    DOMElement* element = nullptr;
    try
    {
        element = doc->createElement(XStr(kElementName).unicodeForm());
        ZyGraphObjectRoot::Save(element);
        ZyValueIO::AppendWrapped(element, "ObjectGuid", m_pObject->GetGuid());
        ZyValueIO::AppendWrapped(element, "Begin", m_BeginPoint);
        ZyValueIO::AppendWrapped(element, "End", m_EndPoint);
        return element;
    }
    catch (...)
    {
        if (element)
            element->release();
        return nullptr;
    }
}

ZyActivation* ZyActivation::Read(const DOMNode* node)
{
    auto* mark = new ZyActivation();
    ZyGuid objectGuid;
    try
    {
        const DOMElement* element = ZyElementIO::AsElementNamed(node, kElementName);
        ZyGraphObjectRoot::Read(mark, element);
        for (const DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling())
        {
            // An empty Begin or End keeps the point's default, and an empty ObjectGuid leaves the
            // identifier as it was; of repeated children the last one read wins.
            const DOMNode* first = child->getFirstChild();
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
        // Unlike a transcoder error, any other failure gives up the whole mark, points already
        // read included.
        delete mark;
        return nullptr;
    }
    // The adjusting pass and the drawing side tell marks apart by this code,
    // so a "Type" from the file never replaces it.
    mark->m_iType = kTypeCode;

    ZyObject* object = nullptr;
    // A queued mark is returned without SetObject being called on it.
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
