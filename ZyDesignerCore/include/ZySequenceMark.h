#pragma once

#include <map>
#include <vector>

#include "ZyGraphObjectRoot.h"

class ZyGuid;
class ZyObject;
class ZyObjectRoot;

// What activations, destruction markers and object links share: they point
// at model elements that keep no list of them. Every such pointer is noted
// here, so that an element being destroyed can clear the marks that still
// point at it instead of leaving them to reach freed memory at the next save.
class ZySequenceMark : public ZyGraphObjectRoot
{
public:
    // Clears every mark pointer to the element; called as the element goes.
    static void ReleaseElement(const ZyObjectRoot* element);
    // The marks that point at the element.
    static std::vector<ZySequenceMark*> MarksOn(const ZyObjectRoot* element);

protected:
    explicit ZySequenceMark(ZyDiagram* diagram) : ZyGraphObjectRoot(diagram) {}
    // A copy starts unbound: it notes nothing.
    ZySequenceMark(const ZySequenceMark& other) : ZyGraphObjectRoot(other) {}
    ZySequenceMark& operator=(const ZySequenceMark& other)
    {
        ZyGraphObjectRoot::operator=(other);
        return *this;
    }

    // Moves one noted pointer of this mark from `previous` to `next` (either may be null).
    void Rebind(const ZyObjectRoot* previous, const ZyObjectRoot* next);
    // Sets each of the mark's pointers to the element to null, without Rebind.
    virtual void ForgetElement(const ZyObjectRoot* element) = 0;

    enum class ReadBinding
    {
        Drop,   // no identifier, or one naming something other than an object: error 4 recorded
        Bind,   // `object` was read earlier in the file
        Queued, // not read yet: the mark waits in the graph request map
    };
    // Looks up the object that an activation or destruction marker read from
    // a file lies on.
    static ReadBinding FindReadObject(ZySequenceMark* mark, const ZyGuid& guid, ZyObject*& object);

private:
    static std::multimap<const ZyObjectRoot*, ZySequenceMark*> m_mapBindings;
};
