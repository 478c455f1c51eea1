/*
 * Collects the nodes' boxes in the order given, moved by the connector's offset if scrolling is
 * asked for.
 */
#include "ZyNodeBoxes.h"

#include "DrawModeCode.h"
#include "ZyStaticObjectGraph.h"

std::vector<ZyDrawRect> ZyNodeBoxes::AsDrawnBy(const ZyDrawRoot& connector,
                                               std::initializer_list<ZyStaticObjectGraph*> nodes, int useOffset)
{
    const ZyDrawPoint shift = useOffset == UseOffsetScrolled ? connector.GetOffsetPoint() : ZyDrawPoint(0, 0);
    std::vector<ZyDrawRect> boxes;
    for (ZyStaticObjectGraph* node : nodes)
    {
        if (node == nullptr)
            continue;
        ZyDrawRect box;
        node->GetBox(&box);
        // With a shift of (30, 0), a box from x = 100 to 150 comes out as 70 to 120.
        boxes.emplace_back(box.left - shift.x, box.top - shift.y, box.right - shift.x, box.bottom - shift.y);
    }
    return boxes;
}
