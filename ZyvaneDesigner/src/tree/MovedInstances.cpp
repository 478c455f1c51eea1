/*
 * Carries classifier links across a cut and paste. Take must run before the cut strips the users;
 * Unreachable can then name those a target lacks, and has to be asked before AttachTo, which
 * restores the others and empties the record. Users are kept by GUID and looked up again, so no
 * pointer to them is held in between.
 */
#include "MovedInstances.h"

#include "MovedRelations.h"
#include "ZyAttribute.h"
#include "ZyObject.h"
#include "ZyPackage.h"
#include "ZyState.h"

MovedInstances::~MovedInstances()
{
    Release();
}

void MovedInstances::Take(const ZyStaticObject& classifier)
{
    Release();
    for (ZyStaticObject* user : classifier.GetReferObjects()) {
        Entry entry;
        entry.guid = user->GetGuid();
        entry.label = user->GetRegisterName();
        if (auto* object = dynamic_cast<ZyObject*>(user)) {
            entry.name = object->GetName();
            for (const ZyAttribute* value : object->m_vecAttribute)
                entry.values.push_back(value->Duplicate());
        } else if (!dynamic_cast<ZyState*>(user)) {
            continue;
        }
        m_entries.push_back(std::move(entry));
    }
}

void MovedInstances::Release()
{
    for (Entry& entry : m_entries)
        for (ZyAttribute* value : entry.values)
            if (value)
                value->ZyRelease();
    m_entries.clear();
}

std::vector<std::string> MovedInstances::Unreachable(ZyPackage& target) const
{
    std::vector<std::string> labels;
    for (const Entry& entry : m_entries)
        if (!MovedRelations::FindAround(entry.guid, target))
            labels.push_back(entry.label);
    return labels;
}

std::vector<ZyStaticObject*> MovedInstances::AttachTo(ZyStaticObject& pasted, ZyPackage& target)
{
    std::vector<ZyStaticObject*> attached;
    for (Entry& entry : m_entries) {
        // Null when the user isn't found around the target; both casts then give null and the
        // entry is dropped.
        ZyStaticObject* user = MovedRelations::FindAround(entry.guid, target);
        // Typed again meanwhile: the user's choice stands.
        if (auto* object = dynamic_cast<ZyObject*>(user); object && !object->GetClassifier()) {
            object->SetClassifier(&pasted);
            object->SetName(entry.name);
            for (ZyAttribute*& value : entry.values) {
                // An accepted value now belongs to the object, so its slot is nulled; if one of
                // three is refused, Release frees just that one.
                if (object->AddAttribute(value))
                    value = nullptr;
            }
            attached.push_back(object);
        } else if (auto* state = dynamic_cast<ZyState*>(user); state && !state->GetClassifier()) {
            state->SetClassifier(&pasted);
            attached.push_back(state);
        }
    }
    Release();
    return attached;
}
