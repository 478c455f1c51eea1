#pragma once

#include <cstdint>

#include "ZyBoundNodeGraph.h"
#include "ZyNodeKindGraph.h"
#include "ZyStaticObjectGraph.h"

// The end state of a statechart or activity diagram: a white circle with a
// filled disc inside it and no text. One handle, at the centre, moves the
// node; its size changes only through its stored graphic object. Connector
// ends on it stay on its circle, aimed at their neighbouring path point.
class ZyEndGraph : public ZyNodeKindGraph<ZyEndGraph, ZyBoundNodeGraph<ZyStaticObjectGraph>>
{
public:
    using ZyNodeKindGraph::ZyNodeKindGraph;

    // Does nothing: the figure keeps its size.
    void SetSize(const ZyDrawSize& size) override;
    // One handle, at the centre.
    void GenerateCtrlPoint() override;
    // Moves the node and puts every attached end back onto the circle.
    void Move(const ZyDrawPoint& from, const ZyDrawPoint& to) override;
    using ZyStaticObjectGraph::ChangeSize;
    // Handle 0 moves the node; other indices do nothing.
    void ChangeSize(int index, const ZyDrawPoint& point) override;
    void AutoAdjust() override;

    // Half the width.
    double GetRadius() const { return m_iWidth / 2.0; }
    // The point of the circle on the ray from the centre toward q (truncated
    // toward zero); the circle's rightmost point for q at the centre.
    ZyDrawPoint GetAnchorPoint(const ZyDrawPoint& q);
    // Puts the connector's first (first != 0) or last point onto the circle,
    // aimed at its neighbour. A connector without two points is left alone.
    void AnchorRelationEnd(ZyRelationGraph* relation, int first);

    // After node moved: every two-point connector from node to an end node
    // gets its far end put back onto that end node's circle, and with
    // incomingToo every one from an end node to node as well. Connectors with
    // bend points keep their far ends.
    static void AnchorStraightConnectors(ZyStaticObjectGraph& node, bool incomingToo);

    // What the format sample draws on its box.
    static void DrawSampleFigure(ZyDrawContext* dc, const ZyDrawRect& box);

    static const ZyNodeKindDescription kKind;
    static std::int32_t m_iNormalWidth;
    static std::int32_t m_iNormalHeight;

protected:
    void DrawBody(ZyDrawContext* dc, const ZyDrawPoint& origin) override;

private:
    // The bullseye on the box: white circle, then the fill brush's disc 4 px inside without outline.
    void DrawFigure(ZyDrawContext* dc, int x, int y, int w, int h) const;
    static void DrawFigureWith(ZyDrawContext* dc, const ZyBrush& fill, int x, int y, int w, int h);
};
