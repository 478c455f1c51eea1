/*
 * Keeps the ends of relations that meet at an object: one list for relations that start here, one
 * for those that arrive here, plus a set of objects to be told when this one goes away. Adding and
 * cutting change only this object's lists and raise the modify flag only on a real change; the
 * relation's own end pointers are set elsewhere. Lookups work by pointer, by name, or by the
 * object at the other end together with a type code. The destructor detaches everything still
 * listed.
 */
#include "ZyStaticObject.h"

#include <vector>

#include "ZyRelation.h"

using namespace xercesc;

// Only the base part is copied: the relations and referring objects stay with the original, since
// each relation has a single source and a single destination.
ZyStaticObject::ZyStaticObject(const ZyStaticObject& other)
    : ZyObjectRoot(other)
{
}

ZyStaticObject& ZyStaticObject::operator=(const ZyStaticObject& other)
{
    // The target keeps its own relation lists and refer set.
    if (this != &other)
        ZyObjectRoot::operator=(other);
    return *this;
}

ZyStaticObject::~ZyStaticObject()
{
    m_bDestroying = true;
    // Snapshots: each detaching call removes the entry from the list walked.
    const std::vector<ZyRelation*> sources(m_listSourceRelation.begin(), m_listSourceRelation.end());
    for (ZyRelation* relation : sources)
        relation->SetSource(nullptr);
    // Taken only after the source loop, so whatever that loop changed in this list is already
    // accounted for.
    const std::vector<ZyRelation*> dests(m_listDestRelation.begin(), m_listDestRelation.end());
    for (ZyRelation* relation : dests)
        relation->SetDest(nullptr);
    const std::vector<ZyStaticObject*> refers(m_setReferObject.begin(), m_setReferObject.end());
    for (ZyStaticObject* object : refers)
        object->ForgetClassifier(this);
    m_listSourceRelation.clear();
    m_listDestRelation.clear();
    m_setReferObject.clear();
}

void ZyStaticObject::Save(DOMElement* element)
{
    ZyObjectRoot::Save(element);
}

void ZyStaticObject::ExportXMI(DOMElement*, int)
{
}

ZyObjectRoot* ZyStaticObject::Copy()
{
    return nullptr;
}

void ZyStaticObject::Init()
{
    ZyObjectRoot::Init();
}

int ZyStaticObject::AddRelation(ZyRelation* relation, bool asSource)
{
    return asSource ? AddSourceRelation(relation) : AddDestRelation(relation);
}

int ZyStaticObject::AddSourceRelation(ZyRelation* relation)
{
    // Null and a relation already listed give 0 and leave the modify flag alone, so a relation is
    // listed at most once per side.
    if (!relation || SearchSourceRelation(relation))
        return 0;
    m_listSourceRelation.push_back(relation);
    SetModifyFlag(true);
    return 1;
}

int ZyStaticObject::AddDestRelation(ZyRelation* relation)
{
    if (!relation || SearchDestRelation(relation))
        return 0;
    m_listDestRelation.push_back(relation);
    SetModifyFlag(true);
    return 1;
}

// Unlinks without deleting: the relation is handed back and stays alive. Null comes back when it
// was not listed, which tells the callers not to raise the modify flag.
ZyRelation* ZyStaticObject::CutFrom(std::list<ZyRelation*>& list, ZyRelation* relation)
{
    if (!relation)
        return nullptr;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (*it == relation)
        {
            // The erase invalidates the iterator, so the loop must end here.
            list.erase(it);
            return relation;
        }
    return nullptr;
}

ZyRelation* ZyStaticObject::FindByName(const std::list<ZyRelation*>& list, const std::string& name)
{
    // Unnamed relations can therefore not be found by an empty name. Among equal names the first
    // in the list wins.
    if (name.empty())
        return nullptr;
    for (ZyRelation* relation : list)
        if (relation->GetName() == name)
            return relation;
    return nullptr;
}

