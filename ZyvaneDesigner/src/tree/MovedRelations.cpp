/*
 * Carries an element's relations from a cut to its paste. Take stores a copy of each together with
 * the GUID of its other end, which is looked up again only when a target package is known.
 * Unreachable and AttachTo share the CanFollow test, so a caller can list what will stay behind
 * before attaching. A copy still held by an entry belongs to this class, and Release gives it up.
 */
#include "MovedRelations.h"

#include "ZyPackage.h"
#include "ZyRelation.h"
#include "ZyStaticObject.h"
#include "ZyvaneModel.h"

MovedRelations::~MovedRelations()
{
    Release();
}

void MovedRelations::Take(const ZyStaticObject& element)
{
    Release();
    const auto keep = [this, &element](ZyRelation* relation, bool elementIsSource) {
        ZyStaticObject* other = elementIsSource ? relation->GetDest() : relation->GetSource();
        // A relation without its other end, or one that yields no copy, is left out, so each entry
        // starts with a copy set.
        ZyObjectRoot* copy = other ? relation->Copy() : nullptr;
        if (!copy)
            return;
        Entry entry;
        entry.copy = static_cast<ZyRelation*>(copy);
        entry.otherEnd = other->GetGuid();
        entry.label = relation->GetSource()->GetName() + " -> " + relation->GetDest()->GetName();
        entry.elementIsSource = elementIsSource;
        entry.toItself = other == &element;
        m_entries.push_back(entry);
    };
    for (ZyRelation* relation : element.GetSourceRelationList())
        keep(relation, true);
    // A relation to itself stands in both lists; it is kept once.
    for (ZyRelation* relation : element.GetDestRelationList())
        if (relation->GetSource() != &element)
            keep(relation, false);
}

void MovedRelations::Release()
{
    for (Entry& entry : m_entries)
        if (entry.copy)
            entry.copy->ZyRelease();
    m_entries.clear();
}

ZyStaticObject* MovedRelations::FindAround(const ZyGuid& guid, ZyPackage& target)
{
    // Without a model the search starts at the target's topmost package. The cast turns an object
    // of another type into null, which CanFollow reads as not found.
    ZyvaneModel* model = target.GetModel();
    ZyObjectRoot* found = model ? model->FindGuid(guid) : target.GetTopPackage()->FindGuid(guid);
    return dynamic_cast<ZyStaticObject*>(found);
}

bool MovedRelations::CanFollow(const Entry& entry, ZyPackage& target)
{
    // A library holds only the relations that library content may have.
    if (target.IsInLibrary() && !entry.copy->CanAddToLibrary())
        return false;
    return entry.toItself || FindAround(entry.otherEnd, target);
}

std::vector<std::string> MovedRelations::Unreachable(ZyPackage& target) const
{
    std::vector<std::string> labels;
    for (const Entry& entry : m_entries)
        if (!CanFollow(entry, target))
            labels.push_back(entry.label);
    return labels;
}

std::vector<ZyRelation*> MovedRelations::AttachTo(ZyStaticObject& pasted, ZyPackage& target)
{
    std::vector<ZyRelation*> attached;
    for (Entry& entry : m_entries) {
        if (!CanFollow(entry, target))
            continue;
        ZyStaticObject* other = entry.toItself ? &pasted : FindAround(entry.otherEnd, target);
        ZyRelation* relation = entry.copy;
        if (entry.elementIsSource)
            relation->SetRelationObject(&pasted, other);
        else
            relation->SetRelationObject(other, &pasted);
        // On refusal the ends are cleared and the copy stays in its entry, so the closing Release
        // frees it.
        if (!target.AddRelation(relation, true)) {
            relation->SetRelationObject(nullptr, nullptr);
            continue;
        }
        // The target has the relation now; nulling the entry keeps Release from releasing it.
        entry.copy = nullptr;
        attached.push_back(relation);
    }
    Release();
    return attached;
}
