#pragma once

#include <cstdint>

#include "ZyBoundNodeGraph.h"
#include "ZyNodeKindGraph.h"
#include "ZyStaticObjectGraph.h"

// An interface as a two-compartment box: stereotype and name above, the
// operations below, one per line. Handle 8 sits on the divider and moves it.
// While auto-adjust is on the box fits itself to its texts at every Draw.
class ZyInterfaceGraph : public ZyNodeKindGraph<ZyInterfaceGraph, ZyBoundNodeGraph<ZyStaticObjectGraph>>
{
public:
    ZyInterfaceGraph();
    explicit ZyInterfaceGraph(const ZyDrawPoint& start);
    ZyInterfaceGraph(const ZyInterfaceGraph& other) = default;
    ZyInterfaceGraph& operator=(const ZyInterfaceGraph& other) = default;
    ~ZyInterfaceGraph() override;

    void Init() override;
    // Also the name compartment's height.
    int SaveToUMLGraphObj() override;
    // 0, changing nothing, unless the graphic object shows an interface.
    int ReadFromUMLGraphObj() override;
    // The eight box handles, then the middle of the divider.
    void GenerateCtrlPoint() override;
    void Draw(ZyDrawContext* dc, int mode, int useOffset) override;
    // The XOR rectangle and the divider, always minus the offset point.
    void DrawCtrlLine(ZyDrawContext* dc, bool closed) override;
    using ZyStaticObjectGraph::ChangeSize;
    // Box handles resize with the connector ends following; handle 8 moves
    // the divider strictly inside the box.
    void ChangeSize(int index, const ZyDrawPoint& point) override;
    void AutoAdjust() override;

    int GetNameHeight() const { return m_iNameHeight; }

    static void DrawSample(ZyDrawContext* dc, const ZyDrawSize& area);

    static std::int32_t m_iNormalWidth;
    static std::int32_t m_iNormalHeight;
    // The name compartment's height in the format sample.
    static std::int32_t m_iNormalNameHeight;

protected:
    int GetElementType() const override;
    int BindNewElement() override;

    std::int32_t m_iNameHeight = 40;
};
