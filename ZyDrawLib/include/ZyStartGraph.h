#pragma once

#include "ElementTypeCode.h"
#include "GraphTypeCode.h"
#include "ZyChartNodeKind.h"

// The initial node of a statechart or activity diagram: a filled circle
// that moves but keeps its size. Its one handle is its centre, where
// transitions leave it; dragging the handle moves the node.
class ZyStartGraph : public ZyChartNodeKind<ZyStartGraph>
{
public:
    ZyStartGraph();
    explicit ZyStartGraph(const ZyDrawPoint& start);
    ZyStartGraph(const ZyStartGraph& other) = default;
    ZyStartGraph& operator=(const ZyStartGraph& other) = default;
    ~ZyStartGraph() override;

    // The start node keeps its size.
    void SetSize(const ZyDrawSize& size) override;
    void Init() override;
    // One handle: the centre.
    void GenerateCtrlPoint() override;
    using ZyChartNodeKind::ChangeSize;
    // Handle 0 moves the node to the point; other indexes do nothing.
    void ChangeSize(int index, const ZyDrawPoint& point) override;

    // The format preview of the start node's default format.
    static void DrawSample(ZyDrawContext* dc, const ZyDrawSize& size);

    static constexpr int kGraphType = GraphTypeStart;
    static constexpr int kElementType = TypeStart;
    static ZyObjectRoot* ProduceElement(ZyFactory& factory);
    static const ZyFormat& DefaultFormat();

    static int m_iNormalWidth;
    static int m_iNormalHeight;

protected:
    void DrawFigure(ZyDrawContext& dc, const ZyDrawPoint& p) override;
};
