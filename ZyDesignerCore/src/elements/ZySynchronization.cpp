/*
 * Instantiates the synchronization templates and carries the timeout between the object and its
 * XML attribute.
 */
#include "ZySynchronization.h"

#include "ZyXml.h"

using namespace xercesc;

template class ZyTempNamed<ZySynchronization>;
template class ZyNodeKind<ZySynchronization>;

void ZySynchronization::SetTimeOut(int timeOut)
{
    m_iTimeOut = timeOut;
    SetModifyFlag(true);
}

void ZySynchronization::Save(DOMElement* element)
{
    ZyStaticObject::Save(element);
    ZyXml::SetIntAttribute(element, "TimeOut", m_iTimeOut);
}

void ZySynchronization::Read(ZyObjectRoot* object, const DOMElement* element)
{
    ZyStaticObject::Read(object, element);
    std::string text;
    // Without the attribute the object keeps the timeout it already has; the setter also raises
    // the modify flag.
    if (ZyXml::GetAttribute(element, "TimeOut", text))
        static_cast<ZySynchronization*>(object)->SetTimeOut(ZyXml::ParseAtoi(text));
}
