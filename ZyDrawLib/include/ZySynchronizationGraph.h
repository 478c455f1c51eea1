#pragma once

#include "ZyChartNodeGraph.h"

// A fork or join bar of a statechart or activity diagram: one line through
// the middle of its box, vertical when the box is narrower than high, drawn
// with the graph's pen so that the line width is the bar's thickness. After
// every resize the box is 20 px thick and at least 32 px long; a square
// counts as horizontal.
class ZySynchronizationGraph : public ZyChartNodeGraph
{
public:
    ZySynchronizationGraph();
    explicit ZySynchronizationGraph(const ZyDrawPoint& start);
    ZySynchronizationGraph(const ZySynchronizationGraph& other) = default;
    ZySynchronizationGraph& operator=(const ZySynchronizationGraph& other) = default;
    ~ZySynchronizationGraph() override;

    ZyDrawSize GetNormalSize() override;
    void SetNormalSize(const ZyDrawSize& size) override;
    ZyDrawRoot* Copy() override;
    void Init() override;
    // 0 when already bound; otherwise binds a new graphic object showing a
    // new synchronization element.
    int GenerateUMLGraphObj() override;
    // 0, reading nothing, unless the graphic object shows a synchronization.
    int ReadFromUMLGraphObj() override;

    // The format preview of the bar's default format.
    static void DrawSample(ZyDrawContext* dc, const ZyDrawSize& size);

    static int m_iNormalWidth;
    static int m_iNormalHeight;

protected:
    void DrawFigure(ZyDrawContext& dc, const ZyDrawPoint& p) override;
    void NormaliseBox() override;
};
