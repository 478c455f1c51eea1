#pragma once

#include "ZyStaticObjectGraph.h"

class ZyFormat;
class ZyGraphObject;
class ZyObjectRoot;

// What the node graphs of statechart and activity diagrams share (swimlane,
// state, start node, synchronization bar): one drawing frame around each
// kind's figure, the binding to a new element of the kind, and the move and
// box resize that carry the attached connectors' ends along.
//
// Moving shifts the ends that touch the node; a two-point connector that
// leaves this node for an end node keeps its far end on the end node's
// circle. Resizing shifts the touching ends by the dragged handle's offset
// and clips them back onto the new outline.
class ZyChartNodeGraph : public ZyStaticObjectGraph
{
public:
    ZyChartNodeGraph();
    explicit ZyChartNodeGraph(const ZyDrawPoint& start);
    ZyChartNodeGraph(const ZyChartNodeGraph& other) = default;
    ZyChartNodeGraph& operator=(const ZyChartNodeGraph& other) = default;
    ~ZyChartNodeGraph() override;

    // The frame: the graph's pen (or the draw mode's), fill and font; the
    // context's text metrics cached; the kind fitted to its texts while
    // auto-adjust is on; the figure; the shortcut marker at the box's
    // bottom-left corner. The context gets everything back.
    void Draw(ZyDrawContext* dc, int mode, int useOffset) override;
    // Reads through the kind's ReadFromUMLGraphObj, which refuses a graphic
    // object showing an element of another kind.
    int GenerateGraphFromUMLGraphObj() override;
    void Move(const ZyDrawPoint& from, const ZyDrawPoint& to) override;
    using ZyStaticObjectGraph::ChangeSize;
    // Box handles 0 to 7 by the node base's table (refusals and flipping);
    // other indexes change nothing.
    void ChangeSize(int index, const ZyDrawPoint& point) override;
    // Nothing of these graphs snaps.
    int GetSnapPos(ZyDrawPoint& point) override;

protected:
    // The kind's figure at p (the start point, scrolled as Draw was asked).
    virtual void DrawFigure(ZyDrawContext& dc, const ZyDrawPoint& p) = 0;
    // Runs after a box handle drag was applied, before the connectors follow.
    virtual void NormaliseBox() {}

    // Binds a new graphic object showing a new element and saves the graph
    // into it; 0 (nothing kept) when either is missing. The diagram takes the
    // graphic object, the package the element.
    int BindNew(ZyGraphObject* object, ZyObjectRoot* element);
    // Bound to a graphic object that shows an element of this type.
    bool IsBoundTo(int elementType) const;
    // The element the graph shows; null when unbound or showing nothing.
    const ZyObjectRoot* GetElement() const;
    // Takes the line, fill and font formats.
    void TakeFormat(const ZyFormat& format);

    // Draws a format sample: the context set up in the sample graph's
    // formats and the figure drawn by `figure` at the top-left corner of the
    // sample's box, centred in size (at 0 along an axis where it does not fit).
    template <class Figure>
    static void DrawSampleOf(ZyChartNodeGraph& sample, ZyDrawContext* dc, const ZyDrawSize& size, Figure figure)
    {
        if (dc == nullptr)
            return;
        const ZyDrawSize box = sample.GetSize();
        const ZyDrawPoint origin(box.cx < size.cx ? (size.cx - box.cx) / 2 : 0,
                                 box.cy < size.cy ? (size.cy - box.cy) / 2 : 0);
        DrawScope scope(sample, *dc, DrawModeNormal, &sample.m_fmtFont);
        figure(*dc, origin);
    }
};
