/*
 * Joins two elements, each an object or an actor, by a link on a diagram. Both ends are plain
 * pointers that are also entered in the binding table of ZySequenceMark, which lets an element
 * that goes clear them through ForgetElement. Save writes the ends as guids, and Read looks those
 * guids up in ZyPackage. A link whose ends are not both loaded yet is parked in a request map and
 * returned without ends.
 */
#include "ZyObjectLink.h"

#include <iostream>

#include <xercesc/util/XMLException.hpp>

#include "RelationObjectIDPair.h"
#include "XStr.h"
#include "ZyActor.h"
#include "ZyElementIO.h"
#include "ZyErrorState.h"
#include "ZyGuid.h"
#include "ZyObject.h"
#include "ZyPackage.h"
#include "ZyValueIO.h"
#include "ZyXml.h"

using namespace xercesc;

ZyObjectLink::ZyObjectLink(ZyDiagram* diagram)
    : ZySequenceMark(diagram)
{
    CreateObjectLink(diagram);
}

// The ends stay out of a copy, because each end needs its own entry in the binding table; set them
// with SetObject.
ZyObjectLink::ZyObjectLink(const ZyObjectLink& other)
    : ZySequenceMark(other)
{
}

ZyObjectLink& ZyObjectLink::operator=(const ZyObjectLink& other)
{
    if (this != &other)
        ZySequenceMark::operator=(other);
    return *this;
}

ZyObjectLink::~ZyObjectLink()
{
    SetObject(nullptr, nullptr);
    ZyPackage::ForgetReadReferences(this);
}

int ZyObjectLink::CreateObjectLink(ZyDiagram* diagram)
{
    CreateGraphObjectRoot(diagram);
    m_iType = kTypeCode;
    return 1;
}

ZyGraphObjectRoot* ZyObjectLink::Copy()
{
    auto* copy = new ZyObjectLink();
    *copy = *this;
    return copy;
}

ZyObjectRoot* ZyObjectLink::SetObject1(ZyObjectRoot* object)
{
    ZyObjectRoot* previous = m_pObject1;
    m_pObject1 = object;
    // Each end has its own table entry. A link from A to A has two, and moving end 1 to B removes
    // just one of them, so end 2 can still be found.
    Rebind(previous, object);
    return previous;
}

ZyObjectRoot* ZyObjectLink::SetObject2(ZyObjectRoot* object)
{
    ZyObjectRoot* previous = m_pObject2;
    m_pObject2 = object;
    Rebind(previous, object);
    return previous;
}

void ZyObjectLink::SetObject(ZyObjectRoot* object1, ZyObjectRoot* object2)
{
    SetObject1(object1);
    SetObject2(object2);
}

bool ZyObjectLink::CanLink(const ZyObjectRoot* element)
{
    return dynamic_cast<const ZyObject*>(element) || dynamic_cast<const ZyActor*>(element);
}

void ZyObjectLink::ForgetElement(const ZyObjectRoot* element)
{
    // Both ends are tested, as a link may join an element to itself.
    if (m_pObject1 == element)
        m_pObject1 = nullptr;
    if (m_pObject2 == element)
        m_pObject2 = nullptr;
}

DOMElement* ZyObjectLink::Save(DOMDocument* doc)
{
    if (!m_pObject1 || !m_pObject2)
    {
        std::cerr << "Zyvane: an object link has lost an end and is not saved\n";
        return nullptr;
    }
    DOMElement* element = nullptr;
    try
    {
        element = doc->createElement(XStr(kElementName).unicodeForm());
        ZyGraphObjectRoot::Save(element);
        ZyValueIO::AppendWrapped(element, "Object1Guid", m_pObject1->GetGuid());
        ZyValueIO::AppendWrapped(element, "Object2Guid", m_pObject2->GetGuid());
        return element;
    }
    catch (...)
    {
        // The half-built element hangs on no parent yet, so it is given back to the document here.
        if (element)
            element->release();
        return nullptr;
    }
}

ZyObjectLink* ZyObjectLink::Read(const DOMNode* node)
{
    auto* link = new ZyObjectLink();
    RelationObjectIDPair ends;
    try
    {
        const DOMElement* element = ZyElementIO::AsElementNamed(node, kElementName);
        for (const DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling())
        {
            const DOMNode* first = child->getFirstChild();
            // Whitespace text between the elements has no children and is skipped here, as is an
            // empty wrapper.
            if (!first)
                continue;
            const std::string name = ZyXml::NodeName(child);
            if (name == "Object1Guid")
                ZyGuid::Read(first, ends.m_SourceID);
            else if (name == "Object2Guid")
                ZyGuid::Read(first, ends.m_DestID);
        }
        ZyGraphObjectRoot::Read(link, element);
    }
    catch (const XMLException&)
    {
        ZyElementIO::ReportTranscoderError();
    }
    catch (...)
    {
        delete link;
        return nullptr;
    }
    link->m_iType = kTypeCode;

    // After an XMLException the code may still get here with the guids read so far; a link that
    // lacks either one is deleted.
    if (ends.m_SourceID.IsNull() || ends.m_DestID.IsNull())
    {
        delete link;
        return nullptr;
    }
    const auto first = ZyPackage::m_mapIDWithObject.find(ends.m_SourceID);
    const auto second = ZyPackage::m_mapIDWithObject.find(ends.m_DestID);
    if (first == ZyPackage::m_mapIDWithObject.end() || second == ZyPackage::m_mapIDWithObject.end())
    {
        // Both guids are parked even if one end was found, and the link already belongs to the
        // caller.
        ZyPackage::m_mapOfRequestObjectIDForObjectLinkGraph.emplace(link, ends);
        return link;
    }
    if (!CanLink(first->second) || !CanLink(second->second))
    {
        delete link;
        SetZyLastError(ZyErrorNullElementId);
        return nullptr;
    }
    link->SetObject(first->second, second->second);
    return link;
}
