/*
 * Links a source and a destination object and keeps both sides of each link in step: the relation
 * points to its ends, and each end is told when the relation joins or leaves it. The ends are not
 * owned. Save writes them as identifiers, and Read turns the identifiers back into pointers, or
 * leaves the pair in a map of the package when an end cannot be found yet. A relation without two
 * usable identifiers is refused in both directions by throwing 0.
 */
#include "ZyRelation.h"

#include <iostream>

#include "ZyPackage.h"
#include "ZyStaticObject.h"
#include "ZyXml.h"

using namespace xercesc;

ZyRelation::ZyRelation() = default;

ZyRelation::ZyRelation(const std::string& name, ZyPackage* package)
{
    CreateRelation(name, package);
}

// Only the root part is copied. The ends are not taken over, since an end has to be told of a
// relation through SetSource or SetDest.
ZyRelation::ZyRelation(const ZyRelation& other)
    : ZyObjectRoot(other)
{
}

ZyRelation& ZyRelation::operator=(const ZyRelation& other)
{
    if (this != &other)
        ZyObjectRoot::operator=(other);
    return *this;
}

ZyRelation::~ZyRelation()
{
    // Set before the ends are detached, so that code reached from the calls below can see that the
    // relation is going away.
    m_bDestroying = true;
    SetSource(nullptr);
    SetDest(nullptr);
    // Read may have left this pointer as a key in the package's map of waiting relations, so the
    // package is told before the pointer becomes invalid.
    ZyPackage::ForgetReadReferences(this);
}

int ZyRelation::CreateRelation(const std::string& name, ZyPackage* package)
{
    SetName(name);
    // The qualified call runs this class's Init and no override, also when CreateRelation is
    // called on a derived object.
    ZyRelation::Init();
    // Recorded only: registering the relation is the package's business.
    SetParentPkgDirect(package);
    return 1;
}

// Clears the end pointers without telling the ends, so it must not run on a relation that is still
// attached; SetSource(nullptr) and SetDest(nullptr) detach properly.
void ZyRelation::Init()
{
    ZyObjectRoot::Init();
    m_iVisibility = 3;
    m_pSource = nullptr;
    m_pDest = nullptr;
}

// The base has no copy to give, so callers must expect null from a kind that does not override
// this.
ZyObjectRoot* ZyRelation::Copy()
{
    return nullptr;
}

// Returns the former source, or null. The member changes before either object is told, so both
// calls find the new source in place. Passing the current source again removes the relation from
// it and adds it back.
ZyStaticObject* ZyRelation::SetSource(ZyStaticObject* source)
{
    ZyStaticObject* previous = m_pSource;
    m_pSource = source;
    if (previous)
        previous->DelSourceRelation(this);
    if (source)
        source->AddSourceRelation(this);
    return previous;
}

ZyStaticObject* ZyRelation::SetDest(ZyStaticObject* dest)
{
    ZyStaticObject* previous = m_pDest;
    m_pDest = dest;
    if (previous)
        previous->DelDestRelation(this);
    if (dest)
        dest->AddDestRelation(this);
    return previous;
}

// Either end may be null, which detaches that side. The former ends that the setters return are
// dropped.
int ZyRelation::SetRelationObject(ZyStaticObject* source, ZyStaticObject* dest)
{
    SetSource(source);
    SetDest(dest);
    return 1;
}

// The four text setters below share this and pass the member to change by reference.
void ZyRelation::SetText(std::string& member, const std::string& text)
{
    // An edit on the relation page must be offered for saving.
    if (member == text)
        return;
    member = text;
    SetModifyFlag(true);
}

void ZyRelation::SetSourceMultiplicity(const std::string& text)
{
    SetText(m_strSourceMultiplicity, text);
}

void ZyRelation::SetDestMultiplicity(const std::string& text)
{
    SetText(m_strDestMultiplicity, text);
}

void ZyRelation::SetSourceRole(const std::string& text)
{
    SetText(m_strSourceRole, text);
}

void ZyRelation::SetDestRole(const std::string& text)
{
    SetText(m_strDestRole, text);
}

// Takes over the visibility along with the four texts, but neither the ends nor the modify flag.
void ZyRelation::CopyRelationTexts(const ZyRelation& other)
{
    m_strSourceMultiplicity = other.m_strSourceMultiplicity;
    m_strDestMultiplicity = other.m_strDestMultiplicity;
    m_strSourceRole = other.m_strSourceRole;
    m_strDestRole = other.m_strDestRole;
    m_iVisibility = other.m_iVisibility;
}

