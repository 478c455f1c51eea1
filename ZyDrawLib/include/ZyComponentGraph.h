#pragma once

#include <cstdint>

#include "ZyNodeKindGraph.h"
#include "ZyLabelledNodeGraph.h"

// A component: a box with two small tabs across its left edge, its
// stereotype and name centred right of the tabs.
class ZyComponentGraph : public ZyNodeKindGraph<ZyComponentGraph, ZyLabelledNodeGraph>
{
public:
    ZyComponentGraph();
    explicit ZyComponentGraph(const ZyDrawPoint& start);
    ZyComponentGraph(const ZyComponentGraph& other) = default;
    ZyComponentGraph& operator=(const ZyComponentGraph& other) = default;
    ~ZyComponentGraph() override;

    void Init() override;

    static void DrawSample(ZyDrawContext* dc, const ZyDrawSize& area);

    static std::int32_t m_iNormalWidth;
    static std::int32_t m_iNormalHeight;

protected:
    int GetElementType() const override;
    int BindNewElement() override;
    void DrawFigure(ZyDrawContext* dc, const ZyDrawRect& box) const override;
    ZyDrawRect GetTextArea(const ZyDrawRect& box) const override;

private:
    static void Figure(ZyDrawContext* dc, const ZyDrawRect& box);
    static ZyDrawRect TextArea(const ZyDrawRect& box);
};
