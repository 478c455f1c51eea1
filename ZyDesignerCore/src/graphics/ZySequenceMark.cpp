/*
 * Keeps one shared table that leads from an element to the marks that point at it. Marks enter and
 * leave it through Rebind, and when an element goes, ReleaseElement makes its marks drop their
 * pointers. FindReadObject tells a mark being read whether its object can be bound now, later or
 * not at all.
 */
#include "ZySequenceMark.h"

#include <vector>

#include "ZyErrorState.h"
#include "ZyGuid.h"
#include "ZyObject.h"
#include "ZyPackage.h"

std::multimap<const ZyObjectRoot*, ZySequenceMark*> ZySequenceMark::m_mapBindings;

void ZySequenceMark::Rebind(const ZyObjectRoot* previous, const ZyObjectRoot* next)
{
    if (previous)
    {
        auto [first, last] = m_mapBindings.equal_range(previous);
        for (auto it = first; it != last; ++it)
            if (it->second == this)
            {
                // One entry goes per call, since a mark may stand here twice for the same element.
                // The loop must stop, because erase ends the iterator.
                m_mapBindings.erase(it);
                break;
            }
    }
    if (next)
        m_mapBindings.emplace(next, this);
}

std::vector<ZySequenceMark*> ZySequenceMark::MarksOn(const ZyObjectRoot* element)
{
    std::vector<ZySequenceMark*> marks;
    auto [first, last] = m_mapBindings.equal_range(element);
    for (auto it = first; it != last; ++it)
        marks.push_back(it->second);
    return marks;
}

void ZySequenceMark::ReleaseElement(const ZyObjectRoot* element)
{
    auto [first, last] = m_mapBindings.equal_range(element);
    if (first == last)
        return;
    std::vector<ZySequenceMark*> marks;
    for (auto it = first; it != last; ++it)
        marks.push_back(it->second);
    // The entries go before the marks are told, so ForgetElement has no table work to do.
    m_mapBindings.erase(first, last);
    for (ZySequenceMark* mark : marks)
        mark->ForgetElement(element);
}

ZySequenceMark::ReadBinding ZySequenceMark::FindReadObject(ZySequenceMark* mark, const ZyGuid& guid, ZyObject*& object)
{
    object = nullptr;
    if (guid.IsNull())
    {
        SetZyLastError(ZyErrorNullElementId);
        return ReadBinding::Drop;
    }
    const auto found = ZyPackage::m_mapIDWithObject.find(guid);
    if (found == ZyPackage::m_mapIDWithObject.end())
    {
        ZyPackage::m_mapOfRequestObjectIDForGraph.emplace(mark, guid);
        return ReadBinding::Queued;
    }
    // Only an object has a lifeline; the class decides, not a type code from the file.
    object = dynamic_cast<ZyObject*>(found->second);
    if (!object)
    {
        SetZyLastError(ZyErrorNullElementId);
        return ReadBinding::Drop;
    }
    return ReadBinding::Bind;
}
