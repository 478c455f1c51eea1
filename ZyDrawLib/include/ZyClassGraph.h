#pragma once

#include <cstdint>

#include "ZyBoundNodeGraph.h"
#include "ZyNodeKindGraph.h"
#include "ZyStaticObjectGraph.h"

// A class as the three-compartment box: stereotype and name, attributes,
// operations. While auto-adjust is on it fits itself to its texts at every
// Draw. Handles 8 and 9 sit on the two dividers and move them; dragging any
// handle turns auto-adjust off.
class ZyClassGraph : public ZyNodeKindGraph<ZyClassGraph, ZyBoundNodeGraph<ZyStaticObjectGraph>>
{
public:
    ZyClassGraph();
    explicit ZyClassGraph(const ZyDrawPoint& start);
    ZyClassGraph(const ZyClassGraph& other) = default;
    ZyClassGraph& operator=(const ZyClassGraph& other) = default;
    ~ZyClassGraph() override;

    void Init() override;
    // Also both compartment heights.
    int SaveToUMLGraphObj() override;
    // 0, changing nothing, unless the graphic object shows a class.
    int ReadFromUMLGraphObj() override;
    // The eight box handles, then the middles of the two dividers.
    void GenerateCtrlPoint() override;
    void Draw(ZyDrawContext* dc, int mode, int useOffset) override;
    // The XOR rectangle and both dividers, always minus the offset point.
    void DrawCtrlLine(ZyDrawContext* dc, bool closed) override;
    using ZyStaticObjectGraph::ChangeSize;
    // Box handles resize with the connector ends following; handle 8 moves
    // the name divider within the two upper compartments, handle 9 the
    // attribute divider within the two lower ones. An accepted drag writes
    // the size into the graphic object at once.
    void ChangeSize(int index, const ZyDrawPoint& point) override;
    // Width from the longest text, each compartment one line per entry (at
    // least one) plus 4.
    void AutoAdjust() override;

    int GetNameHeight() const { return m_iNameHeight; }
    int GetAttributeHeight() const { return m_iAttributeHeight; }

    static void DrawSample(ZyDrawContext* dc, const ZyDrawSize& area);

    static std::int32_t m_iNormalWidth;
    static std::int32_t m_iNormalHeight;

protected:
    int GetElementType() const override;
    int BindNewElement() override;

    std::int32_t m_iNameHeight = 20;
    std::int32_t m_iAttributeHeight = 20;
};
