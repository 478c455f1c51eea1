/*
 * Places a destruction marker on an object's lifeline, at the height of the given point.
 */
#include "ZyCreateDestructionMarkerGraph.h"

#include <memory>

#include "ZyDestructionMarkerGraph.h"
#include "ZyObjectGraph.h"

ZyCreateDestructionMarkerGraph::~ZyCreateDestructionMarkerGraph() = default;

int ZyCreateDestructionMarkerGraph::GetType()
{
    return ToolTypeDestructionMarker;
}

ZyDrawRoot* ZyCreateDestructionMarkerGraph::PlaceOn(ZyObjectGraph& object, const ZyDrawPoint& point)
{
    // A point above the bottom that the object reports for a marker makes nothing; the null
    // pointer serves just to pass the marker type.
    if (point.y < object.GetPossibleBottom(static_cast<ZyDestructionMarkerGraph*>(nullptr)))
        return nullptr;
    auto marker = std::make_unique<ZyDestructionMarkerGraph>(0);
    marker->SetOffsetPoint(m_ptScroll);
    marker->SetAxisOfY(point.y);
    // If the object refuses, the unique_ptr still owns the marker and frees it.
    if (object.AddDestructionMarker(marker.get()) == 0)
        return nullptr;
    return marker.release();
}