ZyRelation* ZyStaticObject::CutSourceRelation(ZyRelation* relation)
{
    ZyRelation* cut = CutFrom(m_listSourceRelation, relation);
    if (cut)
        SetModifyFlag(true);
    return cut;
}

ZyRelation* ZyStaticObject::CutSourceRelation(const std::string& name)
{
    // An unknown name becomes a null pointer, which the pointer overload turns into a null result
    // with no modification.
    return CutSourceRelation(FindByName(m_listSourceRelation, name));
}

ZyRelation* ZyStaticObject::CutDestRelation(ZyRelation* relation)
{
    ZyRelation* cut = CutFrom(m_listDestRelation, relation);
    if (cut)
        SetModifyFlag(true);
    return cut;
}

ZyRelation* ZyStaticObject::CutDestRelation(const std::string& name)
{
    return CutDestRelation(FindByName(m_listDestRelation, name));
}

// Despite the name, the relation object is not destroyed; the result only says whether it was
// unlinked.
int ZyStaticObject::DelSourceRelation(ZyRelation* relation)
{
    return CutSourceRelation(relation) ? 1 : 0;
}

int ZyStaticObject::DelSourceRelation(const std::string& name)
{
    return CutSourceRelation(name) ? 1 : 0;
}

int ZyStaticObject::DelDestRelation(ZyRelation* relation)
{
    return CutDestRelation(relation) ? 1 : 0;
}

int ZyStaticObject::DelDestRelation(const std::string& name)
{
    return CutDestRelation(name) ? 1 : 0;
}

ZyRelation* ZyStaticObject::SearchSourceRelation(const std::string& name) const
{
    return FindByName(m_listSourceRelation, name);
}

ZyRelation* ZyStaticObject::SearchSourceRelation(ZyRelation* relation) const
{
    for (ZyRelation* listed : m_listSourceRelation)
        if (listed == relation)
            return relation;
    return nullptr;
}

ZyRelation* ZyStaticObject::SearchDestRelation(const std::string& name) const
{
    return FindByName(m_listDestRelation, name);
}

ZyRelation* ZyStaticObject::SearchDestRelation(ZyRelation* relation) const
{
    for (ZyRelation* listed : m_listDestRelation)
        if (listed == relation)
            return relation;
    return nullptr;
}

// "Source" names the role of the other object: for a relation from it to this one, this object is
// the destination, so the destination list is walked.
ZyRelation* ZyStaticObject::SearchSpecificSourceRelation(ZyStaticObject* other, int typeCode) const
{
    for (ZyRelation* relation : m_listDestRelation)
        if (relation->GetType() == typeCode && relation->GetSource() == other)
            return relation;
    return nullptr;
}

// The mirror case: the other object is the destination, so the relation is listed here among the
// sources.
ZyRelation* ZyStaticObject::SearchSpecificDestRelation(ZyStaticObject* other, int typeCode) const
{
    for (ZyRelation* relation : m_listSourceRelation)
        if (relation->GetType() == typeCode && relation->GetDest() == other)
            return relation;
    return nullptr;
}

ZyRelation* ZyStaticObject::SearchSpecificRelation(ZyStaticObject* other, int typeCode) const
{
    // With relations of the same type in both directions, the one arriving here is returned.
    if (ZyRelation* incoming = SearchSpecificSourceRelation(other, typeCode))
        return incoming;
    return SearchSpecificDestRelation(other, typeCode);
}

ZyStaticObject* ZyStaticObject::SearchReferObject(ZyStaticObject* object) const
{
    return m_setReferObject.count(object) ? object : nullptr;
}

int ZyStaticObject::AddReferObject(ZyStaticObject* object)
{
    // The destructor calls through every stored pointer, so an object must leave the set before it
    // is deleted.
    return m_setReferObject.insert(object).second ? 1 : 0;
}

int ZyStaticObject::RemoveReferObject(ZyStaticObject* object)
{
    return m_setReferObject.erase(object) ? 1 : 0;
}

// Called by the destructor of the object that had this one in its refer set; nothing is done at
// this level.
void ZyStaticObject::ForgetClassifier(ZyStaticObject*)
{
}
