#include "DiagramDrawingOrder.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <tuple>
#include <unordered_map>

#include "ElementTypeCode.h"
#include "GraphTypeCode.h"
#include "ZyDiagram.h"
#include "ZyDrawRoot.h"
#include "ZyGraphObject.h"
#include "ZyModifyCmd.h"
#include "ZyObjectRoot.h"

namespace
{

// Where a graph comes in a build that knows no places: its layer, the pass
// that builds its kind, and its record's position in the list it is in.
using BuildKey = std::tuple<int, int, std::size_t>;

int PassOf(ZyGraphObjectRoot* record)
{
    if (auto* placement = dynamic_cast<ZyGraphObject*>(record))
    {
        const ZyObjectRoot* element = placement->GetObject();
        return element && element->GetType() == TypeMessage ? 4 : 2;
    }
    const int type = record->GetType();
    return type == GraphTypeActivation || type == GraphTypeDestructionMarker || type == GraphTypeObjectLink ? 3 : 1;
}

template <class List>
void NumberList(const List& list, std::unordered_map<const ZyGraphObjectRoot*, std::size_t>& position)
{
    std::size_t next = 0;
    for (const auto* record : list)
        position.emplace(record, next++);
}

} // namespace

void DiagramDrawingOrder::Restore(ZyModifyCmd& container, const DiagramGraphList& graphs)
{
    const bool anyPlace = std::any_of(graphs.begin(), graphs.end(), [](const DiagramGraphPair& pair) {
        return pair.object != nullptr && pair.object->m_iDrawOrder >= 0;
    });
    if (!anyPlace)
        return;
    // Graphs drawn since the places were written have none: they stay on
    // top of their layers, in the order they were built.
    const auto placeOf = [](const DiagramGraphPair& pair) {
        return pair.object != nullptr && pair.object->m_iDrawOrder >= 0 ? pair.object->m_iDrawOrder : INT_MAX;
    };
    DiagramGraphList ordered(graphs);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const DiagramGraphPair& a, const DiagramGraphPair& b) { return placeOf(a) < placeOf(b); });
    std::vector<ZyDrawRoot*> order;
    order.reserve(ordered.size());
    for (const DiagramGraphPair& pair : ordered)
        order.push_back(pair.graph);
    container.PutInDrawingOrder(order);
}

void DiagramDrawingOrder::Record(const ZyDiagram& diagram, const ZyModifyCmd& container,
                                 const DiagramGraphList& graphs)
{
    std::unordered_map<const ZyDrawRoot*, ZyGraphObjectRoot*> recordOf;
    for (const DiagramGraphPair& pair : graphs)
        if (pair.object != nullptr)
            recordOf.emplace(pair.graph, pair.object);
    std::unordered_map<const ZyGraphObjectRoot*, std::size_t> position;
    NumberList(diagram.m_listGraphObject, position);
    NumberList(diagram.m_listOtherGraphObject, position);

    std::vector<std::pair<ZyDrawRoot*, ZyGraphObjectRoot*>> drawn;
    for (ZyDrawRoot* graph : container.GetAllObjs())
        if (const auto found = recordOf.find(graph); found != recordOf.end())
            drawn.emplace_back(graph, found->second);
    const auto keyOf = [&](const std::pair<ZyDrawRoot*, ZyGraphObjectRoot*>& entry) {
        const auto at = position.find(entry.second);
        return BuildKey(entry.first->GetLayer(), PassOf(entry.second),
                        at == position.end() ? SIZE_MAX : at->second);
    };
    const bool listsGiveOrder = std::is_sorted(drawn.begin(), drawn.end(), [&](const auto& a, const auto& b) {
        return keyOf(a) < keyOf(b);
    });
    if (listsGiveOrder)
    {
        for (const auto& entry : drawn)
            entry.second->m_iDrawOrder = -1;
        return;
    }
    // A place the record already has is kept while it still rises, so that
    // writing an unchanged drawing again writes the same places; places read
    // so high that counting on from them would overflow start afresh.
    const long long highest = static_cast<long long>(INT_MAX) - static_cast<long long>(drawn.size()) - 1;
    if (std::any_of(drawn.begin(), drawn.end(), [&](const auto& entry) { return entry.second->m_iDrawOrder > highest; }))
        for (const auto& entry : drawn)
            entry.second->m_iDrawOrder = -1;
    int last = -1;
    for (const auto& entry : drawn)
    {
        ZyGraphObjectRoot* record = entry.second;
        if (record->m_iDrawOrder <= last)
            record->m_iDrawOrder = last + 1;
        last = record->m_iDrawOrder;
    }
}
