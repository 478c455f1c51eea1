#pragma once

#include <cstdint>

#include "ZyNodeKindGraph.h"
#include "ZyLabelledNodeGraph.h"

// An activity of an activity diagram: a box with half-round short sides,
// whose width follows the name while auto-adjust is on. A straight
// connector from it to an end state stays aimed at the end state's centre
// when it moves.
class ZyActivityGraph : public ZyNodeKindGraph<ZyActivityGraph, ZyLabelledNodeGraph>
{
public:
    ZyActivityGraph();
    explicit ZyActivityGraph(const ZyDrawPoint& start);
    ZyActivityGraph(const ZyActivityGraph& other) = default;
    ZyActivityGraph& operator=(const ZyActivityGraph& other) = default;
    ~ZyActivityGraph() override;

    void Init() override;
    // Width (average width + 1) per character of the name + 14; the height stays.
    void AutoAdjust() override;
    void Move(const ZyDrawPoint& from, const ZyDrawPoint& to) override;

    static void DrawSample(ZyDrawContext* dc, const ZyDrawSize& area);

    static std::int32_t m_iNormalWidth;
    static std::int32_t m_iNormalHeight;

protected:
    int GetElementType() const override;
    int BindNewElement() override;
    void DrawFigure(ZyDrawContext* dc, const ZyDrawRect& box) const override;

private:
    static void Figure(ZyDrawContext* dc, const ZyDrawRect& box);
};
