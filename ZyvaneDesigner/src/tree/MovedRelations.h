#pragma once

#include <string>
#include <vector>

#include "ZyGuid.h"

class ZyPackage;
class ZyRelation;
class ZyStaticObject;

// The relations of an element cut from the model tree, kept until it is
// pasted. A cut moves the element, so on its paste each relation follows it
// when its other end is in the model or library it is pasted into. Holds
// copies: the cut deletes the relations themselves with the element.
class MovedRelations
{
public:
    MovedRelations() = default;
    ~MovedRelations();
    MovedRelations(const MovedRelations&) = delete;
    MovedRelations& operator=(const MovedRelations&) = delete;

    // Keeps a copy of every relation that starts or ends at `element`.
    void Take(const ZyStaticObject& element);
    void Release();
    bool IsEmpty() const { return m_entries.empty(); }

    // "source -> destination" of each relation that cannot follow the
    // element into `target`: its other end is not in that model or library,
    // or a library may not hold it.
    std::vector<std::string> Unreachable(ZyPackage& target) const;
    // Joins the relations that can follow to `pasted`, adds them to `target`
    // and returns them; the rest are dropped. Empty afterwards.
    std::vector<ZyRelation*> AttachTo(ZyStaticObject& pasted, ZyPackage& target);

    // The element of that identifier in the model or library of `target`.
    static ZyStaticObject* FindAround(const ZyGuid& guid, ZyPackage& target);

private:
    struct Entry
    {
        ZyRelation* copy = nullptr;
        ZyGuid otherEnd;
        std::string label;
        bool elementIsSource = false;
        // A relation from the element to itself follows it wherever it goes.
        bool toItself = false;
    };
    static bool CanFollow(const Entry& entry, ZyPackage& target);

    std::vector<Entry> m_entries;
};
