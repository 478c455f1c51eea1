#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ZyCompartmentBoxGraph.h"
#include "ZyNodeKindGraph.h"

// A class as the three-compartment box: stereotype and name, attributes,
// operations; the name and attribute compartments start 20 high. While
// auto-adjust is on it fits itself to its texts at every Draw. Handles 8 and
// 9 sit on the two dividers and move them; dragging any handle turns
// auto-adjust off.
class ZyClassGraph : public ZyNodeKindGraph<ZyClassGraph, ZyCompartmentBoxGraph<2, 20>>
{
public:
    using ZyNodeKindGraph::ZyNodeKindGraph;

    using ZyStaticObjectGraph::ChangeSize;
    // Box handles resize with the connector ends following; handle 8 moves
    // the name divider within the two upper compartments, handle 9 the
    // attribute divider within the two lower ones. An accepted drag writes
    // the size into the graphic object at once.
    void ChangeSize(int index, const ZyDrawPoint& point) override;
    // Width from the longest text, each compartment one line per entry (at
    // least one) plus 4.
    void AutoAdjust() override;

    int GetAttributeHeight() const { return m_compartmentHeights[1]; }

    static void DrawSample(ZyDrawContext* dc, const ZyDrawSize& area);

    static const ZyNodeKindDescription kKind;
    static std::int32_t m_iNormalWidth;
    static std::int32_t m_iNormalHeight;

protected:
    void DrawTexts(ZyDrawContext* dc, const ZyCompartments& box) override;
    void ListLineTexts(std::vector<std::string>& texts) const override;
};
