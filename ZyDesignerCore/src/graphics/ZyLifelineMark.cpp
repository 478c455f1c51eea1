/*
 * Ties a sequence diagram mark to one object and writes the mark to XML. The object pointer and
 * the binding table in ZySequenceMark change together through SetObject, so the mark can be found
 * from its object.
 */
#include "ZyLifelineMark.h"

#include <iostream>

#include "ZyGuid.h"
#include "ZyObject.h"
#include "ZyValueIO.h"

using namespace xercesc;

ZyLifelineMark& ZyLifelineMark::operator=(const ZyLifelineMark& other)
{
    if (this != &other)
    {
        // The bound object is left out of the copy: taking over the pointer without SetObject
        // would leave the binding table unaware of it.
        ZySequenceMark::operator=(other);
        m_BeginPoint = other.m_BeginPoint;
    }
    return *this;
}

ZyLifelineMark::~ZyLifelineMark()
{
    SetObject(nullptr);
}

ZyObject* ZyLifelineMark::SetObject(ZyObject* object)
{
    ZyObject* previous = m_pObject;
    m_pObject = object;
    Rebind(previous, object);
    return previous;
}

void ZyLifelineMark::ForgetElement(const ZyObjectRoot* element)
{
    // ReleaseElement has already erased the table entries, so clearing the pointer is enough.
    if (m_pObject == element)
        m_pObject = nullptr;
}

DOMElement* ZyLifelineMark::SaveMark(DOMDocument* doc, const char* tag, const char* what, const ZyPoint* end)
{
    if (!m_pObject)
    {
        std::cerr << "Zyvane: " << what << " lies on no object and is not saved\n";
        return nullptr;
    }
    return ZyValueIO::BuildGuarded(doc, tag, [&](DOMElement* element) {
        ZyGraphObjectRoot::Save(element);
        ZyValueIO::AppendWrapped(element, "ObjectGuid", m_pObject->GetGuid());
        ZyValueIO::AppendWrapped(element, "Begin", m_BeginPoint);
        if (end)
            ZyValueIO::AppendWrapped(element, "End", *end);
    });
}
