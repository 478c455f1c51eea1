#pragma once

#include "ElementTypeCode.h"
#include "GraphTypeCode.h"
#include "ZyChartNodeKind.h"

// A fork or join bar of a statechart or activity diagram: one line through
// the middle of its box, vertical when the box is narrower than high, drawn
// with the graph's pen so that the line width is the bar's thickness. After
// every resize the box is 20 px thick and at least 32 px long; a square
// counts as horizontal.
class ZySynchronizationGraph : public ZyChartNodeKind<ZySynchronizationGraph>
{
public:
    ZySynchronizationGraph();
    explicit ZySynchronizationGraph(const ZyDrawPoint& start);
    ZySynchronizationGraph(const ZySynchronizationGraph& other) = default;
    ZySynchronizationGraph& operator=(const ZySynchronizationGraph& other) = default;
    ~ZySynchronizationGraph() override;

    void Init() override;

    // The format preview of the bar's default format.
    static void DrawSample(ZyDrawContext* dc, const ZyDrawSize& size);

    static constexpr int kGraphType = GraphTypeSynchronization;
    static constexpr int kElementType = TypeSynchronization;
    static ZyObjectRoot* ProduceElement(ZyFactory& factory);
    static const ZyFormat& DefaultFormat();

    static int m_iNormalWidth;
    static int m_iNormalHeight;

protected:
    void DrawFigure(ZyDrawContext& dc, const ZyDrawPoint& p) override;
    void NormaliseBox() override;
};
