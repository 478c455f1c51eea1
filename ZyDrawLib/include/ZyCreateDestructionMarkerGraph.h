#pragma once

#include "ZyCreateLifeLineMarkCmd.h"

// Ends an object's lifeline with a destruction marker by one click at or
// below everything the lifeline carries; an object takes one marker.
class ZyCreateDestructionMarkerGraph : public ZyCreateLifeLineMarkCmd
{
public:
    ZyCreateDestructionMarkerGraph() = default;
    ZyCreateDestructionMarkerGraph(const ZyCreateDestructionMarkerGraph& other) = default;
    ZyCreateDestructionMarkerGraph& operator=(const ZyCreateDestructionMarkerGraph& other) = default;
    ~ZyCreateDestructionMarkerGraph() override;

    int GetType() override;

protected:
    ZyDrawRoot* PlaceOn(ZyObjectGraph& object, const ZyDrawPoint& point) override;
};
