/*
 * Adds a network address and a cardinality to the common node data and stores both as attributes,
 * after the base class has handled its part. Reading goes through the setters, so an attribute
 * found in the file also sets the modify flag.
 */
#include "ZyNode.h"

#include "ZyXml.h"

using namespace xercesc;

template class ZyTempNamed<ZyNode>;
template class ZyNodeKind<ZyNode>;

void ZyNode::SetNetworkAddress(const std::string& address)
{
    SetModifyFlag(true);
    m_strNetworkAddress = address;
}

void ZyNode::SetCardinality(const std::string& cardinality)
{
    SetModifyFlag(true);
    m_strCardinality = cardinality;
}

void ZyNode::Save(DOMElement* element)
{
    ZyStaticObject::Save(element);
    // An empty text is left out; a missing attribute reads back empty.
    if (!m_strNetworkAddress.empty())
        ZyXml::SetAttribute(element, "NetworkAddress", m_strNetworkAddress);
    if (!m_strCardinality.empty())
        ZyXml::SetAttribute(element, "Cardinality", m_strCardinality);
}

void ZyNode::Read(ZyObjectRoot* object, const DOMElement* element)
{
    ZyStaticObject::Read(object, element);
    // The cast is unchecked, so the caller must pass a ZyNode.
    auto* node = static_cast<ZyNode*>(object);
    std::string text;
    if (ZyXml::GetAttribute(element, "NetworkAddress", text))
        node->SetNetworkAddress(text);
    if (ZyXml::GetAttribute(element, "Cardinality", text))
        node->SetCardinality(text);
}
