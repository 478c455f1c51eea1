#pragma once

#include <string>
#include <vector>

#include "ZyGuid.h"

class ZyAttribute;
class ZyPackage;
class ZyStaticObject;

// The objects and states typed by an element cut from the model tree, kept
// until it is pasted. The cut takes the classifier from them, and from an
// object its attribute values and its name if it had none; the paste into
// the model or library that holds them gives all of it back.
class MovedInstances
{
public:
    MovedInstances() = default;
    ~MovedInstances();
    MovedInstances(const MovedInstances&) = delete;
    MovedInstances& operator=(const MovedInstances&) = delete;

    // Keeps what each object or state typed by `classifier` will lose.
    void Take(const ZyStaticObject& classifier);
    void Release();

    // The full names ("o1:Order") of those that are not in the model or
    // library of `target`, so stay without the classifier.
    std::vector<std::string> Unreachable(ZyPackage& target) const;
    // Makes `pasted` the classifier of those in reach of `target` again and
    // returns them; the rest are dropped. Empty afterwards.
    std::vector<ZyStaticObject*> AttachTo(ZyStaticObject& pasted, ZyPackage& target);

private:
    struct Entry
    {
        ZyGuid guid;
        std::string label;
        // Objects only: the name as stored ("NoName" for an unnamed one,
        // which the cut renames) and copies of the attribute values.
        std::string name;
        std::vector<ZyAttribute*> values;
    };
    std::vector<Entry> m_entries;
};
