#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ZyCompartmentBoxGraph.h"
#include "ZyNodeKindGraph.h"

// An interface as a two-compartment box: stereotype and name above (40 high
// at first), the operations below, one per line. Handle 8 sits on the
// divider and moves it. While auto-adjust is on the box fits itself to its
// texts at every Draw.
class ZyInterfaceGraph : public ZyNodeKindGraph<ZyInterfaceGraph, ZyCompartmentBoxGraph<1, 40>>
{
public:
    using ZyNodeKindGraph::ZyNodeKindGraph;

    using ZyStaticObjectGraph::ChangeSize;
    // Box handles resize with the connector ends following; handle 8 moves
    // the divider strictly inside the box.
    void ChangeSize(int index, const ZyDrawPoint& point) override;
    void AutoAdjust() override;

    // What the format sample draws on its box.
    static void DrawSampleFigure(ZyDrawContext* dc, const ZyDrawRect& box);

    static const ZyNodeKindDescription kKind;
    static std::int32_t m_iNormalWidth;
    static std::int32_t m_iNormalHeight;
    // The name compartment's height in the format sample.
    static std::int32_t m_iNormalNameHeight;

protected:
    void DrawTexts(ZyDrawContext* dc, const ZyCompartments& box) override;
    void ListLineTexts(std::vector<std::string>& texts) const override;
};
