#pragma once

#include <initializer_list>
#include <vector>

#include "ZyDrawRect.h"

class ZyDrawRoot;
class ZyStaticObjectGraph;

// The boxes of the nodes a connector joins, where the connector draws over
// them: its labels keep clear of them.
class ZyNodeBoxes
{
public:
    // Shifted like the connector's points when useOffset scrolls them; null
    // nodes are left out.
    static std::vector<ZyDrawRect> AsDrawnBy(const ZyDrawRoot& connector,
                                             std::initializer_list<ZyStaticObjectGraph*> nodes, int useOffset);
};