void ZyRelation::Save(DOMElement* element)
{
    // A live end gives its current identifier. Without one, the identifier kept from earlier is
    // used, so a relation with an unresolved end can still be saved.
    const ZyGuid& sourceId = m_pSource ? m_pSource->GetGuid() : m_KeptEnds.m_SourceID;
    const ZyGuid& destId = m_pDest ? m_pDest->GetGuid() : m_KeptEnds.m_DestID;
    // Checked before anything is added, so the element is untouched by this function when it
    // throws.
    if (sourceId.IsNull() || destId.IsNull())
    {
        // A relation whose end element is gone cannot be read back; it is left out.
        std::cerr << "Relation \"" << GetName() << "\" has lost an end and is not saved.\n";
        throw 0;
    }
    ZyObjectRoot::Save(element);
    DOMDocument* doc = element->getOwnerDocument();
    // The destination comes before the source here; Read goes by element name, so it accepts
    // either order.
    DOMElement* dest = ZyXml::AppendElement(element, "DestinationObjectGuid");
    if (DOMElement* guid = destId.Save(doc))
        dest->appendChild(guid);
    DOMElement* source = ZyXml::AppendElement(element, "SourceObjectGuid");
    if (DOMElement* guid = sourceId.Save(doc))
        source->appendChild(guid);
    ZyXml::SetIntAttribute(element, u"RelationVisibility", m_iVisibility);
    // Empty texts get no attribute, and Read leaves a text alone when its attribute is missing.
    if (!m_strSourceMultiplicity.empty())
        ZyXml::SetAttribute(element, u"SourceMultiplicity", m_strSourceMultiplicity);
    if (!m_strDestMultiplicity.empty())
        ZyXml::SetAttribute(element, u"DestMultiplicity", m_strDestMultiplicity);
    if (!m_strSourceRole.empty())
        ZyXml::SetAttribute(element, u"SourceRole", m_strSourceRole);
    if (!m_strDestRole.empty())
        ZyXml::SetAttribute(element, u"DestRole", m_strDestRole);
}

void ZyRelation::ExportXMI(DOMElement*, int)
{
}

void ZyRelation::Read(ZyObjectRoot* object, const DOMElement* element)
{
    ZyObjectRoot::Read(object, element);
    // The cast is unchecked: the object must be a ZyRelation, and it is the one filled, not this.
    auto* relation = static_cast<ZyRelation*>(object);

    std::string text;
    if (ZyXml::GetAttribute(element, u"RelationVisibility", text))
        relation->m_iVisibility = ZyXml::ParseAtoi(text);
    if (ZyXml::GetAttribute(element, u"SourceMultiplicity", text))
        relation->m_strSourceMultiplicity = text;
    if (ZyXml::GetAttribute(element, u"DestMultiplicity", text))
        relation->m_strDestMultiplicity = text;
    if (ZyXml::GetAttribute(element, u"SourceRole", text))
        relation->m_strSourceRole = text;
    if (ZyXml::GetAttribute(element, u"DestRole", text))
        relation->m_strDestRole = text;

    RelationObjectIDPair ends;
    for (const DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling())
    {
        if (child->getNodeType() != DOMNode::ELEMENT_NODE)
            continue;
        if (ZyXml::NameIs(child, u"SourceObjectGuid"))
            ZyGuid::Read(child->getFirstChild(), ends.m_SourceID);
        else if (ZyXml::NameIs(child, u"DestinationObjectGuid"))
            ZyGuid::Read(child->getFirstChild(), ends.m_DestID);
    }
    // The object already has its root data, visibility and texts at this point, so whoever catches
    // this holds a partly read relation.
    if (ends.m_SourceID.IsNull() || ends.m_DestID.IsNull())
        throw 0;

    ZyStaticObject* source = ZyPackage::FindReadEnd(ends.m_SourceID);
    ZyStaticObject* dest = ZyPackage::FindReadEnd(ends.m_DestID);
    // Both ends are attached or neither. If the source is found but the destination is not, the
    // relation stays unattached and both identifiers wait in the map.
    if (source && dest)
    {
        relation->SetSource(source);
        relation->SetDest(dest);
    }
    else
    {
        // A relation already in the map keeps its first pair, because emplace does not overwrite.
        ZyPackage::m_mapOfRequestObjectIDForRelation.emplace(relation, ends);
    }
}
