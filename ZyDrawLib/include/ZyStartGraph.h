#pragma once

#include "ZyChartNodeGraph.h"

// The initial node of a statechart or activity diagram: a filled circle
// that moves but keeps its size. Its one handle is its centre, where
// transitions leave it; dragging the handle moves the node.
class ZyStartGraph : public ZyChartNodeGraph
{
public:
    ZyStartGraph();
    explicit ZyStartGraph(const ZyDrawPoint& start);
    ZyStartGraph(const ZyStartGraph& other) = default;
    ZyStartGraph& operator=(const ZyStartGraph& other) = default;
    ~ZyStartGraph() override;

    // The start node keeps its size.
    void SetSize(const ZyDrawSize& size) override;
    ZyDrawSize GetNormalSize() override;
    void SetNormalSize(const ZyDrawSize& size) override;
    ZyDrawRoot* Copy() override;
    void Init() override;
    // 0 when already bound; otherwise binds a new graphic object showing a
    // new start element.
    int GenerateUMLGraphObj() override;
    // 0, reading nothing, unless the graphic object shows a start element.
    int ReadFromUMLGraphObj() override;
    // One handle: the centre.
    void GenerateCtrlPoint() override;
    using ZyChartNodeGraph::ChangeSize;
    // Handle 0 moves the node to the point; other indexes do nothing.
    void ChangeSize(int index, const ZyDrawPoint& point) override;

    // The format preview of the start node's default format.
    static void DrawSample(ZyDrawContext* dc, const ZyDrawSize& size);

    static int m_iNormalWidth;
    static int m_iNormalHeight;

protected:
    void DrawFigure(ZyDrawContext& dc, const ZyDrawPoint& p) override;
};
